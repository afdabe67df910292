#include <gtest/gtest.h>

#include <QTimer>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kernel/VORNPrnt.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtPrinter.h"
#include "support/CaseNames.h"
#include "support/Capture.h"
#include "support/FileSizeLimit.h"
#include "support/QtApp.h"
#include "support/ScriptedDialogs.h"
#include "support/SheetAtScale.h"
#include "support/TempDir.h"
#include "support/UnwritableFolder.h"

using testing_support::Capture;
using testing_support::ScriptedDialogs;
using testing_support::TempDir;

namespace {

// One row (or column) of a PDF page rendered at 10 pixels per millimetre:
// the indexes of its dark pixels.
std::vector<int> DarkPixels(const std::string& pdf, int x, int y, int w, int h) {
  const std::string pgm = Capture("pdftoppm -gray -r 254 -x " + std::to_string(x) + " -y " + std::to_string(y) +
                                  " -W " + std::to_string(w) + " -H " + std::to_string(h) + " '" + pdf + "'");
  int width = 0, height = 0, max = 0, header = 0;
  std::vector<int> dark;
  if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &max, &header) != 3) return dark;
  const std::size_t start = static_cast<std::size_t>(header) + 1;
  for (std::size_t i = 0; start + i < pgm.size(); ++i)
    if (static_cast<unsigned char>(pgm[start + i]) < 128) dark.push_back(static_cast<int>(i));
  return dark;
}

}  // namespace

// The outer frame drawn on the sheet's edges lies on the page's edges: the PDF
// page is the sheet, with no printer's margin pushing it off to the right.
TEST(PrintToPdf, TheOuterFrameLiesOnThePagesEdges) {
  testing_support::EnsureQtApp();
  struct Case {
    double w, h;
  };
  for (Case c : {Case{420, 297}, Case{210, 297}}) {
    TempDir dir;
    platform::SetWorkDir(dir.path());
    auto previous = platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
    gPrinterDpi = 300;
    gSheetWidth = c.w;
    gSheetHeight = c.h;
    {
      ScriptedDialogs dlg;
      dlg.expectAny();  // where the file went
      tPcanvas prn;
      prn.Open();
      prn.SetPenWidth(0.7);
      prn.Rectangle(0, 0, c.w, c.h);
      prn.Finish();
    }
    platform::InstallPrinter(std::move(previous));
    platform::SetWorkDir("");

    const std::string pdf = dir.file("print-001.pdf");
    const int W = static_cast<int>(c.w * 10), H = static_cast<int>(c.h * 10);
    constexpr int kTolerance = 2;  // 0.2 mm
    const std::vector<int> row = DarkPixels(pdf, 0, H / 2, W, 1);     // the left and right edges
    const std::vector<int> column = DarkPixels(pdf, W / 2, 0, 1, H);  // the top and bottom edges
    ASSERT_FALSE(row.empty()) << c.w << " x " << c.h;
    ASSERT_FALSE(column.empty()) << c.w << " x " << c.h;
    EXPECT_LE(row.front(), kTolerance) << c.w << " x " << c.h;
    EXPECT_GE(row.back(), W - 1 - kTolerance) << c.w << " x " << c.h;
    EXPECT_LE(column.front(), kTolerance) << c.w << " x " << c.h;
    EXPECT_GE(column.back(), H - 1 - kTolerance) << c.w << " x " << c.h;
  }
}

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
  testing_support::UseA3Sheet(1);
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
  const std::string info = Capture("pdfinfo '" + pdf + "' 2>&1");
  int pages = 0;
  double w = 0, h = 0;
  const auto at = [&](const char* key) { return info.c_str() + std::min(info.find(key), info.size()); };
  EXPECT_EQ(std::sscanf(at("Pages:"), "Pages: %d", &pages), 1) << info;
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(std::sscanf(at("Page size:"), "Page size: %lf x %lf", &w, &h), 2) << info;
  // 420 x 297 mm in points; the PDF writer keeps whole points.
  EXPECT_NEAR(w, 420 / 25.4 * 72, 0.5);
  EXPECT_NEAR(h, 297 / 25.4 * 72, 0.5);
  EXPECT_NE(Capture("pdftotext -enc UTF-8 '" + pdf + "' - 2>&1").find("巷道断面图"), std::string::npos);
  // Vector drawing: the page holds no picture.
  const std::string images = Capture("pdfimages -list '" + pdf + "' 2>&1");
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
  {
    // Qt says why the page could not begin; the program says it in its box.
    testing_support::AllowQtWarning allowed("QPainter::begin(): Returned false");
    EXPECT_THROW(printer.BeginDoc(request), platform::FileError);
  }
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
  const std::string info = Capture("pdfinfo '" + dir.file("print-001.pdf") + "' 2>&1");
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
  testing_support::UseA3Sheet(1);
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

  const std::string info = Capture("pdfinfo '" + chosen + "' 2>&1");
  double w = 0, h = 0;
  const char* at = info.c_str() + std::min(info.find("Page size:"), info.size());
  ASSERT_EQ(std::sscanf(at, "Page size: %lf x %lf", &w, &h), 2) << info;
  EXPECT_NEAR(w, 420 / 25.4 * 72, 0.5);
  EXPECT_NEAR(h, 297 / 25.4 * 72, 0.5);
  EXPECT_FALSE(std::filesystem::exists(dir.file("print-001.pdf")));
}

