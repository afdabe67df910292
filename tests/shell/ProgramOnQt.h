#pragma once
// The program through the Qt binding, headless, as its start brings it up: the
// shipped reference files in the test's folder as the working folder, a
// fresh run, the program initialised with its hooks and forms, the main
// window shown, every message box scripted.  Going out of scope frees the
// forms (the device and the picture window before the application's),
// leaves the folder and starts a fresh run again.
//
//   testing_support::ProgramOnQt program;
//   gFormMain->spdInit.UserClick();
//   QWidget* frame = program.app.Host().window(*gDlgFram);
//   program.dialogs.expect("...");

#include "ShippedData.h"
#include "kernel/VORNComm.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtApplication.h"
#include "shell/VORNmain.h"
#include "shell/VornStart.h"
#include "support/QtApp.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace testing_support {

class ProgramOnQt {
  // Before the application: the folder and the fresh run it starts in.
  struct Folder {
    Folder() {
      EnsureQtApp();
      UseShippedData(dir);
      ResetRunState();
    }
    ~Folder() {
      platform::SetWorkDir("");
      ResetRunState();
    }
    TempDir dir;
  };

 public:
  ProgramOnQt() : app(argc_, argv_) {
    InitProgram();
    InstallHooks();
    app.CreateForms(ProgramForms());
    gFormMain->Show();
  }
  ~ProgramOnQt() { FreeForms(); }
  ProgramOnQt(const ProgramOnQt&) = delete;
  ProgramOnQt& operator=(const ProgramOnQt&) = delete;

 private:
  Folder folder_;
  int argc_ = 1;
  char name_[7] = "quvane";
  char* argv_[2] = {name_, nullptr};

 public:
  platform::qt::QtApplication app;
  ScriptedDialogs dialogs;  // after the application: no real boxes
};

}  // namespace testing_support
