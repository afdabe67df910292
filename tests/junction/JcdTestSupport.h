#pragma once
// Test support for the plane junctions: a fixture with the reference files of
// the examples (turnouts DK618-4-12 and DC618-3-12, standard half-widths 1-1-1
// and 2-1-1), a fresh run and a sheet frame at 1:100 on a recording device.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "junction/VornJCD.h"
#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornList.h"
#include "platform/WorkDir.h"
#include "support/CaseNames.h"
#include "support/LargeSectionHooks.h"
#include "support/RecordingDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/SheetAtScale.h"
#include "support/TempDir.h"

using testing_support::DrawOp;
using testing_support::RecordingDevice;

// Standard turning angles of the example inputs (degrees), as the dialog
// computes them: R 15000, xm 1600, D2 1500, C3 1200 (D3 = D2 for the
// symmetric kinds).
inline double StandardBetaDeg(int kind) {
  switch (kind) {
    case 9: case 11: return 41.676;
    case 10: return 27.426;
    case 12: return 39.624;
    case 13: return 31.874;
    case 14: return 30.201;
    case 15: return 27.177;
    default: return 33.319;
  }
}

// The words of a case's name: the kind, the side it opens to, how far the
// branch turns past its standard angle.
inline std::string KindWord(int kind) { return "kind" + std::to_string(kind); }
inline std::string SideWord(int side) { return side > 0 ? "left" : "right"; }
inline std::string BetaWord(double betaOffsetDeg) {
  return betaOffsetDeg == 0 ? "standard" : betaOffsetDeg < 0 ? "oneCurve" : "longCurve";
}

// A junction of a kind opening to a side, its branch turned by the standard
// angle plus an offset: 0 the standard angle, -10 no second curve, +6 a long
// one.
struct KindCase {
  int kind;
  int side;
  double betaOffsetDeg;
  friend void PrintTo(const KindCase& c, std::ostream* os) {
    *os << KindWord(c.kind) << '_' << SideWord(c.side) << '_' << BetaWord(c.betaOffsetDeg);
  }
};

class JunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("dc.dat", "DK618-4-12 3400 3600\r\nDC618-3-12 2800 3000\r\n");
    dir.write("jcd.dat",
              "1-1-1 1300 1500 1300 1500 1200 1400\r\n2-1-1 1300 1500 1300 1500 1200 1400\r\n");
    platform::SetWorkDir(dir.path());
    ResetRunState();
    testing_support::UseA3Sheet(0.01);
    gCurrentDevice = &dev;
    dev.Open();
    testing_support::PushFrame(dev);
    dev.ops.clear();
  }
  void TearDown() override {
    ResetRunState();
    platform::SetWorkDir("");
  }

  // The design state of a junction of the kind with the example inputs;
  // betaOffsetDeg turns the branch further (or less) than the standard angle.
  void SetUpKind(int kind, int side = 1, double betaOffsetDeg = 0, int xm = 1600) {
    gPmJcdKind = tObjectKind(kind);
    gObjectKind = gPmJcdKind;
    gJunctionType = kind - 8;
    gOpeningSide = side;
    gWidthC1 = 1300, gWidthD1 = 1500, gWidthC2 = 1300, gWidthD2 = 1500;
    gWidthC3 = 1200, gWidthD3 = (kind >= 13 && kind <= 15) ? 1500 : 1400;
    gCurveRadius = 15000;
    gTrackXm1 = (kind == 9 || kind == 10 || kind == 13) ? 0 : xm;
    gTrackGauge = 600;
    gRailType = 18;
    gTurnoutRadiusM = 12;
    if (kind == 13 || kind == 14) {
      gTurnoutKind = tkDC;
      gFrogNo = 3;
    } else {
      gTurnoutKind = tkDK;  // kinds 15 and 16 have none; whatever is chosen is ignored
      gFrogNo = 4;
    }
    const int r = gCurveRadius + ((kind == 12 || kind == 14) ? gTrackXm1 : 0);
    gDelt = double(gTailLen) / r;
    gBeta = DegToRad(StandardBetaDeg(kind) + betaOffsetDeg);
  }

  // The plan drawn as the dialog draws it: placement pushed, Prepare, Draw,
  // popped.
  std::unique_ptr<tVornJcd00> DrawPlan(int kind) {
    std::unique_ptr<tVornJcd00> j(NewPlaneJunction(kind));
    const double r = gScale / gMainScale;
    dev.Push(gX0, gY0, gAng0, r, gOpeningSide * r);
    j->Prepare();
    j->Draw();
    dev.Pop();
    return j;
  }

  testing_support::TempDir dir;
  testing_support::ScriptedDialogs dialogs;
  RecordingDevice dev;
};

// The fixture with the plane-junction dialog in place: the branch angle as
// the dialog computes it (CalcBranchAngle into edtbate), the arc dimensions
// cut by its slider, the layout's widths written into the page 大断面 of the
// active window.
class JunctionDialogTest : public JunctionTest {
 protected:
  void SetUp() override {
    JunctionTest::SetUp();
    testing_support::InstallActivePageHooks();
    gDlgPmJcd = &dlg;
  }
  void TearDown() override {
    gDlgPmJcd = nullptr;
    JunctionTest::TearDown();
  }
  // The example inputs with R 20000 and the dialog's branch angle (kind 9:
  // 36.207 degrees).
  void SetUpDesigned(int kind, int side = 1) {
    SetUpKind(kind, side);
    gCurveRadius = 20000;
    CalcBranchAngle(dlg.edtbate);
  }
  TDlgPmJcd dlg;
};

inline void ExpectNear(const tPoint& p, double x, double y, double tol = 0.5) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}
