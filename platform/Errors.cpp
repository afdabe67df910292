/*
 * Gives each file error kind its Chinese wording and builds two texts from it: what() with the
 * file name first, and userMessage() with the error first.
 */
#include "platform/Errors.h"

namespace platform {
namespace {

const char* KindText(FileErrorKind kind) {
  switch (kind) {
    case FileErrorKind::NotFound: return "文件未找到";
    case FileErrorKind::AccessDenied: return "拒绝访问";
    case FileErrorKind::ReadFailed: return "读文件出错";
    case FileErrorKind::WriteFailed: return "写文件出错";
    case FileErrorKind::InvalidInput: return "无效的数字格式";
    case FileErrorKind::Encoding: return "文件含有无效的字符";
  }
  return "文件出错";
}

}  // namespace

// The base class is initialised first, so its text is built before fileName and detail are moved
// into the members.
FileError::FileError(FileErrorKind kind, std::string fileName, std::string detail)
    : std::runtime_error(fileName + ": " + KindText(kind) + (detail.empty() ? "" : " (" + detail + ")")),
      kind_(kind),
      fileName_(std::move(fileName)),
      detail_(std::move(detail)) {}

std::string FileError::userMessage() const {
  std::string msg = std::string(KindText(kind_)) + "：" + fileName_;
  // The detail goes on its own line, as "\r" is the line break of message texts.
  if (!detail_.empty()) msg += "\r" + detail_;
  return msg;
}

}  // namespace platform
