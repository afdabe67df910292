// Random typing into the four plan dialogs (plane junction, straight roadway,
// curve, inclined junction): every layout, every edit a user can type into,
// every part each dialog draws, on the null device and on AutoCAD.  Each
// draw command either draws with finite numbers only, or refuses with one
// message and draws and sends nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "incline/XmJcd.h"
#include "junction/VornArc.h"
#include "junction/VornTunl.h"
#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VornAcad.h"
#include "platform/Dialogs.h"
#include "platform/WorkDir.h"
#include "support/AcadLinkFiles.h"
#include "support/RecordingDdeClient.h"
#include "support/RecordingDevice.h"
#include "support/SheetAtScale.h"
#include "support/TempDir.h"

namespace {

using testing_support::DrawOp;

std::string ShippedFile(const std::string& name) {
  std::ifstream in(std::string(QUVANE_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Boxes during a draw command: the questions a drawing asks are answered
// Cancel (nothing is stored, the inclined size table is drawn as it is);
// every other text is kept.
class DrawBoxes {
 public:
  DrawBoxes() { previous_ = platform::InstallDialogProvider(std::make_unique<Provider>(this)); }
  ~DrawBoxes() { platform::InstallDialogProvider(std::move(previous_)); }
  DrawBoxes(const DrawBoxes&) = delete;
  DrawBoxes& operator=(const DrawBoxes&) = delete;

  // What the drawing asks or tells on its way, not a refusal.
  static bool Routine(const std::string& text) {
    for (const char* part : {"存入数据库吗!", "尚未取得巷道宽、高参数!", "正在向AutoCAD 传送图件",
                             "比例设置有错!重新输入"})
      if (text.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> texts;

 private:
  class Provider final : public platform::DialogProvider {
   public:
    explicit Provider(DrawBoxes* owner) : owner_(owner) {}
    platform::MsgResult message(const platform::MessageRequest& r) override {
      owner_->texts.push_back(r.text);
      switch (r.buttons) {
        case platform::MsgButtons::OKCancel: return platform::MsgResult::Cancel;
        case platform::MsgButtons::YesNo: return platform::MsgResult::No;
        default: return platform::MsgResult::OK;
      }
    }

   private:
    DrawBoxes* owner_;
  };
  std::unique_ptr<platform::DialogProvider> previous_;
};

// Texts a user may type: plausible numbers near the edit's own, and the
// absurd ones.
std::string TypedText(std::mt19937& gen, const std::string& shown) {
  static const char* const kAbsurd[] = {"",      "0",      "-1",    "-3000",  "abc",   "2'000",  "1e308",
                                        "-1e308", "1e-300", "nan",   "inf",    "0.0001", "99999999999999",
                                        "2147483648", "-2147483648", "1,5", "  ", "2", "90", "-90", "360"};
  std::uniform_real_distribution<double> share(0, 1);
  const double value = FloatOrZero(shown);
  if (share(gen) < 0.5 && value != 0) {
    const double v = value * (0.5 + share(gen));
    return std::abs(v) >= 10 ? std::to_string(std::lround(v)) : FixText(v);
  }
  return kAbsurd[std::uniform_int_distribution<std::size_t>(0, std::size(kAbsurd) - 1)(gen)];
}

// The edits a user can type into and the check boxes (the layers, the
// extension) of a dialog.
void CollectControls(const platform::TWinControl& Parent, std::vector<platform::TEdit*>& Edits,
                     std::vector<platform::TCheckBox*>& Boxes) {
  for (platform::TControl* c : Parent.Controls()) {
    if (auto* e = dynamic_cast<platform::TEdit*>(c))
      if (e->Enabled() && !e->ReadOnly()) Edits.push_back(e);
    if (auto* b = dynamic_cast<platform::TCheckBox*>(c)) Boxes.push_back(b);
    if (auto* w = dynamic_cast<platform::TWinControl*>(c)) CollectControls(*w, Edits, Boxes);
  }
}

// One dialog: its form, the layouts to choose from and its draw buttons.
struct DialogUnderTest {
  platform::TForm* form;
  platform::TRadioGroup* layouts;
  std::vector<platform::TControl*> draws;
};

// The design state the dialogs draw from, for the first failure's report.
std::string StateDump() {
  std::string s;
  const std::pair<const char*, double> v[] = {
      {"R", gCurveRadius}, {"theta", RadToDeg(gArcTheta)}, {"C1", gWidthC1}, {"D1", gWidthD1}, {"C2", gWidthC2},
      {"D2", gWidthD2}, {"C3", gWidthC3}, {"D3", gWidthD3}, {"xm1", gTrackXm1}, {"xm2", gStTrackXm2},
      {"tracks", gArcTrackCount}, {"z1", gSupportZ1}, {"scale", gScale}, {"main", gMainScale}, {"x0", gX0},
      {"y0", gY0}, {"ang0", RadToDeg(gAng0)}, {"layers", gPlanLayerSet}, {"beta", RadToDeg(gBeta)},
      {"L", gRoadLength}, {"Rp", gXmRp}, {"Rsg", gXmRsg}, {"Rsd", gXmRsd}, {"xmXm", gXmTrackXm},
      {"incl", RadToDeg(gInclineBeta)}, {"theta2", RadToDeg(gXmTheta2)}, {"ig", gXmGradeIg}, {"id", gXmGradeId},
      {"kind", gObjectKind}, {"pmkind", gPmJcdKind}, {"zm", gSupportZm}};
  for (const auto& [n, x] : v) s += std::string(n) + "=" + std::to_string(x) + " ";
  return s;
}

class TypedDesignFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"dc.dat", "jcd.dat", "direct.rtf"}) dir.write(name, ShippedFile(name));
    testing_support::WriteAcadLinkFiles(dir);
    platform::SetWorkDir(dir.path());
    ResetRunState();
    testing_support::UseA3Sheet(0.01);
    gScaleNum = 1;
    gScaleDen = 100;
    pm = platform::CreateForm<TDlgPmJcd>();
    road = platform::CreateForm<TDlgStTunnel>();
    arc = platform::CreateForm<TfrmARC>();
    xm = platform::CreateForm<TDlgXmjcd>();
    gDlgPmJcd = pm.get();
    gDlgStTunnel = road.get();
    gFrmARC = arc.get();
    gDlgXmjcd = xm.get();

    null.Open();
    testing_support::PushFrame(null);
    gSelectedDevice = dkAcad;
    boxes = std::make_unique<DrawBoxes>();
    acad.Open();
    testing_support::PushFrame(acad);
  }
  void TearDown() override {
    boxes.reset();
    delete gCurrentObject;
    gCurrentObject = nullptr;
    gCurrentDevice = nullptr;
    gDlgPmJcd = nullptr;
    gDlgStTunnel = nullptr;
    gFrmARC = nullptr;
    gDlgXmjcd = nullptr;
    pm.reset();
    road.reset();
    arc.reset();
    xm.reset();
    ResetRunState();
    platform::SetWorkDir("");
  }

  std::vector<DialogUnderTest> Dialogs() {
    return {
        {pm.get(), &pm->rdoPmJcd, {&pm->btnDraw0, &pm->SpeedButton16, &pm->SpeedButton2}},
        {road.get(), &road->rdoLines, {&road->spdDrawGraph}},
        {arc.get(), &arc->rdoDouble, {&arc->spdDrawGraph}},
        {xm.get(), &xm->rdoXmJcd,
         {&xm->SpeedButton18, &xm->SpeedButton17, &xm->SpeedButton11, &xm->SpeedButton20, &xm->SpeedButton22}},
    };
  }

  testing_support::TempDir dir;
  testing_support::RecordingDevice null;
  testing_support::RecordingDdeClient link;
  tDdeAcad acad;
  std::unique_ptr<DrawBoxes> boxes;
  std::unique_ptr<TDlgPmJcd> pm;
  std::unique_ptr<TDlgStTunnel> road;
  std::unique_ptr<TfrmARC> arc;
  std::unique_ptr<TDlgXmjcd> xm;
};

TEST_F(TypedDesignFuzz, EveryDrawCommandDrawsFiniteNumbersOrRefusesWithOneMessageAndSendsNothing) {
  std::mt19937 gen(20270105);
  int drawn = 0, refused = 0, failures = 0;
  const std::vector<DialogUnderTest> dialogs = Dialogs();
  for (int round = 0; round < 2000; ++round) {
    const DialogUnderTest& d = dialogs[round % dialogs.size()];
    const bool onAcad = (round / dialogs.size()) % 2 == 1;
    gCurrentDevice = onAcad ? static_cast<tDevice*>(&acad) : &null;
    gDeviceInUse = onAcad ? dkAcad : dkNone;
    d.form->Show();
    // Every other round a fresh layout with its standard values.
    if (gen() % 2)
      d.layouts->UserSelect(std::uniform_int_distribution<int>(0, d.layouts->Items().Count() - 1)(gen));
    std::vector<platform::TEdit*> edits;
    std::vector<platform::TCheckBox*> checks;
    CollectControls(*d.form, edits, checks);
    // Mostly every layer on, so that every dimension is drawn.
    for (platform::TCheckBox* b : checks)
      if (b->Checked() != (gen() % 5 != 0)) b->UserClick();
    // A few edits typed over, as a user goes from one to the next.
    std::string typed;
    for (int n = 1 + gen() % 4; n > 0; --n) {
      platform::TEdit* e = edits[std::uniform_int_distribution<std::size_t>(0, edits.size() - 1)(gen)];
      const std::string text = TypedText(gen, e->Text());
      typed += " " + e->Name() + "=\"" + text + "\"";
      e->SetFocus();
      e->UserSetText(text);
    }
    for (platform::TControl* button : d.draws) {
      SCOPED_TRACE("round " + std::to_string(round) + " " + d.form->Name() + " " + button->Name() +
                   (onAcad ? " on AutoCAD" : " on the null device") + ":" + typed);
      boxes->texts.clear();
      null.ops.clear();
      null.segments.clear();
      null.finite = true;
      const std::size_t sent = link.executes.size(), loads = link.loads.size();
      button->UserClick();
      std::vector<std::string> refusals;
      for (const std::string& t : boxes->texts)
        if (!DrawBoxes::Routine(t)) refusals.push_back(t);
      const bool anything = onAcad ? link.executes.size() > sent || link.loads.size() > loads
                                   : !null.ops.empty() || !null.segments.empty();
      bool finite = null.finite;
      for (const auto& s : null.segments)
        finite = finite && std::isfinite(s.sheetFrom.x + s.sheetFrom.y + s.sheetTo.x + s.sheetTo.y);
      if (refusals.empty()) {
        drawn += anything;
        EXPECT_TRUE(finite);
      } else {
        ++refused;
        EXPECT_EQ(refusals.size(), 1u) << refusals[0] << " | " << refusals.back();
        EXPECT_FALSE(anything) << refusals[0];
        EXPECT_EQ(refusals[0].find("不是有限的数"), std::string::npos) << "the device stopped it";
      }
      if (HasFailure() && !failures) std::cout << "design state: " << StateDump() << "\n";
      if (HasFailure() && ++failures > 20) return;
    }
  }
  EXPECT_GT(drawn, 1000);
  EXPECT_GT(refused, 1000);
}

}  // namespace
