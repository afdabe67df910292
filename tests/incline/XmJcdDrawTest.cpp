// The inclined-junction dialog's five drawings: where each is placed and at
// what scale, what it asks and stores, the size table's question before the
// page 大断面 was used, the profile's scale, and what a drawing that cannot
// be made leaves alone.

#include <cmath>
#include <functional>
#include <ostream>

#include "XmJcdTestSupport.h"

namespace {

using platform::MsgResult;

platform::TControl& Plan(TDlgXmjcd& d) { return d.SpeedButton18; }
platform::TControl& SizeTable(TDlgXmjcd& d) { return d.SpeedButton17; }
platform::TControl& Label(TDlgXmjcd& d) { return d.SpeedButton11; }
platform::TControl& Profile(TDlgXmjcd& d) { return d.SpeedButton20; }
platform::TControl& ElevationTable(TDlgXmjcd& d) { return d.SpeedButton22; }

// Kind 19 with the example half-widths on a sheet at 1:1000, the page 大断面
// worked through, every drawing given its own place: the plan at (5000,
// 8000), the size table's corner at (60000, 1000), the label at (20000,
// 30000) pointing at (9000, 8000), the profile's upper start at (10000,
// 100000), the elevation table's corner at (80000, 20000).
class XmJcdDrawTest : public XmJcdDialogTest {
 protected:
  XmJcdDrawTest() { sheetScale = 0.001; }
  void SetUp() override {
    XmJcdDialogTest::SetUp();
    Choose(19);
    TDlgXmjcd& d = *dlg;
    for (platform::TEdit* c : {&d.edtC1, &d.edtC2, &d.edtC3}) c->UserSetText("1200");
    for (platform::TEdit* e : {&d.edtD1, &d.edtD2, &d.edtD3}) e->UserSetText("1400");
    d.edtxm.UserSetText("1600");
    const std::pair<platform::TEdit*, const char*> places[] = {
        {&d.edtX0, "5000"},         {&d.edtY0, "8000"},          {&d.edtDmX0, "60000"},
        {&d.edtDmY0, "1000"},       {&d.Edit23, "9000"},         {&d.Edit24, "8000"},
        {&d.Edit25, "20000"},       {&d.Edit26, "30000"},        {&d.edtUprightX0, "10000"},
        {&d.edtUprightY0, "100000"}, {&d.edtUpTableX0, "80000"}, {&d.edtUpTableY0, "20000"}};
    for (const auto& [edit, text] : places) edit->UserSetText(text);
    d.LargeSection.btnGetB.UserClick();
    d.LargeSection.spdSMC.UserClick();
    dev.ops.clear();
  }

