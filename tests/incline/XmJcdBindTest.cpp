// The inclined-junction dialog's binding table: a design state shown in the
// dialog is read back unchanged, whatever its handlers did on the way (the
// angles computed again, the gross support copied between its two edits,
// the wall heights into the page 大断面), and the values the handlers leave
// alone are the ones the state held.
#include "XmJcdTestSupport.h"
#include "support/BindRoundTrip.h"

namespace {

struct XmBindCase {
  const char* name;
  int kind;
  friend void PrintTo(const XmBindCase& c, std::ostream* os) { *os << c.name; }
};

class XmJcdBind : public XmJcdDialogTest, public ::testing::WithParamInterface<XmBindCase> {};

TEST_P(XmJcdBind, ShownStateReadsBack) {
  const XmBindCase& c = GetParam();
  Choose(c.kind);
  gX0 = 2500.75;
  gAng0 = DegToRad(120);
  gInclineBeta = DegToRad(20);
  gXmRailType1 = gXmRailType2 = 24;
  gXmFrogNo1 = gXmFrogNo2 = 4;
  gXmTurnoutRadius1 = gXmTurnoutRadius2 = 12;
  gWidthC1 = 1350;
  gWidthC3 = 1200;
  gWidthD3 = 1400;
  gSupportZm = 250;
  gWallH2 = 1650;
  gXmRp = 12000;
  gXmRsd = 9000;
  gXmGradeId = 0.005;
  gXmGradeIg = 0.011;
  gXmTrackXm = IsDoubleTrackKind(c.kind) ? 1900 : 0;
  gXmTheta2 = DegToRad(30);
  testing_support::ExpectRoundTrip(dlg->Bind);
  EXPECT_EQ(gXmJcdKind, c.kind);
  EXPECT_DOUBLE_EQ(gX0, 2500.75);
  EXPECT_DOUBLE_EQ(gAng0, DegToRad(120));
  EXPECT_DOUBLE_EQ(gInclineBeta, DegToRad(20));
  EXPECT_EQ(gWidthC1, 1350);
  EXPECT_EQ(gSupportZm, 250);
  EXPECT_EQ(dlg->Edtzm.Text(), "250") << "both gross-support edits show the one value";
  EXPECT_EQ(dlg->LargeSection.edtWallH20.Text(), "1650");
  EXPECT_EQ(gXmRsd, 9000);
  EXPECT_DOUBLE_EQ(gXmGradeIg, 0.011);
  EXPECT_EQ(dlg->edtAlf1.Text(), "14.250") << "the turnout's angle computed again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, XmJcdBind,
                         ::testing::Values(XmBindCase{"singleTrackOneTurn", okVornXmJcd1},
                                           XmBindCase{"singleTrackTwoTurns", okVornXmJcd2},
                                           XmBindCase{"doubleTrackTwoTurns", okVornXmJcd4}),
                         testing_support::CaseName());

}  // namespace
