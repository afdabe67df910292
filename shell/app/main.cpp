// Quvane: the program's entry.
#include <QApplication>
#include <QWidget>

#include "kernel/VORNComm.h"
#include "kernel/VornList.h"

int main(int argc, char** argv) {
  // Start-up steps 1 and 2: the design state's start values, both lists empty.
  InitSharedState();
  InitLists();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quvane");
  QWidget window;
  window.setWindowTitle("Quvane");
  window.resize(640, 375);
  window.show();
  return app.exec();
}
