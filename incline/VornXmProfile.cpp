// The gradient profile (坡度图) and the elevation table (坡度表) of the
// inclined junctions.
//
// The profile runs down the incline through the turnouts, over the vertical
// curves of radius Rsd (low or single track) and Rsg (high track) onto the
// storage grades id and ig; the two tracks of a double-track junction meet
// again at the closing point Lzd beyond the low track's vertical curve.  Point
// k of the profile is (ProfileS[k], ProfileZ[k]): s the horizontal distance
// from the switch point of turnout 1, z the elevation, falling down the
// incline.  Notation: cb, sb of beta, cB1, sB1 of Beta1, cB2, sB2 of Beta2,
// gL, gH the grade angles.

#include <cmath>
#include <utility>
#include <vector>

#include "incline/VornXm.h"

namespace {

// The level track drawn after a single track's vertical curve.
constexpr double kLevelTrack = 1000;

// A dimension of the profile: extension lines at both ends, the length in
// the middle.
void ProfileDim(const tPoint& P, const tPoint& Q, double Row) {
  tGraphObj::OffsetDim(3, 1, P.x, P.y, Q.x, Q.y, Row, "");
}
// The texts of the profile: centred on the point, 3 mm high.
void ProfileText(const std::string& S, const tPoint& P, double Angle) {
  tGraphObj::Text(S, 1, P.x, P.y, 3, 3, 0.2, Angle);
}

// A dimension between two profile points.
using PointSpan = std::pair<int, int>;

// The marked points of a single track's profile, to the vertical curve's end:
// kind 18 (TwoTurns) has the end of its turn on the incline, kind 17 none.
std::vector<int> SingleTrackMarkedPoints(bool TwoTurns) {
  return TwoTurns ? std::vector{0, 1, 2, 6, 7} : std::vector{0, 1, 6, 7};
}

struct ProfileMark {
  char ch;
  int point;
  double angle;
  double len;
};

}  // namespace

// ------------------------------------------------------------ CalcProfile

void tVornxmJcd00::ProfileStart() {
  ProfileS.fill(0);
  ProfileZ.fill(0);
  ProfileDown(1, 0, gXmTurnoutA1, gInclineBeta);
}

void tVornxmJcd00::ProfileDown(int K, int From, double L, double Slope) {
  ProfileS[K] = ProfileS[From] + L * std::cos(Slope);
  ProfileZ[K] = ProfileZ[From] - L * std::sin(Slope);
}

// A vertical curve of radius R from point From, entered at the falling slope
// B, left at EndSlope (rising positive).
void tVornxmJcd00::ProfileCurve(int K, int From, double R, double B, double EndSlope) {
  ProfileS[K] = ProfileS[From] + R * (std::sin(B) + std::sin(EndSlope));
  ProfileZ[K] = ProfileZ[From] - R * (std::cos(EndSlope) - std::cos(B));
}

// Points 0 to 2 of the double track: the switch point, the centres of
// turnouts 1 and 2 along the branch of slope Beta1.
void tVornxmJcd00::DoubleTrackStart() {
  ProfileStart();
  GradeAngleHigh = std::atan(gXmGradeIg);
  GradeAngleLow = std::atan(gXmGradeId);
  ProfileDown(2, 1, gXmTurnoutB1 + gXmTurnoutA2, Beta1);
}

// The closing point 8: the high track falls at ig from point 5, the low one
// rises at id from point 7; A is the low track's horizontal length from the
// place abreast of the high track's curve start to point 7, less the high
// track's from there to point 5.
void tVornxmJcd00::CloseTracks(double A) {
  const double ig = gXmGradeIg, id = gXmGradeId;
  ClosingDist = (ProfileZ[5] - ProfileZ[7] - A * ig) / (ig + id);
  ProfileS[8] = ProfileS[7] + ClosingDist;
  ProfileZ[8] = ProfileZ[7] + ClosingDist * id;
  HighStorageLen = A + ClosingDist;
}

