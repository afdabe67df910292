// The Qt binding of the control model, headless: windows, widgets by name,
// user actions reaching the handlers, model changes reaching the widgets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtForms.h"
#include "support/QtApp.h"
#include "support/ScriptedDialogs.h"

using namespace platform;
using platform::qt::QtFormHost;
using testing_support::ScriptedDialogs;

namespace {

// A small form built from every control kind, its handlers logging.
class TDlgAll : public TForm {
 public:
  TDlgAll() : TForm("DlgAll") {
    setCaption("DlgAll  控件演示");
    setShowHint(true);
    grpPlace.setLayout(TLayout::Grid, 2);
    spdScrn.setGroupIndex(1);
    spdPrnt.setGroupIndex(1);
    spdScrn.setDown(true);
    TrackBar1.setOrientation(TTrackBarOrientation::trVertical);
    pnlPaper.setLayout(TLayout::Absolute);
    Bevel1.setBounds(15, 20, 117, 80);
    edtX0.setHint("插入点X");

    edtX0.OnChange = Handler(this, &TDlgAll::edtX0Change);
    edtY0.OnChange = [this] { log.push_back("edtY0=" + edtY0.Text()); };
    spnScale02.OnChange = [this] { log.push_back("spnScale02=" + std::to_string(spnScale02.Value())); };
    chkPurify.OnClick = [this] { log.push_back(std::string("chkPurify ") + (chkPurify.Checked() ? "on" : "off")); };
    rdoLeft.OnClick = [this] { log.push_back("rdoLeft"); };
    rdoPaper.OnClick = [this] { log.push_back("rdoPaper " + std::to_string(rdoPaper.ItemIndex())); };
    cboGX.OnChange = [this] { log.push_back("cboGX " + cboGX.Text()); };
    spdScrn.OnClick = [this] { log.push_back(std::string("spdScrn ") + (spdScrn.Down() ? "down" : "up")); };
    spdPrnt.OnClick = [this] { log.push_back(std::string("spdPrnt ") + (spdPrnt.Down() ? "down" : "up")); };
    btnDraw.OnClick = Handler(this, &TDlgAll::btnDrawClick);
    Label4.OnClick = [this] { log.push_back("Label4"); };
    Image1.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      log.push_back("Image1 " + std::to_string(x) + "," + std::to_string(y));
    };
    TrackBar1.OnChange = [this] { TrackBar1.setSelStart(TrackBar1.Position()); };
    Pgs.OnChange = [this] { log.push_back("Pgs " + std::to_string(Pgs.ActivePageIndex())); };
    itmArcTunnel.OnClick = [this] { log.push_back("itmArcTunnel"); };
    itmArcTunnel.setShortCut("Ctrl+D");
    OnClose = [this](TObject*, TCloseAction&) { log.push_back("close"); };
  }

  // Rewrites a typed number as an integer text, as the section dialog does:
  // the handler runs once more for its own text, and no more.
  void edtX0Change(TObject*) {
    log.push_back("edtX0=" + edtX0.Text());
    double v = std::atof(edtX0.Text().c_str());
    edtX0.setText(std::to_string(static_cast<long>(v + 0.5)));
  }
  void btnDrawClick() { log.push_back("btnDraw"); }

  TMainMenu MainMenu1{*this, "MainMenu1"};
  TMenuItem itmFile{MainMenu1, "itmFile", "设计"};
  TMenuItem itmArcTunnel{itmFile, "itmArcTunnel", "弯道"};
  TGroupBox grpPlace{*this, "grpPlace", "位置"};
  TLabel Label1{grpPlace, "Label1", "插入点X"};
  TEdit edtX0{grpPlace, "edtX0", "0"};
  TLabel Label2{grpPlace, "Label2", "插入点Y"};
  TEdit edtY0{grpPlace, "edtY0", "0"};
  TLabel Label3{grpPlace, "Label3", "比例"};
  TSpinEdit spnScale02{grpPlace, "spnScale02", 1, 100000, 100};
  TPanel pnlOpts{*this, "pnlOpts"};
  TCheckBox chkPurify{pnlOpts, "chkPurify", "净巷道轮廓", true};
  TRadioButton rdoLeft{pnlOpts, "rdoLeft", "左开", false};
  TRadioButton rdoRight{pnlOpts, "rdoRight", "右开", true};
  TRadioGroup rdoPaper{*this, "RdoPaper", "图纸", {"A&0 1189x841", "A&1 841x594", "A&3 420x297"}};
  TComboBox cboGX{*this, "cboGX", {"15", "18", "24", "30"}};
  TSpeedButton spdScrn{*this, "spdScrn", "屏幕显示"};
  TSpeedButton spdPrnt{*this, "spdPrnt", "打印机"};
  TButton btnDraw{*this, "btnDraw", "绘制交岔点主图"};
  TBitBtn BitBtn2{*this, "BitBtn2", "&B 返主窗口"};
  TLabel Label4{*this, "Label4", "请首先设定图幅，选择和联接设备，然后开始设计、作图"};
  TPanel pnlPaper{*this, "pnlPaper", "385x277"};
  TBevel Bevel1{pnlPaper, "Bevel1"};
  TPageControl Pgs{*this, "Pgs"};
  TTabSheet tabsheet1{Pgs, "tabsheet1", "主设计页"};
  TMemo Memo1{tabsheet1, "Memo1"};
  TTabSheet TabSheet5{Pgs, "TabSheet5", "说明"};
  TRichEdit RichEdit1{TabSheet5, "RichEdit1"};
  TImage Image1{*this, "Image1"};
  TTrackBar TrackBar1{*this, "TrackBar1", 0, 10};
  TStatusBar StatusBar{*this, "StatusBar"};

