#include "kernel/EditRefusal.h"

#include "kernel/VORNComm.h"
#include "platform/Dialogs.h"

bool JudgeEdit(platform::TEdit& Edit, const Refusal& Verdict) {
  if (Verdict) {
    Edit.Refuse(Verdict->empty() ? std::string("输入值无效") : *Verdict);
    return false;
  }
  Edit.Accept();
  return true;
}

bool RefusedEditStops(platform::TForm& Form) {
  platform::TEdit* edit = Form.RefusedEdit();
  if (!edit) return false;
  platform::ShowMessage(edit->Refusal());
  return true;
}

std::string InputName(std::string_view What, std::string_view Unit) {
  std::string name(What);
  if (!Unit.empty()) name += "(" + std::string(Unit) + ")";
  return name;
}

std::string RefusalText(std::string_view What, std::string_view Unit, std::string_view Reason,
                        std::string_view Typed) {
  return InputName(What, Unit) + std::string(Reason) + "：" + (Typed.empty() ? std::string("(空)") : std::string(Typed));
}

Refusal RequireNumber(std::string_view Typed, std::string_view What, std::string_view Unit) {
  if (!IsFloatText(Typed)) return RefusalText(What, Unit, "不是有效的数", Typed);
  // Digits beyond what a number holds read as 0.
  if (FloatOrZero(Typed) == 0 && Typed.find_first_of("123456789") != std::string_view::npos)
    return RefusalText(What, Unit, "超出范围", Typed);
  return std::nullopt;
}

Refusal RequirePositive(std::string_view Typed, std::string_view What, std::string_view Unit) {
  if (Refusal no = RequireNumber(Typed, What, Unit)) return no;
  if (!(FloatOrZero(Typed) > 0)) return RefusalText(What, Unit, "应为正数", Typed);
  return std::nullopt;
}

Refusal RequireNotNegative(std::string_view Typed, std::string_view What, std::string_view Unit) {
  if (Refusal no = RequireNumber(Typed, What, Unit)) return no;
  if (FloatOrZero(Typed) < 0) return RefusalText(What, Unit, "不能为负数", Typed);
  return std::nullopt;
}
