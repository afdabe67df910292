// Storing a drawn junction: the prompt, the three connection points and the
// drawing record.

#include <cmath>
#include <numbers>

#include "JcdTestSupport.h"

namespace {

// Each test fills the shared design globals through Place, then stores through AskStoreDrawing, or
// calls AddConnectionPoints or StoreRecord directly to skip the prompt. The results are read back
// from gPointList and gRecordList. Where ends are checked, the plan is drawn first, because the
// expected positions are built from the gPointU2, gPointU3 and gBeta left by the drawing. These
// tests therefore check how ends are placed, turned and mirrored, not the layout's own numbers.
constexpr double kPi = std::numbers::pi;

// Keeps the list's link order, so index 0 is the point added last: the branch's end, then roadway
// 2's, then roadway 1's. The pointers refer to the list's own nodes, not to copies.
std::vector<const ConnPoint*> Points() {
  std::vector<const ConnPoint*> v;
  for (const ConnPoint* p = gPointList; p; p = p->Next) v.push_back(p);
  return v;
}

void ExpectPoint(const ConnPoint& p, double x, double y, double alf, int c, int d, int m, int z) {
  EXPECT_NEAR(p.X, x, 1e-6);
  EXPECT_NEAR(p.Y, y, 1e-6);
  // Directions count as equal when they differ by whole turns: 270 degrees against -90 leaves a
  // remainder of 0.
  EXPECT_NEAR(std::remainder(p.Alf - alf, 2 * kPi), 0, 1e-12);
  EXPECT_EQ(p.C, c);
  EXPECT_EQ(p.D, d);
  EXPECT_EQ(p.M, m);
  EXPECT_EQ(p.Z, z);
}

class StoreTest : public JunctionTest {
 protected:
  // Must run before DrawPlan, which pushes the insertion point, azimuth and opening side onto the
  // device. The branch support of 120 differs from the 100 expected at the other two ends, so a
  // mixed-up thickness shows.
  void Place(int kind, int side, double azimuthDeg) {
    SetUpKind(kind, side);
    gX0 = 1000;
    gY0 = 2000;
    gAng0 = DegToRad(azimuthDeg);
    gLabelTarget = {5, 6};
    gSupportZ3 = 120;
  }
};

TEST_F(StoreTest, PlanStoresThreeEndsNewestFirstAndTheRecord) {
  Place(9, 1, 90);
  auto j = DrawPlan(9);
  // U2 and U3 are in the junction's own coordinates, before azimuth and insertion point are
  // applied.
  const tPoint U2 = gPointU2, U3 = gPointU3;
  const double beta = gBeta;
  dialogs.expect("要把连接点存入数据库吗!", platform::MsgResult::OK);
  AskStoreDrawing(*j);
  EXPECT_EQ(dialogs.shown().back().title, "对话框");

  const auto pts = Points();
  ASSERT_EQ(pts.size(), 3u);
  // Turned by the azimuth of 90 degrees about the insertion point.  Seen out
  // of roadway 1 its left wall (D1) is on the right.
  ExpectPoint(*pts[0], 1000 - U3.y, 2000 + U3.x, kPi / 2 + beta, 1200, 1400, 0, 120);
  ExpectPoint(*pts[1], 1000 - U2.y, 2000 + U2.x, kPi / 2, 1300, 1500, 0, 100);
  // Roadway 1's end faces backwards, half a turn from the azimuth: 90 + 180 = 270 degrees.
  ExpectPoint(*pts[2], 1000, 2000, kPi / 2 + kPi, 1500, 1300, 0, 100);

  ASSERT_NE(gRecordList, nullptr);
  const DrawingRecord& r = *gRecordList;
  EXPECT_EQ(r.Next, nullptr);
  EXPECT_EQ(r.X0, 1000);
  EXPECT_EQ(r.Y0, 2000);
  EXPECT_DOUBLE_EQ(r.Azimuth, kPi / 2);
  EXPECT_EQ(r.Layers, gPlanLayerSet);
  EXPECT_EQ(r.C1, 1300);
  EXPECT_EQ(r.D1, 1500);
  EXPECT_EQ(r.C3, 1200);
  EXPECT_EQ(r.D3, 1400);
  EXPECT_EQ(r.Z3, 120);
  EXPECT_EQ(r.Xm1, 0);
  EXPECT_EQ(r.Side, 1);
  EXPECT_EQ(r.R, 15000);
  EXPECT_EQ(r.Rail, 18);
  EXPECT_EQ(r.FrogNo, 4);
  EXPECT_EQ(r.CurveNo, 12);
  EXPECT_DOUBLE_EQ(r.Angle, beta);
  EXPECT_EQ(r.Kind, okVornPmJcd1);
  EXPECT_EQ(r.Zj, 150);
  EXPECT_EQ(r.Part, dpPlan);
  EXPECT_EQ(r.H1, 1300);
  EXPECT_EQ(r.HTn, 1300);
  EXPECT_EQ(r.TargetX, 5);
  EXPECT_EQ(r.TargetY, 6);
}

// The redraw restores the design state with the list the store wrote it
// with: storing again after a restore gives the same record, whatever the
// state held in between.
TEST_F(StoreTest, ARestoredRecordStoresAgainUnchanged) {
  for (DrawnPart part : {dpPlan, dpSizeTable, dpSummaryTable}) {
    Place(12, -1, 37);
    gDrawnPart = part;
    // Four different heights, so a value lost or crossed on restoring changes the second record.
    gWallH1 = 1310, gWallH2 = 1320, gWallH3 = 1330, gWallHTn = 1340;
    tVornJcd04().StoreRecord();
    DrawingRecord first = *gRecordList;

    // Wipes the state first; otherwise a field missing from the restore list would keep its old
    // value and go unnoticed.
    InitSharedState();
    RestoreFields(first, PlaneJunctionRecordFields());
    EXPECT_EQ(gObjectKind, okVornPmJcd4);
    EXPECT_EQ(gPmJcdKind, okVornPmJcd4);
    tVornJcd04().StoreRecord();
    DrawingRecord second = *gRecordList;
    // The second record links to the first, so the links are cleared to compare only the stored
    // values.
    first.Next = second.Next = nullptr;
    EXPECT_EQ(first, second) << "part " << int(part);
    ClearRecordList();
  }
}

TEST_F(StoreTest, RightHandJunctionMirrorsTheEndsAndSwapsTheWalls) {
  Place(9, -1, 0);
  auto j = DrawPlan(9);
  const tPoint U2 = gPointU2, U3 = gPointU3;
  const double beta = gBeta;
  j->AddConnectionPoints();
  const auto pts = Points();
  ASSERT_EQ(pts.size(), 3u);
  // Mirroring negates y and the turning angle and exchanges the half-widths: 1200 and 1400 become
  // 1400 and 1200.
  ExpectPoint(*pts[0], 1000 + U3.x, 2000 - U3.y, -beta, 1400, 1200, 0, 120);
  ExpectPoint(*pts[1], 1000 + U2.x, 2000 + U2.y, 0, 1500, 1300, 0, 100);
  ExpectPoint(*pts[2], 1000, 2000, kPi, 1300, 1500, 0, 100);
}

TEST_F(StoreTest, DoubleTrackBranchOfARightHandJunctionEndsOnItsSecondTrack) {
  Place(12, -1, 0);
  auto j = DrawPlan(12);
  const double xm = 1600, beta = gBeta;
  // Steps 1600 mm from U3 at right angles to the branch, onto its second track. At 39.624 degrees
  // that moves x by about -1020 and y by about +1232.
  const tPoint Q = Polar(gPointU3, beta + kPi / 2, xm);
  const tPoint U2 = gPointU2;
  j->AddConnectionPoints();
  const auto pts = Points();
  ASSERT_EQ(pts.size(), 3u);
  ExpectPoint(*pts[0], 1000 + Q.x, 2000 + xm - Q.y, -beta, 1400, 1200, 1600, 120);
  ExpectPoint(*pts[1], 1000 + U2.x, 2000 + xm + U2.y, 0, 1500, 1300, 0, 100);
  ExpectPoint(*pts[2], 1000, 2000 + xm, kPi, 1300, 1500, 1600, 100);
  EXPECT_EQ(gTrackXm2, 0);
  EXPECT_EQ(gTrackXm3, 1600);
}

// In the symmetric forks roadway 2 turns away by beta, and the branch's
// right-hand half-width is D3.
TEST_F(StoreTest, SymmetricForksTurnRoadway2AwayAndSwapTheBranchWalls) {
  Place(13, 1, 0);
  auto j13 = DrawPlan(13);
  const double beta = gBeta;
  j13->AddConnectionPoints();
  auto pts = Points();
  ASSERT_EQ(pts.size(), 3u);
  ExpectPoint(*pts[0], 1000 + gPointU3.x, 2000 + gPointU3.y, beta, 1500, 1200, 0, 120);
  ExpectPoint(*pts[1], 1000 + gPointU2.x, 2000 + gPointU2.y, -beta, 1300, 1500, 0, 100);
  ExpectPoint(*pts[2], 1000, 2000, kPi, 1500, 1300, 0, 100);

  // Without this, the three points of kind 13 would still be counted with those of kind 15.
  ClearPointList();
  Place(15, -1, 0);
  auto j15 = DrawPlan(15);
  // Half the track distance of 1600. Roadways 2 and 3 are offset by 800, while roadway 1's end
  // lies a full 1600 across.
  const double beta15 = gBeta, half = 800;
  j15->AddConnectionPoints();
  pts = Points();
  ASSERT_EQ(pts.size(), 3u);
  ExpectPoint(*pts[0], 1000 + gPointU3.x, 2000 + half - gPointU3.y, -beta15, 1200, 1500, 0, 120);
  ExpectPoint(*pts[1], 1000 + gPointU2.x, 2000 + half - gPointU2.y, beta15, 1500, 1300, 0, 100);
  ExpectPoint(*pts[2], 1000, 2000 + 1600, kPi, 1300, 1500, 1600, 100);
}

TEST_F(StoreTest, CancelStoresNothing) {
  Place(9, 1, 0);
  auto j = DrawPlan(9);
  dialogs.expect("要把连接点存入数据库吗!", platform::MsgResult::Cancel);
  AskStoreDrawing(*j);
  EXPECT_EQ(gPointList, nullptr);
  EXPECT_EQ(gRecordList, nullptr);
}

// Drawn at another scale than the main drawing its ends would not meet the
// sheet's roadways: neither they nor the record are stored.
TEST_F(StoreTest, AScaleOtherThanTheMainDrawingsStoresNothing) {
  Place(11, 1, 0);
  // Twice the sheet's 0.01. It is set before drawing, so the plan itself is drawn at that ratio.
  gScale = 0.02;
  auto j = DrawPlan(11);
  dialogs.expect("要把连接点存入数据库吗!", platform::MsgResult::OK);
  dialogs.expect("与主图比例尺不一致，不能联入");
  AskStoreDrawing(*j);
  EXPECT_EQ(gPointList, nullptr);
  EXPECT_EQ(gRecordList, nullptr);
}

TEST_F(StoreTest, TablesStoreARecordWithoutPoints) {
  Place(11, 1, 0);
  auto j = DrawPlan(11);
  // The drawn part selects both the prompt and what is stored, so one junction object serves for
  // both tables.
  gDrawnPart = dpSizeTable;
  dialogs.expect("要把表格存入数据库吗!", platform::MsgResult::OK);
  AskStoreDrawing(*j);
  gDrawnPart = dpSummaryTable;
  dialogs.expect("要把综合标注存入数据库吗!", platform::MsgResult::OK);
  AskStoreDrawing(*j);
  EXPECT_EQ(gPointList, nullptr);
  ASSERT_NE(gRecordList, nullptr);
  EXPECT_EQ(gRecordList->Part, dpSummaryTable);
  ASSERT_NE(gRecordList->Next, nullptr);
  EXPECT_EQ(gRecordList->Next->Part, dpSizeTable);
  // The track-centre distances are taken as they stand.
  EXPECT_EQ(gRecordList->Xm1, 1600);
  EXPECT_EQ(gRecordList->Xm2, 1600);
}

}  // namespace
