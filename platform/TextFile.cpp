/*
 * Loads a GBK text file whole and hands out tokens, numbers and lines from it, and writes UTF-8
 * text back as GBK. The reading methods share the bytes in data_ and one position, pos_, so each
 * call goes on where the last one stopped; text is cut out as bytes first and converted
 * afterwards. The writer sends its bytes either to the file itself or to a stream borrowed from a
 * FileReplacement. Closing has two steps, Finish and then the replacement's Commit, and Close runs
 * both.
 */
#include "platform/TextFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <cctype>

#include "platform/Gbk.h"

namespace platform {
namespace {

// The parameter is unsigned so that GBK bytes from 128 up, negative in a signed char, do not count
// as blanks.
bool IsBlank(unsigned char c) { return c <= 32; }

FileErrorKind OpenErrorKind(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return FileErrorKind::NotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return FileErrorKind::AccessDenied;
    default: return FileErrorKind::ReadFailed;
  }
}

}  // namespace

// ---------------------------------------------------------------- reading

TextReader::TextReader(std::string path) : path_(std::move(path)) {
  std::FILE* f = std::fopen(path_.c_str(), "rb");
  if (!f) Fail(OpenErrorKind(errno));
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data_.append(buf, n);
  bool bad = std::ferror(f) != 0;
  // Kept before fclose, which may change errno.
  int err = errno;
  std::fclose(f);
  // Reading a directory opens fine and fails on the first read.
  if (bad) Fail(err == EISDIR ? FileErrorKind::AccessDenied : FileErrorKind::ReadFailed);
}

void TextReader::Fail(FileErrorKind kind, std::string detail) const {
  throw FileError(kind, path_, std::move(detail));
}

// Turns a conversion error into a FileError that names this file.
std::string TextReader::Utf8(std::string_view gbk) const {
  try {
    return FromGbk(gbk);
  } catch (const EncodingError&) {
    Fail(FileErrorKind::Encoding);
  }
}

// Looks ahead without moving pos_. With only a final CR LF left, this gives true while Eof() is
// still false.
bool TextReader::SeekEof() const noexcept {
  for (std::size_t i = pos_; i < data_.size(); ++i)
    if (!IsBlank(data_[i])) return false;
  return true;
}

void TextReader::SkipBlanks() noexcept {
  while (pos_ < data_.size() && IsBlank(data_[pos_])) ++pos_;
}

// Only one delimiter byte is taken: in "ab\r\ncd" the token is "ab" and pos_ then stands on the
// LF, so a ReadLine next gives "".
std::string TextReader::ReadTokenBytes() {
  SkipBlanks();
  std::size_t start = pos_;
  while (pos_ < data_.size() && !IsBlank(data_[pos_])) ++pos_;
  std::string token = data_.substr(start, pos_ - start);
  if (pos_ < data_.size()) ++pos_;  // the delimiter
  return token;
}

std::string TextReader::ReadToken() { return Utf8(ReadTokenBytes()); }

// Compares GBK bytes, so tokens passed over are not converted and cannot raise an encoding error.
// A search that fails has used up the rest of the file, except for a key that GBK cannot hold,
// which returns before reading.
bool TextReader::FindToken(std::string_view key) {
  std::string want;
  try {
    want = ToGbk(key);
  } catch (const EncodingError&) {
    return false;  // a key GBK cannot hold stands in no GBK file
  }
  while (!Eof()) {
    std::string token = ReadTokenBytes();
    // Blanks at the end of the file give an empty token; it must not match an empty key.
    if (!token.empty() && token == want) return true;
  }
  return false;
}

// The view points into data_, which stays unchanged after the constructor. It holds at least one
// byte, since the end of the file throws.
std::string_view TextReader::NumberText() {
  SkipBlanks();
  if (Eof()) Fail(FileErrorKind::ReadFailed, "读数时已到文件末尾");
  std::size_t start = pos_;
  while (pos_ < data_.size() && !IsBlank(data_[pos_])) ++pos_;
  return std::string_view(data_).substr(start, pos_ - start);
}

