// The section design dialog on its own (no frame dialog behind the hooks),
// over the shipped support models: its start-up, the display of each kind,
// the main page's handlers, the rigid set, the layer buttons, the delay
// spins, the ring limits and the draw command's refusals.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornPick.h"
#include "platform/Errors.h"
#include "section/SecModel.h"
#include "section/VornSupt.h"
#include "section/suprtdlg.h"
#include "support/TempDir.h"
#include "SectionFixture.h"

namespace {

using section_test::Deg;
using section_test::Rad;
using section_test::kPi;

// A device that keeps the pens and colours set, where the placement put the
// section's origin and unit, and how often it finished.
class tDrawLog : public tDevNone {
 public:
  // The first pen width set while a placement is pushed serves as a probe: Transform(0, 0) gives
  // the section's origin on the sheet, and the x distance to Transform(1, 0) gives the sheet units
  // per model unit. The base call comes first, so the device state is up to date before anything
  // is logged.
  void SetPenWidth(double W) override {
    tDevNone::SetPenWidth(W);
    pens.push_back(W);
    // The placed flag latches the first sample, so later pen changes, perhaps under a deeper
    // transform, cannot overwrite the origin and unit the tests compare.
    if (Depth() > 0 && !placed) {
      placed = true;
      origin = Transform(0, 0);
      unit = Transform(1, 0).x - origin.x;
    }
    // A layer that stops on a file error inside the placement.
    if (Depth() > 0 && failInside) throw platform::FileError(platform::FileErrorKind::NotFound, "x.dat");
  }
  void SetColor(uint8_t Index) override {
    tDevNone::SetColor(Index);
    colors.push_back(Index);
  }
  void Finish() override {
    tDevNone::Finish();
    ++finished;
  }
  // Both lists keep the order of the calls, so front() is the first setting the draw command made
  // and the size shows whether anything was set at all.
  std::vector<double> pens;
  std::vector<int> colors;
  bool placed = false;
  // Meaningful once placed is true; until then the origin and unit hold no measurement.
  tPoint origin;
  double unit = 0;
  int finished = 0;
  // The throw comes after the pen is logged and placed is set, so a test can still tell that the
  // failure happened inside the placement.
  bool failInside = false;
};

// Each test gets a fresh dialog, and the drawing globals are put back afterwards. Tests that draw
// call Framed() first; the others run with no device at all. The scripted message boxes, dialogs,
// come from the base fixture.
class SupportDlg : public SectionTest {
 protected:
  // The work directory has to be set before the form is created, because start-up already loads a
  // model catalogue from it.
  void SetUp() override {
    SectionTest::SetUp();
    platform::SetWorkDir(QUVANE_DATA_DIR);
    dlg = platform::CreateForm<TDlgSupport>();
  }
  // The dialog goes first, while the globals it works with still exist. The draw command leaves
  // its object in gCurrentObject, so that is freed here. gCurrentDevice is cleared before the
  // device is deleted, so no global is left pointing at freed memory; a test that nulled
  // gCurrentDevice itself still has its device freed through the member.
  void TearDown() override {
    dlg.reset();
    delete gCurrentObject;
    gCurrentObject = nullptr;
    if (gCurrentDevice == device) gCurrentDevice = nullptr;
    delete device;
    gFramedDevice = nullptr;
    // These globals outlive the dialog. Left alone, a frame scale or a U-steel index from one test
    // would change the start or the outcome of the next one.
    gMainScale = 0;
    gDeviceInUse = dkNone;
    gUIIndex = 1;
    SectionTest::TearDown();
  }

  // Chooses the kind (and the model of the list) as the user does.
  void Choose(int Kind, int Model = -1) {
    // Kinds count from 1 and list entries from 0, so kind 5 is entry 4. A Model of -1 leaves
    // whichever model the kind change selected. A failed ASSERT leaves this helper but not the
    // calling test.
    dlg->cboSupport.UserSelect(Kind - 1);
    ASSERT_EQ(gSecPara.SupKind, Kind);
    if (Model >= 0) dlg->cboMdl.UserSelect(Model);
  }
  // Lookup by name lets tables of control names drive the tests.
  platform::TControl& Control(const std::string& Name) {
    platform::TControl* c = dlg->FindControl(Name);
    EXPECT_NE(c, nullptr) << Name;
    return *c;
  }
  // The cast is to a reference, so a name that belongs to another control type throws
  // std::bad_cast and fails the test instead of reading a wrong object.
  std::string Text(const std::string& Name) { return dynamic_cast<platform::TEdit&>(Control(Name)).Text(); }
  std::string Caption(const std::string& Name) { return dynamic_cast<platform::TLabel&>(Control(Name)).Caption(); }
  // Goes through the user's path, so the edit's handlers react as they do to typing.
  void Type(const std::string& Name, const std::string& Text) {
    dynamic_cast<platform::TEdit&>(Control(Name)).UserSetText(Text);
  }
  // Key release is sent separately from Type because the leg relations of the rigid set are worked
  // out at that point.
  void KeyUp(platform::TEdit& Edit) { dlg->UserKeyUp(&Edit, '5'); }

  // A connected device with a frame at 1:100.
  tDrawLog& Framed() {
    // The fixture owns the device through the raw pointer, and TearDown deletes it. Call this once
    // per test, since a second call would overwrite the pointer to the first device. Both the
    // current and the framed device are set, and the scale is non-zero; the refusal tests take
    // these conditions away again one at a time.
    device = new tDrawLog;
    device->Open();
    gCurrentDevice = device;
    gFramedDevice = device;
    gMainScale = 0.01;
    return *device;
  }

