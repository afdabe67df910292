// The plane-junction, straight-roadway and curve dialogs' binding tables:
// a design state shown in the dialog is read back unchanged, whatever the
// handlers did on the way, and the values the handlers leave alone are the
// ones the state held.
#include <memory>

#include "PmJcdTestSupport.h"
#include "junction/VornArcDialog.h"
#include "junction/VornTunl.h"
#include "support/BindRoundTrip.h"

namespace {

using testing_support::ExpectRoundTrip;

// The values every case starts from: placement, widths, supports, curve,
// turnout and heights the plan dialogs share.
void SetSharedState() {
  gX0 = 1234.5;
  gY0 = -50.125;
  gAng0 = DegToRad(30.25);
  gWidthC1 = 1410;
  gWidthD1 = 1520;
  gWidthC2 = 1430;
  gWidthD2 = 1540;
  gWidthC3 = 1250;
  gWidthD3 = 1460;
  gSupportZ1 = 100;
  gSupportZ2 = 120;
  gSupportZ3 = 150;
  gSupportZj = 200;
  gSupportZm = 300;
  gCurveRadius = 20000;
  gRailType = 24;
  gFrogNo = 5;
  gTurnoutRadiusM = 15;
  gWallH1 = 1500;
  gWallH2 = 1600;
  gWallH3 = 1700;
  gWallHTn = 1800;
}

// The placement and the values no handler of the dialogs changes.
void ExpectSharedKept() {
  EXPECT_DOUBLE_EQ(gX0, 1234.5);
  EXPECT_DOUBLE_EQ(gY0, -50.125);
  EXPECT_DOUBLE_EQ(gAng0, DegToRad(30.25));
  EXPECT_EQ(gSupportZ1, 100);
  EXPECT_EQ(gCurveRadius, 20000);
}

struct PlaneCase {
  const char* name;
  int kind;
  friend void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }
};

class PlaneDialogBind : public PmJcdDialogTest, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlaneDialogBind, ShownStateReadsBack) {
  const PlaneCase& c = GetParam();
  if (c.kind != okVornPmJcd1) dlg->rdoPmJcd.UserSelect(c.kind - okVornPmJcd1);
  SetSharedState();
  gBeta = DegToRad(35.5);
  gTrackXm1 = jcd::Symmetric(c.kind) || c.kind == okVornPmJcd1 ? 0 : 1600;
  gLayerColor[3] = 2;
  gLayerWidth[3] = 7;
  ExpectRoundTrip(dlg->Bind);
  ExpectSharedKept();
  EXPECT_EQ(gJunctionType, c.kind - okVornPmJcd1 + 1);
  EXPECT_EQ(gWidthC3, 1250);
  EXPECT_DOUBLE_EQ(gBeta, DegToRad(35.5));
  EXPECT_EQ(gRailType, 24);
  EXPECT_EQ(gLayerColor[3], 2);
  EXPECT_EQ(gLayerWidth[3], 7);
  EXPECT_EQ(gWallHTn, 1800);
  EXPECT_EQ(dlg->LargeSection.edtWallHTn0.Text(), "1800") << "the wall heights reach the page 大断面";
  // The symmetric forks keep D3 equal to D2 through the show.
  EXPECT_EQ(gWidthD3, jcd::Symmetric(c.kind) ? gWidthD2 : 1460);
  // The read the draw commands run takes the same.
  dlg->ReadDialog();
  EXPECT_EQ(gPmJcdKind, c.kind);
  EXPECT_EQ(gWidthC3, 1250);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlaneDialogBind,
                         ::testing::Values(PlaneCase{"oneSidedFork", okVornPmJcd1},
                                           PlaneCase{"doubleTrackBranch", okVornPmJcd4},
                                           PlaneCase{"symmetricFork", okVornPmJcd5},
                                           PlaneCase{"doubleTrackWithoutTurnout", okVornPmJcd8}),
                         testing_support::CaseName());

// A refused width is left out of the read: the design keeps its value and
// the edit the text typed.
TEST_F(PmJcdDialogTest, RefusedEditIsNotReadBack) {
  dlg->rdoPmJcd.UserSelect(okVornPmJcd5 - okVornPmJcd1);
  const int d2 = gWidthD2;
  dlg->edtD2.UserSetText("-3");
  EXPECT_TRUE(dlg->edtD2.Refused());
  dlg->ReadDialog();
  EXPECT_EQ(gWidthD2, d2);
  EXPECT_EQ(dlg->edtD2.Text(), "-3");
}

struct RoadwayCase {
  const char* name;
  int kind;         // the straight roadway's layout, or 8 for the curve
  int trackCount;   // the curve's
  friend void PrintTo(const RoadwayCase& c, std::ostream* os) { *os << c.name; }
};

class RoadwayDialogBind : public JunctionTest, public ::testing::WithParamInterface<RoadwayCase> {};

TEST_P(RoadwayDialogBind, ShownStateReadsBack) {
  const RoadwayCase& c = GetParam();
  SetSharedState();
  gScaleNum = 1;
  gScaleDen = 100;
  if (c.kind == okVornArcTunnel) {
    TfrmARC arc;
    gArcTheta = DegToRad(45.5);
    gArcTrackCount = c.trackCount;
    gTrackXm1 = c.trackCount > 1 ? 1900 : 0;
    ExpectRoundTrip(arc.Bind);
    EXPECT_DOUBLE_EQ(gArcTheta, DegToRad(45.5));
    EXPECT_EQ(gArcTrackCount, c.trackCount);
    EXPECT_EQ(arc.edtxm.Text(), c.trackCount > 1 ? "1900" : "0");
  } else {
    TDlgStTunnel st;
    gObjectKind = static_cast<tObjectKind>(c.kind);
    gRoadLength = 4321;
    gStTrackXm2 = 1200;
    ExpectRoundTrip(st.Bind);
    // A turnout layout's length is worked out from its turnout.
    if (c.kind < okVornStDK) EXPECT_EQ(gRoadLength, 4321);
    EXPECT_EQ(st.edtLnth.Text(), RoundText(gRoadLength));
  }
  ExpectSharedKept();
}

INSTANTIATE_TEST_SUITE_P(Layouts, RoadwayDialogBind,
                         ::testing::Values(RoadwayCase{"singleTrack", okVornStTunnel1, 0},
                                           RoadwayCase{"doubleTrack", okVornStTunnel2, 0},
                                           RoadwayCase{"simpleTurnout", okVornStDK, 0},
                                           RoadwayCase{"crossover", okVornStDX, 0},
                                           RoadwayCase{"singleTrackCurve", okVornArcTunnel, 1},
                                           RoadwayCase{"doubleTrackCurve", okVornArcTunnel, 2}),
                         testing_support::CaseName());

}  // namespace
