#pragma once
// The program started through the Qt binding as at a user's start-up,
// headless: a fresh run over a temporary working folder seeded with the
// shipped files, every message box and file dialog scripted.  When it goes,
// the windows are freed and the working folder and the run state are put back.
//
//   QtProgram program;
//   QWidget* main = program.Window(*gFormMain);
//   program.dialogs.expect("...");

#include <gtest/gtest.h>

#include <QWidget>

#include "kernel/VORNComm.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtApplication.h"
#include "shell/VORNmain.h"
#include "shell/VornStart.h"
#include "support/QtApp.h"
#include "support/ScriptedDialogs.h"
#include "ShippedData.h"
#include "support/TempDir.h"

class QtProgram {
 public:
  QtProgram() {
    InitProgram();
    InstallHooks();
    app_.CreateForms(ProgramForms());
    EXPECT_NE(gFormMain, nullptr);
    if (gFormMain) gFormMain->Show();
  }
  ~QtProgram() { FreeForms(); }  // the device and picture window before the application's forms
  QtProgram(const QtProgram&) = delete;
  QtProgram& operator=(const QtProgram&) = delete;

  // The window of a form; nullptr while it has never been shown.
  QWidget* Window(platform::TForm& Form) { return app_.Host().window(Form); }
  platform::qt::QtApplication& app() { return app_; }

 private:
  // A fresh run over the folder, and back to an empty one afterwards.
  struct tRun {
    explicit tRun(const testing_support::TempDir& Dir) {
      testing_support::EnsureQtApp();
      testing_support::UseShippedData(Dir);
      ResetRunState();
    }
    ~tRun() {
      platform::SetWorkDir("");
      ResetRunState();
    }
  };
  static inline int argc_ = 1;
  static inline char name_[] = "quvane";
  static inline char* argv_[] = {name_, nullptr};

 public:
  testing_support::TempDir dir;

 private:
  tRun run_{dir};
  platform::qt::QtApplication app_{argc_, argv_};

 public:
  testing_support::ScriptedDialogs dialogs;  // after the application: no real boxes
};
