// The plane-junction dialog: its creation, the choice of layout, car and
// boundary class, the standard values they bring (jcd.dat, the turnout
// defaults) and the branch angle.

#include "junction/pmJCD.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "junction/VornJCD.h"
#include "junction/VornJCDCommand.h"
#include "kernel/VORNComm.h"
#include "kernel/VornGeom.h"
#include "platform/Dialogs.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/WorkDir.h"

namespace {

// Clearance between roadway 2's wall D2 and the branch's wall C3 where the
// branch leaves on one side, and half the pillar of a symmetric fork, mm.
constexpr double kNoseClearance = 500;
constexpr double kHalfPillar = 250;

}  // namespace

namespace {

// The note of the page 说明, line by line.
const char* const kNote[] = {
    "连接说明",
    "1.所有接头按下列顺序留设：",
    "--------------------------------",
    "       d         左侧",
    "--------------------------------",
    "       m  ---->  前进方向",
    "--------------------------------",
    "       C     右侧",
    "--------------------------------",
    "2.靠近c的轨道为主轨，连接点",
    "在主轨上",
    "3. 注意，欲从连接点取得巷宽参数，",
    "  必须先设定交岔点类型、左右开，",
    "  否则取不到正确的参数。",
    "4.对于第六类而言，左开就是双轨在左。",
};

// The plan layers' pens on the page 线形, entries 0 to 10.
const char* const kLineStyleNames[] = {" 净轮廓",   " 线路",     " 毛轮廓",     " 附加外轮廓",
                                       " 每米断面", " 牛鼻子墩", " 道岔标注",   " 巷宽标注",
                                       " 长度标注", " 弧与半径标注", " 型值点"};
// Every name padded with underscores to one width (GBK bytes, as shown).
constexpr std::size_t kLineStyleNameBytes = 16;
const std::vector<std::string> kColourNames = {"白色", "红色", "兰色", "黄色",
                                               "绿色", "灰色", "栗色", "黑色"};
constexpr int kMaxPenWidth = 50;  // tenths of a mm

const char* const kClassNames[] = {"第一类", "第二类", "第三类", "第四类", "第五类", "第六类"};
constexpr int kFewClasses = 3;

// The track-centre distance of a double track for each car, mm.
int CarTrackXm(int Car) { return Car == 3 ? 1800 : 1600; }

// The turnout defaults of a layout with a turnout and a car.
struct tTurnoutDefaults {
  TurnoutKind Kind;
  int FrogNo, CurveCode, Radius;
};
std::optional<tTurnoutDefaults> TurnoutDefaults(int Kind, int Car) {
  const bool three = Car == 3;
  if (Kind >= okVornPmJcd1 && Kind <= okVornPmJcd4)
    return three ? tTurnoutDefaults{tkDK, 5, 15, 25000} : tTurnoutDefaults{tkDK, 4, 12, 15000};
  if (Kind == okVornPmJcd5 || Kind == okVornPmJcd6)
    return tTurnoutDefaults{tkDC, 3, 12, three ? 25000 : 15000};
  return std::nullopt;  // kinds 15 and 16 have no turnout
}

}  // namespace

TVariantPanel::TVariantPanel(platform::TWinControl& Parent, std::string Name, int Type, int Classes)
    : TPanel(Parent, std::move(Name)), Type(Type) {
  setLayout(platform::TLayout::Row);
  for (int c = 1; c <= Classes; ++c) {
    buttons_.push_back(std::make_unique<platform::TSpeedButton>(
        *this, "spdjcd" + std::to_string(Type) + std::to_string(c), kClassNames[c - 1]));
    buttons_.back()->setGroupIndex(1);
  }
  buttons_.front()->setDown(true);
}

TLineStyleRow::TLineStyleRow(platform::TWinControl& Parent, int Entry, const std::string& Caption)
    : Name(Parent, "lblStyle" + std::to_string(Entry),
           Caption + std::string(kLineStyleNameBytes - std::min(kLineStyleNameBytes, platform::ToGbk(Caption).size()), '_')),
      Color(Parent, "cboColor" + std::to_string(Entry), kColourNames),
      Width(Parent, "spnWidth" + std::to_string(Entry), 0, kMaxPenWidth, 0),
      Unit(Parent, "lblUnit" + std::to_string(Entry), "0.1mm") {}