void tVornxmJcd04::CalcProfile() {
  DoubleTrackStart();
  auto& S = ProfileS;
  auto& Z = ProfileZ;
  // The low track: on to the vertex along alpha1, turned by alpha2, down
  // its vertical curve.
  const double after = TangentLen + kStraightAfterCurve;
  ProfileDown(3, 2, SplitLen, Beta1);
  ProfileDown(6, 3, after, Beta2);
  ProfileCurve(7, 6, gXmRsd, Beta2, GradeAngleLow);
  // The high track leaves turnout 2 along alpha1 + alpha2; its curve starts
  // abreast of the vertex's cross line xm away.
  const double Lh = after - (HeightSplit(Beta2, gXmTheta2) / std::tan(Beta2)) / CosBeta2;
  const double foot = TrackXm() / std::tan(DeltaTheta);
  const double Q = S[2] + foot;
  S[4] = Q + Lh * CosBeta2;
  Z[4] = Z[2] - foot * std::tan(Beta2) - Lh * SinBeta2;
  ProfileCurve(5, 4, gXmRsg, Beta2, -GradeAngleHigh);
  CloseTracks((S[7] - S[3]) - (S[5] - Q));
}

void tVornxmJcd03::CalcProfile() {
  DoubleTrackStart();
  auto& S = ProfileS;
  auto& Z = ProfileZ;
  // The high track: turnout 2's diverging track to the vertex, turned back
  // to alpha1, down its vertical curve.
  ProfileDown(3, 2, SplitLen, Beta2);
  CurveEndS = S[3] + TangentLen * CosBeta1;
  CurveEndZ = Z[3] - TangentLen * SinBeta1;
  S[4] = CurveEndS + kStraightAfterCurve * CosBeta1;
  Z[4] = CurveEndZ - kStraightAfterCurve * SinBeta1;
  ProfileCurve(5, 4, gXmRsg, Beta1, -GradeAngleHigh);
  // The low track: turnout 2's straight track.
  LowStartLen = (HeightSplit(Beta1, gXmTheta1) / std::tan(Beta1)) / CosBeta1 + TangentLen +
                kStraightAfterCurve;
  const double foot = TrackXm() / std::tan(Theta2Turnout - gXmTheta1);
  const double N = S[2] + foot;
  S[6] = N + LowStartLen * CosBeta1;
  Z[6] = Z[2] - foot * std::tan(Beta1) - LowStartLen * SinBeta1;
  ProfileCurve(7, 6, gXmRsd, Beta1, GradeAngleLow);
  CloseTracks((S[7] - N) - (S[5] - S[3]));
}

// The single track's vertical curve ends level.
void tVornxmJcd02::CalcProfile() {
  ProfileStart();
  GradeAngleLow = std::atan(gXmGradeId);
  ProfileDown(2, 1, gXmTurnoutB1, Beta1);
  ProfileDown(3, 2, SplitLen, Beta1);
  ProfileDown(6, 3, TangentLen, Beta2);
  ProfileCurve(7, 6, gXmRsd, Beta2, 0);
}

void tVornxmJcd01::CalcProfile() {
  ProfileStart();
  GradeAngleLow = std::atan(gXmGradeId);
  ProfileDown(6, 1, gXmTurnoutB1, Beta1);
  ProfileCurve(7, 6, gXmRsd, Beta1, 0);
}

// ------------------------------------------------------------ the profile

void tVornxmJcd00::DrawProfilePart(DrawnPart Part) {
  // The profile starts up the incline by the extension of its own drawing,
  // whatever plan was drawn last.
  gExtLen1 = gExtensionOn ? kExtensionLength : 0;
  if (!Layout()) return;
  if (Part == dpProfile)
    DrawGradientProfile();
  else
    DrawElevationTable();
}

