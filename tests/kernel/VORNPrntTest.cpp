#include <gtest/gtest.h>

#include "kernel/VORNPrnt.h"
#include "platform/Printer.h"
#include "support/ScriptedDialogs.h"
#include "support/SheetAtScale.h"

using platform::CanvasCall;
using platform::RecordingPrinter;

namespace {

// A fresh run with a recording printer at 300 dpi and an A3 landscape sheet
// at 1:1.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRunState();
    auto owned = std::make_unique<RecordingPrinter>();
    printer = owned.get();
    previous = platform::InstallPrinter(std::move(owned));
    gPrinterDpi = 300;
    testing_support::UseA3Sheet(1);
  }
  void TearDown() override {
    platform::InstallPrinter(std::move(previous));
    ResetRunState();
  }

  RecordingPrinter* printer = nullptr;
  std::unique_ptr<platform::Printer> previous;
};

}  // namespace

TEST_F(PrinterTest, OpenBeginsASheetSizedPageAt300Dpi) {
  tPcanvas prn;
  prn.Open();
  EXPECT_EQ(gDeviceInUse, dkPrnt);
  EXPECT_TRUE(printer->Printing());
  EXPECT_EQ(printer->Request().sheetWidthMm, 420);
  EXPECT_EQ(printer->Request().sheetHeightMm, 297);
  EXPECT_EQ(printer->Request().dpi, 300);
  EXPECT_EQ(printer->PageWidth(), 4961);
  EXPECT_EQ(printer->PageHeight(), 3508);
  EXPECT_DOUBLE_EQ(gPrinterPxPerMm[0], 300 / 25.4);
  EXPECT_DOUBLE_EQ(gPrinterPxPerMm[1], 300 / 25.4);

  // Paper (0, 0) sits 0.5 % of the page height in from the left, at the bottom.
  const tPoint origin = prn.ToDevice(0, 0);
  EXPECT_DOUBLE_EQ(origin.x, 0.005 * 3508);
  EXPECT_DOUBLE_EQ(origin.y, 3508);
  EXPECT_EQ(prn.ToDevicePixel(0, 0), (tPixel{18, 3508}));
  const tPoint corner = prn.ToDevice(420, 297);
  EXPECT_NEAR(corner.x, 420 * 300 / 25.4 + 17.54, 1e-9);
  EXPECT_NEAR(corner.y, 3508 - 297 * 300 / 25.4, 1e-9);
}

// A printer keeps clear of its unprintable edge; a PDF page is the sheet
// itself, sheet millimetres are page millimetres.
TEST_F(PrinterTest, OnlyAPrinterHasALeftMargin) {
  for (bool toFile : {false, true}) {
    platform::InstallPrinter(std::make_unique<RecordingPrinter>(toFile));
    tPcanvas prn;
    prn.Open();
    const double margin = toFile ? 0 : 0.005 * 3508;
    EXPECT_DOUBLE_EQ(prn.ToDevice(0, 0).x, margin) << toFile;
    EXPECT_NEAR(prn.ToDevice(420, 297).x, 420 * 300 / 25.4 + margin, 1e-9) << toFile;
    EXPECT_NEAR(prn.ToDevice(420, 297).y, 3508 - 297 * 300 / 25.4, 1e-9) << toFile;
  }
}

