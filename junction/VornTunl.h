#pragma once
// VornTunl: the straight roadways and their dialog.
//
// A straight roadway (object kinds 3 to 7) runs with a single or a double
// track, with a simple turnout (DK), a symmetric turnout (DC) or a crossover
// (DX).  It is drawn in plan with the junctions' layered machinery
// (tVornJcd00): net outline, track, gross outline, the width dimensions at its
// end and the length dimension, and stores its two ends and a drawing record.
//
// The roadway frame: origin at the start of the main (first) track, x along
// the roadway from 0 to L, y across it, positive toward the D (left-hand)
// wall.  A double track's second track, a turnout's branch and a crossover's
// second track lie on the positive side.  The dialog places the frame at the
// insertion point and azimuth and multiplies y by gOpeningSide; a right-hand
// single or double-track roadway or crossover is shifted across by the start
// track-centre distance, so that its insertion point stays on the track
// nearer its C wall.
//
// Design state: the start and end half-widths gWidthC1, gWidthD1, gWidthC2,
// gWidthD2, the supports gSupportZ1, gSupportZ2, the track-centre distances
// gTrackXm1 (start) and gStTrackXm2 (end; the straight roadways never read
// gTrackXm2), the length gRoadLength (typed for kinds 3 and 4, computed for 5
// to 7), the turnout (gTurnoutKind, gRailType, gFrogNo, gTurnoutKeyNo,
// gCurveRadius).

#include "junction/Placement.h"
#include "junction/VornJCD.h"
#include "kernel/VornBind.h"
#include "platform/Forms.h"

// ------------------------------------------------------------------ classes

// The base of the roadway segments, straight and curved: no section lines,
// nose pillar, turnout or wall-offset dimensions, arcs or point labels.
class tTunnel00 : public tVornJcd00 {
 public:
  // A roadway turns by no branch angle: the layout's check keeps the limits
  // of the widths, track, radius and turnout.
  std::optional<std::string> InputRefusal() const override { return JunctionInputRefusal(false); }
  // A curve computes nothing the layout must check.
  std::optional<std::string> ResultRefusal() const override { return std::nullopt; }

  void DrawMeterSections() override {}
  void DrawNosePillar() override {}
  void DimTurnout() override {}
  void DimWallOffsets() override {}
  void DimArcs() override {}
  void LabelPoints() override {}
  // The end section's widths D2, the track-centre distance, C2 and the whole
  // width, as dimensions at x = L.
  void DimWidths() override;
};

// The walls of a straight roadway: their distances from the main track's
// centre line at the start (x = 0) and at the end (x = L), both positive.
struct tStraightWalls {
  double Left0 = 0, Left1 = 0;    // the D side, +y
  double Right0 = 0, Right1 = 0;  // the C side, -y
};

// The base of the straight roadways.
class tStTunnel00 : public tTunnel00 {
 public:
  // Kinds 3, 4 and 7: a right-hand roadway is shifted across by -gTrackXm1.
  void Draw() override;
  void DrawNetOutline() override;
  void DrawGrossOutline() override;  // the net walls moved out by z1 and z2
  // The length L under the right-hand wall.
  void DimLengths() override;
  // Kinds 3 and 4 keep their length, kinds 5 to 7 their turnout.
  void StoreRecord() override;
  // The roadway's two ends, through the device; false, with the message, at
  // a scale other than the main drawing's, and without a device or a
  // drawable layout.
  bool AddConnectionPoints() override;
  // Nothing without a drawable layout.
  void DrawLayers() override;
  // The length and the end, finite and within kMaxPlanLength.
  std::optional<std::string> ResultRefusal() const override;
  // The half-widths and track-centre distances within a roadway's numbers
  // (the distances not below 0), and for a turnout its key within the
  // table's numbers and the branch curve's radius (kinds 5 and 6) positive.
  std::optional<std::string> InputRefusal() const override;

  // The kind's walls (net outline).
  virtual tStraightWalls Walls() const = 0;
  // The layout of the last CalcLayout has a geometry (a turnout layout's
  // turnout is in dc.dat).
  virtual bool Drawable() const { return true; }
};

// Kind 3: single track.
class tStTunnel01 : public tStTunnel00 {
 public:
  tObjectKind JcdKind() const override { return okVornStTunnel1; }
  void CalcLayout() override;
  void DrawTrack() override;
  tStraightWalls Walls() const override;
};

// Kind 4: double track, the second at the end track-centre distance.
class tStTunnel02 : public tStTunnel00 {
 public:
  tObjectKind JcdKind() const override { return okVornStTunnel2; }
  void CalcLayout() override;
  void DrawTrack() override;
  tStraightWalls Walls() const override;
};

// A straight roadway with a turnout: its length follows from the turnout.
class tStTunnel03 : public tStTunnel00 {
 public:
  double FreeStraight = 0;   // the branch's straight between turnout and curve, mm
  double BranchLength = 0;   // from the turnout's start to the branch's end, mm
  double TangentLength = 0;  // T of the branch curve
  double ArcLength = 0;      // length of the branch curve

