#pragma once
// pmJCD: the plane-junction design dialog, and the routines that turn the
// user's choice of junction type, mine car and boundary class into design
// values: the standard half-widths of jcd.dat and the branch angle.
//
// The dialog is created once at start-up (gDlgPmJcd) and afterwards only shown
// and hidden; every value it edits lives in the shared design state.

#include <string>

#include <vector>

#include "junction/LargeSection.h"
#include "junction/PlanLayerBoxes.h"
#include "platform/Forms.h"

class TDlgPmJcd : public platform::TForm {
 public:
  TDlgPmJcd();

  // The standard half-widths C and D of the three roadways of a junction of
  // the type (1..8), car (1, 3) and boundary class (1..6), from jcd.dat.  A key
  // not in the file shows a warning and leaves the six values as they were; a
  // missing or unreadable file, or a value that is not an integer, throws
  // platform::FileError, again leaving them as they were.
  static void read_data(int Type, int Car, int Boundary, int& C1, int& D1, int& C2, int& D2,
                        int& C3, int& D3);

  // The turning angle typed or written (degrees): kept in gBeta, shown in
  // degrees, minutes and seconds in the hint; outside 0 to 90 degrees the hint
  // says so (and the drawing refuses it).
  void edtbateChange();
  // The cut of the radius dimensions follows the slider: its selection starts
  // where it stands.
  void TrackBar1Change();
  // The layer check boxes as gPlanLayerSet holds the layers (after the frame
  // dialog's redraw put in those of the newest drawing).
  void ShowPlanLayers();

  // --- pages, in tab order ---
  platform::TPageControl PageControl1{*this, "PageControl1"};
  platform::TTabSheet TabSheet1{PageControl1, "TabSheet1", "参数选定与调整"};
  platform::TTabSheet TabSheet2{PageControl1, "TabSheet2", "主图图层"};
  platform::TTabSheet TabSheet3{PageControl1, "TabSheet3", "表格"};
  platform::TTabSheet TabSheet4{PageControl1, "TabSheet4", "线形"};
  platform::TTabSheet TabSheet5{PageControl1, "TabSheet5", "图例"};
  platform::TTabSheet TabSheet6{PageControl1, "TabSheet6", "选型与定位"};
  platform::TTabSheet TabSheet7{PageControl1, "TabSheet7", "说明"};
  platform::TTabSheet TabSheet8{PageControl1, "TabSheet8", "断面参数"};
  platform::TTabSheet TabSheet9{PageControl1, "TabSheet9", "大断面"};

  // --- 参数选定与调整: the turning angle
  platform::TLabel lblbate{TabSheet1, "lblbate", "转角β(度)"};
  platform::TEdit edtbate{TabSheet1, "edtbate"};

  // --- 主图图层: where the radius lines of the arc dimensions start, in
  // tenths of the radius (the selection's start)
  platform::TTrackBar TrackBar1{TabSheet2, "TrackBar1", 0, 10};

  // --- 大断面: widths and heights of the large sections
  TLargeSectionPage LargeSection{TabSheet9};

 private:
  // The plan-layer check boxes of the page 主图图层 with their layers.
  std::vector<tPlanLayerBox> PlanLayerBoxes();
};

// The branch angle: looks the turnout up, places the centre of the branch
// track curve (gCurveCentre, across-coordinate first) and computes the
// turning angle beta of the branch roadway from the nose clearance and the
// tail of 2000 mm laid on the curve beyond it; writes it in degrees into
// AngleEdit (the plane-junction dialog's edtbate, whose change handler keeps
// the shown value in gBeta).  Inputs beyond the design limits (JunctionInputRefusal),
// a curve radius of 0 or less, a radius whose sum with the half-width the
// clearance is measured on is not positive, turnout lengths beyond
// kMaxPlanLength, or an angle that comes out outside 0 to 90 degrees are
// refused with a message and leave the previous angle and turnout values.
void CalcBranchAngle(platform::TEdit& AngleEdit);

// How the arc dimensions of a plane junction are laid out, from the dialog's
// TrackBar1: R is the fraction of the radius at which the radius lines start
// (the selection's start / 10), S the spacing factor of the angle dimensions
// ((selection end - start) / 70).  Without the dialog: R 0, S 1/7.
struct tArcDimCut {
  double R = 0;
  double S = 1.0 / 7;
};
tArcDimCut ArcDimensionCut();
