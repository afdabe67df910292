#pragma once
// VornArc: the curved-roadway dialog (its controls come with the curved
// roadway).

#include "platform/Forms.h"

class TfrmARC : public platform::TForm {
 public:
  TfrmARC() : TForm("frmARC") { setCaption("frmARC"); }
};
