// The outline layers of a plane junction's plan: net outline, track centre
// lines, gross outline (the net outline widened by the support thicknesses),
// section lines every metre and the nose pillar.  Everything is drawn in the
// junction frame; the placement pushed by the dialog (and the shift of the
// double-track kinds) places, scales and mirrors it.
//
// e is the extension drawn beyond the roadway ends (gExtLen1..3, which
// DrawLayers makes equal), Lt the tail of roadway beyond the end sections.

#include <cmath>

#include "junction/VornJCD.h"

namespace {

// An arc through less than this (radians) is no arc: a few hundredths of a
// millimetre at the junctions' radii, and so short that its three points give
// the device no sound circle (a value message of a huge radius on the screen).
// The straight after it is drawn from the same point.  A divisor below
// kNoLength (mm) is no length.
constexpr double kNoAngle = 1e-6;
constexpr double kNoLength = 1e-6;
// Spacing of the section lines and the distance kept from the nose section.
constexpr double kSectionStep = 1000;
constexpr double kSectionMargin = 2000;
constexpr double kLetterSize = 3.5;  // centred texts: hundredths of design mm

double Ext() { return gExtLen1; }
tPoint K() { return jcd::CurveCentre(); }
tPoint KMirror() { return MirrorY(jcd::CurveCentre()); }

// An arc about C from the current point through Turn, then a straight of
// length Len in direction Dir, and the path ends.  The straight is drawn in
// its own direction, so it follows the arc's end whichever way the arc turns.
void ArcThenStraight(double Turn, const tPoint& C, double Dir, double Len) {
  if (std::abs(Turn) > kNoAngle) tVornJcd00::ArcAbout(Turn, C);
  tGraphObj::LinePolar(Dir, Len);
  tGraphObj::EndPath();
}

// The branch track from the current point: the curve about C through Turn,
// then to the track end and beyond it.  Without a second curve the straight to
// the track end End is drawn in line mode (it runs on from the curve's end).
void TrackTail(tVornJcd00& j, double Turn, const tPoint& C, double Phi, double Dir,
               const tPoint& End) {
  if (gSecondCurve) {
    ArcThenStraight(Turn, C, Dir, j.TailAfterCurve(Phi));
    return;
  }
  if (std::abs(Turn) > kNoAngle) tVornJcd00::ArcAbout(Turn, C);
  tGraphObj::LineMode();
  tVornJcd00::LineTo(End);
  tGraphObj::Forward(Ext());
  tGraphObj::EndPath();
}

// A section line across the junction at x, numbered N.
void SectionLine(double x, double yR, double yL, int N) {
  tGraphObj::Line(x, yR, x, yL);
  tGraphObj::TextCentred(IntToText(N), x + 300, yR + 300, kLetterSize, kLetterSize);
}

// The most section lines the sheet can show: one every kSectionStep of the
// roadway, at the drawing's scale, over the sheet's diagonal (a junction
// starts on its sheet, so lines farther off lie beyond it).
int MostSectionLines() {
  const double step = kSectionStep * std::abs(gScale);
  const double lines = std::hypot(double(gSheetWidth), double(gSheetHeight)) / step;
  return lines < kMaxCount ? static_cast<int>(lines) + 1 : kMaxCount;
}

// Section lines at x = 0, 1000, ... while the next stays 2000 mm short of
// Xend, and no more than the sheet shows; the walls run straight from x = 0 to
// the nose section.  Returns the abscissa of the last line.
template <class Walls>
double SectionLines(double Xend, Walls walls) {
  const int most = MostSectionLines();
  double x = 0;
  for (int n = 1;; ++n) {
    const auto [yR, yL] = walls(x);
    SectionLine(x, yR, yL, n);
    if (!(x + kSectionMargin <= Xend) || n >= most) break;
    x += kSectionStep;
  }
  return x;
}

void Letter(const char* S, double x, double y) {
  tGraphObj::TextCentred(S, x, y, kLetterSize, kLetterSize);
}

// The intersection of the line through P in direction a with the line through
// Q in direction b; Q when they run parallel.
tPoint Intersection(const tPoint& P, double a, const tPoint& Q, double b) {
  const double ux = std::cos(a), uy = std::sin(a), vx = std::cos(b), vy = std::sin(b);
  const double det = ux * (-vy) - uy * (-vx);
  if (std::abs(det) < 1e-12) return Q;
  const double s = ((Q.x - P.x) * (-vy) - (Q.y - P.y) * (-vx)) / det;
  return {P.x + s * ux, P.y + s * uy};
}

// The branch's end section: its track point and direction.
void BranchEndSection(double Phi, tPoint& P0, double& t) {
  P0 = gSecondCurve ? gPointU30 : gPointU3;
  t = gSecondCurve ? Phi + gDelt : gBeta;
}

// ----------------------------------------------- one-sided (9, 11, 12, 16)

void OneSidedNetOutline(tVornJcd00& j, double yL) {
  const double e = Ext(), U2x = gMainEndX, Phi = gNoseAngle;
  const tPoint T = gPointT, M = gPointM;
  tVornJcd00::MoveTo(-e, yL);
  tVornJcd00::LineTo(0, yL);
  tVornJcd00::LineTo(T);
  j.BranchContinuation(Phi);
  tVornJcd00::Line(-e, -j.C1, U2x + e, -j.C1);
  tVornJcd00::MoveTo(U2x + e, j.D2);
  tVornJcd00::LineTo(M.x, j.D2);
  tVornJcd00::LineTo(M);
  j.BranchContinuation(Phi);
}

// Gross wall of the branch's right-hand side beyond its end section.
void OneSidedBranchGrossEnd(tVornJcd00& j, double Phi, double Z3) {
  const double e = Ext(), Beta = gBeta, Delt = gDelt;
  if (gSecondCurve) {
    const tPoint P = Polar(gPointU30, Phi + Delt - kPi / 2, Z3 + j.C3);
    tVornJcd00::MoveTo(P);
    if (Beta - Phi > Delt) {
      ArcThenStraight(Beta - Phi - Delt, K(), Beta, e);
    } else {
      tVornJcd00::LineTo(Polar(P, Beta, e));
      tGraphObj::EndPath();
    }
  } else {
    const tPoint P = Polar(gPointU3, Beta - kPi / 2, Z3 + j.C3);
    tVornJcd00::Line(P, Polar(P, Beta, e));
  }
}

// Path 1 of the gross outline: roadway 1's left-hand wall, the step to the
// junction's support and the branch's left-hand wall.
void GrossLeftWall(tVornJcd00& j, double yL, double Phi, double StepDir) {
  const double e = Ext();
  const double z1 = gSupportZ1, zj = gSupportZj, z3 = gSupportZ3;
  const tPoint T = gPointT;
  tVornJcd00::MoveTo(-e, yL + z1);
  tVornJcd00::LineTo(0, yL + z1);
  tVornJcd00::LineTo(0, yL + zj);
  tVornJcd00::LineTo(Polar(T, Phi + kPi / 2, zj));
  tVornJcd00::LineTo(Polar(T, StepDir, z3));
  j.BranchContinuation(Phi);
}

void OneSidedGrossOutline(tVornJcd00& j, double yL) {
  const double e = Ext(), U2x = gMainEndX, Phi = gNoseAngle, Lt = gTailLen;
  const double z1 = gSupportZ1, z2 = gSupportZ2, zj = gSupportZj, z3 = gSupportZ3;
  const tPoint M = gPointM;
  GrossLeftWall(j, yL, Phi, Phi + kPi / 2);
  const double yR = -j.C1;
  tVornJcd00::MoveTo(-e, yR - z1);
  tVornJcd00::LineTo(0, yR - z1);
  tVornJcd00::LineTo(0, yR - zj);
  tVornJcd00::LineTo(M.x, yR - zj);
  tVornJcd00::LineTo(M.x, yR - z2);
  tVornJcd00::LineTo(U2x + e, yR - z2);
  tGraphObj::EndPath();
  // Roadway 2's left-hand gross wall: the extension only (M.x + Lt = U2x).
  tVornJcd00::Line(U2x + e, j.D2 + z2, M.x + Lt, j.D2 + z2);
  OneSidedBranchGrossEnd(j, Phi, z3);
}

void OneSidedMeterSections(tVornJcd00& j, double yL) {
  const double Xend = gSectionX;
  if (std::abs(Xend) < kNoLength) return;  // no nose section to divide by
  const double yR = -j.C1;
  const double slope = (gWidthTN - gWidthB1) / Xend;
  const double xLast =
      SectionLines(Xend, [&](double x) { return std::pair{yR, yL + x * slope}; });
  tGraphObj::OffsetDim(3, 1, gSectionX, yR, xLast, yR, 1.5, "");
  tGraphObj::OffsetDim(3, 1, 0, yR - gSupportZ1, xLast, yR - gSupportZ1, 1.5, "");
}

void OneSidedNosePillar(tVornJcd00& j) {
  const double U2x = gMainEndX;
  tPoint P0;
  double t;
  BranchEndSection(gNoseAngle, P0, t);
  tVornJcd00::MoveTo(Polar(P0, t - kPi / 2, j.C3));
  // The branch's end-section line carried on to the abscissa of roadway 2's end.
  tVornJcd00::LineTo(U2x, P0.y - (U2x - P0.x) / Tan(t));
  tVornJcd00::LineTo(U2x, j.D2);
  tGraphObj::EndPath();
}

// The track of kind 9: the main track and the branch from the turnout.
void OneSidedTrack(tVornJcd00& j) {
  const double e = Ext();
  tVornJcd00::Line(-e, 0, gMainEndX + e, 0);
  tVornJcd00::MoveTo(gTurnoutA, 0);
  tVornJcd00::LineTo(gTurnoutEnd);
  TrackTail(j, gBeta - gTurnoutAlpha, K(), gNoseAngle, gBeta, gPointU3);
}

// The second track of a double-track branch (kinds 12, 14): its own curve
// through Turn off the line y = xm, a straight, then the branch curve inside
// the first track's, to the track end beside U3.
void InnerBranchTrack(tVornJcd00& j, double Turn, double Phi) {
  const double e = Ext(), xm = gTrackXm1, Beta = gBeta;
  tVornJcd00::MoveTo(-e, xm);
  tVornJcd00::LineTo(gInnerStartX, xm);
  tVornJcd00::ArcAbout(Turn, tPoint{gInnerStartX, xm + gInnerRadius});
  tGraphObj::Forward(gInnerTangentB);
  TrackTail(j, Beta - Turn, K(), Phi, Beta, Polar(gPointU3, Beta + kPi / 2, xm));
}

// ----------------------------------------------- symmetric (13, 14, 15)

template <class J>
void SymmetricNetOutline(J& j, double yL, double yR) {
  const double e = Ext(), Phi = j.NoseAngle;
  const tPoint T = gPointT, W = gPointW, M = gPointM;
  tVornJcd00::MoveTo(-e, yL);
  tVornJcd00::LineTo(0, yL);
  tVornJcd00::LineTo(T);
  j.BranchContinuation(Phi);
  tVornJcd00::MoveTo(-e, yR);
  tVornJcd00::LineTo(0, yR);
  tVornJcd00::LineTo(W);
  j.MirroredContinuation(Phi);
  // The pillar's face across the axis, and its two sides.
  tVornJcd00::MoveTo(M.x, M.y - 500);
  tVornJcd00::LineTo(M);
  j.BranchContinuation(Phi);
  tVornJcd00::MoveTo(M.x, M.y - 500);
  j.MirroredContinuation(Phi);
}

// The direction of a wall at its end section: along the curve when the tail
// ends on it, along the final straight otherwise.
double WallDirAtEnd(double Phi) {
  if (!gSecondCurve) return gBeta;
  return gBeta - Phi > gDelt ? Phi + gDelt : gBeta;
}

template <class J>
void SymmetricGrossOutline(J& j, double yL, double yR) {
  const double e = Ext(), Phi = j.NoseAngle, Beta = gBeta, Delt = gDelt;
  const double z1 = gSupportZ1, z2 = gSupportZ2, zj = gSupportZj, z3 = gSupportZ3;
  const tPoint W = gPointW;
  // The steps at the nose section run along the section lines (offset by the
  // nose angle), so the walls beyond them lie on their curves.
  GrossLeftWall(j, yL, Phi, Phi + kPi / 2);
  tVornJcd00::MoveTo(-e, yR - z1);
  tVornJcd00::LineTo(0, yR - z1);
  tVornJcd00::LineTo(0, yR - zj);
  tVornJcd00::LineTo(Polar(W, -Phi - kPi / 2, zj));
  tVornJcd00::LineTo(Polar(W, -Phi - kPi / 2, z3));
  j.MirroredContinuation(Phi);

  // The branch's right-hand and roadway 2's left-hand gross walls beyond
  // their end sections, offset across the wall's direction there.
  const double w = WallDirAtEnd(Phi);
  if (gSecondCurve) {
    const tPoint P = Polar(gPointU30, w - kPi / 2, z3 + j.D3);
    tVornJcd00::MoveTo(P);
    if (Beta - Phi > Delt) {
      ArcThenStraight(Beta - Phi - Delt, K(), Beta, e);
    } else {
      tVornJcd00::LineTo(Polar(P, Beta, e));
      tGraphObj::EndPath();
    }
    const tPoint P2 = Polar(j.End2, kPi / 2 - w, z2 + j.D2);
    tVornJcd00::MoveTo(P2);
    if (Beta - Phi > Delt) {
      ArcThenStraight(Delt - (Beta - Phi), KMirror(), -Beta, e);
    } else {
      tVornJcd00::LineTo(Polar(P2, -Beta, e));
      tGraphObj::EndPath();
    }
  } else {
    const tPoint P = Polar(gPointU3, Beta - kPi / 2, z3 + j.D3);
    tVornJcd00::Line(P, Polar(P, Beta, e));
    const tPoint P2 = Polar(gPointU2, kPi / 2 - Beta, z2 + j.D2);
    tVornJcd00::Line(P2, Polar(P2, -Beta, e));
  }
}

template <class J>
void SymmetricNosePillar(J& j) {
  const double z2 = gSupportZ2, z3 = gSupportZ3, zm = gSupportZm;
  tPoint P0;
  double t;
  BranchEndSection(j.NoseAngle, P0, t);
  tVornJcd00::MoveTo(j.EndRight3);
  tVornJcd00::LineTo(Polar(gPointU30, t - kPi / 2, z3 + j.D3 + zm));
  tVornJcd00::LineTo(Polar(j.End2, kPi / 2 - t, z2 + j.D2 + zm));
  tVornJcd00::LineTo(j.EndLeft2);
  tGraphObj::EndPath();
}

// The track of kind 13: both tracks of the symmetric turnout.
template <class J>
void SymmetricTrack(J& j) {
  const double e = Ext(), A = gTurnoutA, half = gTurnoutAlpha / 2, Beta = gBeta;
  tVornJcd00::MoveTo(-e, 0);
  tVornJcd00::LineTo(A, 0);
  tVornJcd00::LineTo(gTurnoutEnd);
  TrackTail(j, Beta - half, K(), j.NoseAngle, Beta, gPointU3);
  tVornJcd00::MoveTo(A, 0);
  tVornJcd00::LineTo(MirrorY(gTurnoutEnd));
  TrackTail(j, half - Beta, KMirror(), j.NoseAngle, -Beta, gPointU2);
}

// Section lines of the two-sided kinds (10, 13, 14, 15) and their large
// sections T-W, T-M and M-W with the letters.
void TwoSidedMeterSections(double yL, double yR, const tPoint& S, const tPoint& LetterM,
                           double QOffset) {
  const tPoint T = gPointT, W = gPointW, M = gPointM, N = gPointN;
  if (std::abs(T.x) >= kNoLength && std::abs(W.x) >= kNoLength) {
    const double left = (T.y - yL) / T.x, right = (W.y - yR) / W.x;
    SectionLines(T.x, [&](double x) { return std::pair{yR + x * right, yL + x * left}; });
  }
  tGraphObj::AlignedDim(3, 1, T.x, T.y, W.x, W.y, "");
  tVornJcd00::Line(T, M);
  tVornJcd00::Line(S, W);
  Letter("M", LetterM.x, LetterM.y);
  Letter("W", W.x + 300, W.y + 100);
  Letter("Q", W.x + 300, W.y + gWidthB2 - QOffset);
  Letter("T", T.x + 300, T.y - 100);
  if (gWidthB2 != gWidthB3) {
    tGraphObj::AlignedDim(3, 1, T.x, N.y, T.x, T.y, "");
    Letter("N", T.x - 300, N.y + 300);
  }
}

}  // namespace

