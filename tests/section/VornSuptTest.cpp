// The section class tree: which class draws each support kind, the layer
// dispatch of DrawLayers, and the main support's calls of the bolted and
// bare kinds.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "section/VornSupt.h"
#include "SectionFixture.h"

namespace {

// ------------------------------------------------------------ kind -> class

struct KindClass {
  const char* name;
  int kind;
  // Refers to the object that typeid yields, which lives until the program ends, so the reference
  // can't dangle.
  const std::type_info& type;
  bool steelSet;  // below tVornSec_UI, else below tVornSec_BA
  // GoogleTest finds this friend by argument lookup and prints the kind's name in a failure
  // instead of the struct's raw bytes.
  friend void PrintTo(const KindClass& c, std::ostream* os) { *os << c.name; }
};

class SectionClass : public SectionTest, public ::testing::WithParamInterface<KindClass> {};

// typeid demands the exact class, so a kind answered with a subclass of the right one fails too.
// The two casts then pin the branch: a kind must lie below exactly one of tVornSec_UI and
// tVornSec_BA.
TEST_P(SectionClass, KindMakesItsClass) {
  const KindClass& c = GetParam();
  std::unique_ptr<tGraphObj> obj(NewSectionObject(c.kind));
  ASSERT_NE(obj, nullptr);
  // typeid of a dereferenced base reference gives the dynamic type, because the class is
  // polymorphic; typeid of the pointer would only ever give the static one.
  const tGraphObj& made = *obj;
  EXPECT_EQ(typeid(made), c.type);
  EXPECT_EQ(dynamic_cast<tVornSec_UI*>(obj.get()) != nullptr, c.steelSet);
  EXPECT_EQ(dynamic_cast<tVornSec_BA*>(obj.get()) != nullptr, !c.steelSet);
}

// The kinds are written as plain numbers, not as the sk constants, so renumbering a kind fails
// here. The names become parts of test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SectionClass,
    ::testing::Values(KindClass{"SMC_B", 1, typeid(tVornSMC_B), false}, KindClass{"SMC_A", 2, typeid(tVornSMC_A), false},
                      KindClass{"SMC_U", 3, typeid(tVornSMC_U), true}, KindClass{"C3_B", 4, typeid(tVornC3_B), false},
                      KindClass{"C3_A", 5, typeid(tVornC3_A), false}, KindClass{"C3_U", 6, typeid(tVornC3_U), true},
                      KindClass{"ARC_B", 7, typeid(tVornARC_B), false}, KindClass{"ARC_A", 8, typeid(tVornARC_A), false},
                      KindClass{"TS_I", 9, typeid(tVornTS_I), true}, KindClass{"TF_I", 10, typeid(tVornTF_I), true},
                      KindClass{"TV_B", 11, typeid(tVornTV_B), false}, KindClass{"TV_A", 12, typeid(tVornTV_A), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionClassTree, KindsWithoutDrawingHaveNoClass) {
  // Both neighbours of the valid range 1 to 12, then a negative and a large value; the result is
  // null, so a caller has to test it.
  for (int kind : {0, 13, 14, -1, 255}) EXPECT_EQ(NewSectionObject(kind), nullptr) << kind;
}

TEST(SectionClassTree, BoltedArchesExtendTheirBareArchButTheUSteelArchesDoNot) {
  // One bolted arch, one U-steel arch and the bolted TV: the last extends its bare class, yet is
  // no tVornArch_BA.
  std::unique_ptr<tGraphObj> a(NewSectionObject(skC3_A)), u(NewSectionObject(skC3_U)), v(NewSectionObject(skTV_A));
  EXPECT_NE(dynamic_cast<tVornC3_B*>(a.get()), nullptr);
  EXPECT_NE(dynamic_cast<tVornArch_BA*>(a.get()), nullptr);
  EXPECT_EQ(dynamic_cast<tVornC3_B*>(u.get()), nullptr);
  EXPECT_NE(dynamic_cast<tVornArch_U*>(u.get()), nullptr);
  EXPECT_NE(dynamic_cast<tVornTV_B*>(v.get()), nullptr);
  EXPECT_EQ(dynamic_cast<tVornArch_BA*>(v.get()), nullptr);
}

// ------------------------------------------------------------ dispatch

// A device that logs the pens set; the section below logs its layers into
// the same list, so the log shows the pen reset before each layer.
class tPenLog : public tDevNone {
 public:
  explicit tPenLog(std::vector<std::string>& Log) : log_(Log) {}
  void SetPenWidth(double W) override {
    // The base call keeps the device's own pen state as it would be without the log.
    tDevNone::SetPenWidth(W);
    log_.push_back("pen " + FixText(W));
  }

 private:
  std::vector<std::string>& log_;
};

// Replaces ten layer operations by log entries and opens the rough-line fields to the tests. The
// facility layers are not overridden, so they show in the log only by their pen reset.
class tLoggedSection : public tVornTS_I {
 public:
  explicit tLoggedSection(std::vector<std::string>& Log) : log_(Log) {}
  void DrawExcavationOutline() override { log_.push_back("outline"); }
  void DrawBlastHoleLayout() override { log_.push_back("holes"); }
  void DrawMainSupport() override { log_.push_back("support"); }
  void DrawRoofMesh() override { log_.push_back("roof mesh"); }
  void DrawSideMesh() override { log_.push_back("side mesh"); }
  void DrawProps() override { log_.push_back("props"); }
  void DrawOuterDimensions() override { log_.push_back("outer dims"); }
  void DrawInnerDimensions() override { log_.push_back("inner dims"); }
  void DrawCenterLine(double X) override { log_.push_back("centre line " + FixText(X)); }
  void DrawHaunchLine(double Y) override { log_.push_back("haunch line " + FixText(Y)); }
  double RoughStep() const { return fRoughStep; }
  double RoughAmplitude() const { return fRoughAmplitude; }
  bool RoughRegular() const { return fRoughRegular; }

 private:
  std::vector<std::string>& log_;
};

class LayerDispatch : public SectionTest {
 protected:
  void SetUp() override {
    SectionTest::SetUp();
    saved_ = gCurrentDevice;
    gCurrentDevice = &device;
    gSecPara.Az = 150;
    gCenterX = -300;
    gHaunchY = 1600;
  }
  void TearDown() override {
    // The device is a member of the fixture, so the global must stop pointing at it before the
    // fixture is destroyed.
    gCurrentDevice = saved_;
    SectionTest::TearDown();
  }
  // Declared before the device and the section, which keep references to it, so it is destroyed
  // after them.
  std::vector<std::string> log;
  tPenLog device{log};
  tLoggedSection section{log};

 private:
  tDevice* saved_ = nullptr;
};

TEST_F(LayerDispatch, EveryLayerRunsInItsOrderAfterAPenReset) {
  gLayerSet = 0xFFFFFFFFu;
  section.Draw();
  // The ten layers with operations of their own, each after pen 0; the eight
  // facility layers after them reset the pen too (ditch, pipes, lamps, track,
  // hooks, junction sections, conveyor, ballast), and the pen ends at 0.
  std::vector<std::string> expected;
  for (const char* layer : {"outline", "holes", "support", "roof mesh", "side mesh", "props", "outer dims",
                            "inner dims", "centre line -300.000", "haunch line 1600.000"}) {
    expected.push_back("pen 0.000");
    expected.push_back(layer);
  }
  for (int i = 0; i < 8 + 1; ++i) expected.push_back("pen 0.000");
  EXPECT_EQ(log, expected);
  EXPECT_DOUBLE_EQ(section.RoughStep(), 50);
  EXPECT_DOUBLE_EQ(section.RoughAmplitude(), 10);
  EXPECT_FALSE(section.RoughRegular());
}

TEST_F(LayerDispatch, LayersOffAndUnusedBitsDrawNothing) {
  // No layer at all, the unused bit 16, and bits 19 to 31, which lie above the last layer.
  for (TSecLayerSet set : {0u, 1u << 16, 0xFFF80000u}) {
    log.clear();
    gLayerSet = set;
    section.DrawLayers();
    // A layer that is off still resets the pen: 18 layers and the closing reset make 19 entries.
    EXPECT_EQ(log, std::vector<std::string>(19, "pen 0.000")) << set;
  }
  EXPECT_DOUBLE_EQ(section.RoughStep(), 50) << "the rough lines are set all the same";
}

TEST_F(LayerDispatch, OnlyTheChosenLayersRun) {
  gLayerSet = (1u << slMainSupport) | (1u << slHaunchLine);
  section.Draw();
  std::vector<std::string> drawn;
  for (const std::string& s : log)
    if (s.rfind("pen", 0) != 0) drawn.push_back(s);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(drawn, (std::vector<std::string>{"support", "haunch line 1600.000"}));
}

// ---------------------------------------------------------- main support

// Logs the calls the main support makes on the kind's class.
template <class Section>
class tSupportLog : public Section {
 public:
  explicit tSupportLog(std::vector<std::string>& Log) : log_(Log) {}
  void DrawExcavationOutline() override { log_.push_back("outline"); }
  void DrawLining() override { log_.push_back("lining"); }
  void DrawBolts() override { log_.push_back("bolts"); }

 private:
  std::vector<std::string>& log_;
};

// Runs the kind's inherited DrawMainSupport on the logging subclass, so its virtual calls land in
// the log in call order.
template <class Section>
std::vector<std::string> MainSupportCalls() {
  std::vector<std::string> log;
  tSupportLog<Section> s(log);
  s.DrawMainSupport();
  return log;
}

TEST(SectionMainSupport, BareKindsDrawTheirOutlineBoltedKindsTheirLiningAndBolts) {
  using L = std::vector<std::string>;
  EXPECT_EQ(MainSupportCalls<tVornSMC_B>(), L{"outline"});
  EXPECT_EQ(MainSupportCalls<tVornC3_B>(), L{"outline"});
  EXPECT_EQ(MainSupportCalls<tVornARC_B>(), L{"outline"});
  EXPECT_EQ(MainSupportCalls<tVornTV_B>(), L{"outline"});
  EXPECT_EQ(MainSupportCalls<tVornSMC_A>(), (L{"lining", "bolts"}));
  EXPECT_EQ(MainSupportCalls<tVornC3_A>(), (L{"lining", "bolts"}));
  EXPECT_EQ(MainSupportCalls<tVornARC_A>(), (L{"lining", "bolts"}));
  // Whole vectors are compared, so order counts: this kind calls the same two operations as the
  // other bolted ones, but reversed.
  EXPECT_EQ(MainSupportCalls<tVornTV_A>(), (L{"bolts", "lining"})) << "the lining goes over the bolt heads";
}

}  // namespace
