#include "platform/qt/QtForms.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cassert>
#include <climits>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/qt/QtText.h"

namespace platform::qt {
namespace {

QColor ToQColor(TColor c) { return QColor((c >> 16) & 255, (c >> 8) & 255, c & 255); }

// A container: a plain box that either holds a Qt layout or places its
// children at their own bounds.  A panel paints its caption in the middle.
class Box : public QFrame {
 public:
  explicit Box(QWidget* parent, bool absolute) : QFrame(parent), absolute_(absolute) {}
  void setCaption(const QString& caption) {
    caption_ = caption;
    update();
  }
  QSize sizeHint() const override {
    if (!absolute_) return QFrame::sizeHint();
    QRect r;
    for (QObject* o : children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden()) r |= w->geometry();
    QSize s(r.right() + 1, r.bottom() + 1);
    return s.expandedTo(QSize(minimumWidth(), minimumHeight())).expandedTo(QSize(20, 20));
  }
  QSize minimumSizeHint() const override { return absolute_ ? sizeHint() : QFrame::minimumSizeHint(); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.drawText(contentsRect(), Qt::AlignCenter, caption_);
  }

 private:
  bool absolute_;
  QString caption_;
};

// The client area of a form: the content keeps at least the height it needs
// and is clipped below the client height (a collapsed main window shows only
// its top row), as the platform's windows do.
class ClipArea : public QWidget {
 public:
  explicit ClipArea(QWidget* parent) : QWidget(parent) {}
  void setContent(QWidget* content) {
    content_ = content;
    content_->setParent(this);
  }
  QSize sizeHint() const override { return content_ ? content_->sizeHint() : QSize(100, 50); }
  QSize minimumSizeHint() const override { return QSize(0, 0); }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (!content_) return;
    QSize need = content_->minimumSizeHint();
    content_->setGeometry(0, 0, std::max(width(), need.width()), std::max(height(), need.height()));
  }

 private:
  QWidget* content_ = nullptr;
};

// A picture control: paints the picture's pixels without copying them, while
// the control is there (`image` gives it, nullptr once it has gone).
class ImageWidget : public QWidget {
 public:
  ImageWidget(QWidget* parent, std::function<const TImage*()> image) : QWidget(parent), image_(std::move(image)) {}
  QSize sizeHint() const override {
    const TImage* image = image_();
    if (!image) return QSize(16, 16);
    if (image->HasBounds()) return QSize(image->Width(), image->Height());
    const Picture& p = image->Picture();
    return p.empty() ? QSize(16, 16) : QSize(p.width(), p.height());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const TImage* image = image_();
    if (!image) return;
    const Picture& p = image->Picture();
    if (p.empty()) return;
    QImage img(reinterpret_cast<const uchar*>(p.pixels()), p.width(), p.height(), p.width() * 4,
               QImage::Format_RGB32);
    QPainter painter(this);
    if (image->Stretch())
      painter.drawImage(rect(), img);
    else
      painter.drawImage(0, 0, img);
  }

 private:
  std::function<const TImage*()> image_;
};

// A page control: opens wide enough to show all its tabs (narrower, it
// scrolls them).
class TabWidget : public QTabWidget {
 public:
  using QTabWidget::QTabWidget;
  QSize sizeHint() const override {
    QSize s = QTabWidget::sizeHint();
    s.setWidth(std::max(s.width(), tabBar()->sizeHint().width() + 8));
    return s;
  }
};

// A radio group: a group box of radio buttons in columns.
class RadioGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;
  std::vector<QRadioButton*> buttons;
  std::vector<std::string> texts;
  int columns = 0;
};

// The top-level window of a form.
class FormWindow : public QWidget {
 public:
  FormWindow(QtFormHost* host, TForm& form) : host_(host), form_(&form) {}
  void forget() { form_ = nullptr; }
  QMenuBar* menuBar = nullptr;
  ClipArea* clip = nullptr;
  QScrollArea* scroll = nullptr;
  bool placed = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    // The model decides: its OnClose may refuse, and its Hide hides us.
    e->ignore();
    if (form_) host_->userClose(*form_);
  }

 private:
  QtFormHost* host_;
  TForm* form_;
};

TMouseButton ToButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
  }
}

TShiftState ToShift(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton) {
  TShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// Qt key -> the platform's virtual key code (letters and digits are equal).
// Every key an edit is typed with is reported, the number keys' punctuation
// and the keypad included: a handler of key release that copies or computes
// from the text must see the last key too ("2." or "-").
int ToVirtualKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers & Qt::KeypadModifier;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return keypad ? 0x6E : 0x2E;
    case Qt::Key_Asterisk: return 0x6A;
    case Qt::Key_Plus: return keypad ? 0x6B : 0xBB;
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Minus: return keypad ? 0x6D : 0xBD;
    case Qt::Key_Period: return keypad ? 0x6E : 0xBE;
    case Qt::Key_Slash: return keypad ? 0x6F : 0xBF;
    default: break;
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 0x60 + (key - Qt::Key_0) : key;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 0x70 + (key - Qt::Key_F1);
  return 0;
}

