// The section layers drawn with no design dialog at all: the section from a
// shipped model, the blast-hole rows in gHolePara and the views and
// facilities in an inputs record filled here, as the draw command fills it.
// (This file includes no dialog header.)
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kernel/VORNComm.h"
#include "platform/WorkDir.h"
#include "section/SecHoles.h"
#include "section/SecModel.h"
#include "section/VornSupt.h"
#include "support/RecordingDevice.h"
#include "SectionFixture.h"

namespace {

using testing_support::DrawOp;
using testing_support::RecordingDevice;

class LayersWithoutDialog : public SectionTest {
 protected:
  void SetUp() override {
    SectionTest::SetUp();
    platform::SetWorkDir(QUVANE_DATA_DIR);
    dev.Open();
    savedDevice_ = gCurrentDevice;
    gCurrentDevice = &dev;
    savedScale_ = {gScale, gMainScale};
    gScale = gMainScale = 1 / 50.0;
  }
  void TearDown() override {
    gCurrentDevice = savedDevice_;
    std::tie(gScale, gMainScale) = savedScale_;
    SectionTest::TearDown();
  }

  // The kind's default model, with its ring defaults laid out.
  std::unique_ptr<tGraphObj> Section(int Kind) {
    EXPECT_TRUE(ChooseSupKind(Kind).has_value());
    EXPECT_EQ(gSecPara.SupKind, Kind);
    return std::unique_ptr<tGraphObj>(NewSectionObject(Kind));
  }
  // The layers drawn as the draw command draws them.
  void Draw(tGraphObj& Section, std::initializer_list<TSecLayer> Layers) {
    gLayerSet = 0;
    for (TSecLayer l : Layers) gLayerSet |= 1u << l;
    Section.Draw();
  }