bool tVornxmJcd00::BeginProfile() {
  if (!Sound(dpProfile) || !FrameReady()) return false;
  CalcProfile();
  SelectLayerPen(1);
  MoveTo(Polar(ProfilePoint(0), kPi - gInclineBeta, gExtLen1));
  return true;
}

tPoint tVornxmJcd00::SingleTrackEnd() const {
  return Polar(ProfilePoint(7).x + kLevelTrack, ProfilePoint(7).y, std::atan(gXmGradeId), gExtLen1);
}

namespace {

void DrawProfileMarks(std::initializer_list<ProfileMark> Marks, const std::array<double, 9>& S,
                      const std::array<double, 9>& Z) {
  for (const ProfileMark& m : Marks)
    tVornxmJcd00::DrawPointMark(m.ch, S[m.point], Z[m.point], m.angle, m.len);
}

}  // namespace

void tVornxmJcd00::DoubleTrackAnnotations(double B) {
  SelectLayerPen(7);
  const double gH = GradeAngleHigh, gL = GradeAngleLow, Rsg = gXmRsg, Rsd = gXmRsd;
  const double B1 = gWidthB1, beta = gInclineBeta;
  const auto P = [this](int k) { return ProfilePoint(k); };
  // The two vertical curves about their centres.
  const tPoint CG = Polar(P(5), kPi / 2 - gH, Rsg), CD = Polar(P(7), kPi / 2 + gL, Rsd);
  AngleDim("KpG=" + RoundText((B - gH) * Rsg), CG.x, CG.y, Rsg - 600, 3 * kPi / 2 - B,
           3 * kPi / 2 - gH);
  AngleDim("KpD=" + RoundText((B + gL) * Rsd), CD.x, CD.y, Rsd + 400, 3 * kPi / 2 - B,
           3 * kPi / 2 + gL);
  tVornJcd00::Line(Polar(P(7), kPi / 2 + gL, -400), P(7));
  DrawProfileMarks({{'8', 0, kPi / 2 - beta, 0.7 * B1}, {'7', 1, kPi / 2 - beta, 0.7 * B1},
                    {'6', 2, kPi / 2 - B, 0.7 * B1},    {'5', 3, kPi / 2 - B, 0.7 * B1},
                    {'4', 4, kPi / 2 - B, 1.4 * B1},    {'3', 5, kPi / 2 - gH, 1.4 * B1},
                    {'2', 6, kPi / 2 - B, 1.4 * B1},    {'1', 7, kPi / 2 + gL, 1.4 * B1}},
                   ProfileS, ProfileZ);
  ProfileText("Rsd=" + RoundText(Rsd), Polar(Polar(P(6), kPi / 2 - B, B1), kPi - B, 100), kPi / 2 - B);
  ProfileText("Rsg=" + RoundText(Rsg), Polar(Polar(P(4), kPi / 2 - B, B1), kPi - B, 100), kPi / 2 - B);
  for (auto [from, to] : {PointSpan{0, 1}, {1, 2}, {2, 3}, {3, 6}}) ProfileDim(P(from), P(to), 1.5);
  ProfileDim(P(6), P(7), 3.1);
  ProfileDim(P(4), P(2), 1.5);
  ProfileDim(P(5), P(4), 2.5);
  // Lzd along a horizontal line 10 m long under the low track's curve end.
  RadiusDim(" 到闭合点距离Lzd=" + RoundText(ClosingDist), P(7).x, P(7).y - 500, 0, 10000, 0);
  SetPenWidth(0);
  SetColor(7);
}

void tVornxmJcd00::ProfileTrack(const std::vector<int>& Points, int Arc) {
  for (int k : Points) {
    if (k == Arc) ArcMode();
    LineTo(ProfilePoint(k));
    if (k == Arc) LineMode();
  }
}

