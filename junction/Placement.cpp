#include "junction/Placement.h"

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

void TPlacementGroup::ShowPlacement() {
  edtX0.setText(FixText(gX0));
  edtY0.setText(FixText(gY0));
  edtAng0.setText(FixText(RadToDeg(gAng0)));
}

void TPlacementGroup::ShowScale() {
  spnScale01.setValue(gScaleNum);
  spnScale02.setValue(gScaleDen);
}

bool TPlacementGroup::TakeScale() {
  return TakeScaleSpins(spnScale01, spnScale02, !(AcadKeepsScale && gSelectedDevice == dkAcad));
}
