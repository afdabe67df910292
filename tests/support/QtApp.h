#pragma once
// The one Qt application object of a Qt test program, made on first use
// (fonts, painting on printers and images need it).  Safe to call from any
// test in any order.
//
// Every program that includes this header also filters Qt's messages from its
// start: the warnings a headless run always gives (the offscreen platform
// plugin's "This plugin does not support ...", no XDG_RUNTIME_DIR) are
// dropped, and any other warning or critical message fails the test that
// caused it.  A test that provokes one on purpose allows it for a scope:
//
//   testing_support::AllowQtWarning allowed("QPainter::begin(): Returned false");
//
// Debug and info messages pass through as Qt prints them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

namespace qt_messages {

struct State {
  std::mutex mutex;
  std::vector<QString> allowed;  // beginnings of the messages allowed now
  QtMessageHandler previous = nullptr;
};

inline State& Messages() {
  static State state;
  return state;
}

// Said by every headless run, whatever the test does.
inline bool AlwaysExpected(const QString& message) {
  if (message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return true;
  return message.startsWith("This plugin does not support ") &&
         QGuiApplication::platformName() == "offscreen";
}

inline void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  State& s = Messages();
  if (type == QtWarningMsg || type == QtCriticalMsg) {
    if (AlwaysExpected(message)) return;
    {
      std::lock_guard lock(s.mutex);
      if (std::any_of(s.allowed.begin(), s.allowed.end(),
                      [&](const QString& a) { return message.startsWith(a); }))
        return;
    }
    ADD_FAILURE() << "unexpected Qt " << (type == QtWarningMsg ? "warning" : "critical message")
                  << ": " << message.toStdString();
    return;
  }
  if (s.previous) s.previous(type, context, message);
}

inline bool Install() {
  Messages().previous = qInstallMessageHandler(&Filter);
  return true;
}

inline const bool installed = Install();

}  // namespace qt_messages

// Allows the warnings that begin with `beginning` while it lives.
class AllowQtWarning {
 public:
  explicit AllowQtWarning(const char* beginning) : beginning_(QString::fromUtf8(beginning)) {
    std::lock_guard lock(qt_messages::Messages().mutex);
    qt_messages::Messages().allowed.push_back(beginning_);
  }
  ~AllowQtWarning() {
    auto& s = qt_messages::Messages();
    std::lock_guard lock(s.mutex);
    s.allowed.erase(std::find(s.allowed.begin(), s.allowed.end(), beginning_));
  }
  AllowQtWarning(const AllowQtWarning&) = delete;
  AllowQtWarning& operator=(const AllowQtWarning&) = delete;

 private:
  QString beginning_;
};

inline void EnsureQtApp() {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
}

}  // namespace testing_support
