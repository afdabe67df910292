#pragma once
// VORNComm: the shared design state, the common routines and the turnout
// lookup.
//
// The design dialogs, the drawing objects, the output devices and the sheet
// frame do not pass parameters to each other: they meet in the plain global
// variables below.  A dialog writes a variable whenever the user edits the
// matching field, a drawing object reads them when it draws, the record replay
// writes them back from a stored drawing.  There is exactly one instance of
// each; nothing here is locked (everything runs on the user-interface thread).
//
// Units: design lengths are millimetres of the real roadway, paper lengths
// millimetres of the sheet; gScale is paper mm per design mm (1/100 for
// 1:100).  Angles are radians inside the program.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class tDevice;
class tGraphObj;
struct ConnPoint;
struct DrawingRecord;

class TFormMain;
class TformAbout1;
class TFormAbout;
class TDlgFram;
class TDlgDataExch;
class TDlgSupport;
class TDlgStTunnel;
class TDlgXmjcd;
class TfrmARC;
class TfrmIntercept;
class TDlgPmJcd;
class TfrmTable;
class TFormScrn;

namespace platform {
class TEdit;
class TextReader;
}  // namespace platform

// A point of the plane, design or paper millimetres by context.
struct tPoint {
  double x = 0, y = 0;
};

// What the current or a stored drawing is.  Also decides which dialog a
// point pick returns to.  Kinds 1 and 2 are named but never assigned.
enum tObjectKind : uint8_t {
  okNoneGraph = 0,
  okVornHDDM1 = 1,
  okVornHDDM2 = 2,
  okVornStTunnel1 = 3,  // straight roadway, single track
  okVornStTunnel2 = 4,  // straight roadway, double track
  okVornStDK = 5,       // straight roadway with a simple turnout
  okVornStDC = 6,       // ... with a symmetric turnout
  okVornStDX = 7,       // ... with a crossover
  okVornArcTunnel = 8,  // curved roadway
  okVornPmJcd1 = 9,     // plane-junction layouts 1 to 8: 9 to 16
  okVornPmJcd2,
  okVornPmJcd3,
  okVornPmJcd4,
  okVornPmJcd5,
  okVornPmJcd6,
  okVornPmJcd7,
  okVornPmJcd8 = 16,
  okVornXmJcd1 = 17,  // inclined junction, single track, one turn
  okVornXmJcd2 = 18,  // single track, two turns
  okVornXmJcd3 = 19,  // double track, one turn
  okVornXmJcd4 = 20,  // double track, two turns
  okVornSupport = 21,    // roadway cross-section design
  okVornIntercept = 22,  // sub-drawing cut-out
  okVornTable = 23,      // table
};
inline constexpr int kObjectKindCount = 24;
// The two junction families by kind.
inline constexpr bool IsPlaneJunction(int Kind) { return Kind >= okVornPmJcd1 && Kind <= okVornPmJcd8; }
inline constexpr bool IsInclinedJunction(int Kind) { return Kind >= okVornXmJcd1 && Kind <= okVornXmJcd4; }
// Internal names, indexed by tObjectKind (0..23 only).
extern const std::array<const char*, kObjectKindCount> gObjectKindNames;

// An output device.  HPGL has no device class.
enum tDeviceKind : uint8_t {
  dkNone = 0,
  dkScrn = 1,
  dkPrnt = 2,
  dkHPGL = 3,
  dkAcad = 4,
};
inline constexpr int kDeviceKindCount = 5;
extern const std::array<const char*, kDeviceKindCount> gDeviceNames;

// What a stored junction drawing shows.  Straight and curved roadways are
// always plans.
enum DrawnPart : uint8_t {
  dpPlan = 0,            // plan of a plane junction
  dpSizeTable = 1,
  dpSummaryTable = 2,    // with its leader line
  dpProfile = 3,         // gradient profile
  dpElevationTable = 4,
  dpInclinePlan = 5,     // plan of an inclined junction
};

// Turnout kind: the prefix of the turnout-table key.
enum TurnoutKind : uint8_t {
  tkNone = 0,
  tkDK = 1,  // simple turnout (单开道岔)
  tkDC = 2,  // symmetric turnout (对称道岔)
  tkDX = 3,  // crossover (渡线)
};

// Line of the sheet's outer border or inner frame.
enum tFrameLineKind : int {
  flNone = 0,   // not drawn
  flThin = 1,   // pen width 0
  flThick = 2,  // pen width 0.8 mm
};

// The plan layers switched on: bit N is layer N (0..15).
using tPlanLayerSet = uint16_t;
inline constexpr int kPlanLayerEntries = 12;  // entries of the layer pen tables

// ======================================================== shared design state

