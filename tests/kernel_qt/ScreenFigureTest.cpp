#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "platform/qt/QtCanvas.h"
#include "support/QtApp.h"
#include "support/ScreenPicture.h"

using std::numbers::pi;

namespace {

// A small figure drawn through the screen device onto the QPainter canvas:
// a closed outline with a rounded corner, a dimension under it and a label.
class ScreenFigure : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApp();
    platform::qt::InstallCanvasFactory();
    testing_support::ShowScreenPicture(800, 600);
    gTextSizePct = 100;
    gOpeningSide = 1;
    gScale = 0.01;
    gMainScale = 0.01;
    gCurrentColor = 7;
    screen.Open();
    screen.Push(25, 60, 0, 1, 1);              // a point of the sheet
    screen.Push(0, 0, 0, gScale, gScale);      // design millimetres at 1:100
  }
  void TearDown() override {
    screen.Finish();
    platform::SetCanvasFactory(nullptr);
  }

  void Draw() {
    screen.SetPenWidth(0.2);
    screen.MoveTo(0, 0);
    screen.LineTo(20000, 0);
    screen.SetDirection(0);
    screen.LineTo(25000, 5000);  // a quarter circle about (20000, 5000)
    screen.LineMode();
    screen.LineTo(25000, 15000);
    screen.LineTo(0, 15000);
    screen.ClosePath();
    screen.EndPath();
    screen.AlignedDim(3, 1, 0, -2000, 25000, -2000, "");
    screen.Text("巷道断面", 1, 12500, 7500, 5, 6, 0.2, 0);
  }

  // The picture's pixel at a design point, as 0xRRGGBB.
  uint32_t At(double x, double y, int dx = 0, int dy = 0) {
    const tPixel p = screen.ToDevicePixel(x, y);
    return gFormScrn->Image1.Picture().pixel(p.x + dx, p.y + dy) & 0xFFFFFF;
  }
  // Whether a pixel within one pixel of the design point is drawn.
  bool Inked(double x, double y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (At(x, y, dx, dy) != 0xFFFFFF) return true;
    return false;
  }

  tscreen screen;
};

TEST_F(ScreenFigure, LinesWhereTheyMustBeAndNowhereElse) {
  Draw();
  // White over a drawn edge leaves it as it is.
  screen.SetColor(0);
  screen.Line(0, 0, 20000, 0);
  screen.SetColor(7);
  // Straight edges, in navy.
  EXPECT_EQ(At(10000, 0), 0x000080u);
  EXPECT_EQ(At(25000, 10000), 0x000080u);
  EXPECT_TRUE(Inked(10000, 15000));
  // On the rounded corner, and not in the corner it cuts off.
  EXPECT_TRUE(Inked(20000 + 5000 * std::cos(-pi / 4), 5000 + 5000 * std::sin(-pi / 4)));
  EXPECT_FALSE(Inked(24700, 300));
  // Inside the outline, away from the label, nothing.
  EXPECT_FALSE(Inked(3000, 3000));
  EXPECT_FALSE(Inked(22000, 12000));
  // The dimension line below the outline, and its text "25000" above it.
  EXPECT_TRUE(Inked(6000, -2000));
  EXPECT_FALSE(Inked(6000, -1000));
  // Every drawn pixel is pure: navy lines, black texts, nothing blended.
  const platform::Picture& pic = gFormScrn->Image1.Picture();
  int label = 0;
  const tPixel c = screen.ToDevicePixel(12500, 7500);
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) {
      const uint32_t p = pic.pixel(x, y) & 0xFFFFFF;
      ASSERT_TRUE(p == 0xFFFFFF || p == 0x000080 || p == 0x000000)
          << x << "," << y << " " << std::hex << p;
      if (p == 0x000000 && std::abs(x - c.x) < 40 && y < c.y && y > c.y - 30) ++label;
    }
  EXPECT_GT(label, 50);  // the Chinese label stands on its point

  if (const char* path = std::getenv("QUVANE_FIGURE_PNG")) {
    QImage(reinterpret_cast<const uchar*>(pic.pixels()), pic.width(), pic.height(),
           pic.width() * 4, QImage::Format_RGB32)
        .save(QString::fromLocal8Bit(path));
  }
}

}  // namespace
