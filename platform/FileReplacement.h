#pragma once
// Rewriting a file so that a failed write never costs the file it replaces.
//
// A FileReplacement writes a temporary file in the target's own folder (the
// target's name followed by ".~N.tmp", the first free N).  Close flushes it to
// the disk and closes it; Commit then renames it over the target, which the
// system does in one step: the target is the old file byte for byte, or the
// new one whole, never a part of either.  A temporary that fails to write or to
// close, or that is dropped without Commit, is removed and the target stays as
// it was.  The new file keeps the permissions of the file it replaces.
//
// Files that belong together are each written by a replacement of their own,
// all closed, and only then committed one after another: a failure in writing
// any of them leaves all the targets as they were.
//
// Every failure is thrown as platform::FileError naming the target.

#include <cstdio>
#include <string>

namespace platform {

class FileReplacement {
 public:
  // Creates the temporary; the target is not touched.
  explicit FileReplacement(std::string target);
  // Removes the temporary unless it was committed.
  ~FileReplacement();

  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  const std::string& target() const noexcept { return target_; }
  const std::string& temporary() const noexcept { return temporary_; }

  // The temporary's stream while it is open; null afterwards.
  std::FILE* stream() const noexcept { return file_; }

  // Flushes the temporary to the disk and closes it.  A failed write shows
  // here at the latest: the temporary is removed and WriteFailed thrown.
  void Close();
  // Closes when still open, then puts the temporary in the target's place.
  void Commit();
  bool committed() const noexcept { return committed_; }

 private:
  [[noreturn]] void Fail();  // removes the temporary, throws WriteFailed

  std::string target_;     // the file replaced (a link's own file for a link)
  std::string temporary_;  // empty once removed or committed
  std::FILE* file_ = nullptr;
  bool committed_ = false;
};

}  // namespace platform
