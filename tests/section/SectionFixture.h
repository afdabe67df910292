#pragma once
// Common set-up of the section tests: the section state starts cleared and
// every message box must be scripted.

#include <gtest/gtest.h>

#include "platform/WorkDir.h"
#include "section/SecPara.h"
#include "support/ScriptedDialogs.h"

class SectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSection(); }
  void TearDown() override {
    platform::SetWorkDir({});
    ResetSection();
  }
  static void ResetSection() {
    gSecPara = {};
    gHolePara = {};
    gLayerSet = kSecLayersAtCreation;
    gCenterX = 0;
    gHaunchY = 0;
    gSecPerim = 0;
  }
  testing_support::ScriptedDialogs dialogs;
};