// --- Paper and sheet
extern uint8_t gPaperIndex;        // 0 A0 .. 3 A3 .. 8 U5
extern uint8_t gPaperOrientation;  // 0 landscape (W >= H), 1 portrait
extern int gSheetWidth, gSheetHeight;                    // mm
extern int gMarginA, gMarginB, gMarginC, gMarginE;      // left, bottom, right, top, mm
extern double gTextSizePct;  // percent; device text sizes are multiplied by it

// --- Sheet frame
extern int gOuterFrameKind;  // tFrameLineKind
extern int gInnerFrameKind;  // tFrameLineKind
extern int gTitleBlockKind;  // 1: the frame command draws a title block

// --- Scale and placement
extern double gScale;      // paper mm per design mm of the drawing being made
extern double gMainScale;  // gScale when the frame was drawn; 0 before
extern int gScaleNum, gScaleDen;  // S01 and S02 of the scale S01:S02
extern double gX0, gY0;  // insertion point, design mm
extern double gAng0;     // azimuth of the main roadway, radians
extern int gOpeningSide; // +1 left-hand (左开), -1 right-hand (右开)

// --- Device and point picking
extern tDeviceKind gSelectedDevice;  // chosen with the device buttons
extern tDeviceKind gDeviceInUse;     // connected
extern tDevice* gCurrentDevice;      // none: drawing commands do nothing
extern bool gScreenPickPending;
extern bool gAcadPickPending;
extern platform::TEdit* gPickEditX;
extern platform::TEdit* gPickEditY;
extern tPoint gPickedPoint;     // design mm
extern tPoint gDevFrameOrigin;  // device units: the inner frame's origin
extern tPoint gDevPoint00;      // device position of design point (0, 0)
extern tPoint gDevPoint11;      // ... and of (1, 1), under the frame's scale
extern int gPrinterDpi;
extern bool gScreenFormShown;
extern bool gAcadSessionOpen;
extern bool gWhzOpen;  // the AutoLISP file for Chinese texts is open
// The user changed a value or choice of the section dialog since start-up,
// the last save or the last load of the section design.
extern bool gSectionDesignChanged;

// --- Object kinds and plan layers
extern tObjectKind gObjectKind;
extern tObjectKind gStTunnelKind;  // 3..7, kept between openings of TDlgStTunnel
extern tObjectKind gPmJcdKind;     // 9..16, kept between openings of TDlgPmJcd
extern tObjectKind gXmJcdKind;     // 17..20, kept between openings of TDlgXmjcd
extern DrawnPart gDrawnPart;
extern tPlanLayerSet gPlanLayerSet;
extern std::array<uint8_t, kPlanLayerEntries> gLayerColor;  // colour index 0..7
extern std::array<int, kPlanLayerEntries> gLayerWidth;      // tenths of a mm
extern bool gExtensionOn;  // roadway extensions drawn at the junction's ends
extern int gExtLen, gExtLen1, gExtLen2, gExtLen3;  // mm

// --- Roadway widths, track-centre distances and supports (mm).  Roadway 1 is
// the main roadway before the fork (or the start of a straight or curved
// roadway), 2 the main roadway after it (or the end), 3 the branch.  C is the
// distance from the track centre line to the wall away from the branch, D to
// the wall on the branch side.
extern int gWidthC1, gWidthD1;
extern int gWidthC2, gWidthD2;
extern int gWidthC3, gWidthD3;
extern int gTrackXm1;  // 0 for a single track
extern int gTrackXm2, gTrackXm3;
extern int gStTrackXm2;   // at the end of a straight roadway
extern int gTrackXmCopy;  // taken by the junction layout; the curved roadway's
extern int gWidthB1, gWidthB2, gWidthB3;  // full widths
extern int gSupportZ1, gSupportZ2, gSupportZ3;
extern int gSupportZj;  // at the junction
extern int gSupportZm;  // width of the additional outer contour

// --- Track and turnout
extern int gTrackGauge;        // mm
extern int gRailType;          // kg/m
extern int gFrogNo;            // frog number M
extern int gTurnoutRadiusM;    // curve radius code CR, m
extern int gCrossoverSpacing;  // spacing code CS (xm = CS * 100)
extern int gTurnoutKeyNo;      // CR, or CR * 100 + CS for a crossover
extern TurnoutKind gTurnoutKind;
extern int gTurnoutA, gTurnoutB;  // mm, from the turnout table
extern double gTurnoutAlpha;      // frog angle, radians
extern int gCurveRadius;          // track curve radius R, mm
extern double gRoadLength;        // straight roadway length L, mm
extern double gArcTheta;          // curved roadway turning angle, radians

