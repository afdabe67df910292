// Impossible section input, typed as the user types it, is held back in its
// edit: one message when the edit is left or 绘图 is pressed, the design as it
// was, and nothing drawn or sent to AutoCAD.  A loop of random plausible and
// absurd values over every edit of the dialog ends each drawing in finite
// calls or in one refusal with nothing sent.  And every shipped model draws.
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VornAcad.h"
#include "kernel/VornObjt.h"
#include "kernel/VornPick.h"
#include "platform/WorkDir.h"
#include "section/SecModel.h"
#include "section/VornSupt.h"
#include "section/suprtdlg.h"
#include "support/AcadLinkFiles.h"
#include "support/CaseNames.h"
#include "support/CountingDialogs.h"
#include "support/RecordingDdeClient.h"
#include "support/RecordingDevice.h"
#include "support/SheetAtScale.h"
#include "support/TempDir.h"
#include "SectionFixture.h"

namespace {

using testing_support::DrawOp;
using testing_support::RecordingDevice;

bool FiniteText(const std::string& s) { return s.find("nan") == std::string::npos && s.find("inf") == std::string::npos; }

// Every number the recording device was given is finite.
bool AllFinite(const RecordingDevice& dev) {
  for (const DrawOp& op : dev.ops)
    for (double a : op.args)
      if (!std::isfinite(a)) return false;
  for (const auto& s : dev.segments)
    if (!std::isfinite(s.from.x + s.from.y + s.to.x + s.to.y)) return false;
  for (const auto& t : dev.texts)
    if (!std::isfinite(t.x + t.y + t.w + t.h + t.angle)) return false;
  return true;
}

// The section dialog over a copy of the shipped data, with a sheet framed on
// AutoCAD (the recording conversation) and on a recording null device.
class SectionInput : public SectionTest {
 protected:
  void SetUp() override {
    SectionTest::SetUp();
    ResetRunState();
    for (const auto& e : std::filesystem::directory_iterator(QUVANE_DATA_DIR))
      std::filesystem::copy_file(e.path(), dir.file(e.path().filename().string()));
    testing_support::WriteAcadLinkFiles(dir);
    platform::SetWorkDir(dir.path());
    testing_support::UseA3Sheet(0.02);
    dlg = platform::CreateForm<TDlgSupport>();
    gDlgSupport = dlg.get();
  }
  void TearDown() override {
    delete gCurrentObject;
    gCurrentObject = nullptr;
    gCurrentDevice = nullptr;
    gFramedDevice = nullptr;
    gDlgSupport = nullptr;
    dlg.reset();
    ResetRunState();
    gUIIndex = 1;
    SectionTest::TearDown();
  }

  // AutoCAD as the device in use, its sheet framed; the executes sent so far.
  std::size_t UseAcad(bool Scripted = true) {
    gSelectedDevice = dkAcad;
    gDeviceInUse = dkAcad;
    if (Scripted && !gAcadSessionOpen) dialogs.expect("向AutoCAD发送图件？");
    acad.Open();
    testing_support::PushFrame(acad);
    gCurrentDevice = &acad;
    gFramedDevice = &acad;
    return link.executes.size();
  }
  void UseNull() {
    gDeviceInUse = dkNone;
    null = std::make_unique<RecordingDevice>();
    null->Open();
    testing_support::PushFrame(*null);
    gCurrentDevice = null.get();
    gFramedDevice = null.get();
  }
  void Choose(int Kind, int Model = -1) {
    dlg->cboSupport.UserSelect(Kind - 1);
    ASSERT_EQ(gSecPara.SupKind, Kind);
    if (Model >= 0) dlg->cboMdl.UserSelect(Model);
  }
  // Every layer of the main drawing down, as the user puts them down, then
  // Last (the hole layout and the junction sections each take the others'
  // place).
  void AllLayersUpTo(platform::TSpeedButton& Last) {
    for (platform::TSpeedButton* b : {&dlg->spdAdum, &dlg->spdSupp, &dlg->spdSizO, &dlg->spdSizI, &dlg->spdCenL,
                                      &dlg->spdHauL, &dlg->spdDitch, &dlg->spdtrack, &dlg->spdTrans, &dlg->spdGround,
                                      &dlg->spdHook})
      if (!b->Down()) b->UserClick();
    if (!Last.Down()) Last.UserClick();
  }
  platform::TEdit& Edit(const std::string& Name) {
    auto* e = dynamic_cast<platform::TEdit*>(dlg->FindControl(Name));
    EXPECT_NE(e, nullptr) << Name;
    return *e;
  }

