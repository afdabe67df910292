#pragma once
// vornfram: the sheet frame and title-block dialog.
//
// Its frame command turns the connected device into a drawing sheet: it draws
// the outer border and the inner frame, pushes the sheet's coordinate system
// (origin at the inner frame's lower-left corner, design millimetres at the
// scale S01:S02) onto the device's transform stack, records the device
// positions point picking maps back with, and draws the chosen title block.
// The pages hold the title-block texts and the scale edits; whichever page the
// user edits, the scale ends up in edtScale01 : edtScale02.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Forms.h"

class tDevice;

// True when the sheet leaves an inner frame (W > a + c and H > b + e);
// otherwise says so in a box.
bool CheckInnerFrame();

class TDlgFram : public platform::TForm {
 public:
  TDlgFram();

  // --- handlers ---
  void FormShow();
  void rdoOutFrameClick();
  void rdoInFrameClick();
  void rdoTitleClick();
  void OKBtnClick();      // the frame command
  void CancelBtnClick();  // the same, as a virtual frame: levels only, no lines
  void BitBtn2Click();
  void PageControl1Change();
  void edtS11Change();
  void edtS21Change();
  void edtS0Change();  // edtS01 and edtS02
  void edtScale02Change();
  void edtF1Change();
  void edtSecNameChange();
  void SpeedButton1Click();
  // 重画内存图件 (Panel4, Image1, Label14): a new sheet on the connected
  // device, then every stored drawing again from its record, newest first.
  void Image1Click();
  // 重新设计图件 (Panel5, Image2, Label15): once the user confirms, every
  // stored drawing and connection point is thrown away, and a new sheet.
  void Panel5Click();

  // When AutoCAD is the selected and the connected device, a fresh AutoCAD
  // device replaces the current one (every frame starts a new device object).
  void reInitAcad();

  // Every scale field of the three pages (edtS11 : edtS21, edtS01 : edtS02,
  // edtScale01 : edtScale02) shows Num : Den.
  void ShowScale(int Num, int Den);
  // The same for a scale given as paper mm per design mm (0.005 shows
  // 1 : 200); false, and nothing shown, when it is no scale of whole numbers.
  bool ShowScale(double Scale);

  // The sheet last framed again on the connected device, for the section's
  // print and send: the page its title block was drawn from and the main
  // scale it was drawn at (gMainScale), whatever the fields hold since; the
  // section dialog's scale stays as it stands.  False when no frame was
  // drawn (the frame command's boxes have said why).
  bool FrameLastSheet();

  // The text of a field by control name (the title blocks read it through
  // the kernel's FrameFieldText hook).
  std::string FieldText(std::string_view Name) const;

  // --- frame kinds, sizes ---
  platform::TPanel pnlTop{*this, "pnlTop"};
  platform::TRadioGroup rdoOutFrame{pnlTop, "rdoOutFrame", "外框", {"细线", "粗线", "&N不画"}};
  platform::TRadioGroup rdoInFrame{pnlTop, "rdoInFrame", "内框", {"细线", "粗线", "&U不画"}};
  platform::TRadioGroup rdoTitle{pnlTop, "rdoTitle", "标题栏", {"画", "&O不画"}};
  platform::TGroupBox grpSizes{pnlTop, "grpSizes", "图框尺寸"};
  platform::TLabel Label1{grpSizes, "Label1", "外框尺寸"};
  platform::TLabel lblOutFrame{grpSizes, "lblOutFrame"};
  platform::TLabel Label2{grpSizes, "Label2", "内框尺寸"};
  platform::TLabel lblInFrame{grpSizes, "lblInFrame"};

  // --- pages ---
  platform::TPageControl PageControl1{*this, "PageControl1"};