  std::vector<std::string> log;
};

class QtBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApp();
    hostPtr = std::make_unique<QtFormHost>();
    previous = InstallFormHost(hostPtr.get());
    form = std::make_unique<TDlgAll>();
    form->Image1.Picture().resize(40, 30);
    form->Show();
    QApplication::processEvents();
  }
  void TearDown() override {
    form.reset();
    InstallFormHost(previous);
    hostPtr.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  template <class W>
  W* find(const char* name) {
    QWidget* win = host().window(*form);
    return win ? win->findChild<W*>(QString::fromUtf8(name)) : nullptr;
  }
  static void typeText(QWidget* w, const QString& text) {
    for (QChar ch : text) {
      QKeyEvent press(QEvent::KeyPress, ch == QLatin1Char('\r') ? Qt::Key_Return : 0, Qt::NoModifier,
                      QString(ch));
      QApplication::sendEvent(w, &press);
    }
  }

  QtFormHost& host() { return *hostPtr; }
  std::unique_ptr<QtFormHost> hostPtr;
  FormHost* previous = nullptr;
  std::unique_ptr<TDlgAll> form;
  ScriptedDialogs dialogs;  // nothing here may show a box
};

TEST_F(QtBinding, EveryControlIsAWidgetNamedAfterIt) {
  QWidget* win = host().window(*form);
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->isVisible());
  EXPECT_EQ(win->windowTitle(), QString::fromUtf8("DlgAll  控件演示"));
  EXPECT_NE(find<QGroupBox>("grpPlace"), nullptr);
  EXPECT_NE(find<QLabel>("Label1"), nullptr);
  EXPECT_NE(find<QLineEdit>("edtX0"), nullptr);
  EXPECT_NE(find<QSpinBox>("spnScale02"), nullptr);
  EXPECT_NE(find<QCheckBox>("chkPurify"), nullptr);
  EXPECT_NE(find<QRadioButton>("rdoLeft"), nullptr);
  EXPECT_NE(find<QGroupBox>("RdoPaper"), nullptr);
  EXPECT_NE(find<QRadioButton>("RdoPaper_2"), nullptr);
  EXPECT_NE(find<QComboBox>("cboGX"), nullptr);
  EXPECT_NE(find<QToolButton>("spdScrn"), nullptr);
  EXPECT_NE(find<QPushButton>("btnDraw"), nullptr);
  EXPECT_NE(find<QPushButton>("BitBtn2"), nullptr);
  EXPECT_NE(find<QFrame>("pnlPaper"), nullptr);
  EXPECT_NE(find<QFrame>("Bevel1"), nullptr);
  EXPECT_NE(find<QTabWidget>("Pgs"), nullptr);
  EXPECT_NE(find<QWidget>("TabSheet5"), nullptr);
  EXPECT_NE(find<QPlainTextEdit>("Memo1"), nullptr);
  EXPECT_NE(find<QPlainTextEdit>("RichEdit1"), nullptr);
  EXPECT_NE(find<QWidget>("Image1"), nullptr);
  EXPECT_NE(find<QSlider>("TrackBar1"), nullptr);
  EXPECT_NE(find<QStatusBar>("StatusBar"), nullptr);
  QAction* arc = win->findChild<QAction*>("itmArcTunnel");
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(arc->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  // Stored state and fixed bounds.
  EXPECT_TRUE(find<QCheckBox>("chkPurify")->isChecked());
  EXPECT_TRUE(find<QRadioButton>("rdoRight")->isChecked());
  EXPECT_TRUE(find<QToolButton>("spdScrn")->isChecked());
  EXPECT_EQ(find<QSpinBox>("spnScale02")->value(), 100);
  EXPECT_EQ(find<QFrame>("Bevel1")->geometry(), QRect(15, 20, 117, 80));
  EXPECT_EQ(find<QLineEdit>("edtX0")->toolTip(), QString::fromUtf8("插入点X"));
}

