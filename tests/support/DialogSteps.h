#pragma once
// Steps through the design dialogs that several tests take alike, as a user
// takes them.

#include <gtest/gtest.h>

#include <utility>

#include "incline/XmJcd.h"
#include "junction/pmJCD.h"
#include "section/SecPara.h"
#include "section/suprtdlg.h"

namespace testing_support {

// The plane junction's wall heights for its size table, and the full heights
// of a semicircular arch taken from its page 大断面.
inline void GiveWallHeights(TDlgPmJcd& d) {
  d.edtWallH1.UserSetText("1500");
  d.EdtWallH2.UserSetText("1500");
  d.EdtWallH3.UserSetText("1400");
  d.EdtWallHTn.UserSetText("1800");
  d.LargeSection.btnGetB.UserClick();
  d.LargeSection.spdSMC.UserClick();
}

// The section of the kind chosen and placed on a section sheet: clear of the
// title block, with stones and the track off the axis.
inline void PlaceSection(TDlgSupport& d, int kind) {
  d.cboSupport.UserSelect(kind - 1);
  EXPECT_EQ(gSecPara.SupKind, kind);
  d.edtTX.UserSetText("12000");  // clear of the title block
  d.edtTY.UserSetText("12000");
  d.edtStoneH0.UserSetText("200");
  d.edtTrackX.UserSetText("600");  // off the axis: the track has its centre line
}

// Each drawing of an inclined junction at 1:500 at a place of its own: the
// size table, the label's target and position, the gradient profile at 1:200
// and its elevation table.
inline void PlaceInclinedDrawings(TDlgXmjcd& d) {
  const std::pair<platform::TEdit*, const char*> positions[] = {
      {&d.edtDmX0, "135000"},    {&d.edtDmY0, "72000"},      {&d.Edit23, "40000"},
      {&d.Edit24, "26000"},      {&d.Edit25, "105000"},      {&d.Edit26, "35000"},
      {&d.edtUprightS02, "200"}, {&d.edtUprightX0, "5000"},  {&d.edtUprightY0, "125000"},
      {&d.edtUpTableX0, "5000"}, {&d.edtUpTableY0, "52000"}};
  for (const auto& [edit, text] : positions) edit->UserSetText(text);
}

}  // namespace testing_support
