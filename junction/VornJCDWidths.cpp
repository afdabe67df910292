// The characteristic widths and arch heights of a junction's large sections,
// written into the design state and, through the hooks, into the page "大断面"
// of the junction dialog that is the active window.

#include "junction/VornJCD.h"
#include "kernel/VornHooks.h"

// ------------------------------------------------- large-section widths

void tVornJcd00::GetWidths(tVornJcd00* J) {
  const tPoint T = gPointT, W = gPointW, M = gPointM;
  if (!jcd::TwoSided(J->JcdKind())) gWidthTN = J->C1 + T.y;
  gWidthTW = Dist(T, W);
  gWidthTM = Dist(T, M);
  gWidthTMW = gWidthTM + M.y - W.y;
  gHooks.ShowActiveLargeSectionWidths();
}

void tVornJcd00::GetArchHeights() { gHooks.ShowActiveArchHeights(); }
