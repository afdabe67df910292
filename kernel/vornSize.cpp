/*
 * Builds dimension lines, arrowheads, readable texts and random stones out of the device's line,
 * arc, path and text calls. Straight dimensions go through DimLine and curved ones through
 * ArcDimLine, and both get their heads from Arrow. Paper sizes are divided by gScale, so gScale
 * must be nonzero before a dimension is drawn. RadiusDim, AlignedDim and AngleMark refresh the
 * shared gAxisAngle before they decide whether a text needs half a turn. The stone fills walk
 * along a strip, choose size and place at random and leave the outline to DrawStone.
 */
#include "kernel/vornSize.h"

#include <cmath>

#include "kernel/VornGeom.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"


double gAxisAngle = 0;

namespace {

constexpr double kDeg = kPi / 180;

// Kind 1 marks the first end, 2 the second, 3 both; another value marks neither. ArcLengthDim uses
// the same codes to choose extension lines instead of arrowheads.
bool HasEnd1(int Kind) { return Kind == 1 || Kind == 3; }
bool HasEnd2(int Kind) { return Kind == 2 || Kind == 3; }

// A length written as a whole number (halves away from zero).
std::string WholeText(double v) { return RoundText(v); }

// Degree angle into [-180, 180] (however large: no loop over turns).
double NormaliseDeg(double d) {
  // fmod leaves a value strictly between -360 and 360, so one correction is enough: 540 becomes
  // 180, and -270 becomes 90.
  d = std::fmod(d, 360);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace

std::string AngleDimText(double Degrees) {
  const DmsParts p = SplitDegrees(std::abs(Degrees));
  return RoundText(p.degrees) + "." + RoundText(p.minutes) + "'" + RoundText(p.seconds) + "\"";
}

void tsize::ArrowNormal(double& NX, double& NY, double X1, double Y1, double X2, double Y2) {
  NX = -(Y2 - Y1);
  NY = X2 - X1;
  const double len = std::hypot(NX, NY);
  // For coinciding points the normal stays zero, which avoids a division by zero.
  if (len > 0) {
    const double k = 0.5 / gScale / len;
    NX *= k;
    NY *= k;
  }
}

void tsize::UpdateAxisAngle() {
  // Subtracting the transformed origin removes the frame's shift and leaves only its direction.
  const tPoint a = Transform(100000, 0), o = Transform(0, 0);
  gAxisAngle = VectorAngle(a.x - o.x, a.y - o.y);
}

void tsize::Arrow(double X1, double Y1, double X2, double Y2) {
  fArrowFactor = 0.3;
  if (std::abs(X2 - X1) + std::abs(Y2 - Y1) < 0.001) return;
  double nx, ny;
  ArrowNormal(nx, ny, X1, Y1, X2, Y2);
  // With the factor 0.3 the 0.5 mm normal shrinks to 0.15 paper mm, so the outer head is 0.6 mm
  // wide at its base and the second, inner one 0.3 mm.
  nx *= fArrowFactor;
  ny *= fArrowFactor;
  MoveTo(X1, Y1);
  LineTo(X2, Y2);
  LineTo(X1 + 2 * nx, Y1 + 2 * ny);
  LineTo(X1 - 2 * nx, Y1 - 2 * ny);
  LineTo(X2, Y2);
  LineTo(X1 + nx, Y1 + ny);
  LineTo(X1 - nx, Y1 - ny);
  LineTo(X2, Y2);
  EndPath();
}

void tsize::DimLine(int Kind, double X1, double Y1, double X2, double Y2) {
  const double L = Distance(X1, Y1, X2, Y2);
  if (L < 0.1) return;
  // Short dimensions get small arrowheads and a line pulled back from its ends.
  const bool longLine = L * gScale > 5;
  // a is the arrow length in paper mm, and h is the pull-back as a multiple of it: a short line
  // starts 1.6 * 1.5 = 2.4 paper mm in from each end, and the arrows' own shafts cover the ends.
  const double a = longLine ? 3 : 1.5, h = longLine ? 0 : 1.6;
  const double vx = (X2 - X1) * a / (gScale * L), vy = (Y2 - Y1) * a / (gScale * L);
  if (HasEnd1(Kind)) Arrow(X1 + vx, Y1 + vy, X1, Y1);
  Line(X1 + h * vx, Y1 + h * vy, X2 - h * vx, Y2 - h * vy);
  if (HasEnd2(Kind)) Arrow(X2 - vx, Y2 - vy, X2, Y2);
}

void tsize::RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                      double AngleDeg) {
  const tPoint p1 = PolarDeg(X0, Y0, AngleDeg, R1), p2 = PolarDeg(X0, Y0, AngleDeg, R2);
  DimLine(2, p1.x, p1.y, p2.x, p2.y);
  const tPoint m{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
  UpdateAxisAngle();
  const double p = AngleDeg * kDeg * gOpeningSide + gAxisAngle;
  double deg = AngleDeg;
  // A negative cosine means the text would run leftwards on the device. The sine test leaves a
  // text up to about 1.8 degrees past the vertical as it is. With side 1 and axis angle 0, 120
  // degrees becomes 300 and is then normalised to -60.
  if (std::cos(p) < 0 && std::sin(p) < 0.9995) deg += 180;
  deg = NormaliseDeg(deg);
  std::string text = S;
  if (text.empty()) {
    text = WholeText(Distance(p1.x, p1.y, p2.x, p2.y));
    if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
    text = "R=" + text;
  }
  Text(text, 1, m.x, m.y, 3, 3, 0.2, deg * kDeg);
}

void tsize::AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                       const std::string& S) {
  const double L = Distance(X1, Y1, X2, Y2);
  if (L < 0.1) return;
  DimLine(Kind, X1, Y1, X2, Y2);
  double deg = VectorAngle(X2 - X1, Y2 - Y1) / kDeg;
  UpdateAxisAngle();
  const double p = deg * kDeg * gOpeningSide + gAxisAngle;
  // The small positive limit also catches a line pointing straight down, whose cosine is about 0
  // and sine -1, so its text is turned to read upwards at 90 degrees.
  if (std::cos(p) < 5e-5 && std::sin(p) < 0.9995) deg += 180;
  deg = NormaliseDeg(deg);
  const std::string text = S.empty() ? WholeText(L) : S;
  tPoint at;
  // Where selects the anchor point and is also handed to Text as J. Any value outside 0 to 2
  // leaves the dimension line without a text.
  switch (Where) {
    case 0: at = {X2, Y2}; break;
    case 1: at = {(X1 + X2) / 2, (Y1 + Y2) / 2}; break;
    case 2: at = {X1, Y1}; break;
    default: return;
  }
  Text(text, Where, at.x, at.y, 3, 3, 0.2, deg * kDeg);
}

void tsize::OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                      double Row, const std::string& S) {
  const double dx = X2 - X1, dy = Y2 - Y1;
  if (dx * dx + dy * dy < 0.1) return;
  const double L = std::hypot(dx, dy);
  // Unit vector to the right of P1 -> P2.
  const double ux = dy / L, uy = -dx / L;
  // Rows are 6 paper mm apart with the line in mid-row: row 1 lies 3 mm to the right, row 2 lies 9
  // mm, and row 0 lies 3 mm to the left.
  const double o = (Row - 0.5) * 6 / gScale;
  const tPoint q1{X1 + ux * o, Y1 + uy * o}, q2{X2 + ux * o, Y2 + uy * o};
  const double tx = ux * 2.4 / gScale, ty = uy * 2.4 / gScale;
  const int side = Sign(Row);
  // Here the bits of Kind choose between an extension line and a tick at each end; the dimension
  // line itself gets both arrowheads regardless.
  auto end = [&](bool extension, double X, double Y, tPoint q) {
    if (extension)
      Line(X, Y, q.x + tx * side, q.y + ty * side);  // reaches 2.4 mm past the line
    else
      Line(q.x + tx, q.y + ty, q.x - tx, q.y - ty);  // a tick across it
  };
  end(Kind & 1, X1, Y1, q1);
  AlignedDim(3, Where, q1.x, q1.y, q2.x, q2.y, S);
  end(Kind & 2, X2, Y2, q2);
}

