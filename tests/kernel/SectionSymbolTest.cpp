// The rough rock lines and the section symbols of tGraphObj, on a recording
// device: the jags of a regular line where they must stand, the limits of a
// random one, the arc's jags outside its circle, the plain segment AutoCAD
// gets, and the symbols' shapes where a fault would show.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "DrawStateTest.h"
#include "kernel/VornGrph.h"
#include "platform/Random.h"
#include "support/ScriptedDialogs.h"

using std::numbers::pi;

namespace {

class RoughLines : public DrawStateTest {
 protected:
  void SetUp() override {
    DrawStateTest::SetUp();
    d.Open();
    gCurrentDevice = &d;
    platform::SeedRandom(4711);
  }
  void TearDown() override {
    gCurrentDevice = nullptr;
    platform::SeedRandom(platform::kStartupRandomSeed);
    DrawStateTest::TearDown();
  }
  // A regular zig-zag of step 12 and amplitude 3.
  void Regular() {
    g.SetRoughStep(12);
    g.SetRoughAmplitude(3);
    g.SetRoughRegular(true);
  }
  // The LineTo calls since `from`, as points through the transform stack.
  std::vector<tPoint> LinesTo(std::size_t from = 0) const {
    std::vector<tPoint> p;
    for (std::size_t i = from; i < d.ops.size(); ++i)
      if (d.ops[i].kind == testing_support::DrawOp::LineTo) p.push_back(d.ops[i].sheet);
    return p;
  }
  RecordingDevice d;
  tGraphObj g;
};

void ExpectPoints(const std::vector<tPoint>& got, const std::vector<tPoint>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
  }
}

TEST_F(RoughLines, RegularLineJagsAtEveryStepOnTheRightOfTheWay) {
  Regular();
  d.MoveTo(0, 0);
  g.RoughLineTo(50, 0);
  ExpectPoints(LinesTo(), {{12, -3}, {24, -3}, {36, 0}, {48, -3}, {50, 0}});
  EXPECT_NEAR(d.GetDirection(), 0, 1e-12) << "the direction of the chord";
  // Upwards the right of the way is +x.
  d.MoveTo(0, 0);
  const std::size_t up = d.ops.size();
  g.RoughLineTo(0, 50);
  ExpectPoints(LinesTo(up), {{3, 12}, {3, 24}, {0, 36}, {3, 48}, {0, 50}});
}

TEST_F(RoughLines, ASegmentShorterThanATenThousandthDrawsNothing) {
  Regular();
  d.MoveTo(10, 10);
  g.RoughLineTo(10 + 4e-5, 10 + 5e-5);
  EXPECT_EQ(d.Count(testing_support::DrawOp::LineTo), 0);
  EXPECT_EQ(d.GetCurrentPoint().x, 10);
}

TEST_F(RoughLines, AutoCadGetsTheContourAsOnePlainSegment) {
  Regular();
  gSelectedDevice = dkAcad;
  d.MoveTo(0, 0);
  g.RoughLineTo(50, 0);
  ExpectPoints(LinesTo(), {{50, 0}});
  d.ArcMode();
  g.RoughLineTo(100, 50);  // a plain tangent arc
  EXPECT_EQ(d.Count(testing_support::DrawOp::LineTo), 2);
}

TEST_F(RoughLines, RandomLineStopsAfter200JagsAndEndsExactly) {
  g.SetRoughStep(0.5);  // 10000 steps long: the jags run out first
  g.SetRoughAmplitude(0.2);
  d.MoveTo(0, 0);
  g.RoughLineTo(5000, 0);
  const std::vector<tPoint> p = LinesTo();
  EXPECT_EQ(p.size(), std::size_t(tGraphObj::kMaxRoughJags + 1));
  EXPECT_NEAR(p.back().x, 5000, 1e-9);
  EXPECT_NEAR(p.back().y, 0, 1e-9);
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    EXPECT_LE(p[i].y, 1e-12) << "on the right of the way";
    EXPECT_GE(p[i].y, -0.2 * (0.3 * 2 + 0.3 * 2 + 0.4) - 1e-12);
  }
}

TEST_F(RoughLines, WithoutAStepTheLineIsPlain) {
  g.SetRoughStep(0);  // a bare section has no support thickness to scale by
  d.MoveTo(0, 0);
  g.RoughLineTo(0, 700);
  ExpectPoints(LinesTo(), {{0, 700}});
}

// A quarter-turn tangent arc: jags about the arc's centre, on or outside it,
// each a path of its own; the device ends in line mode with the direction of
// the arc's end.
TEST_F(RoughLines, RoughArcJagsOutsideItsCircleAndLeavesTheEndDirection) {
  for (bool regular : {true, false}) {
    SCOPED_TRACE(regular ? "regular" : "random");
    g.SetRoughStep(30);
    g.SetRoughAmplitude(6);
    g.SetRoughRegular(regular);
    d.MoveTo(1000, 0);
    d.SetDirection(pi / 2);  // up: the arc turns left, about the origin
    const std::size_t from = d.ops.size();
    g.RoughLineTo(0, 1000);
    const std::vector<tPoint> p = LinesTo(from);
    EXPECT_GT(p.size(), 40u);
    for (const tPoint& q : p) {
      const double r = std::hypot(q.x, q.y);
      EXPECT_GE(r, 1000 - 1e-6);
      EXPECT_LE(r, 1000 + (regular ? 6 : 1.6 * 6) + 1e-6);  // a random jag reaches 1.6 amplitudes
      EXPECT_GE(q.x, -1e-6);
      EXPECT_GE(q.y, -1e-6);
    }
    EXPECT_EQ(d.GetSegmentMode(), kSegLine);
    EXPECT_NEAR(d.GetDirection(), pi, 1e-9);
    EXPECT_EQ(d.Count(testing_support::DrawOp::EndPath), static_cast<int>(p.size()) + 0) << "each jag a path";
    d.ops.clear();
  }
}

