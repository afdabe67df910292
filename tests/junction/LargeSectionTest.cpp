// The page 大断面 of the plane-junction dialog: widths from the layout, the
// heights of a semicircular or a three-centred arch, the wall and full
// heights the page keeps equal with the page 表格, and the section it hands
// to the section dialog.

#include "PmJcdTestSupport.h"

namespace {

class LargeSectionTest : public PmJcdDialogTest {
 protected:
  // Kind 9 with R 20000, the walls typed on the page 表格.
  void SetUp() override {
    PmJcdDialogTest::SetUp();
    Choose(9);
    dlg->edtWallH1.UserSetText("1500");
    dlg->EdtWallH2.UserSetText("1500");
    dlg->EdtWallH3.UserSetText("1400");
    dlg->EdtWallHTn.UserSetText("1800");
  }
  TLargeSectionPage& page() { return dlg->LargeSection; }
};

TEST_F(LargeSectionTest, TheWallHeightsOfBothPagesAreOne) {
  EXPECT_EQ(page().edtWallH10.Text(), "1500");
  EXPECT_EQ(page().edtWallHTn0.Text(), "1800");
  EXPECT_EQ(gWallH3, 1400);
  // Each roadway's full height follows its wall over its width.
  EXPECT_EQ(page().edtWholeH10.Text(), "2900");
  EXPECT_EQ(dlg->edtWholeH1.Text(), "2900");
  EXPECT_EQ(gFullH1, 2900);
  page().edtWallH30.UserSetText("1300");
  EXPECT_EQ(dlg->EdtWallH3.Text(), "1300");
  EXPECT_EQ(page().edtWholeH30.Text(), "2600");
  EXPECT_EQ(dlg->edtWholeH3.Text(), "2600");
  // Before the widths are taken, the large sections' wall derives nothing.
  EXPECT_EQ(page().edtTW_H.Text(), "待计算");
}

TEST_F(LargeSectionTest, WidthsThenSemicircularHeightsThenATypedHeight) {
  page().btnGetB.UserClick();
  EXPECT_EQ(page().edtTN_w.Text(), "5541");
  EXPECT_EQ(page().edtTW_w.Text(), "5696");
  EXPECT_EQ(page().edtTMW_w.Text(), "5900");
  EXPECT_EQ(page().edtTW_W1.Text(), "5696");
  EXPECT_EQ(page().edtB11.Text(), "2800");
  EXPECT_TRUE(gWidthsTaken);
  EXPECT_TRUE(gPmJcdWidthsTaken);
  EXPECT_FALSE(gXmJcdWidthsTaken);

  page().spdSMC.UserClick();
  EXPECT_TRUE(gHeightsTaken);
  EXPECT_EQ(page().edtWholeH10.Text(), "2900");
  EXPECT_EQ(page().edtWholeH30.Text(), "2700");
  EXPECT_EQ(page().edtTW_H.Text(), "4648");
  EXPECT_EQ(page().edtTMW_H.Text(), "4648");
  EXPECT_EQ(dlg->edtWholeHTw.Text(), "4648");
  // TN's height follows the junction from roadway 1's rise to TW's.
  EXPECT_EQ(page().edtTN_H.Text(), "4569");
  EXPECT_EQ(gFullHTW, 4648);
  EXPECT_EQ(gFullHTN, 4569);
  EXPECT_FALSE(page().edtTW_H.Enabled());
  EXPECT_FALSE(dlg->edtWholeHTw.Enabled());
  EXPECT_EQ(page().edtTW_H.Color(), platform::clSilver);
  EXPECT_TRUE(page().BitBtn1.Focused());
  // Up, then down again: the heights of the widths, TW's unchanged, so TN's
  // is its own half-width above the wall.
  page().spdSMC.UserClick();
  EXPECT_FALSE(page().spdSMC.Down());
  page().spdSMC.UserClick();
  EXPECT_EQ(page().edtTN_H.Text(), "4570");

  page().edtWholeHtw0.UserSetText("4700");
  EXPECT_EQ(page().edtTN_H.Text(), "4618");
  EXPECT_EQ(page().edtTW_H.Text(), "4700");
  EXPECT_EQ(dlg->edtWholeHTw.Text(), "4700");
  EXPECT_EQ(gFullHTW, 4700);
  // Not a full height: nothing else changes.
  for (const char* typed : {"999", "1000", "47a0", ""}) {
    page().edtWholeHtw0.UserSetText(typed);
    EXPECT_EQ(page().edtTW_H.Text(), "4700") << typed;
    EXPECT_EQ(gFullHTW, 4700) << typed;
  }
  page().edtWholeH10.UserSetText("999");
  EXPECT_EQ(dlg->edtWholeH1.Text(), "2900");
  EXPECT_EQ(gFullH1, 2900);

  // The large sections' wall raised: their heights follow.
  dlg->EdtWallHTn.UserSetText("1900");
  EXPECT_EQ(page().edtTW_H.Text(), "4748");
  EXPECT_EQ(page().edtTMW_H.Text(), "4748");
}

TEST_F(LargeSectionTest, AThreeCentredArchOpensTheHeightAndBackLocksIt) {
  page().btnGetB.UserClick();
  page().spdSMC.UserClick();
  dialogs.expect("请修改最大断面全高");
  page().spdC3.UserClick();
  EXPECT_TRUE(page().rdoC3.Checked());
  EXPECT_FALSE(page().spdSMC.Down());
  EXPECT_TRUE(page().edtTW_H.Enabled());
  EXPECT_TRUE(dlg->edtWholeHTw.Enabled());
  EXPECT_EQ(page().edtTW_H.Color(), platform::clWhite);
  EXPECT_TRUE(page().edtTW_H.Focused());
  page().edtTW_H.UserSetText("4200");
  EXPECT_EQ(page().edtWholeHtw0.Text(), "4200");
  EXPECT_EQ(gFullHTW, 4200);
  // No arch heights are derived for a three-centred arch.
  tVornJcd00::GetArchHeights();
  EXPECT_EQ(page().edtTW_H.Text(), "4200");

  page().spdC3.UserClick();  // up again: a semicircular arch
  EXPECT_TRUE(page().rdoSMC.Checked());
  EXPECT_EQ(page().edtTW_H.Text(), "4648");
  EXPECT_FALSE(page().edtTW_H.Enabled());
}

// A layout that cannot be laid out takes no widths: the flags stay clear.
TEST_F(LargeSectionTest, ARefusedLayoutTakesNoWidths) {
  dlg->cboGX.UserSelect(2);  // a turnout the table lacks
  dialogs.expect("道岔表中没有此型号，不能计算交岔点！");
  page().btnGetB.UserClick();
  EXPECT_EQ(page().edtTN_w.Text(), "");
  EXPECT_FALSE(gPmJcdWidthsTaken);
  EXPECT_FALSE(gWidthsTaken);
}

// The large sections' widths of the two-sided layouts are measured across
// both roadways by their layout; the others' from roadway 1's right-hand
// wall.  Kind 15's roadway 1 holds both tracks.
TEST_F(LargeSectionTest, EachLayoutKeepsTheTnWidthItMeasures) {
  for (int kind = okVornPmJcd1; kind <= okVornPmJcd8; ++kind) {
    SCOPED_TRACE(kind);
    Choose(kind);
    page().btnGetB.UserClick();
    ASSERT_NE(gCurrentObject, nullptr);
    const auto& j = dynamic_cast<const tVornJcd00&>(*gCurrentObject);
    const double tn = jcd::TwoSided(kind) ? gPointT.y - gPointN.y : j.C1 + gPointT.y;
    EXPECT_EQ(page().edtTN_w.Text(), RoundText(tn));
    if (kind == okVornPmJcd7) {
      EXPECT_EQ(page().edtB11.Text(), IntToText(gWidthC1 + gWidthD1 + gTrackXm1));
    }
  }
}

struct HandOverCase {
  const char* name;
  platform::TRadioButton TLargeSectionPage::*choice;
  const char *height, *width, *cos2, *cos3;
  friend void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }
};

