#include "kernel/VornDevi.h"

#include <algorithm>
#include <cmath>

#include "kernel/VornGeom.h"
#include "platform/Dialogs.h"
#include "platform/Gbk.h"


int RoundHalfEven(double v) {
  // A position far off the surface (or not a number, from a degenerate
  // figure) is held within a billion units, so that it still converts, and
  // sums of two such positions still fit an int; the canvas clips it.
  constexpr double kLimit = 1e9;
  if (std::isnan(v)) return 0;
  v = std::clamp(v, -kLimit, kLimit);
  // nearbyint rounds in the current mode, which the program never changes
  // from round-to-nearest-even.
  return static_cast<int>(std::nearbyint(v));
}

tAbstractCall::tAbstractCall(const std::string& operation)
    : std::logic_error("程序错误：当前绘图设备不支持操作 " + operation) {}

tNotFiniteNumber::tNotFiniteNumber() : std::runtime_error("图形数据不是有限的数，绘图中止") {}

// ============================================================== tMatrix

void tMatrix::Open() {
  fDepth = 0;
  fLevels[0] = tMat{};
  fCurrent = fLevels[0];
  fDiagScale = 1;
}

tPoint tMatrix::Transform(double X, double Y) const {
  const tMat& m = fCurrent;
  return {X * m.M11 + Y * m.M21 + m.M31, X * m.M12 + Y * m.M22 + m.M32};
}

tPoint tMatrix::ToDevice(double, double) { throw tAbstractCall("ToDevice"); }

