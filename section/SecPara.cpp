#include "section/SecPara.h"

#include <bit>
#include <cstring>

#include "platform/Gbk.h"
#include "platform/TextFile.h"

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

bool IsBareKind(int kind) { return kind == 1 || kind == 4 || kind == 7 || kind == 11; }
bool IsBoltedKind(int kind) { return kind == 2 || kind == 5 || kind == 8 || kind == 12; }
bool IsSteelKind(int kind) { return kind == 3 || kind == 6 || kind == 9 || kind == 10; }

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
  std::size_t n = ModelNameBytes[0];
  if (n > ModelNameBytes.size() - 1) n = ModelNameBytes.size() - 1;
  return std::string(reinterpret_cast<const char*>(ModelNameBytes.data() + 1), n);
}

std::string TSecPara::ModelName() const {
  try {
    return platform::FromGbk(ModelNameGbk());
  } catch (const platform::EncodingError&) {
    return {};
  }
}

void TSecPara::SetModelName(std::string_view utf8) {
  std::string gbk = platform::ToGbk(platform::CutToGbkBytes(utf8, ModelNameBytes.size() - 1));
  ModelNameBytes[0] = static_cast<uint8_t>(gbk.size());
  std::memcpy(ModelNameBytes.data() + 1, gbk.data(), gbk.size());
}

int32_t TSecPara::UIInt() const {
  uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = (u << 8) | UIBytes[static_cast<std::size_t>(i)];
  return static_cast<int32_t>(u);
}

void TSecPara::SetUIInt(int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (std::size_t i = 0; i < 4; ++i) UIBytes[i] = static_cast<uint8_t>(u >> (8 * i));
}

double TSecPara::UIReal() const {
  uint64_t u = 0;
  for (int i = 7; i >= 0; --i) u = (u << 8) | UIBytes[static_cast<std::size_t>(i)];
  return std::bit_cast<double>(u);
}

void TSecPara::SetUIReal(double v) {
  auto u = std::bit_cast<uint64_t>(v);
  for (std::size_t i = 0; i < 8; ++i) UIBytes[i] = static_cast<uint8_t>(u >> (8 * i));
}

// ------------------------------------------------------------ THolePara

TRingRef HoleRing(THolePara& h, int ring) {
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
double gCenterX = 0;
double gHaunchY = 0;
double gSecPerim = 0;

// ------------------------------------------------------------ images

namespace {

// Field-by-field little-endian writer and reader over a fixed image.
template <std::size_t N>
class ImageOut {
 public:
  explicit ImageOut(std::array<uint8_t, N>& img) : img_(img) {}
  void U8(std::size_t off, uint8_t v) { img_.at(off) = v; }
  void I32(std::size_t off, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) img_.at(off + i) = static_cast<uint8_t>(u >> (8 * i));
  }
  void F64(std::size_t off, double v) {
    auto u = std::bit_cast<uint64_t>(v);
    for (std::size_t i = 0; i < 8; ++i) img_.at(off + i) = static_cast<uint8_t>(u >> (8 * i));
  }
  void Pt(std::size_t off, const tPoint& p) {
    F64(off, p.x);
    F64(off + 8, p.y);
  }
  template <std::size_t M>
  void Bytes(std::size_t off, const std::array<uint8_t, M>& b) {
    for (std::size_t i = 0; i < M; ++i) img_.at(off + i) = b[i];
  }
  template <std::size_t M>
  void F64s(std::size_t off, const std::array<double, M>& a) {
    for (std::size_t i = 0; i < M; ++i) F64(off + 8 * i, a[i]);
  }
  template <std::size_t M>
  void I32s(std::size_t off, const std::array<int32_t, M>& a) {
    for (std::size_t i = 0; i < M; ++i) I32(off + 4 * i, a[i]);
  }

 private:
  std::array<uint8_t, N>& img_;
};

template <std::size_t N>
class ImageIn {
 public:
  explicit ImageIn(const std::array<uint8_t, N>& img) : img_(img) {}
  uint8_t U8(std::size_t off) const { return img_.at(off); }
  int32_t I32(std::size_t off) const {
    uint32_t u = 0;
    for (std::size_t i = 4; i-- > 0;) u = (u << 8) | img_.at(off + i);
    return static_cast<int32_t>(u);
  }
  double F64(std::size_t off) const {
    uint64_t u = 0;
    for (std::size_t i = 8; i-- > 0;) u = (u << 8) | img_.at(off + i);
    return std::bit_cast<double>(u);
  }
  tPoint Pt(std::size_t off) const { return {F64(off), F64(off + 8)}; }
  template <std::size_t M>
  void Bytes(std::size_t off, std::array<uint8_t, M>& b) const {
    for (std::size_t i = 0; i < M; ++i) b[i] = img_.at(off + i);
  }
  template <std::size_t M>
  void F64s(std::size_t off, std::array<double, M>& a) const {
    for (std::size_t i = 0; i < M; ++i) a[i] = F64(off + 8 * i);
  }
  template <std::size_t M>
  void I32s(std::size_t off, std::array<int32_t, M>& a) const {
    for (std::size_t i = 0; i < M; ++i) a[i] = I32(off + 4 * i);
  }

 private:
  const std::array<uint8_t, N>& img_;
};

}  // namespace