  void Draw() override;        // kinds 5 and 6 are not shifted
  void CalcLayout() override;  // the turnout lookup
  // Without the turnout in dc.dat the lengths have no value.
  bool Drawable() const override { return TurnoutFound(); }

  // The turnout looked up last (gTurnoutA, gTurnoutAlpha) is in dc.dat.
  static bool TurnoutFound();
};

// Kind 5: simple turnout; the branch ends at xm2 on the left.
class tStDK : public tStTunnel03 {
 public:
  tObjectKind JcdKind() const override { return okVornStDK; }
  void CalcLayout() override;
  void DrawTrack() override;
  tStraightWalls Walls() const override;
};

// Kind 6: symmetric turnout; the branches end at +-xm2/2.
class tStDC : public tStTunnel03 {
 public:
  tObjectKind JcdKind() const override { return okVornStDC; }
  void CalcLayout() override;
  void DrawTrack() override;
  tStraightWalls Walls() const override;
};

// Kind 7: crossover between two tracks xm2 apart.
class tStDX : public tStTunnel03 {
 public:
  tObjectKind JcdKind() const override { return okVornStDX; }
  void Draw() override;  // shifted as kinds 3 and 4
  void CalcLayout() override;
  void DrawTrack() override;
  tStraightWalls Walls() const override;
};

// A new straight roadway of the kind (3..7); nullptr for another kind.
tStTunnel00* NewStraightRoadway(int Kind);

// The length of a straight roadway with a turnout of the kind (5..7): the
// end track-centre distance Xm2, the turnout length A and angle Alpha, the
// curve radius R.  Alpha must not be 0.
double TurnoutRoadLength(int Kind, double Xm2, double A, double Alpha, double R);

// What a straight roadway's drawing record keeps: kinds 3 and 4 their
// length, kinds 5 to 7 their turnout.
const tRecordFields& StraightRoadwayRecordFields(int Kind);

// ------------------------------------------------------------------- dialog

// "直线巷道参数输入": designs, places, draws and stores a straight roadway.
// Created once, hidden and shown again; every edit writes the design state at
// once, and calculate keeps the dependent values and the controls' enabled
// state consistent.  gStTunnelKind (the layout chosen here) survives between
// showings and is the object kind while the dialog is shown.
class TDlgStTunnel : public platform::TForm {
 public:
  TDlgStTunnel();

