#include "platform/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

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

FileErrorKind RenameErrorKind(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENOTDIR:
    case ENOTEMPTY:
    case EEXIST:
    case EROFS: return FileErrorKind::AccessDenied;
    default: return FileErrorKind::WriteFailed;
  }
}

bool Exists(const std::string& path, struct stat& st) { return ::lstat(path.c_str(), &st) == 0; }

// The folder holding `file` written to the disk: the names a rename gave in it
// survive a power cut, which the renamed file's own flush does not promise.
// A folder that cannot be opened for it, or a file system that keeps no
// folder to flush, passes; a failed flush is a failed write of `file`.
void FlushFolderOf(const std::string& file) {
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  const bool failed = ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS;
  ::close(fd);
  if (failed) throw FileError(FileErrorKind::WriteFailed, file);
}

// A free name beside `path` for a file put aside until the set is in place.
std::string AsideName(const std::string& path) {
  struct stat st {};
  for (int n = 1;; ++n) {
    std::string name = path + ".~" + std::to_string(n) + ".old";
    if (!Exists(name, st)) return name;
  }
}

// The renames of one ReplaceTogether, each with its way back.
class MoveLog {
 public:
  MoveLog() = default;
  MoveLog(const MoveLog&) = delete;
  MoveLog& operator=(const MoveLog&) = delete;
  // Moves from to to; `report` is the file a failure names.
  void Move(const std::string& from, const std::string& to, const std::string& report) {
    if (std::rename(from.c_str(), to.c_str()) != 0) throw FileError(RenameErrorKind(errno), report);
    undo_.push_back([from, to] { std::rename(to.c_str(), from.c_str()); });
  }
  // A file the set put in place where there was none: removed when going back.
  void Placed(const std::string& path) {
    undo_.push_back([path] { ::unlink(path.c_str()); });
  }
  // Everything back, the last move first.
  void Undo() noexcept {
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
    undo_.clear();
  }
  void Keep() noexcept { undo_.clear(); }

 private:
  std::vector<std::function<void()>> undo_;
};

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
  PutInPlace();
  FlushFolderOf(target_);
}

void FileReplacement::PutInPlace() {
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

void ReplaceTogether(std::span<const NewFile> files) {
  // 1. Every new file written and on the disk; a failure here touches no target.
  std::vector<std::unique_ptr<FileReplacement>> written;
  for (const NewFile& f : files) {
    auto& r = *written.emplace_back(std::make_unique<FileReplacement>(f.target));
    if (!f.bytes.empty() && std::fwrite(f.bytes.data(), 1, f.bytes.size(), r.stream()) != f.bytes.size()) r.Close();
  }
  for (auto& r : written) r->Close();

  // 2. The old files to their backups, the new ones into place.
  MoveLog log;
  std::vector<std::string> dropped;  // deleted once the whole set is in place
  try {
    std::vector<bool> hadOld(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      const std::string& target = written[i]->target();
      const std::string& backup = files[i].backup;
      struct stat st {};
      if (!Exists(target, st)) continue;
      hadOld[i] = true;
      std::string keep = backup;
      if (backup.empty()) {
        keep = AsideName(target);
        dropped.push_back(keep);
      } else if (Exists(backup, st)) {
        // Only a file or a link is an old backup; anything else stays untouched.
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) throw FileError(FileErrorKind::AccessDenied, backup);
        const std::string aside = AsideName(backup);
        log.Move(backup, aside, backup);
        dropped.push_back(aside);
      }
      log.Move(target, keep, keep);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
      written[i]->PutInPlace();
      if (!hadOld[i]) log.Placed(written[i]->target());
    }
    // Once for the whole set, the moves of the old files included.
    std::vector<std::string> flushed;
    for (const auto& r : written) {
      const std::string folder = std::filesystem::path(r->target()).parent_path().string();
      if (std::find(flushed.begin(), flushed.end(), folder) != flushed.end()) continue;
      FlushFolderOf(r->target());
      flushed.push_back(folder);
    }
  } catch (...) {
    log.Undo();
    throw;  // the replacements remove their temporaries
  }
  log.Keep();
  for (const std::string& d : dropped) ::unlink(d.c_str());
}

}  // namespace platform
