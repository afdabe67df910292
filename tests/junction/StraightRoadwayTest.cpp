// The straight roadways: turnout layouts, outlines, the right-hand shift,
// dimensions, their two ends and their records.

#include <algorithm>
#include <array>

#include "RoadwayTestSupport.h"

namespace {

using Op = DrawOp;

// A path operation as the device saw it: MoveTo or LineTo, local point, the
// segment mode it was drawn in.
struct PathStep {
  Op::Kind kind;
  tPoint at;
  // A case names a mode just for an arc; the default covers its straight segments and its MoveTo
  // steps.
  uint8_t mode = kSegLine;
};

// Operations other than moves and lines, such as dimensions, are dropped. A MoveTo is given
// kSegLine whatever mode the device recorded, so that it compares equal to a wanted step written
// without a mode.
std::vector<PathStep> PathSteps(const RecordingDevice& d) {
  std::vector<PathStep> v;
  for (const Op& op : d.ops)
    if (op.kind == Op::MoveTo || op.kind == Op::LineTo)
      v.push_back({op.kind, {op.args[0], op.args[1]},
                   op.kind == Op::LineTo ? op.mode : static_cast<uint8_t>(kSegLine)});
  return v;
}

// The sizes are asserted first because the loop indexes want by the length of got. A failed
// assertion leaves this helper and not the test that called it, which goes on with its later
// checks.
void ExpectPath(const std::vector<PathStep>& got, const std::vector<PathStep>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, want[i].kind) << "step " << i;
    EXPECT_NEAR(got[i].at.x, want[i].at.x, 0.001) << "step " << i;
    EXPECT_NEAR(got[i].at.y, want[i].at.y, 0.001) << "step " << i;
    EXPECT_EQ(got[i].mode, want[i].mode) << "step " << i;
  }
}

constexpr Op::Kind M = Op::MoveTo, L = Op::LineTo;

struct TurnoutCase {
  const char* name;
  int kind;
  int xm2;
  // The lengths build on each other: freeStraight is what remains of branch after the turnout's
  // own second length from dc.dat and the curve's tangent are taken off, and the arc then turns
  // the branch parallel to the main track. endY is the local y of the roadway's stored end.
  double length, branch, tangent, freeStraight, arc, endY;
  std::vector<PathStep> track;
  friend void PrintTo(const TurnoutCase& c, std::ostream* os) { *os << c.name; }
};

class TurnoutLayout : public RoadwayTest, public ::testing::WithParamInterface<TurnoutCase> {};

// The expected values are compared after DrawRoad has run Prepare and Draw, since by then
// gRoadLength holds the length that follows from the turnout instead of the 4000 set up before.
TEST_P(TurnoutLayout, LengthsAndTrackFollowFromTheTurnout) {
  const TurnoutCase& c = GetParam();
  SetUpStraight(c.kind);
  // Set after SetUpStraight, which writes its own distance for the kind and would overwrite this
  // one.
  gStTrackXm2 = c.xm2;
  gPlanLayerSet = 1 << 1;  // the track alone
  auto r = DrawRoad(NewStraightRoadway(c.kind));
  EXPECT_NEAR(gRoadLength, c.length, 0.001);
  // With the opening to the left the end lies on the right-hand track: the main track at 0 for the
  // simple turnout and the crossover, the right branch at -950 for the symmetric turnout.
  EXPECT_NEAR(gPointU2.y, c.endY, 1e-9);
  // The crossover joins its tracks by a straight line without a curve, so its zeros for these four
  // lengths are not compared.
  if (auto* t = dynamic_cast<tStTunnel03*>(r.get()); t && c.kind != okVornStDX) {
    EXPECT_NEAR(t->BranchLength, c.branch, 0.001);
    EXPECT_NEAR(t->TangentLength, c.tangent, 0.001);
    EXPECT_NEAR(t->FreeStraight, c.freeStraight, 0.001);
    EXPECT_NEAR(t->ArcLength, c.arc, 0.001);
  }
  ExpectPath(PathSteps(dev), c.track);
  // Every branch arc ends parallel to the main track.
  for (const Op* op : dev.Ops(L))
    if (op->mode == kSegTangentArc) {
      EXPECT_NEAR(AngleDiff(op->direction, 0), 0, 1e-9);
    }
  EXPECT_TRUE(dev.finite);
}

