#pragma once
// DataExch: the data-exchange dialog that saves and loads section designs.
// Until the section files are built it holds the roadway name only; its save
// and load commands do nothing yet.

#include "platform/Dialogs.h"
#include "platform/Forms.h"

class TDlgDataExch : public platform::TForm {
 public:
  TDlgDataExch() : TForm("DlgDataExch") {
    setCaption("DlgDataExch 数据交换");
    setLayout(platform::TLayout::Row);
  }
  void spdSaveSecClick() {}
  void spdGetSecClick() {}

  platform::TLabel Label1{*this, "Label1", "巷道名称"};
  platform::TEdit edtHDMC{*this, "edtHDMC", "XXXX巷道"};
  platform::TSaveDialog SaveDialog1{"SaveDialog1"};
};
