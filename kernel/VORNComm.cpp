#include "kernel/VORNComm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/TextFile.h"
#include "platform/WorkDir.h"

// ======================================================== shared design state
//
// Values at load.  Most are zero; the few that a writer relies on before the
// start-up steps run (the support thicknesses of the other roadways, the
// junction supports) hold their values from the start.  The paper, scale and
// text-size variables start with the values that creating the main window
// gives them, so no divisor is ever 0.
// ResetRunState (kernel/VORNCommReset.cpp) names each of them again: a new
// variable goes there too.

const std::array<const char*, kObjectKindCount> gObjectKindNames = {
    "NoneGraph",     "VornHDDM1",  "VornHDDM2",  "VornStTunnel1", "vornsttunnel2", "vornstDK",
    "vornStDC",      "vornStDX",   "VornArcTunnel", "VornPmJcd1", "VornPmJcd2",  "VornPmJcd3",
    "VornPmJcd4",    "VornPmJcd5", "VornPmJcd6", "VornPmJcd7",    "VornPmJcd8",    "VornXmJcd1",
    "VornXmJcd2",    "VornXmJcd3", "VornXmjcd4", "VornSupport",   "VornIntercept", "VornTable",
};

// Indexed by tDeviceKind, so the order has to follow that enum.
const std::array<const char*, kDeviceKindCount> gDeviceNames = {"None", "Scrn", "Prnt", "HPGL", "Acad"};

// Index 3 belongs with the 420 x 297 landscape sheet and the 25/10/10/10 margins below:
// SetPaperSize would derive the same values from it, so change them together.
uint8_t gPaperIndex = 3;
uint8_t gPaperOrientation = 0;
int gSheetWidth = 420, gSheetHeight = 297;
int gMarginA = 25, gMarginB = 10, gMarginC = 10, gMarginE = 10;
double gTextSizePct = 100;

int gOuterFrameKind = flNone;
int gInnerFrameKind = flThick;
int gTitleBlockKind = 1;

double gScale = 1.0;
// Zero means that no frame has fixed a main scale yet; DrawingToMainRatio tests for it before
// dividing.
double gMainScale = 0;
int gScaleNum = 0, gScaleDen = 0;
double gX0 = 0, gY0 = 0;
double gAng0 = 0;
int gOpeningSide = 1;

tDeviceKind gSelectedDevice = dkNone;
tDeviceKind gDeviceInUse = dkNone;
tDevice* gCurrentDevice = nullptr;
bool gScreenPickPending = false;
bool gAcadPickPending = false;
platform::TEdit* gPickEditX = nullptr;
platform::TEdit* gPickEditY = nullptr;
tPoint gPickedPoint;
tPoint gDevFrameOrigin;
tPoint gDevPoint00;
tPoint gDevPoint11;
int gPrinterDpi = 0;
bool gScreenFormShown = false;
bool gAcadSessionOpen = false;
bool gWhzOpen = false;
bool gSectionDesignChanged = false;

tObjectKind gObjectKind = okNoneGraph;
tObjectKind gStTunnelKind = okNoneGraph;
tObjectKind gPmJcdKind = okNoneGraph;
tObjectKind gXmJcdKind = okNoneGraph;
DrawnPart gDrawnPart = dpPlan;
tPlanLayerSet gPlanLayerSet = 0;
// Both pen tables have kPlanLayerEntries (12) entries although gPlanLayerSet has 16 bits, so a
// layer number from 12 to 15 can be switched on but must not be used as an index here.
std::array<uint8_t, kPlanLayerEntries> gLayerColor{};
std::array<int, kPlanLayerEntries> gLayerWidth{};
bool gExtensionOn = false;
int gExtLen = 0, gExtLen1 = 0, gExtLen2 = 0, gExtLen3 = 0;

