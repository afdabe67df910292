// The blast-hole layout of the face (炮眼布置图): the cut holes, the four
// rings of holes parallel to the contour, the section's overall dimensions,
// and the side view (侧视图) and plan view (俯视图) of the holes' depths.
//
// The layout draws from gHolePara (the depths, offsets and cut as the draw
// command read them) and gSecDrawInputs (the centre hole and the views), and
// leaves in gDrawnHoles how many holes it drew on each side of each ring.

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "kernel/VornGeom.h"
#include "section/SecGeom.h"
#include "section/SecHoles.h"
#include "section/SecPara.h"
#include "section/VornSupt.h"
#include "section/VornSuptGeom.h"

std::optional<TSecDrawInputs> gSecDrawInputs;
TDrawnHoleCounts gDrawnHoles;
int gHoleNo = 0;
double gSideViewX = 0;
double gPlanViewY = 0;
double gRingArcCenterX = 0, gRingArcCenterY = 0, gRingArcAngle = 0;

namespace {

// Colours of the holes.
enum : uint8_t {
  kCutColour = 1,
  kRoofFloorColour = 2,
  kArcSideViewColour = 3,  // the segmental roof in the side view
  kWallColour = 4,
  kEmptyCentreColour = 5,
};

constexpr double kHoleRadius = 25;

const TSecPara& S() { return gSecPara; }

tPoint Plus(const tPoint& A, const tPoint& B, double K) { return {A.x + K * B.x, A.y + K * B.y}; }
tPoint Minus(const tPoint& A, const tPoint& B) { return {A.x - B.x, A.y - B.y}; }

// n holes strictly between From and To, from From on.
std::vector<tPoint> Between(const tPoint& From, const tPoint& To, int n) {
  std::vector<tPoint> holes;
  const tPoint step = Minus(To, From);
  for (int k = 1; k <= n; ++k) holes.push_back(Plus(From, step, double(k) / (n + 1)));
  return holes;
}

// Marks every s along a run of Length, with marks at both ends (s = Length
// for fewer than two): the runs 0, s, 2s ... up to Length.  No advance, no
// marks.
template <class At>
void AlongRun(double Length, int n, At at) {
  const double s = n < 2 ? Length : Length / (n - 1);
  if (!RowFits(Length, s)) return;
  for (int k = 0; k * s <= Length + 0.1 * s; ++k) at(k * s);
}

// The arc about C of radius R between the ring's walls (x of P2 and P3),
// from right to left.
struct tCrownArc {
  tPoint C;
  double R = 0, From = 0, Span = 0;
};
tCrownArc CrownBetweenWalls(const TPerimeterRing& r) {
  const TSecPara& s = S();
  tCrownArc a;
  a.C = s.Cen1;
  a.R = s.R1 + s.GroZ - r.ToBTop;
  if (!(a.R > 0)) return a;
  a.From = ArcCos((r.P2.x - s.Cen1.x) / a.R);
  a.Span = ArcCos((r.P3.x - s.Cen1.x) / a.R) - a.From;
  return a;
}

// Whether the ring is too deep inside its arch to pass through its top
// corners: no side arcs left for the three-centred arch, no rise left for the
// segmental one.  Its roof then lies on the crown arc concentric with the
// contour, between its walls.
bool RoofOnCrown(const TPerimeterRing& r) {
  const TSecPara& s = S();
  switch (s.SupKind) {
    case skC3_B:
    case skC3_A:
    case skC3_U: return !(r.SmallRadius > 0);
    case skARC_B:
    case skARC_A: return s.H1 - r.ToBTop <= s.H30;
    default: return false;
  }
}

// The top ends of the ring's right and left walls: its top corners, or for
// a roof on the crown arc where that arc meets the walls, so that the wall
// holes stay below the roof.
void WallTops(const TPerimeterRing& r, tPoint& Right, tPoint& Left) {
  Right = r.P2, Left = r.P3;
  if (!RoofOnCrown(r)) return;
  const tCrownArc a = CrownBetweenWalls(r);
  if (!(a.R > 0)) return;
  Right.y = Polar(a.C, a.From, a.R).y;
  Left.y = Polar(a.C, a.From + a.Span, a.R).y;
}

// The roof holes of a ring, from right to left (a roof radius of 0 or less
// holds none).
std::vector<tPoint> RoofHoles(const TPerimeterRing& r) {
  const TSecPara& s = S();
  const int n = r.HolesTop;
  std::vector<tPoint> holes;
  const auto onArc = [&holes](const tPoint& C, double R, double From) {
    return [&holes, C, R, From](double run) { holes.push_back(Polar(C, From + run / R, R)); };
  };
  if (RoofOnCrown(r)) {
    const tCrownArc a = CrownBetweenWalls(r);
    if (s.SupKind == skARC_B || s.SupKind == skARC_A)  // the ring's top arc is that arc
      gRingArcCenterX = a.C.x, gRingArcCenterY = a.C.y, gRingArcAngle = a.Span;
    if (a.R > 0) AlongRun(a.R * a.Span, n, onArc(a.C, a.R, a.From));
    return holes;
  }
  switch (s.SupKind) {
    case skSMC_B:
    case skSMC_A:
    case skSMC_U:
      if (r.TopRadius > 0) AlongRun(r.TopLength, n, onArc(s.Cen1, r.TopRadius, 0));
      break;
    case skC3_B:
    case skC3_A:
    case skC3_U: {
      if (!(r.TopRadius > 0)) break;
      // Right side arc, crown, left side arc, one run along all three.
      const double small = r.SmallArcLength, big = r.BigArcLength;
      const tPoint right{-s.Cen2.x, s.Cen2.y};
      AlongRun(r.TopLength, n, [&](double run) {
        if (run <= small)
          onArc(right, r.SmallRadius, 0)(run);
        else if (run <= small + big)
          onArc(s.Cen1, r.TopRadius, s.B2)(run - small);
        else
          onArc(s.Cen2, r.SmallRadius, s.B2 + s.Af1)(run - small - big);
      });
      break;
    }
    case skARC_B:
    case skARC_A: {
      const TArcResult a = CalcuArc(s.B1 - 2 * r.ToBTop, s.H1 - r.ToBTop, s.H30);
      gRingArcCenterX = a.Cen.x, gRingArcCenterY = a.Cen.y, gRingArcAngle = a.Angle;
      if (a.R > 0) AlongRun(a.Angle * a.R, n, onArc(a.Cen, a.R, kPi / 2 - a.Angle / 2));
      break;
    }
    default: {  // a straight roof from P2 to P3, both corners included
      const tPoint step = n <= 1 ? Minus(r.P3, r.P2) : Plus({}, Minus(r.P3, r.P2), 1.0 / (n - 1));
      for (int k = 0; k <= kMaxCount; ++k) {
        const tPoint p = Plus(r.P2, step, k);
        if (!(p.x >= r.P3.x + step.x / 2)) break;
        holes.push_back(p);
      }
    }
  }
  return holes;
}

// The floor holes, from left to right, the left corner P4 first (inner
// rings) or last (ring 1).
std::vector<tPoint> FloorHoles(const TPerimeterRing& r) {
  const int n = r.HolesBtm;
  const tPoint step = n <= 1 ? Minus(r.P1, r.P4) : Plus({}, Minus(r.P1, r.P4), 1.0 / (n - 1));
  std::vector<tPoint> holes;
  if (r.Ring != 1) holes.push_back(r.P4);
  for (int k = 1; k <= kMaxCount; ++k) {
    const tPoint p = Plus(r.P4, step, k);
    if (!(p.x < r.P1.x + 0.3 * step.x)) break;
    holes.push_back(p);
  }
  if (r.Ring == 1) holes.push_back(r.P4);
  return holes;
}

// The sides of a ring in the order they are drawn and numbered.
constexpr THoleSide kRingSideOrder[] = {sdRt, sdTop, sdLt, sdBtm};

// The holes of one side of a ring as they are drawn; nothing for a side
// skipped, one whose span is 10 mm or less or that has no holes.
std::optional<std::vector<tPoint>> SideHoles(const TPerimeterRing& r, THoleSide Side) {
  tPoint right, left;
  WallTops(r, right, left);
  switch (Side) {
    case sdRt:
      if (r.HolesRt >= 1 && right.y - r.P1.y > 10) return Between(r.P1, right, r.HolesRt);
      break;
    case sdTop:
      if (r.HolesTop >= 1 && r.P2.x - r.P3.x > 10) return RoofHoles(r);
      break;
    case sdLt:
      if (r.HolesLt >= 1 && left.y - r.P4.y > 10) return Between(left, r.P4, r.HolesLt);
      break;
    case sdBtm:
      if (r.HolesBtm >= 1 && r.P1.x - r.P4.x > 10) return FloorHoles(r);
      break;
  }
  return std::nullopt;
}

uint8_t SideColour(THoleSide Side) { return Side == sdRt || Side == sdLt ? kWallColour : kRoofFloorColour; }

// The horizontal offset of a cut hole over the cut's depth at its angle: none
// for a hole at right angles to the face (or at an angle with no tangent).
double CutOffset(double Depth, double Angle) {
  if (std::fabs(Angle - kPi / 2) < 1e-4) return 0;
  const double t = std::tan(Angle);
  return std::fabs(t) < 1e-9 ? 0 : Depth / t;
}

// One cut hole of a pattern: x = xW W/2 + xd d, y = y0 + yH H/2 + yW W/2.
struct tCutHole {
  signed char xW, xd, yH, yW;
};
const std::vector<tCutHole>& CutPatternHoles(int Pattern) {
  static const std::vector<tCutHole> kPatterns[10] = {
      {{-1, 0, 0, 0}, {-1, 1, 0, 0}, {-1, 2, 0, 0}, {1, -2, 0, 0}, {1, -1, 0, 0}, {1, 0, 0, 0}},
      {{-1, 0, 0, 0}, {-1, 1, 0, 0}, {1, -1, 0, 0}, {1, 0, 0, 0}},
      {{0, 0, 1, 0}, {-1, 0, -1, 0}, {1, 0, -1, 0}},
      {{-1, 0, 1, 0}, {1, 0, 1, 0}, {-1, 0, -1, 0}, {1, 0, -1, 0}},
      {{0, 0, -1, 0}, {0, 0, 1, 0}, {-1, 0, 1, 0}, {-1, 0, -1, 0}, {1, 0, -1, 0}, {1, 0, 1, 0}},
      {{-1, 0, 1, 0}, {1, 0, 1, 0}, {-1, 0, 0, 0}, {1, 0, 0, 0}, {-1, 0, -1, 0}, {1, 0, -1, 0}},
      {{0, 0, -1, 0}, {-1, 0, 1, 0}, {1, 0, 1, 0}},
      {{-1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, -1}, {0, 0, 0, 1}, {0, 0, -1, 0}, {0, 0, 1, 0}},
      {{0, 0, -1, 0}, {0, 0, 1, 0}, {-1, 0, 1, 0}, {-1, 0, 0, 0}, {-1, 0, -1, 0}, {1, 0, -1, 0}, {1, 0, 0, 0},
       {1, 0, 1, 0}},
      {{0, 0, 1, 0}, {-1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, -1, 0}},
  };
  return kPatterns[Pattern >= 0 && Pattern <= 9 ? Pattern : 9];
}

// The colour of the cut's centre: the empty centre hole grey, a charged one
// red.
uint8_t CentreColour(const TSecDrawInputs& In) { return In.CentreDelay == 0 ? kEmptyCentreColour : kCutColour; }

}  // namespace

