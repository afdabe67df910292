#include "platform/DdeClient.h"

#include <cstdio>
#include <fstream>

#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/Service.h"
#include "platform/WorkDir.h"

namespace platform {

std::vector<std::string> SplitForExecute(std::string_view utf8, std::size_t maxBytes) {
  std::vector<std::string> pieces;
  const std::string gbk = ToGbk(utf8);
  std::string_view rest = gbk;
  do {
    std::string_view piece = CutGbkBytes(rest, maxBytes);
    if (piece.empty() && !rest.empty()) {
      // maxBytes below one character: send the character whole rather than
      // loop for ever.
      piece = rest.substr(0, static_cast<unsigned char>(rest[0]) >= 0x81 ? 2 : 1);
    }
    pieces.push_back(FromGbk(piece));
    rest.remove_prefix(piece.size());
  } while (!rest.empty());
  return pieces;
}

std::string CommandNotation(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out;
}

namespace {

void AppendFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) throw FileError(FileErrorKind::AccessDenied, path.string());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) throw FileError(FileErrorKind::WriteFailed, path.string());
}

// Keystrokes as a script line: a carriage return ends a line, a cancel has no
// place in a script, everything else (blanks too) is kept.
std::string ScriptBytes(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() + 8);
  for (char ch : gbk) {
    if (ch == '\r') {
      out += "\r\n";
    } else if (ch != '\003') {
      out += ch;
    }
  }
  return out;
}

using ConversationSlot = ServiceSlot<DdeClientConv, ScriptFileConversation>;

}  // namespace

DdeClientConv& DdeClient() { return ConversationSlot::Get(); }

std::unique_ptr<DdeClientConv> InstallDdeClient(std::unique_ptr<DdeClientConv> conv) {
  return ConversationSlot::Install(std::move(conv));
}

ScriptFileConversation::ScriptFileConversation(std::filesystem::path folder) : folder_(std::move(folder)) {}

ScriptFileConversation::~ScriptFileConversation() {
  // Every write is flushed as it is made; nothing is pending here.
}

std::filesystem::path ScriptFileConversation::PathOf(const std::string& name) const {
  return folder_.empty() ? std::filesystem::path(DataPath(name)) : folder_ / name;
}

std::filesystem::path ScriptFileConversation::TranscriptPath() const { return PathOf(kTranscriptName); }

bool ScriptFileConversation::OpenLink() { return true; }

void ScriptFileConversation::Transcribe(std::string_view utf8) {
  // Escaped by characters, before the conversion: a GBK character may have a
  // backslash as its second byte, which is no backslash of the text.
  AppendFile(TranscriptPath(), ToGbk(CommandNotation(utf8)) + "\r\n");
}

void ScriptFileConversation::AppendToScript(std::string_view gbk) {
  if (script_.empty()) {
    // The next free number, so that the scripts of earlier runs stay.
    for (int n = 1;; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "acad-job-%03d.scr", n);
      std::filesystem::path candidate = PathOf(name);
      std::error_code ec;
      if (!std::filesystem::exists(candidate, ec)) {
        script_ = candidate;
        break;
      }
    }
    std::ofstream create(script_, std::ios::binary | std::ios::trunc);
    if (!create) throw FileError(FileErrorKind::AccessDenied, script_.string());
  }
  AppendFile(script_, gbk);
}

bool ScriptFileConversation::ExecuteMacro(std::string_view text) {
  for (const std::string& piece : SplitForExecute(text)) {
    Transcribe(piece);
    AppendToScript(ScriptBytes(ToGbk(piece)));
  }
  return true;
}

bool ScriptFileConversation::ExecuteLoad(std::string_view text, std::string_view lispSource) {
  for (const std::string& piece : SplitForExecute(text)) Transcribe(piece);
  // The script carries the batch itself where AutoCAD was told to load it:
  // the file on disk is replaced by the next batch long before a replay.
  std::string source = ToGbk(lispSource);
  if (!source.empty() && source.back() != '\n') source += "\r\n";
  AppendToScript(source);
  return true;
}

void ScriptFileConversation::EndJob() {
  if (!script_.empty()) lastScript_ = script_;
  script_.clear();
}

}  // namespace platform
