// Blast-hole rings and cut holes.
#include <cmath>
#include <numbers>

#include "section/SecGeom.h"
#include "section/SecHoles.h"
#include "section/SecModel.h"
#include "SectionFixture.h"

namespace {

using namespace section_test;

void Ring1(std::array<double, 4> toB, std::array<int32_t, 4> holes) {
  gHolePara.ToB = toB;
  gHolePara.Holes = holes;
}

}  // namespace

using SecHolesTest = SectionTest;

TEST_F(SecHolesTest, SemicircularRingTopAndSpacings) {
  gSecPara.SupKind = skSMC_B;
  gSecPara.B1 = 4000;
  gSecPara.H1 = 3600;  // wall 1600
  ASSERT_TRUE(CalcuSec());
  // 11 top holes, 6 wall holes on each wall, 1 floor hole.
  Ring1({200, 200, 200, 200}, {11, 6, 6, 1});
  ASSERT_TRUE(CalcuTop());
  const THolePara& h = gHolePara;
  EXPECT_DOUBLE_EQ(h.Top[0], 1800);
  EXPECT_DOUBLE_EQ(h.Top[1], 1800 * kPi);
  EXPECT_DOUBLE_EQ(h.Dist[sdTop], 180 * kPi);
  EXPECT_EQ(RoundText(h.Dist[sdTop]), "565");
  // The wall runs from 200 above the floor to the wall top: 1400 mm, and the
  // corner holes belong to the top and the floor.
  EXPECT_DOUBLE_EQ(h.Dist[sdLt], 1400.0 / 7);
  EXPECT_DOUBLE_EQ(h.Dist[sdRt], 1400.0 / 7);
  EXPECT_DOUBLE_EQ(h.Dist[sdBtm], 3600);  // one floor hole: the whole floor
  EXPECT_EQ(gSecPara.RingPt[1][2].x, 1800);
  EXPECT_EQ(gSecPara.RingPt[1][2].y, 1600);
  EXPECT_EQ(gSecPara.RingPt[1][4].y, 200);

  // A wall of 2100 mm with six holes: spacing 300.
  Ring1({200, 200, 200, 0}, {0, 6, 6, 0});
  gSecPara.H1 = 4100;
  ASSERT_TRUE(CalcuSec());
  ASSERT_TRUE(CalcuTop());
  EXPECT_DOUBLE_EQ(gHolePara.Dist[sdLt], 300);
  EXPECT_DOUBLE_EQ(gHolePara.Dist[sdTop], gHolePara.Top[1]);  // no top holes: the whole top
}

// Counts and distances no ring can have, from a file or an edit: one
// message naming the input, the layout as it was.
TEST_F(SecHolesTest, NegativeCountIsRejected) {
  struct Case {
    const char* what;
    void (*spoil)(THolePara&);
    const char* message;
  };
  const Case cases[] = {
      {"negative count", [](THolePara& h) { h.Ring3.Holes[sdLt] = -1; }, "三圈左帮眼数不能为负数：-1"},
      {"count beyond the integers' reach", [](THolePara& h) { h.Holes[sdLt] = 2147483647; },
       "周边眼左帮眼数超出范围：2147483647"},
      {"count of a million", [](THolePara& h) { h.Ring4.Holes[sdTop] = 1000000; }, "四圈顶眼数超出范围：1000000"},
      {"distance not a number", [](THolePara& h) { h.Ring2.ToB[sdBtm] = std::nan(""); }, "二圈底距轮廓超出范围：NAN"},
      {"distance of 1e308", [](THolePara& h) { h.ToB[sdRt] = 1e308; }, "周边眼右帮距轮廓超出范围：1.0000000E+308"},
  };
  gSecPara.SupKind = skSMC_B;
  gSecPara.B1 = 4000;
  gSecPara.H1 = 3600;
  ASSERT_TRUE(CalcuSec());
  Ring1({200, 200, 200, 200}, {11, 6, 6, 1});
  ASSERT_TRUE(CalcuTop());
  const THolePara laidOut = gHolePara;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gHolePara = laidOut;
    c.spoil(gHolePara);
    const THoleParaImage before = HoleParaImage(gHolePara);
    const TSecParaImage sec = SecParaImage(gSecPara);
    dialogs.expect(c.message);
    EXPECT_FALSE(CalcuTop());
    EXPECT_EQ(HoleParaImage(gHolePara), before);
    EXPECT_EQ(SecParaImage(gSecPara), sec);
    dialogs.verifyDone();
  }
}

