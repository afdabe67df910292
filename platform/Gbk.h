#pragma once
// Text encoding at the program's boundary.
//
// Inside the program every text is UTF-8.  Files, the AutoCAD link and every
// fixed byte limit (record fields, model names, command lengths) are GBK
// (code page 936); these routines convert at that boundary.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 -> GBK.  Throws EncodingError for a character GBK cannot hold or for
// malformed UTF-8.
std::string ToGbk(std::string_view utf8);

// GBK -> UTF-8.  Throws EncodingError for invalid GBK bytes (never a silent
// replacement character).
std::string FromGbk(std::string_view gbk);

// Length of a UTF-8 text in GBK bytes.
std::size_t GbkLength(std::string_view utf8);

// The longest prefix of a UTF-8 text whose GBK form has at most maxBytes
// bytes; a character is never split.
std::string CutToGbkBytes(std::string_view utf8, std::size_t maxBytes);

// The longest prefix of a GBK byte string of at most maxBytes bytes that
// ends on a character boundary.
std::string_view CutGbkBytes(std::string_view gbk, std::size_t maxBytes);

}  // namespace platform
