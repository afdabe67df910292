#pragma once
// The run-time library's file and input errors.
//
// Every failure of a file operation (open, read, write, a number that does not
// parse) is thrown as one FileError carrying the file name and what went wrong.
// The event dispatcher of the control model catches it, shows its message in a
// box and ends the command; nothing else needs to handle it.

#include <stdexcept>
#include <string>

namespace platform {

enum class FileErrorKind {
  NotFound,      // the file does not exist
  AccessDenied,  // it exists but cannot be opened
  ReadFailed,    // reading past the end or a device error
  WriteFailed,   // writing failed (disk full, read-only)
  InvalidInput,  // a number was expected and something else was read
  Encoding,      // bytes that are not valid GBK
};

class FileError : public std::runtime_error {
 public:
  FileError(FileErrorKind kind, std::string fileName, std::string detail = {});

  FileErrorKind kind() const noexcept { return kind_; }
  const std::string& fileName() const noexcept { return fileName_; }
  // The message the user sees, in Chinese, naming the file and the error.
  std::string userMessage() const;

 private:
  FileErrorKind kind_;
  std::string fileName_;
  std::string detail_;
};

// A text that cannot be converted between UTF-8 and GBK.
class EncodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
