// The inclined-junction dialog: its controls and handlers, the choice of
// layout, the edits that keep the design state and the turnout angles.

#include "incline/XmJcd.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "kernel/VORNComm.h"

namespace {

// The curve box of a single track shows its one column, of a double track
// both, pixels; its panel is a little wider.
constexpr int kSingleTrackBox = 105, kSingleTrackPanel = 129;
constexpr int kDoubleTrackBox = 217, kDoubleTrackPanel = 237;
// The track-centre distance a double track starts with, mm.
constexpr int kDoubleTrackXm = 1900;
// The turning angle kind 18 starts with, degrees.
constexpr int kTwoTurnsTheta2 = 30;

}  // namespace

using platform::Handler;

std::string TDlgXmjcd::Degrees(double A) { return FixText(RadToDeg(A)); }

TDlgXmjcd::TDlgXmjcd() : TForm("dlgXmjcd") {
  setCaption("dlgXmjcd  斜面交岔点设计");
  for (platform::TGroupBox* g : {&grpAngles, &grpSupports, &grpCurve, &grpProfile, &grpSizeTable})
    g->setLayout(platform::TLayout::Grid, 2);
  for (platform::TPanel* p : {&pnlPlace, &pnlDc1, &pnlDc2, &pnlBar, &pnlProfiles, &pnlUprightS, &pnlUpTableS})
    p->setLayout(platform::TLayout::Row);
  pnlGross.setLayout(platform::TLayout::Row);
  pnlTable.setLayout(platform::TLayout::Grid, 2);
  boxGDR.setLayout(platform::TLayout::Grid, 2);
  grpLabel.setLayout(platform::TLayout::Grid, 5);
  rdoXmJcd.setColumns(2);
  Place.lblAng0.setCaption("主巷方位角");
  Place.AcadKeepsScale = true;  // AutoCAD keeps the scale of its drawing

  // Stored values, before any handler is attached.
  for (platform::TEdit* e : {&edtDC1, &edtGJ1, &edtDC2, &edtGJ2, &edtAlf1, &EdtAlf2}) e->setReadOnly(true);
  for (platform::TEdit* e : {&edtDC1, &edtGJ1, &edtDC2, &edtGJ2}) e->setWidth(40);
  for (platform::TLabel* l : {&lblDC1, &lblDC2}) l->setFontColor(platform::clRed);
  lblThita20.setHint("改变道岔型号可以改变巷道转角");
  // The angle shown in the window-text colour, legible when it is locked.
  edtThita20.setFontColor(platform::clBlack);
  Edtg_h.setEnabled(false);
  spdleft.setEnabled(false);  // opening to the left
  grpSizeTable.setHint("在“大断面”页取得巷道宽、高参数后，尺寸表才正确");
  RichEdit1.setReadOnly(true);
  RichEdit1.setScrollBars(platform::TScrollStyle::ssVertical);
  RichEdit1.setAlign(platform::TAlign::alClient);
  PageControl1.setActivePage(TabSheet1);

  // --- the form and the layout
  OnCreate = Handler(this, &TDlgXmjcd::FormCreate);
  OnShow = Handler(this, &TDlgXmjcd::FormShow);
  OnActivate = Handler(this, &TDlgXmjcd::FormActivate);
  OnDeactivate = Handler(this, &TDlgXmjcd::FormDeactivate);
  rdoXmJcd.OnClick = Handler(this, &TDlgXmjcd::rdoXmJcdClick);

  // --- the edits: each keeps its value in the design state
  TPlanLayerGroup::KeepLayer(CheckBox5, kFeaturePointsLayer);
  for (platform::TBitBtn* b : {&BitBtn2, &BitBtn3})
    b->OnClick = [this] {
      Layers.CheckAll();
      CheckBox5.setChecked(true);
    };
  spdleft.OnClick = Handler(this, &TDlgXmjcd::spdleftClick);
  spdright.OnClick = Handler(this, &TDlgXmjcd::spdrightClick);

  // --- picks, drawings, joining (XmJcdDraw.cpp, XmJcdJoin.cpp)
  SpeedButton7.OnClick = Handler(this, &TDlgXmjcd::SpeedButton7Click);
  SpeedButton16.OnClick = Handler(this, &TDlgXmjcd::SpeedButton16Click);
  SpeedButton9.OnClick = Handler(this, &TDlgXmjcd::SpeedButton9Click);
  SpeedButton13.OnClick = Handler(this, &TDlgXmjcd::SpeedButton13Click);
  SpeedButton19.OnClick = Handler(this, &TDlgXmjcd::SpeedButton19Click);
  SpeedButton21.OnClick = Handler(this, &TDlgXmjcd::SpeedButton21Click);
  SpeedButton18.OnClick = Handler(this, &TDlgXmjcd::SpeedButton18Click);
  SpeedButton17.OnClick = Handler(this, &TDlgXmjcd::SpeedButton17Click);
  SpeedButton11.OnClick = Handler(this, &TDlgXmjcd::SpeedButton11Click);
  SpeedButton20.OnClick = Handler(this, &TDlgXmjcd::SpeedButton20Click);
  SpeedButton22.OnClick = Handler(this, &TDlgXmjcd::SpeedButton22Click);
  Button1.OnClick = Handler(this, &TDlgXmjcd::Button1Click);

  // --- 大断面, and the heights of 表格 it keeps equal to its own
  LargeSection.Connect({
      .Begin = [this] { return beg(); },
      .Check = [] { return AcceptInclinedInputs(gXmJcdKind, dpInclinePlan); },
      .WidthsTaken = gXmJcdWidthsTaken,
      .WallH1 = edtWallH1,
      .WallH2 = EdtWallH2,
      .WallH3 = EdtWallH3,
      .WallHTn = EdtWallHTn,
      .WholeH1 = edtWholeH1,
      .WholeH2 = edtWholeH2,
      .WholeH3 = edtWholeH3,
      .WholeHTw = edtWholeHTw,
      .Zj = Edtzj,
      .TableCopiesBack = true,
  });
  Bind.Add(BindRows()).Keep();
}