TPerimeterRing PerimeterRingOf(int Ring) {
  TRingRef h = HoleRing(gHolePara, Ring);
  const auto& pt = gSecPara.RingPt[Ring];
  TPerimeterRing r;
  r.Ring = Ring;
  r.HolesTop = h.Holes[sdTop], r.HolesRt = h.Holes[sdRt], r.HolesLt = h.Holes[sdLt], r.HolesBtm = h.Holes[sdBtm];
  r.TopRadius = h.Top[0], r.TopLength = h.Top[1], r.BigArcLength = h.Top[2];
  r.SmallRadius = h.Top[3], r.SmallArcLength = h.Top[4];
  r.P1 = pt[1], r.P2 = pt[2], r.P3 = pt[3], r.P4 = pt[4];
  r.ToBTop = h.ToB[sdTop];
  return r;
}

// =================================================================== holes

std::string tVornSec_X::NextHoleLabel() { return std::to_string(++gHoleNo); }

void tVornSec_X::DrawHole(double X, double Y) {
  Circle(X, Y, kHoleRadius);
  Text(NextHoleLabel(), 0, X + 30, Y - 30, 2.5, 2.6, 0, 0);
}

std::array<int, 4> tVornSec_X::DrawPerimeterRing(const TPerimeterRing& r) {
  std::array<int, 4> drawn{};  // a side that is skipped drew 0
  for (THoleSide side : kRingSideOrder) {
    const std::optional<std::vector<tPoint>> holes = SideHoles(r, side);
    if (!holes) continue;
    SetColor(SideColour(side));
    for (const tPoint& p : *holes) DrawHole(p.x, p.y);
    drawn[static_cast<std::size_t>(side)] = static_cast<int>(holes->size());
  }
  return drawn;
}

