#pragma once
// suprtdlg: the section design dialog.
//
// The user designs a roadway cross-section here: the support kind and its
// model, the section's sizes and support values, the blast-hole rings and cut
// holes, the facilities drawn in the section, the drawing layers, and the
// scale and insertion point of the drawing.  Every edit writes its value into
// the section records (section/SecPara.h), recomputes the section where the
// value is a geometry input (CalcuSec) and shows the results again
// (ShowSecPara), which also fills the section fields of the frame dialog
// that the section characteristics table prints.  The frame dialog is
// reached through the kernel's hooks (FrameControl, FrameFieldText), so the
// dialog also works alone, without one.
//
// Created once at start-up (gDlgSupport); afterwards only shown and hidden.
// Each showing makes the section design the current object kind, so a point
// pick comes back here.
//
// The handlers are split by page: suprtdlg.cpp (creation, layout, the bottom
// bar), suprtdlgShow.cpp (ShowSecPara, pictures, frame fields),
// suprtdlgMain.cpp (kind, model and the main page's edits), suprtdlgHoles.cpp
// (rings, cut holes, delay numbers), suprtdlgLayers.cpp (layers, facilities,
// page change), suprtdlgDraw.cpp (the draw command).

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/EditRefusal.h"
#include "kernel/VornBind.h"
#include "kernel/VornPick.h"
#include "platform/Forms.h"
#include "section/SecPara.h"

struct TDrawnHoleCounts;  // section/VornSupt.h
struct TSecDrawInputs;    // section/VornSupt.h

// The index shown in cboUI, kept between displays (initially 1).
extern int gUIIndex;

// The steel numbers cboUI lists for the kind, by index (the U-steel sets
// 18, 25, 29, 36; the trapezoid sets 9, 11, 12); none for another kind.
std::span<const int> SteelNumbers(int Kind);

// The legend colour of a delay number 0..5 (silver, red, fuchsia, blue,
// olive, teal); clDefault for another number.
platform::TColor DelayColor(int Number);
// Paints the spin in the legend colour of its number (another number keeps
// the spin's colour).
void PaintDelay(platform::TSpinEdit& Spin);

// One side of a blast-hole ring: the ring's distance from the gross contour
// on that side, the hole spacing (an output), the number of holes and their
// delay number.
struct TRingSideEdits {
  TRingSideEdits(platform::TWinControl& Parent, int Ring, THoleSide Side);
  platform::TLabel Caption;
  platform::TEdit ToB;
  platform::TEdit Dist;
  platform::TEdit Holes;
  platform::TSpinEdit Seg;
};

// The edits of one ring (1 perimeter holes, 2..4 the inner rings), one row per
// side in the order top, left wall, right wall, floor.  They carry the form's
// names: edtTopToB, edtLtDist_2, edtBtmHoles_3, spnSegRt_4 ...
class TRingGroup : public platform::TGroupBox {
 public:
  TRingGroup(platform::TWinControl& Parent, int Ring);

  const int Ring;
  platform::TLabel lblSide, lblToB, lblDist, lblHoles, lblSeg;  // column heads
  std::array<TRingSideEdits, 4> Sides;  // by THoleSide

  TRingSideEdits& operator[](int Side) { return Sides[static_cast<std::size_t>(Side)]; }
};

// One of the two small sections drawn for a junction beside its largest
// section: branch 2, the main roadway after the fork, stands at the right
// wall ("岔后主巷" "(右巷)", pnlJCDDM2, edits ending in 21); branch 3, the
// branch, at the left wall ("岔巷" "(左巷)", pnlJCDDM3, edits ending in 31).
// The junction dialogs' hand-over fills them.
class TBranchSectionGroup : public platform::TGroupBox {
 public:
  TBranchSectionGroup(platform::TWinControl& Parent, int Branch);

  platform::TLabel lblSide, lblSpace;
  platform::TLabel lblB;
  platform::TEdit edtB;       // net floor width (edtB21, edtB31)
  platform::TLabel lblWholeH;
  platform::TEdit edtWholeH;  // centre height
  platform::TLabel lblWallH;
  platform::TEdit edtWallH;   // wall height
  platform::TLabel lblDl;
  platform::TEdit edtDl;      // left socket depth (edtDL21, edtDl31)
  platform::TLabel lblDr;
  platform::TEdit edtDr;      // right socket depth
  platform::TLabel lblCosB;
  platform::TEdit edtCosB;    // projection ratio (edtCosB2, edtCosB3)
  platform::TCheckBox chkDitch;
  platform::TRadioGroup rdoDitchSite;
  platform::TLabel lblDitchX;
  platform::TEdit edtDitchX;
  platform::TLabel lblDitchW;
  platform::TEdit edtDitchW;
  platform::TLabel lblDitchH;
  platform::TEdit edtDitchH;
};

class TDlgSupport : public platform::TForm {
 public:
  TDlgSupport();

