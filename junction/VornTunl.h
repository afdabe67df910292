#pragma once
// VornTunl: the straight-roadway dialog (its controls come with the straight
// roadways).

#include "platform/Forms.h"

class TDlgStTunnel : public platform::TForm {
 public:
  TDlgStTunnel() : TForm("DlgStTunnel") { setCaption("DlgStTunnel 直线巷道参数输入"); }
};
