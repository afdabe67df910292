// Rewriting files: the old file stays whole until the new one is written.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/Errors.h"
#include "platform/FileReplacement.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

using platform::FileError;
using platform::FileErrorKind;
using platform::TextWriter;
using testing_support::TempDir;

namespace {

// Listing the whole folder shows a leftover temporary whatever its name, and a set makes the
// directory's order irrelevant.
std::set<std::string> FilesIn(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename().string());
  return names;
}

// Gives the kind of the FileError thrown by f, or nothing if f returns normally. Other exceptions
// pass through and fail the test.
template <class F>
std::optional<FileErrorKind> ErrorOf(F&& f) {
  try {
    f();
  } catch (const FileError& e) {
    return e.kind();
  }
  return std::nullopt;
}

// A full disk for the process: no file may grow while it lives (files are
// refused bytes with EFBIG instead of the process being stopped by SIGXFSZ).
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, so no write in between can stop the process. The
  // limit covers every file the process writes, so keep the object's life short.
  FileSizeLimit() {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit none = previous_;
    // Only the soft limit falls. The hard limit stays, which lets the destructor raise the soft
    // one again without privileges.
    none.rlim_cur = 0;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
  }
  // Undone in reverse order: the limit is lifted while the signal is still ignored.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
};

const std::string kOld = "300\r\n";

}  // namespace

TEST(FileReplacement, ANewFileReplacesTheOldOneWholeAndKeepsItsPermissions) {
  TempDir dir;
  const std::string path = dir.write("pdpi.ini", kOld);
  // With the common umask 022 a plainly created file gets 0644, so finding 0640 at the end shows
  // the mode was carried over.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  {
    TextWriter w(path);
    w.WriteLine("600");
    EXPECT_EQ(dir.read("pdpi.ini"), kOld) << "the old file stays until the new one is closed";
    w.Close();
  }
  EXPECT_EQ(dir.read("pdpi.ini"), "600\r\n");
  EXPECT_EQ(FilesIn(dir), std::set<std::string>{"pdpi.ini"});
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// However the new file fails, the old one is left byte for byte and no
// temporary stays behind.
TEST(FileReplacement, AFailedRewriteLeavesTheOldFileAndNoTemporary) {
  struct Case {
    const char* name;
    void (*run)(const std::string& path);
  };
  const Case cases[] = {
      {"full disk at Close",
       [](const std::string& path) {
         TextWriter w(path);
         w.WriteLine("600");
         // The limit starts after the line was accepted, so the error has to come from Close.
         // Being declared last, it is also lifted before the writer is destroyed.
         FileSizeLimit full;
         w.Close();
       }},
      {"full disk while writing",
       [](const std::string& path) {
         TextWriter w(path);
         FileSizeLimit full;
         w.WriteBytes(std::string(1 << 16, 'x'));  // more than the buffer holds
         w.Close();
       }},
      {"text GBK cannot hold",
       [](const std::string& path) {
         TextWriter w(path);
         w.WriteLine("600");
         // The first line converts well and this one does not, so a file already begun has to be
         // discarded.
         w.WriteLine("\xF0\x9F\x98\x80");
         w.Close();
       }},
      {"never closed",
       [](const std::string& path) {
         TextWriter w(path);
         w.WriteLine("600");
         // Unwinding destroys the writer without Close, and its destructor must drop the new text
         // rather than put it in place.
         throw FileError(FileErrorKind::WriteFailed, path, "the command stopped");
       }},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case keeps the leftovers of one from showing up in the next.
    TempDir dir;
    const std::string path = dir.write("pdpi.ini", kOld);
    EXPECT_TRUE(ErrorOf([&] { c.run(path); }).has_value()) << c.name;
    EXPECT_EQ(dir.read("pdpi.ini"), kOld) << c.name;
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"pdpi.ini"}) << c.name;
  }
}

// Files of one design: each is written and closed, and only then do they
// replace their old files.  One that cannot be written leaves all of them.
TEST(FileReplacement, FilesThatBelongTogetherAreCommittedOnlyWhenAllWereWritten) {
  // Finish writes a file out without touching the old one; Commit makes the replacement. Finishing
  // both before the first Commit keeps a failed write from mixing old and new files.
  TempDir dir;
  dir.write("a.sec", "old a");
  dir.write("a.hls", "old h");
  EXPECT_EQ(ErrorOf([&] {
              TextWriter sec(dir.file("a.sec")), hls(dir.file("a.hls"));
              sec.WriteBytes("new a");
              sec.Finish();
              hls.WriteBytes("new h");
              // By now a.sec is completely written. The throw from hls.Finish skips both Commit
              // calls, so even that finished file must not replace its old one.
              FileSizeLimit full;
              hls.Finish();
              sec.Commit();
              hls.Commit();
            }),
            FileErrorKind::WriteFailed);
  EXPECT_EQ(dir.read("a.sec"), "old a");
  EXPECT_EQ(dir.read("a.hls"), "old h");
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"a.hls", "a.sec"}));

  {
    // The same two files again, after the failed attempt and with room on the disk, now go through
    // to the end.
    TextWriter sec(dir.file("a.sec")), hls(dir.file("a.hls"));
    sec.WriteBytes("new a");
    hls.WriteBytes("new h");
    sec.Finish();
    hls.Finish();
    sec.Commit();
    hls.Commit();
  }
  EXPECT_EQ(dir.read("a.sec"), "new a");
  EXPECT_EQ(dir.read("a.hls"), "new h");
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"a.hls", "a.sec"}));
}

TEST(FileReplacement, AppendedFilesKeepAppendingInPlace) {
  TempDir dir;
  const std::string path = dir.write("acad-transcript.txt", "first\r\n");
  {
    // Append mode adds to the existing content, so the first line must still be there after Close.
    TextWriter w(path, TextWriter::Mode::Append);
    w.WriteLine("second");
    w.Close();
  }
  EXPECT_EQ(dir.read("acad-transcript.txt"), "first\r\nsecond\r\n");
  EXPECT_EQ(FilesIn(dir), std::set<std::string>{"acad-transcript.txt"});
}

TEST(FileReplacement, WhatIsNoPlainFileIsNeverReplaced) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("sub"));
  // The refusal comes from the constructor, before a byte is written.
  EXPECT_EQ(ErrorOf([&] { TextWriter w(dir.file("sub")); }), FileErrorKind::AccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("sub")));
  if (std::filesystem::exists("/dev/null")) {
    // Renaming a new file over a device node would put a regular file in its place, so the
    // constructor has to refuse it.
    EXPECT_EQ(ErrorOf([&] { platform::FileReplacement r("/dev/null"); }), FileErrorKind::AccessDenied);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  }
  // A link: the file it names is replaced, the link stays a link.
  const std::string real = dir.write("real.ini", kOld);
  // A rename onto the link's own name would turn the link into a regular file, so the replacement
  // has to go to the file it points to.
  std::filesystem::create_symlink(real, dir.file("link.ini"));
  {
    TextWriter w(dir.file("link.ini"));
    w.WriteLine("600");
    w.Close();
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.ini")));
  EXPECT_EQ(dir.read("real.ini"), "600\r\n");
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"link.ini", "real.ini", "sub"}));
}
