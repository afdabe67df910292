#pragma once
// pmJCD: the plane-junction design dialog, and the routines that turn the
// user's choice of junction type, mine car and boundary class into design
// values: the standard half-widths of jcd.dat and the branch angle.
//
// The dialog is created once at start-up (gDlgPmJcd) and afterwards only shown
// and hidden; every value it edits lives in the shared design state.

#include <string>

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

  // --- 大断面: widths and heights of the large sections
  platform::TGroupBox grpRoad1{TabSheet9, "grpRoad1", "分岔前主巷"};
  platform::TEdit edtB11{grpRoad1, "edtB11"};
  platform::TEdit edtWholeH10{grpRoad1, "edtWholeH10", "待计算"};
  platform::TGroupBox grpRoad2{TabSheet9, "grpRoad2", "岔后主巷"};
  platform::TEdit edtB21{grpRoad2, "edtB21"};
  platform::TEdit edtWholeH20{grpRoad2, "edtWholeH20", "待计算"};
  platform::TGroupBox grpRoad3{TabSheet9, "grpRoad3", "岔道"};
  platform::TEdit edtB31{grpRoad3, "edtB31"};
  platform::TEdit edtWholeH30{grpRoad3, "edtWholeH30", "待计算"};
  platform::TGroupBox grpLargest{TabSheet9, "grpLargest", "最大断面"};
  platform::TEdit edtTW_W1{grpLargest, "edtTW_W1"};
  platform::TEdit edtTW_H{grpLargest, "edtTW_H", "待计算"};
  platform::TGroupBox grpTW{TabSheet9, "grpTW", "TW断面"};
  platform::TEdit edtTW_w{grpTW, "edtTW_w"};
  platform::TEdit edtWholeHtw0{grpTW, "edtWholeHtw0", "待计算"};
  platform::TGroupBox grpTN{TabSheet9, "grpTN", "TN断面"};
  platform::TEdit edtTN_w{grpTN, "edtTN_w"};
  platform::TEdit edtTN_H{grpTN, "edtTN_H", "待计算"};
  platform::TGroupBox grpTMW{TabSheet9, "grpTMW", "TMW断面"};
  platform::TEdit edtTMW_w{grpTMW, "edtTMW_w"};
  platform::TEdit edtTMW_H{grpTMW, "edtTMW_H", "待计算"};
  platform::TGroupBox grpArch{TabSheet9, "grpArch", "拱形"};
  platform::TRadioButton rdoSMC{grpArch, "rdoSMC", "半圆拱", true};
  platform::TRadioButton rdoC3{grpArch, "rdoC3", "三心拱"};
};

// The branch angle: looks the turnout up, places the centre of the branch
// track curve (gCurveCentre, across-coordinate first) and computes the
// turning angle beta of the branch roadway from the nose clearance and the
// tail of 2000 mm laid on the curve beyond it; writes it in degrees into the
// dialog's edtbate.  Inputs beyond the design limits (JunctionInputRefusal),
// a curve radius of 0 or less, a radius whose sum with the half-width the
// clearance is measured on is not positive, turnout lengths beyond
// kMaxPlanLength, or an angle that comes out outside 0 to 90 degrees are
// refused with a message and leave the previous angle and turnout values.
void CalcBranchAngle();
