// Typing into the four plan dialogs (plane junction, straight roadway, curve,
// inclined junction) as a user does, then drawing, on the null device and on
// AutoCAD: a table of the inputs no layout can have, each refused with one
// message naming it and nothing drawn, sent or changed; and random typing
// into every edit of every layout with every part each dialog draws, which
// either draws with finite numbers only or refuses with one message and
// draws and sends nothing.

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
#include "junction/VornArcDialog.h"
#include "junction/VornTunl.h"
#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VornAcad.h"
#include "platform/Dialogs.h"
#include "platform/WorkDir.h"
#include "support/AcadLinkFiles.h"
#include "support/CaseNames.h"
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

// The lengths the dialogs' edits hold.
auto HeldLengths() {
  return std::make_tuple(gCurveRadius, gWidthC1, gWidthD1, gWidthC2, gWidthD2, gWidthC3, gWidthD3, gTrackXm1,
                         gStTrackXm2, gXmRp, gXmRsg, gXmRsd, gXmTrackXm);
}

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

class TypedDesignTest : public ::testing::Test {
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

  // Drawing on the null device or on AutoCAD.
  void UseDevice(bool Acad) {
    gCurrentDevice = Acad ? static_cast<tDevice*>(&acad) : &null;
    gDeviceInUse = Acad ? dkAcad : dkNone;
  }

