#pragma once
// Safe texts for AutoCAD.
//
// Texts that come from the user (drawing labels, block and drawing names) end
// up inside AutoLISP strings and on AutoCAD's command line.  A backslash or a
// double quote would end or bend an AutoLISP string and let the rest run as
// AutoLISP; a carriage return or a cancel character would end a command and
// start another.  These routines make such a text inert.

#include <string>
#include <string_view>

namespace platform {

// The text without control characters (codes 0 to 31 and 127), the form in
// which it may be typed at a prompt.
std::string DropControlChars(std::string_view text);

// The body of an AutoLISP string literal holding the text: control characters
// dropped, backslash and double quote escaped.  The caller adds the quotes.
std::string LispString(std::string_view text);

}  // namespace platform