char32_t ToChar(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Backspace: return 8;
    default: break;
  }
  QString t = e->text();
  if (t.isEmpty()) return 0;
  return t.toUcs4().value(0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Binders: how each control class is shown

// What a binder says of its controls beyond their widget.
enum BinderTrait : unsigned {
  kContainer = 1,      // holds controls: the builder lays them out in its widget
  kStatic = 2,         // a click on it is its own and goes no further
  kVisibleAsPart = 4,  // its visibility is its window's (a form) or its tab's (a page)
  kUnplaced = 8,       // takes no bounds: its window has the size (a form)
  kTextBox = 16,       // its colour is the text box's, not a filled background
  kPlacesPages = 32,   // its pages' geometry is its own business, whatever its layout
};

// One control class in the binding: the widget its controls become, with the
// user's actions on it passed to the model (create), and the class's own
// properties written into that widget (show; the common ones, enabled,
// visible, hint, colours, font and bounds, are written for every control).
struct QtFormHost::Binder {
  std::function<bool(const TControl&)> matches;
  std::function<QWidget*(Builder&, TControl&, QWidget* parent)> create;
  std::function<void(QtFormHost&, TControl&, QWidget&)> show;
  unsigned traits = 0;

  // The binder of controls of class C shown as widgets W.
  template <class C, class W, class Create, class Show>
  static Binder Of(Create create, Show show, unsigned traits = 0) {
    assert(!(traits & kContainer) || (std::is_base_of_v<TWinControl, C>));
    return Binder{[](const TControl& c) -> bool {
                    if constexpr (std::is_same_v<C, TControl>)
                      return true;
                    else
                      return dynamic_cast<const C*>(&c) != nullptr;
                  },
                  [create](Builder& b, TControl& c, QWidget* parent) -> QWidget* {
                    return create(b, static_cast<C&>(c), parent);
                  },
                  [show](QtFormHost& h, TControl& c, QWidget& w) { show(h, static_cast<C&>(c), static_cast<W&>(w)); },
                  traits};
  }
};

// Building the widgets of a form.
class QtFormHost::Builder {
 public:
  explicit Builder(QtFormHost& host) : host_(host) {}
  QtFormHost& host() const { return host_; }

  // The widget of one control, made as a child of `parent` and bound to it;
  // a container's controls with it.
  QWidget* make(TControl& c, QWidget* parent) {
    const Binder& binder = BinderFor(c);
    QWidget* w = binder.create(*this, c, parent);
    host_.bind(c, w, &binder);
    made_.push_back(&c);
    w->setObjectName(Q(c.Name()));
    w->installEventFilter(host_.widgetFilter_);
    if (binder.traits & kContainer) layOut(static_cast<TWinControl&>(c), w);
    return w;
  }

  // The controls bound so far, parents before their children.
  const std::vector<TComponent*>& made() const { return made_; }

  // A new button W whose click is the user's click on the control.
  template <class W>
  W* clickable(TControl& c, QWidget* parent) {
    auto* w = new W(parent);
    QtFormHost* h = &host_;
    QObject::connect(w, &QAbstractButton::clicked, h, [h, p = &c] { h->user(p, [&] { p->UserClick(); }); });
    return w;
  }

 private:
  // A container's children, made and laid out in its widget.
  void layOut(TWinControl& c, QWidget* w) {
    const bool absolute = c.Layout() == TLayout::Absolute;
    bool fills = false;
    for (TControl* child : c.Controls()) fills |= child->Align() == TAlign::alClient;
    QLayout* layout = nullptr;
    QGridLayout* grid = nullptr;
    switch (c.Layout()) {
      case TLayout::Column: layout = new QVBoxLayout(w); break;
      case TLayout::Row: layout = new QHBoxLayout(w); break;
      case TLayout::Grid: layout = grid = new QGridLayout(w); break;
      case TLayout::Absolute: break;
    }
    if (layout) {
      // Compact, as dialogs laid out for a fixed window width need.
      layout->setContentsMargins(4, 4, 4, 4);
      layout->setSpacing(4);
    }
    int cell = 0;
    std::vector<QWidget*> bottom;  // aligned to the bottom: after the stretch
    for (TControl* child : c.Controls()) {
      QWidget* cw = make(*child, w);
      if (absolute) continue;
      if (!grid && child->Align() == TAlign::alBottom) {
        bottom.push_back(cw);
      } else if (grid) {
        grid->addWidget(cw, cell / c.LayoutColumns(), cell % c.LayoutColumns());
        ++cell;
      } else {
        static_cast<QBoxLayout*>(layout)->addWidget(cw, child->Align() == TAlign::alClient ? 1 : 0);
      }
    }
    if (layout && !fills) {
      if (grid)
        grid->setRowStretch(grid->rowCount(), 1);
      else
        static_cast<QBoxLayout*>(layout)->addStretch(1);
    }
    for (QWidget* b : bottom) static_cast<QBoxLayout*>(layout)->addWidget(b);
  }

  QtFormHost& host_;
  std::vector<TComponent*> made_;
};

namespace {

// A container's widget: a plain box, or a raised panel.
Box* NewBox(TWinControl& c, QWidget* parent, bool raised) {
  auto* box = new Box(parent, c.Layout() == TLayout::Absolute);
  if (raised) box->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return box;
}

void Nothing(QtFormHost&, TControl&, QWidget&) {}

}  // namespace

// The table, a class derived from another before it: the first entry whose
// class a control has is its binder.  A new control kind is one entry here.
const std::vector<QtFormHost::Binder>& QtFormHost::Binders() {
  using B = Builder;
  static const std::vector<Binder> table = {
      Binder::Of<TForm, Box>([](B&, TForm& f, QWidget* parent) { return NewBox(f, parent, false); }, Nothing,
                             kContainer | kStatic | kVisibleAsPart | kUnplaced),
      Binder::Of<TPageControl, QTabWidget>(
          [](B& b, TPageControl& pages, QWidget* parent) {
            auto* tabs = new TabWidget(parent);
            for (int i = 0; i < pages.PageCount(); ++i) {
              TTabSheet& page = pages.Pages(i);
              tabs->addTab(b.make(page, nullptr), Q(page.Caption()));
            }
            QtFormHost* h = &b.host();
            QObject::connect(tabs, &QTabWidget::currentChanged, h, [h, p = &pages](int index) {
              h->user(p, [&] { p->UserSelectPage(index); });
            });
            return tabs;
          },
          [](QtFormHost&, TPageControl& pages, QTabWidget& tabs) {
            if (pages.ActivePageIndex() >= 0) tabs.setCurrentIndex(pages.ActivePageIndex());
          },
          kPlacesPages),
      Binder::Of<TTabSheet, Box>([](B&, TTabSheet& page, QWidget* parent) { return NewBox(page, parent, false); },
                                 [](QtFormHost& h, TTabSheet& page, Box&) {
                                   if (auto* tabs = qobject_cast<QTabWidget*>(h.widget(page.PageControl()))) {
                                     tabs->setTabText(page.PageIndex(), Q(page.Caption()));
                                     tabs->setTabVisible(page.PageIndex(), page.Visible());
                                   }
                                 },
                                 kContainer | kVisibleAsPart),
      Binder::Of<TGroupBox, QGroupBox>(
          [](B&, TGroupBox& g, QWidget* parent) { return new QGroupBox(Q(g.Caption()), parent); },
          [](QtFormHost&, TGroupBox& g, QGroupBox& box) { box.setTitle(Q(g.Caption())); }, kContainer | kStatic),
      Binder::Of<TPanel, Box>([](B&, TPanel& p, QWidget* parent) { return NewBox(p, parent, true); },
                              [](QtFormHost&, TPanel& p, Box& box) { box.setCaption(Q(p.Caption())); },
                              kContainer | kStatic),
      Binder::Of<TSpinEdit, QSpinBox>(
          [](B& b, TSpinEdit& spin, QWidget* parent) {
            auto* sb = new QSpinBox(parent);
            QtFormHost* h = &b.host();
            QObject::connect(sb, &QSpinBox::valueChanged, h, [h, s = &spin](int v) {
              h->user(s, [&] { s->UserSetText(std::to_string(v)); });
            });
            return sb;
          },
          [](QtFormHost&, TSpinEdit& spin, QSpinBox& sb) {
            if (spin.MinValue() == spin.MaxValue())
              sb.setRange(INT_MIN, INT_MAX);
            else
              sb.setRange(std::min(spin.MinValue(), spin.MaxValue()), std::max(spin.MinValue(), spin.MaxValue()));
            sb.setSingleStep(spin.Increment());
            sb.setReadOnly(spin.ReadOnly());
            if (sb.value() != spin.Value()) sb.setValue(spin.Value());
          },
          kTextBox),
      Binder::Of<TEdit, QLineEdit>(
          [](B& b, TEdit& edit, QWidget* parent) {
            auto* le = new QLineEdit(parent);
            QtFormHost* h = &b.host();
            QObject::connect(le, &QLineEdit::textEdited, h, [h, e = &edit](const QString& t) {
              h->user(e, [&] { e->UserSetText(t.toStdString()); });
            });
            return le;
          },
          [](QtFormHost&, TEdit& edit, QLineEdit& le) {
            if (le.text() != Q(edit.Text())) le.setText(Q(edit.Text()));
            le.setReadOnly(edit.ReadOnly());
            le.setMaxLength(edit.MaxLength() > 0 ? edit.MaxLength() : 32767);
          },
          kTextBox),
      Binder::Of<TCheckBox, QCheckBox>(
          [](B& b, TCheckBox& chk, QWidget* parent) { return b.clickable<QCheckBox>(chk, parent); },
          [](QtFormHost&, TCheckBox& chk, QCheckBox& cb) {
            cb.setText(Q(chk.Caption()));
            cb.setChecked(chk.Checked());
          }),
      Binder::Of<TRadioButton, QRadioButton>(
          [](B& b, TRadioButton& rdo, QWidget* parent) {
            auto* rb = b.clickable<QRadioButton>(rdo, parent);
            rb->setAutoExclusive(false);  // the model keeps the siblings exclusive
            return rb;
          },
          [](QtFormHost&, TRadioButton& rdo, QRadioButton& rb) {
            rb.setText(Q(rdo.Caption()));
            rb.setChecked(rdo.Checked());
          }),
      Binder::Of<TRadioGroup, RadioGroupBox>(
          [](B&, TRadioGroup&, QWidget* parent) { return new RadioGroupBox(parent); },
          [](QtFormHost& h, TRadioGroup& grp, RadioGroupBox& box) {
            box.setTitle(Q(grp.Caption()));
            // The buttons are made again when the items or the columns change.
            if (box.texts != grp.Items().list() || box.columns != grp.Columns()) {
              for (QRadioButton* b : box.buttons) delete b;
              box.buttons.clear();
              delete box.layout();
              auto* layout = new QGridLayout(&box);
              layout->setContentsMargins(4, 2, 4, 2);
              layout->setSpacing(2);
              const int n = grp.Items().Count();
              const int cols = std::max(1, grp.Columns());
              const int rows = (n + cols - 1) / cols;
              for (int i = 0; i < n; ++i) {
                auto* b = new QRadioButton(Q(grp.Items()[i]), &box);
                b->setAutoExclusive(false);
                b->setObjectName(Q(grp.Name() + "_" + std::to_string(i)));
                layout->addWidget(b, i % std::max(1, rows), i / std::max(1, rows));  // filled column by column
                connect(b, &QRadioButton::clicked, &h,
                        [h = &h, g = &grp, i] { h->user(g, [&] { g->UserSelect(i); }); });
                box.buttons.push_back(b);
              }
              box.texts = grp.Items().list();
              box.columns = grp.Columns();
            }
            for (std::size_t i = 0; i < box.buttons.size(); ++i) {
              QSignalBlocker b(box.buttons[i]);
              box.buttons[i]->setChecked(static_cast<int>(i) == grp.ItemIndex());
            }
          }),
      Binder::Of<TComboBox, QComboBox>(
          [](B& b, TComboBox& cbo, QWidget* parent) {
            auto* box = new QComboBox(parent);
            box->setEditable(cbo.Style() == TComboBoxStyle::csDropDown);
            box->setInsertPolicy(QComboBox::NoInsert);
            QtFormHost* h = &b.host();
            QObject::connect(box, &QComboBox::activated, h, [h, c = &cbo](int index) {
              h->user(c, [&] { c->UserSelect(index); });
            });
            if (box->lineEdit())
              QObject::connect(box->lineEdit(), &QLineEdit::textEdited, h, [h, c = &cbo](const QString& t) {
                h->user(c, [&] { c->UserSetText(t.toStdString()); });
              });
            return box;
          },
          [](QtFormHost&, TComboBox& cbo, QComboBox& box) {
            box.setEditable(cbo.Style() == TComboBoxStyle::csDropDown);
            QStringList items;
            for (const auto& s : cbo.Items().list()) items << Q(s);
            QStringList have;
            for (int i = 0; i < box.count(); ++i) have << box.itemText(i);
            if (items != have) {
              box.clear();
              box.addItems(items);
            }
            if (box.currentIndex() != cbo.ItemIndex()) box.setCurrentIndex(cbo.ItemIndex());
            if (box.isEditable() && box.currentText() != Q(cbo.Text())) box.setEditText(Q(cbo.Text()));
          },
          kTextBox),
      Binder::Of<TSpeedButton, QToolButton>(
          [](B& b, TSpeedButton& spd, QWidget* parent) {
            auto* tb = b.clickable<QToolButton>(spd, parent);
            tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
            // Down is plainly down: a sunken, darker face (the style's own
            // checked face is barely greyer than the raised one).
            tb->setStyleSheet(
                "QToolButton:checked { background-color: #a9a9a9; border-width: 2px; border-style: inset;"
                " border-color: #5f5f5f #e8e8e8 #e8e8e8 #5f5f5f; padding: 2px 4px 0px 6px; }");
            return tb;
          },
          [](QtFormHost&, TSpeedButton& spd, QToolButton& tb) {
            tb.setText(Q(spd.Caption()));
            tb.setCheckable(spd.GroupIndex() != 0);
            tb.setChecked(spd.Down());
            tb.setAutoRaise(spd.Flat());
          }),
      Binder::Of<TButton, QPushButton>(
          [](B& b, TButton& btn, QWidget* parent) { return b.clickable<QPushButton>(btn, parent); },
          [](QtFormHost&, TButton& btn, QPushButton& pb) {
            pb.setText(Q(btn.Caption()));
            pb.setDefault(btn.Default());
          }),
      Binder::Of<TLabel, QLabel>([](B&, TLabel&, QWidget* parent) { return new QLabel(parent); },
                                 [](QtFormHost&, TLabel& lbl, QLabel& l) { l.setText(Lines(lbl.Caption())); },
                                 kStatic),
      Binder::Of<TBevel, QFrame>(
          [](B&, TBevel&, QWidget* parent) {
            auto* f = new QFrame(parent);
            f->setFrameStyle(QFrame::Box | QFrame::Sunken);
            return f;
          },
          Nothing, kStatic),
      Binder::Of<TMemo, QPlainTextEdit>(
          [](B& b, TMemo& memo, QWidget* parent) {
            auto* te = new QPlainTextEdit(parent);
            QtFormHost* h = &b.host();
            QObject::connect(te, &QPlainTextEdit::textChanged, h, [h, m = &memo, te] {
              h->user(m, [&] { m->UserSetText(te->toPlainText().toStdString()); });
            });
            return te;
          },
          [](QtFormHost&, TMemo& memo, QPlainTextEdit& te) {
            QStringList lines;
            for (const auto& s : memo.Lines().list()) lines << Q(s);
            // The widget's text as the model splits it: a line break the user just
            // typed at the end is no new line yet, and must not be taken away.
            QStringList shown = te.toPlainText().split(QLatin1Char('\n'));
            if (!shown.isEmpty() && shown.back().isEmpty()) shown.removeLast();
            if (shown != lines) te.setPlainText(lines.join(QLatin1Char('\n')));
            te.setReadOnly(memo.ReadOnly());
            te.setLineWrapMode(memo.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded; };
            te.setHorizontalScrollBarPolicy(policy(memo.ScrollBars() == TScrollStyle::ssHorizontal ||
                                                   memo.ScrollBars() == TScrollStyle::ssBoth));
            te.setVerticalScrollBarPolicy(policy(memo.ScrollBars() == TScrollStyle::ssVertical ||
                                                 memo.ScrollBars() == TScrollStyle::ssBoth));
          }),
      Binder::Of<TImage, ImageWidget>(
          [](B& b, TImage& img, QWidget* parent) {
            return new ImageWidget(parent, [h = QPointer<QtFormHost>(&b.host()), i = &img]() -> const TImage* {
              return h && h->alive(i) ? i : nullptr;
            });
          },
          [](QtFormHost&, TImage&, ImageWidget& w) {
            w.updateGeometry();
            w.update();
          },
          kStatic),
      Binder::Of<TStatusBar, QStatusBar>(
          [](B&, TStatusBar&, QWidget* parent) {
            auto* sb = new QStatusBar(parent);
            sb->setSizeGripEnabled(false);
            return sb;
          },
          [](QtFormHost&, TStatusBar& sbar, QStatusBar& sb) { sb.showMessage(Q(sbar.SimpleText())); }, kStatic),
      Binder::Of<TTrackBar, QSlider>(
          [](B& b, TTrackBar& trk, QWidget* parent) {
            auto* sl = new QSlider(parent);
            sl->setTickPosition(QSlider::TicksBothSides);
            QtFormHost* h = &b.host();
            QObject::connect(sl, &QSlider::valueChanged, h, [h, t = &trk](int v) {
              h->user(t, [&] { t->UserSetPosition(v); });
            });
            return sl;
          },
          [](QtFormHost&, TTrackBar& trk, QSlider& sl) {
            const bool vertical = trk.Orientation() == TTrackBarOrientation::trVertical;
            sl.setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
            // A vertical track bar has its minimum at the top, and the Down key
            // moves the thumb down, towards the maximum.
            sl.setInvertedAppearance(vertical);
            sl.setInvertedControls(vertical);
            sl.setRange(trk.Min(), trk.Max());
            sl.setValue(trk.Position());
          }),
      // Any other container, and any other control.
      Binder::Of<TWinControl, Box>([](B&, TWinControl& c, QWidget* parent) { return NewBox(c, parent, false); },
                                   Nothing, kContainer),
      Binder::Of<TControl, QWidget>([](B&, TControl&, QWidget* parent) { return new QWidget(parent); }, Nothing),
  };
  return table;
}

const QtFormHost::Binder& QtFormHost::BinderFor(const TControl& c) {
  for (const Binder& b : Binders())
    if (b.matches(c)) return b;
  return Binders().back();  // every control is a TControl
}

// ---------------------------------------------------------------------------

namespace {
class WidgetFilter : public QObject {
 public:
  WidgetFilter(QObject* parent, std::function<bool(QObject*, QEvent*)> f) : QObject(parent), f_(std::move(f)) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return f_(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> f_;
};
}  // namespace

QtFormHost::QtFormHost() {
  widgetFilter_ = new WidgetFilter(this, [this](QObject* w, QEvent* e) { return mouseEvent(w, e); });
  qApp->installEventFilter(this);
  QApplication::setQuitOnLastWindowClosed(false);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!now) return;
    TControl* c = controlAt(now);
    if (!c || !c->Form()) return;
    TForm* form = c->Form();
    user(form, [&] { form->UserFocus(c == form ? nullptr : c); });
  });
}

