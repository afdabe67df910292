/*
 * Builds turnout keys and looks them up in dc.dat, the table in the current work directory.
 * LookupTurnout joins kind, gauge, rail, frog and key number into a key, takes the two numbers
 * after its first match and computes the angle from the frog number. A key that is not in the
 * table gives zeros, while a missing or malformed file throws FileError and leaves the results
 * alone. The work directory is shared by the whole process, so it has to be set before a lookup
 * and is put back after the tests that change it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/VORNComm.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/Gbk.h"
#include "platform/WorkDir.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using testing_support::TempDir;

namespace {

// A small table: a header in Chinese, a key that another key begins with, a
// key twice, one row per line and rows spread over lines.
const std::string kTable = platform::ToGbk(
    "道岔参数表 示例数值 型号 a b\r\n"
    "DK618-4-120 9000 9001\r\n"
    "DK618-4-12   3340   3500\r\n"
    "DK618-4-12   1111   2222\r\n"
    "DC624-3-12\t2524\r\n  2676\r\n"
    "DX618-4-1216 3340 3500\r\n"
    "DK615-4-12 -5 +7\r\n"
    "DK624-5-15 4214 x\r\n"
    "DK630-4-12 4000");

// Gives each test its own folder with kTable as dc.dat and points the work directory at it. A test
// may then switch to another folder or rewrite the file without touching the next test.
class Turnout : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("dc.dat", kTable);
    platform::SetWorkDir(dir.path());
  }
  // Runs before the member dir is destroyed, so the work directory no longer names the test's
  // folder by then.
  void TearDown() override { platform::SetWorkDir(""); }
  TempDir dir;
};

}  // namespace

TEST_F(Turnout, KeysAreBuiltFromKindGaugeRailFrogAndCurveCode) {
  // The number after the prefix is the sum of gauge and rail: 600 + 18 gives 618. For tkDX the key
  // number holds two values, 12 * 100 + 16 = 1216. A kind without a prefix, also one outside the
  // enumerators, leaves the key starting with the number.
  struct Case { TurnoutKind kind; int gauge, rail, frog, keyNo; const char* key; };
  const Case cases[] = {
      {tkDK, 600, 18, 4, 12, "DK618-4-12"},
      {tkDC, 600, 24, 3, 12, "DC624-3-12"},
      {tkDX, 600, 18, 4, 12 * 100 + 16, "DX618-4-1216"},
      {tkNone, 600, 18, 4, 12, "618-4-12"},
      {static_cast<TurnoutKind>(7), 900, 30, 5, 15, "930-5-15"},
      // A rail type at the top of the integers: the true sum, no overflow.
      {tkDK, 600, 2147483647, 4, 12, "DK2147484247-4-12"},
      {tkDC, -2147483647 - 1, -1, 3, 12, "DC-2147483649-3-12"},
  };
  for (const auto& c : cases) EXPECT_EQ(TurnoutKey(c.kind, c.gauge, c.rail, c.frog, c.keyNo), c.key);
}

TEST_F(Turnout, LookupFindsTheFirstWholeKey) {
  // The table row DK618-4-120 stands before DK618-4-12, so a search for the bare beginning of a
  // key would return 9000 and 9001 for key number 12.
  struct Case { TurnoutKind kind; int rail, frog, keyNo; int a, b; };
  const Case cases[] = {
      {tkDK, 18, 4, 12, 3340, 3500},          // not DK618-4-120, not the second row
      {tkDK, 18, 4, 120, 9000, 9001},
      {tkDC, 24, 3, 12, 2524, 2676},          // numbers across a line end
      {tkDX, 18, 4, 1216, 3340, 3500},
      {tkDK, 15, 4, 12, -5, 7},               // signs
      {tkDK, 18, 4, 13, 0, 0},                // not in the table
      {tkNone, 18, 4, 12, 0, 0},              // no prefix: never in the table
      {tkDX, 18, 4, 1212, 0, 0},
  };
  for (const auto& c : cases) {
    // Starting at -1 shows that the lookup writes all three results, also the zeros for a key that
    // is not found.
    int a = -1, b = -1;
    double alpha = -1;
    LookupTurnout(c.kind, 600, c.rail, c.frog, c.keyNo, a, b, alpha);
    EXPECT_EQ(a, c.a) << c.keyNo;
    EXPECT_EQ(b, c.b) << c.keyNo;
    // Zero for both numbers marks a key that was not found, and the angle must then be 0 too
    // instead of following from the frog number.
    if (c.a == 0 && c.b == 0)
      EXPECT_EQ(alpha, 0);
    else
      EXPECT_NEAR(alpha, 2 * std::atan(0.5 / c.frog), 1e-15);
  }
}

TEST_F(Turnout, FrogAngleOfFrogNumberFour) {
  int a, b;
  double alpha;
  LookupTurnout(tkDK, 600, 18, 4, 12, a, b, alpha);
  // For frog number 4 the formula gives 2 * atan(0.5 / 4) = 2 * 0.124355 = 0.24871 radians, which
  // is 14.25 degrees.
  EXPECT_NEAR(alpha, 0.24871, 1e-5);
  EXPECT_NEAR(RadToDeg(alpha), 14.25, 0.01);
}

TEST_F(Turnout, FileErrorsLeaveTheResultsUnchanged) {
  // In both rows the first number, 4214 or 4000, reads well and only the second fails. The results
  // may therefore be stored only once both numbers are in.
  struct Case { const char* name; TurnoutKind kind; int rail, frog, keyNo; platform::FileErrorKind error; };
  const Case cases[] = {
      {"a word after the key", tkDK, 24, 5, 15, platform::FileErrorKind::InvalidInput},
      {"one number before the end", tkDK, 30, 4, 12, platform::FileErrorKind::ReadFailed},
  };
  for (const auto& c : cases) {
    int a = 11, b = 22;
    double alpha = 0.5;
    try {
      LookupTurnout(c.kind, 600, c.rail, c.frog, c.keyNo, a, b, alpha);
      // ADD_FAILURE lets the loop go on to the remaining case, where FAIL would leave the test.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const platform::FileError& e) {
      EXPECT_EQ(e.kind(), c.error) << c.name;
    }
    EXPECT_EQ(a, 11) << c.name;
    EXPECT_EQ(b, 22) << c.name;
    EXPECT_EQ(alpha, 0.5) << c.name;
  }
}

TEST_F(Turnout, MissingTableIsAFileError) {
  TempDir empty;
  // The fixture's folder still holds a dc.dat; only the work directory decides which folder is
  // searched.
  platform::SetWorkDir(empty.path());
  int a = 11, b = 22;
  double alpha = 0.5;
  try {
    LookupTurnout(tkDK, 600, 18, 4, 12, a, b, alpha);
    FAIL() << "no error";
  } catch (const platform::FileError& e) {
    EXPECT_EQ(e.kind(), platform::FileErrorKind::NotFound);
    EXPECT_NE(e.fileName().find("dc.dat"), std::string::npos);
  }
  EXPECT_EQ(a, 11);
  EXPECT_EQ(alpha, 0.5);
}

TEST_F(Turnout, TheTableIsReadAgainOnEveryCall) {
  int a, b;
  double alpha;
  LookupTurnout(tkDK, 600, 18, 4, 12, a, b, alpha);
  EXPECT_EQ(a, 3340);
  // The new row has the same key with other numbers, so a table kept from the first call would
  // still give 3340. The text is plain ASCII, which has the same bytes in GBK, so it needs no
  // conversion.
  dir.write("dc.dat", "DK618-4-12 100 200\r\n");
  LookupTurnout(tkDK, 600, 18, 4, 12, a, b, alpha);
  EXPECT_EQ(a, 100);
  EXPECT_EQ(b, 200);
}

// The shipped table holds every key that the start values and the dialogs'
// defaults reach.
TEST(ShippedTurnoutTable, HoldsTheDefaultKeys) {
  platform::SetWorkDir(QUVANE_DATA_DIR);
  struct Case { TurnoutKind kind; int rail, frog, keyNo; };
  std::vector<Case> cases = {
      {tkDK, 18, 4, 12}, {tkDK, 15, 4, 12}, {tkDK, 24, 4, 12}, {tkDK, 24, 5, 15},
      {tkDC, 18, 3, 12}, {tkDC, 24, 3, 12},
  };
  // These make the keys DX618-4-1212 to DX618-4-1220, with the last two digits taken from cs.
  for (int cs : {12, 13, 14, 16, 18, 19, 20}) cases.push_back({tkDX, 18, 4, 1200 + cs});
  for (const auto& c : cases) {
    // A missing key gives 0 for both numbers, so the checks for values above 0 catch it and print
    // the key.
    int a = 0, b = 0;
    double alpha = 0;
    LookupTurnout(c.kind, 600, c.rail, c.frog, c.keyNo, a, b, alpha);
    EXPECT_GT(a, 0) << TurnoutKey(c.kind, 600, c.rail, c.frog, c.keyNo);
    EXPECT_GT(b, 0) << TurnoutKey(c.kind, 600, c.rail, c.frog, c.keyNo);
  }
  int a, b;
  double alpha;
  LookupTurnout(tkDK, 600, 15, 4, 12, a, b, alpha);
  EXPECT_EQ(a, 3340);
  EXPECT_EQ(b, 3500);
  // A plain TEST has no TearDown, so the work directory is put back by hand.
  platform::SetWorkDir("");
}

// A command that looks up a turnout without dc.dat stops in its event: the
// user sees one box naming the file, in Chinese, and nothing else happens.
TEST_F(Turnout, MissingTableStopsTheCommandWithOneMessage) {
  TempDir empty;
  platform::SetWorkDir(empty.path());
  testing_support::ScriptedDialogs dlg;
  // The answer has to be prepared before Dispatch runs, since the box comes up inside that call.
  dlg.expectAny();
  bool finished = false;
  EXPECT_FALSE(platform::Dispatch([&] {
    LookupTurnout(tkDK, 600, 18, 4, 12, gTurnoutA, gTurnoutB, gTurnoutAlpha);
    // The error leaves the lambda at the lookup, so this line is not reached; Dispatch reports the
    // stop by returning false.
    finished = true;
  }));
  EXPECT_FALSE(finished);
  // ASSERT ends the test here if no box came up, which keeps shown()[0] below from reading an
  // empty list.
  ASSERT_EQ(dlg.shown().size(), 1u);
  EXPECT_NE(dlg.shown()[0].text.find("dc.dat"), std::string::npos);
  EXPECT_NE(dlg.shown()[0].text.find("文件未找到"), std::string::npos);
}
