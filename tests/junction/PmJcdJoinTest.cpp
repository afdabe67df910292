// The plane-junction dialog's adjustment to a connection point: the stored
// end found near the insertion point, and the placement and roadway fields
// rewritten so that the chosen end of the new junction meets it.

#include <cmath>

#include "PmJcdTestSupport.h"
#include "kernel/VornGeom.h"

namespace {

using platform::MsgResult;

// The stored end the examples join to.
const ConnPoint kStored{5000, 8000, 1.2, 1400, 0, 1200, 120};

class PmJcdJoinTest : public PmJcdDialogTest {
 protected:
  // The stored end in the list, the insertion point typed near it.
  void Store(const ConnPoint& P) {
    AddPoint(P.C, P.M, P.D, P.X, P.Y, P.Alf, P.Z);
    dlg->edtX0.UserSetText(FixText(P.X + 100));
    dlg->edtY0.UserSetText(FixText(P.Y - 100));
  }
};

TEST_F(PmJcdJoinTest, TheBranchOfKindNineMeetsTheStoredEnd) {
  Choose(9);
  Store(kStored);
  dlg->rdoU3.UserClick();
  dlg->spdCapture.UserClick();
  EXPECT_EQ(dlg->edtC3.Text(), "1200");
  EXPECT_EQ(dlg->edtD3.Text(), "1400");
  EXPECT_EQ(dlg->Edtz3.Text(), "120");
  EXPECT_EQ(dlg->edtxm.Text(), "0");
  EXPECT_EQ(dlg->edtX0.Text(), "14392.359");
  EXPECT_EQ(dlg->edtY0.Text(), "18897.721");
  EXPECT_EQ(dlg->edtAng0.Text(), "212.548");
  EXPECT_EQ(gCapturedPoint, gPointList);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PmJcdJoinTest, TheStartContinuesTheStoredRoadwayWithItsWalls) {
  for (int side : {1, -1}) {
    SCOPED_TRACE(side);
    Choose(9, side);
    Store({1000, 2000, 0.5, 1300, 0, 1500, 100});
    dlg->spdCapture.UserClick();
    EXPECT_EQ(dlg->edtX0.Text(), "1000.000");
    EXPECT_EQ(dlg->edtY0.Text(), "2000.000");
    EXPECT_EQ(dlg->edtAng0.Text(), "28.648");
    EXPECT_EQ(dlg->Edtz1.Text(), "100");
    EXPECT_EQ(dlg->edtC1.Text(), side > 0 ? "1300" : "1500");
    EXPECT_EQ(dlg->edtD1.Text(), side > 0 ? "1500" : "1300");
    EXPECT_EQ(dlg->edtC2.Text(), dlg->edtC1.Text());
  }
}

// The point stored last of two within the tolerance (D1) is taken; none
// within it changes nothing.
TEST_F(PmJcdJoinTest, TheNewestPointWithinTheToleranceOrNone) {
  Choose(12);
  Store({1000, 2000, 0, 1300, 0, 1500, 100});
  Store({1200, 2100, 0, 1300, 1500, 1500, 100});
  dlg->spdCapture.UserClick();
  EXPECT_EQ(dlg->edtX0.Text(), "1200.000");
  EXPECT_EQ(dlg->edtxm.Text(), "1500");
  // A single-track end joined by a double-track start.
  gPointList->M = 0;
  dlg->spdCapture.UserClick();
  EXPECT_EQ(dlg->edtxm.Text(), "1800");

  dlg->edtX0.UserSetText("9000");
  dialogs.expect("附近没有连接点！");
  dlg->spdCapture.UserClick();
  EXPECT_EQ(dlg->edtX0.Text(), "9000");
  EXPECT_EQ(dlg->edtxm.Text(), "1800");
}

// Every layout, opening to either side, joined at any of its three ends:
// drawn and stored, its end lies on the stored point (single track) or on
// the track M beside it (double track), looks back into the stored roadway
// and has its walls the other way round.
struct JoinCase {
  int kind;
  int side;
  int end;  // 1 start (rdoU1), 2 roadway 2 (rdoU2), 3 branch (rdoU3)
  friend void PrintTo(const JoinCase& c, std::ostream* os) {
    *os << KindWord(c.kind) << '_' << SideWord(c.side) << "_end" << c.end;
  }
};

class JoinProperty : public PmJcdJoinTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinProperty, TheJoinedEndMeetsTheStoredOne) {
  const JoinCase& c = GetParam();
  Choose(c.kind, c.side);
  Store(kStored);
  platform::TRadioButton* radios[] = {&dlg->rdoU1, &dlg->rdoU2, &dlg->rdoU3};
  radios[c.end - 1]->UserClick();
  dlg->spdCapture.UserClick();
  dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
  dlg->btnDraw0.UserClick();
  dialogs.verifyDone();

  // Newest first: the branch's end, roadway 2's end, the start.
  std::vector<const ConnPoint*> ends;
  for (const ConnPoint* p = gPointList; p; p = p->Next) ends.push_back(p);
  ASSERT_EQ(ends.size(), 4u);
  ASSERT_NE(gRecordList, nullptr);
  const ConnPoint& joined = *ends[3 - c.end];
  const double xm = joined.M;
  if (joined.M != 0) {
    EXPECT_EQ(joined.M, 1800);
  }
  const tPoint want = Polar(kStored.X, kStored.Y, kStored.Alf + kPi / 2, xm);
  EXPECT_NEAR(joined.X, want.x, 0.5);
  EXPECT_NEAR(joined.Y, want.y, 0.5);
  // The azimuth is typed with three decimals of a degree.
  EXPECT_NEAR(std::remainder(joined.Alf - (kStored.Alf + kPi), 2 * kPi), 0, DegToRad(0.0005));
  EXPECT_EQ(joined.C, kStored.D);
  EXPECT_EQ(joined.D, kStored.C);
}

std::vector<JoinCase> AllJoins() {
  std::vector<JoinCase> cases;
  for (int kind = okVornPmJcd1; kind <= okVornPmJcd8; ++kind)
    for (int side : {1, -1})
      for (int end : {1, 2, 3}) cases.push_back({kind, side, end});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryEnd, JoinProperty, ::testing::ValuesIn(AllJoins()), testing_support::CaseName());

}  // namespace
