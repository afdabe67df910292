/*
 * Takes a point picked on the screen or in AutoCAD back to the dialog that asked for it. Each
 * route runs only while its own pending flag is set, maps the raw coordinates with MapDevicePoint
 * and refuses a result out of range. An accepted point goes into gPickedPoint, is shown, and
 * gObjectKind then decides which dialog comes up.
 */
#include "shell/VornPickBack.h"

#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VornPick.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/WorkDir.h"
#include "junction/VornArcDialog.h"
#include "shell/VornInte.h"
#include "shell/VornTabl.h"
#include "junction/VornTunl.h"
#include "incline/XmJcd.h"
#include "section/suprtdlg.h"

namespace {
platform::TForm* DialogOfObjectKind(tObjectKind Kind) {
  // Relies on enumerator order: a kind inserted between these two bounds also opens gDlgStTunnel.
  if (Kind >= okVornStTunnel1 && Kind <= okVornStDX) return gDlgStTunnel;
  if (Kind == okVornArcTunnel) return gFrmARC;
  if (IsPlaneJunction(Kind)) return gDlgPmJcd;
  if (IsInclinedJunction(Kind)) return gDlgXmjcd;
  if (Kind == okVornSupport) return gDlgSupport;
  if (Kind == okVornIntercept) return gFrmIntercept;
  if (Kind == okVornTable) return gFrmTable;
  return nullptr;
}
}  // namespace

void ShowDialogOfObjectKind() {
  // A kind with no dialog shows nothing, yet the pick still counts as finished.
  if (platform::TForm* dialog = DialogOfObjectKind(gObjectKind)) dialog->Show();
}

void ScreenPickPoint(int X, int Y) {
  if (!gScreenPickPending) return;
  const tPoint p = MapDevicePoint(X, Y);
  if (!PickedPointInRange(p)) {
    platform::MessageDlg("拾取的点超出范围：" + PointText(p.x, p.y) + "\r请重画图框后再取点", platform::MsgKind::Warning,
                         platform::MsgButtons::OK);
    return;
  }
  gPickedPoint = p;
  const std::string question = "Mx=" + FixText(gPickedPoint.x) + "  MY=" + FixText(gPickedPoint.y) +
                               "\r满意这个点吗？";
  // Any answer but Yes leaves the pick pending, so the next click offers another point.
  if (platform::MessageDlg(question, platform::MsgKind::Information, platform::MsgButtons::YesNo) !=
      platform::MsgResult::Yes)
    return;
  gScreenPickPending = false;
  ShowPickedPoint();
  ShowDialogOfObjectKind();
}

void AcadPickReturn() {
  if (!gAcadPickPending) return;
  platform::TextReader f(platform::DataPath(kQrxFileName));
  // Two statements fix the reading order, x before y; as arguments of one call it would be
  // unspecified.
  const double x = f.ReadReal();
  const double y = f.ReadReal();
  const tPoint p = MapDevicePoint(x, y);
  // The pick stays waiting for a point that can be taken.
  if (!PickedPointInRange(p)) {
    // Reports x and y as read, not the mapped p that was tested.
    platform::MessageDlg(std::string(kQrxFileName) + " 中的点超出范围：" + PointText(x, y), platform::MsgKind::Warning,
                         platform::MsgButtons::OK);
    return;
  }
  gPickedPoint = p;
  ShowPickedPoint();
  gAcadPickPending = false;
  ShowDialogOfObjectKind();
}
