#pragma once
// Test double for the message boxes, the file dialogs and the printer set-up
// dialog: answers from one script in order, records every request, and fails
// the test on a dialog the script did not expect (or expected as another kind).
//
//   ScriptedDialogs dlg;                 // installed for the scope
//   dlg.expect("附近没有连接点！");         // text must match, answers the default
//   dlg.expect("要把连接点存入数据库吗!", MsgResult::Cancel);
//   dlg.expectFile("/tmp/x/a.dlg");      // an open or save dialog chooses this file
//   dlg.expectFile("/tmp/x/a.txs", 2);   // ... with filter 2 selected when it closes
//   dlg.expectFileCancel();              // the user cancels a file dialog
//   dlg.expectPrinterSetup(true);        // the printer set-up dialog, confirmed
//   ... run the code ...
//   dlg.verifyDone();                    // every expected dialog was shown

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace testing_support {

class ScriptedDialogs {
 public:
  enum class Kind { Message, File, PrinterSetup };
  struct Expectation {
    std::string text;  // a message's text; empty: any text
    std::optional<platform::MsgResult> answer;
    Kind kind = Kind::Message;
    std::optional<platform::FileDialogResult> file;  // File: nothing = cancel
    bool printerOk = true;
  };

  ScriptedDialogs() {
    auto p = std::make_unique<Provider>(this);
    previous_ = platform::InstallDialogProvider(std::move(p));
  }
  ~ScriptedDialogs() {
    verifyDone();
    platform::InstallDialogProvider(std::move(previous_));
  }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  // Expect a box with this text next; answer with `answer` (default: OK, or
  // Yes for a Yes/No box).
  ScriptedDialogs& expect(std::string text, std::optional<platform::MsgResult> answer = std::nullopt) {
    Expectation e;
    e.text = std::move(text);
    e.answer = answer;
    script_.push_back(std::move(e));
    return *this;
  }
  // Expect a box with any text.
  ScriptedDialogs& expectAny(std::optional<platform::MsgResult> answer = std::nullopt) {
    return expect({}, answer);
  }
  // Expect a file dialog that chooses `fileName`; filterIndex 0 keeps the
  // filter the program selected.
  ScriptedDialogs& expectFile(std::string fileName, int filterIndex = 0) {
    Expectation e;
    e.kind = Kind::File;
    e.file = platform::FileDialogResult{std::move(fileName), filterIndex};
    script_.push_back(std::move(e));
    return *this;
  }
  ScriptedDialogs& expectFileCancel() {
    Expectation e;
    e.kind = Kind::File;
    script_.push_back(std::move(e));
    return *this;
  }
  ScriptedDialogs& expectPrinterSetup(bool ok) {
    Expectation e;
    e.kind = Kind::PrinterSetup;
    e.printerOk = ok;
    script_.push_back(std::move(e));
    return *this;
  }

  const std::vector<platform::MessageRequest>& shown() const { return shown_; }
  const std::vector<platform::FileDialogRequest>& fileRequests() const { return files_; }
  int printerSetups() const { return printerSetups_; }

  void verifyDone() {
    if (!script_.empty()) {
      ADD_FAILURE() << script_.size() << " expected dialog(s) not shown; next: " << describe(script_.front());
      script_.clear();
    }
  }

 private:
  class Provider final : public platform::DialogProvider {
   public:
    explicit Provider(ScriptedDialogs* owner) : owner_(owner) {}
    platform::MsgResult message(const platform::MessageRequest& r) override { return owner_->answer(r); }
    std::optional<platform::FileDialogResult> fileDialog(const platform::FileDialogRequest& r) override {
      return owner_->answer(r);
    }
    bool printerSetup() override { return owner_->answerPrinter(); }

   private:
    ScriptedDialogs* owner_;
  };

  static std::string describe(const Expectation& e) {
    switch (e.kind) {
      case Kind::Message: return "message box \"" + e.text + "\"";
      case Kind::File: return e.file ? "file dialog choosing \"" + e.file->fileName + "\"" : "file dialog (cancel)";
      case Kind::PrinterSetup: return "printer set-up dialog";
    }
    return {};
  }

  // The next expectation when it is of this kind; otherwise a failure.
  std::optional<Expectation> next(Kind kind, const std::string& what) {
    if (script_.empty()) {
      ADD_FAILURE() << "unexpected " << what;
      return std::nullopt;
    }
    if (script_.front().kind != kind) {
      ADD_FAILURE() << "unexpected " << what << "; the script expects a " << describe(script_.front());
      return std::nullopt;
    }
    Expectation e = std::move(script_.front());
    script_.pop_front();
    return e;
  }

  platform::MsgResult answer(const platform::MessageRequest& r) {
    shown_.push_back(r);
    platform::MsgResult def = r.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::Yes
                                                                       : platform::MsgResult::OK;
    std::optional<Expectation> e =
        next(Kind::Message, "message box: title \"" + r.title + "\" text \"" + r.text + "\"");
    if (!e) {
      return r.buttons == platform::MsgButtons::OK ? def
             : r.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::No
                                                        : platform::MsgResult::Cancel;
    }
    if (!e->text.empty()) {
      EXPECT_EQ(e->text, r.text) << "message box text";
    }
    return e->answer.value_or(def);
  }

  std::optional<platform::FileDialogResult> answer(const platform::FileDialogRequest& r) {
    files_.push_back(r);
    std::optional<Expectation> e = next(Kind::File, "file dialog \"" + r.title + "\"");
    if (!e || !e->file) return std::nullopt;
    platform::FileDialogResult result = *e->file;
    if (result.filterIndex == 0) result.filterIndex = r.filterIndex;
    return result;
  }

  bool answerPrinter() {
    ++printerSetups_;
    std::optional<Expectation> e = next(Kind::PrinterSetup, "printer set-up dialog");
    return e && e->printerOk;
  }

  std::deque<Expectation> script_;
  std::vector<platform::MessageRequest> shown_;
  std::vector<platform::FileDialogRequest> files_;
  int printerSetups_ = 0;
  std::unique_ptr<platform::DialogProvider> previous_;
};

}  // namespace testing_support
