#pragma once
// Common set-up of the section tests: the kernel's run state and the section
// state start as at program start, and every message box must be scripted.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kernel/VORNComm.h"
#include "platform/WorkDir.h"
#include "section/SecPara.h"
#include "section/VornSupt.h"
#include "support/ScriptedDialogs.h"

class SectionTest : public ::testing::Test {
 protected:
  // The dialog writes its placement, scale and layers into the kernel's
  // shared state (gAng0, gScaleNum, ...): a test that leaves them changed
  // must not move the next one's drawing.
  void SetUp() override {
    ResetRunState();
    ResetSection();
  }
  void TearDown() override {
    platform::SetWorkDir({});
    ResetRunState();
    ResetSection();
  }
  static void ResetSection() {
    gSecPara = {};
    gHolePara = {};
    gLayerSet = kSecLayersAtCreation;
    gCenterX = 0;
    gHaunchY = 0;
    gSecPerim = 0;
    gSecDrawInputs.reset();
    ClearDrawnHoles();
  }
  testing_support::ScriptedDialogs dialogs;
};

namespace section_test {

constexpr double kPi = std::numbers::pi;
inline double Rad(double deg) { return deg * kPi / 180; }
inline double Deg(double rad) { return rad * 180 / kPi; }
inline double Dist(const tPoint& a, const tPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Distance of point p from the line through a and b.
inline double LineDistance(const tPoint& p, const tPoint& a, const tPoint& b) {
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / Dist(a, b);
}

}  // namespace section_test
