#pragma once
// The standard output of a command line, for the tests that read what an
// outside tool makes of a written file (poppler's pdfinfo, pdftotext,
// pdftoppm).  Empty when the command cannot be started.

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace testing_support {

inline std::string CommandOutput(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 4096> buf;
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe.get())) out.append(buf.data(), n);
  return out;
}

}  // namespace testing_support