// --- Junction geometry (junction frame; see the junction classes)
extern double gBeta;  // turning angle of the branch
extern double gDelt, gThita, gBranchE;
extern bool gSecondCurve;
extern double gBetaMinusPhi;
extern tPoint gCurveCentre;  // across-coordinate in x, along in y
extern tPoint gPointU1, gPointU2, gPointU30, gPointU31, gPointU3;
extern tPoint gPointT, gPointN, gPointW, gPointM;
extern double gWidthTN, gWidthTW, gWidthTMW, gWidthTM;
extern double gBranchEndWidth;
extern int gWallH1, gWallHTn, gWallH2, gWallH3;
extern int gFullHTN, gFullH1, gFullH2, gFullH3, gFullHTW;
extern int gTailLen;  // roadway drawn beyond a junction's end sections
extern tPoint gLabelTarget;
extern bool gWidthsTaken, gHeightsTaken;
// Set once the plane (inclined) junction dialog's 大断面 page has taken its
// widths from the layout; until then a wall height typed there derives no
// large-section heights.
extern bool gPmJcdWidthsTaken, gXmJcdWidthsTaken;

// --- Inclined junction
extern int gXmRailType1, gXmFrogNo1, gXmTurnoutRadius1;
extern int gXmRailType2, gXmFrogNo2, gXmTurnoutRadius2;
extern int gXmTrackXm;
extern double gInclineBeta;  // inclination of the inclined roadway
extern double gXmTheta2;
extern int gXmRp, gXmRsg, gXmRsd;
extern double gXmGradeId, gXmGradeIg;
extern double gProfileScale;
extern int gXmTurnoutA1, gXmTurnoutB1, gXmTurnoutA2, gXmTurnoutB2;
extern double gXmAlpha1, gXmAlpha2;
extern double gXmTheta1;
extern tPoint gVertCurveEnd;     // plan coordinates
extern tPoint gBranchAxisPoint;  // incline coordinates

// --- Plane-junction dialog and curved roadway values that start-up sets
extern int gJunctionType;   // 1..8 = gPmJcdKind - 8
extern int gMineCar;        // 1 one-ton car, 3 three-ton car
extern int gBoundaryClass;  // 1..6
extern int gArcTrackCount;  // 1 single, 2 double track

// How the arc dimensions of a plan are laid out: R is the fraction of the
// radius at which the radius lines start, S the spacing factor of the angle
// dimensions.  Each plan dialog's slider TrackBar1 sets its own (selection
// start / 10 and (selection end - start) / 70); the drawings read it.  The
// start value is the slider's at start: R 0, S 1/7.
struct tArcDimCut {
  double R = 0;
  double S = 1.0 / 7;
};
extern tArcDimCut gPmJcdArcCut;   // plane junctions (TDlgPmJcd)
extern tArcDimCut gXmJcdArcCut;   // inclined junctions (TDlgXmjcd)
extern tArcDimCut gArcTunnelCut;  // the curved roadway (TfrmARC)

// --- Current object, lists and windows
extern tGraphObj* gCurrentObject;
extern ConnPoint* gPointList;       // newest connection point
extern DrawingRecord* gRecordList;  // newest drawing record
extern ConnPoint* gCapturedPoint;   // found by the last join at a point
extern TFormMain* gFormMain;
extern TformAbout1* gFormAbout1;
extern TFormAbout* gFormAbout;
extern TDlgFram* gDlgFram;
extern TDlgDataExch* gDlgDataExch;
extern TDlgSupport* gDlgSupport;
extern TDlgStTunnel* gDlgStTunnel;
extern TDlgXmjcd* gDlgXmjcd;
extern TfrmARC* gFrmARC;
extern TfrmIntercept* gFrmIntercept;
extern TDlgPmJcd* gDlgPmJcd;
extern TfrmTable* gFrmTable;
extern TFormScrn* gFormScrn;  // the screen picture window while it exists

// Start-up step 1: sets the start values of the design state.  Runs before
// any window exists; the lists are emptied by InitLists (VornList.h).
void InitSharedState();

// A fresh run within the same process (the tests; a restart of the whole
// program): every variable of the kernel back to its value at load, the lists,
// the screen picture window and the AutoCAD link's Chinese-text file freed,
// the hooks back to their defaults, then start-up step 1.  The program's own
// start-up does not call it.  The windows, the connected device and the
// current object belong to the shell, which frees them first (FreeForms):
// here their variables are only cleared.
void ResetRunState();

// ============================================================ common routines

namespace vorn_detail {
// A control passed by reference or by pointer.
template <class T>
decltype(auto) Control(T& c) {
  if constexpr (std::is_pointer_v<std::remove_cv_t<T>>)
    return (*c);
  else
    return (c);
}
}  // namespace vorn_detail

