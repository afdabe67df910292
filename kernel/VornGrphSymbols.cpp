// The rough rock lines and the section symbols of tGraphObj.

#include <cmath>

#include "kernel/VornGeom.h"
#include "kernel/VornGrph.h"
#include "platform/Random.h"

namespace {

tDevice& Dev() { return *gCurrentDevice; }

}  // namespace

// ================================================================= stones

void tGraphObj::FillStoneStrip(double X0, double Y0, double Angle, double Length,
                               double Thickness, double Spacing) {
  // A strip without thickness (a sleeper standing above the ballast, a
  // lining of no thickness) holds no stones.
  if (!(Thickness >= 0.001) || !(Length > 0)) return;
  // The device fills at most 100 thicknesses at a time; a strip so thin that
  // it would need more than 100 such stretches shows no stones at any scale.
  constexpr int kMostStretches = 100;
  const double ratio = Length / Thickness;
  if (!(ratio <= 100.0 * kMostStretches)) return;
  const int n = static_cast<int>(ratio / 100) + 1;  // each stretch below 100 thicknesses
  const double part = Length / n;
  for (int i = 0; i < n; ++i) {
    const tPoint p = Polar(X0, Y0, Angle, i * part);
    FillStripWithStones(p.x, p.y, Angle, part, Thickness, Spacing);
  }
}

// ============================================================ rough lines

namespace {

// 1 for a regular zig-zag, else a fresh random number at each use.
double Factor(bool Regular) { return Regular ? 1 : platform::Random(); }

}  // namespace

void tGraphObj::RoughLine(double X, double Y) {
  tDevice& d = Dev();
  const tPoint c = d.GetCurrentPoint();
  const double length = Distance(c.x, c.y, X, Y);
  // The jags are straight segments whatever mode the contour is in; an arc
  // mode comes back as tangent arcs for the segments after.
  const bool arcMode = d.GetSegmentMode() != kSegLine;
  if (arcMode) d.LineMode();
  if (fRoughStep > 0 && length > 0) {
    // Along the line and across it, on the right of the direction of travel.
    const double a = VectorAngle(X - c.x, Y - c.y);
    const tPoint along{std::cos(a), std::sin(a)}, right{std::sin(a), -std::cos(a)};
    const double step = fRoughStep, amp = fRoughAmplitude;
    double u = Factor(fRoughRegular) * step;
    double m = amp / 2 + Factor(fRoughRegular) * amp / 2;
    for (int count = 0; u < length && count < kMaxRoughJags;) {
      d.LineTo(c.x + u * along.x + m * right.x, c.y + u * along.y + m * right.y);
      ++count;
      if (fRoughRegular) {
        m = count % 2 == 1 ? amp : 0;
        u += step;
      } else {
        m = 0.3 * amp * (std::sin(count / 1.1) + 1) + 0.3 * amp * (std::cos(count / 2.9) + 1) +
            0.4 * amp * platform::Random();
        u += platform::Random() * step;
      }
    }
  }
  d.LineTo(X, Y);
  if (arcMode) d.ArcMode();
}