TDrawnHoleNumbers DrawnHoleNumbers(bool CentreHole) {
  // Laying out a segmental roof sets the arc of the ring drawn last; that
  // belongs to the last drawing.
  const double arc[] = {gRingArcCenterX, gRingArcCenterY, gRingArcAngle};
  TDrawnHoleNumbers n;
  int last = 0;
  const auto next = [&last](std::size_t Count) {
    const THoleNumbers group{last + 1, static_cast<int>(Count)};
    last += group.Count;
    return group;
  };
  if (CentreHole) n.Centre = next(1);
  n.Cut = next(CutPatternHoles(gHolePara.CutKind).size());
  for (int r = 4; r >= 1; --r) {
    const TPerimeterRing ring = PerimeterRingOf(r);
    for (THoleSide side : kRingSideOrder) {
      const std::optional<std::vector<tPoint>> holes = SideHoles(ring, side);
      n.Ring[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(side)] = next(holes ? holes->size() : 0);
    }
  }
  gRingArcCenterX = arc[0], gRingArcCenterY = arc[1], gRingArcAngle = arc[2];
  return n;
}

void tVornSec_X::DrawCutHoles() {
  gHoleNo = 0;
  if (!gSecDrawInputs) return;
  const THolePara& h = gHolePara;
  const TSecDrawInputs& in = *gSecDrawInputs;
  // CutX is kept in the record; the cut stands on the axis.
  const double W = h.CutW, H = h.CutH, dist = h.CutHoleDist, y0 = h.CutY;
  if (in.CentreHole) {  // the centre hole is number 1
    SetColor(CentreColour(in));
    DrawHole(0, y0);
  }
  SetColor(kCutColour);
  for (const tCutHole& c : CutPatternHoles(h.CutKind))
    DrawHole(c.xW * W / 2 + c.xd * dist, y0 + c.yH * H / 2 + c.yW * W / 2);
}

