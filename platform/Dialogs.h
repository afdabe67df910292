#pragma once
// Message boxes and the other modal questions the program asks.
//
// Program logic asks through these functions only.  The Qt binding installs a
// provider that shows real dialogs; tests install a scripted provider that
// answers from a script, records every box and fails on one it did not expect.
// Texts are UTF-8; a carriage return ("\r") in a text is a line break.

#include <memory>
#include <string>

namespace platform {

enum class MsgKind { Plain, Information, Warning, Confirmation, Error };
enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgResult { OK, Cancel, Yes, No };

struct MessageRequest {
  MsgKind kind = MsgKind::Plain;
  MsgButtons buttons = MsgButtons::OK;
  std::string title;  // empty: the application's title
  std::string text;
};

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual MsgResult message(const MessageRequest& request) = 0;
};

// The provider in use.  Installing returns the previous one.
DialogProvider& Dialogs();
std::unique_ptr<DialogProvider> InstallDialogProvider(std::unique_ptr<DialogProvider> provider);

// Conveniences in the manner of the platform's message functions.
void ShowMessage(const std::string& text);                       // plain box, OK
MsgResult MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons,
                     const std::string& title = {});
MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                     MsgKind kind = MsgKind::Plain);

}  // namespace platform
