// The dimension and label layers of the plane junctions: turnout, widths and
// wall offsets, lengths, arcs and radii, point labels.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>

#include "JcdTestSupport.h"

namespace {

// Distinct pens per layer entry: colour n mod 8, width n + 0.1 mm.
void DistinctPens() {
  for (int n = 0; n < kPlanLayerEntries; ++n) {
    gLayerColor[n] = uint8_t(n % 8);
    gLayerWidth[n] = 10 * n + 1;
  }
}
double PenOf(int entry) { return entry + 0.1; }

constexpr unsigned kEveryLayer = 0x07F7;  // bits 0 to 10 but the unused 3

bool Symmetric(int kind) { return kind >= 13 && kind <= 15; }

// What each kind draws beyond the shared rules: roadway 1's walls at the
// start, where the net outline draws them (for the example half-widths and
// xm 1600), and the radii of the turnout's angle mark and of the length
// layer's angle mark at T0 (0: none).
struct KindDims {
  int kind;
  double left, right;
  double turnoutMark, lengthsMark;
};

const KindDims kKinds[] = {
    {9, 1500, -1300, 1500, 0},    {10, 1500, -1300, 1500, 600}, {11, 1500, -2900, 1500, 0},
    {12, 3100, -1300, 1500, 0},   {13, 1500, -1300, 1000, 600}, {14, 3100, -1300, 1000, 600},
    {15, 2300, -2100, 0, 0},      {16, 3100, -1300, 0, 1500},
};

struct DimsCase {
  KindDims k;
  int side;
  bool oneCurve;  // beta 10 degrees below the dialog's: no second curve
};

void PrintTo(const DimsCase& c, std::ostream* os) {
  *os << "kind " << c.k.kind << (c.side > 0 ? " left" : " right")
      << (c.oneCurve ? " one curve" : " second curve");
}

class EveryLayer : public JunctionDialogTest, public ::testing::WithParamInterface<DimsCase> {};

TEST_P(EveryLayer, DrawsEachKindsDimensionsAndLabelsWithTheLayerPens) {
  const DimsCase c = GetParam();
  const int kind = c.k.kind;
  SetUpDesigned(kind, c.side);
  if (c.oneCurve) gBeta -= DegToRad(10);
  DistinctPens();
  gExtensionOn = true;
  gPlanLayerSet = kEveryLayer;
  const int depth = dev.Depth();
  const tMat before = dev.CurrentMatrix();
  std::unique_ptr<tVornJcd00> j = DrawPlan(kind);
  EXPECT_EQ(dev.Depth(), depth);
  EXPECT_EQ(dev.CurrentMatrix(), before);
  EXPECT_TRUE(dev.finite);
  ASSERT_EQ(gSecondCurve, !c.oneCurve);

  // Dimensions and labels come layer by layer, each with its layer's pen:
  // section lines (4), turnout (6), widths and wall offsets (7), lengths (8),
  // arcs (9), labels (10).
  const std::vector<double> order{PenOf(4), PenOf(6), PenOf(7), PenOf(8), PenOf(9), PenOf(10)};
  size_t at = 0;
  for (const DrawOp& op : dev.ops) {
    if (!op.IsDimension() && op.kind != DrawOp::TextCentred) continue;
    while (at < order.size() && std::abs(op.pen - order[at]) > 1e-9) ++at;
    ASSERT_LT(at, order.size()) << "a " << op.text << " out of its layer, pen " << op.pen;
  }

  // Turnout: its two lengths and its angle (the forks without a turnout
  // draw nothing and select no pen).
  const double al = gTurnoutAlpha;
  const auto marks = dev.Ops(DrawOp::AngleMark, PenOf(6));
  if (c.k.turnoutMark == 0) {
    EXPECT_TRUE(std::none_of(dev.ops.begin(), dev.ops.end(), [](const DrawOp& op) {
      return op.kind == DrawOp::SetPenWidth && std::abs(op.args[0] - PenOf(6)) < 1e-9;
    }));
  } else {
    EXPECT_EQ(dev.Ops(DrawOp::OffsetDim, PenOf(6)).size(), 2u);
    ASSERT_EQ(marks.size(), 1u);
    const DrawOp& m = *marks[0];
    EXPECT_DOUBLE_EQ(m.args[0], gTurnoutA);
    EXPECT_DOUBLE_EQ(m.args[2], c.k.turnoutMark);
    const double from = kind == 10 ? -al : (kind == 13 || kind == 14) ? -al / 2 : 0;
    EXPECT_NEAR(m.args[3], from, 1e-12);
    EXPECT_NEAR(m.args[4] - m.args[3], al, 1e-12);
  }

  // Widths: roadway 1's width between the walls the net outline draws, and
  // the offsets from its walls to its tracks adding up to it.
  std::vector<const DrawOp*> atStart;
  for (DrawOp::Kind what : {DrawOp::OffsetDim, DrawOp::AlignedDim})
    for (const DrawOp* d : dev.Ops(what, PenOf(7)))
      if (std::abs(d->args[0]) < 1e-9 && std::abs(d->args[2]) < 1e-9) atStart.push_back(d);
  ASSERT_GE(atStart.size(), 3u);
  const auto length = [](const DrawOp* d) { return std::abs(d->args[3] - d->args[1]); };
  std::sort(atStart.begin(), atStart.end(),
            [&](const DrawOp* a, const DrawOp* b) { return length(a) > length(b); });
  const double width = c.k.left - c.k.right;
  EXPECT_DOUBLE_EQ(length(atStart[0]), width);
  EXPECT_DOUBLE_EQ(std::max(atStart[0]->args[1], atStart[0]->args[3]), c.k.left);
  double offsets = 0, top = -1e9, bottom = 1e9;
  for (size_t i = 1; i < atStart.size(); ++i) {
    offsets += length(atStart[i]);
    top = std::max({top, atStart[i]->args[1], atStart[i]->args[3]});
    bottom = std::min({bottom, atStart[i]->args[1], atStart[i]->args[3]});
  }
  EXPECT_DOUBLE_EQ(offsets, width);
  EXPECT_DOUBLE_EQ(top, c.k.left);
  EXPECT_DOUBLE_EQ(bottom, c.k.right);

  // Lengths: "T0" where the branch's final straight meets the axis, and the
  // angle there where the kind marks it.
  const std::vector<std::string> lengthTexts = dev.CentredTexts(PenOf(8));
  EXPECT_EQ(lengthTexts, std::vector<std::string>{"T0"});
  const auto t0Marks = dev.Ops(DrawOp::AngleMark, PenOf(8));
  ASSERT_EQ(t0Marks.size(), c.k.lengthsMark == 0 ? 0u : 1u);
  if (!t0Marks.empty()) {
    EXPECT_DOUBLE_EQ(t0Marks[0]->args[0], j->XT0);
    EXPECT_DOUBLE_EQ(t0Marks[0]->args[2], c.k.lengthsMark);
    EXPECT_NEAR(t0Marks[0]->args[4], gBeta, 1e-12);
  }

  // Arcs: the radii and angles of the branch curve about K, the turnout's
  // angle with its radial line only where the curve starts turned by it, the
  // second curve's angle with a second curve, the second track's first curve
  // of kinds 12 and 14.
  const bool turned = kind != 10 && kind != 15 && kind != 16;
  const bool inner = kind == 12 || kind == 14;
  const size_t angles = 1 + turned + gSecondCurve + inner;
  const size_t radii = 2 + gSecondCurve + 2 * inner;
  EXPECT_EQ(dev.Ops(DrawOp::AngleDim, PenOf(9)).size(), angles);
  EXPECT_EQ(dev.Ops(DrawOp::RadiusDim, PenOf(9)).size(), radii);
  const tPoint K = jcd::CurveCentre();
  bool radialLine = false;
  for (size_t i = 0; i + 1 < dev.ops.size(); ++i) {
    const DrawOp& a = dev.ops[i];
    const DrawOp& b = dev.ops[i + 1];
    if (a.kind == DrawOp::MoveTo && b.kind == DrawOp::LineTo && std::abs(a.pen - PenOf(9)) < 1e-9 &&
        std::abs(a.args[0] - K.x) < 1e-6 && std::abs(b.args[0] - K.x) < 1e-6 &&
        std::abs(a.args[1] - K.y) < 1e-6 && std::abs(b.args[1] - (K.y - j->R / 2.0)) < 1e-6)
      radialLine = true;
  }
  EXPECT_EQ(radialLine, turned);

  // Labels: the track and wall end points; F only where the branch's wall
  // runs straight from E; the ends of roadway 2's walls for the symmetric
  // forks.
  std::multiset<std::string> expected{"U3", "U2", "U1", "U30", "U31", "C3", "D3", "E"};
  if (!gSecondCurve) expected.insert("F");
  if (Symmetric(kind)) expected.insert({"C2", "D2"});
  const std::vector<std::string> labels = dev.CentredTexts(PenOf(10));
  EXPECT_EQ(std::multiset<std::string>(labels.begin(), labels.end()), expected);
  EXPECT_EQ(gCurrentColor, 7);
}

std::vector<DimsCase> DimsCases() {
  std::vector<DimsCase> v;
  for (const KindDims& k : kKinds)
    for (int side : {1, -1})
      for (bool oneCurve : {false, true}) v.push_back({k, side, oneCurve});
  return v;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, EveryLayer, ::testing::ValuesIn(DimsCases()),
                         [](const ::testing::TestParamInfo<DimsCase>& i) {
                           const DimsCase& c = i.param;
                           return "kind" + std::to_string(c.k.kind) + (c.side > 0 ? "_left" : "_right") +
                                  (c.oneCurve ? "_oneCurve" : "_secondCurve");
                         });

// The symmetric forks measure the length to W only where roadway 2 and the
// branch differ in width.
struct LengthsCase {
  int kind;
  bool equalWidths;
};

void PrintTo(const LengthsCase& c, std::ostream* os) {
  *os << "kind " << c.kind << (c.equalWidths ? " B2 = B3" : " B2 != B3");
}

class SymmetricLengths : public JunctionDialogTest,
                         public ::testing::WithParamInterface<LengthsCase> {};

TEST_P(SymmetricLengths, MeasureToWOnlyWhenTheWidthsDiffer) {
  const LengthsCase c = GetParam();
  SetUpDesigned(c.kind);
  if (c.equalWidths) {
    // Kind 14's branch spans its second track as well.
    gWidthC3 = gWidthC2 - (c.kind == 14 ? gTrackXm1 : 0);
    gWidthD3 = gWidthD2;
  }
  gPlanLayerSet = 1 << 8;
  std::unique_ptr<tVornJcd00> j = DrawPlan(c.kind);
  ASSERT_EQ(gWidthB2 == gWidthB3, c.equalWidths);
  const auto dims = dev.Ops(DrawOp::OffsetDim);
  std::vector<double> rows;
  for (const DrawOp* d : dims) rows.push_back(d->args[4]);
  EXPECT_EQ(rows, c.equalWidths ? (std::vector<double>{1, 2.6, 3.4})
                                 : (std::vector<double>{1, 1.8, 2.6, 3.4}));
  // All from the start along the gross wall below W.
  for (const DrawOp* d : dims) {
    EXPECT_DOUBLE_EQ(d->args[0], 0);
    EXPECT_DOUBLE_EQ(d->args[1], gPointW.y - gSupportZ1);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SymmetricLengths,
                         ::testing::Values(LengthsCase{13, false}, LengthsCase{13, true},
                                           LengthsCase{14, false}, LengthsCase{14, true},
                                           LengthsCase{15, false}, LengthsCase{15, true}),
                         [](const ::testing::TestParamInfo<LengthsCase>& i) {
                           return "kind" + std::to_string(i.param.kind) +
                                  (i.param.equalWidths ? "_equalWidths" : "_widerRoadway2");
                         });

// The slider cuts the radius lines to start at a fraction of the radius and
// spaces the angle dimensions; the radius labels still read the radius the
// lines end on, about the second track's curve its own radius.
struct SliderCase {
  int kind;
  int position;  // -1: no dialog
  std::vector<std::string> radiusLabels;  // in drawing order, blanks left out
  double firstAngleRadius;                // of the first angle dimension about K
};

void PrintTo(const SliderCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " slider " << c.position;
}

class ArcSlider : public JunctionDialogTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(ArcSlider, CutsTheRadiusLinesAndLabelsTheWholeRadius) {
  const SliderCase c = GetParam();
  SetUpDesigned(c.kind);
  if (c.position < 0)
    gDlgPmJcd = nullptr;
  else
    dlg.TrackBar1.UserSetPosition(c.position);
  gPlanLayerSet = 1 << 9;
  std::unique_ptr<tVornJcd00> j = DrawPlan(c.kind);
  const double r = c.position < 0 ? 0 : c.position / 10.0;

  std::vector<std::string> labels;
  for (const DrawOp* d : dev.Ops(DrawOp::RadiusDim))
    if (d->text != " ") labels.push_back(d->text);
  EXPECT_EQ(labels, c.radiusLabels);
  const tPoint K = jcd::CurveCentre();
  for (const DrawOp* d : dev.Ops(DrawOp::RadiusDim))
    if (std::abs(d->args[0] - K.x) < 1e-9) {
      EXPECT_DOUBLE_EQ(d->args[2], r * j->R);
      EXPECT_DOUBLE_EQ(d->args[3], j->R);
    }
  const auto angles = dev.Ops(DrawOp::AngleDim);
  const auto aboutK = std::find_if(angles.begin(), angles.end(),
                                   [&](const DrawOp* d) { return std::abs(d->args[0] - K.x) < 1e-9; });
  ASSERT_NE(aboutK, angles.end());
  EXPECT_NEAR((*aboutK)->args[2], c.firstAngleRadius, 1e-6);
  // An arc through beta at the cut radius only with a cut (an arc through a
  // second point, ending on the cut radius about K).
  bool arcAtCut = false;
  for (const DrawOp& op : dev.ops)
    if (op.kind == DrawOp::LineTo && op.mode == kSegArc3P && r > 0 &&
        std::abs(Dist({op.args[0], op.args[1]}, K) - r * j->R) < 1e-6)
      arcAtCut = true;
  EXPECT_EQ(arcAtCut, r > 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ArcSlider,
    ::testing::Values(
        // Without the dialog the lines start at the centre and the angles lie
        // at a seventh of the radius.
        SliderCase{9, -1, {"R=20000"}, 20000.0 / 7},
        SliderCase{9, 5, {"R=20000"}, (0.5 + 5.0 / 70) * 20000},
        // About the second track's curve (R - xm) first, then about K (R + xm);
        // its angle dimensions come first and widen the spacing by 0.015.
        SliderCase{12, 5, {"R=20000", "R=21600"}, (0.5 + 5.0 / 70 + 0.015) * 21600},
        SliderCase{14, 0, {"R=20000", "R=21600"}, (1.0 / 7 + 0.015) * 21600}),
    [](const ::testing::TestParamInfo<SliderCase>& i) {
      return "kind" + std::to_string(i.param.kind) +
             (i.param.position < 0 ? std::string("_noDialog") : "_at" + std::to_string(i.param.position));
    });

TEST_F(JunctionDialogTest, TheSliderMovesTheSelectionStartAndKeepsItsEnd) {
  EXPECT_EQ(dlg.TrackBar1.Orientation(), platform::TTrackBarOrientation::trVertical);
  EXPECT_EQ(dlg.TrackBar1.Hint(), " 切断半径标注的比例");
  EXPECT_EQ(dlg.TrackBar1.SelStart(), 0);
  EXPECT_EQ(dlg.TrackBar1.SelEnd(), 10);
  dlg.TrackBar1.UserSetPosition(3);
  EXPECT_EQ(dlg.TrackBar1.SelStart(), 3);
  EXPECT_EQ(dlg.TrackBar1.SelEnd(), 10);
  const tArcDimCut cut = gPmJcdArcCut;
  EXPECT_DOUBLE_EQ(cut.R, 0.3);
  EXPECT_DOUBLE_EQ(cut.S, 0.1);
}

// Inside the second track's curve of kind 12 the dimensions keep to its own
// radius: the angle at Ci and the straight that joins it to the branch curve.
TEST_F(JunctionDialogTest, SecondTrackCurveIsMeasuredOnItsOwnRadius) {
  SetUpDesigned(12);
  dlg.TrackBar1.UserSetPosition(5);
  gPlanLayerSet = 1 << 9;
  DrawPlan(12);
  const tPoint Ci{gInnerStartX, gTrackXm1 + gInnerRadius};
  ASSERT_DOUBLE_EQ(gInnerRadius, 20000);
  const auto angles = dev.Ops(DrawOp::AngleDim);
  ASSERT_FALSE(angles.empty());
  EXPECT_DOUBLE_EQ(angles[0]->args[0], Ci.x);
  EXPECT_DOUBLE_EQ(angles[0]->args[1], Ci.y);
  EXPECT_NEAR(angles[0]->args[2], (0.45 + 5.0 / 70) * 20000, 1e-6);
  EXPECT_NEAR(angles[0]->args[4] - angles[0]->args[3], gTurnoutAlpha, 1e-12);
  // The tick dimension of the straight between the two curves: as long as it.
  const auto ticks = dev.Ops(DrawOp::OffsetDim);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_NEAR(Dist({ticks[0]->args[0], ticks[0]->args[1]}, {ticks[0]->args[2], ticks[0]->args[3]}),
              gInnerTangentB, 1e-6);
}

TEST_F(JunctionDialogTest, OneSidedWidthsOfKind9) {
  SetUpDesigned(9);
  gPlanLayerSet = 1 << 7;
  DrawPlan(9);
  // The large section T-W, roadway 2's and the branch's widths at their ends,
  // the clearance at the nose, and the letters of the large sections.
  std::vector<double> lengths;
  for (DrawOp::Kind what : {DrawOp::AlignedDim, DrawOp::OffsetDim})
    for (const DrawOp* d : dev.Ops(what)) {
      const double L = Dist({d->args[0], d->args[1]}, {d->args[2], d->args[3]});
      lengths.push_back(std::round(L));
    }
  std::sort(lengths.begin(), lengths.end());
  // Widths 5696 (TW), 2800 (roadways 1 and 2), 2600 (branch), 500 at the
  // nose; wall offsets 1500, 1300, 1300, 1500, 1200, 1400.
  EXPECT_EQ(lengths, (std::vector<double>{500, 1200, 1300, 1300, 1400, 1500, 1500, 2600, 2800, 2800,
                                          5696}));
  EXPECT_EQ(dev.CentredTexts(), (std::vector<std::string>{"T", "M", "W", "N", "Q"}));
}

}  // namespace
