// The straight and curved roadway dialogs without the window system: the
// layout choice and its dependent values, the draw command, joining at a
// stored end, the scale spins.

#include "RoadwayTestSupport.h"
#include "kernel/VornHooks.h"
#include "platform/Errors.h"

namespace {

using platform::MsgResult;

class RoadwayDialog : public RoadwayTest {
 protected:
  void SetUp() override {
    RoadwayTest::SetUp();
    // The values the program starts with that the start-up steps leave.
    gStTrackXm2 = gTrackXmCopy = 0;
    gRailType = 0;
    gCrossoverSpacing = 0;
    gTurnoutKind = tkNone;
    gSupportZ2 = 100;
    gDrawnPart = dpPlan;
    // The frame was drawn at 1:100.
    gScaleNum = 1;
    gScaleDen = 100;
    gDeviceInUse = dkNone;
    st = platform::CreateForm<TDlgStTunnel>();
    gDlgStTunnel = st.get();
    arc = platform::CreateForm<TfrmARC>();
    gFrmARC = arc.get();
  }
  void TearDown() override {
    gDlgStTunnel = nullptr;
    gFrmARC = nullptr;
    st.reset();
    arc.reset();
    ResetHooks();
    RoadwayTest::TearDown();
  }

  // The straight dialog shown with the layout of the kind chosen.
  void ChooseLayout(int kind) {
    st->Show();
    if (kind == st->rdoLines.ItemIndex() + okVornStTunnel1) return;
    st->rdoLines.UserSelect(kind - okVornStTunnel1);
  }
  // A stored end at (1000, 2000) facing north, and a single-track roadway
  // to end there, placed near it.
  void EndAtNorthPoint() {
    ChooseLayout(okVornStTunnel1);
    AddPoint(1300, 0, 1500, 1000, 2000, DegToRad(90), 120);
    st->Place.edtX0.UserSetText("1005");
    st->Place.edtY0.UserSetText("1995");
    st->rdoU2.UserClick();
  }
  void DrawAndStore(platform::TSpeedButton& draw) {
    dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
    draw.UserClick();
  }