// ---------------------------------------------------- shared continuations

double tVornJcd00::TailAfterCurve(double Phi) const {
  const double e = Ext();
  const double rest = gBeta - Phi;
  return rest >= gDelt ? e : e + gTailLen - rest * R;
}

void tVornJcd00::BranchContinuation(double Phi) {
  if (gSecondCurve)
    ArcThenStraight(gBeta - Phi, K(), gBeta, TailAfterCurve(Phi));
  else {
    LinePolar(gBeta, gTailLen + Ext());
    EndPath();
  }
}

void tVornJcd00::MirroredContinuation(double Phi) {
  if (gSecondCurve)
    ArcThenStraight(-(gBeta - Phi), KMirror(), -gBeta, TailAfterCurve(Phi));
  else {
    LinePolar(-gBeta, gTailLen + Ext());
    EndPath();
  }
}

// ------------------------------------------------------------ kind 9 (and 11, 12)

void tVornJcd01::DrawNetOutline() {
  tVornJcd00::DrawNetOutline();
  OneSidedNetOutline(*this, D1);
}

void tVornJcd01::DrawTrack() {
  tVornJcd00::DrawTrack();
  OneSidedTrack(*this);
}

void tVornJcd01::DrawGrossOutline() {
  tVornJcd00::DrawGrossOutline();
  OneSidedGrossOutline(*this, D1);
}

