#include "section/SecHoles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "kernel/VORNComm.h"
#include "kernel/VornDevi.h"  // RoundHalfEven
#include "kernel/VornGeom.h"
#include "platform/Dialogs.h"
#include "section/SecGeom.h"
#include "section/SecPara.h"

namespace {

const char* const kRingName[4] = {"周边眼", "二圈", "三圈", "四圈"};
const char* const kSideName[4] = {"顶", "左帮", "右帮", "底"};

// The corner points and top data of one ring at the distances toB from the
// gross contour.  Top and the arc angle are in-out: a family sets only the
// entries it uses.  Returns an empty text, or what admits no ring.
std::string RingGeometry(const TSecPara& s, const std::array<double, 4>& toB, Array1<tPoint, 4>& pt,
                         std::array<double, 5>& top, double& arcAng) {
  const double T = toB[sdTop], L = toB[sdLt], R = toB[sdRt], B = toB[sdBtm];
  const auto& G = s.GroPt;
  const int kind = s.SupKind;

  // Corners.
  if (kind <= skARC_A) {
    // The wall-top corners stay at wall-top height; T does not move them.
    pt[1] = {G[1].x - R, G[1].y + B};
    pt[2] = {G[2].x - R, G[2].y};
    pt[3] = {G[3].x + L, G[3].y};
    pt[4] = {G[4].x + L, G[4].y + B};
  } else if (kind == skTS_I || kind == skTF_I) {
    // Each corner is where the lines parallel to its two sides, at the ring's
    // distances from them, cross.
    double sl = std::sin(s.AngL), sr = std::sin(s.AngR);
    double c = VectorAngle(s.NetPt[3].x - s.NetPt[2].x, s.NetPt[3].y - s.NetPt[2].y);
    double p = 2 * kPi - s.AngR - c, q = c - s.AngL;
    if (std::fabs(sl) < 1e-9 || std::fabs(sr) < 1e-9 || std::fabs(std::sin(p)) < 1e-9 ||
        std::fabs(std::sin(q)) < 1e-9)
      return "支架角度无法布置炮眼圈：右腿扎角=" + FixText(RadToDeg(s.AngR)) + "，左腿扎角=" +
             FixText(RadToDeg(s.AngL));
    pt[4] = Polar(Polar(G[4], s.AngL, B / sl), 0, L / sl);
    pt[1] = Polar(Polar(G[1], kPi - s.AngR, B / sr), kPi, R / sr);
    pt[2] = Polar(Polar(G[2], -s.AngR, T / std::sin(p)), c, R / std::sin(p));
    pt[3] = Polar(Polar(G[3], s.AngL + kPi, T / std::sin(q)), c + kPi, L / std::sin(q));
  } else {
    double ca = std::cos(s.Af1);
    if (std::fabs(ca) < 1e-9) return "顶板倾角不能为90度：" + FixText(RadToDeg(s.Af1));
    pt[1] = {G[1].x - R, G[1].y + B};
    pt[4] = {G[4].x + L, G[4].y + B};
    pt[2] = Polar({G[2].x, G[2].y - T / ca}, s.Af1 + kPi, R / ca);
    pt[3] = Polar({G[3].x, G[3].y - T / ca}, s.Af1, L / ca);
  }

  // Top data.
  if (kind <= skSMC_U) {
    top[0] = s.R1 + s.GroZ - T;
    top[1] = kPi * top[0];  // the semicircle
  } else if (kind <= skC3_U) {
    top[0] = s.R1 + s.GroZ - T;
    top[2] = top[0] * s.Af1;
    // A ring deeper in than the side arcs' radius has no side arcs: its top
    // is the crown arc alone.
    top[3] = std::max(s.R2 + s.GroZ - T, 0.0);
    top[4] = s.B2 * top[3];
    top[1] = 2 * top[4] + top[2];
  } else if (kind <= skARC_A) {
    TArcResult a = CalcuArc(s.B1 - 2 * T, s.H1 - T, s.H30);
    arcAng = a.Angle;
    top[0] = a.R;
    top[1] = arcAng * top[0];
  } else {
    top[1] = Dist(pt[2], pt[3]);
  }
  return {};
}

// Holes spread over a length with a hole at both ends (top, floor).
double EndToEndSpacing(double length, int holes) { return holes > 1 ? length / (holes - 1) : length; }

// A default count: never negative (a wall shorter than 150 mm has no holes),
// never beyond what CalcuTop takes.
int DefaultCount(double x) {
  if (!(x > 0)) return 0;
  return x >= kMaxCount - 1 ? kMaxCount - 1 : RoundHalfEven(x);
}

bool FinitePoint(const tPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The ring's results, all finite numbers.
bool FiniteRing(const Array1<tPoint, 4>& pt, const TRingRef& ring, double arcAng) {
  for (int i = 1; i <= 4; ++i)
    if (!FinitePoint(pt[i])) return false;
  for (double v : ring.Top)
    if (!std::isfinite(v)) return false;
  for (double v : ring.Dist)
    if (!std::isfinite(v)) return false;
  return std::isfinite(arcAng);
}

}  // namespace

bool LayOutRings(std::string& Refusal) {
  Refusal.clear();
  if (gSecPara.SupKind < skSMC_B || gSecPara.SupKind > skTV_C) return false;
  const auto refuse = [&Refusal](std::string Why) {
    Refusal = std::move(Why);
    return false;
  };
  THolePara h = gHolePara;
  auto ringPt = gSecPara.RingPt;
  for (int r = 1; r <= 4; ++r) {
    TRingRef ring = HoleRing(h, r);
    for (int s = sdTop; s <= sdBtm; ++s) {
      const auto side = static_cast<std::size_t>(s);
      const std::string name = std::string(kRingName[r - 1]) + kSideName[s];
      if (ring.Holes[side] < 0) return refuse(name + "眼数不能为负数：" + std::to_string(ring.Holes[side]));
      if (ring.Holes[side] > kMaxCount) return refuse(name + "眼数超出范围：" + std::to_string(ring.Holes[side]));
      if (!WithinLimit(ring.ToB[side], kMaxSectionLength))
        return refuse(OutOfRangeText(name + "距轮廓", ring.ToB[side]));
    }
  }
  for (int r : {2, 3, 4, 1}) {
    TRingRef ring = HoleRing(h, r);
    Array1<tPoint, 4>& pt = ringPt[r];
    std::string error = RingGeometry(gSecPara, ring.ToB, pt, ring.Top, h.RingArcAng[r]);
    if (!error.empty()) return refuse(error);
    ring.Dist[sdTop] = EndToEndSpacing(ring.Top[1], ring.Holes[sdTop]);
    // The wall ends belong to the top and the floor: n wall holes make n + 1 gaps.
    ring.Dist[sdLt] = Dist(pt[3], pt[4]) / (ring.Holes[sdLt] + 1);
    ring.Dist[sdRt] = Dist(pt[2], pt[1]) / (ring.Holes[sdRt] + 1);
    ring.Dist[sdBtm] = EndToEndSpacing(Dist(pt[4], pt[1]), ring.Holes[sdBtm]);
    if (!FiniteRing(pt, ring, h.RingArcAng[r]))
      return refuse(std::string(kRingName[r - 1]) + "无法布置：炮眼圈的位置不是有限的数，请检查断面尺寸");
  }
  gHolePara = h;
  gSecPara.RingPt = ringPt;
  return true;
}

bool CalcuTop() {
  std::string refusal;
  if (LayOutRings(refusal)) return true;
  if (!refusal.empty()) platform::ShowMessage(refusal);
  return false;
}

void SetRingDefaults() {
  const TSecPara& s = gSecPara;
  double leftWall = Distance(s.NetPt[3].x, s.NetPt[3].y, s.NetPt[4].x, s.NetPt[4].y);
  double rightWall = Distance(s.NetPt[1].x, s.NetPt[1].y, s.NetPt[2].x, s.NetPt[2].y);
  for (int r = 1; r <= 4; ++r) {
    TRingRef ring = HoleRing(gHolePara, r);
    double d = kRingDefaultToB[static_cast<std::size_t>(r - 1)];
    ring.ToB = {d, d, d, d};
    ring.Dist = {kRingDefaultSpacing, kRingDefaultSpacing, kRingDefaultSpacing, kRingDefaultSpacing};
    // The top length of this section's ring at the default distances (for
    // the trapezoids it is measured between the ring's top corners).
    Array1<tPoint, 4> pt;
    std::array<double, 5> top = ring.Top;
    double arcAng = gHolePara.RingArcAng[r];
    double topLength = RingGeometry(s, ring.ToB, pt, top, arcAng).empty() ? top[1] : 0;
    ring.Holes[sdTop] = DefaultCount(topLength / kRingDefaultSpacing) + 1;
    ring.Holes[sdLt] = DefaultCount(leftWall / kRingDefaultSpacing - 1);
    ring.Holes[sdRt] = DefaultCount(rightWall / kRingDefaultSpacing - 1);
    ring.Holes[sdBtm] = DefaultCount((s.B1 - ring.ToB[sdRt] - ring.ToB[sdLt]) / kRingDefaultSpacing) + 1;
  }
  CalcuTop();
}

bool CalcuCut() {
  THolePara& h = gHolePara;
  const std::pair<const char*, double> inputs[] = {
      {"槽宽", h.CutW}, {"眼底槽宽", h.HorSpace}, {"掏槽深度", h.CutDeep}, {"槽高", h.CutH}, {"眼底槽高", h.VerSpace},
  };
  for (const auto& [name, value] : inputs)
    if (!WithinLimit(value, kMaxSectionLength)) {
      platform::ShowMessage(OutOfRangeText(name, value));
      return false;
    }
  if (!WithinLimit(h.BtmVerAng, 2 * kPi)) {
    platform::ShowMessage(OutOfRangeText("槽底垂直角", RadToDeg(h.BtmVerAng)));
    return false;
  }
  double m = (h.CutW - h.HorSpace) / 2;
  double horAng = std::fabs(m) > 1 ? std::atan(h.CutDeep / m) : kPi / 2;
  double rise = 0;
  if (std::fabs(h.BtmVerAng - kPi / 2) > 0.01) {
    double t = Tan(h.BtmVerAng);
    if (std::fabs(t) < 1e-9) {
      platform::ShowMessage("槽底垂直角不能为0：" + FixText(RadToDeg(h.BtmVerAng)));
      return false;
    }
    rise = h.CutDeep / t;
  }
  double v = h.CutH - h.VerSpace - rise;
  h.HorAng = horAng;
  h.TopVerAng = std::fabs(v) <= 0.1 ? kPi / 2 : std::atan(h.CutDeep / v);
  return true;
}

int CutPatternOfButton(int N) { return N == 0 ? 9 : N - 1; }

TCutDefaults CutPatternDefaults(int pattern) {
  switch (pattern) {
    case 0: return {200, 1200, true};
    case 1: return {200, 800, true};
    case 4: return {400, 600, false};
    case 5: return {600, 400, false};
    case 7: return {800, 400, false};
    case 8: return {600, 600, false};
    default: return {400, 400, false};  // 2, 3, 6, 9
  }
}

bool ApplyCutPattern(int pattern) {
  TCutDefaults d = CutPatternDefaults(pattern);
  THolePara& h = gHolePara;
  h.CutKind = static_cast<uint8_t>(pattern);
  h.CutH = d.CutH;
  h.CutHoleDist = d.CutH;  // the height edit also gives the hole distance
  h.CutW = d.CutW;
  h.HorSpace = d.CutW;
  h.VerSpace = d.HoleDistance ? 0 : d.CutH;
  return CalcuCut();
}
