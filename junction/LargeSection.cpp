#include "junction/LargeSection.h"

#include <algorithm>

#include "kernel/VORNComm.h"

TLargeSectionPage::TLargeSectionPage(platform::TWinControl& Parent) : TPanel(Parent, "pnlLargeSection") {
  for (platform::TGroupBox* g : {&grpRoad1, &grpRoad2, &grpRoad3, &grpLargest})
    g->setLayout(platform::TLayout::Grid, 2);
  for (platform::TPanel* p : {&pnlTW, &pnlTN, &pnlTMW, &pnlSteps}) p->setLayout(platform::TLayout::Row);
  grpArch.setLayout(platform::TLayout::Row);
  for (platform::TEdit* e : {&edtB11, &edtB21, &edtB31}) e->setReadOnly(true);
  rdoSMC.setHint("半圆拱巷道的高度尺寸自动算出");
  rdoC3.setHint("选择三心拱时,请修改相关巷道的高度尺寸");
  // The two arch buttons are toggles of one group that may both be up.
  spdSMC.setGroupIndex(1);
  spdC3.setGroupIndex(1);
  spdSMC.setAllowAllUp(true);
  spdC3.setHint("须修改最大断面的全高");
  BitBtn1.setHint("默认的支护方式是半圆拱\r当选择其它支护方式时应修改巷道高度");
  Pages().push_back(this);
}

TLargeSectionPage::~TLargeSectionPage() { std::erase(Pages(), this); }

std::vector<TLargeSectionPage*>& TLargeSectionPage::Pages() {
  static std::vector<TLargeSectionPage*> pages;
  return pages;
}

TLargeSectionPage* TLargeSectionPage::Active() {
  for (TLargeSectionPage* p : Pages())
    if (p->Form() && p->Form()->Active()) return p;
  return nullptr;
}

void TLargeSectionPage::ShowSectionWidths() {
  edtTN_w.setText(RoundText(gWidthTN));
  edtTW_w.setText(RoundText(gWidthTW));
  edtTMW_w.setText(RoundText(gWidthTMW));
}

void TLargeSectionPage::ShowWidths() {
  ShowSectionWidths();
  edtB11.setText(RoundText(gWidthB1));
  edtB21.setText(RoundText(gWidthB2));
  edtB31.setText(RoundText(gWidthB3));
  edtTW_W1.setText(RoundText(gWidthTW));
}

void TLargeSectionPage::ShowArchHeights() {
  if (!rdoSMC.Checked()) return;
  edtWholeH10.setText(RoundText(gWidthB1 / 2.0 + gWallH1));
  edtWholeH20.setText(RoundText(gWidthB2 / 2.0 + gWallH2));
  edtWholeH30.setText(RoundText(gWidthB3 / 2.0 + gWallH3));
  edtTN_H.setText(RoundText(gWidthTN / 2 + gWallHTn));
  edtTW_H.setText(RoundText(gWidthTW / 2 + gWallHTn));
  edtTMW_H.setText(edtTW_H.Text());
  edtWholeHtw0.setText(edtTW_H.Text());
}