void tVornxmJcd00::DoubleTrackProfile(const std::vector<int>& First, int FirstArc,
                                      const std::vector<int>& Second, int SecondArc, double B) {
  ProfileTrack(First, FirstArc);
  EndPath();
  MoveTo(ProfilePoint(2));
  ProfileTrack(Second, SecondArc);
  EndPath();
  DoubleTrackAnnotations(B);
}

// The low track turns on Rp; the high track leaves turnout 2 straight.
void tVornxmJcd04::DrawGradientProfile() {
  if (BeginProfile()) DoubleTrackProfile({0, 1, 2, 3, 6, 7, 8}, 7, {4, 5, 8}, 5, Beta2);
}

// The high track turns back on Rp; the low track is turnout 2's straight one.
void tVornxmJcd03::DrawGradientProfile() {
  if (BeginProfile()) DoubleTrackProfile({0, 1, 2, 3, 4, 5, 8}, 5, {6, 7, 8}, 7, Beta1);
}

// The band below a single-track profile: the drawn points' lines down to it,
// its rules, and the grades and lengths between the points.
void tVornxmJcd00::SingleTrackBand(bool TwoTurns) {
  const auto& S = ProfileS;
  const tPoint P7 = ProfilePoint(7), level{P7.x + kLevelTrack, P7.y}, E = SingleTrackEnd();
  const double yb = P7.y - 4000, left = S[0] - 2000;
  std::vector<tPoint> drawn;
  for (int k : SingleTrackMarkedPoints(TwoTurns)) drawn.push_back(ProfilePoint(k));
  drawn.push_back(level);
  drawn.push_back(E);
  for (const tPoint& P : drawn) Line(P.x, P.y, P.x, yb);
  for (double y : {yb, yb + 800, yb + 1600}) Line(left, y, E.x, y);
  Line(left, yb + 1600, left, yb);

  const double Rsd = gXmRsd, B = TwoTurns ? Beta2 : Beta1;
  struct Column {
    double x;
    std::string grade, length;
  };
  std::vector<Column> columns{
      {S[0] - 1000, "线路坡度", "线路长度"},
      {(S[0] + S[1]) / 2, AngleDMSText(gInclineBeta), RoundText(gXmTurnoutA1)},
  };
  if (TwoTurns) {
    columns.push_back({(S[1] + S[2]) / 2, AngleDMSText(Beta1), RoundText(gXmTurnoutB1)});
    columns.push_back({(S[2] + S[6]) / 2, AngleDMSText(Beta1) + "~" + AngleDMSText(Beta2),
                       "Kp=" + RoundText(ArcLen)});
  } else {
    columns.push_back({(S[1] + S[6]) / 2, AngleDMSText(Beta1), RoundText((S[6] - S[1]) / CosBeta1)});
  }
  columns.push_back({(S[6] + S[7]) / 2, AngleDMSText(B) + "~0", RoundText(Rsd * B)});
  columns.push_back({S[7] + kLevelTrack / 2, "0", "1000"});
  columns.push_back({(S[7] + kLevelTrack / 2 + E.x) / 2, FixText(gXmGradeId), "LZ"});
  for (const Column& c : columns) {
    ProfileText(c.grade, {c.x, yb + 200}, 0);
    ProfileText(c.length, {c.x, yb + 1000}, 0);
  }
}

