// The frame dialog's redraw of the stored drawings and its clear, in the
// running program: drawings made as their dialogs' commands make them and
// stored, the user going on to design something else, then 重画内存图件.
#include "ShellFixture.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "incline/VornXm.h"
#include "junction/VornArcDialog.h"
#include "junction/VornJCDCommand.h"
#include "junction/VornTunl.h"
#include "junction/pmJCD.h"
#include "kernel/VORNPrnt.h"
#include "support/CaseNames.h"
#include "support/StoredDrawings.h"

using platform::MsgResult;
using testing_support::DrawOp;
using testing_support::DrawnSegment;
using testing_support::DrawnText;
using testing_support::DrawCommandOf;
using testing_support::SetUpDesign;
using testing_support::StoreQuestion;
using testing_support::TableCell;

namespace {

// What the drawing of a record shows: its path operations (arcs among
// them), straight segments, table cells and texts.
struct Drawn {
  std::vector<DrawOp> ops;
  std::vector<DrawnSegment> segments;
  std::vector<TableCell> cells;
  std::vector<DrawnText> texts;
};

Drawn Take(RecordingDevice& dev) {
  Drawn d{{}, dev.segments, dev.cells, dev.texts};
  for (const DrawOp& op : dev.ops)
    if (op.kind != DrawOp::SetColor && op.kind != DrawOp::SetPenWidth) d.ops.push_back(op);
  dev.segments.clear();
  dev.cells.clear();
  dev.texts.clear();
  dev.ops.clear();
  return d;
}

void ExpectSame(const Drawn& redrawn, const Drawn& drawn) {
  ASSERT_EQ(redrawn.ops.size(), drawn.ops.size());
  for (std::size_t i = 0; i < drawn.ops.size(); ++i) {
    const DrawOp &a = redrawn.ops[i], &b = drawn.ops[i];
    ASSERT_EQ(a.kind, b.kind) << "operation " << i;
    ASSERT_EQ(a.args.size(), b.args.size()) << "operation " << i;
    for (std::size_t k = 0; k < b.args.size(); ++k) ASSERT_NEAR(a.args[k], b.args[k], 1e-9) << "operation " << i;
    ASSERT_NEAR(a.sheet.x, b.sheet.x, 1e-9) << "operation " << i;
    ASSERT_NEAR(a.sheet.y, b.sheet.y, 1e-9) << "operation " << i;
    ASSERT_EQ(a.pen, b.pen) << "operation " << i;
    ASSERT_EQ(a.color, b.color) << "operation " << i;
    ASSERT_EQ(a.text, b.text) << "operation " << i;
  }
  ASSERT_EQ(redrawn.segments.size(), drawn.segments.size());
  for (std::size_t i = 0; i < drawn.segments.size(); ++i) {
    const DrawnSegment &a = redrawn.segments[i], &b = drawn.segments[i];
    ASSERT_NEAR(a.sheetFrom.x, b.sheetFrom.x, 1e-9) << "segment " << i;
    ASSERT_NEAR(a.sheetFrom.y, b.sheetFrom.y, 1e-9) << "segment " << i;
    ASSERT_NEAR(a.sheetTo.x, b.sheetTo.x, 1e-9) << "segment " << i;
    ASSERT_NEAR(a.sheetTo.y, b.sheetTo.y, 1e-9) << "segment " << i;
    ASSERT_EQ(a.pen, b.pen) << "segment " << i;
  }
  ASSERT_EQ(redrawn.cells.size(), drawn.cells.size());
  for (std::size_t i = 0; i < drawn.cells.size(); ++i) {
    EXPECT_EQ(redrawn.cells[i].text, drawn.cells[i].text) << "cell " << i;
    EXPECT_NEAR(redrawn.cells[i].at.x, drawn.cells[i].at.x, 1e-9) << "cell " << i;
    EXPECT_NEAR(redrawn.cells[i].at.y, drawn.cells[i].at.y, 1e-9) << "cell " << i;
  }
  ASSERT_EQ(redrawn.texts.size(), drawn.texts.size());
  for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
    EXPECT_EQ(redrawn.texts[i].text, drawn.texts[i].text) << "text " << i;
    EXPECT_NEAR(redrawn.texts[i].x, drawn.texts[i].x, 1e-9) << "text " << i;
    EXPECT_NEAR(redrawn.texts[i].y, drawn.texts[i].y, 1e-9) << "text " << i;
  }
}

using Design = testing_support::StoredDesign;

