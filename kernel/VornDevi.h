#pragma once
// The transform stack and the output-device interface.
//
// tMatrix holds the chain of frames from a drawing object's local frame down to
// the device: a stack of 2-D affine transforms in row-vector form.  tDevice, the
// one interface everything is drawn through, derives from it and adds the path
// machine of a CAD polyline command: MoveTo starts a path, each LineTo adds a
// segment whose shape follows the segment mode (straight, tangent arc, arc
// through a second point, arc about a centre, arc of a given angle), EndPath
// ends it.  Pens, colours, line styles, circles, texts and a table grid stand
// around it; the dimension and stone operations are left to tsize
// (kernel/vornSize.h), point picking to the AutoCAD device.
//
// tDevice draws on a platform::Canvas in device pixels (y down).  All
// coordinates given to the operations are in the current local frame; angles
// are radians in that frame; pen widths and text sizes are paper millimetres.
//
// The virtual operations stand in their fixed slot order (58 in all, the four
// of tMatrix first).  An operation left abstract here throws tAbstractCall when
// reached on a device that does not implement it: a programming error of the
// caller, never a user's.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "kernel/VORNComm.h"
#include "platform/Canvas.h"

// A device position in whole units.
struct tPixel {
  int x = 0, y = 0;
  friend bool operator==(const tPixel&, const tPixel&) = default;
};

// Round to the nearest integer, halves to the even neighbour (the rounding of
// device positions, font sizes and pen widths).  Values beyond a billion are
// held at a billion; not-a-number gives 0.
int RoundHalfEven(double v);

// The centre of the circle through three points; false when they are
// (nearly) collinear and no finite circle exists.
bool CircleCentre(tPoint p1, tPoint p2, tPoint p3, tPoint& c);

// A call of an operation the device does not implement.  Like the stack
// errors below it is a fault of the program; should one reach the event
// dispatcher its (Chinese) text is what the user sees.
class tAbstractCall : public std::logic_error {
 public:
  explicit tAbstractCall(const std::string& operation);
};

// A number that is not finite on its way into a device that writes numbers
// out (the AutoCAD commands).  The computations refuse such results before
// they draw; should one still come this far, the drawing stops with this
// message rather than send "INF" or "NAN".
class tNotFiniteNumber : public std::runtime_error {
 public:
  tNotFiniteNumber();
};

// A Push beyond the top level or a Pop below level 0.
class tStackError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// An affine transform: (x, y) -> (x*M11 + y*M21 + M31, x*M12 + y*M22 + M32).
struct tMat {
  double M11 = 1, M12 = 0, M21 = 0, M22 = 1, M31 = 0, M32 = 0;
  friend bool operator==(const tMat&, const tMat&) = default;
};

class tMatrix {
 public:
  static constexpr int kTopLevel = 10;  // levels 0..10

  virtual ~tMatrix() = default;

  // --- virtual operations, slots 1 to 4 ---
  virtual void Open();                                   // identity, depth 0
  virtual tPoint Transform(double X, double Y) const;   // the current matrix
  virtual tPoint ToDevice(double X, double Y);           // abstract
  virtual tPixel ToDevicePixel(double X, double Y);      // Transform, rounded

  // --- the stack ---
  // Enters a level at Transform(X0, Y0), scaled by (SX, SY) and turned by Angle
  // in the output axes of the level below.  Throws tStackError past level 10.
  void Push(double X0, double Y0, double Angle, double SX, double SY);
  // Returns to the level below.  Throws tStackError at level 0.
  void Pop();

  double DeviceAngle(double A) const;  // the direction a local direction takes
  tPoint TransformAtLevel(int N, double X, double Y) const;
  double ScaleLength(double L) const;  // a local length along x, in output units
  double CurrentScale() const { return fDiagScale; }
  int Depth() const { return fDepth; }
  const tMat& CurrentMatrix() const { return fCurrent; }

  // The steps of Push, also usable alone.
  void ScaleBy(double SX, double SY);
  void RotateBy(double A);
  void SetOrigin(double X, double Y);
  void SetDepth(int N);  // throws tStackError outside 0..10
  void UpdateScales();

 protected:
  int fDepth = 0;
  tMat fCurrent;
  std::array<tMat, kTopLevel + 1> fLevels{};
  double fDiagScale = 1;
};

