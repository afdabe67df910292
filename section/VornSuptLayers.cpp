// The drawing bodies of the section layers.  A body that is still empty
// draws nothing; the contour queries then answer with the floor's centre.

#include "section/VornSupt.h"

// ------------------------------------------------------------ tVornSec_X

void tVornSec_X::DrawCutHoles() {}
void tVornSec_X::DrawExcavationOutline() {}
void tVornSec_X::DrawBlastHoleLayout() {}
void tVornSec_X::DrawMainSupport() {}
void tVornSec_X::DrawRoofMesh() {}
void tVornSec_X::DrawSideMesh() {}
void tVornSec_X::DrawProps() {}
void tVornSec_X::DrawOuterDimensions() {}
void tVornSec_X::DrawInnerDimensions() {}
void tVornSec_X::DrawCenterLine(double) {}
void tVornSec_X::DrawHaunchLine(double) {}

// The offset has no name because the answer does not depend on it: -2000 and 500 both give height
// 0 and angle 0. Both results are assigned on every call, so a caller may pass variables it has
// not initialised.
void tVornSec_X::RoofAt(double, double& Y, double& Angle) {
  Y = 0;
  Angle = 0;
}

void tVornSec_X::SidesAt(double, double& XLeft, double& XRight, double& AngLeft, double& AngRight) {
  // Both walls are put at x = 0, so the width XRight - XLeft comes out as 0, and a caller must not
  // divide by it.
  XLeft = XRight = 0;
  // Both sides answer with the same angle, 0, which in radians points along +x.
  AngLeft = AngRight = 0;
}

void tVornSec_X::DrawDitch() {}
void tVornSec_X::DrawPipes() {}
void tVornSec_X::DrawLamps() {}
void tVornSec_X::DrawTrack() {}
void tVornSec_X::DrawCableHooks() {}
void tVornSec_X::DrawJunctionSections() {}
void tVornSec_X::DrawConveyor() {}
void tVornSec_X::DrawBallastAndFloor() {}

// ----------------------------------------------------------- tVornSec_BA

void tVornSec_BA::DrawArchOutline(double, double, double, double) {}
void tVornSec_BA::DrawLining() {}
void tVornSec_BA::Reserved1() {}
void tVornSec_BA::Reserved2() {}
void tVornSec_BA::DrawBolts() {}

// ------------------------------------------------------------- the kinds

void tVornSMC_B::DrawExcavationOutline() {}
void tVornSMC_B::DrawInnerDimensions() {}
void tVornSMC_A::DrawLining() {}
void tVornSMC_A::DrawBolts() {}

void tVornC3_B::DrawExcavationOutline() {}
void tVornC3_B::DrawInnerDimensions() {}
// The class name in front of the call is essential: a plain RoofAt(X, Y, Angle) would name this
// same method and recurse without end. Y and Angle are references passed straight on, so the base
// method fills the caller's variables.
void tVornC3_B::RoofAt(double X, double& Y, double& Angle) { tVornSec_X::RoofAt(X, Y, Angle); }
void tVornC3_B::SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) {
  // The five arguments go on in the order received. All four results are doubles, so swapping left
  // and right here would still compile.
  tVornSec_X::SidesAt(Y, XLeft, XRight, AngLeft, AngRight);
}
void tVornC3_A::DrawLining() {}
void tVornC3_A::DrawBolts() {}

void tVornARC_B::DrawExcavationOutline() {}
void tVornARC_A::DrawLining() {}
void tVornARC_A::DrawBolts() {}

void tVornTV_B::DrawExcavationOutline() {}
void tVornTV_B::RoofAt(double X, double& Y, double& Angle) { tVornSec_X::RoofAt(X, Y, Angle); }
void tVornTV_B::SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) {
  // The base method assigns all four results, so nothing has to be preset here.
  tVornSec_X::SidesAt(Y, XLeft, XRight, AngLeft, AngRight);
}
void tVornTV_A::DrawLining() {}
void tVornTV_A::DrawBolts() {}

void tVornArch_U::DrawMainSupport() {}
void tVornArch_U::SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) {
  // Only the height is an input; the other four are references that the base call writes.
  tVornSec_X::SidesAt(Y, XLeft, XRight, AngLeft, AngRight);
}
void tVornSMC_U::DrawExcavationOutline() {}
void tVornC3_U::DrawExcavationOutline() {}
void tVornC3_U::DrawInnerDimensions() {}
void tVornC3_U::RoofAt(double X, double& Y, double& Angle) { tVornSec_X::RoofAt(X, Y, Angle); }

void tVornTX_I::RoofAt(double X, double& Y, double& Angle) { tVornSec_X::RoofAt(X, Y, Angle); }
// X and Y change roles between the two queries: RoofAt takes an offset and returns a height, while
// SidesAt takes a height and returns two offsets.
void tVornTX_I::SidesAt(double Y, double& XLeft, double& XRight, double& AngLeft, double& AngRight) {
  tVornSec_X::SidesAt(Y, XLeft, XRight, AngLeft, AngRight);
}
void tVornTX_I::DrawTrapezoidOutline() {}
void tVornTX_I::DrawIBeamSet() {}
