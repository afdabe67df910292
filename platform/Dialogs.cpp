#include "platform/Dialogs.h"

#include <cstdio>

#include "platform/Service.h"

namespace platform {
namespace {

// Until a real provider is installed (the Qt binding, or a test's script), a
// box goes to standard error and takes its default answer, so that a batch
// run never waits for a person.
class StderrProvider final : public DialogProvider {
 public:
  // Answers at once with the affirmative choice, so YesNo gives Yes. File dialogs and printer
  // set-up are not overridden here and so take the base class's cancel.
  MsgResult message(const MessageRequest& r) override {
    std::fprintf(stderr, "[%s] %s\n", r.title.c_str(), r.text.c_str());
    switch (r.buttons) {
      case MsgButtons::OK: return MsgResult::OK;
      case MsgButtons::OKCancel: return MsgResult::OK;
      case MsgButtons::YesNo: return MsgResult::Yes;
    }
    return MsgResult::OK;
  }
};

using Slot = ServiceSlot<DialogProvider, StderrProvider>;

}  // namespace

DialogProvider& Dialogs() { return Slot::Get(); }

std::unique_ptr<DialogProvider> InstallDialogProvider(std::unique_ptr<DialogProvider> provider) {
  return Slot::Install(std::move(provider));
}

class MessageCapture::Provider final : public DialogProvider {
 public:
  Provider(MessageCapture& owner, DialogProvider& previous) : owner_(owner), previous_(previous) {}
  MsgResult message(const MessageRequest& request) override {
    owner_.texts_.push_back(request.text);
    return request.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::OK;
  }
  std::optional<FileDialogResult> fileDialog(const FileDialogRequest& request) override {
    return previous_.fileDialog(request);
  }
  bool printerSetup() override { return previous_.printerSetup(); }

 private:
  MessageCapture& owner_;
  DialogProvider& previous_;
};

MessageCapture::MessageCapture() {
  DialogProvider& current = Dialogs();
  previous_ = InstallDialogProvider(std::make_unique<Provider>(*this, current));
}

MessageCapture::~MessageCapture() { InstallDialogProvider(std::move(previous_)); }

void ShowMessage(const std::string& text) {
  Dialogs().message({MsgKind::Plain, MsgButtons::OK, {}, text});
}

MsgResult MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons, const std::string& title) {
  return Dialogs().message({kind, buttons, title, text});
}

// Same request as MessageDlg, but title, buttons and kind come in another order.
MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons, MsgKind kind) {
  return Dialogs().message({kind, buttons, title, text});
}

std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : filter) {
    if (c == '|') {
      parts.push_back(std::move(part));
      part.clear();
    } else {
      part += c;
    }
  }
  // The last part has no bar after it, so it is added here. "A|*.a|B" gives three parts and one
  // pair, (A, *.a); an empty filter gives one empty part and no pair.
  parts.push_back(std::move(part));
  std::vector<std::pair<std::string, std::string>> pairs;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) pairs.emplace_back(parts[i], parts[i + 1]);
  return pairs;
}

bool TOpenDialog::Execute() {
  FileDialogRequest r;
  r.kind = kind();
  r.title = title_;
  r.filter = filter_;
  r.filterIndex = filterIndex_;
  r.fileName = fileName_;
  r.initialDir = initialDir_;
  r.defaultExt = defaultExt_;
  r.overwritePrompt = (options_ & ofOverwritePrompt) != 0;
  r.createPrompt = (options_ & ofCreatePrompt) != 0;
  r.fileMustExist = (options_ & ofFileMustExist) != 0;
  std::optional<FileDialogResult> chosen = Dialogs().fileDialog(r);
  // Leaving before the assignments keeps the previous name and filter index after a cancel.
  if (!chosen) return false;
  fileName_ = chosen->fileName;
  filterIndex_ = chosen->filterIndex;
  return true;
}

}  // namespace platform
