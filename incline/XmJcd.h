#pragma once
// XmJcd: the inclined-junction design dialog.
//
// The dialog is created once at start-up (gDlgXmjcd) and afterwards only
// shown and hidden; it is modeless and closes itself after a drawing on the
// screen or AutoCAD.  It has no read step: every edit writes its value into
// the shared design state whenever its text changes, also when the program
// writes it, and activation writes the design state back into the edits;
// both are the rows of one table, Bind (kernel/VornBind.h).
//
// The user chooses one of the four layouts (rdoXmJcd), the inclination, the
// two turnouts and, for the single track turning twice, the turning angle;
// calculate looks the turnouts up and derives the angles of the layout, after
// every change of the inclination, a turnout or the typed turning angle.  The
// roadway half-widths, supports, curve radii and storage grades follow on
// 巷道参数.  The junction is placed by its switch point (typed, picked, or at a
// stored connection point: Button1Click) and drawn in five parts through the
// shared draw command: the plan (SpeedButton18), the section size table
// (SpeedButton17), the summary label (SpeedButton11), the gradient profile
// (SpeedButton20) and the elevation table (SpeedButton22), each at its own
// position and asked to be stored.  The page 大断面 takes the large sections'
// widths and heights (the layout also writes them there, through the hooks)
// and hands one to the section dialog; the arc-dimension slider TrackBar1
// keeps gXmJcdArcCut, which the layout's dimensions take.
//
// The units: XmJcd.cpp (creation, the layouts, the edits, the angles),
// XmJcdDraw.cpp (show and activation, picks, the five drawings) and
// XmJcdJoin.cpp (the adjustment to a connection point).

#include <string>
#include <vector>

