// The drawing sequence of the plane junctions: layer dispatch and pens, the
// shift of the double-track kinds, the outline layers.

#include <cmath>
#include <numbers>

#include "JcdTestSupport.h"
#include "platform/RecordingCanvas.h"
#include "support/ScreenPicture.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Distinct pens per layer entry: colour n mod 8, width n + 0.1 mm.
void DistinctPens() {
  for (int n = 0; n < kPlanLayerEntries; ++n) {
    gLayerColor[n] = uint8_t(n % 8);
    gLayerWidth[n] = 10 * n + 1;
  }
}

class LayerDispatch : public JunctionTest, public ::testing::WithParamInterface<int> {};

TEST_P(LayerDispatch, AllLayersRunInOrderWithTheirPens) {
  const int kind = GetParam();
  SetUpKind(kind);
  DistinctPens();
  gPlanLayerSet = 0x07FF;  // bits 0 to 10
  DrawPlan(kind);

  // Net outline, nose pillar, track, gross outline, section lines, turnout
  // (not for the forks without one), widths with the wall offsets, lengths,
  // arcs, point labels; then the plain pen again.
  std::vector<double> expected{0.1, 5.1, 1.1, 2.1, 4.1};
  if (kind != 15 && kind != 16) expected.push_back(6.1);
  for (double w : {7.1, 8.1, 9.1, 10.1, 0.0}) expected.push_back(w);
  const std::vector<double> pens = dev.PenWidths();
  ASSERT_EQ(pens.size(), expected.size());
  for (size_t i = 0; i < pens.size(); ++i) EXPECT_NEAR(pens[i], expected[i], 1e-12) << i;

  // Each pen comes with its colour, and each outline layer draws with it.
  for (size_t i = 0; i + 1 < dev.ops.size(); ++i)
    if (dev.ops[i].kind == JcdOp::SetColor && dev.ops[i + 1].kind == JcdOp::SetPenWidth &&
        dev.ops[i + 1].args[0] > 0) {
      EXPECT_EQ(int(dev.ops[i].args[0]), int(dev.ops[i + 1].args[0]) % 8);
    }
  for (double w : {0.1, 5.1, 1.1, 2.1, 4.1}) {
    int drawn = 0;
    for (const JcdOp& op : dev.ops) drawn += op.kind == JcdOp::LineTo && std::abs(op.pen - w) < 1e-12;
    EXPECT_GT(drawn, 0) << "layer pen " << w;
  }
  EXPECT_EQ(gCurrentColor, 7);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, LayerDispatch, ::testing::Range(9, 17));

TEST_F(JunctionTest, StartLayerSetDrawsNetOutlinePillarAndTrackOnly) {
  SetUpKind(9);
  ASSERT_EQ(gPlanLayerSet, (1 << 0) | (1 << 1) | (1 << 5));
  DrawPlan(9);
  // Start pens: entry 0 colour 2 width 0.5, entry 5 colour 2 width 0.5, entry
  // 1 colour 7 width 0.8.
  std::vector<double> colors, widths;
  for (const JcdOp& op : dev.ops) {
    if (op.kind == JcdOp::SetColor) colors.push_back(op.args[0]);
    if (op.kind == JcdOp::SetPenWidth) widths.push_back(op.args[0]);
  }
  EXPECT_EQ(colors, (std::vector<double>{2, 2, 7, 7}));
  EXPECT_EQ(widths, (std::vector<double>{0.5, 0.5, 0.8, 0}));
  EXPECT_EQ(dev.Count(JcdOp::Text), 0);
  EXPECT_EQ(dev.Count(JcdOp::Dim), 0);
}

TEST_F(JunctionTest, WidthLayerDrawsTheWallOffsetsWithItsPen) {
  SetUpKind(9);
  DistinctPens();
  gPlanLayerSet = 1 << 7;
  DrawPlan(9);
  EXPECT_EQ(dev.PenWidths(), (std::vector<double>{7.1, 0}));
}

