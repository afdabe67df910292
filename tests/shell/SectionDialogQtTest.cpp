// The section design dialog through the Qt binding, headless, as a user
// works it: connect the screen, draw the frame of a section sheet, choose a
// kind, type a width, read the areas, look through every page and draw.
//
// With QUVANE_SHOT_DIR set, each page is also saved there as a picture
// (section-page-N.png) for a look by eye.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "ProgramOnQt.h"
#include "QtWidgets.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornDevi.h"
#include "section/SecPara.h"
#include "section/suprtdlg.h"
#include "shell/vornfram.h"
#include "support/QtUser.h"

namespace {

using testing_support::Child;
using testing_support::ExpectReadable;
using testing_support::Settle;
using testing_support::Type;

TEST(SectionDialogQt, UserDesignsASemicircularSectionAndDrawsIt) {
  const char* shots = std::getenv("QUVANE_SHOT_DIR");
  {
    testing_support::ProgramOnQt program;
    platform::qt::QtApplication& app = program.app;
    gFormMain->spdInit.UserClick();  // the screen is selected at start-up
    Settle();

    // The frame of a section sheet: the section dialog comes up with it.
    QWidget* frame = app.Host().window(*gDlgFram);
    ASSERT_NE(frame, nullptr);
    Child<QTabWidget>(frame, "PageControl1")->setCurrentIndex(1);
    Child<QAbstractButton>(frame, "OKBtn")->click();
    Settle();
    QWidget* dlg = app.Host().window(*gDlgSupport);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->isVisible());

    QComboBox* kind = Child<QComboBox>(dlg, "cboSupport");
    kind->setCurrentIndex(0);
    emit kind->activated(0);
    Settle();
    EXPECT_EQ(Child<QLineEdit>(dlg, "edtsupport")->text().toStdString(), "半圆拱裸体巷道");
    Type(Child<QLineEdit>(dlg, "edtB1"), "3600");
    // π·1800²/2 + (3200 - 1800)·3600 mm².
    EXPECT_EQ(Child<QLineEdit>(dlg, "edtNetS")->text().toStdString(), "10.129");
    EXPECT_EQ(Child<QLineEdit>(frame, "edtNetS0")->text().toStdString(), "10.129");

    auto* pages = Child<QTabWidget>(dlg, "Pgs");
    for (int i = 0; i < pages->count(); ++i) {
      pages->setCurrentIndex(i);
      Settle();
      ExpectReadable(dlg, pages->currentWidget(), i);
      if (shots) dlg->grab().save(QString("%1/section-page-%2.png").arg(shots).arg(i));
    }
    pages->setCurrentIndex(0);
    Settle();
    // The main page of every kind that draws.
    for (int k = 1; k <= 12; ++k) {
      kind->setCurrentIndex(k - 1);
      emit kind->activated(k - 1);
      Settle();
      ExpectReadable(dlg, pages->currentWidget(), 0);
      if (shots) dlg->grab().save(QString("%1/section-main-kind%2.png").arg(shots).arg(k));
    }

    if (shots) {  // the frame's section page with the picture of the last kind
      gDlgFram->Show();
      Settle();
      frame->grab().save(QString("%1/frame-section-page.png").arg(shots));
      gDlgFram->Hide();
      gDlgSupport->Show();
      Settle();
    }

    Child<QAbstractButton>(dlg, "spdDraw")->click();
    Settle();
    EXPECT_FALSE(dlg->isVisible()) << "the drawing takes the screen";
    EXPECT_TRUE(program.dialogs.shown().empty());
  }
}

// A kind chosen in the list and drawn with 绘图: the outline stands on the
// screen at the section's gross corners.
TEST(SectionDialogQt, ChosenKindIsDrawnOnTheScreenAtItsGrossCorners) {
  testing_support::ProgramOnQt program;
  gFormMain->spdInit.UserClick();  // the screen is selected at start-up
  Settle();
  QWidget* frame = program.app.Host().window(*gDlgFram);
  ASSERT_NE(frame, nullptr);
  Child<QTabWidget>(frame, "PageControl1")->setCurrentIndex(1);
  Child<QAbstractButton>(frame, "OKBtn")->click();
  Settle();
  QWidget* dlg = program.app.Host().window(*gDlgSupport);
  ASSERT_NE(dlg, nullptr);
  Type(Child<QLineEdit>(dlg, "edtTX"), "12000");  // clear of the title block
  Type(Child<QLineEdit>(dlg, "edtTY"), "12000");
  for (int kind : {12, 3}) {
    SCOPED_TRACE(kind);
    gDlgSupport->Show();
    Settle();
    QComboBox* kinds = Child<QComboBox>(dlg, "cboSupport");
    kinds->setCurrentIndex(kind - 1);
    emit kinds->activated(kind - 1);
    Settle();
    ASSERT_EQ(gSecPara.SupKind, kind);
    Child<QAbstractButton>(dlg, "spdDraw")->click();
    Settle();
    ASSERT_NE(gFormScrn, nullptr);
    const platform::Picture& pic = gFormScrn->Image1.Picture();
    const double r = gScale / gMainScale;
    const auto inked = [&](tPoint p) {
      gCurrentDevice->Push(gX0, gY0, gAng0, r, r);
      const tPoint d = gCurrentDevice->ToDevice(p.x, p.y);
      gCurrentDevice->Pop();
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (pic.pixel(int(d.x) + dx, int(d.y) + dy) != platform::Picture::kWhite) return true;
      return false;
    };
    const TSecPara& s = gSecPara;
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(inked(s.GroPt[k])) << "corner " << k;
    EXPECT_FALSE(inked({s.B1 / 4, 300})) << "nothing inside the roadway low down";
  }
  EXPECT_TRUE(program.dialogs.shown().empty());
}

}  // namespace

