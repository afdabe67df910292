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
#include "SheetMix.h"
#include "support/CountingDialogs.h"
#include "support/SheetAtScale.h"
#include "support/StoredDrawings.h"

namespace {

void Frame(platform::TTabSheet& page) {
  gFormMain->spdInit.Click();
  gDlgFram->PageControl1.setActivePage(page);
  gDlgFram->OKBtn.Click();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  bench_support::MixFolder folder("quvane-day-");
  platform::qt::InstallCanvasFactory();
  platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
  testing_support::CountingDialogs boxes;
  StartProgram();

  // A 1920 x 1080 screen: the picture window's image, 2 pixels inside.
  testing_support::ShowScreenPicture(1916, 1032);
  gFormMain->spdScrn.Click();
  Frame(gDlgFram->TabSheet1);
  bench_support::StoreAt({"junction", 9}, 12000, 12000);
  bench_support::StoreAt({"size table", 9, dpSizeTable}, 30000, 6000);
  bench_support::StoreAt({"label", 9, dpSummaryTable}, 30000, 20000);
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
  for (int i = 0; i < 100; ++i) bench_support::StoreMixed(i);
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
  return 0;
}
