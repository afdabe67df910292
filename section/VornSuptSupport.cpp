// The main support of the section kinds: the shotcrete linings and rock
// bolts of the bolted arches, the lining and bearing-plate bolts of the
// right trapezoid, the yielding U-steel sets and the I-beam trapezoid set.

#include <cmath>
#include <vector>

#include "kernel/VornGeom.h"
#include "section/SecGeom.h"
#include "section/SecPara.h"
#include "section/VornSupt.h"
#include "section/VornSuptGeom.h"

namespace {

using O = tVornObject;

const TSecPara& S() { return gSecPara; }

void To(const tPoint& P) { O::LineTo(P.x, P.y); }
void To(double X, double Y) { O::LineTo(X, Y); }
void Start(const tPoint& P) { O::MoveTo(P.x, P.y); }
void Segment(const tPoint& A, const tPoint& B) { O::Line(A.x, A.y, B.x, B.y); }
void ClosedPath(std::initializer_list<tPoint> Points) {
  bool first = true;
  for (const tPoint& p : Points) {
    if (first)
      Start(p);
    else
      To(p);
    first = false;
  }
  O::ClosePath();
  O::EndPath();
}

// Stones in the strip beside a wall of the lining, GroZ thick, from the
// socket up: right wall (outside x = NetPt[1].x) and left wall.
void WallStrips(double RightLength, double LeftLength) {
  const TSecPara& s = S();
  tGraphObj::FillStoneStrip(s.NetPt[1].x + s.GroZ, s.NetPt[1].y - s.Dr, kPi / 2, RightLength, s.GroZ, 2);
  tGraphObj::FillStoneStrip(s.NetPt[4].x, s.NetPt[4].y - s.Dl, kPi / 2, LeftLength, s.GroZ, 2);
}

// ---------------------------------------------------------------- bolts

// The angle at which the strokes of a partial bolt drawing stop (88.2
// degrees: the left half of the roof).
constexpr double kPartialBoltLimit = 1.5393804002589986;

// The bolt row of an arch: positions along the net perimeter from the left
// floor corner, centred on the crown, one every Bd.  Bk 1 draws every bolt
// (Bz long), Bk 0 short strokes on the left half and a boundary curve through
// their ends, Bk 2 nothing.
class tArchBoltRow {
 public:
  // NetPerim: the perimeter the row is centred on.
  tArchBoltRow(double NetPerim, double Pen) : pen_(Pen), perimeter_(NetPerim) {
    const TSecPara& s = S();
    n_ = s.UISec;
    full_ = s.Bk == 1;
    partial_ = s.Bk == 0;
    pos_ = NetPerim / 2 - (n_ - 1) * s.Bd / 2;
  }
  bool Draws() const { return (full_ || partial_) && RowFits(perimeter_, S().Bd); }

  // Along both walls while the position is below the wall top.  Returns the
  // position reached.
  double Walls() {
    const TSecPara& s = S();
    O::SetPenWidth(pen_);
    for (; pos_ <= s.H30; pos_ += s.Bd, ++i_) {
      if (full_) {
        O::Line(-s.B1 / 2, pos_, -s.B1 / 2 - s.Bz, pos_);
        O::Line(s.B1 / 2, pos_, s.B1 / 2 + s.Bz, pos_);
      } else {
        Stroke({-s.B1 / 2, pos_}, {-s.B1 / 2 - 0.45 * s.Bz, pos_});
      }
    }
    return pos_;
  }
  // A radial bolt (full) or stroke (partial) about C at angle Q from radius R.
  void Radial(const tPoint& C, double Q, double R) {
    const TSecPara& s = S();
    if (full_)
      O::RadialLine(C.x, C.y, Q, R, R + s.Bz);
    else
      Stroke(Polar(C, Q, R), Polar(C, Q, R + 0.45 * s.Bz));
    ++i_;
  }
  bool Full() const { return full_; }
  bool RoomLeft() const { return i_ <= n_; }
  int Count() const { return i_; }
  void Add(int k) { i_ += k; }

