// Section geometry: the arch routines and CalcuSec for the shape families.
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <random>
#include <utility>

#include "section/SecGeom.h"
#include "section/SecHoles.h"
#include "SectionFixture.h"
#include "support/CountingDialogs.h"

namespace {

using namespace section_test;

// Writes the kind and three sizes and leaves the rest of gSecPara alone, so a test sets the other
// inputs its kind needs itself. Omitting H30 stores 0, which also clears a wall height left by an
// earlier computation.
void SetSection(int kind, double B1, double H1, double H30 = 0) {
  gSecPara.SupKind = static_cast<uint8_t>(kind);
  gSecPara.B1 = B1;
  gSecPara.H1 = H1;
  gSecPara.H30 = H30;
}

// A trapezoid steel set, level beam unless Af1 is given.
void SetTrapezoid(int kind, double B1, double H1, double B2, double Af1Deg = 0) {
  // Az is left out because CalcuSec takes it from the steel number: 11 gives 110, and with Bz = 50
  // the gross contour lies 160 outside the net one. The last character of the model name supplies
  // the piece count, 3.
  SetSection(kind, B1, H1);
  gSecPara.B2 = B2;
  gSecPara.Af1 = Rad(Af1Deg);
  gSecPara.SetUIInt(11);
  gSecPara.Bz = 50;
  gSecPara.Dl = gSecPara.Dr = 200;
  gSecPara.SetModelName("TF30-3");
}

}  // namespace

using SecGeomTest = SectionTest;

TEST_F(SecGeomTest, SemicircularBareArch) {
  SetSection(skSMC_B, 4000, 3500);
  gSecPara.Dl = 100;  // a bare section has no sockets
  ASSERT_TRUE(CalcuSec());
  const TSecPara& p = gSecPara;
  EXPECT_DOUBLE_EQ(p.R1, 2000);
  EXPECT_DOUBLE_EQ(p.H30, 1500);
  EXPECT_DOUBLE_EQ(p.H0, 2000);
  // Two walls of 1500 and the half circle of radius 2000; the floor is not part of the net
  // perimeter. gSecPerim, checked below, does add the 4000 of floor.
  EXPECT_DOUBLE_EQ(p.NetPerim, 3000 + 2000 * kPi);
  // Half circle 2000^2 * pi / 2 = 2 pi * 1e6 plus the rectangle 4000 * 1500 = 6e6.
  EXPECT_NEAR(p.NetS, (2 * kPi + 6) * 1e6, 1e-6);
  EXPECT_DOUBLE_EQ(p.GroS, p.NetS);
  EXPECT_EQ(p.GroZ, 0);
  EXPECT_EQ(p.Dl, 0);
  EXPECT_DOUBLE_EQ(gSecPerim, 2000 * kPi + 3000 + 4000);
  EXPECT_EQ(p.Cen1.y, 1500);
  EXPECT_EQ(p.NetPt[2].x, 2000);
  EXPECT_EQ(p.NetPt[2].y, 1500);
}