  // 标准标题栏
  platform::TTabSheet TabSheet1{PageControl1, "TabSheet1", "标准标题栏"};
  platform::TGroupBox grpNames{TabSheet1, "grpNames", "签名与日期"};
  platform::TLabel lblDesign{grpNames, "lblDesign", "设计"};
  platform::TEdit edtDesign{grpNames, "edtDesign"};
  platform::TEdit edtDesignTm{grpNames, "edtDesignTm"};
  platform::TLabel lblVerify{grpNames, "lblVerify", "审核"};
  platform::TEdit edtVerify{grpNames, "edtVerify"};
  platform::TEdit edtVerifyTm{grpNames, "edtVerifyTm"};
  platform::TLabel lblHeader{grpNames, "lblHeader", "科长"};
  platform::TEdit edtHeader{grpNames, "edtHeader"};
  platform::TEdit edtHeaderTm{grpNames, "edtHeaderTm"};
  platform::TLabel lblManager{grpNames, "lblManager", "总工程师"};
  platform::TEdit edtManager{grpNames, "edtManager"};
  platform::TEdit edtManagerTm{grpNames, "edtManagerTm"};
  platform::TLabel lblDrawing{grpNames, "lblDrawing", "制图"};
  platform::TEdit edtDrawing{grpNames, "edtDrawing"};
  platform::TEdit edtDrawingTm{grpNames, "edtDrawingTm"};
  platform::TGroupBox grpSheet{TabSheet1, "grpSheet", "图纸"};
  platform::TLabel lblPages{grpSheet, "lblPages", "共(张)"};
  platform::TEdit edtPages{grpSheet, "edtPages", "1"};
  platform::TLabel lblPage{grpSheet, "lblPage", "第(张)"};
  platform::TEdit edtPage{grpSheet, "edtPage", "1"};
  platform::TLabel lblGraphNo{grpSheet, "lblGraphNo", "图号"};
  platform::TEdit edtGraphNo{grpSheet, "edtGraphNo"};
  platform::TLabel lblScale{grpSheet, "lblScale", "比例(分子)"};
  platform::TEdit edtScale01{grpSheet, "edtScale01", "1"};
  platform::TLabel lblScaleColon{grpSheet, "lblScaleColon", "比例(分母)"};
  platform::TEdit edtScale02{grpSheet, "edtScale02", "100"};
  platform::TLabel lblNote{grpSheet, "lblNote", "附注"};
  platform::TEdit edtNote{grpSheet, "edtNote"};
  platform::TLabel lblOffice{grpSheet, "lblOffice", "设计单位"};
  platform::TEdit edtOffice{grpSheet, "edtOffice"};
  platform::TLabel lblXZMK{grpSheet, "lblXZMK", "矿名"};
  platform::TEdit edtXZMK{grpSheet, "edtXZMK"};
  platform::TLabel lblGraphName{TabSheet1, "lblGraphName", "图名（两行）"};
  platform::TMemo memoGraphName{TabSheet1, "memoGraphName"};

  // 巷道断面标题栏
  platform::TTabSheet TabSheet2{PageControl1, "TabSheet2", "巷道断面标题栏"};
  platform::TGroupBox grpSec{TabSheet2, "grpSec", "断面"};
  platform::TLabel lblSecName{grpSec, "lblSecName", "图名"};
  platform::TEdit edtSecName{grpSec, "edtSecName", "XX煤矿巷道掘进施工断面图"};
  platform::TLabel lblSupport0{grpSec, "lblSupport0", "支护"};
  platform::TEdit EdtSupport0{grpSec, "EdtSupport0"};
  platform::TLabel lblS0{grpSec, "lblS0", "比例(分子)"};
  platform::TEdit edtS01{grpSec, "edtS01", "1"};
  platform::TLabel lblS0Colon{grpSec, "lblS0Colon", "比例(分母)"};
  platform::TEdit edtS02{grpSec, "edtS02", "50"};
  platform::TGroupBox grpAreas{TabSheet2, "grpAreas", "断面特征"};
  platform::TLabel lblGroS0{grpAreas, "lblGroS0", "掘进断面"};
  platform::TEdit edtGroS0{grpAreas, "edtGroS0"};
  platform::TLabel lblNetS0{grpAreas, "lblNetS0", "净断面"};
  platform::TEdit edtNetS0{grpAreas, "edtNetS0"};
  platform::TLabel lblGWS{grpAreas, "lblGWS", "水沟S掘"};
  platform::TEdit edtGWS{grpAreas, "edtGWS"};
  platform::TLabel lblWS{grpAreas, "lblWS", "水沟S净"};
  platform::TEdit edtWS{grpAreas, "edtWS"};
  platform::TLabel lblCp{grpAreas, "lblCp", "净周长"};
  platform::TEdit edtCp{grpAreas, "edtCp"};
  platform::TGroupBox grpSupport{TabSheet2, "grpSupport", "支护"};
  platform::TLabel lblF1{grpSupport, "lblF1", "棚   距"};
  platform::TEdit edtF1{grpSupport, "edtF1", "800"};
  platform::TEdit edtF02{grpSupport, "edtF02"};
  platform::TEdit edtF2{grpSupport, "edtF2"};
  platform::TEdit edtF03{grpSupport, "edtF03"};
  platform::TEdit edtF3{grpSupport, "edtF3"};
  platform::TEdit edtF04{grpSupport, "edtF04"};
  platform::TEdit edtF4{grpSupport, "edtF4"};
  platform::TEdit edtF05{grpSupport, "edtF05"};
  platform::TEdit edtF5{grpSupport, "edtF5"};
  platform::TGroupBox grpRock{TabSheet2, "grpRock", "巷道与岩石"};
  platform::TEdit edtR01{grpRock, "edtR01"};
  platform::TEdit edtFR1{grpRock, "edtFR1"};
  platform::TEdit edtR02{grpRock, "edtR02"};
  platform::TEdit edtFR2{grpRock, "edtFR2"};
  platform::TEdit edtR03{grpRock, "edtR03", "巷道方位角°"};
  platform::TEdit edtFR3{grpRock, "edtFR3", "°"};
  platform::TEdit edtR04{grpRock, "edtR04", "巷道坡度"};
  platform::TEdit edtFR4{grpRock, "edtFR4", "‰"};
  platform::TEdit edtR05{grpRock, "edtR05", "岩石硬度"};
  platform::TEdit edtFR5{grpRock, "edtFR5", "f="};
  platform::TSpeedButton SpeedButton1{TabSheet2, "SpeedButton1", "巷道断面设计"};
  platform::TImage imgSec_X{TabSheet2, "imgSec_X"};  // the section's picture

