// The plane junction and the curved roadway drawn from the design state
// alone, no dialog created: the cut of their arc dimensions and their layers
// are what the state holds, each drawing taking its own dialog's cut; and
// each dialog's slider keeps its own cut in the state.

#include <memory>
#include <string>
#include <vector>

#include "RoadwayTestSupport.h"
#include "kernel/VornHooks.h"

namespace {

// Cuts that no drawing below may take: another dialog's.
constexpr tArcDimCut kOtherCut{0.9, 0.01};

struct CutCase {
  const char* name;
  int kind;
  // Where the radius lines start and where the first angle dimension lies,
  // as shares of the radius, with the cut {0.4, 0.2}.
  double startShare;
  double angleShare;
  friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class PlanFromState : public RoadwayTest, public ::testing::WithParamInterface<CutCase> {
 protected:
  void SetUp() override {
    RoadwayTest::SetUp();
    ASSERT_EQ(gDlgPmJcd, nullptr);
    ASSERT_EQ(gFrmARC, nullptr);
    ASSERT_EQ(gDlgXmjcd, nullptr);
  }

  // The case's drawing with its own cut set to Cut, the other dialogs' to
  // kOtherCut, and the layers in Layers.
  void Draw(const CutCase& c, tArcDimCut Cut, tPlanLayerSet Layers) {
    gPmJcdArcCut = gXmJcdArcCut = gArcTunnelCut = kOtherCut;
    dev.ops.clear();
    if (c.kind == okVornArcTunnel) {
      gObjectKind = okVornArcTunnel;
      gCurveRadius = 12000;
      gArcTheta = DegToRad(60);
      gWidthC1 = gWidthD1 = 1300;
      gArcTrackCount = 2;
      gTrackXm1 = 1900;
      gArcTunnelCut = Cut;
      gPlanLayerSet = Layers;
      DrawRoad(new tArcTunnel);
    } else {
      SetUpKind(c.kind);
      gCurveRadius = 20000;
      gPmJcdArcCut = Cut;
      gPlanLayerSet = Layers;
      DrawPlan(c.kind);
    }
  }
};

TEST_P(PlanFromState, TakesItsOwnCutAndItsLayersFromTheState) {
  const CutCase c = GetParam();
  Draw(c, {0.4, 0.2}, 1 << 9);
  const auto radii = dev.Ops(DrawOp::RadiusDim);
  ASSERT_GE(radii.size(), 2u);
  for (const DrawOp* d : radii) EXPECT_NEAR(d->args[2], c.startShare * d->args[3], 1e-6) << d->text;
  const auto angles = dev.Ops(DrawOp::AngleDim);
  ASSERT_FALSE(angles.empty());
  EXPECT_NEAR(angles[0]->args[2], c.angleShare * radii[0]->args[3], 1e-6);
  // The start values of the state: the lines from the centre, the angles a
  // seventh of the radius out.
  Draw(c, tArcDimCut{}, 1 << 9);
  for (const DrawOp* d : dev.Ops(DrawOp::RadiusDim)) EXPECT_EQ(d->args[2], 0) << d->text;
  EXPECT_NEAR(dev.Ops(DrawOp::AngleDim)[0]->args[2], radii[0]->args[3] / 7, 1e-6);

  // Every layer but the arcs': no radius is drawn.
  Draw(c, {0.4, 0.2}, 0x07FF & ~(1 << 9));
  EXPECT_TRUE(dev.Ops(DrawOp::RadiusDim).empty());
  EXPECT_FALSE(dev.ops.empty());
}

INSTANTIATE_TEST_SUITE_P(Drawings, PlanFromState,
                         ::testing::Values(
                             // r R and (r + s) R about the branch curve's centre.
                             CutCase{"plane junction kind 9", 9, 0.4, 0.6},
                             // 0.9 r R and (0.9 r + s) R about the curve's centre.
                             CutCase{"curved roadway", okVornArcTunnel, 0.36, 0.56}),
                         testing_support::CaseName());

// The widths of the large sections go into the state before the page is
// asked to show them; without a dialog nothing else happens.
TEST_F(JunctionTest, TheLargeSectionWidthsAreStateTheHookShows) {
  SetUpKind(9);
  gCurveRadius = 20000;
  std::unique_ptr<tVornJcd00> j(NewPlaneJunction(9));
  ASSERT_TRUE(j->Layout());
  std::vector<double> shown;
  int heights = 0;
  gHooks.ShowActiveLargeSectionWidths = [&] { shown = {gWidthTN, gWidthTW, gWidthTMW}; };
  gHooks.ShowActiveArchHeights = [&] { ++heights; };
  tVornJcd00::GetWidths(j.get());
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_GT(shown[0], 0);
  EXPECT_NEAR(shown[1], Dist(gPointT, gPointW), 1e-9);
  EXPECT_NEAR(shown[2], Dist(gPointT, gPointM) + gPointM.y - gPointW.y, 1e-9);
  EXPECT_EQ(heights, 0);
  tVornJcd00::GetArchHeights();
  EXPECT_EQ(heights, 1);
}

// Each plan dialog's slider keeps its own cut: from its creation, when its
// thumb moves and when the dialog is shown; the other dialog's stays.
TEST_F(JunctionTest, EachSliderKeepsItsOwnDialogsCut) {
  gPmJcdArcCut = gArcTunnelCut = kOtherCut;
  TDlgPmJcd plane;
  EXPECT_DOUBLE_EQ(gPmJcdArcCut.R, 0);
  EXPECT_DOUBLE_EQ(gPmJcdArcCut.S, 1.0 / 7);
  EXPECT_DOUBLE_EQ(gArcTunnelCut.R, kOtherCut.R);
  TfrmARC curve;
  EXPECT_DOUBLE_EQ(gArcTunnelCut.R, 0);

  plane.TrackBar1.UserSetPosition(3);
  EXPECT_DOUBLE_EQ(gPmJcdArcCut.R, 0.3);
  EXPECT_DOUBLE_EQ(gPmJcdArcCut.S, 0.1);
  EXPECT_DOUBLE_EQ(gArcTunnelCut.R, 0);
  curve.TrackBar1.UserSetPosition(6);
  EXPECT_DOUBLE_EQ(gArcTunnelCut.R, 0.6);
  EXPECT_DOUBLE_EQ(gArcTunnelCut.S, 4.0 / 70);
  EXPECT_DOUBLE_EQ(gPmJcdArcCut.R, 0.3);

  // Shown, each dialog writes its slider's cut again.
  gPmJcdArcCut = gArcTunnelCut = kOtherCut;
  plane.Show();
  EXPECT_DOUBLE_EQ(gPmJcdArcCut.R, 0.3);
  EXPECT_DOUBLE_EQ(gArcTunnelCut.R, kOtherCut.R);
  curve.Show();
  EXPECT_DOUBLE_EQ(gArcTunnelCut.R, 0.6);
  plane.Hide();
  curve.Hide();
}

}  // namespace
