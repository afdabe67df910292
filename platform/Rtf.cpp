/*
 * Extracts the plain text of an RTF document as UTF-8 paragraphs. Reader walks the bytes once,
 * saving its state at each opening brace and restoring it at the closing one, so what a group sets
 * ends with the group. Text bytes gather as GBK in bytes_, flush() converts them into text_, and
 * endParagraph() moves text_ to the result. Characters given by Unicode number go straight into
 * text_, so bytes_ must be flushed before them to keep the order.
 */
#include "platform/Rtf.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Gbk.h"

namespace platform {
namespace {

// Groups whose content is not document text.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kSkipped[] = {
      "fonttbl", "colortbl", "stylesheet", "info",     "pict",      "object",     "header",
      "footer",  "headerl",  "headerr",    "footerl",  "footerr",   "footnote",   "listtable",
      "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
      "latentstyles", "datastore", "filetbl", "revtbl", "pgdsctbl", "field", "fldinst"};
  for (auto s : kSkipped)
    if (word == s) return true;
  return false;
}

// Writes one code point as one to four UTF-8 bytes: U+2014 becomes E2 80 94. The caller must keep
// surrogates and values above 0x10FFFF out.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Gives -1 for a character that is no hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

class Reader {
 public:
  Reader(const std::string& rtf, const std::string& name) : s_(rtf), name_(name) {}

