// The end every junction and roadway draw command shares: its refusals, the
// order of its steps, the placement, the dialog given way to the device, the
// store question.

#include "RoadwayTestSupport.h"
#include "platform/Errors.h"

namespace {

using platform::MsgResult;

class DrawCommand : public RoadwayTest {
 protected:
  // A command that counts the objects it makes.
  tJcdDrawCommand Counting() {
    tJcdDrawCommand c;
    c.Create = [this] {
      ++made;
      return new tVornJcd00;
    };
    return c;
  }

  platform::TForm dialog{"DlgCommand"};
  int made = 0;
};

TEST_F(DrawCommand, WithoutADeviceNothingHappens) {
  gCurrentDevice = nullptr;
  gDrawnPart = dpSummaryTable;
  EXPECT_EQ(RunJcdDrawCommand(dialog, Counting()), nullptr);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(gDrawnPart, dpSummaryTable);
}

// Before the first frame there is no main scale to draw at: the message, and
// nothing made, pushed or asked.
TEST_F(DrawCommand, BeforeTheFrameItSaysSoAndStops) {
  gMainScale = 0;
  const int depth = dev.Depth();
  dialogs.expect("尚未绘制图框，请先绘制图框，再绘制交岔点！");
  EXPECT_EQ(RunJcdDrawCommand(dialog, Counting()), nullptr);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(dev.Depth(), depth);
  EXPECT_EQ(gCurrentObject, nullptr);
}

TEST_F(DrawCommand, ARefusalOfTheCommandsOwnStopsBeforeAnythingChanges) {
  tJcdDrawCommand c = Counting();
  c.Part = dpSizeTable;
  c.Check = [] { return false; };
  gDrawnPart = dpPlan;
  EXPECT_EQ(RunJcdDrawCommand(dialog, c), nullptr);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(gDrawnPart, dpPlan);
}

// The inputs are taken first, so the placement uses them; the leader is drawn
// in the sheet's frame; the body inside the placement; then the question of
// the part drawn.
TEST_F(DrawCommand, TheStepsRunInOrderEachInItsFrame) {
  std::vector<std::string> log;
  const int depth = dev.Depth();
  gScale = 0.02;  // twice the main drawing's
  tJcdDrawCommand c = Counting();
  c.Part = dpSizeTable;
  c.TakeInputs = [&] {
    log.push_back("inputs");
    gX0 = 500, gY0 = 700;
  };
  c.Placement = [] { return TablePlacement(); };
  c.BeforePush = [&] {
    log.push_back("before");
    EXPECT_EQ(dev.Depth(), depth);
  };
  tPoint origin, unitX;
  c.Body = [&](tVornJcd00&) {
    log.push_back("body");
    EXPECT_EQ(dev.Depth(), depth + 1);
    const tPoint o = dev.ToDevice(0, 0), x = dev.ToDevice(1, 0);
    origin = MapDevicePoint(o.x, o.y);
    unitX = MapDevicePoint(x.x, x.y);
  };
  dialogs.expect("要把表格存入数据库吗!", MsgResult::Cancel);
  tVornJcd00* drawn = RunJcdDrawCommand(dialog, c);
  EXPECT_EQ(log, (std::vector<std::string>{"inputs", "before", "body"}));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(drawn, gCurrentObject);
  EXPECT_EQ(gDrawnPart, dpSizeTable);
  EXPECT_EQ(dev.Depth(), depth);
  ExpectNear(origin, 500, 700, 1e-9);
  ExpectNear(unitX, 502, 700, 1e-9);
  EXPECT_EQ(gRecordList, nullptr);
}

// A plan: insertion point, azimuth, r = gScale / gMainScale and the side on
// y, unless the object is never mirrored; a table: unturned, no side.
TEST_F(DrawCommand, PlacementsOfPlansAndTables) {
  gX0 = 10, gY0 = 20, gAng0 = 0.5, gOpeningSide = -1, gScale = 0.005;
  const auto same = [](const tPlacement& p, std::vector<double> want) {
    EXPECT_EQ((std::vector<double>{p.X0, p.Y0, p.Angle, p.SX, p.SY}), want);
  };
  same(PlanPlacement(), {10, 20, 0.5, 0.5, -0.5});
  same(PlanPlacement(false), {10, 20, 0.5, 0.5, 0.5});
  same(TablePlacement(), {10, 20, 0, 0.5, 0.5});
  same(TablePlacement(3), {10, 20, 0, 3, 3});
}

TEST_F(DrawCommand, AFailingDrawingLeavesTheStackAsItWasAndAsksNothing) {
  const int depth = dev.Depth();
  tJcdDrawCommand c = Counting();
  c.Body = [](tVornJcd00&) {
    throw platform::FileError(platform::FileErrorKind::ReadFailed, "dc.dat");
  };
  dialogs.expectAny();  // the file error's box
  EXPECT_FALSE(platform::Dispatch([&] { RunJcdDrawCommand(dialog, c); }));
  EXPECT_EQ(dev.Depth(), depth);
}

struct DeviceCase {
  const char* name;
  tDeviceKind device;
  bool closes;
  friend void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }
};

class GivesWay : public DrawCommand, public ::testing::WithParamInterface<DeviceCase> {};

// The user looks at the drawing on the screen or in AutoCAD; printed, the
// dialog stays.
TEST_P(GivesWay, TheDialogClosesOnTheScreenAndAutoCadOnly) {
  gBeta = DegToRad(30);  // a branch angle the junctions' layout accepts
  gDeviceInUse = GetParam().device;
  dialog.Show();
  dialogs.expect("要把连接点存入数据库吗!", MsgResult::Cancel);
  RunJcdDrawCommand(dialog, Counting());
  EXPECT_EQ(dialog.Visible(), !GetParam().closes);
  gDeviceInUse = dkNone;
}

INSTANTIATE_TEST_SUITE_P(Devices, GivesWay,
                         ::testing::Values(DeviceCase{"none", dkNone, false}, DeviceCase{"screen", dkScrn, true},
                                           DeviceCase{"printer", dkPrnt, false},
                                           DeviceCase{"autoCad", dkAcad, true}),
                         testing_support::CaseName());

}  // namespace
