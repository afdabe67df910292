// Record images of the section files, kinds and layers.
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/Gbk.h"
#include "SectionFixture.h"

namespace {

// Assembles the double from its highest byte down, so the image is read as little-endian whatever
// the byte order of the host. No bounds are checked: off + 7 must lie inside the image.
double F64At(const uint8_t* img, std::size_t off) {
  uint64_t u = 0;
  for (std::size_t i = 8; i-- > 0;) u = (u << 8) | img[off + i];
  return std::bit_cast<double>(u);
}

// Works as F64At does, over four bytes. The shifts run on an unsigned value and the sign appears
// only in the final cast, so F9 FF FF FF reads as -7.
int32_t I32At(const uint8_t* img, std::size_t off) {
  uint32_t u = 0;
  for (std::size_t i = 4; i-- > 0;) u = (u << 8) | img[off + i];
  return static_cast<int32_t>(u);
}

// Every field set to a distinct value, so a field written at a wrong offset
// or left out shows in the round trip.
TSecPara FilledSecPara() {
  TSecPara p;
  // The values step by 1 from 1.5 and are exact in binary, so the tests can compare them with
  // EXPECT_EQ. The 26 single fields take 1.5 to 26.5, and NetPt[1] then gets 27.5 and 28.5, as
  // braces evaluate from left to right.
  double v = 1.5;
  for (double* f : {&p.H1, &p.H30, &p.B1, &p.Af1, &p.B2, &p.Dl, &p.Dr, &p.Az, &p.H0, &p.NetPerim, &p.R1, &p.R2,
                    &p.NetS, &p.GroS, &p.GroZ, &p.AngR, &p.AngL, &p.StoneH0, &p.Bw, &p.L1, &p.L2l, &p.L2r, &p.Bz,
                    &p.Bd, &p.TopBolt, &p.UC})
    *f = v++;
  // Corners and rings count from 1. Element 0 is left alone because the image has no place for it:
  // NetPt[1].x stands at 144, directly after GroZ at 136.
  for (int i = 1; i <= 4; ++i) {
    p.NetPt[i] = {v++, v++};
    p.GroPt[i] = {v++, v++};
    for (int r = 1; r <= 4; ++r) p.RingPt[r][i] = {v++, v++};
  }
  p.Cen1 = {v++, v++};
  p.Cen2 = {v++, v++};
  p.SetModelName("SU29-4");
  p.Bk = 2;
  p.SupKind = 9;
  p.UISec = -7;
  p.Conc = true;
  p.SetUIInt(11);
  return p;
}

}  // namespace

using SecParaImageTest = SectionTest;

TEST_F(SecParaImageTest, SecImageHoldsFieldsAtTheirOffsets) {
  TSecPara p = FilledSecPara();
  TSecParaImage img = SecParaImage(p);
  ASSERT_EQ(img.size(), 672u);
  struct Case {
    std::size_t off;
    double value;
  };
  // A point takes 16 bytes and a ring four points, so RingPt[4][4].y stands at 272 + 3 * 64 + 3 *
  // 16 + 8 = 520. A ring's points lie together, the ring index being the outer one.
  for (Case c : {Case{16, p.H1}, Case{24, p.H30}, Case{40, p.Af1}, Case{64, p.Dl}, Case{136, p.GroZ},
                 Case{144, p.NetPt[1].x}, Case{200, p.NetPt[4].y}, Case{208, p.GroPt[1].x},
                 Case{272, p.RingPt[1][1].x}, Case{520, p.RingPt[4][4].y}, Case{528, p.AngR},
                 Case{552, p.Cen1.x}, Case{576, p.Cen2.y}, Case{608, p.L2r}, Case{624, p.Bz}, Case{632, p.Bd},
                 Case{648, p.TopBolt}, Case{656, p.UC}})
    EXPECT_EQ(F64At(img.data(), c.off), c.value) << "offset " << c.off;
  // The name is a length byte followed by its characters, with room for ten in bytes 1 to 10.
  EXPECT_EQ(img[0], 6);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[1]), 6), "SU29-4");
  EXPECT_EQ(img[616], 2);
  EXPECT_EQ(img[620], 9);
  EXPECT_EQ(I32At(img.data(), 640), -7);
  EXPECT_EQ(img[644], 1);
  EXPECT_EQ(I32At(img.data(), 664), 11);
  // These bytes belong to no field filled above, such as the gaps between a one-byte field and the
  // next aligned one. They must be written as 0, or equal records could give different files.
  for (std::size_t off : {11, 15, 56, 63, 617, 619, 621, 623, 645, 647}) EXPECT_EQ(img[off], 0) << off;

  TSecPara back = SecParaFromImage(img);
  // Images are compared, not records, so a field the reader drops shows as a changed byte. A wrong
  // offset shared by reader and writer would pass here; the offset cases above catch that.
  EXPECT_EQ(SecParaImage(back), img);
}

