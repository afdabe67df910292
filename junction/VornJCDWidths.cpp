// The characteristic widths and arch heights of a junction's large sections,
// written into the 大断面 page of the plane-junction dialog.

#include "junction/VornJCD.h"
#include "junction/pmJCD.h"
#include "platform/Forms.h"

// ------------------------------------------------- large-section widths

void tVornJcd00::GetWidths(tVornJcd00* J) {
  const tPoint T = gPointT, W = gPointW, M = gPointM;
  gWidthTN = J->C1 + T.y;
  gWidthTW = Dist(T, W);
  gWidthTM = Dist(T, M);
  gWidthTMW = gWidthTM + M.y - W.y;
  // The inclined-junction dialog writes its own page when it is active.
  TDlgPmJcd* dlg = gDlgPmJcd;
  if (!dlg || !dlg->Active()) return;
  dlg->edtTN_w.setText(RoundText(gWidthTN));
  dlg->edtTW_w.setText(RoundText(gWidthTW));
  dlg->edtTMW_w.setText(RoundText(gWidthTMW));
  dlg->edtB11.setText(RoundText(gWidthB1));
  dlg->edtB21.setText(RoundText(gWidthB2));
  dlg->edtB31.setText(RoundText(gWidthB3));
  dlg->edtTW_W1.setText(RoundText(gWidthTW));
}

void tVornJcd00::GetArchHeights() {
  TDlgPmJcd* dlg = gDlgPmJcd;
  if (!dlg || !dlg->Active() || !dlg->rdoSMC.Checked()) return;
  dlg->edtTN_H.setText(RoundText(gWidthTN / 2 + gWallHTn));
  dlg->edtTW_H.setText(RoundText(gWidthTW / 2 + gWallHTn));
  dlg->edtTMW_H.setText(dlg->edtTW_H.Text());
  dlg->edtWholeH10.setText(RoundText(gWidthB1 / 2.0 + gWallH1));
  dlg->edtWholeH20.setText(RoundText(gWidthB2 / 2.0 + gWallH2));
  dlg->edtWholeH30.setText(RoundText(gWidthB3 / 2.0 + gWallH3));
  dlg->edtWholeHtw0.setText(dlg->edtTW_H.Text());
}
