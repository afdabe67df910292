// The blasting pattern: the four rings of holes, the cut holes and their
// delay numbers.
//
// The ring and cut edits are read into gHolePara and laid out by the
// routines of section/SecHoles; the dialog shows what they give back (the
// spacings, the cut angles).  Each edit recomputes only within its limit, so
// a value being typed does not redraw the layout from a half number.

#include <array>
#include <cmath>
#include <string>

#include "kernel/EditRefusal.h"
#include "kernel/VORNComm.h"
#include "platform/Dialogs.h"
#include "section/SecCtrl.h"
#include "section/SecHoles.h"
#include "section/suprtdlg.h"

namespace {

// While it lives, the ring edits' handlers do not recompute.
class tQuietRings {
 public:
  explicit tQuietRings(bool& Flag) : flag_(Flag), old_(Flag) { flag_ = true; }
  ~tQuietRings() { flag_ = old_; }
  tQuietRings(const tQuietRings&) = delete;
  tQuietRings& operator=(const tQuietRings&) = delete;

 private:
  bool& flag_;
  bool old_;
};

bool HoleDistancePattern(int Pattern) { return CutPatternDefaults(Pattern).HoleDistance; }

}  // namespace

platform::TColor DelayColor(int Number) {
  static constexpr std::array<platform::TColor, 6> kLegend = {
      platform::clSilver, platform::clRed, 0xFF00FF /* fuchsia */, platform::clBlue, 0x808000 /* olive */,
      0x008080 /* teal */};
  if (Number < 0 || Number > 5) return platform::clDefault;
  return kLegend[static_cast<std::size_t>(Number)];
}

std::array<platform::TSpeedButton*, 10> TDlgSupport::PatternButtons() {
  return {&spdCut0, &spdCut1, &spdCut2, &spdCut3, &spdCut4, &spdCut5, &spdCut6, &spdCut7, &spdCut8, &spdCut9};
}

int TDlgSupport::CutPattern() {
  auto buttons = PatternButtons();
  for (int n = 0; n < 10; ++n)
    if (buttons[static_cast<std::size_t>(n)]->Down()) return CutPatternOfButton(n);
  return CutPatternOfButton(0);
}

// ------------------------------------------------------------------ rings

bool TDlgSupport::CalcuTop(platform::TEdit*) { return LayOutRings(true); }

bool TDlgSupport::LayOutRings(bool Report) {
  const THolePara before = gHolePara;
  Bind.Read(Ring1[sdTop].ToB, Ring4[sdBtm].Holes);
  std::string refusal;
  if (!::LayOutRings(refusal)) {
    gHolePara = before;
    if (Report && !refusal.empty()) platform::ShowMessage(refusal);
    return false;
  }
  // The spacings, read-only.
  tQuietRings quiet(fRingsQuiet);
  for (int r = 1; r <= 4; ++r)
    for (TRingSideEdits& side : Rings(r).Sides) ApplyDispMode(side.Dist, dmReadOnly);
  Bind.Show(Ring1[sdTop].Dist, Ring4[sdBtm].Dist);
  return true;
}

void TDlgSupport::ShowRingDefaults(const THolePara& Defaults) {
  const THolePara held = gHolePara;
  {
    // Each edit's handler would recompute from all ring edits; the layout is
    // computed once, when all of them hold the defaults.
    tQuietRings quiet(fRingsQuiet);
    for (int r = 1; r <= 4; ++r) {
      TRingRef ring = HoleRing(gHolePara, r);
      const TRingRef d = HoleRing(const_cast<THolePara&>(Defaults), r);
      ring.ToB = d.ToB;
      ring.Holes = d.Holes;
      for (TRingSideEdits& side : Rings(r).Sides) {
        ApplyDispMode(side.ToB, dmEditable);
        ApplyDispMode(side.Holes, dmEditable);
      }
    }
    Bind.Show(Ring1[sdTop].ToB, Ring4[sdBtm].Holes);
  }
  // The layout takes the defaults from the edits, as a typed value.
  gHolePara = held;
  CalcuTop();
}

std::string TDlgSupport::RingEditName(int Ring, THoleSide Side, const platform::TEdit& Edit) {
  const TRingSideEdits& side = Rings(Ring)[Side];
  static const char* const kRingNames[4] = {"周边眼", "二圈", "三圈", "四圈"};  // as the layout names them
  return kRingNames[Ring - 1] + side.Caption.Caption() + (&Edit == &side.Holes ? "眼数" : "距轮廓");
}