TEST_F(JunctionTest, ADrawingNeedsTheFrame) {
  SetUpKind(9);
  gMainScale = 0;
  dialogs.expect("尚未绘制图框，请先绘制图框，再绘制交岔点！");
  tVornJcd01 j;
  j.Draw();
  EXPECT_EQ(dev.Count(JcdOp::MoveTo), 0);
  EXPECT_EQ(dev.Count(JcdOp::LineTo), 0);
}

// Every straight that follows an arc of the plan leaves the arc along its
// tangent, in line mode: the tails and extensions run on along the roadways,
// in the mirrored half of a symmetric fork as well.
struct TangentCase {
  int kind;
  int side;
  double betaOffsetDeg;
};

class StraightsAfterArcs : public JunctionTest, public ::testing::WithParamInterface<TangentCase> {};

TEST_P(StraightsAfterArcs, RunOnAlongTheTangent) {
  const TangentCase c = GetParam();
  SetUpKind(c.kind, c.side, c.betaOffsetDeg);
  gExtensionOn = true;
  gPlanLayerSet = 0x37;
  DrawPlan(c.kind);

  int checked = 0;
  const auto& ops = dev.ops;
  for (size_t i = 0; i + 1 < ops.size(); ++i) {
    if (ops[i].kind != JcdOp::ArcAbout) continue;
    const double A = ops[i].args[0];
    const tPoint C{ops[i].args[1], ops[i].args[2]};
    const tPoint Q{ops[i + 1].args[0], ops[i + 1].args[1]};  // the arc's end
    size_t j = i + 2;
    while (j < ops.size() && ops[j].kind == JcdOp::LineMode) ++j;
    if (j >= ops.size() || ops[j].kind != JcdOp::LineTo) continue;
    const tPoint P{ops[j].args[0], ops[j].args[1]};
    if (Dist(P, Q) < 1e-3) continue;
    EXPECT_EQ(ops[j].mode, 0) << "a straight after an arc drawn as a tangent arc, op " << j;
    const double tangent = std::atan2(Q.y - C.y, Q.x - C.x) + (A > 0 ? kPi / 2 : -kPi / 2);
    const double dir = std::atan2(P.y - Q.y, P.x - Q.x);
    EXPECT_NEAR(std::remainder(dir - tangent, 2 * kPi), 0, 1e-6) << "op " << j;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

std::vector<TangentCase> TangentCases() {
  std::vector<TangentCase> v;
  for (int kind = 9; kind <= 16; ++kind)
    for (int side : {1, -1})
      for (double off : {0.0, -10.0, 6.0})
        // Kind 10 with one curve puts its nose on roadway 2's track centre
        // line, behind the end of the branch curve, so its track turns back
        // to the branch end there.
        if (kind != 10 || off >= 0) v.push_back({kind, side, off});
  return v;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, StraightsAfterArcs, ::testing::ValuesIn(TangentCases()),
                         [](const ::testing::TestParamInfo<TangentCase>& i) {
                           const TangentCase& c = i.param;
                           return "kind" + std::to_string(c.kind) + (c.side > 0 ? "_left" : "_right") +
                                  (c.betaOffsetDeg == 0   ? "_standard"
                                   : c.betaOffsetDeg < 0 ? "_oneCurve"
                                                         : "_longCurve");
                         });

// The double-track kinds shift the frame across so that the insertion point
// lies on the track nearer the C wall: where the first track line is drawn.
struct ShiftCase {
  int kind;
  int side;
  double sheetY;  // sheet mm of the first track point (frame corner at y 10, 1:100)
};

class DoubleTrackShift : public JunctionTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(DoubleTrackShift, PutsTheTrackWhereThePlacementSays) {
  const ShiftCase c = GetParam();
  SetUpKind(c.kind, c.side);
  gPlanLayerSet = 1 << 1;
  DrawPlan(c.kind);
  ASSERT_FALSE(dev.ops.empty());
  const JcdOp* first = nullptr;
  for (const JcdOp& op : dev.ops)
    if (op.kind == JcdOp::MoveTo) {
      first = &op;
      break;
    }
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->device.y, c.sheetY, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DoubleTrackShift,
                         ::testing::Values(ShiftCase{9, -1, 10}, ShiftCase{11, 1, 26},
                                           ShiftCase{11, -1, 10}, ShiftCase{12, 1, 10},
                                           ShiftCase{12, -1, 26}, ShiftCase{14, -1, 26},
                                           ShiftCase{16, -1, 26}, ShiftCase{15, 1, 26},
                                           ShiftCase{15, -1, 10}),
                         [](const ::testing::TestParamInfo<ShiftCase>& i) {
                           return "kind" + std::to_string(i.param.kind) +
                                  (i.param.side > 0 ? "_left" : "_right");
                         });

// The symmetric forks: beyond the nose the gross walls lie their support
// thickness outside the net walls: the branch's both walls and roadway 2's
// outer wall step to z3 at the nose section, roadway 2's nose-side wall runs
// at z2.  The ends of the four gross paths lie that far across the ends of
// the four net paths.
struct GrossCase {
  int kind;
  double betaOffsetDeg;
};

class SymmetricGrossWalls : public JunctionTest, public ::testing::WithParamInterface<GrossCase> {
 protected:
  // The last point of each path drawn with the layer alone.
  std::vector<tPoint> PathEnds(int kind, unsigned layers) {
    dev.ops.clear();
    gPlanLayerSet = layers;
    DrawPlan(kind);
    std::vector<tPoint> ends;
    tPoint last;
    bool open = false;  // a straight drawn by direction ends its path itself
    for (const JcdOp& op : dev.ops) {
      if (op.kind == JcdOp::MoveTo || op.kind == JcdOp::LineTo) {
        last = {op.args[0], op.args[1]};
        open = true;
      }
      if (op.kind == JcdOp::EndPath && open) {
        ends.push_back(last);
        open = false;
      }
    }
    return ends;
  }
};

TEST_P(SymmetricGrossWalls, WallsLieTheirSupportOutside) {
  const GrossCase c = GetParam();
  SetUpKind(c.kind, 1, c.betaOffsetDeg);
  gExtensionOn = true;
  gSupportZ2 = 250;
  gSupportZ3 = 80;
  const std::vector<tPoint> net = PathEnds(c.kind, 1 << 0), gross = PathEnds(c.kind, 1 << 2);
  ASSERT_EQ(net.size(), 4u);
  ASSERT_EQ(gross.size(), 4u);
  const double b = gBeta;
  // Branch left, roadway 2 right, branch right, roadway 2 left.
  const double across[4] = {b + kPi / 2, -b - kPi / 2, b - kPi / 2, kPi / 2 - b};
  const int z[4] = {80, 80, 80, 250};
  for (int i = 0; i < 4; ++i) {
    const tPoint expected = Polar(net[i], across[i], z[i]);
    ExpectNear(gross[i], expected.x, expected.y, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SymmetricGrossWalls,
                         ::testing::Values(GrossCase{13, 0}, GrossCase{13, -10}, GrossCase{13, 6},
                                           GrossCase{14, 0}, GrossCase{14, 6}, GrossCase{15, 0},
                                           GrossCase{15, -10}));

// A branch angle a hair above the nose angle, or above it by the tail's angle,
// leaves arcs through a few hundred-millionths of a radian.  On the screen
// (a canvas to draw on) such an arc has no sound circle; the plan draws it as
// no arc, without the device's message of a huge radius.
struct TinyArcCase {
  int kind;
  double aboveRad;  // beta - phi, or beta - phi - Delt
  bool pastTail;
};

class TinyArcsOnTheScreen : public JunctionTest,
                            public ::testing::WithParamInterface<TinyArcCase> {};

TEST_P(TinyArcsOnTheScreen, DrawWithoutAMessage) {
  const TinyArcCase c = GetParam();
  const platform::CanvasFactory previous = platform::SetCanvasFactory([](platform::Picture& p) {
    return std::make_unique<platform::RecordingCanvas>(p.width(), p.height());
  });
  testing_support::ShowScreenPicture(1600, 1200);
  tscreen screen;
  screen.Open();
  screen.Push(25, 10, 0, 1, 1);
  gDevFrameOrigin = screen.ToDevice(0, 0);
  screen.Push(0, 0, 0, 0.01, 0.01);
  gCurrentDevice = &screen;

  SetUpKind(c.kind);
  std::unique_ptr<tVornJcd00> j(NewPlaneJunction(c.kind));
  j->CalcLayout();
  const auto* s = dynamic_cast<const tJcdSymmetricFields*>(j.get());
  gBeta = (s ? s->NoseAngle : gNoseAngle) + (c.pastTail ? gDelt : 0) + c.aboveRad;
  gExtensionOn = true;
  gPlanLayerSet = 0x37;
  j->Draw();

  screen.Finish();
  gCurrentDevice = &dev;
  FreeScreenForm();
  gScreenFormShown = false;
  platform::SetCanvasFactory(previous);
}

std::vector<TinyArcCase> TinyArcCases() {
  std::vector<TinyArcCase> v;
  for (int kind = 9; kind <= 16; ++kind)
    for (double above : {1e-8, 2e-8, 5e-8, 2e-7})
      for (bool pastTail : {false, true}) v.push_back({kind, above, pastTail});
  return v;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, TinyArcsOnTheScreen, ::testing::ValuesIn(TinyArcCases()));

TEST_F(JunctionTest, SectionLinesEveryMetreUpToTheNoseSection) {
  SetUpKind(9);
  gPlanLayerSet = 1 << 4;
  DrawPlan(9);
  // The nose section lies at x = 10809: lines at 0 .. 9000, the last one
  // 1809 mm short of it, numbered 1 to 10.
  std::vector<std::string> numbers;
  std::vector<const JcdOp*> dims;
  for (const JcdOp& op : dev.ops) {
    if (op.kind == JcdOp::Text) numbers.push_back(op.text);
    if (op.kind == JcdOp::Dim && op.text == "offset") dims.push_back(&op);
  }
  ASSERT_EQ(numbers.size(), 10u);
  EXPECT_EQ(numbers.front(), "1");
  EXPECT_EQ(numbers.back(), "10");
  ASSERT_EQ(dims.size(), 2u);
  EXPECT_NEAR(dims[0]->args[0], gSectionX, 1e-9);
  EXPECT_NEAR(dims[0]->args[2], 9000, 1e-9);
  EXPECT_NEAR(dims[1]->args[0], 0, 1e-9);
  EXPECT_NEAR(dims[1]->args[1], -1300 - gSupportZ1, 1e-9);
}

TEST_F(JunctionTest, SectionLinesAreSkippedWithoutANoseSectionToDivideBy) {
  // Kind 16 with so wide a track distance that the nose angle clamps to 0: the
  // nose section lies at x = 0.
  SetUpKind(16, 1, 0, 3400);
  gPlanLayerSet = 0x37;
  DrawPlan(16);
  ASSERT_EQ(gNoseAngle, 0);
  ASSERT_EQ(gSectionX, 0);
  EXPECT_TRUE(dev.finite);
  EXPECT_EQ(dev.Count(JcdOp::Text), 0);
}

TEST_F(JunctionTest, SymmetricSectionsLabelNOnlyWhenTheWidthsDiffer) {
  const auto labels = [&] {
    std::vector<std::string> v;
    for (const JcdOp& op : dev.ops)
      if (op.kind == JcdOp::Text && !std::isdigit(static_cast<unsigned char>(op.text[0])))
        v.push_back(op.text);
    return v;
  };
  SetUpKind(13);
  gPlanLayerSet = 1 << 4;
  DrawPlan(13);  // B2 2800, B3 2700
  EXPECT_EQ(labels(), (std::vector<std::string>{"M", "W", "Q", "T", "N"}));
  dev.ops.clear();
  gWidthC3 = 1300;  // B3 = B2
  DrawPlan(13);
  EXPECT_EQ(labels(), (std::vector<std::string>{"M", "W", "Q", "T"}));
}

}  // namespace