// For the simple turnout the tangent of half the angle is 1/(2 * 4), so the sine is 16/65 and the
// cotangent 63/16. The branch is 1900 * 65/16 = 7718.75, the tangent 15000 / 8 = 1875, the free
// straight 7718.75 - 3600 - 1875 = 2243.75 and the length 3400 + 1900 * 63/16 + 1875 = 12756.25.
// Each symmetric branch takes half the angle, with tangent 1/6, and half the distance: 2800 + 950
// * 6 + 1241.438 = 9741.438. The crossover is 3300 + 1200 * 63/16 + 3300 = 11325.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TurnoutLayout,
    ::testing::Values(
        TurnoutCase{"simpleTurnout", okVornStDK, 1900, 12756.25, 7718.75, 1875, 2243.75, 3730.650, 0,
                    {{M, {0, 0}}, {L, {12756.25, 0}},
                     {M, {3400, 0}}, {L, {9063.942, 1438.462}},
                     {L, {12756.25, 1900}, kSegTangentArc}}},
        TurnoutCase{"symmetricTurnout", okVornStDC, 1900, 9741.438, 5778.624, 1241.438, 1537.186,
                    2477.230, -950,
                    {{M, {0, 0}}, {L, {2800, 0}}, {L, {7275.453, 745.909}},
                     {L, {9741.438, 950}, kSegTangentArc},
                     {M, {2800, 0}}, {L, {7275.453, -745.909}},
                     {L, {9741.438, -950}, kSegTangentArc}}},
        TurnoutCase{"crossover", okVornStDX, 1200, 11325, 0, 0, 0, 0, 0,
                    {{M, {0, 0}}, {L, {11325, 0}},
                     {M, {0, 1200}}, {L, {11325, 1200}},
                     {M, {3300, 0}}, {L, {8025, 1200}}}}),
    testing_support::CaseName());

// --------------------------------------------------------------- outlines

struct OutlineCase {
  const char* name;
  int kind;
  tStraightWalls net;  // with C1 1300, D1 1500, C2 1200, D2 1400, xm1 1600, xm2 1900
  friend void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }
};

class Outlines : public RoadwayTest, public ::testing::WithParamInterface<OutlineCase> {};

// The net walls, and the gross walls moved out by each end's support.
TEST_P(Outlines, NetAndGrossWallsOfEachLayout) {
  const OutlineCase& c = GetParam();
  SetUpStraight(c.kind);
  gWidthC1 = 1300, gWidthD1 = 1500, gWidthC2 = 1200, gWidthD2 = 1400;
  // The distances are set for the single track too, which has to leave them out: its left wall
  // stays at D1 and D2.
  gTrackXm1 = 1600, gStTrackXm2 = 1900;
  // The two supports differ, so a gross wall moved out by the wrong end's thickness is noticed.
  gSupportZ1 = 100, gSupportZ2 = 150;
  gPlanLayerSet = (1 << 0) | (1 << 2);
  DrawRoad(NewStraightRoadway(c.kind));
  // Read after drawing, because a turnout layout replaces the 4000 of the set-up by its own
  // length.
  const double Lr = gRoadLength;
  const auto lines = Lines(dev);
  ASSERT_EQ(lines.size(), 4u);
  const auto expectLine = [&](size_t i, double y0, double y1) {
    SCOPED_TRACE(::testing::Message() << "wall line " << i);
    ExpectNear(lines[i].from, 0, y0, 1e-9);
    ExpectNear(lines[i].to, Lr, y1, 1e-9);
  };
  // Both sides are given as positive distances from the main track; the right ones are negated, as
  // y grows to the left. The net pair is drawn before the gross pair, left wall first.
  const tStraightWalls& w = c.net;
  expectLine(0, w.Left0, w.Left1);  // net
  expectLine(1, -w.Right0, -w.Right1);
  expectLine(2, w.Left0 + 100, w.Left1 + 150);  // gross
  expectLine(3, -w.Right0 - 100, -w.Right1 - 150);
}

// The values are left start, left end, right start, right end. The double track's left wall is D
// plus the distance at that end, 1500 + 1600 = 3100 and 1400 + 1900 = 3300. The symmetric turnout
// starts as a single track and widens by half the end distance on both sides, 1400 + 950 = 2350
// and 1200 + 950 = 2150.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Outlines,
    ::testing::Values(OutlineCase{"singleTrack", okVornStTunnel1, {1500, 1400, 1300, 1200}},
                      OutlineCase{"doubleTrack", okVornStTunnel2, {3100, 3300, 1300, 1200}},
                      OutlineCase{"simpleTurnout", okVornStDK, {3100, 3300, 1300, 1200}},
                      OutlineCase{"symmetricTurnout", okVornStDC, {1500, 2350, 1300, 2150}},
                      OutlineCase{"crossover", okVornStDX, {3100, 3300, 1300, 1200}}),
    testing_support::CaseName());