TEST_F(QtBinding, UserActionsReachTheHandlers) {
  find<QPushButton>("btnDraw")->click();
  find<QCheckBox>("chkPurify")->click();
  find<QRadioButton>("rdoLeft")->click();
  find<QRadioButton>("RdoPaper_1")->click();
  find<QToolButton>("spdPrnt")->click();
  find<QSpinBox>("spnScale02")->stepUp();
  host().window(*form)->findChild<QAction*>("itmArcTunnel")->trigger();
  find<QTabWidget>("Pgs")->setCurrentIndex(1);
  find<QSlider>("TrackBar1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form->log, (std::vector<std::string>{"btnDraw", "chkPurify off", "rdoLeft", "rdoPaper 1",
                                                  "spdPrnt down", "spnScale02=101", "itmArcTunnel", "Pgs 1"}));
  // The model's rules show in the widgets: the sibling and the group partner went off.
  EXPECT_FALSE(find<QRadioButton>("rdoRight")->isChecked());
  EXPECT_FALSE(find<QToolButton>("spdScrn")->isChecked());
  EXPECT_EQ(form->TrackBar1.SelStart(), 1);
  // The vertical track bar has its minimum at the top: Down moves towards the maximum.
  QSlider* slider = find<QSlider>("TrackBar1");
  EXPECT_TRUE(slider->invertedAppearance());
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(slider, &down);
  EXPECT_EQ(form->TrackBar1.Position(), 2);
  // Clicking the down button of the group keeps it down.
  find<QToolButton>("spdPrnt")->click();
  EXPECT_TRUE(find<QToolButton>("spdPrnt")->isChecked());
}

TEST_F(QtBinding, TypedTextReachesTheModelWithoutEchoes) {
  QLineEdit* edt = find<QLineEdit>("edtY0");
  typeText(edt, "12");
  EXPECT_EQ(form->edtY0.Text(), "012");
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtY0=01", "edtY0=012"}));
  form->log.clear();
  // The handler rewrites a typed (pasted) value: it runs once for the typed
  // text and once for its own, and the widget shows the rewritten text.
  QLineEdit* x0 = find<QLineEdit>("edtX0");
  x0->selectAll();
  QKeyEvent paste(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("7.6"));
  QApplication::sendEvent(x0, &paste);
  EXPECT_EQ(form->edtX0.Text(), "8");
  EXPECT_EQ(x0->text(), "8");
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtX0=7.6", "edtX0=8"}));
  // A memo keeps the line break just typed at its end.
  auto* memo = find<QPlainTextEdit>("Memo1");
  typeText(memo, "ab\rc");
  EXPECT_EQ(memo->toPlainText(), "ab\nc");
  EXPECT_EQ(form->Memo1.Lines().list(), (std::vector<std::string>{"ab", "c"}));
}

TEST_F(QtBinding, ModelChangesShowInTheWidgets) {
  form->edtY0.setText("6500");
  form->chkPurify.setChecked(false);
  form->spdPrnt.setDown(true);
  form->rdoPaper.setItemIndex(2);
  form->Label4.setCaption("已联接");
  form->StatusBar.setSimpleText("图纸尺寸：420x297");
  form->btnDraw.setEnabled(false);
  form->Label4.setVisible(false);
  form->spnScale02.setValue(50);
  form->Memo1.Lines().Add("Memo1");
  form->Pgs.setActivePageIndex(1);
  form->TabSheet5.setCaption("帮助");
  form->rdoPaper.Items().Add("&U5 202x161");
  form->cboGX.Items().Delete(0);
  form->setCaption("新标题");
  EXPECT_EQ(find<QLineEdit>("edtY0")->text(), "6500");
  EXPECT_FALSE(find<QCheckBox>("chkPurify")->isChecked());
  EXPECT_TRUE(find<QToolButton>("spdPrnt")->isChecked());
  EXPECT_FALSE(find<QToolButton>("spdScrn")->isChecked());
  EXPECT_TRUE(find<QRadioButton>("RdoPaper_2")->isChecked());
  EXPECT_NE(find<QRadioButton>("RdoPaper_3"), nullptr);
  EXPECT_EQ(find<QLabel>("Label4")->text(), QString::fromUtf8("已联接"));
  EXPECT_FALSE(find<QLabel>("Label4")->isVisible());
  EXPECT_EQ(find<QStatusBar>("StatusBar")->currentMessage(), QString::fromUtf8("图纸尺寸：420x297"));
  EXPECT_FALSE(find<QPushButton>("btnDraw")->isEnabled());
  EXPECT_EQ(find<QSpinBox>("spnScale02")->value(), 50);
  EXPECT_EQ(find<QPlainTextEdit>("Memo1")->toPlainText(), "Memo1");
  EXPECT_EQ(find<QTabWidget>("Pgs")->currentIndex(), 1);
  EXPECT_EQ(find<QTabWidget>("Pgs")->tabText(1), QString::fromUtf8("帮助"));
  EXPECT_EQ(find<QComboBox>("cboGX")->count(), 3);
  EXPECT_EQ(host().window(*form)->windowTitle(), QString::fromUtf8("新标题"));
  // Model writes from code run only the handlers the rules say (edit, spin, radio group).
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtY0=6500", "chkPurify off", "rdoPaper 2", "spnScale02=50"}));
}