  // Reset explicitly in TearDown rather than left to the destructor, so that the form is gone
  // before the globals are cleared.
  std::unique_ptr<TDlgSupport> dlg;
  tDrawLog* device = nullptr;
};

// ------------------------------------------------------------ start-up

TEST_F(SupportDlg, StartsWithTheThirdThreeCentredBoltedModelAndThreeLayers) {
  // Entry 4 is kind 5, because the list counts from 0 and the kinds from 1.
  EXPECT_EQ(dlg->cboSupport.ItemIndex(), 4);
  EXPECT_EQ(dlg->cboSupport.Items().Count(), 13);
  EXPECT_EQ(dlg->edtsupport.Text(), "三心拱锚喷支护");
  EXPECT_EQ(gSecPara.SupKind, skC3_A);
  // Entry 2 is the third model of the catalogue. The name in the list and the name held in
  // gSecPara must agree, or a save would carry a model other than the one displayed.
  EXPECT_EQ(dlg->cboMdl.ItemIndex(), 2);
  EXPECT_EQ(gSecPara.ModelName(), dlg->cboMdl.Text());
  EXPECT_EQ(dlg->edtB1.Text(), "3600");
  EXPECT_EQ(dlg->edtH1.Text(), "2800");

  // 772 is 512 + 256 + 4: three layer bits, matching the three buttons found pressed below.
  EXPECT_EQ(gLayerSet, 772u);
  for (platform::TSpeedButton* b : {&dlg->spdSupp, &dlg->spdCenL, &dlg->spdHauL}) EXPECT_TRUE(b->Down()) << b->Name();
  for (platform::TSpeedButton* b : {&dlg->spdAdum, &dlg->spdHoles, &dlg->spdDitch, &dlg->spdtrack})
    EXPECT_FALSE(b->Down()) << b->Name();
  EXPECT_TRUE(dlg->spdFram.Enabled());
  EXPECT_FALSE(dlg->spdDraw.Enabled());
  EXPECT_FALSE(dlg->spdMouse.Enabled());
  EXPECT_EQ(gHolePara.CutHoleDist, 150);
  EXPECT_EQ(gHolePara.CutH, 600);
  EXPECT_EQ(dlg->cboStyle.Text(), "15");
  EXPECT_EQ(dlg->cboDist.Text(), "600");

  // The ring defaults, edit by edit, and the spacings the layout gives them.
  EXPECT_EQ(Text("edtTopToB"), "200");
  EXPECT_EQ(Text("edtBtmToB_4"), "1100");
  EXPECT_EQ(std::to_string(gHolePara.Holes[sdTop]), Text("edtTopHoles"));
  // The edit shows the spacing rounded, while gHolePara keeps the laid-out value with its
  // fraction, so the comparison has to go through RoundText.
  EXPECT_EQ(Text("edtTopDist"), RoundText(gHolePara.Dist[sdTop]));
  EXPECT_FALSE(Control("edtTopDist").Enabled()) << "spacings are shown read-only";
  EXPECT_FALSE(dlg->imgSec_X1.Picture().empty()) << "the kind's picture";

  dlg->Show();
  EXPECT_EQ(gObjectKind, okVornSupport) << "a pick returns here";
}

// ------------------------------------------------------- ShowSecPara by kind

struct Shown {
  // One expectation about one control. A null label skips the caption check; a label that is given
  // needs a caption too, even an empty one, since the two are compared as strings.
  const char* control;
  bool visible, enabled;
  const char* label;    // the caption beside it, or nullptr
  const char* caption;  // ... that it shows
};

// A model of -1 keeps the one the kind change selects. PrintTo is found by argument-dependent
// lookup and makes the test framework print the case name instead of the raw bytes of the struct.
struct ShowCase {
  const char* name;
  int kind, model;
  std::vector<Shown> shown;
  friend void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }
};

class KindDisplay : public SupportDlg, public ::testing::WithParamInterface<ShowCase> {};

// Every case starts from the start-up kind and switches to its own, so the expectations also cover
// fields that must be hidden or relabelled after the three-centred arch. The trace names the
// control, which a failure inside the loop would not show otherwise.
TEST_P(KindDisplay, FieldsTakeTheKindsModesAndCaptions) {
  const ShowCase& c = GetParam();
  Choose(c.kind, c.model);
  for (const Shown& s : c.shown) {
    SCOPED_TRACE(s.control);
    EXPECT_EQ(Control(s.control).Visible(), s.visible);
    EXPECT_EQ(Control(s.control).Enabled(), s.enabled);
    if (s.label) {
      EXPECT_EQ(Caption(s.label), s.caption);
    }
  }
}