QtFormHost::~QtFormHost() {
  if (CurrentFormHost() == this) InstallFormHost(nullptr);
  qApp->removeEventFilter(this);
  for (auto& [form, w] : windows_)
    if (w) delete w.data();
}

QWidget* QtFormHost::window(const TForm& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.data();
}

QWidget* QtFormHost::widget(const TComponent& c) const {
  auto it = bound_.find(&c);
  return it == bound_.end() ? nullptr : qobject_cast<QWidget*>(it->second.object.data());
}

QAction* QtFormHost::action(const TMenuItem& item) const {
  auto it = bound_.find(&item);
  return it == bound_.end() ? nullptr : qobject_cast<QAction*>(it->second.object.data());
}

const QtFormHost::Binder* QtFormHost::boundBinder(const TComponent* c) const {
  auto it = bound_.find(c);
  return it == bound_.end() ? nullptr : it->second.binder;
}

void QtFormHost::bind(TComponent& c, QObject* object, const Binder* binder) {
  bound_[&c] = Binding{object, binder};
  modelOf_[object] = &c;
}

template <class F>
void QtFormHost::user(TComponent* c, F&& action) {
  if (syncing_ || !alive(c)) return;
  // An event of its own, also when it comes inside a handler's modal loop: no
  // exception may unwind through Qt.
  DispatchUserAction(action);
  if (alive(c)) sync(*c);
}

