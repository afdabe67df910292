#pragma once
// The base class of the program's drawing objects.
//
// A plain tGraphObj draws nothing; the frame command uses one to draw the
// title blocks.  It keeps the settings of the rough rock-surface lines of the
// section drawings, forwards the two stone fills to the current device and
// draws the symbols the sections are built of: backing boards, U-steel
// pieces, I-beams, ditches, belt conveyors and rows of cable hooks.  The title
// blocks and the section table are in kernel/VornGrphTitle.cpp, the rough
// lines and the symbols in kernel/VornGrphSymbols.cpp.
//
// The symbols draw in the current local frame (design millimetres) and pop
// every frame they push.

#include <string>
#include <string_view>

#include "kernel/VornObjt.h"

class tGraphObj : public tVornObject {
 public:
  // Title blocks (kernel/VornGrphTitle.cpp): fixed grids at the lower right of
  // the inner frame, in paper millimetres from its lower-left corner, with the
  // frame dialog's texts in their cells.  Each pops what it pushes.
  void DrawStdTitleBlock() override;  // standard block, 165 x 50
  void DrawTitleBlock() override;     // general block, 143 x 59
  // The roadway-section block: title line, scale box and the section
  // characteristics table along the whole bottom of the inner frame.
  void DrawSectionTitleBlock() override;

  // The text of the frame dialog's field Edit.
  static void EditText(std::string_view Edit, std::string& S);

  // Stone fills, for the section symbols.
  static void FillStripWithStones(double X0, double Y0, double Angle, double Length,
                                  double Thickness, double Spacing);
  static void FillArcStripWithStones(double X0, double Y0, double R, double A1, double A2,
                                     double Thickness, double Spacing);
  // Stones in a straight strip of any proportions: a strip without thickness
  // holds none, and a strip longer than the device fills in one go (100
  // thicknesses) is filled stretch by stretch, so a long thin lining gets its
  // stones and no box interrupts the drawing.
  static void FillStoneStrip(double X0, double Y0, double Angle, double Length,
                             double Thickness, double Spacing);

  // --- rough rock lines (kernel/VornGrphSymbols.cpp) ---
  void SetRoughStep(double S) { fRoughStep = S; }
  void SetRoughAmplitude(double A) { fRoughAmplitude = A; }
  void SetRoughRegular(bool Flag) { fRoughRegular = Flag; }
  // A jagged line from the device's current point to (X, Y), its jags on the
  // right of the direction of travel: at most kMaxRoughJags of them, then the
  // line ends exactly at (X, Y).  Without a positive step it is a plain line.
  void RoughLine(double X, double Y);
  // The next segment of a rock contour, from the current point to (X, Y), in
  // the device's segment mode: straight, or a tangent arc of jags (at most
  // kMaxRoughArcJags; it ends near, not exactly at, (X, Y)).  A jagged arc
  // leaves the device in line mode with the direction of the arc's end.
  // While AutoCAD is the selected device every segment is a plain one.
  void RoughLineTo(double X, double Y);
  static constexpr int kMaxRoughJags = 200;
  static constexpr int kMaxRoughArcJags = 10001;

  // --- section symbols (kernel/VornGrphSymbols.cpp) ---
  // A backing board at (X, Y), its length across the direction Angle and its
  // thickness T along it: Kind 0 half-round timber, 1 board, 2 concrete slab;
  // any other kind (3, none) draws nothing.  Current pen.
  static void DrawBackingBoard(int Kind, double X, double Y, double Angle, double W, double T);
  // One curved U-steel piece: the band from radius R to R + T about (X0, Y0)
  // between the angles A1 < A2, with its inner flange line.  Pen 0.6, 0.3.
  static void DrawUSteelArc(double X0, double Y0, double R, double T, double A1, double A2);
  // One U-steel leg from (X, Y) along Direction: Length straight, then an
  // arc of radius R through A; the band T wide outside it (Sign > 0: on the
  // right of the direction, the right leg; else on the left).  Leaves pen 0.3.
  static void DrawUSteelLeg(int Sign, double X, double Y, double Direction, double Length,
                            double R, double A, double T);
  // An I-beam of the given depth and length centred on P1-P2, with end
  // blocks and notches at P1 and P2.  Pen 0.5, 0.3.
  static void DrawIBeamMember(double X1, double Y1, double X2, double Y2, double Depth,
                              double Length);
  // A ditch whose top lies at height Y and whose left edge is at X, channel
  // depth H and width W: Shape 0 covered (矩形有盖), 1 open (矩形无盖), 2 a
  // simple trapezoid (梯形简易).  Shapes 0 and 1 have 100 mm walls.
  void DrawDitchSymbol(int Shape, double X, double Y, double H, double W);
  // A belt conveyor W wide and H high standing on (X, Y): Style 0 the trough
  // conveyor in detail; 1 to 3 its profile, style 2 on two base blocks and
  // style 3 on two base ticks.  Pen 0.9 first.
  static void DrawConveyorSymbol(int Style, double X, double Y, double W, double H);
  // Count cable hooks of diameter D hung on a wall from the top point P1 down
  // towards P2 (A1, A2 the wall's outward normals there), with the hanger;
  // Flag 1 on the right wall, so that the hooks open into the roadway.
  // Colour 1, pen 0.5; leaves pen 0 and colour 7.
  static void DrawCableHookRow(int Flag, int Count, double X1, double Y1, double A1, double X2,
                               double Y2, double A2, double D);

 protected:
  // Rough-line settings.
  double fRoughStep = 0;       // mean spacing of the jags, mm
  double fRoughAmplitude = 0;  // depth scale of the jags, mm
  bool fRoughRegular = false;  // a regular zig-zag instead of a random one
};