void tVornJcd01::DrawMeterSections() {
  tVornJcd00::DrawMeterSections();
  OneSidedMeterSections(*this, D1);
}

void tVornJcd01::DrawNosePillar() {
  tVornJcd00::DrawNosePillar();
  OneSidedNosePillar(*this);
}

void tVornJcd03::DrawTrack() {
  tVornJcd01::DrawTrack();
  // The second main track.
  const double e = Ext(), xm = gTrackXm1;
  Line(-e, -xm, gMainEndX + e, -xm);
}

void tVornJcd04::DrawTrack() {
  tVornJcd01::DrawTrack();
  InnerBranchTrack(*this, gTurnoutAlpha, gNoseAngle);
}

// ------------------------------------------------------------ kind 16

void tVornJcd08::DrawNetOutline() {
  tVornJcd00::DrawNetOutline();
  OneSidedNetOutline(*this, gTrackXm1 + D1);
}

void tVornJcd08::DrawTrack() {
  tVornJcd00::DrawTrack();
  const double e = Ext(), xm = gTrackXm1;
  Line(-e, 0, gPointU2.x + e, 0);
  MoveTo(-e, xm);
  LineTo(0, xm);
  TrackTail(*this, gBeta, K(), gNoseAngle, gBeta, gPointU3);
}

