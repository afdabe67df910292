/*
 * Keeps the section and hole records of the current drawing and converts them to and from byte
 * images with fixed offsets. SecFields and HoleFields list the offset of each field; run with
 * ImageOut they fill an image from a record, run with ImageIn they fill a record from an image.
 * The write functions build such an image and put it into a file as it is. Around this stand the
 * names and groups of the support kinds, the packed model name and steel number, and the layer
 * bits.
 */
#include "section/SecPara.h"

#include <bit>
#include <cstring>

#include "platform/Gbk.h"
#include "platform/TextFile.h"

// Indexed by support kind. ModelFileName builds the catalogue file name from these codes, so
// changing one changes the file that is opened.
const std::array<const char*, kSupKindCount> gSupKindCode = {
    "Before", "SMC_B", "SMC_A", "SMC_U", "C3_B", "C3_A", "C3_U", "ARC_B",
    "ARC_A",  "TS_I",  "TF_I",  "TV_B",  "TV_A", "TV_C", "After",
};

const std::array<const char*, kSupKindCount> gSupKindName = {
    "前巷道支护方式",
    "半圆拱裸体巷道",
    "半圆拱锚喷支护",
    "半圆拱U型钢可缩性支架",
    "三心拱裸体巷道",
    "三心拱锚喷支护",
    "三心拱U型钢可缩性支架",
    "圆弧拱裸体巷道",
    "圆弧拱锚喷支护",
    "梯形工字钢可缩性支架",
    "梯形工字钢刚性支架",
    "直梯形裸体巷道",
    "直梯形锚杆巷道",
    "锚索(网)支护",
    "后巷道支护方式",
};

// The three groups do not overlap, and kind 13 belongs to none of them.
bool IsBareKind(int kind) { return kind == 1 || kind == 4 || kind == 7 || kind == 11; }
bool IsBoltedKind(int kind) { return kind == 2 || kind == 5 || kind == 8 || kind == 12; }
bool IsSteelKind(int kind) { return kind == 3 || kind == 6 || kind == 9 || kind == 10; }

// For an unknown mode look keeps its old contents, so test the result before using it.
bool DisplayLook(int mode, TDispLook& look) {
  switch (mode) {
    case dmHidden: look = {false, false, false, 0}; return true;
    case dmHiddenEnabled: look = {false, true, false, 0}; return true;
    case dmReadOnly: look = {true, false, true, 0x808080}; return true;
    case dmEditable: look = {true, true, true, 0xFFFFFF}; return true;
    default: return false;
  }
}

// ------------------------------------------------------------ TSecPara

std::string TSecPara::ModelNameGbk() const {
  // Byte 0 holds the length and the text follows. A record read from an image can carry any value
  // there, so it is limited to the room in the array: with 11 bytes, a length of 200 reads 10.
  std::size_t n = ModelNameBytes[0];
  if (n > ModelNameBytes.size() - 1) n = ModelNameBytes.size() - 1;
  return std::string(reinterpret_cast<const char*>(ModelNameBytes.data() + 1), n);
}

std::string TSecPara::ModelName() const {
  try {
    return platform::FromGbk(ModelNameGbk());
  } catch (const platform::EncodingError&) {
    // Bytes that are not valid GBK give an empty name instead of an exception.
    return {};
  }
}

void TSecPara::SetModelName(std::string_view utf8) {
  // Cutting and conversion come before the first write, so a name that GBK cannot hold throws and
  // leaves the old name whole.
  std::string gbk = platform::ToGbk(platform::CutToGbkBytes(utf8, ModelNameBytes.size() - 1));
  ModelNameBytes[0] = static_cast<uint8_t>(gbk.size());
  std::memcpy(ModelNameBytes.data() + 1, gbk.data(), gbk.size());
}

// Builds the number from the highest byte down, whatever the byte order of the machine: bytes 25,
// 1, 0, 0 give 1 * 256 + 25 = 281.
int32_t TSecPara::UIInt() const {
  uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = (u << 8) | UIBytes[static_cast<std::size_t>(i)];
  return static_cast<int32_t>(u);
}

// Writes the first four of the eight bytes and leaves the rest, so UIReal means nothing
// afterwards. The kind decides which of the two readings applies.
void TSecPara::SetUIInt(int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (std::size_t i = 0; i < 4; ++i) UIBytes[i] = static_cast<uint8_t>(u >> (8 * i));
}

double TSecPara::UIReal() const {
  uint64_t u = 0;
  for (int i = 7; i >= 0; --i) u = (u << 8) | UIBytes[static_cast<std::size_t>(i)];
  return std::bit_cast<double>(u);
}

// Stores the bit pattern, lowest byte first, over all eight bytes, and so overwrites the integer
// too.
void TSecPara::SetUIReal(double v) {
  auto u = std::bit_cast<uint64_t>(v);
  for (std::size_t i = 0; i < 8; ++i) UIBytes[i] = static_cast<uint8_t>(u >> (8 * i));
}

// ------------------------------------------------------------ THolePara