  // Pen 0, and for a partial drawing the boundary: from just below the first
  // stroke on the left wall, through every stroke's end, to the contour at
  // angle FirstNotDrawn + 0.2 Bd / R1 about Cen1.
  void Finish(double FirstNotDrawn) {
    const TSecPara& s = S();
    O::SetPenWidth(0);
    if (!partial_ || ends_.empty()) return;
    ends_.push_back(Polar(s.Cen1, FirstNotDrawn + 0.2 * s.Bd / s.R1, s.R1));
    const double xL = -s.B1 / 2, y1 = ends_.front().y - 0.6 * s.Bd;
    O::MoveTo(xL, y1);
    O::LineTo(xL - 0.2 * s.Bz, y1);
    O::ArcMode();
    for (const tPoint& p : ends_) To(p);
    O::EndPath();
  }

 private:
  void Stroke(const tPoint& From, const tPoint& End) {
    Segment(From, End);
    // The boundary keeps at most kMaxEnds points, the last place kept for
    // the point where it meets the contour.
    if (ends_.size() < kMaxEnds - 1) ends_.push_back(End);
  }
  static constexpr std::size_t kMaxEnds = 20;

  double pen_;
  double perimeter_;
  int n_ = 0;
  bool full_ = false, partial_ = false;
  double pos_ = 0;
  int i_ = 1;  // the bolt counter of the row
  std::vector<tPoint> ends_;
};

}  // namespace

// ================================================ semicircular arch (kind 2)

void tVornSMC_A::DrawLining() {
  const TSecPara& s = S();
  const double Ro = s.R1 + s.Az;  // the lining's outer face
  SetPenWidth(0.6);
  MoveTo(Ro, -s.Dr);
  To(s.NetPt[1].x, -s.Dr);
  To(s.NetPt[2]);
  ArcMode();
  To(s.NetPt[3]);
  LineMode();
  To(s.NetPt[4].x, -s.Dl);
  To(-Ro, -s.Dl);
  EndPath();
  SetPenWidth(0);  // the rock behind it
  MoveTo(-Ro, -s.Dl);
  RoughLineTo(-Ro, s.NetPt[3].y);
  ArcMode();
  RoughLineTo(Ro, s.NetPt[2].y);
  LineMode();
  RoughLineTo(Ro, -s.Dr);
  EndPath();
  if (s.Conc) {
    WallStrips(s.H30 + s.Dr, s.H30 + s.Dl);
    FillArcStripWithStones(s.Cen1.x, s.Cen1.y, s.R1, 0, kPi, s.GroZ, 2);
  }
}

void tVornSMC_A::DrawBolts() {
  TSecPara& s = gSecPara;
  s.NetPerim = 2 * s.H30 + kPi * s.R1;
  tArchBoltRow row(s.NetPerim, 0.6);
  if (!row.Draws() || !(s.R1 > 0)) return;
  const double reached = row.Walls();
  // Over the arch clockwise, from the left springing.
  const double step = s.Bd / s.R1;
  double q = kPi - (reached - s.H30) / s.R1;
  if (row.Full())
    for (; q >= 0 && row.RoomLeft(); q -= step) row.Radial(s.Cen1, q, s.R1);
  else
    for (; q >= kPartialBoltLimit; q -= step) row.Radial(s.Cen1, q, s.R1);
  row.Finish(q);
}

// ================================================ three-centred arch (kind 5)

void tVornC3_A::DrawLining() {
  const TSecPara& s = S();
  const tPoint p1 = Polar(s.Cen1, s.B2, s.R1), p2 = Polar(s.Cen1, s.B2 + s.Af1, s.R1);
  const tPoint p1o = Polar(s.Cen1, s.B2, s.R1 + s.Az), p2o = Polar(s.Cen1, s.B2 + s.Af1, s.R1 + s.Az);
  // The net contour carried down to the sockets, then back over the outer
  // face of the shotcrete.
  SetPenWidth(0.7);
  MoveTo(s.NetPt[1].x + s.Az, -s.Dr);
  To(s.NetPt[1].x, -s.Dr);
  To(s.NetPt[2]);
  ArcMode();
  To(p1);
  To(p2);
  To(s.NetPt[3]);
  LineMode();
  To(s.NetPt[4].x, -s.Dl);
  To(s.NetPt[4].x - s.Az, -s.Dl);
  SetPenWidth(0);
  To(s.NetPt[4].x - s.Az, s.NetPt[3].y);
  ArcMode();
  To(p2o);
  To(p1o);
  To(s.NetPt[2].x + s.Az, s.NetPt[2].y);
  LineMode();
  ClosePath();
  EndPath();
  // The crown arc's limits.
  Segment(s.Cen1, p1);
  Segment(s.Cen1, p2);
  if (s.Conc) {
    WallStrips(s.H30 + s.Dr, s.H30 + s.Dl);
    FillArcStripWithStones(-s.Cen2.x, s.Cen2.y, s.R2, 0, s.B2, s.GroZ, 2);
    FillArcStripWithStones(s.Cen1.x, s.Cen1.y, s.R1, s.B2, s.B2 + s.Af1, s.GroZ, 2);
    FillArcStripWithStones(s.Cen2.x, s.Cen2.y, s.R2, s.B2 + s.Af1, kPi, s.GroZ, 2);
  }
}

