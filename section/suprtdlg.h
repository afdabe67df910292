#pragma once
// suprtdlg: the section design dialog.  Until the section design is built it
// holds only the controls that the main window and the frame dialog work
// with: the main page, its scale and insertion point, and the frame, pick and
// draw buttons.

#include "kernel/VornPick.h"
#include "platform/Forms.h"

class TDlgSupport : public platform::TForm {
 public:
  TDlgSupport();

  void spdFramClick();
  void spdMouseClick();
  // The section drawing command; the section classes come with the section
  // design, so for now it draws nothing.
  void spdDrawClick() {}
  // Pick into the two edits (the shared protocol).
  void GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY) { ::GetPoint0(*this, EditX, EditY); }

  platform::TPageControl PageControl1{*this, "PageControl1"};
  platform::TTabSheet tabsheet1{PageControl1, "tabsheet1", "主设计页"};
  platform::TGroupBox grpScale{tabsheet1, "grpScale", "比例与插入点"};
  platform::TLabel lblTwS{grpScale, "lblTwS", "比例"};
  platform::TEdit edtTwS01{grpScale, "edtTwS01", "1"};
  platform::TLabel lblTwS2{grpScale, "lblTwS2", ":"};
  platform::TEdit edtTwS02{grpScale, "edtTwS02", "50"};
  platform::TLabel lblTX{grpScale, "lblTX", "X"};
  platform::TEdit edtTX{grpScale, "edtTX", "4200"};
  platform::TLabel lblTY{grpScale, "lblTY", "Y"};
  platform::TEdit edtTY{grpScale, "edtTY", "6500"};
  platform::TPanel pnlButtons{tabsheet1, "pnlButtons"};
  platform::TSpeedButton spdFram{pnlButtons, "spdFram", "图框"};
  platform::TSpeedButton spdMouse{pnlButtons, "spdMouse", "鼠标取点"};
  platform::TSpeedButton spdDraw{pnlButtons, "spdDraw", "绘图"};
};
