#pragma once
// What the section drawing classes compute alike in several of their units:
// the geometry of a yielding U-steel set, from gSecPara.

#include "kernel/VORNComm.h"
#include "section/SecPara.h"

// Whether a row of marks every Step over Length may be drawn: the step must
// advance, and the row must stay within the design's counts (a spacing typed
// as 0.001 would otherwise draw for hours).
inline bool RowFits(double Length, double Step) { return Step > 0 && Length / Step <= kMaxCount; }

// A U-steel set of n = UISec pieces (3, 4 or 5): two legs standing on their
// sockets, each ending in an arc of the side radius R2 about the side-arc
// centre lowered to the leg top, and n - 2 crown pieces of radius R1 + t
// about Cen1 lowered likewise.  Neighbouring pieces overlap by UC and nest a
// quarter steel height t into each other; the second of four pieces and the
// middle one of five stand t higher than the others.
struct TUSteelSet {
  int n = 0;
  double t = 0;   // nesting offset, Az / 4
  double s = 0;   // central angle of one crown piece
  double Rc = 0;  // radius of the crown pieces' inner face
  double crownLap = 0;  // half the overlap UC as an angle on the crown (UC / 2 R1)
  double legLap = 0;    // ... on the legs' arcs (UC / 2 R2)
  double e = 0;   // top of the right leg's straight part
  double eL = 0;  // top of the left leg's straight part (H30 for four pieces)
  double yC = 0;  // height of the centre of the lower crown pieces

  // Centre height of crown piece j (1 .. n - 2).
  double PieceCentreY(int j) const { return j == 2 ? yC + t : yC; }
};
// The set of gSecPara's values.  A number of pieces outside 3 to 5 (which
// the draw command refuses while the main support is drawn) is taken as the
// nearest of them, so that the facilities still find a contour.
TUSteelSet USteelSet(const TSecPara& p);
