// The straight roadways: layout, plan layers, dimensions, connection points
// and drawing records.
//
// Notation (roadway frame, see VornTunl.h): L the length, xm1 and xm2 the
// start and end track-centre distances, a and b the turnout's lengths, alpha
// its frog angle, R the branch curve's radius.

#include "junction/VornTunl.h"

#include <cmath>
#include <limits>
#include <utility>

#include "kernel/VornGeom.h"

// ------------------------------------------------------------------- layout

double TurnoutRoadLength(int Kind, double Xm2, double A, double Alpha, double R) {
  switch (Kind) {
    case okVornStDK: return Xm2 / std::tan(Alpha) + A + R * std::tan(Alpha / 2);
    case okVornStDC: return Xm2 / std::tan(Alpha / 2) / 2 + A + R * std::tan(Alpha / 4);
    default: return Xm2 / std::tan(Alpha) + 2 * A;  // DX
  }
}

void tStTunnel01::CalcLayout() { gPointU2.y = 0; }
void tStTunnel02::CalcLayout() { gPointU2.y = 0; }

bool tStTunnel03::TurnoutFound() { return gTurnoutA >= 1 && gTurnoutAlpha > 0; }

void tStTunnel03::CalcLayout() {
  LookupTurnout(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, gTurnoutKeyNo, gTurnoutA, gTurnoutB,
                gTurnoutAlpha);
  FreeStraight = BranchLength = TangentLength = ArcLength = 0;
}

void tStDK::CalcLayout() {
  tStTunnel03::CalcLayout();
  gPointU2.y = 0;
  if (!TurnoutFound()) return;
  const double al = gTurnoutAlpha, xm2 = gStTrackXm2, R = gCurveRadius;
  BranchLength = xm2 / std::sin(al);
  TangentLength = R * std::tan(al / 2);
  FreeStraight = BranchLength - TangentLength - gTurnoutB;
  ArcLength = R * al;
  gRoadLength = TurnoutRoadLength(okVornStDK, xm2, gTurnoutA, al, R);
}

void tStDC::CalcLayout() {
  tStTunnel03::CalcLayout();
  gPointU2.y = -gStTrackXm2 / 2.0;
  if (!TurnoutFound()) return;
  const double al = gTurnoutAlpha, xm2 = gStTrackXm2, R = gCurveRadius;
  BranchLength = xm2 / std::sin(al / 2) / 2;
  TangentLength = R * std::tan(al / 4);
  FreeStraight = BranchLength - TangentLength - gTurnoutB;
  ArcLength = R * al / 2;
  gRoadLength = TurnoutRoadLength(okVornStDC, xm2, gTurnoutA, al, R);
}

void tStDX::CalcLayout() {
  tStTunnel03::CalcLayout();
  gPointU2.y = 0;
  if (!TurnoutFound()) return;
  gRoadLength = TurnoutRoadLength(okVornStDX, gStTrackXm2, gTurnoutA, gTurnoutAlpha, 0);
}

// ------------------------------------------------------------------ drawing

// A right-hand single or double-track roadway or crossover is shifted across,
// so that its insertion point lies on the track nearer its C wall.
void tStTunnel00::Draw() { DrawShifted(gOpeningSide < 0 ? -gTrackXm1 : 0); }
void tStDX::Draw() { tStTunnel00::Draw(); }
void tStTunnel03::Draw() { tVornJcd00::Draw(); }

void tStTunnel00::DrawLayers() {
  if (Drawable()) tVornJcd00::DrawLayers();
}

std::optional<std::string> tStTunnel00::InputRefusal() const {
  const tObjectKind kind = JcdKind();
  constexpr double S = kMaxSectionLength;
  // A straight roadway draws its walls as straight lines: its half-widths
  // need only be numbers of a roadway.
  if (auto refusal = NonPositiveRefusal({{"起点轨道中心距", double(gTrackXm1), true, S},
                                         {"终点轨道中心距", double(gStTrackXm2), true}}))
    return refusal;
  const std::pair<const char*, int> widths[] = {
      {"巷道半宽C1", gWidthC1}, {"巷道半宽D1", gWidthD1}, {"巷道半宽C2", gWidthC2}, {"巷道半宽D2", gWidthD2}};
  for (const auto& [name, v] : widths)
    if (!WithinLimit(v, S)) return OutOfRangeText(name, v);
  if (kind == okVornStTunnel1 || kind == okVornStTunnel2) return std::nullopt;
  // The turnout's key within the turnout table's numbers, the branch curve's
  // radius positive.
  if (auto refusal =
          NonPositiveRefusal({{"轨距", double(gTrackGauge), false, S}, {"轨型", double(gRailType), false, S}}))
    return refusal;
  if (!WithinLimit(gFrogNo, kMaxCount)) return OutOfRangeText("辙叉号", gFrogNo);
  if (kind == okVornStDK || kind == okVornStDC) return NonPositiveRefusal({{"曲线半径R", double(gCurveRadius)}});
  return std::nullopt;
}

