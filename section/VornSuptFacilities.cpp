// What a section shows besides its outline, support and blast holes: the
// outer and inner dimensions, the centre line (中线) and the haunch line
// (腰线), the ditch (水沟), the tracks, the ballast and floor (碴面、地平),
// the cable hooks (电缆钩), the small sections of a junction's branches
// (交岔点断面) and the belt conveyor (运输机).  The facilities take their
// inputs from gSecDrawInputs and stand against the net walls that SidesAt
// finds.

#include <cmath>
#include <vector>

#include "kernel/VornGeom.h"
#include "platform/Dialogs.h"
#include "section/SecPara.h"
#include "section/VornSupt.h"

double gBallastHatchSpacing = 1.0;

namespace {

using O = tVornObject;

const TSecPara& S() { return gSecPara; }
const TSecDrawInputs& In() { return *gSecDrawInputs; }

// The right edge of the gross contour, where the heights are dimensioned.
double RightEdge() { return S().NetPt[1].x + S().GroZ; }

// ----------------------------------------------------------------- tracks

// Rail section by rail type (kg/m); another type gives a rail of no size.
struct tRail {
  double height = 0, foot = 0, head = 0, web = 0;
};
tRail RailOf(int KgPerMetre) {
  switch (KgPerMetre) {
    case 5: return {50, 44, 22, 4.5};
    case 8: return {65, 54, 25, 7};
    case 11: return {80.05, 66, 32, 7};
    case 15: return {91, 76, 37, 7};
    case 18: return {90, 80, 40, 10};
    case 24: return {107, 92, 51, 10.9};
    default: return {};
  }
}

enum { kWoodSleeper = 0, kConcreteSleeper = 1 };

// Sleeper thickness and length by gauge and kind; another gauge gives none.
struct tSleeper {
  double thickness = 0, length = 0;
};
tSleeper SleeperOf(int Gauge, int Kind) {
  if (Gauge == 600) return {120, 1200};
  if (Gauge == 900) return Kind == kConcreteSleeper ? tSleeper{140, 1600} : tSleeper{130, 1500};
  return {};
}

// The tracks as the inputs set them.
struct tTracks {
  std::vector<double> x;  // track centres, the left one first
  int sleeperKind = kConcreteSleeper;
  double railTop = 0;  // H: rail top above the floor line
  double carH = 0, carW = 0, wireH = 0;
  int gauge = 0;
  tRail rail;
  tSleeper sleeper;
  double sleeperBottom = 0;  // y0
};
tTracks TracksOf(const TSecDrawInputs& in) {
  tTracks t;
  const double offset = in.TrackX;
  switch (in.TrackSite) {
    case 1: t.x = {offset}; break;
    case 2: t.x = {-offset, -offset + in.TrackDS}; break;
    default: t.x = {-offset}; break;
  }
  t.sleeperKind = in.Sleeper == kWoodSleeper ? kWoodSleeper : kConcreteSleeper;
  t.carH = in.CarH;
  t.carW = in.CarW;
  t.wireH = in.WireH;
  t.railTop = in.TrackH;
  t.gauge = in.Gauge;
  t.rail = RailOf(in.RailType);
  t.sleeper = SleeperOf(in.Gauge, t.sleeperKind);
  t.sleeperBottom = t.railTop - t.rail.height - t.sleeper.thickness;
  return t;
}

// The tracks a layer draws by: the section's gauge and rail type become the
// ones the turnout lookups use.
tTracks ReadTracks(const TSecDrawInputs& in) {
  gRailType = in.RailType;
  gTrackGauge = in.Gauge;
  return TracksOf(in);
}

// One rail on its base line b, centred at c.
void DrawRail(const tRail& r, double c, double b) {
  const double h = r.height, f = r.foot / 2, k = r.head / 2, w = r.web;
  const tPoint outline[] = {{c + f, b},           {c + f, b + w},           {c + w / 2, b + 2 * w},
                            {c + w / 2, b + h - 0.9 * r.head}, {c + k, b + h - 0.8 * r.head}, {c + k, b + h},
                            {c - k, b + h},       {c - k, b + h - 0.8 * r.head}, {c - w / 2, b + h - 0.9 * r.head},
                            {c - w / 2, b + 2 * w}, {c - f, b + w},          {c - f, b}};
  O::SetPenWidth(0.3);
  O::MoveTo(outline[0].x, outline[0].y);
  for (const tPoint& p : outline) O::LineTo(p.x, p.y);
  O::ClosePath();
  O::EndPath();
  O::RestorePenWidth();
}

// One track at x: sleeper, rails, gauge, locomotive, trolley wire, and off
// the axis its centre line with its label and offset.
void DrawTrackAt(const tTracks& t, double x) {
  const double L = t.sleeper.length, T = t.sleeper.thickness, y0 = t.sleeperBottom, H = t.railTop;
  const double ballast = S().StoneH0;
  if (t.sleeperKind == kWoodSleeper) {
    O::SetPenWidth(0.35);
    O::Rectangle(x - L / 2, y0, L, T);
  } else {
    O::SetPenWidth(0.5);
    const tPoint outline[] = {{0.5, 0},      {0.5, 0.66 * T}, {0.45, T}, {0.17, T}, {0.1, 0.66 * T},
                              {-0.1, 0.66 * T}, {-0.17, T},    {-0.45, T}, {-0.5, 0.66 * T}, {-0.5, 0}};
    O::MoveTo(x + outline[0].x * L, y0 + outline[0].y);
    for (const tPoint& p : outline) O::LineTo(x + p.x * L, y0 + p.y);
    O::ClosePath();
    O::EndPath();
  }
  // The ballast surface in front of the sleeper.
  O::SetPenWidth(0.1);
  O::SetLineStyle(1);
  O::Line(x - L / 2, ballast, x + L / 2, ballast);
  O::SetLineStyle(0);
  // The gauge lies between the inner edges of the heads.
  const double railCentre = t.gauge / 2.0 + t.rail.head / 2;
  DrawRail(t.rail, x + railCentre, y0 + T);
  DrawRail(t.rail, x - railCentre, y0 + T);
  O::OffsetDim(0, 1, x + t.gauge / 2.0, H, x - t.gauge / 2.0, H, 1, "");
  if (t.carH > 1 && t.carW >= 5 && t.carH >= 5) {  // the locomotive's outline
    O::SetPenWidth(0.3);
    const double w = t.carW / 2, top = H + t.carH;
    O::MoveTo(x - w, top - 0.35 * t.carW);
    O::LineTo(x - w, top);
    O::LineTo(x + w, top);
    O::LineTo(x + w, top - 0.35 * t.carW);
    O::EndPath();
    O::RestorePenWidth();
  }
  if (t.wireH > 1) {  // the trolley wire on its hanger
    const double wire = H + t.wireH;
    O::SetPenWidth(0.3);
    O::MoveTo(x - 400, wire - 100);
    O::LineTo(x - 300, wire);
    O::LineTo(x + 300, wire);
    O::LineTo(x + 400, wire - 100);
    O::EndPath();
    O::SetPenWidth(0.25);
    O::Circle(x, wire + 35, 35);
    O::SetPenWidth(0);
  }
  if (std::fabs(x) > 100) {
    O::SetLineStyle(3);
    O::SetPenWidth(0.2);
    // From 7 paper millimetres above the rail top.
    O::Line(x, H + 7 / O::CurrentScale(), x, S().H1 / 2);
    O::Line(x, H, x, ballast);
    O::SetLineStyle(0);
    O::Text("轨中", 2, x + 3, H + t.wireH, 3, 3, 3, 0);
    O::OffsetDim(3, 1, x, S().H1 / 2, gCenterX, S().H1 / 2, 1, "");
  }
}

// ------------------------------------------------------------------ ditch

// Wall thickness of the ditch shapes: the rectangular ones have walls.
double DitchWall(int Shape) { return Shape == 2 ? 0 : 100; }

// The left edge of the ditch on its wall (site 0 left, 1 right), between
// the walls at XL and XR.
double DitchLeft(const TSecDrawInputs& in, double XL, double XR) {
  const double e = DitchWall(in.DitchShape), W = in.DitchW;
  const double fromWall = in.DitchX;
  return in.DitchSite == 1 ? XR - fromWall - 2 * e - W : XL + fromWall;
}

// The walls at a height where the floor's facilities stand: the net walls,
// or for the bolted right trapezoid without concrete the rock walls behind
// its bolts (the lining is no wall there).
void FloorWalls(tVornSec_X& Section, double Y, double& XL, double& XR) {
  double aL = 0, aR = 0;
  Section.SidesAt(Y, XL, XR, aL, aR);
  const TSecPara& s = S();
  if (s.SupKind == skTV_A && !In().Concrete) {
    XL -= s.GroZ;
    XR += s.GroZ;
  }
}

}  // namespace

