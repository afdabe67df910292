// The curved roadway: plan layers, dimensions, connection points and record.

#include "junction/VornArc.h"

#include <utility>

#include "junction/PlanLayers.h"
#include "junction/VornJCDCommand.h"
#include "kernel/VornGeom.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"

namespace {

constexpr double kStartAngle = 3 * kPi / 2;  // of the curve's start, seen from its centre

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