TControl* QtFormHost::controlAt(QObject* object) const {
  for (QObject* o = object; o; o = o->parent()) {
    auto it = modelOf_.find(o);
    if (it != modelOf_.end()) return boundBinder(it->second) ? static_cast<TControl*>(it->second) : nullptr;
    // Another window (a message box or file dialog over a form, a menu or
    // list popup) is not part of the form: its keys and focus are its own.
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) return nullptr;
  }
  return nullptr;
}

// --- menus -------------------------------------------------------------------

namespace {
void AddMenuItems(QtFormHost& host, QWidget* menu, const std::vector<TMenuItem*>& items,
                  const std::function<void(TMenuItem&, QAction*)>& bind) {
  for (TMenuItem* item : items) {
    QAction* a;
    if (!item->Items().empty()) {
      auto* sub = new QMenu(Q(item->Caption()), menu);
      sub->setObjectName(Q(item->Name()));
      AddMenuItems(host, sub, item->Items(), bind);
      a = sub->menuAction();
    } else if (item->Caption() == "-") {
      a = new QAction(menu);
      a->setSeparator(true);
    } else {
      a = new QAction(Q(item->Caption()), menu);
    }
    a->setObjectName(Q(item->Name()));
    menu->addAction(a);
    bind(*item, a);
  }
}
}  // namespace

