#pragma once
// Edits that hold a value the design refuses.
//
// Each keystroke runs an edit's handler, so a width on its way to "2600"
// passes "2", and an edit emptied to be retyped holds "".  A handler judges
// the text; a text the design cannot take is refused: nothing the program
// holds changes, the edit keeps the text and shows it red with the message
// as its hint (platform::TEdit::Refuse), the message comes once when the user
// leaves the edit, and a draw command of the form asks first and then draws
// nothing:
//
//   void TDlgDemo::edtVRChange() {
//     ChangeChecked(edtVR, gCurveRadius, [&](double& r) -> Refusal {
//       if (Refusal no = RequirePositive(edtVR, "曲线半径R", "mm")) return no;
//       r = EditFloat(edtVR);
//       return {};
//     });
//   }
//   void TDlgDemo::btnDrawClick() {
//     if (RefusedEditStops(*this)) return;   // its message was shown
//     ...
//   }
//
// A handler that judges in another way calls JudgeEdit with its verdict.
// Changing the edit's text (by the user or by code) clears the mark before
// the handler runs, so only the handler's last verdict counts.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Forms.h"

// A handler's verdict on a typed value: the message of its refusal, or
// nothing when the value is taken.
using Refusal = std::optional<std::string>;

// Marks the edit as refused with the verdict's message, or clears the mark;
// true when the value was taken.
bool JudgeEdit(platform::TEdit& Edit, const Refusal& Verdict);

// Runs Change(copy) on a copy of Held.  A refusal marks the edit and leaves
// Held as it was; otherwise the copy becomes Held and the mark is cleared.
// True when the value was taken.
template <class State, class Change>
bool ChangeChecked(platform::TEdit& Edit, State& Held, Change&& change) {
  State copy = Held;
  const Refusal verdict = std::forward<Change>(change)(copy);
  if (!JudgeEdit(Edit, verdict)) return false;
  Held = std::move(copy);
  return true;
}

// A command's first check: when an edit of Form the user can reach holds a
// refused value, shows that edit's message (each time it is asked) and
// returns true: the command then draws, sends and stores nothing.
bool RefusedEditStops(platform::TForm& Form);

// The input as the messages name it: its name and unit, "底部净宽B1(mm)"
// (no unit: the name alone).
std::string InputName(std::string_view What, std::string_view Unit);
// A refusal naming the input and the text as typed:
// "底部净宽B1(mm)应为正数：-3000"; an empty text shows as "(空)".
std::string RefusalText(std::string_view What, std::string_view Unit, std::string_view Reason,
                        std::string_view Typed);

// Checks of a typed decimal number (the edit's text, as EditFloat reads it):
// refused when the text is no number ("不是有效的数"), or when the number is
// not above 0 ("应为正数") or below 0 ("不能为负数").
Refusal RequireNumber(std::string_view Typed, std::string_view What, std::string_view Unit);
Refusal RequirePositive(std::string_view Typed, std::string_view What, std::string_view Unit);
Refusal RequireNotNegative(std::string_view Typed, std::string_view What, std::string_view Unit);
inline Refusal RequireNumber(const platform::TEdit& Edit, std::string_view What, std::string_view Unit) {
  return RequireNumber(Edit.Text(), What, Unit);
}
inline Refusal RequirePositive(const platform::TEdit& Edit, std::string_view What, std::string_view Unit) {
  return RequirePositive(Edit.Text(), What, Unit);
}
inline Refusal RequireNotNegative(const platform::TEdit& Edit, std::string_view What, std::string_view Unit) {
  return RequireNotNegative(Edit.Text(), What, Unit);
}
