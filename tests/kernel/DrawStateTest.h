#pragma once
// The fixture of the device tests: each test is a fresh run with an A3 sheet
// at 1:1, and draws on a recording device that maps as the screen does (a
// surface 1000 units high, y turned downwards).

#include <gtest/gtest.h>

#include "kernel/VORNComm.h"
#include "support/RecordingDevice.h"
#include "support/SheetAtScale.h"

using testing_support::DeviceMapping;
using testing_support::RecordingDevice;

class DrawStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRunState();
    testing_support::UseA3Sheet(1);
  }
  void TearDown() override { ResetRunState(); }
};
