// The main design page: choosing the kind and the model, and the edits of
// the section's sizes and support values.
//
// EditFloat is the edit's text read as a decimal number (0 for invalid text);
// a geometry input recomputes the section and shows it again (Recompute).
// Because ShowSecPara rewrites the edits, a value typed with decimals into an
// edit that shows integer text comes back as that integer text, which runs
// the handler once more.

#include <array>
#include <cmath>

#include "kernel/VORNComm.h"
#include "kernel/VornGeom.h"
#include "kernel/VornHooks.h"
#include "section/SecCtrl.h"
#include "section/SecGeom.h"
#include "section/SecModel.h"
#include "section/suprtdlg.h"

namespace {

// Kinds whose bolts or backing boards have a length, spacing and width.
bool HasBoltsOrBoards(int Kind) { return IsBoltedKind(Kind) || IsSteelKind(Kind); }

bool IsUSteelKind(int Kind) { return Kind == skSMC_U || Kind == skC3_U; }
bool IsTrapezoidSet(int Kind) { return Kind == skTS_I || Kind == skTF_I; }

int Kind() { return gSecPara.SupKind; }

}  // namespace

std::span<const int> SteelNumbers(int Kind) {
  static constexpr std::array<int, 4> kUSteel = {18, 25, 29, 36};
  static constexpr std::array<int, 3> kISteel = {9, 11, 12};
  if (IsUSteelKind(Kind)) return kUSteel;
  if (IsTrapezoidSet(Kind)) return kISteel;
  return {};
}

void TDlgSupport::Recompute() {
  if (!CalcuSec(EdtToInt(edtStoneH0))) return;
  ShowSecPara();
  LayOutRings(false);  // the spacings of the new size
}

// ---------------------------------------------------------- kind and model

namespace {

// Runs a load; when it fails (it has said why) or throws (the event's box
// will say why), Restore puts the list back as it was.
template <class Load, class Restore>
auto LoadOrRestore(Load load, Restore restore) -> decltype(load()) {
  try {
    auto loaded = load();
    if (!loaded) restore();
    return loaded;
  } catch (...) {
    restore();
    throw;
  }
}

}  // namespace

void TDlgSupport::cboSupportChange() {
  const int kind = cboSupport.ItemIndex() + 1;
  const int before = gSecPara.SupKind;
  // A kind whose catalogue cannot be read leaves the dialog as it was, the
  // kind list included.
  const std::optional<TKindModels> chosen = LoadOrRestore(
      [&] { return ChooseSupKind(kind, EdtToInt(edtStoneH0)); },
      [&] { cboSupport.setItemIndex(before >= skSMC_B && before <= skTV_C ? before - 1 : -1); });
  if (!chosen) return;

  edtsupport.setText(cboSupport.Text());
  if (platform::TEdit* e = FrameEdit("EdtSupport0")) e->setText(cboSupport.Text());
  cboMdl.Items().Assign(chosen->Names);
  cboBk.Items().Assign(BkItems(kind));
  cboUI.Items().Assign(UIItems(kind));
  LoadSectionPicture(KindPictureFile(kind));
  cboMdl.setItemIndex(chosen->Selected);
  ShowModel();  // the model is loaded: show it as choosing it does
}

void TDlgSupport::cboMdlChange() {
  const std::string before = gSecPara.ModelName();
  if (LoadOrRestore([&] { return LoadModel(cboMdl.Text(), EdtToInt(edtStoneH0)); },
                    [&] { cboMdl.setItemIndex(cboMdl.Items().IndexOf(before)); }))
    ShowModel();
}

void TDlgSupport::ShowModel() {
  const THolePara defaults = gHolePara;  // the ring defaults the load set
  ShowSecPara();
  ShowRingDefaults(defaults);
}

void TDlgSupport::cboUIChange() {
  const int index = cboUI.ItemIndex();
  if (index < 0) return;
  gUIIndex = index;
  const std::span<const int> numbers = SteelNumbers(Kind());
  if (static_cast<std::size_t>(index) < numbers.size()) gSecPara.SetUIInt(numbers[static_cast<std::size_t>(index)]);
  Recompute();
}

