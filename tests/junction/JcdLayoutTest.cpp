// Layout geometry of the eight plane-junction layouts.

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "JcdTestSupport.h"
#include "junction/pmJCD.h"
#include "support/CaseNames.h"
#include "support/CountingDialogs.h"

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

namespace {

// The junction's results in the design state, to see that a refused drawing
// leaves them as they were.
std::vector<double> LayoutResults() {
  return {gPointT.x, gPointT.y, gPointM.x, gPointM.y, gPointW.x, gPointU2.x, gPointU3.x, gPointU3.y,
          gPointE.x, gCurveCentre.x, gCurveCentre.y, double(gTurnoutA), double(gTurnoutB), gTurnoutAlpha,
          gSectionX, gSectionDx, gMainEndX, gWidthTN, gWidthTW, gNoseAngle, gThita, gDelt, double(gWidthB1)};
}

// Equal number for number, not-a-number equal to itself.
bool SameResults(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
  return true;
}

int PathOps(const RecordingDevice& dev) {
  return dev.Count(DrawOp::MoveTo) + dev.Count(DrawOp::LineTo) + dev.Count(DrawOp::ArcAbout) +
         dev.Count(DrawOp::TextCentred) + dev.Count(DrawOp::AlignedDim) + dev.Count(DrawOp::OffsetDim);
}

struct HostileCase {
  const char* name;
  int kind;
  void (*spoil)();
  const char* message;  // the whole text, or its start when it ends in "…"
  friend void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name << " kind" << c.kind; }
};

class HostileJunction : public JunctionTest, public ::testing::WithParamInterface<HostileCase> {};

// Inputs no junction can have, from an edit or the reference files: one
// message naming the input, nothing drawn, the design state as it was.
TEST_P(HostileJunction, IsRefusedWithOneMessage) {
  const HostileCase& c = GetParam();
  SetUpKind(9);
  DrawPlan(9);  // a junction drawn before: its results stay
  SetUpKind(c.kind);
  gPlanLayerSet = 0x37;  // the outline layers, section lines among them
  c.spoil();
  const std::vector<double> before = LayoutResults();
  dev.ops.clear();
  std::string prefix = c.message;
  const bool partial = prefix.ends_with("…");
  if (partial) prefix.resize(prefix.size() - std::string("…").size());
  dialogs.expectAny();
  DrawPlan(c.kind);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  const std::string& text = dialogs.shown()[0].text;
  if (partial)
    EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
  else
    EXPECT_EQ(text, prefix);
  EXPECT_EQ(PathOps(dev), 0);
  EXPECT_EQ(LayoutResults(), before);
  EXPECT_EQ(gPointList, nullptr);
  EXPECT_EQ(gRecordList, nullptr);
}

std::vector<HostileCase> HostileCases() {
  std::vector<HostileCase> v;
  // An angle of 0: also what an empty or non-numeric angle edit reads as.
  for (int kind = 9; kind <= 16; ++kind)
    v.push_back({"noAngle", kind, [] { gBeta = 0; }, "转角β应大于0°、小于90°：0.000"});
  v.push_back({"rightAngle", 10, [] { gBeta = DegToRad(90); }, "转角β应大于0°、小于90°：90.000"});
  v.push_back({"negativeAngle", 13, [] { gBeta = DegToRad(-30); }, "转角β应大于0°、小于90°：-30.000"});
  v.push_back({"angleNotANumber", 15, [] { gBeta = std::nan(""); }, "转角β应大于0°、小于90°：NAN"});
  // A hair above 0: the nose would lie 10^11 mm away, 10^8 section lines.
  v.push_back({"angleOfAHundredMillionthDegree", 9, [] { gBeta = DegToRad(0.00000001); }, "交岔点无法布置：…"});
  v.push_back({"angleOfATenThousandthDegree", 16, [] { gBeta = DegToRad(0.0001); }, "交岔点无法布置：…"});
  v.push_back({"railTypeAtTheTopOfTheIntegers", 9, [] { gRailType = 2147483647; },
               "轨型超出范围：2.1474836E+09"});
  v.push_back({"gaugeAtTheBottomOfTheIntegers", 13, [] { gTrackGauge = -2147483647 - 1; },
               "轨距超出范围：-2.1474836E+09"});
  v.push_back({"halfWidthOfAKilometre", 11, [] { gWidthD3 = 1000000; }, "巷道半宽D3超出范围：1000000.000"});
  v.push_back({"radiusAtTheTopOfTheIntegers", 12, [] { gCurveRadius = 2147483647; },
               "曲线半径R超出范围：2.1474836E+09"});
  v.push_back({"tailAngleNotFinite", 14, [] { gDelt = HUGE_VAL; }, "尾段转角超出范围：INF"});
  v.push_back({"turnoutLengthsAtTheTopOfTheIntegers", 9,
               [] {
                 std::ofstream(platform::DataPath("dc.dat"), std::ios::binary)
                     << "DK618-4-12 2147483647 3600\r\nDC618-3-12 2800 3000\r\n";
               },
               "交岔点无法布置：道岔长度a超出范围：2.1474836E+09…"});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostileJunction, ::testing::ValuesIn(HostileCases()),
                         testing_support::CaseName());