class HandOver : public LargeSectionTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, TheChosenSectionWithHowObliquelyItCutsRoadwaysTwoAndThree) {
  const HandOverCase& c = GetParam();
  page().btnGetB.UserClick();
  page().spdSMC.UserClick();
  (page().*c.choice).UserClick();
  const auto section = page().HandOver();
  ASSERT_TRUE(section);
  EXPECT_EQ(section->SupportIndex, 1);
  EXPECT_EQ(section->ModelIndex, 5);
  using W = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(section->Writes, (W{{"edtH1", c.height},
                                {"edtB1", c.width},
                                {"edtCosB2", c.cos2},
                                {"edtCosB3", c.cos3},
                                {"edtB21", "2800"},
                                {"edtWallH21", "1500"},
                                {"edtWholeH21", "2900"},
                                {"edtB31", "2600"},
                                {"edtWallH31", "1400"},
                                {"edtWholeH31", "2700"},
                                {"edtHaunchY", "1800"},
                                {"edtAz", IntToText(gSupportZj)}}));
}

INSTANTIATE_TEST_SUITE_P(
    Sections, HandOver,
    ::testing::Values(HandOverCase{"TW", &TLargeSectionPage::rdoTW, "4648", "5696", "0.973", "0.956"},
                      HandOverCase{"TN", &TLargeSectionPage::rdoTN, "4569", "5541", "1.000", "0.862"},
                      HandOverCase{"TMW", &TLargeSectionPage::rdoTMW, "4648", "5900", "1.000", "1.000"}),
    testing_support::CaseName());

TEST_F(LargeSectionTest, AThreeCentredArchHandsItsWallHeightToo) {
  page().btnGetB.UserClick();
  dialogs.expect("请修改最大断面全高");
  page().spdC3.UserClick();
  page().edtTW_H.UserSetText("4300");
  page().rdoTN.UserClick();
  EXPECT_FALSE(page().rdoTW.Checked());
  EXPECT_FALSE(page().rdoTMW.Checked());
  const auto section = page().HandOver();
  ASSERT_TRUE(section);
  EXPECT_EQ(section->SupportIndex, 4);
  ASSERT_FALSE(section->Writes.empty());
  EXPECT_EQ(section->Writes.front(), (std::pair<std::string, std::string>{"edtH30", "1800"}));
}

// Until its width and height are taken the section is not handed over: the
// message, and the dialog stays.
TEST_F(LargeSectionTest, ASectionNotYetWorkedOutIsNotHandedOver) {
  EXPECT_FALSE(page().HandOver());
  dialogs.expect("尚未取得巷道宽、高参数!");
  page().BitBtn1.UserClick();
  EXPECT_TRUE(dlg->Visible());
  page().btnGetB.UserClick();  // widths, heights still to come
  EXPECT_FALSE(page().HandOver());
}

}  // namespace