TEST_F(RoughLines, RoughArcStopsAfter10001Jags) {
  g.SetRoughStep(0.001);
  g.SetRoughAmplitude(0.0001);
  g.SetRoughRegular(true);
  d.MoveTo(1000, 0);
  d.SetDirection(pi / 2);
  g.RoughLineTo(0, 1000);
  EXPECT_EQ(LinesTo().size(), std::size_t(tGraphObj::kMaxRoughArcJags));
}

// With random advances of 0 a clockwise arc still turns clockwise: its least
// advance goes the arc's way round.
TEST_F(RoughLines, ClockwiseRoughArcNeverRunsBackwards) {
  g.SetRoughStep(30);
  g.SetRoughAmplitude(6);
  platform::ScriptRandom(std::vector<double>(5 * tGraphObj::kMaxRoughArcJags, 0.0));
  d.MoveTo(-1000, 0);
  d.SetDirection(pi / 2);  // up: the arc turns right, about the origin
  g.RoughLineTo(0, 1000);
  for (const tPoint& q : LinesTo()) {
    EXPECT_LE(q.x, 1e-6);
    EXPECT_GE(q.y, -1e-6);
  }
}

// ------------------------------------------------------------ symbols

TEST_F(RoughLines, NoBackingDrawsNothing) {
  for (int kind : {3, 4, -1}) tGraphObj::DrawBackingBoard(kind, 100, 200, 0, 200, 50);
  EXPECT_TRUE(d.ops.empty());
  EXPECT_EQ(d.Depth(), 0);
}

// A board lies across its direction, its thickness along it: on a wall
// facing +x, 200 up the wall and 50 into the rock.
TEST_F(RoughLines, BoardLiesAcrossItsDirection) {
  tGraphObj::DrawBackingBoard(1, 1000, 500, 0, 200, 50);
  ASSERT_GE(d.segments.size(), 4u);
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (int i = 0; i < 4; ++i) {
    const tPoint p = d.segments[i].sheetFrom;
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  EXPECT_NEAR(minX, 1000, 1e-9);
  EXPECT_NEAR(maxX, 1050, 1e-9);
  EXPECT_NEAR(minY, 400, 1e-9);
  EXPECT_NEAR(maxY, 600, 1e-9);
  EXPECT_EQ(d.Depth(), 0);
}

// A U-steel piece is closed by its straight radial end, not by an arc.
TEST_F(RoughLines, USteelPieceClosesWithItsRadialEnd) {
  tGraphObj::DrawUSteelArc(0, 0, 1000, 100, pi / 4, 3 * pi / 4);
  ASSERT_FALSE(d.segments.empty());
  const auto& closing = d.segments.back();  // the last straight segment of the band
  EXPECT_NEAR(std::atan2(closing.to.y, closing.to.x), pi / 4, 1e-9);
  EXPECT_NEAR(std::hypot(closing.to.x, closing.to.y), 1000, 1e-9);
  EXPECT_NEAR(std::hypot(closing.from.x, closing.from.y), 1100, 1e-9);
  EXPECT_EQ(d.PenWidths(), (std::vector<double>{0.6, 0.3}));
}

TEST_F(RoughLines, HookRowOfNoHooksIsItsHanger) {
  tGraphObj::DrawCableHookRow(1, 0, 1800, 2000, 0, 1800, 1800, 0, 50);
  EXPECT_EQ(d.Count(testing_support::DrawOp::MoveTo), 1);
  ExpectPoints(LinesTo(), {{1800, 2000}, {1800, 1800}, {2000, 1800}});
  EXPECT_EQ(d.GetPenWidth(), 0);
  EXPECT_EQ(gCurrentColor, 7);
}

// Each hook opens into the roadway: off the right wall towards -x, off the
// left one towards +x.
TEST_F(RoughLines, HooksOpenIntoTheRoadway) {
  for (int flag : {1, 0}) {
    d.ops.clear();
    const double wall = flag == 1 ? 1800 : -1800, out = flag == 1 ? 0 : pi;
    tGraphObj::DrawCableHookRow(flag, 3, wall, 2000, out, wall, 1775, out, 50);
    const std::vector<tPoint> ends = LinesTo();
    ASSERT_EQ(ends.size(), 3u + 3 * 2);
    for (int h = 0; h < 3; ++h) {
      const tPoint stem = ends[3 + 2 * h], tip = ends[4 + 2 * h];
      EXPECT_NEAR(stem.x, wall, 1e-9);
      EXPECT_NEAR(stem.y, 2000 - 75 * (h + 1), 1e-9);
      EXPECT_NEAR(tip.x, wall + (flag == 1 ? -50 : 50), 1e-9) << flag;
    }
  }
}

TEST_F(RoughLines, LongThinStoneStripIsFilledWithoutABox) {
  testing_support::ScriptedDialogs boxes;  // none may come up
  tGraphObj::FillStoneStrip(0, 0, pi / 2, 3000, 20, 2);  // a lining 150 thicknesses long
  EXPECT_GT(d.stones, 50);
  const int filled = d.stones;
  tGraphObj::FillStoneStrip(0, 0, 0, 1200, -30, 1);  // sleepers above the ballast
  tGraphObj::FillStoneStrip(0, 0, 0, 0, 30, 1);
  EXPECT_EQ(d.stones, filled);
}

}  // namespace
