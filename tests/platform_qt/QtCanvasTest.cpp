#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "support/QtApp.h"

using platform::Color;
using platform::PenMode;
using platform::PenStyle;
using platform::qt::QtCanvas;

namespace {

class QtCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApp();
    image = QImage(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    canvas = std::make_unique<QtCanvas>(&image);
  }
  // The image as the canvas leaves it: what its layers hold ANDed in.
  QRgb At(int x, int y) {
    canvas->Flush();
    return image.pixel(x, y) & 0xFFFFFF;
  }

  QImage image;
  std::unique_ptr<QtCanvas> canvas;
};

constexpr QRgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0x000000;

TEST_F(QtCanvasTest, LinesArePixelExactWithoutAntialiasing) {
  canvas->setPenColor({255, 0, 0});
  canvas->MoveTo(10, 20);
  canvas->LineTo(100, 20);
  canvas->MoveTo(10, 30);
  canvas->LineTo(100, 75);  // a slanted line
  EXPECT_EQ(At(50, 20), kRed);
  EXPECT_EQ(At(50, 19), kWhite);
  EXPECT_EQ(At(50, 21), kWhite);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = At(x, y);
      ASSERT_TRUE(p == kWhite || p == kRed) << x << "," << y << " " << std::hex << p;
    }
}

TEST_F(QtCanvasTest, MaskModeIsTheBitwiseAnd) {
  canvas->setPenMode(PenMode::Mask);
  canvas->setPenColor({255, 0, 0});
  canvas->MoveTo(10, 50);
  canvas->LineTo(110, 50);
  canvas->setPenColor({0, 0, 255});
  canvas->MoveTo(60, 10);
  canvas->LineTo(60, 110);
  canvas->setPenColor({255, 255, 255});  // white draws nothing
  canvas->MoveTo(10, 50);
  canvas->LineTo(110, 50);
  EXPECT_EQ(At(30, 50), kRed);
  EXPECT_EQ(At(60, 30), kBlue);
  EXPECT_EQ(At(60, 50), kBlack);  // red AND blue
}

TEST_F(QtCanvasTest, WideAndInvisiblePens) {
  canvas->setPenColor({0, 0, 0});
  canvas->setPenWidth(3);
  canvas->MoveTo(10, 60);
  canvas->LineTo(100, 60);
  EXPECT_EQ(At(50, 59), kBlack);
  EXPECT_EQ(At(50, 61), kBlack);
  EXPECT_EQ(At(50, 63), kWhite);
  canvas->setPenStyle(PenStyle::Clear);
  canvas->MoveTo(10, 90);
  canvas->LineTo(100, 90);
  EXPECT_EQ(At(50, 90), kWhite);
}

TEST_F(QtCanvasTest, ArcRunsCounterClockwiseOnTheSurface) {
  canvas->setPenColor({0, 0, 0});
  // Circle about (60, 60), radius 50: from 3 o'clock round to 12 o'clock.
  canvas->Arc(10, 10, 110, 110, 110, 60, 60, 10);
  auto darkNear = [&](double angleDeg) {
    const double a = angleDeg * M_PI / 180;
    const int cx = static_cast<int>(std::lround(60 + 50 * std::cos(a)));
    const int cy = static_cast<int>(std::lround(60 - 50 * std::sin(a)));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (At(cx + dx, cy + dy) == kBlack) return true;
    return false;
  };
  EXPECT_TRUE(darkNear(45));
  EXPECT_FALSE(darkNear(225));
  EXPECT_FALSE(darkNear(-45));
}

TEST_F(QtCanvasTest, EllipseUnderMaskKeepsWhatLiesInside) {
  canvas->setPenColor({255, 0, 0});
  canvas->setPenWidth(40);
  canvas->MoveTo(0, 60);
  canvas->LineTo(120, 60);  // a broad red band
  canvas->setPenWidth(0);
  canvas->setPenMode(PenMode::Mask);
  canvas->setPenColor({0, 0, 255});
  canvas->MoveTo(60, 0);
  canvas->LineTo(60, 120);  // a blue line through it, held in the blue layer
  canvas->Ellipse(30, 30, 90, 90);
  EXPECT_EQ(At(45, 60), kRed);    // the white brush ANDs to nothing
  EXPECT_EQ(At(60, 30), kBlue);   // outline on white
  EXPECT_EQ(At(30, 60), kBlack);  // outline on red
  EXPECT_EQ(At(60, 45), kBlack);  // the blue line under the ellipse stays
  EXPECT_EQ(At(60, 10), kBlue);
}