  // 标题栏
  platform::TTabSheet TabSheet4{PageControl1, "TabSheet4", "标题栏"};
  platform::TGroupBox grpNames1{TabSheet4, "grpNames1", "签名与日期"};
  platform::TLabel lblDesign1{grpNames1, "lblDesign1", "设计"};
  platform::TEdit edtDesign1{grpNames1, "edtDesign1"};
  platform::TEdit edtDesign1Tm{grpNames1, "edtDesign1Tm"};
  platform::TLabel lblVerify1{grpNames1, "lblVerify1", "审核"};
  platform::TEdit edtVerify1{grpNames1, "edtVerify1"};
  platform::TEdit edtVerify1Tm{grpNames1, "edtVerify1Tm"};
  platform::TLabel lblVice1{grpNames1, "lblVice1", "副总"};
  platform::TEdit edtVice1{grpNames1, "edtVice1"};
  platform::TEdit edtVice1Tm{grpNames1, "edtVice1Tm"};
  platform::TLabel lblChief1{grpNames1, "lblChief1", "总工程师"};
  platform::TEdit edtChief1{grpNames1, "edtChief1"};
  platform::TEdit edtChief1Tm{grpNames1, "edtChief1Tm"};
  platform::TLabel lblDrawer1{grpNames1, "lblDrawer1", "制图"};
  platform::TEdit edtDrawer1{grpNames1, "edtDrawer1"};
  platform::TEdit edtDrawer1Tm{grpNames1, "edtDrawer1Tm"};
  platform::TLabel lblProc1{grpNames1, "lblProc1", "上机处理"};
  platform::TEdit edtProc1{grpNames1, "edtProc1"};
  platform::TEdit edtProc1Tm{grpNames1, "edtProc1Tm"};
  platform::TGroupBox grpSheet1{TabSheet4, "grpSheet1", "图纸"};
  platform::TLabel lblMineName{grpSheet1, "lblMineName", "矿名"};
  platform::TEdit edtMineName{grpSheet1, "edtMineName"};
  platform::TLabel lblGraphName1{grpSheet1, "lblGraphName1", "图名 1"};
  platform::TEdit edtGraphName1{grpSheet1, "edtGraphName1"};
  platform::TLabel lblGraphName2{grpSheet1, "lblGraphName2", "图名 2"};
  platform::TEdit edtGraphName2{grpSheet1, "edtGraphName2"};
  platform::TLabel lblGraphName3{grpSheet1, "lblGraphName3", "图名 3"};
  platform::TEdit edtGraphName3{grpSheet1, "edtGraphName3"};
  platform::TLabel lblNote1{grpSheet1, "lblNote1", "附注"};
  platform::TEdit edtNote1{grpSheet1, "edtNote1"};
  platform::TLabel lblGraphNo1{grpSheet1, "lblGraphNo1", "图号"};
  platform::TEdit edtGraphNo1{grpSheet1, "edtGraphNo1"};
  platform::TLabel lblPages1{grpSheet1, "lblPages1", "共(张)"};
  platform::TEdit edtPages1{grpSheet1, "edtPages1", "1"};
  platform::TLabel lblPageNo1{grpSheet1, "lblPageNo1", "第(张)"};
  platform::TEdit edtPageNo1{grpSheet1, "edtPageNo1", "1"};
  platform::TLabel lblS1{grpSheet1, "lblS1", "比例(分子)"};
  platform::TEdit edtS11{grpSheet1, "edtS11", "1"};
  platform::TLabel lblS2{grpSheet1, "lblS2", "比例(分母)"};
  platform::TEdit edtS21{grpSheet1, "edtS21", "100"};
  platform::TLabel lblMaterial1{grpSheet1, "lblMaterial1", "材料"};
  platform::TEdit edtMaterial1{grpSheet1, "edtMaterial1"};
  platform::TLabel lblWeight1{grpSheet1, "lblWeight1", "重量"};
  platform::TEdit edtWeight1{grpSheet1, "edtWeight1"};
  platform::TLabel lblNumber1{grpSheet1, "lblNumber1", "件数"};
  platform::TEdit edtNumber1{grpSheet1, "edtNumber1"};

