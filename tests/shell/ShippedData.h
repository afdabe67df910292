#pragma once
// The shipped reference files (configuration, turnouts, support models,
// section pictures) copied into a test's folder, which becomes the
// program's working folder.

#include <filesystem>
#include <string>

#include "platform/WorkDir.h"
#include "support/TempDir.h"

namespace testing_support {

inline void UseShippedData(const TempDir& Dir) {
  for (const auto& entry : std::filesystem::directory_iterator(QUVANE_DATA_DIR))
    std::filesystem::copy_file(entry.path(), Dir.file(entry.path().filename().string()));
  platform::SetWorkDir(Dir.path());
}

}  // namespace testing_support