TEST_F(QtBinding, ARefusedValueShowsRedWithItsMessageAsHintUntilTheTextChanges) {
  auto* le = find<QLineEdit>("edtY0");
  ASSERT_NE(le, nullptr);
  const QColor normal = le->palette().color(QPalette::Text);
  typeText(le, "x");
  form->edtY0.Refuse("插入点Y不是有效的数：0x");
  EXPECT_EQ(le->palette().color(QPalette::Text), QColor(Qt::red));
  EXPECT_EQ(le->toolTip(), QString::fromUtf8("插入点Y不是有效的数：0x"));
  EXPECT_EQ(le->text(), "0x");  // the typed text stays
  typeText(le, "1");  // typing on clears the mark: the handler judges again
  EXPECT_FALSE(form->edtY0.Refused());
  EXPECT_EQ(le->palette().color(QPalette::Text), normal);
  EXPECT_EQ(le->toolTip(), QString());
  // An edit with a hint of its own gets it back.
  form->edtX0.Refuse("插入点X应为正数：-1");
  EXPECT_EQ(find<QLineEdit>("edtX0")->toolTip(), QString::fromUtf8("插入点X应为正数：-1"));
  form->edtX0.Accept();
  EXPECT_EQ(find<QLineEdit>("edtX0")->toolTip(), QString::fromUtf8("插入点X"));
}

TEST_F(QtBinding, ComboSelectionFromCodeRunsNoHandlerButTheUsersDoes) {
  QComboBox* box = find<QComboBox>("cboGX");
  form->cboGX.setItemIndex(2);
  EXPECT_EQ(box->currentIndex(), 2);
  EXPECT_TRUE(form->log.empty());
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(box, &down);
  EXPECT_EQ(form->cboGX.ItemIndex(), 3);
  EXPECT_EQ(form->log, (std::vector<std::string>{"cboGX 30"}));
}

