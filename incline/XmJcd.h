#pragma once
// XmJcd: the inclined-junction design dialog.
//
// The dialog is created once at start-up (gDlgXmjcd) and afterwards only
// shown and hidden.  It has no read step: every edit writes its value into the
// shared design state whenever its text changes, also when the program writes
// it.  calculate looks the turnouts up and derives the angles of the layout;
// it runs after every change of the inclination, a turnout or the typed
// turning angle.  Button1Click places the junction at a stored connection
// point.  The layout writes the widths and heights of its large sections into
// the page 大断面 (LargeSection) and reads the arc-dimension slider TrackBar1.

#include "incline/VornXm.h"
#include <vector>

#include "junction/LargeSection.h"
#include "junction/Placement.h"
#include "junction/PlanLayerBoxes.h"
#include "platform/Forms.h"

class TDlgXmjcd : public platform::TForm {
 public:
  TDlgXmjcd();

  // Frees the current drawing object and makes the junction of gXmJcdKind
  // the new one.
  tVornxmJcd00* beg();
  // Turnout 1 (and 2 for the double-track kinds) from the turnout table, and
  // the angles alpha1, alpha2, theta1, theta2 of the layout of gObjectKind;
  // shows them in edtThita20, edtAlf1, EdtAlf2 and "无" beside a turnout the
  // table lacks.
  void calculate();
  // 调整到连接点: the junction placed so that the end chosen with rdoU1,
  // rdoU2 or rdoU3 meets the connection point found near edtX0, edtY0 (the
  // tolerance is the number in edtD1).
  void Button1Click();
  // The layer check boxes as gPlanLayerSet holds the layers (after the frame
  // dialog's redraw put in those of the newest drawing).
  void ShowPlanLayers();

  // --- change handlers that recompute the angles
  void edtbateChange();
  void edtThita20Change();
  void cboGX1Change();
  void cboM1Change();
  void cboCR1Change();
  void cboGx2Change();
  void cboM2Change();
  void cboCR2Change();

  // --- pages, in tab order ---
  platform::TPageControl PageControl1{*this, "PageControl1"};
  platform::TTabSheet TabSheet1{PageControl1, "TabSheet1", "选型与定位"};
  platform::TTabSheet TabSheet2{PageControl1, "TabSheet2", "巷道参数"};
  platform::TTabSheet TabSheet3{PageControl1, "TabSheet3", "图层"};
  platform::TTabSheet TabSheet4{PageControl1, "TabSheet4", "大断面"};
  platform::TTabSheet TabSheet5{PageControl1, "TabSheet5", "表格"};
  platform::TTabSheet TabSheet6{PageControl1, "TabSheet6", "说明"};

  // --- 选型与定位: placement and inclination
  platform::TGroupBox grpPlace{TabSheet1, "grpPlace", "定位"};
  platform::TLabel lblX0{grpPlace, "lblX0", "起始横坐标"};
  platform::TEdit edtX0{grpPlace, "edtX0"};
  platform::TLabel lblY0{grpPlace, "lblY0", "起始纵坐标"};
  platform::TEdit edtY0{grpPlace, "edtY0"};
  platform::TLabel lblAng0{grpPlace, "lblAng0", "主巷方位角"};
  platform::TEdit edtAng0{grpPlace, "edtAng0"};
  platform::TLabel lblbate{grpPlace, "lblbate", "上下山倾角"};
  platform::TEdit edtbate{grpPlace, "edtbate"};

