#pragma once
// The standard output of a command line, for the tests that look into written
// files with outside tools (poppler's pdftotext, pdfinfo, pdfimages).
//
//   const std::string text = testing_support::Capture("pdftotext -enc UTF-8 'a.pdf' - 2>&1");

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace testing_support {

inline std::string Capture(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 4096> buf;
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe.get())) out.append(buf.data(), n);
  return out;
}

}  // namespace testing_support
