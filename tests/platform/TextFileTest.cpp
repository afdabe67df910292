/*
 * Tests reading, writing and replacing GBK text files on real files, mostly in a temporary folder.
 * TextReader hands out tokens, numbers or lines as UTF-8. TextWriter encodes to GBK and keeps the
 * old file until Close, or until Finish followed by Commit, except in append mode, which writes in
 * place. ReplaceTogether does the same for a whole set with backups. Failures arrive as FileError,
 * and the tests compare its kind and the folder's contents afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/FileReplacement.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/WorkDir.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

using namespace platform;
using testing_support::FileSizeLimit;
using testing_support::TempDir;

namespace {

// The error a call throws, or nothing.
template <class F>
std::optional<FileErrorKind> ErrorOf(F&& f) {
  // Only FileError is caught; any other exception passes through and fails the test instead of
  // being taken for an expected error.
  try {
    f();
  } catch (const FileError& e) {
    return e.kind();
  }
  return std::nullopt;
}

}  // namespace

TEST(TextFile, TokensAreSeparatedByEveryByteUpTo32) {
  struct Case {
    std::string bytes;
    std::vector<std::string> tokens;  // then "" at the end
  };
  // The literal with \x01 and \x1f is split in pieces because a hex escape takes in every hex
  // digit after it: "\x01c" would be one character, not two.
  const Case cases[] = {
      {"", {}},
      {"   \r\n\t ", {}},
      {"DK618-4-12 3340 3500\r\n", {"DK618-4-12", "3340", "3500"}},
      {"a\tb\x01" "c\x1f" "d", {"a", "b", "c", "d"}},
      {"last", {"last"}},                      // no delimiter before the end
      {"\r\n\r\n  x\r\ny", {"x", "y"}},
      {ToGbk("道岔 参数表\r\n"), {"道岔", "参数表"}},  // GBK bytes are above 32
  };
  TempDir dir;
  for (const auto& c : cases) {
    TextReader f(dir.write("t.txt", c.bytes));
    for (const auto& want : c.tokens) EXPECT_EQ(f.ReadToken(), want) << c.bytes;
    // Running out of tokens is no error: the reader returns an empty string and stands at the end
    // of the file.
    EXPECT_EQ(f.ReadToken(), "") << c.bytes;
    EXPECT_TRUE(f.Eof());
  }
}

TEST(TextFile, FindTokenMatchesWholeTokensByteForByte) {
  struct Case {
    std::string bytes, key;
    bool found;
    std::string next;  // the token after the key
  };
  const Case cases[] = {
      {"x DK618-4-120 1 2 DK618-4-12 3 4", "DK618-4-12", true, "3"},  // a longer token is no match
      {"dk618-4-12 1 2", "DK618-4-12", false, ""},                    // case-sensitive
      {"DK618-4-12a 1", "DK618-4-12", false, ""},
      {"A 1 A 2", "A", true, "1"},                                      // the first one wins
      {"head DK618-4-12", "DK618-4-12", true, ""},                      // key at the very end
      {ToGbk("说明 道岔 5"), "道岔", true, "5"},                          // key in UTF-8, file in GBK
      {"", "A", false, ""},
  };
  TempDir dir;
  for (const auto& c : cases) {
    TextReader f(dir.write("t.txt", c.bytes));
    EXPECT_EQ(f.FindToken(c.key), c.found) << c.key << " in " << c.bytes;
    // After a match the reader stands just behind the key, so the next token is the first value of
    // that record. After a failed search the file is used up and the token is empty.
    EXPECT_EQ(f.ReadToken(), c.next) << c.key << " in " << c.bytes;
  }
}

TEST(TextFile, NumbersAreReadAsTheRunTimeLibraryDoes) {
  struct Case {
    std::string bytes;
    std::optional<int> value;  // nothing: an error of `error` kind
    FileErrorKind error = FileErrorKind::InvalidInput;
  };
  // The whole token must be a number with at most one sign, so "12abc" is refused rather than read
  // as 12. 2147483648 is one above the largest 32-bit int, while -2147483648 still fits. A file
  // with nothing but blanks left gives ReadFailed, as there is no text to judge.
  const Case cases[] = {
      {"  12", 12},
      {"\r\n\r\n -7 x", -7},
      {"+5\r\n", 5},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"2147483648", {}},
      {"12abc", {}},
      {"abc", {}},
      {"1.5", {}},
      {"--5", {}},
      {"+-5", {}},
      {"-", {}},
      {"", {}, FileErrorKind::ReadFailed},
      {" \r\n ", {}, FileErrorKind::ReadFailed},
  };
  TempDir dir;
  for (const auto& c : cases) {
    TextReader f(dir.write("n.txt", c.bytes));
    if (c.value) {
      EXPECT_EQ(f.ReadInt(), *c.value) << c.bytes;
    } else {
      EXPECT_EQ(ErrorOf([&] { f.ReadInt(); }), c.error) << c.bytes;
    }
  }
}

TEST(TextFile, RealsAreReadAsTheRunTimeLibraryDoes) {
  struct Case {
    std::string bytes;
    std::optional<double> value;
  };
  // Digits may be missing on one side of the point, as in ".5" and "7.", but not on both. The
  // words "nan" and "inf", which the C library's parser would accept, are errors here, and so is a
  // decimal comma.
  const Case cases[] = {
      {" 1.5", 1.5}, {"-0.25\r\n", -0.25}, {"+3", 3.0}, {"1e3", 1000.0}, {"2.5E-1", 0.25},
      {".5", 0.5},   {"7.", 7.0},          {"abc", {}}, {"1.2.3", {}},   {"nan", {}},
      {"inf", {}},   {"1,5", {}},          {"-", {}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    TextReader f(dir.write("r.txt", c.bytes));
    if (c.value) {
      EXPECT_DOUBLE_EQ(f.ReadReal(), *c.value) << c.bytes;
    } else {
      EXPECT_EQ(ErrorOf([&] { f.ReadReal(); }), FileErrorKind::InvalidInput) << c.bytes;
    }
  }
}

TEST(TextFile, LinesEndAtLineFeedsAndANumberLeavesTheRestOfItsLine) {
  TempDir dir;
  TextReader f(dir.write("pdpi.ini", ToGbk("300 dpi 设置\r\nsecond\nthird\r\n\r\nlast")));
  // ReadInt stops right after the digits, so the next ReadLine returns the remainder of the same
  // line with its leading blank.
  EXPECT_EQ(f.ReadInt(), 300);
  EXPECT_EQ(f.ReadLine(), " dpi 设置");
  EXPECT_EQ(f.ReadLine(), "second");
  EXPECT_EQ(f.ReadLine(), "third");
  // An empty line and the end of the file both read as "", so only Eof tells them apart.
  EXPECT_EQ(f.ReadLine(), "");
  EXPECT_FALSE(f.Eof());
  EXPECT_EQ(f.ReadLine(), "last");
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(f.ReadLine(), "");  // past the end: empty, no error
}

TEST(TextFile, SeekEofSeesOnlyBlanksLeft) {
  TempDir dir;
  TextReader f(dir.write("t.txt", "1 \r\n\t"));
  EXPECT_FALSE(f.SeekEof());
  // Leaves " \r\n\t" unread: bytes remain, so Eof is false, but no token does, so SeekEof is true.
  f.ReadInt();
  EXPECT_FALSE(f.Eof());
  EXPECT_TRUE(f.SeekEof());
}

TEST(TextFile, FailuresAreFileErrorsNamingTheFile) {
  TempDir dir;
  const std::string missing = dir.file("nothere.dat");
  // Written out instead of using ErrorOf because the file name and the message are checked along
  // with the kind.
  try {
    TextReader f(missing);
    FAIL() << "opened a missing file";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileErrorKind::NotFound);
    EXPECT_EQ(e.fileName(), missing);
    EXPECT_NE(e.userMessage().find(missing), std::string::npos);
  }
  // A folder exists but cannot be read as text, which counts as denied access, not as a missing
  // file.
  EXPECT_EQ(ErrorOf([&] { TextReader f(dir.path()); }), FileErrorKind::AccessDenied);

  // The length 6 keeps "ok", its line end and the two bytes 0x81 0x20, which are no GBK character.
  // The first line still reads well: the error comes only with the line that holds the bad bytes.
  TextReader bad(dir.write("bad.txt", std::string("ok\r\n\x81\x20\r\n", 6)));
  EXPECT_EQ(bad.ReadLine(), "ok");
  EXPECT_EQ(ErrorOf([&] { bad.ReadLine(); }), FileErrorKind::Encoding);

  // A missing parent folder is reported like a missing file.
  EXPECT_EQ(ErrorOf([&] { TextWriter w(dir.file("no/such/folder.txt")); }), FileErrorKind::NotFound);
}

TEST(TextFile, WritesGbkLinesEndedWithCrLf) {
  TempDir dir;
  {
    TextWriter w(dir.file("out.txt"));
    w.WriteLine("断面 1");
    w.Write("a=");
    w.WriteLine("12.500");
    w.WriteLine();
    w.Close();
  }
  EXPECT_EQ(dir.read("out.txt"), ToGbk("断面 1") + "\r\na=12.500\r\n\r\n");
  {
    TextWriter w(dir.file("out.txt"), TextWriter::Mode::Append);
    w.WriteLine("end");
  }  // closed by the destructor
  EXPECT_EQ(dir.read("out.txt"), ToGbk("断面 1") + "\r\na=12.500\r\n\r\nend\r\n");

  TextWriter w(dir.file("emoji.txt"));
  // The four bytes are one valid UTF-8 character that GBK does not contain, and WriteLine itself
  // reports it.
  EXPECT_EQ(ErrorOf([&] { w.WriteLine("\xF0\x9F\x98\x80"); }), FileErrorKind::Encoding);
}

// A full disk: the buffered lines are accepted, and Close reports that they
// were not written.  (Appended: a device is written in place, never replaced.)
TEST(TextFile, CloseReportsAWriteThatDidNotReachTheDisk) {
  if (!std::ifstream("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TextWriter w("/dev/full", TextWriter::Mode::Append);
  w.WriteLine("断面 1");
  EXPECT_EQ(ErrorOf([&] { w.Close(); }), FileErrorKind::WriteFailed);
}

TEST(WorkDir, DataPathNamesAFileOfTheWorkingFolder) {
  // The working folder is shared by the whole process, so the test sets it explicitly and clears
  // it again at the end. An empty folder leaves names unchanged, an absolute name ignores the
  // folder, and a trailing slash is not doubled.
  SetWorkDir("");
  EXPECT_EQ(DataPath("dc.dat"), "dc.dat");
  SetWorkDir("/tmp/quvane");
  EXPECT_EQ(DataPath("dc.dat"), "/tmp/quvane/dc.dat");
  EXPECT_EQ(DataPath("/etc/x"), "/etc/x");
  SetWorkDir("/tmp/quvane/");
  EXPECT_EQ(DataPath("VORN.ini"), "/tmp/quvane/VORN.ini");
  SetWorkDir("");
  EXPECT_EQ(WorkDir(), "");
}

// ---------------------------------------------------------------- rewriting files
// The old file stays whole until the new one is written.

namespace {

// A directory is listed in no fixed order; the set makes the result comparable, and any leftover
// temporary shows up as an extra name.
std::set<std::string> FilesIn(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename().string());
  return names;
}

const std::string kOld = "300\r\n";

}  // namespace

TEST(FileReplacement, ANewFileReplacesTheOldOneWholeAndKeepsItsPermissions) {
  TempDir dir;
  const std::string path = dir.write("pdpi.ini", kOld);
  // An unusual mode, so that the check at the end cannot be met by the default permissions of a
  // new file.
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
         // Imposed after WriteLine, whose few bytes are still in the buffer, so the failure comes
         // when Close writes them out.
         FileSizeLimit full;
         w.Close();
       }},
      {"full disk while writing",
       [](const std::string& path) {
         TextWriter w(path);
         FileSizeLimit full;
         // 65536 bytes force a write to disk before Close is reached.
         w.WriteBytes(std::string(1 << 16, 'x'));  // more than the buffer holds
         w.Close();
       }},
      {"text GBK cannot hold",
       [](const std::string& path) {
         TextWriter w(path);
         w.WriteLine("600");
         w.WriteLine("\xF0\x9F\x98\x80");
         w.Close();
       }},
      {"never closed",
       [](const std::string& path) {
         TextWriter w(path);
         w.WriteLine("600");
         // Stands for a command that fails halfway. The writer is destroyed without Close, and its
         // destructor must drop the new text rather than put it in place.
         throw FileError(FileErrorKind::WriteFailed, path, "the command stopped");
       }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.write("pdpi.ini", kOld);
    // The rows fail in different ways, so only the presence of a FileError is required here; what
    // counts is the state of the folder.
    EXPECT_TRUE(ErrorOf([&] { c.run(path); }).has_value()) << c.name;
    EXPECT_EQ(dir.read("pdpi.ini"), kOld) << c.name;
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"pdpi.ini"}) << c.name;
  }
}

// Files of one design: each is written and closed, and only then do they
// replace their old files.  One that cannot be written leaves all of them.
TEST(FileReplacement, FilesThatBelongTogetherAreCommittedOnlyWhenAllWereWritten) {
  TempDir dir;
  dir.write("a.sec", "old a");
  dir.write("a.hls", "old h");
  EXPECT_EQ(ErrorOf([&] {
              TextWriter sec(dir.file("a.sec")), hls(dir.file("a.hls"));
              sec.WriteBytes("new a");
              // Finish completes the writing of the new file but leaves the old one in place, so
              // sec can still be given up when hls fails.
              sec.Finish();
              hls.WriteBytes("new h");
              FileSizeLimit full;
              // Throws under the size limit, so neither Commit is reached; both writers are then
              // destroyed and take their temporaries with them.
              hls.Finish();
              sec.Commit();
              hls.Commit();
            }),
            FileErrorKind::WriteFailed);
  EXPECT_EQ(dir.read("a.sec"), "old a");
  EXPECT_EQ(dir.read("a.hls"), "old h");
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"a.hls", "a.sec"}));

  {
    TextWriter sec(dir.file("a.sec")), hls(dir.file("a.hls"));
    sec.WriteBytes("new a");
    hls.WriteBytes("new h");
    sec.Finish();
    hls.Finish();
    // Commit comes only after every Finish has succeeded, since the first Commit already gives up
    // an old file.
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
  // A folder under the target name is refused when the writer is opened, before any text is
  // written.
  EXPECT_EQ(ErrorOf([&] { TextWriter w(dir.file("sub")); }), FileErrorKind::AccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("sub")));
  if (std::filesystem::exists("/dev/null")) {
    EXPECT_EQ(ErrorOf([&] { FileReplacement r("/dev/null"); }), FileErrorKind::AccessDenied);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  }
  // A link: the file it names is replaced, the link stays a link.
  const std::string real = dir.write("real.ini", kOld);
  // Replacing by name alone would turn the link into a plain file; the writer has to follow it and
  // replace real.ini.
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

// A set of files replaced together, each old file kept under its backup name.

namespace {

// Every file of the folder (folders as "<dir>") with its bytes.
std::map<std::string, std::string> Contents(const TempDir& dir) {
  // Keyed by name, so two snapshots can be compared as a whole: one comparison finds changed
  // bytes, lost files and leftovers.
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    files[e.path().filename().string()] = e.is_directory() ? "<dir>" : dir.read(e.path().filename().string());
  return files;
}

}  // namespace

TEST(ReplaceTogether, OldFilesBecomeTheBackupsAndOlderBackupsGo) {
  TempDir dir;
  dir.write("a.txs", "old txs");
  dir.write("a.~xs", "older txs");
  dir.write("a.dlg", "old dlg");
  dir.write("c.ini", "old ini");
  // Each entry gives the target, the new bytes and the backup name. For a.txs, "old txs" moves to
  // a.~xs and the "older txs" there is lost; an empty backup name means that the old file is
  // simply replaced.
  const NewFile set[] = {
      {dir.file("a.txs"), "new txs", dir.file("a.~xs")},
      {dir.file("a.dlg"), "new dlg", dir.file("a.~lg")},
      {dir.file("b.sec"), "new sec", dir.file("b.~ec")},  // no old file: no backup
      {dir.file("c.ini"), "new ini", ""},                 // the old file is not kept
  };
  ReplaceTogether(set);
  EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{{"a.txs", "new txs"},
                                                               {"a.~xs", "old txs"},
                                                               {"a.dlg", "new dlg"},
                                                               {"a.~lg", "old dlg"},
                                                               {"b.sec", "new sec"},
                                                               {"c.ini", "new ini"}}));
}

// Whatever stops the set, before or after some old files were moved, every
// file and every backup is left as it was and nothing else stays behind.
TEST(ReplaceTogether, AFailureLeavesEveryFileAndBackupAsItWas) {
  struct Case {
    const char* name;
    void (*prepare)(const TempDir& dir);
    FileErrorKind error;
    const char* named;  // the file the error names
    // Only the last row sets this, which makes the test impose the size limit while the set is
    // written.
    bool fullDisk = false;
  };
  // The first row blocks a.~lg, the last backup of the set, so the files before it may already
  // have been moved and must be put back. The second row blocks the target a.hls in the middle.
  const Case cases[] = {
      {"a folder holds the last backup name",
       [](const TempDir& dir) {
         std::filesystem::create_directory(dir.file("a.~lg"));
         // A file inside keeps the folder from being removed as an empty one.
         dir.write("a.~lg/keep", "kept");
       },
       FileErrorKind::AccessDenied, "a.~lg"},
      {"a folder holds a target name",
       [](const TempDir& dir) { std::filesystem::create_directory(dir.file("a.hls")); }, FileErrorKind::AccessDenied,
       "a.hls"},
      {"the disk is full", [](const TempDir&) {}, FileErrorKind::WriteFailed, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("a.txs", "old txs");
    dir.write("a.~xs", "older txs");
    dir.write("a.dlg", "old dlg");
    c.prepare(dir);
    // Taken after prepare, so the blocking folders belong to the state that must be found again.
    const auto before = Contents(dir);
    std::vector<NewFile> set;
    // For "dlg" this gives a.dlg with backup a.~lg, as ext + 1 skips the first letter. Each file
    // gets 65536 bytes of its first letter, more than the size limit lets through. a.hls has no
    // old file, so a failure must also leave none behind.
    for (const char* ext : {"txs", "hls", "dlg"})
      set.push_back({dir.file(std::string("a.") + ext), std::string(1 << 16, ext[0]),
                     dir.file(std::string("a.~") + (ext + 1))});
    std::optional<FileError> error;
    try {
      // Held in an optional so that the limit applies to the full-disk row alone, and inside the
      // try block so that it has ended before the folder is read again.
      std::optional<FileSizeLimit> full;
      if (c.fullDisk) full.emplace();
      ReplaceTogether(set);
    } catch (const FileError& e) {
      error = e;
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), c.error);
    // The full-disk row names no file, because the test does not fix which one fails first.
    if (c.named) {
      EXPECT_EQ(error->fileName(), dir.file(c.named));
    }
    EXPECT_EQ(Contents(dir), before);
  }
}
