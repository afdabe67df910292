// The inclined-junction dialog: joining a junction at a stored connection
// point, the one check of the commands that lay a junction out, and the
// large-section page of the active dialog.

#include <cmath>
#include <functional>

#include "XmTestSupport.h"

namespace {

// Each test joins at an end stored by StoredEnd: Button1Click looks for it around the dialog's
// insertion point and writes the widths, height, start and heading that make the chosen roadway
// meet it.
class Joining : public InclinedTest {
 protected:
  // A stored end at (50000, 30000) facing Alf, C 1200, D 1400, M 0, Z 100,
  // and the dialog's search there.
  void StoredEnd(double alfDeg) {
    // The arguments run C, M, D, X, Y, Alf, Z; the angle goes in as radians though this helper
    // takes degrees.
    AddPoint(1200, 0, 1400, 50000, 30000, DegToRad(alfDeg), 100);
    dlg->edtX0.setText("50000");
    dlg->edtY0.setText("30000");
    dlg->edtD1.setText("1400");  // the search tolerance
  }
};

// The branch runs towards the stored end, so its left and right are the other way round: stored C
// 1200 becomes D3 and D 1400 becomes C3.
TEST_F(Joining, TheBranchMeetsThePointAndFacesBackIntoItsRoadway) {
  SetUpKind(20);
  gTrackXm3 = 0;
  StoredEnd(180);
  dlg->rdoU3.setChecked(true);
  dlg->Button1Click();
  EXPECT_EQ(gCapturedPoint, gPointList);
  // A single track joined: the branch's tracks 1300 apart.
  EXPECT_EQ(dlg->edtxm.Text(), "1300");
  EXPECT_EQ(gXmTrackXm, 1300);
  EXPECT_EQ(dlg->edtD3.Text(), "1200");
  EXPECT_EQ(dlg->edtC3.Text(), "1400");
  EXPECT_EQ(dlg->Edtz3.Text(), "100");
  EXPECT_EQ(dlg->edtX0.Text(), "30126.298");
  EXPECT_EQ(dlg->edtY0.Text(), "33337.355");
  // The branch leaves kind 20 at 30.019 degrees and must head 180 + 180, that is 0, at the point:
  // 0 - 30.019 gives 329.981.
  EXPECT_EQ(dlg->edtAng0.Text(), "329.981");

  // Drawn and stored there, the branch's first track ends 1300 beside the
  // point, its second on it, facing the stored roadway.
  ClearPointList();
  auto j = DrawPlan(20);
  ASSERT_TRUE(j->AddConnectionPoints());
  // With the joined point cleared away, the head of the list is the branch's end that was just
  // stored.
  const ConnPoint& b = *gPointList;
  // A heading of three decimals can be off by 0.0005 degree, which is about 0.18 over the 20400
  // from the start to this end; hence the wide tolerance.
  EXPECT_NEAR(b.X, 50000, 0.2);
  EXPECT_NEAR(b.Y, 28700, 0.2);
  // The remainder folds whole turns away, so a heading of 2 pi counts as 0.
  EXPECT_NEAR(std::remainder(b.Alf, 2 * kPi), 0, 1e-5);
  EXPECT_EQ(b.M, 1300);
  EXPECT_EQ(b.C, 1400);
}

// Roadway 2 runs at 180 degrees to meet an end facing 0, so the start lies 16489.415 further along
// x with y unchanged.
TEST_F(Joining, RoadwayTwoMeetsThePointWithItsHorizontalLength) {
  SetUpKind(20);
  gTrackXm3 = 0;
  StoredEnd(0);
  dlg->rdoU2.setChecked(true);
  dlg->Button1Click();
  EXPECT_EQ(dlg->edtD2.Text(), "1200");
  EXPECT_EQ(dlg->edtC2.Text(), "1400");
  // Roadway 1 follows the C taken for roadway 2.
  EXPECT_EQ(dlg->edtC1.Text(), "1400");
  EXPECT_EQ(dlg->Edtz2.Text(), "100");
  EXPECT_EQ(dlg->edtX0.Text(), "66489.415");
  EXPECT_EQ(dlg->edtY0.Text(), "30000.000");
  EXPECT_EQ(dlg->edtAng0.Text(), "180.000");
  // The end of roadway 2, drawn and stored, lies on the point.
  ClearPointList();
  ASSERT_TRUE(DrawPlan(20)->AddConnectionPoints());
  // The branch's end heads the list and the end of roadway 2 comes next.
  const ConnPoint& end2 = *gPointList->Next;
  EXPECT_NEAR(end2.X, 50000, 0.01);
  EXPECT_NEAR(end2.Y, 30000, 0.01);
}

struct StartCase {
  int kind, side;
  const char *xm, *c1, *d1;
  friend void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "kind " << c.kind << (c.side > 0 ? " left" : " right");
  }
};