std::optional<std::string> tStTunnel00::ResultRefusal() const {
  const std::pair<const char*, double> results[] = {{"巷道长度L", gRoadLength}, {"终点U2", gPointU2.y}};
  for (const auto& [name, v] : results)
    if (!WithinLimit(v, kMaxPlanLength)) return "巷道无法布置：" + OutOfRangeText(name, v);
  return std::nullopt;
}

namespace {

// The left wall spans the second track, the branch or the crossover's second
// track.
tStraightWalls WallsOverTwoTracks() {
  return {double(gWidthD1) + gTrackXm1, double(gWidthD2) + gStTrackXm2, double(gWidthC1),
          double(gWidthC2)};
}

void DrawWallLines(const tStraightWalls& W, double Z0, double Z1) {
  const double L = gRoadLength;
  tGraphObj::Line(0, W.Left0 + Z0, L, W.Left1 + Z1);
  tGraphObj::Line(0, -W.Right0 - Z0, L, -W.Right1 - Z1);
}

}  // namespace

tStraightWalls tStTunnel01::Walls() const {
  return {double(gWidthD1), double(gWidthD2), double(gWidthC1), double(gWidthC2)};
}
tStraightWalls tStTunnel02::Walls() const { return WallsOverTwoTracks(); }
tStraightWalls tStDK::Walls() const { return WallsOverTwoTracks(); }
tStraightWalls tStDX::Walls() const { return WallsOverTwoTracks(); }
// The branches end at +-xm2/2; the start is the switch's one track.
tStraightWalls tStDC::Walls() const {
  const double h = gStTrackXm2 / 2.0;
  return {double(gWidthD1), gWidthD2 + h, double(gWidthC1), gWidthC2 + h};
}

void tStTunnel00::DrawNetOutline() {
  tVornJcd00::DrawNetOutline();
  DrawWallLines(Walls(), 0, 0);
}

void tStTunnel00::DrawGrossOutline() {
  tVornJcd00::DrawGrossOutline();
  DrawWallLines(Walls(), gSupportZ1, gSupportZ2);
}

void tStTunnel01::DrawTrack() {
  tVornJcd00::DrawTrack();
  Line(0, 0, gRoadLength, 0);
}

void tStTunnel02::DrawTrack() {
  tVornJcd00::DrawTrack();
  const double L = gRoadLength, xm2 = gStTrackXm2;
  Line(0, 0, L, 0);
  Line(0, xm2, L, xm2);
}

// The branch leaves the main track at a in direction alpha and turns back on
// a tangent arc of radius R, ending parallel to the main track at xm2.
void tStDK::DrawTrack() {
  tVornJcd00::DrawTrack();
  const double L = gRoadLength, xm2 = gStTrackXm2, a = gTurnoutA;
  Line(0, 0, L, 0);
  MoveTo(a, 0);
  LineTo(Polar(a, 0, gTurnoutAlpha, BranchLength - TangentLength));
  ArcMode();
  LineTo(L, xm2);
  EndPath();
}

// No straight main track: two branches turn off the switch's track at a by
// alpha/2 each way, ending at +-xm2/2.
void tStDC::DrawTrack() {
  tVornJcd00::DrawTrack();
  const double L = gRoadLength, h = gStTrackXm2 / 2.0, a = gTurnoutA;
  const tPoint P = Polar(a, 0, gTurnoutAlpha / 2, BranchLength - TangentLength);
  MoveTo(0, 0);
  LineTo(a, 0);
  LineTo(P);
  ArcMode();
  LineTo(L, h);
  EndPath();
  MoveTo(a, 0);
  LineTo(MirrorY(P));
  ArcMode();
  LineTo(L, -h);
  EndPath();
}

void tStDX::DrawTrack() {
  tVornJcd00::DrawTrack();
  const double L = gRoadLength, xm2 = gStTrackXm2, a = gTurnoutA;
  Line(0, 0, L, 0);
  Line(0, xm2, L, xm2);
  Line(a, 0, L - a, xm2);
}

// ------------------------------------------------------------- dimensions

