// The inclined-junction dialog in the running program: its menu item, the
// six point picks coming back to it, a large section handed to the section
// dialog, and an elevation table sent to AutoCAD with its Chinese texts.
#include "ShellFixture.h"

#include <cmath>
#include <ostream>

#include "incline/XmJcd.h"
#include "junction/VornArcDialog.h"
#include "junction/VornTunl.h"
#include "support/CaseNames.h"

using platform::MsgResult;

namespace {

TEST_F(Shell, TheMenuItemShowsTheInclinedJunctionDialogWithItsHelp) {
  gObjectKind = okVornSupport;
  gFormMain->itmXmJCD.Click();
  EXPECT_TRUE(gDlgXmjcd->Visible());
  EXPECT_EQ(gDlgXmjcd->PageControl1.ActivePage(), &gDlgXmjcd->TabSheet1);
  EXPECT_EQ(gObjectKind, okVornXmJcd4);
  EXPECT_EQ(gFormMain->ClientHeight(), TFormMain::kCollapsedHeight);
  // Made once at start-up, after the straight-roadway dialog and before the
  // curve's, with the help text shipped.
  const auto& forms = platform::Forms();
  const auto at = [&](const platform::TForm* f) { return std::find(forms.begin(), forms.end(), f) - forms.begin(); };
  EXPECT_EQ(at(gDlgXmjcd), at(gDlgStTunnel) + 1);
  EXPECT_EQ(at(gFrmARC), at(gDlgXmjcd) + 1);
  ASSERT_FALSE(gDlgXmjcd->RichEdit1.Lines().list().empty());
  EXPECT_EQ(gDlgXmjcd->RichEdit1.Lines()[0], "斜面交岔点设计的工作顺序");
  EXPECT_TRUE(dialogs.shown().empty());
}

struct PickCase {
  const char* name;
  platform::TSpeedButton& (*button)(TDlgXmjcd&);
  platform::TEdit& (*x)(TDlgXmjcd&);
  platform::TEdit& (*y)(TDlgXmjcd&);
  friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
};

class InclinedPick : public Shell, public ::testing::WithParamInterface<PickCase> {};

// A pick gives way to the picture and comes back to this dialog with the
// point in the button's two edits.
TEST_P(InclinedPick, ComesBackWithThePoint) {
  const PickCase& c = GetParam();
  ShowScreenForm();
  gFormScrn->Image1.setBounds(2, 2, 1681, 600);  // 3.8 pixels per sheet mm
  Connect(gFormMain->spdScrn);
  gDlgFram->OKBtn.UserClick();
  gFormMain->itmXmJCD.Click();
  c.button(*gDlgXmjcd).UserClick();
  EXPECT_FALSE(gDlgXmjcd->Visible());
  dialogs.expect("Mx=500.000  MY=0.000\r满意这个点吗？", MsgResult::Yes);
  gFormScrn->Image1.UserMouseDown(platform::TMouseButton::mbLeft, 0,
                                  static_cast<int>(std::lround(gDevFrameOrigin.x)) + 19,
                                  static_cast<int>(std::lround(gDevFrameOrigin.y)));
  EXPECT_TRUE(gDlgXmjcd->Visible());
  EXPECT_EQ(c.x(*gDlgXmjcd).Text(), "500.000");
  EXPECT_EQ(c.y(*gDlgXmjcd).Text(), "0.000");
}

#define XM_BUTTON(name) [](TDlgXmjcd& d) -> platform::TSpeedButton& { return d.name; }
#define XM_EDIT(name) [](TDlgXmjcd& d) -> platform::TEdit& { return d.name; }
INSTANTIATE_TEST_SUITE_P(
    Buttons, InclinedPick,
    ::testing::Values(
        PickCase{"InsertionPoint", XM_BUTTON(SpeedButton7), XM_EDIT(edtX0), XM_EDIT(edtY0)},
        PickCase{"SizeTable", XM_BUTTON(SpeedButton16), XM_EDIT(edtDmX0), XM_EDIT(edtDmY0)},
        PickCase{"LabelTarget", XM_BUTTON(SpeedButton9), XM_EDIT(Edit23), XM_EDIT(Edit24)},
        PickCase{"LabelPosition", XM_BUTTON(SpeedButton13), XM_EDIT(Edit25), XM_EDIT(Edit26)},
        PickCase{"Profile", XM_BUTTON(SpeedButton19), XM_EDIT(edtUprightX0), XM_EDIT(edtUprightY0)},
        PickCase{"ElevationTable", XM_BUTTON(SpeedButton21), XM_EDIT(edtUpTableX0), XM_EDIT(edtUpTableY0)}),
    testing_support::CaseName());
#undef XM_BUTTON
#undef XM_EDIT

// Kind 19 on a recording device, its large sections taken for a
// semicircular arch.
class InclinedInProgram : public Shell {
 protected:
  void SetUp() override {
    Shell::SetUp();
    ConnectRecordingDevice();
    gDlgFram->OKBtn.UserClick();
    gFormMain->itmXmJCD.Click();
    TDlgXmjcd& d = *gDlgXmjcd;
    d.rdoXmJcd.UserSelect(2);
    d.Edtzj.UserSetText("140");
    d.LargeSection.btnGetB.UserClick();
    d.LargeSection.spdSMC.UserClick();
  }
};

// The hand-over of the shared page takes this dialog's junction support as
// the section's shotcrete thickness.
TEST_F(InclinedInProgram, TheLargeSectionGoesToTheSectionDialog) {
  TLargeSectionPage& page = gDlgXmjcd->LargeSection;
  page.BitBtn1.UserClick();
  EXPECT_FALSE(gDlgXmjcd->Visible());
  EXPECT_TRUE(gDlgSupport->Visible());
  EXPECT_EQ(gDlgSupport->cboSupport.Text(), "半圆拱锚喷支护");
  auto* az = dynamic_cast<platform::TEdit*>(gDlgSupport->FindControl("edtAz"));
  ASSERT_NE(az, nullptr);
  EXPECT_EQ(az->Text(), "140");
  EXPECT_EQ(gSecPara.B1, EditInt(page.edtTW_w));
  EXPECT_TRUE(dialogs.shown().empty());
}

// On AutoCAD the dialog gives way and the table's Chinese headings go out
// as one batch at the end of the drawing.
TEST_F(Shell, OnAutoCadTheElevationTableEndsWithItsChineseTexts) {
  dialogs.expect("向AutoCAD发送图件？");
  Connect(gFormMain->spdACAD);
  gDlgFram->rdoTitle.UserSelect(1);
  gDlgFram->OKBtn.UserClick();
  gFormMain->itmXmJCD.Click();
  link.Clear();
  dialogs.expect("要把坡度表存入数据库吗!", MsgResult::Cancel);
  gDlgXmjcd->SpeedButton22.UserClick();
  dialogs.verifyDone();
  EXPECT_FALSE(gDlgXmjcd->Visible());
  ASSERT_EQ(link.loads.size(), 1u);
  EXPECT_NE(link.loads[0].source.find("测点号"), std::string::npos) << link.loads[0].source;
  EXPECT_FALSE(gWhzOpen);
}

}  // namespace