using platform::Handler;

TDlgPmJcd::TDlgPmJcd() : TForm("DlgPmJcd") {
  setCaption("DlgPmJcd  平面交岔点设计");
  for (platform::TPanel* p : {&pnlDC, &pnlPlace, &pnlBar}) p->setLayout(platform::TLayout::Row);
  pnlGross.setLayout(platform::TLayout::Row);
  grpStyles.setLayout(platform::TLayout::Grid, 4);
  grpLabel.setLayout(platform::TLayout::Grid, 5);
  for (platform::TGroupBox* g : {&grpCurve, &grpSupports, &grpSizeTable}) g->setLayout(platform::TLayout::Grid, 2);
  grpJoin.setLayout(platform::TLayout::Row);
  pnlChoice.setLayout(platform::TLayout::Grid, 2);

  // Stored values, before any handler is attached.
  rdoPmJcd.setItemIndex(0);
  rdoPmJcd.setColumns(2);
  rdoKChe.setItemIndex(0);
  rdoKChe.setColumns(2);
  cboBJ.setItemIndex(0);
  for (platform::TEdit* e : {&edtPmJcd, &edtDC, &edtGJ, &edtWholeH1, &edtWholeH2, &edtWholeH3}) e->setReadOnly(true);
  lblDC1.setFontColor(platform::clRed);
  spdleft.setEnabled(false);  // opening to the left
  // The adjustment button stays down or up as it is clicked.
  spdCapture.setGroupIndex(1);
  spdCapture.setAllowAllUp(true);
  memNote.Lines().Assign(std::vector<std::string>(std::begin(kNote), std::end(kNote)));
  memNote.setReadOnly(true);
  memNote.setAlign(platform::TAlign::alClient);
  for (platform::TEdit* e : {&edtDC, &edtGJ}) e->setWidth(40);
  for (int n = 0; n < static_cast<int>(std::size(kLineStyleNames)); ++n)
    LineStyles.push_back(std::make_unique<TLineStyleRow>(grpStyles, n, kLineStyleNames[n]));
  Place.AcadKeepsScale = true;  // AutoCAD keeps the scale of its drawing
  visiPnl(pnlJcd1);
  PageControl1.setActivePage(TabSheet3);

  // --- the form and the choices
  OnCreate = Handler(this, &TDlgPmJcd::FormCreate);
  OnShow = Handler(this, &TDlgPmJcd::FormShow);
  OnActivate = Handler(this, &TDlgPmJcd::FormActivate);
  OnDeactivate = Handler(this, &TDlgPmJcd::FormDeactivate);
  rdoPmJcd.OnClick = Handler(this, &TDlgPmJcd::rdoPmJcdClick);
  rdoKChe.OnClick = Handler(this, &TDlgPmJcd::rdoKCheClick);
  cboBJ.OnChange = Handler(this, &TDlgPmJcd::cboBJChange);
  for (TVariantPanel* p : {&pnlJcd1, &PnlJcd2, &pnlJcd3, &pnlJcd4, &pnlJcd5, &pnlJcd6, &pnlJcd7, &pnljcd8})
    for (int c = 1; c <= p->Classes(); ++c) p->Button(c).OnClick = [this, c] { procJcdSpd(c); };

  // --- the edits (pmJCDEdits.cpp)
  edtbate.OnDblClick = Handler(this, &TDlgPmJcd::edtbateDblClick);
  BitBtn2.OnClick = [this] { Layers.CheckAll(); };
  BitBtn3.OnClick = [this] { Layers.CheckAll(); };
  spdleft.OnClick = Handler(this, &TDlgPmJcd::spdleftClick);
  spdright.OnClick = Handler(this, &TDlgPmJcd::spdrightClick);

  // --- picks, drawing, storing, joining (pmJCDDraw.cpp, pmJCDJoin.cpp)
  SpeedButton7.OnClick = Handler(this, &TDlgPmJcd::SpeedButton7Click);
  SpeedButton3.OnClick = Handler(this, &TDlgPmJcd::SpeedButton3Click);
  SpeedButton4.OnClick = Handler(this, &TDlgPmJcd::SpeedButton4Click);
  SpeedButton5.OnClick = Handler(this, &TDlgPmJcd::SpeedButton5Click);
  for (platform::TButton* b : {&btnDraw0, &btnDraw1, static_cast<platform::TButton*>(&btnOK)})
    b->OnClick = Handler(this, &TDlgPmJcd::btnDraw0Click);
  SpeedButton16.OnClick = Handler(this, &TDlgPmJcd::SpeedButton16Click);
  SpeedButton2.OnClick = Handler(this, &TDlgPmJcd::SpeedButton2Click);
  btnSavePoints.OnClick = Handler(this, &TDlgPmJcd::btnSavePointsClick);
  btnHelp.OnClick = Handler(this, &TDlgPmJcd::btnHelpClick);
  spdCapture.OnClick = Handler(this, &TDlgPmJcd::spdCaptureClick);

  // --- 大断面, and the heights of 表格 it keeps equal to its own
  LargeSection.Connect({
      .Begin = [this] { return beg(); },
      .Check = nullptr,  // the layout's own refusals suffice
      .WidthsTaken = gPmJcdWidthsTaken,
      .WallH1 = edtWallH1,
      .WallH2 = EdtWallH2,
      .WallH3 = EdtWallH3,
      .WallHTn = EdtWallHTn,
      .WholeH1 = edtWholeH1,
      .WholeH2 = edtWholeH2,
      .WholeH3 = edtWholeH3,
      .WholeHTw = edtWholeHTw,
      .Zj = Edtzj,
      .TableCopiesBack = false,
  });
  Bind.Add(BindRows()).Keep();
}