void tVornC3_A::DrawBolts() {
  TSecPara& s = gSecPara;
  s.NetPerim = 2 * s.H30 + 2 * s.B2 * s.R2 + s.Af1 * s.R1;
  tArchBoltRow row(s.NetPerim, 0.6);
  if (!row.Draws() || !(s.R1 > 0) || !(s.R2 > 0)) return;
  const double reached = row.Walls();
  // The left side arc (and with every bolt drawn its mirror on the right).
  const tPoint rightCentre{-s.Cen2.x, s.Cen2.y};
  double q = kPi - (reached - s.H30) / s.R2;
  for (; q >= kPi - s.B2 && row.RoomLeft(); q -= s.Bd / s.R2) {
    row.Radial(s.Cen2, q, s.R2);
    if (row.Full()) {
      O::RadialLine(rightCentre.x, rightCentre.y, kPi - q, s.R2, s.R2 + s.Bz);
      row.Add(1);
    }
  }
  // On over the crown, the overshoot past the junction carried across.
  q = (kPi - s.B2) - ((kPi - s.B2) - q) * s.R2 / s.R1;
  const double step = s.Bd / s.R1;
  if (row.Full())
    for (; q >= s.B2 && row.RoomLeft(); q -= step) row.Radial(s.Cen1, q, s.R1);
  else
    for (; q >= kPartialBoltLimit; q -= step) row.Radial(s.Cen1, q, s.R1);
  row.Finish(q);
}

// ==================================================== segmental arch (kind 8)

void tVornARC_A::DrawLining() {
  const TSecPara& s = S();
  const double b = s.B1 / 2;
  SetPenWidth(0.7);
  MoveTo(b + s.Az, -s.Dr);
  To(b, -s.Dr);
  To(b, s.H30);
  SetArcAngle(s.Af1);
  To(-b, s.H30);
  LineMode();
  To(-b, -s.Dl);
  To(-b - s.Az, -s.Dl);
  EndPath();
  SetPenWidth(0);
  // The outer face: the segmental arch of the same walls over the shotcrete.
  const TArcResult outer = CalcuArc(s.B1 + 2 * s.Az, s.H1 + s.Az, s.H30);
  MoveTo(-b - s.Az, -s.Dl);
  To(-b - s.Az, s.H30);
  SetArcAngle(-outer.Angle);
  To(b + s.Az, s.H30);
  LineMode();
  To(b + s.Az, -s.Dr);
  EndPath();
  if (s.Conc) {
    WallStrips(s.H30 + s.Dr, s.H30 + s.Dl);
    FillArcStripWithStones(s.Cen1.x, s.Cen1.y, s.R1, kPi / 2 - s.Af1 / 2, kPi / 2 + s.Af1 / 2, s.GroZ, 2);
  }
}

void tVornARC_A::DrawBolts() {
  const TSecPara& s = S();
  tArchBoltRow row(s.NetPerim, 0.5);
  if (!row.Draws() || !(s.R1 > 0)) return;
  double pos = row.Walls();
  // The arch runs from pi/2 + Af1/2 (left springing) down to pi/2 - Af1/2.
  const auto angle = [&s](double p) { return kPi - ((p - s.H30) / s.R1 + kPi / 2 - s.Af1 / 2); };
  const double last = row.Full() ? kPi / 2 - s.Af1 / 2 : kPartialBoltLimit;
  double q = angle(pos);
  for (; q > last && row.RoomLeft(); q = angle(pos += s.Bd)) row.Radial(s.Cen1, q, s.R1);
  row.Finish(q);
}