int gWidthC1 = 0, gWidthD1 = 0;
int gWidthC2 = 0, gWidthD2 = 0;
int gWidthC3 = 0, gWidthD3 = 0;
int gTrackXm1 = 0;
int gTrackXm2 = 0, gTrackXm3 = 0;
int gStTrackXm2 = 0;
int gTrackXmCopy = 0;
int gWidthB1 = 0, gWidthB2 = 0, gWidthB3 = 0;
int gSupportZ1 = 100, gSupportZ2 = 100, gSupportZ3 = 100;
int gSupportZj = 150;
int gSupportZm = 75;

int gTrackGauge = 0;
int gRailType = 0;
int gFrogNo = 0;
int gTurnoutRadiusM = 0;
int gCrossoverSpacing = 0;
int gTurnoutKeyNo = 0;
TurnoutKind gTurnoutKind = tkNone;
int gTurnoutA = 0, gTurnoutB = 0;
double gTurnoutAlpha = 0;
int gCurveRadius = 0;
double gRoadLength = 0;
double gArcTheta = 0;

double gBeta = 0;
double gDelt = 0, gThita = 0, gBranchE = 0;
bool gSecondCurve = false;
double gBetaMinusPhi = 0;
tPoint gCurveCentre;
tPoint gPointU1, gPointU2, gPointU30, gPointU31, gPointU3;
tPoint gPointT, gPointN, gPointW, gPointM;
double gWidthTN = 0, gWidthTW = 0, gWidthTMW = 0, gWidthTM = 0;
double gBranchEndWidth = 0;
int gWallH1 = 0, gWallHTn = 0, gWallH2 = 0, gWallH3 = 0;
int gFullHTN = 0, gFullH1 = 0, gFullH2 = 0, gFullH3 = 0, gFullHTW = 0;
int gTailLen = 0;
tPoint gLabelTarget;
bool gWidthsTaken = false, gHeightsTaken = false;
bool gPmJcdWidthsTaken = false, gXmJcdWidthsTaken = false;

int gXmRailType1 = 0, gXmFrogNo1 = 0, gXmTurnoutRadius1 = 0;
int gXmRailType2 = 0, gXmFrogNo2 = 0, gXmTurnoutRadius2 = 0;
int gXmTrackXm = 0;
double gInclineBeta = 0;
double gXmTheta2 = 0;
int gXmRp = 0, gXmRsg = 0, gXmRsd = 0;
double gXmGradeId = 0, gXmGradeIg = 0;
double gProfileScale = 0;
int gXmTurnoutA1 = 0, gXmTurnoutB1 = 0, gXmTurnoutA2 = 0, gXmTurnoutB2 = 0;
double gXmAlpha1 = 0, gXmAlpha2 = 0;
double gXmTheta1 = 0;
tPoint gVertCurveEnd;
tPoint gBranchAxisPoint;

int gJunctionType = 0;
int gMineCar = 0;
int gBoundaryClass = 0;
int gArcTrackCount = 0;

tArcDimCut gPmJcdArcCut;
tArcDimCut gXmJcdArcCut;
tArcDimCut gArcTunnelCut;

tGraphObj* gCurrentObject = nullptr;
ConnPoint* gPointList = nullptr;
DrawingRecord* gRecordList = nullptr;
ConnPoint* gCapturedPoint = nullptr;
TFormMain* gFormMain = nullptr;
TformAbout1* gFormAbout1 = nullptr;
TFormAbout* gFormAbout = nullptr;
TDlgFram* gDlgFram = nullptr;
TDlgDataExch* gDlgDataExch = nullptr;
TDlgSupport* gDlgSupport = nullptr;
TDlgStTunnel* gDlgStTunnel = nullptr;
TDlgXmjcd* gDlgXmjcd = nullptr;
TfrmARC* gFrmARC = nullptr;
TfrmIntercept* gFrmIntercept = nullptr;
TDlgPmJcd* gDlgPmJcd = nullptr;
TfrmTable* gFrmTable = nullptr;
TFormScrn* gFormScrn = nullptr;

