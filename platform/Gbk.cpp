/*
 * Converts text between UTF-8 and GBK through iconv and trims text to a GBK byte budget without
 * splitting a character. Pure ASCII skips iconv; other text goes through one converter, which
 * throws EncodingError on failure. Trimming UTF-8 means converting to GBK, cutting there and
 * converting back.
 */
#include "platform/Gbk.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "platform/Errors.h"

namespace platform {
namespace {

// One iconv conversion.  The descriptors are opened per call: conversions
// happen at file and link boundaries, never in a drawing loop.
std::string Convert(std::string_view in, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw EncodingError(std::string("iconv cannot convert ") + from + " to " + to);
  }
  std::string out;
  std::vector<char> buf(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buf.data();
    std::size_t dstLeft = buf.size();
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), dst - buf.data());
    // E2BIG only means buf is full: iconv has advanced src and srcLeft, so the next pass resumes
    // there.
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      iconv_close(cd);
      throw EncodingError(std::string("text is not valid ") + from + " or has no " + to +
                          " form at byte " + std::to_string(in.size() - srcLeft));
    }
  }
  iconv_close(cd);
  return out;
}

bool IsAscii(std::string_view s) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and pass the test.
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert(utf8, "UTF-8", "GBK");
}

std::string FromGbk(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  return Convert(gbk, "GBK", "UTF-8");
}

std::size_t GbkLength(std::string_view utf8) { return ToGbk(utf8).size(); }

std::string_view CutGbkBytes(std::string_view gbk, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < gbk.size()) {
    // A GBK lead byte (0x81..0xFE) starts a two-byte character.
    std::size_t len = static_cast<unsigned char>(gbk[i]) >= 0x81 ? 2 : 1;
    // With maxBytes 2, "a" plus a two-byte character stops at i = 1, since 1 + 2 > 2.
    if (i + len > maxBytes || i + len > gbk.size()) break;
    i += len;
  }
  return gbk.substr(0, i);
}

std::string CutToGbkBytes(std::string_view utf8, std::size_t maxBytes) {
  // The ToGbk temporary outlives the view cut from it, until FromGbk returns.
  return FromGbk(CutGbkBytes(ToGbk(utf8), maxBytes));
}

}  // namespace platform
