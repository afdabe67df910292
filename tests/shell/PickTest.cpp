// Point picking: the screen's mouse press with its question, and the point
// AutoCAD writes to Qrx.txt.
#include "ShellFixture.h"

#include <cmath>

#include "kernel/VornAcad.h"

using platform::MsgResult;

namespace {

class Pick : public Shell {
 protected:
  // The screen at exactly 3.8 picture pixels per sheet mm (the picture is
  // 1681 pixels wide: 0.95 x 1680 / 420), so the inner frame's corner of the
  // A3 sheet lies on a whole pixel: (1 + 25 x 3.8, H - 1 - 1 - 10 x 3.8).
  void ScreenAt1To100() {
    ShowScreenForm();
    gFormScrn->Image1.setBounds(2, 2, 1681, 600);
    Connect(gFormMain->spdScrn);
    gDlgFram->OKBtn.UserClick();
    ASSERT_TRUE(FrameOnDevice());
  }
};

TEST_F(Pick, AScreenClickIsMappedAndAskedAbout) {
  ScreenAt1To100();
  auto* screen = dynamic_cast<tscreen*>(gCurrentDevice);
  ASSERT_NE(screen, nullptr);
  ASSERT_DOUBLE_EQ(screen->SheetScale(), 3.8);
  const int cornerX = static_cast<int>(std::lround(gDevFrameOrigin.x));
  const int cornerY = static_cast<int>(std::lround(gDevFrameOrigin.y));
  ASSERT_DOUBLE_EQ(gDevFrameOrigin.x, cornerX);
  ASSERT_DOUBLE_EQ(gDevFrameOrigin.y, cornerY);

  gDlgSupport->Show();
  gDlgSupport->spdMouse.UserClick();
  EXPECT_TRUE(gScreenPickPending);
  EXPECT_FALSE(gDlgSupport->Visible());
  EXPECT_TRUE(gFormScrn->Visible());
  EXPECT_EQ(gFormMain->ClientHeight(), TFormMain::kCollapsedHeight);

  dialogs.expect("Mx=0.000  MY=0.000\r满意这个点吗？", MsgResult::No);
  gFormScrn->Image1.UserMouseDown(platform::TMouseButton::mbLeft, 0, cornerX, cornerY);
  EXPECT_EQ(gDlgSupport->edtTX.Text(), "4200") << "the edits change only on Yes";
  EXPECT_TRUE(gScreenPickPending);

  // 5s pixels (19) to the right: 5 sheet mm, 500 design mm at 1:100.
  dialogs.expect("Mx=500.000  MY=0.000\r满意这个点吗？", MsgResult::Yes);
  gFormScrn->Image1.UserMouseDown(platform::TMouseButton::mbLeft, 0, cornerX + 19, cornerY);
  EXPECT_FALSE(gScreenPickPending);
  EXPECT_EQ(gDlgSupport->edtTX.Text(), "500.000");
  EXPECT_EQ(gDlgSupport->edtTY.Text(), "0.000");
  EXPECT_TRUE(gDlgSupport->Visible()) << "the dialog of kind 21 shows again";

  // Upwards on the sheet is upwards in design millimetres.
  gDlgSupport->spdMouse.UserClick();
  dialogs.expect("Mx=0.000  MY=500.000\r满意这个点吗？", MsgResult::Yes);
  gFormScrn->Image1.UserMouseDown(platform::TMouseButton::mbLeft, 0, cornerX, cornerY - 19);
  EXPECT_EQ(gDlgSupport->edtTY.Text(), "500.000");

  // No pick pending: a click does nothing.
  gFormScrn->Image1.UserMouseDown(platform::TMouseButton::mbLeft, 0, cornerX, cornerY);
}

TEST_F(Pick, APickBeforeTheFrameIsRefused) {
  Connect(gFormMain->spdScrn);
  gDlgSupport->Show();
  dialogs.expect("请先画图框，再取点！");
  gDlgSupport->GetPoint0(gDlgSupport->edtTX, gDlgSupport->edtTY);
  EXPECT_FALSE(gScreenPickPending);
  EXPECT_TRUE(gDlgSupport->Visible());
}

TEST_F(Pick, OtherDevicesOnlyRememberTheEdits) {
  Connect(gFormMain->spdNone);
  gDlgFram->OKBtn.UserClick();
  gDlgSupport->Show();
  gDlgSupport->spdMouse.UserClick();
  EXPECT_EQ(gPickEditX, &gDlgSupport->edtTX);
  EXPECT_EQ(gPickEditY, &gDlgSupport->edtTY);
  EXPECT_FALSE(gScreenPickPending);
  EXPECT_FALSE(gAcadPickPending);
  EXPECT_TRUE(gDlgSupport->Visible());
}

class AcadPick : public Pick {
 protected:
  void SetUp() override {
    Pick::SetUp();
    dialogs.expect("向AutoCAD发送图件？");
    Connect(gFormMain->spdACAD);
    gDlgFram->rdoTitle.UserSelect(1);
    gDlgFram->OKBtn.UserClick();
    dir.write("Qrx.txt", "1 1\r\n");  // from an earlier pick
    link.Clear();
    gDlgSupport->Show();
    gDlgSupport->spdMouse.UserClick();
  }
};

TEST_F(AcadPick, ThePointComesBackFromQrx) {
  EXPECT_TRUE(gAcadPickPending);
  EXPECT_FALSE(std::filesystem::exists(dir.file("Qrx.txt"))) << "an old point is never taken";
  EXPECT_NE(link.Joined().find("QRX"), std::string::npos) << link.Joined();
  EXPECT_FALSE(gDlgSupport->Visible());
  EXPECT_EQ(gFormMain->ClientHeight(), TFormMain::kCollapsedHeight);

  dir.write("Qrx.txt", "25.5 10.3 rest\r\nsecond line\r\n");
  gFormMain->btnAcadXY.UserClick();
  EXPECT_EQ(gDlgSupport->edtTX.Text(), "50.000");
  EXPECT_EQ(gDlgSupport->edtTY.Text(), "30.000");
  EXPECT_FALSE(gAcadPickPending);
  EXPECT_TRUE(gDlgSupport->Visible());

  // Nothing pending: the button does nothing.
  dir.write("Qrx.txt", "99 99\r\n");
  gFormMain->btnAcadXY.UserClick();
  EXPECT_EQ(gDlgSupport->edtTX.Text(), "50.000");
}

// A point no sheet holds (a damaged or hand-edited Qrx.txt) is refused with
// one box naming the file: the edits keep their text, the pick stays pending.
TEST_F(AcadPick, APointBeyondAnySheetIsRefusedNamingQrx) {
  for (const char* text : {"1e308 -1e308\r\n", "2e7 20\r\n", "35 -1.7e308\r\n"}) {
    dir.write("Qrx.txt", text);
    dialogs.expectAny();
    gFormMain->btnAcadXY.UserClick();
    dialogs.verifyDone();
    EXPECT_NE(dialogs.shown().back().text.find("Qrx.txt"), std::string::npos) << text;
    EXPECT_EQ(dialogs.shown().back().text.find("INF"), std::string::npos) << dialogs.shown().back().text;
    EXPECT_TRUE(gAcadPickPending) << text;
    EXPECT_EQ(gDlgSupport->edtTX.Text(), "4200") << text;
    EXPECT_EQ(gDlgSupport->edtTY.Text(), "6500") << text;
    EXPECT_FALSE(gDlgSupport->Visible()) << text;
  }
  dir.write("Qrx.txt", "35 20\r\n");
  gFormMain->btnAcadXY.UserClick();
  EXPECT_EQ(gDlgSupport->edtTX.Text(), "1000.000");
}

TEST_F(AcadPick, AMissingFileLeavesThePickPending) {
  dialogs.expectAny();  // the file error names Qrx.txt
  gFormMain->btnAcadXY.UserClick();
  EXPECT_NE(dialogs.shown().back().text.find("Qrx.txt"), std::string::npos);
  EXPECT_TRUE(gAcadPickPending);
  EXPECT_EQ(gDlgSupport->edtTX.Text(), "4200");
  dir.write("Qrx.txt", "35 20\r\n");
  gFormMain->btnAcadXY.UserClick();
  EXPECT_EQ(gDlgSupport->edtTX.Text(), "1000.000");
  EXPECT_EQ(gDlgSupport->edtTY.Text(), "1000.000");
}

}  // namespace
