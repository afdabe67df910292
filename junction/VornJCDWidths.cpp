// The characteristic widths and arch heights of a junction's large sections,
// written into the page "大断面" of the junction dialog that is the active
// window.

#include "junction/LargeSection.h"
#include "junction/VornJCD.h"

// ------------------------------------------------- large-section widths

void tVornJcd00::GetWidths(tVornJcd00* J) {
  const tPoint T = gPointT, W = gPointW, M = gPointM;
  if (!jcd::TwoSided(J->JcdKind())) gWidthTN = J->C1 + T.y;
  gWidthTW = Dist(T, W);
  gWidthTM = Dist(T, M);
  gWidthTMW = gWidthTM + M.y - W.y;
  if (TLargeSectionPage* page = TLargeSectionPage::Active()) page->ShowWidths();
}

void tVornJcd00::GetArchHeights() {
  if (TLargeSectionPage* page = TLargeSectionPage::Active()) page->ShowArchHeights();
}
