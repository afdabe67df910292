#pragma once
// VornInte: the sub-drawing cut-out dialog.
//
// TfrmIntercept cuts a sheet-sized piece out of a large drawing open in
// AutoCAD (a whole mine plan, typically) and makes it a drawing file of its
// own: the user picks the lower-left corner of the piece and a second point
// that gives the direction of its lower edge, names the new drawing, and the
// AutoCAD device draws the outline, cuts the block out, writes it and trims
// it.  The piece is the inner frame of the chosen sheet at the drawing's
// scale.  On any other device the outline alone is drawn.  While the dialog
// is active the object kind is 22, so that a point pick comes back to it.

#include "platform/Forms.h"

class TfrmIntercept : public platform::TForm {
 public:
  TfrmIntercept();

  // A point pick into EditX, EditY.
  void GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY);

  // --- handlers
  void FormActivate();
  void spdLoadWholeClick();
  void SpeedButton1Click();
  void edtS11Change();
  void edtS21Change();
  void rdoInFrameClick();
  void rdoTitleClick();
  void rdoOutFrameClick();
  void SpeedButton3Click();
  void SpeedButton2Click();
  void edtInterCeptNameChange();
  // The cut: the piece between the two points, to the file named in
  // edtInterCeptName on AutoCAD.
  void SpeedButton22Click();

  // --- the whole mine plan
  platform::TGroupBox grpWhole{*this, "grpWhole", "矿井全图"};
  platform::TSpeedButton spdLoadWhole{grpWhole, "spdLoadWhole", "调出矿井全图"};
  platform::TLabel lblLayers{grpWhole, "lblLayers", "调出矿井全图的图层"};
  platform::TCheckBox CheckBox1{grpWhole, "CheckBox1", "煤层底板等高线"};
  platform::TCheckBox CheckBox2{grpWhole, "CheckBox2", "大的地质构造"};
  platform::TCheckBox CheckBox3{grpWhole, "CheckBox3", "详细的地质构造"};
  platform::TCheckBox CheckBox4{grpWhole, "CheckBox4", "钻孔"};
  platform::TCheckBox CheckBox5{grpWhole, "CheckBox5", "井巷工程"};
  platform::TCheckBox CheckBox6{grpWhole, "CheckBox6", "坐标网格"};
  platform::TCheckBox CheckBox7{grpWhole, "CheckBox7", "CheckBox7"};
  platform::TCheckBox CheckBox8{grpWhole, "CheckBox8", "CheckBox8"};

  // --- the sheet: its frame, title block and scale
  platform::TGroupBox grpSheet{*this, "grpSheet", "图纸图幅"};
  platform::TSpeedButton SpeedButton1{grpSheet, "SpeedButton1", "图框样式"};
  platform::TLabel lblScale{grpSheet, "lblScale", "比例 S11 ∶ S21"};
  platform::TEdit edtS11{grpSheet, "edtS11", "1"};
  platform::TEdit edtS21{grpSheet, "edtS21", "100"};
  platform::TRadioGroup rdoInFrame{grpSheet, "rdoInFrame", "内框", {"细线", "粗线", "&U不画"}};
  platform::TRadioGroup rdoTitle{grpSheet, "rdoTitle", "标题栏", {"画", "&O不画"}};
  platform::TRadioGroup rdoOutFrame{grpSheet, "rdoOutFrame", "外框", {"细线", "粗线", "&N不画"}};
  platform::TLabel Label1{grpSheet, "Label1", "外框尺寸"};
  platform::TLabel lblOutFrame{grpSheet, "lblOutFrame"};
  platform::TLabel Label2{grpSheet, "Label2", "内框尺寸"};
  platform::TLabel lblInFrame{grpSheet, "lblInFrame"};

  // --- the cut
  platform::TGroupBox grpCut{*this, "grpCut", "子图截取"};
  platform::TSpeedButton SpeedButton3{grpCut, "SpeedButton3", "子图截取左下角"};
  platform::TEdit edtSubX1{grpCut, "edtSubX1", "0"};
  platform::TEdit edtSubY1{grpCut, "edtSubY1", "0"};
  platform::TSpeedButton SpeedButton2{grpCut, "SpeedButton2", "子图截取右下角"};
  platform::TEdit edtSubxx{grpCut, "edtSubxx", "0"};
  platform::TEdit edtSubxy{grpCut, "edtSubxy", "0"};
  platform::TLabel lblFileName{grpCut, "lblFileName", "子图文件名"};
  platform::TEdit edtInterCeptName{grpCut, "edtInterCeptName", "sub01"};
  platform::TSpeedButton SpeedButton22{grpCut, "SpeedButton22", "子图截取操作"};

  // --- the unit of the design coordinates
  platform::TGroupBox grpUnit{*this, "grpUnit", "单位"};
  platform::TSpeedButton spdmm{grpUnit, "spdmm", "毫米"};
  platform::TSpeedButton spdm{grpUnit, "spdm", "米"};

 private:
  // The label asks for another name, in red.
  void AskForAnotherName();
};
