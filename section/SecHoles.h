#pragma once
// Blast-hole rings and cut holes on the section records.
//
// The dialog reads its ring and cut edits into gHolePara and calls these; it
// then shows the results (spacings, cut angles) from the record.

#include <array>
#include <string>

// The numbers the drawing of the blast-hole layout writes beside the holes
// of one group: First to Last (no holes: Count 0).
struct THoleNumbers {
  int First = 0, Count = 0;
  int Last() const { return First + Count - 1; }
  bool operator==(const THoleNumbers&) const = default;
};
// The groups in the drawing's one run of numbers: the centre hole (none
// while it is not drawn), the cut holes, then rings 4 to 1, each ring its
// right wall upwards, its roof from right to left, its left wall downwards
// and its floor from left to right.  Ring 1's floor ends with its two
// corners, right then left.
struct TDrawnHoleNumbers {
  THoleNumbers Centre, Cut;
  std::array<std::array<THoleNumbers, 4>, 4> Ring{};  // [ring - 1][THoleSide]
};

// Default distance of rings 1..4 from the contour, and the default spacing.
inline constexpr std::array<int, 4> kRingDefaultToB = {200, 500, 800, 1100};
inline constexpr int kRingDefaultSpacing = 300;

// Recomputes all four rings from their distances ToB and counts Holes: the
// corner points RingPt of gSecPara, the top data Top, RingArcAng (kinds 7, 8)
// and the spacings Dist.  A count that is negative or beyond kMaxCount, a
// distance beyond the design limit (kernel/VORNComm.h), corner angles that
// admit no ring, or a ring that comes out not finite, are reported in one
// message and leave the layout as it was.
bool CalcuTop();
// The same without the message: false with the refusal's text in Refusal
// (empty without a support kind).
bool LayOutRings(std::string& Refusal);

// The ring defaults after a model is loaded: distances 200, 500, 800, 1100,
// spacings 300, and counts from the section's top, wall and floor lengths;
// then the layout (CalcuTop).
void SetRingDefaults();

// From CutW, HorSpace, CutDeep, CutH, VerSpace and BtmVerAng of gHolePara:
// the horizontal angle HorAng and the top vertical angle TopVerAng.  A bottom
// vertical angle of 0 (its tangent divides), or an input beyond the design
// limits, is reported and leaves both.
bool CalcuCut();

// The cut pattern of button spdCutN (N = 0..9): spdCut1..9 give 0..8,
// spdCut0 gives 9.
int CutPatternOfButton(int N);

// The defaults a pattern button puts into the cut edits.
struct TCutDefaults {
  int CutH = 0;  // height, or the hole distance of patterns 0 and 1
  int CutW = 0;
  bool HoleDistance = false;  // patterns 0, 1: the height edit is the hole distance ("眼距")
};
TCutDefaults CutPatternDefaults(int pattern);

// A pattern button on the record: CutKind and the pattern's defaults (CutH,
// CutW, CutHoleDist, HorSpace = CutW, VerSpace = 0 for patterns 0 and 1, else
// CutH), then CalcuCut.
bool ApplyCutPattern(int pattern);
