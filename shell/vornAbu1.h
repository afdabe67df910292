#pragma once
// vornAbu1: the product-information box.  A click anywhere on it closes it and
// expands the main window.

#include "platform/Forms.h"

class TformAbout1 : public platform::TForm {
 public:
  TformAbout1();

  void FormClick();

  platform::TLabel lblProduct{*this, "lblProduct", "《Quvane》"};
  platform::TLabel lblPurpose{*this, "lblPurpose",
                              "为煤矿设计工程师设计巷道断面、平面与斜面交岔点、直道和弯道，并按比例绘制带图框、标题栏、尺寸和表格的图纸"};
  platform::TLabel lblClick{*this, "lblClick", "单击,继续"};
};
