/*
 * Checks the two global linked lists, connection points and drawing records, which both grow at
 * the head so that the newest entry comes first. That order decides which point a search returns
 * and how the inspection boxes walk the list. Each test begins and ends with InitLists, since the
 * lists outlive a test.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "kernel/VORNComm.h"
#include "kernel/VornList.h"
#include "support/ScriptedDialogs.h"

using platform::MsgButtons;
using platform::MsgKind;
using platform::MsgResult;
using testing_support::ScriptedDialogs;

namespace {

class Lists : public ::testing::Test {
 protected:
  void SetUp() override { InitLists(); }
  void TearDown() override { InitLists(); }
};

}  // namespace

TEST_F(Lists, PointsAreKeptNewestFirst) {
  // The arguments go in the order C, M, D, X, Y, Alf, Z; the values differ so that a swapped pair
  // would show.
  ConnPoint* first = AddPoint(1300, 0, 1400, 10, 20, 0.5, 100);
  ConnPoint* second = AddPoint(1, 2, 3, 4, 5, 6, 7);
  ASSERT_EQ(gPointList, second);
  EXPECT_EQ(second->Next, first);
  EXPECT_EQ(first->Next, nullptr);
  EXPECT_EQ(first->C, 1300);
  EXPECT_EQ(first->M, 0);
  EXPECT_EQ(first->D, 1400);
  EXPECT_EQ(first->X, 10);
  EXPECT_EQ(first->Y, 20);
  EXPECT_EQ(first->Alf, 0.5);
  EXPECT_EQ(first->Z, 100);
}

TEST_F(Lists, FindPointTakesTheNewestWithinAStrictTolerance) {
  ConnPoint* older = AddPoint(0, 0, 0, 100, 100, 0, 0);
  ConnPoint* newer = AddPoint(0, 0, 0, 105, 100, 0, 0);  // 5 mm from the older one
  AddPoint(0, 0, 0, 5000, 5000, 0, 0);
  struct Case { double x, y, tol; ConnPoint* want; };
  // The first case lies 2 from the older point and 3 from the newer one and still returns the
  // newer: the search stops at the first match and does not look for the nearest.
  const Case cases[] = {
      {102, 100, 10, newer},   // both within: the one stored last
      {96, 100, 5, older},     // only the older within 5
      {110, 100, 10, newer},
      {115, 100, 10, nullptr}, // exactly Tol away in x: not found
      {105, 110, 10, nullptr}, // exactly Tol away in y
      {100, 100, 0, nullptr},  // a tolerance of 0 finds nothing
  };
  for (const auto& c : cases) {
    ScriptedDialogs dlg;
    // The box belongs to a failed search only; a hit must stay silent.
    if (!c.want) dlg.expect("附近没有连接点！");
    EXPECT_EQ(FindPoint(c.x, c.y, c.tol), c.want) << c.x << "," << c.y << " tol " << c.tol;
  }
}

TEST_F(Lists, FindPointInAnEmptyListSaysSo) {
  ScriptedDialogs dlg;
  dlg.expect("附近没有连接点！");
  EXPECT_EQ(FindPoint(0, 0, 1e9), nullptr);
}

TEST_F(Lists, ShowPointsWithAnEmptyListShowsOnlyTheFirstBox) {
  ScriptedDialogs dlg;
  dlg.expect("Hellow", MsgResult::No);
  ShowPoints();
  ASSERT_EQ(dlg.shown().size(), 1u);
  EXPECT_EQ(dlg.shown()[0].buttons, MsgButtons::YesNo);
}

TEST_F(Lists, ShowPointsWalksNewestFirstUntilNo) {
  AddPoint(1, 0, 2, 0, 0, 0, 0);
  AddPoint(1300, 1600, 1400, 12.5, -3, std::numbers::pi / 2, 100);
  AddPoint(9, 9, 9, 9, 9, 0, 9);
  ScriptedDialogs dlg;
  dlg.expect("Hellow", MsgResult::No);  // the answer is not used
  dlg.expect("", MsgResult::Yes);
  // The middle point, with Alf turned from radians to degrees. The box prints D before M, unlike
  // the argument order of AddPoint.
  dlg.expect("结点参数为:\ralf=90.000\rX,y=12.500,-3.000\rc=1300.000  d=1400.000  m=1600.000\r继续检查吗？",
             MsgResult::No);
  ShowPoints();
  ASSERT_EQ(dlg.shown().size(), 3u);  // the oldest point is not shown
  EXPECT_EQ(dlg.shown()[1].kind, MsgKind::Information);
  EXPECT_EQ(dlg.shown()[1].buttons, MsgButtons::YesNo);
}

TEST_F(Lists, RecordsAreCreatedClearedNewestFirst) {
  DrawingRecord* first = AddRecord();
  // Filled before the second record is made, so the checks below show that a new record starts
  // cleared and takes nothing from the one before.
  first->Kind = okVornArcTunnel;
  first->C1 = first->C2 = 1300;
  DrawingRecord* second = AddRecord();
  EXPECT_EQ(gRecordList, second);
  EXPECT_EQ(second->Next, first);
  EXPECT_EQ(second->Kind, okNoneGraph);
  EXPECT_EQ(second->X0, 0);
  EXPECT_EQ(second->Layers, 0);
  EXPECT_EQ(second->Side, 0);
  EXPECT_EQ(second->TurnoutKind, tkNone);
  EXPECT_EQ(second->Part, dpPlan);
  EXPECT_EQ(second->ProfileScale, 0);
  EXPECT_EQ(first->C2, 1300);
}

TEST_F(Lists, ClearingFreesEverythingAndForgetsTheCapturedPoint) {
  AddPoint(0, 0, 0, 0, 0, 0, 0);
  // This pointer and gRecordCursor point into the lists, so clearing must null them or they would
  // be left pointing at freed entries.
  gCapturedPoint = AddPoint(0, 0, 0, 1, 1, 0, 0);
  gRecordCursor = AddRecord();
  AddRecord();
  ClearPointList();
  ClearRecordList();
  EXPECT_EQ(gPointList, nullptr);
  EXPECT_EQ(gRecordList, nullptr);
  EXPECT_EQ(gCapturedPoint, nullptr);
  EXPECT_EQ(gRecordCursor, nullptr);
}
