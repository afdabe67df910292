#pragma once
// The DDE client conversation with AutoCAD.
//
// The AutoCAD device drives AutoCAD by sending it command-line text, one
// execute at a time, without waiting for it and without reading anything back.
// DdeClientConv is that conversation as the program uses it: a service, a
// topic and the application to start when the service does not answer (from
// VORN.ini), OpenLink, and ExecuteMacro.  Texts are UTF-8 here; the link
// carries GBK and converts at its boundary.
//
// There is no AutoCAD on this system.  The conversation installed by default,
// ScriptFileConversation, keeps everything it is given so that a CAD user can
// replay it:
//   - a transcript, acad-transcript.txt: every execute on a line of its own in
//     the escaped command notation (\r carriage return, \003 cancel, \" double
//     quote, \\ backslash, \ooo for any other control character), appended;
//   - one AutoCAD script per output job, acad-job-NNN.scr (the next free
//     number): the same keystrokes with each carriage return as a line end and
//     the cancel character left out, blanks kept.  A job runs from the first
//     execute after the previous job ended to EndJob().
// Both files are GBK with CR LF line ends, in the working folder.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The most bytes (GBK) one DDE execute carries.
inline constexpr std::size_t kDdeExecuteMax = 259;

// Cuts a UTF-8 text into pieces of at most maxBytes GBK bytes each, never
// inside a character.  Joined, the pieces are the text.  An empty text gives
// one empty piece.
std::vector<std::string> SplitForExecute(std::string_view utf8, std::size_t maxBytes = kDdeExecuteMax);

// A text in the escaped command notation: carriage return "\r", code 3
// "\003", double quote "\"", backslash "\\", any other control character as
// a backslash and three octal digits.  Works on UTF-8 text (whose multi-byte
// characters never hold an ASCII byte).
std::string CommandNotation(std::string_view text);

class DdeClientConv {
 public:
  virtual ~DdeClientConv() = default;

  // Service and topic of the conversation; the application that is started
  // when the service does not answer.
  void SetLink(std::string service, std::string topic) {
    service_ = std::move(service);
    topic_ = std::move(topic);
  }
  const std::string& DdeService() const { return service_; }
  const std::string& DdeTopic() const { return topic_; }
  void setServiceApplication(std::string app) { application_ = std::move(app); }
  const std::string& ServiceApplication() const { return application_; }

  // Opens the conversation.  True when the other side answered; the AutoCAD
  // device does not look at the result.
  virtual bool OpenLink() = 0;

  // Sends one command text (at most kDdeExecuteMax GBK bytes) and goes on
  // without waiting for it to be carried out.  The result says only whether
  // the execute was handed over.
  virtual bool ExecuteMacro(std::string_view text) = 0;

  // Sends `text`, which has AutoCAD load the AutoLISP file whose content is
  // `lispSource` (UTF-8, the file as written).  The file is rewritten for
  // every batch, so a record meant for replay keeps the source at this place.
  virtual bool ExecuteLoad(std::string_view text, std::string_view lispSource) {
    (void)lispSource;
    return ExecuteMacro(text);
  }

  // The output job that began with the first execute since the last call has
  // ended.
  virtual void EndJob() {}

 private:
  std::string service_;
  std::string topic_;
  std::string application_;
};

// The conversation in use (the main window's DdeClient).  Installing returns
// the previous one; installing none puts back a ScriptFileConversation.
DdeClientConv& DdeClient();
std::unique_ptr<DdeClientConv> InstallDdeClient(std::unique_ptr<DdeClientConv> conv);

// The stand-in for AutoCAD described above.  With an empty folder the files go
// to the working folder (DataPath).
class ScriptFileConversation : public DdeClientConv {
 public:
  explicit ScriptFileConversation(std::filesystem::path folder = {});
  ~ScriptFileConversation() override;

  bool OpenLink() override;
  bool ExecuteMacro(std::string_view text) override;
  bool ExecuteLoad(std::string_view text, std::string_view lispSource) override;
  void EndJob() override;

  // The script of the job in progress (empty while none is), and of the last
  // job ended.
  const std::filesystem::path& CurrentScript() const { return script_; }
  const std::filesystem::path& LastScript() const { return lastScript_; }
  std::filesystem::path TranscriptPath() const;

  static constexpr const char* kTranscriptName = "acad-transcript.txt";

 private:
  std::filesystem::path PathOf(const std::string& name) const;
  void Transcribe(std::string_view utf8);
  void AppendToScript(std::string_view gbk);

  std::filesystem::path folder_;
  std::filesystem::path script_;
  std::filesystem::path lastScript_;
};

}  // namespace platform