// The left wall follows the change of track-centre distance; the second
// track keeps the end's distance over the whole length.
TEST_F(RoadwayTest, DoubleTrackOfTwoDistancesDrawsItsSecondTrackAtTheEndDistance) {
  SetUpStraight(okVornStTunnel2);
  gWidthD1 = gWidthD2 = 1300;
  gTrackXm1 = 1600;
  gStTrackXm2 = 1900;
  gPlanLayerSet = (1 << 0) | (1 << 1);
  DrawRoad(NewStraightRoadway(okVornStTunnel2));
  const auto lines = Lines(dev);
  ASSERT_EQ(lines.size(), 4u);
  ExpectNear(lines[0].from, 0, 1300 + 1600, 1e-9);
  ExpectNear(lines[0].to, 4000, 1300 + 1900, 1e-9);
  // The net walls come first, then the main track, so index 3 is the second track. It starts at
  // 1900 although the distance at the start is 1600.
  ExpectNear(lines[3].from, 0, 1900, 1e-9);
  ExpectNear(lines[3].to, 4000, 1900, 1e-9);
}

// ------------------------------------------------------ right-hand shift

struct ShiftCase {
  const char* name;
  int kind;
  int side;
  double mainTrackY;  // of the main track's start, from the insertion point
  friend void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }
};

class Shift : public RoadwayTest, public ::testing::WithParamInterface<ShiftCase> {};

// A right-hand single or double track or crossover is moved across by its
// start distance, so the insertion point stays on its right-hand track; the
// turnouts are not.
TEST_P(Shift, RightHandRoadwaysKeepTheInsertionPointOnTheirRightHandTrack) {
  const ShiftCase& c = GetParam();
  SetUpStraight(c.kind, c.side);
  gX0 = 1000, gY0 = 2000;
  gPlanLayerSet = 1 << 1;
  DrawRoad(NewStraightRoadway(c.kind));
  // With the track layer alone switched on, the first MoveTo is the start of the main track.
  const auto first = std::find_if(dev.ops.begin(), dev.ops.end(),
                                  [](const Op& op) { return op.kind == Op::MoveTo; });
  ASSERT_NE(first, dev.ops.end());
  // The local point is (0, 0) with or without the shift; the shift shows just in the point mapped
  // back to the main drawing.
  ASSERT_EQ(first->args, (std::vector<double>{0, 0}));
  ExpectNear(MapDevicePoint(first->sheet.x, first->sheet.y), 1000, 2000 + c.mainTrackY, 1e-6);
}

// A right-hand roadway is mirrored in y, so its second track lies below the main one. For the
// double track the main track moves to 2000 + 1900 = 3900 and the second, 1900 lower, falls on the
// insertion point's 2000.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Shift,
    ::testing::Values(ShiftCase{"singleLeft", okVornStTunnel1, 1, 0},
                      ShiftCase{"singleRight", okVornStTunnel1, -1, 0},
                      ShiftCase{"doubleLeft", okVornStTunnel2, 1, 0},
                      ShiftCase{"doubleRight", okVornStTunnel2, -1, 1900},
                      ShiftCase{"simpleTurnoutRight", okVornStDK, -1, 0},
                      ShiftCase{"symmetricTurnoutRight", okVornStDC, -1, 0},
                      ShiftCase{"crossoverLeft", okVornStDX, 1, 0},
                      ShiftCase{"crossoverRight", okVornStDX, -1, 1200}),
    testing_support::CaseName());

// ------------------------------------------------------------- dimensions

struct DimCase {
  const char* name;
  int kind;
  std::vector<std::array<double, 3>> widths;  // y1, y2, row at x = L
  double lengthY;
  friend void PrintTo(const DimCase& c, std::ostream* os) { *os << c.name; }
};

class Dimensions : public RoadwayTest, public ::testing::WithParamInterface<DimCase> {};

