/*
 * Keeps one working folder for the whole process and puts it before relative file names.
 */
#include "platform/WorkDir.h"

namespace platform {
namespace {

std::string& Dir() {
  static std::string dir;
  return dir;
}

}  // namespace

std::string DataPath(std::string_view name) {
  const std::string& dir = Dir();
  if (dir.empty() || (!name.empty() && name.front() == '/')) return std::string(name);
  std::string path = dir;
  // "/tmp/w" and "/tmp/w/" both give "/tmp/w/dc.dat" for "dc.dat".
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

void SetWorkDir(std::string dir) { Dir() = std::move(dir); }

const std::string& WorkDir() { return Dir(); }

}  // namespace platform