Refusal TDlgSupport::RingVerdict(int Ring, THoleSide Side, const platform::TEdit& Edit) {
  const bool count = &Edit == &Rings(Ring)[Side].Holes;
  // A count or a distance is a whole number the layout can hold, not negative.
  const std::string& typed = Edit.Text();
  if (!IsIntegerText(typed) || (IntOrZero(typed) == 0 && typed.find_first_not_of("-0") != std::string::npos))
    return RefusalText(RingEditName(Ring, Side, Edit), count ? "" : "mm", "应为整数", typed);
  if (EdtToInt(Edit) < 0)
    return RefusalText(RingEditName(Ring, Side, Edit), count ? "" : "mm", "不能为负数", typed);
  return std::nullopt;
}

bool TDlgSupport::RingReady(int Ring, THoleSide Side, const platform::TEdit& Edit) {
  const TRingSideEdits& side = Rings(Ring)[Side];
  // Distances of the two outer rings and every spacing keep 20 mm at least.
  // Below that the layout waits for the rest of the number (the drawing
  // takes it as typed).
  const bool outerDistance = &Edit == &side.ToB && Ring <= 2;
  const int least = outerDistance || &Edit == &side.Dist ? 20 : 0;
  return EdtToInt(Edit) >= least;
}

void TDlgSupport::RingLaidOut(int Ring, THoleSide Side, platform::TEdit& Edit) {
  if (fRingsQuiet) return;
  // The layout's refusal marks the edit instead of a box per keystroke.
  Refusal verdict;
  {
    platform::MessageCapture capture;
    if (!CalcuTop(&Edit))
      verdict = capture.Texts().empty() ? RingEditName(Ring, Side, Edit) + "无法布置：" + Edit.Text()
                                        : capture.Texts().front();
  }
  JudgeEdit(Edit, verdict);
}

void TDlgSupport::RingEditChange(int Ring, THoleSide Side, platform::TEdit& Edit) {
  if (fRingsQuiet) return;
  if (!JudgeEdit(Edit, RingVerdict(Ring, Side, Edit)) || !RingReady(Ring, Side, Edit)) return;
  RingLaidOut(Ring, Side, Edit);
}

void TDlgSupport::spdProfClick(int Ring) {
  for (TRingSideEdits& side : Rings(Ring).Sides) SetEdt(side.Holes, dmEditable, "0");
}

void TDlgSupport::edtTopDeepChange() {
  for (platform::TEdit* e : {&edtLtDeep, &edtRtDeep, &edtBtmDeep}) e->setText(edtTopDeep.Text());
}

// -------------------------------------------------------------- cut holes

bool TDlgSupport::CalcuCut() {
  THolePara& h = gHolePara;
  h.CutKind = static_cast<uint8_t>(CutPattern());
  h.CutW = EdtToInt(edtCutW);
  h.CutH = EdtToInt(edtCutH);
  h.CutHoleDist = h.CutH;
  h.HorSpace = EdtToInt(edtHorSpace);
  h.VerSpace = EdtToInt(edtVerSpace);
  h.CutDeep = EdtToInt(edtCutDeep);
  h.CutY = EdtToInt(edtCutY);
  h.CutX = EdtToInt(edtCutX);
  h.BtmVerAng = DegToRad(EditFloat(edtBtmVerAng));
  h.TopVerAng = DegToRad(EditFloat(edtTopVerAng));
  h.Cut00 = static_cast<uint8_t>(spnCut00.Value());
  if (!::CalcuCut()) return false;
  edtHorAng.setText(FixText(RadToDeg(h.HorAng)));
  edtTopVerAng.setText(FixText(RadToDeg(h.TopVerAng)));
  return true;
}

bool TDlgSupport::CutChecked(platform::TEdit& Edit, Refusal Typed) {
  if (!JudgeEdit(Edit, Edit.Visible() ? Typed : std::nullopt)) return false;
  // The layout's refusal marks the edit instead of a box per keystroke.
  Refusal verdict;
  {
    platform::MessageCapture capture;
    if (!CalcuCut()) verdict = capture.Texts().empty() ? "掏槽眼无法布置：" + Edit.Text() : capture.Texts().front();
  }
  return JudgeEdit(Edit, verdict);
}

