// Quvane: the program's entry.  It runs in its working folder, where it finds
// its reference and configuration files.
#include "kernel/VORNComm.h"
#include "platform/qt/QtApplication.h"
#include "shell/VornAbou.h"
#include "shell/VornStart.h"

int main(int argc, char** argv) {
  InitProgram();
  platform::qt::QtApplication app(argc, argv);
  InstallHooks();
  app.CreateForms(ProgramForms());
  gFormAbout->Show();
  return app.Run();
}