  // The path points drawn, but the first Skip, all lie where the placement
  // (Origin, unturned, at Ratio) takes their local coordinates on the sheet
  // at 1:1000 with its corner at (25, 10); how many there were.
  int ExpectPlacedAt(const tPoint& Origin, double Ratio, int Skip = 0) {
    int n = 0, seen = 0;
    for (const DrawOp& op : dev.ops) {
      if (op.kind != DrawOp::LineTo || seen++ < Skip) continue;
      ++n;
      EXPECT_NEAR(op.sheet.x, 25 + 0.001 * (Origin.x + Ratio * op.args[0]), 1e-6);
      EXPECT_NEAR(op.sheet.y, 10 + 0.001 * (Origin.y + Ratio * op.args[1]), 1e-6);
    }
    return n;
  }
};

struct DrawCase {
  const char* name;
  platform::TControl& (*button)(TDlgXmjcd&);
  DrawnPart part;
  const char* question;
  tPoint origin;
  double ratio;  // of the drawing to the main drawing
  int skip;      // lines drawn before the placement (the label's leader)
  int points;    // ends stored with the record
  friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
};

class EachDrawing : public XmJcdDrawTest, public ::testing::WithParamInterface<DrawCase> {};

// Each drawing is pushed at its own place and scale, closes the dialog on
// the screen before its question, and stores its record with its part on
// OK (the plan with its three ends), nothing on Cancel.  The next plan is
// placed at the insertion point again.
TEST_P(EachDrawing, IsPlacedAskedAndStored) {
  const DrawCase& c = GetParam();
  dlg->edtUprightS02.UserSetText("100");  // 1:100 at the main 1:1000
  gDeviceInUse = dkScrn;
  dialogs.expect(c.question, MsgResult::Cancel);
  c.button(*dlg).UserClick();
  dialogs.verifyDone();
  EXPECT_EQ(dialogs.shown().back().title, "对话框");
  EXPECT_FALSE(dlg->Visible()) << "the drawing takes the screen";
  EXPECT_GT(ExpectPlacedAt(c.origin, c.ratio, c.skip), 0);
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(PointCount(), 0);
  EXPECT_EQ(gDrawnPart, c.part);
  ASSERT_NE(dynamic_cast<tVornxmJcd03*>(gCurrentObject), nullptr);

  dlg->Show();
  dialogs.expect(c.question, MsgResult::OK);
  c.button(*dlg).UserClick();
  ASSERT_EQ(RecordCount(), 1);
  const DrawingRecord& r = *gRecordList;
  EXPECT_EQ(r.Part, c.part);
  EXPECT_EQ(r.Kind, okVornXmJcd3);
  EXPECT_EQ(r.X0, c.origin.x);
  EXPECT_EQ(r.Y0, c.origin.y);
  EXPECT_EQ(PointCount(), c.points);
  EXPECT_DOUBLE_EQ(gX0, 5000);
  EXPECT_DOUBLE_EQ(gY0, 8000);
  if (c.part == dpProfile) {
    EXPECT_DOUBLE_EQ(r.ProfileScale, 0.01);
  }
  if (c.part == dpSummaryTable) {
    EXPECT_EQ(r.TargetX, 9000);
    EXPECT_EQ(r.TargetY, 8000);
  }
  gDeviceInUse = dkNone;
}

const DrawCase kParts[] = {
    {"Plan", Plan, dpInclinePlan, "要把连接点存入数据库吗!", {5000, 8000}, 1, 0, 3},
    {"SizeTable", SizeTable, dpSizeTable, "要把表格存入数据库吗!", {60000, 1000}, 1, 0, 0},
    {"Label", Label, dpSummaryTable, "要把综合标注存入数据库吗!", {20000, 30000}, 1, 1, 0},
    // The profile at 1:100 on the main 1:1000 is ten times larger.
    {"Profile", Profile, dpProfile, "要把坡度图存入数据库吗!", {10000, 100000}, 10, 0, 0},
    // The elevation table at 1:1, in millimetres of paper.
    {"ElevationTable", ElevationTable, dpElevationTable, "要把坡度表存入数据库吗!", {80000, 20000}, 1000, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Parts, EachDrawing, ::testing::ValuesIn(kParts), testing_support::CaseName());

// After a table the insertion point is the plan's again: the next plan goes
// there, and the dialog shows it when it comes back.
TEST_F(XmJcdDrawTest, AfterAProfileThePlanGoesToTheInsertionPoint) {
  dialogs.expect("要把坡度图存入数据库吗!", MsgResult::Cancel);
  Profile(*dlg).UserClick();
  dlg->Hide();
  dlg->Show();
  EXPECT_EQ(dlg->edtX0.Text(), "5000.000");
  dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
  Plan(*dlg).UserClick();
  ASSERT_EQ(RecordCount(), 1);
  EXPECT_EQ(gRecordList->X0, 5000);
  EXPECT_EQ(gRecordList->Y0, 8000);
  const ConnPoint* start = gPointList->Next->Next;
  EXPECT_EQ(start->X, 5000);
  EXPECT_EQ(start->Y, 8000);
}

// The profile starts up the incline by the extension switched on now, not by
// what the last plan left.
TEST_F(XmJcdDrawTest, TheProfileStartsWithTheExtensionSwitchedNow) {
  const auto start = [&] {
    dev.ops.clear();
    dialogs.expect("要把坡度图存入数据库吗!", MsgResult::Cancel);
    Profile(*dlg).UserClick();
    const auto moves = dev.Ops(DrawOp::MoveTo);
    EXPECT_FALSE(moves.empty());
    return moves.empty() ? tPoint{} : tPoint{moves.front()->args[0], moves.front()->args[1]};
  };
  dialogs.expect("要把连接点存入数据库吗!", MsgResult::Cancel);
  Plan(*dlg).UserClick();  // drawn without the extension
  dlg->Layers.chkProlong.UserClick();
  const tPoint extended = start();
  dlg->Layers.chkProlong.UserClick();
  const tPoint plain = start();
  const double beta = DegToRad(20);
  EXPECT_NEAR(extended.x - plain.x, -2300 * std::cos(beta), 1e-6);
  EXPECT_NEAR(extended.y - plain.y, 2300 * std::sin(beta), 1e-6);
}

// Before the page 大断面 has given the widths and heights the user is asked:
// OK goes there with the focus on its first step, Cancel draws as it is.
TEST_F(XmJcdDrawTest, TheSizeTableBeforeTheLargeSectionAsksToGoThere) {
  gWidthsTaken = false;
  const auto* before = gCurrentObject;
  dlg->PageControl1.setActivePage(dlg->TabSheet5);
  dialogs.expect("尚未取得巷道宽、高参数!\r翻开“大断面”页!", MsgResult::OK);
  SizeTable(*dlg).UserClick();
  dialogs.verifyDone();
  EXPECT_EQ(dialogs.shown().back().title, "注意");
  EXPECT_EQ(dlg->PageControl1.ActivePage(), &dlg->TabSheet4);
  EXPECT_TRUE(dlg->LargeSection.btnGetB.Focused());
  EXPECT_TRUE(dev.ops.empty());
  EXPECT_EQ(gCurrentObject, before);

  gWidthsTaken = true;
  gHeightsTaken = false;
  dialogs.expect("尚未取得巷道宽、高参数!\r翻开“大断面”页!", MsgResult::Cancel);
  dialogs.expect("要把表格存入数据库吗!", MsgResult::OK);
  SizeTable(*dlg).UserClick();
  dialogs.verifyDone();
  EXPECT_GT(dev.Count(DrawOp::TableText), 0);
  ASSERT_EQ(RecordCount(), 1);
  EXPECT_EQ(gRecordList->Part, dpSizeTable);
}

// The size table takes the heights of both pages into its record.
TEST_F(XmJcdDrawTest, TheSizeTableTakesTheHeightsOfThePages) {
  dlg->edtWallH1.UserSetText("1500");
  dlg->EdtWallHTn.UserSetText("1800");
  dlg->LargeSection.btnGetB.UserClick();
  dialogs.expect("要把表格存入数据库吗!", MsgResult::OK);
  SizeTable(*dlg).UserClick();
  const DrawingRecord& r = *gRecordList;
  EXPECT_EQ(r.H1, 1500);
  EXPECT_EQ(r.HTn, 1800);
  EXPECT_EQ(r.FullH1, 2800);   // 2600 / 2 + 1500
  EXPECT_EQ(r.FullHTW, 5424);  // 7249 / 2 + 1800
  EXPECT_EQ(r.FullHTN, EditInt(dlg->LargeSection.edtTN_H));
}

struct ScaleCase {
  const char* name;
  platform::TControl& (*button)(TDlgXmjcd&);
  platform::TEdit& (*edit)(TDlgXmjcd&);
  const char* typed;
  friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class ProfileScale : public XmJcdDrawTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ProfileScale, ThatIsNoScaleIsRefused) {
  const ScaleCase& c = GetParam();
  gProfileScale = 0.25;
  const auto* before = gCurrentObject;
  c.edit(*dlg).UserSetText(c.typed);
  dialogs.expect("比例设置有错!重新输入");
  c.button(*dlg).UserClick();
  dialogs.verifyDone();
  EXPECT_TRUE(dev.ops.empty());
  EXPECT_EQ(gProfileScale, 0.25);
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(gCurrentObject, before);
}

#define XM_EDIT(name) [](TDlgXmjcd& d) -> platform::TEdit& { return d.name; }
INSTANTIATE_TEST_SUITE_P(
    Texts, ProfileScale,
    ::testing::Values(ScaleCase{"ProfileZeroDenominator", Profile, XM_EDIT(edtUprightS02), "0"},
                      ScaleCase{"ProfileLetters", Profile, XM_EDIT(edtUprightS02), "abc"},
                      ScaleCase{"ProfileEmptyNumerator", Profile, XM_EDIT(edtUprightS01), ""},
                      ScaleCase{"TableNegativeNumerator", ElevationTable, XM_EDIT(edtUpTableS01), "-1"},
                      ScaleCase{"TableFraction", ElevationTable, XM_EDIT(edtUpTableS02), "1.5"}),
    testing_support::CaseName());
#undef XM_EDIT

// What cannot be drawn: nothing at all without a device; before the frame,
// and for inputs the inclined junction cannot be laid out with, one message
// and nothing drawn, asked or stored.
class Refused : public XmJcdDrawTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Refused, DrawsNothing) {
  const DrawCase& c = GetParam();
  const auto* before = gCurrentObject;
  gCurrentDevice = nullptr;
  c.button(*dlg).UserClick();
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(gCurrentObject, before);

