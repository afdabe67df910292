// The section size table of a plane junction on the real surfaces: the
// screen picture (QPainter) and a printed page (a PDF, read back with
// poppler's tools).  Set QUVANE_PICTURE_DIR to keep the pictures.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "junction/JcdTestSupport.h"
#include "kernel/VORNPrnt.h"
#include "kernel/VORNScrn.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "support/Capture.h"
#include "support/QtApp.h"
#include "support/SheetAtScale.h"

namespace {

using testing_support::Capture;

void Keep(const std::string& from, const std::string& name) {
  if (const char* dir = std::getenv("QUVANE_PICTURE_DIR"))
    std::filesystem::copy_file(from, std::filesystem::path(dir) / name,
                               std::filesystem::copy_options::overwrite_existing);
}

// The example of kind 9 with every height worked out: 11 metre rows and the
// four sections, 16 rows with the headings.
void ExampleTable() {
  gWallH1 = 1500, gWallH2 = 1500, gWallH3 = 1400, gWallHTn = 1800;
  gFullH1 = 2900, gFullH2 = 2900, gFullH3 = 2700, gFullHTW = 4650, gFullHTN = 4570;
  gSupportZj = 120;
}
constexpr int kTableRows = 16;

class SizeTableOnScreen : public JunctionDialogTest {
 protected:
  void SetUp() override {
    JunctionDialogTest::SetUp();
    testing_support::EnsureQtApp();
    platform::qt::InstallCanvasFactory();
    testing_support::ShowScreenPicture(1600, 1131);
    screen.Open();
    testing_support::PushFrame(screen);
    gCurrentDevice = &screen;
  }
  void TearDown() override {
    gCurrentDevice = nullptr;
    screen.Finish();
    platform::SetCanvasFactory(nullptr);
    JunctionDialogTest::TearDown();
  }
  bool Inked(double x, double y) {
    const tPixel p = screen.ToDevicePixel(x, y);
    const platform::Picture& pic = gFormScrn->Image1.Picture();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if ((pic.pixel(p.x + dx, p.y + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
  }
  // Inked pixels in the box between two design points.
  int InkIn(double x1, double y1, double x2, double y2) {
    const tPixel a = screen.ToDevicePixel(x1, y1), b = screen.ToDevicePixel(x2, y2);
    const platform::Picture& pic = gFormScrn->Image1.Picture();
    int n = 0;
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
      for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
        n += (pic.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
  tscreen screen;
};

TEST_F(SizeTableOnScreen, ShowsItsGridAndTitleWhereTheyBelong) {
  SetUpDesigned(9);
  ExampleTable();
  // The table's lower-left corner at (10 m, 5 m) of the sheet, as the
  // dialog pushes it.
  tPushGuard at(10000, 5000, 0, 1, 1);
  std::unique_ptr<tVornJcd00> j(NewPlaneJunction(9));
  j->DrawSizeTable();

  // At 1:100 the columns are 1400 and the rows 600 design mm apart.
  const double W = 6 * 1400, H = kTableRows * 600;
  for (int row = 0; row <= kTableRows; ++row)
    EXPECT_TRUE(Inked(W / 2 + 100, row * 600)) << "rule " << row;
  for (int col = 0; col <= 6; ++col) EXPECT_TRUE(Inked(col * 1400, 300 + 50)) << "column " << col;
  // The title's glyphs above the middle, nothing beside the table.
  EXPECT_GT(InkIn(W / 2 - 1500, H + 150, W / 2 + 1500, H + 700), 40);
  EXPECT_EQ(InkIn(W + 300, -500, W + 2000, H + 1000), 0);
  EXPECT_EQ(InkIn(-2000, -500, -300, H + 1000), 0);
  // Cell texts: something inside the heading of the first column and the
  // "TM" of the last row, but not on the rules.
  EXPECT_GT(InkIn(300, H - 500, 1100, H - 100), 5);
  EXPECT_GT(InkIn(300, 100, 1100, 500), 5);

  const platform::Picture& pic = gFormScrn->Image1.Picture();
  QImage image(reinterpret_cast<const uchar*>(pic.pixels()), pic.width(), pic.height(),
               QImage::Format_RGB32);
  const std::string file = dir.file("size-table-screen.png");
  ASSERT_TRUE(image.save(QString::fromStdString(file)));
  Keep(file, "size-table-screen.png");
}

// Every layer of each kind's plan on the screen: drawn without a message of
// the device (an arc or a text it cannot draw), its labels inked.
class PlanOnScreen : public SizeTableOnScreen, public ::testing::WithParamInterface<int> {};

TEST_P(PlanOnScreen, DrawsEveryLayerWithoutAMessage) {
  const int kind = GetParam();
  SetUpDesigned(kind);
  gPlanLayerSet = 0x07F7;
  gExtensionOn = true;
  gX0 = 12000, gY0 = 9000;
  tPushGuard at(gX0, gY0, 0, 1, gOpeningSide);
  std::unique_ptr<tVornJcd00> j(NewPlaneJunction(kind));
  j->Draw();
  const tPoint E = gPointE;
  EXPECT_GT(InkIn(E.x - 300, E.y - 300, E.x + 300, E.y + 300), 3) << "the label E";

  const platform::Picture& pic = gFormScrn->Image1.Picture();
  QImage image(reinterpret_cast<const uchar*>(pic.pixels()), pic.width(), pic.height(),
               QImage::Format_RGB32);
  const std::string file = dir.file("plan.png");
  ASSERT_TRUE(image.save(QString::fromStdString(file)));
  Keep(file, "plan-kind" + std::to_string(kind) + ".png");
}

INSTANTIATE_TEST_SUITE_P(AllKinds, PlanOnScreen, ::testing::Range(9, 17),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "kind" + std::to_string(i.param);
                         });

// Printed at the main drawing's scale the table is 84 mm wide at 1:100 and at
// 1:200 alike, and its texts are text in the PDF.
class SizeTablePrinted : public JunctionDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(SizeTablePrinted, KeepsItsPaperSizeAndItsTexts) {
  const int scale = GetParam();
  testing_support::EnsureQtApp();
  SetUpDesigned(9);
  ExampleTable();
  auto previous = platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
  gPrinterDpi = 300;
  gSheetWidth = 297;
  gSheetHeight = 210;
  gTextSizePct = 100;
  gScale = gMainScale = 1.0 / scale;
  {
    dialogs.expect("没有设置打印机，图纸已输出到PDF文件：\r" + platform::DataPath("print-001.pdf"));
    tPcanvas prn;
    prn.Open();
    gCurrentDevice = &prn;
    testing_support::PushFrame(prn);
    {
      // 20 mm of paper from the frame's corner, as the size-table command.
      const double r = gScale / gMainScale;
      tPushGuard at(20 * scale, 20 * scale, 0, r, r);
      std::unique_ptr<tVornJcd00> j(NewPlaneJunction(9));
      j->DrawSizeTable();
    }
    prn.Finish();
    gCurrentDevice = &dev;
  }
  platform::InstallPrinter(std::move(previous));

  const std::string pdf = dir.file("print-001.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  Keep(pdf, "size-table-1-" + std::to_string(scale) + ".pdf");
  const std::string text = Capture("pdftotext -enc UTF-8 '" + pdf + "' - 2>&1");
  for (const char* s : {"巷道断面尺寸变化表", "顺序", "巷宽", "墙高", "拱高", "巷高", "支护厚", "5204", "TM"})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;

  // The page as a picture at 300 dpi: the extent of the ink across the page
  // is the table's width (the title is narrower).
  const std::string png = dir.file("page");
  Capture("pdftoppm -r 300 -gray -png -singlefile '" + pdf + "' '" + png + "'");
  QImage page(QString::fromStdString(png + ".png"));
  ASSERT_FALSE(page.isNull());
  int left = page.width(), right = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(right, left);
  const double widthMm = (right - left + 1) / 300.0 * 25.4;
  EXPECT_NEAR(widthMm, 84, 0.3);
  // Its left edge 45 mm from the sheet's (the frame's 25 and the table's 20):
  // a PDF page is the sheet, with no printer's margin.
  EXPECT_NEAR(left / 300.0 * 25.4, 45, 0.3);
  Keep(png + ".png", "size-table-1-" + std::to_string(scale) + ".png");
}

INSTANTIATE_TEST_SUITE_P(MainScales, SizeTablePrinted, ::testing::Values(100, 200),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "at1to" + std::to_string(i.param);
                         });

}  // namespace
