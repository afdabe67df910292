/*
 * Filters text byte by byte for AutoCAD, either only dropping control bytes or also escaping what
 * an AutoLISP string would interpret.
 */
#include "platform/AutoLisp.h"

namespace platform {
namespace {

bool IsControl(char ch) {
  // Where char is signed, bytes from 0x80 up would compare below 0x20 and Chinese text would be
  // dropped.
  const auto c = static_cast<unsigned char>(ch);
  return c < 0x20 || c == 0x7f;
}

}  // namespace

std::string DropControlChars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text)
    if (!IsControl(ch)) out += ch;
  return out;
}

std::string LispString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 4);
  for (char ch : text) {
    if (IsControl(ch)) continue;
    if (ch == '\\' || ch == '"') out += '\\';
    out += ch;
  }
  return out;
}

}  // namespace platform