void tGraphObj::RoughLineTo(double X, double Y) {
  tDevice& d = Dev();
  // AutoCAD gets the contour itself: its jags would only fill the drawing
  // with tiny segments.
  if (gSelectedDevice == dkAcad) {
    d.LineTo(X, Y);
    return;
  }
  const tPoint c = d.GetCurrentPoint();
  if (std::fabs(c.x - X) + std::fabs(c.y - Y) < 1e-4) return;
  const double chord = VectorAngle(X - c.x, Y - c.y);
  if (d.GetSegmentMode() == kSegLine) {
    RoughLine(X, Y);
    d.SetCurrentDirection(chord);
    return;
  }
  // A tangent arc: the turn r from the current direction g to the chord.
  const double g = d.GetDirection();
  const double r = std::remainder(chord - g, 2 * kPi);
  const double turns = r / kPi;
  if (std::fabs(turns - std::round(turns)) < 1e-4) {  // straight on (or back)
    RoughLine(X, Y);
    return;
  }
  if (!(fRoughStep > 0)) {  // no jags: the plain arc
    d.LineTo(X, Y);
    return;
  }
  const double chordLength = Distance(c.x, c.y, X, Y);
  const double F = std::fabs(chordLength / (2 * std::sin(r)));
  const double side = r > 0 ? 1 : -1;
  const tPoint centre = Polar(c, g + side * kPi / 2, F);
  const double w = r > 0 ? g - kPi / 2 : g + kPi / 2;
  const double k = side * fRoughStep / F;
  const double amp = fRoughAmplitude;
  double a = Factor(fRoughRegular) * k;
  for (int i = 0; i < kMaxRoughArcJags; ++i) {
    const double o = fRoughRegular ? (i % 2 == 1 ? amp : 0)
                                   : 0.3 * amp * (std::sin(i / 2.9) + 1) +
                                         0.3 * amp * (std::cos(i / 1.1) + 1) +
                                         0.4 * amp * platform::Random();
    const tPoint p = Polar(centre, w + a, F + o);
    d.SingleLineTo(p.x, p.y);
    // The least advance goes the arc's way round, so the arc always ends.
    a += fRoughRegular ? k : k * platform::Random() + side * 1e-4;
    if (std::fabs(a) >= std::fabs(2 * r)) break;
  }
  d.SetCurrentDirection(g + 2 * r);
}

// ================================================================ symbols

void tGraphObj::DrawBackingBoard(int Kind, double X, double Y, double Angle, double W, double T) {
  tPushGuard board(X, Y, Angle - kPi / 2, 1, 1);
  switch (Kind) {
    case 0: {  // half-round timber: its face and end grain
      Arc(0, 0, T, 0, kPi);
      Arc(0, 0, 0.6 * T, 0, kPi);
      const struct {
        double deg, r1, r2;
      } strokes[] = {{41, 0.3, 0.8}, {82, 0.25, 0.9}, {123, 0.15, 0.85}, {157, 0.3, 0.85}};
      for (const auto& s : strokes) RadialLine(0, 0, DegToRad(s.deg), s.r1 * T, s.r2 * T);
      break;
    }
    case 1:  // board, with its grain
      Rectangle(-W / 2, 0, W, T);
      Line(-0.4 * W, 0, -0.1 * W, T);
      Line(-0.15 * W, 0, 0.15 * W, T);
      Line(0.1 * W, 0, 0.4 * W, T);
      break;
    case 2:  // concrete slab
      Rectangle(-W / 2, 0, W, T);
      FillStoneStrip(-W / 2, 0, 0, W, T, 1);
      break;
    default: break;  // no backing
  }
}

void tGraphObj::DrawUSteelArc(double X0, double Y0, double R, double T, double A1, double A2) {
  const tPoint c{X0, Y0};
  SetPenWidth(0.6);
  const tPoint start = Polar(c, A1, R), end = Polar(c, A2, R), outer = Polar(c, A2, R + T);
  MoveTo(start.x, start.y);
  SetDirection(A1 + kPi / 2);
  LineTo(end.x, end.y);
  LineMode();
  LineTo(outer.x, outer.y);
  ArcAbout(A1 - A2, X0, Y0);
  LineMode();  // closed by the radial end, not by a tangent arc
  ClosePath();
  EndPath();
  SetPenWidth(0.3);
  const tPoint flange = Polar(c, A1, R + 0.75 * T);
  MoveTo(flange.x, flange.y);
  ArcAbout(A2 - A1, X0, Y0);
  EndPath();
}