// Each colour has a layer of its own and only so many are kept: colours
// beyond them take the oldest layer over, and every stroke still ANDs in.
TEST_F(QtCanvasTest, MoreColoursThanLayersAllAndTogether) {
  canvas->setPenMode(PenMode::Mask);
  constexpr int kColours = QtCanvas::kMaxLayers + 3;
  uint8_t all = 0xFF;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < kColours; ++i) {
      const auto g = static_cast<uint8_t>(0xFF & ~(1 << i));
      all &= g;
      canvas->setPenColor({255, g, 255});
      canvas->MoveTo(10, 10 + 10 * i);  // a line of its own
      canvas->LineTo(110, 10 + 10 * i);
      canvas->MoveTo(5 + round, 0);    // and all of them at x = 5 and 6
      canvas->LineTo(5 + round, 120);
    }
  EXPECT_EQ(At(5, 5), 0xFF00FFu | uint32_t(all) << 8);
  EXPECT_EQ(At(6, 5), 0xFF00FFu | uint32_t(all) << 8);
  for (int i = 0; i < kColours; ++i)
    EXPECT_EQ(At(60, 10 + 10 * i), 0xFF00FFu | uint32_t(0xFF & ~(1 << i)) << 8) << i;
}

// Strokes that start far off the image, and an arc of a huge circle, are
// ANDed in where they cross it.
TEST_F(QtCanvasTest, StrokesFromFarOffTheImageAreAndedIn) {
  canvas->setPenMode(PenMode::Mask);
  canvas->setPenColor({255, 0, 0});
  canvas->MoveTo(-2000000, 30);
  canvas->LineTo(2000000, 30);
  canvas->MoveTo(-1000000, -1000000);  // the diagonal through (60, 60)
  canvas->LineTo(1000000, 1000000);
  canvas->setPenColor({0, 0, 255});
  // The circle about (60, 100090) through (60, 90): the quarter from its
  // top to the right.
  canvas->Arc(-99940, 90, 100060, 200090, 100060, 100090, 60, 90);
  EXPECT_EQ(At(100, 30), kRed);
  EXPECT_EQ(At(60, 60), kRed);
  EXPECT_EQ(At(100, 100), kRed);
  EXPECT_EQ(At(110, 90), kBlue);
  EXPECT_EQ(At(30, 90), kWhite);
  EXPECT_EQ(At(90, 90), kBlack);  // blue AND the red diagonal
}

// Strokes of the copy mode replace the pixels, also those that the mask
// mode drew just before them and still holds back.
TEST_F(QtCanvasTest, CopyModeGoesOverTheMaskedStrokesBeforeIt) {
  canvas->setPenMode(PenMode::Mask);
  canvas->setPenColor({255, 0, 0});
  canvas->MoveTo(10, 50);
  canvas->LineTo(110, 50);
  canvas->setPenMode(PenMode::Copy);
  canvas->setPenColor({255, 255, 255});
  canvas->MoveTo(10, 50);
  canvas->LineTo(60, 50);
  canvas->setPenMode(PenMode::Mask);
  canvas->setPenColor({0, 0, 255});
  canvas->MoveTo(40, 10);
  canvas->LineTo(40, 110);
  EXPECT_EQ(At(30, 50), kWhite);
  EXPECT_EQ(At(80, 50), kRed);
  EXPECT_EQ(At(40, 50), kBlue);  // white AND blue
}

TEST_F(QtCanvasTest, ChineseTextIsWrittenInsideItsMeasuredCell) {
  platform::Font f;
  f.face = "宋体";
  f.height = 24;
  canvas->setFont(f);
  EXPECT_EQ(platform::qt::MapFontFace("宋体"), QStringLiteral("WenQuanYi Micro Hei"));
  const int w = canvas->TextWidth("巷道"), h = canvas->TextHeight("巷道");
  EXPECT_NEAR(h, 24, 1);
  EXPECT_GT(w, 30);
  canvas->TextOut(20, 20, "巷道");
  int dark = 0, outside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (At(x, y) != kWhite) {
        (x >= 20 && x < 20 + w && y >= 20 && y < 20 + h ? dark : outside)++;
        ASSERT_EQ(At(x, y), kBlack) << "antialiased text pixel";
      }
  EXPECT_GT(dark, 40);
  EXPECT_EQ(outside, 0);
}

TEST_F(QtCanvasTest, TurnedTextRunsUpTheSurface) {
  platform::Font f;
  f.height = 16;
  f.escapement = 900;
  canvas->setFont(f);
  canvas->TextOut(40, 110, "ABCDEF");
  int minY = 1000, maxX = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (At(x, y) != kWhite) {
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
      }
  EXPECT_LT(minY, 70);   // runs upward from y = 110
  EXPECT_LE(maxX, 58);   // and stays right of the corner by at most a line
}

TEST_F(QtCanvasTest, WhitenClearsEverything) {
  canvas->setPenColor({0, 0, 0});
  canvas->setPenWidth(20);
  canvas->MoveTo(0, 0);
  canvas->LineTo(120, 120);
  canvas->setPenMode(PenMode::Mask);
  canvas->setPenColor({255, 0, 0});
  canvas->MoveTo(120, 0);
  canvas->LineTo(0, 120);  // held back when the canvas whitens
  canvas->Whiten();
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(At(x, y), kWhite);
}

