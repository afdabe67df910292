// The section drawing command: the section object of the current kind drawn
// on the current device at the dialog's scale and insertion point.
//
// Before anything changes, each input the drawing cannot go on with is
// refused with one message that names it; the dialog then stays open and the
// current drawing object and the device are left as they were.

#include <cmath>

#include "kernel/EditRefusal.h"
#include "kernel/VORNComm.h"
#include "kernel/VornDevi.h"
#include "kernel/VornHooks.h"
#include "kernel/VornObjt.h"
#include "kernel/VornPick.h"
#include "platform/Dialogs.h"
#include "section/SecCtrl.h"
#include "section/SecGeom.h"
#include "section/VornSupt.h"
#include "section/suprtdlg.h"

namespace {

// The scale S01:S02 of the dialog: two whole numbers above 0.
bool ReadScale(const platform::TEdit& Num, const platform::TEdit& Den, int& S01, int& S02) {
  return ParseUnsigned(Num.Text(), S01) && ParseUnsigned(Den.Text(), S02) && S01 > 0 && S02 > 0;
}

}  // namespace

bool TDlgSupport::ReadyToDraw() {
  // An edit holding a refused value: the drawing would not be what it shows.
  if (RefusedEditStops(*this)) return false;
  if (!gCurrentDevice) {
    platform::ShowMessage("没有联接绘图设备，请先联接设备并绘制图框，再绘制巷道断面！");
    return false;
  }
  if (gMainScale == 0 || !FrameOnDevice()) {
    platform::ShowMessage("尚未绘制图框，请先绘制图框，再绘制巷道断面！");
    return false;
  }
  int s01 = 0, s02 = 0;
  if (!ReadScale(edtTwS01, edtTwS02, s01, s02)) {
    platform::MessageBox("比例设置有错!重新输入", "警告", platform::MsgButtons::OK, platform::MsgKind::Warning);
    return false;
  }
  const TSecPara& s = gSecPara;
  const int kind = s.SupKind;
  if (kind == skTV_C) {
    platform::ShowMessage("锚索(网)支护没有断面图，不能绘图！请选择其它支护方式。");
    return false;
  }
  if (kind < skSMC_B || kind > skTV_A) {
    platform::ShowMessage("请先选择支护方式！");
    return false;
  }
  // The section as held (typed, loaded from a model or a saved design, or
  // handed over by a junction): one that admits no drawing is named before
  // anything reaches the device.
  if (auto refusal = SectionRefusal(gSecPara, gSecPerim)) {
    platform::ShowMessage(*refusal);
    return false;
  }
  if (auto refusal = FacilityRefusal(*this)) {
    platform::ShowMessage(*refusal);
    return false;
  }
  // The rings are laid out once more from the edits (a negative count or a
  // ring the corners do not admit has been named).
  if (!CalcuTop()) return false;
  // The main support steps along its spacings: a spacing of 0 or less would
  // never end, a set of other than 3 to 5 U-steel pieces has no joints.
  if (LayerIsOn(slMainSupport)) {
    if ((IsBoltedKind(kind) || IsSteelKind(kind)) && !(s.Bd > 0)) {
      platform::ShowMessage(std::string(IsSteelKind(kind) ? "背板间距" : "锚杆排距") +
                            "必须大于0，不能绘图：" + FixText(s.Bd));
      return false;
    }
    if (kind == skTV_A && !(s.TopBolt > 0)) {
      platform::ShowMessage("顶锚排距必须大于0，不能绘图：" + FixText(s.TopBolt));
      return false;
    }
    if ((kind == skSMC_U || kind == skC3_U) && (s.UISec < 3 || s.UISec > 5)) {
      platform::ShowMessage("U型钢支架应为3到5节，不能绘图：" + IntToText(s.UISec) + "节");
      return false;
    }
  }
  return true;
}

void TDlgSupport::spdDrawClick() {
  if (!ReadyToDraw()) return;
  Hide();

  delete gCurrentObject;
  gCurrentObject = nullptr;
  gCurrentObject = NewSectionObject(gSecPara.SupKind);

  tVornObject::SetColor(7);
  tVornObject::SetPenWidth(0.2);
  gScaleNum = EdtToInt(edtTwS01);
  gScaleDen = EdtToInt(edtTwS02);
  gX0 = EditFloat(edtTX);
  gY0 = EditFloat(edtTY);
  gScale = static_cast<double>(gScaleNum) / gScaleDen;
  {
    const double r = DrawingToMainRatio();
    tPushGuard placement(gX0, gY0, gAng0, r, r);
    gCurrentObject->Draw();
  }

  switch (gDeviceInUse) {
    case dkPrnt:
      // The page goes out, and the screen is the device to choose next.
      gCurrentDevice->Finish();
      gHooks.SelectScreen();
      break;
    case dkAcad: gCurrentDevice->Finish(); break;
    default: break;  // the screen keeps the drawing; the dialog is hidden
  }
}
