#pragma once
// The base class of the program's drawing objects.
//
// A plain tGraphObj draws nothing; the frame command uses one to draw the
// title blocks.  It keeps the settings of the rough rock-surface lines of the
// section drawings and forwards the two stone fills to the current device.
// The title blocks, the section table, the rough lines and the section symbols
// are implemented in units of their own (kernel/VornGrphTitle.cpp and the
// section symbol unit), declared here as they land.

#include "kernel/VornObjt.h"

class tGraphObj : public tVornObject {
 public:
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
