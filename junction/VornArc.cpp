// The curved roadway: plan layers, dimensions, connection points and record;
// its dialog.

#include "junction/VornArc.h"

#include <utility>

#include "junction/PlanLayers.h"
#include "junction/VornJCDCommand.h"
#include "kernel/VornGeom.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"

using platform::Handler;

namespace {

constexpr double kStartAngle = 3 * kPi / 2;  // of the curve's start, seen from its centre
constexpr int kDefaultTrackXm = 1900;        // mm, a double track's when none is set

double Radius() { return gCurveRadius; }
double EndAngle() { return kStartAngle + gArcTheta; }

// An arc of radius r about the centre of curvature, from the start to the end.
void RoadArc(double r) { tGraphObj::Arc(0, gCurveRadius, r, kStartAngle, EndAngle()); }

}  // namespace

// ---------------------------------------------------------------- drawing

std::optional<std::string> tArcTunnel::InputRefusal() const {
  const double R = gCurveRadius, xm = gArcTrackCount > 1 ? gTrackXm1 : 0;
  return NonPositiveRefusal({{"曲线半径R", R},
                             {"巷道宽度C1", double(gWidthC1), false, kMaxSectionLength},
                             {"巷道宽度D1", double(gWidthD1), false, kMaxSectionLength},
                             {"中心距", xm, true, kMaxSectionLength},
                             {"支护厚度", double(gSupportZ1), true, kMaxSectionLength},
                             {"弯道内侧轨道半径（R−中心距）", R - xm},
                             {"弯道内侧墙半径（R−中心距−D1）", R - xm - gWidthD1},
                             {"弯道内侧毛墙半径（R−中心距−D1−支护厚度）", R - xm - gWidthD1 - gSupportZ1}});
}

void tArcTunnel::Draw() {
  // The dimensions' texts read the side to face the reader; the curve is
  // never mirrored.
  const int side = std::exchange(gOpeningSide, 1);
  struct Restore {
    int side;
    ~Restore() { gOpeningSide = side; }
  } restore{side};
  tVornJcd00::Draw();
}

void tArcTunnel::DrawNetOutline() {
  tVornJcd00::DrawNetOutline();
  RoadArc(Radius() - gTrackXmCopy - gWidthD1);
  RoadArc(Radius() + gWidthC1);
}

void tArcTunnel::DrawTrack() {
  tVornJcd00::DrawTrack();
  if (gArcTrackCount > 1) RoadArc(Radius() - gTrackXmCopy);
  RoadArc(Radius());
}

void tArcTunnel::DrawGrossOutline() {
  tVornJcd00::DrawGrossOutline();
  RoadArc(Radius() - gTrackXmCopy - gWidthD1 - gSupportZ1);
  RoadArc(Radius() + gWidthC1 + gSupportZ1);
}

void tArcTunnel::DimLengths() {
  ArcLengthDim(3, "", 0, Radius(), Radius() + gWidthC1, kStartAngle, EndAngle(), 1.5);
}

// The radius lines run from e R to the track, e = 0.9 s with s the cut's
// share (gArcTunnelCut, which the dialog's slider keeps); the end radius
// reads R whatever the cut.  The junctions' own arc dimensions are not the
// curve's: only the layer's pen is taken.
void tArcTunnel::DimArcs() {
  if (!gCurrentDevice) return;
  SelectLayerPen(9);
  const tArcDimCut cut = gArcTunnelCut;
  const double R = Radius(), s = cut.R, e = 0.9 * s, w = cut.S;
  RadiusDim(" ", 0, R, e * R, R, 270);
  RadiusDim("R=" + RoundText(R), 0, R, e * R, R, 270 + RadToDeg(gArcTheta));
  AngleDim("", 0, R, (e + w) * R, kStartAngle, EndAngle());
  if (s > 0.01) RoadArc(e * R);
  ArcLengthDim(3, "", 0, R, R, kStartAngle, EndAngle(), 1.2);
}

// ---------------------------------------------------------------- storing

// The start faces backwards (C and D swap); a double track's lies on its
// second track, as every double-track start does, so a roadway joined there
// lines up.  The end lies on the first track and faces along it.
bool tArcTunnel::AddConnectionPoints() {
  if (!gCurrentDevice) return false;
  gTrackXm1 = gTrackXmCopy;
  if (!ScaleAllowsJoining()) return false;
  // A curve the drawing refused has no ends (its message has been shown).
  if (InputRefusal()) return false;
  tPushGuard placement(gX0, gY0, gAng0, 1, 1);
  const tPoint start =
      gArcTrackCount > 1 ? ToMainDrawing({0, double(gTrackXm1)}) : tPoint{gX0, gY0};
  const tPoint end = ToMainDrawing(Polar(0, Radius(), EndAngle(), Radius()));
  AddPoint(gWidthD1, gTrackXm1, gWidthC1, start.x, start.y, gAng0 + kPi, gSupportZ1);
  AddPoint(gWidthC1, gTrackXm1, gWidthD1, end.x, end.y, gAng0 + gArcTheta, gSupportZ1);
  return true;
}