  testing_support::TempDir dir;
  testing_support::RecordingDdeClient link;
  tDdeAcad acad;
  std::unique_ptr<RecordingDevice> null;
  std::unique_ptr<TDlgSupport> dlg;
};

// ---------------------------------------------------------------- typed

struct Typed {
  const char* edit;
  const char* text;
};

struct HostileInput {
  const char* name;
  int kind;
  std::vector<Typed> before;  // taken values typed first
  Typed hostile;
  const char* message;  // its start
  friend void PrintTo(const HostileInput& c, std::ostream* os) { *os << c.name; }
};

class HostileSectionInput : public SectionInput, public ::testing::WithParamInterface<HostileInput> {};

TEST_P(HostileSectionInput, IsHeldInItsEditWithOneMessageAndNothingSent) {
  const HostileInput& c = GetParam();
  Choose(c.kind);
  for (const Typed& t : c.before) Edit(t.edit).UserSetText(t.text);
  ASSERT_EQ(dlg->RefusedEdit(), nullptr);
  const TSecParaImage held = SecParaImage(gSecPara);
  const double perim = gSecPerim;
  const std::string netS = dlg->edtNetS.Text();

  platform::TEdit& edit = Edit(c.hostile.edit);
  edit.SetFocus();
  edit.UserSetText(c.hostile.text);  // no box while typing
  dialogs.verifyDone();
  EXPECT_TRUE(edit.Refused());
  EXPECT_EQ(edit.Refusal().rfind(c.message, 0), 0u) << edit.Refusal();
  EXPECT_EQ(edit.Text(), c.hostile.text) << "the typed text stays";
  EXPECT_EQ(SecParaImage(gSecPara), held);
  EXPECT_EQ(gSecPerim, perim);
  EXPECT_EQ(dlg->edtNetS.Text(), netS);

  // Leaving the edit says why, once.
  dialogs.expect(edit.Refusal());
  dlg->UserFocus(&dlg->edtTX);
  dialogs.verifyDone();

  // 绘图 says it again and sends nothing.
  const std::size_t sent = UseAcad();
  dlg->Show();
  tGraphObj* old = gCurrentObject = new tGraphObj;
  const std::size_t shown = dialogs.shown().size();
  dialogs.expect(edit.Refusal());
  dlg->spdDraw.Click();
  dialogs.verifyDone();
  EXPECT_EQ(dialogs.shown().size(), shown + 1);
  EXPECT_EQ(link.executes.size(), sent) << "nothing sent to AutoCAD";
  EXPECT_EQ(gCurrentObject, old);
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(SecParaImage(gSecPara), held);
}

INSTANTIATE_TEST_SUITE_P(
    Section, HostileSectionInput,
    ::testing::Values(
        HostileInput{"emptyFloorWidth", skC3_A, {}, {"edtB1", ""}, "底部净宽B1(mm)不是有效的数：(空)"},
        HostileInput{"lettersForTheFloorWidth", skC3_A, {}, {"edtB1", "abc"}, "底部净宽B1(mm)不是有效的数：abc"},
        HostileInput{"negativeFloorWidth", skC3_A, {}, {"edtB1", "-3000"}, "底部净宽B1(mm)应为正数：-3000"},
        HostileInput{"floorWidthBeyondTheLimits", skC3_A, {}, {"edtB1", "999999"}, "底部净宽B1超出范围：999999.000"},
        HostileInput{"centreHeightUnderItsSemicircle", skSMC_B, {{"edtB1", "3200"}}, {"edtH1", "1000"},
                     "半圆拱放不下：中线净高H1(mm)应大于拱半径B1/2=1600：1000"},
        HostileInput{"threeCentredArchBelowItsWalls", skC3_B, {}, {"edtH1", "1000"}, "拱放不下：中线净高H1(mm)应大于墙高H30="},
        HostileInput{"segmentalArchWithoutRise", skARC_B, {{"edtH1", "3000"}}, {"edtH30", "3000"},
                     "拱放不下：中线净高H1(mm)应大于墙高H30=3000：3000"},
        HostileInput{"uSteelArchOfNoWidth", skSMC_U, {}, {"edtB1", "0"}, "底部净宽B1(mm)应为正数：0"},
        HostileInput{"bareSemicircleOfNoWidth", skSMC_B, {}, {"edtB1", "0"}, "底部净宽B1(mm)应为正数：0"},
        HostileInput{"boltedSemicircleOfNoWidth", skSMC_A, {}, {"edtB1", ""}, "底部净宽B1(mm)不是有效的数"},
        HostileInput{"wallOfNoHeight", skC3_A, {}, {"edtH30", "0"}, "墙高H30(mm)应为正数：0"},
        HostileInput{"negativeShotcrete", skC3_A, {}, {"edtAz", "-50"}, "喷厚(mm)不能为负数：-50"},
        HostileInput{"boltSpacingOfNothing", skC3_A, {}, {"edtBd", "0"}, "锚杆排距(mm)应为正整数：0"},
        HostileInput{"negativeSocketDepth", skTS_I, {}, {"edtDl", "-200"}, "左腿窝深(mm)不能为负数：-200"},
        HostileInput{"trapezoidHeightInLetters", skTF_I, {}, {"edtH1", "2'000"}, "中线净高H1(mm)不是有效的数：2'000"},
        HostileInput{"rightTrapezoidRoofBelowTheFloor", skTV_B, {}, {"edtAf1", "80"}, "断面无法计算："},
        HostileInput{"ballastOfMinusOne", skSMC_B, {}, {"edtStoneH0", "-1"}, "碴面厚度(mm)不能为负数：-1"}),
    testing_support::CaseName());

// A refused height is judged again once the width it needs is typed: the
// order of typing does not matter.
TEST_F(SectionInput, AHeightWaitingForItsWidthIsTakenWhenTheWidthComes) {
  Choose(skSMC_B);
  dlg->edtB1.UserSetText("3200");
  dlg->edtH1.UserSetText("1000");
  ASSERT_TRUE(dlg->edtH1.Refused());
  dlg->edtB1.UserSetText("1600");
  EXPECT_FALSE(dlg->edtH1.Refused());
  EXPECT_EQ(dlg->edtH1.Text(), "1000");
  EXPECT_EQ(gSecPara.H1, 1000);
  EXPECT_EQ(gSecPara.B1, 1600);
  EXPECT_EQ(gSecPara.R1, 800);
}

// Loaded from a model line as typed into the catalogue: a width of -3600 is
// named and the model is not taken; the design stays as it was.
TEST_F(SectionInput, AModelLineOfNegativeWidthIsNotLoaded) {
  Choose(skSMC_U, 0);
  std::string models = dir.read("SMC_U.mdl");
  const std::size_t at = models.find("SU40-4 36 3700 4000");
  ASSERT_NE(at, std::string::npos);
  models.replace(at, 19, "SU40-4 36 3700 -3600");
  dir.write("SMC_U.mdl", models);
  const TSecParaImage held = SecParaImage(gSecPara);
  const std::size_t sent = UseAcad();
  dialogs.expect("底部净宽B1(mm)应为正数：-3600\r（SMC_U.mdl：SU40-4）");
  dlg->cboMdl.UserSelect(3);
  dialogs.verifyDone();
  EXPECT_EQ(dlg->cboMdl.ItemIndex(), 0);
  EXPECT_EQ(SecParaImage(gSecPara), held);
  EXPECT_EQ(dlg->RefusedEdit(), nullptr);
  testing_support::CountingDialogs boxes;  // AutoCAD's pauses
  dlg->spdDraw.Click();
  EXPECT_GT(link.executes.size(), sent) << "the design as it was still draws";
}

// Mended, the same drawing goes to AutoCAD in finite commands.
TEST_F(SectionInput, AMendedValueDrawsOnAutoCad) {
  Choose(skSMC_U);
  dlg->edtB1.UserSetText("0");
  dlg->edtB1.UserSetText("3600");
  const std::size_t sent = UseAcad();
  testing_support::CountingDialogs boxes;  // AutoCAD's pauses
  dlg->spdDraw.Click();
  ASSERT_GT(link.executes.size(), sent + 10);
  for (std::size_t i = sent; i < link.executes.size(); ++i) EXPECT_TRUE(FiniteText(link.Notation(i))) << link.Notation(i);
}

// ------------------------------------------------------------ shipped models

// Every model line of every catalogue with a drawing lays out and draws
// every layer in finite calls, without a message.
TEST_F(SectionInput, EveryShippedModelDrawsEveryLayer) {
  for (int kind = skSMC_B; kind <= skTV_A; ++kind) {
    Choose(kind);
    const int models = dlg->cboMdl.Items().Count();
    for (int model = 0; model < models; ++model) {
      SCOPED_TRACE(std::string(gSupKindCode[static_cast<std::size_t>(kind)]) + " " + dlg->cboMdl.Items()[model]);
      dlg->cboMdl.UserSelect(model);
      ASSERT_EQ(dlg->cboMdl.ItemIndex(), model);
      for (platform::TSpeedButton* last : {&dlg->spdSupp, &dlg->spdHoles, &dlg->spdJCDDM}) {
        AllLayersUpTo(*last);
        UseNull();
        dlg->spdDraw.Click();
        dialogs.verifyDone();
        EXPECT_GT(null->ops.size(), 20u);
        EXPECT_TRUE(AllFinite(*null));
      }
    }
  }
}

// ------------------------------------------------------------ the loop

// A value as a user might type it: near the edit's own, or absurd.
std::string FuzzText(std::mt19937& gen, const std::string& current) {
  static const char* const kOdd[] = {"",     "abc",  "-3000", "0",     "-1",   "2'000", "1e3",      "99999999999999",
                                     "0.0001", "-0",  "1000000", ".5",  "5.",   "+",     "12,5",     "-999999"};
  std::uniform_real_distribution<double> share(0, 1);
  const double u = share(gen);
  if (u < 0.5 && IsFloatText(current)) {
    const double v = FloatOrZero(current) * (0.3 + 1.4 * share(gen)) + (share(gen) < 0.2 ? 100 : 0);
    return share(gen) < 0.5 ? RoundText(v) : FixText(v);
  }
  if (u < 0.6) return RoundText(std::uniform_int_distribution<int>(-5000, 8000)(gen));
  return kOdd[std::uniform_int_distribution<std::size_t>(0, std::size(kOdd) - 1)(gen)];
}

// The edits a user can type into, on every page.
void CollectEdits(platform::TWinControl& parent, std::vector<platform::TEdit*>& out) {
  for (platform::TControl* c : parent.Controls()) {
    if (auto* e = dynamic_cast<platform::TEdit*>(c)) {
      if (e->Visible() && e->Enabled() && !e->ReadOnly() && !dynamic_cast<platform::TSpinEdit*>(e)) out.push_back(e);
    } else if (auto* w = dynamic_cast<platform::TWinControl*>(c)) {
      if (w->Visible() && w->Enabled()) CollectEdits(*w, out);
    }
  }
}

// Boxes that are no refusal: the beam search's note, AutoCAD's pause.
bool IsNote(const std::string& text) {
  return text.rfind("Af1_2=", 0) == 0 || text.find("正在向AutoCAD") != std::string::npos ||
         text.find("向AutoCAD发送图件") != std::string::npos || text.rfind("ch=", 0) == 0;
}
std::vector<std::string> Refusals(const std::vector<std::string>& texts, std::size_t from) {
  std::vector<std::string> r;
  for (std::size_t i = from; i < texts.size(); ++i)
    if (!IsNote(texts[i])) r.push_back(texts[i]);
  return r;
}

TEST_F(SectionInput, RandomTypingDrawsFiniteOrIsRefusedWithNothingSent) {
  testing_support::CountingDialogs boxes;
  std::mt19937 gen(20270105);
  int drawn = 0, refused = 0;
  for (int round = 0; round < 1500; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // A fresh dialog: this round's typing alone decides.
    gDlgSupport = nullptr;
    dlg.reset();
    dlg = platform::CreateForm<TDlgSupport>();
    gDlgSupport = dlg.get();
    const int kind = std::uniform_int_distribution<int>(skSMC_B, skTV_A)(gen);
    dlg->cboSupport.UserSelect(kind - 1);
    if (dlg->cboMdl.Items().Count() > 0)
      dlg->cboMdl.UserSelect(std::uniform_int_distribution<int>(0, dlg->cboMdl.Items().Count() - 1)(gen));
    // Random facility layers, so that their panels take input.
    for (platform::TSpeedButton* b : {&dlg->spdDitch, &dlg->spdtrack, &dlg->spdTrans, &dlg->spdGround, &dlg->spdHook,
                                      &dlg->spdSizO, &dlg->spdSizI, &dlg->spdCenL, &dlg->spdHauL, &dlg->spdAdum})
      if (gen() % 3 == 0) b->UserClick();
    if (gen() % 4 == 0) dlg->spdHoles.UserClick();
    if (gen() % 6 == 0) dlg->spdJCDDM.UserClick();
    std::vector<platform::TEdit*> edits;
    CollectEdits(*dlg, edits);
    const int typings = std::uniform_int_distribution<int>(1, 6)(gen);
    for (int t = 0; t < typings && !edits.empty(); ++t) {
      platform::TEdit* e = edits[std::uniform_int_distribution<std::size_t>(0, edits.size() - 1)(gen)];
      e->UserSetText(FuzzText(gen, e->Text()));
    }
    const std::string typed = "kind " + std::to_string(kind);

    // The null device.
    UseNull();
    std::size_t from = boxes.texts.size();
    dlg->spdDraw.Click();
    std::vector<std::string> said = Refusals(boxes.texts, from);
    if (said.empty()) {
      EXPECT_FALSE(null->ops.empty()) << typed;
      EXPECT_TRUE(AllFinite(*null)) << typed;
    } else {
      EXPECT_EQ(said.size(), 1u) << typed << ": " << said[0] << " / " << said.back();
      EXPECT_TRUE(null->ops.empty()) << typed << ": drawn and then refused: " << said[0];
    }

    // AutoCAD.
    const std::size_t sent = UseAcad(false);
    from = boxes.texts.size();
    dlg->spdDraw.Click();
    said = Refusals(boxes.texts, from);
    if (said.empty()) {
      ++drawn;
      EXPECT_GT(link.executes.size(), sent) << typed;
      for (std::size_t i = sent; i < link.executes.size(); ++i)
        ASSERT_TRUE(FiniteText(link.Notation(i))) << typed << ": " << link.Notation(i);
    } else {
      ++refused;
      EXPECT_EQ(said.size(), 1u) << typed << ": " << said[0] << " / " << said.back();
      EXPECT_EQ(link.executes.size(), sent) << typed << ": sent and then refused: " << said[0];
    }
    link.Clear();
    dlg->Show();
  }
  // Both ways are taken often: the loop tests something either way.
  EXPECT_GT(drawn, 300);
  EXPECT_GT(refused, 300);
}

}  // namespace