// --- windows -----------------------------------------------------------------

QWidget* QtFormHost::buildWindow(TForm& form) {
  auto* win = new FormWindow(this, form);
  win->setObjectName(Q(form.Name()));
  win->setAttribute(Qt::WA_DeleteOnClose, false);
  auto* root = new QVBoxLayout(win);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  std::vector<TMenuItem*> items;
  if (TMainMenu* menu = form.Menu()) {
    win->menuBar = new QMenuBar(win);
    win->menuBar->setObjectName(Q(menu->Name()));
    root->setMenuBar(win->menuBar);
    AddMenuItems(*this, win->menuBar, menu->Items(), [this, &items](TMenuItem& item, QAction* a) {
      bind(item, a, nullptr);
      items.push_back(&item);
      connect(a, &QAction::triggered, this, [this, p = &item] { user(p, [&] { p->UserClick(); }); });
    });
  }
  Builder builder(*this);
  QWidget* content = builder.make(form, nullptr);
  content->setObjectName(Q(form.Name() + "_client"));
  if (form.AutoScroll()) {
    win->scroll = new QScrollArea(win);
    win->scroll->setWidgetResizable(true);
    win->scroll->setFrameShape(QFrame::NoFrame);
    win->scroll->setWidget(content);
    root->addWidget(win->scroll, 1);
  } else {
    win->clip = new ClipArea(win);
    win->clip->setContent(content);
    root->addWidget(win->clip, 1);
  }
  windows_[&form] = win;
  modelOf_[win] = &form;
  // Show the model's state in the new widgets.
  for (TMenuItem* item : items) sync(*item);
  for (TComponent* c : builder.made()) sync(*c);
  return win;
}

