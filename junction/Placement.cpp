/*
 * Ties the placement and half-width controls to the global design state and judges typed lengths.
 * Rows() pairs each edit or spin with its variable for the dialog's table, while the scale is
 * taken separately when a spin is left. Half-width rows carry rules from LengthRule, which call
 * LengthVerdict only while the current object kind makes the rule apply.
 */
#include "junction/Placement.h"

#include <string>

#include "junction/VornJCD.h"
#include "junction/VornJCDCommand.h"
#include "kernel/VORNComm.h"

TPlacementGroup::TPlacementGroup(platform::TWinControl& Parent, std::string X0, std::string Y0)
    : TGroupBox(Parent, "grpPlace", "定位"),
      edtX0(*this, "edtX0", std::move(X0)),
      edtY0(*this, "edtY0", std::move(Y0)) {
  setLayout(platform::TLayout::Grid, 2);
  pnlScale.setLayout(platform::TLayout::Row);
  spnScale01.OnExit = [this] { TakeScale(); };
  spnScale02.OnExit = [this] { TakeScale(); };
}

std::vector<tBindRow> TPlacementGroup::Rows() {
  using U = tBindUnit;
  return {
      {&edtX0, &gX0, U::Mm},
      {&edtY0, &gY0, U::Mm},
      {&edtAng0, &gAng0, U::Degrees},
      {&spnScale01, &gScaleNum, U::WholeMm, tBindWay::ShowOnly},
      {&spnScale02, &gScaleDen, U::WholeMm, tBindWay::ShowOnly},
  };
}

// Passes copies of the state, so handlers that write gX0 or gAng0 while the edits change cannot
// alter the values still to be shown.
void TPlacementGroup::ShowPlacement() { ShowPlacement({gX0, gY0}, gAng0); }

void TPlacementGroup::ShowPlacement(const tPoint& Origin, double Azimuth) {
  edtX0.setText(FixText(Origin.x));
  edtY0.setText(FixText(Origin.y));
  edtAng0.setText(FixText(RadToDeg(Azimuth)));
}

void TPlacementGroup::ShowScale() {
  spnScale01.setValue(gScaleNum);
  spnScale02.setValue(gScaleDen);
}

bool TPlacementGroup::TakeScale() {
  // The last argument turns false only when the flag is set and AutoCAD is selected; either
  // condition alone still lets gScale change.
  return TakeScaleSpins(spnScale01, spnScale02, !(AcadKeepsScale && gSelectedDevice == dkAcad));
}

void ChooseOpeningSide(int Side, platform::TSpeedButton& Left, platform::TSpeedButton& Right) {
  gOpeningSide = Side;
  // A Side of 0 disables both buttons.
  Left.setEnabled(Side < 0);
  Right.setEnabled(Side > 0);
}

Refusal LengthVerdict(const platform::TEdit& Edit, const char* What, bool ZeroAllowed) {
  const std::string& typed = Edit.Text();
  if (!IsFloatText(typed)) return RefusalText(What, "mm", "不是有效的数", typed);
  // IntOrZero reads 0 for what is no whole number of the integers.
  const int v = IntOrZero(typed);
  // A result of 0 is ambiguous, so the text decides: "000" holds nothing but zeros and counts as
  // whole, while a digit string too large for the integers, also read as 0, is refused here
  // instead of passing as zero.
  const bool whole = IsIntegerText(typed) && (v != 0 || typed.find_first_not_of("-0") == std::string::npos);
  if (!whole) return RefusalText(What, "mm", "应为整数", typed);
  if (ZeroAllowed ? v < 0 : v <= 0) return RefusalText(What, "mm", ZeroAllowed ? "不能为负数" : "应为正数", typed);
  return std::nullopt;
}

std::function<Refusal()> LengthRule(const platform::TEdit& Edit, const char* What, bool ZeroAllowed,
                                    std::function<bool()> Applies) {
  // Edit is held by reference and What as a bare pointer, so both must outlive the rule. Applies
  // runs at each call, so a changed object kind takes effect without rebuilding the rows.
  return [&Edit, What, ZeroAllowed, Applies = std::move(Applies)]() -> Refusal {
    if (Applies && !Applies()) return std::nullopt;
    return LengthVerdict(Edit, What, ZeroAllowed);
  };
}

THalfWidthGroup::THalfWidthGroup(platform::TWinControl& Parent)
    : TGroupBox(Parent, "grpWidths", "巷道宽度参数") {
  setLayout(platform::TLayout::Grid, 3);
}

std::vector<tBindRow> THalfWidthGroup::Rows() {
  using U = tBindUnit;
  using W = tBindWay;
  const auto symmetric = [] { return jcd::Symmetric(gObjectKind); };
  // Widened by the track-centre distance, kind 14's C3 and kind 12's D3 may
  // be typed at 0 or less: the layout judges the sum.
  const auto c3Arc = [] { return gObjectKind != okVornPmJcd6; };
  const auto d3Arc = [] { return gObjectKind != okVornPmJcd4; };
  return {
      {&edtC1, &gWidthC1, U::WholeMm},
      {&edtD1, &gWidthD1, U::WholeMm},
      {&edtC2, &gWidthC2, U::WholeMm, W::Both, {}, LengthRule(edtC2, "巷道半宽C2", false, symmetric)},
      {&edtD2, &gWidthD2, U::WholeMm, W::Both,
       [this, symmetric] {
         // The typed text is copied unjudged, so D3 mirrors D2 even while it is half typed.
         if (symmetric()) edtD3.setText(edtD2.Text());
       },
       LengthRule(edtD2, "巷道半宽D2", false, symmetric)},
      {&edtC3, &gWidthC3, U::WholeMm, W::Both, {}, LengthRule(edtC3, "巷道半宽C3", false, c3Arc)},
      {&edtD3, &gWidthD3, U::WholeMm, W::Both,
       [this, symmetric] {
         if (symmetric()) edtD2.setText(edtD3.Text());
       },
       LengthRule(edtD3, "巷道半宽D3", false, d3Arc)},
  };
}
