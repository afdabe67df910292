// The drawings of the inclined junctions: the plan's layers with their pens,
// texts and feature points, the gradient profile, the elevation table and the
// summary label.

#include <algorithm>
#include <cmath>

#include "XmTestSupport.h"

namespace {

// Distinct pens per layer entry: colour n mod 8, width n + 0.1 mm.
void DistinctPens() {
  for (int n = 0; n < kPlanLayerEntries; ++n) {
    gLayerColor[n] = uint8_t(n % 8);
    gLayerWidth[n] = 10 * n + 1;
  }
}

// The texts written with the pen of width w.
std::vector<std::string> TextsWithPen(const RecordingDevice& dev, double w) {
  std::vector<std::string> v;
  for (const DrawOp& op : dev.ops)
    if (op.IsText() && std::abs(op.pen - w) < 1e-12) v.push_back(op.text);
  return v;
}

std::vector<std::string> Marks(int from) {
  std::vector<std::string> v;
  for (int k = from; k >= 1; --k) v.push_back(std::to_string(k));
  return v;
}

int MarkCount(int kind) { return kind == 17 ? 4 : kind == 18 ? 5 : 8; }

std::string KindName(const ::testing::TestParamInfo<int>& info) {
  return "Kind" + std::to_string(info.param);
}

// ------------------------------------------------------------ the plan

class PlanLayers : public InclinedTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlanLayers, EveryLayerInOrderWithItsPenAndTheFeaturePointsLast) {
  const int kind = GetParam();
  SetUpKind(kind);
  DistinctPens();
  gPlanLayerSet = 0x0FFF;
  gExtensionOn = true;
  const int depth = dev.Depth();
  DrawPlan(kind);
  EXPECT_EQ(dev.Depth(), depth);
  EXPECT_TRUE(dev.finite);

  // Net outline, nose pillar, track, gross outline, section lines, turnout,
  // widths with the wall offsets, lengths, arcs (none for the straight kind
  // 17), point labels, the plain pen; then the feature points and the plain
  // pen again.
  std::vector<double> expected{0.1, 5.1, 1.1, 2.1, 4.1, 6.1, 7.1, 8.1};
  if (kind != 17) expected.push_back(9.1);
  for (double w : {10.1, 0.0, 11.1, 0.0}) expected.push_back(w);
  const std::vector<double> pens = dev.PenWidths();
  ASSERT_EQ(pens.size(), expected.size());
  for (size_t i = 0; i < pens.size(); ++i) EXPECT_NEAR(pens[i], expected[i], 1e-12) << i;
  EXPECT_EQ(gCurrentColor, 7);

  // The feature points count down to 1 like the profile's marks, each a big
  // circle at its leader's end and two small ones on the track.
  EXPECT_EQ(TextsWithPen(dev, 11.1), Marks(MarkCount(kind)));
  int circles = 0;
  for (const DrawOp& op : dev.ops) circles += op.kind == DrawOp::Circle && std::abs(op.pen - 11.1) < 1e-12;
  EXPECT_EQ(circles, 3 * MarkCount(kind));
  EXPECT_EQ(TextsWithPen(dev, 10.1), (std::vector<std::string>{"U3", "U2", "U1", "C3", "D3"}));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, PlanLayers, ::testing::Range(17, 21), KindName);

// Mirrored and at the start layer set the plan still draws only finite
// points; the branch's tracks end on the branch's end section.
TEST_P(PlanLayers, RightHandAtTheStartLayersIsFinite) {
  const int kind = GetParam();
  SetUpKind(kind, -1);
  gPlanLayerSet = 0x0023 | (1 << 11);
  DrawPlan(kind);
  EXPECT_TRUE(dev.finite);
  EXPECT_GT(dev.Count(DrawOp::LineTo), 10);
  EXPECT_EQ(dev.Dimensions().size(), 0u);
}

