// The frame command, the scale edits and the section page of the frame dialog.
#include "ShellFixture.h"

#include "kernel/VornAcad.h"
#include "section/SecPara.h"
#include "support/CaseNames.h"

namespace {

class Frame : public Shell {
 protected:
  // Inner frame thick, outer not drawn, title block as chosen.
  RecordingDevice& Sheet(bool titleBlock) {
    RecordingDevice& probe = ConnectRecordingDevice();
    gDlgFram->rdoTitle.UserSelect(titleBlock ? 0 : 1);
    return probe;
  }
};

TEST_F(Frame, A3At1To100DrawsTheInnerFrameAndSetsTheScale) {
  RecordingDevice& dev = Sheet(false);
  const int base = dev.Depth();
  gDlgFram->OKBtn.UserClick();

  // One rectangle of 385 x 277 at (25, 10), pen 0.8.
  ASSERT_EQ(dev.segments.size(), 4u);
  const std::vector<tPoint> corners = {{410, 10}, {410, 287}, {25, 287}, {25, 10}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(dev.segments[i].sheetTo.x, corners[i].x, 1e-9) << i;
    EXPECT_NEAR(dev.segments[i].sheetTo.y, corners[i].y, 1e-9) << i;
    EXPECT_EQ(dev.segments[i].pen, 0.8);
  }
  EXPECT_NEAR(dev.segments[0].sheetFrom.x, 25, 1e-9);
  EXPECT_DOUBLE_EQ(gScale, 0.01);
  EXPECT_DOUBLE_EQ(gMainScale, 0.01);
  EXPECT_EQ(gScaleNum, 1);
  EXPECT_EQ(gScaleDen, 100);
  EXPECT_EQ(dev.Depth(), base + 2);
  // Design point (1, 1) lies 0.01 sheet mm from (0, 0) on each axis.
  EXPECT_NEAR(gDevPoint11.x - gDevPoint00.x, 0.01, 1e-12);
  EXPECT_NEAR(gDevPoint11.y - gDevPoint00.y, 0.01, 1e-12);
  EXPECT_NEAR(gDevFrameOrigin.x, 25, 1e-12);
  EXPECT_NEAR(gDevFrameOrigin.y, 10, 1e-12);
  EXPECT_NE(dynamic_cast<tGraphObj*>(gCurrentObject), nullptr);
  EXPECT_TRUE(FrameOnDevice());
  // Buttons: one frame per connected device; the section dialog may draw now.
  EXPECT_FALSE(gDlgFram->OKBtn.Enabled());
  EXPECT_FALSE(gDlgFram->Visible());
  EXPECT_FALSE(gDlgSupport->spdFram.Enabled());
  EXPECT_TRUE(gDlgSupport->spdDraw.Enabled());
  EXPECT_TRUE(gDlgSupport->spdMouse.Enabled());
  EXPECT_EQ(gDlgSupport->edtTwS01.Text(), "1");
  EXPECT_EQ(gDlgSupport->edtTwS02.Text(), "100");
  // Without a title block the caption keeps the connect's suffix.
  EXPECT_EQ(gFormMain->Caption(), "Quvane--图框与标题栏");
}

TEST_F(Frame, OuterAndInnerFrameKinds) {
  gDlgFram->rdoOutFrame.UserSelect(0);  // thin
  gDlgFram->rdoInFrame.UserSelect(2);   // not drawn
  RecordingDevice& dev = Sheet(false);
  gDlgFram->OKBtn.UserClick();
  ASSERT_EQ(dev.segments.size(), 4u);
  EXPECT_EQ(dev.segments[0].pen, 0);
  EXPECT_NEAR(dev.segments[1].sheetTo.x, 420, 1e-9);
  EXPECT_NEAR(dev.segments[1].sheetTo.y, 297, 1e-9);
}

TEST_F(Frame, TheVirtualFrameDrawsNothingAndMovesTheOrigin) {
  RecordingDevice& dev = Sheet(true);
  const int base = dev.Depth();
  gDlgFram->CancelBtn.UserClick();
  EXPECT_TRUE(dev.segments.empty());
  EXPECT_TRUE(dev.cells.empty());
  EXPECT_EQ(dev.Depth(), base + 3);
  EXPECT_NEAR(gDevFrameOrigin.x, 50, 1e-12);  // 2a
  EXPECT_NEAR(gDevFrameOrigin.y, 15, 1e-12);  // 1.5b
  EXPECT_DOUBLE_EQ(gScale, 0.01);
  EXPECT_EQ(gFormMain->Caption(), "Quvane--图框与标题栏");
}

TEST_F(Frame, AFrameDrawnAgainStartsFromTheDevicesOwnLevel) {
  RecordingDevice& dev = Sheet(false);
  const int base = dev.Depth();
  for (int i = 0; i < 6; ++i) {
    gDlgFram->OKBtn.setEnabled(true);
    gDlgFram->OKBtn.UserClick();
    ASSERT_EQ(dev.Depth(), base + 2) << i;
  }
  EXPECT_NEAR(dev.segments.back().sheetTo.x, 25, 1e-9);  // still at the sheet's place
  EXPECT_NEAR(gDevFrameOrigin.x, 25, 1e-12);
}

struct BadScale {
  const char* name;
  const char* num;
  const char* den;
  friend void PrintTo(const BadScale& b, std::ostream* os) { *os << b.name; }
};

class InvalidScale : public Frame, public ::testing::WithParamInterface<BadScale> {};

TEST_P(InvalidScale, IsRefusedAndChangesNothing) {
  RecordingDevice& dev = Sheet(true);
  const int depth = dev.Depth();
  gDlgFram->edtScale01.UserSetText(GetParam().num);
  gDlgFram->edtScale02.UserSetText(GetParam().den);
  const double scale = gScale, mainScale = gMainScale;
  dialogs.expect("比例设置有错!重新输入");
  gDlgFram->OKBtn.UserClick();
  EXPECT_EQ(dialogs.shown().back().title, "警告");
  EXPECT_TRUE(dev.segments.empty());
  EXPECT_EQ(dev.Depth(), depth);
  EXPECT_EQ(gScale, scale);
  EXPECT_EQ(gMainScale, mainScale);
  EXPECT_TRUE(gDlgFram->OKBtn.Enabled());
  EXPECT_TRUE(gDlgFram->CancelBtn.Enabled());
  EXPECT_TRUE(gDlgFram->Visible());
  EXPECT_FALSE(gDlgSupport->spdDraw.Enabled());
  EXPECT_FALSE(FrameOnDevice());
}

INSTANTIATE_TEST_SUITE_P(Scales, InvalidScale,
                         ::testing::Values(BadScale{"noDenominator", "1", ""},
                                           BadScale{"lettersDenominator", "1", "abc"},
                                           BadScale{"zeroDenominator", "1", "0"},
                                           BadScale{"noNumerator", "", "100"},
                                           BadScale{"zeroNumerator", "0", "100"},
                                           BadScale{"negativeNumerator", "-1", "100"},
                                           BadScale{"fractionDenominator", "1", "1.5"}),
                         testing_support::CaseName());

TEST_F(Frame, ScaleEditsOfEveryPageEndInTheFrameCommandsEdits) {
  gDlgFram->edtS11.UserSetText("2");
  gDlgFram->edtS21.UserSetText("200");
  EXPECT_EQ(gDlgFram->edtScale01.Text(), "2");
  EXPECT_EQ(gDlgFram->edtScale02.Text(), "200");
  EXPECT_EQ(gDlgFram->edtS02.Text(), "200");
  gDlgFram->edtScale02.UserSetText("500");
  EXPECT_EQ(gDlgFram->edtS02.Text(), "500");
  gDlgFram->edtScale01.UserSetText("3");  // not passed on
  EXPECT_EQ(gDlgFram->edtS01.Text(), "2");
}

TEST_F(Frame, ThePageChangeSetsTheScaleOfThePage) {
  gDlgFram->edtS01.UserSetText("1");
  gDlgFram->edtS02.UserSetText("50");
  gDlgFram->PageControl1.UserSelectPage(2);
  gDlgFram->PageControl1.UserSelectPage(1);  // 巷道断面标题栏
  EXPECT_DOUBLE_EQ(gScale, 0.02);
  gDlgFram->edtScale02.UserSetText("250");
  gDlgFram->PageControl1.UserSelectPage(0);  // 标准标题栏: edtScale01 : edtScale02
  EXPECT_DOUBLE_EQ(gScale, 1.0 / 250);
  gDlgFram->edtS02.UserSetText("0");
  gDlgFram->PageControl1.UserSelectPage(1);
  EXPECT_DOUBLE_EQ(gScale, 1.0 / 250) << "a denominator of 0 keeps the scale";
  gDlgFram->PageControl1.UserSelectPage(2);  // 标题栏: nothing
  EXPECT_DOUBLE_EQ(gScale, 1.0 / 250);
}

TEST_F(Frame, SupportSpacingGivesPiecesPerMetre) {
  const int saved = gSecPara.UISec;
  gSecPara.UISec = 5;
  gDlgFram->edtF1.UserSetText("");
  gDlgFram->edtF1.UserSetText("800");
  EXPECT_EQ(gDlgFram->edtF4.Text(), "5");
  EXPECT_EQ(gDlgFram->edtF5.Text(), "6.250根");
  gDlgFram->edtF5.setText("");
  gDlgFram->edtF1.UserSetText("10");  // not above 10: F5 stays
  EXPECT_EQ(gDlgFram->edtF5.Text(), "");
  gSecPara.UISec = saved;
}

TEST_F(Frame, RecordPanelsShowOnlyWithStoredDrawings) {
  gDlgFram->Show();
  EXPECT_FALSE(gDlgFram->Panel4.Visible());
  EXPECT_FALSE(gDlgFram->Panel5.Visible());
  gDlgFram->Hide();
  AddRecord();
  gDlgFram->Show();
  EXPECT_TRUE(gDlgFram->Panel4.Visible());
  EXPECT_TRUE(gDlgFram->Panel5.Visible());
}

TEST_F(Frame, OnAutoCadTheFrameGoesOutAsAPolylineOfAFreshDevice) {
  dialogs.expect("向AutoCAD发送图件？");
  Connect(gFormMain->spdACAD);
  tDevice* connected = gCurrentDevice;
  gDlgFram->rdoTitle.UserSelect(1);
  link.Clear();
  gDlgFram->OKBtn.UserClick();
  EXPECT_NE(dynamic_cast<tDdeAcad*>(gCurrentDevice), nullptr);
  (void)connected;
  const std::string all = link.Joined();
  for (const char* p : {"25.000,10.000", "410.000,10.000", "410.000,287.000", "25.000,287.000"})
    EXPECT_NE(all.find(p), std::string::npos) << p << " in " << all;
  EXPECT_NE(all.find("0.800"), std::string::npos) << all;
  EXPECT_DOUBLE_EQ(gScale, 0.01);
  EXPECT_NEAR(gDevFrameOrigin.x, 25, 1e-12);
  EXPECT_NEAR(gDevPoint11.x - gDevPoint00.x, 0.01, 1e-12);
}

}  // namespace