const tRecordFields& CurvedRoadwayRecordFields() {
  using R = DrawingRecord;
  static const tRecordFields fields = [] {
    tRecordFields f = PlacementRecordFields();
    f.insert(f.end(), {
        // The end repeats the start.
        {&R::C2, &gWidthC1, tRecordField::kStoreOnly},
        {&R::Xm2, &gTrackXm1, tRecordField::kStoreOnly},
        {&R::D2, &gWidthD1, tRecordField::kStoreOnly},
        {&R::Z2, &gSupportZ1, tRecordField::kStoreOnly},
        {&R::R, &gCurveRadius},
        {&R::Angle, &gArcTheta},
        {&R::TrackCount, &gArcTrackCount},
        {&R::Kind, &gObjectKind},
    });
    return f;
  }();
  return fields;
}

void tArcTunnel::StoreRecord() { StoreFields(CurvedRoadwayRecordFields()); }

// ------------------------------------------------------------------ dialog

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
  edtVR.OnChange = Handler(this, &TfrmARC::edtVRChange);
  edtThita.OnChange = Handler(this, &TfrmARC::edtThitaChange);
  edtD1.OnChange = Handler(this, &TfrmARC::edtD1Change);
  edtC1.OnChange = Handler(this, &TfrmARC::edtC1Change);
  edtxm.OnChange = Handler(this, &TfrmARC::edtxmChange);
  edtZ1.OnChange = Handler(this, &TfrmARC::edtZ1Change);
  rdoDouble.OnClick = Handler(this, &TfrmARC::rdoDoubleClick);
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

void TfrmARC::FormActivate() {
  Place.ShowPlacement();
  gObjectKind = okVornArcTunnel;
  Place.ShowScale();
  edtC1.setText(IntToText(gWidthC1));
  edtD1.setText(IntToText(gWidthD1));
  edtZ1.setText(IntToText(gSupportZ1));
  edtxm.setText(IntToText(gTrackXm1));
  edtVR.setText(IntToText(gCurveRadius));
  edtThita.setText(FixText(RadToDeg(gArcTheta)));
  // The track count in force, and the track-centre distance that goes with it.
  rdoDouble.setItemIndex(gArcTrackCount - 1);
  rdoDoubleClick();
  // The layer boxes show the layers the plan dialogs share.
  ShowPlanLayers();
}

std::vector<tPlanLayerBox> TfrmARC::PlanLayerBoxes() {
  return {{&chkPurify, 0}, {&chkRoute, 1}, {&chkGross, 2}, {&chkWidth, 7}, {&chkLength, 8}, {&chkRadius, 9}};
}

void TfrmARC::ShowPlanLayers() { ShowPlanLayerBoxes(PlanLayerBoxes()); }

void TfrmARC::FormDeactivate() { Place.TakeScale(); }

void TfrmARC::edtVRChange() {
  if (JudgeLength(edtVR, "曲线半径R")) gCurveRadius = EditInt(edtVR);
}
void TfrmARC::edtThitaChange() { gArcTheta = DegToRad(EditFloat(edtThita)); }
// The walls are arcs at the radius less or more their half-widths.
void TfrmARC::edtD1Change() {
  if (JudgeLength(edtD1, "巷道宽度D1")) gWidthD1 = EditInt(edtD1);
}
void TfrmARC::edtC1Change() {
  if (JudgeLength(edtC1, "巷道宽度C1")) gWidthC1 = EditInt(edtC1);
}
void TfrmARC::edtxmChange() {
  if (JudgeLength(edtxm, "中心距", true)) gTrackXm1 = EditInt(edtxm);
}
void TfrmARC::edtZ1Change() { gSupportZ1 = EditInt(edtZ1); }

void TfrmARC::rdoDoubleClick() {
  gArcTrackCount = rdoDouble.ItemIndex() + 1;
  if (gArcTrackCount > 1) {
    if (gTrackXm1 == 0) gTrackXm1 = kDefaultTrackXm;
    edtxm.setText(IntToText(gTrackXm1));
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
