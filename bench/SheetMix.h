#pragma once
// What the sheet benchmarks share: the mix of stored drawings a mine plan's
// sheet holds, a working folder with the turnouts of the mix, and a drawing
// of the mix stored at a place of its own.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "kernel/VORNComm.h"
#include "kernel/VornList.h"
#include "platform/WorkDir.h"
#include "shell/VORNmain.h"
#include "support/StoredDrawings.h"

namespace bench_support {

using testing_support::StoredDesign;

// The mix of a sheet, repeated: what a mine plan's sheet holds.
inline const StoredDesign kMix[] = {
    {"road", 3},          {"double road", 4, dpPlan, -1}, {"turnout line", 5},  {"crossover", 7},
    {"curve", 8},         {"junction", 9},                {"junction", 10, dpPlan, -1},
    {"junction", 11},     {"junction", 12},               {"junction", 15},     {"junction", 16},
    {"label", 9, dpSummaryTable},                         {"size table", 10, dpSizeTable},
    {"inclined", 17, dpInclinePlan},                      {"inclined", 19, dpInclinePlan},
    {"inclined", 20, dpInclinePlan},                      {"profile", 20, dpProfile},
};

// The working folder (a temporary folder named after the prefix and the
// process): the shipped files, and the turnouts of the mix.
class MixFolder {
 public:
  explicit MixFolder(const std::string& prefix) {
    dir_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    for (const auto& e : std::filesystem::directory_iterator(QUVANE_DATA_DIR))
      std::filesystem::copy_file(e.path(), dir_ / e.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    std::FILE* f = std::fopen((dir_ / "dc.dat").c_str(), "wb");
    std::fputs("DK618-4-12 3340 3500\r\nDC618-4-12 3340 3500\r\nDX618-4-1216 3340 3500\r\nDK624-4-12 3462 3588\r\n", f);
    std::fclose(f);
    platform::SetWorkDir(dir_.string());
  }
  ~MixFolder() {
    platform::SetWorkDir("");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  MixFolder(const MixFolder&) = delete;
  MixFolder& operator=(const MixFolder&) = delete;

 private:
  std::filesystem::path dir_;
};

// The design drawn and stored at (x, y), its label pointing below left of it.
inline void StoreAt(const StoredDesign& d, double x, double y) {
  testing_support::SetUpDesign(d);
  gX0 = x, gY0 = y, gAng0 = 0;
  gLabelTarget = {gX0 - 1500, gY0 - 1000};
  RunJcdDrawCommand(*gDlgPmJcd, testing_support::DrawCommandOf(d));
}

// The i-th drawing of a sheet of the mix, ten in a row, at places of their
// own.
inline void StoreMixed(int i) {
  StoreAt(kMix[static_cast<std::size_t>(i) % std::size(kMix)], 2000 + (i % 10) * 3500, 2000 + (i / 10 % 10) * 2500);
}

}  // namespace bench_support