TSecParaImage SecParaImage(const TSecPara& p) {
  TSecParaImage img{};
  ImageOut o(img);
  o.Bytes(0, p.ModelNameBytes);  // 11..15 reserved
  o.F64(16, p.H1);
  o.F64(24, p.H30);
  o.F64(32, p.B1);
  o.F64(40, p.Af1);
  o.F64(48, p.B2);
  // 56..63 reserved
  o.F64(64, p.Dl);
  o.F64(72, p.Dr);
  o.F64(80, p.Az);
  o.F64(88, p.H0);
  o.F64(96, p.NetPerim);
  o.F64(104, p.R1);
  o.F64(112, p.R2);
  o.F64(120, p.NetS);
  o.F64(128, p.GroS);
  o.F64(136, p.GroZ);
  for (int i = 1; i <= 4; ++i) o.Pt(144 + 16 * (i - 1), p.NetPt[i]);
  for (int i = 1; i <= 4; ++i) o.Pt(208 + 16 * (i - 1), p.GroPt[i]);
  for (int r = 1; r <= 4; ++r)
    for (int k = 1; k <= 4; ++k) o.Pt(272 + 64 * (r - 1) + 16 * (k - 1), p.RingPt[r][k]);
  o.F64(528, p.AngR);
  o.F64(536, p.AngL);
  o.F64(544, p.StoneH0);
  o.Pt(552, p.Cen1);
  o.Pt(568, p.Cen2);
  o.F64(584, p.Bw);
  o.F64(592, p.L1);
  o.F64(600, p.L2l);
  o.F64(608, p.L2r);
  o.U8(616, p.Bk);  // 617..619 reserved
  o.U8(620, p.SupKind);  // 621..623 reserved
  o.F64(624, p.Bz);
  o.F64(632, p.Bd);
  o.I32(640, p.UISec);
  o.U8(644, p.Conc ? 1 : 0);  // 645..647 reserved
  o.F64(648, p.TopBolt);
  o.F64(656, p.UC);
  o.Bytes(664, p.UIBytes);
  return img;
}

TSecPara SecParaFromImage(const TSecParaImage& img) {
  TSecPara p;
  ImageIn in(img);
  in.Bytes(0, p.ModelNameBytes);
  p.H1 = in.F64(16);
  p.H30 = in.F64(24);
  p.B1 = in.F64(32);
  p.Af1 = in.F64(40);
  p.B2 = in.F64(48);
  p.Dl = in.F64(64);
  p.Dr = in.F64(72);
  p.Az = in.F64(80);
  p.H0 = in.F64(88);
  p.NetPerim = in.F64(96);
  p.R1 = in.F64(104);
  p.R2 = in.F64(112);
  p.NetS = in.F64(120);
  p.GroS = in.F64(128);
  p.GroZ = in.F64(136);
  for (int i = 1; i <= 4; ++i) p.NetPt[i] = in.Pt(144 + 16 * (i - 1));
  for (int i = 1; i <= 4; ++i) p.GroPt[i] = in.Pt(208 + 16 * (i - 1));
  for (int r = 1; r <= 4; ++r)
    for (int k = 1; k <= 4; ++k) p.RingPt[r][k] = in.Pt(272 + 64 * (r - 1) + 16 * (k - 1));
  p.AngR = in.F64(528);
  p.AngL = in.F64(536);
  p.StoneH0 = in.F64(544);
  p.Cen1 = in.Pt(552);
  p.Cen2 = in.Pt(568);
  p.Bw = in.F64(584);
  p.L1 = in.F64(592);
  p.L2l = in.F64(600);
  p.L2r = in.F64(608);
  p.Bk = in.U8(616);
  p.SupKind = in.U8(620);
  p.Bz = in.F64(624);
  p.Bd = in.F64(632);
  p.UISec = in.I32(640);
  p.Conc = in.U8(644) != 0;
  p.TopBolt = in.F64(648);
  p.UC = in.F64(656);
  in.Bytes(664, p.UIBytes);
  return p;
}