// A number for a fuzzed junction: mostly one of the sizes a design has, else
// zero, a sign turned, or a size no roadway has.
int FuzzInt(std::mt19937& gen, int typical) {
  static const int kOdd[] = {0, -1, 1, 1000000, -1000000, 2147483647, -2147483647 - 1};
  std::uniform_real_distribution<double> share(0, 1);
  const double u = share(gen);
  if (u < 0.7) return static_cast<int>(typical * (0.3 + 1.2 * share(gen)));
  if (u < 0.78) return -static_cast<int>(typical * share(gen));
  return kOdd[std::uniform_int_distribution<std::size_t>(0, std::size(kOdd) - 1)(gen)];
}

double FuzzAngleDeg(std::mt19937& gen) {
  static const double kOdd[] = {0, 90, -30, 1e-8, 1e-4, 89.9999999, 180, 1e300, HUGE_VAL, std::nan("")};
  std::uniform_real_distribution<double> share(0, 1);
  if (share(gen) < 0.7) return 5 + 80 * share(gen);
  return kOdd[std::uniform_int_distribution<std::size_t>(0, std::size(kOdd) - 1)(gen)];
}

}  // namespace

// Random inputs through the branch angle and every layout: each drawing is
// either refused with a message before anything is drawn, or drawn with finite
// coordinates only; none hangs and none overflows.
TEST_F(JunctionTest, RandomInputsDrawFiniteJunctionsOrARefusal) {
  testing_support::CountingDialogs boxes;
  TDlgPmJcd dlg;
  std::mt19937 gen(20240612);
  int drawn = 0, refused = 0;
  for (int round = 0; round < 3000; ++round) {
    const int kind = 9 + round % 8;
    SetUpKind(kind);
    gPlanLayerSet = 0x7F7;  // every plan layer, the dimensions and labels too
    gWidthC1 = FuzzInt(gen, 1300);
    gWidthD1 = FuzzInt(gen, 1500);
    gWidthC2 = FuzzInt(gen, 1300);
    gWidthD2 = FuzzInt(gen, 1500);
    gWidthC3 = FuzzInt(gen, 1200);
    gWidthD3 = FuzzInt(gen, 1400);
    gCurveRadius = FuzzInt(gen, 15000);
    gTrackXm1 = FuzzInt(gen, 1600);
    gTailLen = FuzzInt(gen, 2000);
    if (gen() % 4 == 0) gRailType = FuzzInt(gen, 18);
    if (gen() % 4 == 0) gFrogNo = FuzzInt(gen, 4);
    gBeta = DegToRad(FuzzAngleDeg(gen));
    gDelt = gen() % 3 ? double(gTailLen) / gCurveRadius : DegToRad(FuzzAngleDeg(gen));
    if (gen() % 2) CalcBranchAngle(dlg.edtbate);

    dev.ops.clear();
    dev.finite = true;
    const std::size_t shown = boxes.texts.size();
    const std::vector<double> before = LayoutResults();
    const int depth = dev.Depth();
    DrawPlan(kind);
    EXPECT_EQ(dev.Depth(), depth) << "round " << round;
    if (boxes.texts.size() > shown) {
      ++refused;
      EXPECT_EQ(PathOps(dev), 0) << "round " << round << ": " << boxes.texts.back();
      EXPECT_TRUE(SameResults(LayoutResults(), before)) << "round " << round;
    } else {
      ++drawn;
      EXPECT_TRUE(dev.finite) << "round " << round << ", kind " << kind << " C1 " << gWidthC1 << " D1 " << gWidthD1
                              << " C2 " << gWidthC2 << " D2 " << gWidthD2 << " C3 " << gWidthC3 << " D3 " << gWidthD3
                              << " R " << gCurveRadius << " xm " << gTrackXm1 << " tail " << gTailLen << " beta "
                              << RadToDeg(gBeta) << " delt " << gDelt << " rail " << gRailType << " frog " << gFrogNo;
      EXPECT_GT(PathOps(dev), 0) << "round " << round;
    }
  }
  // A radius or a branch half-width of 0 or less is refused too.
  EXPECT_GT(drawn, 200);
  EXPECT_GT(refused, 300);
}