TEST_F(QtBinding, PictureClicksAndRepaintsReachTheModel) {
  QWidget* img = find<QWidget>("Image1");
  ASSERT_NE(img, nullptr);
  QPointF at(12, 7);
  QMouseEvent press(QEvent::MouseButtonPress, at, img->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(img, &press);
  EXPECT_EQ(form->log, (std::vector<std::string>{"Image1 12,7"}));
  // Pixels painted into the picture show in the widget.
  form->Image1.Picture().fill(0xFFFF0000u);
  QImage shot = img->grab().toImage();
  EXPECT_EQ(shot.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
  // A click on a label is the label's.
  QLabel* label = find<QLabel>("Label4");
  QMouseEvent lp(QEvent::MouseButtonPress, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                 Qt::LeftButton, Qt::NoModifier);
  QMouseEvent lr(QEvent::MouseButtonRelease, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(label, &lp);
  QApplication::sendEvent(label, &lr);
  EXPECT_EQ(form->log.back(), "Label4");
}

// A left click on a static control (a label, a panel, a group box, a bevel,
// a picture, the status bar, the form's client area) runs its OnClick and
// stops there: the panel that holds the bevel hears nothing of it.
TEST_F(QtBinding, AClickOnAStaticControlIsItsOwn) {
  TDlgAll& f = *form;
  const std::vector<TControl*> statics = {&f.Label4, &f.pnlOpts, &f.grpPlace, &f.Bevel1,
                                          &f.Image1, &f.StatusBar, &f.pnlPaper, &f};
  for (TControl* c : statics) c->OnClick = [this, c] { form->log.push_back("click " + c->Name()); };
  for (TControl* c : statics) {
    f.log.clear();
    QWidget* w = host().widget(*c);
    ASSERT_NE(w, nullptr) << c->Name();
    const QPointF at(1, 1);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(w, &e);
    }
    std::vector<std::string> clicks;
    for (const std::string& line : f.log)
      if (line.starts_with("click ")) clicks.push_back(line);
    EXPECT_EQ(clicks, (std::vector<std::string>{"click " + c->Name()})) << c->Name();
  }
}

// A colour fills a static control's background; an edit's and a combo box's
// colour is that of their text box, whose frame stays the widget's own.
TEST_F(QtBinding, AColourFillsAStaticControlAndTintsATextBox) {
  TDlgAll& f = *form;
  const QColor yellow(255, 255, 0), navy(0, 0, 128);
  struct Case {
    TControl* control;
    bool fills;
  };
  for (const Case& c : {Case{&f.Label4, true}, Case{&f.pnlOpts, true}, Case{&f.edtX0, false},
                        Case{&f.spnScale02, false}, Case{&f.cboGX, false}}) {
    c.control->setColor(clYellow);
    c.control->setFontColor(clNavy);
    QWidget* w = host().widget(*c.control);
    ASSERT_NE(w, nullptr) << c.control->Name();
    EXPECT_EQ(w->autoFillBackground(), c.fills) << c.control->Name();
    EXPECT_EQ(w->palette().color(QPalette::Base), yellow) << c.control->Name();
    EXPECT_EQ(w->palette().color(QPalette::Window), yellow) << c.control->Name();
    EXPECT_EQ(w->palette().color(QPalette::Text), navy) << c.control->Name();
  }
}

// The mean grey of a widget as it is painted.
double MeanGrey(QWidget* w) {
  const QImage img = w->grab().toImage();
  double sum = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
  return sum / std::max(1, img.width() * img.height());
}

// A speed button that is down reads as down at a glance: its face is
// plainly darker than that of the one that is up beside it.
TEST_F(QtBinding, ADownSpeedButtonIsPlainlyDarkerThanAnUpOne) {
  auto* down = find<QToolButton>("spdScrn");
  auto* up = find<QToolButton>("spdPrnt");
  ASSERT_NE(down, nullptr);
  ASSERT_NE(up, nullptr);
  ASSERT_TRUE(down->isChecked());
  ASSERT_FALSE(up->isChecked());
  EXPECT_GT(MeanGrey(up) - MeanGrey(down), 40);
  form->spdPrnt.UserClick();
  QApplication::processEvents();
  EXPECT_GT(MeanGrey(find<QToolButton>("spdScrn")) - MeanGrey(find<QToolButton>("spdPrnt")), 40)
      << "the other one down now";
}

// A fixed-pitch memo lines up the columns of a text: every Latin character
// (figure, letter, blank) is one width, and so is every Chinese character.
TEST_F(QtBinding, AFixedPitchMemoLinesUpItsColumns) {
  auto* memo = find<QPlainTextEdit>("Memo1");
  ASSERT_NE(memo, nullptr);
  const auto widths = [memo](const char* text) {
    const QFontMetricsF m(memo->font());
    std::set<double> w;
    for (QChar c : QString::fromUtf8(text)) w.insert(m.horizontalAdvance(c));
    return w;
  };
  EXPECT_GT(widths("1iW .").size(), 1u) << "the proportional face to start with";
  form->Memo1.setFixedPitch(true);
  EXPECT_EQ(widths("1iW .mN").size(), 1u);
  EXPECT_EQ(widths("毛断面积巷").size(), 1u);
}

TEST_F(QtBinding, ClosingTheWindowAsksTheModelAndFailingHandlersShowTheirMessage) {
  host().window(*form)->close();
  EXPECT_EQ(form->log, (std::vector<std::string>{"close"}));
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(host().window(*form)->isVisible());
  form->Show();
  form->btnDraw.OnClick = [] { throw FileError(FileErrorKind::NotFound, "jcd.dat"); };
  dialogs.expect(FileError(FileErrorKind::NotFound, "jcd.dat").userMessage());
  find<QPushButton>("btnDraw")->click();
  EXPECT_TRUE(host().window(*form)->isVisible());
}

// A form made later, as the screen picture window is, gets its window when
// shown and loses it when destroyed.
TEST_F(QtBinding, FormsCreatedLaterGetAndLoseTheirWindow) {
  struct TFormLate : TForm {
    TFormLate() : TForm("FormScrn") {
      setLayout(TLayout::Absolute);
      setAutoScroll(true);
      setClientWidth(300);
      setClientHeight(200);
      Image1.setBounds(2, 2, 296, 400);
      OKButton.setBounds(200, 6, 75, 25);
      OKButton.OnClick = [this] { Close(); };
    }
    TImage Image1{*this, "Image1"};
    TButton OKButton{*this, "OKButton", "退出"};
  };
  auto late = std::make_unique<TFormLate>();
  EXPECT_EQ(host().window(*late), nullptr);
  late->Show();
  QPointer<QWidget> win = host().window(*late);
  ASSERT_TRUE(win);
  EXPECT_TRUE(win->isVisible());
  EXPECT_EQ(win->size(), QSize(300, 200));
  win->findChild<QPushButton*>("OKButton")->click();
  EXPECT_FALSE(win->isVisible());
  late->Show();
  EXPECT_EQ(host().window(*late), win.data());  // the same window again
  late.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(win.isNull());
}

TEST_F(QtBinding, ACollapsedFormKeepsItsTopRowAndClipsTheRest) {
  form->setClientWidth(640);
  form->setClientHeight(375);
  QWidget* win = host().window(*form);
  QWidget* client = win->findChild<QWidget*>("DlgAll_client");
  ASSERT_NE(client, nullptr);
  const int menu = win->height() - 375;
  form->setClientHeight(45);
  EXPECT_EQ(win->height(), 45 + menu);
  EXPECT_EQ(win->width(), 640);
  EXPECT_GT(client->height(), 45);  // laid out at its full height, clipped by the window
}

TEST_F(QtBinding, ChineseCaptionsRender) {
  QLabel* label = find<QLabel>("Label4");
  QImage shot = label->grab().toImage();
  int dark = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) dark += qGray(shot.pixel(x, y)) < 128;
  EXPECT_GT(dark, 100);
  // For a look with one's own eyes: the whole window, in the test's folder;
  // with QUVANE_SCREEN_GRAB set (run under a real X server, e.g. xvfb-run with
  // QT_QPA_PLATFORM=xcb) also the screen as the window system shows it.
  host().window(*form)->grab().save("QtFormsTest_DlgAll.png");
  if (const char* path = std::getenv("QUVANE_SCREEN_GRAB")) {
    for (int i = 0; i < 20; ++i) {
      QApplication::processEvents();
      QThread::msleep(25);
    }
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(path));
  }
}