// ============================================================ dimensions

void tVornSec_X::DrawOuterDimensions() {
  const TSecPara& s = S();
  const double R = RightEdge(), top = s.H1 + s.GroZ;
  SetPenWidth(0);
  OffsetDim(3, 0, R, s.H1, R, top, 3, "");  // the support at the crown
  Line(R, top, 0, top);
  OffsetDim(3, 1, R, s.NetPt[1].y, R, s.H1, 3, "");  // the net height
  Line(R, s.H1, 0, s.H1);
  OffsetDim(3, 2, R, s.NetPt[1].y - s.Dr, R, s.NetPt[1].y, 3, "");  // the right socket
  // Below the floor: the net width, then the gross width.
  OffsetDim(3, 1, s.NetPt[4].x, s.NetPt[4].y - s.GroZ, s.NetPt[1].x, s.NetPt[1].y - s.GroZ, 3, "");
  OffsetDim(3, 1, s.NetPt[4].x - s.GroZ, s.NetPt[4].y - s.GroZ, s.NetPt[1].x + s.GroZ, s.NetPt[1].y - s.GroZ, 4,
            "");
  SetPenWidth(0);
}

void tVornSMC_B::DrawInnerDimensions() {
  const TSecPara& s = S();
  SetPenWidth(0);
  RadiusDim("", s.Cen1.x, s.Cen1.y, 0, s.R1, 60);
  SetPenWidth(0);
}

