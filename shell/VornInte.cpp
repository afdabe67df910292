#include "shell/VornInte.h"

#include <cmath>
#include <optional>

#include "kernel/VORNComm.h"
#include "kernel/VornGeom.h"
#include "kernel/VornGrph.h"
#include "kernel/VornPick.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/WorkDir.h"
#include "shell/VORNmain.h"
#include "shell/vornfram.h"

using platform::Handler;

namespace {
constexpr int kUnitGroup = 1;
}  // namespace

TfrmIntercept::TfrmIntercept() : TForm("frmIntercept") {
  setCaption("frmIntercept子图截取");
  spdLoadWhole.setHint("巷道断面图传送到AutoCAD加工处理");
  grpWhole.setLayout(platform::TLayout::Grid, 2);
  grpSheet.setLayout(platform::TLayout::Grid, 3);
  grpCut.setLayout(platform::TLayout::Grid, 3);
  grpUnit.setLayout(platform::TLayout::Row);

  // Stored values (no handler runs yet).
  rdoInFrame.setItemIndex(1);
  rdoTitle.setItemIndex(0);
  rdoOutFrame.setItemIndex(2);
  spdmm.setGroupIndex(kUnitGroup);
  spdm.setGroupIndex(kUnitGroup);
  spdmm.setDown(true);

  OnActivate = Handler(this, &TfrmIntercept::FormActivate);
  spdLoadWhole.OnClick = Handler(this, &TfrmIntercept::spdLoadWholeClick);
  SpeedButton1.OnClick = Handler(this, &TfrmIntercept::SpeedButton1Click);
  edtS11.OnChange = Handler(this, &TfrmIntercept::edtS11Change);
  edtS21.OnChange = Handler(this, &TfrmIntercept::edtS21Change);
  rdoInFrame.OnClick = Handler(this, &TfrmIntercept::rdoInFrameClick);
  rdoTitle.OnClick = Handler(this, &TfrmIntercept::rdoTitleClick);
  rdoOutFrame.OnClick = Handler(this, &TfrmIntercept::rdoOutFrameClick);
  SpeedButton3.OnClick = Handler(this, &TfrmIntercept::SpeedButton3Click);
  SpeedButton2.OnClick = Handler(this, &TfrmIntercept::SpeedButton2Click);
  edtInterCeptName.OnChange = Handler(this, &TfrmIntercept::edtInterCeptNameChange);
  SpeedButton22.OnClick = Handler(this, &TfrmIntercept::SpeedButton22Click);
}

void TfrmIntercept::GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY) {
  ::GetPoint0(*this, EditX, EditY);
}

void TfrmIntercept::FormActivate() { gObjectKind = okVornIntercept; }

// AutoCAD becomes the selected device and is connected, as its button and the
// connect button of the main window would do it.
void TfrmIntercept::spdLoadWholeClick() {
  gFormMain->spdACAD.setDown(true);
  gFormMain->spdACADClick();
  gFormMain->spdInitClick();
}

void TfrmIntercept::SpeedButton1Click() { gDlgFram->Show(); }

void TfrmIntercept::edtS11Change() { gDlgFram->edtS11.setText(edtS11.Text()); }
void TfrmIntercept::edtS21Change() { gDlgFram->edtS21.setText(edtS21.Text()); }

void TfrmIntercept::rdoInFrameClick() { gDlgFram->rdoInFrame.setItemIndex(rdoInFrame.ItemIndex()); }
void TfrmIntercept::rdoTitleClick() { gDlgFram->rdoTitle.setItemIndex(rdoTitle.ItemIndex()); }
void TfrmIntercept::rdoOutFrameClick() { gDlgFram->rdoOutFrame.setItemIndex(rdoOutFrame.ItemIndex()); }

void TfrmIntercept::SpeedButton3Click() { GetPoint0(edtSubX1, edtSubY1); }
void TfrmIntercept::SpeedButton2Click() { GetPoint0(edtSubxx, edtSubxy); }

void TfrmIntercept::edtInterCeptNameChange() {
  lblFileName.setCaption("子图文件名");
  lblFileName.setFontColor(platform::clBlack);
}

void TfrmIntercept::AskForAnotherName() {
  lblFileName.setCaption("请换一个文件名");
  lblFileName.setFontColor(platform::clRed);
}

// The name goes into AutoLISP strings, answers AutoCAD's file prompt and
// becomes a file of AutoCAD's folder: it is refused, before anything is sent
// or a file looked at, unless it is a plain file name that the prompt takes.  On AutoCAD an existing drawing of that name is kept as
// its backup N.~wg until the cut has been sent; a cut that fails on the way
// puts it (and an older backup) back.
void TfrmIntercept::SpeedButton22Click() {
  if (!gCurrentDevice) return;
  const tPoint P1{FloatOrZero(edtSubX1.Text()), FloatOrZero(edtSubY1.Text())};
  const tPoint P2{FloatOrZero(edtSubxx.Text()), FloatOrZero(edtSubxy.Text())};
  const std::string name = edtInterCeptName.Text();
  if (!platform::IsAutoCadFileName(name)) {
    AskForAnotherName();
    platform::MessageDlg("子图文件名不能含有路径、盘符、引号或控制字符！", platform::MsgKind::Warning,
                         platform::MsgButtons::OK);
    return;
  }
  const std::string drawing = name + ".Dwg";
  platform::ShowMessage(drawing);

  std::optional<platform::BackupMove> backup;
  if (gDeviceInUse == dkAcad) {
    if (const std::string existing = platform::FindAnyCaseExtension(name, "Dwg"); !existing.empty()) {
      if (platform::MessageBox("文件《" + drawing + "》已经存在，您想更新吗？", "注意", platform::MsgButtons::OKCancel,
                               platform::MsgKind::Confirmation) != platform::MsgResult::OK) {
        AskForAnotherName();
        return;
      }
      backup.emplace(existing, platform::DataPath(name + ".~wg"));
    }
  }
  platform::ShowMessage("OK!");

  const double f = spdm.Down() ? 1000 : 1;
  const double W = (gSheetWidth - gMarginA - gMarginC) / gScale * f;
  const double H = (gSheetHeight - gMarginB - gMarginE) / gScale * f;
  platform::ShowMessage("图框：W*H=" + PointText(W, H) + "\r截取线长L＝" + FixText(Dist(P1, P2)));

  const double A = Dir(P1, P2);
  const tPoint Q2 = Polar(P1, A, W);
  const tPoint Q3 = Polar(Q2, A + kPi / 2, H);
  const tPoint Q4 = Polar(P1, A + kPi / 2, H);
  if (!gCurrentObject) gCurrentObject = new tGraphObj;
  tGraphObj::Intercept(P1.x, P1.y, Q2.x, Q2.y, Q3.x, Q3.y, Q4.x, Q4.y);
  if (backup) backup->Keep();
}
