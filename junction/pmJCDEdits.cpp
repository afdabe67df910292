// The plane-junction dialog's edits that do more than keep their value: the
// turnout model and the opening side.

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

// ------------------------------------------------------------ the side

void TDlgPmJcd::spdrightClick() { ChooseOpeningSide(-1, spdleft, spdright); }
void TDlgPmJcd::spdleftClick() { ChooseOpeningSide(1, spdleft, spdright); }
