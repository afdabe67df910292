#pragma once
// The real dialogs behind platform/Dialogs.h: Qt message boxes, Qt file
// dialogs and Qt's printer set-up dialog (on the printer that documents go to).

#include <QString>

#include "platform/Dialogs.h"

namespace platform::qt {

class QtDialogProvider final : public DialogProvider {
 public:
  MsgResult message(const MessageRequest& request) override;
  std::optional<FileDialogResult> fileDialog(const FileDialogRequest& request) override;
  bool printerSetup() override;
};

// The Qt name filters of a filter text ("窗体文件(*.dlg) (*.dlg)", ...).
QStringList NameFilters(const std::string& filter);

}  // namespace platform::qt
