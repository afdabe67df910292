// The facilities drawn in the section from the dialog's controls: the track
// with its rails, gauge and the shared gauge it leaves, the ballast's warning
// and its gaps for the sleepers and the ditch, the ditch of the bolted right
// trapezoid at its rock wall, the cable hooks, the junction's small sections,
// the centre line's dimensions, and the ballast drawn after everything else.
#include "SectionDrawFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class Facilities : public SectionDrawTest {
 protected:
  // The pieces of straight line drawn at height Y, as (from x, to x) with
  // from < to.
  std::vector<std::pair<double, double>> LinesAt(double Y) const {
    std::vector<std::pair<double, double>> pieces;
    for (std::size_t i = 1; i < dev.ops.size(); ++i) {
      const DrawOp &a = dev.ops[i - 1], &b = dev.ops[i];
      if (a.kind != DrawOp::MoveTo || b.kind != DrawOp::LineTo || b.mode != kSegLine) continue;
      if (std::fabs(a.args[1] - Y) > 1e-9 || std::fabs(b.args[1] - Y) > 1e-9) continue;
      pieces.push_back(std::minmax(a.args[0], b.args[0]));
    }
    return pieces;
  }
  // An 18 kg/m track of gauge 900 on wooden sleepers, rail top 400 above the
  // floor, on the axis.
  void WoodenTrack() {
    dlg->cboStyle.setItemIndex(1);
    dlg->cboDist.setItemIndex(1);
    dlg->rdoTrackCrosstie.UserSelect(0);
    dlg->edtTrackH.UserSetText("400");
    dlg->edtTrackX.UserSetText("0");
  }
};

TEST_F(Facilities, TrackOfWoodenSleepersWithItsRailsAndGauge) {
  auto s = Choose(skC3_A);
  WoodenTrack();
  gTrackGauge = 600;
  As(s).DrawTrack();
  EXPECT_EQ(gTrackGauge, 900) << "the turnout lookups take the section's gauge";
  EXPECT_EQ(gRailType, 18);
  const std::vector<tPoint> starts = Points(DrawOp::MoveTo), ends = Points(DrawOp::LineTo);
  // The sleeper, 1500 by 130 with its bottom at 400 - 90 - 130.
  EXPECT_DOUBLE_EQ(starts[0].x, -750);
  EXPECT_DOUBLE_EQ(starts[0].y, 180);
  EXPECT_DOUBLE_EQ(ends[1].x, 750);
  EXPECT_DOUBLE_EQ(ends[1].y, 310);
  // The right rail on the sleeper, its head's inner edge 450 off the axis.
  const std::vector<tPoint> rail = {{510, 310}, {510, 320}, {475, 330}, {475, 364}, {490, 368}, {490, 400},
                                    {450, 400}, {450, 368}, {465, 364}, {465, 330}, {430, 320}, {430, 310}};
  std::size_t at = 0;
  while (at < dev.ops.size() && !(dev.ops[at].kind == DrawOp::MoveTo && dev.ops[at].args[0] == 510)) ++at;
  ASSERT_LT(at, dev.ops.size());
  const std::vector<tPoint> path = Points(DrawOp::LineTo, at);
  for (std::size_t i = 0; i < rail.size(); ++i) {
    EXPECT_NEAR(path[i].x, rail[i].x, 1e-9) << i;
    EXPECT_NEAR(path[i].y, rail[i].y, 1e-9) << i;
  }
  EXPECT_NEAR(path[rail.size()].x, 510, 1e-9) << "closed";
  // The gauge between the heads.
  bool gauge = false;
  for (const DrawOp& op : dev.ops)
    gauge = gauge || (op.kind == DrawOp::OffsetDim && op.args == std::vector<double>{450, 400, -450, 400, 1});
  EXPECT_TRUE(gauge);
  // On the axis the track has no centre line of its own and no label.
  for (const auto& t : dev.texts) EXPECT_NE(t.text, "轨中");
}

// A track off the axis gets its centre line and its label 轨中.
TEST_F(Facilities, TrackOffTheAxisIsLabelled) {
  auto s = Choose(skC3_A);
  dlg->edtTrackX.UserSetText("800");
  As(s).DrawTrack();
  const auto label = std::find_if(dev.texts.begin(), dev.texts.end(), [](const auto& t) { return t.text == "轨中"; });
  ASSERT_NE(label, dev.texts.end());
  EXPECT_DOUBLE_EQ(label->x, -800 + 3);
  EXPECT_EQ(label->J, 2);
}

