// The curved roadway's dialog: the curve, the widths and the track, placing
// (typed, picked, joined at a stored end), drawing.

#include "junction/VornArcDialog.h"

#include "junction/PlanLayers.h"
#include "junction/VornJCDCommand.h"
#include "kernel/VornGeom.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"

using platform::Handler;

namespace {

constexpr int kDefaultTrackXm = 1900;  // mm, a double track's when none is set

}  // namespace

TfrmARC::TfrmARC() : TForm("frmARC") {
  setCaption("frmARC");
  for (platform::TGroupBox* g : {&grpCurve, &grpWidth}) g->setLayout(platform::TLayout::Grid, 2);
  for (platform::TPanel* p : {&pnlPoint, &pnlBottom}) p->setLayout(platform::TLayout::Row);
  TabSheet1.setLayout(platform::TLayout::Row);
  SetUpArcCutBar(TrackBar1, gArcTunnelCut);
  rdoDouble.setItemIndex(0);

  OnShow = Handler(this, &TfrmARC::FormShow);
  OnActivate = Handler(this, &TfrmARC::FormActivate);
  OnDeactivate = Handler(this, &TfrmARC::FormDeactivate);
  Bind.Add(BindRows()).Keep();
  for (const tPlanLayerBox& b : PlanLayerBoxes()) TPlanLayerGroup::KeepLayer(*b.Box, b.Layer);
  SpeedButton7.OnClick = Handler(this, &TfrmARC::SpeedButton7Click);
  spdCapture.OnClick = Handler(this, &TfrmARC::spdCaptureClick);
  spdDrawGraph.OnClick = Handler(this, &TfrmARC::spdDrawGraphClick);
  btnSavePoints.OnClick = Handler(this, &TfrmARC::btnSavePointsClick);
}

tArcTunnel* TfrmARC::beg() {
  auto* curve = new tArcTunnel;
  MakeCurrentObject(curve);
  return curve;
}

void TfrmARC::GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY) {
  ::GetPoint0(*this, EditX, EditY);
}

void TfrmARC::FormShow() {
  gObjectKind = okVornArcTunnel;
  gArcTunnelCut = ArcCutOf(TrackBar1);
}

// The placement, the widths, the curve and the track count in force, and
// the track-centre distance that goes with the count.
std::vector<tBindRow> TfrmARC::BindRows() {
  using U = tBindUnit;
  using W = tBindWay;
  std::vector<tBindRow> rows = Place.Rows();
  rows.insert(rows.end(), {
      // The walls are arcs at the radius less or more their half-widths.
      {&edtC1, &gWidthC1, U::WholeMm, W::Both, {}, LengthRule(edtC1, "巷道宽度C1")},
      {&edtD1, &gWidthD1, U::WholeMm, W::Both, {}, LengthRule(edtD1, "巷道宽度D1")},
      {&edtZ1, &gSupportZ1, U::WholeMm},
      {&edtxm, &gTrackXm1, U::WholeMm, W::Both, {}, LengthRule(edtxm, "中心距", true)},
      {&edtVR, &gCurveRadius, U::WholeMm, W::Both, {}, LengthRule(edtVR, "曲线半径R")},
      {&edtThita, &gArcTheta, U::Degrees},
      {&rdoDouble, &gArcTrackCount, U::ItemIndex, W::Both, Handler(this, &TfrmARC::rdoDoubleClick), {}, 1},
  });
  return rows;
}

void TfrmARC::FormActivate() {
  gObjectKind = okVornArcTunnel;
  Bind.Show();
  rdoDoubleClick();
  // The layer boxes show the layers the plan dialogs share.
  ShowPlanLayers();
}

std::vector<tPlanLayerBox> TfrmARC::PlanLayerBoxes() {
  return {{&chkPurify, 0}, {&chkRoute, 1}, {&chkGross, 2}, {&chkWidth, 7}, {&chkLength, 8}, {&chkRadius, 9}};
}

void TfrmARC::ShowPlanLayers() { ShowPlanLayerBoxes(PlanLayerBoxes()); }

void TfrmARC::FormDeactivate() { Place.TakeScale(); }

// The edits' own keepers are the table's rows.
void TfrmARC::edtVRChange() { Bind.Read(edtVR); }
void TfrmARC::edtThitaChange() { Bind.Read(edtThita); }
void TfrmARC::edtD1Change() { Bind.Read(edtD1); }
void TfrmARC::edtC1Change() { Bind.Read(edtC1); }
void TfrmARC::edtxmChange() { Bind.Read(edtxm); }
void TfrmARC::edtZ1Change() { Bind.Read(edtZ1); }

// The track count is taken (the row of rdoDouble).
void TfrmARC::rdoDoubleClick() {
  if (gArcTrackCount > 1) {
    if (gTrackXm1 == 0) gTrackXm1 = kDefaultTrackXm;
    Bind.Show(edtxm);
    edtxm.setEnabled(true);
  } else {
    edtxm.setText("0");
    gTrackXm1 = 0;
    edtxm.setEnabled(false);
  }
}

void TfrmARC::SpeedButton7Click() { GetPoint0(Place.edtX0, Place.edtY0); }

// The curve continues the stored roadway from its end.
void TfrmARC::spdCaptureClick() {
  gCapturedPoint = FindPoint(EditFloat(Place.edtX0), EditFloat(Place.edtY0), EditFloat(edtD1));
  if (!gCapturedPoint) return;
  const ConnPoint p = *gCapturedPoint;
  Place.ShowPlacement({p.X, p.Y}, p.Alf);
  edtC1.setText(IntToText(p.C));
  edtxm.setText(IntToText(p.M));
  edtD1.setText(IntToText(p.D));
}

void TfrmARC::spdDrawGraphClick() {
  tJcdDrawCommand plan;
  plan.Create = [] { return new tArcTunnel; };
  plan.Placement = [] { return PlanPlacement(false); };
  plan.ShowAgain = true;
  RunJcdDrawCommand(*this, plan);
}

void TfrmARC::btnSavePointsClick() {
  if (auto* object = dynamic_cast<tVornJcd00*>(gCurrentObject)) object->AddConnectionPoints();
}