class JoiningTheStart : public Joining, public ::testing::WithParamInterface<StartCase> {};

// With no roadway chosen, the start is joined. It goes on in the stored direction, so the heading
// stays 30 and is not turned by 180.
TEST_P(JoiningTheStart, ContinuesTheStoredRoadway) {
  const StartCase c = GetParam();
  SetUpKind(c.kind, c.side);
  gTrackXm3 = 0;
  StoredEnd(30);
  dlg->Button1Click();
  EXPECT_EQ(dlg->edtX0.Text(), "50000.000");
  EXPECT_EQ(dlg->edtAng0.Text(), "30.000");
  EXPECT_DOUBLE_EQ(gAng0, DegToRad(30));
  EXPECT_EQ(dlg->edtxm.Text(), c.xm);
  EXPECT_EQ(dlg->edtC1.Text(), c.c1);
  EXPECT_EQ(dlg->edtD1.Text(), c.d1);
  EXPECT_EQ(dlg->edtC2.Text(), c.c1);
  EXPECT_EQ(dlg->Edtz1.Text(), "100");
}

// A junction to the right is mirrored, which exchanges the widths: stored C 1200 and D 1400 arrive
// as C1 1400 and D1 1200. Kind 17 keeps a track spacing of 0.
INSTANTIATE_TEST_SUITE_P(
    KindsAndSides, JoiningTheStart,
    ::testing::Values(StartCase{20, 1, "1300", "1200", "1400"}, StartCase{20, -1, "1300", "1400", "1200"},
                      StartCase{17, 1, "0", "1200", "1400"}),
    [](const auto& info) {
      return "Kind" + std::to_string(info.param.kind) + (info.param.side > 0 ? "Left" : "Right");
    });

TEST_F(Joining, NoPointNearbyChangesNothing) {
  SetUpKind(20);
  StoredEnd(0);
  // The search is now 10000 from the stored end, far outside the tolerance of 1400. This must
  // follow StoredEnd, which sets the same field.
  dlg->edtX0.setText("60000");
  dlg->rdoU3.setChecked(true);
  dialogs.expect("附近没有连接点！");
  dlg->Button1Click();
  EXPECT_EQ(dlg->edtX0.Text(), "60000");
  EXPECT_EQ(dlg->edtC3.Text(), "");
  EXPECT_EQ(gCurrentObject, nullptr);
}

// ------------------------------------------------------------ refusals

struct RefusalCase {
  const char* name;
  int kind;
  // Selects the drawings tried without the check; the adjustment is tried for plan cases alone.
  DrawnPart part;
  // Spoils an input once the kind has been set up.
  std::function<void(TDlgXmjcd&)> input;
  const char* message;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class Refusals : public InclinedTest, public ::testing::WithParamInterface<RefusalCase> {};

// The elevation table is drawn in every case, so it has to refuse both bad layouts and bad grades
// by itself.
TEST_P(Refusals, OneMessageAndNothingDrawn) {
  const RefusalCase& c = GetParam();
  SetUpKind(c.kind);
  c.input(*dlg);
  // The command's check says why, once.
  dialogs.expect(c.message);
  EXPECT_FALSE(AcceptInclinedInputs(c.kind, c.part));
  dialogs.verifyDone();
  // Reached without the check (a replayed record), the junction draws
  // nothing and says nothing; the device's stack is as it was.
  const int depth = dev.Depth();
  gPlanLayerSet = 0x0FFF;
  std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(c.kind));
  if (c.part == dpInclinePlan) j->Draw();
  if (c.part == dpProfile) j->DrawGradientProfile();
  j->DrawElevationTable();
  if (c.part == dpInclinePlan) j->DrawSummaryTable();
  EXPECT_EQ(dev.Depth(), depth);
  EXPECT_EQ(dev.Drawn(), 0);
  // The one message is the check's own.
  EXPECT_EQ(dialogs.shown().size(), 1u);
  // Nor does the adjustment lay it out.
  if (c.part == dpInclinePlan) {
    AddPoint(1200, 0, 1400, 0, 0, 0, 100);
    dlg->rdoU3.setChecked(true);
    dialogs.expect(c.message);
    dlg->Button1Click();
    EXPECT_EQ(gCurrentObject, nullptr);
    EXPECT_EQ(dlg->edtC3.Text(), "");
  }
}

