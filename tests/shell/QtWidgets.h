#pragma once
// What a user sees of the program through the Qt binding, beside the user's
// hands of support/QtUser.h: whether every field of a dialog's page can be
// read, and whether a line runs through a point of the picture window's sheet.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <cmath>
#include <string>

#include "kernel/VORNComm.h"
#include "platform/Picture.h"
#include "support/QtUser.h"

namespace testing_support {

// Every shown field of the page lies inside the window and is wide enough
// for its text.
inline void ExpectReadable(QWidget* window, QWidget* page, int index) {
  const QRect inside = window->rect();
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || w->objectName().isEmpty()) continue;
    const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w) ||
                       qobject_cast<QAbstractButton*>(w);
    if (!field) continue;
    SCOPED_TRACE("page " + std::to_string(index) + " " + w->objectName().toStdString());
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    EXPECT_TRUE(inside.contains(r)) << "at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                                    << " in " << inside.width() << "x" << inside.height();
    if (auto* l = qobject_cast<QLabel*>(w)) {
      EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QComboBox*>(w->parentWidget())) {
      EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 4) << e->text().toStdString();
    } else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) {
      // The text shown beside the arrow, as the style lays it out.
      QStyleOptionComboBox opt;
      opt.initFrom(c);
      opt.currentText = c->currentText();
      const QRect text = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
      EXPECT_GE(text.width(), c->fontMetrics().horizontalAdvance(c->currentText())) << c->currentText().toStdString();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
      EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
    }
  }
}

// Something drawn through the picture near P, design mm of a 1:100 sheet
// (s pixels per sheet mm): the pixel or one of its neighbours not white.
inline bool DrawnNear(const platform::Picture& pic, double s, const tPoint& P) {
  const int x = static_cast<int>(std::lround(gDevFrameOrigin.x + P.x * 0.01 * s));
  const int y = static_cast<int>(std::lround(gDevFrameOrigin.y - P.y * 0.01 * s));
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (pic.pixel(x + dx, y + dy) != platform::Picture::kWhite) return true;
  return false;
}

}  // namespace testing_support
