#pragma once
// Whole binary files (pictures, rich texts).

#include <string>

namespace platform {

// All bytes of a file.  Throws platform::FileError: NotFound when it does not
// exist, AccessDenied when it cannot be opened, ReadFailed on a read error.
std::string ReadFileBytes(const std::string& path);

}  // namespace platform
