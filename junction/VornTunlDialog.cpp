// The straight-roadway dialog: the layout and turnout choice, the dependent
// values, placing (typed, picked, joined at a stored end), drawing.

#include <cmath>

#include "junction/VornJCDCommand.h"
#include "junction/VornTunl.h"
#include "kernel/VornDevi.h"
#include "kernel/VornGeom.h"
#include "kernel/VornHooks.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"
#include "platform/Dialogs.h"

using platform::Handler;

namespace {

// The turnout's defaults of a layout: kind, rail, frog number, curve code,
// crossover spacing (xm = CS x 100), table key, curve radius.
struct tTurnoutDefaults {
  TurnoutKind Kind;
  // KeyNo must agree with CurveCode and Spacing by the rule cboCR1Change applies: the curve code
  // alone for DK and DC (12), code x 100 + spacing for DX (12 x 100 + 12 = 1212). Changing one
  // without the other makes the lookup ask for a model the combos do not show.
  int Rail, FrogNo, CurveCode, Spacing, KeyNo, Radius;
};
constexpr tTurnoutDefaults kDkDefaults{tkDK, 18, 4, 12, 0, 12, 15000};
constexpr tTurnoutDefaults kDcDefaults{tkDC, 18, 3, 12, 0, 12, 15000};
constexpr tTurnoutDefaults kDxDefaults{tkDX, 18, 4, 12, 12, 1212, 15000};
constexpr int kDefaultTrackXm = 1200;  // mm

// Relies on DK, DC and DX being consecutive kinds.
bool HasTurnout(int Kind) { return Kind >= okVornStDK && Kind <= okVornStDX; }

// Half the end track-centre distance, as the symmetric turnout's widths take it.
int HalfXm2() { return RoundHalfEven(gStTrackXm2 / 2.0); }

}  // namespace

// The starting texts and states are written before this form's handlers are attached, so none of
// them runs calculate on a half-built dialog.
TDlgStTunnel::TDlgStTunnel() : TForm("DlgStTunnel") {
  setCaption("DlgStTunnel 直线巷道参数输入");
  for (platform::TGroupBox* g : {&grpStart, &grpEnd}) g->setLayout(platform::TLayout::Grid, 2);
  for (platform::TPanel* p : {&pnlLength, &pnlDC, &pnlCurve, &pnlPoint, &pnlBottom})
    p->setLayout(platform::TLayout::Row);
  rdoLines.setItemIndex(0);
  rdoLines.setColumns(2);
  // Roadways override DimTurnout with nothing, so this box has no layer to switch.
  chkCrotch.setEnabled(false);
  spdleft.setEnabled(false);
  // No row binds edtGJ1 and the lookups take gTrackGauge, so a typed value would have no effect.
  edtGJ1.setReadOnly(true);
  // A model that reads like DK618-4-12 until a turnout layout is chosen.
  cboDc1.setItemIndex(0);
  cboGX1.setText("18");
  cboM1.setText("4");
  cboCR1.setText("12");
  cboCS1.setText("12");
  cboCS1.setEnabled(false);

  // The form's creation.
  TurnoutPanel(false);
  // Matches item 0 chosen in rdoLines above; rdoLinesClick maps the items to kinds by the same
  // offset.
  gStTunnelKind = okVornStTunnel1;
  edtLnth.setEnabled(true);

  OnShow = Handler(this, &TDlgStTunnel::FormShow);
  OnActivate = Handler(this, &TDlgStTunnel::FormActivate);
  OnDeactivate = Handler(this, &TDlgStTunnel::FormDeactivate);
  rdoLines.OnClick = Handler(this, &TDlgStTunnel::rdoLinesClick);
  Bind.Add(BindRows()).Keep();
  cboDc1.OnChange = Handler(this, &TDlgStTunnel::cboDc1Change);
  chkPurify.OnClick = Handler(this, &TDlgStTunnel::chkPurifyClick);
  chkRoute.OnClick = Handler(this, &TDlgStTunnel::chkRouteClick);
  chkGross.OnClick = Handler(this, &TDlgStTunnel::chkGrossClick);
  chkWidth.OnClick = Handler(this, &TDlgStTunnel::chkWidthClick);
  chkLength.OnClick = Handler(this, &TDlgStTunnel::chkLengthClick);
  spdleft.OnClick = Handler(this, &TDlgStTunnel::spdleftClick);
  spdright.OnClick = Handler(this, &TDlgStTunnel::spdrightClick);
  SpeedButton7.OnClick = Handler(this, &TDlgStTunnel::SpeedButton7Click);
  spdCapture.OnClick = Handler(this, &TDlgStTunnel::spdCaptureClick);
  Button1.OnClick = Handler(this, &TDlgStTunnel::Button1Click);
  spdDrawGraph.OnClick = Handler(this, &TDlgStTunnel::spdDrawGraphClick);
  BitBtn2.OnClick = Handler(this, &TDlgStTunnel::BitBtn2Click);
}

