#include "section/SecGeom.h"

#include <cmath>
#include <initializer_list>

#include "kernel/EditRefusal.h"  // RefusalText
#include "kernel/VornDevi.h"  // RoundHalfEven
#include "kernel/VornGeom.h"
#include "platform/Dialogs.h"
#include "section/SecPara.h"

namespace {

// Thrown inside the computation for an input that admits no section; the
// message names it.  Caught in CalcuSec, which then commits nothing.
struct Degenerate {
  std::string message;
};

[[noreturn]] void Reject(std::string message) { throw Degenerate{std::move(message)}; }

// Trunc toward zero of a count; a quotient beyond kMaxCount is rejected, so
// that the sums of counts stay integers.
int TruncCount(double x, const char* what) {
  if (!WithinLimit(x, kMaxCount)) Reject(OutOfRangeText(what, x));
  return static_cast<int>(std::trunc(x));
}

// A spacing too small to divide by.
bool NoSpacing(double v) { return std::fabs(v) < 1e-9; }

// A spacing used as a divisor.
void RequireSpacing(double v, const char* what) {
  if (NoSpacing(v)) Reject(std::string(what) + "不能为0");
}

// Kind bits of the input table.
constexpr unsigned Kinds(std::initializer_list<int> kinds) {
  unsigned bits = 0;
  for (int k : kinds) bits |= 1u << k;
  return bits;
}
constexpr unsigned kEveryKind = Kinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

// The inputs each kind computes with, and how far each may lie from 0:
// lengths kMaxSectionLength, angles a full turn (their value shown in degrees).
struct TSecInput {
  const char* name;
  double (*value)(const TSecPara&);
  unsigned kinds;
  bool angle = false;
};
const TSecInput kSecInputs[] = {
    {"中线净高H1", [](const TSecPara& p) { return p.H1; }, kEveryKind},
    {"底部净宽B1", [](const TSecPara& p) { return p.B1; }, kEveryKind},
    {"碴面厚度", [](const TSecPara& p) { return p.StoneH0; }, kEveryKind},
    {"墙高H30", [](const TSecPara& p) { return p.H30; }, Kinds({4, 5, 6, 7, 8})},
    {"梁圆心角", [](const TSecPara& p) { return p.Af1; }, Kinds({3}), true},
    {"顶圆心角", [](const TSecPara& p) { return p.Af1; }, Kinds({6}), true},
    {"顶梁倾角", [](const TSecPara& p) { return p.Af1; }, Kinds({9, 10}), true},
    {"顶板倾角", [](const TSecPara& p) { return p.Af1; }, Kinds({11, 12, 13}), true},
    {"顶梁内长", [](const TSecPara& p) { return p.B2; }, Kinds({9, 10})},
    {"左窝深", [](const TSecPara& p) { return p.Dl; }, Kinds({2, 3, 5, 6, 8, 9, 10, 12, 13})},
    {"右窝深", [](const TSecPara& p) { return p.Dr; }, Kinds({2, 3, 5, 6, 8, 9, 10, 12, 13})},
    {"支护厚度Az", [](const TSecPara& p) { return p.Az; }, Kinds({2, 3, 5, 6, 8, 9, 10, 12, 13})},
    {"背板厚", [](const TSecPara& p) { return p.Bz; }, Kinds({3, 6, 9, 10})},
    {"锚杆排距", [](const TSecPara& p) { return p.Bd; }, Kinds({2, 5, 8, 12, 13})},
    {"顶锚排距", [](const TSecPara& p) { return p.TopBolt; }, Kinds({12, 13})},
    {"搭接长度UC", [](const TSecPara& p) { return p.UC; }, Kinds({3, 6, 12})},
    {"左下锚位", [](const TSecPara& p) { return p.UIReal(); }, Kinds({12, 13})},
};

// A number as a message shows it: a whole number without decimals (as the
// user types it), another one with three.
std::string NumberText(double v) {
  if (std::isfinite(v) && std::fabs(v) < 1e9 && v == std::round(v)) return RoundText(v);
  return FixText(v);
}

// The sizes a section is made of: a width, a height or a wall that is not
// above 0 admits no section; a thickness or a depth may be 0 (a bare wall,
// a level floor) but not below.
struct TSecSize {
  const char* name;
  double (*value)(const TSecPara&);
  unsigned kinds;
  bool zeroAllowed;
};
const TSecSize kSecSizes[] = {
    {"底部净宽B1", [](const TSecPara& p) { return p.B1; }, kEveryKind, false},
    {"中线净高H1", [](const TSecPara& p) { return p.H1; }, kEveryKind, false},
    {"墙高H30", [](const TSecPara& p) { return p.H30; }, Kinds({4, 5, 6, 7, 8}), false},
    {"顶梁内长", [](const TSecPara& p) { return p.B2; }, Kinds({9, 10}), false},
    {"碴面厚度", [](const TSecPara& p) { return p.StoneH0; }, kEveryKind, true},
    {"左窝深", [](const TSecPara& p) { return p.Dl; }, Kinds({2, 3, 5, 6, 8, 9, 10, 12, 13}), true},
    {"右窝深", [](const TSecPara& p) { return p.Dr; }, Kinds({2, 3, 5, 6, 8, 9, 10, 12, 13}), true},
    {"支护厚度Az", [](const TSecPara& p) { return p.Az; }, Kinds({2, 3, 5, 6, 8, 9, 10, 12, 13}), true},
    {"背板厚", [](const TSecPara& p) { return p.Bz; }, Kinds({3, 6, 9, 10}), true},
};

void RequireInputs(const TSecPara& p) {
  for (const TSecInput& in : kSecInputs) {
    if (!(in.kinds & (1u << p.SupKind))) continue;
    const double v = in.value(p);
    if (!WithinLimit(v, in.angle ? 2 * kPi : kMaxSectionLength))
      Reject(OutOfRangeText(in.name, in.angle ? RadToDeg(v) : v));
  }
  for (const TSecSize& in : kSecSizes) {
    if (!(in.kinds & (1u << p.SupKind))) continue;
    const double v = in.value(p);
    if (in.zeroAllowed ? v < 0 : !(v > 0))
      Reject(RefusalText(in.name, "mm", in.zeroAllowed ? "不能为负数" : "应为正数", NumberText(v)));
  }
  // The arch stands on its walls: the crown above the springing line.
  const int kind = p.SupKind;
  if (kind >= skSMC_B && kind <= skSMC_U && !(p.H1 - p.B1 / 2 > 0))
    Reject("半圆拱放不下：中线净高H1(mm)应大于拱半径B1/2=" + NumberText(p.B1 / 2) + "：" + NumberText(p.H1));
  if (kind >= skC3_B && kind <= skARC_A && !(p.H1 - p.H30 > 0))
    Reject("拱放不下：中线净高H1(mm)应大于墙高H30=" + NumberText(p.H30) + "：" + NumberText(p.H1));
}

// The results that measure the section: each must come out above 0.
struct TSecMeasure {
  const char* name;
  const char* unit;
  double scale;  // shown as value x scale in the unit
  double (*value)(const TSecPara&);
  unsigned kinds;
};
const TSecMeasure kSecMeasures[] = {
    {"净断面积", "m²", 1e-6, [](const TSecPara& p) { return p.NetS; }, kEveryKind},
    {"掘进断面积", "m²", 1e-6, [](const TSecPara& p) { return p.GroS; }, kEveryKind},
    {"净周长", "mm", 1, [](const TSecPara& p) { return p.NetPerim; }, Kinds({1, 2, 3, 4, 5, 6, 7, 8})},
    {"拱半径R1", "mm", 1, [](const TSecPara& p) { return p.R1; }, Kinds({1, 2, 3, 4, 5, 6, 7, 8})},
    {"边圆半径R2", "mm", 1, [](const TSecPara& p) { return p.R2; }, Kinds({3, 4, 5, 6})},
    {"梁长L1", "mm", 1, [](const TSecPara& p) { return p.L1; }, Kinds({3, 6, 9, 10})},
    {"左腿长L2l", "mm", 1, [](const TSecPara& p) { return p.L2l; }, Kinds({3, 6, 9, 10})},
    {"右腿长L2r", "mm", 1, [](const TSecPara& p) { return p.L2r; }, Kinds({3, 6, 9, 10})},
    {"左墙高", "mm", 1, [](const TSecPara& p) { return p.L2l; }, Kinds({11, 12, 13})},
    {"右墙高", "mm", 1, [](const TSecPara& p) { return p.L2r; }, Kinds({11, 12, 13})},
};

void RequirePositiveResults(const TSecPara& p, double perim) {
  for (const TSecMeasure& m : kSecMeasures) {
    if (!(m.kinds & (1u << p.SupKind))) continue;
    const double v = m.value(p);
    if (!(v > 0))
      Reject(std::string("断面无法计算：") + m.name + "(" + m.unit + ")不是正数：" + FixText(v * m.scale) +
             "，请检查断面尺寸");
  }
  if (!(perim > 0)) Reject("断面无法计算：总周长(mm)不是正数：" + FixText(perim) + "，请检查断面尺寸");
}

// The results CalcuSec commits; each must be a finite number.
struct TSecResult {
  const char* name;
  double (*value)(const TSecPara&);
};
const TSecResult kSecResults[] = {
    {"净断面积", [](const TSecPara& p) { return p.NetS; }},
    {"掘进断面积", [](const TSecPara& p) { return p.GroS; }},
    {"净周长", [](const TSecPara& p) { return p.NetPerim; }},
    {"拱半径R1", [](const TSecPara& p) { return p.R1; }},
    {"拱半径R2", [](const TSecPara& p) { return p.R2; }},
    {"拱高H0", [](const TSecPara& p) { return p.H0; }},
    {"墙高H30", [](const TSecPara& p) { return p.H30; }},
    {"角度Af1", [](const TSecPara& p) { return p.Af1; }},
    {"B2", [](const TSecPara& p) { return p.B2; }},
    {"支护厚度", [](const TSecPara& p) { return p.GroZ; }},
    {"梁长L1", [](const TSecPara& p) { return p.L1; }},
    {"左腿长L2l", [](const TSecPara& p) { return p.L2l; }},
    {"右腿长L2r", [](const TSecPara& p) { return p.L2r; }},
    {"右腿扎角", [](const TSecPara& p) { return p.AngR; }},
    {"左腿扎角", [](const TSecPara& p) { return p.AngL; }},
    {"拱心", [](const TSecPara& p) { return p.Cen1.x + p.Cen1.y + p.Cen2.x + p.Cen2.y; }},
    {"净断面角点", [](const TSecPara& p) {
       double sum = 0;
       for (int i = 1; i <= 4; ++i) sum += p.NetPt[i].x + p.NetPt[i].y;
       return sum;
     }},
    {"掘进断面角点", [](const TSecPara& p) {
       double sum = 0;
       for (int i = 1; i <= 4; ++i) sum += p.GroPt[i].x + p.GroPt[i].y;
       return sum;
     }},
};

void RequireFiniteResults(const TSecPara& p, double perim) {
  for (const TSecResult& r : kSecResults)
    if (!std::isfinite(r.value(p))) Reject(std::string("断面无法计算：") + r.name + "不是有限的数，请检查断面尺寸");
  if (!std::isfinite(perim)) Reject("断面无法计算：总周长不是有限的数，请检查断面尺寸");
}

}  // namespace

