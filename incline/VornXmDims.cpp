// The dimension layers of an inclined junction's plan: the turnout and curve
// lengths along the branch, the widths, the wall offsets at the branch's end,
// the lengths along the main roadway and the arcs of the Rp curve.  Notation
// as in the plan layers (VornXmPlan.cpp); A1, B1, A2, B2 the turnout lengths.

#include <cmath>

#include "incline/VornXm.h"

using xmjcd::InclinedLength;
using xmjcd::TwoLengths;

namespace {

void Dim(int Kind, const tPoint& P, const tPoint& Q, double Row, const std::string& Text = "") {
  tGraphObj::OffsetDim(Kind, 1, P.x, P.y, Q.x, Q.y, Row, Text);
}

}  // namespace

// ------------------------------------------------------------ turnouts

void tVornxmJcd01::DimTurnout() {
  SelectLayerPen(6);
  const double A1 = gXmTurnoutA1, cb = CosBeta;
  const tPoint centre1{A1 * cb, 0};
  Dim(3, centre1, {0, 0}, 1.5, TwoLengths(A1, A1 * cb));
  Dim(2, centre1, Plan(LowCurveStart), 1.1,
      TwoLengths(Dist({A1, 0}, LowCurveStart), Dist(centre1, Plan(LowCurveStart))));
  Dim(2, Plan(LowCurveStart), gVertCurveEnd, 1.1);
}

void tVornxmJcd02::DimTurnout() {
  SelectLayerPen(6);
  const double A1 = gXmTurnoutA1, cb = CosBeta;
  const tPoint centre1{A1 * cb, 0};
  const tPoint P1 = Polar(tPoint{A1, 0}, gXmAlpha1, gXmTurnoutB1);
  Dim(3, centre1, {0, 0}, 1.2, TwoLengths(A1, A1 * cb));
  Dim(3, centre1, Plan(P1), 1.2, TwoLengths(gXmTurnoutB1, Dist(centre1, Plan(P1))));
  Dim(1, Plan(CurveStart), Plan(Vertex), 1.2, InclinedLength(Dist(CurveStart, Vertex)));
  Dim(2, Plan(Vertex), Plan(LowCurveStart), 1.2, InclinedLength(Dist(Vertex, LowCurveStart)));
  Dim(2, Plan(LowCurveStart), gVertCurveEnd, 1.2);
}

// Turnout 1 and turnout 2 of the double track, and the straight of turnout 2
// (direction Straight2) up to the Rp curve.
void tVornxmJcd00::DimTwoTurnouts(double Straight2) {
  SelectLayerPen(6);
  const double A1 = gXmTurnoutA1, cb = CosBeta, B1A2 = gXmTurnoutB1 + gXmTurnoutA2;
  const tPoint centre1{A1 * cb, 0};
  const tPoint P1 = Polar(tPoint{A1, 0}, gXmAlpha1, B1A2);
  const tPoint P2 = Polar(P1, Straight2, gXmTurnoutB2);
  Dim(3, centre1, {0, 0}, 1.5, TwoLengths(A1, A1 * cb));
  Dim(3, centre1, Plan(P1), 1.2, TwoLengths(B1A2, Dist(centre1, Plan(P1))));
  Dim(2, Plan(P1), Plan(P2), 1.5, InclinedLength(gXmTurnoutB2));
  Dim(2, Plan(P2), Plan(CurveStart), 1.5, InclinedLength(Dist(P2, CurveStart)));
}

// Turnout 2's diverging track turns back on Rp: the high track.
void tVornxmJcd03::DimTurnout() {
  DimTwoTurnouts(Alpha12);
  // The high track from the vertex to its vertical curve, along the incline.
  Dim(2, Plan(Vertex), HighCurveStart, 1.2, InclinedLength(Dist(Vertex, Incline(HighCurveStart))));
  Dim(2, HighCurveStart, HighCurveEnd, 1.2);
  Dim(2, Plan(Turnout2Centre), Plan(LowCurveStart), 1.1,
      TwoLengths(Dist(Turnout2Centre, LowCurveStart), Dist(Plan(Turnout2Centre), Plan(LowCurveStart))));
  Dim(2, Plan(LowCurveStart), gVertCurveEnd, 1.1);
}

// Turnout 2's straight track turns on Rp: the low track.
void tVornxmJcd04::DimTurnout() {
  DimTwoTurnouts(gXmAlpha1);
  Dim(1, Plan(CurveStart), Plan(Vertex), 1.2, InclinedLength(Dist(CurveStart, Vertex)));
  Dim(2, Plan(Vertex), Plan(LowCurveStart), 1.2, InclinedLength(Dist(Vertex, LowCurveStart)));
  Dim(2, Plan(LowCurveStart), gVertCurveEnd, 1.2);
  Dim(2, Plan(Turnout2Centre), HighCurveStart, 1.1,
      TwoLengths(Dist(Turnout2Centre, Incline(HighCurveStart)), Dist(Plan(Turnout2Centre), HighCurveStart)));
  Dim(2, HighCurveStart, HighCurveEnd, 1.1);
}

// ------------------------------------------------------------ widths

void tVornxmJcd00::DimWidths() {
  SelectLayerPen(7);
  const tPoint U2 = Plan(gPointU2);
  const double Mx = gPointM.x * CosBeta;
  Dim(3, {0, double(D1)}, {0, 0}, 1.5);
  Dim(2, {0, 0}, {0, -double(C1)}, 1.5);
  Dim(3, {U2.x, U2.y - C2}, U2, 1.5);
  Dim(2, U2, {U2.x, U2.y + D2}, 1.5);
  Dim(3, {0, double(D1)}, {0, -double(C1)}, 2.5);
  Dim(3, {U2.x, U2.y - C2}, {U2.x, U2.y + D2}, 2.5);
  Dim(2, {Mx, double(D2)}, {Mx, D2 + kNoseClearance}, 1.5);
}