void QtFormHost::syncForm(TForm& form) {
  auto* win = static_cast<FormWindow*>(window(form));
  if (!win) return;
  win->setWindowTitle(Q(form.Caption()));
  win->setToolTip(form.ShowHint() ? Lines(form.Hint()) : QString());
  const bool onTop = (win->windowFlags() & Qt::WindowStaysOnTopHint) != 0;
  if (onTop != form.StayOnTop()) {
    const bool shown = win->isVisible();
    win->setWindowFlag(Qt::WindowStaysOnTopHint, form.StayOnTop());
    if (shown) win->show();
  }
  const int menuH = win->menuBar ? win->menuBar->sizeHint().height() : 0;
  QSize size = win->sizeHint();
  if (win->placed) size = win->size();
  if (form.ClientWidth() > 0) size.setWidth(form.ClientWidth());
  if (form.ClientHeight() > 0) size.setHeight(form.ClientHeight() + menuH);
  if (form.HasClientSize() || !win->placed) win->resize(size);
}

void QtFormHost::formShown(TForm& form) {
  QWidget* w = window(form);
  const bool fresh = !w;
  if (!w) w = buildWindow(form);
  auto* win = static_cast<FormWindow*>(w);
  syncForm(form);
  if (fresh || !win->placed) {
    if (form.ScreenLeft() >= 0 && form.ScreenTop() >= 0) {
      win->move(form.ScreenLeft(), form.ScreenTop());
    } else if (form.Position() == TPosition::poScreenCenter) {
      QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
      win->move(screen.center() - QPoint(win->width() / 2, win->height() / 2));
    }
    win->placed = true;
  }
  win->show();
  win->raise();
  win->activateWindow();
}