namespace {

// A ring block at its offsets: holes, distances, spacings; the top data's
// offset differs between ring 1 and the inner rings.
void PutRing(ImageOut<kHoleParaSize>& o, std::size_t off, std::size_t topOff, const std::array<int32_t, 4>& holes,
             const std::array<double, 4>& toB, const std::array<double, 4>& dist, const std::array<double, 5>& top) {
  o.I32s(off, holes);
  o.F64s(off + 16, toB);
  o.F64s(off + 48, dist);
  o.F64s(topOff, top);
}

void GetRing(const ImageIn<kHoleParaSize>& in, std::size_t off, std::size_t topOff, std::array<int32_t, 4>& holes,
             std::array<double, 4>& toB, std::array<double, 4>& dist, std::array<double, 5>& top) {
  in.I32s(off, holes);
  in.F64s(off + 16, toB);
  in.F64s(off + 48, dist);
  in.F64s(topOff, top);
}

constexpr std::array<std::size_t, 3> kInnerRingOffset = {192, 312, 432};

}  // namespace

THoleParaImage HoleParaImage(const THolePara& h) {
  THoleParaImage img{};
  ImageOut o(img);
  PutRing(o, 0, 152, h.Holes, h.ToB, h.Dist, h.Top);
  o.F64s(80, h.Deep);
  o.F64(112, h.CutDeep);
  o.F64s(120, h.Out);
  const THoleRing* inner[3] = {&h.Ring2, &h.Ring3, &h.Ring4};
  for (std::size_t i = 0; i < 3; ++i) {
    std::size_t off = kInnerRingOffset[i];
    PutRing(o, off, off + 80, inner[i]->Holes, inner[i]->ToB, inner[i]->Dist, inner[i]->Top);
  }
  o.F64(552, h.CutH);
  o.F64(560, h.CutW);
  o.F64(568, h.CutX);
  o.F64(576, h.CutY);
  o.F64(584, h.CutHoleDist);
  o.U8(592, h.CutKind);  // 593..599 reserved
  o.F64s(600, h.RingArcAng.v);
  o.F64(632, h.HorSpace);
  o.F64(640, h.HorAng);
  o.F64(648, h.VerSpace);
  o.F64(656, h.TopVerAng);
  o.F64(664, h.BtmVerAng);
  o.U8(672, h.Cut00);  // 673..679 reserved
  return img;
}

THolePara HoleParaFromImage(const THoleParaImage& img) {
  THolePara h;
  ImageIn in(img);
  GetRing(in, 0, 152, h.Holes, h.ToB, h.Dist, h.Top);
  in.F64s(80, h.Deep);
  h.CutDeep = in.F64(112);
  in.F64s(120, h.Out);
  THoleRing* inner[3] = {&h.Ring2, &h.Ring3, &h.Ring4};
  for (std::size_t i = 0; i < 3; ++i) {
    std::size_t off = kInnerRingOffset[i];
    GetRing(in, off, off + 80, inner[i]->Holes, inner[i]->ToB, inner[i]->Dist, inner[i]->Top);
  }
  h.CutH = in.F64(552);
  h.CutW = in.F64(560);
  h.CutX = in.F64(568);
  h.CutY = in.F64(576);
  h.CutHoleDist = in.F64(584);
  h.CutKind = in.U8(592);
  in.F64s(600, h.RingArcAng.v);
  h.HorSpace = in.F64(632);
  h.HorAng = in.F64(640);
  h.VerSpace = in.F64(648);
  h.TopVerAng = in.F64(656);
  h.BtmVerAng = in.F64(664);
  h.Cut00 = in.U8(672);
  return h;
}

namespace {

template <std::size_t N>
void WriteImage(const std::string& path, const std::array<uint8_t, N>& img) {
  platform::TextWriter w(path);
  w.WriteBytes(std::string_view(reinterpret_cast<const char*>(img.data()), img.size()));
  w.Close();
}

}  // namespace

void WriteSecParaFile(const std::string& path, const TSecPara& p) { WriteImage(path, SecParaImage(p)); }

void WriteHoleParaFile(const std::string& path, const THolePara& h) { WriteImage(path, HoleParaImage(h)); }