// The same edit serves different quantities by kind: edtAz is captioned 喷厚 for SMC_A but 型钢厚 for
// SMC_U. In this table a hidden edit goes with an empty caption, and a visible but disabled one
// shows a value that cannot be typed for that kind. TS_I appears twice because the model's beam
// inclination, not just the kind, decides which fields open. Case names become test names, so they
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindDisplay,
    ::testing::Values(
        ShowCase{"TV_A_LengthsReadOnly", skTV_A, -1,
                 {{"edtL1", true, false, "lblL1", "顶长"},
                  {"edtL2l", true, false, "lblL2l", "左墙高"},
                  {"edtL2r", true, false, "lblL2r", "右墙高"},
                  {"edtH0", true, true, "lblH0", "顶锚排距"},
                  {"edtH30", false, false, "lblH30", ""}}},
        ShowCase{"SMC_A_NoLengths", skSMC_A, -1,
                 {{"edtL1", false, false, "lblL1", ""},
                  {"edtL2l", false, false, "lblL2l", ""},
                  {"edtL2r", false, false, "lblL2r", ""},
                  {"edtAz", true, true, "lblAz", "喷厚"},
                  {"pnlConc", true, true, nullptr, nullptr}}},
        // TS40-5: a beam inclined at 5 degrees.
        ShowCase{"TS_I_InclinedBeam", skTS_I, 3,
                 {{"edtB1", true, false, nullptr, nullptr},
                  {"edtH30", true, true, "lblH30", "顶内角"},
                  {"edtR1", true, true, "lblR1", "左腿扎角"},
                  {"edtUC", true, true, "lblUc", "搭接长度"}}},
        ShowCase{"TS_I_LevelBeam", skTS_I, -1,
                 {{"edtB1", true, true, nullptr, nullptr},
                  {"edtH30", false, false, "lblH30", ""},
                  {"edtR2", true, false, "lblR2", "右腿扎角"}}},
        ShowCase{"TF_I_FirstModelTypesItsLegs", skTF_I, 0,
                 {{"edtL2l", true, true, "lblL2l", "左腿长"},
                  {"edtR1", true, true, "lblR1", "左腿扎角"},
                  {"edtAf1", true, false, "lblAf1", "顶梁倾角"},
                  {"edtL1", true, true, "lblL1", "梁长"},
                  {"edtUC", false, false, "lblUc", ""}}},
        ShowCase{"SMC_U_SteelSet", skSMC_U, -1,
                 {{"cboUI", true, true, "lblUI", "型钢号"},
                  {"edtAz", true, false, "lblAz", "型钢厚"},
                  {"edtL1", true, false, "lblL1", "梁长"},
                  {"edtR2", true, false, "lblR2", "顶梁半径"},
                  {"pnlConc", false, false, nullptr, nullptr}}},
        // A bare right trapezoid has no bolts: no bolt fields to type into.
        ShowCase{"TV_B_NoBoltFields", skTV_B, -1,
                 {{"edtH0", false, false, "lblH0", ""},
                  {"edtR1", false, false, "lblR1", ""},
                  {"edtR2", false, false, "lblR2", ""},
                  {"edtAf1", true, true, "lblAf1", "顶板倾角"},
                  {"edtBd", false, false, "lblBd", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupportDlg, USteelNumberSetsTheSteelHeight) {
  Choose(skSMC_U);
  // The starting number and height are asserted first, so the later 18 and 100 are known to come
  // from the new selection.
  ASSERT_EQ(gSecPara.UIInt(), 29);  // SU36-4
  ASSERT_EQ(gSecPara.Az, 121);
  EXPECT_EQ(dlg->cboUI.ItemIndex(), 2);
  dlg->cboUI.UserSelect(0);
  EXPECT_EQ(gSecPara.UIInt(), 18);
  EXPECT_EQ(gSecPara.Az, 100);
  // The chosen index is also kept in a global, which is why the fixture sets gUIIndex back after
  // each test.
  EXPECT_EQ(gUIIndex, 0);
  EXPECT_EQ(dlg->edtAz.Text(), "100");
}

// ------------------------------------------------------------ handlers

TEST_F(SupportDlg, ZeroBoltSpacingIsIgnoredButZeroBoltLengthIsTaken) {
  // A rejected 0 leaves the earlier spacing in force, and 700 then shows that the edit still
  // works. The length has no such filter: its 0 goes straight into gSecPara.
  const double bd = gSecPara.Bd;
  Type("edtBd", "0");
  EXPECT_EQ(gSecPara.Bd, bd);
  Type("edtBd", "700");
  EXPECT_EQ(gSecPara.Bd, 700);
  Type("edtBz", "0");
  EXPECT_EQ(gSecPara.Bz, 0);
}

TEST_F(SupportDlg, TopInnerAngleOfTheTrapezoidSetIsNotAWallHeight) {
  Choose(skTS_I, 3);
  // edtH30 holds a wall height for the arches but an angle in degrees for this set. Typing 80 must
  // store about 1.396 radians in TopBolt and must not send 80 on as a new haunch line, so the
  // haunch value and its text are remembered for comparison.
  const double haunch = gHaunchY;
  const std::string haunchText = dlg->edtHaunchY.Text();
  gSecPara.NetS = -1;  // a recompute would overwrite it
  Type("edtH30", "80");
  EXPECT_NEAR(gSecPara.TopBolt, Rad(80), 1e-12);
  EXPECT_EQ(gSecPara.NetS, -1) << "no recompute";
  EXPECT_EQ(gHaunchY, haunch);
  EXPECT_EQ(dlg->edtHaunchY.Text(), haunchText);
}

// A new inclination of the trapezoid set's beam starts its top inner angle at
// a right angle, and 顶内角 shows that angle, however the inclination came:
// typed over an angle typed before, or with a model loaded over the roof bolt
// spacing of the right trapezoid (1000 mm, read as radians).
TEST_F(SupportDlg, InclinedBeamShowsARightTopInnerAngle) {
  for (int kind : {skTS_I, skTF_I}) {
    SCOPED_TRACE(kind);
    Choose(skTV_A);
    // The model is found by name, so the test does not depend on the order of the catalogue.
    dlg->cboMdl.UserSelect(dlg->cboMdl.Items().IndexOf("VA5032"));
    // Guards the premise: TopBolt really holds a spacing in millimetres before the kind changes,
    // so a value carried over would be visible in the checks below.
    ASSERT_EQ(gSecPara.TopBolt, 1000);
    if (kind == skTS_I) {
      Choose(kind);
      dlg->cboMdl.UserSelect(dlg->cboMdl.Items().IndexOf("TS40-5"));  // a beam inclined at 5 degrees
    } else {
      // This branch reaches the inclination by typing, the other one by loading an inclined model;
      // both must end in the same right angle.
      Choose(kind, 1);
      Type("edtAf1", "4");
    }
    ASSERT_NEAR(Deg(gSecPara.Af1), kind == skTS_I ? 5 : 4, 1e-9);
    // Exact equality is intended: the angle is set to the constant itself, not converted from the
    // text 90.000.
    EXPECT_EQ(gSecPara.TopBolt, kPi / 2) << "loaded";
    EXPECT_EQ(dlg->edtH30.Text(), "90.000");
    EXPECT_EQ(Caption("lblH30"), "顶内角");

    // Moving the angle to 80 first makes the next check meaningful; otherwise the 90 left from
    // loading would pass even if the typed inclination reset nothing.
    Type("edtH30", "80");
    ASSERT_NEAR(gSecPara.TopBolt, Rad(80), 1e-12);
    Type("edtAf1", "6");
    EXPECT_EQ(gSecPara.TopBolt, kPi / 2) << "typed";
    EXPECT_EQ(dlg->edtH30.Text(), "90.000");
  }
  // A level beam keeps the angle it holds.
  Type("edtAf1", "0");
  // Runs on the kind of the last loop pass, where the inclination of 6 had just put the angle at
  // 90.
  EXPECT_EQ(gSecPara.TopBolt, kPi / 2);
}

TEST_F(SupportDlg, HaunchLineFollowsTheWallHeightOfTheArchesOnly) {
  // The arch comes first so that 1500 stands in the haunch line. If the following kind merely kept
  // the old value, the comparison with half of H1 would show it.
  Choose(skC3_B);
  Type("edtH30", "1500");
  EXPECT_EQ(gSecPara.H30, 1500);
  EXPECT_EQ(dlg->edtHaunchY.Text(), "1500");
  EXPECT_EQ(gHaunchY, 1500);
  // The right trapezoid hides the wall-height edit, empty: the haunch line
  // stays at half the height.
  Choose(skTV_B);
  EXPECT_EQ(dlg->edtH30.Text(), "");
  EXPECT_DOUBLE_EQ(gHaunchY, gSecPara.H1 / 2);
}

TEST_F(SupportDlg, TypedDecimalsComeBackAsTheIntegerShown) {
  Type("edtB1", "3650.6");
  // 3650.6 rounds to 3651, and both the edit and the parameter take the rounded value, so what is
  // displayed is what will be drawn.
  EXPECT_EQ(dlg->edtB1.Text(), "3651");
  EXPECT_EQ(gSecPara.B1, 3651);
}

// The rigid set of TF26-3 (the only model whose legs take typing) with its
// socket depths, beam and leg angle typed; the recomputes rewrite the leg
// angle from the section, so it is typed last.
class RigidSet : public SupportDlg {
 protected:
  void SetUp() override {
    SupportDlg::SetUp();
    Choose(skTF_I, 0);
    // A fatal failure here skips the test bodies, which would make no sense with a left leg that
    // cannot be typed into.
    ASSERT_TRUE(dlg->edtL2l.Enabled());
    Type("edtDl", "150");
    Type("edtDr", "250");
    Type("edtB2", "1800");
    Type("edtR1", "75");
  }
  // 2400 typed into the left leg and the key released.
  void TypeLeftLeg() {
    // The text must still read 2400 before the key release; the height, width and right leg are
    // worked out from it in KeyUp.
    dlg->edtL2l.UserSetText("2400");
    ASSERT_EQ(dlg->edtL2l.Text(), "2400");
    KeyUp(dlg->edtL2l);
  }
};

TEST_F(RigidSet, FollowsItsLeftLeg) {
  KeyUp(dlg->edtR1);
  EXPECT_EQ(dlg->edtR2.Text(), "75") << "both legs at one angle";
  TypeLeftLeg();
  // H = 2400 sin 75° - 150, B = 2H / tan 75° + 1800, right leg (H + 250) / sin 75°.
  EXPECT_EQ(dlg->edtH1.Text(), "2168");
  // 2400 sin 75° is 2318.22, so H is 2168.22, shown as 2168. B is 2 × 2168.22 / 3.732 + 1800 =
  // 2961.95, shown as 2962.
  EXPECT_EQ(dlg->edtB1.Text(), "2962");
  EXPECT_EQ(gSecPara.H1, 2168);
  EXPECT_EQ(gSecPara.B1, 2962);
  // The section recomputed from them gives the legs back.
  EXPECT_EQ(dlg->edtL2r.Text(), "2503");
  EXPECT_EQ(dlg->edtL2l.Text(), "2400");
  // The angle is now derived from the rounded sizes: arctan(2168 / 581), with 581 being half of
  // 2962 - 1800, is about 0.002° below 75. Hence a tolerance instead of equality.
  EXPECT_NEAR(Deg(gSecPara.AngL), 75, 0.05);
}

TEST_F(RigidSet, RightLegIsWrittenWithThreeDecimalsBeforeTheRecompute) {
  std::string right;
  // The right leg is written twice: first from the unrounded height, then by the recompute, which
  // leaves 2503. Only a change handler can catch the first text, and the empty() test keeps the
  // second from replacing it.
  dlg->edtL2r.OnChange = [&] {
    if (right.empty()) right = dlg->edtL2r.Text();  // the first text written
  };
  TypeLeftLeg();
  // The handler captures a local string by reference, so it is removed before that string goes out
  // of scope; the dialog itself lives on until TearDown.
  dlg->edtL2r.OnChange = nullptr;
  // (2168.222 + 250) / sin 75° = 2503.528, taken from the height before it is rounded to 2168.
  EXPECT_EQ(right, "2503.528");
}

TEST_F(SupportDlg, KeyUpCopiesLegAnglesOnlyForTheRigidSet) {
  // No kind is chosen here: the start-up kind 5 is exactly the case to test.
  Type("edtR1", "70");
  KeyUp(dlg->edtR1);
  EXPECT_NE(dlg->edtR2.Text(), "70") << "kind 5 has no legs";
}

// ------------------------------------------------------------ layers

TEST_F(SupportDlg, BlastHoleLayoutKeepsTheOutlineOnlyAndLeavesThePanels) {
  dlg->spdDitch.UserClick();
  ASSERT_TRUE(dlg->pnlDitch.Enabled());
  ASSERT_TRUE(LayerIsOn(slDitch));
  dlg->spdHoles.UserClick();
  // 3 is the outline's bit 1 plus the holes' bit 2. The start-up layers and the ditch are dropped,
  // while the outline, off at start-up, is switched on.
  EXPECT_EQ(gLayerSet, 3u);
  EXPECT_TRUE(dlg->spdAdum.Down());
  for (platform::TSpeedButton* b : {&dlg->spdSupp, &dlg->spdCenL, &dlg->spdHauL, &dlg->spdDitch})
    EXPECT_FALSE(b->Down()) << b->Name();
  EXPECT_TRUE(dlg->pnlDitch.Enabled()) << "raising a button does not run its action";
}

TEST_F(SupportDlg, TrackLaysBallast) {
  dlg->spdtrack.UserClick();
  // The difference from 772 is 18432, which is 16384 + 2048: two bits set by one click, because
  // the track brings its ballast along.
  EXPECT_EQ(gLayerSet, 19204u);  // 772 + track + ballast
  EXPECT_EQ(dlg->edtStoneH.Text(), "200");
  EXPECT_EQ(dlg->edtStoneH0.Text(), "200");
  EXPECT_EQ(gSecPara.StoneH0, 200);
  EXPECT_TRUE(dlg->spdGround.Down());
  EXPECT_TRUE(dlg->pnlGround.Enabled());
  EXPECT_TRUE(dlg->pnlTrack.Enabled());
  // The second click checks the way back for the track alone: layer off, panel disabled and its
  // text greyed.
  dlg->spdtrack.UserClick();
  EXPECT_FALSE(LayerIsOn(slTrack));
  EXPECT_FALSE(dlg->pnlTrack.Enabled());
  EXPECT_EQ(dlg->pnlTrack.FontColor(), platform::clGray);
}

TEST_F(SupportDlg, JunctionSectionsTakeTheHoleLayoutsPlace) {
  dlg->spdHoles.UserClick();
  dlg->spdJCDDM.UserClick();
  EXPECT_FALSE(dlg->spdHoles.Down());
  // 262145 is 262144 + 1. The holes' bit 2 must be gone, since the two layouts exclude each other.
  EXPECT_EQ(gLayerSet, 262145u) << "the junction sections and the outline, without the holes";
  dlg->spdJCDDM.UserClick();
  EXPECT_FALSE(LayerIsOn(slJunctionSections));
  EXPECT_EQ(dlg->pnlJCDDM2.FontColor(), platform::clGray);
}

TEST_F(SupportDlg, FacilityInputsFollowTheirChoices) {
  // The site choice decides whether the second distance edit is needed, and it renames the first
  // edit to suit.
  dlg->rdoTrackSite.UserSelect(2);
  EXPECT_TRUE(dlg->edtTrackDS.Visible());
  EXPECT_EQ(dlg->lblTrackX.Caption(), "左轨距中线");
  dlg->rdoTrackSite.UserSelect(1);
  EXPECT_FALSE(dlg->edtTrackDS.Visible());
  EXPECT_EQ(dlg->lblTrackX.Caption(), "轨道距中线");

  Type("edtStoneH", "150");
  EXPECT_EQ(dlg->edtStoneH0.Text(), "150");
  EXPECT_EQ(gSecPara.StoneH0, 150);
  // Some quantities have an edit in both the main page and a junction panel. The copying is
  // checked from the panel to the main page with Dr, and from the main page to a panel with Dl.
  Type("edtDr21", "330");
  EXPECT_EQ(dlg->edtDr.Text(), "330");
  EXPECT_EQ(gSecPara.Dr, 330);
  Type("edtDl", "270");
  EXPECT_EQ(Text("edtDl31"), "270");

  dlg->rdoTransShape.UserSelect(3);
  EXPECT_FALSE(dlg->imgTrans.Picture().empty());
}

// ----------------------------------------------------- spins and limits

TEST_F(SupportDlg, DelaySpinsTakeTheLegendColourOfTheirNumber) {
  // The colour is compared with the legend spin spnSeg5 as well as with the number, so the rings
  // and the legend cannot drift apart.
  auto& top2 = dynamic_cast<platform::TSpinEdit&>(Control("spnSegTop_2"));
  top2.UserSetText("5");
  EXPECT_EQ(top2.Color(), dlg->spnSeg5.Color());
  EXPECT_EQ(top2.Color(), 0x008080u) << "teal";
  EXPECT_EQ(top2.FontColor(), platform::clWhite) << "legible on the teal";
  // The colour is remembered because a number without a legend entry is accepted as a value but
  // leaves the spin as it was.
  const platform::TColor before = dlg->spnSegBtm_0.Color();
  dlg->spnSegBtm_0.UserSetText("6");
  EXPECT_EQ(dlg->spnSegBtm_0.Value(), 6);
  EXPECT_EQ(dlg->spnSegBtm_0.Color(), before) << "6 has no colour";
  auto& btm4 = dynamic_cast<platform::TSpinEdit&>(Control("spnSegBtm_4"));
  btm4.UserSetText("3");
  EXPECT_EQ(btm4.Color(), platform::clBlue) << "every ring's floor spin too";
  EXPECT_EQ(btm4.FontColor(), platform::clWhite) << "legible on the blue";
  // Comes after the blue with white text, so it proves that the font colour is switched back as
  // well as forth.
  btm4.UserSetText("0");
  EXPECT_EQ(btm4.FontColor(), platform::clBlack) << "legible on the grey";
}

TEST_F(SupportDlg, ChargedCentreHoleIsCaptionedAndPutDown) {
  // A delay above zero means the centre hole is charged, so the button is pressed and its caption
  // changes from 空眼 to 炮眼. Returning to 0 brings the first caption back.
  dlg->spnCut00.UserSetText("2");
  EXPECT_TRUE(dlg->spdCut00.Down());
  EXPECT_EQ(dlg->spdCut00.Caption(), "加槽心炮眼");
  EXPECT_EQ(dlg->spnCut00.Color(), dlg->spnSeg2.Color());
  dlg->spnCut00.UserSetText("0");
  EXPECT_EQ(dlg->spdCut00.Caption(), "加槽心空眼");
}

// A new size of the section moves the rings at once: the spacings shown and
// held for the save are those a ring edit would lay out on the new size.
TEST_F(SupportDlg, RingSpacingsFollowTheSectionsSize) {
  struct Case {
    const char* edit;
    const char* value;
    THoleSide moved;  // a side whose spacing the new size changes
  };
  // Collects the spacing texts of four sides in each of four rings, 16 in all, so one comparison
  // covers the complete layout.
  const auto shown = [this] {
    std::vector<std::string> texts;
    for (int r = 1; r <= 4; ++r)
      for (int s = sdTop; s <= sdBtm; ++s) texts.push_back(dlg->Rings(r)[s].Dist.Text());
    return texts;
  };
  for (const Case& c : {Case{"edtB1", "4200", sdBtm}, Case{"edtH1", "3400", sdTop}, Case{"edtH30", "1500", sdRt}}) {
    SCOPED_TRACE(c.edit);
    // Choosing the kind again reloads the model's sizes, so the change made by one case does not
    // carry over into the next.
    Choose(skC3_A, 2);
    const std::string before = dlg->Ring1[c.moved].Dist.Text();
    Type(c.edit, c.value);
    EXPECT_NE(dlg->Ring1[c.moved].Dist.Text(), before);
    const std::vector<std::string> afterSize = shown();
    // A copy, not a reference, because CalcuTop writes to the global.
    const THolePara held = gHolePara;
    // If the size edit has already laid the rings out, doing it again must change nothing, neither
    // the texts shown nor the parameters held.
    ASSERT_TRUE(dlg->CalcuTop());  // as a ring edit lays them out
    EXPECT_EQ(shown(), afterSize);
    EXPECT_EQ(HoleParaImage(gHolePara), HoleParaImage(held));
  }
  // The floor of ring 1 on the width 4200 (support 100 thick, 200 inside
  // it): 12 holes from corner to corner.
  Choose(skC3_A, 2);
  ASSERT_EQ(dlg->Ring1[sdBtm].Holes.Text(), "12");
  Type("edtB1", "4200");
  // 12 holes leave 11 gaps: 4000 / 11 = 363.6, displayed as a whole number.
  EXPECT_EQ(dlg->Ring1[sdBtm].Dist.Text(), RoundText((4200 + 2 * 100 - 2 * 200) / 11.0));
}

TEST_F(SupportDlg, RingDistancesRecomputeWithinTheirLimits) {
  const std::string topDist = Text("edtTopDist");
  Type("edtTopToB", "15");  // ring 1 keeps 20 mm at least
  // The rejected 15 stays in the edit, but the parameter keeps 200 and no spacing is recomputed.
  EXPECT_EQ(gHolePara.ToB[sdTop], 200);
  EXPECT_EQ(Text("edtTopDist"), topDist);
  const std::string topDist3 = Text("edtTopDist_3");
  Type("edtTopToB_3", "15");  // ring 3 takes any distance from 0
  EXPECT_EQ(gHolePara.Ring3.ToB[sdTop], 15);
  EXPECT_NE(Text("edtTopDist_3"), topDist3);
  // The 20 mm limit guards only the recompute that ring 1's own edit starts. Once another ring's
  // edit starts one, the 15 still standing in edtTopToB is read as well.
  EXPECT_EQ(gHolePara.ToB[sdTop], 15) << "every ring edit is read";
}

TEST_F(SupportDlg, NoRingButtonsClearTheirRing) {
  dlg->spdProf_3.UserClick();
  for (const char* n : {"edtTopHoles_3", "edtLtHoles_3", "edtRtHoles_3", "edtBtmHoles_3"}) EXPECT_EQ(Text(n), "0") << n;
  EXPECT_EQ(gHolePara.Ring3.Holes, (std::array<int32_t, 4>{0, 0, 0, 0}));
  // The neighbouring ring is checked so that a button clearing more than its own ring would fail
  // here.
  EXPECT_NE(gHolePara.Ring2.Holes[sdTop], 0);
}

TEST_F(SupportDlg, CutPatternsSetTheirDefaultsAndTurnTheHoleLayoutOn) {
  // Buttons count from 1 and patterns from 0, so spdCut1 gives CutKind 0 and spdCut8 gives 7.
  dlg->spdCut1.UserClick();  // pattern 0: one row of holes
  EXPECT_TRUE(dlg->spdHoles.Down());
  EXPECT_TRUE(LayerIsOn(slBlastHoles));
  EXPECT_EQ(dlg->lblCutH.Caption(), "眼距");
  EXPECT_EQ(dlg->edtCutW.Text(), "1200");
  EXPECT_FALSE(dlg->edtVerSpace.Visible());
  EXPECT_FALSE(dlg->edtTopVerAng.Visible());
  EXPECT_EQ(gHolePara.CutKind, 0);
  // Start-up has 150 here, so the 200 shows that choosing a pattern writes its own defaults into
  // the parameters and not just into the edits.
  EXPECT_EQ(gHolePara.CutHoleDist, 200);
  EXPECT_EQ(dlg->edtHorAng.Text(), "90.000") << "parallel holes: the bottom as wide as the cut";

  dlg->spdCut8.UserClick();  // pattern 7
  EXPECT_EQ(dlg->lblCutH.Caption(), "槽高");
  EXPECT_EQ(dlg->edtCutH.Text(), "800");
  EXPECT_EQ(dlg->edtVerSpace.Text(), "800");
  EXPECT_TRUE(dlg->edtVerSpace.Enabled());
  EXPECT_EQ(gHolePara.CutKind, 7);
  // A narrower bottom angles the holes: arctan(depth / half the difference).
  Type("edtHorSpace", "200");
  // Half the difference between cut and bottom is 100, so the cut is 400 wide over a bottom of
  // 200. With the depth of 2200 the angle is arctan 22, about 87.397°.
  EXPECT_EQ(dlg->edtHorAng.Text(), FixText(Deg(std::atan(2200.0 / 100))));
}

// ------------------------------------------------------------ kind change

TEST(SupportDlgFiles, KindWithoutItsCatalogueLeavesTheDialogAsItWas) {
  testing_support::ScriptedDialogs dialogs;
  testing_support::TempDir dir;
  // Just this one catalogue is provided, so start-up with the three-centred arch succeeds and a
  // change to the first kind fails on its missing file.
  std::filesystem::copy_file(std::string(QUVANE_DATA_DIR) + "/C3_A.mdl", dir.file("C3_A.mdl"));
  platform::SetWorkDir(dir.path());
  // This test runs without the fixture, so it clears the shared parameters itself, both here and
  // at the end.
  gSecPara = {};
  auto dlg = platform::CreateForm<TDlgSupport>();
  // No pictures in the folder: blank, and no box about them.
  EXPECT_TRUE(dlg->imgSec_X1.Picture().empty());
  ASSERT_EQ(gSecPara.SupKind, skC3_A);
  const std::vector<std::string> models = dlg->cboMdl.Items().list();
  const std::string shown = dlg->edtB1.Text();

  dialogs.expectAny();  // the file error of SMC_B.mdl
  dlg->cboSupport.UserSelect(0);
  // The combo box has already moved when loading fails, so it has to be set back along with the
  // name, the model list and the parameters.
  EXPECT_EQ(dlg->cboSupport.ItemIndex(), skC3_A - 1);
  EXPECT_EQ(dlg->edtsupport.Text(), "三心拱锚喷支护");
  EXPECT_EQ(dlg->cboMdl.Items().list(), models);
  EXPECT_EQ(gSecPara.SupKind, skC3_A);
  EXPECT_EQ(dlg->edtB1.Text(), shown);
  // The form is destroyed while its work directory is still set; the temporary folder itself goes
  // when the test scope ends.
  dlg.reset();
  platform::SetWorkDir({});
  gSecPara = {};
}

// ------------------------------------------------------------ drawing

class DrawKind : public SupportDlg, public ::testing::WithParamInterface<int> {};

TEST_P(DrawKind, DrawsTheKindsClassAtTheInsertionPointAndScale) {
  const int kind = GetParam();
  // Each kind draws with its default model, so this covers the choice of class and the placement,
  // not the individual models.
  Choose(kind);
  tDrawLog& dev = Framed();
  dlg->Show();
  gCurrentObject = new tGraphObj;  // the frame's object, replaced
  dlg->spdDraw.Click();
  EXPECT_FALSE(dlg->Visible());
  ASSERT_NE(gCurrentObject, nullptr);
  std::unique_ptr<tGraphObj> expected(NewSectionObject(kind));
  // typeid on a reference to a polymorphic object yields the dynamic type. Naming the object first
  // keeps the operand free of the smart pointer's operator call, which some compilers warn about.
  const tGraphObj& expectedObject = *expected;
  EXPECT_EQ(typeid(*gCurrentObject), typeid(expectedObject));
  // Colour 7 and pen 0.2, then the placement at 1:50 on a 1:100 sheet.
  ASSERT_FALSE(dev.colors.empty());
  EXPECT_EQ(dev.colors.front(), 7);
  ASSERT_FALSE(dev.pens.empty());
  EXPECT_DOUBLE_EQ(dev.pens.front(), 0.2);
  ASSERT_TRUE(dev.placed);
  EXPECT_DOUBLE_EQ(dev.origin.x, 4200);
  EXPECT_DOUBLE_EQ(dev.origin.y, 6500);
  // 0.02 / 0.01 = 2: one millimetre of the section takes two units on a sheet framed at 1:100. The
  // zero depth checked next shows that the placement was popped again.
  EXPECT_DOUBLE_EQ(dev.unit, 2);
  EXPECT_EQ(dev.Depth(), 0);
  EXPECT_DOUBLE_EQ(gScale, 0.02);
  EXPECT_EQ(dev.finished, 0) << "no device kind to finish";
}

// The range is half open, so it runs over kinds 1 to 12, one fewer than the 13 entries of the
// list.
INSTANTIATE_TEST_SUITE_P(Kinds, DrawKind, ::testing::Range(1, 13),
                         [](const auto& info) { return std::string(gSupKindCode[info.param]); });

// Declared ahead because the two types need each other: a Refusal holds a function taking a
// DrawRefusal, and DrawRefusal takes Refusal as its parameter type.
class DrawRefusal;

struct Refusal {
  const char* name;
  // A plain function pointer is enough, because the lambdas in the table capture nothing and work
  // through their argument.
  void (*arrange)(DrawRefusal&);
  const char* message;  // the one box
  friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

class DrawRefusal : public SupportDlg, public ::testing::WithParamInterface<Refusal> {
 public:
  // The lambdas are outside the class and cannot reach the protected members of the fixture, so
  // these two functions open what they need.
  TDlgSupport& Dlg() { return *dlg; }
  void ChooseKind(int Kind) { Choose(Kind); }
};

TEST_P(DrawRefusal, OneMessageAndNothingDrawn) {
  const Refusal& c = GetParam();
  Framed();
  // Runs after Framed(), so a case can take away one condition, such as the device or the frame
  // scale, while the rest stays valid.
  c.arrange(*this);
  dlg->Show();
  tGraphObj* old = gCurrentObject = new tGraphObj;
  // Counted just before the click, so that pens set earlier do not matter. Together with the
  // unchanged object pointer it shows that the checks run before any drawing starts.
  const std::size_t pens = device->pens.size();
  dialogs.expect(c.message);
  dlg->spdDraw.Click();
  dialogs.verifyDone();
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(gCurrentObject, old) << "the drawing object is left alone";
  EXPECT_EQ(device->Depth(), 0);
  EXPECT_EQ(device->pens.size(), pens) << "nothing set on the device";
  EXPECT_TRUE(dlg->Visible()) << "the dialog stays for the correction";
}

// Each case breaks one condition and expects the message for it, with the offending value quoted
// where there is one. ZeroBoltSpacing writes to gSecPara directly because the edit ignores a typed
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawRefusal,
    ::testing::Values(
        Refusal{"NoDevice", [](DrawRefusal&) { gCurrentDevice = nullptr; },
                "没有联接绘图设备，请先联接设备并绘制图框，再绘制巷道断面！"},
        Refusal{"NoFrame", [](DrawRefusal&) { gMainScale = 0; }, "尚未绘制图框，请先绘制图框，再绘制巷道断面！"},
        Refusal{"ZeroDenominator", [](DrawRefusal& t) { t.Dlg().edtTwS02.UserSetText("0"); }, "比例后项应为正整数：0"},
        Refusal{"ScaleNotANumber", [](DrawRefusal& t) { t.Dlg().edtTwS01.UserSetText("1.5"); },
                "比例前项应为正整数：1.5"},
        Refusal{"ScaleOfTheFrameDialog", [](DrawRefusal& t) { t.Dlg().edtTwS02.setText("x"); t.Dlg().edtTwS02.Accept(); },
                "比例设置有错!重新输入"},
        Refusal{"CableBolts",
                [](DrawRefusal& t) {
                  t.ChooseKind(skTV_A);
                  t.ChooseKind(skTV_C);
                },
                "锚索(网)支护没有断面图，不能绘图！请选择其它支护方式。"},
        Refusal{"ZeroBoltSpacing", [](DrawRefusal&) { gSecPara.Bd = 0; }, "锚杆排距必须大于0，不能绘图：0.000"},
        Refusal{"NegativeBoardSpacing",
                [](DrawRefusal& t) {
                  t.ChooseKind(skTF_I);
                  t.Dlg().edtBd.UserSetText("-300");
                },
                "背板间距(mm)应为正整数：-300"},
        Refusal{"ZeroRoofBoltSpacing",
                [](DrawRefusal& t) {
                  t.ChooseKind(skTV_A);
                  // Set after the kind is chosen, since choosing loads a model over the field. For
                  // this kind TopBolt is a bolt spacing, not an angle.
                  gSecPara.TopBolt = 0;
                },
                "顶锚排距必须大于0，不能绘图：0.000"},
        Refusal{"SixPieceUSteelSet",
                [](DrawRefusal& t) {
                  t.ChooseKind(skSMC_U);
                  t.Dlg().edtUISec.UserSetText("6");
                },
                "U型钢支架应为3到5节，不能绘图：6节"},
        Refusal{"NegativeRingCount", [](DrawRefusal& t) { t.Dlg().Ring2[sdLt].Holes.UserSetText("-1"); },
                "二圈左帮眼数不能为负数：-1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupportDlg, RingValuesOutsideTheEditLimitsAreDrawnAsTyped) {
  Framed();
  Type("edtTopToB", "15");  // below the 20 mm the edit recomputes from
  // Confirms that typing 15 did not reach the parameter, so the 15 found after the click can only
  // come from the draw command reading the edits.
  ASSERT_EQ(gHolePara.ToB[sdTop], 200);
  dlg->spdDraw.Click();
  EXPECT_EQ(gHolePara.ToB[sdTop], 15) << "the drawing lays the rings out from the edits";
  EXPECT_TRUE(dialogs.shown().empty());
}

// The draw command takes the layout's rows from the edits only when it draws
// the layout (a saved design keeps its rows otherwise), the side view's wall
// spacing as its edit shows it, and shows the counts drawn afterwards.
TEST_F(SupportDlg, DrawCommandTakesTheHoleRowsWithTheLayoutAndShowsItsCounts) {
  Choose(skTV_B);
  Framed();
  Type("edtTopDeep", "2400");
  Type("edtTopHoles", "1");  // a straight roof: drawn in both corners
  Type("edtRtHoles", "7");   // a spacing of a fraction of a millimetre
  // The fractional spacing is kept for the end of the test; the ASSERT makes sure there is a
  // fraction to lose, otherwise the rounding check would prove nothing.
  const double laid = gHolePara.Dist[sdRt];
  ASSERT_NE(laid, std::round(laid));
  dlg->CheckBox2.setChecked(true);
  // Typing a depth does not store it. The old value is remembered to tell the first draw, which
  // must leave it, from the second, which must take it.
  const int deep = gHolePara.Deep[sdTop];
  ASSERT_NE(deep, 2400);
  dlg->spdDraw.Click();
  EXPECT_EQ(gHolePara.Deep[sdTop], deep) << "no layout drawn, no rows taken";
  EXPECT_EQ(Text("edtTopHoles"), "1");
  // The draw command leaves the inputs it used in this global, which lets the test see that the
  // side view was requested.
  ASSERT_TRUE(gSecDrawInputs);
  EXPECT_TRUE(gSecDrawInputs->SideView);

  // The same edits are drawn a second time with the hole layer on, so the layer is what makes the
  // difference in the results.
  dlg->spdHoles.UserClick();
  ASSERT_TRUE(LayerIsOn(slBlastHoles));
  dlg->spdDraw.Click();
  EXPECT_EQ(gHolePara.Deep[sdTop], 2400);
  // One hole typed for a straight roof becomes two, one in each corner, and both the edit and the
  // parameter report the number drawn.
  EXPECT_EQ(Text("edtTopHoles"), "2");
  EXPECT_EQ(gHolePara.Holes[sdTop], 2) << "the count shown is laid out again";
  // Laid out again for the new roof count, the wall keeps the spacing the
  // side view drew with: its edit's whole millimetres.
  EXPECT_EQ(Text("edtRtDist"), RoundText(laid));
  EXPECT_DOUBLE_EQ(gHolePara.Dist[sdRt], std::round(laid));
}

// Every control the drawing's inputs come from, set to a value of its own
// and read back from the one field it goes to (so two fields read from the
// same control, or swapped, show).
TEST_F(SupportDlg, DrawingInputsTakeEachControlIntoItsField) {
  using In = const TSecDrawInputs&;
  // Pairs a setter with a reader for the same quantity. Flags and integers are converted to double
  // so that one column of expected values serves them all.
  struct Row {
    const char* control;
    void (*set)(TDlgSupport&);
    double (*field)(In);
    double expected;
  };
  const Row rows[] = {
      {"spdCut00", [](TDlgSupport& d) { d.spdCut00.setDown(true); }, [](In i) { return double(i.CentreHole); }, 1},
      {"spnCut00", [](TDlgSupport& d) { d.spnCut00.setValue(3); }, [](In i) { return double(i.CentreDelay); }, 3},
      {"CheckBox2", [](TDlgSupport& d) { d.CheckBox2.setChecked(true); }, [](In i) { return double(i.SideView); }, 1},
      {"CheckBox3", [](TDlgSupport& d) { d.CheckBox3.setChecked(true); }, [](In i) { return double(i.PlanView); }, 1},
      {"spnLeftLook", [](TDlgSupport& d) { d.spnLeftLook.setValue(5); }, [](In i) { return double(i.SideViewShift); }, 5},
      {"spnOverLook", [](TDlgSupport& d) { d.spnOverLook.setValue(-6); }, [](In i) { return double(i.PlanViewShift); },
       -6},
      {"rdoDitchSite", [](TDlgSupport& d) { d.rdoDitchSite.UserSelect(1); }, [](In i) { return double(i.DitchSite); }, 1},
      {"rdoDitchShape", [](TDlgSupport& d) { d.rdoDitchShape.UserSelect(2); }, [](In i) { return double(i.DitchShape); },
       2},
      {"edtDitchX", [](TDlgSupport& d) { d.edtDitchX.UserSetText("11"); }, [](In i) { return double(i.DitchX); }, 11},
      {"edtDitchY", [](TDlgSupport& d) { d.edtDitchY.UserSetText("12"); }, [](In i) { return double(i.DitchY); }, 12},
      {"edtDitchH", [](TDlgSupport& d) { d.edtDitchH.UserSetText("13"); }, [](In i) { return double(i.DitchH); }, 13},
      {"edtDitchW", [](TDlgSupport& d) { d.edtDitchW.UserSetText("14"); }, [](In i) { return double(i.DitchW); }, 14},
      {"cboStyle", [](TDlgSupport& d) { d.cboStyle.setItemIndex(1); }, [](In i) { return double(i.RailType); }, 18},
      {"cboDist", [](TDlgSupport& d) { d.cboDist.setItemIndex(1); }, [](In i) { return double(i.Gauge); }, 900},
      {"rdoTrackSite", [](TDlgSupport& d) { d.rdoTrackSite.UserSelect(2); }, [](In i) { return double(i.TrackSite); }, 2},
      {"edtTrackX", [](TDlgSupport& d) { d.edtTrackX.UserSetText("21.5"); }, [](In i) { return i.TrackX; }, 21.5},
      {"edtTrackDS", [](TDlgSupport& d) { d.edtTrackDS.UserSetText("22.5"); }, [](In i) { return i.TrackDS; }, 22.5},
      {"rdoTrackCrosstie", [](TDlgSupport& d) { d.rdoTrackCrosstie.UserSelect(0); },
       [](In i) { return double(i.Sleeper); }, 0},
      {"edtTrackH", [](TDlgSupport& d) { d.edtTrackH.UserSetText("23.5"); }, [](In i) { return i.TrackH; }, 23.5},
      {"edtTrackCarH", [](TDlgSupport& d) { d.edtTrackCarH.UserSetText("24.5"); }, [](In i) { return i.CarH; }, 24.5},
      {"edtTrackCarW", [](TDlgSupport& d) { d.edtTrackCarW.UserSetText("25.5"); }, [](In i) { return i.CarW; }, 25.5},
      {"edtTrackWireH", [](TDlgSupport& d) { d.edtTrackWireH.UserSetText("26.5"); }, [](In i) { return i.WireH; },
       26.5},
      {"edtStoneH0", [](TDlgSupport& d) { d.edtStoneH0.UserSetText("270"); }, [](In i) { return i.Ballast; }, 270},
      {"chkConc", [](TDlgSupport& d) { d.chkConc.setChecked(true); }, [](In i) { return double(i.Concrete); }, 1},
      {"rdoHookSite", [](TDlgSupport& d) { d.rdoHookSite.UserSelect(0); }, [](In i) { return double(i.HookSite); }, 0},
      {"edtHookY", [](TDlgSupport& d) { d.edtHookY.UserSetText("31.5"); }, [](In i) { return i.HookY; }, 31.5},
      {"spnHookCount", [](TDlgSupport& d) { d.spnHookCount.setValue(7); }, [](In i) { return double(i.HookCount); }, 7},
      {"edtHook2R", [](TDlgSupport& d) { d.edtHook2R.UserSetText("32.5"); }, [](In i) { return i.HookD; }, 32.5},
      {"rdoTransShape", [](TDlgSupport& d) { d.rdoTransShape.UserSelect(3); },
       [](In i) { return double(i.ConveyorShape); }, 3},
      {"edtTransX", [](TDlgSupport& d) { d.edtTransX.UserSetText("41.5"); }, [](In i) { return i.ConveyorX; }, 41.5},
      {"edtTransW", [](TDlgSupport& d) { d.edtTransW.UserSetText("42.5"); }, [](In i) { return i.ConveyorW; }, 42.5},
      {"edtTransH", [](TDlgSupport& d) { d.edtTransH.UserSetText("43.5"); }, [](In i) { return i.ConveyorH; }, 43.5},
      {"edtB1", [](TDlgSupport& d) { d.edtB1.UserSetText("3700"); }, [](In i) { return i.MainWidth; }, 3700},
      {"edtB21", [](TDlgSupport& d) { d.pnlJCDDM2.edtB.UserSetText("2100"); }, [](In i) { return i.Branch2.B; }, 2100},
      {"edtWholeH21", [](TDlgSupport& d) { d.pnlJCDDM2.edtWholeH.UserSetText("2200"); },
       [](In i) { return i.Branch2.WholeH; }, 2200},
      {"edtCosB2", [](TDlgSupport& d) { d.pnlJCDDM2.edtCosB.UserSetText("0.25"); }, [](In i) { return i.Branch2.CosB; },
       0.25},
      {"edtDr21", [](TDlgSupport& d) { d.pnlJCDDM2.edtDr.UserSetText("230"); }, [](In i) { return i.Branch2.Dr; }, 230},
      {"edtDL21", [](TDlgSupport& d) { d.pnlJCDDM2.edtDl.UserSetText("240"); }, [](In i) { return i.Branch2.Dl; }, 240},
      {"edtB31", [](TDlgSupport& d) { d.pnlJCDDM3.edtB.UserSetText("3100"); }, [](In i) { return i.Branch3.B; }, 3100},
      {"edtWholeH31", [](TDlgSupport& d) { d.pnlJCDDM3.edtWholeH.UserSetText("3200"); },
       [](In i) { return i.Branch3.WholeH; }, 3200},
      {"edtCosB3", [](TDlgSupport& d) { d.pnlJCDDM3.edtCosB.UserSetText("0.35"); }, [](In i) { return i.Branch3.CosB; },
       0.35},
      {"edtDr31", [](TDlgSupport& d) { d.pnlJCDDM3.edtDr.UserSetText("330"); }, [](In i) { return i.Branch3.Dr; }, 330},
      {"edtDl31", [](TDlgSupport& d) { d.pnlJCDDM3.edtDl.UserSetText("340"); }, [](In i) { return i.Branch3.Dl; }, 340},
  };
  // All the controls are set before anything is read. Typing into some edits copies into others,
  // as edtDr21 does into edtDr and edtDl into edtDl31, so the order of the rows matters when one
  // is added.
  for (const Row& r : rows) r.set(*dlg);
  // A single call gathers the whole set, so a field wired to the wrong control shows up with
  // another row's value.
  const TSecDrawInputs in = dlg->DrawingInputs();
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(r.field(in), r.expected) << r.control;
}

// Sleepers above the ballast are refused before anything changes: the
// turnouts keep the gauge they had until the section is drawn.
TEST_F(SupportDlg, FloatingSleepersAreRefusedBeforeTheSharedGaugeChanges) {
  Framed();
  dlg->spdtrack.UserClick();  // with the ballast, 200 thick
  ASSERT_TRUE(LayerIsOn(slGround));
  dlg->cboDist.setItemIndex(1);    // gauge 900: concrete sleepers 140 thick
  // The sleeper bottom lies at 369, above the 200 of ballast, so the draw is refused. At 360 it
  // lies at 129, inside the ballast, and the draw goes through.
  dlg->edtTrackH.UserSetText("600");  // their bottom at 600 - 91 - 140
  // A known value different from the chosen 900, so that both the refusal (still 600) and the
  // later draw (900) can be recognised.
  gTrackGauge = 600;
  tGraphObj* old = gCurrentObject = new tGraphObj;
  dialogs.expect("轨道不可能腾空铺设,请降低高度");
  dlg->spdDraw.Click();
  dialogs.verifyDone();
  EXPECT_EQ(gCurrentObject, old);
  EXPECT_EQ(gTrackGauge, 600);
  dlg->edtTrackH.UserSetText("360");
  dlg->spdDraw.Click();
  EXPECT_EQ(gTrackGauge, 900);
}

TEST_F(SupportDlg, SupportSpacingsMatterOnlyWithTheMainSupport) {
  Framed();
  // The same zero spacing is refused in the ZeroBoltSpacing case. Here the bolts are not drawn, so
  // the check must not apply.
  gSecPara.Bd = 0;
  dlg->spdSupp.UserClick();  // main support off
  ASSERT_FALSE(LayerIsOn(slMainSupport));
  dlg->spdDraw.Click();
  EXPECT_NE(gCurrentObject, nullptr);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SupportDlg, PlacementIsPoppedWhenTheDrawingFails) {
  tDrawLog& dev = Framed();
  // The device throws at the first pen set inside the placement, between the push and the normal
  // pop.
  dev.failInside = true;
  dialogs.expectAny();  // the file error
  dlg->spdDraw.Click();
  // Shows that the failure struck inside the placement; without this, a depth of 0 could also mean
  // that nothing was ever pushed.
  EXPECT_TRUE(dev.placed);
  EXPECT_EQ(dev.Depth(), 0);
}

}  // namespace
