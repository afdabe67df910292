/*
 * Reads a whole file into a string in binary mode, so that no byte is translated, and reports
 * failures as FileError.
 */
#include "platform/FileBytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Errors.h"

namespace platform {

std::string ReadFileBytes(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw FileError(FileErrorKind::NotFound, path);
  std::ifstream in(path, std::ios::binary);
  // On POSIX systems opening a folder as a stream can succeed, hence the separate test.
  if (!in || std::filesystem::is_directory(path, ec)) throw FileError(FileErrorKind::AccessDenied, path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError(FileErrorKind::ReadFailed, path);
  return bytes;
}

}  // namespace platform