  // The holes drawn, from their numbers' places (X + 30, Y - 30).
  std::vector<std::pair<std::string, tPoint>> Holes() const {
    std::vector<std::pair<std::string, tPoint>> h;
    for (const auto& t : dev.texts)
      if (t.w == 2.5 && t.h == 2.6) h.push_back({t.text, {t.x - 30, t.y + 30}});
    return h;
  }
  bool HasSegment(tPoint From, tPoint To) const {
    return std::any_of(dev.segments.begin(), dev.segments.end(), [&](const auto& g) {
      const auto near = [](tPoint a, tPoint b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
      return (near(g.from, From) && near(g.to, To)) || (near(g.from, To) && near(g.to, From));
    });
  }

  RecordingDevice dev;

 private:
  tDevice* savedDevice_ = nullptr;
  std::pair<double, double> savedScale_;
};

// A whole layout from the records: every hole numbered in one run from the
// empty centre hole on, the counts of what was drawn left for the dialog
// (a straight roof given one hole gets both its corners), the views where
// the record's shifts put them.
TEST_F(LayersWithoutDialog, BlastHoleLayoutFromTheRecords) {
  auto s = Section(skTV_B);
  HoleRing(gHolePara, 1).Holes[sdTop] = 1;
  std::string refusal;
  ASSERT_TRUE(LayOutRings(refusal)) << refusal;
  gHolePara.CutKind = 5;  // two columns of three
  gHolePara.CutW = 500;
  gHolePara.CutH = gHolePara.CutHoleDist = 700;
  gHolePara.CutY = 1300;
  gHolePara.Deep[sdTop] = gHolePara.Deep[sdBtm] = 2000;
  gHolePara.CutDeep = 200;

  TSecDrawInputs& in = gSecDrawInputs.emplace();
  in.CentreHole = true;
  in.CentreDelay = 0;
  in.SideView = in.PlanView = true;
  in.SideViewShift = 10;
  in.PlanViewShift = -4;
  Draw(*s, {slBlastHoles});

  ASSERT_TRUE(gDrawnHoles.Drawn);
  EXPECT_EQ(gDrawnHoles.Ring[0][sdTop], 2) << "both corners of the straight roof";
  int rings = 0;
  for (const auto& ring : gDrawnHoles.Ring) rings = std::accumulate(ring.begin(), ring.end(), rings);
  const auto holes = Holes();
  ASSERT_EQ(static_cast<int>(holes.size()), 1 + 6 + rings);
  for (std::size_t i = 0; i < holes.size(); ++i) EXPECT_EQ(holes[i].first, std::to_string(i + 1));
  EXPECT_NEAR(holes[0].second.x, 0, 1e-9) << "the centre hole first";
  EXPECT_NEAR(holes[0].second.y, 1300, 1e-9);
  EXPECT_EQ(gHoleNo, static_cast<int>(holes.size()));

  const TSecPara& p = gSecPara;
  EXPECT_DOUBLE_EQ(gSideViewX, (10 + 18) * 50 + p.GroPt[1].x);
  EXPECT_DOUBLE_EQ(gPlanViewY, (-4 - 18) * 50 - p.Dr);
  // The side view's face 2000 beyond its hole bottoms, the plan view's below.
  const double face = gSideViewX + 2000, top = p.GroPt[2].y;
  EXPECT_TRUE(HasSegment({face, 0}, {face, top}));
  EXPECT_TRUE(HasSegment({p.GroPt[4].x, gPlanViewY - 2000}, {p.GroPt[1].x, gPlanViewY - 2000}));
}

// The facilities stand where the record puts them: the track right of the
// axis with its gauge and label (the section's gauge and rail type taken
// for the turnouts), the conveyor's centre line, the junction's branch
// sections on the main walls, the ballast top at its thickness.
TEST_F(LayersWithoutDialog, FacilitiesFromTheRecord) {
  auto s = Section(skSMC_A);
  TSecDrawInputs& in = gSecDrawInputs.emplace();
  in.TrackSite = 1;
  in.TrackX = 800;
  in.RailType = 18;
  in.Gauge = 900;
  in.Sleeper = 0;
  in.TrackH = 400;
  in.Ballast = gSecPara.StoneH0 = 200;  // as the draw command leaves it with the track on
  in.ConveyorX = -700;
  in.ConveyorH = 1000;
  in.MainWidth = 4000;
  in.Branch2 = {2000, 3000, 0.5, 120, 80};
  in.Branch3 = {1600, 2800, 0.75, 60, 40};
  gTrackGauge = 600;
  gRailType = 15;
  Draw(*s, {slTrack, slConveyor, slJunctionSections, slGround});

  EXPECT_EQ(gTrackGauge, 900);
  EXPECT_EQ(gRailType, 18);
  const auto label = std::find_if(dev.texts.begin(), dev.texts.end(), [](const auto& t) { return t.text == "轨中"; });
  ASSERT_NE(label, dev.texts.end());
  EXPECT_DOUBLE_EQ(label->x, 803);
  const auto dims = dev.Ops(DrawOp::OffsetDim);
  EXPECT_TRUE(std::any_of(dims.begin(), dims.end(), [](const DrawOp* d) {
    return d->args == std::vector<double>{800 + 450, 400, 800 - 450, 400, 1};
  })) << "the gauge of 900";

  EXPECT_TRUE(HasSegment({-700, -200}, {-700, 1400})) << "the conveyor's centre line";

  // Each branch from its socket up its near wall, on the main walls at
  // +-2000 (branch 3 stands its projected width in from the left one).
  std::vector<tPoint> starts;
  for (const DrawOp* m : dev.Ops(DrawOp::MoveTo)) starts.push_back({m->args[0], m->args[1]});
  const auto started = [&](tPoint P) {
    return std::any_of(starts.begin(), starts.end(), [&](tPoint q) { return std::hypot(q.x - P.x, q.y - P.y) < 1e-9; });
  };
  EXPECT_TRUE(started({2000, -120}));
  EXPECT_TRUE(started({-2000 + 1600 * 0.75, -60}));

  bool ballastTop = false;
  for (const auto& g : dev.segments) ballastTop = ballastTop || (g.from.y == 200 && g.to.y == 200);
  EXPECT_TRUE(ballastTop);
}

// Before any inputs are taken the blast-hole layout and the facilities draw
// nothing; the outline needs none.
TEST_F(LayersWithoutDialog, WithoutInputsOnlyTheSectionItselfIsDrawn) {
  auto s = Section(skC3_A);
  ASSERT_FALSE(gSecDrawInputs);
  Draw(*s, {slBlastHoles, slDitch, slTrack, slCableHooks, slConveyor, slJunctionSections, slGround});
  EXPECT_TRUE(dev.segments.empty());
  EXPECT_TRUE(dev.texts.empty());
  EXPECT_FALSE(gDrawnHoles.Drawn);
  Draw(*s, {slExcavation});
  EXPECT_FALSE(dev.segments.empty());
}

}  // namespace