// The sign of L sets the sense: a positive L points the head towards growing angles, a negative
// one towards falling angles. R must not be 0.
void tsize::ArcArrow(double X0, double Y0, double R, double A, double L) {
  const tPoint base = Polar(X0, Y0, A - L / R, R), tip = Polar(X0, Y0, A, R);
  Arrow(base.x, base.y, tip.x, tip.y);
}

void tsize::ArcDimLine(int Kind, double X0, double Y0, double R, double A1, double A2) {
  const double s = std::abs(A1 - A2) * R;
  // Each head takes a quarter of a short arc, so two of them cover at most half of it. At the 13
  // mm limit that is 3.25 paper mm, close to the fixed 3.2 used beyond.
  const double h = s <= 13 / gScale ? s / 4 : 3.2 / gScale;
  if (HasEnd1(Kind)) ArcArrow(X0, Y0, R, A1, -h);
  Arc(X0, Y0, R, A1, A2);
  if (HasEnd2(Kind)) ArcArrow(X0, Y0, R, A2, h);
}

void tsize::ArcDimText(const std::string& S, double X0, double Y0, double R, double A1,
                       double A2) {
  const double m = (A1 + A2) / 2;
  const tPoint at = Polar(X0, Y0, m, R + 2 / gScale);
  const tPoint e1 = Polar(X0, Y0, A1, R), e2 = Polar(X0, Y0, A2, R);
  double angle = VectorAngle(e2.x - e1.x, e2.y - e1.y);
  // The transformed end points give the direction as seen on the device, with any turn or
  // mirroring of the frame included, so gAxisAngle is not needed here. The half turn is still
  // applied to the angle in the current frame.
  const tPoint d1 = Transform(e1.x, e1.y), d2 = Transform(e2.x, e2.y);
  double dev = VectorAngle(d2.x - d1.x, d2.y - d1.y);
  if (dev > kPi) dev -= 2 * kPi;
  // Beyond a little past the vertical the text would read upside down.
  if (dev > 1.6022122533307945 || dev < -kPi / 2) angle += kPi;
  Text(S, 1, at.x, at.y, 3, 3, 1.0, angle);
}

