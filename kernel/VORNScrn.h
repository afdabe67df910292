#pragma once
// The screen and null output devices, and the screen picture window.
//
// tscreen draws the sheet into the picture of TFormScrn, a window that fills
// the screen and in which the user also picks points with the mouse.  tDevNone
// accepts every operation and draws nothing: with it every command runs
// without output.

#include <memory>

#include "kernel/vornSize.h"
#include "platform/Forms.h"

// The screen picture window: the picture fills the window less 2 pixels on
// each side.  A sheet taller than the window makes the picture taller than
// the window, which then scrolls.
class TFormScrn : public platform::TForm {
 public:
  TFormScrn();

  void FormShow();
  void Image1MouseDown(platform::TObject* Sender, platform::TMouseButton Button,
                       platform::TShiftState Shift, int X, int Y);
  void Image1DblClick();
  void OKButtonClick();

  platform::TImage Image1{*this, "Image1"};
  platform::TButton OKButton{*this, "OKButton", "退出"};
};

// The null device: keeps the path state, has no surface.
class tDevNone : public tsize {
 public:
  tPoint ToDevice(double X, double Y) override;       // Transform
  tPixel ToDevicePixel(double X, double Y) override;  // Transform, rounded
};

// The screen device.
class tscreen : public tsize {
 public:
  tscreen();
  ~tscreen() override;

  void Open() override;
  tPoint ToDevice(double X, double Y) override;
  tPixel ToDevicePixel(double X, double Y) override;
  void SetPenWidth(double W) override;
  void Finish() override;
  void Disconnect() override;

  // Sheet scale of the base level: picture pixels per sheet millimetre.
  double SheetScale() const { return fSheetScale; }

 private:
  std::unique_ptr<platform::Canvas> fOwnCanvas;
  double fSheetScale = 1;
};

// Creates the screen picture window into gFormScrn (when it does not exist)
// and shows it; frees it again.
TFormScrn* ShowScreenForm();
void FreeScreenForm();

// The picture window's picture holds a drawing: a screen device drew on it
// since it was last whitened (by whichever device; the picture outlives
// them).  Whitening it touches no device.
extern bool gScreenPictureDrawn;
bool ScreenPictureHoldsDrawing();
void WhitenScreenPicture();
