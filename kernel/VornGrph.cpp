/*
 * Both stone fills read gCurrentDevice afresh at each call and pass their arguments on unchanged,
 * so a device must be current beforehand.
 */
#include "kernel/VornGrph.h"

void tGraphObj::FillStripWithStones(double X0, double Y0, double Angle, double Length,
                                    double Thickness, double Spacing) {
  gCurrentDevice->FillStripWithStones(X0, Y0, Angle, Length, Thickness, Spacing);
}

void tGraphObj::FillArcStripWithStones(double X0, double Y0, double R, double A1, double A2,
                                       double Thickness, double Spacing) {
  gCurrentDevice->FillArcStripWithStones(X0, Y0, R, A1, A2, Thickness, Spacing);
}
