#include "platform/qt/QtForms.h"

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
#include <climits>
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

// A picture control: paints the picture's pixels without copying them.
class ImageWidget : public QWidget {
 public:
  ImageWidget(QWidget* parent, TImage& image) : QWidget(parent), image_(&image) {}
  void forget() { image_ = nullptr; }
  QSize sizeHint() const override {
    if (!image_) return QSize(16, 16);
    if (image_->HasBounds()) return QSize(image_->Width(), image_->Height());
    const Picture& p = image_->Picture();
    return p.empty() ? QSize(16, 16) : QSize(p.width(), p.height());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!image_) return;
    const Picture& p = image_->Picture();
    if (p.empty()) return;
    QImage img(reinterpret_cast<const uchar*>(p.pixels()), p.width(), p.height(), p.width() * 4,
               QImage::Format_RGB32);
    QPainter painter(this);
    if (image_->Stretch())
      painter.drawImage(rect(), img);
    else
      painter.drawImage(0, 0, img);
  }

 private:
  TImage* image_;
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

bool IsStaticClickable(const TComponent* c) {
  return dynamic_cast<const TLabel*>(c) || dynamic_cast<const TPanel*>(c) || dynamic_cast<const TImage*>(c) ||
         dynamic_cast<const TBevel*>(c) || dynamic_cast<const TGroupBox*>(c) || dynamic_cast<const TForm*>(c) ||
         dynamic_cast<const TStatusBar*>(c);
}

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
// Building the widgets of a form

class QtFormHost::Builder {
 public:
  explicit Builder(QtFormHost& host) : host_(host) {}

