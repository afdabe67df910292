#pragma once
// VornInte: the sub-drawing cut-out dialog.  Until the cut-out is built it
// holds the two frame-size labels that the connect command writes.

#include "platform/Forms.h"

class TfrmIntercept : public platform::TForm {
 public:
  TfrmIntercept() : TForm("frmIntercept") {
    setCaption("frmIntercept子图截取");
    setLayout(platform::TLayout::Grid, 2);
  }
  platform::TLabel Label1{*this, "Label1", "外框尺寸"};
  platform::TLabel lblOutFrame{*this, "lblOutFrame"};
  platform::TLabel Label2{*this, "Label2", "内框尺寸"};
  platform::TLabel lblInFrame{*this, "lblInFrame"};
};