// Row order matters beyond display: Bind.Show with two controls covers the rows from the first to
// the second, so a row moved or inserted between them changes what DcInit, calculate and
// FormActivate refresh.
std::vector<tBindRow> TDlgStTunnel::BindRows() {
  using U = tBindUnit;
  using W = tBindWay;
  // The parameter hides the file's using-declaration of Handler, hence the qualified call.
  const auto after = [this](void (TDlgStTunnel::*Handler)()) { return platform::Handler(this, Handler); };
  std::vector<tBindRow> rows = Place.Rows();
  rows.insert(rows.end(), {
      // The turnout: the combos run nothing when the program writes them.
      {&cboGX1, &gRailType, U::WholeMm, W::Both, after(&TDlgStTunnel::cboGX1Change)},
      {&cboM1, &gFrogNo, U::WholeMm, W::Both, after(&TDlgStTunnel::cboM1Change)},
      {&cboCR1, &gTurnoutRadiusM, U::WholeMm, W::Both, after(&TDlgStTunnel::cboCR1Change)},
      {&cboCS1, &gCrossoverSpacing, U::WholeMm, W::Both, after(&TDlgStTunnel::cboCS1Change)},
      // The branch curve's radius of a turnout layout.
      {&edtVR, &gCurveRadius, U::WholeMm, W::Both, {}, LengthRule(edtVR, "曲线半径R")},
      // The length and the widths, in the order calculate shows them: each
      // edit's handler runs calculate again.
      {&edtLnth, &gRoadLength, U::WholeMm},
      {&edtC1, &gWidthC1, U::WholeMm, W::Both, after(&TDlgStTunnel::edtC1Change)},
      {&edtc2, &gWidthC2, U::WholeMm, W::Both, after(&TDlgStTunnel::edtc2Change)},
      {&edtD1, &gWidthD1, U::WholeMm, W::Both, after(&TDlgStTunnel::edtD1Change)},
      {&edtd2, &gWidthD2, U::WholeMm, W::Both, after(&TDlgStTunnel::edtd2Change)},
      {&edtxm1, &gTrackXm1, U::WholeMm, W::Both, after(&TDlgStTunnel::edtxm1Change),
       LengthRule(edtxm1, "起点轨道中心距", true)},
      {&edtXm2, &gStTrackXm2, U::WholeMm, W::Both, after(&TDlgStTunnel::edtXm2Change),
       LengthRule(edtXm2, "终点轨道中心距", true)},
      {&edtZ1, &gSupportZ1, U::WholeMm},
  });
  return rows;
}

// cboCS1 is only coloured here with the rest; its own enabled state belongs to DcInit and
// cboDc1Change, since only a crossover has a spacing.
void TDlgStTunnel::TurnoutPanel(bool On) {
  pnlDC.setEnabled(On);
  const platform::TColor color = On ? platform::clBlack : platform::clWhite;
  for (platform::TControl* c : std::initializer_list<platform::TControl*>{
           &cboDc1, &cboGX1, &cboM1, &cboCR1, &cboCS1, &edtGJ1})
    c->setFontColor(color);
}

// ------------------------------------------------------ dependent values