  // --- commands ---
  platform::TPanel pnlButtons{*this, "pnlButtons"};
  platform::TBitBtn OKBtn{pnlButtons, "OKBtn", "&F 画图框"};
  platform::TBitBtn CancelBtn{pnlButtons, "CancelBtn", "&V 虚画图框"};
  platform::TBitBtn BitBtn2{pnlButtons, "BitBtn2", "&B 返主窗口"};
  // The panels carry no caption of their own: their labels say what they do.
  platform::TPanel Panel4{pnlButtons, "Panel4"};
  platform::TImage Image1{Panel4, "Image1"};
  platform::TLabel Label14{Panel4, "Label14", "重画内存图件"};
  platform::TPanel Panel5{pnlButtons, "Panel5"};
  platform::TImage Image2{Panel5, "Image2"};
  platform::TLabel Label15{Panel5, "Label15", "重新设计图件"};

 private:
  // The frame command; false when it drew nothing (no device, a wrong scale,
  // no inner frame, a print job that has ended).  On a device that carries a
  // frame already the new sheet replaces the old one: its levels go, and the
  // screen's picture is whitened first (AutoCAD's drawing is never erased).
  // KeepSectionScale: the section dialog's scale edits are left as they are
  // (the section is going out at its own scale on the sheet).
  bool FrameCommand(bool Virtual, bool KeepSectionScale = false);
  // The frame command's steps, in the order it takes them.  The scale
  // S01 : S02 as the fields give it:
  struct SheetScale {
    int num = 0, den = 0;
  };
  // The scale of the fields when a frame can be drawn now; otherwise none,
  // and a box has said why (nothing is shown without a device).
  std::optional<SheetScale> AcceptedFrame();
  // The frame kinds taken, the buttons switched for a framed sheet, the
  // levels of an earlier frame on the device gone: the connected device.
  tDevice& StartSheet();
  // The outer and inner frame lines (none for a virtual frame) and the frame
  // level at the inner frame's corner.
  void DrawFrameLines(tDevice& dev, bool Virtual);
  // The scale everywhere it is kept (the scale variables, the scale fields
  // and, unless KeepSectionScale, the section dialog's), the scale level on
  // the device with the positions picks map back with.
  void TakeSheetScale(tDevice& dev, SheetScale Scale, bool KeepSectionScale);
  // The title block of the active page when one is to be drawn; that page is
  // the sheet's from now on.
  void DrawSheetTitle();
  // The question before a redraw whose scale differs from that of stored
  // drawings; true to go on.
  bool RedrawScaleAccepted();
  void TakeFrameKinds();
  // The redraw and clear panels, visible while drawings are stored.
  void ShowStoredPanels();

  // The page whose title block the last frame drew (none before the first).
  platform::TTabSheet* fSheetPage = nullptr;
};

// A scale (paper mm per design mm) as the text the frame dialog's fields
// give it, "1:200"; the number itself when it is no scale of whole numbers.
std::string ScaleText(double Scale);