// The least turn is the 14.250 degree turnout angle projected from the 20 degree incline: atan(tan
// 14.250 / cos 20) = 15.124, so 15 just fails, and 90 is itself excluded. The grades fail on their
// sum: 0.005 and -0.005 cancel as surely as two zeros.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusals,
    ::testing::Values(
        RefusalCase{"Turnout2Missing", 20, dpInclinePlan, [](TDlgXmjcd& d) { d.cboM2.UserSelect(3); },
                    "道岔表中没有DK624-5-12，不能计算斜面交岔点！"},
        RefusalCase{"Turnout1Missing", 17, dpInclinePlan, [](TDlgXmjcd& d) { d.cboGX1.UserSelect(1); },
                    "道岔表中没有DK618-4-12，不能计算斜面交岔点！"},
        RefusalCase{"TurnBelowTheTurnouts", 18, dpInclinePlan, [](TDlgXmjcd& d) { d.edtThita20.setText("15"); },
                    "巷道转角水平投影须大于15.124度且小于90度！"},
        RefusalCase{"TurnOfNinetyDegrees", 18, dpInclinePlan, [](TDlgXmjcd& d) { d.edtThita20.setText("90"); },
                    "巷道转角水平投影须大于15.124度且小于90度！"},
        RefusalCase{"LevelDoubleTrack", 19, dpInclinePlan, [](TDlgXmjcd& d) { d.edtbate.setText("0"); },
                    "上下山倾角须大于0度且小于90度！"},
        RefusalCase{"VerticalSingleTrack", 17, dpInclinePlan, [](TDlgXmjcd& d) { d.edtbate.setText("90"); },
                    "上下山倾角须大于0度且小于90度！"},
        RefusalCase{"NoStorageGrades", 20, dpProfile,
                    [](TDlgXmjcd&) { gXmGradeId = gXmGradeIg = 0; }, "高道与低道储车线坡度之和须大于0！"},
        RefusalCase{"NoStorageGradesTable", 19, dpElevationTable,
                    [](TDlgXmjcd&) { gXmGradeId = 0.005, gXmGradeIg = -0.005; },
                    "高道与低道储车线坡度之和须大于0！"}),
    [](const auto& info) { return std::string(info.param.name); });

// InclinedInputFault returns the reason as text, empty when there is none.
TEST_F(InclinedTest, ASoundJunctionPassesTheCheckAndALevelSingleTrackToo) {
  for (int kind = 17; kind <= 20; ++kind) {
    SetUpKind(kind);
    for (DrawnPart part : {dpInclinePlan, dpProfile, dpElevationTable})
      EXPECT_TRUE(InclinedInputFault(kind, part).empty()) << kind;
  }
  SetUpKind(18);
  dlg->edtbate.setText("0");
  EXPECT_TRUE(AcceptInclinedInputs(18, dpProfile));
  // Without storage grades the double track's plan still lays out.
  dlg->edtbate.setText("20");
  SetUpKind(20);
  // The grades decide where the high and low tracks close in the profile; the plan does not need
  // that point.
  gXmGradeId = gXmGradeIg = 0;
  EXPECT_TRUE(AcceptInclinedInputs(20, dpInclinePlan));
}

// ------------------------------------------------------------ 大断面

TEST_F(InclinedTest, WidthsAndArchHeightsGoIntoTheActiveInclinedDialog) {
  SetUpKind(19);
  auto j = Layout(19);
  TLargeSectionPage& page = dlg->LargeSection;
  page.edtB11.setText("");
  tVornJcd00::GetWidths(j.get());
  EXPECT_EQ(page.edtB11.Text(), "") << "not the active window";
  dlg->Show();
  ASSERT_TRUE(dlg->Active());
  tVornJcd00::GetWidths(j.get());
  EXPECT_EQ(page.edtB11.Text(), "2600");
  EXPECT_EQ(page.edtB31.Text(), "4200");
  EXPECT_EQ(page.edtTN_w.Text(), "7155");
  EXPECT_EQ(page.edtTW_W1.Text(), "7249");
  tVornJcd00::GetArchHeights();
  // The halving drops the fraction: 7249 / 2 is 3624. Roadway 3 gets 4200 / 2 + 1300 = 3400 in the
  // same way.
  EXPECT_EQ(page.edtTW_H.Text(), "4924");  // 7249 / 2 + 1300
  EXPECT_EQ(page.edtWholeH30.Text(), "3400");
  dlg->Hide();
}

}  // namespace
