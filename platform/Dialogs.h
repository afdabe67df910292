#pragma once
// Message boxes and the other modal questions the program asks: file open and
// save dialogs and the printer set-up dialog.
//
// Program logic asks through these functions only.  The Qt binding installs a
// provider that shows real dialogs; tests install a scripted provider that
// answers from a script, records every box and fails on one it did not expect
// (tests/support/ScriptedDialogs.h).
// Texts are UTF-8; a carriage return ("\r") in a text is a line break.

#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// A file dialog as the program asks for it.
struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string title;       // empty: the system's title
  std::string filter;      // "描述|*.dlg|描述|*.txs;*.txh": pairs of description and patterns
  int filterIndex = 1;     // the filter selected at the start, from 1
  std::string fileName;    // the proposed file name (may hold a folder)
  std::string initialDir;  // empty: the current folder
  std::string defaultExt;  // added to a name typed without extension ("dlg")
  bool overwritePrompt = false;  // save: ask before replacing an existing file
  bool createPrompt = false;     // ask before a file that does not exist yet is created
  bool fileMustExist = false;    // open: only existing files
};

// What the user chose: the file (with its folder) and the filter selected when
// the dialog closed (from 1).
struct FileDialogResult {
  std::string fileName;
  int filterIndex = 1;
};

// The (description, patterns) pairs of a filter text; patterns as written
// ("*.txs;*.txh").  A trailing description without patterns is dropped.
std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter);

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual MsgResult message(const MessageRequest& request) = 0;
  // A file dialog; nothing when the user cancels.  The default cancels.
  virtual std::optional<FileDialogResult> fileDialog(const FileDialogRequest& request) {
    return std::nullopt;
  }
  // The printer set-up dialog; false when cancelled.  The default cancels.
  virtual bool printerSetup() { return false; }
};

// The provider in use.  Installing returns the previous one.
DialogProvider& Dialogs();
std::unique_ptr<DialogProvider> InstallDialogProvider(std::unique_ptr<DialogProvider> provider);

// While one lives, messages are kept instead of shown and answered with their
// default button (OK, Yes); file dialogs and the printer set-up still reach
// the provider it replaced.  For a change tried on the design before it is
// decided, which must show nothing until then.  Nests.
class MessageCapture {
 public:
  MessageCapture();
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;
  // The texts kept, in order.
  const std::vector<std::string>& Texts() const noexcept { return texts_; }

 private:
  class Provider;
  std::vector<std::string> texts_;
  std::unique_ptr<DialogProvider> previous_;
};

// Conveniences in the manner of the platform's message functions.
void ShowMessage(const std::string& text);                       // plain box, OK
MsgResult MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons,
                     const std::string& title = {});
MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                     MsgKind kind = MsgKind::Plain);

// The file dialogs a form holds, in the manner of the platform's dialog
// components: set the properties, Execute(), then read FileName and FilterIndex.
enum TOpenOption : unsigned {
  ofOverwritePrompt = 1,
  ofCreatePrompt = 2,
  ofFileMustExist = 4,
  ofHideReadOnly = 8,     // we never show a read-only check box
  ofNoNetworkButton = 16  // nor a network button
};

class TOpenDialog {
 public:
  TOpenDialog() = default;
  explicit TOpenDialog(std::string name) : name_(std::move(name)) {}
  virtual ~TOpenDialog() = default;

  const std::string& Name() const noexcept { return name_; }
  const std::string& Title() const noexcept { return title_; }
  void setTitle(std::string value) { title_ = std::move(value); }
  const std::string& Filter() const noexcept { return filter_; }
  void setFilter(std::string value) { filter_ = std::move(value); }
  int FilterIndex() const noexcept { return filterIndex_; }
  void setFilterIndex(int value) { filterIndex_ = value; }
  const std::string& FileName() const noexcept { return fileName_; }
  void setFileName(std::string value) { fileName_ = std::move(value); }
  const std::string& InitialDir() const noexcept { return initialDir_; }
  void setInitialDir(std::string value) { initialDir_ = std::move(value); }
  const std::string& DefaultExt() const noexcept { return defaultExt_; }
  void setDefaultExt(std::string value) { defaultExt_ = std::move(value); }
  unsigned Options() const noexcept { return options_; }
  void setOptions(unsigned value) { options_ = value; }

  // Runs the dialog; true when the user chose a file (FileName and FilterIndex
  // then hold the choice), false when cancelled (nothing changes).
  bool Execute();

 protected:
  virtual FileDialogRequest::Kind kind() const { return FileDialogRequest::Kind::Open; }

 private:
  std::string name_, title_, filter_, fileName_, initialDir_, defaultExt_;
  int filterIndex_ = 1;
  unsigned options_ = ofHideReadOnly;
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  FileDialogRequest::Kind kind() const override { return FileDialogRequest::Kind::Save; }
};

// The platform's printer set-up dialog.
class TPrinterSetupDialog {
 public:
  bool Execute() { return Dialogs().printerSetup(); }
};

}  // namespace platform