TEST_F(SecHolesTest, ThreeCentredRingTop) {
  gSecPara.SupKind = skC3_A;
  gSecPara.B1 = 3000;
  gSecPara.H1 = 2600;
  gSecPara.H30 = 1600;
  gSecPara.Az = 100;
  gSecPara.Bd = 800;
  ASSERT_TRUE(CalcuSec());
  gHolePara.Ring2.ToB = {500, 500, 500, 500};
  ASSERT_TRUE(CalcuTop());
  const auto& t = gHolePara.Ring2.Top;
  const TSecPara& p = gSecPara;
  EXPECT_DOUBLE_EQ(t[0], p.R1 + 100 - 500);
  EXPECT_DOUBLE_EQ(t[3], p.R2 + 100 - 500);
  EXPECT_DOUBLE_EQ(t[1], 2 * p.B2 * t[3] + t[0] * p.Af1);
}

TEST_F(SecHolesTest, SegmentalRingArcs) {
  gSecPara.SupKind = skARC_B;
  gSecPara.B1 = 4000;
  gSecPara.H1 = 3000;
  gSecPara.H30 = 2000;
  ASSERT_TRUE(CalcuSec());
  gHolePara.Ring4.ToB = {1100, 1100, 1100, 1100};
  ASSERT_TRUE(CalcuTop());
  TArcResult a = CalcuArc(4000 - 2200, 3000 - 1100, 2000);
  EXPECT_DOUBLE_EQ(gHolePara.RingArcAng[4], a.Angle);
  EXPECT_DOUBLE_EQ(gHolePara.Ring4.Top[0], a.R);
  EXPECT_DOUBLE_EQ(gHolePara.Ring4.Top[1], a.Angle * a.R);
}

// The ring corners of the trapezoids lie at the ring's distances from the
// gross contour's sides.
TEST_F(SecHolesTest, TrapezoidRingCornersKeepTheirDistances) {
  gSecPara.SupKind = skTS_I;
  gSecPara.B1 = 3600;
  gSecPara.H1 = 3000;
  gSecPara.B2 = 2800;
  gSecPara.Af1 = Rad(5);
  gSecPara.SetUIInt(12);
  gSecPara.Bz = 50;
  gSecPara.SetModelName("TS36-5");
  ASSERT_TRUE(CalcuSec());
  Ring1({200, 300, 400, 250}, {8, 5, 5, 9});
  ASSERT_TRUE(CalcuTop());
  const auto& G = gSecPara.GroPt;
  const auto& P = gSecPara.RingPt[1];
  EXPECT_NEAR(P[1].y, 250, 1e-6);
  EXPECT_NEAR(P[4].y, 250, 1e-6);
  EXPECT_NEAR(LineDistance(P[1], G[1], G[2]), 400, 1e-6);  // right leg
  EXPECT_NEAR(LineDistance(P[2], G[1], G[2]), 400, 1e-6);
  EXPECT_NEAR(LineDistance(P[2], G[2], G[3]), 200, 1e-6);  // beam
  EXPECT_NEAR(LineDistance(P[3], G[2], G[3]), 200, 1e-6);
  EXPECT_NEAR(LineDistance(P[3], G[3], G[4]), 300, 1e-6);  // left leg
  EXPECT_NEAR(LineDistance(P[4], G[3], G[4]), 300, 1e-6);
  EXPECT_DOUBLE_EQ(gHolePara.Top[1], Dist(P[2], P[3]));
  EXPECT_DOUBLE_EQ(gHolePara.Dist[sdTop], gHolePara.Top[1] / 7);
}