// ============================================= right trapezoid, bolted (12)

void tVornTV_A::DrawRockBolt(double X, double Y, double Angle, double Tilt) {
  const TSecPara& s = S();
  tPushGuard bolt(X, Y, Angle, 1, 1);
  Rectangle(-s.Az, -s.Bw / 2, s.Az, s.Bw);  // the bearing plate
  tPushGuard rod(-s.Az / 2, 0, Tilt, 1, 1);
  Line(-1.5 * s.Az, 0, 0.5 * s.Az + s.Bz, 0);
}

void tVornTV_A::DrawBolts() {
  const TSecPara& s = S();
  if (RowFits(s.L2r + s.L2l, s.Bd)) {
    for (double y = s.UC; y < s.L2r - s.Bw / 2; y += s.Bd) DrawRockBolt(s.B1 / 2 + s.GroZ, y, 0, 0);
    for (double y = s.UIReal(); y < s.L2l - s.Bw / 2; y += s.Bd) DrawRockBolt(-s.B1 / 2 - s.GroZ, y, kPi, 0);
  }
  // The roof bolts, centred on the roof's slant length, on the lining's
  // outer face.
  const double c = std::cos(s.Af1);
  const tPoint roof{s.NetPt[3].x, s.GroZ / c + s.NetPt[3].y};
  const double normal = s.Af1 + kPi / 2;
  if (RowFits(s.B2, s.TopBolt)) {
    const int k = static_cast<int>(s.B2 / s.TopBolt);
    const double d0 = s.B2 / 2 - (k - 1) * s.TopBolt / 2;
    for (double d = d0; d < s.B2 - d0 + 1; d += s.TopBolt) {
      const tPoint p = Polar(roof, s.Af1, d);
      DrawRockBolt(p.x, p.y, normal, 0);
    }
  }
  // The two corner bolts, turned 30 degrees into the corners.
  const tPoint left = Polar(roof, s.Af1, s.Bw / 2);
  const tPoint right = Polar(tPoint{s.NetPt[2].x, s.NetPt[2].y + s.GroZ / c}, s.Af1, -s.Bw / 2);
  DrawRockBolt(left.x, left.y, normal, DegToRad(30));
  DrawRockBolt(right.x, right.y, normal, DegToRad(-30));
}

void tVornTV_A::DrawLining() {
  const TSecPara& s = S();
  const double c = std::cos(s.Af1), z = s.GroZ / c;
  const tPoint L = Polar(tPoint{s.NetPt[3].x, s.NetPt[3].y + z}, s.Af1 + kPi, z);
  const tPoint R = Polar(tPoint{s.NetPt[2].x, s.NetPt[2].y + z}, s.Af1, z);
  SetPenWidth(0.7);
  MoveTo(s.NetPt[1].x + s.GroZ, s.NetPt[1].y - s.Dr);
  To(s.NetPt[1].x + s.GroZ, R.y);
  To(s.NetPt[4].x - s.GroZ, L.y);
  To(s.NetPt[4].x - s.GroZ, s.NetPt[4].y - s.Dl);
  SetPenWidth(0);
  if (s.Conc) {  // the band closed over the net contour and filled
    To(s.NetPt[4].x, s.NetPt[4].y - s.Dl);
    To(s.NetPt[3]);
    To(s.NetPt[2]);
    To(s.NetPt[1].x, s.NetPt[1].y - s.Dr);
    ClosePath();
  }
  EndPath();
  if (s.Conc) {
    WallStrips(s.GroZ + s.L2r + s.Dr, s.GroZ + s.L2l + s.Dl);
    FillStoneStrip(s.NetPt[3].x, s.NetPt[3].y, s.Af1, s.B2, s.GroZ, 2);
  }
}

// ==================================================== U-steel sets (3, 6)

void tVornArch_U::DrawMainSupport() {
  DrawUSteelFrame();
  DrawUSteelOutline();
  DrawBackingBoards();
}