std::vector<tBindRow> TDlgPmJcd::BindRows() {
  using U = tBindUnit;
  using W = tBindWay;
  std::vector<tBindRow> rows;
  const auto add = [&rows](const std::vector<tBindRow>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
  // The layout, where it is placed, the turnout.
  add({{&rdoPmJcd, &gJunctionType, U::ItemIndex, W::Both, Handler(this, &TDlgPmJcd::rdoPmJcdClick), {}, 1}});
  add(Place.Rows());
  add({
      {&cboGX, &gRailType, U::WholeMm, W::Both, Handler(this, &TDlgPmJcd::cboGXChange)},
      {&cboM, &gFrogNo, U::WholeMm, W::Both, Handler(this, &TDlgPmJcd::cboMChange)},
      {&cboCR, &gTurnoutRadiusM, U::WholeMm, W::Both, Handler(this, &TDlgPmJcd::cboCRChange)},
  });
  // The roadways: half-widths, supports, the curve.
  add(Widths.Rows());
  add({
      {&Edtz1, &gSupportZ1, U::WholeMm},
      {&Edtz2, &gSupportZ2, U::WholeMm},
      {&Edtz3, &gSupportZ3, U::WholeMm},
      {&Edtzj, &gSupportZj, U::WholeMm},
      {&edtAddGross, &gSupportZm, U::WholeMm},
      {&edtVR, &gCurveRadius, U::WholeMm, W::Both, {}, LengthRule(edtVR, "曲线半径R")},
  });
  // The wall heights once the widths are known: the page 大断面 derives each
  // roadway's full height from its width and wall.
  add(LargeSection.TableWallRows());
  add({
      {&edtxm, &gTrackXm1, U::WholeMm, W::Both, {}, LengthRule(edtxm, "轨道中心距", true)},
      {&edtbate, &gBeta, U::Degrees, W::Both, Handler(this, &TDlgPmJcd::edtbateChange)},
  });
  // The pens of the page 线形, shown when the dialog is activated.
  for (std::size_t n = 0; n < LineStyles.size(); ++n) {
    TLineStyleRow& row = *LineStyles[n];
    add({{&row.Color, &gLayerColor[n], U::ItemIndex}, {&row.Width, &gLayerWidth[n], U::WholeMm}});
  }
  return rows;
}

// The standard values of the start-up design state (type 1, car 1, class 1).
// A reference file that cannot be read says so once; the dialog keeps the
// values it was built with.
void TDlgPmJcd::FormCreate() {
  cboBJ.setItemIndex(0);
  TakeStandardValues();
}

void TDlgPmJcd::read_data(int Type, int Car, int Boundary, int& C1, int& D1, int& C2, int& D2,
                          int& C3, int& D3) {
  platform::TextReader f(platform::DataPath("jcd.dat"));
  const std::string key =
      std::to_string(Type) + "-" + std::to_string(Car) + "-" + std::to_string(Boundary);
  if (!f.FindToken(key)) {
    platform::MessageDlg("未查到对应的标准巷道参数\r注意修正各项参数\r从键盘输入！",
                         platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }
  // All six are read before any is taken, so a record cut short leaves the
  // half-widths as they were.
  int v[6];
  for (int& x : v) x = f.ReadInt();
  C1 = v[0];
  D1 = v[1];
  C2 = v[2];
  D2 = v[3];
  C3 = v[4];
  D3 = v[5];
}

// ------------------------------------------------------------ standard values

void TDlgPmJcd::ToEdtXX() {
  const int kind = gPmJcdKind;
  // The placement and the layout.
  Bind.Show(rdoPmJcd, Place.spnScale02);

  // The turnout and rail of the layout and car.
  if (const auto t = TurnoutDefaults(kind, gMineCar)) {
    gTurnoutKind = t->Kind;
    gFrogNo = t->FrogNo;
    gTurnoutRadiusM = t->CurveCode;
    gCurveRadius = t->Radius;
  }
  gRailType = gMineCar == 3 ? 24 : 18;
  Bind.Show(cboGX);
  if (rdoPmJcd.ItemIndex() >= 0) edtPmJcd.setText(platform::PlainCaption(rdoPmJcd.Items()[rdoPmJcd.ItemIndex()]));
  const bool turnout = kind != okVornPmJcd7 && kind != okVornPmJcd8;
  for (platform::TControl* c : std::initializer_list<platform::TControl*>{&cboM, &cboCR, &cboGX, &edtGJ})
    c->setVisible(turnout);
  edtDC.setText(!turnout ? "无" : kind >= okVornPmJcd5 ? "DC" : "DK");

  // The values into the edits, whose handlers keep them; each value is read
  // as it is written, since a handler (D2's of the symmetric kinds, which
  // copies into D3) may change the next one.
  Bind.Show(cboM, edtVR);

  // Track-centre distances of the three roadways, and their full widths.
  const int xm = gTrackXm1;
  int b1 = SumMm(SumMm(gWidthC1, gWidthD1), xm), b2 = SumMm(gWidthC2, gWidthD2), b3 = SumMm(gWidthC3, gWidthD3);
  switch (kind) {
    case okVornPmJcd1:
    case okVornPmJcd2:
    case okVornPmJcd5:
      gTrackXm1 = 0;
      b1 = SumMm(gWidthC1, gWidthD1);
      break;
    case okVornPmJcd3:
      gTrackXm2 = xm;
      b2 = SumMm(b2, xm);
      break;
    case okVornPmJcd4:
    case okVornPmJcd6:
      gTrackXm3 = xm;
      b3 = SumMm(b3, xm);
      break;
    default:  // kinds 15, 16: the distances as they are
      break;
  }
  gWidthB1 = b1;
  gWidthB2 = b2;
  gWidthB3 = b3;
  // The wall heights once the widths are known.
  Bind.Show(edtWallH1, edtxm);
  CalcBranchAngle(edtbate);
  Bind.Show(edtbate);
}

// The rows the read takes: the layout and the placement, the turnout, the
// half-widths and supports, the radius, the track distance and the angle;
// not the scale (taken when its spins are left), the gross support, the wall
// heights (the 表格 page's own) nor the pens.  An edit holding a refused
// value leaves the design's value as it is.
void TDlgPmJcd::ReadDialog() {
  Bind.Read(rdoPmJcd, edtAng0);
  Bind.Read(cboGX, Edtzj);
  Bind.Read(edtVR);
  Bind.Read(edtxm, edtbate);
  gOpeningSide = spdright.Enabled() ? 1 : -1;
  gPmJcdKind = static_cast<tObjectKind>(okVornPmJcd1 + gJunctionType - 1);
  gObjectKind = gPmJcdKind;
}

tVornJcd00* TDlgPmJcd::NewJunction() {
  ReadDialog();
  return NewPlaneJunction(gPmJcdKind);
}

tVornJcd00* TDlgPmJcd::beg() { return MakeCurrentObject(NewJunction()); }

// ------------------------------------------------------------ the choices

void TDlgPmJcd::TakeStandardValues() {
  read_data(gJunctionType, gMineCar, gBoundaryClass, gWidthC1, gWidthD1, gWidthC2, gWidthD2, gWidthC3,
            gWidthD3);
  ToEdtXX();
}

TVariantPanel& TDlgPmJcd::VariantPanel(int Type) {
  TVariantPanel* const panels[] = {&pnlJcd1, &PnlJcd2, &pnlJcd3, &pnlJcd4,
                                   &pnlJcd5, &pnlJcd6, &pnlJcd7, &pnljcd8};
  return *panels[std::clamp(Type, 1, 8) - 1];
}

void TDlgPmJcd::visiPnl(TVariantPanel& Panel) {
  for (int t = 1; t <= 8; ++t) VariantPanel(t).setVisible(&VariantPanel(t) == &Panel);
}

void TDlgPmJcd::procJcdSpd(int n) {
  if (n < 1 || n > cboBJ.Items().Count()) return;
  cboBJ.setItemIndex(n - 1);
  cboBJChange();
}

// The keeper has taken gJunctionType.
void TDlgPmJcd::rdoPmJcdClick() {
  const int index = rdoPmJcd.ItemIndex();
  if (index < 0) return;
  gPmJcdKind = static_cast<tObjectKind>(okVornPmJcd1 + index);
  gObjectKind = gPmJcdKind;
  // The first class before the car, whose handler looks the widths up at
  // once: the new type may have fewer classes than the one chosen before.
  gBoundaryClass = 1;
  cboBJ.setItemIndex(0);
  gMineCar = 1;
  rdoKChe.setItemIndex(0);
  TVariantPanel& panel = VariantPanel(gJunctionType);
  visiPnl(panel);
  panel.Button(1).setDown(true);
  // The classes the type has.
  platform::TStrings& classes = cboBJ.Items();
  if (panel.Classes() == kFewClasses) {
    for (int i = classes.Count() - 1; i >= kFewClasses; --i) classes.Delete(i);
  } else if (classes.Count() == kFewClasses) {
    for (int i = kFewClasses; i < panel.Classes(); ++i) classes.Insert(i, kClassNames[i]);
  }
  gTrackXm1 = CarTrackXm(gMineCar);
  TakeStandardValues();
}

void TDlgPmJcd::rdoKCheClick() {
  gMineCar = rdoKChe.ItemIndex() == 1 ? 3 : 1;
  gTrackXm1 = CarTrackXm(gMineCar);
  TakeStandardValues();
}

void TDlgPmJcd::cboBJChange() {
  if (cboBJ.ItemIndex() < 0) return;
  gBoundaryClass = cboBJ.ItemIndex() + 1;
  TakeStandardValues();
  // Every panel shows the class chosen.
  for (int t = 1; t <= 8; ++t)
    if (gBoundaryClass <= VariantPanel(t).Classes()) VariantPanel(t).Button(gBoundaryClass).setDown(true);
}

// ------------------------------------------------------------ the angle

void TDlgPmJcd::edtbateChange() {
  const double deg = FloatOrZero(edtbate.Text());
  // The keeper has taken the value typed, also outside the angles a branch
  // can take: the drawing refuses it then, and the hint says so meanwhile.
  if (!(deg > 0 && deg < 90)) {
    edtbate.setHint("巷道转角β应大于0°、小于90°");
    return;
  }
  const int d = int(deg);
  const double minutes = (deg - d) * 60;
  const int m = int(minutes);
  const long s = std::lround((minutes - m) * 60);
  edtbate.setHint("巷道转角β=" + std::to_string(d) + "°" + std::to_string(m) + "′" +
                  std::to_string(s) + "″");
}

void TDlgPmJcd::edtbateDblClick() { platform::ShowMessage("edtBatedblClick??????????" + edtbate.Hint()); }

std::vector<tPlanLayerBox> TDlgPmJcd::PlanLayerBoxes() { return Layers.Boxes(); }

void TDlgPmJcd::ShowPlanLayers() { ShowPlanLayerBoxes(PlanLayerBoxes()); }

void CalcBranchAngle(platform::TEdit& AngleEdit) {
  const int kind = gPmJcdKind;
  const double xm = gTrackXm1, D2 = gWidthD2, C3 = gWidthC3;
  // The effective radius (the branch's second track lies inside the curve of
  // kinds 12 and 14) and the wall radius the nose clearance is measured on.
  const bool curves = IsPlaneJunction(kind);
  if (auto refusal = JunctionInputRefusal(false)) {
    platform::MessageDlg(*refusal + "\r不能计算巷道转角！", platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }
  const double R = gCurveRadius + ((kind == okVornPmJcd4 || kind == okVornPmJcd6) ? xm : 0);
  const bool symmetric = jcd::Symmetric(kind);
  const double wallR = R + (symmetric ? D2 : C3);
  if (curves && gCurveRadius <= 0) {
    platform::MessageDlg("曲线半径R必须大于0，不能计算巷道转角！", platform::MsgKind::Warning,
                         platform::MsgButtons::OK);
    return;
  }
  if (curves && wallR <= 0) {
    platform::MessageDlg("曲线半径R与巷道半宽之和必须大于0，不能计算巷道转角！",
                         platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }

  int a = gTurnoutA, b = gTurnoutB;
  double al = gTurnoutAlpha;
  LookupTurnout(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, gTurnoutRadiusM, a, b, al);
  if (!WithinLimit(a, kMaxPlanLength) || !WithinLimit(b, kMaxPlanLength)) {
    platform::MessageDlg(OutOfRangeText("dc.dat 的道岔长度", std::fabs(a) > std::fabs(b) ? a : b) +
                             "\r不能计算巷道转角！",
                         platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }
  // Computed apart and taken together, only when the angle is one a branch can
  // take.
  const double Delt = curves ? gTailLen / R : 0;
  tPoint centre = gCurveCentre;
  double thita = gThita, branchE = gBranchE, beta = gBeta;
  switch (kind) {
    case okVornPmJcd1:
    case okVornPmJcd3:
    case okVornPmJcd4: {
      const double across = b * std::sin(al) + R * std::cos(al);
      const double along = b * std::cos(al) + a - R * std::sin(al);
      centre = {across, along};
      thita = ArcCos((across - D2 - kNoseClearance) / wallR) - al;
      beta = al + Delt + thita;
      break;
    }
    case okVornPmJcd2: {
      branchE = ArcSin((b * std::sin(al) + R * std::cos(al) - D2 - kNoseClearance) / wallR);
      thita = kPi / 2 - al - branchE;
      beta = thita + Delt;
      break;
    }
    case okVornPmJcd5:
    case okVornPmJcd6: {
      // b is taken along the main track here.
      const double across = R * std::cos(al / 2) + b * std::tan(al / 2);
      const double along = (a + b) - R * std::sin(al / 2);
      centre = {across, along};
      thita = ArcCos((across - kHalfPillar) / wallR) - al / 2;
      beta = al / 2 + thita + Delt;
      break;
    }
    case okVornPmJcd7:
      thita = ArcCos((R + xm / 2 - kHalfPillar) / wallR);
      beta = thita + Delt;
      break;
    case okVornPmJcd8:
      thita = ArcCos((R + xm - D2 - kNoseClearance) / wallR);
      beta = thita + Delt;
      break;
    default:
      break;
  }
  if (curves && !(beta > 0 && beta < kPi / 2)) {
    platform::MessageDlg("算出的巷道转角β不在0°与90°之间：" + FixText(RadToDeg(beta)) +
                             "\r请检查曲线半径R、道岔与巷道宽度！",
                         platform::MsgKind::Warning, platform::MsgButtons::OK);
    return;
  }
  gTurnoutA = a;
  gTurnoutB = b;
  gTurnoutAlpha = al;
  if (curves) {
    gCurveCentre = centre;
    gThita = thita;
    gBranchE = branchE;
    gDelt = Delt;
    gBeta = beta;
  }
  AngleEdit.setText(FixText(RadToDeg(gBeta)));
}
