// The plane-junction dialog in the running program: its menu item, a point
// pick coming back to it, and a large section handed to the section dialog.
#include "ShellFixture.h"

#include <cmath>

#include "junction/pmJCD.h"
#include "support/DialogSteps.h"

using platform::MsgResult;

namespace {

TEST_F(Shell, TheMenuItemShowsThePlaneJunctionDialogAtItsTables) {
  gObjectKind = okVornSupport;
  gFormMain->itmPmJcd.Click();
  EXPECT_TRUE(gDlgPmJcd->Visible());
  EXPECT_EQ(gDlgPmJcd->PageControl1.ActivePage(), &gDlgPmJcd->TabSheet3);
  EXPECT_EQ(gObjectKind, okVornPmJcd1);
  EXPECT_EQ(gFormMain->ClientHeight(), TFormMain::kCollapsedHeight);
  // Made once at start-up, after the section dialog, with its standard values.
  const auto& forms = platform::Forms();
  const auto at = [&](const platform::TForm* f) { return std::find(forms.begin(), forms.end(), f) - forms.begin(); };
  EXPECT_GT(at(gDlgPmJcd), at(gDlgSupport));
  EXPECT_EQ(gDlgPmJcd->edtC1.Text(), "1300");
  EXPECT_EQ(gDlgPmJcd->edtbate.Text(), FixText(RadToDeg(gBeta)));
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Shell, APickReturnsToThePlaneJunctionDialog) {
  ShowScreenForm();
  gFormScrn->Image1.setBounds(2, 2, 1681, 600);
  Connect(gFormMain->spdScrn);
  gDlgFram->OKBtn.UserClick();
  gFormMain->itmPmJcd.Click();
  gDlgPmJcd->SpeedButton5.UserClick();  // the label's position
  EXPECT_FALSE(gDlgPmJcd->Visible());
  dialogs.expect("Mx=500.000  MY=0.000\r满意这个点吗？", MsgResult::Yes);
  gFormScrn->Image1.UserMouseDown(platform::TMouseButton::mbLeft, 0,
                                  static_cast<int>(std::lround(gDevFrameOrigin.x)) + 19,
                                  static_cast<int>(std::lround(gDevFrameOrigin.y)));
  EXPECT_TRUE(gDlgPmJcd->Visible());
  EXPECT_EQ(gDlgPmJcd->Edit5.Text(), "500.000");
}

// The hand-over: the junction dialog gives way to the section dialog, which
// has the kind, the model and every value of the section chosen.
class HandOver : public Shell {
 protected:
  void SetUp() override {
    Shell::SetUp();
    ConnectRecordingDevice();
    gDlgFram->OKBtn.UserClick();
    gFormMain->itmPmJcd.Click();
    TDlgPmJcd& d = *gDlgPmJcd;
    d.edtVR.UserSetText("20000");
    CalcBranchAngle(d.edtbate);
    testing_support::GiveWallHeights(d);
  }
  std::string Text(const char* name) {
    auto* e = dynamic_cast<platform::TEdit*>(gDlgSupport->FindControl(name));
    EXPECT_NE(e, nullptr) << name;
    return e ? e->Text() : std::string();
  }
};

TEST_F(HandOver, TheSemicircularTwSectionGoesToTheSectionDialog) {
  TLargeSectionPage& page = gDlgPmJcd->LargeSection;
  const auto section = page.HandOver();
  ASSERT_TRUE(section);
  page.BitBtn1.UserClick();
  EXPECT_FALSE(gDlgPmJcd->Visible());
  EXPECT_TRUE(gDlgSupport->Visible());
  EXPECT_EQ(gObjectKind, okVornSupport);
  EXPECT_EQ(gDlgSupport->cboSupport.ItemIndex(), 1);
  EXPECT_EQ(gDlgSupport->cboSupport.Text(), "半圆拱锚喷支护");
  EXPECT_EQ(gDlgSupport->cboMdl.ItemIndex(), 5);
  EXPECT_EQ(gSecPara.SupKind, 2);
  // Every write names an edit of the section dialog and is shown there.
  for (const auto& [name, text] : section->Writes) EXPECT_EQ(Text(name.c_str()), text) << name;
  // ... through their change handlers, into the section.
  EXPECT_EQ(gSecPara.B1, EditInt(page.edtTW_w));
  EXPECT_EQ(gSecPara.H1, EditInt(page.edtTW_H));
  EXPECT_EQ(gHaunchY, 1800);
  EXPECT_TRUE(dialogs.shown().empty());
}

// A three-centred arch, and a kind with fewer than six models: its last.
TEST_F(HandOver, AThreeCentredArchOfAKindWithFewModelsTakesItsLast) {
  dir.write("C3_A.mdl", "三心拱锚喷支护\r\ndata:\r\nCA2824 2400 1700 2800 150 150 100 1 1800 800\r\n"
                        "CA3026 2600 1600 3000 150 150 100 1 1800 800\r\n"
                        "CA3628 2800 1900 3600 200 200 100 1 2000 800\r\n");
  TLargeSectionPage& page = gDlgPmJcd->LargeSection;
  dialogs.expect("请修改最大断面全高");
  page.spdC3.UserClick();
  page.edtTW_H.UserSetText("4300");
  page.BitBtn1.UserClick();
  EXPECT_EQ(gDlgSupport->cboSupport.ItemIndex(), 4);
  EXPECT_EQ(gDlgSupport->cboMdl.ItemIndex(), 2);
  EXPECT_EQ(gDlgSupport->cboMdl.Text(), "CA3628");
  EXPECT_EQ(Text("edtH30"), "1800");
  EXPECT_EQ(Text("edtH1"), "4300");
  EXPECT_EQ(gSecPara.H30, 1800);
}

}  // namespace