// The file chosen in the set-up dialog may be an older drawing: a job that is
// aborted leaves it byte for byte, one that is printed replaces it whole, and
// neither leaves a temporary beside it.  The next job goes to the same name.
TEST(PrintToPdf, AnExistingChosenFileIsReplacedOnlyByAPrintedPage) {
  testing_support::EnsureQtApp();
  TempDir dir;
  platform::SetWorkDir(dir.path());
  const std::string chosen = dir.file("older.pdf");
  const std::string older = "an older drawing";
  {
    std::FILE* f = std::fopen(chosen.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(older.data(), 1, older.size(), f);
    std::fclose(f);
  }
  auto contents = [&] {
    std::string s;
    if (std::FILE* f = std::fopen(chosen.c_str(), "rb")) {
      char buf[4096];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
      std::fclose(f);
    }
    return s;
  };
  auto onlyTheChosenFile = [&] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
    return names == std::vector<std::string>{"older.pdf"};
  };

  platform::qt::QtPrinter printer(true);
  printer.SetUpPrinter().setOutputFormat(QPrinter::PdfFormat);
  printer.SetUpPrinter().setOutputFileName(QString::fromStdString(chosen));
  printer.AcceptSetUp();
  platform::PrintRequest request;
  request.sheetWidthMm = 420;
  request.sheetHeightMm = 297;

  printer.BeginDoc(request);
  printer.PrinterCanvas().LineTo(100, 100);
  printer.Abort();
  EXPECT_EQ(contents(), older);
  EXPECT_TRUE(onlyTheChosenFile());

  printer.BeginDoc(request);
  EXPECT_EQ(printer.PdfFile(), chosen);
  printer.PrinterCanvas().LineTo(100, 100);
  {
    ScriptedDialogs dlg;
    dlg.expect("图纸已输出到PDF文件：\r" + chosen);
    printer.EndDoc();
  }
  EXPECT_EQ(contents().substr(0, 5), "%PDF-");
  EXPECT_TRUE(onlyTheChosenFile());
  EXPECT_EQ(printer.SetUpPrinter().outputFileName().toStdString(), chosen);
  platform::SetWorkDir("");
}

// Printed centre lines keep their dashes at every pen width: a 100 mm line
// of each style and width, read back along its middle at 10 pixels per mm,
// breaks into as many dashes as its pattern has over that length.
namespace {

struct DashCase {
  const char* name;
  double penMm;
  uint8_t style;  // device line style: 0 solid, 1 dash, 3 dash-dot
  int minRuns, maxRuns;
  friend void PrintTo(const DashCase& c, std::ostream* os) { *os << c.name; }
};

class PrintedDashes : public ::testing::TestWithParam<DashCase> {};

TEST_P(PrintedDashes, KeepTheirPatternAtEveryPenWidth) {
  testing_support::EnsureQtApp();
  const DashCase& c = GetParam();
  TempDir dir;
  platform::SetWorkDir(dir.path());
  auto previous = platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
  gPrinterDpi = 300;
  gSheetWidth = 420;
  gSheetHeight = 297;
  {
    ScriptedDialogs dlg;
    dlg.expectAny();  // where the file went
    tPcanvas prn;
    prn.Open();
    prn.SetPenWidth(c.penMm);
    prn.SetLineStyle(c.style);
    prn.Line(100, 150, 200, 150);
    prn.SetLineStyle(0);
    prn.Finish();
  }
  platform::InstallPrinter(std::move(previous));
  platform::SetWorkDir("");

  const std::string pdf = dir.file("print-001.pdf");
  // Across the line at its middle, then along the line's middle row.
  const std::vector<int> across = DarkPixels(pdf, 1500, 0, 1, 2970);
  ASSERT_FALSE(across.empty());
  const int row = across[across.size() / 2];
  const std::vector<int> along = DarkPixels(pdf, 1000, row, 1000, 1);
  ASSERT_FALSE(along.empty());
  int runs = 1;
  for (std::size_t i = 1; i < along.size(); ++i) runs += along[i] - along[i - 1] > 1;
  EXPECT_GE(runs, c.minRuns);
  EXPECT_LE(runs, c.maxRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, PrintedDashes,
    ::testing::Values(DashCase{"SolidStaysSolid", 0.5, 0, 1, 1},
                      DashCase{"DashThinnest", 0.1, 1, 11, 14},
                      DashCase{"DashTrackCentreLine", 0.2, 1, 11, 14},
                      DashCase{"DashHalfMillimetre", 0.5, 1, 11, 14},
                      DashCase{"DashDotTrackCentreLine", 0.2, 3, 22, 27},
                      DashCase{"DashDotThick", 0.8, 3, 22, 27}),
    testing_support::CaseName());

}  // namespace

// ------------------------------------------------------------ a page that cannot be written

namespace {

struct FailedPrint {
  const char* name;
  bool chosenFile;  // the file chosen in the set-up dialog; else the program's own print-NNN.pdf
  long limit;       // the bytes a file may grow to; -1: the folder cannot be written
  friend void PrintTo(const FailedPrint& c, std::ostream* os) { *os << c.name; }
};

std::map<std::string, std::string> FilesIn(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    files[e.path().filename().string()] = dir.read(e.path().filename().string());
  return files;
}

// The program's printer for a scope: printing into PDF files only, or into
// the file chosen in its set-up dialog.
class PrinterForTheScope {
 public:
  explicit PrinterForTheScope(const std::string& chosenFile) {
    auto printer = std::make_unique<platform::qt::QtPrinter>(!chosenFile.empty());
    if (!chosenFile.empty()) {
      printer->SetUpPrinter().setOutputFormat(QPrinter::PdfFormat);
      printer->SetUpPrinter().setOutputFileName(QString::fromStdString(chosenFile));
      printer->AcceptSetUp();
    }
    previous_ = platform::InstallPrinter(std::move(printer));
  }
  ~PrinterForTheScope() { platform::InstallPrinter(std::move(previous_)); }

