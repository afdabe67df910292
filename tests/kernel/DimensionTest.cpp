#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DrawStateTest.h"
#include "support/CaseNames.h"
#include "support/ScriptedDialogs.h"

using std::numbers::pi;

namespace {

class Dimensions : public DrawStateTest {
 protected:
  void SetUp() override {
    DrawStateTest::SetUp();
    d.Open();
  }
  RecordingDevice d{DeviceMapping::Surface};
};

// An arrowhead is drawn in seven strokes; the dimension line follows the
// first arrowhead of a Kind 3 dimension.
constexpr size_t kArrowStrokes = 7;

struct DimLineCase {
  const char* name;
  double scale, length;
  double lineFrom, lineTo;  // x of the dimension line's ends
  double arrowBase;         // x of the first arrowhead's base
  friend void PrintTo(const DimLineCase& c, std::ostream* os) { *os << c.name; }
};

class DimLineLength : public Dimensions, public ::testing::WithParamInterface<DimLineCase> {};

TEST_P(DimLineLength, ShortLinesGetSmallArrowsAndAnInsetLine) {
  const auto& c = GetParam();
  gScale = c.scale;
  d.DimLine(3, 0, 0, c.length, 0);
  ASSERT_EQ(d.segments.size(), 2 * kArrowStrokes + 1);
  EXPECT_NEAR(d.segments[0].from.x, c.arrowBase, 1e-9);
  EXPECT_NEAR(d.segments[kArrowStrokes].from.x, c.lineFrom, 1e-9);
  EXPECT_NEAR(d.segments[kArrowStrokes].to.x, c.lineTo, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DimLineLength,
    ::testing::Values(
        // 10 paper mm: 3 mm arrowheads, the full line.
        DimLineCase{"Long", 1, 10, 0, 10, 3},
        // 5 paper mm is short: 1.5 mm arrowheads, the line pulled in by 1.6 of them.
        DimLineCase{"FiveMillimetresIsShort", 1, 5, 2.4, 2.6, 1.5},
        DimLineCase{"ShortAtOneToHundred", 0.01, 400, 240, 160, 150},
        DimLineCase{"LongAtOneToHundred", 0.01, 600, 0, 600, 300}),
    testing_support::CaseName());

TEST_F(Dimensions, DegenerateDimensionsDrawNothing) {
  d.DimLine(3, 0, 0, 0.05, 0);
  d.AlignedDim(3, 1, 0, 0, 0, 0.05, "");
  d.OffsetDim(3, 1, 0, 0, 0.3, 0, 1, "");
  d.AngleDim("", 0, 0, 100, 1, 1);
  d.Arrow(0, 0, 0.0004, 0.0004);
  EXPECT_TRUE(d.segments.empty());
  EXPECT_TRUE(d.texts.empty());
  EXPECT_TRUE(d.canvas.Drawing().empty());
}

// Text angles of any size are brought into half a turn either way at once,
// never turn by turn (1e308 degrees would take for ever).
TEST_F(Dimensions, HugeTextAnglesComeIntoOneTurnAtOnce) {
  for (double deg : {1e308, -1e300, 540.0, 90.0 + 360 * 1e6}) {
    d.texts.clear();
    d.RadiusDim("", 0, 0, 10, 20, deg);
    ASSERT_EQ(d.texts.size(), 1u) << deg;
    EXPECT_LE(std::abs(d.texts[0].angle), pi + 1e-9) << deg;
  }
}

// Upright texts: each operation turns its text by half a turn when it would
// read upside down on the sheet.
struct UprightCase {
  const char* name;
  int side;
  void (*draw)(tDevice&);
  double angle;  // local text angle written
  int J;
  friend void PrintTo(const UprightCase& c, std::ostream* os) { *os << c.name; }
};

class UprightRule : public Dimensions, public ::testing::WithParamInterface<UprightCase> {};

TEST_P(UprightRule, TurnsTextsThatWouldReadUpsideDown) {
  gOpeningSide = GetParam().side;
  GetParam().draw(d);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_NEAR(d.texts[0].angle, GetParam().angle, 1e-9);
  EXPECT_EQ(d.texts[0].J, GetParam().J);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UprightRule,
    ::testing::Values(
        UprightCase{"AlignedRight", 1, [](tDevice& d) { d.AlignedDim(3, 1, 0, 0, 100, 0, ""); },
                    0, 1},
        UprightCase{"AlignedLeftIsTurned", 1,
                    [](tDevice& d) { d.AlignedDim(3, 1, 0, 0, -100, 0, ""); }, 0, 1},
        UprightCase{"AlignedDownIsTurned", 1,
                    [](tDevice& d) { d.AlignedDim(3, 0, 0, 0, 0, -100, ""); }, pi / 2, 0},
        UprightCase{"AlignedUpStays", 1, [](tDevice& d) { d.AlignedDim(3, 2, 0, 0, 0, 100, ""); },
                    pi / 2, 2},
        UprightCase{"RadiusAt30Stays", 1, [](tDevice& d) { d.RadiusDim("", 0, 0, 0, 50, 30); },
                    pi / 6, 1},
        UprightCase{"RadiusAt150IsTurned", 1,
                    [](tDevice& d) { d.RadiusDim("", 0, 0, 0, 50, 150); }, -pi / 6, 1},
        UprightCase{"RadiusStraightUpStays", 1,
                    [](tDevice& d) { d.RadiusDim("", 0, 0, 0, 50, 90); }, pi / 2, 1},
        UprightCase{"AngleMarkAtZero", 1, [](tDevice& d) { d.AngleMark("", 0, 0, 50, 0, 0.5); },
                    0, 0},
        UprightCase{"AngleMarkPointingLeftIsTurned", 1,
                    [](tDevice& d) { d.AngleMark("", 0, 0, 50, pi, pi + 0.5); }, 2 * pi, 2},
        UprightCase{"AngleMarkUpStays", 1,
                    [](tDevice& d) { d.AngleMark("", 0, 0, 50, pi / 2, pi / 2 + 0.5); }, pi / 2,
                    0},
        // A right-hand placement mirrors the text's direction first.
        UprightCase{"AngleMarkUpMirroredIsTurned", -1,
                    [](tDevice& d) { d.AngleMark("", 0, 0, 50, pi / 2, pi / 2 + 0.5); },
                    3 * pi / 2, 2}),
    testing_support::CaseName());

TEST_F(Dimensions, RadiusDefaultTextHasAFieldOfTwo) {
  d.RadiusDim("", 0, 0, 0, 5, 0);
  d.RadiusDim("", 0, 0, 0, 25, 0);
  d.RadiusDim("R1", 0, 0, 0, 25, 0);
  ASSERT_EQ(d.texts.size(), 3u);
  EXPECT_EQ(d.texts[0].text, "R= 5");
  EXPECT_EQ(d.texts[1].text, "R=25");
  EXPECT_EQ(d.texts[2].text, "R1");
}

TEST_F(Dimensions, DefaultLengthTexts) {
  d.AlignedDim(3, 1, 0, 0, 1234.4, 0, "");
  d.ArcLengthDim(0, "", 0, 0, 1000, 0.5, 0, 1);  // the angles come in either order
  ASSERT_EQ(d.texts.size(), 2u);
  EXPECT_EQ(d.texts[0].text, "1234");
  EXPECT_EQ(d.texts[1].text, "500");
}

TEST_F(Dimensions, AngleTexts) {
  struct {
    double degrees;
    const char* text;
  } cases[] = {
      {30.25, "30.15'0\""},
      {45.5125, "45.30'45\""},
      {10 + 59.0 / 60 + 59.6 / 3600, "10.59'60\""},  // the seconds round up to 60 and stay
      {0, "0.0'0\""},
      {30.99999, "30.59'60\""},  // a true shortfall still gives 60 seconds
      // whole angles that come back from radians a hair short read whole
      {RadToDeg(DegToRad(20)), "20.0'0\""},
      {20 - 1e-12, "20.0'0\""},
      {60 - 1e-12, "60.0'0\""},
      {-(30 - 1e-12), "30.0'0\""},
  };
  for (const auto& c : cases) EXPECT_EQ(AngleDimText(c.degrees), c.text) << c.degrees;
}

TEST_F(Dimensions, AngleDimensionOfEqualAnglesDrawsNothingButTheMarkStillWritesZero) {
  d.AngleDim("", 0, 0, 100, 0.3, 0.3);
  EXPECT_TRUE(d.texts.empty());
  d.AngleMark("", 0, 0, 100, 0.3, 0.3);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].text, "0.0'0\"");
}

