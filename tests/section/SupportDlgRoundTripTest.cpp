// The section dialog's link to the design state, both ways: a state shown in
// the dialog and taken back from its controls is the state it was, for every
// kind.  A field shown in another unit or rounding than the one its edit is
// read in would move the section each time the dialog shows it.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/VORNComm.h"
#include "platform/WorkDir.h"
#include "section/SecPara.h"
#include "section/suprtdlg.h"
#include "support/CaseNames.h"
#include "SectionFixture.h"

namespace {

// What the dialog holds of the design: the two records, the lines and the
// steel number chosen.
struct tDesignState {
  TSecParaImage Sec{};
  THoleParaImage Holes{};
  double CenterX = 0, HaunchY = 0;
  int UIIndex = 0;
  bool operator==(const tDesignState&) const = default;
};

tDesignState DesignState() {
  return {SecParaImage(gSecPara), HoleParaImage(gHolePara), gCenterX, gHaunchY, gUIIndex};
}

// The first byte where two record images differ, for the failure's message.
template <std::size_t N>
std::string FirstDifference(const std::array<uint8_t, N>& a, const std::array<uint8_t, N>& b) {
  for (std::size_t i = 0; i < N; ++i)
    if (a[i] != b[i]) return "byte " + std::to_string(i);
  return "none";
}

void ExpectSameState(const tDesignState& Now, const tDesignState& Was) {
  EXPECT_EQ(FirstDifference(Now.Sec, Was.Sec), "none") << "the section record";
  EXPECT_EQ(FirstDifference(Now.Holes, Was.Holes), "none") << "the blast-hole record";
  EXPECT_EQ(Now.CenterX, Was.CenterX);
  EXPECT_EQ(Now.HaunchY, Was.HaunchY);
  EXPECT_EQ(Now.UIIndex, Was.UIIndex);
}

struct tRoundTripCase {
  const char* name;
  int kind;
  int model;  // -1: the model choosing the kind loads
  friend void PrintTo(const tRoundTripCase& c, std::ostream* os) { *os << c.name; }
};

class SupportDlgRoundTrip : public SectionTest, public ::testing::WithParamInterface<tRoundTripCase> {
 protected:
  void SetUp() override {
    SectionTest::SetUp();
    platform::SetWorkDir(QUVANE_DATA_DIR);
    dlg = platform::CreateForm<TDlgSupport>();
  }
  void TearDown() override {
    dlg.reset();
    gUIIndex = 1;
    SectionTest::TearDown();
  }

  // The value edits of the main page and the lines, as the user can reach
  // them.
  std::vector<platform::TEdit*> ReachableEdits() {
    std::vector<platform::TEdit*> edits;
    for (platform::TWinControl* group : {static_cast<platform::TWinControl*>(&dlg->grpSize),
                                         static_cast<platform::TWinControl*>(&dlg->grpLines)})
      for (platform::TControl* c : group->Controls())
        if (auto* e = dynamic_cast<platform::TEdit*>(c); e && e->Visible() && e->Enabled()) edits.push_back(e);
    return edits;
  }

  std::unique_ptr<TDlgSupport> dlg;
};

TEST_P(SupportDlgRoundTrip, StateShownAndReadBackIsTheStateItWas) {
  const tRoundTripCase& c = GetParam();
  dlg->cboSupport.UserSelect(c.kind - 1);
  ASSERT_EQ(gSecPara.SupKind, c.kind);
  if (c.model >= 0) dlg->cboMdl.UserSelect(c.model);

  // Lines away from where the section puts them; the haunch line follows a
  // wall height the user types.
  gCenterX = 150;
  gHaunchY = dlg->edtH30.Visible() && dlg->edtH30.Enabled() && c.kind <= skARC_A ? gSecPara.H30 : 1234;
  const tDesignState was = DesignState();

  // State → controls: showing a shown state changes nothing.
  dlg->ShowSecPara();
  {
    SCOPED_TRACE("shown");
    ExpectSameState(DesignState(), was);
  }
  EXPECT_EQ(dlg->edtCenterX.Text(), "150");
  EXPECT_EQ(dlg->edtHaunchY.Text(), RoundText(gHaunchY));

  // Controls → state: every edit the user can reach taken again (the legs
  // of the rigid set are taken when a key is let go), and the rings laid
  // out from their edits.
  const std::vector<platform::TEdit*> edits = ReachableEdits();
  ASSERT_FALSE(edits.empty());
  for (platform::TEdit* e : edits) {
    SCOPED_TRACE(e->Name());
    if (e->OnChange) e->OnChange(e);
    if (e->OnKeyUp) dlg->UserKeyUp(e, '0');
    EXPECT_FALSE(e->Refused()) << e->Text();
  }
  EXPECT_TRUE(dlg->CalcuTop());
  {
    SCOPED_TRACE("read back");
    ExpectSameState(DesignState(), was);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SupportDlgRoundTrip,
                         ::testing::Values(tRoundTripCase{"SMC_B", skSMC_B, -1},
                                           tRoundTripCase{"SMC_A", skSMC_A, -1},
                                           tRoundTripCase{"SMC_U", skSMC_U, -1},
                                           tRoundTripCase{"C3_B", skC3_B, -1},
                                           tRoundTripCase{"C3_A", skC3_A, -1},
                                           tRoundTripCase{"C3_U", skC3_U, -1},
                                           tRoundTripCase{"ARC_B", skARC_B, -1},
                                           tRoundTripCase{"ARC_A", skARC_A, -1},
                                           tRoundTripCase{"TS_I_LevelBeam", skTS_I, -1},
                                           tRoundTripCase{"TS_I_InclinedBeam", skTS_I, 3},
                                           tRoundTripCase{"TF_I_TypedLegs", skTF_I, 0},
                                           tRoundTripCase{"TF_I", skTF_I, -1},
                                           tRoundTripCase{"TV_B", skTV_B, -1},
                                           tRoundTripCase{"TV_A", skTV_A, -1}),
                         testing_support::CaseName());

}  // namespace
