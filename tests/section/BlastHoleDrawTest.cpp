// The blast-hole layout as it is drawn: the cut patterns with their centre
// hole, one ring's holes side by side in their order with the counts shown
// back in the dialog, the rings too deep for their arch on the crown arc,
// the side and plan views, and the numbering through a whole layout.
#include <cmath>
#include <string>
#include <vector>

#include "section/SecHoles.h"
#include "SectionDrawFixture.h"

namespace {

using section_test::Dist;

class BlastHoles : public SectionDrawTest {
 protected:
  void ExpectHoles(const std::vector<Hole>& Got, const std::vector<tPoint>& Want, int FirstNumber) {
    ASSERT_EQ(Got.size(), Want.size());
    for (std::size_t i = 0; i < Want.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(Got[i].at.x, Want[i].x, 1e-6);
      EXPECT_NEAR(Got[i].at.y, Want[i].y, 1e-6);
      EXPECT_EQ(Got[i].label, std::to_string(FirstNumber + static_cast<int>(i)));
    }
  }
  std::vector<int> Colours() const {
    std::vector<int> c;
    for (const DrawOp& op : dev.ops)
      if (op.kind == DrawOp::SetColor) c.push_back(static_cast<int>(op.args[0]));
    return c;
  }
  std::string Count(int Ring, THoleSide Side) { return dlg->Rings(Ring)[Side].Holes.Text(); }
};

TEST_F(BlastHoles, CutPatternHolesAreNumberedInTheirOrder) {
  auto s = Choose(skC3_A);
  dlg->spdCut6.UserClick();  // pattern 5: two columns of three
  dlg->edtCutW.UserSetText("500");
  dlg->edtCutH.UserSetText("700");
  dlg->edtCutY.UserSetText("1200");
  As(s).DrawCutHoles();
  ExpectHoles(Holes(), {{-250, 1550}, {250, 1550}, {-250, 1200}, {250, 1200}, {-250, 850}, {250, 850}}, 1);
  for (const auto& t : dev.texts) EXPECT_EQ(t.J, 0);
  EXPECT_EQ(Colours(), std::vector<int>{1});
  EXPECT_EQ(gHolePara.CutKind, 5);

  // An empty centre hole comes first, in grey, and the others follow on.
  dev.ops.clear();
  dev.texts.clear();
  dlg->spnCut00.setValue(0);
  dlg->spdCut00.setDown(true);
  As(s).DrawCutHoles();
  ExpectHoles(Holes(), {{0, 1200}, {-250, 1550}, {250, 1550}, {-250, 1200}, {250, 1200}, {-250, 850}, {250, 850}},
              1);
  EXPECT_EQ(Colours(), (std::vector<int>{5, 1}));
}

// One ring with straight sides: right wall upwards strictly between its
// corners, the roof from right to left with a single hole drawn at both
// corners, the left wall downwards, the floor from left to right with the
// left corner last (ring 1) or first (the inner rings).  What was drawn is
// shown in the ring's count edits.
TEST_F(BlastHoles, RingSidesInTheirOrderWithTheCountsShownBack) {
  auto s = Choose(skTV_B);
  for (int ring : {1, 2}) {
    SCOPED_TRACE(ring);
    dev.texts.clear();
    gHoleNo = 0;
    TPerimeterRing r;
    r.Ring = ring;
    r.HolesRt = 4, r.HolesTop = 1, r.HolesLt = 4, r.HolesBtm = 5;
    r.P1 = {1300, 200}, r.P2 = {1300, 2200}, r.P3 = {-1300, 2200}, r.P4 = {-1300, 200};
    DrawRing(s, r);
    std::vector<tPoint> want = {{1300, 600},   {1300, 1000},  {1300, 1400}, {1300, 1800},
                                {1300, 2200},  {-1300, 2200}, {-1300, 1800}, {-1300, 1400},
                                {-1300, 1000}, {-1300, 600}};
    const std::vector<tPoint> floor = {{-650, 200}, {0, 200}, {650, 200}, {1300, 200}};
    if (ring == 1) {
      want.insert(want.end(), floor.begin(), floor.end());
      want.push_back({-1300, 200});
    } else {
      want.push_back({-1300, 200});
      want.insert(want.end(), floor.begin(), floor.end());
    }
    ExpectHoles(Holes(), want, 1);
    EXPECT_EQ(Count(ring, sdRt), "4");
    EXPECT_EQ(Count(ring, sdTop), "2") << "both corners of a straight roof";
    EXPECT_EQ(Count(ring, sdLt), "4");
    EXPECT_EQ(Count(ring, sdBtm), "5");
  }
}

// A side spanning 10 mm or less, or without holes, is skipped and shows 0.
TEST_F(BlastHoles, SidesWithoutRoomOrHolesShowNone) {
  auto s = Choose(skTV_B);
  TPerimeterRing r;
  r.Ring = 3;
  r.HolesRt = 3, r.HolesTop = 0, r.HolesLt = 2, r.HolesBtm = 3;
  r.P1 = {1300, 200}, r.P2 = {1300, 208}, r.P3 = {-1300, 2200}, r.P4 = {1295, 200};
  DrawRing(s, r);
  EXPECT_EQ(Holes().size(), 2u) << "the left wall alone";
  for (THoleSide side : {sdRt, sdTop, sdBtm}) EXPECT_EQ(Count(3, side), "0") << side;
  EXPECT_EQ(Count(3, sdLt), "2");
}

// Kind 4 of floor width 2400, height 2600 and wall height 1800: crown radius
// 1660.555 about (0, 939.445), side radius 626.297.  Ring 3, 800 mm in, is
// deeper than the side arcs' radius: its roof lies on the crown arc of
// radius 860.555 between its walls, and its wall holes stay below that roof.
// Ring 2 keeps its three arcs.
TEST_F(BlastHoles, RingTooDeepForTheSideArcsLiesOnTheCrownArc) {
  auto s = Choose(skC3_B);
  dlg->edtB1.UserSetText("2400");
  dlg->edtH1.UserSetText("2600");
  dlg->edtH30.UserSetText("1800");
  const TSecPara& p = gSecPara;
  ASSERT_NEAR(p.R1, 1660.555, 1e-3);
  ASSERT_NEAR(p.R2, 626.297, 1e-3);
  ASSERT_NEAR(p.Cen1.y, 939.445, 1e-3);
  ASSERT_TRUE(dlg->CalcuTop());
  EXPECT_EQ(gHolePara.Ring3.Top[3], 0);
  EXPECT_EQ(gHolePara.Ring3.Top[4], 0);
  EXPECT_GT(gHolePara.Ring2.Top[3], 0);

  gHoleNo = 0;
  const TPerimeterRing r3 = PerimeterRingOf(3);
  DrawRing(s, r3);
  const std::vector<Hole> holes = Holes();
  const int wall = r3.HolesRt, roof = std::stoi(Count(3, sdTop));
  ASSERT_GE(roof, 2);
  double roofEnd = 1e9;
  for (int i = wall; i < wall + roof; ++i) {
    EXPECT_NEAR(Dist(holes[i].at, p.Cen1), 860.555, 1e-3);
    EXPECT_LE(holes[i].at.x, r3.P2.x + 1e-6);
    EXPECT_GE(holes[i].at.x, r3.P3.x - 1e-6);
    roofEnd = std::min(roofEnd, holes[i].at.y);
  }
  EXPECT_NEAR(holes[wall].at.x, r3.P2.x, 1e-6) << "from wall to wall";
  EXPECT_NEAR(holes[wall + roof - 1].at.x, r3.P3.x, 1e-6);
  for (int i = 0; i < wall; ++i) EXPECT_LT(holes[i].at.y, roofEnd) << "below the roof";

  dev.texts.clear();
  const TPerimeterRing r2 = PerimeterRingOf(2);
  DrawRing(s, r2);
  int onSideArcs = 0;
  for (const Hole& h : Holes())
    onSideArcs += std::fabs(Dist(h.at, {-p.Cen2.x, p.Cen2.y}) - r2.SmallRadius) < 1e-6 ||
                  std::fabs(Dist(h.at, p.Cen2) - r2.SmallRadius) < 1e-6;
  EXPECT_GE(onSideArcs, 2);
}

// A segmental ring without rise left (H1 - T at or below the wall top) lies
// on the crown arc too; a ring deeper than the crown's radius has no roof
// holes and shows 0.
TEST_F(BlastHoles, SegmentalRingWithoutRiseAndRingBeyondTheCrown) {
  auto s = Choose(skARC_B);
  const TSecPara& p = gSecPara;
  TPerimeterRing r = PerimeterRingOf(4);
  ASSERT_LE(p.H1 - r.ToBTop, p.H30);
  DrawRing(s, r);
  const int roof = std::stoi(Count(4, sdTop));
  ASSERT_GE(roof, 2);
  const std::vector<Hole> holes = Holes();
  for (int i = r.HolesRt; i < r.HolesRt + roof; ++i)
    EXPECT_NEAR(Dist(holes[i].at, p.Cen1), p.R1 + p.GroZ - r.ToBTop, 1e-6);
  EXPECT_NEAR(gRingArcCenterY, p.Cen1.y, 1e-9);

  dev.texts.clear();
  r.ToBTop = p.R1 + p.GroZ + 10;
  DrawRing(s, r);
  EXPECT_EQ(Count(4, sdTop), "0");
}

// The layout numbers the centre hole, the cut, rings 4 to 1 in one run, puts
// the views 18 paper millimetres beside and below the section, and leaves
// colour 2.
TEST_F(BlastHoles, WholeLayoutNumbersEveryHoleAndPlacesItsViews) {
  auto s = Choose(skSMC_B);
  dlg->spnCut00.setValue(2);  // a charged centre hole
  dlg->CheckBox2.setChecked(true);
  dlg->CheckBox3.setChecked(true);
  DrawLayout(s);
  int drawn = 1 + 8;  // the centre and the default pattern's eight holes
  for (int ring = 1; ring <= 4; ++ring)
    for (THoleSide side : {sdTop, sdLt, sdRt, sdBtm}) drawn += std::stoi(Count(ring, side));
  const std::vector<Hole> holes = Holes();
  ASSERT_EQ(static_cast<int>(holes.size()), drawn);
  for (int i = 0; i < drawn; ++i) EXPECT_EQ(holes[i].label, std::to_string(i + 1));
  EXPECT_EQ(gHoleNo, drawn);
  const TSecPara& p = gSecPara;
  EXPECT_DOUBLE_EQ(gSideViewX, 18 * 50 + p.GroPt[1].x);
  EXPECT_DOUBLE_EQ(gPlanViewY, -18 * 50 - p.Dr);
  EXPECT_EQ(Colours().back(), 2);
  EXPECT_TRUE(dev.finite);
  // The views hold lines right of the section and below its floor.
  const auto beyond = [this](auto test) {
    return std::any_of(dev.segments.begin(), dev.segments.end(), [&](const auto& g) { return test(g.from); });
  };
  EXPECT_TRUE(beyond([&](tPoint q) { return q.x > gSideViewX; }));
  EXPECT_TRUE(beyond([&](tPoint q) { return q.y < gPlanViewY - 100; }));

  // Without the views nothing is drawn there.
  dev.segments.clear();
  dlg->CheckBox2.setChecked(false);
  dlg->CheckBox3.setChecked(false);
  dlg->spnLeftLook.setValue(-10);  // 10 paper millimetres nearer
  DrawLayout(s);
  EXPECT_DOUBLE_EQ(gSideViewX, 8 * 50 + p.GroPt[1].x);
  // (The section's two dimensions reach 8.4 paper millimetres out.)
  EXPECT_FALSE(beyond([&](tPoint q) { return q.x > p.GroPt[1].x + 8.4 * 50 + 1e-6; }));
  EXPECT_FALSE(beyond([&](tPoint q) { return q.y < -p.Dr - 8.4 * 50 - 1e-6; }));
}

// An angle edit that holds no number reads 0 (the one-row patterns blank
// the hidden top angle): the cut holes of the views stay parallel instead of
// dividing by tan 0.
TEST_F(BlastHoles, CutAngleOfNoNumberDrawsFiniteViews) {
  auto s = Choose(skC3_A);
  dlg->spdCut1.UserClick();  // pattern 0
  for (platform::TEdit* e : {&dlg->edtTopVerAng, &dlg->edtHorAng}) e->setText(" ");
  dlg->CheckBox2.setChecked(true);
  dlg->CheckBox3.setChecked(true);
  DrawLayout(s);
  EXPECT_TRUE(dev.finite);
  for (const auto& g : dev.segments) {
    EXPECT_TRUE(std::isfinite(g.to.x) && std::isfinite(g.to.y));
  }
}

}  // namespace
