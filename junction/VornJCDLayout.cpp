// Layout geometry of the plane junctions: CalcLayout of the eight layouts.
//
// Notation (junction frame, see VornJCD.h): A, b and alpha are the turnout's
// lengths and frog angle, K the centre of the branch track curve, phi the curve
// angle at the nose (where the branch's wall comes to the clearance from the
// other roadway's wall), beta the branch's turning angle, Delt the angle of the
// tail of length Lt laid on the curve beyond the nose, dir(t) the unit vector of
// direction t.

#include <cmath>

#include "junction/VornJCD.h"

namespace {

// The curve left after the nose is taken as shorter than the tail only when it
// is so by more than this (radians).
constexpr double kCurveTolerance = 0.000001;
// Clearance between the walls at the nose of a one-sided fork, and half the
// width of the pillar of a symmetric fork, mm.
constexpr double kNoseClearance = 500;
constexpr double kHalfPillar = 250;

// The track point at the branch's end section (U30) and the branch's
// connection point (U3) when the branch curves on past the nose section.
void SecondCurveEnds(const tPoint& K, double R, double Phi, const tPoint& E, tPoint& U30,
                     tPoint& U3) {
  const double Beta = gBeta, Delt = gDelt, Lt = gTailLen;
  if (Delt - kCurveTolerance > Beta - Phi) {
    // The curve left after the nose is shorter than the tail: the tail ends on
    // the final straight.
    U30 = Polar(E, Beta, Lt - (Beta - Phi) * R);
    U3 = U30;
  } else {
    // The tail ends on the curve, an arc of Lt past the nose; the branch's
    // connection point stays at the end of the curve.
    U30 = Polar(K, Phi + Delt - kPi / 2, R);
    U3 = E;
  }
}

// Tangent length, curve length and tangent intersection of a branch curve
// that turns through Turn and ends at E.
void CurveFigures(double R, double Turn, const tPoint& E) {
  gTangentLength = R * Tan(Turn / 2);
  gCurveLength = Turn * R;
  gTangentPoint = Polar(E, gBeta + kPi, gTangentLength);
}

// The end of the branch curve, where its direction reaches beta: E on the
// track, F across on the branch's nose-side wall (half-width NoseSide), and
// whether the curve runs on past the nose section at Phi.  Returns E; XT0 is
// where the final straight crosses the main track's axis.
tPoint BranchCurveEnd(const tPoint& K, double R, double Phi, double NoseSide, double& XT0) {
  const double Beta = gBeta;
  gBetaMinusPhi = Beta - Phi;
  gSecondCurve = Beta - Phi >= 0;
  const tPoint E = Polar(K, Beta - kPi / 2, R);
  gPointE = E;
  gPointU31 = E;
  gPointF = Polar(E, Beta - kPi / 2, NoseSide);
  XT0 = E.x - E.y / Tan(Beta);
  return E;
}

// The symmetric layouts (kinds 13 to 15) after K and phi: the branch curves to
// +y, roadway 2 is its mirror image, the nose a pillar 500 mm wide on the axis.
// The branch's right-hand half-width (toward the nose) is D3, roadway 2's left
// one D2.
template <class J>
void SymmetricLayout(J& j, const tPoint& K, double Phi, bool MarkColours) {
  const double Beta = gBeta, Delt = gDelt, Lt = gTailLen;
  const double R = j.R, B2 = gWidthB2, B3 = gWidthB3;

  const tPoint E = BranchCurveEnd(K, R, Phi, j.D3, j.XT0);
  const tPoint F = gPointF;
  j.MirrorE = MirrorY(E);

  tPoint M{0, kHalfPillar}, T, U30, U3;
  if (gSecondCurve) {
    gSectionDx = B3 * std::sin(Phi);
    T = {K.x + (R - j.C3) * std::sin(Phi), B3 * std::cos(Phi) + kHalfPillar};
    SecondCurveEnds(K, R, Phi, E, U30, U3);
    M.x = T.x + gSectionDx;
    gSectionX = T.x;
  } else {
    j.NoseAngle = Beta;
    M.x = (kHalfPillar - F.y) / Tan(Beta) + F.x;
    T = Polar(M, Beta + kPi / 2, B3);
    const tPoint P = Polar(M, Beta, Lt);
    U3 = Polar(P, Beta + kPi / 2, j.D3);
    U30 = U3;
    gSectionX = T.x;
    gSectionDx = M.x - T.x;
  }

  // Roadway 2, the mirror image.
  tPoint W, U2;
  if (gSecondCurve) {
    W = {K.x + (R - j.C2) * std::sin(Phi), -B2 * std::cos(Phi) - kHalfPillar};
    if (Delt - kCurveTolerance > Beta - Phi) {
      j.End2 = Polar(j.MirrorE, -Beta, Lt - (Beta - Phi) * R);
      U2 = j.End2;
    } else {
      j.End2 = MirrorY(Polar(K, Phi + Delt - kPi / 2, R));
      if (MarkColours) {
        // The symmetric turnout leaves the device colour at 4 here; the layer
        // pens select their own colours afterwards.
        tVornJcd00::LayoutColour(1);
        tVornJcd00::LayoutColour(4);
      }
      U2 = j.MirrorE;
    }
  } else {
    W = Polar(M, Beta + kPi / 2, B2);
    W.y = -W.y;
    const tPoint P = Polar(M, Beta, Lt);
    U2 = MirrorY(Polar(P, Beta + kPi / 2, j.D2));
    j.End2 = U2;
  }

  const double t = gSecondCurve ? Phi + Delt : Beta;
  j.EndRight3 = Polar(U30, t - kPi / 2, j.D3);
  j.EndLeft3 = Polar(U30, t + kPi / 2, j.C3);
  j.EndLeft2 = Polar(j.End2, kPi / 2 - t, j.D2);
  j.EndRight2 = Polar(j.End2, -t - kPi / 2, j.C2);

  gPointU1 = {0, 0};
  gPointU2 = U2;
  gPointU3 = U3;
  gPointU30 = U30;
  gPointM = M;
  gPointT = T;
  gPointW = W;
  gPointN = {T.x, (j.C1 + W.y) * T.x / W.x - j.C1};
  gWidthTN = T.y - gPointN.y;
  gWidthTW = Dist(T, W);
}

// The first curve of a double-track branch's second track, which leaves the
// line y = xm with a curve of its own through Turn and a straight, and then
// follows the branch curve inside the first track's.
void InnerTrackCurve(double R, double Turn) {
  gInnerTangentB = gTurnoutB - R * Tan(Turn / 2);
  gInnerStartX = gTurnoutA + gInnerTangentB - gTurnoutB;
  gInnerRadius = R - gTrackXm1;
}

}  // namespace