 private:
  std::unique_ptr<platform::Printer> previous_;
};

}  // namespace

class PrintThatFails : public ::testing::TestWithParam<FailedPrint> {};

// A page the disk cannot take whole, or a folder that cannot take it at all,
// is said once, by the file error naming the file, as a failed save says it;
// no file takes the broken page's name: the older drawings stay byte for byte
// and no temporary is left behind.
TEST_P(PrintThatFails, IsSaidOnceAndLeavesTheFolderAsItWas) {
  const FailedPrint& c = GetParam();
  testing_support::EnsureQtApp();
  TempDir dir;
  dir.write("print-001.pdf", "an older print");
  dir.write("older.pdf", "an older drawing chosen in the set-up dialog");
  const std::string file = c.chosenFile ? dir.file("older.pdf") : dir.file("print-002.pdf");
  const auto before = FilesIn(dir);

  std::optional<testing_support::UnwritableFolder> locked;
  if (c.limit < 0) {
    locked.emplace(dir.path());
    if (!locked->holds()) GTEST_SKIP() << "this process writes into a folder without write permission";
  }
  platform::SetWorkDir(dir.path());
  {
    PrinterForTheScope printer(c.chosenFile ? file : std::string());
    gPrinterDpi = 300;
    testing_support::UseA3Sheet(1);
    ScriptedDialogs dlg;
    dlg.expect(platform::FileError(c.limit < 0 ? platform::FileErrorKind::AccessDenied
                                               : platform::FileErrorKind::WriteFailed,
                                   file)
                   .userMessage());
    std::optional<testing_support::FileSizeLimit> full;
    if (c.limit >= 0) full.emplace(static_cast<rlim_t>(c.limit));
    platform::Dispatch([] {
      tPcanvas prn;
      prn.Open();
      prn.SetPenWidth(0.35);
      for (int i = 0; i < 60; ++i) prn.Circle(20 + 6 * i, 40 + 3 * i, 5 + i % 7);
      prn.Rectangle(10, 10, 400, 277);
      prn.Finish();
    });
    full.reset();
    EXPECT_FALSE(platform::ThePrinter().Printing());
  }
  platform::SetWorkDir("");
  locked.reset();
  EXPECT_EQ(FilesIn(dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PrintThatFails,
    ::testing::Values(FailedPrint{"own file, disk full", false, 0}, FailedPrint{"own file, 100 bytes", false, 100},
                      FailedPrint{"own file, 1000 bytes", false, 1000},
                      FailedPrint{"own file, read-only folder", false, -1},
                      FailedPrint{"chosen file, disk full", true, 0}, FailedPrint{"chosen file, 100 bytes", true, 100},
                      FailedPrint{"chosen file, 1000 bytes", true, 1000},
                      FailedPrint{"chosen file, read-only folder", true, -1}),
    testing_support::CaseName());
