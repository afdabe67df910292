#pragma once
// pmJCD: the plane-junction design dialog, and the routines that turn the
// user's choice of junction type, mine car and boundary class into design
// values: the standard half-widths of jcd.dat and the branch angle.
//
// The dialog is created once at start-up (gDlgPmJcd) and afterwards only shown
// and hidden; it is modeless and closes itself after a drawing on the screen or
// AutoCAD.  Every edit writes its value into the shared design state whenever
// its text changes, also when the program writes it, unless the edit refuses
// the text (a radius, a branch half-width or the track distance no layout can
// have: the edit is marked and the value stays, kernel/EditRefusal.h);
// ReadDialog copies the whole dialog once more before a junction is made,
// the refused edits left out.  The keepers, what ToEdtXX shows and what
// ReadDialog reads are the rows of one table, Bind (kernel/VornBind.h).  The user chooses a
// layout, car, boundary class and turnout (ToEdtXX then fills in the standard
// values and the branch angle), adjusts widths, radius and angle, places the
// junction (typed, picked, or at a stored connection point), chooses the plan
// layers and their pens, and draws the plan, the section size table or the
// summary label through the shared draw command.  The page 大断面 takes the
// large sections' widths and heights and hands one to the section dialog.
//
// The units: pmJCD.cpp (creation, choices, standard values, branch angle),
// pmJCDEdits.cpp (the edits, layers and pens), pmJCDDraw.cpp (show and
// activation, picks, the draw commands, storing) and pmJCDJoin.cpp (the
// adjustment to a connection point).

#include <memory>
#include <string>
#include <vector>

#include "junction/LargeSection.h"
#include "junction/Placement.h"
#include "junction/PlanLayers.h"
#include "kernel/VORNComm.h"
#include "platform/Forms.h"

class tVornJcd00;

// The variant buttons of one junction type, one per boundary class
// (spdjcd<type><class>), one of them down; a button chooses its class.
class TVariantPanel : public platform::TPanel {
 public:
  TVariantPanel(platform::TWinControl& Parent, std::string Name, int Type, int Classes);

  const int Type;
  int Classes() const { return static_cast<int>(buttons_.size()); }
  platform::TSpeedButton& Button(int Class) { return *buttons_.at(static_cast<std::size_t>(Class - 1)); }

 private:
  std::vector<std::unique_ptr<platform::TSpeedButton>> buttons_;
};

// One plan layer's pen on the page 线形: its name, colour (cboColor<n>) and
// width in tenths of a millimetre (spnWidth<n>).
struct TLineStyleRow {
  TLineStyleRow(platform::TWinControl& Parent, int Entry, const std::string& Caption);
  platform::TLabel Name;
  platform::TComboBox Color;
  platform::TSpinEdit Width;
  platform::TLabel Unit;
};

class TDlgPmJcd : public platform::TForm {
 public:
  TDlgPmJcd();

  // ============================================ standard values (pmJCD.cpp)

