#pragma once
// The sheet as the frame command leaves it, for drawing tests and benchmarks.
//
//   UseA3Sheet(0.01);              // A3 landscape, texts at 100 %, 1:100
//   PushFrame(dev);                // the frame's levels on the device
//   ShowScreenPicture(800, 600);   // the picture a screen device opens on
//
// The screen's canvases come from the canvas factory installed
// (platform::SetCanvasFactory); FreeScreenForm (or ResetRunState) closes the
// picture window again.

#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornDevi.h"

namespace testing_support {

// An A3 landscape sheet (420 x 297 mm) at 100 % text size, opening to the
// left, drawn at `scale`: both the drawing's and the main scale.
inline void UseA3Sheet(double scale) {
  gPaperOrientation = 0;
  gSheetWidth = 420, gSheetHeight = 297;
  gTextSizePct = 100;
  gOpeningSide = 1;
  gScale = gMainScale = scale;
}

// The frame's two levels, as the frame command pushes them: the inner
// frame's corner (sheet mm, by default that of the standard margins), then
// the drawing's scale.  The device points a pick maps by are kept as the
// command keeps them.
inline void PushFrame(tDevice& d, tPoint corner = {25, 10}) {
  d.Push(corner.x, corner.y, 0, 1, 1);
  gDevFrameOrigin = d.ToDevice(0, 0);
  d.Push(0, 0, 0, gScale, gScale);
  gDevPoint00 = d.ToDevice(0, 0);
  gDevPoint11 = d.ToDevice(1, 1);
}

// The screen picture window with a picture of width x height pixels, as a
// screen device finds it when it opens.
inline TFormScrn& ShowScreenPicture(int width, int height) {
  TFormScrn& form = *ShowScreenForm();
  form.Image1.setBounds(2, 2, width, height);
  gScreenFormShown = true;
  return form;
}

}  // namespace testing_support
