#pragma once
// A folder in which no file can be made or renamed while this lives.
//
// The folder loses its write permission; a process that writes anyway (root)
// gets the folder made immutable as well.  Where neither stops writing,
// holds() is false and the test skips the case:
//
//   UnwritableFolder locked(dir.path());
//   if (!locked.holds()) GTEST_SKIP() << "this process writes into any folder";

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace testing_support {

class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::string folder) : folder_(std::move(folder)) {
    struct stat st {};
    if (::stat(folder_.c_str(), &st) != 0) return;
    mode_ = st.st_mode & 07777;
    ::chmod(folder_.c_str(), mode_ & ~0222);
    if (CanWrite()) SetImmutable(true);
    holds_ = !CanWrite();
  }
  ~UnwritableFolder() {
    if (immutable_) SetImmutable(false);
    if (mode_) ::chmod(folder_.c_str(), mode_);
  }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  bool holds() const { return holds_; }

 private:
  bool CanWrite() const {
    const std::string probe = folder_ + "/.probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
  }
  void SetImmutable(bool on) {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable_ = on;
    }
    ::close(fd);
  }

  std::string folder_;
  mode_t mode_ = 0;
  bool immutable_ = false;
  bool holds_ = false;
};

}  // namespace testing_support