TEST_F(SecHolesTest, RightTrapezoidRingCorners) {
  gSecPara.SupKind = skTV_A;
  gSecPara.B1 = 4000;
  gSecPara.H1 = 3000;
  gSecPara.Af1 = Rad(8);
  gSecPara.Az = 10;
  gSecPara.Bd = 800;
  gSecPara.TopBolt = 800;
  ASSERT_TRUE(CalcuSec());
  Ring1({200, 300, 400, 250}, {8, 5, 5, 9});
  ASSERT_TRUE(CalcuTop());
  const auto& G = gSecPara.GroPt;
  const auto& P = gSecPara.RingPt[1];
  EXPECT_NEAR(P[2].x, G[2].x - 400, 1e-9);
  EXPECT_NEAR(P[3].x, G[3].x + 300, 1e-9);
  EXPECT_NEAR(LineDistance(P[2], G[2], G[3]), 200, 1e-6);
  EXPECT_NEAR(LineDistance(P[3], G[2], G[3]), 200, 1e-6);
  EXPECT_EQ(P[1].y, 250);
}

TEST_F(SecHolesTest, RingDefaultsAfterAKindOneModel) {
  platform::SetWorkDir(QUVANE_FIXTURE_DIR "/models");
  ASSERT_TRUE(ChooseSupKind(skSMC_B));  // M3: 3200 x 3200, wall 1600
  const THolePara& h = gHolePara;
  EXPECT_EQ(h.ToB, (std::array<double, 4>{200, 200, 200, 200}));
  EXPECT_EQ(h.Ring4.ToB, (std::array<double, 4>{1100, 1100, 1100, 1100}));
  // Ring 1: top 1400 pi = 4398 mm: 16 holes; walls 1600 / 300 - 1: 4 holes;
  // floor (3200 - 400) / 300: 10 holes.
  EXPECT_EQ(h.Holes, (std::array<int32_t, 4>{16, 4, 4, 10}));
  EXPECT_DOUBLE_EQ(h.Dist[sdTop], 1400 * kPi / 15);
  EXPECT_DOUBLE_EQ(h.Dist[sdLt], 1400.0 / 5);
  EXPECT_DOUBLE_EQ(h.Dist[sdBtm], 2800.0 / 9);
  // Ring 4: top 500 pi: 6 holes; floor (3200 - 2200) / 300: 4 holes.
  EXPECT_EQ(h.Ring4.Holes, (std::array<int32_t, 4>{6, 4, 4, 4}));
  EXPECT_DOUBLE_EQ(h.Ring4.Dist[sdLt], 500.0 / 5);
}

TEST_F(SecHolesTest, RingDefaultsOfATrapezoidUseItsOwnCorners) {
  // The top count follows this section's ring, not the one computed before.
  gSecPara.RingPt[1][2] = {9000, 0};
  gSecPara.RingPt[1][3] = {-9000, 0};
  gSecPara.SupKind = skTV_B;
  gSecPara.B1 = 3000;
  gSecPara.H1 = 2600;
  ASSERT_TRUE(CalcuSec());
  SetRingDefaults();
  // Ring 1 top: 3000 - 400 = 2600 mm: Round(8.67) + 1 = 10 holes.
  EXPECT_EQ(gHolePara.Holes[sdTop], 10);
  EXPECT_DOUBLE_EQ(gHolePara.Top[1], 2600);
  // A wall shorter than the default spacing gets no holes (never -1).
  gSecPara.H1 = 100;
  ASSERT_TRUE(CalcuSec());
  SetRingDefaults();
  EXPECT_EQ(gHolePara.Holes[sdLt], 0);
  EXPECT_EQ(gHolePara.Holes[sdRt], 0);
}