  // The widget of one control, made as a child of `parent`.
  QWidget* make(TControl& c, QWidget* parent) {
    QWidget* w = nullptr;
    if (auto* pages = dynamic_cast<TPageControl*>(&c)) {
      auto* tabs = new TabWidget(parent);
      for (int i = 0; i < pages->PageCount(); ++i) {
        TTabSheet& page = pages->Pages(i);
        QWidget* pw = container(page, nullptr);
        tabs->addTab(pw, Q(page.Caption()));
      }
      QObject::connect(tabs, &QTabWidget::currentChanged, &host_, [h = &host_, pages](int index) {
        h->user(pages, [&] { pages->UserSelectPage(index); });
      });
      w = tabs;
    } else if (auto* group = dynamic_cast<TGroupBox*>(&c)) {
      w = container(*group, parent);
    } else if (auto* panel = dynamic_cast<TPanel*>(&c)) {
      w = container(*panel, parent);
    } else if (auto* spin = dynamic_cast<TSpinEdit*>(&c)) {
      auto* sb = new QSpinBox(parent);
      QObject::connect(sb, &QSpinBox::valueChanged, &host_, [h = &host_, spin](int v) {
        h->user(spin, [&] { spin->UserSetText(std::to_string(v)); });
      });
      w = sb;
    } else if (auto* edit = dynamic_cast<TEdit*>(&c)) {
      auto* le = new QLineEdit(parent);
      QObject::connect(le, &QLineEdit::textEdited, &host_, [h = &host_, edit](const QString& t) {
        h->user(edit, [&] { edit->UserSetText(t.toStdString()); });
      });
      w = le;
    } else if (auto* chk = dynamic_cast<TCheckBox*>(&c)) {
      auto* cb = new QCheckBox(parent);
      QObject::connect(cb, &QCheckBox::clicked, &host_, [h = &host_, chk] { h->user(chk, [&] { chk->UserClick(); }); });
      w = cb;
    } else if (auto* rdo = dynamic_cast<TRadioButton*>(&c)) {
      auto* rb = new QRadioButton(parent);
      rb->setAutoExclusive(false);  // the model keeps the siblings exclusive
      QObject::connect(rb, &QRadioButton::clicked, &host_, [h = &host_, rdo] { h->user(rdo, [&] { rdo->UserClick(); }); });
      w = rb;
    } else if (dynamic_cast<TRadioGroup*>(&c)) {
      w = new RadioGroupBox(parent);
    } else if (auto* cbo = dynamic_cast<TComboBox*>(&c)) {
      auto* box = new QComboBox(parent);
      box->setEditable(cbo->Style() == TComboBoxStyle::csDropDown);
      box->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(box, &QComboBox::activated, &host_, [h = &host_, cbo](int index) {
        h->user(cbo, [&] { cbo->UserSelect(index); });
      });
      if (box->lineEdit())
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, &host_, [h = &host_, cbo](const QString& t) {
          h->user(cbo, [&] { cbo->UserSetText(t.toStdString()); });
        });
      w = box;
    } else if (auto* spd = dynamic_cast<TSpeedButton*>(&c)) {
      auto* tb = new QToolButton(parent);
      tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
      QObject::connect(tb, &QToolButton::clicked, &host_, [h = &host_, spd] { h->user(spd, [&] { spd->UserClick(); }); });
      w = tb;
    } else if (auto* btn = dynamic_cast<TButton*>(&c)) {
      auto* pb = new QPushButton(parent);
      QObject::connect(pb, &QPushButton::clicked, &host_, [h = &host_, btn] { h->user(btn, [&] { btn->UserClick(); }); });
      w = pb;
    } else if (dynamic_cast<TLabel*>(&c)) {
      w = new QLabel(parent);
    } else if (dynamic_cast<TBevel*>(&c)) {
      auto* f = new QFrame(parent);
      f->setFrameStyle(QFrame::Box | QFrame::Sunken);
      w = f;
    } else if (auto* memo = dynamic_cast<TMemo*>(&c)) {
      auto* te = new QPlainTextEdit(parent);
      QObject::connect(te, &QPlainTextEdit::textChanged, &host_, [h = &host_, memo, te] {
        if (h->syncing_) return;
        h->user(memo, [&] { memo->UserSetText(te->toPlainText().toStdString()); });
      });
      w = te;
    } else if (auto* img = dynamic_cast<TImage*>(&c)) {
      w = new ImageWidget(parent, *img);
    } else if (dynamic_cast<TStatusBar*>(&c)) {
      auto* sb = new QStatusBar(parent);
      sb->setSizeGripEnabled(false);
      w = sb;
    } else if (auto* trk = dynamic_cast<TTrackBar*>(&c)) {
      auto* sl = new QSlider(parent);
      sl->setTickPosition(QSlider::TicksBothSides);
      QObject::connect(sl, &QSlider::valueChanged, &host_, [h = &host_, trk](int v) {
        h->user(trk, [&] { trk->UserSetPosition(v); });
      });
      w = sl;
    } else if (auto* win = dynamic_cast<TWinControl*>(&c)) {
      w = container(*win, parent);
    } else {
      w = new QWidget(parent);
    }
    if (!dynamic_cast<TWinControl*>(&c) || dynamic_cast<TPageControl*>(&c)) host_.bind(c, w);
    w->setObjectName(Q(c.Name()));
    w->installEventFilter(host_.widgetFilter_);
    return w;
  }

  // A container's widget with its children laid out.
  QWidget* container(TWinControl& c, QWidget* parent) {
    const bool absolute = c.Layout() == TLayout::Absolute;
    QWidget* w;
    if (auto* g = dynamic_cast<TGroupBox*>(&c)) {
      w = new QGroupBox(Q(g->Caption()), parent);
    } else {
      auto* box = new Box(parent, absolute);
      if (dynamic_cast<TPanel*>(&c)) box->setFrameStyle(QFrame::Panel | QFrame::Raised);
      w = box;
    }
    host_.bind(c, w);
    w->setObjectName(Q(c.Name()));
    if (!dynamic_cast<TForm*>(&c)) w->installEventFilter(host_.widgetFilter_);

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
    return w;
  }

 private:
  QtFormHost& host_;
};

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
  return it == bound_.end() ? nullptr : qobject_cast<QWidget*>(it->second.data());
}