  // The standard half-widths C and D of the three roadways of a junction of
  // the type (1..8), car (1, 3) and boundary class (1..6), from jcd.dat.  A key
  // not in the file shows a warning and leaves the six values as they were; a
  // missing or unreadable file, or a value that is not an integer, throws
  // platform::FileError, again leaving them as they were.
  static void read_data(int Type, int Car, int Boundary, int& C1, int& D1, int& C2, int& D2,
                        int& C3, int& D3);
  // The standard values of the layout (gPmJcdKind) and car into the design
  // state and the dialog: placement, turnout defaults, rail, half-widths,
  // supports, radius, wall heights, track-centre distances and full widths,
  // then the branch angle.
  void ToEdtXX();
  // The dialog into the design state: placement, side, layout, supports,
  // turnout, half-widths, radius, angle, track-centre distance.
  void ReadDialog();
  // ReadDialog, then a new junction of the chosen layout (not yet current).
  tVornJcd00* NewJunction();
  // ReadDialog, then the junction of the chosen layout as the current object.
  tVornJcd00* beg();
  // A point pick into EditX, EditY.
  void GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY);
  // Shows the variant panel alone.
  void visiPnl(TVariantPanel& Panel);
  // Boundary class n chosen with a variant button.
  void procJcdSpd(int n);
  // The variant panel of a junction type (1..8).
  TVariantPanel& VariantPanel(int Type);

  // ================================================== handlers

  // --- the form (pmJCD.cpp, pmJCDDraw.cpp)
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormDeactivate();
  // --- the choices
  void rdoPmJcdClick();
  void rdoKCheClick();
  void cboBJChange();
  // --- the turnout model: into the design state, "无" for a turnout the
  // table lacks (pmJCDEdits.cpp)
  void cboGXChange();
  void cboMChange();
  void cboCRChange();
  // The turning angle typed or written (degrees): kept in gBeta, shown in
  // degrees, minutes and seconds in the hint; outside 0 to 90 degrees the hint
  // says so (and the drawing refuses it).
  void edtbateChange();
  void edtbateDblClick();
  void spdleftClick();
  void spdrightClick();
  // --- picks, drawing, storing (pmJCDDraw.cpp)
  void SpeedButton7Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  // The plan (btnDraw0, btnDraw1, btnOK).
  void btnDraw0Click();
  // The section size table at its corner (Edit1, Edit2), with the heights of
  // the 表格 and 大断面 pages.
  void SpeedButton16Click();
  // The summary label at Edit5, Edit6 with its leader to Edit3, Edit4.
  void SpeedButton2Click();
  // The ends of the junction the dialog places into the connection-point
  // list, without a question (also after a table).
  void btnSavePointsClick();
  void btnHelpClick();
  // --- the adjustment to a connection point (pmJCDJoin.cpp)
  void spdCaptureClick();
  // The layer check boxes as gPlanLayerSet holds the layers (after the frame
  // dialog's redraw put in those of the newest drawing).
  void ShowPlanLayers();

  // ================================================== pages, in tab order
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

  // --- 参数选定与调整: type, car, class, turnout
  platform::TPanel pnlChoice{TabSheet1, "pnlChoice"};
  platform::TLabel lblPmJcd{pnlChoice, "lblPmJcd", "交岔点类型"};
  platform::TEdit edtPmJcd{pnlChoice, "edtPmJcd"};
  platform::TLabel lblKChe{pnlChoice, "lblKChe", "矿车"};
  platform::TRadioGroup rdoKChe{pnlChoice, "rdoKChe", "", {"1吨矿车", "3吨矿车"}};
  platform::TLabel lblBJ{pnlChoice, "lblBJ", "界限类别"};
  platform::TComboBox cboBJ{pnlChoice, "cboBJ",
                            {"第一类", "第二类", "第三类", "第四类", "第五类", "第六类"}};

  // The turnout model, reading like DK618-4-12.
  platform::TPanel pnlDC{TabSheet1, "pnlDC"};
  platform::TLabel lblDC{pnlDC, "lblDC", "道岔型号"};
  platform::TEdit edtDC{pnlDC, "edtDC", "DK"};
  platform::TEdit edtGJ{pnlDC, "edtGJ", "6"};
  platform::TComboBox cboGX{pnlDC, "cboGX", {"15", "18", "24", "30"}};
  platform::TLabel lblDash1{pnlDC, "lblDash1", "-"};
  platform::TComboBox cboM{pnlDC, "cboM", {"2", "3", "4", "5", "6"}};
  platform::TLabel lblDash2{pnlDC, "lblDash2", "-"};
  platform::TComboBox cboCR{pnlDC, "cboCR", {"4", "6", "9", "12", "15", "20", "25", "30"}};
  platform::TLabel lblDC1{pnlDC, "lblDC1"};

  // Half-widths of the three roadways, track centre to the walls.
  THalfWidthGroup Widths{TabSheet1};
  platform::TEdit& edtC1 = Widths.edtC1;
  platform::TEdit& edtD1 = Widths.edtD1;
  platform::TEdit& edtC2 = Widths.edtC2;
  platform::TEdit& edtD2 = Widths.edtD2;
  platform::TEdit& edtC3 = Widths.edtC3;
  platform::TEdit& edtD3 = Widths.edtD3;

  platform::TGroupBox grpCurve{TabSheet1, "grpCurve", "曲线与转角"};
  platform::TLabel lblVR{grpCurve, "lblVR", "曲线半径R"};
  platform::TEdit edtVR{grpCurve, "edtVR"};
  platform::TLabel lblbate{grpCurve, "lblbate", "转角β(度)"};
  platform::TEdit edtbate{grpCurve, "edtbate"};
  platform::TLabel lblxm{grpCurve, "lblxm", "轨中心距"};
  platform::TEdit edtxm{grpCurve, "edtxm"};

  // One panel of variant buttons per type; only the chosen type's shows.
  platform::TGroupBox grpVariants{TabSheet1, "grpVariants", "选择界限类别"};
  TVariantPanel pnlJcd1{grpVariants, "pnlJcd1", 1, 6};
  TVariantPanel PnlJcd2{grpVariants, "PnlJcd2", 2, 3};
  TVariantPanel pnlJcd3{grpVariants, "pnlJcd3", 3, 6};
  TVariantPanel pnlJcd4{grpVariants, "pnlJcd4", 4, 6};
  TVariantPanel pnlJcd5{grpVariants, "pnlJcd5", 5, 3};
  TVariantPanel pnlJcd6{grpVariants, "pnlJcd6", 6, 3};
  TVariantPanel pnlJcd7{grpVariants, "pnlJcd7", 7, 3};
  TVariantPanel pnljcd8{grpVariants, "pnljcd8", 8, 6};

  // --- 主图图层: the plan, its layers, the arc-dimension cut, supports
  platform::TButton btnDraw0{TabSheet2, "btnDraw0", "绘制交岔点主图"};
  TPlanLayerGroup Layers{TabSheet2, "道岔a,b,af", gPmJcdArcCut};
  platform::TCheckBox& chkPurify = Layers.chkPurify;
  platform::TCheckBox& chkRoute = Layers.chkRoute;
  platform::TCheckBox& chkGross = Layers.chkGross;
  platform::TCheckBox& chkEveryMeter = Layers.chkEveryMeter;
  platform::TCheckBox& chkBeezer = Layers.chkBeezer;
  platform::TCheckBox& chkProlong = Layers.chkProlong;
  platform::TCheckBox& chkCrotch = Layers.chkCrotch;
  platform::TCheckBox& chkWidth = Layers.chkWidth;
  platform::TCheckBox& chkLength = Layers.chkLength;
  platform::TCheckBox& chkRadius = Layers.chkRadius;
  platform::TCheckBox& chkPoints = Layers.chkPoints;
  platform::TTrackBar& TrackBar1 = Layers.TrackBar1;
  platform::TBitBtn BitBtn2{Layers, "BitBtn2", "全部标注"};
  platform::TGroupBox pnlGross{TabSheet2, "pnlGross", "附加外轮廓"};
  platform::TLabel lblAddGross{pnlGross, "lblAddGross", "宽度"};
  platform::TEdit edtAddGross{pnlGross, "edtAddGross"};
  platform::TGroupBox grpSupports{TabSheet2, "grpSupports", "支护厚度"};
  platform::TLabel lblz1{grpSupports, "lblz1", "分岔前主巷"};
  platform::TEdit Edtz1{grpSupports, "Edtz1"};
  platform::TLabel lblz2{grpSupports, "lblz2", "分岔后主巷"};
  platform::TEdit Edtz2{grpSupports, "Edtz2"};
  platform::TLabel lblz3{grpSupports, "lblz3", "岔巷"};
  platform::TEdit Edtz3{grpSupports, "Edtz3"};
  platform::TLabel lblzj{grpSupports, "lblzj", "交岔点"};
  platform::TEdit Edtzj{grpSupports, "Edtzj"};

  // --- 表格: the size table, the summary label, the heights
  platform::TGroupBox grpSizeTable{TabSheet3, "grpSizeTable", "断面尺寸表"};
  platform::TLabel lblEdit1{grpSizeTable, "lblEdit1", "x左"};
  platform::TEdit Edit1{grpSizeTable, "Edit1", "0"};
  platform::TLabel lblEdit2{grpSizeTable, "lblEdit2", "y下"};
  platform::TEdit Edit2{grpSizeTable, "Edit2", "0"};
  platform::TSpeedButton SpeedButton3{grpSizeTable, "SpeedButton3", "鼠标取点"};
  platform::TSpeedButton SpeedButton16{grpSizeTable, "SpeedButton16", "绘制尺寸表"};

  platform::TGroupBox grpLabel{TabSheet3, "grpLabel", "综合标注"};
  platform::TLabel lblEdit3{grpLabel, "lblEdit3", "指向x"};
  platform::TEdit Edit3{grpLabel, "Edit3", "0"};
  platform::TLabel lblEdit4{grpLabel, "lblEdit4", "指向y"};
  platform::TEdit Edit4{grpLabel, "Edit4", "0"};
  platform::TSpeedButton SpeedButton4{grpLabel, "SpeedButton4", "鼠标取指向点"};
  platform::TLabel lblEdit5{grpLabel, "lblEdit5", "位置x"};
  platform::TEdit Edit5{grpLabel, "Edit5", "0"};
  platform::TLabel lblEdit6{grpLabel, "lblEdit6", "位置y"};
  platform::TEdit Edit6{grpLabel, "Edit6", "0"};
  platform::TSpeedButton SpeedButton5{grpLabel, "SpeedButton5", "鼠标取位置"};
  platform::TSpeedButton SpeedButton2{grpLabel, "SpeedButton2", "绘制综合标注"};

  TSectionHeightGroup Heights{TabSheet3};
  platform::TEdit& edtWallH1 = Heights.edtWallH1;
  platform::TEdit& EdtWallH2 = Heights.EdtWallH2;
  platform::TEdit& EdtWallH3 = Heights.EdtWallH3;
  platform::TEdit& EdtWallHTn = Heights.EdtWallHTn;
  platform::TEdit& edtWholeH1 = Heights.edtWholeH1;
  platform::TEdit& edtWholeH2 = Heights.edtWholeH2;
  platform::TEdit& edtWholeH3 = Heights.edtWholeH3;
  platform::TEdit& edtWholeHTw = Heights.edtWholeHTw;

  // --- 线形: the pens of the eleven plan layers
  platform::TGroupBox grpStyles{TabSheet4, "grpStyles", "线形"};
  std::vector<std::unique_ptr<TLineStyleRow>> LineStyles;

  // --- 图例: no picture is shipped
  platform::TLabel lblLegend{TabSheet5, "lblLegend"};

  // --- 选型与定位: layout, placement, side, joining
  platform::TRadioGroup rdoPmJcd{TabSheet6, "rdoPmJcd", "交岔点类型",
                                 {"&1.单轨单开单侧分岔", "&2.单轨单开两侧分岔", "&3.双轨单开分岔单轨",
                                  "&4.双轨单开分岔双轨", "&5.单轨对称道岔分岔", "&6.双轨对称单双分岔",
                                  "&7.双轨无道岔对称分岔", "&8.双轨无道岔单侧分岔"}};
  TPlacementGroup Place{TabSheet6, "0.000", "0.000"};
  platform::TEdit& edtX0 = Place.edtX0;
  platform::TEdit& edtY0 = Place.edtY0;
  platform::TEdit& edtAng0 = Place.edtAng0;
  platform::TPanel pnlPlace{TabSheet6, "pnlPlace"};
  platform::TSpeedButton SpeedButton7{pnlPlace, "SpeedButton7", "鼠标取点"};
  platform::TSpeedButton spdleft{pnlPlace, "spdleft", "左开"};
  platform::TSpeedButton spdright{pnlPlace, "spdright", "右开"};
  platform::TBitBtn BitBtn3{pnlPlace, "BitBtn3", "全部标注"};
  platform::TGroupBox grpJoin{TabSheet6, "grpJoin", "连接"};
  platform::TRadioButton rdoU1{grpJoin, "rdoU1", "主巷顺接", true};
  platform::TRadioButton rdoU2{grpJoin, "rdoU2", "主巷反接"};
  platform::TRadioButton rdoU3{grpJoin, "rdoU3", "岔巷连接"};
  platform::TSpeedButton spdCapture{grpJoin, "spdCapture", "调整到连接点"};

  // --- 说明: how the roadway ends are joined
  platform::TMemo memNote{TabSheet7, "memNote"};

  // --- 大断面: widths and heights of the large sections
  TLargeSectionPage LargeSection{TabSheet9};

  // --- the bar below the pages
  platform::TPanel pnlBar{*this, "pnlBar"};
  platform::TButton btnDraw1{pnlBar, "btnDraw1", "绘制交岔点主图"};
  platform::TBitBtn btnOK{pnlBar, "btnOK", "OK", platform::TBitBtnKind::bkOK};
  platform::TButton btnSavePoints{pnlBar, "btnSavePoints", "保存连接点信息"};
  platform::TButton btnHelp{pnlBar, "btnHelp", "&H帮助"};

  // The dialog's controls tied to the design state, in the order ToEdtXX
  // shows them.
  tBindTable Bind;

 private:
  // The rows of Bind.
  std::vector<tBindRow> BindRows();
  // The standard half-widths of the type, car and class chosen, and the
  // values that follow from them (ToEdtXX).
  void TakeStandardValues();
  // A turnout field chosen (its number already taken): the turnout looked
  // up, "无" beside a turnout the table lacks.
  void TakeTurnout();
  // The ends joined to the point P: the branch (rdoU3) or roadway 2 (rdoU2).
  void JoinBranch(const ConnPoint& P);
  void JoinMainEnd(const ConnPoint& P);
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
