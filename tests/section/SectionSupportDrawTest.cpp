// The section's outlines, its net contour as the facilities ask for it, and
// the main support of the kinds: the bolt rows of the arches, the lining of
// the bolted right trapezoid, the U-steel sets and the I-beam set, and that
// no row of marks loops on a spacing of 0.
#include "SectionDrawFixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "kernel/VornGeom.h"
#include "section/SecGeom.h"
#include "section/VornSuptGeom.h"
#include "support/CaseNames.h"

namespace {

using section_test::Deg;

// Also logs the included angle of the arcs of a given angle.
class ArcAngleDevice : public RecordingDevice {
 public:
  void SetArcAngle(double A) override {
    angles.push_back(A);
    RecordingDevice::SetArcAngle(A);
  }
  std::vector<double> angles;
};

class SectionSupport : public SectionDrawTest {};

void ExpectPoint(const tPoint& Got, const tPoint& Want, double Tol = 1e-6) {
  EXPECT_NEAR(Got.x, Want.x, Tol);
  EXPECT_NEAR(Got.y, Want.y, Tol);
}

// ------------------------------------------------------------- outlines

// Each drawn outline is one closed path round the gross corners; kind 9 draws
// kind 10's trapezoid.
class Outline : public SectionSupport, public ::testing::WithParamInterface<int> {};

TEST_P(Outline, ClosedPathRoundTheGrossCorners) {
  auto s = Choose(GetParam());
  As(s).DrawExcavationOutline();
  const TSecPara& p = gSecPara;
  const std::vector<tPoint> starts = Points(DrawOp::MoveTo), ends = Points(DrawOp::LineTo);
  ASSERT_EQ(starts.size(), 1u);
  ExpectPoint(starts[0], p.GroPt[1]);
  ExpectPoint(ends.front(), p.GroPt[2]);
  ExpectPoint(ends[ends.size() - 2], p.GroPt[4]);
  ExpectPoint(ends.back(), p.GroPt[1]);
  ExpectPoint(ends[ends.size() - 3], p.GroPt[3]);
  EXPECT_EQ(dev.Count(DrawOp::EndPath), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Outline, ::testing::Range(1, 13), testing_support::CaseName("kind"));

TEST_F(SectionSupport, ThreeCentredOutlinePassesThroughBothJunctions) {
  auto s = Choose(skC3_B);
  As(s).DrawExcavationOutline();
  const TSecPara& p = gSecPara;
  std::vector<const DrawOp*> lines;
  for (const DrawOp& op : dev.ops)
    if (op.kind == DrawOp::LineTo) lines.push_back(&op);
  ASSERT_EQ(lines.size(), 6u);  // G2, P, Q, G3, G4 and closed
  ExpectPoint({lines[1]->args[0], lines[1]->args[1]}, Polar(p.Cen1, p.B2, p.R1 + p.GroZ));
  ExpectPoint({lines[2]->args[0], lines[2]->args[1]}, Polar(p.Cen1, kPi - p.B2, p.R1 + p.GroZ));
  // Three arcs, each tangent to the one before.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(lines[i]->mode, kSegTangentArc) << i;
  EXPECT_EQ(lines[4]->mode, kSegLine);
}

TEST_F(SectionSupport, SegmentalOutlineIsOneArcOfItsCentralAngle) {
  ArcAngleDevice d;
  d.Open();
  gCurrentDevice = &d;
  auto s = Choose(skARC_B);
  As(s).DrawExcavationOutline();
  ASSERT_EQ(d.angles.size(), 1u);
  EXPECT_DOUBLE_EQ(d.angles[0], gSecPara.Af1);
  gCurrentDevice = &dev;
}

// ------------------------------------------------------------ net contour

TEST_F(SectionSupport, SemicircularRoofOnTheAxisIsTheCrown) {
  auto s = Choose(skSMC_B);
  double y = 0, a = 0;
  As(s).RoofAt(0, y, a);
  EXPECT_DOUBLE_EQ(y, gSecPara.Cen1.y + gSecPara.R1);
  EXPECT_DOUBLE_EQ(a, kPi / 2);
}

// Up to the wall top every arch has its vertical walls; above it the walls
// lie on the arch, with the outward normal of the arc there.
TEST_F(SectionSupport, ArchWallsAndTheirArcsAboveTheWallTop) {
  for (int kind : {skSMC_B, skSMC_A, skC3_B, skC3_A, skARC_B, skARC_A}) {
    SCOPED_TRACE(kind);
    auto s = Choose(kind);
    const TSecPara& p = gSecPara;
    double xl, xr, al, ar;
    for (double y : {0.0, p.H30 / 2, p.H30}) {
      As(s).SidesAt(y, xl, xr, al, ar);
      EXPECT_DOUBLE_EQ(xl, -p.B1 / 2);
      EXPECT_DOUBLE_EQ(xr, p.B1 / 2);
      EXPECT_DOUBLE_EQ(al, kPi);
      EXPECT_DOUBLE_EQ(ar, 0);
    }
    const double y = p.H30 + 200;
    As(s).SidesAt(y, xl, xr, al, ar);
    const bool sideArc = kind == skC3_B || kind == skC3_A;
    const tPoint right = sideArc ? tPoint{-p.Cen2.x, p.Cen2.y} : p.Cen1, left = sideArc ? p.Cen2 : p.Cen1;
    const double r = sideArc ? p.R2 : p.R1;
    if (kind == skSMC_B || kind == skSMC_A || sideArc) {
      EXPECT_NEAR(Dist(tPoint{xr, y}, right), r, 1e-6);
      EXPECT_NEAR(Dist(tPoint{xl, y}, left), r, 1e-6);
      EXPECT_NEAR(ar, std::atan2(y - right.y, xr - right.x), 1e-9);
      EXPECT_NEAR(al, kPi - ar, 1e-12);
    }
  }
}

// A level roof meets no height above its walls: the walls stand there.
TEST_F(SectionSupport, LevelRoofGivesItsWallsAboveTheWallTop) {
  auto s = Choose(skTV_B, 0);  // VB3026: a level roof
  ASSERT_EQ(gSecPara.Af1, 0);
  double xl, xr, al, ar;
  As(s).SidesAt(gSecPara.H30 + 100, xl, xr, al, ar);
  EXPECT_DOUBLE_EQ(xl, -gSecPara.B1 / 2);
  EXPECT_DOUBLE_EQ(xr, gSecPara.B1 / 2);
  EXPECT_TRUE(std::isfinite(xl));
}

// The left leg of a four-piece set stands a quarter steel height higher than
// the right one: between the two leg tops the left wall is still straight.
TEST_F(SectionSupport, FourPieceSetHasItsLeftLegAQuarterSteelHeightLonger) {
  auto s = Choose(skSMC_U);  // SU36-4
  const TSecPara& p = gSecPara;
  ASSERT_EQ(p.UISec, 4);
  const TUSteelSet u = USteelSet(p);
  double xl, xr, al, ar;
  As(s).SidesAt(p.H30 - u.t / 2, xl, xr, al, ar);
  EXPECT_DOUBLE_EQ(xl, p.NetPt[4].x);
  EXPECT_GT(ar, 0) << "the right leg is on its arc";
  dynamic_cast<tVornArch_U&>(*s).DrawUSteelFrame();
  std::vector<double> legs;  // the legs' straight parts, right then left
  for (std::size_t i = 1; i < dev.ops.size(); ++i)
    if (dev.ops[i].kind == DrawOp::LineTo && dev.ops[i - 1].kind == DrawOp::MoveTo && dev.ops[i].args[1] == 0)
      legs.push_back(dev.ops[i].args[0]);
  ASSERT_GE(legs.size(), 2u);
  EXPECT_NEAR(legs.back() - p.Dl - (legs.front() - p.Dr), u.t, 1e-9);
}

// Every piece overlaps its neighbour by UC along the contour: a leg's arc
// runs UC/2 past the shoulder on its own radius, a crown piece UC/2 past it
// on the crown's.
TEST_F(SectionSupport, USteelPiecesOverlapByTheirLapOnTheirOwnRadius) {
  auto s = Choose(skC3_U);
  const TSecPara& p = gSecPara;
  ASSERT_NE(p.R1, p.R2);
  dynamic_cast<tVornArch_U&>(*s).DrawUSteelFrame();
  double legTurn = 0;
  for (const DrawOp& op : dev.ops)
    if (op.kind == DrawOp::ArcAbout) {
      legTurn = op.args[0];
      break;
    }
  EXPECT_NEAR(legTurn, p.B2 + p.UC / (2 * p.R2), 1e-12);
  const TUSteelSet u = USteelSet(p);
  const std::vector<tPoint> starts = Points(DrawOp::MoveTo);
  const tPoint crownStart = starts[2];  // after the right leg's band and flange
  EXPECT_NEAR(std::atan2(crownStart.y - u.PieceCentreY(1), crownStart.x), p.B2 - p.UC / (2 * p.R1), 1e-9);
  EXPECT_NEAR(Dist(crownStart, tPoint{0, u.PieceCentreY(1)}), u.Rc, 1e-9);
}

// --------------------------------------------------------------- bolts

// Kind 2, floor width 3000, height 2900, bolts every 800 (nine in the row):
// two on each wall at 556.19 and 1356.19, five radial ones over the arch.
class ArchBolts : public SectionSupport {
 protected:
  void SetUp() override {
    SectionSupport::SetUp();
    s = Choose(skSMC_A);
    dlg->edtB1.UserSetText("3000");
    dlg->edtH1.UserSetText("2900");
    dlg->edtBd.UserSetText("800");
    ASSERT_EQ(gSecPara.UISec, 9);
  }
  void Draw(int Bk) {
    gSecPara.Bk = static_cast<uint8_t>(Bk);
    dev.ops.clear();
    dynamic_cast<tVornSMC_A&>(*s).DrawBolts();
  }
  std::unique_ptr<tGraphObj> s;
};

TEST_F(ArchBolts, FullRowStandsOnBothWallsAndRoundTheArch) {
  Draw(1);
  const TSecPara& p = gSecPara;
  const std::vector<tPoint> from = Points(DrawOp::MoveTo), to = Points(DrawOp::LineTo);
  ASSERT_EQ(from.size(), 9u);
  const double walls[] = {556.19, 1356.19};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(from[2 * i].y, walls[i], 0.01);
    EXPECT_DOUBLE_EQ(from[2 * i].x, -1500);
    EXPECT_DOUBLE_EQ(to[2 * i].x, -1500 - p.Bz);
    EXPECT_NEAR(from[2 * i + 1].y, walls[i], 0.01);
    EXPECT_DOUBLE_EQ(to[2 * i + 1].x, 1500 + p.Bz);
  }
  const double radial[] = {151.115, 120.558, 90, 59.442, 28.885};
  for (int i = 0; i < 5; ++i) {
    const tPoint a = from[4 + i], b = to[4 + i];
    EXPECT_NEAR(Deg(std::atan2(a.y - p.Cen1.y, a.x - p.Cen1.x)), radial[i], 1e-3);
    EXPECT_NEAR(Dist(a, p.Cen1), p.R1, 1e-6);
    EXPECT_NEAR(Dist(a, b), p.Bz, 1e-6);
  }
  EXPECT_EQ(dev.PenWidths(), (std::vector<double>{0.6, 0}));
  EXPECT_DOUBLE_EQ(p.NetPerim, 2 * p.H30 + kPi * p.R1);
}

TEST_F(ArchBolts, PartialRowStrokesTheLeftHalfAndBoundsIt) {
  Draw(0);
  const TSecPara& p = gSecPara;
  // Strokes of 0.45 Bz: two on the left wall, three on the arch up to 88.2
  // degrees; then the boundary through their ends.
  std::vector<tPoint> ends;
  for (std::size_t i = 1; i < dev.ops.size(); ++i)
    if (dev.ops[i].kind == DrawOp::LineTo && dev.ops[i - 1].kind == DrawOp::MoveTo) {
      const tPoint a{dev.ops[i - 1].args[0], dev.ops[i - 1].args[1]}, b{dev.ops[i].args[0], dev.ops[i].args[1]};
      if (std::fabs(Dist(a, b) - 0.45 * p.Bz) < 1e-6) ends.push_back(b);
    }
  ASSERT_EQ(ends.size(), 5u);
  for (const tPoint& e : ends) EXPECT_LT(e.x, 1e-9) << "on the left half";
  EXPECT_NEAR(Deg(std::atan2(ends[4].y - p.Cen1.y, ends[4].x)), 90, 1e-9);
  // The boundary: two straight pieces, then tangent arcs through the ends
  // and on to the contour.
  const std::vector<tPoint> to = Points(DrawOp::LineTo);
  const std::vector<tPoint> boundary(to.end() - 7, to.end());
  EXPECT_NEAR(boundary[0].x, -1500 - 0.2 * p.Bz, 1e-9);
  EXPECT_NEAR(boundary[0].y, 556.19 - 0.6 * p.Bd, 0.01);
  for (int i = 0; i < 5; ++i) ExpectPoint(boundary[1 + i], ends[i]);
  EXPECT_NEAR(Dist(boundary[6], p.Cen1), p.R1, 1e-6);
  EXPECT_NEAR(Deg(std::atan2(boundary[6].y - p.Cen1.y, boundary[6].x)), 59.442 + Deg(0.2 * 800 / p.R1), 1e-3);
}

TEST_F(ArchBolts, NoBoltsDrawnWithTheNoneMode) {
  Draw(2);
  EXPECT_EQ(dev.Count(DrawOp::MoveTo), 0);
}

// ------------------------------------------- lining of the right trapezoid

// The default bolted right trapezoid has a lining 20 mm thick: with concrete
// it is closed and filled without a box, without concrete an open contour.
TEST_F(SectionSupport, ThinLiningOfTheBoltedTrapezoidIsFilledWithoutABox) {
  auto s = Choose(skTV_A);
  ASSERT_EQ(gSecPara.GroZ, 20);
  auto& v = dynamic_cast<tVornTV_A&>(*s);
  // The segments of the lining's own path, before any stone.
  const auto band = [this] {
    std::size_t n = 0;
    for (const DrawOp& op : dev.ops) {
      if (op.kind == DrawOp::EndPath) break;
      n += op.kind == DrawOp::LineTo;
    }
    return n;
  };
  gSecPara.Conc = true;
  v.DrawLining();  // the fixture's script allows no box
  EXPECT_GT(dev.stones, 50);
  EXPECT_EQ(band(), 3u + 5u) << "over the net contour and closed";
  dev.ops.clear();
  dev.stones = 0;
  gSecPara.Conc = false;
  v.DrawLining();
  EXPECT_EQ(dev.stones, 0);
  EXPECT_EQ(band(), 3u);
}

// ------------------------------------------------------------ I-beam set

TEST_F(SectionSupport, IBeamLegsEndAtTheirOwnSocketDepths) {
  auto s = Choose(skTF_I);
  dlg->edtDl.UserSetText("300");
  dlg->edtDr.UserSetText("150");
  As(s).DrawMainSupport();
  const TSecPara& p = gSecPara;
  const tPoint leftFoot{p.NetPt[4].x - 300 / std::tan(p.AngL), -300};
  const tPoint rightFoot{p.NetPt[1].x + 150 / std::tan(p.AngR), -150};
  const std::vector<tPoint> to = Points(DrawOp::LineTo);
  const auto reaches = [&to](tPoint q) {
    return std::any_of(to.begin(), to.end(), [&](tPoint t) { return Dist(t, q) < 1e-6; });
  };
  EXPECT_TRUE(reaches(leftFoot));
  EXPECT_TRUE(reaches(rightFoot));
  EXPECT_EQ(dev.Depth(), 0);
}

// -------------------------------------------------------- zero spacings

// A spacing of 0 advances no row: the rows are not entered (the I-beam set
// keeps its one board a row) and the drawing ends.
struct ZeroSpacing {
  const char* name;
  int kind;
  void (*zero)(TSecPara&);
  friend void PrintTo(const ZeroSpacing& c, std::ostream* os) { *os << c.name; }
};

class ZeroSpacings : public SectionSupport, public ::testing::WithParamInterface<ZeroSpacing> {};

TEST_P(ZeroSpacings, DrawNoRowAndEnd) {
  auto s = Choose(GetParam().kind);
  GetParam().zero(gSecPara);
  As(s).DrawMainSupport();
  EXPECT_TRUE(dev.finite);
  EXPECT_EQ(dev.Depth(), 0);
  EXPECT_LT(dev.ops.size(), 5000u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ZeroSpacings,
    ::testing::Values(ZeroSpacing{"ArchBolts", skSMC_A, [](TSecPara& p) { p.Bd = 0; }},
                      ZeroSpacing{"ThreeCentredBolts", skC3_A, [](TSecPara& p) { p.Bd = 0; }},
                      ZeroSpacing{"SegmentalBolts", skARC_A, [](TSecPara& p) { p.Bd = 0; }},
                      ZeroSpacing{"WallBolts", skTV_A, [](TSecPara& p) { p.Bd = 0; }},
                      ZeroSpacing{"RoofBolts", skTV_A, [](TSecPara& p) { p.TopBolt = 0; }},
                      ZeroSpacing{"USteelBoards", skC3_U, [](TSecPara& p) { p.Bd = 0; }},
                      ZeroSpacing{"IBeamBoards", skTF_I, [](TSecPara& p) { p.Bd = 0; }},
                      ZeroSpacing{"TinyBoltSpacing", skSMC_A, [](TSecPara& p) { p.Bd = 1e-6; }}),
    testing_support::CaseName());

}  // namespace