// The Qt message box: its buttons give the answers.
TEST(QtDialogs, MessageBoxButtonsAnswer) {
  testing_support::EnsureQtApp();
  platform::qt::QtDialogProvider provider;
  QString seenText;
  auto press = [&seenText](const char* button) {
    QTimer::singleShot(0, [&seenText, button] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          seenText = box->text();
          for (QAbstractButton* b : box->buttons())
            if (b->text() == QString::fromUtf8(button)) b->click();
        }
    });
  };
  press("否");
  EXPECT_EQ(provider.message({MsgKind::Confirmation, MsgButtons::YesNo, "注意", "绘图屏幕已在工作，\r你想清屏重来吗？"}),
            MsgResult::No);
  EXPECT_EQ(seenText, QString::fromUtf8("绘图屏幕已在工作，\n你想清屏重来吗？"));
  press("确定");
  EXPECT_EQ(provider.message({MsgKind::Warning, MsgButtons::OKCancel, "警告", "比例设置有错!重新输入"}), MsgResult::OK);
  EXPECT_EQ(platform::qt::NameFilters("窗体文件(*.dlg)|*.dlg|图片|*.bmp;*.jpg"),
            (QStringList{QString::fromUtf8("窗体文件(*.dlg) (*.dlg)"), QString::fromUtf8("图片 (*.bmp *.jpg)")}));
}

}  // namespace