void tVornJcd08::DrawGrossOutline() {
  tVornJcd00::DrawGrossOutline();
  OneSidedGrossOutline(*this, gTrackXm1 + D1);
}

void tVornJcd08::DrawMeterSections() {
  tVornJcd00::DrawMeterSections();
  OneSidedMeterSections(*this, gTrackXm1 + D1);
}

void tVornJcd08::DrawNosePillar() {
  tVornJcd00::DrawNosePillar();
  OneSidedNosePillar(*this);
}

// ------------------------------------------------------------ kind 10

void tVornJcd02::DrawNetOutline() {
  tVornJcd00::DrawNetOutline();
  const double e = Ext(), Lt = gTailLen, al = gTurnoutAlpha, Theta = gNoseAngle;
  const tPoint T = gPointT, W = gPointW, M = gPointM;
  MoveTo(-e, D1);
  LineTo(0, D1);
  LineTo(T);
  BranchContinuation(Theta);
  // Roadway 2's right-hand wall.
  MoveTo(-e, -C1);
  LineTo(0, -C1);
  LineTo(W);
  LineTo(Polar(W, -al, Lt + e));
  EndPath();
  // Roadway 2's left-hand wall, from its end to the nose.
  const tPoint P = Polar(M, 3 * kPi / 2 - al, 500);
  MoveTo(Polar(P, -al, Lt + e));
  LineTo(P);
  LineTo(M);
  BranchContinuation(Theta);
}

