// Saving and loading a section design through the Qt binding, headless, as
// a user does it: design a section, save it with the main window's button
// under the proposed name, change the design, and load the saved one back
// with 取巷道断面参数.
//
// With QUVANE_SHOT_DIR set, the data-exchange dialog is saved there as a
// picture (data-exchange.png) with the section text in its memo, and the
// two exchange texts beside it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "ProgramOnQt.h"
#include "kernel/VORNComm.h"
#include "platform/WorkDir.h"
#include "section/DataExch.h"
#include "section/suprtdlg.h"
#include "shell/VORNmain.h"
#include "shell/vornfram.h"
#include "support/QtUser.h"

namespace {

using testing_support::Child;
using testing_support::Settle;
using testing_support::Type;

// The texts the user reads in the edits of a window, by name.
std::map<std::string, std::string> EditTexts(QWidget* window, std::initializer_list<const char*> names) {
  std::map<std::string, std::string> texts;
  for (const char* n : names)
    if (auto* e = Child<QLineEdit>(window, n)) texts[n] = e->text().toStdString();
  return texts;
}

TEST(DataExchQt, TheMainWindowSavesTheSectionAndLoadsItBack) {
  testing_support::ProgramOnQt program;
  const char* shots = std::getenv("QUVANE_SHOT_DIR");
  Settle();
  QWidget* main = program.app.Host().window(*gFormMain);
  ASSERT_NE(main, nullptr);

  // A section of the user's: a wider floor, more holes in the top of the
  // perimeter, and the roadway's azimuth in the frame dialog's section table.
  gFormMain->itmHDDM.Click();
  Settle();
  QWidget* dlg = program.app.Host().window(*gDlgSupport);
  ASSERT_NE(dlg, nullptr);
  Type(Child<QLineEdit>(dlg, "edtB1"), "4000");
  Type(Child<QLineEdit>(dlg, "edtTopHoles"), "12");
  gDlgFram->Show();
  Settle();
  QWidget* frame = program.app.Host().window(*gDlgFram);
  ASSERT_NE(frame, nullptr);
  Type(Child<QLineEdit>(frame, "edtFR3"), "45°");
  const std::initializer_list<const char*> sectionEdits = {"edtB1", "edtH1", "edtNetS", "edtGroS", "edtsupport",
                                                           "edtTopHoles", "edtTopDist"};
  const auto savedSection = EditTexts(dlg, sectionEdits);
  const auto savedFrame = EditTexts(frame, {"edtF1", "edtFR3", "edtF02"});
  EXPECT_EQ(savedSection.at("edtB1"), "4000");
  EXPECT_TRUE(gSectionDesignChanged) << "typed: unsaved until the save";

  // 断面存盘 proposes the name of gcbh.txt.
  program.dialogs.expectFile(platform::DataPath("hddm.Dlg"));
  Child<QAbstractButton>(main, "spdWrtSecDlg")->click();
  Settle();
  ASSERT_FALSE(program.dialogs.fileRequests().empty());
  EXPECT_EQ(program.dialogs.fileRequests().back().fileName, "hddm.Dlg");
  for (const char* f : {"hddm.dlg", "hddm.sec", "hddm.hls", "hddm.txs", "hddm.txh"})
    EXPECT_TRUE(std::filesystem::exists(platform::DataPath(f))) << f;
  EXPECT_FALSE(gSectionDesignChanged);

  // The design changed, then the saved one loaded back.
  Type(Child<QLineEdit>(dlg, "edtB1"), "4400");
  Type(Child<QLineEdit>(frame, "edtFR3"), "90°");
  EXPECT_NE(EditTexts(dlg, sectionEdits), savedSection);
  EXPECT_TRUE(gSectionDesignChanged);
  program.dialogs.expectFile(platform::DataPath("hddm.dlg"), 1).expect("三心拱锚喷支护----4");
  Child<QAbstractButton>(main, "spdGetSec")->click();
  Settle();
  EXPECT_EQ(EditTexts(dlg, sectionEdits), savedSection);
  EXPECT_FALSE(gSectionDesignChanged) << "the loaded design is the saved one";
  EXPECT_EQ(EditTexts(frame, {"edtF1", "edtFR3", "edtF02"}), savedFrame);
  EXPECT_EQ(Child<QComboBox>(dlg, "cboSupport")->currentText().toStdString(), "三心拱锚喷支护");

  // The data-exchange dialog: the load's lines in the memo, then the
  // section text read through its filter.
  gDlgSupport->ExchangBtn.Click();
  Settle();
  QWidget* exch = program.app.Host().window(*gDlgDataExch);
  ASSERT_NE(exch, nullptr);
  EXPECT_EQ(exch->size(), QSize(621, 423));
  auto* memo = Child<QPlainTextEdit>(exch, "Memo1");
  EXPECT_EQ(memo->toPlainText().toStdString(), "Memo1\n" + platform::DataPath("hddm.dlg") + "\n三心拱锚喷支护");
  Child<QAbstractButton>(exch, "spdZD")->click();
  program.dialogs.expectFile(platform::DataPath("hddm.Dlg"));
  Child<QAbstractButton>(exch, "spdSaveSec")->click();
  program.dialogs.expectFile(platform::DataPath("hddm.txs"), 2);
  Child<QAbstractButton>(exch, "spdGetSec")->click();
  Settle();
  EXPECT_EQ(memo->document()->blockCount(), 29);  // 28 labelled fields and the data line
  if (shots) {
    exch->grab().save(QString("%1/data-exchange.png").arg(shots));
    for (const char* f : {"hddm.txs", "hddm.txh"})
      std::filesystem::copy_file(platform::DataPath(f), std::string(shots) + "/" + f,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  EXPECT_TRUE(program.dialogs.shown().size() == 1) << "only the kind's box";
}

}  // namespace
