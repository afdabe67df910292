// File dialogs and their scripted double, rich-text paragraphs, bitmap loading.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/Gbk.h"
#include "platform/Picture.h"
#include "platform/Rtf.h"
#include "support/ScriptedDialogs.h"

using namespace platform;
using testing_support::ScriptedDialogs;

namespace {

TEST(FileDialogs, ExecutePassesTheRequestAndTakesTheChoice) {
  TOpenDialog open("OpenDialog1");
  open.setTitle("选择用于读取的文名件");
  open.setFilter("窗体文件(*.dlg)|*.dlg|巷道断面交换文件(*.txs)|*.txs|炮眼布置交换文件(*.txh)|*.txh");
  open.setFilterIndex(1);
  TSaveDialog save("SaveDialog1");
  save.setOptions(ofOverwritePrompt | ofCreatePrompt | ofHideReadOnly);
  save.setFileName("HDDM.Dlg");

  ScriptedDialogs dlg;
  dlg.expectFile("/data/a.txs", 2).expectFileCancel().expectFile("/data/b.Dlg");
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName(), "/data/a.txs");
  EXPECT_EQ(open.FilterIndex(), 2);
  EXPECT_FALSE(open.Execute());  // cancelled: the previous choice stays
  EXPECT_EQ(open.FileName(), "/data/a.txs");
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FilterIndex(), 1);  // the script kept the program's filter

  ASSERT_EQ(dlg.fileRequests().size(), 3u);
  const FileDialogRequest& r = dlg.fileRequests()[0];
  EXPECT_EQ(r.kind, FileDialogRequest::Kind::Open);
  EXPECT_EQ(r.title, "选择用于读取的文名件");
  EXPECT_FALSE(r.overwritePrompt);
  const FileDialogRequest& s = dlg.fileRequests()[2];
  EXPECT_EQ(s.kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(s.fileName, "HDDM.Dlg");
  EXPECT_TRUE(s.overwritePrompt);
  EXPECT_TRUE(s.createPrompt);
}

TEST(FileDialogs, FilterTextSplitsIntoPairs) {
  auto pairs = ParseFilter("窗体文件(*.dlg)|*.dlg|图片|*.bmp;*.jpg|dangling");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].first, "窗体文件(*.dlg)");
  EXPECT_EQ(pairs[1].second, "*.bmp;*.jpg");
  EXPECT_TRUE(ParseFilter("").empty());
}

TEST(FileDialogs, TheDoubleFailsOnADialogOfAnotherKindOrUnscripted) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dlg;
        dlg.expect("比例设置有错!重新输入");
        TOpenDialog d;
        EXPECT_FALSE(d.Execute());
        ShowMessage("比例设置有错!重新输入");
      },
      "the script expects a message box");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dlg;
        TPrinterSetupDialog p;
        EXPECT_FALSE(p.Execute());
      },
      "unexpected printer set-up dialog");
  ScriptedDialogs dlg;
  dlg.expectPrinterSetup(true).expectPrinterSetup(false);
  TPrinterSetupDialog p;
  EXPECT_TRUE(p.Execute());
  EXPECT_FALSE(p.Execute());
  EXPECT_EQ(dlg.printerSetups(), 2);
}

// --- Rich text -------------------------------------------------------------

std::string Hex(const std::string& gbk) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : gbk) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += "\\'";
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
  return out;
}

TEST(Rtf, ParagraphsOfGbkTextWithFormattingSkipped) {
  std::string rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 " + Hex(ToGbk("宋体")) +
                    ";}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n{\\*\\generator Msftedit 5.41;}"
                    "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs20 " +
                    Hex(ToGbk("斜面交岔点设计说明")) + "\\par\r\n\\cf1\\b 1." + Hex(ToGbk("先选类型")) +
                    "\\b0\\tab x\\{y\\}\\par\r\n\\par\r\n\\u8364?\\'80 end\\unknownword12 ok}";
  auto lines = RtfParagraphs(rtf, "direct.rtf");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "斜面交岔点设计说明");
  EXPECT_EQ(lines[1], "1.先选类型\tx{y}");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "€€ endok");  // \u8364 with its fallback skipped; \'80 is GBK's euro
}