namespace {

TEST_F(Frame, ASheetWhoseInnerFrameIsEmptyIsNotFramed) {
  RecordingDevice& dev = Sheet(false);
  gFormMain->spnPE.UserSetText("99");
  gFormMain->spnPB.UserSetText("99");
  gFormMain->spnPH.UserSetText("198");  // H = b + e
  dialogs.expectAny();
  gDlgFram->OKBtn.UserClick();
  EXPECT_TRUE(dev.segments.empty());
  EXPECT_FALSE(FrameOnDevice());
  EXPECT_TRUE(gDlgFram->OKBtn.Enabled());
}

}  // namespace

namespace {

// The frame command renews the AutoCAD device only when AutoCAD is the
// connected device; an AutoCAD button pressed after connecting another device
// leaves that device (and its pick mapping) alone.
struct RenewCase {
  const char* name;
  platform::TSpeedButton TFormMain::*connected;
  platform::TSpeedButton TFormMain::*pressedAfter;  // nullptr: none
  bool acadDevice;   // the frame's device is an AutoCAD device
  bool renewed;      // a fresh AutoCAD device was opened for the frame
  friend void PrintTo(const RenewCase& c, std::ostream* os) { *os << c.name; }
};

class RenewAcad : public Frame, public ::testing::WithParamInterface<RenewCase> {};

TEST_P(RenewAcad, OnlyTheConnectedAutoCad) {
  const RenewCase& c = GetParam();
  if (c.connected == &TFormMain::spdACAD) dialogs.expect("向AutoCAD发送图件？");
  Connect(gFormMain->*c.connected);
  if (c.pressedAfter) (gFormMain->*c.pressedAfter).UserClick();
  gDlgFram->rdoTitle.UserSelect(1);
  link.Clear();
  gDlgFram->OKBtn.UserClick();

  EXPECT_EQ(dynamic_cast<tDdeAcad*>(gCurrentDevice) != nullptr, c.acadDevice);
  EXPECT_EQ(link.Joined().find("dimtofl") != std::string::npos, c.renewed) << link.Joined();
  EXPECT_TRUE(FrameOnDevice());
  if (!c.acadDevice) {
    // The screen keeps its pixel mapping: 1 design mm is a fraction of a pixel
    // and y grows downwards.
    ASSERT_NE(dynamic_cast<tscreen*>(gCurrentDevice), nullptr);
    EXPECT_LT(gDevPoint11.y - gDevPoint00.y, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenewAcad,
    ::testing::Values(RenewCase{"acadConnected", &TFormMain::spdACAD, nullptr, true, true},
                      RenewCase{"screenConnectedAcadPressed", &TFormMain::spdScrn,
                                &TFormMain::spdACAD, false, false},
                      RenewCase{"acadConnectedScreenPressed", &TFormMain::spdACAD,
                                &TFormMain::spdScrn, true, false}),
    testing_support::CaseName());

}  // namespace

namespace {

// AutoCAD's text style comes from VORN.ini: while it cannot be read the
// device does not open, the frame command stops with the file error, draws
// no frame and leaves its buttons for another try; once the file is back the
// next try frames the sheet.  (The style is made again after a job ended.)
TEST_F(Frame, AnAutoCadDeviceThatFailsToOpenLeavesTheButtonsForAnotherTry) {
  const std::string vorn = dir.read("VORN.ini");
  dialogs.expect("向AutoCAD发送图件？");
  Connect(gFormMain->spdACAD);
  ASSERT_TRUE(gDlgFram->OKBtn.Enabled());
  dialogs.expect("ch=N");
  gCurrentDevice->Finish();  // a job ended: the next device makes the style anew
  std::filesystem::remove(dir.file("VORN.ini"));

  dialogs.expectAny();  // the frame command's file error
  gDlgFram->OKBtn.UserClick();
  EXPECT_NE(dialogs.shown().back().text.find("VORN.ini"), std::string::npos)
      << dialogs.shown().back().text;
  EXPECT_FALSE(FrameOnDevice());
  EXPECT_TRUE(gDlgFram->OKBtn.Enabled());
  EXPECT_TRUE(gDlgFram->CancelBtn.Enabled());
  EXPECT_TRUE(gDlgSupport->spdFram.Enabled());
  EXPECT_FALSE(gDlgSupport->spdDraw.Enabled());
  EXPECT_FALSE(gDlgSupport->spdMouse.Enabled());

  dir.write("VORN.ini", vorn);
  gDlgFram->rdoTitle.UserSelect(1);
  gDlgFram->OKBtn.UserClick();
  EXPECT_TRUE(FrameOnDevice());
  EXPECT_TRUE(gDlgSupport->spdDraw.Enabled());
  EXPECT_DOUBLE_EQ(gScale, 0.01);
}

}  // namespace
