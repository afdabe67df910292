#pragma once
// Test support for the straight and curved roadways: what the recording
// device saw of their lines, arcs and points, and a fixture with the turnouts
// of the examples (DK618-4-12 3400 3600, DC618-3-12 2800 3000, DX618-4-1212
// 3300 3500) over the junctions' sheet frame at 1:100.

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "JcdTestSupport.h"
#include "junction/VornArcDialog.h"
#include "junction/VornJCDCommand.h"
#include "junction/VornTunl.h"
#include "kernel/VornPick.h"

inline constexpr double kRoadPi = std::numbers::pi;

// The straight segments drawn, in the local frame of the call.
struct DrawnLine {
  tPoint from, to;
  double pen;
};
inline std::vector<DrawnLine> Lines(const RecordingDevice& d) {
  std::vector<DrawnLine> v;
  for (const DrawOp* op : d.Ops(DrawOp::LineTo))
    if (op->mode == kSegLine) v.push_back({op->from, {op->args[0], op->args[1]}, op->pen});
  return v;
}
// The radii of the three-point arcs drawn about Centre.
inline std::vector<double> ArcRadii(const RecordingDevice& d, const tPoint& Centre) {
  std::vector<double> v;
  for (const DrawOp* op : d.Ops(DrawOp::LineTo))
    if (op->mode == kSegArc3P) v.push_back(Dist(op->from, Centre));
  return v;
}
// The main-drawing points of the drawn vertices, with the pen Pen.
inline std::vector<tPoint> DrawnPoints(const RecordingDevice& d, double Pen) {
  std::vector<tPoint> v;
  for (const DrawOp& op : d.ops)
    if ((op.kind == DrawOp::MoveTo || op.kind == DrawOp::LineTo) && std::abs(op.pen - Pen) < 1e-9)
      v.push_back(MapDevicePoint(op.sheet.x, op.sheet.y));
  return v;
}

// A point of the list, newest first.
inline std::vector<const ConnPoint*> StoredPoints() {
  std::vector<const ConnPoint*> v;
  for (const ConnPoint* p = gPointList; p; p = p->Next) v.push_back(p);
  return v;
}

inline double AngleDiff(double a, double b) { return std::remainder(a - b, 2 * kRoadPi); }

class RoadwayTest : public JunctionTest {
 protected:
  void SetUp() override {
    JunctionTest::SetUp();
    dir.write("dc.dat",
              "DK618-4-12 3400 3600\r\nDC618-3-12 2800 3000\r\nDX618-4-1212 3300 3500\r\n");
  }
  void TearDown() override {
    delete gCurrentObject;
    gCurrentObject = nullptr;
    JunctionTest::TearDown();
  }

  // A straight roadway of the kind: widths C1 = D1 = C2 = D2 = 1300, z 100,
  // xm1 = xm2 = 1900 (1200 for the crossover; 0 at a turnout's start), R
  // 15000, the kind's turnout, length 4000 (kinds 3 and 4).
  void SetUpStraight(int kind, int side = 1) {
    gObjectKind = gStTunnelKind = static_cast<tObjectKind>(kind);
    gOpeningSide = side;
    gWidthC1 = gWidthD1 = gWidthC2 = gWidthD2 = 1300;
    gSupportZ1 = gSupportZ2 = 100;
    gRoadLength = 4000;
    gCurveRadius = 15000;
    gTrackGauge = 600;
    gRailType = 18;
    gTurnoutRadiusM = 12;
    gCrossoverSpacing = 0;
    gTurnoutKeyNo = 12;
    gTrackXm1 = gStTrackXm2 = 1900;
    gTurnoutKind = tkNone;
    switch (kind) {
      case okVornStTunnel1: gTrackXm1 = gStTrackXm2 = 0; break;
      case okVornStDK: gTurnoutKind = tkDK, gFrogNo = 4, gTrackXm1 = 0; break;
      case okVornStDC: gTurnoutKind = tkDC, gFrogNo = 3, gTrackXm1 = 0; break;
      case okVornStDX:
        gTurnoutKind = tkDX, gFrogNo = 4, gCrossoverSpacing = 12, gTurnoutKeyNo = 1212;
        gTrackXm1 = gStTrackXm2 = 1200;
        break;
      default: break;
    }
  }

  // Drawn as the dialogs draw: the insertion point, the azimuth, the scale
  // relative to the main drawing, the y scale times the side (never for a
  // curve); Prepare, Draw.
  template <class Road>
  std::unique_ptr<Road> DrawRoad(Road* r) {
    std::unique_ptr<Road> owned(r);
    const double k = gScale / gMainScale;
    const double side = r->JcdKind() == okVornArcTunnel ? 1 : gOpeningSide;
    tPushGuard placement(gX0, gY0, gAng0, k, side * k);
    owned->Prepare();
    owned->Draw();
    return owned;
  }
};