// The expected angles follow from a rise of 2600 - 1600 = 1000 over a half width of 1500: the side
// angle is atan(1500 / 1000) = 56.310 degrees, and the crown takes what is left of the half turn,
// 180 - 2 * 56.310 = 67.380. The radii come out near R = 2076 and r = 783.
TEST_F(SecGeomTest, ThreeCentredArchFromRiseRatio) {
  auto c = CalcuC3('A', 3000, 2600, 1600, 0);
  ASSERT_TRUE(c);
  EXPECT_NEAR(Deg(c->CrownAngle), 67.380, 0.0005);
  EXPECT_NEAR(Deg(c->SideAngle), 56.310, 0.0005);
  EXPECT_DOUBLE_EQ(c->Rise, 1000);
  // The crown passes through the top of the centre line and the side arcs
  // touch it: the centres lie R - r apart, on the side arcs' end radius.
  EXPECT_NEAR(c->Cen.y + c->R, 2600, 1e-9);
  tPoint side{c->SideX, c->SideY};
  EXPECT_NEAR(Dist(c->Cen, side), c->R - c->r, 1e-6);
  // The side arc leaves the wall top vertically, so its centre lies r inside the wall at x = 1500.
  EXPECT_NEAR(c->SideX, 1500 - c->r, 1e-9);
  EXPECT_NEAR(c->Perim, c->CrownAngle * c->R + 2 * c->SideAngle * c->r + 2 * 1600, 1e-9);

  // Mode 'U' given the same crown angle builds the same arch.
  auto u = CalcuC3('U', 3000, 2600, 1600, c->CrownAngle);
  ASSERT_TRUE(u);
  EXPECT_NEAR(u->R, c->R, 1e-6);
  EXPECT_NEAR(u->r, c->r, 1e-6);
  EXPECT_NEAR(u->Area, c->Area, 1e-3);

  // Kind 4 takes the crown angle from the geometry, whatever Af1 held.
  SetSection(skC3_B, 3000, 2600, 1600);
  // A stale angle of 1 radian, about 57 degrees, so the check below fails if CalcuSec reads Af1
  // instead of overwriting it.
  gSecPara.Af1 = 1;
  ASSERT_TRUE(CalcuSec());
  EXPECT_NEAR(Deg(gSecPara.Af1), 67.380, 0.0005);
  // For this kind B2 is a result, the side angle in radians, whereas the trapezoid kinds read it
  // as the beam length.
  EXPECT_NEAR(Deg(gSecPara.B2), 56.310, 0.0005);
  EXPECT_NEAR(gSecPara.NetS, c->Area, 1e-6);
  EXPECT_NEAR(gSecPara.Cen2.x, c->r - 1500, 1e-9);
}

TEST_F(SecGeomTest, ThreeCentredArchWithoutCrownIsRejected) {
  // Mode 'U' takes the crown angle as given, and an angle of 0 leaves no crown arc. The second
  // call has a usable angle, so there the unknown mode letter alone causes the refusal.
  EXPECT_FALSE(CalcuC3('U', 3000, 2600, 1600, 0));
  EXPECT_FALSE(CalcuC3('X', 3000, 2600, 1600, 1));
}

TEST_F(SecGeomTest, SegmentalArch) {
  TArcResult a = CalcuArc(4000, 3000, 2000);
  // Rise 1000 on 4000: R = (2000^2 + 1000^2) / 2000 = 2500.
  EXPECT_DOUBLE_EQ(a.R, 2500);
  EXPECT_NEAR(a.Angle, 2 * std::asin(0.8), 1e-12);
  EXPECT_DOUBLE_EQ(a.Cen.y, 500);
  EXPECT_NEAR(a.Area, 2000 * 4000 + a.Angle * 2500 * 2500 / 2 - 1500 * 2000, 1e-6);

  // Without rise the ratio is kept at 0.01: a very flat arc, finite.
  TArcResult flat = CalcuArc(3000, 2000, 2000);
  EXPECT_DOUBLE_EQ(flat.R, 3000 * (4 * 0.0001 + 1) / 0.08);
  EXPECT_TRUE(std::isfinite(flat.Area));
  EXPECT_GT(flat.Angle, 0);

  // A section needs a rise, though: walls as high as the crown leave no arch.
  SetSection(skARC_B, 3000, 2000, 2000);
  dialogs.expect("拱放不下：中线净高H1(mm)应大于墙高H30=2000：2000");
  EXPECT_FALSE(CalcuSec());
  SetSection(skARC_B, 3000, 2001, 2000);
  ASSERT_TRUE(CalcuSec());
  EXPECT_TRUE(std::isfinite(gSecPara.GroS));
  EXPECT_GT(gSecPara.R1, 0);
}

TEST_F(SecGeomTest, UShapedSetPiecesFromTheModelName) {
  SetSection(skSMC_U, 3200, 3200);
  gSecPara.SetUIInt(29);
  gSecPara.Az = 5;  // replaced from the steel number
  gSecPara.Bz = 50;
  gSecPara.Af1 = Rad(120);
  gSecPara.UC = 400;
  gSecPara.SetModelName("SU32-4");
  ASSERT_TRUE(CalcuSec());
  const TSecPara& p = gSecPara;
  EXPECT_EQ(p.Az, 121);
  EXPECT_EQ(p.GroZ, 171);
  EXPECT_EQ(p.UISec, 4);
  // The beam arc over two pieces, plus the overlap.
  EXPECT_DOUBLE_EQ(p.L1, (121.0 / 2 + 1600) * Rad(120) / 2 + 400);
  // The leg's share of the arc on each side: 90 degrees less half the beam's 120 leaves 30. The
  // left leg is then socket 0, wall 1600, arc 1660.5 * pi / 6 = 869.4 and half the overlap, about
  // 2669.4 in all.
  EXPECT_DOUBLE_EQ(p.B2, kPi / 2 - Rad(60));
  EXPECT_DOUBLE_EQ(p.L2l, 0 + p.H30 + (121.0 / 2 + 1600) * p.B2 + 200);
}

