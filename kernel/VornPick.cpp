/*
 * Starts a point pick, turns a device position into frame coordinates and shows the result in the
 * dialog's edits. GetPoint0 has to come first: it stores the edit addresses that ShowPickedPoint
 * writes through and raises the pending flag of the device in use. Only the addresses are kept, so
 * both edits must outlive the pick.
 */
#include "kernel/VornPick.h"

#include <filesystem>
#include <system_error>

#include "kernel/VORNScrn.h"
#include "kernel/VornGrph.h"
#include "kernel/VornHooks.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/WorkDir.h"

const tDevice* gFramedDevice = nullptr;
int gFrameBaseDepth = 0;

bool FrameOnDevice() { return gCurrentDevice != nullptr && gFramedDevice == gCurrentDevice; }

void GetPoint0(platform::TForm& Dialog, platform::TEdit& EditX, platform::TEdit& EditY) {
  gPickEditX = &EditX;
  gPickEditY = &EditY;
  if ((gDeviceInUse == dkScrn || gDeviceInUse == dkAcad) && !FrameOnDevice()) {
    platform::MessageDlg("请先画图框，再取点！", platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }
  if (gDeviceInUse == dkScrn) {
    gScreenPickPending = true;
    Dialog.Close();
    ShowScreenForm();  // collapses the main window as it shows
  } else if (gDeviceInUse == dkAcad) {
    // An earlier point must never be taken for this one.
    std::error_code ec;
    std::filesystem::remove(platform::DataPath(kQrxFileName), ec);
    gAcadPickPending = true;
    tGraphObj::PickPoint();
    gHooks.CollapseMain();
    Dialog.Close();
  }
}

// The divisors carry the sign of each device axis, so a y axis growing downwards needs no special
// case. With a frame origin at x = 100 and 0.5 device units per millimetre, Xd = 150 gives 100.
tPoint MapDevicePoint(double Xd, double Yd) {
  return {(Xd - gDevFrameOrigin.x) / (gDevPoint11.x - gDevPoint00.x),
          (Yd - gDevFrameOrigin.y) / (gDevPoint11.y - gDevPoint00.y)};
}

bool PickedPointInRange(const tPoint& P) { return WithinLimit(P.x, kMaxPointMm) && WithinLimit(P.y, kMaxPointMm); }

void ShowPickedPoint() {
  if (gPickEditX) gPickEditX->setText(FixText(gPickedPoint.x));
  if (gPickEditY) gPickEditY->setText(FixText(gPickedPoint.y));
}