// Each an offset dimension with ticks and its text centred.
void tTunnel00::DimWidths() {
  tVornJcd00::DimWidths();
  const double L = gRoadLength, xm2 = gStTrackXm2, C2 = gWidthC2, D2 = gWidthD2;
  const auto dim = [L](double y1, double y2, double row) { OffsetDim(0, 1, L, y1, L, y2, row, ""); };
  if (JcdKind() == okVornStDC) {
    const double h = xm2 / 2;
    dim(h, h + D2, 1.5);
    dim(-h, h, 1.5);
    dim(-C2 - h, -h, 1.5);
    dim(-C2 - h, h + D2, 2.5);
    return;
  }
  dim(xm2, xm2 + D2, 1.5);
  if (xm2 > 1) dim(0, xm2, 1.5);
  dim(-C2, 0, 1.5);
  dim(-C2, xm2 + D2, 2.5);
}

void tStTunnel00::DimLengths() {
  tVornJcd00::DimLengths();
  double y = -double(gWidthC2) - gSupportZ1;
  if (JcdKind() == okVornStDC) y -= gStTrackXm2 / 2.0;
  OffsetDim(3, 1, 0, y, gRoadLength, y, 1.5, "");
}

// ---------------------------------------------------------------- storing

// The start faces backwards: seen along it, the D wall is on the right.  The
// end lies on the main track; a right-hand simple turnout's on its branch,
// which the mirror puts on the right.  Both take the start's support.
bool tStTunnel00::AddConnectionPoints() {
  if (!gCurrentDevice || !ScaleAllowsJoining()) return false;
  // A layout the drawing refused has no ends (its message has been shown).
  if (InputRefusal()) return false;
  CalcLayout();
  if (!Drawable() || ResultRefusal()) return false;
  const bool left = gOpeningSide >= 1;
  const int xm1 = gTrackXm1, xm2 = gStTrackXm2;
  tPoint end{gRoadLength, gPointU2.y};
  if (JcdKind() == okVornStDK && gOpeningSide < 0) end.y -= xm2;

  tPushGuard placement(gX0, gY0, gAng0, 1, 1);
  const tPoint p1 = ToMainDrawing({0, double(xm1)});
  const tPoint p2 = ToMainDrawing(end);
  AddPoint(left ? gWidthD1 : gWidthC1, xm1, left ? gWidthC1 : gWidthD1, p1.x, p1.y, gAng0 + kPi,
           gSupportZ1);
  AddPoint(left ? gWidthC2 : gWidthD2, xm2, left ? gWidthD2 : gWidthC2, p2.x, p2.y, gAng0,
           gSupportZ1);
  return true;
}

namespace {

using R = DrawingRecord;

// Both field sets: the placement, the end section, the side and the kind.
tRecordFields StraightCommonFields() {
  tRecordFields f = PlacementRecordFields();
  f.insert(f.end(), {
      {&R::C2, &gWidthC2},  {&R::Xm2, &gStTrackXm2}, {&R::D2, &gWidthD2},
      {&R::Z2, &gSupportZ2}, {&R::Side, &gOpeningSide},
      {&R::Kind, &gObjectKind},
      {&R::Kind, &gStTunnelKind, tRecordField::kRestoreOnly},
  });
  return f;
}

}  // namespace

const tRecordFields& StraightRoadwayRecordFields(int Kind) {
  static const tRecordFields plain = [] {
    tRecordFields f = StraightCommonFields();
    f.push_back({&R::Length, &gRoadLength});
    return f;
  }();
  static const tRecordFields turnout = [] {
    tRecordFields f = StraightCommonFields();
    f.insert(f.end(), {
        {&R::C3, &gWidthC3},           {&R::Xm3, &gTrackXm3},     {&R::D3, &gWidthD3},
        {&R::Z3, &gSupportZ3},         {&R::R, &gCurveRadius},    {&R::Rail, &gRailType},
        {&R::FrogNo, &gFrogNo},        {&R::CurveNo, &gTurnoutRadiusM},
        {&R::Gauge, &gTrackGauge},     {&R::TurnoutKind, &gTurnoutKind},
        {&R::CrossoverCode, &gCrossoverSpacing},
    });
    return f;
  }();
  return Kind >= okVornStDK ? turnout : plain;
}

// Kinds 3 and 4 keep their length, kinds 5 to 7 their turnout.
void tStTunnel00::StoreRecord() { StoreFields(StraightRoadwayRecordFields(JcdKind())); }

tStTunnel00* NewStraightRoadway(int Kind) {
  switch (Kind) {
    case okVornStTunnel1: return new tStTunnel01;
    case okVornStTunnel2: return new tStTunnel02;
    case okVornStDK: return new tStDK;
    case okVornStDC: return new tStDC;
    case okVornStDX: return new tStDX;
    default: return nullptr;
  }
}