TRingRef HoleRing(THolePara& h, int ring) {
  // The result refers into h: callers write counts and spacings through it, and h must outlive it.
  // Ring 1 lies directly in the record, the others in their own blocks.
  switch (ring) {
    case 1: return {h.Holes, h.ToB, h.Dist, h.Top};
    case 2: return {h.Ring2.Holes, h.Ring2.ToB, h.Ring2.Dist, h.Ring2.Top};
    case 3: return {h.Ring3.Holes, h.Ring3.ToB, h.Ring3.Dist, h.Ring3.Top};
    default:
      assert(ring == 4);
      return {h.Ring4.Holes, h.Ring4.ToB, h.Ring4.Dist, h.Ring4.Top};
  }
}

// ------------------------------------------------------------ layers

bool LayerIsOn(int n) { return n >= 0 && n <= 31 && (gLayerSet >> n) & 1u; }

// The range test must come before the shift, since shifting a 32-bit value by 32 or more is
// undefined.
void LayerOn(int n) {
  if (n >= 0 && n <= 31) gLayerSet |= 1u << n;
}

void LayerOff(int n) {
  if (n >= 0 && n <= 31) gLayerSet &= ~(1u << n);
}

// ------------------------------------------------------------ the state

TSecPara gSecPara;
THolePara gHolePara;
TSecLayerSet gLayerSet = kSecLayersAtCreation;
// These three stand outside both records, so neither image carries them; LoadModel sets them along
// with a new section.
double gCenterX = 0;
double gHaunchY = 0;
double gSecPerim = 0;

// ------------------------------------------------------------ images

namespace {

// Writes fields into an image.  With ImageIn the same field lists below read
// them back, so each layout is written down once.
template <std::size_t N>
class ImageOut {
 public:
  explicit ImageOut(std::array<uint8_t, N>& img) : img_(img) {}
  void U8(std::size_t off, const uint8_t& v) { img_.at(off) = v; }
  // Writes exactly 0 or 1, while ImageIn takes any non-zero byte as true.
  void Flag(std::size_t off, const bool& v) { img_.at(off) = v ? 1 : 0; }
  void I32(std::size_t off, const int32_t& v) { PutLE(img_, off, static_cast<uint32_t>(v), 4); }
  void F64(std::size_t off, const double& v) { PutLE(img_, off, std::bit_cast<uint64_t>(v), 8); }
  template <std::size_t M>
  void Bytes(std::size_t off, const std::array<uint8_t, M>& b) {
    for (std::size_t i = 0; i < M; ++i) img_.at(off + i) = b[i];
  }

 private:
  std::array<uint8_t, N>& img_;
};

// Offers the same calls as ImageOut but needs writable targets, so running a field list with it on
// a const record does not compile.
template <std::size_t N>
class ImageIn {
 public:
  explicit ImageIn(const std::array<uint8_t, N>& img) : img_(img) {}
  void U8(std::size_t off, uint8_t& v) const { v = img_.at(off); }
  void Flag(std::size_t off, bool& v) const { v = img_.at(off) != 0; }
  // Goes through the unsigned 32-bit value so that negative numbers return: 0xFFFFFFFF becomes -1.
  void I32(std::size_t off, int32_t& v) const { v = static_cast<int32_t>(static_cast<uint32_t>(GetLE(img_, off, 4))); }
  void F64(std::size_t off, double& v) const { v = std::bit_cast<double>(GetLE(img_, off, 8)); }
  template <std::size_t M>
  void Bytes(std::size_t off, std::array<uint8_t, M>& b) const {
    for (std::size_t i = 0; i < M; ++i) b[i] = img_.at(off + i);
  }