namespace {

struct TFormKeys : TForm {
  TFormKeys() : TForm("FormKeys") {
    setKeyPreview(true);
    OnKeyPress = [this](TObject*, char32_t& key) {
      log.push_back("form " + std::to_string(static_cast<int>(key)));
      if (key == kKeyEscape) key = 0;
    };
    spnScale01.OnExit = [this] { log.push_back("exit spnScale01"); };
    edtR1.OnKeyUp = [this](TObject*, int& key, TShiftState) { log.push_back("up " + std::to_string(key)); };
  }
  TSpinEdit spnScale01{*this, "spnScale01", 1, 100, 1};
  TEdit edtR1{*this, "edtR1"};
  std::vector<std::string> log;
};

// A shown TFormKeys window, active, under a host of its own.
class QtBindingKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApp();
    host = std::make_unique<QtFormHost>();
    previous = InstallFormHost(host.get());
    form = std::make_unique<TFormKeys>();
    form->Show();
    win = host->window(*form);
    QApplication::setActiveWindow(win);
  }
  void TearDown() override {
    form.reset();
    InstallFormHost(previous);
    host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Gives `w` the keyboard focus; false where the platform plugin cannot.
  bool focus(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
    return QApplication::activeWindow() == win && QApplication::focusWidget() == w;
  }
  template <class W>
  W* find(const char* name) {
    return win->findChild<W*>(QString::fromUtf8(name));
  }

  ScriptedDialogs dialogs;  // the model shows no box of its own here
  std::unique_ptr<QtFormHost> host;  // needs the application: made in SetUp
  FormHost* previous = nullptr;
  std::unique_ptr<TFormKeys> form;
  QWidget* win = nullptr;
};

TEST_F(QtBindingKeys, KeyPreviewKeyReleaseAndExitThroughTheWindow) {
  TFormKeys& f = *form;
  auto* edit = find<QLineEdit>("edtR1");
  if (!focus(find<QSpinBox>("spnScale01")) || !focus(edit))
    GTEST_SKIP() << "this platform plugin gives no keyboard focus";
  EXPECT_EQ(f.log, (std::vector<std::string>{"exit spnScale01"}));
  f.log.clear();
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(edit, &a);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  QApplication::sendEvent(edit, &esc);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, "7");
  QApplication::sendEvent(edit, &up);
  EXPECT_EQ(f.log, (std::vector<std::string>{"form 97", "form 27", "up 55"}));
  EXPECT_EQ(f.edtR1.Text(), "a");  // the form let "a" through
}

}  // namespace

namespace {

// The Qt file dialog: the program's filters, the proposed name, and the
// filter selected when it closes.
TEST(QtDialogs, FileDialogTakesFiltersAndGivesTheSelectedFilter) {
  testing_support::EnsureQtApp();
  QDir dir(QDir::tempPath() + "/quvane_filedialog_test");
  dir.removeRecursively();
  ASSERT_TRUE(dir.mkpath("."));
  {
    QFile f(dir.filePath("a.txs"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  platform::qt::QtDialogProvider provider;
  QStringList seenFilters;
  QString seenTitle;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
        seenFilters = d->nameFilters();
        seenTitle = d->windowTitle();
        d->selectNameFilter(d->nameFilters().value(1));
        d->selectFile(dir.filePath("a.txs"));
        static_cast<QDialog*>(d)->accept();  // QFileDialog::accept, as the OK button
      }
  });
  FileDialogRequest r;
  r.kind = FileDialogRequest::Kind::Open;
  r.title = "选择用于读取的文名件";
  r.filter = "窗体文件(*.dlg)|*.dlg|巷道断面交换文件(*.txs)|*.txs|炮眼布置交换文件(*.txh)|*.txh";
  r.initialDir = dir.path().toStdString();
  auto chosen = provider.fileDialog(r);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QString::fromStdString(chosen->fileName), dir.filePath("a.txs"));
  EXPECT_EQ(chosen->filterIndex, 2);
  EXPECT_EQ(seenTitle, QString::fromUtf8("选择用于读取的文名件"));
  EXPECT_EQ(seenFilters.size(), 3);
  // Cancelled: nothing.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) d->reject();
  });
  EXPECT_FALSE(provider.fileDialog(r).has_value());
  dir.removeRecursively();
}

}  // namespace

namespace {

// A user's click that comes while a handler waits in a modal loop (here a
// plain event loop standing for a message box's) is an event of its own: its
// failure shows its message, and the waiting handler goes on.  No exception
// may unwind through Qt.
TEST_F(QtBinding, AClickInsideAHandlersModalLoopIsAnEventOfItsOwn) {
  form->chkPurify.OnClick = [] { throw FileError(FileErrorKind::NotFound, "dc.dat"); };
  form->btnDraw.OnClick = [this] {
    form->log.push_back("draw");
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
      find<QCheckBox>("chkPurify")->click();
      loop.quit();
    });
    loop.exec();
    form->log.push_back("draw goes on");
  };
  dialogs.expect(FileError(FileErrorKind::NotFound, "dc.dat").userMessage());
  find<QPushButton>("btnDraw")->click();
  EXPECT_EQ(form->log, (std::vector<std::string>{"draw", "draw goes on"}));
}