void tVornArch_U::DrawUSteelFrame() {
  const TSecPara& s = S();
  const TUSteelSet u = USteelSet(s);
  // Each piece runs UC/2 past its joints, as an angle on its own radius.
  DrawUSteelLeg(+1, s.NetPt[1].x, s.NetPt[1].y - s.Dr, kPi / 2, s.Dr + u.e, s.R2, s.B2 + u.legLap, s.Az);
  for (int j = 1; j <= u.n - 2; ++j) {
    const double from = s.B2 + (j - 1) * u.s;
    DrawUSteelArc(s.Cen1.x, u.PieceCentreY(j), u.Rc, s.Az, from - u.crownLap, from + u.s + u.crownLap);
  }
  DrawUSteelLeg(-1, s.NetPt[4].x, s.NetPt[4].y - s.Dl, kPi / 2, s.Dl + u.eL, s.R2, u.legLap + s.B2, s.Az);
}

void tVornArch_U::DrawUSteelOutline() {
  const TSecPara& s = S();
  const TUSteelSet u = USteelSet(s);
  SetRoughStep(s.Az / 3);
  SetRoughAmplitude(s.Az / 15);
  SetRoughRegular(false);
  const double out = s.GroZ;  // the rock stands GroZ off the inner face
  // Up the right leg and round its arc.
  MoveTo(s.NetPt[1].x + s.Az, s.NetPt[1].y - s.Dr);
  RoughLineTo(s.NetPt[1].x + out, s.NetPt[1].y);
  RoughLineTo(s.NetPt[1].x + out, u.e);
  ArcMode();
  const tPoint legEnd = Polar(-s.Cen2.x, u.e, s.B2 - u.legLap, s.R2 + out);
  RoughLineTo(legEnd.x, legEnd.y);
  // Over each crown piece, stepping from the one before.
  for (int j = 1; j <= u.n - 2; ++j) {
    const tPoint c{s.Cen1.x, u.PieceCentreY(j)};
    const double from = s.B2 + (j - 1) * u.s + u.crownLap, to = s.B2 + j * u.s - u.crownLap;
    const tPoint start = Polar(c, from, u.Rc + out), end = Polar(c, to, u.Rc + out);
    if (u.n == 5 && j == 3)
      To(start);  // the step down from the raised middle piece
    else
      RoughLineTo(start.x, start.y);
    SetDirection(from + kPi / 2);
    RoughLineTo(end.x, end.y);
  }
  // Round the left leg's arc and down it.
  const double a = kPi - s.B2 + u.legLap;
  const tPoint legStart = Polar(s.Cen2.x, u.eL, a, s.R2 + out);
  RoughLineTo(legStart.x, legStart.y);
  SetDirection(a + kPi / 2);
  RoughLineTo(s.NetPt[4].x - out, u.eL);
  LineMode();
  RoughLineTo(s.NetPt[4].x - out, s.NetPt[4].y);
  RoughLineTo(s.NetPt[4].x - s.Az, s.NetPt[4].y - s.Dl);
  EndPath();
}

void tVornArch_U::DrawBackingBoards() {
  const TSecPara& s = S();
  const TUSteelSet u = USteelSet(s);
  if (!RowFits(s.NetPerim + 2 * (s.Dl + s.Dr) + s.L1, s.Bd)) return;
  const auto board = [&s](const tPoint& p, double angle) { DrawBackingBoard(s.Bk, p.x, p.y, angle, s.Bw, s.Bz); };
  const double legR = s.R2 + s.Az, crownR = u.Rc + s.Az;
  const double legArc = s.B2 * s.R2 - s.UC / 2 - s.Bz;
  // Right leg: the straight part, then on along its arc at the same pitch.
  double y = s.Bw;
  for (; y < u.e - s.Bz; y += s.Bd) board({s.NetPt[1].x + s.Az, y}, 0);
  for (double d = y - u.e; d < legArc; d += s.Bd)
    board(Polar(-s.Cen2.x, u.e, d / legR, legR), d / legR);
  // Each crown piece between its overlaps.
  for (int j = 1; j <= u.n - 2; ++j) {
    const tPoint c{s.Cen1.x, u.PieceCentreY(j)};
    for (double d = s.UC / 2 + s.Bw; d < u.s * crownR - s.UC / 2 - s.Bz; d += s.Bd) {
      const double a = s.B2 + (j - 1) * u.s + d / crownR;
      board(Polar(c, a, crownR), a);
    }
  }
  // Left leg.
  for (y = s.Bw; y < u.eL - s.Bz; y += s.Bd) board({s.NetPt[4].x - s.Az, y}, kPi);
  for (double d = y - u.eL; d < legArc; d += s.Bd)
    board(Polar(s.Cen2.x, u.eL, kPi - d / legR, legR), kPi - d / legR);
}

