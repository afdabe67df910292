/*
 * Design state and controls are kept in step both ways: change handlers write typed values into
 * the globals, and the Show functions set the controls, which runs those same handlers. The scale
 * is taken apart from this, when a spin is left or TakeScale is called.
 */
#include "junction/Placement.h"

#include "junction/VornJCD.h"
#include "junction/VornJCDCommand.h"
#include "kernel/VORNComm.h"

TPlacementGroup::TPlacementGroup(platform::TWinControl& Parent, std::string X0, std::string Y0)
    : TGroupBox(Parent, "grpPlace", "定位"),
      edtX0(*this, "edtX0", std::move(X0)),
      edtY0(*this, "edtY0", std::move(Y0)) {
  setLayout(platform::TLayout::Grid, 2);
  pnlScale.setLayout(platform::TLayout::Row);
  edtX0.OnChange = [this] { gX0 = EditFloat(edtX0); };
  edtY0.OnChange = [this] { gY0 = EditFloat(edtY0); };
  edtAng0.OnChange = [this] { gAng0 = DegToRad(EditFloat(edtAng0)); };
  spnScale01.OnExit = [this] { TakeScale(); };
  spnScale02.OnExit = [this] { TakeScale(); };
}

// The braces copy the point, so handlers rewriting gX0 and gY0 during the display cannot alter the
// values still to be shown.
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
  return TakeScaleSpins(spnScale01, spnScale02, !(AcadKeepsScale && gSelectedDevice == dkAcad));
}

// For Side 1, Left gets 1 < 0, so disabled, and Right 1 > 0, so enabled; 0 would disable both.
void ChooseOpeningSide(int Side, platform::TSpeedButton& Left, platform::TSpeedButton& Right) {
  gOpeningSide = Side;
  Left.setEnabled(Side < 0);
  Right.setEnabled(Side > 0);
}

// The handler keeps references, so Value must live as long as Edit's handler does.
void KeepNumber(platform::TEdit& Edit, int& Value) {
  Edit.OnChange = [&Edit, &Value] { Value = EditInt(Edit); };
}
void KeepNumber(platform::TEdit& Edit, double& Value) {
  Edit.OnChange = [&Edit, &Value] { Value = EditFloat(Edit); };
}

THalfWidthGroup::THalfWidthGroup(platform::TWinControl& Parent)
    : TGroupBox(Parent, "grpWidths", "巷道宽度参数") {
  setLayout(platform::TLayout::Grid, 3);
  KeepNumber(edtC1, gWidthC1);
  KeepNumber(edtD1, gWidthD1);
  KeepNumber(edtC2, gWidthC2);
  KeepNumber(edtC3, gWidthC3);
  // Evaluated at each change, so switching the object kind does not itself equalise D2 and D3; the
  // next edit of either does.
  const auto symmetric = [] { return jcd::Symmetric(gObjectKind); };
  edtD2.OnChange = [this, symmetric] {
    gWidthD2 = EditInt(edtD2);
    if (symmetric()) edtD3.setText(edtD2.Text());
  };
  edtD3.OnChange = [this, symmetric] {
    gWidthD3 = EditInt(edtD3);
    if (symmetric()) edtD2.setText(edtD3.Text());
  };
}
