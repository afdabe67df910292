#pragma once
// VornTabl: the table tool (its controls come with the table tool).

#include "platform/Forms.h"

class TfrmTable : public platform::TForm {
 public:
  TfrmTable() : TForm("frmTable") { setCaption("Form1均匀表格制作"); }
};