 private:
  const std::array<uint8_t, N>& img_;
};

// Points and arrays of doubles and integers, consecutive from an offset.
template <class Io, class P>
void Pt(Io& io, std::size_t off, P& p) {
  io.F64(off, p.x);
  io.F64(off + 8, p.y);
}
template <class Io, class A>
void F64s(Io& io, std::size_t off, A& a) {
  for (std::size_t i = 0; i < a.size(); ++i) io.F64(off + 8 * i, a[i]);
}
template <class Io, class A>
void I32s(Io& io, std::size_t off, A& a) {
  for (std::size_t i = 0; i < a.size(); ++i) io.I32(off + 4 * i, a[i]);
}

// The ".sec" layout; Rec is TSecPara or const TSecPara.  Bytes 11-15,
// 56-63, 617-619, 621-623 and 645-647 are reserved.
template <class Io, class Rec>
void SecFields(Io& io, Rec& p) {
  io.Bytes(0, p.ModelNameBytes);
  io.F64(16, p.H1);
  io.F64(24, p.H30);
  io.F64(32, p.B1);
  io.F64(40, p.Af1);
  io.F64(48, p.B2);
  io.F64(64, p.Dl);
  io.F64(72, p.Dr);
  io.F64(80, p.Az);
  io.F64(88, p.H0);
  io.F64(96, p.NetPerim);
  io.F64(104, p.R1);
  io.F64(112, p.R2);
  io.F64(120, p.NetS);
  io.F64(128, p.GroS);
  io.F64(136, p.GroZ);
  // A point takes 16 bytes: corner 4 starts at 144 + 48 = 192 and ends at 208, where GroPt begins.
  for (int i = 1; i <= 4; ++i) Pt(io, 144 + 16 * (i - 1), p.NetPt[i]);
  for (int i = 1; i <= 4; ++i) Pt(io, 208 + 16 * (i - 1), p.GroPt[i]);
  // A ring takes four points, 64 bytes. Ring 4, corner 4 starts at 272 + 192 + 48 = 512 and ends
  // at 528, where AngR begins.
  for (int r = 1; r <= 4; ++r)
    for (int k = 1; k <= 4; ++k) Pt(io, 272 + 64 * (r - 1) + 16 * (k - 1), p.RingPt[r][k]);
  io.F64(528, p.AngR);
  io.F64(536, p.AngL);
  io.F64(544, p.StoneH0);
  Pt(io, 552, p.Cen1);
  Pt(io, 568, p.Cen2);
  io.F64(584, p.Bw);
  io.F64(592, p.L1);
  io.F64(600, p.L2l);
  io.F64(608, p.L2r);
  io.U8(616, p.Bk);
  io.U8(620, p.SupKind);
  io.F64(624, p.Bz);
  io.F64(632, p.Bd);
  io.I32(640, p.UISec);
  io.Flag(644, p.Conc);
  io.F64(648, p.TopBolt);
  io.F64(656, p.UC);
  // Copied raw, without a mark for integer or real; a reader needs SupKind to tell.
  io.Bytes(664, p.UIBytes);
}

// A ring block: holes, distances and spacings from off, the top data at
// topOff (ring 1 has its depths and offsets in between).
template <class Io, class H, class D, class T>
void RingFields(Io& io, std::size_t off, std::size_t topOff, H& holes, D& toB, D& dist, T& top) {
  // Four integers fill 16 bytes, then four distances and four spacings 32 each, so the block ends
  // at off + 80.
  I32s(io, off, holes);
  F64s(io, off + 16, toB);
  F64s(io, off + 48, dist);
  F64s(io, topOff, top);
}

template <class Io, class Ring>
void InnerRingFields(Io& io, std::size_t off, Ring& r) {
  // With five top values an inner ring takes 80 + 40 = 120 bytes, which gives the starts 192, 312
  // and 432 and the end at 552.
  RingFields(io, off, off + 80, r.Holes, r.ToB, r.Dist, r.Top);
}

// The ".hls" layout; bytes 593-599 and 673-679 are reserved.
template <class Io, class Rec>
void HoleFields(Io& io, Rec& h) {
  RingFields(io, 0, 152, h.Holes, h.ToB, h.Dist, h.Top);
  F64s(io, 80, h.Deep);
  io.F64(112, h.CutDeep);
  F64s(io, 120, h.Out);
  InnerRingFields(io, 192, h.Ring2);
  InnerRingFields(io, 312, h.Ring3);
  InnerRingFields(io, 432, h.Ring4);
  io.F64(552, h.CutH);
  io.F64(560, h.CutW);
  io.F64(568, h.CutX);
  io.F64(576, h.CutY);
  io.F64(584, h.CutHoleDist);
  io.U8(592, h.CutKind);
  // Passes the inner array because F64s counts from 0, while RingArcAng is indexed by ring number
  // from 1.
  F64s(io, 600, h.RingArcAng.v);
  io.F64(632, h.HorSpace);
  io.F64(640, h.HorAng);
  io.F64(648, h.VerSpace);
  io.F64(656, h.TopVerAng);
  io.F64(664, h.BtmVerAng);
  io.U8(672, h.Cut00);
}

template <std::size_t N>
void WriteImage(const std::string& path, const std::array<uint8_t, N>& img) {
  platform::TextWriter w(path);
  // The length is given explicitly, because the image contains zero bytes that would end a plain C
  // string.
  w.WriteBytes(std::string_view(reinterpret_cast<const char*>(img.data()), img.size()));
  w.Close();
}

}  // namespace

TSecParaImage SecParaImage(const TSecPara& p) {
  // The braces zero the reserved bytes, which SecFields never writes; without them equal records
  // could give different files.
  TSecParaImage img{};
  ImageOut out(img);
  SecFields(out, p);
  return img;
}

TSecPara SecParaFromImage(const TSecParaImage& img) {
  TSecPara p;
  ImageIn in(img);
  SecFields(in, p);
  return p;
}

THoleParaImage HoleParaImage(const THolePara& h) {
  THoleParaImage img{};
  ImageOut out(img);
  HoleFields(out, h);
  return img;
}

// Reserved bytes are ignored here, so an image read and written again has zeros in them.
THolePara HoleParaFromImage(const THoleParaImage& img) {
  THolePara h;
  ImageIn in(img);
  HoleFields(in, h);
  return h;
}

void WriteSecParaFile(const std::string& path, const TSecPara& p) { WriteImage(path, SecParaImage(p)); }

void WriteHoleParaFile(const std::string& path, const THolePara& h) { WriteImage(path, HoleParaImage(h)); }