  // --- 选型与定位: the turnouts, 600 mm gauge simple turnouts
  platform::TPanel pnlDc1{TabSheet1, "pnlDc1"};
  platform::TLabel lblDc1Type{pnlDc1, "lblDc1Type", "一号道岔型号"};
  platform::TEdit edtDC1{pnlDc1, "edtDC1", "DK"};
  platform::TEdit edtGJ1{pnlDc1, "edtGJ1", "6"};
  platform::TComboBox cboGX1{pnlDc1, "cboGX1", {"15", "18", "24", "30"}};
  platform::TComboBox cboM1{pnlDc1, "cboM1", {"2", "3", "4", "5", "6"}};
  platform::TComboBox cboCR1{pnlDc1, "cboCR1", {"4", "6", "9", "12", "15", "20", "25", "30"}};
  platform::TLabel lblDC1{pnlDc1, "lblDC1"};
  platform::TPanel pnlDc2{TabSheet1, "pnlDc2"};
  platform::TLabel lblDc2Type{pnlDc2, "lblDc2Type", "二号道岔型号"};
  platform::TEdit edtDC2{pnlDc2, "edtDC2", "DK"};
  platform::TEdit edtGJ2{pnlDc2, "edtGJ2", "6"};
  platform::TComboBox cboGx2{pnlDc2, "cboGx2", {"15", "18", "24", "30"}};
  platform::TComboBox cboM2{pnlDc2, "cboM2", {"2", "3", "4", "5", "6"}};
  platform::TComboBox cboCR2{pnlDc2, "cboCR2", {"4", "6", "9", "12", "15", "20", "25", "30"}};
  platform::TLabel lblDC2{pnlDc2, "lblDC2"};

  // --- 选型与定位: the turning angle and the turnouts' angles
  platform::TGroupBox grpAngles{TabSheet1, "grpAngles", "转角"};
  platform::TLabel lblThita20{grpAngles, "lblThita20", "巷道转角水平投影"};
  platform::TEdit edtThita20{grpAngles, "edtThita20"};
  platform::TLabel lblAf1{grpAngles, "lblAf1", "af1"};
  platform::TEdit edtAlf1{grpAngles, "edtAlf1"};
  platform::TLabel lblAf2{grpAngles, "lblAf2", "af2"};
  platform::TEdit EdtAlf2{grpAngles, "EdtAlf2"};
  platform::TButton Button1{TabSheet1, "Button1", "调整到连接点"};

  // --- 巷道参数: half-widths, track-centre distance, supports
  THalfWidthGroup Widths{TabSheet2};
  platform::TEdit& edtC1 = Widths.edtC1;
  platform::TEdit& edtD1 = Widths.edtD1;
  platform::TEdit& edtC2 = Widths.edtC2;
  platform::TEdit& edtD2 = Widths.edtD2;
  platform::TEdit& edtC3 = Widths.edtC3;
  platform::TEdit& edtD3 = Widths.edtD3;
  platform::TLabel lblxm{Widths, "lblxm", "轨中心距"};
  platform::TEdit edtxm{Widths, "edtxm"};
  platform::TGroupBox grpSupports{TabSheet2, "grpSupports", "支护厚度"};
  platform::TLabel lblz1{grpSupports, "lblz1", "主巷分岔前"};
  platform::TEdit Edtz1{grpSupports, "Edtz1"};
  platform::TLabel lblz2{grpSupports, "lblz2", "分岔后"};
  platform::TEdit Edtz2{grpSupports, "Edtz2"};
  platform::TLabel lblz3{grpSupports, "lblz3", "岔道"};
  platform::TEdit Edtz3{grpSupports, "Edtz3"};

  // --- 图层: where the radius lines of the arc dimensions start
  platform::TTrackBar TrackBar1{TabSheet3, "TrackBar1", 0, 10};

  // --- 大断面
  TLargeSectionPage LargeSection{TabSheet4};

  // --- the bar below the pages: which end meets the connection point
  platform::TPanel pnlBar{*this, "pnlBar"};
  platform::TRadioButton rdoU1{pnlBar, "rdoU1", "主巷顺接", true};
  platform::TRadioButton rdoU2{pnlBar, "rdoU2", "主巷反接"};
  platform::TRadioButton rdoU3{pnlBar, "rdoU3", "岔巷连接"};

 private:
  // The plan-layer check boxes of the page 图层 with their layers.
  std::vector<tPlanLayerBox> PlanLayerBoxes();
  // The junction's end meets the point P: the branch (rdoU3) or roadway 2
  // (rdoU2).
  void JoinBranch(const ConnPoint& P);
  void JoinMainEnd(const ConnPoint& P);
  // The branch's track-centre distance taken from M: 1300 for a double
  // track joined to a single one, none for a single track.
  void TakeTrackXm(int M);
  // A turnout's rail, frog number or radius code chosen: into the design
  // state, and the angles again.
  void TakeTurnout(const platform::TComboBox& Box, int& Value);
};
