/*
 * Opens a fresh tDevNone in each test, pushes frames onto its matrix stack and checks where
 * points, lengths, angles and pixels end up. Open gives level 0 with the identity matrix, an
 * accepted Push goes one level deeper and Pop goes back one. The limit tests check that a refused
 * call throws tStackError and leaves the depth as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "DrawStateTest.h"
#include "support/CaseNames.h"

using std::numbers::pi;

namespace {

// The arguments of one Push. A point is scaled first, then turned by the angle in radians, then
// moved by x0, y0: with {10, 20, pi / 2, 2, 2} the point (1, 0) becomes (2, 0), then (0, 2), then
// (10, 22).
struct PushStep {
  double x0, y0, angle, sx, sy;
};

struct StackCase {
  const char* name;
  std::vector<PushStep> pushes;
  tPoint in;
  tPoint expected;
  // GoogleTest finds this when it reports a parameter; without it a failing case would be shown as
  // raw bytes.
  friend void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }
};

class TransformStack : public ::testing::TestWithParam<StackCase> {};

TEST_P(TransformStack, MapsThePoint) {
  tDevNone d;
  d.Open();
  for (const auto& p : GetParam().pushes) d.Push(p.x0, p.y0, p.angle, p.sx, p.sy);
  const tPoint out = d.Transform(GetParam().in.x, GetParam().in.y);
  EXPECT_NEAR(out.x, GetParam().expected.x, 1e-12);
  EXPECT_NEAR(out.y, GetParam().expected.y, 1e-12);
}

// In the last case the newest frame acts first: (1, 0) becomes (3, 0), (0, 3) and (5, 3), then the
// outer frame doubles and shifts that to (11, 7).
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformStack,
    ::testing::Values(
        StackCase{"IdentityAfterOpen", {}, {3, -4}, {3, -4}},
        StackCase{"ScaledTurnedPlaced", {{10, 20, pi / 2, 2, 2}}, {1, 0}, {10, 22}},
        // Under a mirror the pushed angle acts in the sheet's axes: a child
        // composed in the mirrored axes would give (0, -1).
        StackCase{"AngleUnderMirrorActsInSheetAxes", {{0, 0, 0, 1, -1}, {0, 0, pi / 2, 1, 1}},
                  {1, 0}, {0, 1}},
        // Under uniform levels a push is the usual child frame.
        StackCase{"ChildFrameUnderUniformLevels", {{1, 1, 0, 2, 2}, {5, 0, pi / 2, 3, 3}},
                  {1, 0}, {11, 7}}),
    testing_support::CaseName());

TEST(TransformStackBasics, ScaleLengthAfterOpenIsTheLength) {
  tDevNone d;
  d.Open();
  EXPECT_DOUBLE_EQ(d.ScaleLength(5), 5);
}

TEST(TransformStackBasics, PopRestoresTheMatrixExactly) {
  tDevNone d;
  d.Open();
  d.Push(1.1, 2.3, 0.7, 2.2868, -2.2868);
  const tMat before = d.CurrentMatrix();
  // Undoing this Push by arithmetic would leave rounding errors, so Pop has to bring back the
  // earlier matrix itself for the exact comparison to hold.
  d.Push(123.456, -78.9, 1.234567, 0.01, 0.01);
  d.Pop();
  EXPECT_EQ(d.CurrentMatrix(), before);  // bit for bit
  EXPECT_EQ(d.Depth(), 1);
}

TEST(TransformStackBasics, DeviceAngleFollowsTheFrame) {
  tDevNone d;
  d.Open();
  d.Push(4, 5, 0.3, 2, 2);
  EXPECT_NEAR(d.DeviceAngle(0), 0.3, 1e-12);
}

TEST(TransformStackBasics, CurrentScaleIsRelativeToLevelOne) {
  tDevNone d;
  d.Open();
  d.Push(1, 1, 0, 2.5, 2.5);
  EXPECT_DOUBLE_EQ(d.CurrentScale(), 1);
  // The total scale is now 2.5 * 0.01 = 0.025; divided by the 2.5 of level one it gives 0.01.
  d.Push(0, 0, 0.4, 0.01, 0.01);
  EXPECT_NEAR(d.CurrentScale(), 0.01, 1e-15);
}

TEST(TransformStackBasics, PixelRoundingHalvesToEven) {
  struct {
    double in;
    int out;
  } cases[] = {{2.5, 2},   {3.5, 4},         {-2.5, -2},         {0.49, 0},
               {-0.51, -1}, {1e12, 1000000000}, {-1e300, -1000000000},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  tDevNone d;
  d.Open();
  // After Open the matrix is the identity, so the input reaches the rounding unchanged. Beyond
  // 1000000000 either way the result stops at that limit, and NaN gives 0, because a plain
  // conversion of such doubles to int is undefined.
  for (const auto& c : cases) {
    EXPECT_EQ(d.ToDevicePixel(c.in, c.in), (tPixel{c.out, c.out})) << c.in;
  }
  EXPECT_EQ(RoundHalfEven(-std::numeric_limits<double>::infinity()), -1000000000);
}

TEST(TransformStackLimits, PushBeyondTheTopLevelIsRefused) {
  tDevNone d;
  d.Open();
  // Open already stands on level 0, so kTopLevel pushes end exactly on the last level.
  for (int i = 0; i < tMatrix::kTopLevel; ++i) d.Push(1, 0, 0, 1, 1);
  const tMat top = d.CurrentMatrix();
  EXPECT_THROW(d.Push(1, 0, 0, 1, 1), tStackError);
  EXPECT_EQ(d.Depth(), tMatrix::kTopLevel);
  EXPECT_EQ(d.CurrentMatrix(), top);
}

TEST(TransformStackLimits, PopBelowLevelZeroIsRefused) {
  tDevNone d;
  d.Open();
  EXPECT_THROW(d.Pop(), tStackError);
  EXPECT_EQ(d.Depth(), 0);
  EXPECT_EQ(d.CurrentMatrix(), tMat{});
}

TEST(TransformStackLimits, DepthOutsideTheLevelsIsRefused) {
  tDevNone d;
  d.Open();
  d.Push(1, 0, 0, 2, 2);
  for (int n : {-1, tMatrix::kTopLevel + 1, 1000}) {
    EXPECT_THROW(d.SetDepth(n), tStackError) << n;
    EXPECT_EQ(d.Depth(), 1) << n;
  }
  // The top level itself is a valid depth, and Push counts from the depth set here.
  d.SetDepth(tMatrix::kTopLevel);
  EXPECT_THROW(d.Push(0, 0, 0, 1, 1), tStackError);
}

}  // namespace