// ------------------------------------------------------------ common part

void tVornJcd00::CalcLayout() {
  C1 = gWidthC1;
  C2 = gWidthC2;
  C3 = gWidthC3;
  D1 = gWidthD1;
  D2 = gWidthD2;
  D3 = gWidthD3;
  R = gCurveRadius;
  const int xm = gTrackXm1;
  gTrackXmCopy = xm;
  switch (gPmJcdKind) {
    case okVornPmJcd3:  // second main track at y = -xm
      gTrackXm2 = xm;
      C1 = SumMm(C1, xm);
      C2 = SumMm(C2, xm);
      break;
    case okVornPmJcd4:  // second main track at +xm, the branch's inside the curve
      gTrackXm3 = xm;
      D1 = SumMm(D1, xm);
      D3 = SumMm(D3, xm);
      R += xm;
      break;
    case okVornPmJcd6:
      gTrackXm3 = xm;
      D1 = SumMm(D1, xm);
      C3 = SumMm(C3, xm);
      R += xm;
      break;
    default:
      break;
  }
  gWidthB1 = SumMm(C1, D1);
  gWidthB2 = SumMm(C2, D2);
  gWidthB3 = SumMm(C3, D3);
  LookupTurnout(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, gTurnoutRadiusM, gTurnoutA, gTurnoutB,
                gTurnoutAlpha);
}

void tVornJcd00::AfterCalc() {}

tRoadwayWalls tVornJcd00::RoadwayOneWalls() const {
  const double xm = gTrackXm1;
  switch (JcdKind()) {
    case okVornPmJcd7:  // the two tracks at +-xm/2 about the axis
      return {xm / 2 + D1, -xm / 2 - C1};
    case okVornPmJcd8:  // the second track at +xm
      return {xm + D1, -double(C1)};
    default:  // kinds 11, 12, 14 have xm in C1 or D1 already
      return {double(D1), -double(C1)};
  }
}