TEST_F(SecGeomTest, TrapezoidBeamLengthRoundsHalfToEven) {
  struct Case {
    double B2;
    double L1;
  };
  // Az = 110 from I-steel 11: 2 Az + B2 = 2210 gives 2220, 2230 gives 2240.
  for (Case c : {Case{1990, 2220}, Case{2010, 2240}, Case{2000, 2220}, Case{2004, 2230}}) {
    // The expected lengths are those of a tenth of the sum, plus a half, rounded half to even:
    // 221.5 gives 222, 223.5 gives 224, 222.5 gives 222 and 222.9 gives 223, each times 10. Plain
    // rounding up would turn the third into 2230.
    SetTrapezoid(skTF_I, 3000, 2600, c.B2);
    gSecPara.Az = 1;
    ASSERT_TRUE(CalcuSec());
    EXPECT_EQ(gSecPara.Az, 110);
    EXPECT_EQ(gSecPara.L1, c.L1) << c.B2;
  }
}

TEST_F(SecGeomTest, TrapezoidLevelBeamIsSymmetric) {
  SetTrapezoid(skTS_I, 3000, 2600, 2400);
  gSecPara.StoneH0 = 77;
  ASSERT_TRUE(CalcuSec(150));
  const TSecPara& p = gSecPara;
  EXPECT_EQ(p.StoneH0, 150);
  EXPECT_NEAR(p.AngR, p.AngL, 0.0001);
  // Each leg leans in by (3000 - 2400) / 2 = 300 over the height of 2600.
  EXPECT_NEAR(p.AngL, std::atan2(2600, 300), 1e-9);
  EXPECT_NEAR(p.NetPt[2].x, 1200, 1e-9);
  EXPECT_EQ(p.UISec, 3);
  EXPECT_NEAR(p.NetS, (3000 + 2400) / 2.0 * 2600, 1e-3);
  EXPECT_EQ(p.H30, 2600);
  // The gross floor corners lie on the gross leg lines at floor level,
  // GroZ away from the net legs.
  for (auto [lo, hi, net1, net2] : {std::tuple{1, 2, 1, 2}, std::tuple{4, 3, 4, 3}}) {
    // Points 1 and 2 are the floor and beam ends of the right leg, 4 and 3 those of the left, so
    // each pair is measured against the net leg on its own side.
    EXPECT_EQ(p.GroPt[lo].y, 0);
    EXPECT_NEAR(LineDistance(p.GroPt[lo], p.NetPt[net1], p.NetPt[net2]), 160, 1e-6);
    EXPECT_NEAR(LineDistance(p.GroPt[hi], p.NetPt[net1], p.NetPt[net2]), 160, 1e-6);
  }
  // The 160 is measured square to the leaning leg, so along the floor it grows to 160 / sin(AngR),
  // about 161.06. Adding GroZ to x directly is right only for vertical walls.
  EXPECT_NEAR(p.GroPt[1].x, 1500 + 160 / std::sin(p.AngR), 1e-6);
}

TEST_F(SecGeomTest, TrapezoidInclinedBeamFindsEqualLegAngles) {
  SetTrapezoid(skTS_I, 3600, 3000, 2800, 5);
  ASSERT_TRUE(CalcuSec());
  const TSecPara& p = gSecPara;
  // The tolerance is wider than for the other geometry because the split of the beam comes from a
  // search in rounds, not from a formula.
  EXPECT_NEAR(p.AngR, p.AngL, 0.0002);
  // The right beam end is the higher one, so its leg needs the larger horizontal run for the same
  // angle, which pulls that end towards the centre line.
  EXPECT_LT(p.NetPt[2].x, 0.5 * 2800 * std::cos(Rad(5)));  // the split moved left of the middle
  EXPECT_NEAR(p.NetPt[2].y - p.NetPt[3].y, 2800 * std::sin(Rad(5)), 1e-6);
}