// A text is measured as it is written: the width and height the canvas
// gives are the font's metrics of the text.
TEST_F(QtCanvasTest, TextsMeasureAsTheFontsMetrics) {
  struct Face {
    int height, width, weight;
  };
  for (const Face face : {Face{12, 0, 400}, Face{24, 0, 400}, Face{17, 6, 400}, Face{20, 14, 700}}) {
    platform::Font f;
    f.height = face.height;
    f.width = face.width;
    f.weight = face.weight;
    canvas->setFont(f);
    const QFontMetrics m(platform::qt::MakeQFont(f));
    for (const char* text : {"1", "3500", "R=15000", "巷道", "Ⅰ-Ⅰ 断面", "α=30°15'20\"", "DK618-4-12 道岔"}) {
      EXPECT_EQ(canvas->TextWidth(text), m.horizontalAdvance(QString::fromUtf8(text))) << text << " " << face.height;
      EXPECT_EQ(canvas->TextWidth(text), canvas->TextWidth(text));
      EXPECT_EQ(canvas->TextHeight(text), m.height());
    }
  }
}

}  // namespace

namespace {

TEST(QtCanvasOnPicture, PaintsThePicturesPixelsAndTellsItOncePerTurn) {
  testing_support::EnsureQtApp();
  platform::Picture picture(60, 40);
  int told = 0;
  picture.OnChange = [&] { ++told; };
  {
    platform::qt::QtCanvas canvas(picture);
    canvas.setPenColor({255, 0, 0});
    for (int y = 5; y < 35; y += 5) {
      canvas.MoveTo(5, y);
      canvas.LineTo(55, y);
    }
    EXPECT_EQ(picture.pixel(30, 10) & 0xFFFFFF, 0xFF0000u);  // painted in place
    EXPECT_EQ(told, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 1);
    canvas.LineTo(5, 35);
  }  // a change still untold is told when the canvas goes
  EXPECT_EQ(told, 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(told, 2);
}

// The mask mode holds its strokes in layers; whoever reads the picture (a
// copy, a pixel, the window's repaint at the notice) finds them in it.
TEST(QtCanvasOnPicture, MaskedStrokesAreInThePictureWheneverItIsRead) {
  testing_support::EnsureQtApp();
  platform::Picture picture(60, 40);
  const uint32_t* raw = nullptr;
  picture.OnChange = [&] { raw = picture.pixels(); };
  {
    platform::qt::QtCanvas canvas(picture);
    canvas.setPenMode(PenMode::Mask);
    canvas.setPenColor({255, 0, 0});
    canvas.MoveTo(5, 10);
    canvas.LineTo(55, 10);
    const platform::Picture copy = picture;
    EXPECT_EQ(copy.pixel(30, 10) & 0xFFFFFF, 0xFF0000u);
    canvas.setPenColor({0, 0, 255});
    canvas.MoveTo(5, 20);
    canvas.LineTo(55, 20);
    QCoreApplication::processEvents();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw[20 * 60 + 30] & 0xFFFFFF, 0x0000FFu);  // flushed before the window heard
    canvas.setPenColor({0, 128, 0});
    canvas.MoveTo(5, 30);
    canvas.LineTo(55, 30);
  }  // and what is left when the canvas goes
  EXPECT_EQ(raw[30 * 60 + 30] & 0xFFFFFF, 0x008000u);
  picture.fill(platform::Picture::kWhite);  // the canvas that went is not called
  EXPECT_EQ(picture.pixel(30, 30), platform::Picture::kWhite);
}

}  // namespace

namespace {

// The printer's canvas outlives its pages: the pen and font set while no page
// is begun are those of the next page, and without a page it draws nothing.
TEST(QtPrinterCanvas, ThePenAndFontSetBetweenPagesAreTheNextPagesAndNoPageDrawsNothing) {
  testing_support::EnsureQtApp();
  platform::qt::QtPrinterCanvas canvas;
  canvas.setPenColor({255, 0, 0});
  canvas.setPenWidth(5);
  platform::Font f;
  f.height = 24;
  canvas.setFont(f);
  canvas.MoveTo(10, 10);
  canvas.LineTo(100, 10);  // no page: nothing, but the pen moves

  QImage page(120, 120, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  canvas.Attach(&painter, page.width(), page.height());
  canvas.LineTo(100, 60);
  canvas.MoveTo(10, 60);
  canvas.LineTo(100, 60);
  const int textWidth = canvas.TextWidth("巷道");
  canvas.Detach();
  canvas.LineTo(10, 100);
  canvas.TextOut(10, 90, "巷道");
  painter.end();

  auto red = [&](int x, int y) { return (page.pixel(x, y) & 0xFFFFFF) == 0xFF0000u; };
  EXPECT_TRUE(red(50, 58) && red(50, 61));  // five pixels wide (smoothed at the edges)
  EXPECT_FALSE(red(50, 56) || red(50, 63));
  EXPECT_TRUE(red(100, 35));  // from where the pen had moved without a page
  EXPECT_GT(textWidth, 36);  // the 24-pixel font set before the page, not a 12-pixel default
  EXPECT_EQ(page.pixel(50, 10) & 0xFFFFFF, 0xFFFFFFu);  // nothing before Attach
  // Below the line at y = 60 the page stays white: the line and the text
  // drawn after Detach went nowhere.
  for (int y = 66; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) ASSERT_EQ(page.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
}

}  // namespace