std::vector<tBindRow> TDlgXmjcd::BindRows() {
  using U = tBindUnit;
  using W = tBindWay;
  std::vector<tBindRow> rows;
  const auto add = [&rows](const std::vector<tBindRow>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
  add(Place.Rows());
  add({
      {&rdoXmJcd, &gXmJcdKind, U::ItemIndex, W::Both, Handler(this, &TDlgXmjcd::rdoXmJcdClick), {}, okVornXmJcd1},
      // The turnouts; each change computes the angles again.
      {&cboGX1, &gXmRailType1, U::WholeMm, W::Both, Handler(this, &TDlgXmjcd::cboGX1Change)},
      {&cboGx2, &gXmRailType2, U::WholeMm, W::Both, Handler(this, &TDlgXmjcd::cboGx2Change)},
      {&cboM1, &gXmFrogNo1, U::WholeMm, W::Both, Handler(this, &TDlgXmjcd::cboM1Change)},
      {&cboCR1, &gXmTurnoutRadius1, U::WholeMm, W::Both, Handler(this, &TDlgXmjcd::cboCR1Change)},
      {&cboM2, &gXmFrogNo2, U::WholeMm, W::Both, Handler(this, &TDlgXmjcd::cboM2Change)},
      {&cboCR2, &gXmTurnoutRadius2, U::WholeMm, W::Both, Handler(this, &TDlgXmjcd::cboCR2Change)},
  });
  add(Widths.Rows());
  // The gross support on two pages: both show the one value.
  add({
      {&Edtz1, &gSupportZ1, U::WholeMm},
      {&Edtz2, &gSupportZ2, U::WholeMm},
      {&Edtz3, &gSupportZ3, U::WholeMm},
      {&Edtzj, &gSupportZj, U::WholeMm},
      {&edtAddGross, &gSupportZm, U::WholeMm, W::Both, [this] { Edtzm.setText(edtAddGross.Text()); }},
      {&Edtzm, &gSupportZm, U::WholeMm, W::ReadOnly, [this] { edtAddGross.setText(Edtzm.Text()); }},
  });
  add(LargeSection.TableWallRows());
  add({
      {&edtRp, &gXmRp, U::WholeMm, W::Both, {}, LengthRule(edtRp, "斜面回转半径Rp")},
      {&edtRsg, &gXmRsg, U::WholeMm, W::Both, {}, LengthRule(edtRsg, "高道竖曲线半径Rsg")},
      // Named as its label names it: the low track's, or the single track's.
      {&edtRsd, &gXmRsd, U::WholeMm, W::Both, {},
       [this] {
         return LengthVerdict(edtRsd, IsDoubleTrackKind(gXmJcdKind) ? "低道竖曲线半径Rsd" : "单道竖曲线半径Rsd");
       }},
      {&Edtid, &gXmGradeId, U::Mm},
      {&edtig, &gXmGradeIg, U::Mm},
      {&edtxm, &gXmTrackXm, U::WholeMm, W::Both, {}, LengthRule(edtxm, "轨中心距", true)},
      // The inclination and the typed turn; each change computes the angles.
      {&edtbate, &gInclineBeta, U::Degrees, W::Both, Handler(this, &TDlgXmjcd::edtbateChange)},
      {&edtThita20, &gXmTheta2, U::Degrees, W::Both, Handler(this, &TDlgXmjcd::edtThita20Change)},
  });
  return rows;
}

// ------------------------------------------------------------ the layout

void TDlgXmjcd::ShowTrackCount(bool Double) {
  for (platform::TPanel* p : {&pnlDc2, &pnlTable}) {
    p->setEnabled(Double);
    p->setFontColor(Double ? platform::clBlack : platform::clWhite);
  }
  EdtAlf2.setEnabled(Double);
  lblAf2.setEnabled(Double);
  // The high track's column goes out of view.
  for (platform::TControl* c : std::initializer_list<platform::TControl*>{&lblRsg, &edtRsg, &lblig, &edtig,
                                                                       &lblg_h, &Edtg_h})
    c->setVisible(Double);
  boxGDR.setWidth(Double ? kDoubleTrackBox : kSingleTrackBox);
  pnlGDR.setWidth(Double ? kDoubleTrackPanel : kSingleTrackPanel);
  lbliD.setCaption(Double ? "低道储车线坡度" : "单道储车线坡度");
  lblRsd.setCaption(Double ? "低道竖曲线半径" : "单道竖曲线半径");
}

void TDlgXmjcd::rdoXmJcdClick() {
  // The keeper has taken gXmJcdKind.
  if (rdoXmJcd.ItemIndex() < 0) return;
  gObjectKind = gXmJcdKind;
  const bool twice = gXmJcdKind == okVornXmJcd2;
  if (gXmJcdKind == okVornXmJcd1 || twice) {
    // A single track: its turn is that of the turnout, or typed.
    edtThita20.setEnabled(twice);
    edtThita20.setColor(twice ? platform::clWhite : platform::clSilver);
    edtThita20.setText(twice ? IntToText(kTwoTurnsTheta2) : "");
    gXmTheta2 = twice ? DegToRad(kTwoTurnsTheta2) : 0;
    ShowTrackCount(false);
    gXmTrackXm = 0;
    edtxm.setText("0");
    edtxm.setFontColor(platform::clWhite);
    edtxm.setEnabled(false);
  } else {
    if (gXmTrackXm < 1) {
      gXmTrackXm = kDoubleTrackXm;
      edtxm.setText(IntToText(kDoubleTrackXm));
    }
    edtThita20.setEnabled(false);
    edtThita20.setColor(platform::clSilver);
    ShowTrackCount(true);
    Bind.Show(edtxm);
    edtxm.setEnabled(true);
    edtxm.setFontColor(platform::clBlack);
  }
  calculate();
  LargeSection.rdoSMC.setChecked(true);
}

std::vector<tPlanLayerBox> TDlgXmjcd::PlanLayerBoxes() {
  std::vector<tPlanLayerBox> boxes = Layers.Boxes();
  boxes.push_back({&CheckBox5, kFeaturePointsLayer});
  return boxes;
}

void TDlgXmjcd::ShowPlanLayers() { ShowPlanLayerBoxes(PlanLayerBoxes()); }

void TDlgXmjcd::spdrightClick() { ChooseOpeningSide(-1, spdleft, spdright); }
void TDlgXmjcd::spdleftClick() { ChooseOpeningSide(1, spdleft, spdright); }

// ------------------------------------------------------------ angles

// The keepers have taken the inclination, the typed turn and the turnout
// fields; the angles follow.
void TDlgXmjcd::edtbateChange() { calculate(); }
void TDlgXmjcd::edtThita20Change() { calculate(); }
void TDlgXmjcd::cboGX1Change() { calculate(); }
void TDlgXmjcd::cboM1Change() { calculate(); }
void TDlgXmjcd::cboCR1Change() { calculate(); }
void TDlgXmjcd::cboGx2Change() { calculate(); }
void TDlgXmjcd::cboM2Change() { calculate(); }
void TDlgXmjcd::cboCR2Change() { calculate(); }

// Both turnouts are simple turnouts of the 600 mm gauge, whatever gauge the
// other designs use.  Writing edtThita20 runs its handler, which keeps the
// shown angle in gXmTheta2 and runs this once more; the second run writes the
// same text and goes no deeper.
void TDlgXmjcd::calculate() {
  LookupTurnout(tkDK, kInclineTurnoutGauge, gXmRailType1, gXmFrogNo1, gXmTurnoutRadius1, gXmTurnoutA1,
                gXmTurnoutB1, gXmAlpha1);
  const double cb = std::cos(gInclineBeta);
  const double theta1 = std::atan(std::tan(gXmAlpha1) / cb);
  switch (gObjectKind) {
    case okVornXmJcd1:
      gXmTheta1 = theta1;
      gXmAlpha2 = 0;
      edtThita20.setText(Degrees(theta1));
      break;
    case okVornXmJcd2:
      // The second turn makes up the typed turning angle.
      gXmTheta1 = theta1;
      gXmAlpha2 = std::atan(cb * std::tan(gXmTheta2)) - gXmAlpha1;
      break;
    case okVornXmJcd3:
    case okVornXmJcd4:
      LookupTurnout(tkDK, kInclineTurnoutGauge, gXmRailType2, gXmFrogNo2, gXmTurnoutRadius2, gXmTurnoutA2,
                    gXmTurnoutB2, gXmAlpha2);
      gXmTheta1 = theta1;
      gXmTheta2 = std::atan(std::tan(gXmAlpha1 + gXmAlpha2) / cb);
      edtThita20.setText(Degrees(gObjectKind == okVornXmJcd3 ? theta1 : gXmTheta2));
      break;
    default:
      break;
  }
  edtAlf1.setText(Degrees(gXmAlpha1));
  EdtAlf2.setText(Degrees(gXmAlpha2));
  lblDC1.setCaption(gXmAlpha1 < kMinTurnoutAlpha ? "无" : "");
  lblDC2.setCaption(gXmAlpha2 < kMinTurnoutAlpha ? "无" : "");
}