void tVornJcd02::DrawTrack() {
  tVornJcd00::DrawTrack();
  const double e = Ext(), al = gTurnoutAlpha;
  MoveTo(-e, 0);
  LineTo(gTurnoutA + gTurnoutB, 0);
  TrackTail(*this, gBeta, K(), gNoseAngle, gBeta, gPointU3);
  // Roadway 2 on the turnout's diverging track.
  Line(tPoint{double(gTurnoutA), 0}, Polar(gPointU2, -al, e));
}

void tVornJcd02::DrawGrossOutline() {
  tVornJcd00::DrawGrossOutline();
  const double e = Ext(), Lt = gTailLen, al = gTurnoutAlpha, Theta = gNoseAngle;
  const double z1 = gSupportZ1, z2 = gSupportZ2, zj = gSupportZj, z3 = gSupportZ3;
  const tPoint M = gPointM;
  GrossLeftWall(*this, D1, Theta, Theta + kPi / 2);
  const tPoint P = Polar(M, 3 * kPi / 2 - al, D2 + C2 + z2 + 500);
  MoveTo(-e, -C1 - z1);
  LineTo(0, -C1 - z1);
  LineTo(0, -C1 - zj);
  LineTo(Polar(M, 3 * kPi / 2 - al, D2 + C2 + zj + 500));
  LineTo(P);
  LineTo(Polar(P, -al, Lt + e));
  EndPath();
  const tPoint P3 = Polar(gPointU2, kPi / 2 - al, z2 + D2);
  Line(P3, Polar(P3, -al, e));
  OneSidedBranchGrossEnd(*this, Theta, z3);
}