  std::unique_ptr<TDlgStTunnel> st;
  std::unique_ptr<TfrmARC> arc;
};

TEST_F(RoadwayDialog, TheFormsStartAsStored) {
  EXPECT_EQ(st->Caption(), "DlgStTunnel 直线巷道参数输入");
  EXPECT_EQ(gStTunnelKind, okVornStTunnel1);
  EXPECT_EQ(st->rdoLines.Items().Count(), 5);
  EXPECT_EQ(st->rdoLines.ItemIndex(), 0);
  EXPECT_FALSE(st->spdleft.Enabled());
  EXPECT_TRUE(st->spdright.Enabled());
  EXPECT_FALSE(st->chkCrotch.Enabled());
  EXPECT_FALSE(st->pnlDC.Enabled());
  EXPECT_EQ(st->cboGX1.FontColor(), platform::clWhite);
  EXPECT_TRUE(st->edtLnth.Enabled());
  EXPECT_TRUE(st->rdoEqu.Checked());
  EXPECT_TRUE(st->rdoU1.Checked());

  EXPECT_EQ(arc->Caption(), "frmARC");
  EXPECT_EQ(arc->TrackBar1.Orientation(), platform::TTrackBarOrientation::trVertical);
  EXPECT_EQ((std::vector<int>{arc->TrackBar1.Min(), arc->TrackBar1.Max(), arc->TrackBar1.Position(),
                              arc->TrackBar1.SelStart(), arc->TrackBar1.SelEnd()}),
            (std::vector<int>{0, 10, 0, 0, 10}));
  EXPECT_EQ(arc->rdoDouble.ItemIndex(), 0);
}

// ------------------------------------------------------------- layouts

struct LayoutCase {
  const char* name;
  int kind;
  int xm1, xm2;
  const char* length;
  bool lengthTyped;  // edtLnth enabled
  bool xm1Edit, xm2Edit, turnoutPanel, spacingCombo;
  int keyNo;
  int c2, d2;
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class Layouts : public RoadwayDialog, public ::testing::WithParamInterface<LayoutCase> {};

// From the start values: C1 = D1 1300, no track distances, equal widths.
TEST_P(Layouts, ALayoutSetsItsTurnoutTrackDistancesLengthAndControls) {
  const LayoutCase& c = GetParam();
  if (c.kind == okVornStTunnel1) ChooseLayout(okVornStDX);  // and back
  ChooseLayout(c.kind);
  EXPECT_EQ(gObjectKind, c.kind);
  EXPECT_EQ(gStTunnelKind, c.kind);
  EXPECT_EQ(gTrackXm1, c.xm1);
  EXPECT_EQ(gStTrackXm2, c.xm2);
  EXPECT_EQ(st->edtxm1.Text(), IntToText(c.xm1));
  EXPECT_EQ(st->edtXm2.Text(), IntToText(c.xm2));
  EXPECT_EQ(st->edtLnth.Text(), c.length);
  EXPECT_EQ(st->edtLnth.Enabled(), c.lengthTyped);
  EXPECT_EQ(st->edtxm1.Enabled(), c.xm1Edit);
  EXPECT_EQ(st->edtXm2.Enabled(), c.xm2Edit);
  EXPECT_EQ(st->pnlDC.Enabled(), c.turnoutPanel);
  EXPECT_EQ(st->cboM1.FontColor(), c.turnoutPanel ? platform::clBlack : platform::clWhite);
  EXPECT_EQ(st->cboCS1.Enabled(), c.spacingCombo);
  EXPECT_EQ(st->lblDC1.Caption(), "");
  if (c.keyNo) {
    EXPECT_EQ(gTurnoutKeyNo, c.keyNo);
  }
  EXPECT_EQ(st->edtc2.Text(), IntToText(c.c2));
  EXPECT_EQ(st->edtd2.Text(), IntToText(c.d2));
  EXPECT_EQ((std::vector<int>{gWidthC2, gWidthD2}), (std::vector<int>{c.c2, c.d2}));
}

INSTANTIATE_TEST_SUITE_P(
    Items, Layouts,
    ::testing::Values(
        // Back from the crossover, whose length stays to be typed over.
        LayoutCase{"singleTrack", okVornStTunnel1, 0, 0, "11325", true, false, false, false, true, 0,
                   1300, 1300},
        // No distance yet: both take the default.
        LayoutCase{"doubleTrack", okVornStTunnel2, 1200, 1200, "4000", true, true, true, false, false, 0,
                   1300, 1300},
        // The branch is taken from D at the end.
        LayoutCase{"simpleTurnout", okVornStDK, 0, 1200, "10000", false, false, true, true, false, 12,
                   1300, 100},
        LayoutCase{"symmetricTurnout", okVornStDC, 0, 1200, "7641", false, false, true, true, false, 12,
                   700, 700},
        LayoutCase{"crossover", okVornStDX, 1200, 1200, "11325", false, false, false, true, true, 1212,
                   1300, 1300}),
    testing_support::CaseName());

struct EqualCase {
  const char* name;
  int kind;
  int d1, c1;
  friend void PrintTo(const EqualCase& c, std::ostream* os) { *os << c.name; }
};

class EqualWidths : public RoadwayDialog, public ::testing::WithParamInterface<EqualCase> {};

// Typing the end distance with equal widths carries it into the start.
TEST_P(EqualWidths, TheEndDistanceTypedSetsTheStartWidths) {
  const EqualCase& c = GetParam();
  ChooseLayout(c.kind);
  const int d2 = gWidthD2, c2 = gWidthC2;
  st->edtXm2.UserSetText("1900");
  EXPECT_EQ(gWidthD1, d2 + c.d1);
  EXPECT_EQ(gWidthC1, c2 + c.c1);
  EXPECT_EQ(st->edtD1.Text(), IntToText(d2 + c.d1));
  EXPECT_EQ(gStTrackXm2, 1900);
  if (c.kind == okVornStDK) {
    EXPECT_EQ(st->edtLnth.Text(), "12756");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EqualWidths,
                         ::testing::Values(EqualCase{"simpleTurnout", okVornStDK, 1900, 0},
                                           EqualCase{"symmetricTurnout", okVornStDC, 950, 950}),
                         testing_support::CaseName());

// The defaults follow the layout: DC chosen for a simple turnout gives the
// simple turnout's again, and shows them.
TEST_F(RoadwayDialog, AnotherTurnoutKindChosenKeepsTheLayoutsDefaults) {
  ChooseLayout(okVornStDK);
  gFrogNo = 5;
  st->cboDc1.UserSelect(1);
  EXPECT_EQ(gTurnoutKind, tkDK);
  EXPECT_EQ(gFrogNo, 4);
  EXPECT_EQ(st->cboDc1.Text(), "DK");
  EXPECT_EQ(st->cboM1.Text(), "4");
  EXPECT_EQ(st->edtLnth.Text(), "10000");
}

TEST_F(RoadwayDialog, ATurnoutMissingFromTheTableIsShownAndNotDrawn) {
  ChooseLayout(okVornStDK);
  st->cboM1.UserSelect(st->cboM1.Items().IndexOf("6"));
  EXPECT_EQ(st->lblDC1.Caption(), "无此型号");
  EXPECT_EQ(st->edtLnth.Text(), "10000") << "the edits are left as they were";
  dev.ops.clear();
  dialogs.expect("无此型号的道岔，不能绘制巷道！");
  st->spdDrawGraph.UserClick();
  EXPECT_TRUE(dev.ops.empty());
  EXPECT_EQ(gPointList, nullptr);
  EXPECT_EQ(gRecordList, nullptr);
}

// ----------------------------------------------------------- drawing

// One support thickness along the roadway: the gross outline's end and the
// record take the start's.
TEST_F(RoadwayDialog, TheDrawCommandDrawsWithOneSupportAndStoresOnOK) {
  ChooseLayout(okVornStTunnel1);
  st->edtZ1.UserSetText("150");
  st->chkGross.UserClick();
  DrawAndStore(st->spdDrawGraph);
  double grossEnd = 0;
  for (const auto& s : Lines(dev))
    if (std::abs(s.pen - gLayerWidth[2] / 10.0) < 1e-9 && s.to.y > 0) grossEnd = s.to.y;
  EXPECT_EQ(grossEnd, 1300 + 150);
  EXPECT_EQ(StoredPoints().size(), 2u);
  ASSERT_NE(gRecordList, nullptr);
  EXPECT_EQ(gRecordList->Z2, 150);
  EXPECT_EQ(gRecordList->Length, 4000);
  EXPECT_TRUE(dynamic_cast<tStTunnel01*>(gCurrentObject));
  EXPECT_TRUE(st->Visible());
}

// On the screen the dialog gives way to the picture and comes back after the
// question; Cancel stores nothing.
TEST_F(RoadwayDialog, OnTheScreenTheDialogClosesAndComesBackAfterTheQuestion) {
  for (platform::TForm* dialog : {static_cast<platform::TForm*>(st.get()), static_cast<platform::TForm*>(arc.get())}) {
    dialog->Show();
    gDeviceInUse = dkScrn;
    int shown = 0;
    auto previous = std::move(dialog->OnShow);
    dialog->OnShow = [&](platform::TObject*) { ++shown; };
    dialogs.expect("要把连接点存入数据库吗!", MsgResult::Cancel);
    dynamic_cast<platform::TSpeedButton&>(*dialog->FindControl("spdDrawGraph")).UserClick();
    EXPECT_EQ(shown, 1) << dialog->Name();
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(gPointList, nullptr);
    EXPECT_EQ(gRecordList, nullptr);
    dialog->OnShow = std::move(previous);
    dialog->Hide();
  }
}

TEST_F(RoadwayDialog, BackToTheMainWindow) {
  int expanded = 0;
  gHooks.ExpandMain = [&] { ++expanded; };
  st->Show();
  st->BitBtn2.UserClick();
  EXPECT_FALSE(st->Visible());
  EXPECT_EQ(expanded, 1);
}

// ----------------------------------------------------------- joining

// The roadway ends at the point: its start lies gRoadLength back along the
// point's direction, facing the other way.
TEST_F(RoadwayDialog, EndingAtAPointFacingNorthStartsTheRoadwayFurtherNorth) {
  EndAtNorthPoint();
  st->spdCapture.UserClick();
  EXPECT_EQ(gCapturedPoint, gPointList);
  EXPECT_EQ(st->Place.edtX0.Text(), "1000.000");
  EXPECT_EQ(st->Place.edtY0.Text(), "6000.000");
  EXPECT_EQ(st->Place.edtAng0.Text(), "270.000");
  EXPECT_EQ(st->edtZ1.Text(), "120");
  EXPECT_EQ(st->edtc2.Text(), "1500");
  EXPECT_EQ(st->edtd2.Text(), "1300");
}

TEST_F(RoadwayDialog, EndingAtAPointWithoutADeviceStopsAtTheSearch) {
  EndAtNorthPoint();
  gCurrentDevice = nullptr;
  st->spdCapture.UserClick();
  EXPECT_EQ(gCapturedPoint, gPointList);
  EXPECT_EQ(st->Place.edtX0.Text(), "1005");
  EXPECT_EQ(st->edtZ1.Text(), "100");
}

TEST_F(RoadwayDialog, NoStoredEndNearbyChangesNothing) {
  for (platform::TForm* dialog : {static_cast<platform::TForm*>(st.get()), static_cast<platform::TForm*>(arc.get())}) {
    dialog->Show();
    AddPoint(1300, 0, 1500, 1000, 2000, 0, 120);
    auto& x = dynamic_cast<platform::TEdit&>(*dialog->FindControl("edtX0"));
    x.UserSetText("3000");
    dialogs.expect("附近没有连接点！");
    dynamic_cast<platform::TSpeedButton&>(*dialog->FindControl("spdCapture")).UserClick();
    EXPECT_EQ(gCapturedPoint, nullptr);
    EXPECT_EQ(x.Text(), "3000");
    ClearPointList();
  }
}

// After a join the roadway is drawn and stored; its end that meets the
// stored end lies on it (single track) or its own track distance toward the
// left of it (double track: the meeting end's right-hand track is the stored
// end's), faces the other way, and takes its walls swapped.
struct JoinCase {
  const char* name;
  int kind;  // 3..7, or the curve's 8
  int side;
  bool continues;  // 巷道顺接: the new roadway starts at the point
  int tracks = 2;  // the curve's
  friend void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }
};

class Join : public RoadwayDialog, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(Join, TheMeetingEndLiesOnTheStoredEnd) {
  const JoinCase& c = GetParam();
  const bool curve = c.kind == okVornArcTunnel;
  const int storedM = curve && c.tracks == 1 ? 0 : 1200;
  const ConnPoint P{5000, 8000, 1.2, 1200, storedM, 1400, 120};
  if (curve) {
    arc->Show();
    arc->rdoDouble.UserSelect(c.tracks - 1);
    arc->Place.edtX0.UserSetText("5010");
    arc->Place.edtY0.UserSetText("7990");
  } else {
    ChooseLayout(c.kind);
    if (c.side < 0) st->spdright.UserClick();
    st->Place.edtX0.UserSetText("5010");
    st->Place.edtY0.UserSetText("7990");
    (c.continues ? st->rdoU1 : st->rdoU2).UserClick();
  }
  AddPoint(P.C, P.M, P.D, P.X, P.Y, P.Alf, P.Z);
  (curve ? arc->spdCapture : st->spdCapture).UserClick();
  DrawAndStore(curve ? arc->spdDrawGraph : st->spdDrawGraph);