#include "incline/VornXm.h"
#include "junction/LargeSection.h"
#include "junction/Placement.h"
#include "junction/PlanLayers.h"
#include "junction/VornJCDCommand.h"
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
  // A point pick into EditX, EditY.
  void GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY);
  // The layer check boxes as gPlanLayerSet holds the layers (after the frame
  // dialog's redraw put in those of the newest drawing).
  void ShowPlanLayers();

  // ================================================== handlers

  // --- the form (XmJcdDraw.cpp)
  // Once, at start-up: the help text, both large-section flags cleared.
  void FormCreate();
  void FormShow();
  // The design state into the edits, then the angles.
  void FormActivate();
  void FormDeactivate();
  // --- the layout and the edits (XmJcd.cpp)
  // The layout chosen: its kind, and the fields of a single or a double
  // track enabled and captioned; then the angles, and 半圆拱 chosen.
  void rdoXmJcdClick();
  void edtbateChange();
  void edtThita20Change();
  void cboGX1Change();
  void cboM1Change();
  void cboCR1Change();
  void cboGx2Change();
  void cboM2Change();
  void cboCR2Change();
  void spdleftClick();
  void spdrightClick();
  // --- picks and drawings (XmJcdDraw.cpp)
  void SpeedButton7Click();
  void SpeedButton16Click();
  void SpeedButton9Click();
  void SpeedButton13Click();
  void SpeedButton19Click();
  void SpeedButton21Click();
  // The plan at the insertion point.
  void SpeedButton18Click();
  // The section size table at its corner (edtDmX0, edtDmY0), with the
  // heights of the pages 表格 and 大断面; before those were taken the user is
  // asked to take them first.
  void SpeedButton17Click();
  // The summary label at Edit25, Edit26 with its leader from Edit23, Edit24.
  void SpeedButton11Click();
  // The gradient profile from its upper start (edtUprightX0, edtUprightY0)
  // at edtUprightS01 : edtUprightS02.
  void SpeedButton20Click();
  // The elevation table at its lower-left corner (edtUpTableX0,
  // edtUpTableY0) at edtUpTableS01 : edtUpTableS02.
  void SpeedButton22Click();
  // --- the adjustment to a connection point (XmJcdJoin.cpp)
  // 调整到连接点: the junction placed so that the end chosen with rdoU1,
  // rdoU2 or rdoU3 meets the connection point found near edtX0, edtY0 (the
  // tolerance is the number in edtD1).
  void Button1Click();

  // ================================================== pages, in tab order
  platform::TPageControl PageControl1{*this, "PageControl1"};
  platform::TTabSheet TabSheet1{PageControl1, "TabSheet1", "选型与定位"};
  platform::TTabSheet TabSheet2{PageControl1, "TabSheet2", "巷道参数"};
  platform::TTabSheet TabSheet3{PageControl1, "TabSheet3", "图层"};
  platform::TTabSheet TabSheet4{PageControl1, "TabSheet4", "大断面"};
  platform::TTabSheet TabSheet5{PageControl1, "TabSheet5", "表格"};
  platform::TTabSheet TabSheet6{PageControl1, "TabSheet6", "说明"};

  // --- 选型与定位: layout, placement and inclination
  platform::TRadioGroup rdoXmJcd{TabSheet1, "rdoXmJcd", "交岔点类型",
                                 {"&1.单道起坡一次回转", "&2.单道起坡二次回转", "&3.双道起坡一次回转",
                                  "&4.双道起坡二次回转"}};
  TPlacementGroup Place{TabSheet1, "0.000", "0.000"};
  platform::TEdit& edtX0 = Place.edtX0;
  platform::TEdit& edtY0 = Place.edtY0;
  platform::TEdit& edtAng0 = Place.edtAng0;
  platform::TSpinEdit& spnScale01 = Place.spnScale01;
  platform::TSpinEdit& spnScale02 = Place.spnScale02;
  platform::TLabel lblbate{Place, "lblbate", "上下山倾角"};
  platform::TEdit edtbate{Place, "edtbate"};
  platform::TPanel pnlPlace{TabSheet1, "pnlPlace"};
  platform::TSpeedButton SpeedButton7{pnlPlace, "SpeedButton7", "鼠标取点"};
  platform::TBitBtn BitBtn2{pnlPlace, "BitBtn2", "标注全选"};

  // --- 选型与定位: the turnouts, 600 mm gauge simple turnouts
  platform::TPanel pnlDc1{TabSheet1, "pnlDc1"};
  platform::TLabel lblDc1Type{pnlDc1, "lblDc1Type", "一号道岔型号"};
  platform::TEdit edtDC1{pnlDc1, "edtDC1", "DK"};
  platform::TEdit edtGJ1{pnlDc1, "edtGJ1", "6"};
  platform::TComboBox cboGX1{pnlDc1, "cboGX1", {"15", "18", "24", "30"}};
  platform::TLabel lblDash11{pnlDc1, "lblDash11", "-"};
  platform::TComboBox cboM1{pnlDc1, "cboM1", {"2", "3", "4", "5", "6"}};
  platform::TLabel lblDash12{pnlDc1, "lblDash12", "-"};
  platform::TComboBox cboCR1{pnlDc1, "cboCR1", {"4", "6", "9", "12", "15", "20", "25", "30"}};
  platform::TLabel lblDC1{pnlDc1, "lblDC1"};
  platform::TPanel pnlDc2{TabSheet1, "pnlDc2"};
  platform::TLabel lblDc2Type{pnlDc2, "lblDc2Type", "二号道岔型号"};
  platform::TEdit edtDC2{pnlDc2, "edtDC2", "DK"};
  platform::TEdit edtGJ2{pnlDc2, "edtGJ2", "6"};
  platform::TComboBox cboGx2{pnlDc2, "cboGx2", {"15", "18", "24", "30"}};
  platform::TLabel lblDash21{pnlDc2, "lblDash21", "-"};
  platform::TComboBox cboM2{pnlDc2, "cboM2", {"2", "3", "4", "5", "6"}};
  platform::TLabel lblDash22{pnlDc2, "lblDash22", "-"};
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
  platform::TLabel lblzj{grpSupports, "lblzj", "交岔点"};
  platform::TEdit Edtzj{grpSupports, "Edtzj"};
  platform::TLabel lblzm{grpSupports, "lblzm", "交岔点各巷毛支护"};
  platform::TEdit Edtzm{grpSupports, "Edtzm"};

  // --- 巷道参数: the turn on the incline and the vertical curves onto the
  // storage tracks; the single track's column (the low track's) comes first
  // and alone stays in view for a single track
  platform::TGroupBox grpCurve{TabSheet2, "grpCurve", "曲线"};
  platform::TLabel lblRp{grpCurve, "lblRp", "斜面回转半径"};
  platform::TEdit edtRp{grpCurve, "edtRp"};
  platform::TPanel pnlGDR{TabSheet2, "pnlGDR"};
  platform::TGroupBox boxGDR{pnlGDR, "boxGDR", "竖曲线与储车线"};
  platform::TLabel lblRsd{boxGDR, "lblRsd", "低道竖曲线半径"};
  platform::TLabel lblRsg{boxGDR, "lblRsg", "高道竖曲线半径"};
  platform::TEdit edtRsd{boxGDR, "edtRsd"};
  platform::TEdit edtRsg{boxGDR, "edtRsg"};
  platform::TLabel lbliD{boxGDR, "lbliD", "低道储车线坡度"};
  platform::TLabel lblig{boxGDR, "lblig", "高道储车线坡度"};
  platform::TEdit Edtid{boxGDR, "Edtid"};
  platform::TEdit edtig{boxGDR, "edtig"};
  platform::TLabel lblGapg_h{boxGDR, "lblGapg_h"};
  platform::TLabel lblg_h{boxGDR, "lblg_h", "双道储车线高差"};
  platform::TLabel lblGapg_h2{boxGDR, "lblGapg_h2"};
  platform::TEdit Edtg_h{boxGDR, "Edtg_h", "500"};

  // --- 图层: the plan's layers, the gradient profile and the elevation table
  TPlanLayerGroup Layers{TabSheet3, "线路尺寸", gXmJcdArcCut};
  // The track feature points, which only the inclined junctions draw.
  platform::TCheckBox CheckBox5{Layers.grpDims, "CheckBox5", "线路特征点"};
  platform::TBitBtn BitBtn3{Layers, "BitBtn3", "标注全选"};
  platform::TTrackBar& TrackBar1 = Layers.TrackBar1;
  platform::TGroupBox pnlGross{TabSheet3, "pnlGross", "附加外轮廓"};
  platform::TLabel lblAddGross{pnlGross, "lblAddGross", "宽度"};
  platform::TEdit edtAddGross{pnlGross, "edtAddGross"};
  platform::TPanel pnlProfiles{TabSheet3, "pnlProfiles"};
  platform::TGroupBox grpProfile{pnlProfiles, "grpProfile", "坡度图"};
  platform::TLabel lblUprightS{grpProfile, "lblUprightS", "比例"};
  platform::TPanel pnlUprightS{grpProfile, "pnlUprightS"};
  platform::TEdit edtUprightS01{pnlUprightS, "edtUprightS01", "1"};
  platform::TLabel lblUprightColon{pnlUprightS, "lblUprightColon", "∶"};
  platform::TEdit edtUprightS02{pnlUprightS, "edtUprightS02", "100"};
  platform::TLabel lblUprightX0{grpProfile, "lblUprightX0", "坡度图X"};
  platform::TEdit edtUprightX0{grpProfile, "edtUprightX0", "0"};
  platform::TLabel lblUprightY0{grpProfile, "lblUprightY0", "坡度图Y"};
  platform::TEdit edtUprightY0{grpProfile, "edtUprightY0", "0"};
  platform::TSpeedButton SpeedButton19{grpProfile, "SpeedButton19", "上端起点"};
  platform::TSpeedButton SpeedButton20{grpProfile, "SpeedButton20", "绘制坡度图"};
  platform::TGroupBox grpTable{pnlProfiles, "grpTable", "坡度表"};
  platform::TPanel pnlTable{grpTable, "pnlTable"};
  platform::TLabel lblUpTableS{pnlTable, "lblUpTableS", "比例"};
  platform::TPanel pnlUpTableS{pnlTable, "pnlUpTableS"};
  platform::TEdit edtUpTableS01{pnlUpTableS, "edtUpTableS01", "1"};
  platform::TLabel lblUpTableColon{pnlUpTableS, "lblUpTableColon", "∶"};
  platform::TEdit edtUpTableS02{pnlUpTableS, "edtUpTableS02", "1"};
  platform::TLabel lblUpTableX0{pnlTable, "lblUpTableX0", "标高表X"};
  platform::TEdit edtUpTableX0{pnlTable, "edtUpTableX0", "0"};
  platform::TLabel lblUpTableY0{pnlTable, "lblUpTableY0", "标高表Y"};
  platform::TEdit edtUpTableY0{pnlTable, "edtUpTableY0", "0"};
  platform::TSpeedButton SpeedButton21{pnlTable, "SpeedButton21", "左下角"};
  platform::TSpeedButton SpeedButton22{pnlTable, "SpeedButton22", "绘制坡度表"};

  // --- 大断面
  TLargeSectionPage LargeSection{TabSheet4};

  // --- 表格: the heights, the summary label, the size table
  TSectionHeightGroup Heights{TabSheet5};
  platform::TEdit& edtWallH1 = Heights.edtWallH1;
  platform::TEdit& EdtWallH2 = Heights.EdtWallH2;
  platform::TEdit& EdtWallH3 = Heights.EdtWallH3;
  platform::TEdit& EdtWallHTn = Heights.EdtWallHTn;
  platform::TEdit& edtWholeH1 = Heights.edtWholeH1;
  platform::TEdit& edtWholeH2 = Heights.edtWholeH2;
  platform::TEdit& edtWholeH3 = Heights.edtWholeH3;
  platform::TEdit& edtWholeHTw = Heights.edtWholeHTw;
  platform::TGroupBox grpLabel{TabSheet5, "grpLabel", "综合标注"};
  platform::TLabel lblEdit23{grpLabel, "lblEdit23", "指向x"};
  platform::TEdit Edit23{grpLabel, "Edit23", "0"};
  platform::TLabel lblEdit24{grpLabel, "lblEdit24", "指向y"};
  platform::TEdit Edit24{grpLabel, "Edit24", "0"};
  platform::TSpeedButton SpeedButton9{grpLabel, "SpeedButton9", "鼠标取指向点"};
  platform::TLabel lblEdit25{grpLabel, "lblEdit25", "位置x"};
  platform::TEdit Edit25{grpLabel, "Edit25", "0"};
  platform::TLabel lblEdit26{grpLabel, "lblEdit26", "位置y"};
  platform::TEdit Edit26{grpLabel, "Edit26", "0"};
  platform::TSpeedButton SpeedButton13{grpLabel, "SpeedButton13", "鼠标取位置"};
  platform::TSpeedButton SpeedButton11{grpLabel, "SpeedButton11", "绘制综合标注"};
  platform::TGroupBox grpSizeTable{TabSheet5, "grpSizeTable", "断面尺寸表"};
  platform::TLabel lblDmX0{grpSizeTable, "lblDmX0", "x左"};
  platform::TEdit edtDmX0{grpSizeTable, "edtDmX0", "0"};
  platform::TLabel lblDmY0{grpSizeTable, "lblDmY0", "y下"};
  platform::TEdit edtDmY0{grpSizeTable, "edtDmY0", "0"};
  platform::TSpeedButton SpeedButton16{grpSizeTable, "SpeedButton16", "鼠标取点"};
  platform::TSpeedButton SpeedButton17{grpSizeTable, "SpeedButton17", "绘制尺寸表"};

  // --- 说明: the order of work, from direct.rtf
  platform::TRichEdit RichEdit1{TabSheet6, "RichEdit1"};

  // --- the bar below the pages: the plan, the opening side, which end
  // meets the connection point
  platform::TPanel pnlBar{*this, "pnlBar"};
  platform::TSpeedButton SpeedButton18{pnlBar, "SpeedButton18", "绘制交岔点主图"};
  platform::TSpeedButton spdright{pnlBar, "spdright", "右开"};
  platform::TSpeedButton spdleft{pnlBar, "spdleft", "左开"};
  platform::TRadioButton rdoU1{pnlBar, "rdoU1", "主巷顺接", true};
  platform::TRadioButton rdoU2{pnlBar, "rdoU2", "主巷反接"};
  platform::TRadioButton rdoU3{pnlBar, "rdoU3", "岔巷连接"};

  // The dialog's controls tied to the design state, in the order the
  // activation shows them.
  tBindTable Bind;

 private:
  std::vector<tBindRow> BindRows();
  // An angle kept in radians as the edits show it: degrees, three decimals.
  static std::string Degrees(double A);
  // The plan-layer check boxes of the page 图层 with their layers.
  std::vector<tPlanLayerBox> PlanLayerBoxes();
  // The fields of the second track and of the second turnout on or off.
  void ShowTrackCount(bool Double);

  // A drawing of the part through the shared draw command: the inclined
  // check of the part first, then the command's own.  A drawing that takes
  // its own position leaves the insertion point of edtX0, edtY0 in force
  // again after it, for the next plan.
  void Draw(tJcdDrawCommand Command);
  // The profile's or the elevation table's scale typed as Num : Den: false,
  // with the message, while either is no whole number above 0.
  static bool ProfileScaleTyped(const platform::TEdit& Num, const platform::TEdit& Den);
  // The gradient profile or the elevation table: its scale and position,
  // then the part.
  void RunProfileCommand(DrawnPart Part, const platform::TEdit& Num, const platform::TEdit& Den,
                       const platform::TEdit& X0, const platform::TEdit& Y0);

  // The junction's end meets the point P: the branch (rdoU3) or roadway 2
  // (rdoU2).
  void JoinBranch(const ConnPoint& P);
  void JoinMainEnd(const ConnPoint& P);
  // The branch's track-centre distance taken from M: 1300 for a double
  // track joined to a single one, none for a single track.
  void TakeTrackXm(int M);
};
