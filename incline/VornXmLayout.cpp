// Plan geometry of the inclined junctions: CalcLayout and AfterCalc of the
// four layouts.
//
// Notation (see VornXm.h): A1, B1, A2 the turnout lengths, xm the branch's
// track-centre distance, Rp the radius of the turn on the incline, Rsd and
// Rsg the radii of the low (or single) and the high track's vertical curves,
// cb = cos beta, B3 = gWidthB3, L0 = gTailLen.  A point "divided back" is
// constructed in plan coordinates and held with its x divided by cb.

#include <cmath>

#include "incline/VornXm.h"
#include "kernel/VornHooks.h"

namespace {

// Height difference of the two storage tracks.
constexpr double kStorageHeightSplit = 500;

}  // namespace

// ------------------------------------------------------------ CalcLayout

void tVornxmJcd00::CalcLayout() {
  C1 = gWidthC1;
  D1 = gWidthD1;
  C2 = gWidthC2;
  D2 = gWidthD2;
  C3 = gWidthC3;
  D3 = gWidthD3;
  gWidthB1 = C1 + D1;
  gWidthB2 = C2 + D2;
  gWidthB3 = int(TrackXm()) + C3 + D3;

  const double beta = gInclineBeta, alpha1 = gXmAlpha1, alpha2 = gXmAlpha2;
  Alpha12 = alpha1 + alpha2;
  CosAlpha1 = std::cos(alpha1);
  CosAlpha12 = std::cos(Alpha12);
  CosAlpha2 = std::cos(alpha2);
  Beta1 = ArcSin(std::sin(beta) * CosAlpha1);
  Beta2 = ArcSin(std::sin(beta) * CosAlpha12);
  GradeAngleLow = std::atan(gXmGradeId);
  GradeAngleHigh = std::atan(gXmGradeIg);
  CosBeta = std::cos(beta);
  CosBeta2 = std::cos(Beta2);
  CosBeta1 = std::cos(Beta1);
  SinBeta = std::sin(beta);
  SinBeta1 = std::sin(Beta1);
  SinBeta2 = std::sin(Beta2);
  gXmTheta2 = std::atan(std::tan(Alpha12) / CosBeta);
  gXmTheta1 = std::atan(std::tan(alpha1) / CosBeta);
  DeltaTheta = gXmTheta2 - gXmTheta1;
}

// The single track has no storage grades of its own in the plan.
void tVornxmJcd02::CalcLayout() {
  tVornxmJcd00::CalcLayout();
  gWidthB3 = C3 + D3;
  GradeAngleLow = 0;
  GradeAngleHigh = 0;
}

void tVornxmJcd01::CalcLayout() {
  tVornxmJcd00::CalcLayout();
  gWidthB3 = C3 + D3;
  GradeAngleLow = 0;
  GradeAngleHigh = 0;
  gXmTheta2 = gXmTheta1;
  gXmAlpha2 = 0;
}

// ------------------------------------------------------------ shared steps

void tVornxmJcd00::NoseSections(double Xh, double Theta) {
  const double cb = CosBeta;
  gPointM = {Xh / cb, D2 + kNoseClearance};
  const tPoint T = Polar(tPoint{Xh, gPointM.y}, Theta + kPi / 2, gWidthB3);
  TPlanX = T.x;
  gPointT = Incline(T);
  gPointN = {gPointT.x, -double(C2)};
  gPointW = {gPointM.x, -double(C2)};
}

void tVornxmJcd00::BranchTrackEnd(double Theta) {
  gPointU30 = Incline(Polar(Plan(WallTailEnd), Theta + kPi / 2, C3));
  gPointU3 = gPointU30.x >= gPointU31.x ? gPointU30 : gPointU31;
}

void tVornxmJcd00::BranchEndWalls(double Theta, double Across) {
  const tPoint U3 = Plan(gPointU3);
  EndLeft3 = Incline(Polar(U3, Theta + kPi / 2, Across));
  EndRight3 = Incline(Polar(U3, Theta + 3 * kPi / 2, C3));
  gBranchEndWidth = Dist(EndLeft3, EndRight3);
}

double tVornxmJcd00::HeightSplit(double B, double Theta) const {
  const double gL = GradeAngleLow, gH = GradeAngleHigh;
  return kStorageHeightSplit - gXmRsd * std::tan((B + gL) / 2) * (std::sin(B) - std::sin(gL)) +
         gXmRsg * std::tan((B - gH) / 2) * (std::sin(gH) + std::sin(B)) -
         TrackXm() * std::tan(Theta) * std::tan(B);
}