  gCurrentDevice = &dev;
  const double main = gMainScale;
  gMainScale = 0;
  dialogs.expect("尚未绘制图框，请先绘制图框，再绘制交岔点！");
  c.button(*dlg).UserClick();
  dialogs.verifyDone();
  gMainScale = main;

  dlg->cboM2.UserSelect(3);  // DK624-5-12: not in the table
  dialogs.expect("道岔表中没有DK624-5-12，不能计算斜面交岔点！");
  c.button(*dlg).UserClick();
  dialogs.verifyDone();
  EXPECT_TRUE(dev.ops.empty());
  EXPECT_EQ(gCurrentObject, before);
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_TRUE(dlg->Visible());
}

INSTANTIATE_TEST_SUITE_P(Parts, Refused, ::testing::ValuesIn(kParts), testing_support::CaseName());

TEST_F(XmJcdDrawTest, WithoutADeviceTheOtherCommandsDoNothingEither) {
  AddPoint(1200, 0, 1400, 5000, 8000, 0, 100);
  gCurrentDevice = nullptr;
  dlg->rdoU3.setChecked(true);
  const std::string c3 = dlg->edtC3.Text();
  for (platform::TControl* c : std::initializer_list<platform::TControl*>{
           &dlg->Button1, &dlg->LargeSection.btnGetB, &dlg->LargeSection.spdSMC, &dlg->LargeSection.spdC3,
           &dlg->LargeSection.BitBtn1})
    c->UserClick();
  EXPECT_TRUE(dialogs.shown().empty());
  // The arch buttons as the page 大断面 left them: 半圆拱 down.
  EXPECT_TRUE(dlg->LargeSection.spdSMC.Down());
  EXPECT_FALSE(dlg->LargeSection.spdC3.Down());
  EXPECT_EQ(dlg->edtC3.Text(), c3);
  EXPECT_EQ(gCapturedPoint, nullptr);
  EXPECT_TRUE(dlg->Visible());
}

// The label's leader is drawn with the plain pen, though kind 20's layout
// leaves its own colour for the label.
TEST_F(XmJcdDrawTest, TheLabelsLeaderIsDrawnWithThePlainPen) {
  Choose(20);
  dialogs.expect("要把综合标注存入数据库吗!", MsgResult::Cancel);
  Label(*dlg).UserClick();
  const auto lines = dev.Ops(DrawOp::LineTo);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front()->color, 7);
  EXPECT_NEAR(lines.front()->sheet.x, 25 + 20, 1e-9);  // from the target to the label
  EXPECT_NEAR(lines.front()->from.x, 9000, 1e-9);
  const auto cells = dev.Ops(DrawOp::TableText);
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.front()->color, 2);
}

}  // namespace
