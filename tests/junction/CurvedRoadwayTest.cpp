// The curved roadway: its arcs and dimensions, the cut of the radius lines,
// its two ends and its record.

#include <algorithm>

#include "RoadwayTestSupport.h"

namespace {

class CurveTest : public RoadwayTest {
 protected:
  // R 12000, theta 60 degrees, C1 = D1 1300, xm 1900, z1 100, at (1000,
  // 2000) facing 90 degrees.
  void SetUpCurve(int tracks = 2) {
    gObjectKind = okVornArcTunnel;
    gCurveRadius = 12000;
    gArcTheta = DegToRad(60);
    gWidthC1 = gWidthD1 = 1300;
    gArcTrackCount = tracks;
    gTrackXm1 = tracks > 1 ? 1900 : 0;
    gSupportZ1 = 100;
    gX0 = 1000, gY0 = 2000, gAng0 = DegToRad(90);
  }
  const tPoint centre{0, 12000};
};

TEST_F(CurveTest, WallsTracksAndGrossOutlineAreArcsAboutTheCentre) {
  SetUpCurve();
  gPlanLayerSet = (1 << 0) | (1 << 1) | (1 << 2);
  DrawRoad(new tArcTunnel);
  const auto radii = ArcRadii(dev, centre);
  const std::vector<double> want{8800, 13300, 10100, 12000, 8700, 13400};
  ASSERT_EQ(radii.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(radii[i], want[i], 1e-6) << i;
  EXPECT_EQ(gTrackXmCopy, 1900);
}

TEST_F(CurveTest, ASingleTrackDrawsOneTrackAndNoTrackDistance) {
  SetUpCurve(1);
  gPlanLayerSet = (1 << 0) | (1 << 1);
  DrawRoad(new tArcTunnel);
  const auto radii = ArcRadii(dev, centre);
  ASSERT_EQ(radii.size(), 3u);
  EXPECT_NEAR(radii[0], 12000 - 1300, 1e-6);
  EXPECT_NEAR(radii[1], 13300, 1e-6);
  EXPECT_NEAR(radii[2], 12000, 1e-6);
}

TEST_F(CurveTest, TheLengthsOfTheRightWallAndOfTheTrack) {
  SetUpCurve();
  gPlanLayerSet = (1 << 8) | (1 << 9);
  DrawRoad(new tArcTunnel);
  EXPECT_TRUE(dev.HasText("13928"));  // (R + C1) theta
  EXPECT_TRUE(dev.HasText("12566"));  // R theta
  EXPECT_TRUE(dev.finite);
}

// A whole angle, kept in radians, is dimensioned whole: never as the
// minute before it with 60 seconds.
TEST_F(CurveTest, AWholeAngleIsDimensionedWhole) {
  for (const auto& [degrees, text] : {std::pair{20, "20.0'0\""}, {30, "30.0'0\""}, {60, "60.0'0\""}}) {
    SetUpCurve();
    gArcTheta = DegToRad(degrees);
    gPlanLayerSet = 0x07FF;
    dev.texts.clear();
    DrawRoad(new tArcTunnel);
    EXPECT_TRUE(dev.HasText(text)) << degrees;
    for (const auto& t : dev.texts) EXPECT_EQ(t.text.find("'60"), std::string::npos) << t.text;
  }
}

TEST_F(CurveTest, ARadiusNoRoadwayHasIsRefusedWithOneMessageAndLeavesNoEnds) {
  SetUpCurve();
  gCurveRadius = 2147483647;
  gPlanLayerSet = 0x07FF;
  dialogs.expect("曲线半径R超出范围：2.1474836E+09");
  auto r = DrawRoad(new tArcTunnel);
  dialogs.verifyDone();
  EXPECT_TRUE(dev.ops.empty());
  EXPECT_FALSE(r->AddConnectionPoints());
  EXPECT_EQ(gPointList, nullptr);
}

// The slider cuts the radius lines at 0.9 s R (s its share, 0.1 per step)
// and adds an arc there; the end radius reads R at every position.
class RadiusCut : public CurveTest, public ::testing::WithParamInterface<int> {};

TEST_P(RadiusCut, TheEndRadiusReadsRAtEveryPosition) {
  const int position = GetParam();
  TfrmARC form;
  gFrmARC = &form;
  form.TrackBar1.UserSetPosition(position);
  SetUpCurve();
  gPlanLayerSet = 1 << 9;
  DrawRoad(new tArcTunnel);
  gFrmARC = nullptr;
  EXPECT_TRUE(dev.HasText("R=12000"));
  EXPECT_TRUE(dev.HasText(" "));  // the start radius
  const double cut = 0.9 * position * 0.1 * 12000;
  const auto radii = ArcRadii(dev, centre);
  const bool cutArc = std::any_of(radii.begin(), radii.end(),
                                  [&](double r) { return std::abs(r - cut) < 1e-6; });
  EXPECT_EQ(cutArc, position > 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, RadiusCut, ::testing::Values(0, 5, 10),
                         [](const auto& info) { return "position" + std::to_string(info.param); });

// A curve is never mirrored: at a right-hand side it draws what it draws at
// a left-hand one, dimension texts included, and leaves the side as it was.
TEST_F(CurveTest, TheOpeningSideChangesNothing) {
  SetUpCurve();
  gPlanLayerSet = 0x07FF;
  DrawRoad(new tArcTunnel);
  // The texts written and their angles.
  const auto texts = [&] {
    std::vector<std::pair<std::string, double>> v;
    for (const auto& t : dev.texts) v.emplace_back(t.text, t.angle);
    return v;
  };
  const auto left = dev.ops;
  const auto leftTexts = texts();
  dev.ops.clear();
  dev.texts.clear();
  gOpeningSide = -1;
  DrawRoad(new tArcTunnel);
  EXPECT_EQ(gOpeningSide, -1);
  ASSERT_EQ(dev.ops.size(), left.size());
  for (size_t i = 0; i < left.size(); ++i) {
    EXPECT_EQ(dev.ops[i].kind, left[i].kind) << i;
    EXPECT_EQ(dev.ops[i].args, left[i].args) << i;
  }
  EXPECT_EQ(texts(), leftTexts);
}

struct CurveEndCase {
  const char* name;
  int tracks;
  tPoint start;
  int m;
  friend void PrintTo(const CurveEndCase& c, std::ostream* os) { *os << c.name; }
};

class CurveEnds : public CurveTest, public ::testing::WithParamInterface<CurveEndCase> {};

// The start faces back with C and D swapped, on the second track of a
// double track; the end lies on the first track and faces along it.
TEST_P(CurveEnds, StartAndEndThroughTheDevice) {
  const CurveEndCase& c = GetParam();
  SetUpCurve(c.tracks);
  gWidthD1 = 1500;
  auto curve = DrawRoad(new tArcTunnel);
  ASSERT_TRUE(curve->AddConnectionPoints());
  const auto pts = StoredPoints();
  ASSERT_EQ(pts.size(), 2u);
  const ConnPoint &end = *pts[0], &start = *pts[1];
  ExpectNear({start.X, start.Y}, c.start.x, c.start.y, 0.001);
  EXPECT_NEAR(AngleDiff(start.Alf, DegToRad(270)), 0, 1e-12);
  EXPECT_EQ((std::vector<int>{start.C, start.D, start.M, start.Z}), (std::vector<int>{1500, 1300, c.m, 100}));
  ExpectNear({end.X, end.Y}, -5000, 12392.305, 0.001);
  EXPECT_NEAR(AngleDiff(end.Alf, DegToRad(150)), 0, 1e-12);
  EXPECT_EQ((std::vector<int>{end.C, end.D, end.M, end.Z}), (std::vector<int>{1300, 1500, c.m, 100}));
}

INSTANTIATE_TEST_SUITE_P(Tracks, CurveEnds,
                         ::testing::Values(CurveEndCase{"singleTrack", 1, {1000, 2000}, 0},
                                           CurveEndCase{"doubleTrack", 2, {-900, 2000}, 1900}),
                         testing_support::CaseName());

// The ends take the distance the drawing took (the dialogs share gTrackXm1).
TEST_F(CurveTest, TheEndsTakeTheTrackDistanceOfTheDrawing) {
  SetUpCurve();
  auto curve = DrawRoad(new tArcTunnel);
  gTrackXm1 = 1200;
  ASSERT_TRUE(curve->AddConnectionPoints());
  EXPECT_EQ(gTrackXm1, 1900);
  EXPECT_EQ(gPointList->M, 1900);
}

TEST_F(CurveTest, AtAnotherScaleTheEndsAreRefused) {
  SetUpCurve();
  gScale = 0.005;
  auto curve = DrawRoad(new tArcTunnel);
  dialogs.expect("与主图比例尺不一致，不能联入");
  EXPECT_FALSE(curve->AddConnectionPoints());
  EXPECT_EQ(gPointList, nullptr);
}

// The end repeats the start; no side, turnout or length.
TEST_F(CurveTest, TheRecordRepeatsTheStartAtTheEndAndRestoresUnchanged) {
  SetUpCurve();
  gWidthD1 = 1500;
  gWidthC2 = 999, gWidthD2 = 998, gSupportZ2 = 997, gTrackXm2 = 996;
  tArcTunnel().StoreRecord();
  DrawingRecord first = *gRecordList;
  EXPECT_EQ((std::vector<int>{first.C1, first.Xm1, first.D1, first.Z1}),
            (std::vector<int>{1300, 1900, 1500, 100}));
  EXPECT_EQ((std::vector<int>{first.C2, first.Xm2, first.D2, first.Z2}),
            (std::vector<int>{1300, 1900, 1500, 100}));
  EXPECT_EQ(first.R, 12000);
  EXPECT_DOUBLE_EQ(first.Angle, DegToRad(60));
  EXPECT_EQ(first.Kind, okVornArcTunnel);
  EXPECT_EQ((std::vector<int>{first.Side, first.Rail, first.CurveNo, first.TurnoutKind}),
            (std::vector<int>{0, 0, 0, tkNone}));
  EXPECT_EQ(first.Length, 0);

  InitSharedState();
  RestoreFields(first, CurvedRoadwayRecordFields());
  EXPECT_EQ(gObjectKind, okVornArcTunnel);
  tArcTunnel().StoreRecord();
  DrawingRecord second = *gRecordList;
  first.Next = second.Next = nullptr;
  EXPECT_EQ(first, second);
}

}  // namespace
