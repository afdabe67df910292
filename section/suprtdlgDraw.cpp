// The section drawing command: the section object of the current kind drawn
// on the current device at the dialog's scale and insertion point, from the
// design state and the inputs the command takes from the controls first; the
// holes the layout drew are shown in the count edits afterwards.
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

TSecDrawInputs::TBranch BranchOf(const TBranchSectionGroup& g) {
  return {EditFloat(g.edtB), EditFloat(g.edtWholeH), EditFloat(g.edtCosB), EditFloat(g.edtDr), EditFloat(g.edtDl)};
}

}  // namespace

void TDlgSupport::TakeHoleRows() {
  THolePara& h = gHolePara;
  TRingGroup& ring1 = Rings(1);
  h.Deep[sdTop] = EdtToInt(edtTopDeep);
  h.CutDeep = EdtToInt(edtCutDeep);
  h.ToB[sdBtm] = EdtToInt(ring1[sdBtm].ToB);
  h.Deep[sdBtm] = EdtToInt(edtBtmDeep);
  h.Dist[sdBtm] = EdtToInt(ring1[sdBtm].Dist);
  h.Out[sdTop] = EdtToInt(edtTopOut);
  h.Out[sdRt] = EdtToInt(edtRtOut);
  h.Out[sdLt] = EdtToInt(edtLtOut);
  h.Out[sdBtm] = EdtToInt(edtBtmOut);
  h.HorSpace = EdtToInt(edtHorSpace);
  h.VerSpace = EdtToInt(edtVerSpace);
  h.BtmVerAng = DegToRad(EditFloat(edtBtmVerAng));
  h.TopVerAng = DegToRad(EditFloat(edtTopVerAng));
  h.HorAng = DegToRad(EditFloat(edtHorAng));
  h.CutKind = static_cast<uint8_t>(CutPattern());
  h.CutW = EdtToInt(edtCutW);
  h.CutH = h.CutHoleDist = EdtToInt(edtCutH);
  h.CutY = EdtToInt(edtCutY);
  h.CutX = EdtToInt(edtCutX);
  TakeSideViewSpacing();
}

void TDlgSupport::TakeSideViewSpacing() {
  // The side view's height filter steps with the spacing the user sees: the
  // rounded text of the read-only edit, in whole millimetres.
  if (CheckBox2.Checked()) gHolePara.Dist[sdRt] = EditInt(Rings(1)[sdRt].Dist);
}

TSecDrawInputs TDlgSupport::DrawingInputs() {
  TSecDrawInputs in;
  in.CentreHole = spdCut00.Down();
  in.CentreDelay = spnCut00.Value();
  in.SideView = CheckBox2.Checked();
  in.PlanView = CheckBox3.Checked();
  in.SideViewShift = spnLeftLook.Value();
  in.PlanViewShift = spnOverLook.Value();

  in.DitchSite = rdoDitchSite.ItemIndex();
  in.DitchShape = rdoDitchShape.ItemIndex();
  in.DitchX = EdtToInt(edtDitchX);
  in.DitchY = EdtToInt(edtDitchY);
  in.DitchH = EdtToInt(edtDitchH);
  in.DitchW = EdtToInt(edtDitchW);

  in.RailType = IntOrZero(cboStyle.Text());
  in.Gauge = IntOrZero(cboDist.Text());
  in.TrackSite = rdoTrackSite.ItemIndex();
  in.TrackX = EditFloat(edtTrackX);
  in.TrackDS = EditFloat(edtTrackDS);
  in.Sleeper = rdoTrackCrosstie.ItemIndex();
  in.TrackH = EditFloat(edtTrackH);
  in.CarH = EditFloat(edtTrackCarH);
  in.CarW = EditFloat(edtTrackCarW);
  in.WireH = EditFloat(edtTrackWireH);
  in.Ballast = EditFloat(edtStoneH0);
  in.Concrete = chkConc.Checked();

  in.HookSite = rdoHookSite.ItemIndex();
  in.HookY = EditFloat(edtHookY);
  in.HookCount = spnHookCount.Value();
  in.HookD = EditFloat(edtHook2R);

  in.ConveyorShape = rdoTransShape.ItemIndex();
  in.ConveyorX = EditFloat(edtTransX);
  in.ConveyorW = EditFloat(edtTransW);
  in.ConveyorH = EditFloat(edtTransH);

  in.MainWidth = EditFloat(edtB1);
  in.Branch2 = BranchOf(pnlJCDDM2);
  in.Branch3 = BranchOf(pnlJCDDM3);
  return in;
}

void TDlgSupport::TakeDrawingInputs() {
  const TSecDrawInputs& in = gSecDrawInputs.emplace(DrawingInputs());
  if (LayerIsOn(slBlastHoles)) TakeHoleRows();
  // The tracks lie on the section's ballast; it is the design's from now on.
  if (LayerIsOn(slTrack)) gSecPara.StoneH0 = in.Ballast;
}

void tVornSec_X::ShowHoleCount(int Count, platform::TEdit* Edit) {
  if (Edit && EdtToInt(*Edit) != Count) Edit->setText(std::to_string(Count));
}

void TDlgSupport::ShowHoleCounts(int Ring, const std::array<int, 4>& Counts) {
  for (THoleSide side : {sdRt, sdTop, sdLt, sdBtm})
    tVornSec_X::ShowHoleCount(Counts[static_cast<std::size_t>(side)], &Rings(Ring)[side].Holes);
}

void TDlgSupport::ShowHoleCounts(const TDrawnHoleCounts& Drawn) {
  if (!Drawn.Drawn) return;
  for (int r = 4; r >= 1; --r) ShowHoleCounts(r, Drawn.Ring[static_cast<std::size_t>(r - 1)]);
}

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
  if (auto refusal = FacilityRefusal(DrawingInputs())) {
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
  Bind.Read(edtTwS01, edtTY);
  gScale = static_cast<double>(gScaleNum) / gScaleDen;
  TakeDrawingInputs();
  ClearDrawnHoles();
  {
    const double r = DrawingToMainRatio();
    tPushGuard placement(gX0, gY0, gAng0, r, r);
    gCurrentObject->Draw();
  }
  ShowHoleCounts(gDrawnHoles);
  // A count shown anew lays the rings out again; the record keeps the
  // spacing the side view was drawn with.
  if (gDrawnHoles.Drawn) TakeSideViewSpacing();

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