// Texts of numbers; never locale dependent.
std::string FixText(double X);    // 8 significant digits, then 3 decimals
std::string RoundText(double X);  // nearest integer, halves away from zero
std::string IntToText(int N);
std::string PointText(double X, double Y);  // "x,y" for AutoCAD commands
// Degrees, minutes, seconds, each with the sign; "%%d" as the degree sign
// while AutoCAD is the selected device.
std::string AngleDMSText(double A);
// Whole degrees, whole minutes and rounded seconds of a non-negative angle
// in degrees.  The truncations allow for the noise of a radian round trip
// (20 degrees gives 20, 0, 0 and never 19, 59, 60); seconds that round up
// stay 60.
struct DmsParts {
  double degrees = 0, minutes = 0, seconds = 0;
};
DmsParts SplitDegrees(double Magnitude);

// Typed numbers.  None shows a message.
bool IsIntegerText(std::string_view S);
int IntOrZero(std::string_view S);
bool ParseUnsigned(std::string_view S, int& Value);
bool IsFloatText(std::string_view S);
double FloatOrZero(std::string_view S);
std::string RemoveChar(std::string_view S, char Ch);
// The number in an edit (the control, or a pointer to it: anything with
// Text()); 0 for invalid text.
template <class Edit>
int EditInt(Edit&& E) {
  return IntOrZero(vorn_detail::Control(E).Text());
}
template <class Edit>
double EditFloat(Edit&& E) {
  return FloatOrZero(vorn_detail::Control(E).Text());
}

// Design limits: far beyond any roadway a mine builds, so that no real design
// meets them.  An input outside them, or one that is not a number at all, is a
// typing error or a damaged file; the computations refuse it before they
// divide or loop over it.
inline constexpr double kMaxSectionLength = 1e5;  // mm (100 m): a cross-section's sizes and spacings
inline constexpr double kMaxPlanLength = 1e6;     // mm (1 km): a plan's radii, distances and lengths
inline constexpr int kMaxCount = 10000;           // holes of a ring side, bolts of a section
inline constexpr double kMaxPointMm = 1e9;        // a picked point's coordinates
// True for a finite X of at most Limit in magnitude.
bool WithinLimit(double X, double Limit);
// Whole millimetres held as int, summed or taken apart without overflow: a
// result beyond the integers stays at their end, where the layouts refuse it
// as beyond range.
int SumMm(long long A, long long B);
int DiffMm(long long A, long long B);
// The refusal of an input: What, "超出范围：" and the value as FixText gives it.
std::string OutOfRangeText(const std::string& What, double X);

// Tokens of the reference files (see platform/TextFile.h).
std::string ReadToken(platform::TextReader& F);
bool FindToken(platform::TextReader& F, std::string_view Key);

// Trigonometry and plane geometry.
double DegToRad(double D);
double RadToDeg(double A);
double Tan(double A);
double ArcSin(double X);  // clamped: beyond +-0.999 taken as +-1
double ArcCos(double X);  // clamped likewise; 0..pi
int Sign(double X);       // 0 within 0.00001 of zero
double VectorAngle(double DX, double DY);  // in [-pi/2, 3pi/2)
void PolarPoint(double& X, double& Y, double X0, double Y0, double Angle, double Dist);
void PolarPointDeg(double& X, double& Y, double X0, double Y0, double AngleDeg, double Dist);
double Distance(double X1, double Y1, double X2, double Y2);
double TriangleArea(double X1, double Y1, double X2, double Y2, double X3, double Y3);
void SwapFloat(double& A, double& B);
void SwapInt(int& A, int& B);
void OrderInts(int& A, int& B);  // afterwards A <= B

// Scale of the drawing being made relative to the main drawing, gScale /
// gMainScale; 1 before any frame has fixed a main scale.
double DrawingToMainRatio();

// Paper: sheet size, orientation and margins from gPaperIndex.
void SetPaperSize();

// Plan layers of gPlanLayerSet (layer numbers 0..15).
void PlanLayerOn(int N);
void PlanLayerOff(int N);
bool PlanLayerIsOn(int N);
// Layer N on when the check box (or a pointer to it) is checked, off
// otherwise.
template <class CheckBox>
void PlanLayerFromCheckBox(CheckBox&& Sender, int N) {
  if (vorn_detail::Control(Sender).Checked())
    PlanLayerOn(N);
  else
    PlanLayerOff(N);
}

// ============================================================= turnout table

// Looks up the turnout in dc.dat (working folder): a and b in mm and the frog
// angle.  A key not in the table gives 0, 0, 0.  A missing or unreadable file,
// or a key not followed by two integers, throws platform::FileError and
// leaves A, B and Alpha as they were.
void LookupTurnout(TurnoutKind Kind, int Gauge, int Rail, int FrogNo, int KeyNo, int& A, int& B,
                   double& Alpha);
// The table key of a turnout, such as DK618-4-12.
std::string TurnoutKey(TurnoutKind Kind, int Gauge, int Rail, int FrogNo, int KeyNo);