void InitSharedState() {
  gSelectedDevice = dkNone;
  gPmJcdKind = okVornPmJcd1;
  gXmJcdKind = okVornXmJcd4;
  gObjectKind = gPmJcdKind;
  gX0 = gY0 = gAng0 = 0;
  gOuterFrameKind = flNone;
  gInnerFrameKind = flThick;
  gTitleBlockKind = 1;
  gScreenPickPending = false;
  gAcadPickPending = false;
  gPickedPoint = {};
  gPlanLayerSet = 0;
  PlanLayerOn(0);
  PlanLayerOn(1);
  PlanLayerOn(5);
  gExtensionOn = false;
  gExtLen = gExtLen1 = gExtLen2 = gExtLen3 = 0;
  gJunctionType = 1;
  gBoundaryClass = 1;
  gMineCar = 1;
  gFrogNo = 4;
  gTurnoutRadiusM = 12;
  gTurnoutKeyNo = gTurnoutRadiusM;
  gCurveRadius = 15000;
  gWallH1 = gWallH2 = gWallH3 = gWallHTn = 1300;
  gTailLen = 2000;
  gOpeningSide = 1;
  gTrackGauge = 600;
  gLayerColor = {2, 7, 1, 3, 6, 2, 6, 6, 6, 6, 4, 4};
  gLayerWidth = {5, 8, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0};

  gXmRailType1 = 24;
  gXmFrogNo1 = 4;
  gXmTurnoutRadius1 = 12;
  gXmRailType2 = 24;
  gXmFrogNo2 = 4;
  gXmTurnoutRadius2 = 12;
  gXmTrackXm = 1600;
  gInclineBeta = DegToRad(20);
  gXmTheta2 = 0;
  gXmRp = gXmRsg = gXmRsd = 12000;
  gXmGradeId = 0.011;
  gXmGradeIg = 0.009;
  gProfileScale = 0;
  gXmTurnoutA1 = gXmTurnoutB1 = gXmTurnoutA2 = gXmTurnoutB2 = 0;
  gXmAlpha1 = gXmAlpha2 = 0;
  gXmTheta1 = 0;
  gVertCurveEnd = {};
  gBranchAxisPoint = {};

  gRoadLength = 4000;
  gArcTrackCount = 2;
  gPmJcdArcCut = gXmJcdArcCut = gArcTunnelCut = tArcDimCut{};
  gArcTheta = DegToRad(20);
  gWidthC1 = gWidthD1 = gWidthC2 = gWidthD2 = 1300;
  gTrackXm1 = 1600;
  gSupportZ1 = 100;
  gWhzOpen = false;
}

// ============================================================ common routines

