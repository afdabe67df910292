// The dimension and label layers of a plane junction's plan: the turnout's
// lengths and angle, the widths of the roadways and of the large section with
// the distances from the tracks to the walls, the lengths along roadway 1, the
// radii and angles of the branch curve, and the labels of the track and wall
// end points.  Everything is drawn in the junction frame (see VornJCD.h) with
// the layer pen the base operation selects; the wall offsets keep the pen of
// the widths, drawn just before them.
//
// Dimensions are the device's own (kernel/vornSize.h): an empty text lets a
// dimension write the length it measures, on AutoCAD an AutoCAD dimension.

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "junction/VornJCD.h"

namespace {

// Between the walls at a one-sided nose, and across the pillar of kind 10.
constexpr double kNoseClearance = 500;
constexpr double kDown = 3 * kPi / 2;   // from a curve centre to its start
// Sizes of the centred labels (hundredths of design mm, see TextCentred).
constexpr double kLabelSize = 4;
constexpr double kSmallLabelSize = 3.5;

void Label(const char* S, double X, double Y, double Size = kLabelSize) {
  tGraphObj::TextCentred(S, X, Y, Size, Size);
}
void Label(const char* S, const tPoint& P) { Label(S, P.x, P.y); }

void Offset(int Kind, const tPoint& P1, const tPoint& P2, double Row) {
  tGraphObj::OffsetDim(Kind, 1, P1.x, P1.y, P2.x, P2.y, Row, "");
}
void Aligned(const tPoint& P1, const tPoint& P2) {
  tGraphObj::AlignedDim(3, 1, P1.x, P1.y, P2.x, P2.y, "");
}

// Offsets from point to point along a section across a roadway, in row 1.5:
// the first with extension lines at both ends, the others of RestKind (2: at
// their far end only).
void OffsetChain(const std::vector<tPoint>& Points, int RestKind = 3) {
  for (size_t i = 1; i < Points.size(); ++i)
    Offset(i == 1 ? 3 : RestKind, Points[i - 1], Points[i], 1.5);
}
// Aligned dimensions from point to point along a section.
void AlignedChain(const std::vector<tPoint>& Points) {
  for (size_t i = 1; i < Points.size(); ++i) Aligned(Points[i - 1], Points[i]);
}

// Points across the start of roadway 1 at the given y (walls and tracks).
tPoint AtStart(double Y) { return {0, Y}; }
std::vector<tPoint> AcrossStart(std::initializer_list<double> Ys) {
  std::vector<tPoint> v;
  for (double y : Ys) v.push_back(AtStart(y));
  return v;
}
// The offsets across the start of roadway 1, from its left-hand wall over
// its tracks to its right-hand wall.
void StartOffsets(std::initializer_list<double> Ys) { OffsetChain(AcrossStart(Ys), 2); }

// The branch's end section: the points at Right beyond U3 on its right-hand
// side and at Left on its left-hand side.
tPoint BranchRight(double Right) { return Polar(gPointU3, gBeta - kPi / 2, Right); }
tPoint BranchLeft(double Left) { return Polar(gPointU3, gBeta + kPi / 2, Left); }

// ----------------------------------------------- one-sided (9, 11, 12, 16)

// The turnout of kinds 9, 11, 12 and 13, 14: the switch to the frog centre,
// the frog centre to the turnout's end, and the angle Alpha between its
// tracks, marked from its main track (kinds 9 to 12) or across the axis
// (the symmetric turnout, Turn half the angle).
void TurnoutDims(double Turn, double Radius, double FromAngle) {
  const tPoint origin{0, 0}, centre{double(gTurnoutA), 0};
  Offset(3, origin, centre, 1.5);
  Offset(3, Polar(centre, Turn, gTurnoutB), centre, 2);
  tGraphObj::AngleMark("", centre.x, centre.y, Radius, FromAngle, Turn);
}

void OneSidedWidths(tVornJcd00& j) {
  const tRoadwayWalls walls = j.RoadwayOneWalls();
  const double yR = -j.C1, XT = gSectionX, XM = gSectionX + gSectionDx;
  const double yNose = j.D2 + kNoseClearance, yT = yR + gWidthTN;
  const tPoint T = gPointT, M = gPointM, W = gPointW, N = gPointN, U2 = gPointU2;
  // The section through T, the nose section T-M and the section at M.
  tVornJcd00::Line(tPoint{XT, yR}, tPoint{XT, yT});
  tVornJcd00::Line(tPoint{XT, yT}, tPoint{XM, yNose});
  tVornJcd00::Line(tPoint{XM, yR}, tPoint{XM, yNose});
  Aligned({XT, yT}, {XM, -double(j.C2)});
  Label("T", T.x + 400, T.y - 100);
  Label("M", M.x - 300, M.y - 100);
  Label("W", W.x + 200, W.y + 300);
  Label("N", N.x + 300, N.y + 300);
  Label("Q", W.x + 300, W.y + gWidthB2 - 150, kSmallLabelSize);
  // The widths at the three ends.
  const tPoint L1 = AtStart(walls.Left), R1 = AtStart(walls.Right);
  Offset(3, L1, R1, 2.5);
  tVornJcd00::Line(L1, R1);
  const tPoint R2{U2.x, U2.y - j.C2}, L2{U2.x, U2.y + j.D2};
  Offset(2, R2, L2, 2.5);
  tVornJcd00::Line(R2, L2);
  const tPoint R3 = BranchRight(j.C3), L3 = BranchLeft(j.D3);
  Offset(3, R3, L3, 2.5);
  tVornJcd00::Line(R3, L3);
  // The clearance between roadway 2's wall and the branch's at the nose.
  Offset(2, {XM, double(j.D2)}, {XM, yNose}, 2);
}

// Roadway 2's end: its right-hand wall to its track, the track to its
// left-hand wall.
void OneSidedMainEndOffsets(const tVornJcd00& j) {
  const tPoint U2 = gPointU2;
  OffsetChain({{U2.x, U2.y - j.C2}, U2, {U2.x, U2.y + j.D2}}, 2);
}

void OneSidedLengths(tVornJcd00& j) {
  const double yG = -j.C1 - gSupportZ1, XT = gSectionX, XM = gSectionX + gSectionDx;
  const double XEnd = XM + gTailLen;
  // Along roadway 1's gross right-hand wall: to the large section, across the
  // nose section, the tail of roadway 2, and the whole.
  Offset(3, {0, yG}, {XT, yG}, 2.5);
  Offset(3, {XT, yG}, {XM, yG}, 2.5);
  Offset(3, {XM, yG}, {XEnd, yG}, 2.5);
  Offset(3, {0, yG}, {XEnd, yG}, 3.5);
  // The branch's final straight back to the main axis.
  tVornJcd00::Line(tPoint{j.XT0, 0}, gPointU3);
  Label("T0", j.XT0 - 100, 200);
}

// ----------------------------------------------- two-sided (10, 13, 14, 15)

template <class J>
void TwoSidedWidths(J& j, const tPoint& PillarFoot) {
  const tRoadwayWalls walls = j.RoadwayOneWalls();
  Offset(3, AtStart(walls.Left), AtStart(walls.Right), 1);
  Offset(3, j.EndRight2, j.EndLeft2, 1);
  Offset(3, j.EndRight3, j.EndLeft3, 1);
  Offset(2, PillarFoot, gPointM, 2);  // across the pillar
}

template <class J>
void TwoSidedLengths(J& j, bool AngleMark) {
  const tRoadwayWalls walls = j.RoadwayOneWalls();
  const tPoint T = gPointT, W = gPointW, M = gPointM, U2 = gPointU2;
  const double yG = W.y - gSupportZ1;
  const bool noTurnout = j.JcdKind() == okVornPmJcd7;
  if (noTurnout) tGraphObj::SetColor(1);
  tVornJcd00::Line(AtStart(walls.Right), AtStart(yG));
  if (noTurnout) tGraphObj::SetColor(7);
  // From the start, along the gross wall below W: to T, to W (when the two
  // roadways differ in width), to M and to roadway 2's end.
  Offset(3, {0, yG}, {T.x, yG}, 1);
  if (gWidthB2 != gWidthB3) Offset(3, {0, yG}, {W.x, yG}, 1.8);
  Offset(3, {0, yG}, {M.x, yG}, 2.6);
  Offset(3, {0, yG}, {U2.x, yG}, 3.4);
  // The final straights back to the axis, and the axis up to the nose.
  const tPoint T0{j.XT0, 0};
  tVornJcd00::Line(T0, gPointU3);
  if (j.JcdKind() != okVornPmJcd2) tVornJcd00::Line(T0, U2);
  tVornJcd00::Line(tPoint{double(gTurnoutA), 0}, tPoint{M.x, 0});
  Label("T0", j.XT0 + 200, 0);
  if (AngleMark) tGraphObj::AngleMark("", T0.x, T0.y, 600, 0, gBeta);
}

// Kinds 10 and 13: roadway 1's walls to its track, and at each end the two
// walls to the track point of the end section (Track2 for roadway 2).
template <class J>
void EndSectionOffsets(const J& j, const tPoint& Track2) {
  AlignedChain({j.EndRight2, Track2, j.EndLeft2});
  AlignedChain({j.EndLeft3, gPointU30, j.EndRight3});
}

template <class J>
void SymmetricLabels(const J& j) {
  Label("C2", j.EndRight2);
  Label("D2", j.EndLeft2);
}

// The pillar of a symmetric fork spans the axis: from M's mirror image to M.
tPoint SymmetricPillarFoot() { return MirrorY(gPointM); }

}  // namespace

