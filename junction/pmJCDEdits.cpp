// The plane-junction dialog's edits that do more than keep their value: the
// turnout model and the opening side.

#include "junction/VornJCD.h"
#include "junction/pmJCD.h"

// ------------------------------------------------------------ the turnout

// The keeper has taken the field's number.
void TDlgPmJcd::TakeTurnout() {
  LookupTurnout(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, gTurnoutRadiusM, gTurnoutA, gTurnoutB,
                gTurnoutAlpha);
  lblDC1.setCaption(gTurnoutAlpha < kMinTurnoutAlpha ? "无" : "");
}

void TDlgPmJcd::cboGXChange() { TakeTurnout(); }
void TDlgPmJcd::cboMChange() { TakeTurnout(); }
void TDlgPmJcd::cboCRChange() { TakeTurnout(); }

// ------------------------------------------------------------ the side

void TDlgPmJcd::spdrightClick() { ChooseOpeningSide(-1, spdleft, spdright); }
void TDlgPmJcd::spdleftClick() { ChooseOpeningSide(1, spdleft, spdright); }
