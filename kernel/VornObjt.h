#pragma once
// The root of every drawing object, and the forwarders to the current device.
//
// Drawing code never names a device: it calls MoveTo, LineTo, Text, Push and
// the rest on itself, and these static forwarders pass the call, with its
// arguments unchanged and in the same order, to gCurrentDevice.  They do not
// check gCurrentDevice: the draw commands refuse to run without a device.

#include <string>

#include "kernel/VornDevi.h"

class tVornObject {
 public:
  tVornObject() = default;
  tVornObject(const tVornObject&) = delete;
  tVornObject& operator=(const tVornObject&) = delete;
  virtual ~tVornObject() = default;

  // --- virtual operations, in slot order ---
  virtual void Draw();  // gCurrentDevice->DrawDefault(): nothing
  virtual void Prepare();
  virtual void DrawSummaryTable();       // abstract
  virtual void DrawSizeTable();          // abstract
  virtual void DrawStdTitleBlock();      // abstract; tGraphObj
  virtual void DrawTitleBlock();         // abstract; tGraphObj
  virtual void DrawSectionTitleBlock();  // abstract; tGraphObj

  // --- forwarders ---
  // Paths.
  static void MoveTo(double X, double Y);
  static void LineTo(double X, double Y);
  static void EndPath();
  static void ClosePath();
  static void LineMode();
  static void ArcMode();
  static void Forward(double Dist);
  static void SetDirection(double A);
  static void SetArcSecondPoint(double X, double Y);
  static void SetArcCentre(double X, double Y);
  static void SetArcAngle(double A);
  static void ArcAbout(double A, double Cx, double Cy);
  static void LinePolar(double Angle, double Dist);
  static void SingleLineTo(double X, double Y);
  // Pen.
  static void SetPenWidth(double W);
  static void RestorePenWidth();
  static void SetColor(uint8_t Index);
  static void SetLineStyle(uint8_t Index);
  static tPoint GetCurrentPoint();
  // Figures.
  static void Line(double X1, double Y1, double X2, double Y2);
  static void Arc(double X0, double Y0, double R, double A1, double A2);
  static void Rectangle(double X, double Y, double W, double H);
  static void EllipseArc(double Xc, double Yc, double Ra, double Rb, double A1, double A2);
  static void RadialLine(double X0, double Y0, double Angle, double R1, double R2);
  static void Circle(double X, double Y, double R);
  // Texts and tables.
  static void Text(const std::string& S, int J, double X, double Y, double W, double H,
                   double Reserved, double A);
  static void TextFont(const std::string& S, const std::string& FontName, int J, double X,
                       double Y, double W, double H, double Reserved, double A);
  static void TextDefaultFont(const std::string& S, int J, double X, double Y, double W,
                              double H, double Reserved, double A);
  static void TextCentred(const std::string& S, double X, double Y, double W, double H);
  static void SetTableFont(const std::string& FontName, double H);
  static void TableText(const std::string& S, double X, double Y);
  static void DrawTable(bool Grid, const std::string& Title, double X, double Y, int Rows,
                        int Cols, double RowH, double ColW, tTableCells Cells, int TitleFontH,
                        int CellFontH);
  // Dimensions.
  static void RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                        double AngleDeg);
  static void AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                         const std::string& S);
  static void OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                        double Row, const std::string& S);
  static void AngleDim(const std::string& S, double X0, double Y0, double R, double A1,
                       double A2);
  static void ArcLengthDim(int Kind, const std::string& S, double X0, double Y0, double R,
                           double A1, double A2, double Row);
  static void AngleMark(const std::string& S, double X0, double Y0, double R, double A1,
                        double A2);
  // Picking and cut-out.
  static void PickPoint();
  static void Intercept(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                        double X4, double Y4);
  // Transform stack.
  static void Push(double X0, double Y0, double Angle, double SX, double SY);
  static void Pop();
  static tPoint ToDevice(double X, double Y);
  static tPixel ToDevicePixel(double X, double Y);
  static double CurrentScale();
};

// A level pushed on the current device for as long as the guard lives: it is
// popped also when the drawing stops on an error (a missing reference file, a
// refused value), so the device's stack stays as the caller left it.
class tPushGuard {
 public:
  tPushGuard(double X0, double Y0, double Angle, double SX, double SY) {
    tVornObject::Push(X0, Y0, Angle, SX, SY);
  }
  ~tPushGuard() { tVornObject::Pop(); }
  tPushGuard(const tPushGuard&) = delete;
  tPushGuard& operator=(const tPushGuard&) = delete;
};