  std::vector<std::string> run() {
    std::size_t start = s_.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || s_.compare(start, 5, "{\\rtf") != 0)
      throw FileError(FileErrorKind::InvalidInput, name_, "不是RTF文件");
    pos_ = start;
    while (pos_ < s_.size()) {
      char c = s_[pos_++];
      switch (c) {
        case '{':
          stack_.push_back(state_);
          // The inner group inherits skip and the fallback count, but a \* applies just to the
          // group it stands in.
          state_.ignorable = false;
          break;
        case '}':
          // A closing brace too many is ignored.
          if (!stack_.empty()) {
            state_ = stack_.back();
            stack_.pop_back();
          }
          break;
        case '\\': control(); break;
        case '\r':
        case '\n': break;
        default: byte(c); break;
      }
    }
    // Text after the last paragraph mark still counts, but an empty rest adds no paragraph.
    endParagraph(false);
    return paragraphs_;
  }

 private:
  struct State {
    bool skip = false;       // inside a group that is not text
    bool ignorable = false;  // \* seen: skip the group if its destination is unknown
    int unicodeSkip = 1;     // \ucN: fallback characters after \uN
  };

  void byte(char c) {
    if (state_.skip) return;
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    bytes_ += c;
  }

  // Converts whole stretches, because a GBK character may take two bytes that arrive as two
  // separate \'xx codes.
  void flush() {
    if (bytes_.empty()) return;
    try {
      text_ += FromGbk(bytes_);
    } catch (const EncodingError&) {
      throw FileError(FileErrorKind::Encoding, name_);
    }
    bytes_.clear();
  }

  void endParagraph(bool always) {
    flush();
    if (always || !text_.empty()) paragraphs_.push_back(std::move(text_));
    text_.clear();
    // The position refers to the text just handed over and would be wrong in the next paragraph.
    highAt_ = std::string::npos;
  }

  void control() {
    if (pos_ >= s_.size()) return;
    char c = s_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      switch (c) {
        case '\'': {
          int hi = pos_ < s_.size() ? HexDigit(s_[pos_]) : -1;
          int lo = pos_ + 1 < s_.size() ? HexDigit(s_[pos_ + 1]) : -1;
          // Just the quote has been consumed here, so what follows is read as ordinary input.
          if (hi < 0 || lo < 0) return;
          pos_ += 2;
          byte(static_cast<char>(hi * 16 + lo));
          return;
        }
        case '*': state_.ignorable = true; return;
        case '~': byte(' '); return;
        case '_': byte('-'); return;
        case '\r':
        case '\n':
          // A backslash at the end of a line acts like \par.
          if (!state_.skip) endParagraph(true);
          return;
        case '\\':
        case '{':
        case '}': byte(c); return;
        default: return;  // \- (optional hyphen), \| and others: nothing
      }
    }
    std::size_t b = pos_;
    while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    std::string_view word(s_.data() + b, pos_ - b);
    bool hasParam = false;
    long param = 0;
    bool negative = false;
    if (pos_ < s_.size() && s_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
      hasParam = true;
      if (param < 1000000000L) param = param * 10 + (s_[pos_] - '0');
      ++pos_;
    }
    if (negative) param = -param;
    if (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word

    // Tested before the skip checks, since binary data in a skipped group may hold braces that
    // would upset the group stack. A length past the end just ends the loop in run().
    if (word == "bin" && hasParam) {  // binary data: skipped whole
      pos_ += static_cast<std::size_t>(std::max(0L, param));
      return;
    }
    // After \* the next control word marks the group as skipped, whichever word it is. The closing
    // brace brings back the outer state and ends the skipping.
    if (IsSkippedDestination(word) || state_.ignorable) {
      state_.skip = true;
      state_.ignorable = false;
      return;
    }
    if (state_.skip) return;
    pendingSkip_ = 0;
    if (word == "par" || word == "line" || word == "page" || word == "sect" || word == "row") {
      endParagraph(true);
    } else if (word == "tab" || word == "cell") {
      byte('\t');
    } else if (word == "uc" && hasParam) {
      state_.unicodeSkip = static_cast<int>(std::max(0L, param));
    } else if (word == "u" && hasParam) {
      flush();
      // N is written as a signed 16-bit number, so -10179 stands for 55357, which is 0xD83D.
      unicode(param < 0 ? param + 65536 : param);
      pendingSkip_ = state_.unicodeSkip;
    } else if (word == "emdash") {
      flush();
      text_ += "—";
    } else if (word == "endash") {
      flush();
      text_ += "–";
    } else if (word == "lquote" || word == "rquote") {
      byte('\'');
    } else if (word == "ldblquote" || word == "rdblquote") {
      byte('"');
    }
    // Every other control word (formatting) is skipped.
  }

  // One \uN character.  A character beyond the 16 bits comes as two (a
  // surrogate pair); what is no character at all becomes U+FFFD, so the text
  // stays valid UTF-8.
  void unicode(long cp) {
    constexpr char32_t kReplacement = 0xFFFD;
    const bool high = cp >= 0xD800 && cp <= 0xDBFF, low = cp >= 0xDC00 && cp <= 0xDFFF;
    // U+FFFD takes 3 bytes, so this holds only if nothing was added since the first half. For
    // 0xD83D then 0xDE00 the sum is 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (low && highAt_ != std::string::npos && highAt_ + 3 == text_.size()) {
      text_.resize(highAt_);  // the pair's first half stood as U+FFFD until now
      AppendUtf8(text_, 0x10000 + ((high_ - 0xD800) << 10) + (static_cast<char32_t>(cp) - 0xDC00));
      highAt_ = std::string::npos;
      return;
    }
    // Remembers where a first half is about to be written as U+FFFD; if no second half follows,
    // that replacement stays.
    highAt_ = high ? text_.size() : std::string::npos;
    high_ = high ? static_cast<char32_t>(cp) : 0;
    AppendUtf8(text_, high || low || cp < 0 || cp > 0x10FFFF ? kReplacement : static_cast<char32_t>(cp));
  }

  // References to the caller's strings, which must outlive the reader.
  const std::string& s_;
  const std::string& name_;
  std::size_t highAt_ = std::string::npos;  // where a surrogate pair's first half stands in text_
  char32_t high_ = 0;
  std::size_t pos_ = 0;
  State state_;
  std::vector<State> stack_;
  int pendingSkip_ = 0;
  std::string bytes_;  // GBK bytes of the text not yet converted
  std::string text_;   // UTF-8 text of the current paragraph
  std::vector<std::string> paragraphs_;
};

}  // namespace

std::vector<std::string> RtfParagraphs(const std::string& rtf, const std::string& name) {
  return Reader(rtf, name).run();
}

}  // namespace platform