void TDlgStTunnel::DcInit() {
  // Stays null for kinds 3 and 4: they clear gTurnoutKind but keep the rail, frog number, key and
  // radius of the last turnout layout.
  const tTurnoutDefaults* d = nullptr;
  switch (gObjectKind) {
    case okVornStTunnel1:
    case okVornStTunnel2: gTurnoutKind = tkNone; break;
    case okVornStDK: d = &kDkDefaults; break;
    case okVornStDC: d = &kDcDefaults; break;
    case okVornStDX: d = &kDxDefaults; break;
    default: break;
  }
  if (d) {
    gTurnoutKind = d->Kind;
    gRailType = d->Rail;
    gFrogNo = d->FrogNo;
    gTurnoutRadiusM = d->CurveCode;
    gTurnoutKeyNo = d->KeyNo;
    gCrossoverSpacing = d->Spacing;
    gCurveRadius = d->Radius;
    // A crossover's two tracks are parallel, so start and end take the same distance: 12 x 100 =
    // 1200 mm.
    if (d->Kind == tkDX) gStTrackXm2 = gTrackXm1 = d->Spacing * 100;
    // The model and radius shown are the ones now in force.
    cboDc1.setItemIndex(d->Kind - tkDK);
    Bind.Show(edtVR);
  }
  // DK and DC have just set the spacing to 0, which turns the combo off; DX's 12 turns it on.
  cboCS1.setEnabled(gCrossoverSpacing != 0);
  Bind.Show(cboGX1, cboCS1);
  // Removes a "无此型号" left by an earlier lookup; calculate rewrites the caption only for turnout
  // layouts.
  lblDC1.setCaption("");
}

void TDlgStTunnel::calculate() {
  const int kind = gObjectKind;
  // gObjectKind is shared design state; with a kind outside 3 to 7 neither the state nor the
  // controls are touched.
  if (kind < okVornStTunnel1 || kind > okVornStDX) return;
  // The two width buttons have no handler, so a changed choice takes effect at the next calculate.
  const bool equal = rdoEqu.Checked();
  switch (kind) {
    case okVornStTunnel1:
      edtxm1.setEnabled(false);
      edtXm2.setEnabled(false);
      // Zero distances make the shared code treat the roadway as single: Draw shifts it by nothing
      // and DimWidths leaves out the track-centre dimension.
      gStTrackXm2 = gTrackXm1 = gTrackXmCopy = 0;
      TurnoutPanel(false);
      edtLnth.setEnabled(true);
      if (equal) {
        gWidthC2 = gWidthC1;
        gWidthD2 = gWidthD1;
      }
      break;
    case okVornStTunnel2:
      edtxm1.setEnabled(true);
      edtXm2.setEnabled(true);
      TurnoutPanel(false);
      edtLnth.setEnabled(true);
      // Both distances are 0 after a single-track layout. They are filled before the equal-width
      // copy, which takes the end distance from the start.
      if (gTrackXm1 == 0) gTrackXm1 = kDefaultTrackXm;
      if (gStTrackXm2 == 0) gStTrackXm2 = kDefaultTrackXm;
      if (equal) {
        gWidthC2 = gWidthC1;
        gWidthD2 = gWidthD1;
        gStTrackXm2 = gTrackXm1;
      }
      break;
    case okVornStDK:
    case okVornStDC:
      TurnoutPanel(true);
      edtXm2.setEnabled(true);
      edtxm1.setEnabled(false);
      // The roadway starts on the switch's one track. WallsOverTwoTracks adds this distance to D1,
      // so a leftover value would push a simple turnout's left wall out at the start.
      gTrackXm1 = 0;
      if (gStTrackXm2 == 0) gStTrackXm2 = kDefaultTrackXm;
      if (equal && kind == okVornStDK) {
        // Keeps the left wall parallel to the main track: Walls gives D1 at the start and D2 + xm2
        // at the end. With D1 1300 and xm2 1200, D2 is 100. edtXm2Change and edtd2Change solve the
        // same relation for D1, so the passes agree.
        gWidthD2 = DiffMm(gWidthD1, gStTrackXm2);
        gWidthC2 = gWidthC1;
      } else if (equal) {
        // Each branch ends half the distance from the axis, so both sides give up h: with xm2
        // 1200, a half-width of 1300 becomes 700. The edit handlers add back the same rounded
        // half.
        const int h = HalfXm2();
        gWidthD2 = DiffMm(gWidthD1, h);
        gWidthC2 = DiffMm(gWidthC1, h);
      }
      break;
    default:  // DX
      TurnoutPanel(true);
      edtxm1.setEnabled(false);
      edtXm2.setEnabled(false);
      // Only the half-widths need copying: the crossover spacing sets both track-centre distances.
      if (equal) {
        gWidthC2 = gWidthC1;
        gWidthD2 = gWidthD1;
      }
      break;
  }

  if (HasTurnout(kind)) {
    LookupTurnout(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, gTurnoutKeyNo, gTurnoutA,
                  gTurnoutB, gTurnoutAlpha);
    // Tested before the length because TurnoutRoadLength divides by the tangent of the angle,
    // which must not be 0. On this return the length and the edits stay as they were.
    if (!tStTunnel03::TurnoutFound()) {
      lblDC1.setCaption("无此型号");
      return;
    }
    lblDC1.setCaption("");
    // The formula CalcLayout uses, so the length shown is the length drawn. For a simple turnout
    // with xm2 1200, R 15000 and, say, a 1500 and tan alpha 0.25: 4800 + 1500 + 1847 = 8147 mm.
    gRoadLength = TurnoutRoadLength(kind, gStTrackXm2, gTurnoutA, gTurnoutAlpha, gCurveRadius);
    edtLnth.setEnabled(false);
  }

  // Covers the length, the half-widths and both distances; the radius and support rows lie outside
  // this range.
  Bind.Show(edtLnth, edtXm2);
}

