// Each inclined layout on an A3 sheet at 1:250, through the screen device
// into the picture window and through the printer into a PDF: the plan with
// every layer, the summary label, the gradient profile and the elevation
// table, placed as the dialog places them.  With QUVANE_FIGURE_DIR set the
// pictures and PDFs are kept there to be looked at.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "incline/XmJcd.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNPrnt.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornList.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "support/Capture.h"
#include "support/QtApp.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// Design millimetres of the sheet at 1:250 from paper millimetres of the
// inner frame.
constexpr double kScale = 1 / 250.0;
constexpr double Design(double PaperMm) { return PaperMm / kScale; }

class InclinedSheet : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApp();
    platform::qt::InstallCanvasFactory();
    dir.write("dc.dat", "DK624-4-12 3462 3588\r\n");
    platform::SetWorkDir(dir.path());
    InitSharedState();
    InitLists();
    gPaperOrientation = 0;
    gSheetWidth = 420;
    gSheetHeight = 297;
    gTextSizePct = 100;
    gDlgXmjcd = dlg.get();
    const int kind = GetParam();
    gObjectKind = gXmJcdKind = tObjectKind(kind);
    gOpeningSide = 1;
    gWidthC1 = gWidthC2 = gWidthC3 = 1200;
    gWidthD1 = gWidthD2 = gWidthD3 = 1400;
    gXmTrackXm = kind >= 19 ? 1600 : 0;
    if (kind == 18) gXmTheta2 = DegToRad(30);
    gPlanLayerSet = 0x0FF7;  // every layer but the unused outer contour
    gExtensionOn = true;
    dlg->calculate();
  }
  void TearDown() override {
    gCurrentDevice = nullptr;
    gDlgXmjcd = nullptr;
    platform::SetCanvasFactory(nullptr);
    platform::SetWorkDir("");
    InitSharedState();
  }

  // The frame, then the four parts of the junction as the dialog draws them.
  void DrawSheet(tDevice& dev) {
    gCurrentDevice = &dev;
    dev.Open();
    dev.Push(25, 10, 0, 1, 1);  // the inner frame's lower-left corner
    gDevFrameOrigin = dev.ToDevice(0, 0);
    dev.Push(0, 0, 0, kScale, kScale);
    gDevPoint00 = dev.ToDevice(0, 0);
    gDevPoint11 = dev.ToDevice(1, 1);
    gScale = gMainScale = kScale;
    dev.SetPenWidth(0.8);
    dev.Rectangle(0, 0, Design(385), Design(277));
    const int kind = GetParam();
    std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(kind));
    // The plan, its switch point at (20, 205) on the frame.
    gDrawnPart = dpInclinePlan;
    dev.Push(Design(20), Design(205), 0, 1, gOpeningSide);
    j->Prepare();
    j->Draw();
    dev.Pop();
    // The summary label.
    gDrawnPart = dpSummaryTable;
    dev.Push(Design(150), Design(225), 0, 1, 1);
    j->DrawSummaryTable();
    dev.Pop();
    // The gradient profile at 1:250, its upper start at (180, 150).
    gDrawnPart = dpProfile;
    gProfileScale = kScale;
    dev.Push(Design(180), Design(150), 0, gProfileScale / gMainScale, gProfileScale / gMainScale);
    j->CalcLayout();
    j->AfterCalc();
    j->DrawGradientProfile();
    dev.Pop();
    // The elevation table at 1:1 (table units are paper millimetres).
    gDrawnPart = dpElevationTable;
    gProfileScale = 1;
    dev.Push(Design(20), Design(20), 0, gProfileScale / gMainScale, gProfileScale / gMainScale);
    j->CalcLayout();
    j->AfterCalc();
    j->DrawElevationTable();
    dev.Pop();
  }

  std::string Name() const { return "incline-kind" + std::to_string(GetParam()); }

  testing_support::TempDir dir;
  std::unique_ptr<TDlgXmjcd> dlg = std::make_unique<TDlgXmjcd>();
};

TEST_P(InclinedSheet, OnTheScreen) {
  testing_support::ScriptedDialogs dialogs;  // no box may come up
  gScreenFormShown = false;
  ShowScreenForm()->Image1.setBounds(2, 2, 2400, 1720);
  gScreenFormShown = true;
  tscreen screen;
  DrawSheet(screen);
  const platform::Picture& pic = gFormScrn->Image1.Picture();
  const double s = screen.SheetScale();
  const auto inked = [&](double paperX, double paperY) {
    const int x = int(1 + (25 + paperX) * s), y = int(pic.height() - 2 - (10 + paperY) * s);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if ((pic.pixel(x + dx, y + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
  };
  // The main track through the switch point, the profile's start down the
  // incline, the table's left border; nothing in the middle of the table's
  // empty corner cell nor above the sheet's drawings.
  EXPECT_TRUE(inked(20, 205));
  EXPECT_TRUE(inked(35, 205));
  EXPECT_TRUE(inked(180, 150));
  EXPECT_TRUE(inked(20, 45));
  EXPECT_FALSE(inked(300, 265));
  int drawn = 0;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) drawn += (pic.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(drawn, 20000);
  if (const char* out = std::getenv("QUVANE_FIGURE_DIR")) {
    QImage(reinterpret_cast<const uchar*>(pic.pixels()), pic.width(), pic.height(), pic.width() * 4,
           QImage::Format_RGB32)
        .save(QString::fromStdString(std::string(out) + "/" + Name() + ".png"));
  }
  screen.Finish();
  FreeScreenForm();
}

TEST_P(InclinedSheet, OnPaper) {
  auto previous = platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
  gPrinterDpi = 300;
  {
    testing_support::ScriptedDialogs dialogs;
    dialogs.expect("没有设置打印机，图纸已输出到PDF文件：\r" + platform::DataPath("print-001.pdf"));
    tPcanvas printer;
    DrawSheet(printer);
    printer.Finish();
    gCurrentDevice = nullptr;
  }
  platform::InstallPrinter(std::move(previous));
  const std::string pdf = dir.file("print-001.pdf");
  const std::string text = testing_support::Capture("pdftotext -enc UTF-8 '" + pdf + "' - 2>&1");
  // The table's headings, the label, the profile's band or its closing
  // distance: the Chinese texts come out as text.
  const std::string profile = GetParam() >= 19 ? "到闭合点距离Lzd=" : "线路坡度";
  for (const std::string& s : {std::string("测点号"), std::string("a1=14°15'0\""), profile})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
  if (const char* out = std::getenv("QUVANE_FIGURE_DIR"))
    std::filesystem::copy_file(pdf, std::string(out) + "/" + Name() + ".pdf",
                               std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, InclinedSheet, ::testing::Range(17, 21),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

}  // namespace
