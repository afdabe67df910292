// The inclined-junction dialog's controls: the four layouts and what each
// turns on or off, the edits that keep the design state, activation, the
// layer boxes, the creation with its help text, and the page 大断面 connected
// to the inclined junctions.

#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>

#include "XmJcdTestSupport.h"
#include "platform/Rtf.h"
#include "platform/FileBytes.h"

namespace {

using platform::MsgResult;

// ------------------------------------------------------------ the layouts

struct LayoutCase {
  const char* name;
  int before;  // the layout chosen first, 0 for none
  int kind;
  const char* xmTyped;  // typed into edtxm before the choice, or nullptr
  const char* thita;    // edtThita20 afterwards
  bool thitaOpen;       // ... enabled, on white
  double theta2Deg;     // gXmTheta2 afterwards
  const char* xm;       // edtxm afterwards
  bool double_;         // the second track's fields on
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class ChoosingALayout : public XmJcdDialogTest, public ::testing::WithParamInterface<LayoutCase> {};

// Both turnouts DK624-4-12, beta 20 degrees: theta1 = atan(tan 14.25 / cos 20)
// = 15.124, theta2 of both turnouts atan(tan 28.5 / cos 20) = 30.019.
TEST_P(ChoosingALayout, SetsItsKindAndItsFields) {
  const LayoutCase& c = GetParam();
  if (c.before) Choose(c.before);
  if (c.xmTyped) dlg->edtxm.UserSetText(c.xmTyped);
  dlg->LargeSection.rdoC3.setChecked(true);
  Choose(c.kind);
  EXPECT_EQ(gXmJcdKind, c.kind);
  EXPECT_EQ(gObjectKind, c.kind);
  EXPECT_EQ(dlg->edtThita20.Text(), c.thita);
  EXPECT_EQ(dlg->edtThita20.Enabled(), c.thitaOpen);
  EXPECT_EQ(dlg->edtThita20.Color(), c.thitaOpen ? platform::clWhite : platform::clSilver);
  EXPECT_NEAR(RadToDeg(gXmTheta2), c.theta2Deg, 5e-4);
  EXPECT_EQ(dlg->edtxm.Text(), c.xm);
  EXPECT_EQ(gXmTrackXm, IntOrZero(c.xm));
  EXPECT_EQ(dlg->edtxm.Enabled(), c.double_);
  EXPECT_EQ(dlg->edtxm.FontColor(), c.double_ ? platform::clBlack : platform::clWhite);
  for (platform::TControl* second : std::initializer_list<platform::TControl*>{
           &dlg->pnlDc2, &dlg->pnlTable, &dlg->EdtAlf2, &dlg->lblAf2})
    EXPECT_EQ(second->Enabled(), c.double_) << second->Name();
  EXPECT_EQ(dlg->pnlDc2.FontColor(), c.double_ ? platform::clBlack : platform::clWhite);
  EXPECT_EQ(dlg->boxGDR.Width(), c.double_ ? 217 : 105);
  EXPECT_EQ(dlg->pnlGDR.Width(), c.double_ ? 237 : 129);
  EXPECT_EQ(dlg->edtRsg.Visible(), c.double_);
  EXPECT_EQ(dlg->lbliD.Caption(), c.double_ ? "低道储车线坡度" : "单道储车线坡度");
  EXPECT_EQ(dlg->lblRsd.Caption(), c.double_ ? "低道竖曲线半径" : "单道竖曲线半径");
  // The angles of the layout, and a semicircular arch for its large sections.
  EXPECT_EQ(dlg->edtAlf1.Text(), "14.250");
  EXPECT_EQ(dlg->EdtAlf2.Text(), c.kind == 17 ? "0.000" : c.kind == 18 ? "14.231" : "14.250");
  EXPECT_EQ(dlg->lblDC2.Caption(), c.kind == 17 ? "无" : "");
  EXPECT_TRUE(dlg->LargeSection.rdoSMC.Checked());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ChoosingALayout,
    ::testing::Values(
        // Kind 18's typed turn starts at 30: alpha2 = atan(cos 20 tan 30) - 14.25.
        LayoutCase{"SingleTrackTwoTurns", 0, 18, nullptr, "30", true, 30, "0", false},
        // Kind 17 turns by theta1 alone, which calculate shows.
        LayoutCase{"SingleTrackOneTurn", 0, 17, nullptr, "15.124", false, 0, "0", false},
        LayoutCase{"DoubleTrackAfterASingleOne", 17, 19, nullptr, "15.124", false, 30.019, "1900", true},
        LayoutCase{"DoubleTrackTwoTurns", 17, 20, nullptr, "30.019", false, 30.019, "1900", true},
        LayoutCase{"DoubleTrackKeepsItsDistance", 19, 20, "1600", "30.019", false, 30.019, "1600", true}),
    testing_support::CaseName());

TEST_F(XmJcdDialogTest, TheControlsStartAsTheFormHasThem) {
  EXPECT_EQ(dlg->Caption(), "dlgXmjcd  斜面交岔点设计");
  EXPECT_EQ(dlg->PageControl1.ActivePage(), &dlg->TabSheet1);
  const char* const pages[] = {"选型与定位", "巷道参数", "图层", "大断面", "表格", "说明"};
  ASSERT_EQ(dlg->PageControl1.PageCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dlg->PageControl1.Pages(i).Caption(), pages[i]);
  EXPECT_EQ(dlg->rdoXmJcd.Items().list(),
            (std::vector<std::string>{"&1.单道起坡一次回转", "&2.单道起坡二次回转", "&3.双道起坡一次回转",
                                      "&4.双道起坡二次回转"}));
  for (const platform::TComboBox* rail : {&dlg->cboGX1, &dlg->cboGx2})
    EXPECT_EQ(rail->Items().list(), (std::vector<std::string>{"15", "18", "24", "30"}));
  for (const platform::TComboBox* frog : {&dlg->cboM1, &dlg->cboM2})
    EXPECT_EQ(frog->Items().list(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  for (const platform::TComboBox* radius : {&dlg->cboCR1, &dlg->cboCR2})
    EXPECT_EQ(radius->Items().list(), (std::vector<std::string>{"4", "6", "9", "12", "15", "20", "25", "30"}));
  for (const platform::TEdit* e : {&dlg->edtDC1, &dlg->edtDC2}) {
    EXPECT_EQ(e->Text(), "DK");
    EXPECT_TRUE(e->ReadOnly());
  }
  for (const platform::TEdit* e : {&dlg->edtGJ1, &dlg->edtGJ2}) {
    EXPECT_EQ(e->Text(), "6");
    EXPECT_TRUE(e->ReadOnly());
  }
  EXPECT_EQ(dlg->Edtg_h.Text(), "500");
  EXPECT_FALSE(dlg->Edtg_h.Enabled());
  EXPECT_TRUE(dlg->rdoU1.Checked());
  EXPECT_FALSE(dlg->spdleft.Enabled());
  EXPECT_TRUE(dlg->spdright.Enabled());
  EXPECT_EQ(dlg->Button1.Caption(), "调整到连接点");
  EXPECT_EQ(dlg->SpeedButton18.Caption(), "绘制交岔点主图");
  EXPECT_EQ(dlg->BitBtn2.Caption(), "标注全选");
  EXPECT_EQ(dlg->BitBtn3.Caption(), "标注全选");
  EXPECT_EQ(dlg->lblThita20.Hint(), "改变道岔型号可以改变巷道转角");
  EXPECT_EQ(dlg->grpSizeTable.Hint(), "在“大断面”页取得巷道宽、高参数后，尺寸表才正确");
  EXPECT_EQ(dlg->edtUprightS02.Text(), "100");
  EXPECT_EQ(dlg->edtUpTableS02.Text(), "1");
}

// ------------------------------------------------------------ the edits

struct EditCase {
  const char* name;
  platform::TEdit& (*edit)(TDlgXmjcd&);
  const char* typed;
  std::function<double()> state;
  double expected;
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class EveryEdit : public XmJcdDialogTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EveryEdit, KeepsItsValueInTheDesignState) {
  const EditCase& c = GetParam();
  c.edit(*dlg).UserSetText(c.typed);
  EXPECT_NEAR(c.state(), c.expected, 1e-12);
  // Text that is no number keeps 0; where the layout draws arcs with the
  // length or divides by it (the radii, the branch's half-widths, the track
  // distance), the edit is marked instead and the value stays.
  platform::TEdit& edit = c.edit(*dlg);
  edit.UserSetText("x");
  const bool refusable = std::string("D3 TrackXm Rp Rsg Rsd").find(c.name) != std::string::npos;
  EXPECT_EQ(edit.Refused(), refusable);
  EXPECT_EQ(c.state(), refusable ? c.expected : 0);
  EXPECT_EQ(edit.Text(), "x");
}

#define XM_EDIT(name) [](TDlgXmjcd& d) -> platform::TEdit& { return d.name; }
INSTANTIATE_TEST_SUITE_P(
    Edits, EveryEdit,
    ::testing::Values(
        EditCase{"X0", XM_EDIT(edtX0), "20000.5", [] { return gX0; }, 20000.5},
        EditCase{"Y0", XM_EDIT(edtY0), "-300", [] { return gY0; }, -300},
        EditCase{"Azimuth", XM_EDIT(edtAng0), "90", [] { return gAng0; }, kPi / 2},
        EditCase{"Inclination", XM_EDIT(edtbate), "25", [] { return gInclineBeta; }, DegToRad(25)},
        EditCase{"C1", XM_EDIT(edtC1), "1250", [] { return double(gWidthC1); }, 1250},
        EditCase{"D3", XM_EDIT(edtD3), "1450", [] { return double(gWidthD3); }, 1450},
        EditCase{"TrackXm", XM_EDIT(edtxm), "1700", [] { return double(gXmTrackXm); }, 1700},
        EditCase{"Z1", XM_EDIT(Edtz1), "110", [] { return double(gSupportZ1); }, 110},
        EditCase{"Z2", XM_EDIT(Edtz2), "120", [] { return double(gSupportZ2); }, 120},
        EditCase{"Z3", XM_EDIT(Edtz3), "130", [] { return double(gSupportZ3); }, 130},
        EditCase{"Zj", XM_EDIT(Edtzj), "140", [] { return double(gSupportZj); }, 140},
        EditCase{"Zm", XM_EDIT(Edtzm), "80", [] { return double(gSupportZm); }, 80},
        EditCase{"AddGross", XM_EDIT(edtAddGross), "90", [] { return double(gSupportZm); }, 90},
        EditCase{"Rp", XM_EDIT(edtRp), "15000", [] { return double(gXmRp); }, 15000},
        EditCase{"Rsg", XM_EDIT(edtRsg), "9000", [] { return double(gXmRsg); }, 9000},
        EditCase{"Rsd", XM_EDIT(edtRsd), "8000", [] { return double(gXmRsd); }, 8000},
        EditCase{"Ig", XM_EDIT(edtig), "0.012", [] { return gXmGradeIg; }, 0.012},
        EditCase{"Id", XM_EDIT(Edtid), "0.007", [] { return gXmGradeId; }, 0.007},
        EditCase{"WallH1", XM_EDIT(edtWallH1), "1500", [] { return double(gWallH1); }, 1500},
        EditCase{"WallHTn", XM_EDIT(EdtWallHTn), "1800", [] { return double(gWallHTn); }, 1800}),
    testing_support::CaseName());
#undef XM_EDIT

// The gross support is on two pages; a wall height on two as well.
TEST_F(XmJcdDialogTest, EditsOfOneValueOnTwoPagesShowTheSame) {
  dlg->Edtzm.UserSetText("85");
  EXPECT_EQ(dlg->edtAddGross.Text(), "85");
  dlg->edtAddGross.UserSetText("95");
  EXPECT_EQ(dlg->Edtzm.Text(), "95");
  EXPECT_EQ(gSupportZm, 95);
  dlg->EdtWallH3.UserSetText("1450");
  EXPECT_EQ(dlg->LargeSection.edtWallH30.Text(), "1450");
  dlg->LargeSection.edtWallH20.UserSetText("1550");
  EXPECT_EQ(dlg->EdtWallH2.Text(), "1550");
  EXPECT_EQ(gWallH2, 1550);
}

// Only the plane dialog's symmetric layouts keep d of both branches equal:
// here each of the four layouts has its own.
TEST_F(XmJcdDialogTest, TheBranchesLeftWallsStayApart) {
  for (int kind = okVornXmJcd1; kind <= okVornXmJcd4; ++kind) {
    Choose(kind);
    dlg->edtD2.UserSetText("1350");
    dlg->edtD3.UserSetText("1450");
    EXPECT_EQ(dlg->edtD2.Text(), "1350") << kind;
    EXPECT_EQ(gWidthD2, 1350) << kind;
    EXPECT_EQ(gWidthD3, 1450) << kind;
  }
}

// ------------------------------------------------------------ activation

TEST_F(XmJcdDialogTest, ActivationShowsTheDesignStateAndItsAngles) {
  dlg->Hide();
  // A kind 18 design as a record leaves it, turning 35 degrees in all,
  // opening to the right.
  gXmJcdKind = okVornXmJcd2;
  gXmTheta2 = DegToRad(35);
  gOpeningSide = -1;
  gX0 = 1234.5, gY0 = 678;
  gAng0 = DegToRad(45);
  gXmRailType1 = 24, gXmFrogNo1 = 4, gXmTurnoutRadius1 = 12;
  gXmRailType2 = 30, gXmFrogNo2 = 5, gXmTurnoutRadius2 = 20;
  gWidthC1 = 1210, gWidthD3 = 1460;
  gSupportZj = 125, gSupportZm = 60, gWallHTn = 1750;
  gXmRp = 14000, gXmRsg = 11000, gXmRsd = 10000;
  gXmGradeId = 0.0126, gXmGradeIg = 0.008;
  gInclineBeta = DegToRad(22);
  gScaleNum = 1, gScaleDen = 200;
  dlg->Show();
  EXPECT_EQ(gObjectKind, okVornXmJcd2);
  EXPECT_EQ(dlg->rdoXmJcd.ItemIndex(), 1);
  EXPECT_EQ(dlg->edtX0.Text(), "1234.500");
  EXPECT_EQ(dlg->edtAng0.Text(), "45.000");
  EXPECT_EQ(dlg->cboGx2.Text(), "30");
  EXPECT_EQ(dlg->cboM2.Text(), "5");
  EXPECT_EQ(dlg->cboCR2.Text(), "20");
  EXPECT_EQ(dlg->edtC1.Text(), "1210");
  EXPECT_EQ(dlg->edtD3.Text(), "1460");
  EXPECT_EQ(dlg->Edtzj.Text(), "125");
  EXPECT_EQ(dlg->edtAddGross.Text(), "60");
  EXPECT_EQ(dlg->EdtWallHTn.Text(), "1750");
  EXPECT_EQ(dlg->LargeSection.edtWallHTn0.Text(), "1750");
  EXPECT_EQ(dlg->edtRp.Text(), "14000");
  EXPECT_EQ(dlg->Edtid.Text(), "0.013");  // three decimals
  EXPECT_EQ(dlg->edtig.Text(), "0.008");
  EXPECT_EQ(dlg->edtbate.Text(), "22.000");
  EXPECT_EQ(dlg->spnScale02.Text(), "200");
  // The design's own turn, which choosing the layout would have set to 30.
  EXPECT_EQ(dlg->edtThita20.Text(), "35.000");
  EXPECT_NEAR(RadToDeg(gXmTheta2), 35, 1e-9);
  // The angles computed: alpha2 = atan(cos 22 tan 35) - 14.25.
  EXPECT_EQ(dlg->EdtAlf2.Text(),
            FixText(RadToDeg(std::atan(std::cos(DegToRad(22)) * std::tan(DegToRad(35))) - gXmAlpha1)));
  // The side buttons show the side in force.
  EXPECT_FALSE(dlg->spdright.Enabled());
  EXPECT_TRUE(dlg->spdleft.Enabled());
  EXPECT_EQ(gOpeningSide, -1);
  // Leaving the dialog takes the scale of its spins.
  dlg->spnScale02.UserSetText("250");
  dlg->Hide();
  EXPECT_EQ(gScaleDen, 250);
  EXPECT_DOUBLE_EQ(gScale, 1.0 / 250);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(XmJcdDialogTest, TheSideButtonsChooseTheOpeningSide) {
  dlg->spdright.UserClick();
  EXPECT_EQ(gOpeningSide, -1);
  EXPECT_FALSE(dlg->spdright.Enabled());
  EXPECT_TRUE(dlg->spdleft.Enabled());
  dlg->spdleft.UserClick();
  EXPECT_EQ(gOpeningSide, 1);
  EXPECT_FALSE(dlg->spdleft.Enabled());
  EXPECT_TRUE(dlg->spdright.Enabled());
}

// ------------------------------------------------------------ layers

TEST_F(XmJcdDialogTest, TheLayerBoxesKeepTheirLayersAndTheButtonsCheckTheDimensions) {
  TPlanLayerGroup& layers = dlg->Layers;
  const std::pair<platform::TCheckBox*, int> boxes[] = {
      {&layers.chkPurify, 0}, {&layers.chkRoute, 1},  {&layers.chkGross, 2},  {&layers.chkEveryMeter, 4},
      {&layers.chkBeezer, 5}, {&layers.chkCrotch, 6}, {&layers.chkWidth, 7},  {&layers.chkLength, 8},
      {&layers.chkRadius, 9}, {&layers.chkPoints, 10}, {&dlg->CheckBox5, 11}};
  EXPECT_EQ(layers.chkCrotch.Caption(), "线路尺寸");
  EXPECT_EQ(dlg->CheckBox5.Caption(), "线路特征点");
  for (const auto& [box, bit] : boxes) {
    SCOPED_TRACE(box->Name());
    EXPECT_EQ(box->Checked(), bit == 0 || bit == 1 || bit == 5);
    EXPECT_EQ(PlanLayerIsOn(bit), box->Checked());
    box->UserClick();
    EXPECT_EQ(PlanLayerIsOn(bit), box->Checked());
    box->UserClick();
  }
  for (platform::TBitBtn* button : {&dlg->BitBtn2, &dlg->BitBtn3}) {
    SCOPED_TRACE(button->Name());
    gPlanLayerSet = 0;
    for (const auto& [box, bit] : boxes) box->setChecked(false);
    layers.chkProlong.setChecked(false);
    button->UserClick();
    for (int bit : {2, 4, 6, 7, 8, 9, 11}) EXPECT_TRUE(PlanLayerIsOn(bit)) << bit;
    for (int bit : {0, 1, 5, 10}) EXPECT_FALSE(PlanLayerIsOn(bit)) << bit;
    EXPECT_TRUE(gExtensionOn);
  }
  EXPECT_EQ(dlg->TrackBar1.Hint(), " 切断半径标注的比例");
  dlg->TrackBar1.UserSetPosition(4);
  EXPECT_EQ(dlg->TrackBar1.SelStart(), 4);
  EXPECT_EQ(dlg->TrackBar1.SelEnd(), 10);
}

// After the frame dialog's redraw the boxes show the layers of the newest
// drawing, the feature points' among them; the set stays as it is.
TEST_F(XmJcdDialogTest, TheLayerBoxesShowTheLayersInForce) {
  gPlanLayerSet = (1u << 2) | (1u << 9) | (1u << 11);
  dlg->ShowPlanLayers();
  EXPECT_EQ(gPlanLayerSet, (1u << 2) | (1u << 9) | (1u << 11));
  TPlanLayerGroup& layers = dlg->Layers;
  for (platform::TCheckBox* on : {&layers.chkGross, &layers.chkRadius, &dlg->CheckBox5})
    EXPECT_TRUE(on->Checked()) << on->Name();
  for (platform::TCheckBox* off : {&layers.chkPurify, &layers.chkRoute, &layers.chkBeezer, &layers.chkPoints})
    EXPECT_FALSE(off->Checked()) << off->Name();
}

// ------------------------------------------------------------ creation

TEST_F(XmJcdDialogTest, TheCreationReadsTheHelpAndClearsTheLargeSectionFlags) {
  EXPECT_EQ(dlg->RichEdit1.Lines().list(), (std::vector<std::string>{"说明", "顺序"}));
  EXPECT_FALSE(gWidthsTaken);
  EXPECT_FALSE(gHeightsTaken);
  EXPECT_EQ(dlg->LargeSection.BitBtn1.Hint(), "默认的支护方式是半圆拱\r当选择其它支护方式时应修改巷道高度");
}

// Without its help file the dialog is made all the same: one box says why.
TEST_F(XmJcdDialogTest, WithoutItsHelpFileTheDialogSaysSoOnceAndIsMade) {
  std::filesystem::remove(dir.file("direct.rtf"));
  gWidthsTaken = gHeightsTaken = true;
  dialogs.expect("文件未找到：" + platform::DataPath("direct.rtf"));
  auto other = platform::CreateForm<TDlgXmjcd>();
  dialogs.verifyDone();
  EXPECT_EQ(dialogs.shown().back().kind, platform::MsgKind::Error);
  EXPECT_TRUE(other->RichEdit1.Lines().list().empty());
  EXPECT_FALSE(gWidthsTaken);
  EXPECT_FALSE(gHeightsTaken);
  EXPECT_FALSE(other->LargeSection.BitBtn1.Hint().empty());
}

// The help text shipped with the program reads as GBK rich text.
TEST(ShippedHelp, IsTheOrderOfWorkInTheDialog) {
  const std::string path = std::string(QUVANE_DATA_DIR) + "/direct.rtf";
  const std::vector<std::string> lines = platform::RtfParagraphs(platform::ReadFileBytes(path), path);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.front(), "斜面交岔点设计的工作顺序");
  for (const char* page : {"选型与定位", "巷道参数", "图层", "大断面", "表格"}) {
    bool named = false;
    for (const std::string& l : lines) named = named || l.find(page) != std::string::npos;
    EXPECT_TRUE(named) << page;
  }
}

// ------------------------------------------------------------ 大断面

class InclinedLargeSection : public XmJcdDialogTest {
 protected:
  // Kind 19 with the example half-widths, C 1200 and D 1400 on every
  // roadway, and its tracks 1600 apart.
  void SetUp() override {
    XmJcdDialogTest::SetUp();
    Choose(19);
    for (platform::TEdit* c : {&dlg->edtC1, &dlg->edtC2, &dlg->edtC3}) c->UserSetText("1200");
    for (platform::TEdit* d : {&dlg->edtD1, &dlg->edtD2, &dlg->edtD3}) d->UserSetText("1400");
    dlg->edtxm.UserSetText("1600");
  }
  TLargeSectionPage& page() { return dlg->LargeSection; }
};

// Kind 19 with the default walls of 1300: the layout writes roadway 1's full
// height (2600) before the large sections', so TN's follows from it, not
// from the 3000 typed before.
TEST_F(InclinedLargeSection, TakingTheWidthsDerivesTheHeightsOfTheInclinedLayout) {
  dlg->edtWholeH1.UserSetText("3000");
  EXPECT_EQ(page().edtWholeH10.Text(), "3000") << "the page 表格 copies back";
  page().btnGetB.UserClick();
  EXPECT_TRUE(gWidthsTaken);
  EXPECT_TRUE(gXmJcdWidthsTaken);
  EXPECT_FALSE(gPmJcdWidthsTaken);
  EXPECT_EQ(page().edtB11.Text(), "2600");
  EXPECT_EQ(page().edtTW_w.Text(), "7249");
  EXPECT_EQ(page().edtWholeH10.Text(), "2600");
  EXPECT_EQ(dlg->edtWholeH1.Text(), "2600");
  EXPECT_EQ(page().edtTW_H.Text(), "4924");
  EXPECT_EQ(page().edtTN_H.Text(), "4835");
  EXPECT_EQ(gFullHTN, 4835);
  page().spdSMC.UserClick();
  EXPECT_TRUE(gHeightsTaken);
  EXPECT_TRUE(page().BitBtn1.Focused());
}

// The page 表格's full heights copy back, digits above 1000 only; 岔道's also
// keeps gFullH3.
TEST_F(InclinedLargeSection, TheTablePagesFullHeightsCopyBack) {
  dlg->edtWholeH3.UserSetText("2750");
  EXPECT_EQ(page().edtWholeH30.Text(), "2750");
  EXPECT_EQ(gFullH3, 2750);
  dlg->edtWholeH2.UserSetText("2850");
  EXPECT_EQ(page().edtWholeH20.Text(), "2850");
  dlg->edtWholeHTw.UserSetText("4700");
  EXPECT_EQ(page().edtWholeHtw0.Text(), "4700");
  EXPECT_EQ(page().edtTW_H.Text(), "4700");
  for (const char* typed : {"1000", "27a0", ""}) {
    dlg->edtWholeH3.UserSetText(typed);
    EXPECT_EQ(page().edtWholeH30.Text(), "2750") << typed;
    EXPECT_EQ(gFullH3, 2750) << typed;
  }
}

// An inclined junction that cannot be laid out takes no widths: the
// inclined check says why.
TEST_F(InclinedLargeSection, InputsTheLayoutRefusesTakeNoWidths) {
  dlg->cboM2.UserSelect(3);  // DK624-5-12: not in the table
  dialogs.expect("道岔表中没有DK624-5-12，不能计算斜面交岔点！");
  page().btnGetB.UserClick();
  dialogs.verifyDone();
  EXPECT_FALSE(gWidthsTaken);
  EXPECT_FALSE(gXmJcdWidthsTaken);
  EXPECT_EQ(page().edtB11.Text(), "");
  // Neither arch's heights are taken, and its button stays up: once the
  // input is mended, one click takes them.
  for (platform::TSpeedButton* arch : {&page().spdSMC, &page().spdC3}) {
    dialogs.expect("道岔表中没有DK624-5-12，不能计算斜面交岔点！");
    arch->UserClick();
    dialogs.verifyDone();
    EXPECT_FALSE(gHeightsTaken) << arch->Name();
    EXPECT_FALSE(arch->Down()) << arch->Name();
  }
  EXPECT_FALSE(page().BitBtn1.Focused());
  EXPECT_TRUE(page().rdoSMC.Checked());
  dlg->cboM2.UserSelect(2);
  page().spdSMC.UserClick();
  EXPECT_TRUE(page().spdSMC.Down());
  EXPECT_TRUE(gHeightsTaken);
  EXPECT_EQ(page().edtTW_H.Text(), "4924");
}

}  // namespace