tPixel tMatrix::ToDevicePixel(double X, double Y) {
  tPoint p = Transform(X, Y);
  return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

void tMatrix::Push(double X0, double Y0, double Angle, double SX, double SY) {
  if (fDepth >= kTopLevel) throw tStackError("绘图坐标变换已达10层，不能再嵌套！");
  tPoint o = Transform(X0, Y0);
  SetOrigin(0, 0);
  ScaleBy(SX, SY);
  RotateBy(Angle);
  SetOrigin(o.x, o.y);
  ++fDepth;
  fLevels[fDepth] = fCurrent;
  UpdateScales();
}

void tMatrix::Pop() {
  if (fDepth <= 0) throw tStackError("绘图坐标变换已退到底层，不能再退！");
  --fDepth;
  fCurrent = fLevels[fDepth];
  UpdateScales();
}

double tMatrix::DeviceAngle(double A) const {
  tPoint p = Transform(std::cos(A), std::sin(A));
  tPoint o = Transform(0, 0);
  return VectorAngle(p.x - o.x, p.y - o.y);
}

tPoint tMatrix::TransformAtLevel(int N, double X, double Y) const {
  const tMat& m = fLevels.at(static_cast<size_t>(N));
  return {X * m.M11 + Y * m.M21 + m.M31, X * m.M12 + Y * m.M22 + m.M32};
}

double tMatrix::ScaleLength(double L) const {
  // The image of (1, 0) minus the image of (0, 0) is the first row.
  return L * std::hypot(fCurrent.M11, fCurrent.M12);
}

void tMatrix::ScaleBy(double SX, double SY) {
  fCurrent.M11 *= SX;
  fCurrent.M21 *= SX;
  fCurrent.M31 *= SX;
  fCurrent.M12 *= SY;
  fCurrent.M22 *= SY;
  fCurrent.M32 *= SY;
}

void tMatrix::RotateBy(double A) {
  const double c = std::cos(A), s = std::sin(A);
  auto turn = [c, s](double& p, double& q) {
    const double np = p * c - q * s;
    q = p * s + q * c;
    p = np;
  };
  turn(fCurrent.M11, fCurrent.M12);
  turn(fCurrent.M21, fCurrent.M22);
  turn(fCurrent.M31, fCurrent.M32);
}

void tMatrix::SetOrigin(double X, double Y) {
  fCurrent.M31 = X;
  fCurrent.M32 = Y;
}

void tMatrix::SetDepth(int N) {
  // A depth outside the levels would let the next Push or Pop write or read
  // past them.
  if (N < 0 || N > kTopLevel) throw tStackError("绘图坐标变换层次超出0到10层！");
  fDepth = N;
  if (N > 0) UpdateScales();
}

void tMatrix::UpdateScales() {
  // Diagonal of the unit square under the current matrix, relative to level 1
  // (the device's own level).  Before level 1 exists the ratio is 1.
  const double here = std::hypot(fCurrent.M11 + fCurrent.M21, fCurrent.M12 + fCurrent.M22);
  const tMat& b = fLevels[1];
  const double base = std::hypot(b.M11 + b.M21, b.M12 + b.M22);
  fDiagScale = (fDepth >= 1 && base > 0) ? here / base : 1;
}

// ============================================================== shared tables

const platform::Color gColorTable[8] = {
    {255, 255, 255},  // 0 white
    {255, 0, 0},      // 1 red
    {0, 0, 255},      // 2 blue
    {255, 255, 0},    // 3 yellow
    {0, 128, 0},      // 4 green
    {128, 128, 128},  // 5 grey
    {128, 0, 0},      // 6 maroon
    {0, 0, 0},        // 7 black
};

const platform::PenStyle gPenStyleTable[7] = {
    platform::PenStyle::Solid,      platform::PenStyle::Dash,
    platform::PenStyle::Dot,        platform::PenStyle::DashDot,
    platform::PenStyle::DashDotDot, platform::PenStyle::Clear,
    platform::PenStyle::InsideFrame,
};

uint8_t gCurrentColor = 0;
uint8_t gCurrentLineStyle = 0;
uint8_t gPrevLineStyle = 0;

// ============================================================== tDevice

namespace {

// Device length below which an arc is drawn as its chord.
constexpr double kShortestCanvasArc = 2;

}  // namespace

// The centre of the circle through three points; false when they are
// (nearly) collinear and no finite circle exists.
bool CircleCentre(tPoint p1, tPoint p2, tPoint p3, tPoint& c) {
  const double d1 = 2 * (p1.x - p2.x), e1 = 2 * (p1.y - p2.y);
  const double f1 = p1.x * p1.x + p1.y * p1.y - p2.x * p2.x - p2.y * p2.y;
  const double d3 = 2 * (p3.x - p2.x), e3 = 2 * (p3.y - p2.y);
  const double f3 = p3.x * p3.x + p3.y * p3.y - p2.x * p2.x - p2.y * p2.y;
  const double v = d1 * e3 - d3 * e1;
  // Relative test: v is a cross product of the two chords (times 4).
  const double scale = (std::abs(d1) + std::abs(e1)) * (std::abs(d3) + std::abs(e3));
  if (!(std::abs(v) > 1e-12 * scale) || !std::isfinite(v)) return false;
  c = {(e3 * f1 - e1 * f3) / v, (d1 * f3 - d3 * f1) / v};
  return std::isfinite(c.x) && std::isfinite(c.y);
}

void tDevice::Open() {
  tMatrix::Open();
  ResetPathState();
}

void tDevice::EndPath() {
  fPathStart = fCurPoint;
  fSegMode = kSegLine;
}

void tDevice::SetPenWidth(double W) {
  fPrevPenWidth = fPenWidth;
  fPenWidth = W;
}

void tDevice::MoveTo(double X, double Y) {
  fSegMode = kSegLine;
  fPathStart = fCurPoint = {X, Y};
  if (fCanvas) {
    tPixel p = ToDevicePixel(X, Y);
    fCanvas->MoveTo(p.x, p.y);
  }
}

void tDevice::SetDirection(double A) {
  fCurDirection = A;
  fSegMode = kSegTangentArc;
}

void tDevice::SetDirectionTo(double X, double Y) {
  SetDirection(VectorAngle(X - fCurPoint.x, Y - fCurPoint.y));
}

void tDevice::SetArcSecondPoint(double X, double Y) {
  fSegMode = kSegArc3P;
  fArcSecond = {X, Y};
}

void tDevice::SetArcCentre(double X, double Y) {
  fSegMode = kSegArcCentre;
  fArcCentre = {X, Y};
}

void tDevice::SetArcAngle(double A) {
  fSegMode = kSegArcAngle;
  fInclAngle = A;
}

void tDevice::LineMode() { fSegMode = kSegLine; }
void tDevice::ArcMode() { fSegMode = kSegTangentArc; }

void tDevice::Forward(double Dist) {
  fSegMode = kSegLine;
  tPoint p = Polar(fCurPoint, fCurDirection, Dist);
  LineTo(p.x, p.y);
}

void tDevice::ClosePath() { LineTo(fPathStart.x, fPathStart.y); }

void tDevice::DrawArcAboutCentre() {
  fRadius = Distance(fCurPoint.x, fCurPoint.y, fArcCentre.x, fArcCentre.y);
  const double a = VectorAngle(fSegEnd.x - fArcCentre.x, fSegEnd.y - fArcCentre.y);
  fSegEnd = Polar(fArcCentre, a, fRadius);
  const double b = VectorAngle(fCurPoint.x - fArcCentre.x, fCurPoint.y - fArcCentre.y);
  fArcSecond = Polar(fArcCentre, (a + b) / 2, fRadius);
  DrawArc3P();
}

void tDevice::DrawArc3P() {
  const tPoint p1 = ToDevice(fCurPoint.x, fCurPoint.y);
  const tPoint p2 = ToDevice(fArcSecond.x, fArcSecond.y);
  const tPoint p3 = ToDevice(fSegEnd.x, fSegEnd.y);

  tPoint c;
  const bool finite = CircleCentre(p1, p2, p3, c);
  const double r = finite ? Distance(c.x, c.y, p1.x, p1.y) : 0;
  // The turn at P3 from P1 to P2 decides the way round.
  double g = 0;
  if (finite) {
    g = VectorAngle(p2.x - p3.x, p2.y - p3.y) - VectorAngle(p1.x - p3.x, p1.y - p3.y);
    while (g > kPi) g -= 2 * kPi;
    while (g < -kPi) g += 2 * kPi;
  }

  if (!finite || r > fArcRadiusLimit) {
    // Collinear points have no circle, and a huge radius is beyond what the
    // canvas arc draws faithfully: the chord stands for the arc.  Only the
    // huge radius is worth telling the user about, and only where something
    // is drawn (not on the null device).
    if (fCanvas) Paint().LineTo(RoundHalfEven(p3.x), RoundHalfEven(p3.y));
    if (finite && fCanvas) {
      platform::ShowMessage("R_S(alf)=" + FixText(g) + "\r  x1=" + RoundText(p1.x) +
                            " y1=" + RoundText(p1.y) + "\r  x3=" + RoundText(p3.x) +
                            " y3=" + RoundText(p3.y) + "\rOx-R=" + RoundText(c.x - r) +
                            "Oy-R=" + RoundText(c.y - r) + "\rOx+R=" + RoundText(c.x + r) +
                            "Oy+R=" + RoundText(c.y + r) + "\rR=" + RoundText(r));
    }
  } else if (fCanvas && std::hypot(p2.x - p1.x, p2.y - p1.y) + std::hypot(p3.x - p2.x, p3.y - p2.y) <
                             kShortestCanvasArc) {
    // An arc shorter than a couple of device units is its chord.  Handed to
    // the canvas, its two ends may fall on one pixel or swap their rays after
    // rounding, and the canvas would draw (nearly) the whole circle.
    Paint().LineTo(RoundHalfEven(p3.x), RoundHalfEven(p3.y));
  } else if (fCanvas) {
    const int x1 = RoundHalfEven(c.x - r), y1 = RoundHalfEven(c.y - r);
    const int x2 = RoundHalfEven(c.x + r), y2 = RoundHalfEven(c.y + r);
    const int ax = RoundHalfEven(p1.x), ay = RoundHalfEven(p1.y);
    const int bx = RoundHalfEven(p3.x), by = RoundHalfEven(p3.y);
    if (g >= 0)
      Paint().Arc(x1, y1, x2, y2, bx, by, ax, ay);
    else
      Paint().Arc(x1, y1, x2, y2, ax, ay, bx, by);
  }

  // The end direction comes from the circle through the local points, a
  // quarter turn on from the centre-to-end ray whichever way the arc turns.
  tPoint lc;
  if (CircleCentre(fCurPoint, fArcSecond, fSegEnd, lc))
    fEndDirection = VectorAngle(fSegEnd.x - lc.x, fSegEnd.y - lc.y) + kPi / 2;
  else
    fEndDirection = ChordAngle();
  JumpTo(fSegEnd.x, fSegEnd.y);
}

void tDevice::DrawLineSegment() {
  if (fCanvas) {
    tPixel p = ToDevicePixel(fSegEnd.x, fSegEnd.y);
    Paint().LineTo(p.x, p.y);
  }
  fEndDirection = ChordAngle();
}

void tDevice::DrawArcByAngle() {
  const double L = ChordLength(), C = ChordAngle();
  fArcSecond = Polar(fCurPoint, C - fInclAngle / 4, L / (2 * std::cos(fInclAngle / 4)));
  DrawArc3P();
}

void tDevice::DrawTangentArc() {
  const double L = ChordLength(), C = ChordAngle(), D = fCurDirection;
  // The turn from the direction to the chord, taken the short way: the same
  // direction written with another whole turn (or either side of the cut of
  // VectorAngle, straight down) must give the same arc, not its loop.
  const double a = std::remainder(C - D, 2 * kPi);
  fArcSecond = Polar(fCurPoint, D + a / 2, std::abs(L / 2 / std::cos(a / 2)));
  DrawArc3P();
  fEndDirection = C + a;
}

void tDevice::LineTo(double X, double Y) {
  fSegEnd = {X, Y};
  const uint8_t mode = fSegMode;
  switch (mode) {
    case kSegTangentArc: DrawTangentArc(); break;
    case kSegArc3P: DrawArc3P(); break;
    case kSegArcCentre: DrawArcAboutCentre(); break;
    case kSegArcAngle: DrawArcByAngle(); break;
    default: DrawLineSegment(); break;
  }
  if (mode != kSegLine) fSegMode = kSegTangentArc;
  fCurPoint = fSegEnd;
  fCurDirection = fEndDirection;
}

void tDevice::MarkArc(double R, double A) {
  const double D = fCurDirection;
  const tPoint end = Polar(fCurPoint, D + A / 2, std::abs(2 * R * std::sin(A / 2)));
  const tPoint second = Polar(fCurPoint, D + A / 4, std::abs(2 * R * std::sin(A / 4)));
  SetArcSecondPoint(second.x, second.y);
  LineTo(end.x, end.y);
  SetColor(1);
  Circle(end.x, end.y, 80);
  Circle(second.x, second.y, 80);
  RestoreColor();
}

void tDevice::ArcAbout(double A, double Cx, double Cy) {
  fRadius = Distance(fCurPoint.x, fCurPoint.y, Cx, Cy);
  const double d = VectorAngle(fCurPoint.x - Cx, fCurPoint.y - Cy);
  const tPoint c{Cx, Cy};
  const tPoint mid = Polar(c, d + A / 2, fRadius);
  const tPoint end = Polar(c, d + A, fRadius);
  SetArcSecondPoint(mid.x, mid.y);
  LineTo(end.x, end.y);
}

void tDevice::LinePolar(double Angle, double Dist) {
  if (fSegMode != kSegLine) LineMode();
  const tPoint p = Polar(fCurPoint, Angle, Dist);
  LineTo(p.x, p.y);
  EndPath();
}

void tDevice::SetColor(uint8_t Index) {
  if (Index == gCurrentColor) return;
  fPrevColor = gCurrentColor;
  gCurrentColor = Index;
  if (fCanvas && Index < 8) fCanvas->setPenColor(gColorTable[Index]);
}

void tDevice::SetLineStyle(uint8_t Index) {
  if (Index == gCurrentLineStyle) return;
  gPrevLineStyle = gCurrentLineStyle;
  gCurrentLineStyle = Index;
  if (fCanvas && Index < 7) fCanvas->setPenStyle(gPenStyleTable[Index]);
}

void tDevice::JumpTo(double X, double Y) {
  if (fCanvas) {
    tPixel p = ToDevicePixel(X, Y);
    fCanvas->MoveTo(p.x, p.y);
  }
  fCurPoint = {X, Y};
}

void tDevice::SingleLineTo(double X, double Y) {
  LineMode();
  LineTo(X, Y);
  EndPath();
}

void tDevice::Ellipse(double X, double Y, double W, double H) {
  if (!fCanvas) return;
  const tPixel a = ToDevicePixel(X, Y), b = ToDevicePixel(X + W, Y + H);
  Paint().Ellipse(a.x, a.y, b.x, b.y);
}

void tDevice::Circle(double X, double Y, double R) {
  if (!fCanvas) return;
  const tPixel c = ToDevicePixel(X, Y);
  const int r = RoundHalfEven(ScaleLength(R));
  Paint().Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
}

void tDevice::PageSetup() {}
void tDevice::DrawDefault() {}
void tDevice::Finish() {}
void tDevice::ClearDrawing() {}

// ---------------------------------------------------------------- texts

namespace {
// The upper-left corner of a W x H text cell turned by Theta, for the device
// point D: J half widths back along the text and Lift heights above it.
tPixel LiftedCorner(tPixel D, int J, double Lift, double Theta, int W, int H) {
  const double c = std::cos(Theta), s = std::sin(Theta);
  return {RoundHalfEven(D.x - J * (W / 2.0) * c - Lift * H * s),
          RoundHalfEven(D.y + J * (W / 2.0) * s - Lift * H * c)};
}
}  // namespace

void tDevice::PutText(const std::string& S, const std::string& Face, int Weight, double FontH,
                      double CharW, double Theta, tPixel D, int J, double Lift) {
  if (!fCanvas) return;
  platform::Font f;
  f.face = Face;
  f.height = RoundHalfEven(FontH * fTextUnitFactor);
  f.width = RoundHalfEven(CharW * fTextUnitFactor);
  f.escapement = RoundHalfEven(Theta * 180 / kPi * 10);
  f.weight = Weight;
  fCanvas->setFont(f);
  const int w = fCanvas->TextWidth(S), h = fCanvas->TextHeight(S);
  const tPixel corner = LiftedCorner(D, J, Lift, Theta, w, h);
  Paint().TextOut(corner.x, corner.y, S);
}

namespace {
constexpr int kTextWeight = 5;  // the thin weight the drawings' texts use
const std::string kDefaultFace = "宋体";
}  // namespace

void tDevice::TextFont(const std::string& S, const std::string& FontName, int J, double X,
                       double Y, double W, double H, double, double A) {
  if (!fCanvas) return;
  const std::string& face = FontName.size() < 2 ? kDefaultFace : FontName;
  PutText(S, face, kTextWeight, ScaleLength(H), ScaleLength(0.55 * W), DeviceAngle(A),
          ToDevicePixel(X, Y), J, 1.0);
}

void tDevice::Text(const std::string& S, int J, double X, double Y, double W, double H, double,
                   double A) {
  if (!fCanvas) return;
  const double k = gTextSizePct / 100 / gScale;
  PutText(S, kDefaultFace, kTextWeight, ScaleLength(H * k), ScaleLength(0.55 * W * k),
          DeviceAngle(A), ToDevicePixel(X, Y), J, 1.13);
}

void tDevice::TextCentred(const std::string& S, double X, double Y, double W, double H) {
  if (!fCanvas) return;
  PutText(S, kDefaultFace, kTextWeight, ScaleLength(H * gTextSizePct),
          ScaleLength(0.55 * W * gTextSizePct), 0, ToDevicePixel(X, Y), 1, 0.5);
}

void tDevice::SetTableFont(const std::string& FontName, double H) {
  if (platform::GbkLength(FontName) > 2) fTableFontName = FontName;
  if (H > 0) fTableFontSize = ScaleLength(H);
}

void tDevice::TableText(const std::string& S, double X, double Y) {
  if (!fCanvas) return;
  // Table texts follow the drawing's scale relative to the main drawing.
  const double h = TableFontHeight() * DrawingToMainRatio();
  // The font height is rounded first, as the table font is made with it.
  PutText(S, fTableFontName, 0, RoundHalfEven(h), RoundHalfEven(0.55 * h), 0,
          ToDevicePixel(X, Y), 1, 0.9);
}

// ---------------------------------------------------------------- abstract

void tDevice::Arrow(double, double, double, double) { throw tAbstractCall("Arrow"); }
void tDevice::DimLine(int, double, double, double, double) { throw tAbstractCall("DimLine"); }
void tDevice::RadiusDim(const std::string&, double, double, double, double, double) {
  throw tAbstractCall("RadiusDim");
}
void tDevice::AlignedDim(int, int, double, double, double, double, const std::string&) {
  throw tAbstractCall("AlignedDim");
}
void tDevice::OffsetDim(int, int, double, double, double, double, double, const std::string&) {
  throw tAbstractCall("OffsetDim");
}
void tDevice::ArcArrow(double, double, double, double, double) {
  throw tAbstractCall("ArcArrow");
}
void tDevice::ArcDimLine(int, double, double, double, double, double) {
  throw tAbstractCall("ArcDimLine");
}
void tDevice::ArcDimText(const std::string&, double, double, double, double, double) {
  throw tAbstractCall("ArcDimText");
}
void tDevice::AngleDim(const std::string&, double, double, double, double, double) {
  throw tAbstractCall("AngleDim");
}
void tDevice::ArcLengthDim(int, const std::string&, double, double, double, double, double,
                           double) {
  throw tAbstractCall("ArcLengthDim");
}
void tDevice::ArchHeightDim(const std::string&, double, double, double, double, double, double,
                            double) {
  throw tAbstractCall("ArchHeightDim");
}
void tDevice::AngleMark(const std::string&, double, double, double, double, double) {
  throw tAbstractCall("AngleMark");
}
void tDevice::PickPoint() { throw tAbstractCall("PickPoint"); }
void tDevice::Disconnect() {}
void tDevice::DrawStone(double, double, double) { throw tAbstractCall("DrawStone"); }
void tDevice::FillStripWithStones(double, double, double, double, double, double) {
  throw tAbstractCall("FillStripWithStones");
}
void tDevice::FillArcStripWithStones(double, double, double, double, double, double, double) {
  throw tAbstractCall("FillArcStripWithStones");
}

void tDevice::Intercept(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                        double X4, double Y4) {
  MoveTo(X1, Y1);
  LineTo(X2, Y2);
  LineTo(X3, Y3);
  LineTo(X4, Y4);
  LineTo(X1, Y1);
  EndPath();
}

// ---------------------------------------------------------------- non-virtual

void tDevice::ResetPathState() {
  fPathStart = fCurPoint = fArcSecond = fSegEnd = fArcCentre = tPoint{};
  fCurDirection = fEndDirection = 0;
  fSegMode = kSegLine;
  fRadius = fInclAngle = 0;
  fPrevPenWidth = fPenWidth = 0;
}

void tDevice::SetCurrentPoint(double X, double Y) { fCurPoint = {X, Y}; }

double tDevice::ChordAngle() const {
  return VectorAngle(fSegEnd.x - fCurPoint.x, fSegEnd.y - fCurPoint.y);
}

double tDevice::ChordLength() const {
  return Distance(fCurPoint.x, fCurPoint.y, fSegEnd.x, fSegEnd.y);
}

void tDevice::RestoreColor() { SetColor(fPrevColor); }
void tDevice::RestorePenWidth() { SetPenWidth(fPrevPenWidth); }

void tDevice::Line(double X1, double Y1, double X2, double Y2) {
  MoveTo(X1, Y1);
  LineTo(X2, Y2);
  EndPath();
}

void tDevice::Arc(double X0, double Y0, double R, double A1, double A2) {
  const tPoint c{X0, Y0};
  const double m = std::abs(A1 - A2) <= kPi ? (A1 + A2) / 2 : (A1 + A2) / 2 - kPi;
  const tPoint p1 = Polar(c, A1, R), pm = Polar(c, m, R), p2 = Polar(c, A2, R);
  MoveTo(p1.x, p1.y);
  SetArcSecondPoint(pm.x, pm.y);
  LineTo(p2.x, p2.y);
  EndPath();
}

void tDevice::Rectangle(double X, double Y, double W, double H) {
  MoveTo(X, Y);
  LineTo(X + W, Y);
  LineTo(X + W, Y + H);
  LineTo(X, Y + H);
  LineTo(X, Y);
  EndPath();
}

void tDevice::RadialLine(double X0, double Y0, double Angle, double R1, double R2) {
  const tPoint c{X0, Y0};
  const tPoint a = Polar(c, Angle, R1), b = Polar(c, Angle, R2);
  Line(a.x, a.y, b.x, b.y);
}

namespace {
constexpr int kMaxEllipseSegments = 100000;
}  // namespace

tPoint tDevice::EllipsePoint(double T) const {
  return {fEllipse.xc + fEllipse.ra * std::cos(T), fEllipse.yc + fEllipse.rb * std::sin(T)};
}

void tDevice::EllipseArc(double Xc, double Yc, double Ra, double Rb, double A1, double A2) {
  fEllipse = {Xc, Yc, Ra, Rb};
  LineMode();
  // One segment per device unit of the arc, at most kMaxEllipseSegments.
  const double units = std::abs(ScaleLength(Rb) * (A2 - A1));
  const int n = !std::isfinite(units)           ? 0
                : units < kMaxEllipseSegments ? static_cast<int>(units)
                                              : kMaxEllipseSegments;
  const double step = n > 0 ? (A2 - A1) / n : 0;
  const tPoint p = EllipsePoint(A1);
  if (ScaleLength(std::abs(p.x - fCurPoint.x) + std::abs(p.y - fCurPoint.y)) > 0.5)
    LineTo(p.x, p.y);
  for (int i = 1; i < n; ++i) {
    const tPoint q = EllipsePoint(A1 + i * step);
    LineTo(q.x, q.y);
  }
  const tPoint e = EllipsePoint(A2);
  LineTo(e.x, e.y);
  SetDirection(A2 + Sign(A2 - A1) * kPi / 2);
}

void tDevice::DrawTable(bool Grid, const std::string& Title, double X, double Y, int Rows,
                        int Cols, double RowH, double ColW, const tTableCells& Cells,
                        int TitleFontH, int CellFontH) {
  const double theta = DeviceAngle(0);
  Push(X, Y, -theta, gTextSizePct / 100, gTextSizePct / 100);
  const double width = (Cols + 1) * ColW, height = (Rows + 1) * RowH;
  Rectangle(0, 0, width, height);
  if (Grid) {
    for (int i = 1; i * RowH < height - 0.01; ++i) Line(0, i * RowH, width, i * RowH);
    for (int i = 1; i * ColW <= width - 0.01; ++i) Line(i * ColW, 0, i * ColW, height);
  }
  SetTableFont(kDefaultFace, CellFontH);
  for (int k = 0; k <= Rows; ++k)
    for (int j = 0; j <= Cols; ++j) {
      const int row = Rows - k;
      if (row < 0 || row >= static_cast<int>(Cells.size()) || j >= static_cast<int>(Cells[0].size()))
        continue;
      TableText(Cells[row][j], (j + 0.5) * ColW, (k + 0.2) * RowH);
    }
  SetTableFont(kDefaultFace, TitleFontH);
  TableText(Title, width / 2, (Rows + 1.2) * RowH + 0.2 / gScale);
  Pop();
}

void tDevice::ClearScreen() {
  if (fCanvas) fCanvas->Whiten();
  if (fDrawnMark) *fDrawnMark = false;
  // The frame's two levels go; a stack without them (no frame drawn yet)
  // keeps what it has.
  for (int i = 0; i < 2 && fDepth > 1; ++i) Pop();
}