  const auto pts = StoredPoints();
  ASSERT_EQ(pts.size(), 3u);
  const ConnPoint& meeting = c.continues ? *pts[1] : *pts[0];
  const int xm = c.continues ? gTrackXm1 : gStTrackXm2;
  const tPoint want = Polar(P.X, P.Y, P.Alf + kRoadPi / 2, xm);
  ExpectNear({meeting.X, meeting.Y}, want.x, want.y, 0.5);
  EXPECT_NEAR(AngleDiff(meeting.Alf, P.Alf + kRoadPi), 0, 1e-5);  // through a text of 0.001°
  EXPECT_EQ(meeting.C, P.D);
  EXPECT_EQ(meeting.D, P.C);
  EXPECT_EQ(meeting.M, xm);
  // A track is drawn through it.
  bool drawn = false;
  for (const tPoint& q : DrawnPoints(dev, gLayerWidth[1] / 10.0)) drawn = drawn || Dist(q, want) < 0.5;
  EXPECT_TRUE(drawn);
}

std::vector<JoinCase> JoinCases() {
  const char* names[] = {"single", "double", "simpleTurnout", "symmetricTurnout", "crossover"};
  std::vector<JoinCase> v;
  static std::vector<std::string> keep;
  for (int kind = okVornStTunnel1; kind <= okVornStDX; ++kind)
    for (int side : {1, -1})
      for (bool continues : {true, false}) {
        keep.push_back(std::string(names[kind - okVornStTunnel1]) + (side > 0 ? "Left" : "Right") +
                       (continues ? "Starts" : "Ends"));
        v.push_back({nullptr, kind, side, continues});
      }
  v.push_back({"curveSingleStarts", okVornArcTunnel, 1, true, 1});
  v.push_back({"curveDoubleStarts", okVornArcTunnel, 1, true, 2});
  for (size_t i = 0; i < keep.size(); ++i) v[i].name = keep[i].c_str();
  return v;
}

INSTANTIATE_TEST_SUITE_P(Roadways, Join, ::testing::ValuesIn(JoinCases()),
                         testing_support::CaseName());

// ---------------------------------------------------------------- scale

// Leaving a spin takes the scale; at another scale than the main drawing's
// the ends are refused and no record is stored.
TEST_F(RoadwayDialog, TheCurvesSpinsTakeTheScale) {
  arc->Show();
  arc->Place.spnScale02.SetFocus();
  arc->Place.spnScale02.UserSetText("200");
  arc->Place.edtX0.SetFocus();
  EXPECT_DOUBLE_EQ(gScale, 0.005);
  EXPECT_EQ(gScaleDen, 200);
  dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
  dialogs.expect("与主图比例尺不一致，不能联入");
  arc->spdDrawGraph.UserClick();
  EXPECT_EQ(gPointList, nullptr);
  EXPECT_EQ(gRecordList, nullptr);
}

TEST_F(RoadwayDialog, ASpinTextThatIsNoScaleIsRefusedAndTheScaleKept) {
  for (platform::TForm* dialog : {static_cast<platform::TForm*>(st.get()), static_cast<platform::TForm*>(arc.get())}) {
    for (const char* text : {"abc", "", "0", "100001"}) {
      dialog->Show();
      auto& den = dynamic_cast<platform::TSpinEdit&>(*dialog->FindControl("spnScale02"));
      den.SetFocus();
      den.UserSetText(text);
      dialogs.expect("比例设置有错!重新输入");
      dialog->FindControl("edtX0")->SetFocus();
      EXPECT_DOUBLE_EQ(gScale, 0.01) << dialog->Name() << " " << text;
      EXPECT_EQ(gScaleDen, 100);
      den.UserSetText("100");
      dialog->Hide();
    }
  }
}

// ---------------------------------------------------------------- curve

// Shown, the curve dialog takes the track count in force (two at start) and
// the layers the plan dialogs share.
TEST_F(RoadwayDialog, TheCurveDialogShowsTheTrackCountAndLayersInForce) {
  gTrackXm1 = 0;
  PlanLayerOn(9);
  arc->Show();
  EXPECT_EQ(gObjectKind, okVornArcTunnel);
  EXPECT_EQ(arc->rdoDouble.ItemIndex(), 1);
  EXPECT_EQ(gTrackXm1, 1900);
  EXPECT_EQ(arc->edtxm.Text(), "1900");
  EXPECT_TRUE(arc->edtxm.Enabled());
  EXPECT_TRUE(arc->chkPurify.Checked());
  EXPECT_FALSE(arc->chkWidth.Checked());
  EXPECT_FALSE(arc->chkLength.Checked());
  EXPECT_TRUE(arc->chkRadius.Checked());
  arc->Hide();

  // A single track keeps no track distance, whatever another dialog left.
  arc->rdoDouble.UserSelect(0);
  gTrackXm1 = 1600;
  arc->Show();
  EXPECT_EQ(gTrackXm1, 0);
  EXPECT_EQ(arc->edtxm.Text(), "0");
  EXPECT_FALSE(arc->edtxm.Enabled());
}

// Each layer box of the two dialogs switches its own layer, and only that,
// without a box in between (the scripted dialogs refuse any).
TEST_F(RoadwayDialog, TheLayerBoxesSwitchTheirLayersQuietly) {
  const std::vector<tPlanLayerBox> straight = {
      {&st->chkPurify, 0}, {&st->chkRoute, 1}, {&st->chkGross, 2}, {&st->chkWidth, 7}, {&st->chkLength, 8}};
  const std::pair<platform::TForm*, std::vector<tPlanLayerBox>> dialogsAndBoxes[] = {
      {st.get(), straight}, {arc.get(), arc->PlanLayerBoxes()}};
  for (const auto& [dialog, boxes] : dialogsAndBoxes) {
    dialog->Show();
    for (const tPlanLayerBox& b : boxes) {
      const int before = gPlanLayerSet;
      const bool on = b.Box->Checked();
      b.Box->UserClick();
      EXPECT_EQ(PlanLayerIsOn(b.Layer), !on) << dialog->Name() << " " << b.Box->Name();
      EXPECT_EQ(gPlanLayerSet ^ before, 1 << b.Layer) << dialog->Name() << " " << b.Box->Name();
    }
    dialog->Hide();
  }
}

TEST_F(RoadwayDialog, SavingPointsStoresTheCurrentRoadwaysEnds) {
  arc->btnSavePoints.UserClick();
  EXPECT_EQ(gPointList, nullptr) << "no current object";
  arc->Show();
  DrawAndStore(arc->spdDrawGraph);
  ClearPointList();
  arc->btnSavePoints.UserClick();
  EXPECT_EQ(StoredPoints().size(), 2u);
}

}  // namespace