void tVornSec_X::DrawBlastHoleLayout() {
  if (!gSecDrawInputs) return;
  const TSecPara& s = S();
  const THolePara& h = gHolePara;
  const TSecDrawInputs& in = *gSecDrawInputs;
  // The views stand 18 paper millimetres right of and below the section.
  gSideViewX = in.SideViewShift / gScale + 18 / gScale + s.GroPt[1].x;
  gPlanViewY = in.PlanViewShift / gScale - 18 / gScale - s.Dr;
  const bool trapezoid = s.SupKind >= skTS_I;
  const double q = trapezoid ? s.GroPt[2].y : s.H1 + s.GroZ;  // the section's top
  OffsetDim(3, 1, s.GroPt[1].x, 0, s.GroPt[1].x, q, 1.5, "");
  OffsetDim(3, 1, s.GroPt[4].x, 0, s.GroPt[1].x, 0, 1.5, "");

  SetColor(kCutColour);
  DrawCutHoles();
  for (int r = 4; r >= 1; --r)
    gDrawnHoles.Ring[static_cast<std::size_t>(r - 1)] = DrawPerimeterRing(PerimeterRingOf(r));
  gDrawnHoles.Drawn = true;

  const int pattern = h.CutKind;
  const bool centreHole = in.CentreHole;
  const auto drawCentre = [&](std::initializer_list<int> Always, double X1, double Y1, double X2, double Y2) {
    bool always = false;
    for (int p : Always) always = always || p == pattern;
    if (always)
      SetColor(kCutColour);
    else if (centreHole)
      SetColor(CentreColour(in));
    else
      return;
    Line(X1, Y1, X2, Y2);
  };

  if (in.SideView) {  // side view
    const double SX = gSideViewX, F = SX + h.Deep[sdTop], C = F - h.CutDeep;
    const double aT = CutOffset(h.CutDeep, h.TopVerAng), aB = CutOffset(h.CutDeep, h.BtmVerAng);
    SetPenWidth(0);
    SetLineStyle(2);
    Rectangle(SX, 0, h.Deep[sdTop], q);
    SetLineStyle(0);
    OffsetDim(0, 1, SX, 0, F, 0, 1.5, "");
    OffsetDim(0, 1, C, 0, SX, 0, 1.5, "");
    Line(C, h.CutY - h.CutH / 2 + aB, C, h.CutY + h.CutH / 2 - aT);  // the cut's bottom
    SetPenWidth(0.6);
    Line(F, 0, F, q);  // the face
    SetColor(kRoofFloorColour);
    Line(F, q - h.ToB[sdTop], SX, q + h.Out[sdTop]);
    Line(SX + h.Deep[sdBtm], h.ToB[sdBtm], SX, -h.Out[sdBtm]);
    drawCentre({0, 1, 5, 7, 8, 9}, F, h.CutY, C, h.CutY);
    SetColor(kCutColour);
    if (pattern >= 2) {
      const auto pair = [&](double Size) {
        Line(F, h.CutY + Size / 2, C, h.CutY + Size / 2 - aT);
        Line(F, h.CutY - Size / 2, C, h.CutY - Size / 2 + aB);
      };
      pair(h.CutH);
      if (pattern == 7) pair(h.CutW);
    }
    // Ring 1's right wall and roof holes at their heights, within the
    // roof's and the floor's holes, with the wall's spacing as the dialog
    // shows it (whole millimetres).
    const double low = h.ToB[sdBtm] + h.Dist[sdRt] / 10, high = q - h.ToB[sdTop] - h.Dist[sdRt] / 10;
    const auto hole = [&](double y, bool filtered) {
      if (!filtered || (low < y && y < high)) Line(F, y, SX, y);
    };
    const TPerimeterRing r1 = PerimeterRingOf(1);
    tPoint right, left;
    WallTops(r1, right, left);
    SetColor(kWallColour);
    if (right.y - r1.P1.y > 10)
      for (const tPoint& p : Between(r1.P1, right, r1.HolesRt)) hole(p.y, true);
    const bool segmental = s.SupKind == skARC_B || s.SupKind == skARC_A;
    if (!trapezoid && r1.HolesTop >= 1) {
      SetColor(segmental ? kArcSideViewColour : kRoofFloorColour);
      // Each height once: the right half and the crown.
      for (const tPoint& p : RoofHoles(r1))
        if (p.x >= -1e-6) hole(p.y, !segmental);
    }
  }

  if (in.PlanView) {  // plan view
    const double PY = gPlanViewY, xL = s.GroPt[4].x, xR = s.GroPt[1].x, E = PY - h.Deep[sdBtm];
    const double face = PY - h.Deep[sdTop], W = h.CutW, aH = CutOffset(h.CutDeep, h.HorAng);
    SetColor(kRoofFloorColour);
    SetPenWidth(0);
    SetLineStyle(2);
    Rectangle(xL, face, xR - xL, h.Deep[sdTop]);
    SetLineStyle(0);
    OffsetDim(0, 1, xR, face, xR, PY, 1.5, "");
    OffsetDim(0, 1, xR, PY, xR, E + h.CutDeep, 1.5, "");
    Line(aH - W / 2, face + h.CutDeep, W / 2 - aH, face + h.CutDeep);  // the cut's bottom
    SetPenWidth(0.6);
    Line(xL, face, xR, face);
    SetColor(kRoofFloorColour);
    Line(xL + h.ToB[sdLt], E, xL - h.Out[sdLt], PY);
    Line(xR - h.ToB[sdRt], E, xR + h.Out[sdRt], PY);
    SetColor(kCutColour);
    Line(-W / 2, E, -W / 2 + aH, E + h.CutDeep);
    Line(W / 2, E, W / 2 - aH, E + h.CutDeep);
    drawCentre({2, 4, 6, 7, 8, 9}, 0, E, 0, E + h.CutDeep);
    // The inner holes of the one-row patterns.
    for (int k = 1; k <= (pattern == 0 ? 2 : pattern == 1 ? 1 : 0); ++k) {
      const double x = W / 2 - k * h.CutHoleDist;
      Line(-x, E, -x + aH, E + h.CutDeep);
      Line(x, E, x - aH, E + h.CutDeep);
    }
    // Ring 1's floor holes between the wall holes.
    SetColor(kRoofFloorColour);
    const TPerimeterRing r1 = PerimeterRingOf(1);
    const double margin = h.Dist[sdBtm] / 5;
    const int n = r1.HolesBtm;
    const double dx = n <= 1 ? r1.P1.x - r1.P4.x : (r1.P1.x - r1.P4.x) / (n - 1);
    if (RowFits(r1.P1.x - r1.P4.x, dx))
      for (int k = 0;; ++k) {
        const double x = r1.P4.x + k * dx;
        if (!(x < r1.P1.x + 0.3 * dx)) break;
        if (s.GroPt[4].x + h.ToB[sdLt] + margin < x && x < s.GroPt[1].x - h.ToB[sdRt] - margin)
          Line(x, PY, x, PY - h.Deep[sdBtm]);
      }
  }
  // The layers after this one start in this colour.
  SetColor(kRoofFloorColour);
}