void QtFormHost::formHidden(TForm& form) {
  if (QWidget* w = window(form)) w->hide();
}

void QtFormHost::formDestroyed(TForm& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  if (auto* win = static_cast<FormWindow*>(it->second.data())) {
    win->forget();
    modelOf_.erase(win);
    win->hide();
    win->deleteLater();  // we may be inside one of its signals
  }
  windows_.erase(it);
}

void QtFormHost::componentDestroyed(TComponent& c) {
  auto it = bound_.find(&c);
  if (it == bound_.end()) return;
  if (QObject* o = it->second.object.data()) modelOf_.erase(o);
  bound_.erase(it);
}

void QtFormHost::componentChanged(TComponent& c) {
  if (auto* form = dynamic_cast<TForm*>(&c)) {
    syncForm(*form);
    // the form's client box (colour, hint) follows too
  }
  if (alive(&c)) sync(c);
}

void QtFormHost::focusRequested(TControl& control) {
  if (QWidget* w = widget(control)) w->setFocus(Qt::OtherFocusReason);
}

// Closing the main form ends the program whatever else is open.  quit()
// would first ask every visible window to close, and a form's window refuses
// (its model hides it instead), so a second open dialog kept the program
// running with the main window gone.
void QtFormHost::mainFormClosed() { QCoreApplication::exit(0); }

void QtFormHost::screenSize(int& width, int& height) {
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect r = s->availableGeometry();
    width = r.width();
    height = r.height();
  }
}

void QtFormHost::userClose(TForm& form) {
  user(&form, [&] { form.UserClose(); });
}

// --- model -> widget -----------------------------------------------------------

void QtFormHost::sync(TComponent& c) {
  auto found = bound_.find(&c);
  QObject* o = found == bound_.end() ? nullptr : found->second.object.data();
  if (!o) return;
  struct Guard {
    bool& flag;
    bool old;
    explicit Guard(bool& f) : flag(f), old(f) { flag = true; }
    ~Guard() { flag = old; }
  } guard(syncing_);
  QSignalBlocker block(o);

  const Binder* binder = found->second.binder;
  if (!binder) {  // a menu item
    ShowMenuItem(static_cast<TMenuItem&>(c), *static_cast<QAction*>(o));
    return;
  }
  auto& control = static_cast<TControl&>(c);
  auto& w = *static_cast<QWidget*>(o);
  showCommon(control, w, binder->traits);
  binder->show(*this, control, w);
}

void QtFormHost::ShowMenuItem(const TMenuItem& item, QAction& a) {
  if (!a.isSeparator()) a.setText(Q(item.Caption()));
  a.setCheckable(item.RadioItem() || item.Checked());
  a.setChecked(item.Checked());
  a.setEnabled(item.Enabled());
  a.setVisible(item.Visible());
  a.setToolTip(Lines(item.Hint()));
  a.setStatusTip(Lines(item.Hint()));
  // On the menu bar an item's accelerator (退出(&X)) already answers to
  // Alt and its letter: the same keys as its shortcut too would be an
  // ambiguous shortcut that neither answers, so the menu bar alone keeps them.
  QKeySequence keys = QKeySequence::fromString(Q(item.ShortCut()), QKeySequence::PortableText);
  if (qobject_cast<QMenuBar*>(a.parent()) && !keys.isEmpty() && keys == QKeySequence::mnemonic(a.text()))
    keys = QKeySequence();
  a.setShortcut(keys);
}