namespace {

// A 64-bit integer needs at most 20 characters with its sign, so the buffer always suffices and
// the result needs no error check. to_chars writes no terminating zero, hence the string is built
// from the end pointer.
std::string Digits(long long v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

// Rounds twice, first to 8 significant digits and then to thousandths, using integers after the
// digits are extracted. For 123456.125 the digits give m = 12345612 and a ninth digit of 5, so m
// becomes 12345613 with e = 5; the shift of 1 makes 123456130 thousandths and the text 123456.130.
std::string FixText(double X) {
  if (!std::isfinite(X)) return std::isnan(X) ? "NAN" : (X > 0 ? "INF" : "-INF");
  // The number rounded to 8 significant digits, halves away from zero:
  // mantissa m (10^7 <= m < 10^8) and decimal exponent e, X = m * 10^(e - 7).
  // The rounding looks at the ninth digit of a long expansion, so that an
  // exact half such as 123456.125 goes up as every other half does (the
  // library's own rounding to 8 digits would take it to the even neighbour).
  char buf[64];
  // The sign is dropped here and put back from signbit at the end. Forty decimals plus the leading
  // digit, point and exponent stay well under 64 characters.
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(X), std::chars_format::scientific, 40);
  std::string_view sci(buf, r.ptr - buf);
  std::size_t ePos = sci.find('e');
  std::string_view digits = sci.substr(0, ePos);  // "d.ddd..."
  long long m = 0;
  int taken = 0;
  char ninth = '0';
  for (char c : digits) {
    if (c == '.') continue;
    if (taken < 8) {
      m = m * 10 + (c - '0');
    } else {
      ninth = c;
      break;
    }
    ++taken;
  }
  int e = 0;
  std::string_view ex = sci.substr(ePos + 1);
  // from_chars accepts a minus sign but not a plus, so the plus of an exponent such as e+05 has to
  // go first.
  if (ex.front() == '+') ex.remove_prefix(1);
  std::from_chars(ex.data(), ex.data() + ex.size(), e);
  // The increment runs only when the ninth digit calls for rounding up. If all eight digits were 9
  // the carry gives a ninth place, so m drops back to 10000000 and the exponent rises: 99999999.6
  // ends as 1.0000000E+08.
  if (ninth >= '5' && ++m == 100000000) {
    m = 10000000;
    ++e;
  }
  bool negative = std::signbit(X);

  if (e >= 8) {
    // Too large for the fixed form: 8 significant digits with an exponent.
    std::string text = negative ? "-" : "";
    std::string ds = Digits(m);
    text += ds.substr(0, 1) + "." + ds.substr(1) + "E+" + (e < 10 ? "0" : "") + Digits(e);
    return text;
  }
  // Thousandths, rounding the 8-digit decimal text half away from zero.
  long long thousandths;
  // Here e is at most 7, so the shift is at most 3 and the thousandths stay below 10^11, well
  // inside 64 bits.
  int shift = e - 4;  // X * 1000 = m * 10^shift
  if (shift >= 0) {
    thousandths = m;
    for (int i = 0; i < shift; ++i) thousandths *= 10;
  } else if (-shift > 9) {
    thousandths = 0;
  } else {
    long long p = 1;
    for (int i = 0; i < -shift; ++i) p *= 10;
    // Adding half the divisor before the integer division rounds halves up; the sign is handled
    // apart, so this is away from zero. For 1.2345, m = 12345000 and p = 10000 give 1235, printed
    // as 1.235.
    thousandths = (m + p / 2) / p;
  }
  if (thousandths == 0) return "0.000";  // no "-0.000"
  // Digits drops leading zeros, so the fraction is padded to three places: 5 thousandths become
  // 005.
  std::string frac = Digits(thousandths % 1000);
  return (negative ? "-" : "") + Digits(thousandths / 1000) + "." + std::string(3 - frac.size(), '0') + frac;
}

// Testing the rounded value against 0 also catches negative zero, so -0.4 gives 0 without a sign.
std::string RoundText(double X) {
  double r = std::round(X);
  if (r == 0) return "0";
  // The bound lies just below the largest 64-bit integer (about 9.22e18), which keeps the cast
  // defined. Larger values, infinities and NaN fall through to to_chars.
  if (std::fabs(r) < 9e18) return Digits(static_cast<long long>(r));
  // The largest double has 309 digits before the point, so 400 characters hold any value with its
  // sign.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 0);
  return std::string(buf, res.ptr);
}

std::string IntToText(int N) { return Digits(N); }

std::string PointText(double X, double Y) { return FixText(X) + "," + FixText(Y); }

DmsParts SplitDegrees(double Magnitude) {
  // The truncations allow for the rounding noise of the radian round trip,
  // so that 1.2 degrees reads 1°12'0" and not 1°11'60".
  constexpr double kNoise = 1e-9;
  DmsParts p;
  p.degrees = std::trunc(Magnitude + kNoise);
  const double minutes = (Magnitude - p.degrees) * 60;
  p.minutes = std::trunc(minutes + kNoise);
  // Halves go to the even neighbour; seconds that round to 60 stay 60.
  p.seconds = std::nearbyint((minutes - p.minutes) * 60);
  return p;
}

std::string AngleDMSText(double A) {
  double deg = RadToDeg(A);
  double sign = deg < 0 ? -1 : 1;
  const DmsParts p = SplitDegrees(std::fabs(deg));
  const char* degreeSign = gSelectedDevice == dkAcad ? "%%d" : "°";
  return RoundText(sign * p.degrees) + degreeSign + RoundText(sign * p.minutes) + "'" +
         RoundText(sign * p.seconds) + "\"";
}

// Checks characters only, not their order: "-" and "1-2" pass. IntOrZero relies on from_chars for
// the rest. A plus sign is not accepted.
bool IsIntegerText(std::string_view S) {
  if (S.empty()) return false;
  for (char c : S)
    if (!((c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

int IntOrZero(std::string_view S) {
  if (!IsIntegerText(S)) return 0;
  int value = 0;
  auto [ptr, ec] = std::from_chars(S.data(), S.data() + S.size(), value);
  // Both tests are needed: "1-2" converts without an error but stops after the 1, and a number too
  // large for int reports a range error. Either gives 0.
  if (ec != std::errc() || ptr != S.data() + S.size()) return 0;
  return value;
}

// Accepts digits only, so any sign fails. On failure, including empty text and overflow, Value
// becomes 1 and not 0; a caller that must tell a typed 1 from a refusal has to look at the return
// value.
bool ParseUnsigned(std::string_view S, int& Value) {
  bool ok = !S.empty();
  for (char c : S)
    if (c < '0' || c > '9') ok = false;
  int v = 0;
  if (ok) {
    auto [ptr, ec] = std::from_chars(S.data(), S.data() + S.size(), v);
    ok = ec == std::errc() && ptr == S.data() + S.size();
  }
  Value = ok ? v : 1;
  return ok;
}

// Wants a digit first, after an optional sign, and a digit last, with at most one point between.
// So "-2.5" passes, while ".5", "5.", "1e3" and a lone sign do not.
bool IsFloatText(std::string_view S) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (S.empty()) return false;
  if (S.size() == 1) return isDigit(S[0]);
  std::size_t i = (S[0] == '+' || S[0] == '-') ? 1 : 0;
  if (i >= S.size() || !isDigit(S[i])) return false;
  int points = 0;
  for (++i; i < S.size(); ++i) {
    if (S[i] == '.') {
      if (++points > 1) return false;
    } else if (!isDigit(S[i])) {
      return false;
    }
  }
  return S.back() != '.';
}

double FloatOrZero(std::string_view S) {
  if (!IsFloatText(S)) return 0;
  bool negative = S[0] == '-';
  // from_chars takes no plus sign, so both signs are removed here and the minus is applied to the
  // result. If the number is out of range, value keeps its 0.
  if (S[0] == '+' || S[0] == '-') S.remove_prefix(1);
  double value = 0;
  std::from_chars(S.data(), S.data() + S.size(), value, std::chars_format::fixed);
  return negative ? -value : value;
}

std::string RemoveChar(std::string_view S, char Ch) {
  std::string out;
  out.reserve(S.size());
  for (char c : S)
    if (c != Ch) out += c;
  return out;
}

bool WithinLimit(double X, double Limit) { return std::isfinite(X) && std::fabs(X) <= Limit; }

int SumMm(long long A, long long B) {
  return static_cast<int>(std::clamp<long long>(A + B, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
int DiffMm(long long A, long long B) { return SumMm(A, -B); }

std::string OutOfRangeText(const std::string& What, double X) { return What + "超出范围：" + FixText(X); }

std::string ReadToken(platform::TextReader& F) { return F.ReadToken(); }

bool FindToken(platform::TextReader& F, std::string_view Key) { return F.FindToken(Key); }

double DegToRad(double D) { return D * std::numbers::pi / 180; }

double RadToDeg(double A) { return A * 180 / std::numbers::pi; }

double Tan(double A) { return std::sin(A) / std::cos(A); }

// The cut-offs keep the square root in the divisor away from 0. They make a step: 0.999 itself
// still goes through the arctangent and gives about 87.4 degrees, anything above it gives 90.
double ArcSin(double X) {
  if (X < -0.999) return -std::numbers::pi / 2;
  if (X > 0.999) return std::numbers::pi / 2;
  return std::atan(X / std::sqrt(1 - X * X));
}

double ArcCos(double X) {
  if (X > 0.999) return 0;
  // The formula below divides by X, so a small band around 0 is answered directly.
  if (std::fabs(X) < 0.0001) return std::numbers::pi / 2;
  if (X < -0.999) return std::numbers::pi;
  double a = std::atan(std::sqrt(1 - X * X) / X);
  // For a negative X the arctangent is negative, and adding pi moves it into the second quadrant:
  // -0.5 gives -60 + 180 = 120 degrees.
  return X > 0 ? a : std::numbers::pi + a;
}

int Sign(double X) {
  if (std::fabs(X) < 0.00001) return 0;
  return X > 0 ? 1 : -1;
}

double VectorAngle(double DX, double DY) {
  // Avoids dividing by a DX near 0. A vector with both parts near 0 also ends here and gives
  // -pi/2, so a caller that cares about coincident points must test for them first.
  if (std::fabs(DX) < 1e-7) return DY > 1e-7 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  double a = std::atan(DY / DX);
  // The quotient loses which side DX lies on; adding pi restores it. The vector (-1, -1) gives 45
  // + 180 = 225 degrees, not -135, so compare angles with that range in mind.
  return DX < 0 ? a + std::numbers::pi : a;
}

// The start point is passed by value, so X and Y may be the same variables as X0 and Y0, which
// lets a point be moved in place.
void PolarPoint(double& X, double& Y, double X0, double Y0, double Angle, double Dist) {
  X = X0 + Dist * std::cos(Angle);
  Y = Y0 + Dist * std::sin(Angle);
}

void PolarPointDeg(double& X, double& Y, double X0, double Y0, double AngleDeg, double Dist) {
  PolarPoint(X, Y, X0, Y0, DegToRad(AngleDeg), Dist);
}

double Distance(double X1, double Y1, double X2, double Y2) {
  return std::sqrt((X1 - X2) * (X1 - X2) + (Y1 - Y2) * (Y1 - Y2));
}

// Uses Heron's formula on the three side lengths, so the order of the corners does not matter and
// the area has no sign.
double TriangleArea(double X1, double Y1, double X2, double Y2, double X3, double Y3) {
  double a = Distance(X1, Y1, X2, Y2);
  double b = Distance(X2, Y2, X3, Y3);
  double c = Distance(X3, Y3, X1, Y1);
  double s = (a + b + c) / 2;
  double r = s * (s - a) * (s - b) * (s - c);
  // For points on one line rounding can make the product slightly negative; the test returns 0
  // instead of a NaN.
  return r > 0 ? std::sqrt(r) : 0;
}

void SwapFloat(double& A, double& B) { std::swap(A, B); }

void SwapInt(int& A, int& B) { std::swap(A, B); }

void OrderInts(int& A, int& B) {
  if (B < A) std::swap(A, B);
}

namespace {

struct PaperSize {
  int longSide, shortSide;
};

// Indexed by gPaperIndex, in the order of the main window's paper choice.
// B5 is 257 x 182, the size its radio item shows.
constexpr PaperSize kPaperSizes[9] = {
    {1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210},
    {364, 257},  {386, 268}, {257, 182}, {202, 161},
};

}  // namespace

// With a main drawing at 1:100 and the present one at 1:50 this gives 0.02 / 0.01 = 2.
double DrawingToMainRatio() { return gMainScale != 0 ? gScale / gMainScale : 1.0; }

// The table lists every sheet with its long side first, and the orientation chosen here decides
// whether the sides are swapped. Index 4 takes 297 x 210, turns portrait and ends as 210 wide and
// 297 high, with margin A at 15 and the others at 10.
void SetPaperSize() {
  int index = gPaperIndex;
  // gPaperIndex is unsigned, so the upper bound alone protects the table access.
  bool known = index <= 8;
  if (known) {
    gSheetWidth = kPaperSizes[index].longSide;
    gSheetHeight = kPaperSizes[index].shortSide;
    gPaperOrientation = (index == 4 || index == 7 || index == 8) ? 1 : 0;
  }
  // An unknown sheet keeps its size and orientation, but its sides are still
  // ordered for that orientation.
  if (gPaperOrientation == 0)
    OrderInts(gSheetHeight, gSheetWidth);  // landscape: W >= H
  else
    OrderInts(gSheetWidth, gSheetHeight);  // portrait: W <= H
  if (!known) return;  // margins unchanged
  gMarginB = gMarginC = index <= 6 ? 10 : 5;
  gMarginE = 10;
  gMarginA = index <= 3 ? 25 : index <= 6 ? 15 : 4;
}

// Numbers outside 0 to 15 are ignored, since the set has 16 bits and shifting by a negative or too
// large count is undefined.
void PlanLayerOn(int N) {
  if (N >= 0 && N <= 15) gPlanLayerSet = static_cast<tPlanLayerSet>(gPlanLayerSet | (1u << N));
}

void PlanLayerOff(int N) {
  if (N >= 0 && N <= 15) gPlanLayerSet = static_cast<tPlanLayerSet>(gPlanLayerSet & ~(1u << N));
}

bool PlanLayerIsOn(int N) { return N >= 0 && N <= 15 && (gPlanLayerSet & (1u << N)) != 0; }

// ============================================================= turnout table

std::string TurnoutKey(TurnoutKind Kind, int Gauge, int Rail, int FrogNo, int KeyNo) {
  // tkNone gets an empty prefix, so its key starts with the number.
  const char* prefix = Kind == tkDK ? "DK" : Kind == tkDC ? "DC" : Kind == tkDX ? "DX" : "";
  // Summed in 64 bits: any two ints give their true sum, never an overflow.
  const long long gaugeRail = static_cast<long long>(Gauge) + Rail;
  // Gauge and rail go into the key as one sum: 600 and 18 with frog number 4 and key number 12
  // give DK618-4-12. The entries of dc.dat must be spelled in exactly this form to be found.
  return prefix + std::to_string(gaugeRail) + "-" + IntToText(FrogNo) + "-" + IntToText(KeyNo);
}

void LookupTurnout(TurnoutKind Kind, int Gauge, int Rail, int FrogNo, int KeyNo, int& A, int& B,
                   double& Alpha) {
  // Opened, searched from the start and closed on every call: the table is
  // small and the user may edit it while the program runs.
  platform::TextReader f(platform::DataPath("dc.dat"));
  // A missing key is an ordinary result, not an error: all three outputs are zeroed, so values of
  // an earlier turnout cannot linger.
  if (!FindToken(f, TurnoutKey(Kind, Gauge, Rail, FrogNo, KeyNo))) {
    A = B = 0;
    Alpha = 0;
    return;
  }
  // Read in file order, a before b, and into locals: if either read throws, the caller's variables
  // are still untouched. The angle is not in the file but computed from the frog number, so 4
  // gives 2 * atan(0.125), about 14.25 degrees.
  int a = f.ReadInt();
  int b = f.ReadInt();
  A = a;
  B = b;
  // A frog number of 0 or less has no angle; 0 lets the caller see a miss.
  Alpha = FrogNo > 0 ? 2 * std::atan(0.5 / FrogNo) : 0;
}
