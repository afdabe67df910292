#pragma once
// A user's hands on the Qt windows of a headless test: finding a widget by
// its control's name, letting Qt deliver what is pending, typing into an edit.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace testing_support {

// The widget of the named control inside the window; a failure when absent.
template <class W>
W* Child(QWidget* window, const char* name) {
  W* w = window->findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Lets Qt deliver the events pending (and those they post).
inline void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Types into the edit as from the keyboard: the old text selected and
// replaced, one key after the other.
inline void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &release);
  }
  Settle();
}

}  // namespace testing_support