// \uN characters: a pair of surrogates is one character beyond 16 bits;
// what is no character gives U+FFFD, so the lines stay valid UTF-8.
TEST(Rtf, UnicodeCharactersStayValidText) {
  struct Case {
    const char* rtf;
    const char* text;
  };
  const Case cases[] = {
      {"\\u-10179?\\u-8704?", "\U0001F600"},      // a surrogate pair, each with its fallback
      {"\\u-10179?x", "\uFFFDx"},                   // a first half alone
      {"\\u-10179?\\u20013?", "\uFFFD中"},          // a first half, then another character
      {"\\u-8704?", "\uFFFD"},                       // a second half alone
      {"\\u-10179?\\par abc\\u-8704?", "\uFFFD|abc\uFFFD"},  // a pair split by a paragraph end
      {"\\u99999999?", "\uFFFD"},                    // beyond every character
      {"\\u20013?", "中"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& line : RtfParagraphs(std::string("{\\rtf1\\uc1 ") + c.rtf + "}", "direct.rtf"))
      joined += (joined.empty() ? "" : "|") + line;
    EXPECT_EQ(joined, c.text) << c.rtf;
  }
}

TEST(Rtf, NotRtfOrNotGbkIsAFileError) {
  try {
    RtfParagraphs("plain text", "direct.rtf");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.fileName(), "direct.rtf");
  }
  EXPECT_THROW(RtfParagraphs("{\\rtf1 \\'ff\\'ff\\par}", "x.rtf"), FileError);
}

TEST(Rtf, RichEditLoadsAFileAndAMissingFileThrows) {
  auto dir = std::filesystem::temp_directory_path() / "quvane_rtf_test";
  std::filesystem::create_directories(dir);
  auto path = (dir / "direct.rtf").string();
  std::ofstream(path, std::ios::binary) << "{\\rtf1{\\info{\\title t}}" << Hex(ToGbk("连接说明")) << "\\par b}";
  struct F : TForm {
    F() : TForm("F") {}
    TRichEdit RichEdit1{*this, "RichEdit1"};
  } f;
  f.RichEdit1.LoadFromFile(path);
  EXPECT_EQ(f.RichEdit1.Lines().list(), (std::vector<std::string>{"连接说明", "b"}));
  try {
    f.RichEdit1.LoadFromFile((dir / "missing.rtf").string());
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileErrorKind::NotFound);
  }
  EXPECT_EQ(f.RichEdit1.Lines().Count(), 2);
  std::filesystem::remove_all(dir);
}

// --- Bitmaps ---------------------------------------------------------------

void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 255);
  s += static_cast<char>((v >> 8) & 255);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// A BMP file with a 40-byte header.
std::string Bmp(int w, int h, int bpp, const std::vector<uint32_t>& palette, const std::string& data,
                uint32_t compression = 0) {
  std::string s = "BM";
  uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette.size()) * 4;
  Put32(s, offset + static_cast<uint32_t>(data.size()));
  Put32(s, 0);
  Put32(s, offset);
  Put32(s, 40);
  Put32(s, static_cast<uint32_t>(w));
  Put32(s, static_cast<uint32_t>(h));
  Put16(s, 1);
  Put16(s, static_cast<unsigned>(bpp));
  Put32(s, compression);
  Put32(s, static_cast<uint32_t>(data.size()));
  Put32(s, 2835);
  Put32(s, 2835);
  Put32(s, static_cast<uint32_t>(palette.size()));
  Put32(s, 0);
  for (uint32_t c : palette) Put32(s, c);  // B, G, R, 0 in little-endian order
  return s + data;
}

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

TEST(Bitmap, TwentyFourBitBottomUpRowsArePaddedAndFlipped) {
  // Bottom row first: blue, white; then the top row: red, green.  Rows pad to 4 bytes.
  std::string data = std::string("\xFF\x00\x00\xFF\xFF\xFF", 6) + std::string(2, '\0') +
                     std::string("\x00\x00\xFF\x00\xFF\x00", 6) + std::string(2, '\0');
  Picture p;
  p.LoadFromBmp(Bmp(2, 2, 24, {}, data), "t.bmp");
  ASSERT_EQ(p.width(), 2);
  ASSERT_EQ(p.height(), 2);
  EXPECT_EQ(p.pixel(0, 0), kRed);
  EXPECT_EQ(p.pixel(1, 0), kGreen);
  EXPECT_EQ(p.pixel(0, 1), kBlue);
  EXPECT_EQ(p.pixel(1, 1), kWhite);
}

