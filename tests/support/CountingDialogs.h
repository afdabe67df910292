#pragma once
// Test double for message boxes where a test cannot know them in advance (a
// loop of random inputs): every box is answered with its default button and
// its text kept.  Installed for the scope, over whatever provider was in use.
//
//   CountingDialogs boxes;
//   ... run the code ...
//   boxes.texts                     // every text shown, in order

#include <memory>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace testing_support {

class CountingDialogs {
 public:
  CountingDialogs() { previous_ = platform::InstallDialogProvider(std::make_unique<Provider>(this)); }
  ~CountingDialogs() { platform::InstallDialogProvider(std::move(previous_)); }
  CountingDialogs(const CountingDialogs&) = delete;
  CountingDialogs& operator=(const CountingDialogs&) = delete;

  std::vector<std::string> texts;

 private:
  class Provider final : public platform::DialogProvider {
   public:
    explicit Provider(CountingDialogs* owner) : owner_(owner) {}
    platform::MsgResult message(const platform::MessageRequest& r) override {
      owner_->texts.push_back(r.text);
      return r.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::Yes : platform::MsgResult::OK;
    }

   private:
    CountingDialogs* owner_;
  };

  std::unique_ptr<platform::DialogProvider> previous_;
};

}  // namespace testing_support