TEST_F(PrinterTest, PensAreInPrinterPixelsAndAlwaysBlack) {
  tPcanvas prn;
  prn.Open();
  prn.SetPenWidth(0.6);
  EXPECT_EQ(printer->Page().CurrentPenWidth(), 7);
  for (uint8_t colour : {1, 2, 4, 6, 0, 200}) {
    prn.SetColor(colour);
    prn.Line(10, 10, 100, 10);
  }
  prn.Circle(50, 50, 2);
  const auto& calls = printer->Page().Calls();
  int drawn = 0;
  for (const CanvasCall& c : calls) {
    if (c.kind == CanvasCall::LineTo || c.kind == CanvasCall::Ellipse) {
      ++drawn;
      EXPECT_EQ(c.color, (platform::Color{0, 0, 0}));
      EXPECT_EQ(c.mode, platform::PenMode::Copy);
      EXPECT_EQ(c.width, 7);
    }
  }
  EXPECT_EQ(drawn, 7);
  const auto circles = printer->Page().CallsOf(CanvasCall::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  const tPixel c = prn.ToDevicePixel(50, 50);
  EXPECT_EQ(circles[0].args, (std::vector<int>{c.x - 24, c.y - 24, c.x + 24, c.y + 24}));
}

TEST_F(PrinterTest, LargeArcsStayArcsOnlyCollinearPointsGoStraight) {
  tPcanvas prn;
  prn.Open();
  testing_support::ScriptedDialogs none;  // no radius message on the printer
  // A 400 mm radius is about 4700 printer pixels: far beyond the screen's limit.
  prn.Arc(210, -300, 400, 1.4, 1.7);
  EXPECT_EQ(printer->Page().CallsOf(CanvasCall::Arc).size(), 1u);
  EXPECT_TRUE(printer->Page().CallsOf(CanvasCall::LineTo).empty());

  printer->Page().Clear();
  prn.MoveTo(0, 0);
  prn.SetArcSecondPoint(10, 0);
  prn.LineTo(20, 0);
  prn.EndPath();
  EXPECT_TRUE(printer->Page().CallsOf(CanvasCall::Arc).empty());
  const auto lines = printer->Page().CallsOf(CanvasCall::LineTo);
  ASSERT_EQ(lines.size(), 1u);
  const tPixel start = prn.ToDevicePixel(0, 0), end = prn.ToDevicePixel(20, 0);
  EXPECT_EQ(lines[0].args, (std::vector<int>{start.x, start.y, end.x, end.y}));
}

TEST_F(PrinterTest, TextFontsAreScaledToPrinterPixels) {
  tPcanvas prn;
  prn.Open();
  prn.Text("断面", 0, 100, 100, 3, 3.5, 0.2, 0);
  const auto fonts = printer->Page().CallsOf(CanvasCall::SetFont);
  ASSERT_FALSE(fonts.empty());
  EXPECT_EQ(fonts.back().font.height, RoundHalfEven(3.5 * 300 / 25.4));        // 41
  EXPECT_EQ(fonts.back().font.width, RoundHalfEven(0.55 * 3 * 300 / 25.4));    // 19
  const auto texts = printer->Page().CallsOf(CanvasCall::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "断面");
  EXPECT_EQ(texts[0].color, (platform::Color{0, 0, 0}));
}

// Table texts are scaled to pixels before they are rounded, as every other
// text is: the title blocks' heights come out at their size, also in a
// drawing at half the main scale.
TEST_F(PrinterTest, TableTextsPrintAtTheirSize) {
  struct Case {
    double mm, scale;
    int px;
  };
  tPcanvas prn;
  prn.Open();
  for (Case c : {Case{5.5, 1, 65}, Case{3.5, 1, 41}, Case{3.2, 1, 38}, Case{5.5, 0.5, 32}}) {
    gScale = c.scale;
    prn.SetTableFont("", c.mm);
    prn.TableText("图名", 100, 100);
    const auto fonts = printer->Page().CallsOf(CanvasCall::SetFont);
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.back().font.height, c.px) << c.mm << " mm at " << c.scale;
    EXPECT_EQ(fonts.back().font.width, RoundHalfEven(0.55 * c.mm * c.scale * 300 / 25.4)) << c.mm;
  }
}

TEST_F(PrinterTest, ABegunJobIsNeverLost) {
  {
    tPcanvas prn;
    prn.Open();
    prn.Finish();
    EXPECT_EQ(printer->Ended(), 1);
    prn.Finish();  // nothing left to end
    EXPECT_EQ(printer->Ended(), 1);
  }
  {
    tPcanvas prn;
    prn.Open();
    prn.Disconnect();  // another device replaces the printer
    EXPECT_FALSE(printer->Printing());
    EXPECT_EQ(printer->Ended(), 2);
  }
  {
    tPcanvas first;
    first.Open();
    tPcanvas second;
    second.Open();  // the first page is printed before the second begins
    EXPECT_EQ(printer->Ended(), 3);
    EXPECT_EQ(printer->Documents(), 4);
  }
  // Freed while printing: printed all the same.
  EXPECT_EQ(printer->Ended(), 4);
  EXPECT_FALSE(printer->Printing());
}

TEST_F(PrinterTest, DrawingAfterTheJobEndedIsRefusedNotLost) {
  tPcanvas prn;
  prn.Open();
  prn.MoveTo(10, 10);
  prn.LineTo(50, 10);
  prn.EndPath();
  prn.Finish();
  ASSERT_EQ(printer->Ended(), 1);

  // The page is out: a second drawing without connecting again stops with a
  // message instead of vanishing; choosing its pen is no drawing yet.
  EXPECT_NO_THROW(prn.SetColor(3));
  EXPECT_NO_THROW(prn.SetPenWidth(0.5));
  try {
    prn.MoveTo(10, 20);
    prn.LineTo(50, 20);
    prn.EndPath();
    ADD_FAILURE() << "drawing after Finish went nowhere without a word";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kPrintJobEndedMessage);
  }
  prn.Disconnect();  // nothing begun, nothing to end
  EXPECT_EQ(printer->Ended(), 1);

  // Connecting again begins a new page that takes the drawing.
  prn.Open();
  prn.MoveTo(10, 20);
  prn.LineTo(50, 20);
  prn.EndPath();
  EXPECT_FALSE(printer->Page().CallsOf(CanvasCall::LineTo).empty());
  prn.Finish();
  EXPECT_EQ(printer->Ended(), 2);
}