TEST_F(SecHolesTest, CutAngles) {
  THolePara& h = gHolePara;
  struct Case {
    double CutW, HorSpace, CutDeep, CutH, VerSpace, BtmVerAngDeg;
    double HorAngDeg, TopVerAngDeg;
  };
  const double kRadToDeg = 180 / kPi;
  const Case cases[] = {
      {500, 100, 1700, 400, 400, 90, std::atan(1700.0 / 200) * kRadToDeg, 90},
      {400, 400, 2000, 600, 200, 90, 90, std::atan(2000.0 / 400) * kRadToDeg},
      {600, 100, 2000, 600, 200, 80, std::atan(2000.0 / 250) * kRadToDeg,
       std::atan(2000.0 / (400 - 2000 / std::tan(Rad(80)))) * kRadToDeg},
  };
  for (const Case& c : cases) {
    h.CutW = c.CutW;
    h.HorSpace = c.HorSpace;
    h.CutDeep = c.CutDeep;
    h.CutH = c.CutH;
    h.VerSpace = c.VerSpace;
    h.BtmVerAng = Rad(c.BtmVerAngDeg);
    ASSERT_TRUE(CalcuCut());
    EXPECT_NEAR(h.HorAng * kRadToDeg, c.HorAngDeg, 1e-9) << c.CutW;
    EXPECT_NEAR(h.TopVerAng * kRadToDeg, c.TopVerAngDeg, 1e-9) << c.CutW;
  }
  // A bottom vertical angle of 0 is reported; the angles stay.
  h.BtmVerAng = 0;
  const double horAng = h.HorAng;
  dialogs.expect("槽底垂直角不能为0：0.000");
  EXPECT_FALSE(CalcuCut());
  EXPECT_EQ(h.HorAng, horAng);
}

TEST_F(SecHolesTest, CutPatternButtons) {
  EXPECT_EQ(CutPatternOfButton(0), 9);
  EXPECT_EQ(CutPatternOfButton(1), 0);
  EXPECT_EQ(CutPatternOfButton(9), 8);
  struct Case {
    int pattern, CutH, CutW;
    bool holeDistance;
  };
  for (Case c : {Case{0, 200, 1200, true}, Case{1, 200, 800, true}, Case{2, 400, 400, false},
                 Case{4, 400, 600, false}, Case{5, 600, 400, false}, Case{7, 800, 400, false},
                 Case{8, 600, 600, false}, Case{9, 400, 400, false}}) {
    TCutDefaults d = CutPatternDefaults(c.pattern);
    EXPECT_EQ(d.CutH, c.CutH) << c.pattern;
    EXPECT_EQ(d.CutW, c.CutW) << c.pattern;
    EXPECT_EQ(d.HoleDistance, c.holeDistance) << c.pattern;
  }

  gHolePara.CutDeep = 2000;
  gHolePara.BtmVerAng = kPi / 2;
  ASSERT_TRUE(ApplyCutPattern(0));
  EXPECT_EQ(gHolePara.CutKind, 0);
  EXPECT_EQ(gHolePara.CutHoleDist, 200);
  EXPECT_EQ(gHolePara.HorSpace, 1200);
  EXPECT_EQ(gHolePara.VerSpace, 0);
  EXPECT_DOUBLE_EQ(gHolePara.HorAng, kPi / 2);

  // Pattern 8 (button spdCut9): 600 x 600, the bottom width and height equal
  // to the cut's, so both angles are right angles.
  ASSERT_TRUE(ApplyCutPattern(8));
  EXPECT_EQ(gHolePara.VerSpace, 600);
  EXPECT_DOUBLE_EQ(gHolePara.HorAng, kPi / 2);
  EXPECT_DOUBLE_EQ(gHolePara.TopVerAng, kPi / 2);
}