void tGraphObj::DrawUSteelLeg(int Sign, double X, double Y, double Direction, double Length,
                              double R, double A, double T) {
  tPushGuard leg(X, Y, Direction, 1, 1);
  // The leg's arc is centred R to its left (right leg) or right (left leg);
  // the band lies on the far side of the leg from that centre.
  const double s = Sign > 0 ? 1 : -1;
  const double turn = s * A;
  const tPoint centre{Length, s * R};
  SetPenWidth(0.5);
  MoveTo(0, 0);
  LineTo(Length, 0);
  ArcAbout(turn, centre.x, centre.y);
  LineMode();
  const tPoint out = Polar(centre, -s * kPi / 2 + turn, R + T);
  LineTo(out.x, out.y);
  ArcAbout(-turn, centre.x, centre.y);
  LineMode();
  LineTo(0, -s * T);
  ClosePath();
  EndPath();
  SetPenWidth(0.3);
  const double f = -s * 0.75 * T;
  MoveTo(0, f);
  LineTo(Length, f);
  ArcAbout(turn, centre.x, centre.y);
  EndPath();
}

void tGraphObj::DrawIBeamMember(double X1, double Y1, double X2, double Y2, double Depth,
                                double Length) {
  const double D = Distance(X1, Y1, X2, Y2);
  tPushGuard beam(X1, Y1, VectorAngle(X2 - X1, Y2 - Y1), 1, 1);
  SetPenWidth(0.5);
  Rectangle(-(Length - D) / 2, 0, Length, Depth);
  Rectangle(-Depth, 0, Depth, Depth / 2);
  Rectangle(D, 0, Depth, Depth / 2);
  // The notches below the two ends.
  for (const double e : {0.0, D}) {
    const double dir = e == 0 ? 1 : -1;
    MoveTo(e, 0);
    LineTo(e + dir * Depth / 2, 0);
    LineTo(e + dir * 0.3 * Depth, -Depth / 2);
    LineTo(e, -Depth / 2);
    ClosePath();
    EndPath();
  }
  SetPenWidth(0.3);
  Line(-(Length - D) / 2, 0.8 * Depth, (Length + D) / 2, 0.8 * Depth);
  Line(0, 0.2 * Depth, D, 0.2 * Depth);
}

void tGraphObj::DrawDitchSymbol(int Shape, double X, double Y, double H, double W) {
  SetPenWidth(0.4);
  if (Shape == 2) {  // 梯形简易: the channel alone
    MoveTo(X, Y);
    LineTo(X + 50, Y - H);
    LineTo(X + W - 50, Y - H);
    LineTo(X + W, Y);
    EndPath();
    return;
  }
  const double e = 100;                     // wall thickness
  const double c = Shape == 0 ? 50 : 0;     // cover thickness
  if (Shape == 0) {  // 矩形有盖: the cover slab
    Rectangle(X, Y - 50, W + 200, 50);
    SetPenWidth(0);
    FillStoneStrip(X, Y - 50, 0, W + 200, 50, 2.5);
  } else {  // 矩形无盖: the two wall tops
    Line(X, Y, X + 100, Y);
    Line(X + 100 + W, Y, X + 200 + W, Y);
  }
  const double t = Y - c;
  SetPenWidth(0.4);
  MoveTo(X + e, t);
  LineTo(X + e, t - H);
  LineTo(X + e + W, t - H);
  LineTo(X + e + W, t);
  EndPath();
  SetPenWidth(0);
  MoveTo(X, t);
  RoughLineTo(X, t - H - e);
  RoughLineTo(X + 2 * e + W, t - H - e);
  RoughLineTo(X + 2 * e + W, t);
  EndPath();
  FillStoneStrip(X, t, 3 * kPi / 2, e + H, e, 1.5);
  FillStoneStrip(X + e, t - H - e, 0, W, e, 1.5);
  FillStoneStrip(X + 2 * e + W, t - H - e, kPi / 2, e + H, e, 1.5);
}

