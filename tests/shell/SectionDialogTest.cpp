// The section design dialog in the program: the frame dialog's section fields
// it fills, the section table the frame then prints, the ditch areas, and the
// draw command on the printer and the screen.
#include "ShellFixture.h"

#include <algorithm>
#include <string>

#include "section/VornSupt.h"

namespace {

// The helpers reach the frame dialog's controls by name, while edits go through gDlgSupport. Most
// tests therefore change the section dialog and then read the result back from the frame, which
// shows that the values really crossed between the two forms.
class SectionDialog : public Shell {
 protected:
  static std::string Frame(const char* name) { return gDlgFram->FieldText(name); }
  static platform::TControl& FrameControl(const char* name) { return *gDlgFram->FindControl(name); }
  // Section kinds count from 1 and list entries from 0, so the list must keep the order of the
  // kind numbers.
  static void Choose(int kind) { gDlgSupport->cboSupport.UserSelect(kind - 1); }
  // The cast to a reference throws std::bad_cast if the named control is not an edit, so a wrong
  // name of that sort fails the test at once.
  static platform::TEdit& FrameEdit(const char* name) {
    return dynamic_cast<platform::TEdit&>(*gDlgFram->FindControl(name));
  }
  // The frame's support rows as (caption, value) pairs, F1 first.
  static std::vector<std::pair<std::string, std::string>> SupportRows() {
    // The first row stands apart because its caption is a label, lblF1; the captions of rows 2 to
    // 5 are themselves edits, edtF02 to edtF05.
    std::vector<std::pair<std::string, std::string>> rows{{Frame("lblF1"), Frame("edtF1")}};
    for (int i = 2; i <= 5; ++i) {
      const std::string n = std::to_string(i);
      rows.emplace_back(Frame(("edtF0" + n).c_str()), Frame(("edtF" + n).c_str()));
    }
    return rows;
  }
};

TEST_F(SectionDialog, StartUpSectionFillsTheFramesSectionPage) {
  const TDlgSupport& d = *gDlgSupport;
  EXPECT_EQ(Frame("EdtSupport0"), "三心拱锚喷支护");
  EXPECT_EQ(Frame("edtNetS0"), d.edtNetS.Text());
  EXPECT_EQ(Frame("edtGroS0"), d.edtGroS.Text());
  EXPECT_EQ(Frame("edtCp"), FixText(gSecPerim / 1000));
  EXPECT_EQ(Frame("edtR01"), "喷层厚度");
  EXPECT_EQ(Frame("edtFR1"), d.edtGroZ.Text());
  // CA3628: bolts 2000 long at 800 mm, the row's count from the perimeter.
  const std::string n = IntToText(gSecPara.UISec);
  // The bolt count is read from gSecPara instead of being written out, and the last row must agree
  // with it: bolts per metre are the count times 1000 over the 800 mm spacing.
  EXPECT_EQ(SupportRows(), (std::vector<std::pair<std::string, std::string>>{
                               {"锚杆间距", "800"},
                               {"锚深", "2000"},
                               {"锚杆排距", "800"},
                               {"锚杆排数", n},
                               {"每米锚杆数", FixText(gSecPara.UISec * 1000.0 / 800) + "根"}}));
  EXPECT_FALSE(FrameControl("edtF4").Enabled()) << "quantities are read-only";
  // The picture is loaded on the frame's page and copied into the dialog.
  const platform::Picture& pic = gDlgFram->imgSec_X.Picture();
  EXPECT_FALSE(pic.empty());
  EXPECT_EQ(d.imgSec_X1.Picture().width(), pic.width());
}

TEST_F(SectionDialog, TypedBoltCountGivesBoltsPerMetreWhileASpacingIsGiven) {
  Choose(skSMC_A);
  FrameEdit("edtF1").UserSetText("800");
  gDlgSupport->edtUISec.UserSetText("18");
  EXPECT_EQ(Frame("edtF4"), "18");
  // 18 bolts × 1000 / 800 mm = 22.5 per metre.
  EXPECT_EQ(Frame("edtF5"), "22.500根");
  // A value of 8 does not count as a spacing. Used as one, it would give 20 × 1000 / 8 = 2500
  // bolts per metre; the count row still follows the typed 20.
  FrameEdit("edtF1").UserSetText("8");
  gDlgSupport->edtUISec.UserSetText("20");
  EXPECT_EQ(Frame("edtF4"), "20");
  EXPECT_EQ(Frame("edtF5"), "22.500根") << "no spacing: the row stays";
}

TEST_F(SectionDialog, SteelSetRowsAndTheBeamLength) {
  Choose(skSMC_U);  // SU36-4: 29U, four pieces
  const TSecPara& s = gSecPara;
  EXPECT_EQ(Frame("edtR01"), "型钢+垫板厚");
  EXPECT_EQ(Frame("edtR02"), "右腿长");
  EXPECT_EQ(Frame("edtFR2"), RoundText(s.L2r));
  // Steel sets use the same five rows as the bolts, with other captions, so a change of kind has
  // to rewrite captions as well as values.
  EXPECT_EQ(SupportRows(), (std::vector<std::pair<std::string, std::string>>{{"棚  距", "1000"},
                                                                               {"型钢号", "29U"},
                                                                               {"型钢节数", "4节"},
                                                                               {"梁长", RoundText(s.L1)},
                                                                               {"左腿长", RoundText(s.L2l)}}));
  gDlgSupport->cboUI.UserSelect(0);
  EXPECT_EQ(Frame("edtF2"), "18U");
  // The trapezoid sets take a typed beam length into the frame's row.
  Choose(skTF_I);
  gDlgSupport->edtL1.UserSetText("2650");
  EXPECT_EQ(Frame("edtF04"), "梁长");
  EXPECT_EQ(Frame("edtF4"), "2650");
}

// This kind has a length L1 too, but its fourth row holds the bolt count. Recomputing L1 must not
// write it there, as the trapezoid steel sets do with their beam length.
TEST_F(SectionDialog, BoltedRightTrapezoidKeepsItsBoltRowsBesideItsTopLength) {
  Choose(skTV_A);
  gDlgSupport->edtAz.UserSetText("15");  // thicker plates: a longer top, the same roof
  EXPECT_EQ(gDlgSupport->lblL1.Caption(), "顶长");
  EXPECT_EQ(gDlgSupport->edtL1.Text(), RoundText(gSecPara.L1));
  EXPECT_EQ(Frame("edtF04"), "锚杆排数");
  EXPECT_EQ(Frame("edtF4"), IntToText(gSecPara.UISec));
}

TEST_F(SectionDialog, BareSectionsClearTheSupportRows) {
  // The start-up section has already filled these rows, so blanks here prove that the old texts
  // were removed.
  Choose(skSMC_B);
  EXPECT_FALSE(FrameControl("edtF1").Visible());
  for (const auto& [caption, value] : SupportRows()) {
    EXPECT_EQ(caption, "");
    EXPECT_EQ(value, "");
  }
  EXPECT_EQ(Frame("edtR01"), "");
  EXPECT_EQ(Frame("EdtSupport0"), "半圆拱裸体巷道");
}

TEST_F(SectionDialog, DitchAreasGoToTheFrameOnEveryPageChange) {
  TDlgSupport& d = *gDlgSupport;
  d.Show();
  d.spdDitch.UserClick();
  d.edtDitchH.UserSetText("400");
  d.edtDitchW.UserSetText("300");
  d.Pgs.UserSelectPage(2);  // rectangular with a cover: 100 mm walls and floor
  // Net 400 × 300 mm = 0.120 m². The lining adds 100 mm on both sides and below: (300 + 200) ×
  // (400 + 100) mm = 0.250 m².
  EXPECT_EQ(Frame("edtWS"), "0.120");
  EXPECT_EQ(Frame("edtGWS"), "0.250");
  d.rdoDitchShape.UserSelect(2);  // a simple trapezoid in the rock
  d.Pgs.UserSelectPage(0);
  // Without a lining the excavated area equals the net one.
  EXPECT_EQ(Frame("edtWS"), "0.100");
  EXPECT_EQ(Frame("edtGWS"), "0.100");
  d.rdoDitchShape.UserSelect(0);
  d.edtDitchH.UserSetText("500");
  d.edtDitchW.UserSetText("400");
  d.Hide();  // losing the focus does the same
  // Net 500 × 400 mm = 0.200 m², gross (400 + 200) × (500 + 100) mm = 0.360 m².
  EXPECT_EQ(Frame("edtWS"), "0.200");
  EXPECT_EQ(Frame("edtGWS"), "0.360");
  d.Show();
  d.spdDitch.UserClick();
  d.Pgs.UserSelectPage(3);
  // Both fields get two spaces here, not an empty string, so a comparison with "" would fail.
  EXPECT_EQ(Frame("edtWS"), "  ");
  EXPECT_EQ(Frame("edtGWS"), "  ");
}

TEST_F(SectionDialog, SectionTablePrintsTheLoadedModel) {
  Choose(skSMC_A);
  // The model is picked after the kind, and the expected 700 and 2200 below belong to this model.
  gDlgSupport->cboMdl.UserSelect(4);  // SA4037
  RecordingDevice& dev = ConnectRecordingDevice();
  gDlgFram->PageControl1.setActivePage(gDlgFram->TabSheet2);
  gDlgFram->OKBtn.UserClick();
  auto printed = [&](const std::string& text) {
    // The search covers the text of each recorded cell but not its position, so a value printed in
    // the wrong row would still be found.
    return std::any_of(dev.cells.begin(), dev.cells.end(), [&](const auto& t) { return t.text == text; });
  };
  EXPECT_TRUE(printed("半圆拱锚喷支护"));
  EXPECT_TRUE(printed(gDlgSupport->edtGroS.Text()));
  EXPECT_TRUE(printed(gDlgSupport->edtNetS.Text()));
  EXPECT_TRUE(printed(FixText(gSecPerim / 1000)));
  for (const char* row : {"锚杆间距", "700", "锚深", "2200", "锚杆排距", "锚杆排数", "每米锚杆数", "喷层厚度"})
    EXPECT_TRUE(printed(row)) << row;
  EXPECT_TRUE(printed(IntToText(gSecPara.UISec)));
  EXPECT_TRUE(gDlgSupport->Visible()) << "the section sheet goes on with the section";
}

// ------------------------------------------------------------ the devices

class SectionDraw : public SectionDialog {
 protected:
  platform::RecordingPrinter& Printer() { return dynamic_cast<platform::RecordingPrinter&>(platform::ThePrinter()); }
  // Takes the total of finished documents, not the increase. The Printing check catches a document
  // left open, and the selection is checked in the variable, the button and the device text, which
  // must agree.
  void ExpectPrintedAndScreenSelected(int documents) {
    EXPECT_EQ(Printer().Ended(), documents);
    EXPECT_FALSE(Printer().Printing());
    EXPECT_EQ(gSelectedDevice, dkScrn);
    EXPECT_TRUE(gFormMain->spdScrn.Down());
    EXPECT_EQ(gFormMain->edtDevice.Text(), "显示屏幕");
  }
};

TEST_F(SectionDraw, PrinterPrintsThePageAndTheScreenIsChosenAgain) {
  Connect(gFormMain->spdPrnt);
  gDlgFram->PageControl1.setActivePage(gDlgFram->TabSheet2);
  gDlgFram->OKBtn.UserClick();
  ASSERT_TRUE(gDlgSupport->Visible());
  gDlgSupport->spdDraw.UserClick();
  // One document for the whole run: the frame's OK and the draw click together must not finish
  // two.
  ExpectPrintedAndScreenSelected(1);
  EXPECT_NE(dynamic_cast<tVornC3_A*>(gCurrentObject), nullptr);
  EXPECT_FALSE(gDlgSupport->Visible());
}

TEST_F(SectionDraw, SectionPrintButtonPrintsTheScreensSection) {
  Connect(gFormMain->spdScrn);
  gDlgFram->OKBtn.UserClick();
  gFormMain->spdPrntSec.UserClick();
  // The device in use stays the printer even though the selection has gone back to the screen; the
  // two variables are separate.
  EXPECT_EQ(gDeviceInUse, dkPrnt);
  ExpectPrintedAndScreenSelected(1);
  EXPECT_NE(dynamic_cast<tVornC3_A*>(gCurrentObject), nullptr);
}

TEST_F(SectionDraw, ScreenKeepsTheDrawingAndTheDialogHides) {
  Connect(gFormMain->spdScrn);
  gDlgFram->OKBtn.UserClick();
  gDlgSupport->Show();
  // Taken after the frame is drawn, so the comparison covers the section alone: each coordinate
  // frame it pushes must be popped again, or later drawing would be placed by a leftover one.
  const int depth = gCurrentDevice->Depth();
  gDlgSupport->spdDraw.UserClick();
  EXPECT_FALSE(gDlgSupport->Visible());
  EXPECT_EQ(gCurrentDevice->Depth(), depth);
  EXPECT_EQ(gSelectedDevice, dkScrn);
  EXPECT_NE(dynamic_cast<tVornC3_A*>(gCurrentObject), nullptr);
}

}  // namespace
