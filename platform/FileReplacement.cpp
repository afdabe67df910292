#include "platform/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/Errors.h"

namespace platform {
namespace {

// A link is followed: its own file is replaced, the link stays.
std::string FileBehind(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : real.string();
}

}  // namespace

FileReplacement::FileReplacement(std::string target) : target_(FileBehind(target)) {
  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  // Only a plain file is replaced: a device or a folder under the name stays.
  if (exists && !S_ISREG(old.st_mode)) throw FileError(FileErrorKind::AccessDenied, target_);
  int fd = -1;
  for (int n = 1; fd < 0; ++n) {
    temporary_ = target_ + ".~" + std::to_string(n) + ".tmp";
    // 0666 less the umask, as the file would get when created in place.
    fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) {
      const int err = errno;
      temporary_.clear();
      throw FileError(err == ENOENT || err == ENOTDIR ? FileErrorKind::NotFound : FileErrorKind::AccessDenied,
                      target_);
    }
  }
  if (exists) ::fchmod(fd, old.st_mode & 07777);
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    ::close(fd);
    ::unlink(temporary_.c_str());
    temporary_.clear();
    throw FileError(FileErrorKind::AccessDenied, target_);
  }
}

FileReplacement::~FileReplacement() {
  if (file_) std::fclose(file_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void FileReplacement::Fail() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  throw FileError(FileErrorKind::WriteFailed, target_);
}

void FileReplacement::Close() {
  if (!file_) {
    if (temporary_.empty() && !committed_) Fail();  // removed by an earlier failure
    return;
  }
  bool bad = std::fflush(file_) != 0 || std::ferror(file_) != 0;
  // On the disk before it takes the target's place: a power cut after the
  // rename must not leave an empty file under the target's name.
  if (!bad && ::fsync(::fileno(file_)) != 0 && errno != EINVAL) bad = true;
  std::FILE* f = file_;
  file_ = nullptr;
  if (std::fclose(f) != 0) bad = true;
  if (bad) Fail();
}

void FileReplacement::Commit() {
  if (committed_) return;
  Close();
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporary_.c_str());
    temporary_.clear();
    throw FileError(err == EISDIR || err == EACCES || err == EPERM ? FileErrorKind::AccessDenied
                                                                    : FileErrorKind::WriteFailed,
                    target_);
  }
  temporary_.clear();
  committed_ = true;
}

}  // namespace platform