void TDlgSupport::cboBkChange() {
  const int index = cboBk.ItemIndex();
  if (index < 0) return;
  gSecPara.Bk = static_cast<uint8_t>(index);
  const int kind = Kind();
  if (kind == skSMC_A || kind == skC3_A || kind == skARC_A) LoadSectionPicture(BoltPictureFile(kind, index));
}

// ----------------------------------------------------------- value edits

void TDlgSupport::edtB1Change() {
  gSecPara.B1 = EditFloat(edtB1);
  Recompute();
}

void TDlgSupport::edtH1Change() {
  gSecPara.H1 = EditFloat(edtH1);
  Recompute();
}

void TDlgSupport::edtAzChange() {
  gSecPara.Az = EditFloat(edtAz);
  Recompute();
}

void TDlgSupport::edtH30Change() {
  const int kind = Kind();
  if (IsTrapezoidSet(kind)) {
    gSecPara.TopBolt = DegToRad(EditFloat(edtH30));  // the top inner angle; nothing to recompute
  } else {
    gSecPara.H30 = EditFloat(edtH30);
    Recompute();
  }
  // The haunch line follows the wall height of the arches; on the other
  // kinds this edit holds an angle or nothing.
  if (kind >= skSMC_B && kind <= skARC_A) edtHaunchY.setText(edtH30.Text());
}

void TDlgSupport::edtAf1Change() {
  const double degrees = EditFloat(edtAf1);
  gSecPara.Af1 = DegToRad(degrees);
  // A new beam inclination starts the top inner angle at a right angle,
  // before the recompute shows it.
  ResetTopInnerAngle(gSecPara);
  Recompute();
  if (IsTrapezoidSet(Kind())) LoadSectionPicture(BeamPictureFile(degrees));
}

void TDlgSupport::edtB2Change() {
  if (Kind() < skTS_I || Kind() > skTV_A) return;
  gSecPara.B2 = EditFloat(edtB2);
  Recompute();
}

void TDlgSupport::edtH0Change() {
  // Only a whole number other than 0: the edit is being typed into.
  if (!IsIntegerText(edtH0.Text()) || IntOrZero(edtH0.Text()) == 0) return;
  if (Kind() == skTS_I) gSecPara.H0 = EditFloat(edtH0);
  if (Kind() == skTV_A) gSecPara.TopBolt = EditFloat(edtH0);
  Recompute();
}

void TDlgSupport::edtR1Change() {
  if (Kind() != skTV_A) return;
  gSecPara.SetUIReal(EditFloat(edtR1));
  Recompute();
}

void TDlgSupport::edtR2Change() {
  if (Kind() != skTV_A) return;
  gSecPara.UC = EditFloat(edtR2);
  Recompute();
}

void TDlgSupport::edtBzChange() {
  if (!HasBoltsOrBoards(Kind())) return;
  gSecPara.Bz = EditFloat(edtBz);
  Recompute();
}

void TDlgSupport::edtBdChange() {
  if (!IsIntegerText(edtBd.Text()) || IntOrZero(edtBd.Text()) == 0) return;
  if (!HasBoltsOrBoards(Kind())) return;
  gSecPara.Bd = EditFloat(edtBd);
  Recompute();
}

void TDlgSupport::edtBwChange() {
  if (!IsSteelKind(Kind()) && Kind() != skTV_A) return;
  gSecPara.Bw = EditFloat(edtBw);
  Recompute();
}

void TDlgSupport::edtDlChange() {
  gSecPara.Dl = EditFloat(edtDl);
  Recompute();
  pnlJCDDM3.edtDl.setText(edtDl.Text());
}

void TDlgSupport::edtDrChange() {
  gSecPara.Dr = EditFloat(edtDr);
  Recompute();
  pnlJCDDM2.edtDr.setText(edtDr.Text());
}

void TDlgSupport::edtUCChange() {
  if (!IsUSteelKind(Kind()) && Kind() != skTS_I) return;
  gSecPara.UC = EditFloat(edtUC);
  Recompute();
}

