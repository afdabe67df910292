/*
 * Tests the screen device, its window and the drawing calls that go through the current device,
 * without a real display. The fixture swaps the canvas factory for one that returns recording
 * canvases, so a test can open a device on a picture of a chosen size, draw, and then read back
 * the calls, pens and pixel positions. Sheet settings and the picture size have to be in place
 * before Open, as the expected scales follow from both.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "DrawStateTest.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornGrph.h"
#include "kernel/VornHooks.h"
#include "platform/RecordingCanvas.h"

using platform::CanvasCall;
using std::numbers::pi;

namespace {

// Screen devices draw on recording canvases here; the last one made is kept
// for inspection.
class ScreenDevice : public DrawStateTest {
 protected:
  void SetUp() override {
    DrawStateTest::SetUp();
    // The factory captures this, so it must not outlive the fixture: TearDown puts the previous
    // one back.
    previous_ = platform::SetCanvasFactory([this](platform::Picture& p) {
      auto c = std::make_unique<platform::RecordingCanvas>(p.width(), p.height());
      // Ownership goes to the caller; canvas is only a borrowed pointer and is good as long as
      // that owner keeps the object.
      canvas = c.get();
      return c;
    });
  }
  void TearDown() override {
    DrawStateTest::TearDown();
    platform::SetCanvasFactory(previous_);
  }
  // Opens the device on a picture of the given width.
  void OpenOn(tscreen& d, int width, int height = 500) {
    testing_support::ShowScreenPicture(width, height);
    d.Open();
  }

  platform::RecordingCanvas* canvas = nullptr;

 private:
  platform::CanvasFactory previous_;
};

TEST_F(ScreenDevice, A3OnA1012PixelPicture) {
  tscreen d;
  OpenOn(d, 1012);
  // The sheet's 420 mm take 95% of the width less one pixel: 0.95 * 1011 = 960.45 pixels, hence
  // 960 across and 297 * 2.2868 = 679 up.
  EXPECT_NEAR(d.SheetScale(), 0.95 * 1011 / 420, 1e-12);
  EXPECT_NEAR(d.SheetScale(), 2.2868, 1e-4);
  const tPixel lowerLeft = d.ToDevicePixel(0, 0), upperRight = d.ToDevicePixel(420, 297);
  // One pixel right of the left edge and one above the bottom edge.
  EXPECT_EQ(lowerLeft.x, 1);
  EXPECT_EQ(lowerLeft.y, canvas->Height() - 2);
  EXPECT_EQ(upperRight.x - lowerLeft.x, 960);
  EXPECT_EQ(lowerLeft.y - upperRight.y, 679);
  // The picture grew to hold the whole sheet: its top is on the picture.
  EXPECT_GE(upperRight.y, 0);
  EXPECT_EQ(canvas->Width(), 1012);
}

TEST_F(ScreenDevice, PortraitSheetTakes99PercentOfTheHeight) {
  gPaperOrientation = 1;
  gSheetWidth = 297;
  gSheetHeight = 420;
  tscreen d;
  OpenOn(d, 1012, 700);
  // Here the height decides: 0.99 * 699 / 420 = 1.648 pixels per mm. The 297 mm width then needs
  // about 489 of the 1012 pixels, and the picture keeps its height.
  EXPECT_NEAR(d.SheetScale(), 0.99 * 699 / 420, 1e-12);
  EXPECT_EQ(canvas->Height(), 700);
}

TEST_F(ScreenDevice, PenWidthIsThreePixelsPerMillimetre) {
  struct {
    double mm;
    int pixels;
  } cases[] = {{0.1, 0}, {0.2, 1}, {0.5, 2}, {0.8, 2}, {1.0, 3}};
  tscreen d;
  OpenOn(d, 1012);
  for (const auto& c : cases) {
    d.SetPenWidth(c.mm);
    EXPECT_EQ(canvas->CurrentPenWidth(), c.pixels) << c.mm;
  }
  d.SetPenWidth(0.2);
  d.SetPenWidth(0.8);
  // Goes back to the width before the last SetPenWidth, 0.2 mm, which is 1 pixel rather than the 2
  // of 0.8 mm.
  d.RestorePenWidth();
  EXPECT_EQ(canvas->CurrentPenWidth(), 1);
}

TEST_F(ScreenDevice, DrawsNavyUnderMaskSoWhiteLeavesNoMark) {
  tscreen d;
  OpenOn(d, 1012);
  d.Line(10, 10, 100, 10);
  // SetColor reaches the canvas only on a change, so another colour is made current first;
  // otherwise setting 0 would leave the navy pen.
  gCurrentColor = 7;
  d.SetColor(0);
  d.Line(10, 20, 100, 20);
  auto lines = canvas->CallsOf(CanvasCall::LineTo);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].color, (platform::Color{0, 0, 128}));
  EXPECT_EQ(lines[0].mode, platform::PenMode::Mask);
  EXPECT_EQ(lines[1].color, (platform::Color{255, 255, 255}));
  EXPECT_EQ(lines[1].mode, platform::PenMode::Mask);  // white AND picture = picture
}

TEST_F(ScreenDevice, ReopeningKeepsThePictureAndFinishFreesTheWindow) {
  tscreen first;
  OpenOn(first, 1012);
  platform::Picture* picture = &gFormScrn->Image1.Picture();
  picture->setPixel(5, 5, 0xFF000000u);  // something drawn
  // Disconnect hides the window but keeps the form and its picture, which is why the pixel is
  // still there for the second device. After Finish gFormScrn is null.
  first.Disconnect();
  EXPECT_FALSE(gFormScrn->Visible());
  tscreen second;
  second.Open();
  EXPECT_TRUE(gFormScrn->Visible());
  EXPECT_EQ(gFormScrn->Image1.Picture().pixel(5, 5), 0xFF000000u);
  second.Finish();
  EXPECT_EQ(gFormScrn, nullptr);
  EXPECT_FALSE(gScreenFormShown);
}

TEST_F(ScreenDevice, ClearScreenWhitensAndDropsTheFramesLevels) {
  tscreen d;
  OpenOn(d, 1012);
  // Two levels above the base one, as a frame leaves them; ClearScreen has to take off both.
  d.Push(25, 10, 0, 1, 1);
  d.Push(0, 0, 0, 0.01, 0.01);
  d.ClearScreen();
  EXPECT_EQ(d.Depth(), 1);
  EXPECT_EQ(canvas->CallsOf(CanvasCall::Whiten).size(), 1u);
  d.ClearScreen();  // no frame drawn: the base level stays
  EXPECT_EQ(d.Depth(), 1);
}

TEST_F(ScreenDevice, WindowPassesPicksAndDoubleClicksToTheShell) {
  int pickX = -1, pickY = -1, shown = 0, collapsed = 0;
  // The hooks hold references to this test's locals and must not be called once it has returned.
  gHooks.ScreenPick = [&](int x, int y) { pickX = x, pickY = y; };
  gHooks.ShowMain = [&] { ++shown; };
  gHooks.CollapseMain = [&] { ++collapsed; };
  TFormScrn* form = ShowScreenForm();
  EXPECT_EQ(collapsed, 1);
  EXPECT_EQ(form->Caption(), "FormScrn");
  EXPECT_TRUE(form->AutoScroll());  // the picture may be taller than the window
  EXPECT_EQ(form->OKButton.Caption(), "退出");
  EXPECT_TRUE(form->OKButton.Default());
  EXPECT_EQ(form->Image1.Left(), 2);
  // A margin of 2 pixels on either side. Picks arrive in the image's own pixels, without that
  // margin added.
  EXPECT_EQ(form->Image1.Width(), form->ClientWidth() - 4);
  form->Image1.UserMouseDown(platform::TMouseButton::mbLeft, 0, 120, 340);
  EXPECT_EQ(pickX, 120);
  EXPECT_EQ(pickY, 340);
  form->Image1.UserDblClick();
  EXPECT_EQ(shown, 1);
  form->OKButton.UserClick();
  EXPECT_FALSE(form->Visible());
}

TEST_F(ScreenDevice, DrawingObjectsDrawOnWhicheverDeviceIsCurrent) {
  tscreen screen;
  OpenOn(screen, 1012);
  tDevNone none;
  none.Open();
  tGraphObj obj;

  // The static drawing calls look up gCurrentDevice each time, so changing the pointer is enough
  // to redirect them.
  gCurrentDevice = &screen;
  obj.Draw();  // a plain drawing object draws nothing
  EXPECT_TRUE(canvas->Drawing().empty());
  tGraphObj::Line(0, 0, 10, 10);
  tGraphObj::TextDefaultFont("巷道", 0, 20, 20, 3, 5, 0.2, 0);
  auto texts = canvas->CallsOf(CanvasCall::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.face, "宋体");
  // The null device still tracks the current point, but the screen's count must stay at this
  // value.
  const size_t drawn = canvas->Drawing().size();

  gCurrentDevice = &none;  // the same code, another device
  tGraphObj::Line(0, 0, 10, 10);
  EXPECT_EQ(none.GetCurrentPoint().x, 10);
  tGraphObj::FillStripWithStones(0, 0, 0, 1000, 100, 1);
  EXPECT_EQ(canvas->Drawing().size(), drawn);
}

TEST_F(ScreenDevice, PlainObjectHasNoTablesOfItsOwn) {
  tGraphObj obj;
  // Unlike Draw, which quietly does nothing on a plain object, the tables throw until a derived
  // type supplies them.
  EXPECT_THROW(obj.DrawSizeTable(), tAbstractCall);
  EXPECT_THROW(obj.DrawSummaryTable(), tAbstractCall);
}

}  // namespace
