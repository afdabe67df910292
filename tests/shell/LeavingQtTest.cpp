// Leaving the program and clearing the stored drawings through the Qt
// binding, headless, as a user's keys and clicks reach them: nothing held only
// in memory goes without a question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "ProgramOnQt.h"
#include "kernel/VORNComm.h"
#include "kernel/VornList.h"
#include "shell/vornfram.h"
#include "support/QtUser.h"

namespace {

using platform::MsgResult;

constexpr const char* kLeaveQuestion = "内存中的图件和未存盘的断面设计将丢失！\r你决定退出吗？";

QWidget* Window(testing_support::ProgramOnQt& program, platform::TForm& form) {
  QWidget* w = program.app.Host().window(form);
  EXPECT_NE(w, nullptr) << form.Name();
  return w;
}

// The keys pressed while the window is the active one, as the keyboard
// delivers them (shortcuts first).
void PressKeys(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  window->activateWindow();
  QApplication::setActiveWindow(window);
  testing_support::Settle();
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
  testing_support::Settle();
}

// Alt+X is 退出(&X)'s accelerator and its shortcut at once: it ends the
// program through the question, as the close box does.
TEST(LeavingOnQt, AltXAndTheCloseBoxAskWhileDrawingsAreStored) {
  testing_support::ProgramOnQt program;
  QWidget* main = Window(program, *gFormMain);
  ASSERT_NE(main, nullptr);
  testing_support::Settle();
  AddRecord();

  program.dialogs.expect(kLeaveQuestion, MsgResult::Cancel);
  PressKeys(main, Qt::Key_X, Qt::AltModifier, "x");
  program.dialogs.verifyDone();
  EXPECT_FALSE(platform::Application().Terminated());
  EXPECT_TRUE(main->isVisible());

  program.dialogs.expect(kLeaveQuestion, MsgResult::Cancel);
  main->close();
  testing_support::Settle();
  program.dialogs.verifyDone();
  EXPECT_FALSE(platform::Application().Terminated());
  EXPECT_TRUE(main->isVisible());

  program.dialogs.expect(kLeaveQuestion, MsgResult::OK);
  PressKeys(main, Qt::Key_X, Qt::AltModifier, "x");
  program.dialogs.verifyDone();
  EXPECT_TRUE(platform::Application().Terminated());
  EXPECT_NE(gRecordList, nullptr) << "nothing is cleared on the way out";
}

// 重新设计图件 asks before the stored drawings go; Cancel keeps them and
// draws no frame.
TEST(LeavingOnQt, RedesigningAsksBeforeTheStoredDrawingsGo) {
  testing_support::ProgramOnQt program;
  DrawingRecord* stored = AddRecord();
  ConnPoint* end = AddPoint(1300, 0, 1500, 1000, 2000, 0, 100);
  gFormMain->spdInit.UserClick();
  ASSERT_TRUE(gDlgFram->Visible());
  testing_support::Settle();
  auto* redesign = Window(program, *gDlgFram)->findChild<QLabel*>("Label15");
  ASSERT_NE(redesign, nullptr);
  ASSERT_TRUE(redesign->isVisible());
  EXPECT_EQ(redesign->text(), QString::fromUtf8("重新设计图件"));

  program.dialogs.expect("注意：存放在链表中的图形数据全部清除！\r你决定了吗？", MsgResult::Cancel);
  testing_support::Click(redesign);
  testing_support::Settle();
  program.dialogs.verifyDone();
  ASSERT_FALSE(program.dialogs.shown().empty());
  EXPECT_EQ(program.dialogs.shown().back().title, "警告1+0");
  EXPECT_EQ(gRecordList, stored);
  EXPECT_EQ(gPointList, end);
  EXPECT_TRUE(redesign->isVisible());
  EXPECT_EQ(gMainScale, 0.0) << "no frame drawn";
}

}  // namespace