void tsize::AngleDim(const std::string& S, double X0, double Y0, double R, double A1,
                     double A2) {
  const double D = std::abs(A2 - A1) / kDeg;
  if (D < 0.001) return;
  const std::string text = S.empty() ? AngleDimText(D) : S;
  ArcDimLine(3, X0, Y0, R, A1, A2);
  ArcDimText(text, X0, Y0, R, A1, A2);
}

void tsize::ArcLengthDim(int Kind, const std::string& S, double X0, double Y0, double R,
                         double A1, double A2, double Row) {
  // Ascending angles keep both arrowheads inside the arc, since ArcDimLine points them outwards
  // from A1 and A2 in that order.
  if (A1 > A2) std::swap(A1, A2);
  const double p = 8 / gScale;
  // Row 1 spans R to R + 8 paper mm with its arc at R + 4. The default text still gives the length
  // at R, not at the radius where the arc is drawn.
  const double inner = R + (Row - 1) * p, outer = R + Row * p, mid = R + (Row - 0.5) * p;
  RadialLine(X0, Y0, A1, inner, outer);
  ArcDimLine(3, X0, Y0, mid, A1, A2);
  RadialLine(X0, Y0, A2, inner, outer);
  if (HasEnd1(Kind)) RadialLine(X0, Y0, A1, R, inner);
  if (HasEnd2(Kind)) RadialLine(X0, Y0, A2, R, inner);
  const std::string text =
      S.empty() ? std::to_string(RoundHalfEven(std::abs(A2 - A1) * R)) : S;
  ArcDimText(text, X0, Y0, mid, A1, A2);
}

void tsize::ArchHeightDim(const std::string& S, double X0, double Y0, double A, double H,
                          double C, double B, double Row) {
  const double r0 = B / 2 + C, p = 6 / gScale, r1 = r0 + Row * p;
  // The measured length is the arc of radius r0 from angle 0 to A plus the straight part H below
  // it. The curved and straight lines each carry one head, at the outer ends, and so read as one
  // dimension.
  const double total = A * r0 + H;
  RadialLine(X0, Y0, A, r0, r1);
  ArcDimLine(2, X0, Y0, r1 - p / 2, 0, A);
  // The straight part takes the radii as x coordinates: the centre is meant
  // to lie on x = 0.
  DimLine(2, r1 - p / 2, Y0, r1 - p / 2, Y0 - H);
  Line(r0, Y0 - H, r1, Y0 - H);
  // The text sits at half the total length, on whichever part that falls. With r0 = 2000, A = 1.5
  // and H = 1000 the total is 4000, so the middle lies 1000 up the arc, at angle 0.5.
  const tPoint at = total / 2 >= H ? Polar(X0, Y0, (total / 2 - H) / r0, r1 - 0.35 * p)
                                   : tPoint{r1 - 0.4 * p, Y0 - H + total / 2};
  const tPoint q = Polar(X0, Y0, A, r0);
  OffsetDim(3, 1, q.x, q.y, r0, Y0 - H, 3, "");
  // Rounded to tens with halves to even: 3445 gives 3440, and 3455 gives 3460.
  const std::string text = S.empty() ? std::to_string(RoundHalfEven(total / 10) * 10) : S;
  Text(text, 1, at.x, at.y, 3, 3, 1.0, VectorAngle(r0 - q.x, Y0 - H - q.y));
}

