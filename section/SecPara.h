#pragma once
// The section being designed: the section parameter record, the blast-hole
// layout record, the drawing-content layers and the support kinds.
//
// The section design dialog fills gSecPara and gHolePara, the section drawing
// classes read them when they draw, and a saved design writes them byte for
// byte into its ".sec" (672 bytes) and ".hls" (680 bytes) files.  The images
// are built field by field at fixed offsets, little-endian, so the files do not
// depend on how the compiler lays out the structures.
//
// Section frame: x across the roadway, 0 on the centre line, positive to the
// right; y up, 0 on the net floor line.  Lengths in mm, areas in mm^2, angles
// in radians.
//
// Point lists (NetPt, GroPt, RingPt, RingArcAng) are numbered from 1 as the
// engineers number them: NetPt[1] is the right floor corner, NetPt[2] the
// right wall top, NetPt[3] the left wall top, NetPt[4] the left floor corner;
// RingPt[r][k] is corner k of ring r (1 right bottom, 2 right top, 3 left top,
// 4 left bottom).

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/VORNComm.h"

// A fixed array numbered 1..N.
template <class T, int N>
struct Array1 {
  std::array<T, N> v{};
  T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return v[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return v[static_cast<std::size_t>(i - 1)];
  }
  static constexpr int size() { return N; }
};

// ------------------------------------------------------------ support kinds

// Support kind 1..13; 0 and 14 are the list's sentinels.
enum TSupKind : uint8_t {
  skBefore = 0,
  skSMC_B = 1,  // semicircular arch, bare
  skSMC_A = 2,  // semicircular arch, bolts and shotcrete
  skSMC_U = 3,  // semicircular arch, yielding U-steel set
  skC3_B = 4,   // three-centred arch, bare
  skC3_A = 5,   // three-centred arch, bolts and shotcrete
  skC3_U = 6,   // three-centred arch, yielding U-steel set
  skARC_B = 7,  // segmental arch, bare
  skARC_A = 8,  // segmental arch, bolts and shotcrete
  skTS_I = 9,   // trapezoid, yielding I-steel set
  skTF_I = 10,  // trapezoid, rigid I-steel set
  skTV_B = 11,  // right trapezoid (vertical walls, inclined roof), bare
  skTV_A = 12,  // right trapezoid, bolts
  skTV_C = 13,  // right trapezoid, cable bolts (no drawing)
  skAfter = 14,
};
inline constexpr int kSupKindCount = 15;  // 0..14

// Codes (they name the model files, code + ".mdl") and names of the kinds.
extern const std::array<const char*, kSupKindCount> gSupKindCode;
extern const std::array<const char*, kSupKindCount> gSupKindName;

bool IsBareKind(int kind);    // 1, 4, 7, 11
bool IsBoltedKind(int kind);  // 2, 5, 8, 12
bool IsSteelKind(int kind);   // 3, 6, 9, 10

// ------------------------------------------------------------ display modes

// How the dialog shows a value in its control.
enum TDispMode : int {
  dmHidden = 0,         // invisible, disabled
  dmHiddenEnabled = 1,  // invisible, enabled (not used)
  dmReadOnly = 2,       // visible, disabled, grey
  dmEditable = 3,       // visible, enabled, white
};
struct TDispLook {
  bool visible = false;
  bool enabled = false;
  bool setColor = false;   // false: the colour is left as it is
  uint32_t color = 0;      // 0xRRGGBB
};
// The look of a mode; false for a mode outside 0..3 (only the text changes).
bool DisplayLook(int mode, TDispLook& look);

// ------------------------------------------------------ section parameters

// The section parameter record (".sec" image, 672 bytes).
struct TSecPara {
  // Name of the chosen model: a length byte and at most 10 GBK bytes.  Bytes
  // past the current name keep the tail of a longer earlier name.
  std::array<uint8_t, 11> ModelNameBytes{};
  double H1 = 0;   // net height on the centre line
  double H30 = 0;  // wall height (left wall top for kinds 9-13)
  double B1 = 0;   // net floor width
  double Af1 = 0;  // beam / crown / arc central angle or beam / roof inclination
  double B2 = 0;   // side-arc angle (3-8), beam inner length (9, 10), roof slant (11-13)
  double Dl = 0, Dr = 0;  // left and right socket depths
  double Az = 0;   // shotcrete, steel section height or bearing plate thickness
  double H0 = 0;   // arch rise (1-8), upper leg length (9)
  double NetPerim = 0;  // arch plus walls of the net contour (1-8)
  double R1 = 0, R2 = 0;
  double NetS = 0, GroS = 0;  // net and gross areas, mm^2
  double GroZ = 0;            // support thickness, net to gross contour
  Array1<tPoint, 4> NetPt;
  Array1<tPoint, 4> GroPt;
  Array1<Array1<tPoint, 4>, 4> RingPt;
  double AngR = 0, AngL = 0;  // leg angles at the floor (9, 10)
  double StoneH0 = 0;         // ballast thickness
  tPoint Cen1, Cen2;          // main arc centre; left side-arc centre
  double Bw = 0;   // backing board / bearing plate width
  double L1 = 0;   // beam or top length
  double L2l = 0, L2r = 0;  // leg lengths or wall heights
  uint8_t Bk = 0;       // bolt drawing mode or backing kind
  uint8_t SupKind = 0;  // TSupKind
  double Bz = 0;   // bolt length or backing thickness
  double Bd = 0;   // bolt row spacing or backing spacing
  int32_t UISec = 0;  // bolts of one row or pieces of the steel set
  bool Conc = false;  // concrete filling
  double TopBolt = 0; // roof bolt spacing (12, 13); top inner angle (9, 10)
  double UC = 0;      // U-steel overlap (3, 6, 9); lowest right wall bolt (12)
  // UI: the steel number as a 32-bit integer in the first 4 bytes (kinds 3, 6,
  // 9, 10; the other 4 bytes are left alone), or the lowest left wall bolt
  // height as a double (kind 12).
  std::array<uint8_t, 8> UIBytes{};

