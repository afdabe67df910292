#pragma once
// Test double for the AutoCAD conversation: records every execute as sent,
// the AutoLISP source that a load carried, OpenLink calls and job ends.
//
//   RecordingDdeClient link;          // installed for the scope
//   ... drive the AutoCAD device ...
//   link.executes                     // UTF-8 texts, one per execute
//   link.Notation(i)                  // the same in the \r \003 \" \\ form

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DdeClient.h"

namespace testing_support {

class RecordingDdeClient {
 public:
  struct Load {
    std::size_t execute;  // index in executes of the execute that loads it
    std::string source;
  };

  RecordingDdeClient() { previous_ = platform::InstallDdeClient(std::make_unique<Conv>(this)); }
  ~RecordingDdeClient() { platform::InstallDdeClient(std::move(previous_)); }
  RecordingDdeClient(const RecordingDdeClient&) = delete;
  RecordingDdeClient& operator=(const RecordingDdeClient&) = delete;

  std::string Notation(std::size_t i) const { return platform::CommandNotation(executes.at(i)); }
  // All executes in notation, from `from` on, joined without separator.
  std::string Joined(std::size_t from = 0) const {
    std::string all;
    for (std::size_t i = from; i < executes.size(); ++i) all += platform::CommandNotation(executes[i]);
    return all;
  }
  void Clear() {
    executes.clear();
    loads.clear();
    opens = 0;
    jobEnds.clear();
  }

  std::vector<std::string> executes;
  std::vector<Load> loads;
  std::vector<std::size_t> jobEnds;  // executes.size() at each EndJob
  int opens = 0;
  // A conversation that breaks: the execute holding this text (and every one
  // after it) throws instead of being sent.
  std::string breakAt;

 private:
  class Conv final : public platform::DdeClientConv {
   public:
    explicit Conv(RecordingDdeClient* owner) : owner_(owner) {}
    bool OpenLink() override {
      ++owner_->opens;
      return true;
    }
    bool ExecuteMacro(std::string_view text) override {
      if (!owner_->breakAt.empty() && text.find(owner_->breakAt) != std::string_view::npos) {
        owner_->broken_ = true;
      }
      if (owner_->broken_) throw std::runtime_error("AutoCAD 的会话中断");
      owner_->executes.emplace_back(text);
      return true;
    }
    bool ExecuteLoad(std::string_view text, std::string_view source) override {
      owner_->loads.push_back({owner_->executes.size(), std::string(source)});
      owner_->executes.emplace_back(text);
      return true;
    }
    void EndJob() override { owner_->jobEnds.push_back(owner_->executes.size()); }

   private:
    RecordingDdeClient* owner_;
  };

  bool broken_ = false;
  std::unique_ptr<platform::DdeClientConv> previous_;
};

}  // namespace testing_support
