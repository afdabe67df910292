// The inclined junctions drawn from the design state alone, no dialog
// created: the cut of the Rp curve's dimensions and the layers are what the
// state holds, the large sections go into the state and to the hook; and the
// dialog's slider keeps its cut in the state.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "incline/VornXm.h"
#include "incline/XmJcd.h"
#include "kernel/VORNComm.h"
#include "kernel/VornHooks.h"
#include "platform/WorkDir.h"
#include "support/CaseNames.h"
#include "support/RecordingDevice.h"
#include "support/SheetAtScale.h"
#include "support/TempDir.h"

namespace {

using testing_support::DrawOp;

class XmFromState : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("dc.dat", "DK624-4-12 3462 3588\r\n");
    platform::SetWorkDir(dir.path());
    ResetRunState();
    testing_support::UseA3Sheet(0.01);
    gCurrentDevice = &dev;
    dev.Open();
    testing_support::PushFrame(dev);
    ASSERT_EQ(gDlgXmjcd, nullptr);
  }
  void TearDown() override {
    ResetRunState();
    platform::SetWorkDir("");
  }

  // The example junction of the kind (19 or 20: two turnouts DK624-4-12,
  // beta 20 degrees, tracks 1600 apart), its angles as a stored design
  // holds them.
  void SetUpKind(int kind) {
    gObjectKind = gXmJcdKind = tObjectKind(kind);
    gWidthC1 = gWidthC2 = gWidthC3 = 1200;
    gWidthD1 = gWidthD2 = gWidthD3 = 1400;
    gXmTrackXm = 1600;
    LookupTurnout(tkDK, kInclineTurnoutGauge, gXmRailType1, gXmFrogNo1, gXmTurnoutRadius1, gXmTurnoutA1,
                  gXmTurnoutB1, gXmAlpha1);
    LookupTurnout(tkDK, kInclineTurnoutGauge, gXmRailType2, gXmFrogNo2, gXmTurnoutRadius2, gXmTurnoutA2,
                  gXmTurnoutB2, gXmAlpha2);
    const double cb = std::cos(gInclineBeta);
    gXmTheta1 = std::atan(std::tan(gXmAlpha1) / cb);
    gXmTheta2 = std::atan(std::tan(gXmAlpha1 + gXmAlpha2) / cb);
  }
  void DrawPlan(int kind, tPlanLayerSet Layers) {
    gPlanLayerSet = Layers;
    std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(kind));
    dev.ops.clear();
    tPushGuard placement(gX0, gY0, gAng0, 1, gOpeningSide);
    j->Prepare();
    j->Draw();
  }

  testing_support::TempDir dir;
  testing_support::RecordingDevice dev;
};

// Kind 19 measures its angle alpha1 at the cut plus the spacing; kind 20
// takes the cut alone.  The plane junctions' and the curve's cuts are never
// the inclined junction's.
TEST_F(XmFromState, TheRpCurveIsCutAsTheStateSays) {
  for (int kind : {19, 20}) {
    SCOPED_TRACE(kind);
    SetUpKind(kind);
    gPmJcdArcCut = gArcTunnelCut = {0.9, 0.01};
    gXmJcdArcCut = {0.5, 0.1};
    DrawPlan(kind, 1 << 9);
    const auto radii = dev.Ops(DrawOp::RadiusDim);
    ASSERT_EQ(radii.size(), 2u);
    EXPECT_EQ(radii[0]->text, "(R=12000)");
    for (const DrawOp* d : radii) EXPECT_NEAR(d->args[2], 0.5 * d->args[3], 1e-6);
    if (kind == 19) {
      const auto angles = dev.Ops(DrawOp::AngleDim);
      ASSERT_EQ(angles.size(), 1u);
      EXPECT_NEAR(angles[0]->args[2], 0.6 * radii[1]->args[3], 1e-6);
    }

    gXmJcdArcCut = {};
    DrawPlan(kind, 1 << 9);
    for (const DrawOp* d : dev.Ops(DrawOp::RadiusDim)) EXPECT_EQ(d->args[2], 0);

    // Every layer but the arcs': no radius.
    DrawPlan(kind, 0x07FF & ~(1 << 9));
    EXPECT_TRUE(dev.Ops(DrawOp::RadiusDim).empty());
    EXPECT_FALSE(dev.ops.empty());
  }
}

// The layout puts the large sections' widths into the state, then asks the
// hook to show them: without the dialog it is the only one asked.
TEST_F(XmFromState, TheLayoutShowsItsLargeSectionsThroughTheHook) {
  SetUpKind(19);
  int shown = 0;
  double widthTW = 0;
  gHooks.ShowInclinedLargeSections = [&] {
    ++shown;
    widthTW = gWidthTW;
  };
  int activeAsked = 0;
  gHooks.ShowActiveLargeSectionWidths = gHooks.ShowActiveArchHeights = [&] { ++activeAsked; };
  std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(19));
  j->CalcLayout();
  j->AfterCalc();
  EXPECT_EQ(shown, 1);
  EXPECT_GT(widthTW, 0);
  EXPECT_NEAR(widthTW, Dist(gPointT, gPointW), 1e-9);
  EXPECT_EQ(activeAsked, 0);
}

TEST_F(XmFromState, TheDialogsSliderKeepsItsCut) {
  gXmJcdArcCut = {0.9, 0.01};
  TDlgXmjcd dlg;
  EXPECT_DOUBLE_EQ(gXmJcdArcCut.R, 0);
  EXPECT_DOUBLE_EQ(gXmJcdArcCut.S, 1.0 / 7);
  dlg.TrackBar1.UserSetPosition(4);
  EXPECT_DOUBLE_EQ(gXmJcdArcCut.R, 0.4);
  EXPECT_DOUBLE_EQ(gXmJcdArcCut.S, 6.0 / 70);
  gXmJcdArcCut = {};
  dlg.Show();
  EXPECT_DOUBLE_EQ(gXmJcdArcCut.R, 0.4);
  dlg.Hide();
}

}  // namespace