// The width dimensions stand at x = L, one per part and then the total in the outer row, 2.5; the
// length dimension is drawn last, hence the extra one in the count.
TEST_P(Dimensions, WidthsAtTheEndAndTheLengthUnderTheRightWall) {
  const DimCase& c = GetParam();
  SetUpStraight(c.kind);
  gWidthC2 = 1200, gWidthD2 = 1400;
  gPlanLayerSet = (1 << 7) | (1 << 8);
  DrawRoad(NewStraightRoadway(c.kind));
  const std::vector<const Op*> dims = dev.Ops(Op::OffsetDim);
  ASSERT_EQ(dims.size(), c.widths.size() + 1);
  const double Lr = gRoadLength;
  for (size_t i = 0; i < c.widths.size(); ++i) {
    EXPECT_EQ(dims[i]->args, (std::vector<double>{Lr, c.widths[i][0], Lr, c.widths[i][1], c.widths[i][2]}))
        << "width " << i;
  }
  EXPECT_EQ(dims.back()->args, (std::vector<double>{0, c.lengthY, Lr, c.lengthY, 1.5}));
}

// The length dimension lies at the start's half-width 1300, not at the narrower 1200 of the end.
// At the symmetric turnout it moves out by the branch offset as well, 1300 + 950 = 2250.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Dimensions,
    ::testing::Values(
        // No track-centre distance to dimension.
        DimCase{"singleTrack", okVornStTunnel1,
                {{0, 1400, 1.5}, {-1200, 0, 1.5}, {-1200, 1400, 2.5}}, -1300},
        DimCase{"doubleTrack", okVornStTunnel2,
                {{1900, 3300, 1.5}, {0, 1900, 1.5}, {-1200, 0, 1.5}, {-1200, 3300, 2.5}}, -1300},
        // About the two branch ends at +-950.
        DimCase{"symmetricTurnout", okVornStDC,
                {{950, 2350, 1.5}, {-950, 950, 1.5}, {-2150, -950, 1.5}, {-2150, 2350, 2.5}}, -2250}),
    testing_support::CaseName());

// ---------------------------------------------------------------- refusals

struct HostileRoadCase {
  const char* name;
  int kind;
  // Changes one shared value after SetUpStraight has filled in valid ones, so the refusal can come
  // from that value alone.
  void (*spoil)();
  const char* message;
  friend void PrintTo(const HostileRoadCase& c, std::ostream* os) { *os << c.name; }
};

class HostileRoadway : public RoadwayTest, public ::testing::WithParamInterface<HostileRoadCase> {};

// Inputs no roadway can have, typed or following from the turnout: one
// message naming the value, nothing drawn, no ends to store.
TEST_P(HostileRoadway, IsRefusedWithOneMessageAndHasNoEnds) {
  const HostileRoadCase& c = GetParam();
  SetUpStraight(c.kind);
  c.spoil();
  // Walls, tracks and dimensions are switched on, so an empty drawing comes from the refusal and
  // not from hidden layers.
  gPlanLayerSet = 0x07F7;
  dialogs.expect(c.message);
  auto r = DrawRoad(NewStraightRoadway(c.kind));
  dialogs.verifyDone();
  EXPECT_EQ(dev.Count(Op::MoveTo) + dev.Count(Op::LineTo) + dev.Count(Op::OffsetDim), 0);
  EXPECT_FALSE(r->AddConnectionPoints());
  EXPECT_EQ(gPointList, nullptr);
}

// In the last case the length is derived, not typed: 3400 + 1000000 * 63/16 + 1875 = 3942775,
// which is the number the message has to name.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileRoadway,
    ::testing::Values(
        HostileRoadCase{"lengthOfTwoKilometres", okVornStTunnel1, [] { gRoadLength = 2000000; },
                        "巷道无法布置：巷道长度L超出范围：2000000.000"},
        HostileRoadCase{"halfWidthOfAKilometre", okVornStTunnel2, [] { gWidthD2 = 1000000; },
                        "巷道半宽D2超出范围：1000000.000"},
        // 1 km across the end: the roadway through the turnout would run for 4 km.
        HostileRoadCase{"endTrackDistanceOfAKilometre", okVornStDK, [] { gStTrackXm2 = 1000000; },
                        "巷道无法布置：巷道长度L超出范围：3942775.000"}),
    testing_support::CaseName());

// --------------------------------------------------------------- storing

