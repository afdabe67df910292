// Quvane: the program's entry.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quvane");
  QWidget window;
  window.setWindowTitle("Quvane");
  window.resize(640, 375);
  window.show();
  return app.exec();
}
