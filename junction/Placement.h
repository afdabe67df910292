#pragma once
// The placement fields of the junction and roadway dialogs.
//
// Every junction and roadway dialog places its drawing by an insertion point,
// an azimuth and a drawing scale S01 : S02.  TPlacementGroup holds these
// fields as one control group with the same names in every dialog (edtX0,
// edtY0, edtAng0, spnScale01, spnScale02): the edits write gX0, gY0 and gAng0
// (typed in degrees) whenever their text changes, leaving a spin takes the
// scale, and the dialog shows the state in them when it is activated.

#include <string>

#include "platform/Forms.h"

class TPlacementGroup : public platform::TGroupBox {
 public:
  explicit TPlacementGroup(platform::TWinControl& Parent, std::string X0 = "50.0",
                           std::string Y0 = "70.0");

  // The insertion point (three decimals) and the azimuth (degrees) of the
  // design state into the edits.
  void ShowPlacement();
  // gScaleNum : gScaleDen into the spins.
  void ShowScale();
  // The spins into gScaleNum, gScaleDen and gScale (TakeScaleSpins): false,
  // with the message, for a text that is no scale.  With AcadKeepsScale set,
  // gScale stays as it is while AutoCAD is the selected device.
  bool TakeScale();
  bool AcadKeepsScale = false;

  platform::TLabel lblX0{*this, "lblX0", "起始横坐标"};
  platform::TEdit edtX0;
  platform::TLabel lblY0{*this, "lblY0", "起始纵坐标"};
  platform::TEdit edtY0;
  platform::TLabel lblAng0{*this, "lblAng0", "方位角"};
  platform::TEdit edtAng0{*this, "edtAng0", "0.000"};
  platform::TLabel lblScale{*this, "lblScale", "比例"};
  platform::TPanel pnlScale{*this, "pnlScale"};
  platform::TSpinEdit spnScale01{pnlScale, "spnScale01", 1, 100, 1};
  platform::TLabel lblScaleColon{pnlScale, "lblScaleColon", "∶"};
  platform::TSpinEdit spnScale02{pnlScale, "spnScale02", 1, 100000, 100};
};