int PiecesOfModelName(const std::string& gbkName) {
  if (gbkName.empty()) return 0;
  char c = gbkName.back();
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// --------------------------------------------------------------- arches

TArcResult CalcuArc(double B, double H, double h) {
  if (std::fabs(B) < 0.1) B = 0.1;
  TArcResult a;
  double f = H - h;
  double k = f / B;
  if (std::fabs(k) < 0.01) k = 0.01;
  a.R = B * (4 * k * k + 1) / (8 * k);
  a.Angle = 2 * ArcSin(B / (2 * a.R));
  a.Rise = f;
  a.Perim = a.Angle * a.R + 2 * h;
  a.Cen = {0, H - a.R};
  a.Area = h * B + a.Angle * a.R * a.R / 2 - (a.R - f) * B / 2;
  return a;
}

std::optional<TC3Result> CalcuC3(char Mode, double B, double H, double h, double CrownAngle) {
  TC3Result c;
  double f = H - h;
  double phi = 0, theta = 0, R = 0, r = 0;
  if (Mode == 'U') {
    phi = CrownAngle;
    theta = kPi / 2 - phi / 2;
    if (std::fabs(std::sin(theta)) < 0.0001) theta = 0.0001;
    double s = std::sin(theta);
    double g = f / s;
    double u = 1 - 1 / s;
    double t = Tan(theta);
    double den = t * u + 1;
    // A crown angle of 0 makes the side arcs quarter circles whose crown never
    // closes: tan(theta) and the radius go to infinity.
    if (std::fabs(std::cos(theta)) < 1e-9 || std::fabs(den) < 1e-9) return std::nullopt;
    R = (t * (B / 2 - g) + f) / den;
    r = g + u * R;
  } else if (Mode == 'A') {
    if (B < 0.01) B = 0.01;
    double k = f / B;
    if (k < 0.001) k = 0.001;
    phi = 2 * std::atan(2 * k);
    theta = (kPi - phi) / 2;
    double s = std::sqrt(k * k + 0.25);
    R = B * (k * k + s / 2 + 0.25) / (2 * k * (s + k + 0.5));
    r = B * (2 * k * k * s + 2 * k * (k * k + 0.25)) / (s + k + 0.5);
  } else {
    return std::nullopt;
  }
  c.CrownAngle = phi;
  c.Rise = f;
  c.SideAngle = theta;
  c.R = R;
  c.r = r;
  c.Cen = {0, H - R};
  c.SideX = B / 2 - r;
  c.SideY = h;
  c.Perim = phi * R + 2 * theta * r + 2 * h;
  c.Area = R * R * phi / 2 + r * r * theta - (B / 2 - r) * (h - (H - R)) + h * B;
  return c;
}

// --------------------------------------------------------------- CalcuSec

namespace {

// Net and gross key points of the families with vertical walls.
void BoxPoints(TSecPara& p, double rightTop, double leftTop) {
  double w = p.B1 / 2;
  p.NetPt[1] = {w, 0};
  p.NetPt[2] = {w, rightTop};
  p.NetPt[3] = {-w, leftTop};
  p.NetPt[4] = {-w, 0};
  double g = w + p.GroZ;
  p.GroPt[1] = {g, 0};
  p.GroPt[2] = {g, rightTop};
  p.GroPt[3] = {-g, leftTop};
  p.GroPt[4] = {-g, 0};
}

void SemicircularArch(TSecPara& p) {
  p.R1 = p.B1 / 2;
  p.H30 = p.H1 - p.R1;
  p.H0 = p.H1 - p.H30;
  p.NetPerim = 2 * p.H30 + kPi * p.R1;
  p.Cen1 = {0, p.H30};
  p.NetS = kPi * p.R1 * p.R1 / 2 + p.H30 * p.B1;
  p.GroS = kPi * (p.R1 + p.GroZ) * (p.R1 + p.GroZ) / 2 + (2 * p.GroZ + p.B1) * (p.H30 + p.StoneH0);
  if (p.SupKind == skSMC_U) {
    p.B2 = kPi / 2 - p.Af1 / 2;  // the leg arcs beside the beam
    p.R2 = p.R1;
    p.Cen2 = p.Cen1;
  }
  BoxPoints(p, p.H30, p.H30);
}

void ThreeCentredArch(TSecPara& p) {
  char mode = p.SupKind == skC3_U ? 'U' : 'A';
  auto c = CalcuC3(mode, p.B1, p.H1, p.H30, p.Af1);
  if (!c) Reject("顶圆心角无法构成三心拱：" + FixText(RadToDeg(p.Af1)));
  p.Af1 = c->CrownAngle;
  p.H0 = c->Rise;
  p.B2 = c->SideAngle;
  p.R1 = c->R;
  p.R2 = c->r;
  p.Cen1 = c->Cen;
  p.NetPerim = c->Perim;
  p.NetS = c->Area;
  p.Cen2 = {p.R2 - p.B1 / 2, p.H30};
  double C = (p.R1 + p.GroZ) * (p.R1 + p.GroZ) * p.Af1 / 2 + p.H30 * p.B1 + p.GroZ * (2 * p.H30 + p.Dl + p.Dr);
  p.GroS = (p.R2 + p.GroZ) * (p.R2 + p.GroZ) * p.B2 + C - (p.B1 / 2 - p.R2) * (p.H30 - p.Cen1.y);
  BoxPoints(p, p.H30, p.H30);
}

void SegmentalArch(TSecPara& p) {
  TArcResult a = CalcuArc(p.B1, p.H1, p.H30);
  p.H0 = a.Rise;
  p.Cen1 = a.Cen;
  p.R1 = a.R;
  p.Af1 = a.Angle;
  p.NetPerim = a.Perim;
  p.NetS = a.Area;
  p.B2 = kPi / 2 - p.Af1 / 2;
  // The arc's angle is never 0: the rise ratio is kept at 0.01 or more.
  p.GroS = p.GroZ * p.GroZ / Tan(p.Af1 / 2) + p.GroZ * (2 * p.H30 + p.Dl + p.Dr) + p.NetS + p.GroZ * p.Af1 * (p.R1 + p.GroZ);
  BoxPoints(p, p.H30, p.H30);
}

// Kinds 9, 10: where the beam lies, the gross contour and the quantities.
void TrapezoidSet(TSecPara& p, std::optional<int> ballastEdit) {
  p.NetPt[1] = {p.B1 / 2, 0};
  p.NetPt[4] = {-p.B1 / 2, 0};
  double ca = std::cos(p.Af1), sa = std::sin(p.Af1);
  // Beam search: move the beam's split t down from 0.5 in steps of 0.0001
  // until both legs stand at the same angle to the floor.
  bool warned = false;
  for (int step = 5000;;) {
    double t = step / 10000.0;
    p.NetPt[2] = {t * p.B2 * ca, p.H1 + t * p.B2 * sa};
    p.NetPt[3] = {-(1 - t) * p.B2 * ca, p.H1 - (1 - t) * p.B2 * sa};
    p.AngR = kPi - Dir(p.NetPt[1], p.NetPt[2]);
    p.AngL = Dir(p.NetPt[4], p.NetPt[3]);
    if (!warned && (p.AngR < 0 || p.AngR > 2 * kPi || p.AngL < 0 || p.AngL > 2 * kPi)) {
      platform::ShowMessage("Af1_2=" + FixText(RadToDeg(p.AngR)) + "\rAf4_3=" + FixText(RadToDeg(p.AngL)));
      warned = true;
    }
    // Angles that cannot be compared end the search as equal ones do; every
    // other round moves t, so it ends after at most 5000 rounds.
    if (!(p.AngR - p.AngL > 0.0001)) break;
    if (--step <= 0) break;
  }

  // Gross contour: the net polygon offset outward by GroZ along the bisector
  // of each corner.
  Array1<double, 4> a;
  for (int i = 1; i <= 4; ++i) a[i] = Dir(p.NetPt[i], p.NetPt[i % 4 + 1]);
  Array1<tPoint, 4> g;
  for (int i = 1; i <= 4; ++i) {
    double aOut = a[i], aIn = a[i == 1 ? 4 : i - 1];
    double b = (aOut + aIn - kPi) / 2;
    double h = (aOut - aIn + kPi) / 2;
    // A contour that folds back on itself at a corner has no offset.
    if (std::fabs(h) < 0.001 || std::fabs(std::sin(h)) < 1e-9)
      Reject("断面轮廓在第" + std::to_string(i) + "角点处折回，无法计算毛断面");
    double d = p.GroZ / std::sin(h);
    g[i] = {p.NetPt[i].x + d * std::cos(b), p.NetPt[i].y + d * std::sin(b)};
  }
  if (ballastEdit) p.StoneH0 = *ballastEdit;
  // The gross floor corners slide along the gross leg lines to the floor.
  auto toFloor = [](tPoint& low, const tPoint& high) {
    double dy = high.y - low.y;
    if (std::fabs(dy) < 1e-9) Reject("支架腿与底板平行，无法计算毛断面");
    low = {low.x + (high.x - low.x) * (0 - low.y) / dy, 0};
  };
  toFloor(g[1], g[2]);
  toFloor(g[4], g[3]);
  p.GroPt = g;

  const auto& n = p.NetPt;
  p.NetS = TriangleArea(n[1].x, n[1].y, n[2].x, n[2].y, n[3].x, n[3].y) +
           TriangleArea(n[1].x, n[1].y, n[3].x, n[3].y, n[4].x, n[4].y);
  p.L1 = 10 * RoundHalfEven((2 * p.Az + p.B2 + 5) / 10);
  double sl = std::sin(p.AngL), sr = std::sin(p.AngR);
  if (std::fabs(sl) < 1e-9 || std::fabs(sr) < 1e-9)
    Reject("腿扎角不能为0：右腿扎角=" + FixText(RadToDeg(p.AngR)) + "，左腿扎角=" + FixText(RadToDeg(p.AngL)));
  p.L2l = Dist(n[3], n[4]) + p.Dl / sl;
  p.L2r = Dist(n[1], n[2]) + p.Dr / sr;
  p.GroS = (p.L1 + p.L2r + p.L2l) * p.GroZ + p.NetS;
  p.H30 = n[3].y;
}

// Kinds 11-13: vertical walls, roof inclined at Af1 (rising to the right).
void RightTrapezoid(TSecPara& p) {
  double c = std::cos(p.Af1);
  if (std::fabs(c) < 1e-9) Reject("顶板倾角不能为90度：" + FixText(RadToDeg(p.Af1)));
  double t = std::sin(p.Af1) / c;
  double right = p.H1 + t * p.B1 / 2, left = p.H1 - t * p.B1 / 2;
  BoxPoints(p, right, left);
  p.B2 = p.B1 / c;
  p.L1 = (2 * p.GroZ + p.B1) / c;
  p.L2l = left;
  p.L2r = right;
  p.H30 = left;
  p.GroPt[2].y = right + t * p.GroZ;
  p.GroPt[3].y = left - t * p.GroZ;
  p.NetS = (left + right) * p.B1 / 2;
  p.GroS = p.GroZ * ((2 * p.GroZ + p.B1) / c + (left + p.Dl) + (right + p.Dr)) + p.NetS;
  // The cable-bolted kind has no model values: taken over from another kind
  // it holds no spacings yet, and its count stays 0 until both are given.
  if (p.SupKind == skTV_C && (NoSpacing(p.TopBolt) || NoSpacing(p.Bd))) {
    p.UISec = 0;
  } else if (p.SupKind == skTV_A || p.SupKind == skTV_C) {
    RequireSpacing(p.TopBolt, "顶锚排距");
    RequireSpacing(p.Bd, "锚杆排距");
    int roof = TruncCount(p.B2 / p.TopBolt, "顶锚杆数") + 1;
    int left1 = TruncCount((p.L2l - p.UIReal()) / p.Bd, "左帮锚杆数") + 1;
    if (p.SupKind == skTV_A)
      p.UISec = roof + left1 + TruncCount((p.L2r - p.UC) / p.Bd, "右帮锚杆数") + 1;
    else
      p.UISec = roof + 2 * left1;
  }
}

void Compute(TSecPara& p, double& perim, std::optional<int> ballastEdit) {
  int kind = p.SupKind;
  RequireInputs(p);
  // 1. Support thickness.
  switch (kind) {
    case skSMC_A:
    case skC3_A:
    case skARC_A: p.GroZ = p.Az; break;
    case skSMC_U:
    case skC3_U:
      switch (p.UIInt()) {
        case 18: p.Az = 100; break;
        case 25: p.Az = 110; break;
        case 29: p.Az = 121; break;
        case 36: p.Az = 138; break;
        default: break;
      }
      p.GroZ = p.Az + p.Bz;
      break;
    case skTS_I:
    case skTF_I:
      switch (p.UIInt()) {
        case 9: p.Az = 90; break;
        case 11: p.Az = 110; break;
        case 12: p.Az = 120; break;
        default: break;
      }
      p.GroZ = p.Az + p.Bz;
      p.UISec = PiecesOfModelName(p.ModelNameGbk());
      break;
    case skTV_A:
    case skTV_C: p.GroZ = 2 * p.Az; break;
    default:  // bare kinds
      p.GroZ = 0;
      p.Dl = 0;
      p.Dr = 0;
      break;
  }

  // 2. Geometry by shape family.
  switch (kind) {
    case skSMC_B:
    case skSMC_A:
    case skSMC_U: SemicircularArch(p); break;
    case skC3_B:
    case skC3_A:
    case skC3_U: ThreeCentredArch(p); break;
    case skARC_B:
    case skARC_A: SegmentalArch(p); break;
    case skTS_I:
    case skTF_I: TrapezoidSet(p, ballastEdit); break;
    default: RightTrapezoid(p); break;
  }

  // 3. Counts.
  if (kind == skSMC_A || kind == skC3_A || kind == skARC_A) {
    RequireSpacing(p.Bd, "锚杆排距");
    p.UISec = TruncCount(p.NetPerim / p.Bd, "锚杆排数");
  } else if (IsSteelKind(kind)) {
    p.UISec = PiecesOfModelName(p.ModelNameGbk());
  }

  // 4. Steel-set lengths of the U-steel arches: the beam is cut into n - 2
  // pieces, the two legs carry the side arcs.
  if (kind == skSMC_U || kind == skC3_U) {
    int n = p.UISec;
    std::string name = p.ModelName();
    if (n == 0) Reject("模型名称的最后一个字符应为型钢节数：" + name);
    if (n < 3) Reject("型钢节数应不少于3节：" + name);
    p.L1 = (p.Az / 2 + p.R1) * p.Af1 / (n - 2) + p.UC;
    p.L2r = p.Dr + p.H30 + (p.Az / 2 + p.R2) * p.B2 + p.UC / 2;
    p.L2l = p.Dl + p.H30 + (p.Az / 2 + p.R2) * p.B2 + p.UC / 2;
  }

  // 5. Net perimeter with the floor.
  if (kind <= skSMC_U)
    perim = kPi * p.R1 + 2 * p.H30 + p.B1;
  else if (kind <= skC3_U)
    perim = p.B1 + 2 * p.R2 * p.B2 + p.R1 * p.Af1 + 2 * p.H30;
  else if (kind <= skARC_A)
    perim = p.Af1 * p.R1 + 2 * p.H30 + p.B1;
  else
    perim = Dist(p.NetPt[1], p.NetPt[2]) + Dist(p.NetPt[2], p.NetPt[3]) + Dist(p.NetPt[3], p.NetPt[4]) + p.B1;

  RequireFiniteResults(p, perim);
  RequirePositiveResults(p, perim);
}

}  // namespace

std::optional<std::string> ComputeSection(TSecPara& p, double& perim, std::optional<int> BallastEdit) {
  try {
    Compute(p, perim, BallastEdit);
  } catch (const Degenerate& d) {
    return d.message;
  }
  return std::nullopt;
}

std::optional<std::string> SectionRefusal(const TSecPara& p, double perim) {
  if (p.SupKind < skSMC_B || p.SupKind > skTV_C) return std::nullopt;
  try {
    RequireInputs(p);
    RequireFiniteResults(p, perim);
    RequirePositiveResults(p, perim);
  } catch (const Degenerate& d) {
    return d.message;
  }
  return std::nullopt;
}

bool CalcuSec(std::optional<int> BallastEdit) {
  int kind = gSecPara.SupKind;
  if (kind < skSMC_B || kind > skTV_C) return false;
  TSecPara p = gSecPara;
  double perim = gSecPerim;
  if (auto refusal = ComputeSection(p, perim, BallastEdit)) {
    platform::ShowMessage(*refusal);
    return false;
  }
  gSecPara = p;
  gSecPerim = perim;
  return true;
}
