// The outline layers of an inclined junction's plan: net outline, track
// centre lines, gross outline, section lines every metre, nose pillar, point
// labels and the numbered track feature points.  The plan is the horizontal
// projection: incline x are multiplied by CosBeta (cb) before they are drawn,
// points held in plan coordinates are drawn as they are.  E is the branch's
// end (BranchEnd), theta its final direction, e1 to e3 the extensions beyond
// the roadway ends.

#include <cmath>
#include <utility>

#include "incline/VornXm.h"

namespace {

constexpr double kSectionStep = 1000;

}  // namespace

// ------------------------------------------------------------ outlines

void tVornxmJcd00::DrawNetOutline() {
  SelectLayerPen(0);
  const tPoint E = BranchEnd();
  const double theta = BranchDir(), U2x = gPointU2.x * CosBeta, Mx = gPointM.x * CosBeta;
  // Roadway 1's and the branch's branch-side wall.
  MoveTo(-gExtLen1, D1);
  LineTo(0, D1);
  LineTo(tPoint{TPlanX, gPointT.y});
  LineTo(Polar(E, theta + kPi / 2, TrackXm() + D3));
  Forward(gExtLen3);
  EndPath();
  // The main roadway's far wall.
  Line(-gExtLen1, -C1, U2x + gExtLen2, -C1);
  // The nose: roadway 2's near wall, the clearance, the branch's C3 wall.
  MoveTo(U2x + gExtLen2, D2);
  LineTo(Mx, D2);
  LineTo(Mx, D2 + kNoseClearance);
  LineTo(Polar(E, theta + 3 * kPi / 2, C3));
  Forward(gExtLen3);
  EndPath();
}

void tVornxmJcd00::DrawGrossOutline() {
  SelectLayerPen(2);
  const double z1 = gSupportZ1, z2 = gSupportZ2, z3 = gSupportZ3, zj = gSupportZj;
  const tPoint E = BranchEnd(), T{TPlanX, gPointT.y};
  const double theta = BranchDir(), U2x = gPointU2.x * CosBeta, Mx = gPointM.x * CosBeta;
  // Branch side.
  MoveTo(-gExtLen1, D1 + z1);
  LineTo(0, D1 + z1);
  LineTo(0, D1 + zj / std::cos(std::atan((gPointT.y - D1) / gPointT.x)));
  LineTo(Polar(T, theta + kPi / 2, zj));
  LineTo(Polar(T, theta + kPi / 2, z3));
  LineTo(Polar(E, theta + kPi / 2, z3 + D3 + TrackXm()));
  Forward(gExtLen3);
  EndPath();
  // The main roadway's far wall; beyond the nose it is roadway 2's.
  MoveTo(-gExtLen1, -C1 - z1);
  LineTo(0, -C1 - z1);
  LineTo(0, -C1 - zj);
  LineTo(Mx, -C2 - zj);
  LineTo(Mx, -C2 - z2);
  LineTo(U2x + gExtLen2, -C2 - z2);
  EndPath();
  // The branch's C3 wall from its tail end.
  MoveTo(Plan(Polar(WallTailEnd, 3 * kPi / 2 + Alpha12, z3)));
  LineTo(Polar(Polar(E, theta + 3 * kPi / 2, z3 + C3), theta, gExtLen3));
  EndPath();
  // Roadway 2's near wall, the extension.
  Line(U2x + gExtLen2, D2 + z2, U2x, D2 + z2);
}

void tVornxmJcd00::DrawMeterSections() {
  SelectLayerPen(4);
  const double cb = CosBeta, s = gScale;
  const tPoint T = gPointT, M = gPointM, W = gPointW, N = gPointN;
  gWidthTN = C1 + T.y;
  // Without a finite nose section there is nothing to divide.
  if (!std::isfinite(T.x) || T.x == 0) return;
  const double step = (gWidthTN - gWidthB1) * kSectionStep / T.x;
  double x = 0, yD = D1;
  int n = 1;
  do {
    Line(x * cb, -C1, x * cb, yD);
    TextCentred("(" + IntToText(n) + ")", x * cb + 300, -C1 + 300, 3, 3);
    yD += step;
    x += kSectionStep;
    ++n;
  } while (!(x + kSectionStep > T.x));
  const double xl = x - kSectionStep;  // the last section drawn

  MoveTo(T.x * cb, -C2);
  LineTo(Plan(T));
  LineTo(Plan(M));
  LineTo(M.x * cb, -C2);
  LineTo(Plan(T));
  EndPath();

  const double y = -double(C1) - gSupportZ1;
  if (xl > 9999) OffsetDim(3, 1, 0, y, 10000 * cb, y, 1.5, "");
  OffsetDim(2, 1, xl * cb, y, T.x * cb, y, 2.5, "(" + RoundText(T.x - xl) + ")");
  OffsetDim(3, 1, 0, y, xl * cb, y, 2.5, xmjcd::TwoLengths(xl, xl * cb));
  AlignedDim(3, 1, T.x * cb, T.y, W.x * cb, W.y, xmjcd::TwoLengths(Dist(T, W), Dist(Plan(T), Plan(W))));

  TextCentred("T", T.x * cb + 3.5 / s, T.y - 1 / s, 4, 4);
  TextCentred("M", M.x * cb - 2 / s, M.y + 0.2 / s, 4, 4);
  TextCentred("Q", M.x * cb - 2 / s, M.y - kNoseClearance + 0.2 / s, 4, 4);
  TextCentred("W", W.x * cb + 2.5 / s, W.y + 2.5 / s, 4, 4);
  TextCentred("N", N.x * cb + 2.5 / s, N.y + 2.5 / s, 4, 4);
}