void TDlgSupport::edtUISecChange() {
  const int kind = Kind();
  if (kind == skSMC_A || kind == skC3_A || kind == skARC_A) {
    // The bolts of one row as typed; the frame's quantities follow.
    gSecPara.UISec = EdtToInt(edtUISec);
    if (platform::TEdit* f4 = FrameEdit("edtF4")) f4->setText(IntToText(gSecPara.UISec));
    const std::string perMetre = PerMetreText(gSecPara.UISec, FloatOrZero(gHooks.FrameFieldText("edtF1")));
    if (!perMetre.empty())
      if (platform::TEdit* f5 = FrameEdit("edtF5")) f5->setText(perMetre);
  } else if (IsUSteelKind(kind)) {
    gSecPara.UISec = EdtToInt(edtUISec);
  } else {
    Recompute();
  }
}

void TDlgSupport::edtL1Change() {
  gSecPara.L1 = EdtToInt(edtL1);
  // The frame's beam row: the other kinds keep their bolt rows there.
  if (!IsSteelKind(Kind())) return;
  if (platform::TEdit* f4 = FrameEdit("edtF4")) SetEdt(*f4, dmReadOnly, IntToText(EdtToInt(edtL1)));
  if (platform::TEdit* f04 = FrameEdit("edtF04")) SetEdt(*f04, dmReadOnly, "梁长");
}

void TDlgSupport::edtStoneH0Change() {
  gSecPara.StoneH0 = EditFloat(edtStoneH0);
  Recompute();
  edtStoneH.setText(edtStoneH0.Text());
}

void TDlgSupport::edtCenterXChange() {
  gCenterX = EditFloat(edtCenterX);
  Recompute();
}

void TDlgSupport::edtHaunchYChange() {
  gHaunchY = EditFloat(edtHaunchY);
  Recompute();
}

void TDlgSupport::chkConcClick() {
  if (IsBoltedKind(Kind())) gSecPara.Conc = chkConc.Checked();
}

// ------------------------------------------------------ scale, placement

void TDlgSupport::edtTXChange() { gX0 = EditFloat(edtTX); }
void TDlgSupport::edtTYChange() { gY0 = EditFloat(edtTY); }

void TDlgSupport::edtTwS01Change() {
  if (platform::TEdit* e = FrameEdit("edtS01")) e->setText(edtTwS01.Text());
  if (platform::TEdit* e = FrameEdit("edtS02")) e->setText(edtTwS02.Text());
  gScaleNum = EdtToInt(edtTwS01);
}

void TDlgSupport::edtTwS02Change() {
  if (platform::TEdit* e = FrameEdit("edtS01")) e->setText(edtTwS01.Text());
  if (platform::TEdit* e = FrameEdit("edtS02")) e->setText(edtTwS02.Text());
  gScaleDen = EdtToInt(edtTwS02);
}

void TDlgSupport::edtAng0Change() { gAng0 = DegToRad(EditFloat(edtAng0)); }

// ------------------------------------------------------------ key release

void TDlgSupport::edtR2KeyUp() {
  if (Kind() == skTF_I) edtR1.setText(edtR2.Text());  // both legs of the rigid set at one angle
}

void TDlgSupport::edtR1KeyUp() {
  if (Kind() == skTF_I) edtR2.setText(edtR1.Text());
}

void TDlgSupport::edtL2lKeyUp() {
  if (Kind() != skTF_I) return;
  // The rigid set from its left leg length L and leg angle: the net height,
  // the floor width and the right leg follow.
  const double L = EdtToInt(edtL2l);
  const double a = DegToRad(EditFloat(edtR1));
  const double Dl = EdtToInt(edtDl), B2 = EdtToInt(edtB2), Dr = EdtToInt(edtDr);
  const double s = std::sin(a), t = std::tan(a);
  if (std::fabs(s) < 1e-9 || std::fabs(t) < 1e-9) return;  // legs flat on the floor fix nothing
  const double H = L * s - Dl;
  const double B = 2 * H / t + B2;
  const double right = (H + Dr) / s;
  edtL2r.setText(FixText(right));
  edtH1.setText(RoundText(H));
  edtB1.setText(RoundText(B));
}
