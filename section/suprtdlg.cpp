#include "section/suprtdlg.h"

#include "kernel/VornHooks.h"

TDlgSupport::TDlgSupport() : TForm("DlgSupport") {
  setCaption("DlgSupport  巷道断面设计参数输入对话框");
  grpScale.setLayout(platform::TLayout::Grid, 4);
  pnlButtons.setLayout(platform::TLayout::Row);
  // Drawing and picking wait for the sheet frame.
  spdDraw.setEnabled(false);
  spdMouse.setEnabled(false);
  spdFram.OnClick = platform::Handler(this, &TDlgSupport::spdFramClick);
  spdMouse.OnClick = platform::Handler(this, &TDlgSupport::spdMouseClick);
  spdDraw.OnClick = platform::Handler(this, &TDlgSupport::spdDrawClick);
}

void TDlgSupport::spdFramClick() {
  Hide();
  gHooks.ShowFrameDialog();
}

void TDlgSupport::spdMouseClick() { GetPoint0(edtTX, edtTY); }
