#include <gtest/gtest.h>

#include <QTimer>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "kernel/VORNPrnt.h"
#include "platform/Errors.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtPrinter.h"
#include "support/CommandOutput.h"
#include "support/QtApp.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using testing_support::CommandOutput;
using testing_support::ScriptedDialogs;
using testing_support::TempDir;

TEST(PrintToPdf, TheBoxNamesThePdfWithItsFullPathWhenTheWorkingFolderIsTheCurrentDirectory) {
  // The program works in the current directory (no folder set): the box must
  // still say where the file is, not only its bare name.
  testing_support::EnsureQtApp();
  TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  platform::SetWorkDir("");
  auto previous = platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
  gPrinterDpi = 300;
  gSheetWidth = 297;
  gSheetHeight = 210;
  {
    ScriptedDialogs dlg;
    dlg.expect("没有设置打印机，图纸已输出到PDF文件：\r" +
               (std::filesystem::current_path() / "print-001.pdf").string());
    tPcanvas prn;
    prn.Open();
    prn.Rectangle(10, 10, 200, 100);
    prn.Finish();
  }
  platform::InstallPrinter(std::move(previous));
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::exists(dir.file("print-001.pdf")));
}

TEST(PrintToPdf, WithoutAPrinterTheSheetBecomesAVectorPdfInTheWorkingFolder) {
  testing_support::EnsureQtApp();
  TempDir dir;
  platform::SetWorkDir(dir.path());
  auto previous = platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
  gPrinterDpi = 300;
  gSheetWidth = 420;
  gSheetHeight = 297;
  gScale = 1;
  gMainScale = 1;
  gTextSizePct = 100;
  {
    ScriptedDialogs dlg;
    dlg.expect("没有设置打印机，图纸已输出到PDF文件：\r" + platform::DataPath("print-001.pdf"));
    tPcanvas prn;
    prn.Open();
    prn.SetColor(1);  // red on the screen, black on paper
    prn.SetPenWidth(0.6);
    prn.Rectangle(10, 10, 400, 277);
    prn.SetPenWidth(0.2);
    prn.Circle(210, 148, 20);
    prn.Arc(210, 148, 40, 0.3, 2.8);
    prn.Line(30, 60, 390, 60);
    prn.Text("巷道断面图", 1, 210, 40, 5, 7, 0, 0);
    prn.Finish();
  }
  platform::InstallPrinter(std::move(previous));
  platform::SetWorkDir("");

  const std::string pdf = dir.file("print-001.pdf");
  const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>&1");
  int pages = 0;
  double w = 0, h = 0;
  const auto at = [&](const char* key) { return info.c_str() + std::min(info.find(key), info.size()); };
  EXPECT_EQ(std::sscanf(at("Pages:"), "Pages: %d", &pages), 1) << info;
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(std::sscanf(at("Page size:"), "Page size: %lf x %lf", &w, &h), 2) << info;
  // 420 x 297 mm in points; the PDF writer keeps whole points.
  EXPECT_NEAR(w, 420 / 25.4 * 72, 0.5);
  EXPECT_NEAR(h, 297 / 25.4 * 72, 0.5);
  EXPECT_NE(CommandOutput("pdftotext -enc UTF-8 '" + pdf + "' - 2>&1").find("巷道断面图"), std::string::npos);
  // Vector drawing: the page holds no picture.
  const std::string images = CommandOutput("pdfimages -list '" + pdf + "' 2>&1");
  EXPECT_EQ(images.find("image"), images.rfind("image")) << images;  // the header line only
}

TEST(PrintToPdf, AbortLeavesNoFileAndAnUnwritableFolderIsAFileError) {
  testing_support::EnsureQtApp();
  TempDir dir;
  platform::SetWorkDir(dir.path());
  platform::qt::QtPrinter printer(false);
  platform::PrintRequest request;
  printer.BeginDoc(request);
  EXPECT_TRUE(printer.Printing());
  EXPECT_EQ(printer.PdfFile(), platform::DataPath("print-001.pdf"));
  printer.PrinterCanvas().LineTo(100, 100);
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(std::filesystem::exists(printer.PdfFile()));

  platform::SetWorkDir(dir.file("no-such-folder"));
  EXPECT_THROW(printer.BeginDoc(request), platform::FileError);
  EXPECT_FALSE(printer.Printing());
  platform::SetWorkDir("");
}

TEST(PrintToPdf, APageBegunIsPrintedWhenTheProgramEnds) {
  testing_support::EnsureQtApp();
  TempDir dir;
  platform::SetWorkDir(dir.path());
  gPrinterDpi = 300;
  gSheetWidth = 297;
  gSheetHeight = 210;
  platform::qt::InstallQtPrinter();
  {
    ScriptedDialogs dlg;
    dlg.expect("没有设置打印机，图纸已输出到PDF文件：\r" + platform::DataPath("print-001.pdf"));
    tPcanvas prn;  // connected, drawn on, never finished: the program is closed
    prn.Open();
    prn.Line(10, 10, 200, 100);
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    EXPECT_FALSE(platform::ThePrinter().Printing());
  }
  platform::SetWorkDir("");
  const std::string info = CommandOutput("pdfinfo '" + dir.file("print-001.pdf") + "' 2>&1");
  EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
}

// The user picks "print to file" in the printer set-up dialog, whose paper is
// A4: an A3 sheet must still come out whole, on a page of its own size, and
// the user is told where the file went.
TEST(PrintToPdf, AFileChosenInTheSetUpDialogTakesTheSheetsSize) {
  testing_support::EnsureQtApp();
  TempDir dir;
  platform::SetWorkDir(dir.path());
  auto owned = std::make_unique<platform::qt::QtPrinter>(true);
  platform::qt::QtPrinter& qp = *owned;
  auto previous = platform::InstallPrinter(std::move(owned));
  const std::string chosen = dir.file("chosen.pdf");
  qp.SetUpPrinter().setOutputFormat(QPrinter::PdfFormat);
  qp.SetUpPrinter().setOutputFileName(QString::fromStdString(chosen));
  qp.SetUpPrinter().setPageSize(QPageSize(QPageSize::A4));
  qp.AcceptSetUp();
  gPrinterDpi = 300;
  gSheetWidth = 420;
  gSheetHeight = 297;
  {
    ScriptedDialogs dlg;
    dlg.expect("图纸已输出到PDF文件：\r" + chosen);
    tPcanvas prn;
    prn.Open();
    prn.Rectangle(10, 10, 400, 277);
    prn.Finish();
  }
  platform::InstallPrinter(std::move(previous));
  platform::SetWorkDir("");

  const std::string info = CommandOutput("pdfinfo '" + chosen + "' 2>&1");
  double w = 0, h = 0;
  const char* at = info.c_str() + std::min(info.find("Page size:"), info.size());
  ASSERT_EQ(std::sscanf(at, "Page size: %lf x %lf", &w, &h), 2) << info;
  EXPECT_NEAR(w, 420 / 25.4 * 72, 0.5);
  EXPECT_NEAR(h, 297 / 25.4 * 72, 0.5);
  EXPECT_FALSE(std::filesystem::exists(dir.file("print-001.pdf")));
}
