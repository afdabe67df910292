#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DrawStateTest.h"
#include "support/CaseNames.h"
#include "support/ScriptedDialogs.h"

using platform::CanvasCall;
using std::numbers::pi;

namespace {

class PathMachine : public DrawStateTest {
 protected:
  void SetUp() override {
    DrawStateTest::SetUp();
    d.Open();
  }
  RecordingDevice d{DeviceMapping::Surface};
};

TEST_F(PathMachine, TangentArcIsAQuarterCircleThenAStraightChord) {
  d.MoveTo(0, 0);
  d.SetDirection(0);
  d.LineTo(10, 10);
  EXPECT_NEAR(d.GetDirection(), pi / 2, 1e-12);
  EXPECT_EQ(d.GetSegmentMode(), kSegTangentArc);
  auto arcs = d.canvas.CallsOf(CanvasCall::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  // Centre (0, 10), radius 10; device y down from 1000.
  EXPECT_EQ(arcs[0].args, (std::vector<int>{-10, 980, 10, 1000, 0, 1000, 10, 990}));

  // Still in tangent-arc mode: the chord lies along the direction, so the
  // segment comes out straight.
  d.LineTo(10, 20);
  EXPECT_EQ(d.canvas.CallsOf(CanvasCall::Arc).size(), 1u);
  auto lines = d.canvas.CallsOf(CanvasCall::LineTo);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().args, (std::vector<int>{10, 990, 10, 980}));
  EXPECT_NEAR(d.GetDirection(), pi / 2, 1e-12);
}

TEST_F(PathMachine, ArcAboutTheCentreTakesTheMeanOfTheRayAngles) {
  // VectorAngle gives 225 and -45 degrees: their mean, 90, puts the arc over
  // the top, the long way round.
  const double r = 10, c = r / std::sqrt(2.0);
  d.MoveTo(-c, -c);
  d.SetArcCentre(0, 0);
  d.LineTo(c, -c);
  auto arcs = d.canvas.CallsOf(CanvasCall::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  // Drawn counter-clockwise on the surface: from the segment end to the start.
  EXPECT_EQ(arcs[0].args, (std::vector<int>{-10, 990, 10, 1010, 7, 1007, -7, 1007}));
  EXPECT_NEAR(d.GetDirection(), pi / 4, 1e-12);  // centre-to-end -45 deg + 90
}

TEST_F(PathMachine, ClockwiseArcEndsWithTheCentreToEndAnglePlusAQuarter) {
  const double c = 10 / std::sqrt(2.0);
  d.MoveTo(10, 0);
  d.SetArcSecondPoint(c, -c);
  d.LineTo(0, -10);
  EXPECT_NEAR(d.GetDirection(), 0, 1e-12);  // -90 deg + 90, not the tangent -180
  auto arcs = d.canvas.CallsOf(CanvasCall::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  // Clockwise as seen on the sheet is clockwise on the surface too, so the
  // canvas draws it from the end (0, -10) back to the start (10, 0).
  EXPECT_EQ(arcs[0].args, (std::vector<int>{-10, 990, 10, 1010, 0, 1010, 10, 1000}));
}

TEST_F(PathMachine, ArcAboutTurnsCounterClockwiseThroughTheAngle) {
  d.MoveTo(10, 0);
  d.ArcAbout(pi / 2, 0, 0);
  const tPoint p = d.GetCurrentPoint();
  EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(p.y, 10, 1e-12);
  EXPECT_NEAR(d.GetDirection(), pi, 1e-12);
}

TEST_F(PathMachine, ArcOfAnIncludedAngleBendsRight) {
  // Chord (0,0)-(10,0) with a positive included angle of 90 degrees: the
  // arc bulges below the chord (to the right of the direction of travel).
  d.MoveTo(0, 0);
  d.SetArcAngle(pi / 2);
  d.LineTo(10, 0);
  auto arcs = d.canvas.CallsOf(CanvasCall::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  // Centre (5, 5): radius 7.07, box rounded.
  EXPECT_EQ(arcs[0].args, (std::vector<int>{-2, 988, 12, 1002, 0, 1000, 10, 1000}));
}

TEST_F(PathMachine, EllipseIsFlattenedIntoAChordPerDeviceUnit) {
  d.MoveTo(0, 0);
  d.EllipseArc(0, 0, 100, 50, 0, pi / 2);
  // n = Trunc(50 * pi/2) = 78 chords, plus the line from (0, 0) to the start.
  EXPECT_EQ(d.canvas.CallsOf(CanvasCall::LineTo).size(), 79u);
  EXPECT_EQ(d.GetSegmentMode(), kSegTangentArc);
  EXPECT_NEAR(d.GetDirection(), pi, 1e-12);
  const tPoint end = d.GetCurrentPoint();
  EXPECT_NEAR(end.x, 0, 1e-9);
  EXPECT_NEAR(end.y, 50, 1e-9);
}

// An ellipse arc far beyond any sheet is flattened into a bounded number of
// chords, and one of no size at all into none.
TEST_F(PathMachine, HugeEllipseArcsHaveABoundedNumberOfChords) {
  d.MoveTo(0, 0);
  d.EllipseArc(0, 0, 1e300, 1e300, 0, pi / 2);
  EXPECT_LE(d.canvas.CallsOf(CanvasCall::LineTo).size(), 100001u);
  for (double rb : {std::nan(""), HUGE_VAL}) {
    const std::size_t before = d.canvas.CallsOf(CanvasCall::LineTo).size();
    d.EllipseArc(0, 0, 100, rb, 0, 1);
    EXPECT_LE(d.canvas.CallsOf(CanvasCall::LineTo).size(), before + 2) << rb;
  }
}

TEST_F(PathMachine, TinyEllipseDrawsOnlyTheChord) {
  d.MoveTo(0, 0);
  d.EllipseArc(0, 0, 0.5, 0.2, 0, 1);  // less than one device unit long
  auto lines = d.canvas.CallsOf(CanvasCall::LineTo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].args, (std::vector<int>{0, 1000, 0, 1000}));
}

TEST_F(PathMachine, HugeRadiusIsDrawnStraightWithTheValueMessage) {
  testing_support::ScriptedDialogs dlg;
  dlg.expectAny();
  d.Arc(0, 0, 5000, 0.1, 0.2);
  ASSERT_EQ(dlg.shown().size(), 1u);
  EXPECT_EQ(dlg.shown()[0].text.rfind("R_S(alf)=", 0), 0u);
  EXPECT_NE(dlg.shown()[0].text.find("\rR=5000"), std::string::npos);
  EXPECT_TRUE(d.canvas.CallsOf(CanvasCall::Arc).empty());
  EXPECT_EQ(d.canvas.CallsOf(CanvasCall::LineTo).size(), 1u);
}

TEST_F(PathMachine, NullDeviceNeverAsksAboutHugeArcs) {
  testing_support::ScriptedDialogs dlg;  // fails on any box
  tDevNone none;
  none.Open();
  none.Arc(0, 0, 15000, 0.1, 0.2);
  EXPECT_NEAR(none.GetCurrentPoint().x, 15000 * std::cos(0.2), 1e-9);
}

TEST_F(PathMachine, ChordPointingStraightBackIsDrawnStraightWithoutMessage) {
  testing_support::ScriptedDialogs dlg;  // fails on any box
  d.MoveTo(0, 0);
  d.SetDirection(0);
  d.LineTo(-10, 0);
  EXPECT_TRUE(d.canvas.CallsOf(CanvasCall::Arc).empty());
  ASSERT_EQ(d.canvas.CallsOf(CanvasCall::LineTo).size(), 1u);
  EXPECT_EQ(d.GetCurrentPoint().x, -10);
}

// A tangent arc turns by the short angle from the direction to the chord,
// however the direction is written: one more or one less whole turn, or the
// other side of straight down, where VectorAngle's range ends.
struct TangentTurnCase {
  const char* name;
  double direction;  // current direction at (0, 0)
  tPoint end;
  double turn;  // a, the angle from the direction to the chord
  friend void PrintTo(const TangentTurnCase& c, std::ostream* os) { *os << c.name; }
};

class TangentArcTurn : public PathMachine, public ::testing::WithParamInterface<TangentTurnCase> {
};

TEST_P(TangentArcTurn, TakesTheShortAngleToTheChord) {
  const auto& c = GetParam();
  const double L = std::hypot(c.end.x, c.end.y);
  auto arcFor = [&](double direction) {
    RecordingDevice dev{DeviceMapping::Surface};
    dev.Open();
    dev.MoveTo(0, 0);
    dev.SetDirection(direction);
    dev.LineTo(c.end.x, c.end.y);
    auto arcs = dev.canvas.CallsOf(CanvasCall::Arc);
    EXPECT_EQ(arcs.size(), 1u) << direction;
    // The end direction is the chord's turned on by a (up to whole turns).
    EXPECT_NEAR(std::remainder(dev.GetDirection() - (std::atan2(c.end.y, c.end.x) + c.turn),
                               2 * pi),
                0, 1e-9)
        << direction;
    return arcs.empty() ? std::vector<int>{} : arcs[0].args;
  };
  const std::vector<int> arc = arcFor(c.direction);
  ASSERT_EQ(arc.size(), 8u);
  // The circle that leaves (0, 0) along the direction: radius L / (2 sin a).
  EXPECT_NEAR((arc[2] - arc[0]) / 2.0, L / (2 * std::sin(std::abs(c.turn))), 1);
  EXPECT_EQ(arcFor(c.direction + 2 * pi), arc);
  EXPECT_EQ(arcFor(c.direction - 2 * pi), arc);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TangentArcTurn,
    ::testing::Values(
        TangentTurnCase{"QuarterTurnLeft", 0, {10, 10}, pi / 4},
        // Heading down and a little left, the chord down and a little right.
        TangentTurnCase{"LeftAcrossStraightDown", 3 * pi / 2 - 0.1,
                        {100 * std::cos(-pi / 2 + 0.1), 100 * std::sin(-pi / 2 + 0.1)}, 0.2},
        TangentTurnCase{"RightAcrossStraightDown", -pi / 2 + 0.1,
                        {100 * std::cos(3 * pi / 2 - 0.1), 100 * std::sin(3 * pi / 2 - 0.1)},
                        -0.2},
        TangentTurnCase{"RightAcrossWest", pi - 0.2,
                        {100 * std::cos(pi + 0.3), 100 * std::sin(pi + 0.3)}, 0.5}),
    testing_support::CaseName());

// An arc a fraction of a pixel long must not reach the canvas as an arc: its
// ends round to one pixel and the canvas would draw the whole circle.  An arc
// all the way round with its ends on one pixel is drawn as the arc it is.
TEST_F(PathMachine, ArcShorterThanAPixelIsItsChordButANearlyFullTurnIsAnArc) {
  struct {
    const char* name;
    double r, a1, a2;  // Arc(0, 0, r, a1, a2), a short arc
    bool arc;
  } cases[] = {
      {"HalfPixelOfALargeCircle", 1000, 0.3, 0.3005, false},
      {"SubPixelSmallCircle", 3, 1.0, 1.1, false},
      {"TenPixels", 1000, 0.3, 0.31, true},
  };
  for (const auto& c : cases) {
    RecordingDevice dev{DeviceMapping::Surface};
    dev.Open();
    dev.Arc(500, 500, c.r, c.a1, c.a2);
    EXPECT_EQ(dev.canvas.CallsOf(CanvasCall::Arc).size(), c.arc ? 1u : 0u) << c.name;
    EXPECT_EQ(dev.canvas.CallsOf(CanvasCall::LineTo).size(), c.arc ? 0u : 1u) << c.name;
  }
  // Round from (600, 500) through (400, 500) back to a point 0.3 units short
  // of the start: the arc goes all the way round.
  d.MoveTo(600, 500);
  d.SetArcSecondPoint(400, 500);
  d.LineTo(600 - 0.0005, 500 - 0.3);
  auto arcs = d.canvas.CallsOf(CanvasCall::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].args, (std::vector<int>{400, 400, 600, 600, 600, 500, 600, 500}));
}

TEST_F(PathMachine, ClosePathReturnsToTheStart) {
  d.MoveTo(0, 0);
  d.LineTo(10, 0);
  d.LineTo(10, 10);
  d.ClosePath();
  ASSERT_EQ(d.segments.size(), 3u);
  EXPECT_EQ(d.segments[2].to.x, 0);
  EXPECT_EQ(d.segments[2].to.y, 0);
}

TEST_F(PathMachine, SetColorTouchesTheCanvasOnlyOnAChange) {
  d.SetColor(0);  // already current, also on a new device
  EXPECT_TRUE(d.canvas.CallsOf(CanvasCall::SetPenColor).empty());
  d.SetColor(3);
  d.SetColor(3);
  auto sets = d.canvas.CallsOf(CanvasCall::SetPenColor);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].color, (platform::Color{255, 255, 0}));
  d.RestoreColor();
  EXPECT_EQ(gCurrentColor, 0);
}

TEST_F(PathMachine, AbstractOperationsReportAProgrammingError) {
  tDevNone none;
  EXPECT_THROW(none.PickPoint(), tAbstractCall);
}

}  // namespace
