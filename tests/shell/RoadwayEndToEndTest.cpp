// The roadway dialogs through the Qt binding, headless: a simple-turnout
// roadway drawn on the screen and stored, then a curve joined at its end.
#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

#include "ProgramOnQt.h"
#include "QtWidgets.h"
#include "junction/VornArcDialog.h"
#include "junction/VornTunl.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornGeom.h"
#include "kernel/VornList.h"
#include "shell/vornfram.h"

namespace {

using platform::MsgResult;

using testing_support::DrawnNear;

// Looks the object up by its Qt object name among all descendants of the form's window. The result
// is null when the form has no window or when no descendant of type W has that name.
template <class W>
W* Find(platform::qt::QtApplication& app, platform::TForm& form, const char* name) {
  QWidget* window = app.Host().window(form);
  return window ? window->findChild<W*>(name) : nullptr;
}

// The second half builds on the first: the curve is placed from the connection point that the
// turnout drawing stored.
TEST(RoadwayEndToEnd, ATurnoutRoadwayIsDrawnAndACurveJoinsItsEnd) {
  {
    // Declared first because the references and pointers below reach into the running program and
    // are valid only while it lives.
    testing_support::ProgramOnQt program;
    platform::qt::QtApplication& app = program.app;
    testing_support::ScriptedDialogs& dialogs = program.dialogs;
    tscreen* screen = program.ScreenWithFrame();
    ASSERT_NE(screen, nullptr);
    const double s = screen->SheetScale();
    const platform::Picture& pic = gFormScrn->Image1.Picture();

    // 直道, a simple turnout at (5000, 15000) heading east.
    QAction* straight = Find<QAction>(app, *gFormMain, "itmStTunnel");
    ASSERT_NE(straight, nullptr);
    straight->trigger();
    ASSERT_TRUE(gDlgStTunnel->Visible());
    auto* dk = Find<QRadioButton>(app, *gDlgStTunnel, "rdoLines_2");
    ASSERT_NE(dk, nullptr);
    EXPECT_EQ(dk->text(), QString::fromUtf8("&3单开道岔线路"));
    // Must come before the drawing: the kind chosen here decides which object is created, and the
    // cast to tStDK below relies on it.
    dk->click();
    EXPECT_EQ(gObjectKind, okVornStDK);
    gDlgStTunnel->Place.edtX0.UserSetText("5000");
    gDlgStTunnel->Place.edtY0.UserSetText("15000");
    // Queued before the click, since the question comes up while the click is still being handled.
    dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
    Find<QToolButton>(app, *gDlgStTunnel, "spdDrawGraph")->click();

    auto* road = dynamic_cast<tStDK*>(gCurrentObject);
    ASSERT_NE(road, nullptr);
    const double a = gTurnoutA, al = gTurnoutAlpha, L = gRoadLength, xm2 = gStTrackXm2;
    // The heading is east, so going from roadway to sheet coordinates is a plain shift without
    // rotation.
    const auto onSheet = [](double x, double y) { return tPoint{5000 + x, 15000 + y}; };
    // The branch's straight and its curve, the main track, the left wall.
    const tPoint branch = Polar(a, 0, al, (road->BranchLength - road->TangentLength) / 2);
    EXPECT_TRUE(DrawnNear(pic, s, onSheet(branch.x, branch.y)));
    EXPECT_TRUE(DrawnNear(pic, s, onSheet(L - 200, xm2)));
    EXPECT_TRUE(DrawnNear(pic, s, onSheet(L / 2, 0)));
    EXPECT_TRUE(DrawnNear(pic, s, onSheet(L / 2, gWidthD1)));
    // A blank spot on the other side of the track shows that the checks above do not pass just
    // anywhere.
    EXPECT_FALSE(DrawnNear(pic, s, onSheet(L / 2, -gWidthC1 / 2.0)));
    ASSERT_NE(gPointList, nullptr);
    ASSERT_NE(gPointList->Next, nullptr);
    EXPECT_EQ(gPointList->Next->Next, nullptr);
    // Copied by value, as the curve adds points to the list later.
    const ConnPoint end = *gPointList;
    EXPECT_NEAR(end.X, 5000 + L, 0.01);
    EXPECT_NEAR(end.Y, 15000, 0.01);
    EXPECT_TRUE(gDlgStTunnel->Visible()) << "shown again after the question";

    // Ctrl+D: the curve, placed at the roadway's end.
    QAction* curve = Find<QAction>(app, *gFormMain, "itmArcTunnel");
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    curve->trigger();
    ASSERT_TRUE(gFrmARC->Visible());
    // About 36 units off the stored end, so the edit can match it again only if the capture snaps
    // to it.
    gFrmARC->Place.edtX0.UserSetText(FixText(end.X + 30));
    gFrmARC->Place.edtY0.UserSetText(FixText(end.Y - 20));
    Find<QToolButton>(app, *gFrmARC, "spdCapture")->click();
    EXPECT_EQ(gFrmARC->Place.edtX0.Text(), FixText(end.X));
    dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
    Find<QToolButton>(app, *gFrmARC, "spdDrawGraph")->click();

    // The curve's first track leaves the end along the roadway and turns
    // left about (end.X, end.Y + R).
    const double R = gCurveRadius;
    // At t = 0 the angle 3π/2 points from the centre straight down to the end itself; t = 0.1
    // gives about (end.X + 0.0998 R, end.Y + 0.005 R). The samples stay 0.02 rad inside both ends
    // of the arc.
    for (double t : {0.02, 0.1, gArcTheta - 0.02}) {
      const tPoint p = Polar(end.X, end.Y + R, 3 * kPi / 2 + t, R);
      EXPECT_TRUE(DrawnNear(pic, s, p)) << t;
    }
    int stored = 0;
    for (const ConnPoint* p = gPointList; p; p = p->Next) ++stored;
    // The list grows from two points to four.
    EXPECT_EQ(stored, 4);
    // The newest record stands at the head, so the curve comes before the turnout roadway.
    EXPECT_EQ(gRecordList->Kind, okVornArcTunnel);
    EXPECT_EQ(gRecordList->Next->Kind, okVornStDK);
  }
}

}  // namespace