void tsize::AngleMark(const std::string& S, double X0, double Y0, double R, double A1,
                      double A2) {
  const double D = std::abs(A2 - A1) / kDeg;
  const std::string text = S.empty() ? AngleDimText(D) : S;
  Arc(X0, Y0, R, A1, A2);
  UpdateAxisAngle();
  const double p = A1 * gOpeningSide + gAxisAngle;
  // A text that would be upside down is turned by pi and moved from one fifth to four fifths of
  // the sweep, with J changed from 0 to 2. Unlike AngleDim, a zero angle is still labelled.
  if (std::cos(p) < 5e-4 && std::sin(p) < 0.9995) {
    const tPoint at = Polar(X0, Y0, A1 + 0.8 * (A2 - A1), 1.05 * R);
    Text(text, 2, at.x, at.y, 2.5, 3, 0.2, A1 + kPi);
  } else {
    const tPoint at = Polar(X0, Y0, A1 + 0.2 * (A2 - A1), 1.05 * R);
    Text(text, 0, at.x, at.y, 2.5, 3, 0.2, A1);
  }
}

void tsize::DrawStone(double X, double Y, double Size) {
  using platform::Random;
  // With Random() between 0 and 1 this gives 4 to 6 vertices. Six is the limit of the arrays
  // below: 8 weights and 7 angles.
  const int n = 4 + RoundHalfEven(Random() * 8) % 3;
  SetPenWidth(0);
  double w[8];
  double S = 0;
  for (int i = 0; i < n + 2; ++i) {
    w[i] = Random() + Random() + Random();
    S += w[i];
  }
  double t[7];
  t[0] = w[0];
  for (int i = 1; i <= n; ++i) t[i] = t[i - 1] + w[i] * 2 * kPi / S;
  // n vertices from the random start angle t0 on; the slack weights keep the
  // polygon from closing a full turn.
  for (int i = 0; i < n; ++i) {
    // Vertices lie between 0.4 and 1.0 times Size from the centre, so the outline never leaves a
    // circle of radius Size.
    const tPoint v = Polar(X, Y, t[i], Size * (0.4 + 0.6 * Random()));
    if (i == 0)
      MoveTo(v.x, v.y);
    else
      LineTo(v.x, v.y);
  }
  ClosePath();
  EndPath();
}

void tsize::FillStripWithStones(double X0, double Y0, double Angle, double Length,
                                double Thickness, double Spacing) {
  using platform::Random;
  if (Thickness < 0.001 || Length / Thickness > 100) {
    platform::ShowMessage("继续1!");
    return;
  }
  const double gap = 2 / DrawingToMainRatio();
  double q = Thickness / 2;
  double s = Thickness * (0.1 + 0.4 * Random());
  int count = 0;
  // s already belongs to the next stone, so the test asks whether that one still fits. The count
  // also ends the loop when Spacing is 0 and q stands still.
  while (Length - s * Spacing >= q && count < kMaxStripStones) {
    const tPoint a = Polar(X0, Y0, Angle, q);
    // The offset runs from s to Thickness - s, so a stone of radius s stays between the strip's
    // edges. The strip lies on the side Angle + pi/2 of its base line.
    const tPoint c = Polar(a.x, a.y, Angle + kPi / 2, s + Random() * (Thickness - 2 * s));
    q += s * Spacing;
    DrawStone(c.x, c.y, s);
    ++count;
    q += Spacing * (Random() * (s + gap) + 0.1 * s);
    s = Thickness * (0.1 + 0.4 * Random());
  }
}

void tsize::FillArcStripWithStones(double X0, double Y0, double R, double A1, double A2,
                                   double Thickness, double Spacing) {
  using platform::Random;
  if (Thickness <= 0 || R / Thickness > 100) return;
  // Without a positive spacing the angle would never advance.
  if (!(Spacing > 0)) return;
  const double k = DrawingToMainRatio();
  const double Rm = R + Thickness / 2;
  // A ring about its centre needs a positive middle radius: with a negative
  // one the angle would run backwards for ever.
  if (!(Rm > 0)) return;
  if (A1 > A2) std::swap(A1, A2);
  // One full ring at most, and never more stones than a full ring of the
  // thickest strip holds.
  if (A2 - A1 > 2 * kPi) A2 = A1 + 2 * kPi;
  double a = A1 + 2 / k / Rm;
  const double e = (Thickness / Rm) * kPi / 180;
  for (int count = 0; A2 - e / 2 > a && count < kMaxArcStones; ++count) {
    const double s = Thickness * (0.1 + 0.4 * Random());
    // The centre keeps s clear of both edges: with Thickness 100 and s = 30 it lies between R + 30
    // and R + 70.
    const tPoint c = Polar(X0, Y0, a, R + s + Random() * (Thickness - 2 * s));
    DrawStone(c.x, c.y, s);
    // Dividing by the middle radius turns the advance from a length into an angle.
    a += Spacing * (s + 0.1 * s + Random() * (2 / k + s)) / Rm;
  }
}