TEST(Bitmap, PalettedTopDownAndRunLengthPictures) {
  // Palette entries are stored B, G, R, 0: the word 0x00RRGGBB.
  std::vector<uint32_t> pal = {0x00FF0000, 0x0000FF00};
  std::string rows = std::string("\x00\x01\x01\x00", 4) + std::string("\x01\x00\x00\x00", 4);
  Picture p;
  p.LoadFromBmp(Bmp(3, -2, 8, pal, rows), "t.bmp");  // top-down
  EXPECT_EQ(p.pixel(0, 0), kRed);
  EXPECT_EQ(p.pixel(1, 0), kGreen);
  EXPECT_EQ(p.pixel(0, 1), kGreen);
  // RLE8: a run of 3 green, end of line, 3 literal pixels (red, green, red)
  // padded to a word, end of bitmap.
  std::string rle = std::string("\x03\x01\x00\x00\x00\x03\x00\x01\x00\x00\x00\x01", 12);
  Picture q;
  q.LoadFromBmp(Bmp(3, 2, 8, pal, rle, 1), "r.bmp");
  EXPECT_EQ(q.pixel(2, 1), kGreen);  // first row of the file is the bottom one
  EXPECT_EQ(q.pixel(0, 0), kRed);
  EXPECT_EQ(q.pixel(1, 0), kGreen);
  EXPECT_EQ(q.pixel(2, 0), kRed);
  // One bit per pixel: 0b10100000 -> pixels 1,0,1.
  Picture m;
  m.LoadFromBmp(Bmp(3, 1, 1, {0x000000, 0xFFFFFF}, std::string("\xA0\0\0\0", 4)), "m.bmp");
  EXPECT_EQ(m.pixel(0, 0), kWhite);
  EXPECT_EQ(m.pixel(1, 0), 0xFF000000u);
}

// Bit-field masks of 32-bit pixels, also one as wide as the pixel: each
// channel is scaled from its mask's width to 0..255.
TEST(Bitmap, BitFieldChannelsScaleFromTheirMasks) {
  struct Case {
    std::vector<uint32_t> masks;  // red, green, blue
    uint32_t pixel;
    uint32_t expected;
  };
  const Case cases[] = {
      {{0x00FF0000, 0x0000FF00, 0x000000FF}, 0x00123456, 0xFF123456},
      {{0x0000F800, 0x000007E0, 0x0000001F}, 0x0000F800, 0xFFFF0000},  // 5-6-5 in 32 bits
      {{0xFFFFFFFF, 0x00000000, 0x00000000}, 0xFFFFFFFF, 0xFFFF0000},  // a mask of all 32 bits
      {{0xFFFFFFFF, 0x00000000, 0x00000000}, 0x80000000, 0xFF7F0000},
  };
  for (const Case& c : cases) {
    std::string data;
    Put32(data, c.pixel);
    Picture p;
    p.LoadFromBmp(Bmp(1, 1, 32, c.masks, data, 3), "f.bmp");  // the masks follow the header
    EXPECT_EQ(p.pixel(0, 0), c.expected) << std::hex << c.masks[0] << " " << c.pixel;
  }
}

TEST(Bitmap, BrokenFilesAreFileErrorsAndLeaveThePicture) {
  Picture p(4, 3);
  int notified = 0;
  p.OnChange = [&] { ++notified; };
  std::string good = Bmp(2, 2, 24, {}, std::string(16, '\0'));
  const std::string cases[] = {
      "GIF89a",                                     // not a bitmap
      good.substr(0, good.size() - 5),              // pixel data cut short
      Bmp(0, 2, 24, {}, std::string(16, '\0')),     // no width
      Bmp(100000, 100000, 24, {}, std::string()),   // absurd size
      Bmp(2, 2, 24, {}, std::string(16, '\0'), 4),  // JPEG compression
  };
  for (const auto& bytes : cases) EXPECT_THROW(p.LoadFromBmp(bytes, "bad.bmp"), FileError);
  EXPECT_EQ(p.width(), 4);
  EXPECT_EQ(notified, 0);
  try {
    p.LoadFromFile("/nonexistent/TF_I.bmp");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileErrorKind::NotFound);
  }
  p.LoadFromBmp(good, "good.bmp");
  EXPECT_EQ(notified, 1);
}

}  // namespace
