// The redraw through the Qt binding, headless, as a user works: a plane
// junction and its label drawn on the screen and stored, the printer
// connected, 重画内存图件 clicked in the frame dialog, one printed page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ProgramOnQt.h"
#include "kernel/VORNComm.h"
#include "kernel/VornList.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtPrinter.h"
#include "shell/vornfram.h"
#include "support/Capture.h"
#include "support/QtUser.h"
#include "support/StoredDrawings.h"

namespace {

using platform::MsgResult;

template <class W>
W* Find(platform::qt::QtApplication& app, platform::TForm& form, const char* name) {
  QWidget* window = app.Host().window(form);
  return window ? window->findChild<W*>(name) : nullptr;
}

TEST(ReplayOnQt, TheStoredJunctionAndLabelArePrintedOnOnePage) {
  std::string pdf;
  {
    testing_support::ProgramOnQt program;
    platform::qt::QtApplication& app = program.app;
    testing_support::ScriptedDialogs& dialogs = program.dialogs;
    // Pages go to PDF files, whatever printers the machine has.
    auto printer = platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));

    // The screen, a sheet with the standard title block.
    gFormMain->spdInit.UserClick();
    gDlgFram->PageControl1.setActivePage(gDlgFram->TabSheet1);
    gDlgFram->OKBtn.UserClick();

    // A junction's plan and, beside it, its summary label, both stored.
    testing_support::StoredDesign plan{"plan", 9}, label{"label", 9, dpSummaryTable};
    testing_support::SetUpDesign(plan);
    gX0 = 6000, gY0 = 12000, gAng0 = 0;
    dialogs.expect(testing_support::StoreQuestion(dpPlan), MsgResult::OK);
    RunJcdDrawCommand(*gDlgPmJcd, testing_support::DrawCommandOf(plan));
    gLabelTarget = {12000, 14000};
    gX0 = 26000, gY0 = 20000;
    dialogs.expect(testing_support::StoreQuestion(dpSummaryTable), MsgResult::OK);
    RunJcdDrawCommand(*gDlgPmJcd, testing_support::DrawCommandOf(label));
    ASSERT_NE(gRecordList, nullptr);
    ASSERT_NE(gRecordList->Next, nullptr);

    // The printer connected; the frame dialog offers the stored drawings.
    Find<QToolButton>(app, *gFormMain, "spdPrnt")->click();
    Find<QToolButton>(app, *gFormMain, "spdInit")->click();
    ASSERT_TRUE(gDlgFram->Visible());
    auto* redraw = Find<QLabel>(app, *gDlgFram, "Label14");
    ASSERT_NE(redraw, nullptr);
    ASSERT_TRUE(redraw->isVisible());
    EXPECT_EQ(redraw->text(), QString::fromUtf8("重画内存图件"));
    pdf = platform::DataPath("print-001.pdf");
    dialogs.expect("没有设置打印机，图纸已输出到PDF文件：\r" + pdf);
    testing_support::Click(redraw);
    dialogs.verifyDone();
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const std::string pages = testing_support::Capture("pdfinfo '" + pdf + "' 2>&1");
    EXPECT_NE(pages.find("Pages:           1"), std::string::npos) << pages;
    const std::string text = testing_support::Capture("pdftotext -enc UTF-8 '" + pdf + "' - 2>&1");
    EXPECT_NE(text.find("Bate="), std::string::npos) << text;
    EXPECT_NE(text.find("总工程师"), std::string::npos) << text;
    if (const char* out = std::getenv("QUVANE_FIGURE_DIR"))
      std::filesystem::copy_file(pdf, std::string(out) + "/replayed-sheet.pdf",
                                 std::filesystem::copy_options::overwrite_existing);
    platform::InstallPrinter(std::move(printer));
  }
}

}  // namespace