void QtFormHost::showCommon(const TControl& control, QWidget& w, unsigned traits) const {
  w.setEnabled(control.Enabled());
  if (!(traits & kVisibleAsPart)) w.setVisible(control.Visible());
  TForm* form = control.Form();
  // An edit holding a refused value: red text, the refusal as its hint
  // (shown whatever the form's ShowHint says, it is what the user must mend).
  const auto* edit = dynamic_cast<const TEdit*>(&control);
  const bool refused = edit && edit->Refused();
  if (refused)
    w.setToolTip(Lines(edit->Refusal()));
  else
    w.setToolTip(form && form->ShowHint() ? Lines(control.Hint()) : QString());
  if (edit && !refused && control.FontColor() == clDefault) {
    // Back from red to the style's text colour.
    QPalette pal = w.palette();
    pal.setColor(QPalette::Text, QApplication::palette(&w).color(QPalette::Text));
    w.setPalette(pal);
  }
  if (refused) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::Text, Qt::red);
    w.setPalette(pal);
  }
  if (control.Color() != clDefault || (control.FontColor() != clDefault && !refused)) {
    QPalette pal = w.palette();
    if (control.Color() != clDefault) {
      pal.setColor(QPalette::Base, ToQColor(control.Color()));
      pal.setColor(QPalette::Window, ToQColor(control.Color()));
      w.setAutoFillBackground(!(traits & kTextBox));
    }
    if (control.FontColor() != clDefault && !refused) {
      // A spin box's arrows are drawn in the window and button text colours
      // on their own light buttons: only its text takes the colour, so that
      // white text leaves the arrows seen.
      const bool spin = qobject_cast<QAbstractSpinBox*>(&w) != nullptr;
      for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        if (!spin || role == QPalette::Text) pal.setColor(role, ToQColor(control.FontColor()));
    }
    w.setPalette(pal);
  }
  if (control.FontSize() > 0) {
    QFont f = w.font();
    f.setPointSize(control.FontSize());
    w.setFont(f);
  }
  if (control.FixedPitch() && !w.font().fixedPitch()) {
    // Faces whose Chinese characters are two Latin ones wide first.
    QFont f = w.font();
    f.setFamilies({"Noto Sans Mono CJK SC", "WenQuanYi Zen Hei Mono", "WenQuanYi Micro Hei Mono", "monospace"});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    w.setFont(f);
  }
  if (control.HasBounds() && !(traits & kUnplaced)) {
    TWinControl* parent = control.Parent();
    const Binder* parentBinder = boundBinder(parent);
    const bool placesPages = parentBinder && (parentBinder->traits & kPlacesPages);
    if (parent && parent->Layout() == TLayout::Absolute && !placesPages) {
      w.setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
    } else {
      if (control.Width() > 0) w.setFixedWidth(control.Width());
      if (control.Height() > 0) w.setFixedHeight(control.Height());
    }
    if (w.parentWidget()) w.parentWidget()->updateGeometry();
  }
}

// --- events ------------------------------------------------------------------

bool QtFormHost::keyEvent(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  // A key event travels up the parents of the focus widget; take it once.
  QWidget* focus = QApplication::focusWidget();
  if (focus ? w != focus : !w->isWindow()) return false;
  TControl* c = controlAt(w);
  if (!c || !c->Form()) return false;
  TForm* form = c->Form();
  auto* ke = static_cast<QKeyEvent*>(event);
  bool goOn = true;
  if (event->type() == QEvent::KeyPress) {
    char32_t ch = ToChar(ke);
    if (ch == 0) return false;
    user(form, [&] { goOn = form->UserKeyPress(c == form ? nullptr : c, ch); });
  } else {
    int vk = ToVirtualKey(ke->key(), ke->modifiers());
    if (vk == 0 || ke->isAutoRepeat()) return false;
    user(form, [&] { goOn = form->UserKeyUp(c == form ? nullptr : c, vk, ToShift(ke->modifiers())); });
  }
  return !goOn;
}

bool QtFormHost::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return keyEvent(watched, event);
    case QEvent::WindowActivate: {
      auto it = modelOf_.find(watched);
      if (it != modelOf_.end())
        if (auto* form = dynamic_cast<TForm*>(it->second); form && windows_.count(form))
          user(form, [&] { form->UserActivate(); });
      return false;
    }
    default: return false;
  }
}

bool QtFormHost::mouseEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      auto it = modelOf_.find(watched);
      if (it == modelOf_.end()) return false;
      const Binder* binder = boundBinder(it->second);
      if (!binder) return false;
      auto* c = static_cast<TControl*>(it->second);
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint p = me->position().toPoint();
      const bool statik = binder->traits & kStatic;
      if (event->type() == QEvent::MouseButtonPress) {
        afterDblClick_ = nullptr;
        user(c, [&] { c->UserMouseDown(ToButton(me->button()), ToShift(me->modifiers(), me->buttons()), p.x(), p.y()); });
      } else if (event->type() == QEvent::MouseButtonDblClick) {
        // The second press of a double click: the double click, then a mouse
        // down marked as double; its release is no second click.
        afterDblClick_ = watched;
        user(c, [&] { c->UserDblClick(); });
        user(c, [&] {
          c->UserMouseDown(ToButton(me->button()), ToShift(me->modifiers(), me->buttons()) | ssDouble, p.x(), p.y());
        });
      } else if (std::exchange(afterDblClick_, nullptr) == watched) {
        // the release of a double click
      } else if (statik && me->button() == Qt::LeftButton && static_cast<QWidget*>(watched)->rect().contains(p)) {
        user(c, [&] { c->UserClick(); });
      }
      // A click on a static control is its own; it does not go on to the parent.
      return statik;
    }
    default: return false;
  }
}

}  // namespace platform::qt