QAction* QtFormHost::action(const TMenuItem& item) const {
  auto it = bound_.find(&item);
  return it == bound_.end() ? nullptr : qobject_cast<QAction*>(it->second.data());
}

void QtFormHost::bind(TComponent& c, QObject* object) {
  bound_[&c] = object;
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
    if (it != modelOf_.end()) return dynamic_cast<TControl*>(it->second);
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
  if (TMainMenu* menu = form.Menu()) {
    win->menuBar = new QMenuBar(win);
    win->menuBar->setObjectName(Q(menu->Name()));
    root->setMenuBar(win->menuBar);
    AddMenuItems(*this, win->menuBar, menu->Items(), [this](TMenuItem& item, QAction* a) {
      bind(item, a);
      connect(a, &QAction::triggered, this, [this, p = &item] { user(p, [&] { p->UserClick(); }); });
    });
  }
  Builder builder(*this);
  QWidget* content = builder.container(form, nullptr);
  content->setObjectName(Q(form.Name() + "_client"));
  content->installEventFilter(widgetFilter_);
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
  std::vector<TComponent*> mine;
  for (auto& [c, o] : bound_) {
    auto* comp = const_cast<TComponent*>(c);
    auto* ctl = dynamic_cast<TControl*>(comp);
    auto* item = dynamic_cast<TMenuItem*>(comp);
    if ((ctl && ctl->Form() == &form) || (item && &item->Menu().Form() == &form)) mine.push_back(comp);
  }
  for (TComponent* c : mine) sync(*c);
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
  if (QObject* o = it->second.data()) {
    modelOf_.erase(o);
    if (auto* img = dynamic_cast<ImageWidget*>(o)) img->forget();
  }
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
  QObject* o = found == bound_.end() ? nullptr : found->second.data();
  if (!o) return;
  struct Guard {
    bool& flag;
    bool old;
    explicit Guard(bool& f) : flag(f), old(f) { flag = true; }
    ~Guard() { flag = old; }
  } guard(syncing_);
  QSignalBlocker block(o);

  if (auto* item = dynamic_cast<TMenuItem*>(&c)) {
    auto* a = static_cast<QAction*>(o);
    if (!a->isSeparator()) a->setText(Q(item->Caption()));
    a->setCheckable(item->RadioItem() || item->Checked());
    a->setChecked(item->Checked());
    a->setEnabled(item->Enabled());
    a->setVisible(item->Visible());
    a->setToolTip(Lines(item->Hint()));
    a->setStatusTip(Lines(item->Hint()));
    a->setShortcut(QKeySequence::fromString(Q(item->ShortCut()), QKeySequence::PortableText));
    return;
  }
  auto* control = dynamic_cast<TControl*>(&c);
  auto* w = qobject_cast<QWidget*>(o);
  if (!control || !w) return;

  // Common properties.
  w->setEnabled(control->Enabled());
  // A page's visibility is its tab's (below); the form's is its window's.
  if (!dynamic_cast<TForm*>(control) && !dynamic_cast<TTabSheet*>(control)) w->setVisible(control->Visible());
  TForm* form = control->Form();
  w->setToolTip(form && form->ShowHint() ? Lines(control->Hint()) : QString());
  if (control->Color() != clDefault || control->FontColor() != clDefault) {
    QPalette pal = w->palette();
    if (control->Color() != clDefault) {
      pal.setColor(QPalette::Base, ToQColor(control->Color()));
      pal.setColor(QPalette::Window, ToQColor(control->Color()));
      w->setAutoFillBackground(!dynamic_cast<TEdit*>(control) && !dynamic_cast<TComboBox*>(control));
    }
    if (control->FontColor() != clDefault) {
      for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, ToQColor(control->FontColor()));
    }
    w->setPalette(pal);
  }
  if (control->FontSize() > 0) {
    QFont f = w->font();
    f.setPointSize(control->FontSize());
    w->setFont(f);
  }
  if (control->HasBounds() && !dynamic_cast<TForm*>(control)) {
    TWinControl* parent = control->Parent();
    if (parent && parent->Layout() == TLayout::Absolute && !dynamic_cast<TPageControl*>(parent)) {
      w->setGeometry(control->Left(), control->Top(), control->Width(), control->Height());
    } else {
      if (control->Width() > 0) w->setFixedWidth(control->Width());
      if (control->Height() > 0) w->setFixedHeight(control->Height());
    }
    if (w->parentWidget()) w->parentWidget()->updateGeometry();
  }

  // The control's own properties.
  if (auto* spin = dynamic_cast<TSpinEdit*>(control)) {
    auto* sb = static_cast<QSpinBox*>(w);
    if (spin->MinValue() == spin->MaxValue())
      sb->setRange(INT_MIN, INT_MAX);
    else
      sb->setRange(std::min(spin->MinValue(), spin->MaxValue()), std::max(spin->MinValue(), spin->MaxValue()));
    sb->setSingleStep(spin->Increment());
    sb->setReadOnly(spin->ReadOnly());
    if (sb->value() != spin->Value()) sb->setValue(spin->Value());
  } else if (auto* edit = dynamic_cast<TEdit*>(control)) {
    auto* le = static_cast<QLineEdit*>(w);
    if (le->text() != Q(edit->Text())) le->setText(Q(edit->Text()));
    le->setReadOnly(edit->ReadOnly());
    le->setMaxLength(edit->MaxLength() > 0 ? edit->MaxLength() : 32767);
  } else if (auto* chk = dynamic_cast<TCheckBox*>(control)) {
    auto* cb = static_cast<QCheckBox*>(w);
    cb->setText(Q(chk->Caption()));
    cb->setChecked(chk->Checked());
  } else if (auto* rdo = dynamic_cast<TRadioButton*>(control)) {
    auto* rb = static_cast<QRadioButton*>(w);
    rb->setText(Q(rdo->Caption()));
    rb->setChecked(rdo->Checked());
  } else if (auto* grp = dynamic_cast<TRadioGroup*>(control)) {
    auto* box = static_cast<RadioGroupBox*>(w);
    box->setTitle(Q(grp->Caption()));
    if (box->texts != grp->Items().list() || box->columns != grp->Columns()) {
      for (QRadioButton* b : box->buttons) delete b;
      box->buttons.clear();
      delete box->layout();
      auto* layout = new QGridLayout(box);
      layout->setContentsMargins(4, 2, 4, 2);
      layout->setSpacing(2);
      const int n = grp->Items().Count();
      const int cols = std::max(1, grp->Columns());
      const int rows = (n + cols - 1) / cols;
      for (int i = 0; i < n; ++i) {
        auto* b = new QRadioButton(Q(grp->Items()[i]), box);
        b->setAutoExclusive(false);
        b->setObjectName(Q(grp->Name() + "_" + std::to_string(i)));
        layout->addWidget(b, i % std::max(1, rows), i / std::max(1, rows));  // filled column by column
        connect(b, &QRadioButton::clicked, this, [this, grp, i] { user(grp, [&] { grp->UserSelect(i); }); });
        box->buttons.push_back(b);
      }
      box->texts = grp->Items().list();
      box->columns = grp->Columns();
    }
    for (std::size_t i = 0; i < box->buttons.size(); ++i) {
      QSignalBlocker b(box->buttons[i]);
      box->buttons[i]->setChecked(static_cast<int>(i) == grp->ItemIndex());
    }
  } else if (auto* cbo = dynamic_cast<TComboBox*>(control)) {
    auto* box = static_cast<QComboBox*>(w);
    box->setEditable(cbo->Style() == TComboBoxStyle::csDropDown);
    QStringList items;
    for (const auto& s : cbo->Items().list()) items << Q(s);
    QStringList have;
    for (int i = 0; i < box->count(); ++i) have << box->itemText(i);
    if (items != have) {
      box->clear();
      box->addItems(items);
    }
    if (box->currentIndex() != cbo->ItemIndex()) box->setCurrentIndex(cbo->ItemIndex());
    if (box->isEditable() && box->currentText() != Q(cbo->Text())) box->setEditText(Q(cbo->Text()));
  } else if (auto* spd = dynamic_cast<TSpeedButton*>(control)) {
    auto* tb = static_cast<QToolButton*>(w);
    tb->setText(Q(spd->Caption()));
    tb->setCheckable(spd->GroupIndex() != 0);
    tb->setChecked(spd->Down());
    tb->setAutoRaise(spd->Flat());
  } else if (auto* btn = dynamic_cast<TButton*>(control)) {
    auto* pb = static_cast<QPushButton*>(w);
    pb->setText(Q(btn->Caption()));
    pb->setDefault(btn->Default());
  } else if (auto* lbl = dynamic_cast<TLabel*>(control)) {
    static_cast<QLabel*>(w)->setText(Lines(lbl->Caption()));
  } else if (auto* pages = dynamic_cast<TPageControl*>(control)) {
    auto* tabs = static_cast<QTabWidget*>(w);
    if (pages->ActivePageIndex() >= 0) tabs->setCurrentIndex(pages->ActivePageIndex());
  } else if (auto* page = dynamic_cast<TTabSheet*>(control)) {
    TPageControl& pc = page->PageControl();
    if (auto* tabs = qobject_cast<QTabWidget*>(widget(pc))) {
      tabs->setTabText(page->PageIndex(), Q(page->Caption()));
      tabs->setTabVisible(page->PageIndex(), page->Visible());
    }
  } else if (auto* panel = dynamic_cast<TPanel*>(control)) {
    if (auto* box = dynamic_cast<Box*>(w)) box->setCaption(Q(panel->Caption()));
  } else if (auto* grpBox = dynamic_cast<TGroupBox*>(control)) {
    static_cast<QGroupBox*>(w)->setTitle(Q(grpBox->Caption()));
  } else if (auto* memo = dynamic_cast<TMemo*>(control)) {
    auto* te = static_cast<QPlainTextEdit*>(w);
    QStringList lines;
    for (const auto& s : memo->Lines().list()) lines << Q(s);
    // The widget's text as the model splits it: a line break the user just
    // typed at the end is no new line yet, and must not be taken away.
    QStringList shown = te->toPlainText().split(QLatin1Char('\n'));
    if (!shown.isEmpty() && shown.back().isEmpty()) shown.removeLast();
    if (shown != lines) te->setPlainText(lines.join(QLatin1Char('\n')));
    te->setReadOnly(memo->ReadOnly());
    te->setLineWrapMode(memo->WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded; };
    te->setHorizontalScrollBarPolicy(policy(memo->ScrollBars() == TScrollStyle::ssHorizontal ||
                                            memo->ScrollBars() == TScrollStyle::ssBoth));
    te->setVerticalScrollBarPolicy(policy(memo->ScrollBars() == TScrollStyle::ssVertical ||
                                          memo->ScrollBars() == TScrollStyle::ssBoth));
  } else if (dynamic_cast<TImage*>(control)) {
    w->updateGeometry();
    w->update();
  } else if (auto* sbar = dynamic_cast<TStatusBar*>(control)) {
    static_cast<QStatusBar*>(w)->showMessage(Q(sbar->SimpleText()));
  } else if (auto* trk = dynamic_cast<TTrackBar*>(control)) {
    auto* sl = static_cast<QSlider*>(w);
    sl->setOrientation(trk->Orientation() == TTrackBarOrientation::trVertical ? Qt::Vertical : Qt::Horizontal);
    sl->setRange(trk->Min(), trk->Max());
    sl->setValue(trk->Position());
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
      auto* c = dynamic_cast<TControl*>(it->second);
      if (!c) return false;
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint p = me->position().toPoint();
      const bool statik = IsStaticClickable(c);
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