namespace {

// The section dialog as the frame of a section sheet brings it up.
QWidget* OpenSectionDialog(testing_support::ProgramOnQt& program) {
  gFormMain->spdInit.UserClick();  // the screen is selected at start-up
  Settle();
  QWidget* frame = program.app.Host().window(*gDlgFram);
  if (!frame) return nullptr;
  Child<QTabWidget>(frame, "PageControl1")->setCurrentIndex(1);
  Child<QAbstractButton>(frame, "OKBtn")->click();
  Settle();
  return program.app.Host().window(*gDlgSupport);
}

void ChooseKind(QWidget* dlg, int Kind) {
  QComboBox* kinds = Child<QComboBox>(dlg, "cboSupport");
  kinds->setCurrentIndex(Kind - 1);
  emit kinds->activated(Kind - 1);
  Settle();
}

void ChooseModel(QWidget* dlg, const char* Name) {
  QComboBox* models = Child<QComboBox>(dlg, "cboMdl");
  const int i = models->findText(Name);
  ASSERT_GE(i, 0) << Name;
  models->setCurrentIndex(i);
  emit models->activated(i);
  Settle();
}

std::string Text(QWidget* window, const char* Edit) {
  return Child<QLineEdit>(window, Edit)->text().toStdString();
}

}  // namespace

// The cable-bolted kind, which has no model values of its own, taken straight
// from the start-up section: its values stay, its areas follow from them, its
// bolt count is 0 while a spacing is 0, and it still cannot be drawn.
TEST(SectionDialogQt, CableBoltedKindIsTakenWithTheSectionHeld) {
  testing_support::ProgramOnQt program;
  QWidget* dlg = OpenSectionDialog(program);
  ASSERT_NE(dlg, nullptr);
  QWidget* frame = program.app.Host().window(*gDlgFram);
  ASSERT_EQ(gSecPara.SupKind, 5);
  const double H1 = gSecPara.H1, B1 = gSecPara.B1, Az = gSecPara.Az;
  // A fresh run holds no roof bolt spacing; the run reset of this process
  // does not reach the section records, which an earlier test may have set.
  gSecPara.TopBolt = 0;

  ChooseKind(dlg, 13);
  EXPECT_TRUE(program.dialogs.shown().empty()) << program.dialogs.shown().front().text;
  EXPECT_EQ(Child<QComboBox>(dlg, "cboSupport")->currentIndex(), 12);
  EXPECT_EQ(Text(dlg, "edtsupport"), "锚索(网)支护");
  EXPECT_EQ(gSecPara.SupKind, 13);
  EXPECT_EQ(gSecPara.H1, H1);
  EXPECT_EQ(gSecPara.B1, B1);
  // Walls either side of the centre height: the net area is H1 by B1.
  EXPECT_EQ(Text(dlg, "edtNetS"), FixText(H1 * B1 * 1e-6));
  EXPECT_EQ(gSecPara.GroZ, 2 * Az);
  EXPECT_EQ(Text(dlg, "edtGroS"), FixText(gSecPara.GroS * 1e-6));
  EXPECT_GT(gSecPara.GroS, gSecPara.NetS);
  EXPECT_EQ(Text(frame, "edtF4"), "0");

  program.dialogs.expect("锚索(网)支护没有断面图，不能绘图！请选择其它支护方式。");
  Child<QAbstractButton>(dlg, "spdDraw")->click();
  Settle();
  program.dialogs.verifyDone();
}

// The trapezoid set's top inner angle reads a right angle on a beam inclined
// by loading a model after the right trapezoid's roof bolt spacing, and after
// a new inclination is typed.
TEST(SectionDialogQt, TopInnerAngleOfAnInclinedBeamReadsARightAngle) {
  testing_support::ProgramOnQt program;
  QWidget* dlg = OpenSectionDialog(program);
  ASSERT_NE(dlg, nullptr);
  ChooseKind(dlg, 12);
  ChooseModel(dlg, "VA5032");
  ChooseKind(dlg, 9);
  ChooseModel(dlg, "TS40-5");
  EXPECT_EQ(Child<QLabel>(dlg, "lblH30")->text().toStdString(), "顶内角");
  EXPECT_EQ(Text(dlg, "edtH30"), "90.000");
  Type(Child<QLineEdit>(dlg, "edtH30"), "80");
  Type(Child<QLineEdit>(dlg, "edtAf1"), "6");
  EXPECT_EQ(Text(dlg, "edtH30"), "90.000");
  EXPECT_TRUE(program.dialogs.shown().empty());
}
