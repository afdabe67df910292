// The excavated (gross) outlines of the section shapes, and the net contour
// the facilities are placed against: the roof height at an offset (RoofAt)
// and the walls at a height (SidesAt).

#include <algorithm>
#include <cmath>

#include "kernel/VornGeom.h"
#include "section/SecPara.h"
#include "section/VornSupt.h"
#include "section/VornSuptGeom.h"

namespace {

const TSecPara& S() { return gSecPara; }

// Gross corner k as a path point.
void To(const tPoint& P) { tVornObject::LineTo(P.x, P.y); }

// From the right floor corner up the right wall.
void StartAtRightWall() {
  const TSecPara& s = S();
  tVornObject::MoveTo(s.GroPt[1].x, s.GroPt[1].y);
  To(s.GroPt[2]);
}

// Down the left wall and closed along the floor.
void CloseAtLeftWall() {
  tVornObject::LineMode();
  To(S().GroPt[4]);
  tVornObject::ClosePath();
  tVornObject::EndPath();
}

// Walls and a semicircle tangent to them.
void SemicircleOutline() {
  StartAtRightWall();
  tVornObject::ArcMode();
  To(S().GroPt[3]);
  CloseAtLeftWall();
}

// Walls, the two side arcs and the crown, three tangent arcs through the
// junctions P and Q on the gross contour.
void ThreeCentredOutline() {
  const TSecPara& s = S();
  StartAtRightWall();
  tVornObject::ArcMode();
  To(Polar(s.Cen1, s.B2, s.R1 + s.GroZ));
  To(Polar(s.Cen1, kPi - s.B2, s.R1 + s.GroZ));
  To(s.GroPt[3]);
  CloseAtLeftWall();
}

// Walls and a straight roof from corner to corner.
void StraightRoofOutline() {
  StartAtRightWall();
  To(S().GroPt[3]);
  CloseAtLeftWall();
}

}  // namespace

TUSteelSet USteelSet(const TSecPara& p) {
  TUSteelSet u;
  u.n = std::clamp(p.UISec, 3, 5);
  u.t = p.Az / 4;
  u.s = p.Af1 / (u.n - 2);
  u.Rc = p.R1 + u.t;
  u.crownLap = p.UC / (2 * p.R1);
  u.legLap = p.UC / (2 * p.R2);
  const double lowered = u.n == 5 ? 2 * u.t : u.t;
  u.e = p.H30 - lowered;
  u.eL = u.n == 4 ? u.e + u.t : u.e;
  u.yC = p.Cen1.y - lowered;
  return u;
}

// =============================================================== outlines

void tVornSMC_B::DrawExcavationOutline() { SemicircleOutline(); }
void tVornSMC_U::DrawExcavationOutline() { SemicircleOutline(); }
void tVornC3_B::DrawExcavationOutline() { ThreeCentredOutline(); }
void tVornC3_U::DrawExcavationOutline() { ThreeCentredOutline(); }

void tVornARC_B::DrawExcavationOutline() {
  StartAtRightWall();
  SetArcAngle(S().Af1);  // one arc of the arch's central angle
  To(S().GroPt[3]);
  CloseAtLeftWall();
}

void tVornTV_B::DrawExcavationOutline() { StraightRoofOutline(); }
void tVornTX_I::DrawTrapezoidOutline() { StraightRoofOutline(); }

// ============================================================ net contour

namespace {

// A roof arc of radius R about C: its height at X and its normal there.
void ArcRoof(const tPoint& C, double R, double X, double& Y, double& Angle) {
  Angle = ArcCos(X / R);
  Y = R * std::sin(Angle) + C.y;
}

// The three-centred roof: beyond the crown's ends it lies on a side arc (the
// right one about (-Cen2.x, Cen2.y)).
void ThreeCentredRoof(double X, double& Y, double& Angle) {
  const TSecPara& s = S();
  if (std::fabs(X) > s.R1 * std::cos(s.B2))
    ArcRoof(s.Cen2, s.R2, X > 0 ? X + s.Cen2.x : X - s.Cen2.x, Y, Angle);
  else
    ArcRoof(s.Cen1, s.R1, X, Y, Angle);
}

}  // namespace

// A semicircular roof about Cen1.
void tVornSec_X::RoofAt(double X, double& Y, double& Angle) { ArcRoof(S().Cen1, S().R1, X, Y, Angle); }

void tVornSec_X::SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) {
  const TSecPara& s = S();
  if (Y > s.H30) {  // on the arch
    AngRight = ArcSin((Y - s.Cen1.y) / s.R1);
    AngLeft = kPi - AngRight;
    XLeft = s.R1 * std::cos(AngLeft);
    XRight = s.R1 * std::cos(AngRight);
  } else {
    XLeft = -s.B1 / 2;
    XRight = s.B1 / 2;
    AngLeft = kPi;
    AngRight = 0;
  }
}

void tVornC3_B::RoofAt(double X, double& Y, double& Angle) { ThreeCentredRoof(X, Y, Angle); }
// The set's inner face is the net contour of the three-centred arch.
void tVornC3_U::RoofAt(double X, double& Y, double& Angle) { ThreeCentredRoof(X, Y, Angle); }

