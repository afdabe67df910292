#include "shell/VornPickBack.h"

#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VornPick.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/WorkDir.h"
#include "junction/VornArc.h"
#include "shell/VornInte.h"
#include "shell/VornTabl.h"
#include "junction/VornTunl.h"
#include "incline/XmJcd.h"
#include "section/suprtdlg.h"

namespace {
platform::TForm* DialogOfObjectKind(tObjectKind Kind) {
  if (Kind >= okVornStTunnel1 && Kind <= okVornStDX) return gDlgStTunnel;
  if (Kind == okVornArcTunnel) return gFrmARC;
  if (Kind >= okVornPmJcd1 && Kind <= okVornPmJcd8) return gDlgPmJcd;
  if (Kind >= okVornXmJcd1 && Kind <= okVornXmJcd4) return gDlgXmjcd;
  if (Kind == okVornSupport) return gDlgSupport;
  if (Kind == okVornIntercept) return gFrmIntercept;
  if (Kind == okVornTable) return gFrmTable;
  return nullptr;
}
}  // namespace

void ShowDialogOfObjectKind() {
  if (platform::TForm* dialog = DialogOfObjectKind(gObjectKind)) dialog->Show();
}

void ScreenPickPoint(int X, int Y) {
  if (!gScreenPickPending) return;
  gPickedPoint = MapDevicePoint(X, Y);
  const std::string question = "Mx=" + FixText(gPickedPoint.x) + "  MY=" + FixText(gPickedPoint.y) +
                               "\r满意这个点吗？";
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
  const double x = f.ReadReal();
  const double y = f.ReadReal();
  gPickedPoint = MapDevicePoint(x, y);
  ShowPickedPoint();
  gAcadPickPending = false;
  ShowDialogOfObjectKind();
}
