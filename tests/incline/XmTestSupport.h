#pragma once
// Test support for the inclined junctions: the recording device logging the
// path operations, pens, circles, texts and dimensions in the local frame of
// the call (dimensions are logged, not drawn), and a fixture with the example
// inputs: turnout DK624-4-12 (a 3462, b 3588) for both turnouts, beta 20
// degrees, xm 1600 for the double track, Rp = Rsg = Rsd = 12000, id 0.011,
// ig 0.009, every roadway C 1200 and D 1400, the typed turning angle of kind
// 18 30 degrees; the dialog computes the angles, and a sheet frame at 1:100
// stands on the logging device.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "incline/VornXm.h"
#include "incline/XmJcd.h"
#include "kernel/VORNComm.h"
#include "kernel/VornList.h"
#include "platform/WorkDir.h"
#include "support/LargeSectionHooks.h"
#include "support/RecordingDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using testing_support::DrawOp;
using testing_support::RecordingDevice;

class InclinedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("dc.dat", "DK624-4-12 3462 3588\r\n");
    platform::SetWorkDir(dir.path());
    InitSharedState();
    InitLists();
    testing_support::InstallLargeSectionHooks(gDlgXmjcd);
    gDlgXmjcd = dlg.get();
    gCurrentDevice = &dev;
    dev.Open();
    // The sheet frame: the inner frame's corner, then 1:100.
    dev.Push(25, 10, 0, 1, 1);
    gDevFrameOrigin = dev.ToDevice(0, 0);
    dev.Push(0, 0, 0, 0.01, 0.01);
    gDevPoint00 = dev.ToDevice(0, 0);
    gDevPoint11 = dev.ToDevice(1, 1);
    gScale = 0.01;
    gMainScale = 0.01;
    dev.ops.clear();
  }
  void TearDown() override {
    delete gCurrentObject;
    gCurrentObject = nullptr;
    gCurrentDevice = nullptr;
    gDlgXmjcd = nullptr;
    ResetHooks();
    ClearPointList();
    ClearRecordList();
    platform::SetWorkDir("");
  }

  // The design state of the example junction of the kind, the angles as the
  // dialog computes them.
  void SetUpKind(int kind, int side = 1) {
    gObjectKind = tObjectKind(kind);
    gXmJcdKind = gObjectKind;
    gOpeningSide = side;
    gWidthC1 = gWidthC2 = gWidthC3 = 1200;
    gWidthD1 = gWidthD2 = gWidthD3 = 1400;
    gXmTrackXm = (kind == 19 || kind == 20) ? 1600 : 0;
    if (kind == 18) gXmTheta2 = DegToRad(30);
    dlg->calculate();
  }

  // The plan drawn as the dialog draws it: placement pushed, Prepare, Draw,
  // popped.
  std::unique_ptr<tVornxmJcd00> DrawPlan(int kind) {
    std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(kind));
    const double r = gScale / gMainScale;
    dev.Push(gX0, gY0, gAng0, r, gOpeningSide * r);
    j->Prepare();
    j->Draw();
    dev.Pop();
    return j;
  }
  // The gradient profile or the elevation table, at the profile scale.
  std::unique_ptr<tVornxmJcd00> DrawProfilePart(int kind, bool table) {
    std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(kind));
    const double p = 1 / gMainScale;
    dev.Push(0, 0, 0, p, p);
    j->CalcLayout();
    j->AfterCalc();
    if (table)
      j->DrawElevationTable();
    else
      j->DrawGradientProfile();
    dev.Pop();
    return j;
  }
  // The layout alone.
  std::unique_ptr<tVornxmJcd00> Layout(int kind) {
    std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(kind));
    j->CalcLayout();
    j->AfterCalc();
    return j;
  }

  testing_support::TempDir dir;
  testing_support::ScriptedDialogs dialogs;
  std::unique_ptr<TDlgXmjcd> dlg = std::make_unique<TDlgXmjcd>();
  // Every call logged as the drawing code makes it; dimensions are logged,
  // not drawn.
  RecordingDevice dev{testing_support::DeviceMapping::Sheet, testing_support::Logging::Calls};
};

inline void ExpectNear(const tPoint& p, double x, double y, double tol = 0.01) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}