void tVornxmJcd00::ShowLargeSections() {
  const tPoint T = gPointT, W = gPointW, M = gPointM;
  gWidthTN = C1 + T.y;
  gWidthTW = Dist(T, W);
  gWidthTM = Dist(T, M);
  gWidthTMW = gWidthTM + M.y - W.y;
  gHooks.ShowInclinedLargeSections();
}

// ------------------------------------------------------------ kind 20

// The direct diverging track of turnout 2 is the high track; turnout 2's
// straight track turns by alpha2 on radius Rp and becomes the low track.
void tVornxmJcd00::AfterCalc() {
  const double cb = CosBeta, alpha1 = gXmAlpha1, alpha2 = gXmAlpha2, theta2 = gXmTheta2;
  const double A1 = gXmTurnoutA1, B1 = gXmTurnoutB1, A2 = gXmTurnoutA2, xm = TrackXm();
  const double Rp = gXmRp, L0 = gTailLen;
  const tPoint centre1{A1, 0};

  SplitLen = xm / std::sin(DeltaTheta) / CosBeta1;
  VertexDist = (B1 + A2) + SplitLen;
  gBranchAxisPoint = {A1 + std::sin(alpha2) * VertexDist / std::sin(Alpha12), 0};
  Vertex = Polar(centre1, alpha1, VertexDist);
  TangentLen = Rp * std::tan(alpha2 / 2);
  gPointU31 = Polar(Vertex, Alpha12, TangentLen);

  const double Xh = gBranchAxisPoint.x * cb + C3 / std::sin(theta2) +
                    (D2 + kNoseClearance) / std::tan(theta2);
  NoseSections(Xh, theta2);
  WallTailEnd = Incline(Polar(tPoint{Xh, gPointM.y}, theta2, L0 * cb));
  CurveStart = Polar(centre1, alpha1, VertexDist - TangentLen);
  jcd::SetCurveCentre(Polar(CurveStart, alpha1 + kPi / 2, Rp));
  BranchTrackEnd(theta2);
  SecondTrackEnd = Incline(Polar(Plan(gPointU3), theta2 + kPi / 2, xm));
  BranchEndWalls(theta2, xm + D3);
  LayoutColour(2);

  gPointU2 = {L0 + gPointW.x, 0};
  gPointU1 = {0, 0};
  ArcLen = Rp * alpha2;
  Turnout2Centre = Polar(centre1, alpha1, B1 + A2);
  LowCurveStart = Polar(gPointU31, Alpha12, kStraightAfterCurve);
  const double Kd = gXmRsd * (SinBeta2 + std::sin(GradeAngleLow));
  gVertCurveEnd = Polar(Plan(LowCurveStart), theta2, Kd);
  const double foot = xm / std::tan(DeltaTheta);
  HighFoot = {foot * std::cos(theta2) + Turnout2Centre.x * cb,
              foot * std::sin(theta2) + Turnout2Centre.y};
  const double E = HeightSplit(Beta2, theta2);
  const double Lh = TangentLen + kStraightAfterCurve - (E / std::tan(Beta2)) / CosBeta2;
  HighCurveStart = {HighFoot.x + Lh * CosBeta2 * std::cos(theta2), HighFoot.y + Lh * std::sin(Alpha12)};
  HighCurveEnd = Polar(HighCurveStart, theta2, gXmRsg * (SinBeta2 - std::sin(GradeAngleHigh)));
}

// ------------------------------------------------------------ kind 19

// Turnout 2's diverging track turns back by alpha2 on radius Rp to run
// parallel to the straight track and is the high track; turnout 2's straight
// track is the low track.
void tVornxmJcd03::AfterCalc() {
  const double cb = CosBeta, alpha1 = gXmAlpha1, alpha2 = gXmAlpha2, theta1 = gXmTheta1;
  const double A1 = gXmTurnoutA1, B1 = gXmTurnoutB1, A2 = gXmTurnoutA2, xm = TrackXm();
  const double Rp = gXmRp, L0 = gTailLen;

  Theta2Turnout = gXmTheta2;
  gBranchAxisPoint = {A1, 0};
  Turnout2Centre = Polar(tPoint{A1, 0}, alpha1, B1 + A2);
  SplitLen = xm / std::sin(DeltaTheta) / CosBeta2;
  TangentLen = Rp * std::tan(alpha2 / 2);
  CurveStart = Polar(Turnout2Centre, Alpha12, SplitLen - TangentLen);
  Vertex = Polar(Turnout2Centre, Alpha12, SplitLen);
  jcd::SetCurveCentre(Polar(CurveStart, Alpha12 - kPi / 2, Rp));
  CurveEnd = Polar(Vertex, alpha1, TangentLen);

  const double Xh = A1 * cb + C3 / std::sin(theta1) + (D2 + kNoseClearance) / std::tan(theta1);
  NoseSections(Xh, theta1);
  WallTailEnd = Polar(gPointM, alpha1, L0);
  const double Ux = xm / std::tan(DeltaTheta) / CosBeta1;
  gPointU31 = Polar(Turnout2Centre, alpha1, Ux + TangentLen);
  BranchTrackEnd(theta1);
  SecondTrackEnd = Incline(Polar(Plan(gPointU3), theta1 + kPi / 2, xm));
  BranchEndWalls(theta1, xm + D3);

  gPointU2 = {L0 + gPointW.x, 0};
  gPointU1 = {0, 0};
  ArcLen = Rp * alpha2;
  HighCurveStart = Plan(Polar(Vertex, alpha1, TangentLen + kStraightAfterCurve));
  HighCurveEnd = Polar(HighCurveStart, theta1, gXmRsg * (SinBeta1 - std::sin(GradeAngleHigh)));
  const double E = HeightSplit(Beta1, theta1);
  LowCurveStart = Polar(Turnout2Centre, alpha1,
                        Ux + (E / std::tan(Beta1)) / CosBeta1 + TangentLen + kStraightAfterCurve);
  const double Kd = gXmRsd * (SinBeta1 + std::sin(GradeAngleLow));
  gVertCurveEnd = Polar(Plan(LowCurveStart), theta1, Kd);
  gXmTheta2 = theta1;
  ShowLargeSections();
}