  // What AutoCAD has been sent.
  struct Sent {
    std::size_t executes, loads;
  };
  // Before a draw command: the boxes and the null device's recording
  // emptied; what AutoCAD has been sent so far.
  Sent BeforeDraw() {
    boxes->texts.clear();
    null.ops.clear();
    null.segments.clear();
    null.finite = true;
    return {link.executes.size(), link.loads.size()};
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

using TypedDesignFuzz = TypedDesignTest;

TEST_F(TypedDesignFuzz, EveryDrawCommandDrawsFiniteNumbersOrRefusesWithOneMessageAndSendsNothing) {
  std::mt19937 gen(20270105);
  int drawn = 0, refused = 0, failures = 0;
  const std::vector<DialogUnderTest> dialogs = Dialogs();
  for (int round = 0; round < 2000; ++round) {
    const DialogUnderTest& d = dialogs[round % dialogs.size()];
    const bool onAcad = (round / dialogs.size()) % 2 == 1;
    UseDevice(onAcad);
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
      const auto held = HeldLengths();
      e->UserSetText(text);
      // An edit that refuses what is typed changes nothing the program holds.
      if (e->Refused()) {
        EXPECT_EQ(HeldLengths(), held) << e->Name() << "=\"" << text << "\"";
      }
    }
    for (platform::TControl* button : d.draws) {
      SCOPED_TRACE("round " + std::to_string(round) + " " + d.form->Name() + " " + button->Name() +
                   (onAcad ? " on AutoCAD" : " on the null device") + ":" + typed);
      const Sent sent = BeforeDraw();
      button->UserClick();
      std::vector<std::string> refusals;
      for (const std::string& t : boxes->texts)
        if (!DrawBoxes::Routine(t)) refusals.push_back(t);
      const bool anything = onAcad ? link.executes.size() > sent.executes || link.loads.size() > sent.loads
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

// ---------------------------------------------------------------- shipped designs

// Every standard design of the shipped jcd.dat, chosen as the user chooses
// it (layout, car, boundary class), draws its plan with every layer, its size
// table and its label, on both devices, with no message but the store
// questions and with finite numbers only.
TEST_F(TypedDesignTest, EveryStandardDesignOfTheShippedHalfWidthsDraws) {
  std::vector<platform::TEdit*> edits;
  std::vector<platform::TCheckBox*> checks;
  CollectControls(*pm, edits, checks);
  int designs = 0;
  for (int type = 1; type <= 8; ++type)
    for (int car = 0; car <= 1; ++car) {
      const int classes = type == 1 || type == 3 || type == 4 || type == 8 ? 6 : 3;
      for (int cls = 0; cls < classes; ++cls)
        for (bool onAcad : {false, true}) {
          SCOPED_TRACE("key " + std::to_string(type) + "-" + (car ? "3" : "1") + "-" + std::to_string(cls + 1) +
                       (onAcad ? " on AutoCAD" : " on the null device"));
          UseDevice(onAcad);
          pm->Show();
          boxes->texts.clear();
          pm->rdoPmJcd.UserSelect(type - 1);
          pm->rdoKChe.UserSelect(car);
          pm->cboBJ.UserSelect(cls);
          for (platform::TCheckBox* b : checks) b->setChecked(true);
          EXPECT_EQ(boxes->texts, std::vector<std::string>{});
          ASSERT_EQ(gPmJcdKind, type + 8);
          ASSERT_EQ(gMineCar, car ? 3 : 1);
          ASSERT_EQ(gBoundaryClass, cls + 1);
          ++designs;
          for (platform::TControl* button : {static_cast<platform::TControl*>(&pm->btnDraw0),
                                             static_cast<platform::TControl*>(&pm->SpeedButton16),
                                             static_cast<platform::TControl*>(&pm->SpeedButton2)}) {
            SCOPED_TRACE(button->Name());
            const Sent sent = BeforeDraw();
            button->UserClick();
            for (const std::string& t : boxes->texts) EXPECT_TRUE(DrawBoxes::Routine(t)) << t;
            if (onAcad) {
              EXPECT_GT(link.executes.size(), sent.executes);
            } else {
              EXPECT_FALSE(null.ops.empty());
              EXPECT_TRUE(null.finite);
            }
          }
        }
    }
  EXPECT_EQ(designs, 2 * 2 * (4 * 6 + 4 * 3));
}

// ---------------------------------------------------------------- hostile inputs

enum DialogIndex { kPlaneJunction, kStraightRoadway, kCurve, kInclinedJunction };

struct HostileTyping {
  const char* name;
  DialogIndex dialog;
  int layout;  // the item of the dialog's layout choice
  const char* edit;
  const char* text;
  const char* button;
  const char* message;
  // The edit refuses the text itself (marked, the design state as it was);
  // otherwise the edit takes it and the layout refuses what follows from it.
  bool marked = true;
  friend void PrintTo(const HostileTyping& c, std::ostream* os) { *os << c.name; }
};

class HostileTypingTest : public TypedDesignTest, public ::testing::WithParamInterface<HostileTyping> {};

// What a refused drawing must leave as it was.  (The turning angle is not:
// the plane-junction dialog reads it again from its edit as it draws, which
// rounds it to the three decimals shown.)
auto DrawingState() {
  return std::make_tuple(gCurrentObject, gDrawnPart, gX0, gY0, gWidthB1, gWidthB2, gWidthB3, gPointT.x, gPointT.y,
                         gPointM.x, gPointM.y, gPointU3.x, gPointU3.y, gCurveCentre.x, gCurveCentre.y,
                         gTurnoutA, gTurnoutAlpha, gVertCurveEnd.x, gVertCurveEnd.y, gPointList, gRecordList);
}

TEST_P(HostileTypingTest, IsRefusedWithOneMessageAndNothingDrawnSentOrChanged) {
  const HostileTyping& c = GetParam();
  const DialogUnderTest d = Dialogs()[c.dialog];
  for (bool onAcad : {false, true}) {
    SCOPED_TRACE(onAcad ? "on AutoCAD" : "on the null device");
    UseDevice(onAcad);
    d.form->Show();
    d.layouts->UserSelect(c.layout == 0 ? 1 : 0);
    d.layouts->UserSelect(c.layout);
    auto* edit = dynamic_cast<platform::TEdit*>(d.form->FindChild(c.edit));
    ASSERT_NE(edit, nullptr) << c.edit;
    const auto held = HeldLengths();
    edit->SetFocus();
    edit->UserSetText(c.text);
    EXPECT_EQ(edit->Text(), c.text);
    EXPECT_EQ(edit->Refused(), c.marked);
    if (c.marked) {
      EXPECT_EQ(edit->Refusal(), c.message);
      EXPECT_EQ(HeldLengths(), held);
    }
    auto* button = d.form->FindChild(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    const Sent sent = BeforeDraw();
    const auto before = DrawingState();
    button->UserClick();
    EXPECT_EQ(boxes->texts, std::vector<std::string>{c.message});
    EXPECT_TRUE(null.ops.empty());
    EXPECT_TRUE(null.segments.empty());
    EXPECT_EQ(link.executes.size(), sent.executes);
    EXPECT_EQ(link.loads.size(), sent.loads);
    EXPECT_EQ(::testing::PrintToString(DrawingState()), ::testing::PrintToString(before));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileTypingTest,
    ::testing::Values(
        // The plane junction's curve radius left empty, 0 or typed with a
        // thousands mark: every part refuses it, in every layout.
        HostileTyping{"junctionRadiusEmpty", kPlaneJunction, 0, "edtVR", "", "btnDraw0",
                      "曲线半径R(mm)不是有效的数：(空)"},
        HostileTyping{"junctionRadiusZeroSizeTable", kPlaneJunction, 4, "edtVR", "0", "SpeedButton16",
                      "曲线半径R(mm)应为正数：0"},
        HostileTyping{"junctionRadiusWithThousandsMarkLabel", kPlaneJunction, 6, "edtVR", "2'000", "SpeedButton2",
                      "曲线半径R(mm)不是有效的数：2'000"},
        HostileTyping{"junctionRadiusNegative", kPlaneJunction, 7, "edtVR", "-3000", "btnDraw0",
                      "曲线半径R(mm)应为正数：-3000"},
        HostileTyping{"junctionRadiusNotWhole", kPlaneJunction, 1, "edtVR", "15000.5", "btnDraw0",
                      "曲线半径R(mm)应为整数：15000.5"},
        HostileTyping{"branchHalfWidthNegative", kPlaneJunction, 0, "edtC3", "-1200", "btnDraw0",
                      "巷道半宽C3(mm)应为正数：-1200"},
        // Kind 12's branch wall spans its second track: the layout judges the
        // sum.
        HostileTyping{"branchWallInsideItsSecondTrack", kPlaneJunction, 3, "edtD3", "-2000", "btnDraw0",
                      "巷道半宽D3与轨道中心距之和(mm)应为正数：-400.000", false},
        HostileTyping{"symmetricRoadwayTwoHalfWidthZero", kPlaneJunction, 4, "edtC2", "0", "btnDraw0",
                      "巷道半宽C2(mm)应为正数：0"},
        HostileTyping{"junctionTrackDistanceNegative", kPlaneJunction, 2, "edtxm", "-1600", "btnDraw0",
                      "轨道中心距(mm)不能为负数：-1600"},
        HostileTyping{"turnoutRoadwayRadiusZero", kStraightRoadway, 2, "edtVR", "0", "spdDrawGraph",
                      "曲线半径R(mm)应为正数：0"},
        HostileTyping{"roadwayTrackDistanceNegative", kStraightRoadway, 1, "edtxm1", "-1900", "spdDrawGraph",
                      "起点轨道中心距(mm)不能为负数：-1900"},
        HostileTyping{"curveRadiusEmpty", kCurve, 0, "edtVR", "", "spdDrawGraph", "曲线半径R(mm)不是有效的数：(空)"},
        HostileTyping{"curveHalfWidthNoNumber", kCurve, 0, "edtC1", "abc", "spdDrawGraph",
                      "巷道宽度C1(mm)不是有效的数：abc"},
        HostileTyping{"curveInnerWallBeyondItsCentre", kCurve, 1, "edtVR", "2000", "spdDrawGraph",
                      "弯道内侧墙半径（R−中心距−D1）(mm)应为正数：-1400.000", false},
        HostileTyping{"inclinedTurnRadiusEmpty", kInclinedJunction, 0, "edtRp", "", "SpeedButton18",
                      "斜面回转半径Rp(mm)不是有效的数：(空)"},
        HostileTyping{"inclinedHighCurveRadiusZeroProfile", kInclinedJunction, 2, "edtRsg", "0", "SpeedButton20",
                      "高道竖曲线半径Rsg(mm)应为正数：0"},
        HostileTyping{"inclinedLowCurveRadiusNegativeElevationTable", kInclinedJunction, 3, "edtRsd", "-9000",
                      "SpeedButton22", "低道竖曲线半径Rsd(mm)应为正数：-9000"},
        HostileTyping{"inclinedBranchHalfWidthNotANumberLabel", kInclinedJunction, 1, "edtD3", "nan",
                      "SpeedButton11", "巷道半宽D3(mm)不是有效的数：nan"},
        HostileTyping{"inclinedTrackDistanceNegativeSizeTable", kInclinedJunction, 2, "edtxm", "-1", "SpeedButton17",
                      "轨中心距(mm)不能为负数：-1"}),
    testing_support::CaseName());

}  // namespace