  std::string ModelName() const;         // UTF-8
  std::string ModelNameGbk() const;      // the stored bytes
  // Stores the name cut to 10 GBK bytes (never inside a character).
  void SetModelName(std::string_view utf8);
  int32_t UIInt() const;
  void SetUIInt(int32_t v);
  double UIReal() const;
  void SetUIReal(double v);
};

// ------------------------------------------------------ blast-hole layout

// Sides of a ring, the order of every per-side array.
enum THoleSide : int { sdTop = 0, sdLt = 1, sdRt = 2, sdBtm = 3 };

// One inner ring (rings 2, 3, 4).
struct THoleRing {
  std::array<int32_t, 4> Holes{};  // hole count per side
  std::array<double, 4> ToB{};     // distance from the gross contour per side
  std::array<double, 4> Dist{};    // hole spacing per side
  // [0] top radius, [1] top length, [2] big-arc length, [3] small radius,
  // [4] small-arc length
  std::array<double, 5> Top{};
};

// The blast-hole layout record (".hls" image, 680 bytes).
struct THolePara {
  // Ring 1 (perimeter holes).
  std::array<int32_t, 4> Holes{};
  std::array<double, 4> ToB{};
  std::array<double, 4> Dist{};
  std::array<double, 4> Deep{};  // hole depth per side
  double CutDeep = 0;            // cut-hole depth
  std::array<double, 4> Out{};   // outward offset of the hole bottoms per side
  std::array<double, 5> Top{};
  THoleRing Ring2, Ring3, Ring4;
  // Cut holes.
  double CutH = 0, CutW = 0;  // cut height, width
  double CutX = 0, CutY = 0;  // cut centre
  double CutHoleDist = 0;     // hole distance of patterns 0 and 1
  uint8_t CutKind = 0;        // pattern 0..9
  Array1<double, 4> RingArcAng;  // segmental top arc of rings 1..4 (7, 8)
  double HorSpace = 0;   // cut width at the hole bottoms
  double HorAng = 0;     // horizontal angle of the cut holes
  double VerSpace = 0;   // cut height at the hole bottoms
  double TopVerAng = 0;  // vertical angle of the top cut holes
  double BtmVerAng = 0;  // vertical angle of the bottom cut holes
  uint8_t Cut00 = 0;     // centre hole: 0 empty, 1-5 its delay number
};

// The four per-ring blocks seen alike: ring 1's fields at the head of the
// record, rings 2-4 in their blocks.
struct TRingRef {
  std::array<int32_t, 4>& Holes;
  std::array<double, 4>& ToB;
  std::array<double, 4>& Dist;
  std::array<double, 5>& Top;
};
TRingRef HoleRing(THolePara& h, int ring);  // ring 1..4

// ------------------------------------------------------ content layers

// Bit numbers of gLayerSet.
enum TSecLayer : uint8_t {
  slExcavation = 0,
  slBlastHoles = 1,
  slMainSupport = 2,
  slRoofMesh = 3,
  slSideMesh = 4,
  slProps = 5,
  slOuterDims = 6,
  slInnerDims = 7,
  slCenterLine = 8,
  slHaunchLine = 9,
  slDitch = 10,
  slGround = 11,
  slPipes = 12,
  slLamps = 13,
  slTrack = 14,
  slConveyor = 15,
  // 16 not used
  slCableHooks = 17,
  slJunctionSections = 18,
};
using TSecLayerSet = uint32_t;
// {main support, centre line, haunch line}: the set the dialog starts with.
inline constexpr TSecLayerSet kSecLayersAtCreation =
    (1u << slMainSupport) | (1u << slCenterLine) | (1u << slHaunchLine);  // 772

bool LayerIsOn(int n);  // false for n outside 0..31
void LayerOn(int n);
void LayerOff(int n);

// ------------------------------------------------------ the section state

extern TSecPara gSecPara;
extern THolePara gHolePara;
extern TSecLayerSet gLayerSet;
extern double gCenterX;   // x offset of the drawn centre line
extern double gHaunchY;   // height of the drawn haunch line
extern double gSecPerim;  // net perimeter including the floor

// ------------------------------------------------------ file images

inline constexpr std::size_t kSecParaSize = 672;
inline constexpr std::size_t kHoleParaSize = 680;
using TSecParaImage = std::array<uint8_t, kSecParaSize>;
using THoleParaImage = std::array<uint8_t, kHoleParaSize>;

// Little-endian integers of n bytes at an offset of a record image.
template <std::size_t N>
void PutLE(std::array<uint8_t, N>& img, std::size_t off, uint64_t u, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) img.at(off + i) = static_cast<uint8_t>(u >> (8 * i));
}
template <std::size_t N>
uint64_t GetLE(const std::array<uint8_t, N>& img, std::size_t off, std::size_t n) {
  uint64_t u = 0;
  for (std::size_t i = n; i-- > 0;) u = (u << 8) | img.at(off + i);
  return u;
}

// Reserved bytes are zero in the image (the program never writes them).
TSecParaImage SecParaImage(const TSecPara& p);
TSecPara SecParaFromImage(const TSecParaImage& img);
THoleParaImage HoleParaImage(const THolePara& h);
THolePara HoleParaFromImage(const THoleParaImage& img);

// Write the image as the file's only content; platform::FileError on failure.
void WriteSecParaFile(const std::string& path, const TSecPara& p);
void WriteHoleParaFile(const std::string& path, const THolePara& h);