// Segment modes of the path machine.
enum : uint8_t {
  kSegLine = 0,        // straight line
  kSegTangentArc = 1,  // arc leaving tangent to the current direction
  kSegArc3P = 2,       // arc through the second point
  kSegArcCentre = 3,   // arc about the centre
  kSegArcAngle = 4,    // arc of the included angle
};

// The grid of a table: 21 rows by 8 columns of short texts.
using tTableCells = std::array<std::array<std::string, 8>, 21>;

// Pen colour per colour index 0..7, and pen style per line-style index 0..6.
extern const platform::Color gColorTable[8];
extern const platform::PenStyle gPenStyleTable[7];
// Shared by all devices, so a new device starts with the indexes the previous
// one last set.
extern uint8_t gCurrentColor;
extern uint8_t gCurrentLineStyle;
extern uint8_t gPrevLineStyle;

class tDevice : public tMatrix {
 public:
  tDevice() = default;
  tDevice(const tDevice&) = delete;
  tDevice& operator=(const tDevice&) = delete;

  // --- virtual operations, slots 1 to 4 (tMatrix) ---
  void Open() override;  // tMatrix::Open, then ResetPathState

  // --- slots 5 to 58 ---
  virtual void EndPath();
  virtual void SetPenWidth(double W);
  virtual void MoveTo(double X, double Y);
  virtual void SetDirection(double A);
  virtual void SetDirectionTo(double X, double Y);
  virtual void SetArcSecondPoint(double X, double Y);
  virtual void SetArcCentre(double X, double Y);
  virtual void SetArcAngle(double A);
  virtual void LineMode();
  virtual void ArcMode();
  virtual void Forward(double Dist);
  virtual void ClosePath();
  virtual void DrawArcAboutCentre();
  virtual void DrawArc3P();
  virtual void DrawLineSegment();
  virtual void DrawArcByAngle();
  virtual void DrawTangentArc();
  virtual void LineTo(double X, double Y);
  virtual void MarkArc(double R, double A);
  virtual void ArcAbout(double A, double Cx, double Cy);
  virtual void LinePolar(double Angle, double Dist);
  virtual void SetColor(uint8_t Index);
  virtual void SetLineStyle(uint8_t Index);
  virtual void JumpTo(double X, double Y);
  virtual void SingleLineTo(double X, double Y);
  virtual void Ellipse(double X, double Y, double W, double H);
  virtual void Circle(double X, double Y, double R);
  virtual void PageSetup();
  virtual void DrawDefault();
  virtual void Finish();
  virtual void ClearDrawing();
  virtual void TextFont(const std::string& S, const std::string& FontName, int J, double X,
                        double Y, double W, double H, double Reserved, double A);
  virtual void Text(const std::string& S, int J, double X, double Y, double W, double H,
                    double Reserved, double A);
  virtual void TextCentred(const std::string& S, double X, double Y, double W, double H);
  virtual void SetTableFont(const std::string& FontName, double H);
  virtual void TableText(const std::string& S, double X, double Y);
  // Dimensions (tsize, kernel/vornSize.h).
  virtual void Arrow(double X1, double Y1, double X2, double Y2);
  virtual void DimLine(int Kind, double X1, double Y1, double X2, double Y2);
  virtual void RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                         double AngleDeg);
  virtual void AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                          const std::string& S);
  virtual void OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                         double Row, const std::string& S);
  virtual void ArcArrow(double X0, double Y0, double R, double A, double L);
  virtual void ArcDimLine(int Kind, double X0, double Y0, double R, double A1, double A2);
  virtual void ArcDimText(const std::string& S, double X0, double Y0, double R, double A1,
                          double A2);
  virtual void AngleDim(const std::string& S, double X0, double Y0, double R, double A1,
                        double A2);
  virtual void ArcLengthDim(int Kind, const std::string& S, double X0, double Y0, double R,
                            double A1, double A2, double Row);
  virtual void ArchHeightDim(const std::string& S, double X0, double Y0, double A, double H,
                             double C, double B, double Row);
  virtual void AngleMark(const std::string& S, double X0, double Y0, double R, double A1,
                         double A2);
  virtual void PickPoint();  // AutoCAD only
  virtual void Disconnect();
  // Stones (tsize).
  virtual void DrawStone(double X, double Y, double Size);
  virtual void FillStripWithStones(double X0, double Y0, double Angle, double Length,
                                   double Thickness, double Spacing);
  virtual void FillArcStripWithStones(double X0, double Y0, double R, double A1, double A2,
                                      double Thickness, double Spacing);
  virtual void Intercept(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4);

  // --- non-virtual operations ---
  void ResetPathState();
  void SetCurrentPoint(double X, double Y);
  tPoint GetCurrentPoint() const { return fCurPoint; }
  double GetDirection() const { return fCurDirection; }
  // Sets the current direction alone, leaving the segment mode as it is (the
  // rough contour lines continue a path with it).
  void SetCurrentDirection(double A) { fCurDirection = A; }
  uint8_t GetSegmentMode() const { return fSegMode; }
  double GetPenWidth() const { return fPenWidth; }
  double ChordAngle() const;
  double ChordLength() const;
  void RestoreColor();
  void RestorePenWidth();
  void Line(double X1, double Y1, double X2, double Y2);
  void Arc(double X0, double Y0, double R, double A1, double A2);
  void Rectangle(double X, double Y, double W, double H);
  void RadialLine(double X0, double Y0, double Angle, double R1, double R2);
  tPoint EllipsePoint(double T) const;
  void EllipseArc(double Xc, double Yc, double Ra, double Rb, double A1, double A2);
  void DrawTable(bool Grid, const std::string& Title, double X, double Y, int Rows, int Cols,
                 double RowH, double ColW, const tTableCells& Cells, int TitleFontH,
                 int CellFontH);
  void ClearScreen();

  platform::Canvas* Canvas() const { return fCanvas; }

 protected:
  // Writes S in a font of the given device height and character width (before
  // rounding and before fTextUnitFactor), turned by Theta (device radians).  D
  // is the device point; the upper-left corner of the text cell lies J half
  // text widths back along the text and Lift cell heights above it.
  void PutText(const std::string& S, const std::string& Face, int Weight, double FontH,
               double CharW, double Theta, tPixel D, int J, double Lift);

  // Table font: its height in device units as scaled (for a device that
  // scales it to pixels before rounding), and rounded to whole units.
  double fTableFontSize = 0;
  int TableFontHeight() const { return RoundHalfEven(fTableFontSize); }
  std::string fTableFontName = "宋体";
  // Arrowhead factor of the dimension operations.
  double fArrowFactor = 0.3;
  // The surface; none for the null and AutoCAD devices.  Not owned.
  platform::Canvas* fCanvas = nullptr;
  // The surface for a stroke or a text.  A device whose surface outlives it
  // (the screen's picture) keeps in *fDrawnMark that something was drawn on
  // it since it was last whitened.
  platform::Canvas& Paint() {
    if (fDrawnMark) *fDrawnMark = true;
    return *fCanvas;
  }
  bool* fDrawnMark = nullptr;
  // Surface sizes for the device's own ToDevice.
  double fExtent1 = 0, fExtent2 = 0;
  // Device radius above which an arc is drawn as its chord with the value
  // message (the screen's limit; a device with finer units sets its own).
  double fArcRadiusLimit = 4000;
  // Device units per text unit: text heights and widths are multiplied by it
  // before the font is made (the printer's pixels per paper millimetre).
  double fTextUnitFactor = 1;

  uint8_t fPrevColor = 0;
  tPoint fPathStart, fCurPoint, fArcSecond, fSegEnd;
  double fCurDirection = 0, fEndDirection = 0;
  uint8_t fSegMode = kSegLine;
  tPoint fArcCentre;
  double fRadius = 0;
  double fInclAngle = 0;
  double fPrevPenWidth = 0, fPenWidth = 0;
  // The ellipse of the EllipseArc being drawn (EllipsePoint).
  struct {
    double xc = 0, yc = 0, ra = 0, rb = 0;
  } fEllipse;
};

// The device the connect command makes for a kind: the null device, the
// screen, the printer or AutoCAD; none for HP-GL, which has no device.  The
// program makes its own (kernel/VornDeviFactory.cpp); a test installs a
// factory of its own, as it installs a canvas factory, and connects through
// the real command.
using tDeviceFactory = std::function<std::unique_ptr<tDevice>(tDeviceKind Kind)>;
// Installs the factory (an empty one: the program's own) and returns the
// previous one.
tDeviceFactory SetDeviceFactory(tDeviceFactory Factory);
std::unique_ptr<tDevice> NewDevice(tDeviceKind Kind);