TEST_F(SecGeomTest, RightTrapezoidLevelRoofHasEqualWalls) {
  // skTV_C must stay last: the bolt count checked after the loop is read from the section the
  // final pass leaves behind.
  for (int kind : {skTV_B, skTV_A, skTV_C}) {
    SetSection(kind, 4000, 2800);
    gSecPara.Af1 = 0;
    gSecPara.Az = 10;
    gSecPara.TopBolt = 800;
    gSecPara.Bd = 800;
    gSecPara.SetUIReal(400);
    gSecPara.UC = 400;
    ASSERT_TRUE(CalcuSec()) << kind;
    const TSecPara& p = gSecPara;
    EXPECT_EQ(p.L2l, 2800);
    EXPECT_EQ(p.L2r, 2800);
    EXPECT_EQ(p.B2, 4000);
    EXPECT_EQ(p.NetS, 4000 * 2800);
    EXPECT_EQ(p.GroZ, kind == skTV_B ? 0 : 20);
  }
  // Kind 12: 6 roof bolts, 4 + 4 wall bolts above 400 mm at 800 mm.
  EXPECT_EQ(gSecPara.UISec, 6 + 2 * 4);
}

// The cable-bolted kind has no model values: until both its spacings are
// given it counts no bolts, and its section is computed all the same.
TEST_F(SecGeomTest, CableBoltedKindWithoutASpacingCountsNoBolts) {
  const std::pair<double, double> spacings[] = {{0, 800}, {800, 0}, {0, 0}};  // roof, wall
  for (const auto& [roof, wall] : spacings) {
    SCOPED_TRACE(testing::Message() << roof << " " << wall);
    SetSection(skTV_C, 4000, 2800);
    gSecPara.Af1 = 0;
    gSecPara.Az = 10;
    gSecPara.TopBolt = roof;
    gSecPara.Bd = wall;
    gSecPara.UISec = 99;
    const std::size_t shown = dialogs.shown().size();
    ASSERT_TRUE(CalcuSec());
    EXPECT_EQ(dialogs.shown().size(), shown);
    EXPECT_EQ(gSecPara.UISec, 0);
    EXPECT_EQ(gSecPara.NetS, 4000 * 2800);
    EXPECT_GT(gSecPara.GroS, gSecPara.NetS);
  }
}

TEST_F(SecGeomTest, RightTrapezoidInclinedRoof) {
  SetSection(skTV_B, 4000, 3000);
  gSecPara.Af1 = Rad(8);
  ASSERT_TRUE(CalcuSec());
  double t = std::tan(Rad(8));
  // H1 is the height on the centre line, so the roof gains tan(8 degrees) * 2000, about 281, at
  // the right wall and loses as much at the left. The two triangles cancel, which leaves the area
  // at 3000 * 4000.
  EXPECT_NEAR(gSecPara.L2r, 3000 + t * 2000, 1e-9);
  EXPECT_NEAR(gSecPara.H30, 3000 - t * 2000, 1e-9);
  EXPECT_NEAR(gSecPara.NetS, 3000 * 4000, 1e-6);
}

TEST_F(SecGeomTest, GrossFloorCornersOfTheWalledKinds) {
  struct Case {
    int kind;
    double H30;
  };
  for (Case c : {Case{skSMC_A, 0}, Case{skSMC_U, 0}, Case{skC3_A, 1800}, Case{skC3_U, 1800}, Case{skARC_A, 2000},
                 Case{skTV_A, 0}}) {
    ResetSection();
    SetSection(c.kind, 3600, 3000, c.H30);
    gSecPara.Az = 120;
    gSecPara.Bz = 50;
    gSecPara.Bd = 800;
    gSecPara.TopBolt = 800;
    gSecPara.Af1 = c.kind == skTV_A ? Rad(10) : Rad(67.38);  // a roof, not a beam angle, for kind 12
    gSecPara.SetModelName("X-4");
    if (c.kind == skSMC_U || c.kind == skC3_U) gSecPara.SetUIInt(25);
    ASSERT_TRUE(CalcuSec()) << c.kind;
    const TSecPara& p = gSecPara;
    EXPECT_GT(p.GroZ, 0) << c.kind;
    EXPECT_EQ(p.GroPt[1].x, p.NetPt[1].x + p.GroZ) << c.kind;
    EXPECT_EQ(p.GroPt[4].x, p.NetPt[4].x - p.GroZ) << c.kind;
    EXPECT_EQ(p.GroPt[1].y, 0) << c.kind;
    EXPECT_EQ(p.GroPt[4].y, 0) << c.kind;
    EXPECT_GT(p.GroS, p.NetS) << c.kind;
  }
}