// from_chars refuses a leading plus, so it is removed first: "+12" gives 12. "12.5" fails because
// parsing stops at the point, and a value too large for int fails through ec. pos_ has already
// passed the text when this throws.
int TextReader::ReadInt() {
  std::string_view text = NumberText();
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const char* end = digits.data() + digits.size();
  auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  // from_chars takes a leading minus only; "+-5" and "--5" are refused.
  if (digits.empty() || (text.size() != digits.size() && digits.front() == '-') || ec != std::errc() ||
      ptr != end)
    Fail(FileErrorKind::InvalidInput, Utf8(CutGbkBytes(text, 32)));
  return value;
}

// The sign is taken off first and put back at the end: "-.5" is parsed as ".5" and returned as
// -0.5. A second sign fails the test of the first character, and a value out of range fails
// through ec.
double TextReader::ReadReal() {
  std::string_view text = NumberText();
  std::string_view body = text;
  bool negative = false;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // Digits with at most one decimal point and an optional exponent; at least
  // one digit before or after the point.  No "inf", "nan" or hexadecimal.
  bool ok = !body.empty() && (std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.');
  double value = 0;
  if (ok) {
    const char* end = body.data() + body.size();
    auto [ptr, ec] = std::from_chars(body.data(), end, value, std::chars_format::general);
    ok = ec == std::errc() && ptr == end;
  }
  if (!ok) Fail(FileErrorKind::InvalidInput, Utf8(CutGbkBytes(text, 32)));
  return negative ? -value : value;
}

std::string TextReader::ReadLine() {
  std::size_t start = pos_;
  std::size_t end = data_.find('\n', pos_);
  if (end == std::string::npos) {
    end = data_.size();
    pos_ = end;
  } else {
    pos_ = end + 1;
  }
  std::size_t stop = end;
  // Without the test against start, a CR already consumed by ReadToken would be seen here, stop
  // would fall below start and the length would wrap round.
  if (stop > start && data_[stop - 1] == '\r') --stop;
  return Utf8(std::string_view(data_).substr(start, stop - start));
}

// ---------------------------------------------------------------- writing

TextWriter::TextWriter(std::string path, Mode mode) : path_(std::move(path)) {
  if (mode == Mode::Rewrite) {
    replacement_ = std::make_unique<FileReplacement>(path_);
    // The stream stays the replacement's own; the destructor therefore leaves it alone.
    file_ = replacement_->stream();
    return;
  }
  file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) {
    int err = errno;
    throw FileError(err == ENOENT || err == ENOTDIR ? FileErrorKind::NotFound : FileErrorKind::AccessDenied,
                    path_);
  }
}

TextWriter::~TextWriter() {
  // A new file not closed is dropped with its replacement.
  if (file_ && !replacement_) std::fclose(file_);
}

void TextWriter::WriteBytes(std::string_view bytes) {
  if (!file_) throw FileError(FileErrorKind::WriteFailed, path_, "文件未打开");
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
    throw FileError(FileErrorKind::WriteFailed, path_);
}

// The whole text is converted before a byte is written, so text that GBK cannot hold leaves no
// part of itself in the file.
void TextWriter::Write(std::string_view utf8) {
  std::string gbk;
  try {
    gbk = ToGbk(utf8);
  } catch (const EncodingError&) {
    throw FileError(FileErrorKind::Encoding, path_, "文字无法以 GBK 保存");
  }
  WriteBytes(gbk);
}

void TextWriter::WriteLine(std::string_view utf8) {
  Write(utf8);
  WriteBytes("\r\n");
}

void TextWriter::Finish() {
  if (replacement_) {
    file_ = nullptr;
    replacement_->Close();
    return;
  }
  if (!file_) return;
  std::FILE* f = file_;
  // Cleared before closing, so that the destructor does not close the file again if this throws.
  file_ = nullptr;
  // ferror also reports a failure left by an earlier write; fclose runs whatever the outcome.
  bool bad = std::fflush(f) != 0 || std::ferror(f) != 0;
  if (std::fclose(f) != 0) bad = true;
  if (bad) throw FileError(FileErrorKind::WriteFailed, path_);
}

void TextWriter::Commit() {
  // If this throws, the replacement is not committed.
  Finish();
  if (replacement_) replacement_->Commit();
}

void TextWriter::Close() { Commit(); }

}  // namespace platform