tStTunnel00* TDlgStTunnel::beg() {
  // Null is returned without a device and also for a kind outside 3 to 7, so callers must test the
  // result.
  if (!gCurrentDevice) return nullptr;
  tStTunnel00* road = NewStraightRoadway(gObjectKind);
  MakeCurrentObject(road);
  return road;
}

void TDlgStTunnel::GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY) {
  ::GetPoint0(*this, EditX, EditY);
}

// ------------------------------------------------------------ the form

void TDlgStTunnel::FormShow() { gObjectKind = gStTunnelKind; }

// The rows one by one, in the order the dialog has always shown them.
void TDlgStTunnel::FormActivate() {
  Bind.Show(Place.edtX0, Place.edtAng0);
  // Set before the edits below are shown, since their handlers run calculate, which branches on
  // this kind.
  gObjectKind = gStTunnelKind;
  for (const platform::TControl* c : std::initializer_list<const platform::TControl*>{
           &Place.spnScale01, &Place.spnScale02, &cboGX1, &edtC1, &edtD1, &edtZ1, &edtXm2, &edtLnth})
    Bind.Show(*c);
}

void TDlgStTunnel::FormDeactivate() { Place.TakeScale(); }

void TDlgStTunnel::rdoLinesClick() {
  // The items stand in the order of the kinds: item 2, the simple turnout, gives 2 + 3 = 5.
  const auto kind = static_cast<tObjectKind>(rdoLines.ItemIndex() + okVornStTunnel1);
  gStTunnelKind = kind;
  gObjectKind = kind;
  // DcInit goes first: calculate looks the turnout up by the key and model it sets.
  DcInit();
  calculate();
}

// ------------------------------------------------------------ the edits

// Each edit's keeper (its row) has taken its value when its handler runs.
void TDlgStTunnel::edtLnthChange() { Bind.Read(edtLnth); }
// A start value needs no more than calculate, which derives the end from the start; the end edits
// below must first carry their value back to the start.
void TDlgStTunnel::edtC1Change() { calculate(); }
void TDlgStTunnel::edtD1Change() { calculate(); }
void TDlgStTunnel::edtxm1Change() { calculate(); }

// With equal widths the start follows the end: a double track's start
// distance, a simple turnout's D1 over the branch, a symmetric turnout's
// half-widths about its switch.
void TDlgStTunnel::edtXm2Change() {
  if (rdoEqu.Checked()) {
    switch (gObjectKind) {
      case okVornStTunnel2:
        // calculate copies the start distance to the end when widths are equal, so without this
        // step the typed end distance would be overwritten.
        gTrackXm1 = gStTrackXm2;
        Bind.Show(edtxm1);
        break;
      case okVornStDK:
        // With D2 100 and a typed xm2 of 1500, D1 becomes 1600; calculate then finds 1600 - 1500 =
        // 100 and D2 stands.
        gWidthD1 = SumMm(gWidthD2, gStTrackXm2);
        Bind.Show(edtD1);
        break;
      case okVornStDC:
        gWidthD1 = SumMm(HalfXm2(), gWidthD2);
        gWidthC1 = SumMm(HalfXm2(), gWidthC2);
        Bind.Show(edtD1);
        Bind.Show(edtC1);
        break;
      default: break;
    }
  }
  calculate();
}