TEST_F(SecGeomTest, BoltCountOfTheBoltedArches) {
  SetSection(skSMC_A, 4000, 3500);
  gSecPara.Az = 100;
  gSecPara.Bd = 800;
  ASSERT_TRUE(CalcuSec());
  // The count is cut off, not rounded: 9283.2 / 800 = 11.6 gives 11 bolts.
  EXPECT_EQ(gSecPara.UISec, static_cast<int>((3000 + 2000 * kPi) / 800));
  EXPECT_EQ(gSecPara.GroZ, 100);
}

// An input that admits no section: one message, every field as before.
TEST_F(SecGeomTest, DegenerateInputsKeepThePreviousSection) {
  struct Case {
    const char* what;
    int kind;
    void (*spoil)(TSecPara&);
    const char* message;
  };
  const Case cases[] = {
      {"zero bolt spacing", skSMC_A, [](TSecPara& p) { p.Bd = 0; }, "锚杆排距不能为0"},
      {"zero roof bolt spacing", skTV_A, [](TSecPara& p) { p.TopBolt = 0; }, "顶锚排距不能为0"},
      {"zero wall bolt spacing", skTV_A, [](TSecPara& p) { p.Bd = 0; }, "锚杆排距不能为0"},
      {"vertical roof", skTV_B, [](TSecPara& p) { p.Af1 = kPi / 2; }, "顶板倾角不能为90度：90.000"},
      {"two-piece set", skSMC_U, [](TSecPara& p) { p.SetModelName("SU32-2"); }, "型钢节数应不少于3节：SU32-2"},
      {"name without pieces", skC3_U, [](TSecPara& p) { p.SetModelName("CU36-A"); },
       "模型名称的最后一个字符应为型钢节数：CU36-A"},
      {"crown angle 0", skC3_U, [](TSecPara& p) { p.Af1 = 0; }, "顶圆心角无法构成三心拱：0.000"},
      {"legs flat on the floor", skTF_I, [](TSecPara& p) { p.H1 = 0; p.B2 = 0; }, nullptr},
      // Numbers no roadway has, from a model line or an edit.
      {"beam angle of 1e308 degrees", skTS_I, [](TSecPara& p) { p.Af1 = DegToRad(1e308); }, "顶梁倾角超出范围：INF"},
      {"beam angle of 1e300 degrees", skTF_I, [](TSecPara& p) { p.Af1 = DegToRad(1e300); },
       "顶梁倾角超出范围：1.0000000E+300"},
      {"no height, width 1e308", skSMC_B, [](TSecPara& p) { p.H1 = 0; p.B1 = 1e308; },
       "底部净宽B1超出范围：1.0000000E+308"},
      {"height 1e308, width -1.79e308", skSMC_B, [](TSecPara& p) { p.H1 = 1e308; p.B1 = -1.79e308; },
       "中线净高H1超出范围：1.0000000E+308"},
      {"beam and width of 1e11", skTS_I, [](TSecPara& p) { p.B1 = p.B2 = 1e11; }, "底部净宽B1超出范围：1.0000000E+11"},
      {"wall height not a number", skC3_B, [](TSecPara& p) { p.H30 = std::nan(""); }, "墙高H30超出范围：NAN"},
      {"bolt spacings of micrometres", skTV_A, [](TSecPara& p) { p.TopBolt = 0.0000024; p.Bd = 0.0000025; },
       "顶锚杆数超出范围：1.5231399E+09"},
      {"arch bolt spacing of a micrometre", skARC_A, [](TSecPara& p) { p.Bd = 0.000001; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSection();
    SetSection(c.kind, 3600, 3000, c.kind >= skC3_B && c.kind <= skARC_A ? 1800 : 0);
    gSecPara.Az = 10;
    gSecPara.Bz = 50;
    gSecPara.Bd = 800;
    gSecPara.TopBolt = 800;
    gSecPara.B2 = 2800;
    gSecPara.SetUIInt(c.kind == skTF_I ? 11 : 29);
    gSecPara.Af1 = c.kind == skTF_I || c.kind == skTV_B ? 0 : c.kind == skTV_A || c.kind == skTV_C ? Rad(10) : Rad(67.38);
    gSecPara.SetModelName("SU32-4");
    ASSERT_TRUE(CalcuSec());
    c.spoil(gSecPara);
    const TSecParaImage before = SecParaImage(gSecPara);
    const double perim = gSecPerim;
    const std::size_t shown = dialogs.shown().size();
    if (c.message)
      dialogs.expect(c.message);
    else
      dialogs.expectAny();
    EXPECT_FALSE(CalcuSec());
    EXPECT_EQ(dialogs.shown().size(), shown + 1);
    EXPECT_EQ(SecParaImage(gSecPara), before);
    EXPECT_EQ(gSecPerim, perim);
    dialogs.verifyDone();
  }
}

TEST_F(SecGeomTest, BeamSearchWarnsOncePerComputation) {
  // A beam dipping below the floor: the legs point downward in every round.
  SetTrapezoid(skTF_I, 3000, 200, 2000, -30);
  dialogs.expectAny();
  // The result is left open; the test is about the search warning, which must appear once however
  // many rounds meet the bad angle.
  CalcuSec();
  ASSERT_GE(dialogs.shown().size(), 1u);
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(dialogs.shown()[0].text.rfind("Af1_2=", 0), 0u) << dialogs.shown()[0].text;
  EXPECT_NE(dialogs.shown()[0].text.find("\rAf4_3="), std::string::npos);
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(SecGeomTest, PiecesOfTheModelName) {
  EXPECT_EQ(PiecesOfModelName("SU29-4"), 4);
  // A last character that is no digit yields 0, as does an empty name; CalcuSec turns the former
  // into a refusal for the U-shaped sets.
  EXPECT_EQ(PiecesOfModelName("SU29-A"), 0);
  EXPECT_EQ(PiecesOfModelName(""), 0);
}

TEST_F(SecGeomTest, NoKindNoSection) {
  EXPECT_FALSE(CalcuSec());
  gSecPara.SupKind = skAfter;
  EXPECT_FALSE(CalcuSec());
}

namespace {

// A number for a fuzzed record: mostly one of the sizes a design has, else
// zero, a sign turned, a hair's breadth, a size no roadway has, or no number.
double FuzzValue(std::mt19937& gen, double typical) {
  static const double kOdd[] = {0,    -1e-9, 1e-9,     1e11,      -1e11, 1e308, -1.79e308, 1e-300,
                                HUGE_VAL, -HUGE_VAL, std::nan("")};
  std::uniform_real_distribution<double> share(0, 1);
  const double u = share(gen);
  // From 5 to 100 percent of the typical size, so this branch stays clear of zero. It takes 55
  // percent of the draws, the negative sizes 10, and the remaining 35 are shared evenly by the
  // eleven odd values.
  if (u < 0.55) return typical * (0.05 + 0.95 * share(gen));
  if (u < 0.65) return -typical * share(gen);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kOdd) - 1);
  return kOdd[pick(gen)];
}

// Covers results, not all inputs: a field such as Bz or UC may hold an odd value that the kind
// does not use. gSecPerim is read from the global, so call this before another computation.
bool FiniteSection(const TSecPara& p) {
  for (double v : {p.NetS, p.GroS, p.NetPerim, p.R1, p.R2, p.H0, p.H30, p.Af1, p.B2, p.GroZ, p.L1, p.L2l, p.L2r,
                   p.AngR, p.AngL, p.StoneH0, p.Cen1.x, p.Cen1.y, p.Cen2.x, p.Cen2.y, gSecPerim})
    if (!std::isfinite(v)) return false;
  // The corner arrays are used from index 1; element 0 is not examined.
  for (int i = 1; i <= 4; ++i)
    for (double v : {p.NetPt[i].x, p.NetPt[i].y, p.GroPt[i].x, p.GroPt[i].y})
      if (!std::isfinite(v)) return false;
  return true;
}

bool FiniteRings(const TSecPara& p, THolePara& h) {
  for (int r = 1; r <= 4; ++r) {
    // Ring 1 is stored in THolePara itself and rings 2 to 4 in members; HoleRing lets one loop
    // read them alike.
    TRingRef ring = HoleRing(h, r);
    for (int k = 1; k <= 4; ++k)
      if (!std::isfinite(p.RingPt[r][k].x) || !std::isfinite(p.RingPt[r][k].y)) return false;
    for (double v : ring.Dist)
      if (!std::isfinite(v)) return false;
    for (double v : ring.Top)
      if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

// Random records of every kind, hostile numbers among them: each computation
// either gives finite results or refuses with a message and changes nothing;
// none hangs and none leaves the numbers defined by the language.  The ring
// layout of each section computed is checked the same way.
TEST_F(SecGeomTest, RandomRecordsGiveFiniteSectionsOrARefusal) {
  testing_support::CountingDialogs boxes;
  std::mt19937 gen(20240612);
  std::uniform_int_distribution<int> kindOf(skSMC_B, skTV_C);
  const int32_t steelNumbers[] = {9, 11, 12, 18, 25, 29, 36, 7, -3, 2147483647};
  const char* const names[] = {"SU29-4", "SU29-2", "SU29-A", "TF11-3"};
  // The inputs and a size each takes in a design (Af1 in radians).
  const std::pair<double TSecPara::*, double> kFields[] = {
      {&TSecPara::H1, 5000}, {&TSecPara::B1, 6000},  {&TSecPara::H30, 3000},     {&TSecPara::Af1, 1.2},
      {&TSecPara::B2, 5000}, {&TSecPara::Dl, 500},   {&TSecPara::Dr, 500},       {&TSecPara::Az, 300},
      {&TSecPara::Bz, 100},  {&TSecPara::Bd, 1500},  {&TSecPara::TopBolt, 1500}, {&TSecPara::UC, 500},
      {&TSecPara::StoneH0, 400},
  };
  int computed = 0, refused = 0;
  for (int round = 0; round < 6000; ++round) {
    ResetSection();
    TSecPara& p = gSecPara;
    p.SupKind = static_cast<uint8_t>(kindOf(gen));
    for (const auto& [field, typical] : kFields) p.*field = FuzzValue(gen, typical);
    if (p.SupKind == skTV_A || p.SupKind == skTV_C)
      p.SetUIReal(FuzzValue(gen, 2000));
    else
      p.SetUIInt(steelNumbers[std::uniform_int_distribution<std::size_t>(0, std::size(steelNumbers) - 1)(gen)]);
    p.SetModelName(names[std::uniform_int_distribution<std::size_t>(0, std::size(names) - 1)(gen)]);
    const std::optional<int> ballast =
        gen() % 2 ? std::optional<int>(std::uniform_int_distribution<int>(-100000, 100000)(gen)) : std::nullopt;

    const TSecParaImage before = SecParaImage(p);
    const std::size_t shown = boxes.texts.size();
    if (CalcuSec(ballast)) {
      ++computed;
      EXPECT_TRUE(FiniteSection(gSecPara)) << "round " << round << ", kind " << int(p.SupKind);
      EXPECT_TRUE(gSecPara.NetS > 0 && gSecPara.GroS > 0 && gSecPerim > 0) << "round " << round;
      if (CalcuTop()) {
        EXPECT_TRUE(FiniteRings(gSecPara, gHolePara)) << "round " << round;
      }
      SetRingDefaults();
      if (CalcuTop()) {
        EXPECT_TRUE(FiniteRings(gSecPara, gHolePara)) << "round " << round;
      }
    } else {
      ++refused;
      EXPECT_EQ(SecParaImage(gSecPara), before) << "round " << round;
      ASSERT_GT(boxes.texts.size(), shown) << "round " << round << ": refused without a word";
      EXPECT_NE(boxes.texts.back().rfind("Af1_2=", 0), 0u) << "round " << round;
    }
  }
  // Both ways are taken often: the loop tests something either way.
  EXPECT_GT(computed, 250);
  EXPECT_GT(refused, 500);
}
