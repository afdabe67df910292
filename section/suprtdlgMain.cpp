// The main design page: choosing the kind and the model, and the edits of
// the section's sizes and support values.
//
// Each value edit judges its text (a number, above 0 where a size must be)
// and a geometry input the section computed with it, on a copy
// (ChangeSection): a value the section refuses stays in its edit, marked
// (kernel/EditRefusal.h), and nothing held changes; a taken one is committed
// and shown again (ShowSection).  Because ShowSecPara rewrites the edits, a
// value typed with decimals into an edit that shows integer text comes back
// as that integer text, which runs the handler once more.

#include <array>
#include <cmath>

#include "kernel/EditRefusal.h"
#include "kernel/VORNComm.h"
#include "kernel/VornGeom.h"
#include "kernel/VornHooks.h"
#include "section/SecCtrl.h"
#include "section/SecGeom.h"
#include "section/SecModel.h"
#include "section/suprtdlg.h"

namespace {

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
  if (CalcuSec(EdtToInt(edtStoneH0))) ShowSection();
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

// The bolt drawing keeps its row (suprtdlgBind.cpp); by name it runs as a
// choice of the user's does.
void TDlgSupport::cboBkChange() { cboBk.OnChange(&cboBk); }

void TDlgSupport::ShowBoltPicture() {
  const int kind = Kind();
  if (kind == skSMC_A || kind == skC3_A || kind == skARC_A) LoadSectionPicture(BoltPictureFile(kind, gSecPara.Bk));
}

// ----------------------------------------------------------- value edits
//
// Each edit judges its text on a copy of the section: the text as a number
// (named as its label shows it), then the section computed with it.  A
// refused text marks the edit and changes nothing held; the message comes
// when the user leaves the edit or presses 绘图.

namespace {

// The name of the input in a message: the caption of its label as the kind
// shows it, else the field's own name.
std::string InputCaption(const platform::TLabel& Label, const char* Field) {
  return Label.Caption().empty() ? std::string(Field) : Label.Caption();
}

// A whole number as the count edits take it (digits, no sign).
Refusal RequireCount(const platform::TEdit& Edit, const std::string& What) {
  int value = 0;
  if (!ParseUnsigned(Edit.Text(), value)) return RefusalText(What, "", "应为不小于0的整数", Edit.Text());
  return std::nullopt;
}

// The verdict on an edit's text, for an edit the kind shows; an edit it
// hides holds no input of the user's (the display empties it).
Refusal Shown(const platform::TEdit& Edit, Refusal Verdict) { return Edit.Visible() ? Verdict : std::nullopt; }

}  // namespace

Refusal TDlgSupport::JudgeSectionCopy(const platform::TEdit& Edit, const std::function<Refusal(TSecPara&)>& Change) {
  TSectionCopy& c = fSectionCopy;
  c.Para = gSecPara;
  c.Perim = gSecPerim;
  Refusal verdict = Change(c.Para);
  verdict = Shown(Edit, verdict);  // the section is judged all the same
  c.Computes = c.Para.SupKind >= skSMC_B && c.Para.SupKind <= skTV_C;  // a kind has been chosen
  if (!verdict && c.Computes) verdict = ComputeSection(c.Para, c.Perim, EdtToInt(edtStoneH0));
  return verdict;
}

void TDlgSupport::CommitSectionCopy() {
  // The display runs other edits' handlers, which judge copies of their own.
  const TSectionCopy c = fSectionCopy;
  gSecPara = c.Para;
  gSecPerim = c.Perim;
  if (c.Computes) ShowSection();
}

bool TDlgSupport::ChangeSection(platform::TEdit& Edit, const std::function<Refusal(TSecPara&)>& Change) {
  if (!JudgeEdit(Edit, JudgeSectionCopy(Edit, Change))) return false;
  CommitSectionCopy();
  return true;
}

void TDlgSupport::ShowSection() {
  // An edit refused before may be right for the section as it is now (a
  // height typed before the width it needs): it keeps its text and is judged
  // again once the display is rewritten.
  std::vector<std::pair<platform::TEdit*, std::string>> pending;
  for (platform::TWinControl* group : {static_cast<platform::TWinControl*>(&grpSize),
                                       static_cast<platform::TWinControl*>(&grpLines)})
    for (platform::TControl* c : group->Controls())
      if (auto* e = dynamic_cast<platform::TEdit*>(c); e && e->Refused()) pending.emplace_back(e, e->Text());
  ShowSecPara();
  LayOutRings(false);  // the spacings of the new size
  for (auto& [edit, typed] : pending) {
    if (edit->Text() != typed)
      edit->setText(typed);  // runs its handler
    else if (edit->Refused())
      edit->OnChange(edit);
  }
}

// The net width and height keep their rows (suprtdlgBind.cpp).
void TDlgSupport::edtB1Change() { Bind.Read(edtB1); }
void TDlgSupport::edtH1Change() { Bind.Read(edtH1); }

// The support thickness keeps its row (suprtdlgBind.cpp).
void TDlgSupport::edtAzChange() { Bind.Read(edtAz); }

void TDlgSupport::edtH30Change() {
  const int kind = Kind();
  if (IsTrapezoidSet(kind)) {
    // The top inner angle; nothing to recompute.
    if (JudgeEdit(edtH30, Shown(edtH30, RequireNumber(edtH30, InputCaption(lblH30, "顶内角"), "度"))))
      gSecPara.TopBolt = DegToRad(EditFloat(edtH30));
  } else {
    const bool wall = kind >= skC3_B && kind <= skARC_A;  // an input; the other kinds compute it
    ChangeSection(edtH30, [&](TSecPara& p) -> Refusal {
      p.H30 = EditFloat(edtH30);
      return wall ? RequirePositive(edtH30, "墙高H30", "mm") : RequireNumber(edtH30, "墙高H30", "mm");
    });
  }
  // The haunch line follows the wall height of the arches; on the other
  // kinds this edit holds an angle or nothing.
  if (kind >= skSMC_B && kind <= skARC_A && !edtH30.Refused()) edtHaunchY.setText(edtH30.Text());
}

void TDlgSupport::edtAf1Change() {
  const double degrees = EditFloat(edtAf1);
  const bool taken = ChangeSection(edtAf1, [&](TSecPara& p) -> Refusal {
    p.Af1 = DegToRad(degrees);
    // A new beam inclination starts the top inner angle at a right angle,
    // before the section is shown.
    ResetTopInnerAngle(p);
    return RequireNumber(edtAf1, InputCaption(lblAf1, "角度Af1"), "度");
  });
  if (taken && IsTrapezoidSet(Kind())) LoadSectionPicture(BeamPictureFile(degrees));
}

void TDlgSupport::edtB2Change() {
  if (Kind() < skTS_I || Kind() > skTV_A) return;
  ChangeSection(edtB2, [&](TSecPara& p) -> Refusal {
    const std::string name = InputCaption(lblB2, "B2");
    p.B2 = EditFloat(edtB2);
    return IsTrapezoidSet(Kind()) ? RequirePositive(edtB2, name, "mm") : RequireNumber(edtB2, name, "mm");
  });
}

void TDlgSupport::edtH0Change() {
  const int kind = Kind();
  if (kind != skTS_I && kind != skTV_A) {
    // The arch's rise: computed, shown only.
    if (IsIntegerText(edtH0.Text()) && IntOrZero(edtH0.Text()) != 0) Recompute();
    return;
  }
  // A whole number other than 0: the upper leg of kind 9, the roof bolt
  // spacing of kind 12.
  ChangeSection(edtH0, [&](TSecPara& p) -> Refusal {
    const std::string name = InputCaption(lblH0, kind == skTS_I ? "腿上段长" : "顶锚排距");
    (kind == skTS_I ? p.H0 : p.TopBolt) = EditFloat(edtH0);
    if (!IsIntegerText(edtH0.Text()) || !(IntOrZero(edtH0.Text()) > 0))
      return RefusalText(name, "mm", "应为正整数", edtH0.Text());
    return {};
  });
}

void TDlgSupport::edtR1Change() {
  if (Kind() != skTV_A) return;
  ChangeSection(edtR1, [&](TSecPara& p) -> Refusal {
    p.SetUIReal(EditFloat(edtR1));
    return RequireNotNegative(edtR1, InputCaption(lblR1, "左下锚位"), "mm");
  });
}

void TDlgSupport::edtR2Change() {
  if (Kind() != skTV_A) return;
  ChangeSection(edtR2, [&](TSecPara& p) -> Refusal {
    p.UC = EditFloat(edtR2);
    return RequireNotNegative(edtR2, InputCaption(lblR2, "右下锚位"), "mm");
  });
}

// The bolt or board depth, spacing and width keep their rows
// (suprtdlgBind.cpp), on the kinds that have them.
void TDlgSupport::edtBzChange() { Bind.Read(edtBz); }
void TDlgSupport::edtBdChange() { Bind.Read(edtBd); }
void TDlgSupport::edtBwChange() { Bind.Read(edtBw); }

// The floor recesses keep their rows (suprtdlgBind.cpp).
void TDlgSupport::edtDlChange() { Bind.Read(edtDl); }
void TDlgSupport::edtDrChange() { Bind.Read(edtDr); }

Refusal TDlgSupport::FieldVerdict(const platform::TEdit& Edit, double TSecPara::*Held, const Refusal& Typed) {
  return JudgeSectionCopy(Edit, [&](TSecPara& p) -> Refusal {
    p.*Held = EditFloat(Edit);
    return Typed;
  });
}

Refusal TDlgSupport::NotNegativeField(const platform::TEdit& Edit, const platform::TLabel& Label, const char* Field,
                                      double TSecPara::*Held) {
  return FieldVerdict(Edit, Held, RequireNotNegative(Edit, InputCaption(Label, Field), "mm"));
}

Refusal TDlgSupport::SpacingField(const platform::TEdit& Edit, const platform::TLabel& Label, const char* Field,
                                  double TSecPara::*Held) {
  // A spacing: a whole number above 0.
  Refusal typed;
  if (!IsIntegerText(Edit.Text()) || !(IntOrZero(Edit.Text()) > 0))
    typed = RefusalText(InputCaption(Label, Field), "mm", "应为正整数", Edit.Text());
  return FieldVerdict(Edit, Held, typed);
}

// The U-steel overlap keeps its row (suprtdlgBind.cpp).
void TDlgSupport::edtUCChange() { Bind.Read(edtUC); }

void TDlgSupport::edtUISecChange() {
  const int kind = Kind();
  if (kind == skSMC_A || kind == skC3_A || kind == skARC_A) {
    // The bolts of one row as typed; the frame's quantities follow.
    if (!JudgeEdit(edtUISec, Shown(edtUISec, RequireCount(edtUISec, InputCaption(lblUIsec, "锚杆排数"))))) return;
    gSecPara.UISec = EdtToInt(edtUISec);
    if (platform::TEdit* f4 = FrameEdit("edtF4")) f4->setText(IntToText(gSecPara.UISec));
    const std::string perMetre = PerMetreText(gSecPara.UISec, FloatOrZero(gHooks.FrameFieldText("edtF1")));
    if (!perMetre.empty())
      if (platform::TEdit* f5 = FrameEdit("edtF5")) f5->setText(perMetre);
  } else if (IsUSteelKind(kind)) {
    if (!JudgeEdit(edtUISec, Shown(edtUISec, RequireCount(edtUISec, InputCaption(lblUIsec, "型钢节数"))))) return;
    gSecPara.UISec = EdtToInt(edtUISec);
  } else {
    Recompute();
  }
}

void TDlgSupport::edtL1Change() {
  if (!JudgeEdit(edtL1, IsIntegerText(edtL1.Text()) || edtL1.Text().empty()
                            ? Refusal{}
                            : Shown(edtL1, RequireNumber(edtL1, "梁长L1", "mm"))))
    return;
  gSecPara.L1 = EdtToInt(edtL1);
  // The frame's beam row: the other kinds keep their bolt rows there.
  if (!IsSteelKind(Kind())) return;
  if (platform::TEdit* f4 = FrameEdit("edtF4")) SetEdt(*f4, dmReadOnly, IntToText(EdtToInt(edtL1)));
  if (platform::TEdit* f04 = FrameEdit("edtF04")) SetEdt(*f04, dmReadOnly, "梁长");
}

// The ballast thickness keeps its row (suprtdlgBind.cpp).
void TDlgSupport::edtStoneH0Change() { Bind.Read(edtStoneH0); }

// The centre and haunch lines keep their rows (suprtdlgBind.cpp).
void TDlgSupport::edtCenterXChange() { Bind.Read(edtCenterX); }
void TDlgSupport::edtHaunchYChange() { Bind.Read(edtHaunchY); }

// The concrete filling keeps its row (suprtdlgBind.cpp).
void TDlgSupport::chkConcClick() { Bind.Read(chkConc); }

// ------------------------------------------------------ scale, placement

// The placement and the scale keep their rows (suprtdlgBind.cpp); the
// handlers by name take the edit as it stands.
void TDlgSupport::edtTXChange() { Bind.Read(edtTX); }
void TDlgSupport::edtTYChange() { Bind.Read(edtTY); }
void TDlgSupport::edtAng0Change() { Bind.Read(edtAng0); }

Refusal ScaleTerm(const platform::TEdit& Edit, const char* What) {
  int v = 0;
  if (!ParseUnsigned(Edit.Text(), v) || v <= 0) return RefusalText(What, "", "应为正整数", Edit.Text());
  return std::nullopt;
}

// The scale goes to the frame dialog's edits as typed, before its row judges
// it (a refused term shows there too).
void TDlgSupport::edtTwS01Change() {
  if (platform::TEdit* e = FrameEdit("edtS01")) e->setText(edtTwS01.Text());
  if (platform::TEdit* e = FrameEdit("edtS02")) e->setText(edtTwS02.Text());
}
void TDlgSupport::edtTwS02Change() { edtTwS01Change(); }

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
