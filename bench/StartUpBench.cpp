// The program's start-up up to its main window on the screen: the program's
// own entry (shell/app/main.cpp), step for step, ending as soon as the main
// window is exposed.  Timed as a whole process from outside, run in the
// working folder under a display server:
//
//   cd WORKING_FOLDER && xvfb-run -a /usr/bin/time -v bench_StartUpBench
//
// Target: the shown main window within 300 ms (the median of 10 runs).  It
// prints the milliseconds from its entry to the exposed window as well.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "kernel/VORNComm.h"
#include "platform/qt/QtApplication.h"
#include "shell/VORNmain.h"
#include "shell/VornAbou.h"
#include "shell/VornStart.h"

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  InitProgram();
  platform::qt::QtApplication app(argc, argv);
  InstallHooks();
  app.CreateForms(ProgramForms());
  gFormAbout->Show();

  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* main = gFormMain ? app.Host().window(*gFormMain) : nullptr;
    if (!main || !main->windowHandle() || !main->windowHandle()->isExposed()) return;
    std::printf("main window shown after %lld ms\n", static_cast<long long>(clock.elapsed()));
    QCoreApplication::exit(0);
  });
  poll.start();
  return app.Run();
}