// Sleepers whose bottom (180) stands above the ballast float: the user is
// told once and the drawing goes on; on 200 of ballast they lie in it.
TEST_F(Facilities, FloatingSleepersAreToldOnce) {
  auto s = Choose(skC3_A);
  WoodenTrack();
  LayerOn(slTrack);
  LayerOn(slGround);
  dlg->edtStoneH0.UserSetText("150");
  dialogs.expect("轨道不可能腾空铺设,请降低高度");
  As(s).DrawBallastAndFloor();
  dialogs.verifyDone();
  EXPECT_FALSE(LinesAt(0).empty()) << "the floor is drawn all the same";
  EXPECT_DOUBLE_EQ(gBallastHatchSpacing, 2);
  dlg->edtStoneH0.UserSetText("200");
  As(s).DrawBallastAndFloor();  // no box may come
  EXPECT_DOUBLE_EQ(gBallastHatchSpacing, 1.5);
}

// A covered ditch 300 wide, 100 from the right wall of a 3600 wide section:
// the symbol spans 1200 to 1700, and the ballast leaves exactly that gap.
TEST_F(Facilities, RightDitchAndItsGapInTheBallast) {
  auto s = Choose(skSMC_B);
  dlg->edtB1.UserSetText("3600");
  dlg->edtStoneH0.UserSetText("200");
  ASSERT_LE(200, gSecPara.H30);
  dlg->rdoDitchSite.UserSelect(1);
  dlg->edtDitchX.UserSetText("100");
  dlg->edtDitchW.UserSetText("300");
  dlg->rdoDitchShape.UserSelect(0);
  LayerOn(slDitch);
  LayerOn(slGround);
  As(s).DrawDitch();
  const std::vector<tPoint> starts = Points(DrawOp::MoveTo), ends = Points(DrawOp::LineTo);
  EXPECT_DOUBLE_EQ(starts[0].x, 1200);  // the cover, 50 thick under its top
  EXPECT_DOUBLE_EQ(starts[0].y, 150);
  EXPECT_DOUBLE_EQ(ends[0].x, 1700);
  dev.ops.clear();
  As(s).DrawBallastAndFloor();
  const auto top = LinesAt(200);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_DOUBLE_EQ(top[0].first, 1700);
  EXPECT_DOUBLE_EQ(top[0].second, 1800);
  EXPECT_DOUBLE_EQ(top[1].first, -1800);
  EXPECT_DOUBLE_EQ(top[1].second, 1200);
}

// The bolted right trapezoid without concrete has no lining wall: its ballast
// reaches the rock walls, and so does its ditch.
TEST_F(Facilities, DitchOfTheBoltedTrapezoidWithoutConcreteStandsAtTheRock) {
  auto s = Choose(skTV_A);
  const double wall = -gSecPara.B1 / 2, rock = wall - gSecPara.GroZ;
  for (bool concrete : {true, false}) {
    SCOPED_TRACE(concrete);
    dlg->chkConc.setChecked(concrete);
    dev.ops.clear();
    As(s).DrawDitch();
    EXPECT_DOUBLE_EQ(Points(DrawOp::MoveTo)[0].x, concrete ? wall : rock);
  }
}

// The trapezoid's section takes a ballast thickness of whole millimetres
// only, so "150.5" leaves it 0; with the track on the drawing's ballast is
// the edit's, and the ditch stands against the inclined wall at that height
// on the first drawing as on every one after.
TEST_F(Facilities, DitchBesideTheTrackStandsOnTheSameBallastEveryTime) {
  auto s = Choose(skTF_I);
  dlg->edtStoneH0.UserSetText("150.5");
  ASSERT_EQ(gSecPara.StoneH0, 0);
  LayerOn(slDitch);
  LayerOn(slTrack);
  As(s).Draw();
  const tPoint first = Points(DrawOp::MoveTo)[0];
  EXPECT_EQ(gSecPara.StoneH0, 150.5);
  dev.ops.clear();
  As(s).Draw();
  EXPECT_EQ(Points(DrawOp::MoveTo)[0].x, first.x);
  EXPECT_EQ(Points(DrawOp::MoveTo)[0].y, first.y);
  double xl = 0, xr = 0, al = 0, ar = 0;
  As(s).SidesAt(150.5, xl, xr, al, ar);
  EXPECT_DOUBLE_EQ(first.x, xl) << "the left ditch at the wall at the ballast's height";
}

