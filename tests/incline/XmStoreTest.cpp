// Storing a drawn inclined junction: the prompt by drawn part, the three
// connection points and the drawing record with its inclined tail.

#include <cmath>

#include "XmTestSupport.h"

namespace {

std::vector<const ConnPoint*> Points() {
  std::vector<const ConnPoint*> v;
  for (const ConnPoint* p = gPointList; p; p = p->Next) v.push_back(p);
  return v;
}

void ExpectPoint(const ConnPoint& p, double x, double y, double alf, int c, int d, int m) {
  EXPECT_NEAR(p.X, x, 0.01);
  EXPECT_NEAR(p.Y, y, 0.01);
  EXPECT_NEAR(std::remainder(p.Alf - alf, 2 * kPi), 0, 1e-5);
  EXPECT_EQ(p.C, c);
  EXPECT_EQ(p.D, d);
  EXPECT_EQ(p.M, m);
}

class XmStoreTest : public InclinedTest {
 protected:
  void Place(int kind, int side) {
    SetUpKind(kind, side);
    gX0 = 1000;
    gY0 = 2000;
    gAng0 = 0;
    gDrawnPart = dpInclinePlan;
  }
};

// Seen along each point's direction C is the half-width on the right: the
// start looks back out of roadway 1, the main end on along roadway 2.
TEST_F(XmStoreTest, DoubleTrackEndsOfBothHands) {
  Place(20, 1);
  auto j = DrawPlan(20);
  dialogs.expect("要把连接点存入数据库吗!", platform::MsgResult::OK);
  AskStoreDrawing(*j);
  auto pts = Points();
  ASSERT_EQ(pts.size(), 3u);
  const double theta2 = DegToRad(30.01944912794042);
  const double U2x = gPointU2.x * std::cos(DegToRad(20));
  ExpectPoint(*pts[0], 21654.425, 8231.903, theta2, 1200, 1400, 1600);
  ExpectPoint(*pts[1], 1000 + U2x, 2000, 0, 1200, 1400, 0);
  ExpectPoint(*pts[2], 1000, 2000, kPi, 1400, 1200, 0);
  EXPECT_EQ(gRecordList->Part, dpInclinePlan);

  ClearPointList();
  Place(20, -1);
  auto k = DrawPlan(20);
  ASSERT_TRUE(k->AddConnectionPoints());
  pts = Points();
  ASSERT_EQ(pts.size(), 3u);
  // On the second track beside the first, mirrored; the walls exchanged.
  ExpectPoint(*pts[0], 20853.954, -5617.272, -theta2, 1400, 1200, 1600);
  ExpectPoint(*pts[1], 1000 + U2x, 2000, 0, 1400, 1200, 0);
  ExpectPoint(*pts[2], 1000, 2000, kPi, 1200, 1400, 0);
}

// The branch point is the end of the vertical curve when it lies beyond U3
// (kind 18 of the example), else U3 (kind 17); kind 17 leaves in direction
// theta1.  A single track resets the branch's track-centre distance.
TEST_F(XmStoreTest, SingleTrackBranchEnds) {
  const double cb = std::cos(DegToRad(20));
  Place(17, 1);
  gTrackXm3 = 1600;
  ASSERT_TRUE(DrawPlan(17)->AddConnectionPoints());
  ExpectPoint(*Points()[0], 1000 + 17435.324 * cb, 2000 + 3548.781, gXmTheta1, 1200, 1400, 0);
  EXPECT_EQ(gTrackXm3, 0);
  ClearPointList();
  Place(18, 1);
  ASSERT_TRUE(DrawPlan(18)->AddConnectionPoints());
  ExpectPoint(*Points()[0], 1000 + 15559.711, 2000 + 5682.683, DegToRad(30), 1200, 1400, 0);
}

TEST_F(XmStoreTest, TheRecordKeepsTheInclinedTailAndRestoresUnchanged) {
  for (DrawnPart part : {dpInclinePlan, dpSizeTable, dpSummaryTable, dpProfile, dpElevationTable}) {
    Place(19, -1);
    gDrawnPart = part;
    gTrackXm1 = 1800;  // left by a plane junction: not an inclined one's
    gXmRailType2 = 18, gXmFrogNo2 = 5, gXmTurnoutRadius2 = 15;
    gWallH1 = 1310, gWallH2 = 1320, gWallH3 = 1330, gWallHTn = 1340;
    gFullH1 = 2910, gFullH2 = 2920, gFullH3 = 2930, gFullHTN = 4540, gFullHTW = 4650;
    gLabelTarget = {5, 6};
    gProfileScale = 0.5;
    tVornxmJcd03().StoreRecord();
    DrawingRecord first = *gRecordList;
    EXPECT_EQ(first.Kind, okVornXmJcd3);
    EXPECT_EQ(first.Part, part);
    EXPECT_EQ(first.Xm1, 0);
    EXPECT_EQ(first.Xm2, 0);
    EXPECT_EQ(first.Xm3, 1600);
    EXPECT_EQ(first.R, 12000);
    EXPECT_EQ(first.Rp, 12000);
    EXPECT_EQ(first.Rail, 24);
    EXPECT_EQ(first.FrogNo2, 5);
    EXPECT_EQ(first.CurveNo2, 15);
    EXPECT_DOUBLE_EQ(first.Angle, DegToRad(20));
    EXPECT_DOUBLE_EQ(first.Theta2, gXmTheta2);
    EXPECT_EQ(first.Side, -1);
    EXPECT_EQ(first.HTn, 1340);
    // The size table's full heights, so that its redraw draws the same table.
    EXPECT_EQ((std::vector<int>{first.FullH1, first.FullH2, first.FullH3, first.FullHTN, first.FullHTW}),
              (std::vector<int>{2910, 2920, 2930, 4540, 4650}));
    EXPECT_EQ(first.Id, 0.011);
    EXPECT_EQ(first.Ig, 0.009);
    EXPECT_EQ(first.ProfileScale, 0.5);

    InitSharedState();
    RestoreFields(first, InclinedJunctionRecordFields());
    EXPECT_EQ(gObjectKind, okVornXmJcd3);
    EXPECT_EQ(gXmJcdKind, okVornXmJcd3);
    tVornxmJcd03().StoreRecord();
    DrawingRecord second = *gRecordList;
    first.Next = second.Next = nullptr;
    EXPECT_EQ(first, second) << "part " << int(part);
    ClearRecordList();
  }
}

// A kind-19 drawing stores theta2 equal to theta1: its layout turns the
// high track back parallel.
TEST_F(XmStoreTest, KindNineteenStoresTheta1AsTheta2) {
  Place(19, 1);
  DrawPlan(19)->StoreRecord();
  EXPECT_DOUBLE_EQ(gRecordList->Theta2, gXmTheta1);
}

struct PartCase {
  DrawnPart part;
  const char* question;
  bool points;
  friend void PrintTo(const PartCase& c, std::ostream* os) { *os << "part " << int(c.part); }
};

class StorePrompts : public XmStoreTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(StorePrompts, AskByThePartDrawn) {
  const PartCase c = GetParam();
  Place(20, 1);
  auto j = DrawPlan(20);
  gDrawnPart = c.part;
  dialogs.expect(c.question, platform::MsgResult::OK);
  AskStoreDrawing(*j);
  EXPECT_EQ(Points().size(), c.points ? 3u : 0u);
  ASSERT_NE(gRecordList, nullptr);
  EXPECT_EQ(gRecordList->Part, c.part);
  dialogs.expect(c.question, platform::MsgResult::Cancel);
  AskStoreDrawing(*j);
  EXPECT_EQ(gRecordList->Next, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, StorePrompts,
    ::testing::Values(PartCase{dpInclinePlan, "要把连接点存入数据库吗!", true},
                      PartCase{dpProfile, "要把坡度图存入数据库吗!", false},
                      PartCase{dpElevationTable, "要把坡度表存入数据库吗!", false},
                      PartCase{dpSummaryTable, "要把综合标注存入数据库吗!", false}),
    [](const auto& info) { return "Part" + std::to_string(int(info.param.part)); });

// Drawn at another scale than the main drawing its ends would not meet the
// sheet's roadways: neither they nor the record are stored, nothing changes.
TEST_F(XmStoreTest, AScaleOtherThanTheMainDrawingsStoresNothing) {
  Place(20, 1);
  gScale = 0.02;
  gTrackXm1 = 1800;
  auto j = DrawPlan(20);
  dialogs.expect("要把连接点存入数据库吗!", platform::MsgResult::OK);
  dialogs.expect("与主图比例尺不一致，不能联入");
  AskStoreDrawing(*j);
  EXPECT_EQ(gPointList, nullptr);
  EXPECT_EQ(gRecordList, nullptr);
  EXPECT_EQ(gTrackXm1, 1800);
}

}  // namespace