void tVornC3_B::DrawInnerDimensions() {
  const TSecPara& s = S();
  SetPenWidth(0);
  RadiusDim("", s.Cen1.x, s.Cen1.y, 0, s.R1, RadToDeg(s.B2));
  RadiusDim("", -s.Cen2.x, s.Cen2.y, 0, s.R2, 0);
  // The mirrored radii without their texts.
  RadiusDim("  ", s.Cen1.x, s.Cen1.y, 0, s.R1, RadToDeg(s.Af1 + s.B2));
  RadiusDim("  ", s.Cen2.x, s.Cen2.y, 0, s.R2, 180);
  SetPenWidth(0);
}

void tVornC3_U::DrawInnerDimensions() {
  const TSecPara& s = S();
  SetPenWidth(0);
  RadiusDim("", s.Cen1.x, s.Cen1.y, 0, s.R1, RadToDeg(s.B2));
  RadiusDim("  ", s.Cen1.x, s.Cen1.y, 0, s.R1, RadToDeg(s.Af1 + s.B2));
  RadiusDim("", -s.Cen2.x, s.Cen2.y, 0, s.R2, 0);
  // The centres joined: each side arc's centre to the crown's.
  const tPoint left = Polar(s.Cen2, kPi, s.R2);
  Line(-s.Cen2.x, s.Cen2.y, s.Cen1.x, s.Cen1.y);
  Line(s.Cen2.x, s.Cen2.y, left.x, left.y);
  Line(s.Cen2.x, s.Cen2.y, s.Cen1.x, s.Cen1.y);
  SetPenWidth(0);
}

// ================================================ centre and haunch lines