// Steps shared by the one-sided layouts once K and phi are known.
void tVornJcd00::OneSidedLayout(const tPoint& K, double Phi) {
  const double Beta = gBeta, Delt = gDelt, Lt = gTailLen;
  const double B2 = gWidthB2, B3 = gWidthB3;

  const tPoint E = BranchCurveEnd(K, R, Phi, C3, XT0);
  const tPoint F = gPointF;

  tPoint M{0, D2 + kNoseClearance}, T, U30, U3;
  if (gSecondCurve) {
    gSectionDx = B3 * std::sin(Phi);
    gSectionX = K.x + (R - D3) * std::sin(Phi);
    SecondCurveEnds(K, R, Phi, E, U30, U3);
    M.x = gSectionX + gSectionDx;
    T = {gSectionX, B3 * std::cos(Phi) + B2 + kNoseClearance - C2};
  } else {
    // The branch's straight right-hand wall after E meets the clearance line.
    gNoseAngle = Beta;
    M.x = (M.y - F.y) / Tan(Beta) + F.x;
    T = Polar(M, Beta + kPi / 2, C3 + D3);
    gSectionX = T.x;
    gSectionDx = M.x - T.x;
    const tPoint P = Polar(M, Beta, Lt);
    U3 = Polar(P, Beta + kPi / 2, C3);
    U30 = U3;
  }

  const double t = gSecondCurve ? Phi + Delt : Beta;
  EndRight3 = Polar(U30, t - kPi / 2, C3);
  EndLeft3 = Polar(U30, t + kPi / 2, D3);

  gMainEndX = gSectionX + gSectionDx + Lt;
  gPointU1 = {0, 0};
  gPointU2 = {gMainEndX, 0};
  gPointU3 = U3;
  gPointU30 = U30;
  gPointM = M;
  gPointT = T;
  gPointW = {M.x, -double(C2)};
  gPointN = {gSectionX, -double(C2)};
  gWidthTN = C2 + T.y;
  gWidthTW = Dist(T, gPointW);
}

// ------------------------------------------------------- one-sided layouts

void tVornJcd01::CalcLayout() {
  tVornJcd00::CalcLayout();
  const double A = gTurnoutA, b = gTurnoutB, al = gTurnoutAlpha;
  // The branch curve starts at the turnout end with direction alpha.
  const tPoint K{A + b * std::cos(al) - R * std::sin(al), b * std::sin(al) + R * std::cos(al)};
  jcd::SetCurveCentre(K);
  const double Phi = ArcCos((K.y - D2 - kNoseClearance) / (R + C3));
  gNoseAngle = Phi;
  gThita = Phi - al;
  gTurnoutEnd = {A + b * std::cos(al), b * std::sin(al)};
  OneSidedLayout(K, Phi);
  CurveFigures(R, gBeta - al, gPointE);
}

void tVornJcd03::CalcLayout() { tVornJcd01::CalcLayout(); }

void tVornJcd04::CalcLayout() {
  tVornJcd01::CalcLayout();
  InnerTrackCurve(R, gTurnoutAlpha);
}

void tVornJcd08::CalcLayout() {
  tVornJcd00::CalcLayout();
  // No turnout: the branch curve starts on the second track at the origin.
  gTurnoutA = 0;
  gTurnoutB = 0;
  gTurnoutAlpha = 0;
  const int xm = gTrackXm1;
  gWidthB1 = C1 + D1 + xm;
  const tPoint K{0, double(xm) + R};
  jcd::SetCurveCentre(K);
  const double Phi = ArcCos((K.y - D2 - kNoseClearance) / (R + C3));
  gThita = Phi;
  gNoseAngle = Phi;
  OneSidedLayout(K, Phi);
  CurveFigures(R, gBeta, gPointE);
  gTurnoutEnd = {0, double(xm)};
}

// ------------------------------------------------------- two-sided layouts

