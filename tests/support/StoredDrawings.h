#pragma once
// Drawings of every kind as their dialogs make them, for the tests and the
// benchmark of the frame dialog's redraw: the design state a dialog leaves,
// and the draw command it runs, which draws the drawing and asks whether to
// store it.  The program's forms must exist (the plane- and inclined-junction
// dialogs work out the angles), and dc.dat must hold the turnouts
// DK618-4-12, DC618-4-12, DX618-4-1216 and DK624-4-12.
//
//   testing_support::StoredDesign d{"junction", 9};
//   SetUpDesign(d);
//   dialogs.expect(StoreQuestion(d.part), MsgResult::OK);
//   RunJcdDrawCommand(*gDlgPmJcd, DrawCommandOf(d));

#include <ostream>

#include "incline/VornXm.h"
#include "incline/XmJcd.h"
#include "junction/VornJCDCommand.h"
#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VornHooks.h"

namespace testing_support {

inline constexpr tPlanLayerSet kEveryPlanLayer = 0x0FF7;  // all but the additional contour

// One drawing as a user makes it.
struct StoredDesign {
  const char* name;
  int kind;
  DrawnPart part = dpPlan;
  int side = 1;
  bool extension = false;
  double typedTurnDeg = 0;  // kind 9: the branch angle typed; kind 18: theta2
  double length = 0;        // kinds 5 to 7: the roadway's length from its turnout
  friend void PrintTo(const StoredDesign& d, std::ostream* os) { *os << d.name; }
};

// The question the draw command of the part asks.
inline const char* StoreQuestion(DrawnPart part) {
  switch (part) {
    case dpSizeTable: return "要把表格存入数据库吗!";
    case dpSummaryTable: return "要把综合标注存入数据库吗!";
    case dpProfile: return "要把坡度图存入数据库吗!";
    case dpElevationTable: return "要把坡度表存入数据库吗!";
    default: return "要把连接点存入数据库吗!";
  }
}

// The design state as the drawing's dialog leaves it.
inline void SetUpDesign(const StoredDesign& d) {
  const int k = d.kind;
  gObjectKind = tObjectKind(k);
  gOpeningSide = d.side;
  gPlanLayerSet = kEveryPlanLayer;
  gExtensionOn = d.extension;
  gX0 = 6000, gY0 = 9000, gAng0 = DegToRad(15);
  gSupportZ1 = gSupportZ2 = gSupportZ3 = 100;
  if (k <= okVornStDX) {
    gStTunnelKind = gObjectKind;
    gWidthC1 = gWidthD1 = gWidthC2 = gWidthD2 = gWidthC3 = gWidthD3 = 1300;
    gTrackXm1 = (k == okVornStTunnel2 || k == okVornStDX) ? 1600 : 0;
    gStTrackXm2 = k == okVornStTunnel1 ? 0 : 1600;
    gRoadLength = 6000;
    gTurnoutKind = k == okVornStDC ? tkDC : k == okVornStDX ? tkDX : tkDK;
    gRailType = 18, gFrogNo = 4, gTurnoutRadiusM = 12, gCrossoverSpacing = 16;
    gTurnoutKeyNo = k == okVornStDX ? 1216 : 12;
    gCurveRadius = 12000;
  } else if (k == okVornArcTunnel) {
    gWidthC1 = gWidthD1 = 1300;
    gArcTrackCount = 2;
    gTrackXm1 = 1600;
    gCurveRadius = 15000;
    gArcTheta = DegToRad(60);
  } else if (k <= okVornPmJcd8) {
    gPmJcdKind = gObjectKind;
    gWidthC1 = 1300, gWidthD1 = 1500, gWidthC2 = 1300, gWidthD2 = 1500;
    gWidthC3 = 1200, gWidthD3 = (k >= 13 && k <= 15) ? 1500 : 1400;
    gCurveRadius = 15000;
    gTrackXm1 = (k == 9 || k == 10 || k == 13) ? 0 : 1600;
    gRailType = 18, gTurnoutRadiusM = 12;
    gTurnoutKind = (k == 13 || k == 14) ? tkDC : k >= 15 ? tkNone : tkDK;
    gFrogNo = 4;
    gSupportZj = 150;
    gWallH1 = 1500, gWallH2 = 1500, gWallH3 = 1400, gWallHTn = 1800;
    gFullH1 = 2900, gFullH2 = 2900, gFullH3 = 2700, gFullHTW = 4650, gFullHTN = 4570;
    CalcBranchAngle(gDlgPmJcd->edtbate);
    if (d.typedTurnDeg > 0) gDlgPmJcd->edtbate.UserSetText(FixText(d.typedTurnDeg));
  } else {
    gXmJcdKind = gObjectKind;
    gWidthC1 = gWidthC2 = gWidthC3 = 1200;
    gWidthD1 = gWidthD2 = gWidthD3 = 1400;
    gXmTrackXm = (k == 19 || k == 20) ? 1600 : 0;
    gSupportZj = 150;
    gWallH1 = 1500, gWallH2 = 1500, gWallH3 = 1400, gWallHTn = 1800;
    gProfileScale = 0.01;
    gDlgXmjcd->calculate();
    if (d.typedTurnDeg > 0) gDlgXmjcd->edtThita20.UserSetText(FixText(d.typedTurnDeg));
  }
  gLabelTarget = {gX0 - 3000, gY0 - 2000};
}

// The draw command of the design's dialog.
inline tJcdDrawCommand DrawCommandOf(const StoredDesign& d) {
  tJcdDrawCommand c;
  c.Part = d.part;
  const int kind = d.kind;
  c.Create = [kind] { return dynamic_cast<tVornJcd00*>(NewDrawingObject(tObjectKind(kind))); };
  switch (d.part) {
    case dpSizeTable:
      c.Placement = [] { return TablePlacement(); };
      c.Body = [](tVornJcd00& J) { J.DrawSizeTable(); };
      break;
    case dpSummaryTable:
      c.Placement = [] { return tPlacement{}; };
      c.Body = DrawSummaryLabel;
      break;
    case dpProfile:
    case dpElevationTable:
      c.Placement = [] { return TablePlacement(gProfileScale / gMainScale); };
      c.Body = [part = d.part](tVornJcd00& J) { dynamic_cast<tVornxmJcd00&>(J).DrawProfilePart(part); };
      break;
    default:
      c.Placement = [kind] { return PlanPlacement(kind != okVornArcTunnel); };
      break;
  }
  return c;
}

}  // namespace testing_support