void tVornSec_X::DrawCenterLine(double X) {
  const TSecPara& s = S();
  double Y = 0, A = 0;
  SetLineStyle(3);
  RoofAt(X, Y, A);
  Line(X, 0, X, Y);
  SetLineStyle(0);
  const double R = RightEdge();
  if (std::fabs(X) > 10) {  // off the axis: its height at the right
    OffsetDim(2, 1, R, 0, R, Y, 2, "");
    Line(R, Y, X, Y);
  }
  // Its distances from the two walls.
  OffsetDim(2, 1, s.NetPt[4].x, -s.GroZ, X, -s.GroZ, 2, "");
  OffsetDim(1, 1, X, -s.GroZ, s.NetPt[1].x, -s.GroZ, 2, "");
}

void tVornSec_X::DrawHaunchLine(double Y) {
  double XL = 0, XR = 0, AL = 0, AR = 0;
  SetLineStyle(3);
  SidesAt(Y, XL, XR, AL, AR);
  Line(XL, Y, XR, Y);
  SetLineStyle(0);
  OffsetDim(2, 1, RightEdge(), 0, RightEdge(), Y, 1.2, "");
}

// ============================================================ facilities

void tVornSec_X::DrawDitch() {
  if (!gSecDrawInputs) return;
  const TSecDrawInputs& in = In();
  double XL = 0, XR = 0;
  FloorWalls(*this, S().StoneH0, XL, XR);
  DrawDitchSymbol(in.DitchShape, DitchLeft(in, XL, XR), in.DitchY, in.DitchH, in.DitchW);
}

void tVornSec_X::DrawPipes() {}
void tVornSec_X::DrawLamps() {}

// The ballast surface drawn with the tracks is the section's StoneH0, which
// the draw command takes from the ballast input while the track is on.
void tVornSec_X::DrawTrack() {
  if (!gSecDrawInputs) return;
  const tTracks t = ReadTracks(In());
  for (const double x : t.x) DrawTrackAt(t, x);
}

void tVornSec_X::DrawCableHooks() {
  if (!gSecDrawInputs) return;
  const TSecDrawInputs& in = In();
  const bool right = in.HookSite == 1;
  const double Y = in.HookY, D = in.HookD;
  const int n = in.HookCount;
  // The wall at the top hook and at the last one, 0.1 D into the roadway.
  const auto wall = [this, right, D](double Y, double& X, double& A) {
    double XL = 0, XR = 0, AL = 0, AR = 0;
    SidesAt(Y, XL, XR, AL, AR);
    X = right ? XR - 0.1 * D : XL + 0.1 * D;
    A = right ? AR : AL;
  };
  double X = 0, A = 0, X2 = 0, A2 = 0;
  wall(Y, X, A);
  const double Y2 = Y - std::fabs(std::cos(A)) * 1.5 * D * n;
  wall(Y2, X2, A2);
  DrawCableHookRow(right ? 1 : 0, n, X, Y, A, X2, Y2, A2, D);
}

void tVornSec_X::DrawJunctionSections() {
  if (!gSecDrawInputs) return;
  const TSecDrawInputs& in = In();
  SetPenWidth(0.5);
  const double b = in.MainWidth / 2;
  // Each branch's section projected across the main one, standing with one
  // wall on a main wall: its near wall from the socket up, the upper half of
  // an ellipse (the projected arch), its far wall down.
  const auto branch = [](const TSecDrawInputs::TBranch& g, double x) {
    const double B = g.B, H = g.WholeH, p = B * g.CosB;
    const double springing = H - B / 2;
    MoveTo(x, -g.Dr);
    LineTo(x, springing);
    EllipseArc(x - p / 2, springing, p / 2, B / 2, 0, kPi);
    LineMode();
    LineTo(x - p, -g.Dl);
    EndPath();
  };
  // Branch 2, the main roadway after the fork, at the right wall; branch 3,
  // the branch, at the left wall.
  branch(in.Branch2, b);
  branch(in.Branch3, -b + in.Branch3.B * in.Branch3.CosB);
  SetPenWidth(0);
}

