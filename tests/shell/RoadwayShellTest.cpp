// The roadway dialogs in the running program: their menu items, a point
// pick coming back to them, the way back to the main window, a drawing on
// AutoCAD.
#include "ShellFixture.h"

#include <cmath>

#include "junction/VornArcDialog.h"
#include "junction/VornJCDCommand.h"
#include "junction/VornTunl.h"
#include "kernel/VornAcad.h"

using platform::MsgResult;

namespace {

TEST_F(Shell, TheRoadwayMenuItemsShowTheirDialogs) {
  gFormMain->itmStTunnel.Click();
  EXPECT_TRUE(gDlgStTunnel->Visible());
  EXPECT_EQ(gObjectKind, okVornStTunnel1);
  EXPECT_EQ(gFormMain->ClientHeight(), TFormMain::kCollapsedHeight);
  gFormMain->itmArcTunnel.Click();
  EXPECT_TRUE(gFrmARC->Visible());
  EXPECT_EQ(gObjectKind, okVornArcTunnel);
  EXPECT_EQ(gFormMain->itmArcTunnel.ShortCut(), "Ctrl+D");
}

TEST_F(Shell, TheStraightRoadwayDialogHandsBackToTheExpandedMainWindow) {
  gFormMain->itmStTunnel.Click();
  gDlgStTunnel->BitBtn2.UserClick();
  EXPECT_FALSE(gDlgStTunnel->Visible());
  EXPECT_EQ(gFormMain->ClientHeight(), TFormMain::kExpandedHeight);
}

// A pick from either dialog comes back to the dialog of the object kind with
// the point in its insertion edits.
TEST_F(Shell, APickReturnsToTheRoadwayDialogItCameFrom) {
  ShowScreenForm();
  gFormScrn->Image1.setBounds(2, 2, 1681, 600);  // 3.8 pixels per sheet mm
  Connect(gFormMain->spdScrn);
  gDlgFram->OKBtn.UserClick();
  const int x = static_cast<int>(std::lround(gDevFrameOrigin.x)) + 19;
  const int y = static_cast<int>(std::lround(gDevFrameOrigin.y));

  struct Dialog {
    platform::TMenuItem& item;
    platform::TForm& form;
    platform::TSpeedButton& pick;
    platform::TEdit& x;
  };
  for (const Dialog& d : {Dialog{gFormMain->itmStTunnel, *gDlgStTunnel, gDlgStTunnel->SpeedButton7,
                                 gDlgStTunnel->Place.edtX0},
                          Dialog{gFormMain->itmArcTunnel, *gFrmARC, gFrmARC->SpeedButton7,
                                 gFrmARC->Place.edtX0}}) {
    d.item.Click();
    d.pick.UserClick();
    EXPECT_FALSE(d.form.Visible());
    dialogs.expect("Mx=500.000  MY=0.000\r满意这个点吗？", MsgResult::Yes);
    gFormScrn->Image1.UserMouseDown(platform::TMouseButton::mbLeft, 0, x, y);
    EXPECT_TRUE(d.form.Visible()) << d.form.Name();
    EXPECT_EQ(d.x.Text(), "500.000");
    EXPECT_EQ(gX0, 500);
    d.form.Hide();
  }
}

// On AutoCAD the dialog gives way, and the Chinese texts of the drawing go
// out as one batch at its end.
TEST_F(Shell, OnAutoCadADrawingEndsWithItsChineseTexts) {
  dialogs.expect("向AutoCAD发送图件？");
  Connect(gFormMain->spdACAD);
  gDlgFram->rdoTitle.UserSelect(1);
  gDlgFram->OKBtn.UserClick();
  gFormMain->itmStTunnel.Click();
  link.Clear();

  tJcdDrawCommand c;
  c.Create = [] { return NewStraightRoadway(gObjectKind); };
  c.Body = [](tVornJcd00& J) {
    J.Draw();
    tGraphObj::Text("巷道", 1, 0, 0, 3, 3, 0, 0);
  };
  dialogs.expect("要把连接点存入数据库吗!", MsgResult::Cancel);
  RunJcdDrawCommand(*gDlgStTunnel, c);
  EXPECT_FALSE(gDlgStTunnel->Visible());
  ASSERT_EQ(link.loads.size(), 1u);
  EXPECT_NE(link.loads[0].source.find("巷道"), std::string::npos) << link.loads[0].source;
  EXPECT_NE(link.Joined().find("Whz"), std::string::npos);
  EXPECT_FALSE(gWhzOpen);
}

}  // namespace
