// Plain file names, extensions found in any case, a file moved to its backup
// for a change that may fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/WorkDir.h"
#include "support/CaseNames.h"
#include "support/TempDir.h"

using testing_support::TempDir;

namespace {

// One name to judge: a label for reports, the text under test and the verdict expected.
struct NameCase {
  const char* name;
  const char* text;
  bool plain;
  // GoogleTest finds this friend by argument-dependent lookup and prints the label instead of the
  // raw bytes of the struct.
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class FileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileName, IsPlainOnlyWithoutPathsWildCardsQuotesOrControls) {
  EXPECT_EQ(platform::IsPlainFileName(GetParam().text), GetParam().plain) << GetParam().text;
}

// The last two cases differ in kind: the first is valid UTF-8 for a character GBK lacks, the
// second a lead byte without its continuation byte.
INSTANTIATE_TEST_SUITE_P(
    Names, FileName,
    ::testing::Values(NameCase{"latin", "sub01", true}, NameCase{"chinese", "采区子图", true},
                      NameCase{"innerDots", "a..b", true}, NameCase{"empty", "", false},
                      NameCase{"dot", ".", false}, NameCase{"dotDot", "..", false},
                      NameCase{"upAndBackslash", "..\\x", false}, NameCase{"slash", "a/b", false},
                      NameCase{"drive", "c:x", false}, NameCase{"quote", "a\"b", false},
                      NameCase{"star", "a*b", false}, NameCase{"question", "a?b", false},
                      NameCase{"angles", "a<b>", false}, NameCase{"pipe", "a|b", false},
                      NameCase{"tab", "a\tb", false}, NameCase{"carriageReturn", "a\rb", false},
                      NameCase{"notInGbk", "a\xF0\x9F\x98\x80", false},
                      NameCase{"malformedUtf8", "a\xC3", false}),
    testing_support::CaseName());

// The work folder is a setting of the whole process, so TearDown takes it back before the member
// dir is destroyed.
class WorkFolder : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetWorkDir(dir.path()); }
  void TearDown() override { platform::SetWorkDir(""); }
  TempDir dir;
};

// Needs a file system that tells case apart; otherwise the three writes would land in one file.
TEST_F(WorkFolder, AnExtensionIsFoundInAnyCaseTheStemAsGiven) {
  EXPECT_EQ(platform::FindAnyCaseExtension("sub01", "Dwg"), "");
  dir.write("sub01.DWG", "new");
  dir.write("sub01.dwg", "old");
  dir.write("SUB01.Dwg", "other stem");
  std::filesystem::create_directory(dir.file("sub02.dwg"));
  // "D" sorts before "d" in byte order, so sub01.DWG wins over sub01.dwg. SUB01.Dwg has the very
  // extension asked for but loses on its stem.
  EXPECT_EQ(platform::FindAnyCaseExtension("sub01", "Dwg"), dir.file("sub01.DWG"));  // the first by name
  EXPECT_EQ(platform::FindAnyCaseExtension("sub02", "Dwg"), "") << "a folder is no drawing";
  // The stem must match whole: "sub0" is only the beginning of the names present.
  EXPECT_EQ(platform::FindAnyCaseExtension("sub0", "Dwg"), "");
}

TEST_F(WorkFolder, ABackupKeptReplacesTheOlderOne) {
  dir.write("sub01.dwg", "drawing");
  dir.write("sub01.~wg", "older backup");
  {
    // The move happens in the constructor, so the drawing's own name is free inside the block for
    // a new file. Keep() then settles what the destructor does.
    platform::BackupMove backup(dir.file("sub01.dwg"), dir.file("sub01.~wg"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("sub01.dwg")));
    EXPECT_EQ(dir.read("sub01.~wg"), "drawing");
    backup.Keep();
  }
  EXPECT_EQ(dir.read("sub01.~wg"), "drawing");
  EXPECT_FALSE(std::filesystem::exists(dir.file("sub01.dwg")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "nothing set aside stays";
}

// Without Keep() the destructor undoes the move, as it would when an exception leaves the block.
// The older backup must therefore survive until then, although its name is taken meanwhile.
TEST_F(WorkFolder, ABackupNotKeptPutsBothFilesBack) {
  dir.write("sub01.dwg", "drawing");
  dir.write("sub01.~wg", "older backup");
  { platform::BackupMove backup(dir.file("sub01.dwg"), dir.file("sub01.~wg")); }
  EXPECT_EQ(dir.read("sub01.dwg"), "drawing");
  EXPECT_EQ(dir.read("sub01.~wg"), "older backup");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST_F(WorkFolder, AFileThatCannotBeMovedLeavesTheOlderBackup) {
  dir.write("sub01.~wg", "older backup");
  // There is no drawing to move, so the constructor throws. No destructor runs for an object whose
  // constructor threw, so the older backup has to be in place again before the exception leaves.
  EXPECT_THROW(platform::BackupMove(dir.file("sub01.dwg"), dir.file("sub01.~wg")), platform::FileError);
  EXPECT_EQ(dir.read("sub01.~wg"), "older backup");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