  // The turnout's defaults by object kind.
  void DcInit();
  // The values that follow from the kind and the edits, the controls'
  // enabled state, the length of a turnout layout ("无此型号" when dc.dat
  // lacks the turnout), the edits refreshed.
  void calculate();
  // With a device: the roadway of gObjectKind as the current object.
  tStTunnel00* beg();
  // A point pick into EditX, EditY.
  void GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY);

  // --- handlers
  void FormShow();
  void FormActivate();
  void FormDeactivate();
  void rdoLinesClick();
  void edtLnthChange();
  void edtC1Change();
  void edtD1Change();
  void edtxm1Change();
  void edtXm2Change();
  void edtd2Change();
  void edtc2Change();
  void edtZ1Change();
  void edtVRChange();
  void cboGX1Change();
  void cboM1Change();
  void cboCR1Change();
  void cboCS1Change();
  void cboDc1Change();
  void chkPurifyClick();
  void chkRouteClick();
  void chkGrossClick();
  void chkWidthClick();
  void chkLengthClick();
  void spdleftClick();
  void spdrightClick();
  void SpeedButton7Click();
  // Joins the roadway to the stored end nearest the insertion point: rdoU1
  // starts it there, rdoU2 ends it there.
  void spdCaptureClick();
  void Button1Click();
  // Draws the roadway and asks whether to store it.
  void spdDrawGraphClick();
  void BitBtn2Click();

  // --- pages
  platform::TPageControl PageControl1{*this, "PageControl1"};

  // 平面图层: the plan layers
  platform::TTabSheet TabSheet1{PageControl1, "TabSheet1", "平面图层"};
  platform::TCheckBox chkPurify{TabSheet1, "chkPurify", "净巷道轮廓", true};
  platform::TCheckBox chkRoute{TabSheet1, "chkRoute", "线路", true};
  platform::TCheckBox chkGross{TabSheet1, "chkGross", "毛巷道轮廓"};
  platform::TCheckBox chkWidth{TabSheet1, "chkWidth", "宽度c,d,s,B"};
  platform::TCheckBox chkLength{TabSheet1, "chkLength", "长度L"};
  platform::TCheckBox chkCrotch{TabSheet1, "chkCrotch", "道岔a,b,af"};

  // 平面参数: placement, widths, layout, turnout
  platform::TTabSheet TabSheet2{PageControl1, "TabSheet2", "平面参数"};
  TPlacementGroup Place{TabSheet2};
  platform::TPanel pnlLength{TabSheet2, "pnlLength"};
  platform::TLabel lblLnth{pnlLength, "lblLnth", "巷道长度"};
  platform::TEdit edtLnth{pnlLength, "edtLnth", "4000"};

  platform::TGroupBox grpStart{TabSheet2, "grpStart", "开始巷道宽度"};
  platform::TLabel lblD1{grpStart, "lblD1", "D1"};
  platform::TEdit edtD1{grpStart, "edtD1", "1300"};
  platform::TLabel lblC1{grpStart, "lblC1", "C1"};
  platform::TEdit edtC1{grpStart, "edtC1", "1300"};
  platform::TLabel lblxm1{grpStart, "lblxm1", "中心距"};
  platform::TEdit edtxm1{grpStart, "edtxm1", "1900"};
  platform::TLabel lblZ1{grpStart, "lblZ1", "支护厚度"};
  platform::TEdit edtZ1{grpStart, "edtZ1"};

  platform::TGroupBox grpEnd{TabSheet2, "grpEnd", "结束巷道宽度"};
  platform::TLabel lbld2{grpEnd, "lbld2", "D2"};
  platform::TEdit edtd2{grpEnd, "edtd2", "1300"};
  platform::TLabel lblc2{grpEnd, "lblc2", "C2"};
  platform::TEdit edtc2{grpEnd, "edtc2", "1300"};
  platform::TLabel lblXm2{grpEnd, "lblXm2", "中心距"};
  platform::TEdit edtXm2{grpEnd, "edtXm2", "1900"};

  platform::TRadioGroup rdoLines{TabSheet2, "rdoLines", "线路",
                                 {"&1单轨线路", "&2双轨线路", "&3单开道岔线路", "&4对称道岔线路",
                                  "&5渡线道岔线路"}};

  // The turnout model, reading like DK618-4-12.
  platform::TPanel pnlDC{TabSheet2, "pnlDC"};
  platform::TComboBox cboDc1{pnlDC, "cboDc1", {"DK", "DC", "DX"}};
  platform::TEdit edtGJ1{pnlDC, "edtGJ1", "6"};
  platform::TComboBox cboGX1{pnlDC, "cboGX1", {"15", "18", "24", "30"}};
  platform::TLabel lblDash1{pnlDC, "lblDash1", "-"};
  platform::TComboBox cboM1{pnlDC, "cboM1", {"2", "3", "4", "5", "6"}};
  platform::TLabel lblDash2{pnlDC, "lblDash2", "-"};
  platform::TComboBox cboCR1{pnlDC, "cboCR1", {"4", "6", "9", "12", "15", "20", "25", "30"}};
  platform::TComboBox cboCS1{pnlDC, "cboCS1", {"12", "13", "14", "16", "18", "19", "20"}};
  platform::TLabel lblDC1{pnlDC, "lblDC1"};

  platform::TPanel pnlCurve{TabSheet2, "pnlCurve"};
  platform::TLabel lblVR{pnlCurve, "lblVR", "曲线半径"};
  platform::TEdit edtVR{pnlCurve, "edtVR", "15000"};
  platform::TRadioButton rdoEqu{pnlCurve, "rdoEqu", "等宽", true};
  platform::TRadioButton rdoVary{pnlCurve, "rdoVary", "不等宽"};

  platform::TPanel pnlPoint{TabSheet2, "pnlPoint"};
  platform::TSpeedButton SpeedButton7{pnlPoint, "SpeedButton7", "鼠标取点"};
  platform::TSpeedButton spdCapture{pnlPoint, "spdCapture", "调整到连接点"};
  platform::TButton Button1{pnlPoint, "Button1", "查连接参数"};

  // Section pages: no code reads them.
  platform::TTabSheet TabSheet3{PageControl1, "TabSheet3", "断面图层"};
  platform::TTabSheet TabSheet4{PageControl1, "TabSheet4", "断面参数"};
  platform::TTabSheet TabSheet5{PageControl1, "TabSheet5", "说明"};

  // --- the bottom panel
  platform::TPanel pnlBottom{*this, "pnlBottom"};
  platform::TSpeedButton spdDrawGraph{pnlBottom, "spdDrawGraph", "绘直线巷道"};
  platform::TSpeedButton spdleft{pnlBottom, "spdleft", "左开"};
  platform::TSpeedButton spdright{pnlBottom, "spdright", "右开"};
  platform::TRadioButton rdoU1{pnlBottom, "rdoU1", "巷道顺接", true};
  platform::TRadioButton rdoU2{pnlBottom, "rdoU2", "巷道反接"};
  platform::TBitBtn BitBtn2{pnlBottom, "BitBtn2", "返回主窗口"};

  // The dialog's controls tied to the design state; the edits in the order
  // calculate shows them.
  tBindTable Bind;

 private:
  std::vector<tBindRow> BindRows();
  // The turnout panel on (enabled, its texts black) or off (white).
  void TurnoutPanel(bool On);
};