void tVornxmJcd00::DrawNosePillar() {
  SelectLayerPen(5);
  const double U2x = gPointU2.x, t = std::tan(Alpha12);
  MoveTo(U2x * CosBeta, D2);
  LineTo(U2x * CosBeta, WallTailEnd.y - (U2x - WallTailEnd.x) / t);
  LineTo(Plan(WallTailEnd));
  EndPath();
}

void tVornxmJcd00::LabelPoints() {
  SelectLayerPen(10);
  const std::pair<const char*, tPoint> labels[] = {
      {"U3", gPointU3}, {"U2", gPointU2}, {"U1", gPointU1}, {"C3", EndRight3}, {"D3", EndLeft3}};
  for (const auto& [text, P] : labels) TextCentred(text, P.x * CosBeta, P.y, 4, 4);
}

// ------------------------------------------------------------ track

namespace {

// The main track along the whole main roadway.
void MainTrack() {
  tVornJcd00::MoveTo(-gExtLen1, 0);
  tVornJcd00::LineTo(gPointU2.x * std::cos(gInclineBeta) + gExtLen2, 0);
  tVornJcd00::EndPath();
}

// The end of a branch track path: the extension along its last direction.
void ExtendAndEnd() {
  tGraphObj::Forward(gExtLen3);
  tGraphObj::EndPath();
}

}  // namespace

void tVornxmJcd01::DrawTrack() {
  SelectLayerPen(1);
  MainTrack();
  MoveTo(gXmTurnoutA1 * CosBeta, 0);
  LineTo(Plan(LowCurveStart));
  LineTo(BranchEnd());
  ExtendAndEnd();
}

void tVornxmJcd00::TurnedTrack() {
  MoveTo(gXmTurnoutA1 * CosBeta, 0);
  LineTo(Plan(CurveStart));
  ArcMode();
  LineTo(Plan(gPointU31));
  LineMode();
}

void tVornxmJcd02::DrawTrack() {
  SelectLayerPen(1);
  MainTrack();
  TurnedTrack();
  LineTo(Plan(gPointU3));
  LineTo(gVertCurveEnd);
  ExtendAndEnd();
}

void tVornxmJcd03::DrawTrack() {
  SelectLayerPen(1);
  MainTrack();
  // Turnout 2's diverging track, turned back parallel: the high track.
  MoveTo(Plan(Turnout2Centre));
  LineTo(Plan(CurveStart));
  ArcMode();
  LineTo(Plan(CurveEnd));
  LineMode();
  LineTo(Polar(gVertCurveEnd, gXmTheta1 + kPi / 2, TrackXm()));
  ExtendAndEnd();
  // The straight track through both turnouts: the low track.
  MoveTo(gXmTurnoutA1 * CosBeta, 0);
  LineTo(gVertCurveEnd);
  ExtendAndEnd();
}

void tVornxmJcd04::DrawTrack() {
  SelectLayerPen(1);
  MainTrack();
  // Turnout 2's straight track, turned on radius Rp: the low track.
  TurnedTrack();
  if (Plan(gPointU3).x < gVertCurveEnd.x) LineTo(gVertCurveEnd);
  ExtendAndEnd();
  // Turnout 2's diverging track: the high track.
  MoveTo(Plan(Turnout2Centre));
  LineTo(Plan(SecondTrackEnd));
  LineTo(Polar(gVertCurveEnd, gXmTheta2 + kPi / 2, TrackXm()));
  ExtendAndEnd();
}

// ------------------------------------------------------------ feature points

namespace {

struct FeatureMark {
  char ch;
  tPoint at;     // plan
  double angle;  // of the leader
  double len;
};

void DrawMarks(std::initializer_list<FeatureMark> Marks) {
  tVornJcd00::SelectLayerPen(kFeaturePointsLayer);
  for (const FeatureMark& m : Marks) tVornxmJcd00::DrawPointMark(m.ch, m.at.x, m.at.y, m.angle, m.len);
}

}  // namespace

// The numbers run down to 1 as those of the gradient profile's marks.
void tVornxmJcd00::DrawFeaturePoints() {
  const double B1 = gWidthB1, B3 = gWidthB3, up = kPi / 2, across = kPi / 2 + gXmTheta2;
  DrawMarks({{'8', {0, 0}, up, 1.5 * B1},
             {'7', {gXmTurnoutA1 * CosBeta, 0}, up, 1.5 * B1},
             {'6', Plan(Turnout2Centre), up, 1.5 * B1},
             {'5', Plan(Vertex), across, 1.5 * B1},
             {'4', HighCurveStart, across, B1},
             {'3', HighCurveEnd, across, B1},
             {'2', Plan(LowCurveStart), across, B3},
             {'1', gVertCurveEnd, across, B3}});
}

void tVornxmJcd02::DrawFeaturePoints() {
  const double B1 = gWidthB1, B3 = gWidthB3, up = kPi / 2, across = kPi / 2 + gXmTheta2;
  DrawMarks({{'5', {0, 0}, up, 1.5 * B1},
             {'4', {gXmTurnoutA1 * CosBeta, 0}, up, 1.5 * B1},
             {'3', Plan(Turnout2Centre), up, 1.5 * B1},
             {'2', Plan(LowCurveStart), across, B3},
             {'1', gVertCurveEnd, across, B3}});
}

void tVornxmJcd01::DrawFeaturePoints() {
  const double B1 = gWidthB1, B3 = gWidthB3, up = kPi / 2, across = kPi / 2 + gXmTheta1;
  DrawMarks({{'4', {0, 0}, up, 1.5 * B1},
             {'3', {gXmTurnoutA1 * CosBeta, 0}, up, 1.5 * B1},
             {'2', Plan(LowCurveStart), across, B3},
             {'1', gVertCurveEnd, across, B3}});
}
