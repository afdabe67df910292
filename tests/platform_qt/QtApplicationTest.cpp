// The application object: forms created in order, the main form first, the
// event loop ending when the main form closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/qt/QtApplication.h"
#include "support/QtApp.h"
#include "support/ScriptedDialogs.h"

using namespace platform;

namespace {

std::vector<std::string> gMade;

struct TFormA : TForm {
  TFormA() : TForm("FormA") {
    gMade.push_back("A");
    OnCreate = [] { gMade.push_back("A created"); };
  }
  TLabel Label1{*this, "Label1", "主窗口"};
};
struct TFormB : TForm {
  TFormB() : TForm("FormB") {
    gMade.push_back("B");
    Show();  // visible from start-up
  }
};
struct TFormC : TForm {
  TFormC() : TForm("FormC") { gMade.push_back("C"); }
};

TEST(QtApplication, CreatesTheFormsInOrderAndRunsUntilTheMainFormCloses) {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  testing_support::ScriptedDialogs dialogs;
  gMade.clear();
  qt::QtApplication app(argc, argv);
  TFormB* b = nullptr;
  app.CreateForms({[] { return CreateForm<TFormA>(); },
                   [&b] {
                     auto f = CreateForm<TFormB>();
                     b = f.get();
                     return f;
                   },
                   [] { return CreateForm<TFormC>(); }});
  EXPECT_EQ(gMade, (std::vector<std::string>{"A", "A created", "B", "C"}));
  ASSERT_EQ(app.Forms().size(), 3u);
  TForm* main = app.Forms()[0].get();
  EXPECT_EQ(Application().MainForm(), main);

  bool seenWhileRunning = false;
  QTimer::singleShot(0, [&] {
    seenWhileRunning = app.Host().window(*main) && app.Host().window(*main)->isVisible() && b->Visible() &&
                       !app.Forms()[2]->Visible();
    app.Host().window(*main)->close();  // the user closes the main window
  });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(seenWhileRunning);
  EXPECT_TRUE(Application().Terminated());
  Application().resetTerminated();
}

TEST(QtApplication, ClosingTheMainFormEndsTheLoopWhileOtherFormsAreOpen) {
  // Two other forms are visible (a design dialog and the picture window, say):
  // the program still ends when the user closes the main window.
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  testing_support::ScriptedDialogs dialogs;
  qt::QtApplication app(argc, argv);
  app.CreateForms({[] { return CreateForm<TFormA>(); }, [] { return CreateForm<TFormB>(); },
                   [] { return CreateForm<TFormC>(); }});
  TForm* main = app.Forms()[0].get();
  app.Forms()[2]->Show();

  bool ended = false;
  QTimer::singleShot(0, [&] { main->Close(); });
  QTimer::singleShot(2000, [&] {
    if (!ended) QCoreApplication::exit(1);  // the loop would otherwise run on
  });
  const int rc = app.Run();
  ended = true;
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(Application().Terminated());
  Application().resetTerminated();
}

TEST(QtApplication, QtsOwnDialogTextsAreChinese) {
  // The printer set-up dialog and the file dialogs are Qt's: with Qt's zh_CN
  // catalogue installed their buttons and labels read in Chinese.
  const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm";
  if (!QFileInfo::exists(catalogue)) GTEST_SKIP() << "Qt's zh_CN catalogue is not installed";
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  qt::QtApplication app(argc, argv);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "取消");
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print").toStdString(), "打印");
}

}  // namespace