void TDlgStTunnel::edtd2Change() {
  if (rdoEqu.Checked()) {
    switch (gObjectKind) {
      case okVornStDK: gWidthD1 = SumMm(gWidthD2, gStTrackXm2); break;
      case okVornStDC: gWidthD1 = SumMm(HalfXm2(), gWidthD2); break;
      default: gWidthD1 = gWidthD2; break;
    }
  }
  Bind.Show(edtD1);
  calculate();
}

void TDlgStTunnel::edtc2Change() {
  // Only the symmetric turnout has a branch on the C side; elsewhere that wall is measured from
  // the main track at both ends.
  if (rdoEqu.Checked()) gWidthC1 = gObjectKind == okVornStDC ? SumMm(HalfXm2(), gWidthC2) : gWidthC2;
  Bind.Show(edtC1);
  calculate();
}

void TDlgStTunnel::edtZ1Change() { Bind.Read(edtZ1); }
void TDlgStTunnel::edtVRChange() { Bind.Read(edtVR); }

// ------------------------------------------------------------ the turnout

// The keepers have taken the turnout fields.
void TDlgStTunnel::cboGX1Change() { calculate(); }
// Rail and frog number go to the lookup as arguments of their own, so the key number stays.
void TDlgStTunnel::cboM1Change() { calculate(); }

void TDlgStTunnel::cboCR1Change() {
  const int cr = gTurnoutRadiusM;
  // Curve code 15 with spacing 13 gives key 1513 for a crossover, and 15 for the other turnouts.
  // The listed spacings all have two digits, so the parts cannot overlap.
  gTurnoutKeyNo = gTurnoutKind == tkDX ? cr * 100 + gCrossoverSpacing : cr;
  calculate();
}

void TDlgStTunnel::cboCS1Change() {
  const int cs = gCrossoverSpacing;
  gTrackXm1 = gStTrackXm2 = cs * 100;
  gTurnoutKeyNo = gTurnoutRadiusM * 100 + cs;
  calculate();
}

// The defaults follow the layout, not the turnout chosen here.
void TDlgStTunnel::cboDc1Change() {
  const std::string& t = cboDc1.Text();
  gTurnoutKind = t == "DK" ? tkDK : t == "DC" ? tkDC : t == "DX" ? tkDX : gTurnoutKind;
  // DcInit sets gTurnoutKind and the combo from gObjectKind again, so the test below sees the
  // layout's turnout: DX picked in a simple-turnout layout returns to DK.
  DcInit();
  if (gTurnoutKind > tkDC) {
    cboCS1.setEnabled(true);
    cboCS1.setFontColor(platform::clBlack);
    edtXm2.setEnabled(false);
    edtxm1.setEnabled(false);
    const int cs = IntOrZero(cboCS1.Text());
    gTrackXm1 = gStTrackXm2 = cs * 100;
    gTurnoutKeyNo = gTurnoutRadiusM * 100 + cs;
  } else {
    cboCS1.setEnabled(false);
    cboCS1.setFontColor(platform::clWhite);
    edtXm2.setEnabled(true);
    edtxm1.setEnabled(true);
  }
  // Has the last word on the edits enabled above: for kinds 5 and 6 it disables edtxm1 again.
  calculate();
}

// ------------------------------------------------------------ the layers

void TDlgStTunnel::chkPurifyClick() { PlanLayerFromCheckBox(chkPurify, 0); }
void TDlgStTunnel::chkRouteClick() { PlanLayerFromCheckBox(chkRoute, 1); }
void TDlgStTunnel::chkGrossClick() { PlanLayerFromCheckBox(chkGross, 2); }
void TDlgStTunnel::chkWidthClick() { PlanLayerFromCheckBox(chkWidth, 7); }
void TDlgStTunnel::chkLengthClick() { PlanLayerFromCheckBox(chkLength, 8); }

// ------------------------------------------------------------ commands

void TDlgStTunnel::spdleftClick() { ChooseOpeningSide(1, spdleft, spdright); }
// The side must be 1 or -1: a 0 would count as left in Draw and as right in AddConnectionPoints.
void TDlgStTunnel::spdrightClick() { ChooseOpeningSide(-1, spdleft, spdright); }