// The single track runs level for 1000 after its vertical curve, then on its
// storage grade.  Kind 18 turns on Rp after turnout 1 (TwoTurns), kind 17
// runs straight off it.
void tVornxmJcd00::SingleTrackProfile(bool TwoTurns) {
  const auto P = [this](int k) { return ProfilePoint(k); };
  const std::vector<int> path = TwoTurns ? std::vector{0, 1, 2, 3, 6, 7} : std::vector{0, 1, 6, 7};
  const std::vector<int> marked = SingleTrackMarkedPoints(TwoTurns);
  ProfileTrack(path, 7);
  Forward(kLevelTrack);
  LineTo(SingleTrackEnd());
  EndPath();

  SelectLayerPen(7);
  const double Rsd = gXmRsd, B1 = gWidthB1, beta = gInclineBeta, B = TwoTurns ? Beta2 : Beta1;
  if (TwoTurns) {
    AngleDim("KpD=" + RoundText(Rsd * B), P(7).x, P(7).y + Rsd, Rsd - 500, 3 * kPi / 2 - B, 3 * kPi / 2);
    tVornJcd00::Line(Polar(P(7), kPi / 2, -400), P(7));
  }
  // The marks count down to 1 at the vertical curve's end.
  char ch = char('0' + marked.size());
  for (int k : marked) {
    const double angle = k <= 1 ? kPi / 2 - beta : k == 7 ? kPi / 2 : kPi / 2 - B;
    DrawPointMark(ch--, P(k).x, P(k).y, angle, (k <= 2 ? 0.7 : 1.4) * B1);
  }
  ProfileText("Rsd=" + RoundText(Rsd), Polar(Polar(P(6), kPi / 2 - B, B1), kPi - B, 100), kPi / 2 - B);
  for (size_t i = 0; i + 1 < path.size(); ++i) ProfileDim(P(path[i]), P(path[i + 1]), 1.5);
  ProfileDim(P(7), {P(7).x + kLevelTrack, P(7).y}, 1.5);
  SingleTrackBand(TwoTurns);
  SetPenWidth(0);
  SetColor(7);
}

void tVornxmJcd02::DrawGradientProfile() {
  if (BeginProfile()) SingleTrackProfile(true);
}

void tVornxmJcd01::DrawGradientProfile() {
  if (BeginProfile()) SingleTrackProfile(false);
}

// ------------------------------------------------------------ the table

namespace {

struct Cell {
  double x, y;
  std::string text;
};

void TableCells(const std::vector<Cell>& Cells) {
  tGraphObj::SetTableFont("", 4);
  for (const Cell& c : Cells) tGraphObj::TableText(c.text, c.x, c.y);
}

// Vertical cell lines of a row band.
void CellLines(std::initializer_list<double> Xs, double Y1, double Y2) {
  for (double x : Xs) tGraphObj::Line(x, Y1, x, Y2);
}

// The column of the profile's point k (its mark 8 - k), centred at x.
constexpr double PointColumn(int K) { return 33 + 20 * K; }

}  // namespace

// Table units: paper millimetres at the table's own scale, origin at its
// lower-left corner.  The high track has the rows 35-42 (relative elevation),
// 28-35 (track length) and 21-28 (inclination), the low track 14-21, 7-14
// and 0-7.  Drawn in the colour current on the device.
void tVornxmJcd00::DrawElevationTable() { DrawTableFrame(); }

bool tVornxmJcd00::DrawTableFrame() {
  if (!Sound(dpElevationTable) || !FrameReady()) return false;
  CalcProfile();
  SetPenWidth(0.6);
  Rectangle(0, 0, 186, 50);
  Line(0, 42, 186, 42);
  SetPenWidth(0.23);
  for (double y : {7.0, 14.0, 28.0, 35.0}) Line(8, y, 186, y);
  Line(0, 21, 186, 21);
  Line(0, 42, 186, 42);
  Line(8, 0, 8, 42);
  for (double y1 : {14.0, 35.0}) {
    const double y2 = y1 == 14 ? 21 : 50;
    Line(26, y1, 26, y2);
    for (double x = 46; x <= 186; x += 20) {
      Line(x, y1, x, y2);
      Line(x - 6, y1, x - 6, y2);
    }
  }
  std::vector<Cell> headings{{13, 44, "测点号"}, {4, 34, "高"}, {4, 26, "道"}, {4, 13, "低"}, {4, 6, "道"}};
  for (int k = 0; k < 8; ++k) headings.push_back({PointColumn(k), 44, IntToText(8 - k)});
  TableCells(headings);
  return true;
}