void tVornC3_B::SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) {
  const TSecPara& s = S();
  if (Y > s.H30 && Y < s.R2 * std::sin(s.B2) + s.Cen2.y) {  // on the side arcs
    AngRight = ArcSin((Y - s.Cen2.y) / s.R2);
    AngLeft = kPi - AngRight;
    XLeft = s.R2 * std::cos(AngLeft) + s.Cen2.x;
    XRight = s.R2 * std::cos(AngRight) - s.Cen2.x;
  } else {
    tVornSec_X::SidesAt(Y, XLeft, XRight, AngLeft, AngRight);
  }
}

void tVornTV_B::RoofAt(double X, double& Y, double& Angle) {
  const TSecPara& s = S();
  Y = X * std::tan(s.Af1) + s.H1;
  Angle = s.Af1 + kPi / 2;
}

namespace {
// A roof inclined by Af1 meets the height Y at this x; a level roof never
// does (nothing then stands above the walls but the walls).
bool RoofCrossing(const TSecPara& s, double Y, double& X) {
  const double t = std::tan(s.Af1);
  if (std::fabs(t) < 1e-9) return false;
  X = (Y - s.H1) / t;
  return true;
}
}  // namespace

void tVornTV_B::SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) {
  const TSecPara& s = S();
  tVornSec_X::SidesAt(std::min(Y, s.H30), XLeft, XRight, AngLeft, AngRight);
  if (Y >= s.H30 && RoofCrossing(s, Y, XLeft)) AngLeft = s.Af1 + kPi / 2;
}

void tVornTX_I::RoofAt(double X, double& Y, double& Angle) {
  const TSecPara& s = S();
  if (X < s.NetPt[3].x) {  // on the left leg
    Y = std::tan(s.AngL) * (X - s.NetPt[4].x);
    Angle = s.AngL + kPi / 2;
  } else if (X > s.NetPt[2].x) {  // on the right leg
    Y = std::tan(s.AngR) * (s.NetPt[1].x - X);
    Angle = kPi / 2 - s.AngR;
  } else {
    Y = X * std::tan(s.Af1) + s.H1;
    Angle = s.Af1 + kPi / 2;
  }
}

void tVornTX_I::SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) {
  const TSecPara& s = S();
  XRight = s.NetPt[1].x - Y / std::tan(s.AngR);
  AngRight = kPi / 2 - s.AngR;
  if (Y > s.NetPt[3].y && RoofCrossing(s, Y, XLeft)) {
    AngLeft = s.Af1 + kPi / 2;
  } else {
    XLeft = Y / std::tan(s.AngL) + s.NetPt[4].x;
    AngLeft = s.AngL + kPi / 2;
  }
}

// The inner face of the U-steel set: the legs' straight parts, their arcs up
// to the first overlap, then the crown pieces.
void tVornArch_U::SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) {
  const TSecPara& s = S();
  const TUSteelSet u = USteelSet(s);
  const bool symmetric = u.n != 4;  // the left leg of four pieces stands higher
  // The right side, and the left one of a symmetric set.
  const tPoint legTop = Polar(-s.Cen2.x, u.e, s.B2 + u.legLap, s.R2);
  if (Y <= u.e) {
    XRight = s.NetPt[1].x;
    AngRight = 0;
    XLeft = s.NetPt[4].x;
    AngLeft = kPi;
  } else if (Y <= legTop.y) {
    AngRight = ArcSin((Y - u.e) / s.R2);
    XRight = s.R2 * std::cos(AngRight) - s.Cen2.x;
    AngLeft = kPi - AngRight;
    XLeft = s.R2 * std::cos(AngLeft) + s.Cen2.x;
  } else {
    // Five pieces: above the first crown piece the raised middle one.
    double centreY = u.yC;
    if (u.n == 5 && Y > Polar(s.Cen1.x, u.yC, s.B2 + u.s + u.crownLap, u.Rc).y) centreY = u.yC + u.t;
    AngRight = ArcSin((Y - centreY) / u.Rc);
    XRight = u.Rc * std::cos(AngRight) + s.Cen1.x;
    AngLeft = kPi - AngRight;
    XLeft = u.Rc * std::cos(AngLeft) + s.Cen1.x;
  }
  if (symmetric) return;
  // Four pieces: the left leg reaches H30; above its arc the second crown
  // piece, which stands about Cen1.
  if (Y <= s.H30) {
    XLeft = s.NetPt[4].x;
    AngLeft = kPi;
  } else if (Y <= Polar(s.Cen2.x, s.H30, kPi - s.B2 - u.legLap, s.R2).y) {
    AngLeft = kPi - ArcSin((Y - s.H30) / s.R2);
    XLeft = s.R2 * std::cos(AngLeft) + s.Cen2.x;
  } else {
    AngLeft = kPi - ArcSin((Y - s.Cen1.y) / u.Rc);
    XLeft = u.Rc * std::cos(AngLeft) + s.Cen1.x;
  }
}