namespace {

// The trough conveyor in detail, standing on the origin.
void DetailedConveyor(double W, double H) {
  using O = tVornObject;
  O::SetPenWidth(0.4);
  O::Rectangle(-W / 2 - 30, 0, 160, 60);  // feet
  O::Rectangle(W / 2 - 130, 0, 160, 60);
  O::Rectangle(-W / 2, 60, 100, H - 60);  // posts
  O::Rectangle(W / 2 - 100, 60, 100, H - 60);
  const double beam = 0.75 * H - 120;  // cross beams
  O::Line(-(W / 2 - 100), beam, W / 2 - 100, beam);
  O::Line(-(W / 2 - 100), beam - 50, W / 2 - 100, beam - 50);
  O::Rectangle(-0.4 * W, 0.35 * H - 60, 0.8 * W, 120);  // return roller frame
  O::SetPenWidth(0);
  O::SetLineStyle(3);  // the belt
  O::Line(-W / 2, 0.35 * H, W / 2, 0.35 * H);
  O::Line(-0.156 * W, 0.75 * H, 0.156 * W, 0.75 * H);
  O::Line(-0.156 * W, 0.75 * H, -W / 2, H);
  O::Line(0.156 * W, 0.75 * H, W / 2, H);
  O::SetLineStyle(0);
  O::SetPenWidth(0.4);
  O::Rectangle(-0.12 * W, 0.75 * H - 60, 0.24 * W, 120);  // centre idler
  for (const double side : {-1.0, 1.0}) {                  // wing idlers
    const tPoint end{side * 0.156 * W, 0.75 * H};
    tPushGuard wing(end.x, end.y, VectorAngle(side * W / 2 - end.x, H - end.y), 1, 1);
    O::Rectangle(0.036 * W, -60, 0.24 * W, 120);
  }
  O::SetPenWidth(0);
}

}  // namespace

void tGraphObj::DrawConveyorSymbol(int Style, double X, double Y, double W, double H) {
  SetPenWidth(0.9);
  if (Style == 0) {
    tPushGuard conveyor(X, Y, 0, 1, 1);
    DetailedConveyor(W, H);
    return;
  }
  double b = Y;
  if (Style == 2) {  // on two base blocks
    Rectangle(X - W / 2 - 50, Y, 100, 150);
    Rectangle(X + W / 2 - 50, Y, 100, 150);
    b = Y + 150;
  } else if (Style == 3) {  // on two base ticks
    Line(X - W / 2 - 50, Y, X - W / 2 + 50, Y);
    Line(X + W / 2 - 50, Y, X + W / 2 + 50, Y);
  }
  SetPenWidth(0.6);
  MoveTo(X - W / 2, b);
  LineTo(X - W / 2, b + H);
  LineTo(X - 0.35 * W, b + H - 0.1 * W);
  LineTo(X + 0.35 * W, b + H - 0.1 * W);
  LineTo(X + W / 2, b + H);
  LineTo(X + W / 2, b);
  EndPath();
}

void tGraphObj::DrawCableHookRow(int Flag, int Count, double X1, double Y1, double A1, double X2,
                                 double Y2, double A2, double D) {
  SetColor(1);
  SetPenWidth(0.5);
  const tPoint p1{X1, Y1}, p2{X2, Y2};
  const tPoint top = Polar(p1, A1, 4 * D), bottom = Polar(p2, A2, 4 * D);
  MoveTo(top.x, top.y);
  LineTo(p1.x, p1.y);
  LineTo(p2.x, p2.y);
  LineTo(bottom.x, bottom.y);
  EndPath();
  // Each hook hangs 1.5 D below the last and opens into the roadway.
  const double a = Dir(p1, p2);
  const double s = Flag == 1 ? a - kPi / 2 : a + kPi / 2;
  tPoint p = p1;
  for (int i = 0; i < Count; ++i) {
    const tPoint q = Polar(p, a, 1.5 * D);
    const tPoint mid = Polar(Polar(q, a, D / 2), s, D / 2), end = Polar(q, s, D);
    MoveTo(p.x, p.y);
    LineTo(q.x, q.y);
    SetArcSecondPoint(mid.x, mid.y);
    LineTo(end.x, end.y);
    EndPath();
    p = q;
  }
  SetPenWidth(0);
  SetColor(7);
}
