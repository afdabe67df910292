#pragma once
#include <functional>
// Control groups the junction and roadway dialogs share: the placement
// fields and the junctions' half-widths.
//
// Every junction and roadway dialog places its drawing by an insertion point,
// an azimuth and a drawing scale S01 : S02.  TPlacementGroup holds these
// fields as one control group with the same names in every dialog (edtX0,
// edtY0, edtAng0, spnScale01, spnScale02): through the group's rows of the
// dialog's table the edits write gX0, gY0 and gAng0 (typed in degrees)
// whenever their text changes, leaving a spin takes the scale, and the dialog
// shows the state in them when it is activated.

#include <string>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/EditRefusal.h"
#include "kernel/VornBind.h"
#include "platform/Forms.h"

class TPlacementGroup : public platform::TGroupBox {
 public:
  explicit TPlacementGroup(platform::TWinControl& Parent, std::string X0 = "50.0",
                           std::string Y0 = "70.0");

  // The insertion point (three decimals) and the azimuth (degrees) of the
  // design state into the edits.
  void ShowPlacement();
  // Origin and Azimuth (radians) into the edits, whose handlers take them.
  void ShowPlacement(const tPoint& Origin, double Azimuth);
  // gScaleNum : gScaleDen into the spins.
  void ShowScale();
  // The spins into gScaleNum, gScaleDen and gScale (TakeScaleSpins): false,
  // with the message, for a text that is no scale.  With AcadKeepsScale set,
  // gScale stays as it is while AutoCAD is the selected device.
  bool TakeScale();
  bool AcadKeepsScale = false;
  // The group's rows of its dialog's table: the insertion point and the
  // azimuth both ways, the scale shown (the spins are taken when left).
  std::vector<tBindRow> Rows();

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

// The opening side chosen with the dialog's speed buttons 左开 (Left) and 右开
// (Right): gOpeningSide := Side (+1 left, -1 right); the button of the side
// chosen is disabled, the other enabled.
void ChooseOpeningSide(int Side, platform::TSpeedButton& Left, platform::TSpeedButton& Right);

// The verdict on a whole number of millimetres typed into Edit that a layout
// divides by or draws arcs with (a radius, a branch's half-width, a
// track-centre distance with ZeroAllowed): refused when the text is no whole
// number, or the number is not above 0 (ZeroAllowed: is below 0), with a
// message naming What with its unit and the text as typed.
Refusal LengthVerdict(const platform::TEdit& Edit, const char* What, bool ZeroAllowed = false);
// The verdict of a row of a dialog's table (kernel/VornBind.h) on such a
// length: LengthVerdict while Applies (when given) says the rule holds for
// the layout in force; otherwise every text is taken.
std::function<Refusal()> LengthRule(const platform::TEdit& Edit, const char* What, bool ZeroAllowed = false,
                                    std::function<bool()> Applies = {});

// The half-widths of a junction's three roadways ("巷道宽度参数"), track
// centre to the walls: c and d of 分岔前主巷 (edtC1, edtD1), 分岔后主巷 (edtC2,
// edtD2) and 岔巷 (edtC3, edtD3), a row each under the heads c and d, the same
// names in both junction dialogs.  Through the group's rows of the dialog's
// table each edit keeps gWidthC1 ... gWidthD3;
// while the object kind is one of the symmetric layouts (13 to 15) D2 and D3
// copy into each other, so that they stay equal.  The branch's half-widths
// (and roadway 2's in the symmetric layouts), whose walls are drawn as arcs,
// are refused at 0 or less as the layouts refuse them (LengthVerdict); a
// half-width that the layout widens by the track-centre distance (kind 12's
// D3, kind 14's C3) is left to the layout.  A dialog may add a row of
// its own after these (a label and an edit, and an empty cell).
class THalfWidthGroup : public platform::TGroupBox {
 public:
  explicit THalfWidthGroup(platform::TWinControl& Parent);

  // The group's rows of its dialog's table, C1, D1, C2, D2, C3, D3.
  std::vector<tBindRow> Rows();

  platform::TLabel lblRoadHead{*this, "lblRoadHead"};
  platform::TLabel lblC{*this, "lblC", "c"};
  platform::TLabel lblD{*this, "lblD", "d"};
  platform::TLabel lblRoad1{*this, "lblRoad1", "分岔前主巷"};
  platform::TEdit edtC1{*this, "edtC1"};
  platform::TEdit edtD1{*this, "edtD1"};
  platform::TLabel lblRoad2{*this, "lblRoad2", "分岔后主巷"};
  platform::TEdit edtC2{*this, "edtC2"};
  platform::TEdit edtD2{*this, "edtD2"};
  platform::TLabel lblRoad3{*this, "lblRoad3", "岔巷"};
  platform::TEdit edtC3{*this, "edtC3"};
  platform::TEdit edtD3{*this, "edtD3"};
};
