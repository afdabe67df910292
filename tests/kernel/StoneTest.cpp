#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DrawStateTest.h"
#include "platform/Random.h"
#include "support/ScriptedDialogs.h"

using std::numbers::pi;

namespace {

class Stones : public DrawStateTest {
 protected:
  void SetUp() override {
    DrawStateTest::SetUp();
    platform::SeedRandom(12345);
    d.Open();
  }
  void TearDown() override {
    platform::SeedRandom(platform::kStartupRandomSeed);
    DrawStateTest::TearDown();
  }
  RecordingDevice d{DeviceMapping::Surface};
};

TEST_F(Stones, VertexCountComesFromTheFirstRandomValue) {
  struct {
    double first;
    int vertices;
  } cases[] = {
      {0.0, 4}, {0.125, 5}, {0.25, 6},
      {0.3125, 6},  // Round(2.5) is 2
      {0.4375, 5},  // Round(3.5) is 4
  };
  for (const auto& c : cases) {
    RecordingDevice dev{DeviceMapping::Surface};
    dev.Open();
    std::vector<double> script{c.first};
    script.resize(1 + 3 * (c.vertices + 2) + c.vertices, 0.5);
    platform::ScriptRandom(script);
    dev.DrawStone(0, 0, 10);
    // n - 1 edges and the closing one.
    EXPECT_EQ(dev.segments.size(), static_cast<size_t>(c.vertices)) << c.first;
    EXPECT_EQ(dev.GetPenWidth(), 0);
    // Every vertex lies at 0.4 + 0.6 x 0.5 of the size, starting at the random angle w0.
    EXPECT_NEAR(dev.segments[0].from.x, 7 * std::cos(1.5), 1e-9);
  }
}

TEST_F(Stones, StraightStripStopsAt499Stones) {
  d.FillStripWithStones(0, 0, 0, 10000, 100, 0.01);
  EXPECT_EQ(d.stones, tsize::kMaxStripStones);
}

TEST_F(Stones, StraightStripStaysInItsBand) {
  d.FillStripWithStones(0, 0, pi / 2, 3000, 100, 1);
  EXPECT_GT(d.stones, 5);
  for (const auto& s : d.segments) {
    // Left of the upward base line: x between -100 and 0 (stones reach out by
    // at most their size, which is under half the thickness).
    EXPECT_LE(s.from.x, 1e-9);
    EXPECT_GE(s.from.x, -100 - 1e-9);
    EXPECT_GE(s.from.y, -50);
    EXPECT_LE(s.from.y, 3050);
  }
}

TEST_F(Stones, TooThinOrTooSlenderStraightStripAsksToContinue) {
  struct {
    double length, thickness;
  } cases[] = {{40000, 300}, {100, 0.0005}};
  for (const auto& c : cases) {
    testing_support::ScriptedDialogs dlg;
    dlg.expect("继续1!");
    d.FillStripWithStones(0, 0, 0, c.length, c.thickness, 1);
    EXPECT_EQ(d.stones, 0);
  }
}

TEST_F(Stones, ArcStripFillsItsRingSector) {
  d.FillArcStripWithStones(0, 0, 1000, pi / 2, 0, 200, 1);  // angles in either order
  EXPECT_GT(d.stones, 5);
  for (const auto& s : d.segments) {
    const double r = std::hypot(s.from.x, s.from.y);
    EXPECT_GE(r, 1000 - 1e-6);
    EXPECT_LE(r, 1200 + 1e-6);
  }
}

TEST_F(Stones, DegenerateArcStripDrawsNothingSilently) {
  testing_support::ScriptedDialogs dlg;  // no box expected
  d.FillArcStripWithStones(0, 0, 40000, 0, 1, 300, 1);
  d.FillArcStripWithStones(0, 0, 1000, 0, 1, 0, 1);
  d.FillArcStripWithStones(0, 0, 1000, 0, 1, 100, 0);  // would never advance
  d.FillArcStripWithStones(0, 0, -1000, 0, 1, 100, 1);  // nor with no ring about the centre
  d.FillArcStripWithStones(0, 0, -50, 0, 1, 100, 1);
  EXPECT_EQ(d.stones, 0);
}

// Angles far beyond a turn: at most one full ring, and the fill ends.
TEST_F(Stones, ArcStripOfAHugeAngleFillsOneRingAndEnds) {
  d.FillArcStripWithStones(0, 0, 1000, 0, 2 * pi, 200, 1);
  const int ring = d.stones;
  RecordingDevice huge{DeviceMapping::Surface};
  huge.Open();
  platform::SeedRandom(12345);
  huge.FillArcStripWithStones(0, 0, 1000, 0, 1e20, 200, 1);
  EXPECT_GT(huge.stones, 0);
  EXPECT_LE(huge.stones, ring + 1);
  RecordingDevice far{DeviceMapping::Surface};
  far.Open();
  far.FillArcStripWithStones(0, 0, 1000, 1e17, 1e17 + 1, 200, 1e-300);  // the angle cannot advance
  EXPECT_LE(far.stones, tsize::kMaxArcStones);
}

TEST_F(Stones, SameSeedDrawsTheSameStones) {
  d.FillStripWithStones(0, 0, 0, 2000, 100, 1);
  platform::SeedRandom(12345);
  RecordingDevice again{DeviceMapping::Surface};
  again.Open();
  again.FillStripWithStones(0, 0, 0, 2000, 100, 1);
  ASSERT_EQ(again.segments.size(), d.segments.size());
  for (size_t i = 0; i < d.segments.size(); ++i)
    EXPECT_EQ(again.segments[i].to.x, d.segments[i].to.x);
}

}  // namespace
