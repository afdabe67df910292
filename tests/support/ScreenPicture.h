#pragma once
// The screen picture window of an A3 landscape sheet with a picture of the
// given size in pixels, for the tests that draw on the screen device.

#include "kernel/VORNScrn.h"

namespace testing_support {

inline void ShowScreenPicture(int Width, int Height) {
  gPaperOrientation = 0;
  gSheetWidth = 420;
  gSheetHeight = 297;
  gScreenFormShown = false;
  ShowScreenForm()->Image1.setBounds(2, 2, Width, Height);
  gScreenFormShown = true;
}

}  // namespace testing_support
