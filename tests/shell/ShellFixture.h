#pragma once
// The program started as at a user's start-up, without the window system:
// the twelve windows over a temporary working folder seeded with the shipped
// configuration files, scripted message boxes, a recording AutoCAD link and
// recording canvases for the picture window.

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
#include "support/RecordingDdeClient.h"
#include "support/ScriptedDialogs.h"
#include "ShippedData.h"
#include "support/TempDir.h"

// A device that draws nothing and keeps, in sheet millimetres (its base level
// is the identity), every straight segment with its pen, and every table text
// with the height asked for.
class tSheetProbe : public tDevNone {
 public:
  struct Segment {
    tPoint from, to;
    double pen;
  };
  struct CellText {
    std::string text;
    tPoint at;
    double height;
  };

  void SetPenWidth(double W) override {
    tDevNone::SetPenWidth(W);
    pen = W;
  }
  void MoveTo(double X, double Y) override {
    tDevNone::MoveTo(X, Y);
    last = Transform(X, Y);
  }
  void LineTo(double X, double Y) override {
    tDevNone::LineTo(X, Y);
    const tPoint p = Transform(X, Y);
    segments.push_back({last, p, pen});
    last = p;
  }
  void SetTableFont(const std::string& FontName, double H) override {
    tDevNone::SetTableFont(FontName, H);
    if (FontName.size() > 2) fonts.push_back(FontName);
    if (H > 0) height = H;
  }
  void TableText(const std::string& S, double X, double Y) override {
    texts.push_back({S, Transform(X, Y), height});
  }

  std::vector<Segment> segments;
  std::vector<CellText> texts;
  std::vector<std::string> fonts;
  double pen = 0, height = 0;
  tPoint last;
};

class ShellFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::UseShippedData(dir);
    gMainScale = 0;  // its value at load; the start-up steps do not set it
    // The AutoCAD link's own state lives as long as the program: each test is
    // a fresh run of it.
    gAcadLayersMade = false;
    gAcadCommandCount = 0;
    gAcadArcRun = false;
    gWhzFile.reset();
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
    InitSharedState();
    InitLists();
    gPickEditX = gPickEditY = nullptr;
  }

  // Connects the device of the button, as the user does.
  void Connect(platform::TSpeedButton& button) {
    button.UserClick();
    gFormMain->spdInit.UserClick();
  }
  // Connects a probe as the current device (kind: what the shell believes).
  tSheetProbe& ConnectProbe(tDeviceKind kind = dkNone) {
    gFormMain->spdNone.UserClick();
    gFormMain->spdInit.UserClick();
    auto* probe = new tSheetProbe;
    delete gCurrentDevice;
    gCurrentDevice = probe;
    gFramedDevice = nullptr;
    gDeviceInUse = gSelectedDevice = kind;
    probe->Open();
    return *probe;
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
