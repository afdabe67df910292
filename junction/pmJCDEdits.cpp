// The plane-junction dialog's edits that do more than keep their value: the
// turnout model, the layers on all at once, the opening side.

#include "junction/VornJCD.h"
#include "junction/pmJCD.h"

// ------------------------------------------------------------ the turnout

void TDlgPmJcd::TakeTurnout(const platform::TComboBox& Box, int& Value) {
  Value = IntOrZero(Box.Text());
  LookupTurnout(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, gTurnoutRadiusM, gTurnoutA, gTurnoutB,
                gTurnoutAlpha);
  lblDC1.setCaption(gTurnoutAlpha < kMinTurnoutAlpha ? "无" : "");
}

void TDlgPmJcd::cboGXChange() { TakeTurnout(cboGX, gRailType); }
void TDlgPmJcd::cboMChange() { TakeTurnout(cboM, gFrogNo); }
void TDlgPmJcd::cboCRChange() { TakeTurnout(cboCR, gTurnoutRadiusM); }

// ------------------------------------------------------------ layers, side

void TDlgPmJcd::CheckAllLayers() {
  for (platform::TCheckBox* box :
       {&chkCrotch, &chkWidth, &chkLength, &chkRadius, &chkEveryMeter, &chkProlong, &chkGross})
    box->setChecked(true);
}

void TDlgPmJcd::spdrightClick() {
  gOpeningSide = -1;
  spdright.setEnabled(false);
  spdleft.setEnabled(true);
}

void TDlgPmJcd::spdleftClick() {
  gOpeningSide = 1;
  spdleft.setEnabled(false);
  spdright.setEnabled(true);
}