// ------------------------------------------------------------ kind 9 (and 11, 12)

void tVornJcd01::DimTurnout() {
  tVornJcd00::DimTurnout();
  TurnoutDims(gTurnoutAlpha, 1500, 0);
}

void tVornJcd01::DimWidths() {
  tVornJcd00::DimWidths();
  OneSidedWidths(*this);
}

void tVornJcd01::DimWallOffsets() {
  StartOffsets({double(D1), 0, -double(C1)});
  OneSidedMainEndOffsets(*this);
  OffsetChain({BranchRight(C3), gPointU3, BranchLeft(D3)});
}

void tVornJcd01::DimLengths() {
  tVornJcd00::DimLengths();
  OneSidedLengths(*this);
}

void tVornJcd03::DimWallOffsets() {
  // The second main track at -xm, on roadway 1 and on roadway 2.
  const double xm = gTrackXm1, xm2 = gTrackXm2;
  const tPoint U2 = gPointU2;
  StartOffsets({double(D1), 0, -xm, -double(C1)});
  Offset(3, {U2.x, U2.y - xm2}, U2, 1.5);
  Offset(3, {U2.x, U2.y - C2}, {U2.x, U2.y - xm2}, 1.5);
  Offset(2, U2, {U2.x, U2.y + D2}, 1.5);
  OffsetChain({BranchRight(C3), gPointU3, BranchLeft(D3)});
}

