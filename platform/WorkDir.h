#pragma once
// The working folder: where the program finds its reference files (dc.dat,
// jcd.dat, the support models, VORN.ini, ...) and writes its own.
//
// It is the current directory unless SetWorkDir names another one (tests point
// it at a temporary folder).

#include <string>
#include <string_view>

namespace platform {

// The path of a file in the working folder.  A name that is already an
// absolute path is returned unchanged.
std::string DataPath(std::string_view name);

// Sets the working folder; an empty text returns to the current directory.
void SetWorkDir(std::string dir);

// The folder set by SetWorkDir; empty for the current directory.
const std::string& WorkDir();

}  // namespace platform