TEST_F(Dimensions, AngleDimensionWritesItsDegreesOutsideTheArc) {
  d.AngleDim("", 0, 0, 100, 0, 30.25 * pi / 180);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].text, "30.15'0\"");
  EXPECT_NEAR(std::hypot(d.texts[0].x, d.texts[0].y), 102, 1e-9);  // 2 mm outside
}

TEST_F(Dimensions, OffsetDimensionHasAnExtensionLineOrATick) {
  // Row 1 lies 3 mm to the right of P1 -> P2, here below the line.
  d.OffsetDim(1, 1, 0, 0, 100, 0, 1, "");
  ASSERT_GE(d.segments.size(), 2u);
  const auto& ext = d.segments.front();  // at P1: from P1 to 2.4 mm past the row
  EXPECT_NEAR(ext.from.y, 0, 1e-9);
  EXPECT_NEAR(ext.to.y, -5.4, 1e-9);
  const auto& tick = d.segments.back();  // at P2: across the row
  EXPECT_NEAR(tick.from.x, 100, 1e-9);
  EXPECT_NEAR(tick.from.y, -5.4, 1e-9);
  EXPECT_NEAR(tick.to.y, -0.6, 1e-9);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_NEAR(d.texts[0].y, -3, 1e-9);
}

}  // namespace

