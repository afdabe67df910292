#include "platform/FileNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/WorkDir.h"

namespace platform {
namespace {

// Folds only A to Z; other bytes, such as those of multi-byte characters, must match exactly.
bool SameButCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

bool Exists(const std::string& path) {
  std::error_code ec;
  // Looks at the link itself, so a dangling symbolic link still counts as a name in use.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

void Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return;
  // Saved at once, because building the error's strings may change errno.
  const int err = errno;
  throw FileError(err == ENOENT ? FileErrorKind::NotFound : FileErrorKind::AccessDenied, from,
                  "不能改名为 " + to);
}

}  // namespace

namespace {

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 name devices in every
// folder of Windows, in any case and whatever extension follows them.
bool IsDeviceName(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (const char* device : {"CON", "PRN", "AUX", "NUL"})
    if (SameButCase(stem, device)) return true;
  return stem.size() == 4 && (SameButCase(stem.substr(0, 3), "COM") || SameButCase(stem.substr(0, 3), "LPT")) &&
         stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty()) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || std::string_view("/\\:*?\"<>|").find(char(c)) != std::string_view::npos)
      return false;
  // Windows drops a name's trailing blanks and dots ("." and ".." among them)
  // and would make another file of it; a leading blank is as hard to see.
  if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') return false;
  if (IsDeviceName(name)) return false;
  try {
    ToGbk(name);
  } catch (const EncodingError&) {
    return false;
  }
  return true;
}

bool IsAutoCadFileName(std::string_view name) {
  if (!IsPlainFileName(name) || name.front() == '~') return false;
  return ToGbk(name).size() <= kAutoCadFileNameBytes;
}

std::string FindAnyCaseExtension(std::string_view Stem, std::string_view Ext) {
  const std::string wanted = std::string(Stem) + "." + std::string(Ext);
  std::vector<std::string> found;
  std::error_code ec;
  const std::string dir = WorkDir().empty() ? std::string(".") : WorkDir();
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The stem as given, the extension in any case.
    if (name.size() == wanted.size() && name.compare(0, Stem.size() + 1, wanted, 0, Stem.size() + 1) == 0 &&
        SameButCase(std::string_view(name).substr(Stem.size() + 1), Ext) && it->is_regular_file(ec))
      found.push_back(name);
  }
  if (found.empty()) return {};
  // Directory order is unspecified, so the smallest name makes the choice repeatable: "sub01.DWG"
  // wins over "sub01.dwg", as capitals sort first.
  return DataPath(*std::min_element(found.begin(), found.end()));
}

BackupMove::BackupMove(std::string File, std::string Backup) : file_(std::move(File)), backup_(std::move(Backup)) {
  if (Exists(backup_)) {
    for (int n = 1; older_.empty(); ++n)
      if (std::string aside = backup_ + ".~" + std::to_string(n) + ".tmp"; !Exists(aside)) older_ = aside;
    Rename(backup_, older_);
  }
  try {
    Rename(file_, backup_);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the older backup must be put
    // back here.
    if (!older_.empty()) std::rename(older_.c_str(), backup_.c_str());
    throw;
  }
}

BackupMove::~BackupMove() {
  if (kept_) return;
  // Best effort: a destructor has no one to tell.
  std::rename(backup_.c_str(), file_.c_str());
  // Must follow the rename above: until the file has left the backup name, this one would replace
  // it.
  if (!older_.empty()) std::rename(older_.c_str(), backup_.c_str());
}

void BackupMove::Keep() {
  if (kept_) return;
  kept_ = true;
  if (older_.empty()) return;
  std::error_code ec;
  std::filesystem::remove(older_, ec);
}

}  // namespace platform
