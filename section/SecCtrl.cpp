#include "section/SecCtrl.h"

#include "kernel/VORNComm.h"
#include "platform/Forms.h"
#include "section/SecPara.h"

void ApplyDispMode(platform::TControl& control, int mode) {
  TDispLook look;
  if (!DisplayLook(mode, look)) return;
  control.setVisible(look.visible);
  control.setEnabled(look.enabled);
  if (look.setColor) {
    control.setColor(look.color);
    // The value in the window-text colour, so that a read-only one stays
    // legible on the grey.
    control.setFontColor(0x000000);
  }
}

void SetEdt(platform::TEdit& edit, int mode, const std::string& text) {
  // The look first: the edit's handler, run by the text, sees whether the
  // edit is shown for the kind.
  ApplyDispMode(edit, mode);
  edit.setText(text);
}

void SetCbo(platform::TComboBox& combo, int mode, int index) {
  combo.setItemIndex(index);
  ApplyDispMode(combo, mode);
}

void HideCbo(platform::TComboBox& combo, int mode) { ApplyDispMode(combo, mode); }

void SetLbl(platform::TLabel& label, const std::string& text) { label.setCaption(text); }

int EdtToInt(const platform::TEdit& edit) { return IntOrZero(edit.Text()); }

void EdtToReal(const platform::TEdit& edit, double& value) { value = EdtToInt(edit); }

void EdtToIntVar(const platform::TEdit& edit, int& value) { value = EdtToInt(edit); }