class Replay : public Shell {
 protected:
  void SetUp() override {
    Shell::SetUp();
    dir.write("dc.dat",
              "DK618-4-12 3340 3500\r\nDC618-4-12 3340 3500\r\nDX618-4-1216 3340 3500\r\n"
              "DK624-4-12 3462 3588\r\n");
  }

  // A connected device with its sheet at 1:Scale; frame and title block not
  // drawn, so that what the device logs is the drawings alone.
  RecordingDevice& Sheet(const char* scale = "100") {
    RecordingDevice& dev = ConnectRecordingDevice();
    gDlgFram->rdoInFrame.UserSelect(2);
    gDlgFram->rdoTitle.UserSelect(1);
    gDlgFram->edtScale02.UserSetText(scale);
    gDlgFram->OKBtn.UserClick();
    return dev;
  }

  // The drawing made and stored as the dialogs' draw commands make them.
  void DrawAndStore(const Design& d) {
    dialogs.expect(StoreQuestion(d.part), MsgResult::OK);
    ASSERT_NE(RunJcdDrawCommand(*gDlgPmJcd, DrawCommandOf(d)), nullptr);
  }

  // One straight roadway drawn and stored.
  void StoreARoad() {
    const Design road{"road", 3};
    SetUpDesign(road);
    DrawAndStore(road);
  }

  // The user goes on designing: every design value back to the start, full
  // heights not worked out yet, a single-track curve, the extension switched,
  // a section's gauge of 900.
  static void DesignSomethingElse() {
    const bool extension = gExtensionOn;
    InitSharedState();
    gFullH1 = gFullH2 = gFullH3 = gFullHTN = gFullHTW = 0;
    gArcTrackCount = 1;
    gExtensionOn = !extension;
    gExtLen1 = 0;
    gTrackGauge = 900;
  }

  void Redraw() { gDlgFram->Label14.UserClick(); }
};

// ------------------------------------------------------------ every kind

class ReplayOfEveryKind : public Replay, public ::testing::WithParamInterface<Design> {};

