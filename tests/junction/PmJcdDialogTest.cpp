// The plane-junction dialog's choices and edits: the standard values a
// layout and car bring, the boundary classes offered, the symmetric layouts'
// equal half-widths, its creation, the layers and pens, the scale, the picks.

#include <cstdio>

#include "PmJcdTestSupport.h"
#include "kernel/VornPick.h"

namespace {

using platform::MsgResult;

// A layout and car chosen (after an earlier choice, when given) and the
// standard values they bring.
struct StandardCase {
  const char* name;
  int before;  // type chosen first, with the three-ton car; 0: none
  int type, car;
  int frog, code, radius, rail;
  const char* turnout;  // edtDC
  bool turnoutFields;   // the model's combos shown
  int xm, b1, b2, b3;
  friend void PrintTo(const StandardCase& c, std::ostream* os) { *os << c.name; }
};

class StandardValues : public PmJcdDialogTest, public ::testing::WithParamInterface<StandardCase> {};

TEST_P(StandardValues, ALayoutAndCarBringTheirTurnoutWidthsAndTrackDistances) {
  const StandardCase& c = GetParam();
  if (c.before) {
    dlg->rdoPmJcd.UserSelect(c.before - 1);
    dlg->rdoKChe.UserSelect(1);
  }
  dlg->rdoPmJcd.UserSelect(c.type - 1);
  if (c.car == 3) dlg->rdoKChe.UserSelect(1);

  EXPECT_EQ(gPmJcdKind, c.type + 8);
  EXPECT_EQ(gObjectKind, gPmJcdKind);
  EXPECT_EQ(dlg->edtPmJcd.Text(), platform::PlainCaption(dlg->rdoPmJcd.Items()[c.type - 1]));
  EXPECT_EQ(dlg->edtPmJcd.Text().find('&'), std::string::npos) << "no accelerator mark";
  EXPECT_EQ(gFrogNo, c.frog);
  EXPECT_EQ(gTurnoutRadiusM, c.code);
  EXPECT_EQ(gCurveRadius, c.radius);
  EXPECT_EQ(gRailType, c.rail);
  EXPECT_EQ(dlg->cboM.Text(), IntToText(c.frog));
  EXPECT_EQ(dlg->cboCR.Text(), IntToText(c.code));
  EXPECT_EQ(dlg->cboGX.Text(), IntToText(c.rail));
  EXPECT_EQ(dlg->edtVR.Text(), IntToText(c.radius));
  EXPECT_EQ(dlg->edtDC.Text(), c.turnout);
  for (platform::TControl* f : std::initializer_list<platform::TControl*>{&dlg->cboM, &dlg->cboCR, &dlg->cboGX, &dlg->edtGJ})
    EXPECT_EQ(f->Visible(), c.turnoutFields) << f->Name();
  // The half-widths of the file, in the edits and the design state.
  const int c1 = c.car == 3 ? 1600 : 1300;
  EXPECT_EQ(dlg->edtC1.Text(), IntToText(c1));
  EXPECT_EQ(gWidthC1, c1);
  EXPECT_EQ(gWidthD2, c1 + 200);
  EXPECT_EQ(gTrackXm1, c.xm);
  EXPECT_EQ(dlg->edtxm.Text(), IntToText(c.xm));
  EXPECT_EQ(gWidthB1, c.b1);
  EXPECT_EQ(gWidthB2, c.b2);
  EXPECT_EQ(gWidthB3, c.b3);
  if (c.type == 3) {
    EXPECT_EQ(gTrackXm2, c.xm);
  }
  if (c.type == 4) {
    EXPECT_EQ(gTrackXm3, c.xm);
  }
  // The branch angle of the values, shown and kept.
  EXPECT_EQ(dlg->edtbate.Text(), FixText(RadToDeg(gBeta)));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, StandardValues,
    ::testing::Values(
        StandardCase{"type1OneTonCar", 0, 1, 1, 4, 12, 15000, 18, "DK", true, 0, 2800, 2800, 2600},
        StandardCase{"type1ThreeTonCar", 0, 1, 3, 5, 15, 25000, 24, "DK", true, 0, 3400, 3400, 3200},
        StandardCase{"type3DoubleMainTrack", 0, 3, 1, 4, 12, 15000, 18, "DK", true, 1600, 4400, 4400, 2600},
        StandardCase{"type4DoubleBranchThreeTon", 0, 4, 3, 5, 15, 25000, 24, "DK", true, 1800, 5200, 3400, 5000},
        StandardCase{"type5SymmetricThreeTon", 0, 5, 3, 3, 12, 25000, 24, "DC", true, 0, 3400, 3400, 3300},
        // No turnout: the model stays the one chosen before, hidden.
        StandardCase{"type7KeepsTheTurnout", 1, 7, 1, 5, 15, 25000, 18, "无", false, 1600, 4400, 2800, 2700}),
    testing_support::CaseName());

TEST_F(PmJcdDialogTest, ATypeOffersItsBoundaryClassesAndShowsItsVariants) {
  EXPECT_EQ(dlg->cboBJ.Items().Count(), 6);
  dlg->rdoPmJcd.UserSelect(1);
  EXPECT_EQ(dlg->cboBJ.Items().list(), (std::vector<std::string>{"第一类", "第二类", "第三类"}));
  EXPECT_TRUE(dlg->PnlJcd2.Visible());
  EXPECT_FALSE(dlg->pnlJcd1.Visible());
  dlg->rdoPmJcd.UserSelect(2);
  EXPECT_EQ(dlg->cboBJ.Items().list(),
            (std::vector<std::string>{"第一类", "第二类", "第三类", "第四类", "第五类", "第六类"}));
  EXPECT_TRUE(dlg->pnlJcd3.Visible());
  EXPECT_FALSE(dlg->PnlJcd2.Visible());

  // A variant button is the class: every panel shows it.
  dlg->rdoPmJcd.UserSelect(0);
  dlg->rdoKChe.UserSelect(1);
  dlg->pnlJcd1.Button(5).UserClick();
  EXPECT_EQ(dlg->cboBJ.ItemIndex(), 4);
  EXPECT_EQ(gBoundaryClass, 5);
  EXPECT_EQ(gWidthC1, 1700);
  for (const char* name : {"spdjcd15", "spdjcd35", "spdjcd45", "spdjcd85"})
    EXPECT_TRUE(dynamic_cast<platform::TSpeedButton&>(*dlg->FindControl(name)).Down()) << name;
  EXPECT_TRUE(dlg->PnlJcd2.Button(1).Down()) << "class 5 is not one of type 2's: its panel keeps its choice";
}

// A new type starts again at the one-ton car and the first class, and looks
// up the key the type has: no warning for the class the type before had.
TEST_F(PmJcdDialogTest, ANewTypeResetsCarAndClassWithoutAFalseWarning) {
  dlg->rdoKChe.UserSelect(1);
  dlg->cboBJ.UserSelect(4);  // 1-3-5
  ASSERT_EQ(gWidthC1, 1700);
  dlg->rdoPmJcd.UserSelect(1);  // type 2 has classes 1 to 3 only
  EXPECT_EQ(gMineCar, 1);
  EXPECT_EQ(dlg->rdoKChe.ItemIndex(), 0);
  EXPECT_EQ(gBoundaryClass, 1);
  EXPECT_EQ(dlg->cboBJ.ItemIndex(), 0);
  EXPECT_EQ(gWidthC1, 1300);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PmJcdDialogTest, TheSymmetricLayoutsKeepD2AndD3Equal) {
  dlg->rdoPmJcd.UserSelect(4);  // kind 13
  dlg->edtD2.UserSetText("1400");
  EXPECT_EQ(dlg->edtD3.Text(), "1400");
  EXPECT_EQ(gWidthD3, 1400);
  dlg->edtD3.UserSetText("1450");
  EXPECT_EQ(dlg->edtD2.Text(), "1450");
  EXPECT_EQ(gWidthD2, 1450);

  dlg->rdoPmJcd.UserSelect(0);  // kind 9: each on its own
  dlg->edtD2.UserSetText("1600");
  EXPECT_EQ(gWidthD2, 1600);
  EXPECT_EQ(gWidthD3, 1400);
}

// An emptied radius, on its way to a new one, holds the radius in force: the
// edit is marked with its message, every draw command shows that message and
// draws nothing, and a command that reads the whole dialog (storing the
// connection points) leaves the radius out.
TEST_F(PmJcdDialogTest, AnEmptiedRadiusIsMarkedAndTheRadiusInForceStays) {
  Choose(9);
  dlg->edtVR.SetFocus();
  dlg->edtVR.UserSetText("");
  EXPECT_TRUE(dlg->edtVR.Refused());
  // Left for the next edit, it says so once.
  dialogs.expect("曲线半径R(mm)不是有效的数：(空)");
  dlg->edtC1.SetFocus();
  dialogs.verifyDone();
  dlg->edtVR.SetFocus();
  dlg->edtC1.SetFocus();
  EXPECT_EQ(dlg->edtVR.Refusal(), "曲线半径R(mm)不是有效的数：(空)");
  EXPECT_EQ(dlg->edtVR.Text(), "");
  EXPECT_EQ(gCurveRadius, 20000);
  for (platform::TControl* draw : {static_cast<platform::TControl*>(&dlg->btnDraw0),
                                   static_cast<platform::TControl*>(&dlg->SpeedButton16),
                                   static_cast<platform::TControl*>(&dlg->SpeedButton2)}) {
    dialogs.expect("曲线半径R(mm)不是有效的数：(空)");
    draw->UserClick();
    dialogs.verifyDone();
  }
  EXPECT_EQ(dev.Count(DrawOp::LineTo), 0);
  dlg->btnSavePoints.UserClick();
  EXPECT_EQ(gCurveRadius, 20000);
  EXPECT_NE(gPointList, nullptr);

  dlg->edtVR.UserSetText("2");  // on the way to 25000: a radius, if a small one
  EXPECT_FALSE(dlg->edtVR.Refused());
  EXPECT_EQ(gCurveRadius, 2);
}

// Made with a reference file missing, the dialog says so once and is there
// with the values it was built with.
TEST(PmJcdCreation, AMissingReferenceFileIsOneMessageAndTheFormIsComplete) {
  for (const char* missing : {"jcd.dat", "dc.dat"}) {
    SCOPED_TRACE(missing);
    testing_support::TempDir dir;
    dir.write("dc.dat", "DK618-4-12 3400 3600\r\n");
    dir.write("jcd.dat", "1-1-1 1300 1500 1300 1500 1200 1400\r\n");
    std::remove(dir.file(missing).c_str());
    platform::SetWorkDir(dir.path());
    ResetRunState();
    testing_support::ScriptedDialogs dialogs;
    dialogs.expectAny();
    auto dlg = platform::CreateForm<TDlgPmJcd>();
    dialogs.verifyDone();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_NE(dialogs.shown().back().text.find(missing), std::string::npos) << dialogs.shown().back().text;
    EXPECT_NE(dlg->FindControl("spdjcd86"), nullptr);
    EXPECT_EQ(dlg->PageControl1.ActivePage(), &dlg->TabSheet3);
    EXPECT_EQ(dlg->LargeSection.BitBtn1.Hint(), "默认的支护方式是半圆拱\r当选择其它支护方式时应修改巷道高度");
    dlg.reset();
    platform::SetWorkDir("");
    ResetRunState();
  }
}

TEST_F(PmJcdDialogTest, LayerBoxesAndTheAllLayersButtons) {
  EXPECT_EQ(gPlanLayerSet, (1u << 0) | (1u << 1) | (1u << 5));
  dlg->chkPoints.UserClick();
  EXPECT_TRUE(PlanLayerIsOn(10));
  dlg->chkPurify.UserClick();
  EXPECT_FALSE(PlanLayerIsOn(0));
  dlg->edtAddGross.UserSetText("90");
  EXPECT_EQ(gSupportZm, 90);
  for (platform::TBitBtn* all : {&dlg->BitBtn2, &dlg->BitBtn3}) {
    gPlanLayerSet = 0;
    gExtensionOn = false;
    for (platform::TCheckBox* b : {&dlg->chkCrotch, &dlg->chkWidth, &dlg->chkLength, &dlg->chkRadius,
                                   &dlg->chkEveryMeter, &dlg->chkProlong, &dlg->chkGross})
      b->setChecked(false);
    all->UserClick();
    for (int bit : {2, 4, 6, 7, 8, 9}) EXPECT_TRUE(PlanLayerIsOn(bit)) << all->Name() << " " << bit;
    EXPECT_TRUE(gExtensionOn);
  }
}

// After the frame dialog's redraw the boxes show the layers of the newest
// drawing; the set stays as it is.
TEST_F(PmJcdDialogTest, TheLayerBoxesShowTheLayersInForce) {
  gPlanLayerSet = (1u << 4) | (1u << 10);
  dlg->ShowPlanLayers();
  EXPECT_EQ(gPlanLayerSet, (1u << 4) | (1u << 10));
  EXPECT_TRUE(dlg->chkEveryMeter.Checked());
  EXPECT_TRUE(dlg->chkPoints.Checked());
  for (platform::TCheckBox* off : {&dlg->chkPurify, &dlg->chkRoute, &dlg->chkBeezer, &dlg->chkCrotch})
    EXPECT_FALSE(off->Checked()) << off->Name();
}

// Activation shows the pen tables on the page 线形; a change keeps its own
// entry.
TEST_F(PmJcdDialogTest, ThePensOfTheElevenLayers) {
  ASSERT_EQ(dlg->LineStyles.size(), 11u);
  EXPECT_EQ(dlg->FindControl("cboColor10"), &dlg->LineStyles[10]->Color);
  EXPECT_EQ(dlg->LineStyles[3]->Name.Caption().rfind(" 附加外轮廓_", 0), 0u);
  gLayerColor[4] = 5;
  gLayerWidth[4] = 7;
  dlg->Hide();
  dlg->Show();
  EXPECT_EQ(dlg->LineStyles[4]->Color.Text(), "灰色");
  EXPECT_EQ(dlg->LineStyles[4]->Width.Text(), "7");
  dlg->LineStyles[9]->Color.UserSelect(1);
  dlg->LineStyles[9]->Width.UserSetText("3");
  EXPECT_EQ(gLayerColor[9], 1);
  EXPECT_EQ(gLayerWidth[9], 3);
  EXPECT_EQ(gLayerColor[4], 5);

  // Back from another design dialog, a pick returns here again.
  platform::TForm other("Other");
  other.Show();
  gObjectKind = okVornStTunnel1;
  dlg->UserActivate();
  EXPECT_EQ(gObjectKind, gPmJcdKind);
}

// The scale is taken on leaving a spin and on deactivation; with AutoCAD
// selected the drawing keeps its scale, the spins are kept for the next.
TEST_F(PmJcdDialogTest, TheScaleSpinsAndTheirAutoCadException) {
  dlg->Place.spnScale02.SetFocus();
  dlg->Place.spnScale02.UserSetText("200");
  dlg->edtX0.SetFocus();
  EXPECT_EQ(gScaleDen, 200);
  EXPECT_DOUBLE_EQ(gScale, 1.0 / 200);

  gSelectedDevice = dkAcad;
  dlg->Place.spnScale02.UserSetText("500");
  dlg->Hide();  // deactivated
  EXPECT_EQ(gScaleDen, 500);
  EXPECT_DOUBLE_EQ(gScale, 1.0 / 200);
  gSelectedDevice = dkNone;

  dlg->Show();
  EXPECT_EQ(dlg->Place.spnScale02.Text(), "500");
  EXPECT_EQ(gObjectKind, gPmJcdKind);
  dlg->Place.spnScale01.SetFocus();
  dlg->Place.spnScale01.UserSetText("abc");
  dialogs.expect("比例设置有错!重新输入");
  dlg->edtX0.SetFocus();
  EXPECT_EQ(gScaleNum, 1);
}

TEST_F(PmJcdDialogTest, TheOpeningSideAndTheTurnoutModel) {
  dlg->spdright.UserClick();
  EXPECT_EQ(gOpeningSide, -1);
  EXPECT_FALSE(dlg->spdright.Enabled());
  dlg->ReadDialog();
  EXPECT_EQ(gOpeningSide, -1);
  dlg->spdleft.UserClick();
  EXPECT_EQ(gOpeningSide, 1);

  // A model the turnout table lacks is marked beside it.
  dlg->cboGX.UserSelect(2);  // DK624-4-12
  EXPECT_EQ(gRailType, 24);
  EXPECT_EQ(dlg->lblDC1.Caption(), "无");
  dlg->cboGX.UserSelect(1);
  EXPECT_EQ(dlg->lblDC1.Caption(), "");
  EXPECT_EQ(gTurnoutA, 3400);

  dialogs.expect("edtBatedblClick??????????" + dlg->edtbate.Hint());
  dlg->edtbate.UserDblClick();
}

// With a device that takes no picks the buttons only remember their edits.
TEST_F(PmJcdDialogTest, EachPickButtonRemembersItsTwoEdits) {
  gDeviceInUse = dkPrnt;
  const struct {
    platform::TSpeedButton& button;
    platform::TEdit &x, &y;
  } picks[] = {{dlg->SpeedButton7, dlg->edtX0, dlg->edtY0},
               {dlg->SpeedButton3, dlg->Edit1, dlg->Edit2},
               {dlg->SpeedButton4, dlg->Edit3, dlg->Edit4},
               {dlg->SpeedButton5, dlg->Edit5, dlg->Edit6}};
  for (const auto& p : picks) {
    p.button.UserClick();
    EXPECT_EQ(gPickEditX, &p.x) << p.button.Name();
    EXPECT_EQ(gPickEditY, &p.y) << p.button.Name();
    EXPECT_TRUE(dlg->Visible());
  }
  gDeviceInUse = dkNone;
}

}  // namespace
