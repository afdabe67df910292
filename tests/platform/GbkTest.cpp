/*
 * Checks the conversion between UTF-8 and GBK, its errors, and cutting text to a GBK byte limit.
 */
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/Gbk.h"

using namespace platform;

TEST(Gbk, RoundTripsChineseText) {
  const std::string text = "请首先设定图幅";
  std::string gbk = ToGbk(text);
  // Seven characters of two GBK bytes each.
  EXPECT_EQ(gbk.size(), 14u);
  EXPECT_EQ(FromGbk(gbk), text);
}

TEST(Gbk, InvalidBytesAreAnError) {
  // 0x81 opens a two-byte character, but 0x20 cannot complete it.
  EXPECT_THROW(FromGbk(std::string("\x81\x20", 2)), EncodingError);
  EXPECT_THROW(FromGbk(std::string("\xff", 1)), EncodingError);
}

TEST(Gbk, CutNeverSplitsACharacter) {
  struct Case { std::string text; std::size_t max; std::string want; };
  const Case cases[] = {
      {"图号A", 4, "图号"},
      {"图号A", 3, "图"},
      {"图号A", 5, "图号A"},
      {"ab图", 3, "ab"},
      {"ab图", 0, ""},
      {"八个汉字八个汉字多", 16, "八个汉字八个汉字"},
  };
  // "图号A" takes 2+2+1 bytes: a limit of 3 keeps one character.
  for (const auto& c : cases) {
    EXPECT_EQ(CutToGbkBytes(c.text, c.max), c.want) << c.text << " / " << c.max;
    EXPECT_LE(GbkLength(CutToGbkBytes(c.text, c.max)), c.max);
  }
}