void tVornJcd04::DimWallOffsets() {
  // The second track at +xm on roadway 1 and inside the branch.
  StartOffsets({double(D1), double(gTrackXm1), 0, -double(C1)});
  OneSidedMainEndOffsets(*this);
  OffsetChain({BranchRight(C3), gPointU3, BranchLeft(gTrackXm3), BranchLeft(D3)});
}

// ------------------------------------------------------------ kind 16

void tVornJcd08::DimWidths() {
  tVornJcd00::DimWidths();
  OneSidedWidths(*this);
}

void tVornJcd08::DimWallOffsets() {
  // Roadway 1 has the second track at +xm, the left-hand wall D1 beyond it.
  const double xm = gTrackXm1;
  StartOffsets({xm + D1, xm, 0, -double(C1)});
  OneSidedMainEndOffsets(*this);
  OffsetChain({BranchRight(C3), gPointU3, BranchLeft(D3)});
}

void tVornJcd08::DimLengths() {
  tVornJcd00::DimLengths();
  OneSidedLengths(*this);
  AngleMark("", XT0, 0, 1500, 0, gBeta);
}

// ------------------------------------------------------------ kind 10

void tVornJcd02::DimTurnout() {
  tVornJcd00::DimTurnout();
  // Roadway 2 leaves on the turnout's diverging track, below the axis.
  const tPoint origin{0, 0}, centre{double(gTurnoutA), 0};
  Offset(3, centre, origin, 1.5);
  Offset(3, {double(gTurnoutA + gTurnoutB), 0}, centre, 1.5);
  AngleMark("", centre.x, centre.y, 1500, -gTurnoutAlpha, 0);
}

void tVornJcd02::DimWidths() {
  tVornJcd00::DimWidths();
  TwoSidedWidths(*this, Polar(gPointM, 3 * kPi / 2 - gTurnoutAlpha, kNoseClearance));
}

void tVornJcd02::DimWallOffsets() {
  AlignedChain(AcrossStart({double(D1), 0, -double(C1)}));
  EndSectionOffsets(*this, gPointU2);
}

void tVornJcd02::DimLengths() {
  tVornJcd00::DimLengths();
  TwoSidedLengths(*this, true);
}

// ------------------------------------------------------------ kinds 13, 14

void tVornJcd05::DimTurnout() {
  tVornJcd00::DimTurnout();
  const double half = gTurnoutAlpha / 2;
  TurnoutDims(half, 1000, -half);
}

void tVornJcd05::DimWidths() {
  tVornJcd00::DimWidths();
  TwoSidedWidths(*this, SymmetricPillarFoot());
}

void tVornJcd05::DimWallOffsets() {
  AlignedChain(AcrossStart({double(D1), 0, -double(C1)}));
  EndSectionOffsets(*this, End2);
}

void tVornJcd05::DimLengths() {
  tVornJcd00::DimLengths();
  TwoSidedLengths(*this, true);
}

void tVornJcd05::LabelPoints() {
  tVornJcd00::LabelPoints();
  SymmetricLabels(*this);
}

void tVornJcd06::DimWallOffsets() {
  // The branch's second track at xm3 beyond U3; roadway 2 the mirror image
  // of a single-track branch.
  const double xm = gTrackXm1;
  AlignedChain(AcrossStart({double(D1), xm, 0, -double(C1)}));
  AlignedChain({BranchRight(D3), gPointU3, BranchLeft(gTrackXm3), BranchLeft(C3)});
  AlignedChain({MirrorY(BranchRight(D2)), gPointU2, MirrorY(BranchLeft(C2))});
}