namespace {
// A size of the cut: a whole number above 0.
Refusal CutSize(const platform::TEdit& Edit, const char* What) {
  if (!IsIntegerText(Edit.Text()) || !(IntOrZero(Edit.Text()) > 0))
    return RefusalText(What, "mm", "应为正整数", Edit.Text());
  return std::nullopt;
}
}  // namespace

void TDlgSupport::edtCutWChange() { CutChecked(edtCutW, CutSize(edtCutW, "槽宽")); }

void TDlgSupport::edtVerSpaceChange() { CutChecked(edtVerSpace, CutSize(edtVerSpace, "眼底槽高")); }

void TDlgSupport::CutEditChange(platform::TObject* Sender) {
  if (auto* e = dynamic_cast<platform::TEdit*>(Sender))
    CutChecked(*e, CutSize(*e, e == &edtCutDeep ? "掏槽深度" : "眼底槽宽"));
  else
    CalcuCut();
}

void TDlgSupport::edtBtmVerAngChange() {
  // A floor angle of 0 lays the cut holes flat: held back, the edit marked.
  const std::string& typed = edtBtmVerAng.Text();
  Refusal verdict = RequireNumber(edtBtmVerAng, "槽底垂直角", "度");
  if (!verdict && std::fabs(FloatOrZero(typed)) < 0.01) verdict = RefusalText("槽底垂直角", "度", "不能为0", typed);
  CutChecked(edtBtmVerAng, verdict);
}

void TDlgSupport::edtCutHChange() {
  if (HoleDistancePattern(CutPattern())) {
    gHolePara.CutHoleDist = EditFloat(edtCutH);
  } else {
    gHolePara.CutH = EditFloat(edtCutH);
    edtVerSpace.setText(edtCutH.Text());
  }
}

void TDlgSupport::spdCut2Click(platform::TObject* Sender) {
  auto buttons = PatternButtons();
  int n = 0;
  while (n < 10 && buttons[static_cast<std::size_t>(n)] != Sender) ++n;
  if (n == 10) return;
  // The cut is drawn in the blast-hole layout.
  spdHoles.setDown(true);
  spdHolesClick();

  const TCutDefaults d = CutPatternDefaults(CutPatternOfButton(n));
  if (d.HoleDistance) {
    // The holes stand in one row: the height edit is their distance.
    SetLbl(lblCutH, "眼距");
    gHolePara.CutHoleDist = d.CutH;
    edtCutH.setText(IntToText(d.CutH));
    edtCutW.setText(IntToText(d.CutW));
    SetEdt(edtVerSpace, dmHidden, "0");
    SetEdt(edtTopVerAng, dmHidden, " ");
  } else {
    SetLbl(lblCutH, "槽高");
    edtCutH.setText(IntToText(d.CutH));
    edtCutW.setText(IntToText(d.CutW));
    SetEdt(edtTopVerAng, dmReadOnly, "90");
    SetEdt(edtVerSpace, dmEditable, edtCutH.Text());
  }
  edtHorSpace.setText(edtCutW.Text());
  CalcuCut();
}

// ---------------------------------------------------------- delay numbers

void PaintDelay(platform::TSpinEdit& Spin) {
  const platform::TColor c = DelayColor(Spin.Value());
  if (c == platform::clDefault) return;  // another number keeps its colour
  Spin.setColor(c);
  // White text on the dark colours, so that every number stays legible.
  const double luminance = 0.299 * (c >> 16 & 255) + 0.587 * (c >> 8 & 255) + 0.114 * (c & 255);
  Spin.setFontColor(luminance < 128 ? platform::clWhite : platform::clBlack);
}

void TDlgSupport::SegSpinChange(platform::TObject* Sender) {
  if (auto* spin = dynamic_cast<platform::TSpinEdit*>(Sender)) PaintDelay(*spin);
}

void TDlgSupport::spnCut00Change() {
  SegSpinChange(&spnCut00);
  // A delay number charges the centre hole; 0 leaves it empty.
  if (spnCut00.Value() != 0) {
    spdCut00.setCaption("加槽心炮眼");
    spdCut00.setDown(true);
  } else {
    spdCut00.setCaption("加槽心空眼");
  }
}
