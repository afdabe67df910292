#pragma once
// Rewriting a file so that a failed write never costs the file it replaces.
//
// A FileReplacement writes a temporary file in the target's own folder (the
// target's name followed by ".~N.tmp", the first free N).  Close flushes it to
// the disk and closes it; Commit then renames it over the target, which the
// system does in one step: the target is the old file byte for byte, or the
// new one whole, never a part of either.  The folder is flushed to the disk
// after the rename, so that a power cut cannot bring the old file back.  A temporary that fails to write or to
// close, or that is dropped without Commit, is removed and the target stays as
// it was.  The new file keeps the permissions of the file it replaces.
//
// Files that belong together are each written by a replacement of their own,
// all closed, and only then committed one after another: a failure in writing
// any of them leaves all the targets as they were.  ReplaceTogether does this
// for a whole set and keeps the old files under backup names.
//
// Every failure is thrown as platform::FileError naming the target.

#include <cstdio>
#include <span>
#include <string>

namespace platform {

struct NewFile;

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
  friend void ReplaceTogether(std::span<const NewFile> files);
  // Commit without flushing the folder (a set flushes it once, for all).
  void PutInPlace();
  [[noreturn]] void Fail();  // removes the temporary, throws WriteFailed

  std::string target_;     // the file replaced (a link's own file for a link)
  std::string temporary_;  // empty once removed or committed
  std::FILE* file_ = nullptr;
  bool committed_ = false;
};

// One file of a set that replaces its old files together.
struct NewFile {
  std::string target;  // the file written
  std::string bytes;   // its whole new content
  std::string backup;  // the name its old file is kept under; empty: not kept
};

// Writes the files of the set, all or nothing.  Every new file is written to
// its temporary and closed first.  Only then is each old file moved to its
// backup name (an older file under that name is put aside) and the new files
// take the targets' places; the older backups are deleted last.  Any failure
// removes the temporaries, moves back what was moved and throws FileError
// naming the file that could not be written, kept or replaced: every file of
// the set and every backup is then as it was.  A backup name held by anything
// but a file or a link (a folder) is such a failure; it is never touched.
void ReplaceTogether(std::span<const NewFile> files);

}  // namespace platform