// ------------------------------------------------------------ kind 15

void tVornJcd07::DimWidths() {
  tVornJcd00::DimWidths();
  TwoSidedWidths(*this, SymmetricPillarFoot());
}

void tVornJcd07::DimWallOffsets() {
  // The two tracks at +-xm/2 about the axis.
  const double half = gTrackXm1 / 2.0;
  AlignedChain(AcrossStart({half + D1, half, -half, -half - C1}));
  EndSectionOffsets(*this, End2);
}

void tVornJcd07::DimLengths() {
  tVornJcd00::DimLengths();
  TwoSidedLengths(*this, false);
}

void tVornJcd07::LabelPoints() {
  tVornJcd00::LabelPoints();
  SymmetricLabels(*this);
}

// ------------------------------------------------------------ every kind

namespace {

// The text of a radius dimension: the radius the line ends on, whatever
// fraction of it the line is cut to.
std::string RadiusText(double Radius) { return "R=" + RoundText(Radius); }

}  // namespace

void tVornJcd00::DimArcs() {
  SelectLayerPen(9);
  const tObjectKind kind = JcdKind();
  if (kind < okVornPmJcd1 || kind > okVornPmJcd8) return;
  const tArcDimCut cut = gPmJcdArcCut;
  const double r = cut.R;
  double s = cut.S;
  // The turnout's angle at the start of the branch curve.
  double a = 0;
  if (kind == okVornPmJcd1 || kind == okVornPmJcd3 || kind == okVornPmJcd4) a = gTurnoutAlpha;
  if (kind == okVornPmJcd5 || kind == okVornPmJcd6) a = gTurnoutAlpha / 2;
  const tPoint K = jcd::CurveCentre();
  const double Rk = R;

  // The tangent of the branch curve at its start, up to the tangents' meeting.
  Line(gTurnoutEnd, gTangentPoint);

  if (kind == okVornPmJcd4 || kind == okVornPmJcd6) {
    // The first curve of the branch's second track, about Ci with its own
    // radius, and the straight from it to the branch curve.
    const double Ri = gInnerRadius;
    const tPoint Ci{gInnerStartX, gTrackXmCopy + Ri};
    const double cutRi = 0.9 * r * Ri;
    RadiusDim(" ", Ci.x, Ci.y, cutRi, Ri, 270);
    RadiusDim(RadiusText(Ri), Ci.x, Ci.y, cutRi, Ri, RadToDeg(kDown + a));
    AngleDim("", Ci.x, Ci.y, (0.9 * r + s) * Ri, kDown, kDown + a);
    if (r > 0.01) Arc(Ci.x, Ci.y, cutRi, kDown, kDown + a);
    s += 0.015;
    const tPoint onK = Polar(K, a + kDown, Ri), onCi = Polar(Ci, a + kDown, Ri);
    OffsetDim(0, 1, onK.x, onK.y, onCi.x, onCi.y, 1.5, "");
  }

  const double cutR = r * Rk;
  RadiusDim(RadiusText(Rk), K.x, K.y, cutR, Rk, RadToDeg(gBeta + kDown));
  RadiusDim(" ", K.x, K.y, cutR, Rk, RadToDeg(a + kDown));
  if (std::abs(a) > 0.001) {
    Line(K.x, K.y - cutR, K.x, K.y - (1 + r) * Rk / 2);
    AngleDim("", K.x, K.y, (r + s) * Rk, kDown, kDown + a);
    s += 0.03;
  }
  AngleDim("", K.x, K.y, (r + s) * Rk, kDown, kDown + gBeta);
  if (r > 0.01) Arc(K.x, K.y, cutR, kDown, kDown + gBeta);
  s += 0.03;
  if (gSecondCurve) {
    RadiusDim(" ", K.x, K.y, cutR, Rk, RadToDeg(kDown + a + gThita));
    AngleDim("", K.x, K.y, (r + s) * Rk, kDown + a, kDown + a + gThita);
  }
}

void tVornJcd00::LabelPoints() {
  SelectLayerPen(10);
  const tObjectKind kind = JcdKind();
  if (kind < okVornPmJcd1 || kind > okVornPmJcd8) return;
  Label("U3", gPointU3);
  Label("U2", gPointU2);
  Label("U1", gPointU1);
  Label("U30", gPointU30);
  Label("U31", gPointU31);
  Label("C3", EndRight3);
  Label("D3", EndLeft3);
  Label("E", gPointE);
  // F lies on the branch's wall only where the wall runs straight from E.
  if (!gSecondCurve) Label("F", gPointF);
}