// ------------------------------------------------------------ kind 18

// The single track turns by alpha2 on radius Rp right after turnout 1.
void tVornxmJcd02::AfterCalc() {
  const double cb = CosBeta, alpha1 = gXmAlpha1, alpha2 = gXmAlpha2, theta2 = gXmTheta2;
  const double A1 = gXmTurnoutA1, B1 = gXmTurnoutB1, Rp = gXmRp, L0 = gTailLen;

  TangentLen = Rp * std::tan(alpha2 / 2);
  SplitLen = TangentLen;
  VertexDist = B1 + TangentLen;
  gBranchAxisPoint = {A1 + std::sin(alpha2) * VertexDist / std::sin(Alpha12), 0};
  Vertex = Polar(tPoint{A1, 0}, alpha1, VertexDist);
  gPointU31 = Polar(Vertex, Alpha12, TangentLen);

  const double Xh = gBranchAxisPoint.x * cb + C3 / std::sin(theta2) +
                    (D2 + kNoseClearance) / std::tan(theta2);
  NoseSections(Xh, theta2);
  WallTailEnd = Incline(Polar(tPoint{Xh, gPointM.y}, theta2, L0 * cb));
  CurveStart = Polar(tPoint{A1, 0}, alpha1, VertexDist - TangentLen);
  jcd::SetCurveCentre(Polar(CurveStart, alpha1 + kPi / 2, Rp));
  BranchTrackEnd(theta2);
  BranchEndWalls(theta2, D3);

  gPointU2 = {L0 + gPointW.x, 0};
  gPointU1 = {0, 0};
  ArcLen = Rp * alpha2;
  Turnout2Centre = Polar(tPoint{A1, 0}, alpha1, B1);
  LowCurveStart = gPointU3;
  gVertCurveEnd = Polar(Plan(gPointU3), theta2, gXmRsd * SinBeta2);
  ShowLargeSections();
}

// ------------------------------------------------------------ kind 17

// The single track leaves turnout 1 and runs straight.
void tVornxmJcd01::AfterCalc() {
  const double cb = CosBeta, alpha1 = gXmAlpha1, theta1 = gXmTheta1;
  const double A1 = gXmTurnoutA1, B1 = gXmTurnoutB1, L0 = gTailLen;

  LayoutColour(1);
  gBranchAxisPoint = {A1, 0};
  const double Xh = A1 * cb + C3 / std::sin(theta1) + (D2 + kNoseClearance) / std::tan(theta1);
  NoseSections(Xh, theta1);
  WallTailEnd = Incline(Polar(tPoint{Xh, gPointM.y}, theta1, L0 * cb));
  gPointU30 = Incline(Polar(Plan(WallTailEnd), theta1 + kPi / 2, C3));
  EndRight3 = WallTailEnd;
  gPointU3 = gPointU30;
  const tPoint U3 = Plan(gPointU3);
  EndLeft3 = Incline(Polar(U3, theta1 + kPi / 2, D3));
  gBranchEndWidth = Dist(EndLeft3, EndRight3);

  gPointU2 = {L0 + gPointW.x, 0};
  gPointU1 = {0, 0};
  LowCurveStart = Polar(tPoint{A1, 0}, alpha1, B1);
  gVertCurveEnd = Polar(Plan(LowCurveStart), theta1, gXmRsd * SinBeta1);
  ShowLargeSections();
}
