#pragma once
// Reading rich-text files (RTF) as plain paragraphs.
//
// The help texts the program shows are RTF files written by a word processor
// for the Chinese code page: text in GBK, non-ASCII bytes mostly as \'hh
// escapes.  Only the text is kept: one line per paragraph (\par, \line, \page,
// \sect, \row), tabs as tab characters, \uN characters taken; fonts, colours,
// pictures and every other group or control word that is not text are skipped.

#include <string>
#include <vector>

namespace platform {

// The paragraphs of an RTF document, in UTF-8.  `name` names the file in a
// platform::FileError (thrown for text that is not GBK, or no RTF at all).
std::vector<std::string> RtfParagraphs(const std::string& rtf, const std::string& name);

}  // namespace platform
