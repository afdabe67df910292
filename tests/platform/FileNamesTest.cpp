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

// One row for both parameterised suites below; each suite reads plain as the answer expected from
// its own function.
struct NameCase {
  const char* name;
  const char* text;
  bool plain;
  // gtest finds this by argument-dependent lookup and prints the case's name. Without it gtest
  // would dump the struct's raw bytes, mostly pointer values.
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class FileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileName, IsPlainOnlyWhenItNamesAFileOfTheFolderOnWindows) {
  EXPECT_EQ(platform::IsPlainFileName(GetParam().text), GetParam().plain) << GetParam().text;
}

// Refused and accepted names sit on either side of each rule: COM1 is refused but COM0 and COM10
// pass, CON is refused but CONSOLE and icon.dwg pass. The notInGbk text is well-formed UTF-8 for a
// character GBK has no code for, while malformedUtf8 ends in a lead byte without its continuation.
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
                      NameCase{"malformedUtf8", "a\xC3", false},
                      // Windows' devices, in every folder and whatever follows the dot
                      NameCase{"con", "CON", false}, NameCase{"nulLowerCase", "nul", false},
                      NameCase{"auxWithExtension", "Aux.dwg", false}, NameCase{"prnTwoExtensions", "PRN.a.b", false},
                      NameCase{"com1", "COM1", false}, NameCase{"lpt9WithExtension", "lpt9.txt", false},
                      NameCase{"conBlankBeforeDot", "CON .dwg", false}, NameCase{"console", "CONSOLE", true},
                      NameCase{"com0", "COM0", true}, NameCase{"com10", "COM10", true},
                      NameCase{"lptAlone", "LPT", true}, NameCase{"conInside", "icon.dwg", true},
                      // the blanks and dots Windows drops
                      NameCase{"leadingBlank", " sub", false}, NameCase{"trailingBlank", "sub ", false},
                      NameCase{"trailingDot", "sub.", false}, NameCase{"innerBlank", "sub 01", true}),
    testing_support::CaseName());

// AutoCAD's file prompt takes what is left, but for a leading "~", which opens
// its file dialog, and a name longer than its 200 bytes.
class AutoCadFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(AutoCadFileName, IsAPlainNameThePromptTakes) {
  EXPECT_EQ(platform::IsAutoCadFileName(GetParam().text), GetParam().plain) << GetParam().text;
}

// NameCase holds bare pointers, so the c_str() results need strings that outlive the tests;
// temporaries would dangle.
const std::string k200Latin(200, 'a'), k201Latin(201, 'a');
std::string Chinese(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "采";  // two bytes in GBK
  return s;
}
// The limit counts GBK bytes, not the UTF-8 bytes held here: 100 characters are 300 bytes in UTF-8
// but 200 in GBK and pass, 101 make 202 and fail.
const std::string k100Chinese = Chinese(100), k101Chinese = Chinese(101);

INSTANTIATE_TEST_SUITE_P(
    Names, AutoCadFileName,
    ::testing::Values(NameCase{"plain", "sub01", true}, NameCase{"notPlain", "a/b", false},
                      NameCase{"device", "con", false}, NameCase{"tilde", "~", false},
                      NameCase{"leadingTilde", "~sub", false}, NameCase{"innerTilde", "sub~1", true},
                      NameCase{"latin200Bytes", k200Latin.c_str(), true},
                      NameCase{"latin201Bytes", k201Latin.c_str(), false},
                      NameCase{"chinese200Bytes", k100Chinese.c_str(), true},
                      NameCase{"chinese202Bytes", k101Chinese.c_str(), false}),
    testing_support::CaseName());

// gtest builds a new fixture for each test, so every test has its own dir member, and the entry
// counts below rely on finding only that test's files.
class WorkFolder : public ::testing::Test {
 protected:
  // FindAnyCaseExtension is given a bare stem, so the folder it searches has to be set first.
  void SetUp() override { platform::SetWorkDir(dir.path()); }
  void TearDown() override { platform::SetWorkDir(""); }
  TempDir dir;
};

TEST_F(WorkFolder, AnExtensionIsFoundInAnyCaseTheStemAsGiven) {
  EXPECT_EQ(platform::FindAnyCaseExtension("sub01", "Dwg"), "");
  // These two names must be separate files, so the test needs a file system that tells case apart.
  dir.write("sub01.DWG", "new");
  dir.write("sub01.dwg", "old");
  // This has the extension exactly as asked for and sorts before the other two, so a search that
  // ignored the stem's case would be caught returning it.
  dir.write("SUB01.Dwg", "other stem");
  std::filesystem::create_directory(dir.file("sub02.dwg"));
  // Upper case sorts before lower case in byte order, so DWG comes ahead of dwg.
  EXPECT_EQ(platform::FindAnyCaseExtension("sub01", "Dwg"), dir.file("sub01.DWG"));  // the first by name
  EXPECT_EQ(platform::FindAnyCaseExtension("sub02", "Dwg"), "") << "a folder is no drawing";
  // "sub0" is only the beginning of "sub01"; the whole stem has to match.
  EXPECT_EQ(platform::FindAnyCaseExtension("sub0", "Dwg"), "");
}

TEST_F(WorkFolder, ABackupKeptReplacesTheOlderOne) {
  dir.write("sub01.dwg", "drawing");
  dir.write("sub01.~wg", "older backup");
  {
    // The constructor already does the move, replacing what stood under the backup name.
    platform::BackupMove backup(dir.file("sub01.dwg"), dir.file("sub01.~wg"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("sub01.dwg")));
    EXPECT_EQ(dir.read("sub01.~wg"), "drawing");
    // Without this call the end of the block would undo the move, as the next test shows.
    backup.Keep();
  }
  EXPECT_EQ(dir.read("sub01.~wg"), "drawing");
  EXPECT_FALSE(std::filesystem::exists(dir.file("sub01.dwg")));
  // A default directory_iterator is the end, so this counts the folder's entries: the new backup
  // alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "nothing set aside stays";
}

TEST_F(WorkFolder, ABackupNotKeptPutsBothFilesBack) {
  dir.write("sub01.dwg", "drawing");
  dir.write("sub01.~wg", "older backup");
  { platform::BackupMove backup(dir.file("sub01.dwg"), dir.file("sub01.~wg")); }
  EXPECT_EQ(dir.read("sub01.dwg"), "drawing");
  EXPECT_EQ(dir.read("sub01.~wg"), "older backup");
  // Two entries mean that no third, temporary file is left after the destructor has restored both.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST_F(WorkFolder, AFileThatCannotBeMovedLeavesTheOlderBackup) {
  dir.write("sub01.~wg", "older backup");
  // The source file does not exist. A constructor that throws leaves no object to destroy, so the
  // older backup must be in place by the time the exception leaves it, without help from the
  // destructor.
  EXPECT_THROW(platform::BackupMove(dir.file("sub01.dwg"), dir.file("sub01.~wg")), platform::FileError);
  EXPECT_EQ(dir.read("sub01.~wg"), "older backup");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