// A double click on a static control: one click, then the double click and
// a mouse down marked as double, as the platform reports them.
TEST_F(QtBinding, ADoubleClickIsOneClickThenTheDoubleClick) {
  form->Label4.OnMouseDown = [this](TObject*, TMouseButton, TShiftState shift, int, int) {
    form->log.push_back(shift & ssDouble ? "down double" : "down");
  };
  form->Label4.OnDblClick = [this] { form->log.push_back("dblclick"); };
  QLabel* label = find<QLabel>("Label4");
  const QPointF at(2, 2);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    const bool press = type != QEvent::MouseButtonRelease;
    QMouseEvent e(type, at, label->mapToGlobal(at), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(label, &e);
  }
  EXPECT_EQ(form->log, (std::vector<std::string>{"down", "Label4", "dblclick", "down double"}));
}

// A message box over a form with key preview: the box's keys are the box's
// (Esc answers it, and the form's Esc handler, which ends the program on the
// main window, never sees it), and focus going into the box is no exit of
// the form's focused control.
TEST_F(QtBindingKeys, AMessageBoxOverAFormKeepsItsKeysAndFocus) {
  if (!focus(find<QSpinBox>("spnScale01"))) GTEST_SKIP() << "this platform plugin gives no keyboard focus";
  form->log.clear();
  platform::qt::QtDialogProvider provider;
  QPointer<QWidget> boxParent;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        boxParent = box->parentWidget();
        QApplication::processEvents();  // let the focus move into the box
        QWidget* focused = QApplication::focusWidget();
        QWidget* target = focused && box->isAncestorOf(focused) ? focused : box;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QApplication::sendEvent(target, &esc);
        if (box->isVisible())  // the key never reached the box: answer otherwise
          for (QAbstractButton* b : box->buttons())
            if (b->text() == QString::fromUtf8("是")) b->click();
      }
  });
  EXPECT_EQ(provider.message({MsgKind::Confirmation, MsgButtons::YesNo, "注意", "你想清屏重来吗？"}),
            MsgResult::No);
  EXPECT_EQ(boxParent.data(), win);
  EXPECT_EQ(form->log, (std::vector<std::string>{}));
}

}  // namespace

namespace {

// Leaving an edit that holds a refused value through the window's focus
// says why, once; the mark stays until the text changes.
TEST_F(QtBindingKeys, LeavingARefusedEditShowsItsMessageOnce) {
  auto* edit = find<QLineEdit>("edtR1");
  auto* spin = find<QSpinBox>("spnScale01");
  if (!focus(edit)) GTEST_SKIP() << "this platform plugin gives no keyboard focus";
  form->edtR1.Refuse("半径R1(mm)应为正数：0");
  dialogs.expect("半径R1(mm)应为正数：0");
  ASSERT_TRUE(focus(spin));
  dialogs.verifyDone();
  ASSERT_TRUE(focus(edit));
  ASSERT_TRUE(focus(spin));  // told already
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(form->edtR1.Refused());
  EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::red));
}

// Every key an edit is typed with reaches its key-release handler, the
// punctuation of numbers and the keypad included, with the platform's codes.
TEST_F(QtBindingKeys, KeyReleaseReportsEveryKeyOfANumber) {
  auto* edit = find<QLineEdit>("edtR1");
  if (!focus(edit)) GTEST_SKIP() << "this platform plugin gives no keyboard focus";
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int vk;
  };
  const Case cases[] = {
      {Qt::Key_7, Qt::NoModifier, "7", '7'},
      {Qt::Key_Period, Qt::NoModifier, ".", 0xBE},
      {Qt::Key_Minus, Qt::NoModifier, "-", 0xBD},
      {Qt::Key_Comma, Qt::NoModifier, ",", 0xBC},
      {Qt::Key_Space, Qt::NoModifier, " ", 0x20},
      {Qt::Key_5, Qt::KeypadModifier, "5", 0x65},
      {Qt::Key_Period, Qt::KeypadModifier, ".", 0x6E},
      {Qt::Key_Minus, Qt::KeypadModifier, "-", 0x6D},
      {Qt::Key_Backspace, Qt::NoModifier, "", 0x08},
      {Qt::Key_Home, Qt::NoModifier, "", 0x24},
  };
  for (const Case& c : cases) {
    form->log.clear();
    QKeyEvent up(QEvent::KeyRelease, c.key, c.modifiers, QString::fromUtf8(c.text));
    QApplication::sendEvent(edit, &up);
    EXPECT_EQ(form->log, (std::vector<std::string>{"up " + std::to_string(c.vk)})) << c.text << " " << c.key;
  }
}

}  // namespace