TEST_F(InclinedTest, LengthsAlongTheInclineShowBothLengths) {
  SetUpKind(17);
  gPlanLayerSet = (1 << 4) | (1 << 8);
  DrawPlan(17);
  for (const char* s : {"(15116)14204", "(17838)16762", "(722)", "(2000)", "(1116)", "(14000)13156"})
    EXPECT_NE(dev.FindText(s), nullptr) << s;
  // Section lines every metre: 0 to 14000, T standing at 15116.
  std::vector<std::string> sections;
  for (const std::string& t : dev.TextsWritten())
    if (t.front() == '(') sections.push_back(t);
  ASSERT_EQ(sections.size(), 15u);
  EXPECT_EQ(sections.front(), "(1)");
  EXPECT_EQ(sections.back(), "(15)");
  // The 10 m reference length below the sections.
  EXPECT_EQ(dev.Ops(DrawOp::OffsetDim).front()->args[2], 10000 * std::cos(DegToRad(20)));

  // On a level roadway the two lengths are one.
  dev.ops.clear();
  dlg->edtbate.setText("0");
  DrawPlan(17);
  EXPECT_NE(dev.FindText("(15178)15178"), nullptr);
  EXPECT_NE(dev.FindText("(17818)17818"), nullptr);
}

TEST_F(InclinedTest, TheHighTrackOfKindNineteenIsMeasuredAlongTheIncline) {
  SetUpKind(19);
  gPlanLayerSet = 1 << 6;
  DrawPlan(19);
  // Vertex to the vertical curve: the tangent and the straight after it.
  EXPECT_NE(dev.FindText("(2100)"), nullptr);
  EXPECT_NE(dev.FindText("(3462)3253"), nullptr);
  EXPECT_NE(dev.FindText("(3588)"), nullptr);
}

// The arc layer: the radius lines start at the slider's fraction of the
// radius, the cut arc is drawn from a fraction above 0.01.
TEST_F(InclinedTest, TheSliderCutsTheRadiusLines) {
  for (int kind : {18, 19, 20}) {
    SetUpKind(kind);
    gPlanLayerSet = 1 << 9;
    dev.ops.clear();
    DrawPlan(kind);
    auto radii = dev.Ops(DrawOp::RadiusDim);
    ASSERT_EQ(radii.size(), 2u) << kind;
    EXPECT_EQ(radii[0]->text, "(R=12000)");
    EXPECT_EQ(radii[0]->args[2], 0);  // from the centre
    EXPECT_EQ(dev.Count(DrawOp::ArcThrough), 0);

    dlg->TrackBar1.setPosition(10);
    dev.ops.clear();
    DrawPlan(kind);
    radii = dev.Ops(DrawOp::RadiusDim);
    ASSERT_EQ(radii.size(), 2u);
    EXPECT_NEAR(radii[0]->args[2], radii[0]->args[3], 1e-9) << kind;
    EXPECT_EQ(dev.Count(DrawOp::ArcThrough), 1) << kind;
    dlg->TrackBar1.setPosition(0);
  }
  // Kind 19's angle of alpha1, from the radial line up from the centre to the
  // curve's end, lies on the curve's radius with the slider at its top.
  SetUpKind(19);
  dlg->TrackBar1.setPosition(10);
  dev.ops.clear();
  auto j = DrawPlan(19);
  const tPoint K{gCurveCentre.y * std::cos(DegToRad(20)), gCurveCentre.x};
  const tPoint CE{j->CurveEnd.x * std::cos(DegToRad(20)), j->CurveEnd.y};
  const DrawOp* alpha = dev.FindText("(14°15'0\")");
  ASSERT_NE(alpha, nullptr);
  EXPECT_NEAR(alpha->args[2], Dist(K, CE), 1e-6);
  EXPECT_NEAR(alpha->args[3], kPi / 2, 1e-12);
  EXPECT_NEAR(alpha->args[4], Dir(K, CE), 1e-12);
  EXPECT_LT(alpha->args[4] - alpha->args[3], DegToRad(15));
  // The cut arc spans the same angle, on the curve's side of the centre.
  for (const DrawOp& op : dev.ops)
    if (op.kind == DrawOp::ArcThrough) {
      const double a = Dir(K, {op.args[0], op.args[1]});
      EXPECT_GT(a, kPi / 2);
      EXPECT_LT(a, alpha->args[4]);
    }
}