void tVornxmJcd04::DrawElevationTable() {
  if (!DrawTableFrame()) return;
  const auto& S = ProfileS;
  const auto& Z = ProfileZ;
  const double zr = Z[7], gH = GradeAngleHigh, gL = GradeAngleLow;
  CellLines({33, 53, 73, 93, 153, 173}, 0, 14);
  CellLines({33, 53, 73, 113, 133, 153, 173}, 21, 35);
  std::vector<Cell> cells{{17, 36, "相对标高"}, {20, 29, "线路长度"}, {20, 22, "倾角"},
                          {17, 15, "相对标高"}, {20, 8, "线路长度"},  {20, 1, "倾角"}};
  for (int k : {0, 1, 2, 4, 5}) cells.push_back({PointColumn(k), 36, RoundText(Z[k] - zr)});
  for (int k : {3, 6, 7}) cells.push_back({PointColumn(k), 15, RoundText(Z[k] - zr)});
  cells.insert(cells.end(), {
      {43, 29, RoundText(gXmTurnoutA1)},
      {63, 29, RoundText(gXmTurnoutB1 + gXmTurnoutA2)},
      {93, 29, "<----  " + RoundText((S[4] - S[2]) / CosBeta2) + "  ---->"},
      {123, 29, RoundText((Beta2 - gH) * gXmRsg)},
      {43, 22, AngleDMSText(gInclineBeta)},
      {63, 22, AngleDMSText(Beta1)},
      {93, 22, "<--- " + AngleDMSText(Beta2) + " --->"},
      {83, 8, RoundText((S[3] - S[2]) / CosBeta1)},
      {123, 8, "<------ " + RoundText(TangentLen + kStraightAfterCurve) + " ------>"},
      {163, 8, RoundText((Beta2 + gL) * gXmRsd)},
      {83, 1, AngleDMSText(Beta1)},
      {123, 1, "<----  " + AngleDMSText(Beta2) + " ---->"},
  });
  TableCells(cells);
  SetPenWidth(0);
}

void tVornxmJcd03::DrawElevationTable() {
  if (!DrawTableFrame()) return;
  const auto& S = ProfileS;
  const auto& Z = ProfileZ;
  const double zr = Z[7], gH = GradeAngleHigh, gL = GradeAngleLow;
  CellLines({33, 53, 73, 153, 173}, 0, 14);
  CellLines({33, 53, 73, 93, 113, 133, 153, 173}, 21, 35);
  std::vector<Cell> cells{{17, 36, "相对标高"}, {20, 29, "线路长度"}, {20, 22, "倾角"},
                          {17, 15, "相对标高"}, {20, 8, "线路长度"},  {20, 1, "倾角"}};
  for (int k = 0; k <= 5; ++k) cells.push_back({PointColumn(k), 36, RoundText(Z[k] - zr)});
  // The low track's points 6 and 7 stand in their own columns.
  for (int k : {6, 7}) cells.push_back({PointColumn(k), 15, RoundText(Z[k] - zr)});
  cells.insert(cells.end(), {
      {43, 29, RoundText(gXmTurnoutA1)},
      {63, 29, RoundText(gXmTurnoutB1 + gXmTurnoutA2)},
      {83, 29, RoundText(SplitLen)},
      {103, 29, RoundText((S[4] - S[3]) / CosBeta1)},
      {123, 29, RoundText((Beta1 - gH) * gXmRsg)},
      {43, 22, AngleDMSText(gInclineBeta)},
      {63, 22, AngleDMSText(Beta1)},
      {83, 22, AngleDMSText(Beta2)},
      {103, 22, AngleDMSText(Beta1)},
      {113, 8, "<----------  " + RoundText((S[6] - S[2]) / CosBeta1) + "  ---------->"},
      {163, 8, RoundText((Beta1 + gL) * gXmRsd)},
      {113, 1, "<--------  " + AngleDMSText(Beta1) + " -------->"},
  });
  TableCells(cells);
  SetPenWidth(0);
}