TEST_F(SecParaImageTest, UiFieldHoldsAnIntegerOrADouble) {
  TSecPara p;
  p.SetUIReal(450.25);  // kind 12: the lowest left bolt height
  EXPECT_EQ(F64At(SecParaImage(p).data(), 664), 450.25);
  EXPECT_EQ(p.UIReal(), 450.25);

  // Switching to an I-steel set writes the integer over the first 4 bytes
  // only; the last 4 bytes of the double stay behind it.
  uint8_t tail[4];
  // The temporary image lives until the end of this statement, so the bytes are copied out at
  // once. For 450.25 they are 00 24 7C 40, not all zero, so clearing them would be noticed.
  std::memcpy(tail, &SecParaImage(p)[668], 4);
  p.SetUIInt(12);
  TSecParaImage img = SecParaImage(p);
  EXPECT_EQ(I32At(img.data(), 664), 12);
  EXPECT_EQ(std::memcmp(&img[668], tail, 4), 0);
  EXPECT_EQ(p.UIInt(), 12);
}

TEST_F(SecParaImageTest, ShorterModelNameKeepsTheEarlierTail) {
  TSecPara p;
  p.SetModelName("ABCDEFGHIJKLM");  // kept with 10 bytes
  EXPECT_EQ(p.ModelName(), "ABCDEFGHIJ");
  p.SetModelName("XY");
  EXPECT_EQ(p.ModelName(), "XY");
  TSecParaImage img = SecParaImage(p);
  EXPECT_EQ(img[0], 2);
  // Only the first two characters are overwritten; the length byte alone tells where the name
  // ends.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[1]), 10), "XYCDEFGHIJ");
  // A GBK name is never cut inside a character: 5 characters are 10 bytes,
  // a sixth does not fit.
  p.SetModelName("半圆拱锚喷支");
  EXPECT_EQ(p.ModelName(), "半圆拱锚喷");
  // One ASCII byte and five characters of two bytes make 11, so the last character is dropped
  // whole and 9 bytes remain.
  p.SetModelName("1半圆拱锚喷");
  EXPECT_EQ(p.ModelName(), "1半圆拱锚");
}

