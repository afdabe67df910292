// The plane-junction dialog through the Qt binding, headless, as a user works
// it: connect the screen, draw the frame, open 平面交岔点, choose the layout
// with roadways to both sides, pick the insertion point on the picture, draw
// the plan and store it.  Every page of the dialog is looked through.
//
// With QUVANE_SHOT_DIR set, each page is also saved there as a picture
// (pmjcd-page-N.png), the page 大断面 worked through (pmjcd-large-section.png)
// and the sheet with the plan, the size table and the summary label
// (pmjcd-sheet.png, pmjcd-sheet-detail.png), for a look by eye.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <cstdlib>

#include "ProgramOnQt.h"
#include "QtWidgets.h"
#include "junction/pmJCD.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornList.h"
#include "shell/vornfram.h"

namespace {

using platform::MsgResult;
using testing_support::Child;
using testing_support::ExpectReadable;
using testing_support::Settle;

using testing_support::DrawnNear;

int Count(const ConnPoint* p) { return p ? 1 + Count(p->Next) : 0; }

TEST(PlaneJunctionEndToEnd, ALayoutPickedDrawnAndStored) {
  const char* shots = std::getenv("QUVANE_SHOT_DIR");
  {
    testing_support::ProgramOnQt program;
    platform::qt::QtApplication& app = program.app;
    testing_support::ScriptedDialogs& dialogs = program.dialogs;
    tscreen* screen = program.ScreenWithFrame();
    ASSERT_NE(screen, nullptr);
    const double s = screen->SheetScale();
    const platform::Picture& pic = gFormScrn->Image1.Picture();

    QWidget* main = app.Host().window(*gFormMain);
    ASSERT_NE(main, nullptr);
    QAction* item = main->findChild<QAction*>("itmPmJcd");
    ASSERT_NE(item, nullptr);
    item->trigger();
    Settle();
    QWidget* dlg = app.Host().window(*gDlgPmJcd);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->isVisible());

    // Every page readable, 表格 in front.
    auto* pages = Child<QTabWidget>(dlg, "PageControl1");
    EXPECT_EQ(pages->currentIndex(), 2);
    for (int i = 0; i < pages->count(); ++i) {
      pages->setCurrentIndex(i);
      Settle();
      ExpectReadable(dlg, pages->currentWidget(), i);
      if (shots) dlg->grab().save(QString("%1/pmjcd-page-%2.png").arg(shots).arg(i));
    }
    pages->setCurrentIndex(5);  // 选型与定位
    Settle();

    auto* layout = Child<QRadioButton>(dlg, "rdoPmJcd_1");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->text(), QString::fromUtf8("&2.单轨单开两侧分岔"));
    layout->click();
    Settle();
    EXPECT_EQ(gPmJcdKind, okVornPmJcd2);
    EXPECT_EQ(Child<QComboBox>(dlg, "cboBJ")->count(), 3);

    // 鼠标取点, and a click on the picture, confirmed.
    Child<QAbstractButton>(dlg, "SpeedButton7")->click();
    Settle();
    EXPECT_FALSE(dlg->isVisible());
    QWidget* picture = app.Host().window(*gFormScrn)->findChild<QWidget*>("Image1");
    ASSERT_NE(picture, nullptr);
    const QPoint at(static_cast<int>(std::lround(gDevFrameOrigin.x + 80 * s)),
                    static_cast<int>(std::lround(gDevFrameOrigin.y - 120 * s)));
    dialogs.expectAny(MsgResult::Yes);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), picture->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), picture->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &release);
    Settle();
    ASSERT_TRUE(dlg->isVisible()) << "back after the pick";
    const tPoint P{gX0, gY0};
    EXPECT_NEAR(P.x, 8000, 30);
    EXPECT_NEAR(P.y, 12000, 30);
    EXPECT_EQ(Child<QLineEdit>(dlg, "edtX0")->text().toStdString(), FixText(P.x));

    dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
    Child<QAbstractButton>(dlg, "btnDraw1")->click();
    Settle();
    EXPECT_FALSE(dlg->isVisible()) << "the drawing takes the screen";
    // Roadway 1's walls and its track, from the picked point along 0 degrees
    // (the walls widen toward the fork).
    EXPECT_TRUE(DrawnNear(pic, s, {P.x + 100, P.y + gWidthD1}));
    EXPECT_TRUE(DrawnNear(pic, s, {P.x + 100, P.y - gWidthC1}));
    EXPECT_TRUE(DrawnNear(pic, s, {P.x + 1000, P.y}));
    EXPECT_FALSE(DrawnNear(pic, s, {P.x - 3000, P.y + gWidthD1}));
    EXPECT_EQ(Count(gPointList), 3);
    ASSERT_NE(gRecordList, nullptr);
    EXPECT_EQ(gRecordList->Next, nullptr);
    EXPECT_EQ(gRecordList->Kind, okVornPmJcd2);
    EXPECT_NEAR(gPointList->Next->Next->X, P.x, 1e-9);

    if (shots) {  // the size table and the label beside the plan, the sheet saved
      gDlgPmJcd->Edit1.UserSetText(FixText(P.x + 16000));
      gDlgPmJcd->Edit2.UserSetText(FixText(P.y - 4000));
      gDlgPmJcd->Edit3.UserSetText(FixText(P.x + 6000));
      gDlgPmJcd->Edit4.UserSetText(FixText(P.y + 2000));
      gDlgPmJcd->Edit5.UserSetText(FixText(P.x + 2000));
      gDlgPmJcd->Edit6.UserSetText(FixText(P.y + 8000));
      gDlgPmJcd->chkWidth.setChecked(true);
      gDlgPmJcd->chkLength.setChecked(true);
      gDlgPmJcd->chkRadius.setChecked(true);
      gDlgPmJcd->chkPoints.setChecked(true);
      for (platform::TControl* b : std::initializer_list<platform::TControl*>{
               &gDlgPmJcd->btnDraw0, &gDlgPmJcd->SpeedButton16, &gDlgPmJcd->SpeedButton2}) {
        gDlgPmJcd->Show();
        dialogs.expectAny(MsgResult::Cancel);
        b->UserClick();
      }
      // The page 大断面 worked through, for a semicircular arch.
      gDlgPmJcd->Show();
      gDlgPmJcd->PageControl1.setActivePage(gDlgPmJcd->TabSheet9);
      gDlgPmJcd->LargeSection.btnGetB.UserClick();
      gDlgPmJcd->LargeSection.spdSMC.UserClick();
      Settle();
      dlg->grab().save(QString("%1/pmjcd-large-section.png").arg(shots));
      gDlgPmJcd->Hide();
      Settle();
      app.Host().window(*gFormScrn)->grab().save(QString("%1/pmjcd-sheet.png").arg(shots));
      // The junction, its label and its table, three times larger.
      const QRect around(static_cast<int>(gDevFrameOrigin.x + (P.x / 100 - 20) * s),
                         static_cast<int>(gDevFrameOrigin.y - (P.y / 100 + 110) * s),
                         static_cast<int>(260 * s), static_cast<int>(150 * s));
      picture->grab().toImage().copy(around).scaled(around.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation)
          .save(QString("%1/pmjcd-sheet-detail.png").arg(shots));
    }
  }
}

}  // namespace
