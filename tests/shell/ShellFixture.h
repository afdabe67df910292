#pragma once
// The program started as at a user's start-up, without the window system:
// a fresh run of the twelve windows over a temporary working folder seeded
// with the shipped configuration files, scripted message boxes, a recording
// AutoCAD link, a recording printer and recording canvases for the picture
// window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VornAcad.h"
#include "kernel/VornDevi.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"
#include "kernel/VornGrph.h"
#include "kernel/VORNScrn.h"
#include "platform/Printer.h"
#include "platform/RecordingCanvas.h"
#include "platform/WorkDir.h"
#include "shell/VORNmain.h"
#include "shell/VornStart.h"
#include "section/suprtdlg.h"
#include "shell/vornfram.h"
#include "support/DeviceInPlace.h"
#include "support/RecordingDdeClient.h"
#include "support/RecordingDevice.h"
#include "support/ScriptedDialogs.h"
#include "ShippedData.h"
#include "support/TempDir.h"

using testing_support::RecordingDevice;

class ShellFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::UseShippedData(dir);
    // Each test is a fresh run of the program, whatever an earlier one left.
    ResetRunState();
    // Pages go to a recording printer, whatever printer an earlier test left.
    previousPrinter_ = platform::InstallPrinter(std::make_unique<platform::RecordingPrinter>());
    previousFactory_ = platform::SetCanvasFactory([this](platform::Picture& p) {
      auto c = std::make_unique<CountingCanvas>(p.width(), p.height(), whitened);
      canvas = c.get();
      return std::unique_ptr<platform::Canvas>(std::move(c));
    });
  }
  void TearDown() override {
    FreeForms();
    platform::SetCanvasFactory(previousFactory_);
    platform::InstallPrinter(std::move(previousPrinter_));
    platform::SetWorkDir("");
    ResetRunState();
  }

  // Connects the device of the button, as the user does.
  void Connect(platform::TSpeedButton& button) {
    button.UserClick();
    gFormMain->spdInit.UserClick();
  }
  // Connects the null device as the user does, the connect command making a
  // recording device in its place: its base level is the sheet.
  RecordingDevice& ConnectRecordingDevice() {
    RecordingDevice* made = testing_support::ConnectInPlaceOfNull<RecordingDevice>();
    EXPECT_EQ(gCurrentDevice, made);
    return *made;
  }

  testing_support::TempDir dir;
  testing_support::ScriptedDialogs dialogs;
  testing_support::RecordingDdeClient link;
  platform::RecordingCanvas* canvas = nullptr;
  int whitened = 0;  // pictures cleared, on any canvas made

 private:
  class CountingCanvas : public platform::RecordingCanvas {
   public:
    CountingCanvas(int w, int h, int& count) : RecordingCanvas(w, h), count_(count) {}
    void Whiten() override {
      ++count_;
      RecordingCanvas::Whiten();
    }

   private:
    int& count_;
  };

  platform::CanvasFactory previousFactory_;
  std::unique_ptr<platform::Printer> previousPrinter_;
};

// Started in SetUp.
class Shell : public ShellFiles {
 protected:
  void SetUp() override {
    ShellFiles::SetUp();
    StartProgram();
  }
};
