// Layout geometry of the eight plane-junction layouts.

#include <cmath>
#include <numbers>

#include "JcdTestSupport.h"

namespace {

constexpr double kPi = std::numbers::pi;

bool Finite(const tPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

TEST_F(JunctionTest, Kind9WorkedExample) {
  SetUpKind(9);
  tVornJcd01 j;
  j.CalcLayout();
  EXPECT_EQ(j.C1, 1300);
  EXPECT_EQ(j.D3, 1400);
  EXPECT_EQ(gWidthB1, 2800);
  EXPECT_EQ(gWidthB2, 2800);
  EXPECT_EQ(gWidthB3, 2600);
  EXPECT_EQ(gTurnoutA, 3400);
  EXPECT_EQ(gTurnoutB, 3600);
  // The curve centre is kept across-coordinate first.
  ExpectNear(gCurveCentre, 15424.615, 3196.923, 0.001);
  EXPECT_TRUE(gSecondCurve);
  ExpectNear(gPointT, 10809.152, 4154.568);
  ExpectNear(gPointM, 12264.431, 2000);
  ExpectNear(gPointW, 12264.431, -1300);
  ExpectNear(gPointU2, 14264.431, 0);
  ExpectNear(gPointN, 10809.152, -1300);
  EXPECT_NEAR(gWidthTN, 5454.568, 0.5);
  EXPECT_NEAR(gWidthTW, 5645.365, 0.5);
  EXPECT_NEAR(gNoseAngle + gDelt, gBeta, 0.00002);
}

class LayoutTable : public JunctionTest, public ::testing::WithParamInterface<KindCase> {};

// Every layout over ordinary inputs: finite results, consistent radii at the
// nose section, wall ends a branch's width apart, and the plan drawn with
// balanced pushes and pops, finite coordinates and no message.
TEST_P(LayoutTable, ComputesAndDraws) {
  const KindCase c = GetParam();
  SetUpKind(c.kind, c.side, c.betaOffsetDeg);
  gExtensionOn = true;
  gPlanLayerSet = 0x37;  // the five outline layers: bits 0, 1, 2, 4, 5

  const int depth = dev.Depth();
  const tMat before = dev.CurrentMatrix();
  std::unique_ptr<tVornJcd00> j = DrawPlan(c.kind);
  EXPECT_EQ(dev.Depth(), depth);
  EXPECT_EQ(dev.CurrentMatrix(), before);
  EXPECT_TRUE(dev.finite);
  EXPECT_GT(dev.Count(DrawOp::LineTo), 20);

  for (const tPoint& p : {gPointT, gPointM, gPointW, gPointN, gPointU2, gPointU3, gPointU30,
                          gPointE, gTurnoutEnd, j->EndLeft3, j->EndRight3})
    EXPECT_TRUE(Finite(p)) << p.x << ", " << p.y;
  EXPECT_TRUE(std::isfinite(gWidthTN) && std::isfinite(gWidthTW));
  EXPECT_EQ(gSecondCurve, c.betaOffsetDeg >= 0);

  const tPoint K = jcd::CurveCentre();
  const bool symmetric = c.kind >= 13 && c.kind <= 15;
  // The nose-side half-width: C3 for the one-sided kinds and kind 10, D3 for
  // the symmetric ones.
  const int noseSide = symmetric ? j->D3 : j->C3;
  const int farSide = symmetric ? j->C3 : j->D3;
  EXPECT_NEAR(Dist(j->EndLeft3, j->EndRight3), j->C3 + j->D3, 0.01);
  if (gSecondCurve) {
    EXPECT_NEAR(Dist(K, gPointM), j->R + noseSide, 0.01);
    EXPECT_NEAR(Dist(K, gPointT), j->R - farSide, 0.01);
    EXPECT_NEAR(Dist(K, gPointE), j->R, 0.01);
  }
  if (symmetric) {
    EXPECT_DOUBLE_EQ(gPointM.y, 250);
  }
}

std::vector<KindCase> AllLayouts() {
  std::vector<KindCase> v;
  for (int kind = 9; kind <= 16; ++kind)
    for (int side : {1, -1})
      for (double off : {0.0, -10.0, 6.0}) v.push_back({kind, side, off});
  return v;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, LayoutTable, ::testing::ValuesIn(AllLayouts()),
                         testing_support::CaseName());

TEST_F(JunctionTest, BetaEqualToNoseAngleIsASecondCurveOfNoAngle) {
  SetUpKind(9);
  tVornJcd01 j;
  j.CalcLayout();
  gBeta = gNoseAngle;
  j.CalcLayout();
  EXPECT_TRUE(gSecondCurve);
  EXPECT_DOUBLE_EQ(gBetaMinusPhi, 0);
  const tPoint expected = Polar(gPointE, gBeta, gTailLen);
  ExpectNear(gPointU30, expected.x, expected.y, 1e-6);
  ExpectNear(gPointU3, expected.x, expected.y, 1e-6);
}

TEST_F(JunctionTest, LongSecondCurveEndsTheWallsOnTheCurveAndTheTrackAtE) {
  SetUpKind(9, 1, 6);
  tVornJcd01 j;
  j.CalcLayout();
  ASSERT_GT(gBetaMinusPhi, gDelt);
  ExpectNear(gPointU3, gPointE.x, gPointE.y, 1e-6);
  const tPoint onArc = Polar(jcd::CurveCentre(), gNoseAngle + gDelt - kPi / 2, j.R);
  ExpectNear(gPointU30, onArc.x, onArc.y, 1e-6);
}

TEST_F(JunctionTest, DoubleTrackKindsAddTheTrackDistanceToTheSpanningHalfWidths) {
  SetUpKind(11);
  tVornJcd03 k11;
  k11.CalcLayout();
  EXPECT_EQ(k11.C1, 2900);
  EXPECT_EQ(k11.C2, 2900);
  EXPECT_EQ(gWidthB1, 4400);
  EXPECT_EQ(gTrackXm2, 1600);
  EXPECT_NEAR(gWidthTN, 2900 + gPointT.y, 1e-9);
  EXPECT_EQ(gWidthC1, 1300);  // the design state keeps the roadway's own half-width

  SetUpKind(12);
  tVornJcd04 k12;
  k12.CalcLayout();
  EXPECT_EQ(k12.D1, 3100);
  EXPECT_EQ(k12.D3, 3000);
  EXPECT_EQ(k12.R, 16600);
  EXPECT_EQ(gTrackXm3, 1600);
  EXPECT_EQ(gTrackXmCopy, 1600);
  EXPECT_DOUBLE_EQ(gInnerRadius, 15000);
  EXPECT_NEAR(gInnerStartX, 3400 - 16600 * std::tan(gTurnoutAlpha / 2), 1e-6);

  SetUpKind(14);
  tVornJcd06 k14;
  k14.CalcLayout();
  EXPECT_EQ(k14.C3, 2800);
  EXPECT_EQ(k14.R, 16600);
  EXPECT_DOUBLE_EQ(k14.HalfAlpha, gTurnoutAlpha / 2);
}

TEST_F(JunctionTest, ForksWithoutTurnoutIgnoreTheChosenTurnout) {
  // A simple turnout is still chosen from an earlier layout.
  for (int kind : {15, 16}) {
    SetUpKind(kind);
    ASSERT_EQ(gTurnoutKind, tkDK);
    std::unique_ptr<tVornJcd00> j(NewPlaneJunction(kind));
    j->CalcLayout();
    EXPECT_EQ(gTurnoutA, 0) << kind;
    EXPECT_EQ(gTurnoutB, 0) << kind;
    EXPECT_EQ(gTurnoutAlpha, 0) << kind;
  }
  // Kind 16: the branch curve starts on the second track at the origin.
  EXPECT_EQ(gWidthB1, 1300 + 1500 + 1600);
  ExpectNear(jcd::CurveCentre(), 0, 1600 + 15000, 1e-9);
  ExpectNear(gTurnoutEnd, 0, 1600, 1e-9);
  EXPECT_NEAR(gCurveLength, gBeta * 15000, 1e-6);
}

TEST_F(JunctionTest, Kind10WithOneCurveHasTheNoseOnRoadway2sTrack) {
  SetUpKind(10, 1, -10);
  tVornJcd02 j;
  j.CalcLayout();
  ASSERT_FALSE(gSecondCurve);
  const double al = gTurnoutAlpha;
  const tPoint M = gPointM, W = gPointW;
  // M on the straight through (A, 0) in direction -alpha.
  const double cross = (M.x - gTurnoutA) * std::sin(-al) - M.y * std::cos(-al);
  EXPECT_NEAR(cross, 0, 1e-6);
  // W across the pillar and roadway 2, at right angles to it.
  EXPECT_NEAR(Dist(M, W), 500 + j.D2 + j.C2, 1e-6);
  EXPECT_NEAR((W.x - M.x) * std::cos(-al) + (W.y - M.y) * std::sin(-al), 0, 1e-6);
  EXPECT_DOUBLE_EQ(gNoseAngle, gBeta);
}

TEST_F(JunctionTest, Kind13WithALongCurveEndsRoadway2AtTheMirrorOfE) {
  SetUpKind(13, 1, 6);
  tVornJcd05 j;
  j.CalcLayout();
  ASSERT_GE(gBetaMinusPhi, gDelt);
  ExpectNear(gPointU2, j.MirrorE.x, j.MirrorE.y, 1e-9);
  ExpectNear(j.MirrorE, gPointE.x, -gPointE.y, 1e-9);
  ExpectNear(j.End2, gPointU30.x, -gPointU30.y, 1e-6);
  EXPECT_EQ(gCurrentColor, 4);  // the symmetric turnout leaves colour 4 behind
}

TEST_F(JunctionTest, SymmetricForkIsAMirrorImage) {
  for (int kind : {13, 15}) {
    SetUpKind(kind);
    std::unique_ptr<tVornJcd00> j(NewPlaneJunction(kind));
    j->CalcLayout();
    auto& s = dynamic_cast<tJcdSymmetricFields&>(*j);
    // With D2 = D3 roadway 2's end section mirrors the branch's.
    EXPECT_NEAR(gPointM.y, 250, 1e-9) << kind;
    ExpectNear(s.End2, gPointU30.x, -gPointU30.y, 1e-6);
    EXPECT_NEAR(Dist(s.EndLeft2, s.End2), j->D2, 1e-6) << kind;
    EXPECT_NEAR(Dist(s.EndRight2, s.End2), j->C2, 1e-6) << kind;
  }
}

}  // namespace
