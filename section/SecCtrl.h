#pragma once
// The small control routines of the section design dialog: a value put into
// its control in a display mode (TDispMode, section/SecPara.h), and edits
// read as numbers.

#include <string>

namespace platform {
class TControl;
class TEdit;
class TComboBox;
class TLabel;
}  // namespace platform

// Applies display mode 0..3 to the control; a mode outside 0..3 does nothing.
void ApplyDispMode(platform::TControl& control, int mode);

// Sets the edit's text (its change handler runs), then applies the mode; a
// mode outside 0..3 changes only the text.
void SetEdt(platform::TEdit& edit, int mode, const std::string& text);
// Sets the combo's item index (no handler runs), then applies the mode.
void SetCbo(platform::TComboBox& combo, int mode, int index);
// Applies the mode without touching the index.
void HideCbo(platform::TComboBox& combo, int mode);
// Sets the label's caption; an empty text blanks it.
void SetLbl(platform::TLabel& label, const std::string& text);

// The edit's text as an integer: 0 for any text that is not one, so a text
// with a decimal point reads 0.
int EdtToInt(const platform::TEdit& edit);
// The same integer as a double (a fractional text reads 0).
void EdtToReal(const platform::TEdit& edit, double& value);
void EdtToIntVar(const platform::TEdit& edit, int& value);
