/*
 * Pins down how command text for a drawing program is cut, escaped and recorded. Text is UTF-8 in
 * memory and GBK on disk, so lengths are counted in GBK bytes and files are compared as raw bytes.
 * The conversation tests send macros and read back two records: a transcript with one escaped line
 * per piece sent, and a script per job with the plain input lines. EndJob closes a job, and the
 * next macro starts the following script.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/AutoLisp.h"
#include "platform/DdeClient.h"
#include "platform/Gbk.h"
#include "support/TempDir.h"

using namespace platform;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the CR LF pairs as they are on disk, which the byte-for-byte comparisons
// depend on. A file that cannot be opened reads as empty.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(DdeSplit, PiecesKeepTheLimitAndNeverSplitACharacter) {
  const std::string latin(600, 'x');
  std::string chinese;
  for (int i = 0; i < 200; ++i) chinese += "断";  // 400 GBK bytes
  const std::string mixed = "a" + chinese;          // odd offset: the cut must back off

  for (const std::string& text : {latin, chinese, mixed}) {
    auto pieces = SplitForExecute(text);
    std::string joined;
    for (const auto& p : pieces) {
      EXPECT_LE(GbkLength(p), kDdeExecuteMax);
      EXPECT_NO_THROW(ToGbk(p));
      joined += p;
    }
    EXPECT_EQ(joined, text);
    // Division rounded up: with a limit of 259, 600 bytes need 3 pieces and 400 or 401 need 2.
    EXPECT_EQ(pieces.size(), (GbkLength(text) + kDdeExecuteMax - 1) / kDdeExecuteMax);
  }
  EXPECT_EQ(GbkLength(SplitForExecute(mixed)[0]), 259u);   // "a" + 129 characters
  EXPECT_EQ(GbkLength(SplitForExecute(chinese)[0]), 258u); // 129 characters, not 129.5
  // Empty text still gives one piece, where the division above would give none.
  EXPECT_EQ(SplitForExecute("").size(), 1u);
  EXPECT_EQ(SplitForExecute(std::string(259, 'y')).size(), 1u);
  EXPECT_EQ(SplitForExecute(std::string(260, 'y')).size(), 2u);
}

TEST(DdeNotation, WritesTheFourEscapesAndOctalForOtherControls) {
  EXPECT_EQ(CommandNotation("\003pline 1.000,2.000\r"), "\\003pline 1.000,2.000\\r");
  // The input holds two backslashes; each is doubled, so the notation has four.
  EXPECT_EQ(CommandNotation("(load \"c:\\\\whz.lsp\")\r"), "(load \\\"c:\\\\\\\\whz.lsp\\\")\\r");
  EXPECT_EQ(CommandNotation("a\nb\tc"), "a\\012b\\011c");
  EXPECT_EQ(CommandNotation("断面"), "断面");
}

TEST(AutoLispSafety, UserTextCannotLeaveItsString) {
  struct Case {
    std::string text, lisp, plain;
  };
  const Case cases[] = {
      {"断面1-1", "断面1-1", "断面1-1"},
      {"a\"b", "a\\\"b", "a\"b"},
      {"c:\\dwg\\sub01", "c:\\\\dwg\\\\sub01", "c:\\dwg\\sub01"},
      {"x\")(command \"erase\" \"all\" \"\")(\"", "x\\\")(command \\\"erase\\\" \\\"all\\\" \\\"\\\")(\\\"",
       "x\")(command \"erase\" \"all\" \"\")(\""},
      {"ab\rquit\r\003c", "abquitc", "abquitc"},
      {std::string("t\x7f\n\tz"), "tz", "tz"},
  };
  // LispString drops control characters and puts a backslash before quotes and backslashes;
  // DropControlChars only drops. Without its carriage returns, "quit" stays part of the text
  // instead of becoming an input line.
  for (const auto& c : cases) {
    EXPECT_EQ(LispString(c.text), c.lisp) << c.text;
    EXPECT_EQ(DropControlChars(c.text), c.plain) << c.text;
  }
}

TEST(ScriptFileConversation, WritesTranscriptAndOneScriptPerJob) {
  TempDir tmp;
  ScriptFileConversation conv(tmp.path());
  conv.SetLink("AutoCAD.r14.DDE", "system");
  EXPECT_TRUE(conv.OpenLink());

  EXPECT_TRUE(conv.ExecuteMacro("\003limits\r0.000,0.000\r420.000,297.000\rzoom\rall\r"));
  // These three calls make one input line: the script joins them until a carriage return ends it,
  // while the transcript gives each call its own line.
  conv.ExecuteMacro("(command \"Layer\" \"New\" \"");
  conv.ExecuteMacro("white,");
  conv.ExecuteMacro("Phantom\")\r\r");
  conv.ExecuteMacro("text 1.000,2.000\r0.700\r0.000\rA 1\r\003");
  // The transcript gets the load expression, the script gets the Lisp source itself.
  conv.ExecuteLoad("(load \"c:\\\\whz.lsp\")\r",
                   "(defun c:whz()\r\n(command \"text\" \" 1.0, 2.0\" \"2.8\" \"0.0\" \"断面\")\r\n)\r\n");
  conv.ExecuteMacro("Whz\r");
  const fs::path first = conv.CurrentScript();
  conv.EndJob();
  EXPECT_EQ(conv.LastScript(), first);
  EXPECT_TRUE(conv.CurrentScript().empty());
  conv.ExecuteMacro("\003limits\r");
  conv.EndJob();

  EXPECT_EQ(first.filename(), "acad-job-001.scr");
  EXPECT_EQ(conv.LastScript().filename(), "acad-job-002.scr");

  const std::string script = ReadBytes(first);
  EXPECT_EQ(script.find('\003'), std::string::npos);
  // Carriage returns have become CR LF and \003 is gone; the doubled return after the Layer
  // command leaves an empty line.
  EXPECT_EQ(script,
            "limits\r\n0.000,0.000\r\n420.000,297.000\r\nzoom\r\nall\r\n"
            "(command \"Layer\" \"New\" \"white,Phantom\")\r\n\r\n"
            "text 1.000,2.000\r\n0.700\r\n0.000\r\nA 1\r\n" +
                ToGbk("(defun c:whz()\r\n(command \"text\" \" 1.0, 2.0\" \"2.8\" \"0.0\" \"断面\")\r\n)\r\n") +
                "Whz\r\n");
  EXPECT_EQ(ReadBytes(conv.LastScript()), "limits\r\n");

  const std::string transcript = ReadBytes(conv.TranscriptPath());
  EXPECT_EQ(transcript,
            "\\003limits\\r0.000,0.000\\r420.000,297.000\\rzoom\\rall\\r\r\n"
            "(command \\\"Layer\\\" \\\"New\\\" \\\"\r\n"
            "white,\r\n"
            "Phantom\\\")\\r\\r\r\n"
            "text 1.000,2.000\\r0.700\\r0.000\\rA 1\\r\\003\r\n"
            "(load \\\"c:\\\\\\\\whz.lsp\\\")\\r\r\n"
            "Whz\\r\r\n"
            "\\003limits\\r\r\n");

  // A script of an earlier run is never overwritten.
  ScriptFileConversation again(tmp.path());
  // A new conversation in the same folder goes on after the scripts 001 and 002 it finds there.
  again.ExecuteMacro("zoom\r");
  EXPECT_EQ(again.CurrentScript().filename(), "acad-job-003.scr");
}

TEST(ScriptFileConversation, LongTextIsSplitInTranscriptAndWholeInScript) {
  TempDir tmp;
  ScriptFileConversation conv(tmp.path());
  std::string text = "text 0.000,0.000\r0.700\r0.000\r";
  for (int i = 0; i < 150; ++i) text += "巷";
  text += "\r\003";
  conv.ExecuteMacro(text);
  conv.EndJob();

  const std::string transcript = ReadBytes(conv.TranscriptPath());
  int lines = 0;
  for (std::size_t pos = 0, next; (next = transcript.find("\r\n", pos)) != std::string::npos; pos = next + 2) {
    ++lines;
    EXPECT_LE(transcript.substr(pos, next - pos).size(), kDdeExecuteMax + 20);  // escapes widen a little
    EXPECT_NO_THROW(FromGbk(transcript.substr(pos, next - pos)));
  }
  // The commands take 29 bytes, so 115 characters fill the first piece to 259; the other 35 with
  // the closing return and \003 make 72.
  EXPECT_EQ(lines, 2);

  // A character whose second GBK byte is a backslash stays one character.
  conv.ExecuteMacro("text 0,0\r1\r0\r乗\\\r");
  const std::string last = ReadBytes(conv.TranscriptPath()).substr(transcript.size());
  EXPECT_EQ(last, ToGbk("text 0,0\\r1\\r0\\r乗\\\\\\r") + "\r\n");
  // The macro above opened a new script, but no job has ended since, so LastScript still names the
  // one with the long text.
  std::string whole;
  for (int i = 0; i < 150; ++i) whole += "巷";
  EXPECT_EQ(ReadBytes(conv.LastScript()), "text 0.000,0.000\r\n0.700\r\n0.000\r\n" + ToGbk(whole) + "\r\n");
}
