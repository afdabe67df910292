#pragma once
// Test double for the message boxes: answers from a script, records every box,
// and fails the test on a box the script did not expect.
//
//   ScriptedDialogs dlg;                 // installed for the scope
//   dlg.expect("附近没有连接点！");         // text must match, answers the default
//   dlg.expect("要把连接点存入数据库吗!", MsgResult::Cancel);
//   ... run the code ...
//   dlg.verifyDone();                    // every expected box was shown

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
  struct Expectation {
    std::string text;  // empty: any text
    std::optional<platform::MsgResult> answer;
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
    script_.push_back({std::move(text), answer});
    return *this;
  }
  // Expect a box with any text.
  ScriptedDialogs& expectAny(std::optional<platform::MsgResult> answer = std::nullopt) {
    return expect({}, answer);
  }

  const std::vector<platform::MessageRequest>& shown() const { return shown_; }
  void verifyDone() {
    if (!script_.empty()) {
      ADD_FAILURE() << script_.size() << " expected message box(es) not shown; next: \"" << script_.front().text
                    << "\"";
      script_.clear();
    }
  }

 private:
  class Provider final : public platform::DialogProvider {
   public:
    explicit Provider(ScriptedDialogs* owner) : owner_(owner) {}
    platform::MsgResult message(const platform::MessageRequest& r) override { return owner_->answer(r); }

   private:
    ScriptedDialogs* owner_;
  };

  platform::MsgResult answer(const platform::MessageRequest& r) {
    shown_.push_back(r);
    platform::MsgResult def = r.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::Yes
                                                                       : platform::MsgResult::OK;
    if (script_.empty()) {
      ADD_FAILURE() << "unexpected message box: title \"" << r.title << "\" text \"" << r.text << "\"";
      return r.buttons == platform::MsgButtons::OK ? def
             : r.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::No
                                                        : platform::MsgResult::Cancel;
    }
    Expectation e = script_.front();
    script_.pop_front();
    if (!e.text.empty()) {
      EXPECT_EQ(e.text, r.text) << "message box text";
    }
    return e.answer.value_or(def);
  }

  std::deque<Expectation> script_;
  std::vector<platform::MessageRequest> shown_;
  std::unique_ptr<platform::DialogProvider> previous_;
};

}  // namespace testing_support
