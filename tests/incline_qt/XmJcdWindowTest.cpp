// The inclined-junction dialog as a real window, headless: a typed
// inclination updates the turning angle the dialog shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "incline/XmJcd.h"
#include "kernel/VORNComm.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtForms.h"
#include "support/QtApp.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// Sends one key press per character straight to the widget, with key code 0, so the edit takes the
// character from the event's text. sendEvent delivers synchronously: each edit is handled before
// the next key goes in.
void TypeInto(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
  }
}

TEST(InclinedDialogWindow, TypingTheInclinationUpdatesTheTurningAngle) {
  testing_support::EnsureQtApp();
  testing_support::TempDir dir;
  dir.write("dc.dat", "DK624-4-12 3462 3588\r\n");
  platform::SetWorkDir(dir.path());
  InitSharedState();
  platform::qt::QtFormHost host;
  platform::FormHost* previous = platform::InstallFormHost(&host);
  {
    testing_support::ScriptedDialogs dialogs;  // no box may come up
    auto dlg = std::make_unique<TDlgXmjcd>();
    gDlgXmjcd = dlg.get();
    gObjectKind = okVornXmJcd3;
    gXmJcdKind = okVornXmJcd3;
    dlg->Show();
    QApplication::processEvents();
    QWidget* win = host.window(*dlg);
    ASSERT_NE(win, nullptr);
    auto* bate = win->findChild<QLineEdit*>("edtbate");
    auto* thita = win->findChild<QLineEdit*>("edtThita20");
    ASSERT_NE(bate, nullptr);
    ASSERT_NE(thita, nullptr);
    // The inclination shown on activation, replaced as the user types over it.
    EXPECT_EQ(bate->text(), "20.000");
    bate->setFocus();
    // With the old text selected the first key replaces it; otherwise the digits would join
    // "20.000".
    bate->selectAll();
    TypeInto(bate, "25");
    QApplication::processEvents();
    EXPECT_EQ(bate->text(), "25");
    // The turnout angle 14.25 degrees seen in plan: atan(tan 14.25 / cos 25) = atan(0.25397 /
    // 0.90631) = 15.654.
    EXPECT_EQ(thita->text(), "15.654");
    EXPECT_NEAR(RadToDeg(gInclineBeta), 25, 1e-12);
    EXPECT_EQ(win->findChild<QLineEdit*>("EdtAlf2")->text(), "14.250");
    // Cleared while dlg still lives, since the block's end destroys it.
    gDlgXmjcd = nullptr;
  }
  // host is a local, so it must be uninstalled before it goes out of scope.
  platform::InstallFormHost(previous);
  // No event loop runs here, and processEvents leaves deleteLater requests pending, so they are
  // delivered explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::SetWorkDir("");
  InitSharedState();
}

}  // namespace