// The hooks hang on the chosen wall with the diameter of their edit.
TEST_F(Facilities, CableHooksTakeTheirWallAndDiameter) {
  auto s = Choose(skTV_B);
  dlg->edtHookY.UserSetText("1500");
  dlg->edtHook2R.UserSetText("80");
  dlg->spnHookCount.setValue(2);
  for (int site : {1, 0}) {
    SCOPED_TRACE(site);
    dlg->rdoHookSite.UserSelect(site);
    dev.ops.clear();
    As(s).DrawCableHooks();
    const double wall = (site == 1 ? 1 : -1) * (gSecPara.B1 / 2 - 8);  // 0.1 D into the roadway
    const std::vector<tPoint> ends = Points(DrawOp::LineTo);
    ASSERT_EQ(ends.size(), 3u + 2 * 2);
    EXPECT_DOUBLE_EQ(ends[0].x, wall);
    EXPECT_DOUBLE_EQ(ends[0].y, 1500);
    EXPECT_DOUBLE_EQ(ends[1].y, 1500 - 1.5 * 80 * 2);
    EXPECT_NEAR(ends[4].x, wall + (site == 1 ? -80 : 80), 1e-9) << "the hook opens into the roadway";
  }
}

// Each branch section stands with its near wall on a main wall, its width
// projected by its ratio, its roof half an ellipse.
TEST_F(Facilities, JunctionSmallSectionsStandOnTheMainWalls) {
  auto s = Choose(skC3_A);
  dlg->edtB1.UserSetText("4000");
  TBranchSectionGroup& right = dlg->pnlJCDDM2;
  right.edtB.UserSetText("3000");
  right.edtWholeH.UserSetText("2800");
  right.edtCosB.UserSetText("0.5");
  TBranchSectionGroup& left = dlg->pnlJCDDM3;
  left.edtB.UserSetText("2600");
  left.edtWholeH.UserSetText("2600");
  left.edtCosB.UserSetText("0.8");
  As(s).DrawJunctionSections();
  const std::vector<tPoint> starts = Points(DrawOp::MoveTo);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_DOUBLE_EQ(starts[0].x, 2000);
  EXPECT_DOUBLE_EQ(starts[0].y, -EditFloat(right.edtDr));
  EXPECT_DOUBLE_EQ(starts[1].x, -2000 + 2080);
  const std::vector<tPoint> ends = Points(DrawOp::LineTo);
  EXPECT_DOUBLE_EQ(ends[0].y, 2800 - 1500) << "the springing of branch 2";
  std::size_t firstEnd = 0;
  while (dev.ops[firstEnd].kind != DrawOp::EndPath) ++firstEnd;
  double top = 0, far = 0;
  for (std::size_t i = 0; i < firstEnd; ++i)
    if (dev.ops[i].kind == DrawOp::LineTo) top = std::max(top, dev.ops[i].args[1]), far = dev.ops[i].args[0];
  EXPECT_NEAR(top, 2800, 1e-6) << "its full height";
  EXPECT_DOUBLE_EQ(far, 2000 - 1500) << "its far wall";
  EXPECT_DOUBLE_EQ(ends.back().x, -2000);
  EXPECT_DOUBLE_EQ(ends.back().y, -EditFloat(left.edtDl));
}

// A centre line off the axis has its height dimensioned; on the axis only
// its distances from the two walls.
TEST_F(Facilities, CentreLineHeightIsDimensionedOffTheAxis) {
  auto s = Choose(skSMC_B);
  const auto dims = [this] { return dev.Count(DrawOp::OffsetDim); };
  As(s).DrawCenterLine(10);
  EXPECT_EQ(dims(), 2);
  dev.ops.clear();
  As(s).DrawCenterLine(-300);
  EXPECT_EQ(dims(), 3);
  const std::vector<tPoint> ends = Points(DrawOp::LineTo);
  double y = 0, a = 0;
  As(s).RoofAt(-300, y, a);
  EXPECT_DOUBLE_EQ(ends[0].y, y) << "up to the roof";
}

// The ballast and floor come after every other layer: the drawing of every
// layer ends with the floor line up to the right wall.
TEST_F(Facilities, BallastAndFloorAreDrawnLast) {
  auto s = Choose(skC3_A);
  dlg->edtStoneH0.UserSetText("200");
  gLayerSet = (1u << 19) - 1;
  As(s).Draw();
  const std::vector<DrawOp>& ops = dev.ops;
  std::size_t floor = ops.size();
  for (std::size_t i = 1; i < ops.size(); ++i)
    if (ops[i].kind == DrawOp::LineTo && ops[i - 1].kind == DrawOp::MoveTo && ops[i].args[1] == 0 &&
        ops[i - 1].args[1] == 0 && ops[i].args[0] == gSecPara.B1 / 2)
      floor = i;
  ASSERT_LT(floor, ops.size());
  for (std::size_t i = floor + 1; i < ops.size(); ++i)
    EXPECT_TRUE(ops[i].pen == 0) << "only the stones under the sleepers follow";
  EXPECT_EQ(ops.back().kind, DrawOp::SetPenWidth);
  EXPECT_EQ(dev.Depth(), 0);
  EXPECT_TRUE(dev.finite);
}

}  // namespace
