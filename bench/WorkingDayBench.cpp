// The memory of a working day on the screen: the program started, a sheet
// framed on a full-HD screen's picture, a plane junction drawn with its size
// table and summary label, a section sheet with every layer (blast holes
// among them), then 100 stored drawings of mixed kinds and their redraw.
// Prints the process's peak resident size at the end; run it as a whole
// process (e.g. under /usr/bin/time -v).  Target: below 100 MB.

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornList.h"
#include "platform/Printer.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "section/suprtdlg.h"
#include "shell/VORNmain.h"
#include "shell/VornStart.h"
#include "shell/vornfram.h"
#include "support/CountingDialogs.h"
#include "support/SheetAtScale.h"
#include "support/StoredDrawings.h"

namespace {

using testing_support::StoredDesign;

const StoredDesign kMix[] = {
    {"road", 3},          {"double road", 4, dpPlan, -1}, {"turnout line", 5},  {"crossover", 7},
    {"curve", 8},         {"junction", 9},                {"junction", 10, dpPlan, -1},
    {"junction", 11},     {"junction", 12},               {"junction", 15},     {"junction", 16},
    {"label", 9, dpSummaryTable},                         {"size table", 10, dpSizeTable},
    {"inclined", 17, dpInclinePlan},                      {"inclined", 19, dpInclinePlan},
    {"inclined", 20, dpInclinePlan},                      {"profile", 20, dpProfile},
};

void Frame(platform::TTabSheet& page) {
  gFormMain->spdInit.Click();
  gDlgFram->PageControl1.setActivePage(page);
  gDlgFram->OKBtn.Click();
}

void Store(const StoredDesign& d, double x, double y) {
  testing_support::SetUpDesign(d);
  gX0 = x, gY0 = y, gAng0 = 0;
  gLabelTarget = {gX0 - 1500, gY0 - 1000};
  RunJcdDrawCommand(*gDlgPmJcd, testing_support::DrawCommandOf(d));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The working folder: the shipped files, and the turnouts of the mix.
  const auto dir = std::filesystem::temp_directory_path() / ("quvane-day-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const auto& e : std::filesystem::directory_iterator(QUVANE_DATA_DIR))
    std::filesystem::copy_file(e.path(), dir / e.path().filename(), std::filesystem::copy_options::overwrite_existing);
  std::FILE* f = std::fopen((dir / "dc.dat").c_str(), "wb");
  std::fputs("DK618-4-12 3340 3500\r\nDC618-4-12 3340 3500\r\nDX618-4-1216 3340 3500\r\nDK624-4-12 3462 3588\r\n", f);
  std::fclose(f);
  platform::SetWorkDir(dir.string());
  platform::qt::InstallCanvasFactory();
  platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
  testing_support::CountingDialogs boxes;
  StartProgram();

  // A 1920 x 1080 screen: the picture window's image, 2 pixels inside.
  testing_support::ShowScreenPicture(1916, 1032);
  gFormMain->spdScrn.Click();
  Frame(gDlgFram->TabSheet1);
  Store({"junction", 9}, 12000, 12000);
  Store({"size table", 9, dpSizeTable}, 30000, 6000);
  Store({"label", 9, dpSummaryTable}, 30000, 20000);
  QCoreApplication::processEvents();

  Frame(gDlgFram->TabSheet2);
  TDlgSupport& s = *gDlgSupport;
  s.cboSupport.UserSelect(0);
  s.edtTX.UserSetText("12000");
  s.edtTY.UserSetText("12000");
  s.CheckBox2.UserClick();
  s.CheckBox3.UserClick();
  gLayerSet = (1u << 19) - 1;
  s.spdDraw.UserClick();
  QCoreApplication::processEvents();

  gFormMain->spdScrn.Click();
  Frame(gDlgFram->TabSheet1);
  for (int i = 0; i < 100; ++i)
    Store(kMix[i % std::size(kMix)], 2000 + (i % 10) * 3500, 2000 + (i / 10 % 10) * 2500);
  gFormMain->spdInit.Click();
  gDlgFram->Label14.UserClick();
  QCoreApplication::processEvents();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto& picture = gFormScrn->Image1.Picture();
  std::printf("picture %d x %d, %d boxes; peak resident size %.1f MB (target below 100 MB)\n", picture.width(),
              picture.height(), static_cast<int>(boxes.texts.size()), usage.ru_maxrss / 1024.0);
  FreeForms();
  platform::InstallPrinter(nullptr);
  platform::SetWorkDir("");
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
