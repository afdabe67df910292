// The inclined-junction dialog through the Qt binding, headless, as a user
// works it: connect the screen, draw an A3 frame at 1:500, open 斜面交岔点,
// choose the double track turning once, type the switch point, draw the plan
// and store it.  Every page of the dialog is looked through.
//
// With QUVANE_SHOT_DIR set, each page is also saved there as a picture
// (xmjcd-page-N.png, xmjcd-single-track-N.png for the first three pages of a single track),
// and the other four drawings are drawn beside the plan: the sheet is saved
// as xmjcd-sheet.png, with the plan and the label larger in
// xmjcd-sheet-plan.png, for a look by eye.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QAbstractSpinBox>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <cstdlib>

#include "ProgramOnQt.h"
#include "QtWidgets.h"
#include "incline/XmJcd.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornList.h"
#include "support/DialogSteps.h"

namespace {

using platform::MsgResult;
using testing_support::Child;
using testing_support::ExpectReadable;
using testing_support::Settle;
using testing_support::Type;

int Count(const ConnPoint* p) { return p ? 1 + Count(p->Next) : 0; }

// The picture's pixel of a design point, mapped with the device points the
// frame recorded.
uint32_t PixelAt(const platform::Picture& pic, const tPoint& P) {
  const double x = gDevPoint00.x + P.x * (gDevPoint11.x - gDevPoint00.x);
  const double y = gDevPoint00.y + P.y * (gDevPoint11.y - gDevPoint00.y);
  return pic.pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

TEST(InclinedJunctionEndToEnd, ADoubleTrackJunctionTypedDrawnAndStored) {
  const char* shots = std::getenv("QUVANE_SHOT_DIR");
  testing_support::ProgramOnQt program;
  platform::qt::QtApplication& app = program.app;
  testing_support::ScriptedDialogs& dialogs = program.dialogs;

  // The screen, and an A3 frame at 1:500.
  gFormMain->spdInit.UserClick();
  ASSERT_NE(dynamic_cast<tscreen*>(gCurrentDevice), nullptr);
  EXPECT_EQ(gPaperIndex, 3) << "A3";
  gDlgFram->PageControl1.setActivePage(gDlgFram->TabSheet1);
  gDlgFram->edtScale02.UserSetText("500");
  gDlgFram->OKBtn.UserClick();
  ASSERT_DOUBLE_EQ(gMainScale, 1.0 / 500);
  const platform::Picture& pic = gFormScrn->Image1.Picture();

  QWidget* main = app.Host().window(*gFormMain);
  ASSERT_NE(main, nullptr);
  QAction* item = main->findChild<QAction*>("itmXmJCD");
  ASSERT_NE(item, nullptr);
  item->trigger();
  Settle();
  QWidget* dlg = app.Host().window(*gDlgXmjcd);
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->windowTitle().toStdString(), "dlgXmjcd  斜面交岔点设计");
  auto* den = Child<QAbstractSpinBox>(dlg, "spnScale02");
  ASSERT_NE(den, nullptr);
  EXPECT_EQ(den->text(), "500");

  // Every page readable, 选型与定位 in front.
  auto* pages = Child<QTabWidget>(dlg, "PageControl1");
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->currentIndex(), 0);
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    Settle();
    ExpectReadable(dlg, pages->currentWidget(), i);
    if (shots) dlg->grab().save(QString("%1/xmjcd-page-%2.png").arg(shots).arg(i));
  }
  if (shots) {  // a single track: no second turnout, one column of curves, no elevation table
    Child<QRadioButton>(dlg, "rdoXmJcd_0")->click();
    for (int i : {0, 1, 2}) {
      pages->setCurrentIndex(i);
      Settle();
      dlg->grab().save(QString("%1/xmjcd-single-track-%2.png").arg(shots).arg(i));
    }
  }
  pages->setCurrentIndex(0);
  Settle();

  auto* layout = Child<QRadioButton>(dlg, "rdoXmJcd_2");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->text(), QString::fromUtf8("&3.双道起坡一次回转"));
  layout->click();
  Settle();
  EXPECT_EQ(gXmJcdKind, okVornXmJcd3);
  EXPECT_TRUE(Child<QWidget>(dlg, "pnlDc2")->isEnabled());
  EXPECT_EQ(Child<QLineEdit>(dlg, "edtThita20")->text(), "15.124");
  Type(Child<QLineEdit>(dlg, "edtX0"), "20000");
  Type(Child<QLineEdit>(dlg, "edtY0"), "20000");
  EXPECT_EQ(gX0, 20000);
  EXPECT_EQ(gY0, 20000);

  dialogs.expect("要把连接点存入数据库吗!", MsgResult::OK);
  Child<QAbstractButton>(dlg, "SpeedButton18")->click();
  Settle();
  dialogs.verifyDone();
  EXPECT_FALSE(dlg->isVisible()) << "the drawing takes the screen";
  ASSERT_NE(gRecordList, nullptr);
  EXPECT_EQ(gRecordList->Next, nullptr);
  EXPECT_EQ(gRecordList->Kind, okVornXmJcd3);
  EXPECT_EQ(gRecordList->Part, dpInclinePlan);
  EXPECT_EQ(Count(gPointList), 3);
  // The main roadway's C wall 5 m on from the switch point is drawn; one
  // millimetre of paper further out the sheet is white.
  EXPECT_NE(PixelAt(pic, {25000, 20000.0 - gWidthC1}), platform::Picture::kWhite);
  EXPECT_EQ(PixelAt(pic, {25000, 20000.0 - gWidthC1 - 500}), platform::Picture::kWhite);

  if (!shots) return;
  // The plan as the user drew it, with the layers a new run starts with.
  QImage(reinterpret_cast<const uchar*>(pic.pixels()), pic.width(), pic.height(), QImage::Format_ARGB32)
      .save(QString("%1/xmjcd-first-plan.png").arg(shots));
  // For a look: the picture four times as large, the frame again, and the
  // five drawings with every plan layer, the page 大断面 worked through first.
  gFormScrn->Image1.setBounds(0, 0, 3200, 2300);
  dialogs.expect("绘图屏幕已在工作，你想清屏重来吗？", MsgResult::Yes);
  gFormMain->spdInit.UserClick();
  gDlgFram->PageControl1.setActivePage(gDlgFram->TabSheet1);
  gDlgFram->edtScale02.UserSetText("500");
  gDlgFram->OKBtn.UserClick();
  ASSERT_DOUBLE_EQ(gMainScale, 1.0 / 500);
  gFormMain->itmXmJCD.Click();
  TDlgXmjcd& d = *gDlgXmjcd;
  d.BitBtn3.UserClick();
  d.Layers.chkPoints.UserClick();
  d.PageControl1.setActivePage(d.TabSheet4);
  d.LargeSection.btnGetB.UserClick();
  d.LargeSection.spdSMC.UserClick();
  Settle();
  dlg->grab().save(QString("%1/xmjcd-large-section.png").arg(shots));
  testing_support::PlaceInclinedDrawings(d);
  for (platform::TControl* b : std::initializer_list<platform::TControl*>{
           &d.SpeedButton18, &d.SpeedButton17, &d.SpeedButton11, &d.SpeedButton20, &d.SpeedButton22}) {
    gFormMain->itmXmJCD.Click();
    dialogs.expectAny(MsgResult::Cancel);
    b->UserClick();
  }
  Settle();
  const QImage sheet(reinterpret_cast<const uchar*>(pic.pixels()), pic.width(), pic.height(), QImage::Format_ARGB32);
  sheet.save(QString("%1/xmjcd-sheet.png").arg(shots));
  // Each drawing alone, by the design points of its lower-left and
  // upper-right corners.
  const auto crop = [&](const char* name, tPoint from, tPoint to) {
    const auto at = [](const tPoint& P) {
      return QPoint(static_cast<int>(gDevPoint00.x + P.x * (gDevPoint11.x - gDevPoint00.x)),
                    static_cast<int>(gDevPoint00.y + P.y * (gDevPoint11.y - gDevPoint00.y)));
    };
    sheet.copy(QRect(at({from.x, to.y}), at({to.x, from.y}))).save(QString("%1/xmjcd-%2.png").arg(shots).arg(name));
  };
  crop("plan", {10000, 8000}, {75000, 45000});
  crop("label", {35000, 20000}, {125000, 60000});
  crop("size-table", {130000, 68000}, {185000, 140000});
  crop("profile", {0, 95000}, {130000, 140000});
  crop("elevation-table", {0, 48000}, {102000, 80000});
}

}  // namespace