  // ================================================================ design

  // Shows gSecPara in the dialog and fills the frame dialog's section fields.
  void ShowSecPara();
  // Choosing a kind (cboSupport's index + 1): its model names, choice lists
  // and picture, then its third model.  A kind whose catalogue cannot be read
  // leaves everything as it was, cboSupport included.
  void cboSupportChange();
  // Loading the model named by cboMdl's text into the section; a model that
  // cannot be loaded leaves everything as it was, cboMdl included.
  void cboMdlChange();
  // The blast-hole rings from the 48 ring edits (spacings shown read-only);
  // false when the layout refused them (one message said why).  Sender is the
  // edit that asked and is not used.
  bool CalcuTop(platform::TEdit* Sender = nullptr);
  // The cut holes from the cut edits and the pattern buttons (angles shown).
  bool CalcuCut();
  // The cut pattern 0..9 of the button that is down (spdCut1..9 give 0..8,
  // spdCut0 gives 9; 9 also when none is down).
  int CutPattern();
  // The section drawing command.
  void spdDrawClick();
  // What the section drawing reads, taken from the controls as the draw
  // command takes it before drawing (suprtdlgDraw.cpp): the views and the
  // facilities into gSecDrawInputs; with the blast-hole layer on, the
  // layout's rows into gHolePara (TakeHoleRows); with the track on, the
  // ballast thickness into gSecPara.StoneH0.
  void TakeDrawingInputs();
  // The views and the facilities as the controls hold them; changes nothing.
  TSecDrawInputs DrawingInputs();
  // The depths, offsets, cut and cut angles of the blast-hole layout into
  // gHolePara (whole millimetres, angles in radians), and with the side view
  // on ring 1's right-wall spacing as its edit shows it (TakeSideViewSpacing).
  void TakeHoleRows();
  // Shows the holes a drawing of the layout drew in the rings' count edits,
  // rings 4 to 1, each in its drawing order right, top, left, floor (every
  // count that changes runs its edit's handler); nothing when no layout was
  // drawn.
  void ShowHoleCounts(const TDrawnHoleCounts& Drawn);
  void ShowHoleCounts(int Ring, const std::array<int, 4>& Counts);  // by THoleSide
  // Pick into the two edits (the shared protocol).
  void GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY) { ::GetPoint0(*this, EditX, EditY); }

  // --- handlers (public: the hand-over of the junction dialogs and the
  // loading of saved designs drive them as the user would) ---
  void FormCreate();
  void FormShow();
  void PgsChange();  // also when the dialog loses the focus
  void cboUIChange();
  void cboBkChange();
  void edtB1Change();
  void edtH1Change();
  void edtAzChange();
  void edtH30Change();
  void edtAf1Change();
  void edtB2Change();
  void edtH0Change();
  void edtR1Change();
  void edtR2Change();
  void edtBzChange();
  void edtBdChange();
  void edtBwChange();
  void edtDlChange();
  void edtDrChange();
  void edtUCChange();
  void edtUISecChange();
  void edtL1Change();
  void edtStoneH0Change();
  void edtCenterXChange();
  void edtHaunchYChange();
  void chkConcClick();
  void edtTXChange();
  void edtTYChange();
  void edtTwS01Change();
  void edtTwS02Change();
  void edtAng0Change();
  void edtR1KeyUp();
  void edtR2KeyUp();
  void edtL2lKeyUp();  // the rigid set from the left leg length
  void spdFramClick();
  void spdMouseClick();
  void ReturnBtnClick();
  void ExchangBtnClick();
  // Rings and cut holes (suprtdlgHoles.cpp).
  void RingEditChange(int Ring, THoleSide Side, platform::TEdit& Edit);
  void spdProfClick(int Ring);
  void edtTopDeepChange();
  void edtCutWChange();
  void edtVerSpaceChange();
  void CutEditChange(platform::TObject* Sender = nullptr);  // edtHorSpace, edtCutDeep: always recompute
  void edtBtmVerAngChange();
  void edtCutHChange();
  void spdCut2Click(platform::TObject* Sender);  // all ten pattern buttons
  void SegSpinChange(platform::TObject* Sender);  // the delay spins of the cut and the rings
  void spnCut00Change();
  // Layers and facilities (suprtdlgLayers.cpp).
  void layerSec(platform::TObject* Sender);
  void LayerProc(platform::TObject* Sender, platform::TWinControl& Panel);
  void spdtrackClick();
  void spdHolesClick();
  void spdJCDDMClick();
  void rdoTrackSiteClick();
  void rdoTransShapeClick();
  void edtStoneHChange();
  void edtDr21Change();
  void edtDl31Change();

  // The ring group of ring 1..4.
  TRingGroup& Rings(int Ring);
  // The delay spins of the cut holes and of the four rings (with the floor
  // corner holes of ring 1).
  std::vector<platform::TSpinEdit*> DelaySpins();

  // ================================================================ controls

  platform::TPageControl Pgs{*this, "Pgs"};

  // --- 主设计页 -------------------------------------------------------------
  platform::TTabSheet tabsheet1{Pgs, "tabsheet1", "主设计页"};
  platform::TPanel pnlMainLeft{tabsheet1, "pnlMainLeft"};
  platform::TGroupBox grpKind{pnlMainLeft, "grpKind", "支护方式与断面模型"};
  platform::TLabel lblSupport{grpKind, "lblSupport", "支护方式"};
  platform::TComboBox cboSupport{grpKind, "cboSupport"};
  platform::TLabel lblMdl{grpKind, "lblMdl", "断面模型"};
  platform::TComboBox cboMdl{grpKind, "cboMdl"};

  platform::TGroupBox grpSize{pnlMainLeft, "grpSize", "断面尺寸与支护参数"};
  platform::TLabel lblB1{grpSize, "lblB1", "底部净宽"};
  platform::TEdit edtB1{grpSize, "edtB1"};
  platform::TLabel lblH1{grpSize, "lblH1", "中线净高"};
  platform::TEdit edtH1{grpSize, "edtH1"};
  platform::TLabel lblH30{grpSize, "lblH30"};
  platform::TEdit edtH30{grpSize, "edtH30"};
  platform::TLabel lblAf1{grpSize, "lblAf1"};
  platform::TEdit edtAf1{grpSize, "edtAf1"};
  platform::TLabel lblB2{grpSize, "lblB2"};
  platform::TEdit edtB2{grpSize, "edtB2"};
  platform::TLabel lblH0{grpSize, "lblH0"};
  platform::TEdit edtH0{grpSize, "edtH0"};
  platform::TLabel lblR1{grpSize, "lblR1"};
  platform::TEdit edtR1{grpSize, "edtR1"};
  platform::TLabel lblR2{grpSize, "lblR2"};
  platform::TEdit edtR2{grpSize, "edtR2"};
  platform::TLabel lblUI{grpSize, "lblUI"};
  platform::TComboBox cboUI{grpSize, "cboUI"};
  platform::TLabel lblBk{grpSize, "lblBk"};
  platform::TComboBox cboBk{grpSize, "cboBk"};
  platform::TLabel lblDl{grpSize, "lblDl"};
  platform::TEdit edtDl{grpSize, "edtDl"};
  platform::TLabel lblDr{grpSize, "lblDr"};
  platform::TEdit edtDr{grpSize, "edtDr"};
  platform::TLabel lblAz{grpSize, "lblAz"};
  platform::TEdit edtAz{grpSize, "edtAz"};
  platform::TLabel lblBz{grpSize, "lblBz"};
  platform::TEdit edtBz{grpSize, "edtBz"};
  platform::TLabel lblBd{grpSize, "lblBd"};
  platform::TEdit edtBd{grpSize, "edtBd"};
  platform::TLabel lblBw{grpSize, "lblBw"};
  platform::TEdit edtBw{grpSize, "edtBw"};
  platform::TLabel lblUIsec{grpSize, "lblUIsec"};
  platform::TEdit edtUISec{grpSize, "edtUISec"};
  platform::TLabel lblUc{grpSize, "lblUc"};
  platform::TEdit edtUC{grpSize, "edtUC"};
  platform::TLabel lblL1{grpSize, "lblL1"};
  platform::TEdit edtL1{grpSize, "edtL1"};
  platform::TLabel lblL2l{grpSize, "lblL2l"};
  platform::TEdit edtL2l{grpSize, "edtL2l"};
  platform::TLabel lblL2r{grpSize, "lblL2r"};
  platform::TEdit edtL2r{grpSize, "edtL2r"};
  platform::TLabel lblStoneH0{grpSize, "lblStoneH0", "碴面厚度"};
  platform::TEdit edtStoneH0{grpSize, "edtStoneH0", "0"};
  platform::TComboBox cboTmode{grpSize, "cboTmode"};  // always hidden
  platform::TPanel pnlConc{grpSize, "pnlConc"};
  platform::TCheckBox chkConc{pnlConc, "chkConc", "充砼"};

  platform::TGroupBox grpResult{pnlMainLeft, "grpResult", "断面特征(m²)"};
  platform::TLabel lblNetS{grpResult, "lblNetS", "净断面"};
  platform::TEdit edtNetS{grpResult, "edtNetS"};
  platform::TLabel lblGroS{grpResult, "lblGroS", "毛断面"};
  platform::TEdit edtGroS{grpResult, "edtGroS"};
  platform::TLabel lblGroZ{grpResult, "lblGroZ", "支护毛厚"};
  platform::TEdit edtGroZ{grpResult, "edtGroZ"};

  platform::TPanel pnlMainRight{tabsheet1, "pnlMainRight"};
  platform::TImage imgSec_X1{pnlMainRight, "imgSec_X1"};
  platform::TGroupBox grpScale{pnlMainRight, "grpScale", "比例与插入点"};
  platform::TLabel lblTwS{grpScale, "lblTwS", "比例"};
  platform::TEdit edtTwS01{grpScale, "edtTwS01", "1"};
  platform::TLabel lblTwS2{grpScale, "lblTwS2", ":"};
  platform::TEdit edtTwS02{grpScale, "edtTwS02", "50"};
  platform::TLabel lblTX{grpScale, "lblTX", "X"};
  platform::TEdit edtTX{grpScale, "edtTX", "4200"};
  platform::TLabel lblTY{grpScale, "lblTY", "Y"};
  platform::TEdit edtTY{grpScale, "edtTY", "6500"};
  platform::TLabel lblAng0{grpScale, "lblAng0", "底板方向"};
  platform::TEdit edtAng0{grpScale, "edtAng0", "0"};
  platform::TPanel pnlButtons{pnlMainRight, "pnlButtons"};
  platform::TSpeedButton spdFram{pnlButtons, "spdFram", "图框"};
  platform::TSpeedButton spdMouse{pnlButtons, "spdMouse", "鼠标取点"};
  platform::TSpeedButton spdDraw{pnlButtons, "spdDraw", "绘图"};

  // --- 图层 -----------------------------------------------------------------
  platform::TTabSheet TabSheet5{Pgs, "TabSheet5", "图层"};
  platform::TGroupBox grpLayers{TabSheet5, "grpLayers", "绘制内容"};
  platform::TSpeedButton spdAdum{grpLayers, "spdAdum", "巷道掘进轮廓"};
  platform::TSpeedButton spdHoles{grpLayers, "spdHoles", "炮眼布置图"};
  platform::TSpeedButton spdSupp{grpLayers, "spdSupp", "主支护"};
  platform::TSpeedButton spdWebT{grpLayers, "spdWebT", "顶网"};
  platform::TSpeedButton spdWebS{grpLayers, "spdWebS", "帮网"};
  platform::TSpeedButton spdPill{grpLayers, "spdPill", "点柱"};
  platform::TSpeedButton spdSizO{grpLayers, "spdSizO", "外尺寸"};
  platform::TSpeedButton spdSizI{grpLayers, "spdSizI", "内尺寸"};
  platform::TSpeedButton spdCenL{grpLayers, "spdCenL", "中线"};
  platform::TSpeedButton spdHauL{grpLayers, "spdHauL", "腰线"};
  platform::TSpeedButton spdJCDDM{grpLayers, "spdJCDDM", "交岔点断面"};
  platform::TGroupBox grpLines{TabSheet5, "grpLines", "中线与腰线"};
  platform::TLabel lblCenterX{grpLines, "lblCenterX", "中线位置+-X"};
  platform::TEdit edtCenterX{grpLines, "edtCenterX", "0"};
  platform::TLabel lblHaunchY{grpLines, "lblHaunchY", "腰线位置+-Y"};
  platform::TEdit edtHaunchY{grpLines, "edtHaunchY", "0"};

  // --- 设施布置1 --------------------------------------------------------------
  platform::TTabSheet TabSheet4{Pgs, "TabSheet4", "设施布置1"};
  platform::TPanel pnlFacilities1{TabSheet4, "pnlFacilities1"};
  platform::TPanel pnlFacilitiesLeft{pnlFacilities1, "pnlFacilitiesLeft"};
  platform::TSpeedButton spdDitch{pnlFacilitiesLeft, "spdDitch", "水沟"};
  platform::TGroupBox pnlDitch{pnlFacilitiesLeft, "pnlDitch", "水沟接入参数"};
  platform::TRadioGroup rdoDitchSite{pnlDitch, "rdoDitchSite", "位置", {"左", "右"}};
  platform::TRadioGroup rdoDitchShape{pnlDitch, "rdoDitchShape", "型式", {"矩形有盖", "矩形无盖", "梯形简易"}};
  platform::TLabel lblDitchX{pnlDitch, "lblDitchX", "沟墙距帮"};
  platform::TEdit edtDitchX{pnlDitch, "edtDitchX", "0"};
  platform::TLabel lblDitchH{pnlDitch, "lblDitchH", "沟深"};
  platform::TEdit edtDitchH{pnlDitch, "edtDitchH", "500"};
  platform::TLabel lblDitchY{pnlDitch, "lblDitchY", "盖面高"};
  platform::TEdit edtDitchY{pnlDitch, "edtDitchY", "200"};
  platform::TLabel lblDitchW{pnlDitch, "lblDitchW", "沟面宽"};
  platform::TEdit edtDitchW{pnlDitch, "edtDitchW", "400"};
  platform::TSpeedButton spdGround{pnlFacilitiesLeft, "spdGround", "碴面、地平"};
  platform::TGroupBox pnlGround{pnlFacilitiesLeft, "pnlGround", "道碴、地平"};
  platform::TLabel lblStoneH{pnlGround, "lblStoneH", "道碴厚度"};
  platform::TEdit edtStoneH{pnlGround, "edtStoneH", "0"};
  platform::TSpeedButton spdTrans{pnlFacilitiesLeft, "spdTrans", "运输机"};
  platform::TGroupBox pnlTrans{pnlFacilitiesLeft, "pnlTrans", "运输机接入参数"};
  platform::TLabel lblTransX{pnlTrans, "lblTransX", "机中距巷中"};
  platform::TEdit edtTransX{pnlTrans, "edtTransX", "-200"};
  platform::TLabel lblTransW{pnlTrans, "lblTransW", "运输机宽"};
  platform::TEdit edtTransW{pnlTrans, "edtTransW", "1540"};
  platform::TLabel lblTransH{pnlTrans, "lblTransH", "运输机高"};
  platform::TEdit edtTransH{pnlTrans, "edtTransH", "1250"};
  platform::TRadioGroup rdoTransShape{pnlTrans, "rdoTransShape", "样式", {"一型", "二型", "三型", "四型"}};
  platform::TImage imgTrans{pnlTrans, "imgTrans"};
  platform::TPanel pnlFacilitiesRight{pnlFacilities1, "pnlFacilitiesRight"};
  platform::TSpeedButton spdtrack{pnlFacilitiesRight, "spdtrack", "轨道"};
  platform::TGroupBox pnlTrack{pnlFacilitiesRight, "pnlTrack", "轨道接入参数"};
  platform::TLabel lblTrackX{pnlTrack, "lblTrackX", "轨道距中线"};
  platform::TEdit edtTrackX{pnlTrack, "edtTrackX", "0"};
  platform::TLabel lblTrackCarW{pnlTrack, "lblTrackCarW", "机车宽"};
  platform::TEdit edtTrackCarW{pnlTrack, "edtTrackCarW", "1060"};
  platform::TLabel lblTrackCarH{pnlTrack, "lblTrackCarH", "机车高"};
  platform::TEdit edtTrackCarH{pnlTrack, "edtTrackCarH", "1500"};
  platform::TLabel lblTrackWireH{pnlTrack, "lblTrackWireH", "架线高"};
  platform::TEdit edtTrackWireH{pnlTrack, "edtTrackWireH", "2000"};
  platform::TLabel lblTrackH{pnlTrack, "lblTrackH", "轨面高"};
  platform::TEdit edtTrackH{pnlTrack, "edtTrackH", "360"};
  platform::TLabel lblStyle{pnlTrack, "lblStyle", "轨型"};
  platform::TComboBox cboStyle{pnlTrack, "cboStyle", {"24", "18", "15", "11", "8", "5"}};
  platform::TLabel lblDist{pnlTrack, "lblDist", "轨距"};
  platform::TComboBox cboDist{pnlTrack, "cboDist", {"600", "900"}};
  platform::TRadioGroup rdoTrackCrosstie{pnlTrack, "rdoTrackCrosstie", "轨枕", {"木", "砼"}};
  platform::TRadioGroup rdoTrackSite{pnlTrack, "rdoTrackSite", "位置", {"左", "右", "双轨"}};
  platform::TLabel lblTrackDS{pnlTrack, "lblTrackDS", "轨中心距"};
  platform::TEdit edtTrackDS{pnlTrack, "edtTrackDS", "2000"};

  // --- 设施布置2 --------------------------------------------------------------
  platform::TTabSheet TabSheet7{Pgs, "TabSheet7", "设施布置2"};
  platform::TSpeedButton spdHook{TabSheet7, "spdHook", "电缆钩"};
  platform::TGroupBox pnlHook{TabSheet7, "pnlHook", "电缆钩接入参数"};
  platform::TLabel lblHookY{pnlHook, "lblHookY", "设置高度"};
  platform::TEdit edtHookY{pnlHook, "edtHookY", "2000"};
  platform::TLabel lblHookCount{pnlHook, "lblHookCount", "钩子数"};
  platform::TSpinEdit spnHookCount{pnlHook, "spnHookCount", 1, 20, 5};
  platform::TLabel lblHook2R{pnlHook, "lblHook2R", "钩直径"};
  platform::TEdit edtHook2R{pnlHook, "edtHook2R", "50"};
  platform::TRadioGroup rdoHookSite{pnlHook, "rdoHookSite", "位置", {"左帮", "右帮"}};
  platform::TSpeedButton spdPipe{TabSheet7, "spdPipe", "管路"};
  platform::TSpeedButton spdLamp{TabSheet7, "spdLamp", "照明灯"};
  platform::TGroupBox pnlPipe{TabSheet7, "pnlPipe", "管道接入参数"};
  platform::TLabel lblPipeH{pnlPipe, "lblPipeH", "设置高度"};
  platform::TEdit edtPipeH{pnlPipe, "edtPipeH", "1500"};
  platform::TLabel lblPipeLR{pnlPipe, "lblPipeLR", "下管半径"};
  platform::TEdit edtPipeLR{pnlPipe, "edtPipeLR", "100"};
  platform::TLabel lblPipeUR{pnlPipe, "lblPipeUR", "上管半径"};
  platform::TEdit edtPipeUR{pnlPipe, "edtPipeUR", "100"};
  platform::TLabel lblPipeName{pnlPipe, "lblPipeName", "管路名称"};
  platform::TEdit edtPipeLName{pnlPipe, "edtPipeLName"};
  platform::TLabel lblPipeName2{pnlPipe, "lblPipeName2", "管路名称"};
  platform::TEdit edtPipeUName{pnlPipe, "edtPipeUName"};
  platform::TRadioGroup rdoPipeSite{pnlPipe, "rdoPipeSite", "位置", {"左帮", "右帮"}};
  platform::TRadioGroup rdoPipeNameSite{pnlPipe, "rdoPipeNameSite", "字", {"左", "右"}};

  // --- 掏槽眼布置 ------------------------------------------------------------
  platform::TTabSheet TabSheet2{Pgs, "TabSheet2", "掏槽眼布置"};
  platform::TGroupBox grpCutKind{TabSheet2, "grpCutKind", "掏槽方式"};
  platform::TSpeedButton spdCut1{grpCutKind, "spdCut1", "一字6眼"};
  platform::TSpeedButton spdCut2{grpCutKind, "spdCut2", "一字4眼"};
  platform::TSpeedButton spdCut3{grpCutKind, "spdCut3", "三角3眼"};
  platform::TSpeedButton spdCut4{grpCutKind, "spdCut4", "方形4眼"};
  platform::TSpeedButton spdCut5{grpCutKind, "spdCut5", "横排6眼"};
  platform::TSpeedButton spdCut6{grpCutKind, "spdCut6", "竖排6眼"};
  platform::TSpeedButton spdCut7{grpCutKind, "spdCut7", "倒三角3眼"};
  platform::TSpeedButton spdCut8{grpCutKind, "spdCut8", "十字6眼"};
  platform::TSpeedButton spdCut9{grpCutKind, "spdCut9", "方框8眼"};
  platform::TSpeedButton spdCut0{grpCutKind, "spdCut0", "菱形4眼"};
  platform::TGroupBox grpCut{TabSheet2, "grpCut", "掏槽眼参数"};
  platform::TLabel lblCutW{grpCut, "lblCutW", "槽宽"};
  platform::TEdit edtCutW{grpCut, "edtCutW", "600"};
  platform::TLabel lblCutH{grpCut, "lblCutH", "槽高"};
  platform::TEdit edtCutH{grpCut, "edtCutH", "600"};
  platform::TLabel lblCutX{grpCut, "lblCutX", "槽心X"};
  platform::TEdit edtCutX{grpCut, "edtCutX", "0"};
  platform::TLabel lblCutY{grpCut, "lblCutY", "槽心Y"};
  platform::TEdit edtCutY{grpCut, "edtCutY", "1200"};
  platform::TLabel lblCutDeep{grpCut, "lblCutDeep", "掏槽深度"};
  platform::TEdit edtCutDeep{grpCut, "edtCutDeep", "2200"};
  platform::TLabel lblHorSpace{grpCut, "lblHorSpace", "眼底槽宽"};
  platform::TEdit edtHorSpace{grpCut, "edtHorSpace", "600"};
  platform::TLabel lblVerSpace{grpCut, "lblVerSpace", "眼底槽高"};
  platform::TEdit edtVerSpace{grpCut, "edtVerSpace", "600"};
  platform::TLabel lblBtmVerAng{grpCut, "lblBtmVerAng", "槽底垂直角"};
  platform::TEdit edtBtmVerAng{grpCut, "edtBtmVerAng", "90"};
  platform::TLabel lblTopVerAng{grpCut, "lblTopVerAng", "槽顶垂直角"};
  platform::TEdit edtTopVerAng{grpCut, "edtTopVerAng", "90.000"};
  platform::TLabel lblHorAng{grpCut, "lblHorAng", "掏槽眼水平角"};
  platform::TEdit edtHorAng{grpCut, "edtHorAng", "90.000"};
  platform::TGroupBox grpCutCentre{TabSheet2, "grpCutCentre", "槽心眼与段号"};
  platform::TSpeedButton spdCut00{grpCutCentre, "spdCut00", "加槽心空眼"};
  platform::TSpinEdit spnCut00{grpCutCentre, "spnCut00", 0, 5, 0};
  platform::TLabel lblSegCut{grpCutCentre, "lblSegCut", "掏槽眼段号"};
  platform::TSpinEdit spnSegCut{grpCutCentre, "spnSegCut", 0, 5, 1};

  // --- 周边炮眼布置 ----------------------------------------------------------
  platform::TTabSheet tabsheet6{Pgs, "tabsheet6", "周边炮眼布置"};
  platform::TPanel pnlRing1{tabsheet6, "pnlRing1"};
  TRingGroup Ring1{pnlRing1, 1};
  platform::TGroupBox grpRing1More{pnlRing1, "grpRing1More", "眼深与超挖"};
  platform::TLabel lblTopDeep{grpRing1More, "lblTopDeep", "眼深"};
  platform::TEdit edtTopDeep{grpRing1More, "edtTopDeep", "2000"};
  platform::TLabel lblLtDeep{grpRing1More, "lblLtDeep", "左帮眼深"};
  platform::TEdit edtLtDeep{grpRing1More, "edtLtDeep", "2000"};
  platform::TLabel lblRtDeep{grpRing1More, "lblRtDeep", "右帮眼深"};
  platform::TEdit edtRtDeep{grpRing1More, "edtRtDeep", "2000"};
  platform::TLabel lblBtmDeep{grpRing1More, "lblBtmDeep", "底眼深"};
  platform::TEdit edtBtmDeep{grpRing1More, "edtBtmDeep", "2000"};
  platform::TLabel lblTopOut{grpRing1More, "lblTopOut", "挑顶量"};
  platform::TEdit edtTopOut{grpRing1More, "edtTopOut", "100"};
  platform::TLabel lblLtOut{grpRing1More, "lblLtOut", "左开帮"};
  platform::TEdit edtLtOut{grpRing1More, "edtLtOut", "100"};
  platform::TLabel lblRtOut{grpRing1More, "lblRtOut", "右开帮"};
  platform::TEdit edtRtOut{grpRing1More, "edtRtOut", "100"};
  platform::TLabel lblBtmOut{grpRing1More, "lblBtmOut", "窝底量"};
  platform::TEdit edtBtmOut{grpRing1More, "edtBtmOut", "200"};
  platform::TLabel lblSegBtm_0{grpRing1More, "lblSegBtm_0", "底角眼放炮顺序"};
  platform::TSpinEdit spnSegBtm_0{grpRing1More, "spnSegBtm_0", 0, 9, 5};
  platform::TPanel pnlViews{tabsheet6, "pnlViews"};
  platform::TGroupBox grpLegend{pnlViews, "grpLegend", "雷管段号"};
  platform::TSpinEdit spnSeg0{grpLegend, "spnSeg0", 0, 5, 0};
  platform::TSpinEdit spnSeg1{grpLegend, "spnSeg1", 0, 5, 1};
  platform::TSpinEdit spnSeg2{grpLegend, "spnSeg2", 0, 5, 2};
  platform::TSpinEdit spnSeg3{grpLegend, "spnSeg3", 0, 5, 3};
  platform::TSpinEdit spnSeg4{grpLegend, "spnSeg4", 0, 5, 4};
  platform::TSpinEdit spnSeg5{grpLegend, "spnSeg5", 0, 5, 5};
  platform::TGroupBox grpViews{pnlViews, "grpViews", "视图"};
  platform::TCheckBox CheckBox1{grpViews, "CheckBox1", "正视图", true};
  platform::TCheckBox CheckBox2{grpViews, "CheckBox2", "侧视图"};
  platform::TCheckBox CheckBox3{grpViews, "CheckBox3", "俯视图"};
  platform::TLabel lblLeftLook{grpViews, "lblLeftLook", "右移"};
  platform::TSpinEdit spnLeftLook{grpViews, "spnLeftLook", -50, 50, 0};
  platform::TLabel lblOverLook{grpViews, "lblOverLook", "下移"};
  platform::TSpinEdit spnOverLook{grpViews, "spnOverLook", -50, 50, 0};

  // --- 辅助眼布置 ------------------------------------------------------------
  platform::TTabSheet TabSheet8{Pgs, "TabSheet8", "辅助眼布置"};
  TRingGroup Ring2{TabSheet8, 2};
  platform::TSpeedButton spdProf_2{Ring2, "spdProf_2", "不布置"};
  TRingGroup Ring3{TabSheet8, 3};
  platform::TSpeedButton spdProf_3{Ring3, "spdProf_3", "不布置"};
  TRingGroup Ring4{TabSheet8, 4};
  platform::TSpeedButton spdProf_4{Ring4, "spdProf_4", "不布置"};

  // --- 交岔点小断面 ----------------------------------------------------------
  platform::TTabSheet TabSheet3{Pgs, "TabSheet3", "交岔点小断面"};
  TBranchSectionGroup pnlJCDDM2{TabSheet3, 2};
  TBranchSectionGroup pnlJCDDM3{TabSheet3, 3};

  // --- the bottom bar -------------------------------------------------------
  platform::TPanel pnlBottom{*this, "pnlBottom"};
  platform::TEdit edtsupport{pnlBottom, "edtsupport"};
  platform::TBitBtn ReturnBtn{pnlBottom, "ReturnBtn", "返回主窗"};
  platform::TBitBtn ExchangBtn{pnlBottom, "ExchangBtn", "数据交换"};

 private:
  void SetUpLayout();
  void WireHandlers();
  // CalcuSec with the ballast edit, then ShowSection; nothing is shown when
  // the section was refused (its message said why).
  void Recompute();
  // CalcuTop, with or without the message of a refusal.
  bool LayOutRings(bool Report);
  // A typed value on a copy of the section: Change writes it (or refuses the
  // text), then the copy is computed.  A refusal marks Edit and changes
  // nothing; otherwise the section is committed and shown.  True when taken.
  bool ChangeSection(platform::TEdit& Edit, const std::function<std::optional<std::string>(TSecPara&)>& Change);
  // ChangeSection in its two steps, for a row of the table: the verdict on
  // the copy (kept until committed), and the commit with the display.
  Refusal JudgeSectionCopy(const platform::TEdit& Edit, const std::function<Refusal(TSecPara&)>& Change);
  void CommitSectionCopy();
  // The picture of the bolts as cboBk draws them, on the kinds with one.
  void ShowBoltPicture();
  // The verdict on a support field typed into Edit, on the copy: its text
  // judged (Typed), the copy computed with it; not negative, or a spacing (a
  // whole number above 0), named as its label shows it.
  Refusal FieldVerdict(const platform::TEdit& Edit, double TSecPara::*Held, const Refusal& Typed);
  Refusal NotNegativeField(const platform::TEdit& Edit, const platform::TLabel& Label, const char* Field,
                           double TSecPara::*Held);
  Refusal SpacingField(const platform::TEdit& Edit, const platform::TLabel& Label, const char* Field,
                       double TSecPara::*Held);
  struct TSectionCopy {
    TSecPara Para;
    double Perim = 0;
    bool Computes = false;
  };
  TSectionCopy fSectionCopy;
  // ShowSecPara and the rings laid out again on the new section (rings the
  // new section cannot hold stay as they were, without a message while the
  // size is being typed: the drawing reports them), then the main-page edits
  // that held a refused value judged again with their typed text against the
  // section as it is now.
  void ShowSection();
  // After a model load: the section, then the ring defaults edit by edit.
  void ShowModel();
  void ShowRingDefaults(const THolePara& Defaults);
  // The parts of ShowSecPara and the pictures (suprtdlgShow.cpp).
  void ShowFrameRows();
  void ShowSupportFields();
  void ShowShapeFields();
  // The kind's picture into the frame dialog's imgSec_X, copied into
  // imgSec_X1 (into imgSec_X1 alone without a frame dialog); "" keeps it.
  void LoadSectionPicture(const std::string& File);
  // A picture of the working folder; a missing or broken one leaves the
  // image blank and the design goes on.
  static void LoadPicture(platform::TImage& Image, const std::string& File);
  // The cut laid out again after Edit changed: a refusal of its text
  // (Typed) or of the layout marks Edit instead of a box.  True when taken.
  bool CutChecked(platform::TEdit& Edit, std::optional<std::string> Typed);
  // The draw command's checks, each with its one message (suprtdlgDraw.cpp).
  bool ReadyToDraw();
  // With the side view on, ring 1's right-wall spacing into gHolePara as its
  // edit shows it (whole millimetres).
  void TakeSideViewSpacing();
  // The ten cut pattern buttons by their number N (spdCutN).
  std::array<platform::TSpeedButton*, 10> PatternButtons();
  // Applies a layer button's panel look (enabled, window-text or grey font).
  static void PanelLook(platform::TWinControl& Panel, bool On);

  // Set while the dialog writes ring outputs or fills the ring defaults: the
  // ring edits' handlers then do not recompute (the writer recomputes once).
  bool fRingsQuiet = false;

  // The controls bound to the design state (suprtdlgBind.cpp).
  tBindTable Bind;
  std::vector<tBindRow> BindRows();
  // A ring edit's verdict on its text, whether the layout can take it yet,
  // and the layout run after it took the text (suprtdlgHoles.cpp); the name
  // the messages give the edit.
  Refusal RingVerdict(int Ring, THoleSide Side, const platform::TEdit& Edit);
  bool RingReady(int Ring, THoleSide Side, const platform::TEdit& Edit);
  void RingLaidOut(int Ring, THoleSide Side, platform::TEdit& Edit);
  std::string RingEditName(int Ring, THoleSide Side, const platform::TEdit& Edit);
};

// Bolts per metre of roadway for a spacing in mm ("6.667根"); empty when the
// spacing is 10 mm or less (no spacing is given).
std::string PerMetreText(int Count, double Spacing);

// A term of the scale: a whole number above 0.
Refusal ScaleTerm(const platform::TEdit& Edit, const char* What);

// The frame dialog's edit by name (through the kernel's hook); nullptr
// without the frame dialog.
platform::TEdit* FrameEdit(std::string_view Name);