void tVornJcd02::DrawMeterSections() {
  tVornJcd00::DrawMeterSections();
  const tPoint M = gPointM;
  TwoSidedMeterSections(D1, -C1, NoseMark, tPoint{M.x - 300, M.y + 100}, 100);
}

void tVornJcd02::DrawNosePillar() {
  tVornJcd00::DrawNosePillar();
  const double al = gTurnoutAlpha;
  tPoint P0;
  double t;
  BranchEndSection(gNoseAngle, P0, t);
  MoveTo(Polar(P0, t - kPi / 2, C3));
  // Where the branch's end-section line meets roadway 2's.
  LineTo(Intersection(P0, t - kPi / 2, gPointU2, kPi / 2 - al));
  LineTo(Polar(gPointU2, kPi / 2 - al, D2));
  EndPath();
}

// ------------------------------------------------------------ kinds 13, 14

void tVornJcd05::DrawNetOutline() {
  tVornJcd00::DrawNetOutline();
  SymmetricNetOutline(*this, D1, -C1);
}

void tVornJcd05::DrawTrack() {
  tVornJcd00::DrawTrack();
  SymmetricTrack(*this);
}

void tVornJcd05::DrawGrossOutline() {
  tVornJcd00::DrawGrossOutline();
  SymmetricGrossOutline(*this, D1, -C1);
}

void tVornJcd05::DrawMeterSections() {
  tVornJcd00::DrawMeterSections();
  const tPoint M = gPointM;
  TwoSidedMeterSections(D1, -C1, tPoint{M.x, M.y - 500}, tPoint{M.x - 200, M.y}, 150);
}

void tVornJcd05::DrawNosePillar() {
  tVornJcd00::DrawNosePillar();
  SymmetricNosePillar(*this);
}

void tVornJcd06::DrawTrack() {
  tVornJcd05::DrawTrack();
  // As kind 12 with half the turnout angle.
  InnerBranchTrack(*this, gTurnoutAlpha / 2, NoseAngle);
}

// ------------------------------------------------------------ kind 15

void tVornJcd07::DrawNetOutline() {
  tVornJcd00::DrawNetOutline();
  const double half = gTrackXm1 / 2.0;
  SymmetricNetOutline(*this, half + D1, -half - C1);
}

void tVornJcd07::DrawTrack() {
  tVornJcd00::DrawTrack();
  const double e = Ext(), half = gTrackXm1 / 2.0, Beta = gBeta;
  MoveTo(-e, half);
  LineTo(0, half);
  TrackTail(*this, Beta, K(), NoseAngle, Beta, gPointU3);
  MoveTo(-e, -half);
  LineTo(0, -half);
  TrackTail(*this, -Beta, KMirror(), NoseAngle, -Beta, gPointU2);
}

void tVornJcd07::DrawGrossOutline() {
  tVornJcd00::DrawGrossOutline();
  const double half = gTrackXm1 / 2.0;
  SymmetricGrossOutline(*this, half + D1, -half - C1);
}

void tVornJcd07::DrawMeterSections() {
  tVornJcd00::DrawMeterSections();
  const double half = gTrackXm1 / 2.0;
  const tPoint M = gPointM;
  TwoSidedMeterSections(half + D1, -half - C1, tPoint{M.x, M.y - 500},
                        tPoint{M.x - 300, M.y + 100}, 150);
}

void tVornJcd07::DrawNosePillar() {
  tVornJcd00::DrawNosePillar();
  SymmetricNosePillar(*this);
}
