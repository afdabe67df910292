#pragma once
// VornAbou: the start-up box, shown over the main window when the program
// starts and again from 帮助 / 版权页.  Any key closes it; Esc also ends the
// program.

#include "platform/Forms.h"

class TFormAbout : public platform::TForm {
 public:
  TFormAbout();

  void FormCreate();
  void FormKeyPress(platform::TObject* Sender, char32_t& Key);
  void lblMoreClick();

  platform::TLabel lblProduct{*this, "lblProduct", "Quvane"};
  platform::TLabel lblPurpose{*this, "lblPurpose", "煤矿井下巷道断面、交岔点与巷道平面的设计和绘图"};
  platform::TLabel lblMore{*this, "lblMore", "关于 Quvane ……"};
  platform::TLabel lblKey{*this, "lblKey", "按任意键继续"};
};