TEST_F(InclinedTest, SectionLinesStopAtTheNoseSection) {
  // A nose section less than 2 m from the switch point: the line at x = 0.
  SetUpKind(17);
  auto j = Layout(17);
  gPlanLayerSet = 1 << 4;
  for (double Tx : {1999.0, 1000.0, 0.5}) {
    gPointT.x = Tx;
    dev.ops.clear();
    j->DrawMeterSections();
    EXPECT_EQ(dev.TextsWritten().front(), "(1)");
    EXPECT_EQ(dev.TextsWritten()[1], "T") << Tx;
  }
  // A nose section that is no number draws nothing rather than loop.
  for (double Tx : {std::nan(""), double(INFINITY), 0.0}) {
    gPointT.x = Tx;
    dev.ops.clear();
    j->DrawMeterSections();
    EXPECT_EQ(dev.Drawn(), 0) << Tx;
  }
}

// ------------------------------------------------------------ the profile

class Profiles : public InclinedTest, public ::testing::WithParamInterface<int> {};

TEST_P(Profiles, MarksCountDownAndTheTracksEndWhereTheyMust) {
  const int kind = GetParam();
  SetUpKind(kind);
  DistinctPens();
  const int depth = dev.Depth();
  auto j = DrawProfilePart(kind, false);
  EXPECT_EQ(dev.Depth(), depth);
  EXPECT_TRUE(dev.finite);
  std::vector<std::string> marks;
  for (const std::string& t : dev.TextsWritten())
    if (t.size() == 1 && t >= "1" && t <= "8") marks.push_back(t);
  EXPECT_EQ(marks, Marks(MarkCount(kind)));

  // The track paths, drawn with the track pen; the first starts up the
  // incline from the switch point.
  std::vector<DrawOp> track;
  for (const DrawOp& op : dev.ops)
    if ((op.kind == DrawOp::MoveTo || op.kind == DrawOp::LineTo) && std::abs(op.pen - 1.1) < 1e-12)
      track.push_back(op);
  ASSERT_FALSE(track.empty());
  const double beta = DegToRad(20);
  EXPECT_NEAR(track[0].args[0], -gExtLen1 * std::cos(beta), 1e-9);
  EXPECT_NEAR(track[0].args[1], gExtLen1 * std::sin(beta), 1e-9);
  const auto& S = j->ProfileS;
  const auto& Z = j->ProfileZ;
  int atClosing = 0;
  for (const DrawOp& op : track)
    atClosing += op.kind == DrawOp::LineTo && std::abs(op.args[0] - S[8]) < 1e-9 && std::abs(op.args[1] - Z[8]) < 1e-9;
  if (kind >= 19) {
    EXPECT_EQ(atClosing, 2) << "both tracks end at the closing point";
    const std::string lzd = kind == 20 ? " 到闭合点距离Lzd=24594" : " 到闭合点距离Lzd=24446";
    const DrawOp* dim = dev.FindText(lzd);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->args[3] - dim->args[2], 10000);
  } else {
    // The single track ends level, 1000 beyond its vertical curve, then on
    // the storage grade.
    EXPECT_EQ(dev.Count(DrawOp::Forward), 1);
    EXPECT_NE(dev.FindText("LZ"), nullptr);
    EXPECT_NE(dev.FindText("0.011"), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, Profiles, ::testing::Range(17, 21), KindName);

TEST_F(InclinedTest, SingleTrackBandsNameTheGradesAndLengths) {
  SetUpKind(18);
  DrawProfilePart(18, false);
  for (const char* s : {"线路坡度", "线路长度", "20°0'0\"", "3462", "3588", "Kp=2981", "1000"})
    EXPECT_NE(dev.FindText(s), nullptr) << s;
  EXPECT_NE(dev.FindText("KpD=" + RoundText(12000 * std::asin(std::sin(DegToRad(20)) *
                                                               std::cos(DegToRad(28.481205583535873))))),
            nullptr);
  dev.ops.clear();
  SetUpKind(17);
  DrawProfilePart(17, false);
  EXPECT_EQ(dev.Ops(DrawOp::AngleDim).size(), 0u) << "no angle dimension of the straight layout's curve";
}

// ------------------------------------------------------------ the table

TEST_F(InclinedTest, ElevationTableOfKindTwenty) {
  SetUpKind(20);
  DrawProfilePart(20, true);
  const auto cell = [&](double x, double y) -> std::string {
    for (const DrawOp& op : dev.ops)
      if (op.kind == DrawOp::TableText && op.args[0] == x && op.args[1] == y) return op.text;
    return "(none)";
  };
  struct Cell {
    double x, y;
    const char* text;
  };
  // Relative elevations of the high track (points 0, 1, 2, 4, 5) and of the
  // low one (3, 6, 7) above point 7, lengths, the headings.
  for (const Cell& c : {Cell{33, 36, "6893"}, {53, 36, "5709"}, {73, 36, "3372"}, {113, 36, "1054"},
                        {133, 36, "500"}, {93, 15, "1185"}, {153, 15, "554"}, {173, 15, "0"},
                        {43, 29, "3462"}, {63, 29, "7050"}, {13, 44, "测点号"}, {33, 44, "8"},
                        {173, 44, "1"}})
    EXPECT_EQ(cell(c.x, c.y), c.text) << c.x << "," << c.y;
  // Every text in the table font of 4 mm, in the colour the layout chose.
  for (const DrawOp& op : dev.ops)
    if (op.kind == DrawOp::TableText) {
      EXPECT_EQ(op.tableHeight, 4) << op.text;
      EXPECT_EQ(op.color, 2) << op.text;
    }
}

TEST_F(InclinedTest, ElevationTableOfKindNineteenKeepsEachPointInItsColumn) {
  SetUpKind(19);
  auto j = DrawProfilePart(19, true);
  const auto& Z = j->ProfileZ;
  std::vector<std::string> low;
  for (const DrawOp& op : dev.ops)
    if (op.kind == DrawOp::TableText && op.args[1] == 15 && op.text != "相对标高") low.push_back(op.text);
  // Points 6 and 7 under their marks 2 and 1.
  ASSERT_EQ(low.size(), 2u);
  EXPECT_EQ(low[0], RoundText(Z[6] - Z[7]));
  EXPECT_EQ(low[1], "0");
  EXPECT_NE(dev.FindText("3462"), nullptr);
  for (const DrawOp& op : dev.ops)
    if (op.kind == DrawOp::TableText && op.text == "0") {
      EXPECT_EQ(op.args[0], 173);
    }
  for (const DrawOp& op : dev.ops)
    if (op.kind == DrawOp::TableText) {
      EXPECT_EQ(op.tableHeight, 4) << op.text;
    }
}

TEST_F(InclinedTest, SingleTrackTablesAreTheFrameAlone) {
  for (int kind : {17, 18}) {
    SetUpKind(kind);
    dev.ops.clear();
    DrawProfilePart(kind, true);
    EXPECT_EQ(dev.Count(DrawOp::TableText), 13) << kind;
    EXPECT_GT(dev.Count(DrawOp::LineTo), 20);
  }
}

// ------------------------------------------------------------ the label

TEST_F(InclinedTest, SummaryLabelOfKindTwenty) {
  SetUpKind(20);
  tVornxmJcd04 j;
  j.DrawSummaryTable();
  std::vector<std::string> shown;
  double height = 0;
  int colour = -1;
  // The table writes its rows from the bottom up.
  for (const DrawOp& op : dev.ops)
    if (op.kind == DrawOp::TableText && op.text != " ") {
      shown.insert(shown.begin(), op.text);
      height = op.tableHeight;
      colour = op.color;
    }
  const std::vector<std::string> expected{"a1=14°15'0\"", "a2=14°15'0\"", "T2=30°1'10\"", "B=20°0'0\"",
                                          "Rp=12000",     "T=1500",       "KP=2985"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(height, 350);  // 3.5 mm at 1:100
  EXPECT_EQ(colour, 2);
}

TEST_F(InclinedTest, TheStraightLayoutsLabelHasNoCurve) {
  SetUpKind(17);
  tVornxmJcd01 j;
  j.DrawSummaryTable();
  EXPECT_NE(dev.FindText("T=0"), nullptr);
  EXPECT_NE(dev.FindText("KP=0"), nullptr);
  EXPECT_NE(dev.FindText("a2=0°0'0\""), nullptr);
}

}  // namespace
