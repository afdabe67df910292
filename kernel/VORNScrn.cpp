#include "kernel/VORNScrn.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/VornHooks.h"


// ============================================================== the window

namespace {

// Owned here from its creation by the first screen Open until Finish; a window
// still open at program end is left to the window system.
TFormScrn*& ScreenForm() {
  static TFormScrn* form = nullptr;
  return form;
}

constexpr int kImageInset = 2;
constexpr int kButtonWidth = 75, kButtonHeight = 25;

}  // namespace

TFormScrn::TFormScrn() : TForm("FormScrn") {
  setCaption("FormScrn");
  setLayout(platform::TLayout::Absolute);
  setAutoScroll(true);
  // The top left of the screen, 40 pixels down, as wide as the screen and as
  // high as the screen less 44 pixels.
  const platform::TScreen screen = platform::Screen();
  setScreenPos(0, 40);
  setClientWidth(screen.Width);
  setClientHeight(screen.Height - 44);
  Image1.setBounds(kImageInset, kImageInset, ClientWidth() - 2 * kImageInset,
                   ClientHeight() - 2 * kImageInset);
  // In the right-hand strip that a landscape sheet leaves free.
  OKButton.setBounds(ClientWidth() - kImageInset - kButtonWidth - 4, kImageInset + 4,
                     kButtonWidth, kButtonHeight);
  OKButton.setDefault(true);

  OnShow = platform::Handler(this, &TFormScrn::FormShow);
  Image1.OnMouseDown = platform::Handler(this, &TFormScrn::Image1MouseDown);
  Image1.OnDblClick = platform::Handler(this, &TFormScrn::Image1DblClick);
  OKButton.OnClick = platform::Handler(this, &TFormScrn::OKButtonClick);
}

void TFormScrn::FormShow() {
  gHooks.CollapseMain();
}

void TFormScrn::Image1MouseDown(platform::TObject*, platform::TMouseButton, platform::TShiftState,
                                int X, int Y) {
  // The user picks on what the picture shows: every stroke is in it.
  Image1.Picture().Settle();
  gHooks.ScreenPick(X, Y);
}

void TFormScrn::Image1DblClick() {
  gHooks.ShowMain();
}

void TFormScrn::OKButtonClick() { Close(); }

TFormScrn* ShowScreenForm() {
  TFormScrn*& form = ScreenForm();
  if (!form) {
    form = platform::CreateForm<TFormScrn>().release();
    gFormScrn = form;
  }
  form->Show();
  return form;
}

void FreeScreenForm() {
  delete std::exchange(ScreenForm(), nullptr);
  gFormScrn = nullptr;
  gScreenPictureDrawn = false;
}

bool gScreenPictureDrawn = false;

bool ScreenPictureHoldsDrawing() { return gFormScrn && gScreenPictureDrawn; }

void WhitenScreenPicture() {
  if (gFormScrn) gFormScrn->Image1.Picture().fill(platform::Picture::kWhite);
  gScreenPictureDrawn = false;
}

// ============================================================== null device

tPoint tDevNone::ToDevice(double X, double Y) { return Transform(X, Y); }

tPixel tDevNone::ToDevicePixel(double X, double Y) { return tMatrix::ToDevicePixel(X, Y); }

// ============================================================== screen device

tscreen::tscreen() { fDrawnMark = &gScreenPictureDrawn; }

tscreen::~tscreen() {
  // The canvas paints into the window's picture: it goes first.
  fCanvas = nullptr;
  fOwnCanvas.reset();
}

namespace {

// Pixels per sheet millimetre: a landscape sheet takes 95 % of the picture's
// width, a portrait one 99 % of its height.
double SheetScaleFor(int pictureWidth, int pictureHeight) {
  if (gPaperOrientation == 0) return 0.95 * (pictureWidth - 1) / gSheetWidth;
  return 0.99 * (pictureHeight - 1) / gSheetHeight;
}

}  // namespace

void tscreen::Open() {
  TFormScrn* form = gScreenFormShown && gFormScrn ? gFormScrn : nullptr;
  if (form)
    form->Show();
  else
    form = ShowScreenForm();

  tDevice::Open();

  // The picture is as wide as the image.  A landscape sheet at 95 % of that
  // width is often taller than the window: the picture then grows to hold
  // the whole sheet, and the window scrolls.
  platform::TImage& image = form->Image1;
  const int width = std::max(2, image.Width());
  int height = std::max(2, image.Height());
  if (gPaperOrientation == 0 && gSheetWidth > 0) {
    const double s = SheetScaleFor(width, height);
    const int sheet = static_cast<int>(std::ceil(s * gSheetHeight / 0.99)) + 2;
    height = std::max(height, sheet);
  }
  platform::Picture& picture = image.Picture();
  if (picture.width() != width || picture.height() != height) {
    fCanvas = nullptr;
    fOwnCanvas.reset();
    picture.resize(width, height);
    gScreenPictureDrawn = false;
    if (image.Height() != height) image.setBounds(image.Left(), image.Top(), width, height);
  }
  if (!fOwnCanvas) fOwnCanvas = platform::CreateCanvas(picture);
  fCanvas = fOwnCanvas.get();
  SetCurrentPoint(0, 0);
  fExtent1 = picture.height() - 1;
  fExtent2 = picture.width() - 1;

  // Navy, masked: a drawn line never lightens the picture, white draws nothing.
  fCanvas->setPenColor({0, 0, 128});
  fCanvas->setPenMode(platform::PenMode::Mask);

  fSheetScale = SheetScaleFor(picture.width(), picture.height());
  // Sheet point (0, 0) one pixel right of the left edge and one above the bottom.
  Push(1, 1, 0, fSheetScale, fSheetScale);
  gScreenFormShown = true;
}

tPoint tscreen::ToDevice(double X, double Y) {
  const tPoint p = Transform(X, Y);
  return {p.x, fExtent1 - p.y};
}

tPixel tscreen::ToDevicePixel(double X, double Y) {
  const tPoint p = ToDevice(X, Y);
  return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

void tscreen::SetPenWidth(double W) {
  tDevice::SetPenWidth(W);
  // Three pixels per paper millimetre: 0.2 mm is one pixel, 0.8 mm two, and
  // 0.1 mm the canvas's thinnest line.
  if (fCanvas) fCanvas->setPenWidth(RoundHalfEven(3 * W));
}

void tscreen::Finish() {
  fCanvas = nullptr;
  fOwnCanvas.reset();
  FreeScreenForm();
  gScreenFormShown = false;
}

void tscreen::Disconnect() {
  if (gFormScrn) gFormScrn->Close();
}