struct EndCase {
  const char* name;
  int kind;
  int side;
  double azimuthDeg;
  tPoint start, end;
  int startC, startD, endC, endD, m1, m2;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class Ends : public RoadwayTest, public ::testing::WithParamInterface<EndCase> {};

// Start C1 1300, D1 1500; end C2 1200, D2 1400; at (1000, 2000).  The start
// faces backwards, so C and D swap there for a left-hand roadway; a
// right-hand one swaps them at the end.
TEST_P(Ends, TwoEndsThroughTheDeviceNewestLast) {
  const EndCase& c = GetParam();
  SetUpStraight(c.kind, c.side);
  gWidthC1 = 1300, gWidthD1 = 1500, gWidthC2 = 1200, gWidthD2 = 1400;
  gX0 = 1000, gY0 = 2000, gAng0 = DegToRad(c.azimuthDeg);
  auto r = DrawRoad(NewStraightRoadway(c.kind));
  ASSERT_TRUE(r->AddConnectionPoints());
  const auto pts = StoredPoints();
  ASSERT_EQ(pts.size(), 2u);
  // StoredPoints lists the newest point first, and the start is stored before the end.
  const ConnPoint &end = *pts[0], &start = *pts[1];
  ExpectNear({start.X, start.Y}, c.start.x, c.start.y, 0.001);
  ExpectNear({end.X, end.Y}, c.end.x, c.end.y, 0.001);
  // Compared through AngleDiff, as angles a full turn apart are the same direction.
  EXPECT_NEAR(AngleDiff(start.Alf, gAng0 + kRoadPi), 0, 1e-12);
  EXPECT_NEAR(AngleDiff(end.Alf, gAng0), 0, 1e-12);
  EXPECT_EQ((std::vector<int>{start.C, start.D, start.M, start.Z}),
            (std::vector<int>{c.startC, c.startD, c.m1, 100}));
  EXPECT_EQ((std::vector<int>{end.C, end.D, end.M, end.Z}), (std::vector<int>{c.endC, c.endD, c.m2, 100}));
}

// For the right-hand double track the start faces back, so its right-hand track is the upper one
// at 2000 + 1900 = 3900, while the end lies at 2000. The right-hand simple turnout ends on its
// branch at 2000 - 1900 = 100, and the left-hand symmetric one on its right branch at 2000 - 950 =
// 1050.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Ends,
    ::testing::Values(
        EndCase{"singleTrackNorth", okVornStTunnel1, 1, 90, {1000, 2000}, {1000, 6000}, 1500, 1300, 1200,
                1400, 0, 0},
        // The start on the left-hand track, the end on the right-hand one.
        EndCase{"doubleTrackRight", okVornStTunnel2, -1, 0, {1000, 3900}, {5000, 2000}, 1300, 1500, 1400,
                1200, 1900, 1900},
        // The end on the branch, which the mirror puts on the right.
        EndCase{"simpleTurnoutRight", okVornStDK, -1, 0, {1000, 2000}, {13756.25, 100}, 1300, 1500, 1400,
                1200, 0, 1900},
        EndCase{"symmetricTurnoutLeft", okVornStDC, 1, 0, {1000, 2000}, {10741.438, 1050}, 1500, 1300,
                1200, 1400, 0, 1900},
        // The crossover's end lies on the main track.
        EndCase{"crossoverLeft", okVornStDX, 1, 0, {1000, 3200}, {12325, 2000}, 1500, 1300, 1200, 1400,
                1200, 1200}),
    testing_support::CaseName());

TEST_F(RoadwayTest, TheStoreQuestionStoresBothEndsAndTheRecord) {
  SetUpStraight(okVornStTunnel1);
  gX0 = 1000, gY0 = 2000, gAng0 = DegToRad(90);
  auto r = DrawRoad(NewStraightRoadway(okVornStTunnel1));
  gDrawnPart = dpPlan;
  dialogs.expect("要把连接点存入数据库吗!", platform::MsgResult::OK);
  AskStoreDrawing(*r);
  EXPECT_EQ(StoredPoints().size(), 2u);
  ASSERT_NE(gRecordList, nullptr);
  EXPECT_EQ(gRecordList->Kind, okVornStTunnel1);
  EXPECT_EQ(gRecordList->Length, 4000);
}

TEST_F(RoadwayTest, AtAnotherScaleThanTheMainDrawingsNothingIsStored) {
  SetUpStraight(okVornStDK);
  // This is 1:200 against a main drawing at 1:100. The question is still asked and answered with
  // OK; the refusal follows as a second message.
  gScale = 0.005;
  auto r = DrawRoad(NewStraightRoadway(okVornStDK));
  gDrawnPart = dpPlan;
  dialogs.expect("要把连接点存入数据库吗!", platform::MsgResult::OK);
  dialogs.expect("与主图比例尺不一致，不能联入");
  AskStoreDrawing(*r);
  EXPECT_EQ(gPointList, nullptr);
  EXPECT_EQ(gRecordList, nullptr);
}