// ======================================================= I-beam set (9, 10)

void tVornTX_I::DrawIBeamSet() {
  const TSecPara& s = S();
  const tPoint N1 = s.NetPt[1], N2 = s.NetPt[2], N3 = s.NetPt[3], N4 = s.NetPt[4];
  const double Az = s.Az, AL = s.AngL, AR = s.AngR, Af = s.Af1;
  SetRoughStep(Az / 3);
  SetRoughAmplitude(Az / 15);
  SetRoughRegular(false);
  // The cap.
  DrawIBeamMember(N3.x, N3.y, N2.x, N2.y, Az, s.L1);
  // Left leg: from its foot F in the socket to the cap, Az thick outward.
  const tPoint F{N4.x - s.Dl / std::tan(AL), -s.Dl};
  const double topL = -Az / std::sin(AL - Af);  // along the cap to the leg's outer face
  SetPenWidth(0.4);
  ClosedPath({N3, Polar(N3, Af, topL), Polar(F, AL + kPi / 2, Az), F});
  SetPenWidth(0.3);
  for (const double f : {0.2, 0.8}) Segment(Polar(F, AL + kPi / 2, f * Az), Polar(N3, Af, f * topL));
  SetPenWidth(0.4);
  {
    const tPoint q1 = Polar(F, AL + kPi / 2, 1.2 * Az), q2 = Polar(q1, AL + kPi, 0.3 * Az);
    ClosedPath({Polar(F, AL - kPi / 2, 0.2 * Az), q1, q2, Polar(q2, AL - kPi / 2, 1.4 * Az)});
  }
  // Right leg.
  const tPoint Fr{N1.x + s.Dr / std::tan(AR), -s.Dr};
  const double out = kPi / 2 - AR;  // the right leg's outward normal
  const double topR = Az / std::cos(Af - kPi / 2 + AR);
  ClosedPath({N2, Polar(N2, Af, topR), Polar(Fr, out, Az), Fr});
  // The rock around the set.
  SetPenWidth(0);
  const double z = s.GroZ;
  const tPoint Fo = Polar(F, AL + kPi / 2, Az), Fro = Polar(Fr, out, Az);
  Start(Fo);
  for (const tPoint& p : {Polar(N4, AL + kPi / 2, z), Polar(Polar(N3, AL + kPi, Az), AL + kPi / 2, z),
                          Polar(Polar(N3, Af, -z), Af + kPi / 2, z), Polar(Polar(N2, Af, z), Af + kPi / 2, z),
                          Polar(Polar(N2, -AR, Az), out, z), Polar(N1, out, z), Fro})
    RoughLineTo(p.x, p.y);
  EndPath();
  SetPenWidth(0.3);
  for (const double f : {0.2, 0.8}) Segment(Polar(N2, Af, f * topR), Polar(Fr, out, f * Az));
  SetPenWidth(0.4);
  {
    const tPoint q1 = Polar(Fr, out, 1.2 * Az), q2 = Polar(q1, -AR, 0.3 * Az);
    ClosedPath({Polar(Fr, out, -0.2 * Az), q1, q2, Polar(q2, 3 * kPi / 2 - AR, 1.4 * Az)});
  }
  // The backing boards along the legs and the cap, at least one a row.
  SetPenWidth(0);
  const auto row = [&s](const tPoint& origin, double turn, double from, double to, double across, double angle) {
    tPushGuard frame(origin.x, origin.y, turn, 1, 1);
    double d = from;
    do {
      DrawBackingBoard(s.Bk, d, across, angle, s.Bw, s.Bz);
      d += s.Bd;
    } while (RowFits(to - from, s.Bd) && d <= to);
  };
  row(N4, AL, s.Bd / 2, Dist(N4, N3) - s.Bw / 2, Az, kPi / 2);
  row(N1, kPi - AR, s.Bd / 2, Dist(N1, N2) - s.Bw / 2, -Az, 3 * kPi / 2);
  row(N3, Af, 0, Dist(N3, N2) + Az, Az, kPi / 2);
}