// The sheet redrawn shows each drawing exactly as it was drawn, whatever the
// user designed in between.
TEST_P(ReplayOfEveryKind, DrawsTheStoredDrawingAgain) {
  const Design& d = GetParam();
  RecordingDevice& dev = Sheet();
  SetUpDesign(d);
  const std::string typedText = d.kind == okVornPmJcd1 ? gDlgPmJcd->edtbate.Text() : "";
  dev.segments.clear(), dev.cells.clear(), dev.texts.clear();
  DrawAndStore(d);
  const Drawn drawn = Take(dev);
  ASSERT_FALSE(drawn.segments.empty());
  ASSERT_NE(gRecordList, nullptr);

  DesignSomethingElse();
  Redraw();
  ExpectSame(Take(dev), drawn);
  EXPECT_EQ(gObjectKind, d.kind);
  if (d.length > 0) {
    EXPECT_EQ(FixText(gRoadLength), FixText(d.length));
  }
  if (d.kind == okVornPmJcd1 && d.typedTurnDeg > 0) {
    // The branch's own angle was worked out again; the typed one won.
    EXPECT_NE(gDlgPmJcd->edtbate.Text(), typedText);
    EXPECT_DOUBLE_EQ(gBeta, DegToRad(d.typedTurnDeg));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReplayOfEveryKind,
    ::testing::Values(
        Design{"singleTrackRoadway", 3},
        Design{"doubleTrackRoadwayRightHand", 4, dpPlan, -1},
        // dc.dat: DK618-4-12, DC618-4-12, DX618-4-1216 all a 3340, b 3500;
        // Xm2 1600, frog 4 (alpha 2 atan 1/8), R 12000.
        Design{"simpleTurnoutLine", 5, dpPlan, 1, false, 0, 11140},
        Design{"symmetricTurnoutLine", 6, dpPlan, 1, false, 0, 10487.093},
        Design{"crossoverRightHand", 7, dpPlan, -1, false, 0, 12980},
        Design{"doubleTrackCurve", 8},
        Design{"junction9", 9}, Design{"junction10", 10, dpPlan, -1}, Design{"junction11", 11},
        Design{"junction12RightHand", 12, dpPlan, -1, true}, Design{"junction13", 13},
        Design{"junction14", 14}, Design{"junction15", 15}, Design{"junction16", 16, dpPlan, 1, true},
        Design{"junction9TypedAngle", 9, dpPlan, 1, false, 45},
        Design{"sizeTable13", 13, dpSizeTable}, Design{"summaryLabel10", 10, dpSummaryTable},
        Design{"inclined17", 17, dpInclinePlan}, Design{"inclined18TypedTurn", 18, dpInclinePlan, 1, false, 30},
        Design{"inclined19RightHand", 19, dpInclinePlan, -1}, Design{"inclined20", 20, dpInclinePlan, 1, true},
        Design{"profile20WithExtension", 20, dpProfile, 1, true}, Design{"profile17", 17, dpProfile},
        Design{"elevationTable19", 19, dpElevationTable}, Design{"summaryLabel19", 19, dpSummaryTable},
        Design{"sizeTable20", 20, dpSizeTable}),
    testing_support::CaseName());

// ------------------------------------------------------------ the list

// The newest record is drawn first.  A plane junction's plan, then its
// summary label, then a simple-turnout line stored: the redraw draws the
// line, the label and the junction, each at its place.
TEST_F(Replay, DrawsTheNewestFirst) {
  RecordingDevice& dev = Sheet("200");
  Design plan{"plan", 9}, label{"label", 9, dpSummaryTable}, line{"line", 5};
  SetUpDesign(plan);
  gX0 = 5000, gY0 = 5000, gAng0 = 0;
  DrawAndStore(plan);
  gX0 = 40000, gY0 = 10000;
  gLabelTarget = {20000, 5000};
  DrawAndStore(label);
  SetUpDesign(line);
  gX0 = 50000, gY0 = 5000, gAng0 = 0;
  DrawAndStore(line);
  Take(dev);

  DesignSomethingElse();
  Redraw();
  // On the sheet at 1:200 from the frame's corner (25, 10): the plan lies left
  // of x 200 (design 35000), the line beyond 275 (design 50000).
  const auto first = [&](auto&& where) {
    for (std::size_t i = 0; i < dev.segments.size(); ++i)
      if (where(dev.segments[i])) return i;
    return dev.segments.size();
  };
  const std::size_t lineAt = first([](const DrawnSegment& s) { return s.sheetFrom.x >= 274 && s.sheetTo.x >= 274; });
  const std::size_t leaderAt = first([](const DrawnSegment& s) {
    return std::abs(s.sheetFrom.x - 125) < 1e-9 && std::abs(s.sheetTo.x - 225) < 1e-9;
  });
  const std::size_t planAt = first([](const DrawnSegment& s) { return s.sheetFrom.x < 200 && s.sheetTo.x < 200; });
  EXPECT_LT(lineAt, leaderAt);
  EXPECT_LT(leaderAt, planAt);
  EXPECT_LT(planAt, dev.segments.size());
  bool bate = false;
  for (const TableCell& c : dev.cells) bate = bate || c.text.rfind("Bate=", 0) == 0;
  EXPECT_TRUE(bate);
  // The state of the oldest record, the plan; the lists as they were.
  EXPECT_EQ(gObjectKind, okVornPmJcd1);
  EXPECT_EQ(gDrawnPart, dpPlan);
  EXPECT_DOUBLE_EQ(gX0, 5000);
  EXPECT_EQ(gRecordList->Kind, okVornStDK);
  EXPECT_EQ(gRecordList->Next->Next->Next, nullptr);
  EXPECT_NE(dynamic_cast<tVornJcd01*>(gCurrentObject), nullptr);
}

// A curve never opens to a side: stored after (so redrawn after) a right-hand
// junction it is drawn as it was, not mirrored by the junction's side.
TEST_F(Replay, ACurveRedrawnAfterARightHandJunctionTurnsAsDrawn) {
  RecordingDevice& dev = Sheet();
  const Design curve{"curve", 8};
  SetUpDesign(curve);
  gOpeningSide = -1;  // left by an earlier right-hand design
  DrawAndStore(curve);
  const Drawn drawn = Take(dev);
  const Design junction{"junction", 9, dpPlan, -1};
  SetUpDesign(junction);
  gX0 = 30000;
  DrawAndStore(junction);
  const Drawn first = Take(dev);

  DesignSomethingElse();
  Redraw();
  // The junction first, then the curve.
  Drawn redrawn = Take(dev);
  ASSERT_EQ(redrawn.ops.size(), first.ops.size() + drawn.ops.size());
  redrawn.ops.erase(redrawn.ops.begin(), redrawn.ops.begin() + first.ops.size());
  redrawn.segments.erase(redrawn.segments.begin(), redrawn.segments.begin() + first.segments.size());
  redrawn.texts.erase(redrawn.texts.begin(), redrawn.texts.begin() + first.texts.size());
  redrawn.cells.erase(redrawn.cells.begin(), redrawn.cells.begin() + first.cells.size());
  ExpectSame(redrawn, drawn);
  EXPECT_EQ(gOpeningSide, 1);
}

// A label left of its target on the sheet is drawn 34 mm of paper (3400 mm at
// 1:100) further left than one right of its target at the same point.
TEST_F(Replay, ALabelLeftOfItsTargetIsDrawn34MillimetresFurtherLeft) {
  RecordingDevice& dev = Sheet();
  const Design label{"label", 9, dpSummaryTable};
  for (double targetX : {2000.0, 14000.0}) {  // right of its target, then left of it
    SetUpDesign(label);
    gX0 = 8000, gY0 = 12000;
    gLabelTarget = {targetX, 9000};
    DrawAndStore(label);
  }
  Take(dev);
  DesignSomethingElse();
  Redraw();
  // Redrawn newest first: the label left of its target, then the other.
  ASSERT_EQ(dev.cells.size() % 2, 0u);
  const std::size_t half = dev.cells.size() / 2;
  ASSERT_GT(half, 0u);
  for (std::size_t i = 0; i < half; ++i) {
    EXPECT_NEAR(dev.cells[i].at.x, dev.cells[half + i].at.x - 34, 1e-9) << dev.cells[i].text;
    EXPECT_NEAR(dev.cells[i].at.y, dev.cells[half + i].at.y, 1e-9) << dev.cells[i].text;
  }
}

// A profile stored at 1:100 on a sheet of 1:1000 is drawn ten times the
// sheet's scale, about its own insertion point.
TEST_F(Replay, AProfileIsDrawnAtItsOwnScale) {
  RecordingDevice& dev = Sheet("1000");
  const Design profile{"profile", 20, dpProfile};
  SetUpDesign(profile);
  gX0 = 20000, gY0 = 30000;
  DrawAndStore(profile);
  Take(dev);
  DesignSomethingElse();
  Redraw();
  const std::vector<const DrawOp*> moves = dev.Ops(DrawOp::MoveTo);
  ASSERT_FALSE(moves.empty());
  for (const DrawOp* m : moves) {
    EXPECT_NEAR(m->sheet.x, 25 + 20000 * 0.001 + m->args[0] * 0.01, 1e-9);
    EXPECT_NEAR(m->sheet.y, 10 + 30000 * 0.001 + m->args[1] * 0.01, 1e-9);
  }
}

// Kind 18 turns by the angle stored with it, not by the one the dialog shows.
TEST_F(Replay, AnInclinedJunctionWithTwoTurnsKeepsItsStoredTurn) {
  Sheet();
  const Design d{"kind18", 18, dpInclinePlan, 1, false, 32.5};
  SetUpDesign(d);
  const double theta2 = gXmTheta2;
  DrawAndStore(d);
  DesignSomethingElse();
  gDlgXmjcd->edtThita20.UserSetText("40");
  Redraw();
  EXPECT_NEAR(gXmTheta2, theta2, 1e-12);  // the layout works it out again from the angles
  EXPECT_EQ(gDlgXmjcd->edtThita20.Text(), "32.500");
  EXPECT_NEAR(gXmAlpha2, std::atan(std::cos(gInclineBeta) * std::tan(theta2)) - gXmAlpha1, 1e-12);
}

// Records whose turnout dc.dat no longer holds (or whose inclined turnout is
// missing) are left out and named in one box; the others are drawn.
TEST_F(Replay, RecordsThatCannotBeDrawnAreNamedInOneBox) {
  RecordingDevice& dev = Sheet();
  const Design line{"line", 5}, junction{"junction", 9}, inclined{"inclined", 19, dpInclinePlan}, road{"road", 3};
  for (const Design* d : {&line, &junction, &inclined, &road}) {
    SetUpDesign(*d);
    DrawAndStore(*d);
  }
  Take(dev);
  // The stored turnouts of the first three now name keys dc.dat lacks.
  DrawingRecord* r = gRecordList;   // the roadway
  r->Next->FrogNo2 = 5;             // the inclined junction's turnout 2
  r->Next->Next->FrogNo = 5;        // the junction
  r->Next->Next->Next->CurveNo = 15;  // the line
  DesignSomethingElse();
  dialogs.expect(
      "以下图件未能重画：\r"
      "VornXmJcd3：道岔表中没有DK624-5-12，不能计算斜面交岔点！\r"
      "VornPmJcd1：道岔表中没有DK618-5-12\r"
      "vornstDK：道岔表中没有DK618-4-15");
  Redraw();
  dialogs.verifyDone();
  EXPECT_FALSE(dev.segments.empty()) << "the straight roadway is drawn";
  EXPECT_EQ(gObjectKind, okVornStDK);
}

TEST_F(Replay, ARecordOfAKindWithoutADrawingClassIsNamed) {
  Sheet();
  DrawingRecord* r = AddRecord();
  r->Kind = okVornTable;
  dialogs.expect("以下图件未能重画：\rVornTable：没有这类图件的绘图类");
  Redraw();
}

// The plan layers after the redraw are the newest drawing's, and the
// dialogs' layer boxes show them.
TEST_F(Replay, TheNewestDrawingsLayersStayAndTheDialogsShowThem) {
  Sheet();
  const Design older{"older", 3}, newer{"newer", 4};
  SetUpDesign(older);
  DrawAndStore(older);
  SetUpDesign(newer);
  gPlanLayerSet = 0x0083;  // net outline, track, widths
  DrawAndStore(newer);
  DesignSomethingElse();
  Redraw();
  EXPECT_EQ(gPlanLayerSet, 0x0083);
  EXPECT_TRUE(gFrmARC->chkPurify.Checked());
  EXPECT_TRUE(gFrmARC->chkWidth.Checked());
  EXPECT_FALSE(gFrmARC->chkGross.Checked());
  EXPECT_FALSE(gFrmARC->chkLength.Checked());
  EXPECT_TRUE(gDlgPmJcd->chkPurify.Checked());
  EXPECT_TRUE(gDlgPmJcd->chkRoute.Checked());
  EXPECT_TRUE(gDlgPmJcd->chkWidth.Checked());
  EXPECT_FALSE(gDlgPmJcd->chkBeezer.Checked());
  EXPECT_FALSE(gDlgPmJcd->chkGross.Checked());
  EXPECT_EQ(gPlanLayerSet, 0x0083) << "showing the layers changes none";
}

// ------------------------------------------------------------ devices

// The printer's page is printed once the last record is drawn; a second
// redraw on the printed page stops with the printer's message at once.
TEST_F(Replay, OnThePrinterThePageIsPrintedOnce) {
  gFormMain->spdPrnt.UserClick();
  gFormMain->spdInit.UserClick();
  const Design d{"road", 3};
  gDlgFram->OKBtn.UserClick();
  SetUpDesign(d);
  DrawAndStore(d);
  auto& printer = dynamic_cast<platform::RecordingPrinter&>(platform::ThePrinter());
  const int ended = printer.Ended();
  Redraw();
  EXPECT_EQ(printer.Ended(), ended + 1);

  const int depth = gCurrentDevice->Depth();
  dialogs.expect(kPrintJobEndedMessage);
  Redraw();
  EXPECT_EQ(gCurrentDevice->Depth(), depth);
  EXPECT_EQ(printer.Ended(), ended + 1);
}

// With the screen connected and the printer only selected, the screen keeps
// its picture: nothing ends a job.
TEST_F(Replay, WithTheScreenConnectedNothingIsFinished) {
  ShowScreenForm();
  gFormScrn->Image1.setBounds(2, 2, 1600, 1131);
  Connect(gFormMain->spdScrn);
  gDlgFram->OKBtn.UserClick();
  StoreARoad();
  gFormMain->spdPrnt.UserClick();  // selected, not connected
  auto& printer = dynamic_cast<platform::RecordingPrinter&>(platform::ThePrinter());
  const int whitenedBefore = whitened;
  Redraw();
  EXPECT_EQ(printer.Documents(), 0);
  EXPECT_NE(gFormScrn, nullptr) << "the picture window stays";
  EXPECT_EQ(whitened, whitenedBefore + 1) << "the old sheet is whitened once";
}

// On AutoCAD the Chinese texts of the whole sheet go out after the last
// record, and the drawing already in AutoCAD is never erased.
TEST_F(Replay, OnAutoCadTheChineseTextsFollowTheLastRecord) {
  dialogs.expect("向AutoCAD发送图件？");
  Connect(gFormMain->spdACAD);
  gDlgFram->rdoTitle.UserSelect(1);
  gDlgFram->OKBtn.UserClick();
  const Design d{"sizeTable", 9, dpSizeTable};
  SetUpDesign(d);
  DrawAndStore(d);
  link.Clear();
  Redraw();
  ASSERT_EQ(link.loads.size(), 1u);
  EXPECT_NE(link.loads[0].source.find("巷道断面尺寸变化表"), std::string::npos);
  EXPECT_EQ(link.Joined().find("Erase"), std::string::npos);
  EXPECT_FALSE(gWhzOpen);
}

// Without dc.dat the redraw stops at the first turnout with the file error;
// what was drawn before stays, and no level is left on the device.
TEST_F(Replay, AMissingTurnoutTableStopsTheRedrawCleanly) {
  RecordingDevice& dev = Sheet();
  const Design line{"line", 5};
  SetUpDesign(line);
  DrawAndStore(line);
  StoreARoad();
  Take(dev);
  const int depth = dev.Depth();
  std::filesystem::remove(dir.file("dc.dat"));
  dialogs.expectAny();
  Redraw();
  EXPECT_NE(dialogs.shown().back().text.find("dc.dat"), std::string::npos) << dialogs.shown().back().text;
  EXPECT_FALSE(dev.segments.empty()) << "the roadway, redrawn first, stays";
  EXPECT_EQ(dev.Depth(), depth);
}

// On AutoCAD a redraw stopped half-way sends none of its further parts: the
// Chinese texts of the size table redrawn before the stop are dropped, so no
// later drawing sends them.
TEST_F(Replay, OnAutoCadARedrawStoppedHalfWaySendsNoneOfItsChineseTexts) {
  dialogs.expect("向AutoCAD发送图件？");
  Connect(gFormMain->spdACAD);
  gDlgFram->rdoTitle.UserSelect(1);
  gDlgFram->OKBtn.UserClick();
  const Design road{"road", 3};
  SetUpDesign(road);
  gPlanLayerSet = 0x0083;  // with its width dimensions
  DrawAndStore(road);
  const Design table{"sizeTable", 9, dpSizeTable};
  SetUpDesign(table);
  DrawAndStore(table);  // the newest: redrawn first
  link.Clear();
  link.breakAt = "dim1 Aligned";  // the conversation breaks at the roadway's dimensions
  dialogs.expectAny();
  Redraw();
  EXPECT_NE(dialogs.shown().back().text.find("会话中断"), std::string::npos) << dialogs.shown().back().text;
  EXPECT_FALSE(gWhzOpen);
}

// A frame the dialog refuses draws nothing and no record either.
TEST_F(Replay, ARefusedFrameDrawsNothing) {
  RecordingDevice& dev = Sheet();
  StoreARoad();
  Take(dev);
  tGraphObj* current = gCurrentObject;
  gDlgFram->edtScale02.UserSetText("0");
  dialogs.expect("比例设置有错!重新输入");
  Redraw();
  EXPECT_TRUE(dev.ops.empty());
  EXPECT_EQ(gCurrentObject, current);
}

// ------------------------------------------------------------ the clear

TEST_F(Replay, TheClearAnsweredWithCancelKeepsBothLists) {
  RecordingDevice& dev = Sheet();
  StoreARoad();
  Take(dev);
  DrawingRecord* records = gRecordList;
  ConnPoint* points = gPointList;
  ASSERT_NE(points, nullptr);
  dialogs.expect("注意：存放在链表中的图形数据全部清除！\r你决定了吗？", MsgResult::Cancel);
  gDlgFram->Label15.UserClick();
  EXPECT_EQ(dialogs.shown().back().title, "警告1+0");
  EXPECT_EQ(gRecordList, records);
  EXPECT_EQ(gPointList, points);
  EXPECT_TRUE(dev.ops.empty());
}

TEST_F(Replay, TheClearEmptiesBothListsAndStartsANewSheet) {
  RecordingDevice& dev = Sheet();
  gDlgFram->rdoInFrame.UserSelect(1);
  StoreARoad();
  gDlgFram->Show();
  ASSERT_TRUE(gDlgFram->Panel5.Visible());
  Take(dev);
  const int depth = dev.Depth();
  dialogs.expect("注意：存放在链表中的图形数据全部清除！\r你决定了吗？", MsgResult::OK);
  gDlgFram->Image2.UserClick();
  EXPECT_EQ(gRecordList, nullptr);
  EXPECT_EQ(gPointList, nullptr);
  EXPECT_FALSE(gDlgFram->Panel4.Visible());
  EXPECT_FALSE(gDlgFram->Panel5.Visible());
  EXPECT_EQ(dev.segments.size(), 4u) << "the inner frame";
  EXPECT_EQ(dev.Depth(), depth) << "the new frame's levels in place of the old";
}

}  // namespace
