#pragma once
// The one Qt application object of a Qt test program, made on first use
// (fonts, painting on printers and images need it).  Safe to call from any
// test in any order.

#include <QApplication>

namespace testing_support {

inline void EnsureQtApp() {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
}

}  // namespace testing_support
