#pragma once
// The base class of the program's drawing objects.
//
// A plain tGraphObj draws nothing; the frame command uses one to draw the
// title blocks.  It keeps the settings of the rough rock-surface lines of the
// section drawings and forwards the two stone fills to the current device.
// The title blocks, the section table, the rough lines and the section symbols
// are implemented in units of their own (kernel/VornGrphTitle.cpp and the
// section symbol unit), declared here as they land.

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

 protected:
  // Rough-line settings.
  double fRoughStep = 0;       // mean spacing of the jags, mm
  double fRoughAmplitude = 0;  // depth scale of the jags, mm
  bool fRoughRegular = false;  // a regular zig-zag instead of a random one
};
