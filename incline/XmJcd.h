#pragma once
// XmJcd: the inclined-junction dialog (its controls come with the inclined
// junctions).

#include "platform/Forms.h"

class TDlgXmjcd : public platform::TForm {
 public:
  TDlgXmjcd() : TForm("dlgXmjcd") { setCaption("dlgXmjcd  斜面交岔点设计"); }
};
