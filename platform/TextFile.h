#pragma once
// Text files in the manner of the run-time library's text-file I/O.
//
// Files are GBK with CR LF line ends; texts handed in and out are UTF-8.  Every
// failure (missing file, read or write error, a number that does not parse,
// bytes that are not GBK) is thrown as platform::FileError naming the file.
// Files are closed by the destructor, so a command that stops on an error
// leaves nothing open.
//
// Reading works on the file's bytes:
//   - ReadToken skips bytes up to 32 (blanks, tabs, line ends), collects the
//     bytes above 32 and consumes the one delimiter after them.  A GBK
//     character is two bytes above 32, so it is part of a token.
//   - ReadInt / ReadReal skip bytes up to 32, then read one number up to the
//     next byte up to 32, which is left in place (a ReadLine afterwards gives
//     the rest of that line).  Something that is not a number, or the end of
//     the file where a number is expected, is an error.
//   - ReadLine gives the bytes up to the line end (LF, with a CR before it
//     dropped) and moves past it; at the end of the file it gives "".

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/FileReplacement.h"

namespace platform {

class TextReader {
 public:
  // Opens the file and reads it whole (the program's text files are small).
  explicit TextReader(std::string path);

  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  const std::string& path() const noexcept { return path_; }

  // True when no byte is left.
  bool Eof() const noexcept { return pos_ >= data_.size(); }
  // True when only bytes up to 32 are left (the run-time library's SeekEof).
  bool SeekEof() const noexcept;

  // The next token as UTF-8; "" at the end of the file.
  std::string ReadToken();
  // The next token as the file's own bytes (no conversion).
  std::string ReadTokenBytes();
  // Reads tokens until one equals key byte for byte (key given in UTF-8);
  // true when found, the file then standing just after the key's delimiter.
  bool FindToken(std::string_view key);

  int ReadInt();
  double ReadReal();

  // The rest of the current line as UTF-8, without its line end.
  std::string ReadLine();

 private:
  [[noreturn]] void Fail(FileErrorKind kind, std::string detail = {}) const;
  void SkipBlanks() noexcept;
  std::string_view NumberText();
  std::string Utf8(std::string_view gbk) const;

  std::string path_;
  std::string data_;
  std::size_t pos_ = 0;
};

// A file written anew goes to a temporary beside it (platform/FileReplacement.h)
// and takes the old file's place only when all of it was written and closed
// without error: a failed write leaves the old file as it was.  An appended
// file is written in place.
class TextWriter {
 public:
  enum class Mode { Rewrite, Append };

  // Starts the new file (the old one stays until Close), or opens the file
  // for appending.
  explicit TextWriter(std::string path, Mode mode = Mode::Rewrite);
  ~TextWriter();

  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  const std::string& path() const noexcept { return path_; }

  // Writes UTF-8 text as GBK; WriteLine ends it with CR LF.
  void Write(std::string_view utf8);
  void WriteLine(std::string_view utf8 = {});
  // Writes bytes as they are (already GBK).
  void WriteBytes(std::string_view bytes);

  // Flushes and closes; a write failure is thrown here at the latest.  A new
  // file then replaces the old one.  The destructor closes quietly when Close
  // was not called, and a new file then replaces nothing.
  void Close();
  // Close in two steps, for files that replace their old ones together:
  // Finish writes and closes the new file (throwing as Close does), Commit
  // puts it in the old one's place.  An appended file is done by Finish.
  void Finish();
  void Commit();

 private:
  std::string path_;
  std::unique_ptr<FileReplacement> replacement_;  // Rewrite
  std::FILE* file_ = nullptr;
};

}  // namespace platform
