#pragma once
// Section geometry and quantities: the two arch routines and CalcuSec, which
// turns the input fields of gSecPara into the contours, areas, perimeters,
// lengths and counts of the current support kind.

#include <optional>
#include <string>

#include "kernel/VORNComm.h"
#include "section/SecPara.h"

// Segmental arch of width B, full height H (floor to crown) and wall height h.
struct TArcResult {
  double Rise = 0;
  tPoint Cen;        // arc centre (0, H - R)
  double R = 0;      // radius
  double Angle = 0;  // central angle
  double Perim = 0;  // arc plus both walls
  double Area = 0;
};
TArcResult CalcuArc(double B, double H, double h);

// Three-centred arch of width B, full height H and wall height h.  Mode 'A'
// takes the crown angle from the rise ratio; mode 'U' takes the given one.
struct TC3Result {
  double CrownAngle = 0;  // given (mode 'U') or computed (mode 'A')
  double Rise = 0;
  double SideAngle = 0;   // central angle of each side arc
  double R = 0;           // crown radius
  double r = 0;           // side-arc radius
  tPoint Cen;             // crown centre (0, H - R)
  double SideX = 0;       // B/2 - r: x of the right side-arc centre
  double SideY = 0;       // h: its y
  double Perim = 0;       // arcs plus both walls
  double Area = 0;
};
// Empty for a mode other than 'A' and 'U', and in mode 'U' for a crown angle
// that closes no arch (the crown radius would be infinite).
std::optional<TC3Result> CalcuC3(char Mode, double B, double H, double h, double CrownAngle);

// Computes the section of gSecPara.SupKind into gSecPara and gSecPerim.  For
// the trapezoid kinds 9 and 10 the ballast thickness is the dialog's ballast
// edit read as an integer; pass it as BallastEdit (without it StoneH0 stays).
//
// The results are committed together: for an input that admits no section
// (a zero bolt spacing, a vertical roof, a steel set of fewer than three
// pieces, a leg lying flat on the floor, ...) one message names the input and
// every field keeps its previous value.  Returns whether the section was
// computed.
//
// Before it computes, every input the kind uses must be a finite number within
// the design limits (kernel/VORNComm.h: lengths kMaxSectionLength, angles a
// full turn); counts of bolts stop at kMaxCount; and every result must come
// out a finite number.  Each refusal is one message naming the input.
bool CalcuSec(std::optional<int> BallastEdit = std::nullopt);

// The computation of CalcuSec on a copy, without committing and without
// telling: the message of its refusal, or nothing when p holds the section.
std::optional<std::string> ComputeSection(TSecPara& p, double& perim,
                                          std::optional<int> BallastEdit = std::nullopt);

// The checks of the computation on a section as held, without computing it
// again: its inputs within their limits and above 0 where they must be, the
// arch above its walls, and its results finite and above 0.  The message of
// the first that fails, or nothing.
std::optional<std::string> SectionRefusal(const TSecPara& p, double perim);

// The number of pieces of a steel set: the last character of the model name
// as a digit, 0 when it is not one.
int PiecesOfModelName(const std::string& gbkName);