// A turnout that dc.dat lacks has no lengths (they divide by its angle):
// nothing is drawn and no end is stored.
TEST_F(RoadwayTest, ATurnoutMissingFromTheTableDrawsAndJoinsNothing) {
  for (int kind : {okVornStDK, okVornStDC, okVornStDX}) {
    SetUpStraight(kind);
    // The table of the fixture has frog numbers 3 and 4 only, so the lookup finds no entry for
    // these kinds.
    gFrogNo = 6;
    gPlanLayerSet = 0x07FF;
    // Cleared for each kind, so that the check below speaks for that kind alone.
    dev.ops.clear();
    auto r = DrawRoad(NewStraightRoadway(kind));
    EXPECT_TRUE(dev.ops.empty()) << kind;
    EXPECT_FALSE(r->AddConnectionPoints()) << kind;
    EXPECT_EQ(gPointList, nullptr) << kind;
  }
}

// ---------------------------------------------------------------- records

// Kinds 3 and 4 keep their length, 5 to 7 their turnout; what is stored is
// what the redraw restores, so storing again after a restore gives the same
// record.
TEST_F(RoadwayTest, RecordsKeepTheirKindsFieldsAndRestoreUnchanged) {
  for (int kind = okVornStTunnel1; kind <= okVornStDX; ++kind) {
    SetUpStraight(kind, -1);
    gX0 = 1000, gY0 = 2000, gAng0 = 0.7;
    // The values differ from each other and from those of SetUpStraight, so a field stored in the
    // wrong place or left at its default is noticed.
    gWidthC1 = 1310, gWidthD1 = 1320, gWidthC2 = 1330, gWidthD2 = 1340;
    gWidthC3 = 900, gTrackXm3 = 800, gWidthD3 = 700, gSupportZ3 = 60;
    gSupportZ2 = 110;
    gRoadLength = 4321;
    // The roadway is not prepared or drawn, so the length stays 4321 for the turnouts too, and the
    // 0 in their records shows that the length is left out on storing.
    std::unique_ptr<tStTunnel00> r(NewStraightRoadway(kind));
    r->StoreRecord();
    // A copy, because the list is emptied at the end of the loop while this record is still to be
    // compared.
    DrawingRecord first = *gRecordList;
    EXPECT_EQ(first.Kind, kind);
    EXPECT_EQ(first.Side, -1);
    EXPECT_EQ((std::vector<int>{first.C2, first.Xm2, first.D2, first.Z2}),
              (std::vector<int>{1330, gStTrackXm2, 1340, 110}));
    // Relies on the order of the kinds: the single and double track come before the turnout
    // layouts.
    if (kind <= okVornStTunnel2) {
      EXPECT_EQ(first.Length, 4321);
      EXPECT_EQ((std::vector<int>{first.C3, first.R, first.Rail, first.TurnoutKind}),
                (std::vector<int>{0, 0, 0, tkNone}));
    } else {
      EXPECT_EQ(first.Length, 0);
      EXPECT_EQ((std::vector<int>{first.C3, first.Xm3, first.D3, first.Z3}),
                (std::vector<int>{900, 800, 700, 60}));
      EXPECT_EQ((std::vector<int>{first.R, first.Rail, first.FrogNo, first.CurveNo, first.TurnoutKind,
                                  first.CrossoverCode}),
                (std::vector<int>{15000, 18, gFrogNo, 12, gTurnoutKind, gCrossoverSpacing}));
    }

    // Resets the shared values first, so that what the second record holds comes from the restored
    // fields and not from the set-up above.
    InitSharedState();
    RestoreFields(first, StraightRoadwayRecordFields(kind));
    EXPECT_EQ(gStTunnelKind, kind);
    EXPECT_EQ(gObjectKind, kind);
    r->StoreRecord();
    DrawingRecord second = *gRecordList;
    // The links are cleared before comparing, since both records are in the list at different
    // places and differ there even when their contents agree.
    first.Next = second.Next = nullptr;
    EXPECT_EQ(first, second) << "kind " << kind;
    ClearRecordList();
  }
}

}  // namespace
