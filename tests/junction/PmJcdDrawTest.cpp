// The plane-junction dialog's three draw commands and the store of its
// connection points: what is drawn where, what is asked and stored, and
// what a refused or impossible drawing leaves alone.

#include <algorithm>

#include "PmJcdTestSupport.h"

namespace {

using platform::MsgResult;
using testing_support::TableCell;

int PointCount() {
  int n = 0;
  for (const ConnPoint* p = gPointList; p; p = p->Next) ++n;
  return n;
}
int RecordCount() {
  int n = 0;
  for (const DrawingRecord* r = gRecordList; r; r = r->Next) ++n;
  return n;
}

class PmJcdDrawTest : public PmJcdDialogTest {
 protected:
  void SetUp() override {
    PmJcdDialogTest::SetUp();
    Choose(9);
    dlg->edtX0.UserSetText("5000");
    dlg->edtY0.UserSetText("8000");
    dlg->Edit1.UserSetText("30000");
    dlg->Edit2.UserSetText("500");
    dlg->Edit3.UserSetText("6000");  // the label points at the junction
    dlg->Edit4.UserSetText("8000");
    dlg->Edit5.UserSetText("9000");
    dlg->Edit6.UserSetText("12000");
    dev.ops.clear();
  }
};

TEST_F(PmJcdDrawTest, APlanStoredIsThreeEndsAndARecordCancelledNothing) {
  for (platform::TButton* draw : {&dlg->btnDraw0, &dlg->btnDraw1, static_cast<platform::TButton*>(&dlg->btnOK)}) {
    SCOPED_TRACE(draw->Name());
    ClearPointList();
    ClearRecordList();
    dialogs.expect("要把连接点存入数据库吗!", MsgResult::Cancel);
    draw->UserClick();
    EXPECT_EQ(PointCount(), 0);
    EXPECT_EQ(RecordCount(), 0);
    ASSERT_NE(dynamic_cast<tVornJcd01*>(gCurrentObject), nullptr);

    dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
    draw->UserClick();
    EXPECT_EQ(PointCount(), 3);
    ASSERT_EQ(RecordCount(), 1);
    EXPECT_EQ(gRecordList->Kind, okVornPmJcd1);
    EXPECT_EQ(gRecordList->Part, dpPlan);
    EXPECT_EQ(gRecordList->X0, 5000);
    EXPECT_EQ(gPointList->Next->Next->X, 5000);
  }
}

// At a scale other than the main drawing's its ends would not meet: the
// message, and neither ends nor record.
TEST_F(PmJcdDrawTest, AtAnotherScaleNothingIsStored) {
  dlg->Place.spnScale02.SetFocus();
  dlg->Place.spnScale02.UserSetText("200");
  dlg->edtX0.SetFocus();
  dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
  dialogs.expect("与主图比例尺不一致，不能联入");
  dlg->btnDraw0.UserClick();
  EXPECT_EQ(PointCount(), 0);
  EXPECT_EQ(RecordCount(), 0);
}

// The size table at its corner, with the heights of the two pages; the
// store keeps its record, no ends.
TEST_F(PmJcdDrawTest, TheSizeTableTakesItsCornerAndTheHeightsOfThePages) {
  dlg->edtWallH1.UserSetText("1500");
  dlg->EdtWallHTn.UserSetText("1800");
  dlg->LargeSection.btnGetB.UserClick();
  dlg->LargeSection.spdSMC.UserClick();
  dialogs.expect("要把表格存入数据库吗!", MsgResult::OK);
  dlg->SpeedButton16.UserClick();
  EXPECT_EQ(PointCount(), 0);
  ASSERT_EQ(RecordCount(), 1);
  const DrawingRecord& r = *gRecordList;
  EXPECT_EQ(r.Part, dpSizeTable);
  EXPECT_EQ(r.X0, 30000);
  EXPECT_EQ(r.Y0, 500);
  EXPECT_EQ(r.H1, 1500);
  EXPECT_EQ(r.HTn, 1800);
  EXPECT_EQ(r.FullH1, 2900);
  EXPECT_EQ(r.FullHTW, 4648);
  EXPECT_EQ(r.FullHTN, 4569);
  EXPECT_EQ(r.FullH3, 2600);
  // The table's title, at the corner: 25 + 300 mm of sheet across.
  ASSERT_FALSE(dev.cells.empty());
  for (const TableCell& c : dev.cells) EXPECT_GE(c.at.x, 25 + 300 - 1e-9) << c.text;
}

// After a table the insertion point is the table's corner; the points stored
// are still those of the junction the dialog places.
TEST_F(PmJcdDrawTest, SavingThePointsAfterATableStoresThePlansEnds) {
  dialogs.expect("要把表格存入数据库吗!", MsgResult::Cancel);
  dlg->SpeedButton16.UserClick();
  ASSERT_EQ(gX0, 30000);
  dlg->btnSavePoints.UserClick();
  ASSERT_EQ(PointCount(), 3);
  const ConnPoint& start = *gPointList->Next->Next;
  EXPECT_EQ(start.X, 5000);
  EXPECT_EQ(start.Y, 8000);
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

// A label right of its target begins at its position; left of it, it is
// turned with the frame and moved 34 mm of paper to the left, so that it
// ends there.  Its leader runs from the target to the position.
TEST_F(PmJcdDrawTest, ASummaryLabelBeginsOrEndsAtItsPosition) {
  const auto draw = [&] {
    dev.cells.clear();
    dev.segments.clear();
    dialogs.expect("要把综合标注存入数据库吗!", MsgResult::OK);
    dlg->SpeedButton2.UserClick();
    std::vector<double> x;
    for (const TableCell& c : dev.cells) x.push_back(c.at.x);
    return x;
  };
  const std::vector<double> right = draw();
  ASSERT_FALSE(right.empty());
  EXPECT_GE(*std::min_element(right.begin(), right.end()), 25 + 90 - 1e-9);
  ASSERT_FALSE(dev.segments.empty());
  EXPECT_NEAR(dev.segments.front().sheetFrom.x, 25 + 60, 1e-9);
  EXPECT_NEAR(dev.segments.front().sheetTo.x, 25 + 90, 1e-9);
  EXPECT_EQ(gRecordList->Part, dpSummaryTable);
  EXPECT_EQ(gRecordList->TargetX, 6000);

  dlg->Edit3.UserSetText("12000");  // the target now right of the label
  const std::vector<double> left = draw();
  ASSERT_EQ(left.size(), right.size());
  for (std::size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], right[i] - 34, 1e-9);
  EXPECT_LE(*std::max_element(left.begin(), left.end()), 25 + 90);
}

// A drawing the layout refuses has shown its one message: nothing is asked,
// nothing stored, and the dialog stays for the input to be mended.
TEST_F(PmJcdDrawTest, ARefusedDrawingAsksNothingAndStoresNothing) {
  dlg->cboGX.UserSelect(2);  // DK624-4-12: not in the table
  gDeviceInUse = dkScrn;
  for (platform::TControl* draw : std::initializer_list<platform::TControl*>{
           &dlg->btnDraw0, &dlg->SpeedButton16, &dlg->SpeedButton2}) {
    SCOPED_TRACE(draw->Name());
    dev.ops.clear();
    dialogs.expect("道岔表中没有此型号，不能计算交岔点！");
    draw->UserClick();
    dialogs.verifyDone();
    EXPECT_TRUE(dlg->Visible());
    EXPECT_EQ(PointCount(), 0);
    EXPECT_EQ(RecordCount(), 0);
    EXPECT_EQ(dev.Count(DrawOp::LineTo), 0);
  }
  dialogs.expect("道岔表中没有此型号，不能计算交岔点！");
  dlg->btnSavePoints.UserClick();
  EXPECT_EQ(PointCount(), 0);
  gDeviceInUse = dkNone;

  // The layouts without a turnout draw whatever model is chosen.
  Choose(okVornPmJcd8);
  dlg->cboGX.UserSelect(2);
  dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
  dlg->btnDraw0.UserClick();
  EXPECT_EQ(PointCount(), 3);
}

// Without a device no command does anything; before the first frame the
// draw commands say so before anything is pushed.
TEST_F(PmJcdDrawTest, NoDeviceNothingNoFrameTheMessage) {
  platform::TControl* const drawing[] = {&dlg->btnDraw0, &dlg->SpeedButton16, &dlg->SpeedButton2};
  platform::TControl* const others[] = {&dlg->btnSavePoints, &dlg->spdCapture, &dlg->LargeSection.btnGetB,
                                        &dlg->LargeSection.spdSMC, &dlg->LargeSection.spdC3,
                                        &dlg->LargeSection.BitBtn1};
  AddPoint(1300, 0, 1500, 5000, 8000, 0, 100);
  gCurrentDevice = nullptr;
  for (platform::TControl* c : drawing) c->UserClick();
  for (platform::TControl* c : others) c->UserClick();
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(gCurrentObject, nullptr);
  EXPECT_EQ(PointCount(), 1);
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(dlg->LargeSection.edtTN_w.Text(), "");
  EXPECT_FALSE(gHeightsTaken);
  EXPECT_TRUE(dlg->Visible());

  gCurrentDevice = &dev;
  gMainScale = 0;
  const int depth = dev.Depth();
  for (platform::TControl* c : drawing) {
    dialogs.expect("尚未绘制图框，请先绘制图框，再绘制交岔点！");
    c->UserClick();
    dialogs.verifyDone();
    EXPECT_EQ(dev.Depth(), depth);
  }
  EXPECT_TRUE(dev.ops.empty());
  EXPECT_EQ(gCurrentObject, nullptr);
}

}  // namespace