// Drawn with the pen of the widths.
void tVornxmJcd00::DimWallOffsets() {
  const tPoint E = BranchEnd();
  const double theta = BranchDir();
  const tPoint PD = Polar(E, theta + kPi / 2, TrackXm() + D3);
  const tPoint PC = Polar(E, theta + 3 * kPi / 2, C3);
  Dim(3, E, PD, 1.5);
  Dim(3, PC, E, 1.5);
  Dim(3, PC, PD, 2.5);
  Dim(3, PC, PD, 3.5, InclinedLength(gBranchEndWidth));
}

// The double track first shows its track-centre distance.
void tVornxmJcd03::DimWallOffsets() {
  Dim(3, gVertCurveEnd, Polar(gVertCurveEnd, BranchDir() + kPi / 2, TrackXm()), 1.5);
  tVornxmJcd00::DimWallOffsets();
}

void tVornxmJcd04::DimWallOffsets() {
  Dim(3, gVertCurveEnd, Polar(gVertCurveEnd, BranchDir() + kPi / 2, TrackXm()), 1.5);
  tVornxmJcd00::DimWallOffsets();
}

// ------------------------------------------------------------ lengths

void tVornxmJcd00::DimLengths() {
  SelectLayerPen(8);
  const double cb = CosBeta, y = -double(C1) - gSupportZ1;
  const double Nx = gPointN.x, Wx = gPointW.x, U2x = gPointU2.x;
  const auto along = [&](double X1, double X2, double Row, const std::string& Text) {
    OffsetDim(3, 1, X1, y, X2, y, Row, Text);
  };
  along(0, Nx * cb, 3.5, TwoLengths(Nx, Nx * cb));
  along(Nx * cb, Wx * cb, 3.5, InclinedLength(Wx - Nx));
  along(Wx * cb, U2x * cb, 3.5, InclinedLength(gTailLen));
  along(Nx * cb, Wx * cb, 2.5, "");
  along(Wx * cb, U2x * cb, 2.5, "");
  along(0, U2x * cb, 4.5, TwoLengths(U2x, U2x * cb));
}

// ------------------------------------------------------------ arcs

void tVornxmJcd01::DimArcs() {}

// The Rp curve of kinds 18 and 20, from CurveStart to U31; K its centre in plan.
void tVornxmJcd00::DimArcs() {
  SelectLayerPen(9);
  const double r = gXmJcdArcCut.R, Rp = gXmRp;
  const tPoint K = Plan(jcd::CurveCentre()), S = Plan(CurveStart), U31 = Plan(gPointU31);
  const tPoint axis = Plan(gBranchAxisPoint);
  const double a1 = Dir(K, S), d1 = Dist(S, K);
  const double a2 = Dir(K, U31), d2 = Dist(U31, K);
  tVornJcd00::Line(U31, axis);
  tVornJcd00::Line(S, Plan(Vertex));
  AngleMark("", axis.x, axis.y, 1500, 0, gXmTheta2);
  RadiusDim("(R=" + RoundText(Rp) + ")", K.x, K.y, r * d1, d1, RadToDeg(a1));
  RadiusDim(" ", K.x, K.y, r * d2, d2, RadToDeg(a2));
  Line(K.x, K.y - Rp * r, K.x, K.y - (1 + r) / 2 * Rp);
  AngleDim("(kp=" + RoundText(Rp * gXmAlpha2) + ")", K.x, K.y, d2 - 500, a1, a2);
  tVornJcd00::Line(U31, Plan(Polar(gPointU31, 3 * kPi / 2 + Alpha12, 550)));
  if (r > 0.01) Arc(K.x, K.y, r * Rp, -kPi / 2, a2);
}

// Kind 19's Rp curve turns the high track back from alpha1 + alpha2 to alpha1,
// about a centre on the main track's side: its angles are measured from the
// radial line drawn up from K.
void tVornxmJcd03::DimArcs() {
  SelectLayerPen(9);
  const tArcDimCut cut = gXmJcdArcCut;
  const double r = cut.R, s = cut.S, Rp = gXmRp;
  const tPoint K = Plan(jcd::CurveCentre()), S = Plan(CurveStart), CE = Plan(CurveEnd);
  const tPoint axis = Plan(gBranchAxisPoint);
  const double a1 = Dir(K, S), d1 = Dist(S, K);
  const double a2 = Dir(K, CE), d2 = Dist(CE, K);
  tVornJcd00::Line(S, Plan(Vertex));
  tVornJcd00::Line(CE, Plan(Vertex));
  AngleMark("", axis.x, axis.y, 1500, 0, gXmTheta1);
  RadiusDim("(R=" + RoundText(Rp) + ")", K.x, K.y, r * d1, d1, RadToDeg(a1));
  RadiusDim(" ", K.x, K.y, r * d2, d2, RadToDeg(a2));
  Line(K.x, K.y + Rp * r, K.x, K.y + (1 + r) / 2 * Rp);
  ArcLengthDim(3, "(kp=" + RoundText(Rp * gXmAlpha2) + ")", K.x, K.y, d2, a1, a2, 1);
  AngleDim("(" + AngleDMSText(gXmAlpha1) + ")", K.x, K.y, (r + s) * d2, kPi / 2, a2);
  if (r > 0.01) Arc(K.x, K.y, r * Rp, kPi / 2, a2);
}