void tVornJcd02::CalcLayout() {
  tVornJcd00::CalcLayout();
  const double A = gTurnoutA, b = gTurnoutB, al = gTurnoutAlpha;
  gWidthB3 = C3 + D3;
  HalfAlpha = 0;
  const double Beta = gBeta, Lt = gTailLen, B3 = gWidthB3;
  // The turnout's straight track runs on to A + b and curves to +y as the
  // branch; its diverging track (direction -alpha) is roadway 2.
  const tPoint K{A + b, double(R)};
  jcd::SetCurveCentre(K);
  const double e =
      ArcSin((R * std::cos(al) + b * std::sin(al) - D2 - kNoseClearance) / (R + C3));
  gBranchE = e;
  const double Delt = Lt / R;
  gDelt = Delt;
  const double Theta = kPi / 2 - al - e;
  gThita = Theta;
  gNoseAngle = Theta;
  const tPoint E = BranchCurveEnd(K, R, Theta, C3, XT0);
  const tPoint F = gPointF;

  tPoint M, T, W, U30, U3;
  const double across2 = D2 + C2 + kNoseClearance;  // the pillar and roadway 2
  if (gSecondCurve) {
    gSectionDx = B3 * std::sin(Theta);
    gSectionX = K.x + (R - D3) * std::sin(Theta);
    T.x = gSectionX;
    M = Polar(K, Theta - kPi / 2, R + C3);
    T.y = B3 * std::cos(Theta) + M.y;
    W = Polar(M, 3 * kPi / 2 - al, across2);
    SecondCurveEnds(K, R, Theta, E, U30, U3);
  } else {
    // M: the branch's straight right-hand wall meets roadway 2's track.
    const double tb = Tan(Beta), ta = Tan(al);
    M.x = (F.y - F.x * tb - A * ta) / (-ta - tb);
    M.y = F.y + (M.x - F.x) * tb;
    T = Polar(M, Beta + kPi / 2, C3 + D3);
    gSectionX = T.x;
    gSectionDx = M.x - T.x;
    const tPoint P = Polar(M, Beta, Lt);
    U3 = Polar(P, Beta + kPi / 2, C3);
    U30 = U3;
    W = Polar(M, 3 * kPi / 2 - al, across2);
    gNoseAngle = Beta;
  }
  gWidthTW = Dist(T, W);

  const double t = gSecondCurve ? Theta + Delt : Beta;
  EndRight3 = Polar(U30, t - kPi / 2, C3);
  EndLeft3 = Polar(U30, t + kPi / 2, D3);

  // Roadway 2: its track point abreast of the nose, then the tail.
  const tPoint Q = Polar(M, 3 * kPi / 2 - al, D2 + kNoseClearance);
  const tPoint U2 = Polar(Q, -al, Lt);
  EndLeft2 = Polar(U2, kPi / 2 - al, D2);
  EndRight2 = Polar(U2, 3 * kPi / 2 - al, C2);
  gMainEndX = U2.x;

  gPointU1 = {0, 0};
  gPointU2 = U2;
  gPointU3 = U3;
  gPointU30 = U30;
  gPointM = M;
  gPointT = T;
  gPointW = W;
  CurveFigures(R, Beta, E);
  gTurnoutEnd = {A + b, 0};
  NoseMark = Polar(M, 3 * kPi / 2 - al, 50);
  // N: below T on the straight from roadway 1's right-hand wall to W.
  gPointN = {T.x, (C1 + W.y) * T.x / W.x - C1};
  gWidthTN = T.y - gPointN.y;
}

void tVornJcd05::CalcLayout() {
  tVornJcd00::CalcLayout();
  const double A = gTurnoutA, b = gTurnoutB, al = gTurnoutAlpha;
  HalfAlpha = al / 2;
  // The symmetric turnout turns each track by alpha/2.
  gTurnoutEnd = {A + b * std::cos(al / 2), b * std::sin(al / 2)};
  const tPoint K = Polar(gTurnoutEnd, al / 2 + kPi / 2, R);
  jcd::SetCurveCentre(K);
  const double Phi = ArcCos((K.y - kHalfPillar) / (R + D3));
  NoseAngle = Phi;
  gThita = Phi - al / 2;
  SymmetricLayout(*this, K, Phi, true);
  CurveFigures(R, gBeta - al / 2, gPointE);
}

void tVornJcd06::CalcLayout() {
  tVornJcd05::CalcLayout();
  // The branch's second track, as kind 12 with half the turnout angle.
  InnerTrackCurve(R, gTurnoutAlpha / 2);
}

void tVornJcd07::CalcLayout() {
  tVornJcd00::CalcLayout();
  // No turnout; the two tracks lie at +-xm/2 about the axis.
  HalfAlpha = 0;
  gTurnoutAlpha = 0;
  gTurnoutA = 0;
  gTurnoutB = 0;
  gTurnoutEnd = {0, 0};
  gWidthB1 = C1 + D1 + gTrackXm1;  // both tracks lie between the walls
  const tPoint K{0, gTrackXm1 / 2.0 + R};
  jcd::SetCurveCentre(K);
  const double Phi = ArcCos((K.y - kHalfPillar) / (R + D3));
  NoseAngle = Phi;
  gThita = Phi;
  SymmetricLayout(*this, K, Phi, false);
  CurveFigures(R, gBeta, gPointE);
}