namespace {

// The text outside an arc follows the chord and is turned when the chord
// points beyond 91.8 degrees or below -90 degrees on the sheet.
struct ArcTextCase {
  const char* name;
  double a1Deg, a2Deg;
  double angleDeg;  // local text angle written
  friend void PrintTo(const ArcTextCase& c, std::ostream* os) { *os << c.name; }
};

class ArcDimensionText : public Dimensions, public ::testing::WithParamInterface<ArcTextCase> {};

TEST_P(ArcDimensionText, FollowsTheChordAndReadsUpright) {
  constexpr double deg = pi / 180;
  d.ArcDimText("T", 0, 0, 100, GetParam().a1Deg * deg, GetParam().a2Deg * deg);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_NEAR(d.texts[0].angle / deg, GetParam().angleDeg, 1e-6);
  EXPECT_NEAR(std::hypot(d.texts[0].x, d.texts[0].y), 102, 1e-9);  // 2 mm outside
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcDimensionText,
                         ::testing::Values(ArcTextCase{"JustPastTheVertical", -10, 12, 91},
                                           ArcTextCase{"BeyondTheLimitIsTurned", -9, 13, 272},
                                           ArcTextCase{"RunningDownReadsAsItIs", 12, -10, -89},
                                           ArcTextCase{"BelowMinus90IsTurned", 168, 190, 449}),
                         testing_support::CaseName());

}  // namespace

namespace {

TEST_F(Dimensions, ArcLengthDimensionInItsRowWithTicksAndExtensionLines) {
  // Row 2 at 1:1: the band from R + 8 to R + 16, the dimension arc at R + 12.
  d.ArcLengthDim(1, "", 0, 0, 1000, 0, pi / 2, 2);
  auto radial = [&](double angle, double r1, double r2) {
    for (const auto& s : d.segments) {
      const double a = std::atan2(s.from.y, s.from.x);
      if (std::abs(a - angle) < 1e-9 && std::abs(std::hypot(s.from.x, s.from.y) - r1) < 1e-9 &&
          std::abs(std::hypot(s.to.x, s.to.y) - r2) < 1e-9)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(radial(0, 1008, 1016));       // tick at A1
  EXPECT_TRUE(radial(pi / 2, 1008, 1016));  // tick at A2
  EXPECT_TRUE(radial(0, 1000, 1008));       // Kind 1: extension line at A1 only
  EXPECT_FALSE(radial(pi / 2, 1000, 1008));
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].text, "1571");  // Round(pi/2 x 1000)
  EXPECT_NEAR(std::hypot(d.texts[0].x, d.texts[0].y), 1014, 1e-9);
}

}  // namespace