void TDlgStTunnel::SpeedButton7Click() { GetPoint0(Place.edtX0, Place.edtY0); }

void TDlgStTunnel::spdCaptureClick() {
  gCapturedPoint = FindPoint(EditFloat(Place.edtX0), EditFloat(Place.edtY0), EditFloat(edtD1));
  if (!gCapturedPoint) return;
  // A copy, so the handlers set off by the texts written below cannot change the values still to
  // be used.
  const ConnPoint p = *gCapturedPoint;
  const bool left = gOpeningSide >= 1;

  if (rdoU1.Checked()) {
    // The roadway starts at the point, continuing the stored roadway.
    edtxm1.setText(IntToText(p.M));
    // A stored end's azimuth points out of its roadway, so the continuation takes it unturned.
    Place.ShowPlacement({p.X, p.Y}, p.Alf);
    edtZ1.setText(IntToText(p.Z));
    // A right-hand roadway is mirrored, so its C and D walls change places, the same swap
    // AddConnectionPoints makes when storing.
    edtC1.setText(IntToText(left ? p.C : p.D));
    edtD1.setText(IntToText(left ? p.D : p.C));
    return;
  }

  // The roadway ends at the point: its layout gives the way back to its
  // start, which lies on its main track.
  if (!gCurrentDevice) return;
  edtZ1.setText(IntToText(p.Z));
  // The roadway runs toward the point, against its azimuth, so left and right are exchanged
  // compared with the case above.
  edtc2.setText(IntToText(left ? p.D : p.C));
  edtd2.setText(IntToText(left ? p.C : p.D));
  tStTunnel00* road = beg();
  if (!road) return;
  // Supplies the computed length of a turnout layout; kinds 3 and 4 keep the typed one. The end
  // widths are written before this.
  road->CalcLayout();
  const double A = p.Alf, xm2 = gStTrackXm2;
  tPoint at{p.X, p.Y};
  switch (gObjectKind) {
    case okVornStTunnel2:
    // The roadway heads along A + pi, so A + pi/2 is its right, leading from the second track back
    // to the main one. Left-hand, with A 0, the point at (0, 0), xm2 1200 and L 4000: the main
    // track ends at (0, 1200) and starts at (4000, 1200), and the second track ends on the point.
    case okVornStDX: at = Polar(at, A + kPi / 2, xm2); break;
    case okVornStDK:
      // A right-hand simple turnout is joined by its main track and needs no shift.
      if (gOpeningSide > 0) at = Polar(at, A + kPi / 2, xm2);
      break;
    // The frame's axis runs midway between the branches, hence half the distance.
    case okVornStDC: at = Polar(at, A + kPi / 2, xm2 / 2); break;
    default: break;
  }
  const tPoint start = Polar(at, A, gRoadLength);
  gX0 = start.x;
  gY0 = start.y;
  Place.ShowPlacement(start, A + kPi);
}

void TDlgStTunnel::Button1Click() { ShowPoints(); }

void TDlgStTunnel::spdDrawGraphClick() {
  tJcdDrawCommand plan;
  plan.Create = [] { return NewStraightRoadway(gObjectKind); };
  // A turnout missing from dc.dat has no lengths to draw with.
  plan.Check = [] {
    if (!HasTurnout(gObjectKind)) return true;
    // The turnout values are shared state, so they are looked up anew just before the test instead
    // of relying on the last calculate.
    LookupTurnout(gTurnoutKind, gTrackGauge, gRailType, gFrogNo, gTurnoutKeyNo, gTurnoutA,
                  gTurnoutB, gTurnoutAlpha);
    if (tStTunnel03::TurnoutFound()) return true;
    platform::MessageDlg("无此型号的道岔，不能绘制巷道！", platform::MsgKind::Warning,
                         platform::MsgButtons::OK);
    return false;
  };
  // One support thickness along the roadway: the gross outline's end and the
  // record agree with the start.
  plan.TakeInputs = [] { gSupportZ2 = gSupportZ1; };
  plan.ShowAgain = true;
  RunJcdDrawCommand(*this, plan);
}

void TDlgStTunnel::BitBtn2Click() {
  Close();
  gHooks.ExpandMain();
}