TEST_F(SecParaImageTest, HlsImageHoldsRingsAndCutAtTheirOffsets) {
  THolePara h;
  h.Holes = {1, 2, 3, 4};
  h.ToB = {200, 201, 202, 203};
  h.Dist = {300, 301, 302, 303};
  h.Deep = {1800, 1801, 1802, 1803};
  h.CutDeep = 2000;
  h.Out = {50, 51, 52, 53};
  h.Top = {1800, 5654, 3, 4, 5};
  h.Ring2.Holes = {21, 22, 23, 24};
  h.Ring2.Top = {6, 7, 8, 9, 10};
  h.Ring3.ToB = {800, 801, 802, 803};
  h.Ring4.Dist = {41, 42, 43, 44};
  h.Ring4.Top[4] = 99;
  h.CutH = 600;
  h.CutW = 400;
  h.CutX = 10;
  h.CutY = 1200;
  h.CutHoleDist = 150;
  h.CutKind = 7;
  h.RingArcAng[1] = 0.5;
  h.RingArcAng[4] = 0.8;
  h.HorSpace = 100;
  h.HorAng = 1.1;
  h.VerSpace = 200;
  h.TopVerAng = 1.2;
  h.BtmVerAng = 1.3;
  h.Cut00 = 3;
  THoleParaImage img = HoleParaImage(h);
  ASSERT_EQ(img.size(), 680u);
  EXPECT_EQ(I32At(img.data(), 0), 1);
  EXPECT_EQ(I32At(img.data(), 12), 4);
  EXPECT_EQ(F64At(img.data(), 16), 200);
  EXPECT_EQ(F64At(img.data(), 48), 300);
  EXPECT_EQ(F64At(img.data(), 80), 1800);
  EXPECT_EQ(F64At(img.data(), 112), 2000);
  EXPECT_EQ(F64At(img.data(), 120), 50);
  EXPECT_EQ(F64At(img.data(), 152), 1800);
  EXPECT_EQ(F64At(img.data(), 184), 5);
  // Rings 2 to 4 are blocks of 120 bytes from 192: Holes at 0, ToB at 16, Dist at 48 and Top at
  // 80. Ring4 therefore starts at 432, and its Top[4] stands at 432 + 80 + 32 = 544.
  EXPECT_EQ(I32At(img.data(), 192), 21);
  EXPECT_EQ(F64At(img.data(), 192 + 80), 6);
  EXPECT_EQ(F64At(img.data(), 312 + 16), 800);
  EXPECT_EQ(F64At(img.data(), 432 + 48), 41);
  EXPECT_EQ(F64At(img.data(), 432 + 112), 99);
  EXPECT_EQ(F64At(img.data(), 552), 600);
  EXPECT_EQ(F64At(img.data(), 584), 150);
  EXPECT_EQ(img[592], 7);
  // RingArcAng is stored from index 1, so element 4 stands at 600 + 3 * 8 = 624.
  EXPECT_EQ(F64At(img.data(), 600), 0.5);
  EXPECT_EQ(F64At(img.data(), 624), 0.8);
  EXPECT_EQ(F64At(img.data(), 664), 1.3);
  EXPECT_EQ(img[672], 3);
  for (std::size_t off : {593, 599, 673, 679}) EXPECT_EQ(img[off], 0) << off;
  EXPECT_EQ(HoleParaImage(HoleParaFromImage(img)), img);
}

TEST_F(SecParaImageTest, FilesAreExactlyTheImages) {
  // The process id keeps test processes running at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("quvane_sec_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  TSecPara p = FilledSecPara();
  THolePara h;
  h.CutKind = 4;
  WriteSecParaFile((dir / "a.sec").string(), p);
  WriteHoleParaFile((dir / "a.hls").string(), h);
  auto bytes = [](const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    // Stream buffer iterators take every byte as it is, whereas formatted reading would skip those
    // that look like white space.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  };
  auto sec = bytes(dir / "a.sec");
  auto hls = bytes(dir / "a.hls");
  ASSERT_EQ(sec.size(), 672u);
  ASSERT_EQ(hls.size(), 680u);
  EXPECT_EQ(sec[620], 9);
  EXPECT_EQ(hls[592], 4);
  std::filesystem::remove_all(dir);
}

TEST_F(SecParaImageTest, KindTablesAndLayers) {
  EXPECT_STREQ(gSupKindCode[5], "C3_A");
  EXPECT_STREQ(gSupKindName[13], "锚索(网)支护");
  for (int k = 0; k < kSupKindCount; ++k) {
    // The limits count GBK bytes, in which a Chinese character takes two: the name checked above
    // has five of them and two brackets, 12 bytes.
    EXPECT_LE(platform::GbkLength(gSupKindCode[static_cast<std::size_t>(k)]), 7u) << k;
    EXPECT_LE(platform::GbkLength(gSupKindName[static_cast<std::size_t>(k)]), 23u) << k;
  }
  // 772 is 512 + 256 + 4, so layers 2, 8 and 9 are on.
  EXPECT_EQ(kSecLayersAtCreation, 772u);
  gLayerSet = kSecLayersAtCreation;
  EXPECT_TRUE(LayerIsOn(slMainSupport));
  EXPECT_FALSE(LayerIsOn(slBlastHoles));
  // Numbers outside the set must be refused before any shift, since shifting a 32-bit value by 40
  // or -1 is undefined in C++.
  EXPECT_FALSE(LayerIsOn(40));
  EXPECT_FALSE(LayerIsOn(-1));
  LayerOn(16);
  EXPECT_EQ(gLayerSet, 772u | (1u << 16));
  LayerOff(slCenterLine);
  EXPECT_FALSE(LayerIsOn(slCenterLine));
  LayerOn(32);  // outside the set: nothing
  EXPECT_EQ(gLayerSet, (772u | (1u << 16)) & ~(1u << 8));
}