void tVornSec_X::DrawConveyor() {
  if (!gSecDrawInputs) return;
  const TSecDrawInputs& in = In();
  const double X = in.ConveyorX, W = in.ConveyorW, H = in.ConveyorH;
  DrawConveyorSymbol(in.ConveyorShape, X, 0, W, H);
  SetLineStyle(3);  // its centre line
  Line(X, -200, X, H + 400);
  SetLineStyle(0);
  OffsetDim(3, 1, X, H + 400, gCenterX, H + 400, 1, "");
}

std::optional<std::string> FacilityRefusal(const TSecDrawInputs& In) {
  if (LayerIsOn(slGround) && LayerIsOn(slTrack) && TracksOf(In).sleeperBottom > In.Ballast)
    return "轨道不可能腾空铺设,请降低高度";
  return std::nullopt;
}

void tVornSec_X::DrawBallastAndFloor() {
  if (!gSecDrawInputs) return;
  const TSecDrawInputs& in = In();
  const TSecPara& s = S();
  const double ballast = in.Ballast, B = s.B1;
  // The tracks whose sleepers the ballast leaves out.
  tTracks t = ReadTracks(in);
  if (!LayerIsOn(slTrack)) t.x.clear();
  const double y0 = t.sleeperBottom, L = t.sleeper.length;
  if (!t.x.empty() && y0 > ballast) platform::ShowMessage("轨道不可能腾空铺设,请降低高度");
  double XL = 0, XR = 0;
  FloorWalls(*this, ballast, XL, XR);
  const double h = gBallastHatchSpacing = ballast > 10 ? 300 / ballast : 10;
  // The ditch's gap.
  if (LayerIsOn(slDitch)) {
    const double e = DitchWall(in.DitchShape), W = in.DitchW;
    const double g = DitchLeft(in, XL, XR), after = g + W + 2 * e;
    if (in.DitchSite == 1) {
      if (XR - after > 10) {
        SetPenWidth(0.4);
        Line(after, ballast, XR, ballast);
        Line(after, 0, B / 2, 0);
        SetPenWidth(0);
        if (ballast > 50) {
          FillStoneStrip(after, 0, 0, XR - after, ballast / 1.8, h);
          FillStoneStrip(after, ballast / 2, 0, B / 2 - after, ballast / 2, h);
        }
      }
      XR = g;
    } else {
      if (g - XL > 10) {
        SetPenWidth(0.4);
        Line(XL, ballast, g, ballast);
        Line(-B / 2, 0, g, 0);
        SetPenWidth(0);
        if (ballast > 50) {
          FillStoneStrip(XL, 0, 0, g - XL, ballast / 1.8, h);
          FillStoneStrip(-B / 2, ballast / 2, 0, B / 2 + g, ballast / 2, h);
        }
      }
      XL = after;
    }
  }
  // The ballast top with its gaps for the sleepers, stones from the sleepers'
  // bottom up.
  SetPenWidth(0);
  double bottom = y0;
  const auto piece = [&](double From, double To) {
    Line(From, ballast, To, ballast);
    if (ballast > 50) FillStoneStrip(From, y0, 0, To - From, ballast - y0, 1.8 * h);
  };
  if (t.x.empty()) {
    Line(XL, ballast, XR, ballast);
    bottom = 0.7 * ballast;
    if (ballast > 50) FillStoneStrip(XL, bottom, 0, XR - XL, 0.3 * ballast, 1.8 * h);
  } else {
    double from = XL;
    for (const double x : t.x) {
      piece(from, x - L / 2);
      from = x + L / 2;
    }
    piece(from, XR);
  }
  // The floor, and the stones under the sleepers.
  Line(XL, 0, XR, 0);
  if (s.StoneH0 > 50) {
    FillStoneStrip(XL, 0, 0, XR - XL, bottom / 1.8, 1.3 * h);
    FillStoneStrip(XL, bottom / 2, 0, XR - XL, bottom / 2, 1.3 * h);
  }
}
