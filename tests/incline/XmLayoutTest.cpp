// The turnout angles the dialog computes and the layouts of the four kinds:
// the characteristic points, the gradient profile and the large sections.

#include <cmath>

#include "XmTestSupport.h"

namespace {

struct AngleCase {
  int kind;
  const char* thita20;  // edtThita20
  const char* alf2;     // EdtAlf2
  const char* dc2;      // lblDC2
  friend void PrintTo(const AngleCase& c, std::ostream* os) { *os << "kind " << c.kind; }
};

class TurnoutAngles : public InclinedTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(TurnoutAngles, AreShownAsTheLayoutNeedsThem) {
  const AngleCase c = GetParam();
  SetUpKind(c.kind);
  EXPECT_EQ(dlg->edtAlf1.Text(), "14.250");
  EXPECT_EQ(dlg->lblDC1.Caption(), "");
  EXPECT_EQ(dlg->EdtAlf2.Text(), c.alf2);
  EXPECT_EQ(dlg->lblDC2.Caption(), c.dc2);
  EXPECT_EQ(gXmTurnoutA1, 3462);
  EXPECT_EQ(gXmTurnoutB1, 3588);
  EXPECT_NEAR(RadToDeg(gXmTheta1), 15.124, 0.0005);
  if (c.kind == 18) {
    // The typed angle stays, the second turn makes it up.
    EXPECT_EQ(dlg->edtThita20.Text(), "");
    EXPECT_NEAR(RadToDeg(gXmTheta2), 30, 1e-12);
  } else {
    EXPECT_EQ(dlg->edtThita20.Text(), c.thita20);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TurnoutAngles,
    ::testing::Values(AngleCase{17, "15.124", "0.000", "无"}, AngleCase{18, "", "14.231", ""},
                      AngleCase{19, "15.124", "14.250", ""}, AngleCase{20, "30.019", "14.250", ""}),
    [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// The shown angle of kind 19 is theta1; the design keeps theta2 of both
// turnouts until the layout turns the high track back.
TEST_F(InclinedTest, KindNineteenShowsTheta1AndKeepsTheta2OfBothTurnouts) {
  SetUpKind(19);
  EXPECT_NEAR(RadToDeg(gXmTheta2), 30.019, 0.0005);
  auto j = Layout(19);
  auto& k19 = static_cast<tVornxmJcd03&>(*j);
  EXPECT_NEAR(RadToDeg(k19.Theta2Turnout), 30.019, 0.0005);
  EXPECT_DOUBLE_EQ(gXmTheta2, gXmTheta1);
}

TEST_F(InclinedTest, ATurnoutMissingFromTheTableShowsNone) {
  dir.write("dc.dat", "DK624-5-12 4000 4200\r\n");
  SetUpKind(20);
  EXPECT_EQ(dlg->lblDC1.Caption(), "无");
  EXPECT_EQ(dlg->lblDC2.Caption(), "无");
  EXPECT_EQ(dlg->edtAlf1.Text(), "0.000");
  gXmFrogNo2 = 5;
  dlg->calculate();
  EXPECT_EQ(dlg->lblDC1.Caption(), "无");
  EXPECT_EQ(dlg->lblDC2.Caption(), "");
  EXPECT_EQ(gXmTurnoutA2, 4000);
}

// ------------------------------------------------------------ the layouts

struct LayoutCase {
  int kind;
  double axisX;     // gBranchAxisPoint.x
  tPoint T;         // gPointT
  bool u3IsU30;     // U3 is U30, else U31
  tPoint U3;
  tPoint vertEnd;   // gVertCurveEnd, plan
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "kind " << c.kind; }
};

class Layouts : public InclinedTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layouts, CharacteristicPoints) {
  const LayoutCase c = GetParam();
  SetUpKind(c.kind);
  auto j = Layout(c.kind);
  EXPECT_NEAR(gBranchAxisPoint.x, c.axisX, 0.01);
  EXPECT_EQ(gBranchAxisPoint.y, 0);
  ExpectNear(gPointT, c.T.x, c.T.y);
  ExpectNear(gPointU3, c.U3.x, c.U3.y);
  const tPoint other = c.u3IsU30 ? gPointU30 : gPointU31;
  ExpectNear(other, c.U3.x, c.U3.y);
  ExpectNear(gVertCurveEnd, c.vertEnd.x, c.vertEnd.y);
  // The plan abscissa of T and the horizontal projection of every x.
  EXPECT_NEAR(j->TPlanX, gPointT.x * std::cos(DegToRad(20)), 1e-6);
  // The nose section lies on the clearance line; N and W under T and M.
  EXPECT_NEAR(gPointM.y, 1400 + 500, 1e-9);
  ExpectNear(gPointN, gPointT.x, -1200, 1e-9);
  ExpectNear(gPointW, gPointM.x, -1200, 1e-9);
  ExpectNear(gPointU2, gPointW.x + 2000, 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Layouts,
    ::testing::Values(
        LayoutCase{17, 3462, {15115.884, 4409.947}, true, {17435.324, 3548.781}, {10361.268, 1921.075}},
        LayoutCase{18, 6083.921, {10756.616, 4151.666}, true, {13233.591, 3878.923}, {15559.711, 5682.683}},
        LayoutCase{19, 3462, {14671.643, 5954.529}, false, {17928.352, 3673.994}, {22318.153, 5152.630}},
        LayoutCase{20, 10502.273, {14318.067, 5536.594}, false, {18007.606, 4075.075}, {20654.425, 6231.903}}),
    [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// On the incline the Rp curve of the turning layouts leaves its start and
// reaches its end along the tangents, about the curve centre.
class TurnCurves : public InclinedTest, public ::testing::WithParamInterface<int> {};

TEST_P(TurnCurves, AreTangentAtBothEnds) {
  const int kind = GetParam();
  SetUpKind(kind);
  auto j = Layout(kind);
  const tPoint K = jcd::CurveCentre();
  const tPoint end = kind == 19 ? j->CurveEnd : gPointU31;
  const double Rp = 12000, a1 = gXmAlpha1, a12 = j->Alpha12;
  // Kind 19 turns from alpha1 + alpha2 back to alpha1, the others onward.
  const double startDir = kind == 19 ? a12 : a1, endDir = kind == 19 ? a1 : a12;
  EXPECT_NEAR(Dist(K, j->CurveStart), Rp, 1e-6);
  EXPECT_NEAR(Dist(K, end), Rp, 1e-6);
  const auto along = [](const tPoint& From, const tPoint& To, double Dir) {
    return (To.x - From.x) * std::cos(Dir) + (To.y - From.y) * std::sin(Dir);
  };
  EXPECT_NEAR(along(K, j->CurveStart, startDir), 0, 1e-6);
  EXPECT_NEAR(along(K, end, endDir), 0, 1e-6);
  // The tangents meet at the vertex, TangentLen from either end.
  EXPECT_NEAR(Dist(j->Vertex, j->CurveStart), j->TangentLen, 1e-6);
  EXPECT_NEAR(Dist(j->Vertex, end), j->TangentLen, 1e-6);
  EXPECT_NEAR(j->TangentLen, Rp * std::tan(gXmAlpha2 / 2), 1e-9);
  EXPECT_NEAR(j->ArcLen, Rp * gXmAlpha2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TurnCurves, ::testing::Values(18, 19, 20),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

TEST_F(InclinedTest, TheCurveCentreIsHeldAcrossFirst) {
  SetUpKind(20);
  auto j = Layout(20);
  const tPoint K = Polar(j->CurveStart, gXmAlpha1 + kPi / 2, 12000);
  EXPECT_NEAR(gCurveCentre.x, K.y, 1e-6);
  EXPECT_NEAR(gCurveCentre.y, K.x, 1e-6);
}

TEST_F(InclinedTest, KindSeventeenRunsStraightOffTheTurnout) {
  SetUpKind(17);
  gXmAlpha2 = 0.3;  // whatever was there: the straight layout has no second turn
  auto j = Layout(17);
  EXPECT_EQ(gXmAlpha2, 0);
  EXPECT_DOUBLE_EQ(gXmTheta2, gXmTheta1);
  // The branch's C3 wall ends at its tail; its end section is C3 + D3 wide
  // in plan.
  ExpectNear(j->EndRight3, j->WallTailEnd.x, j->WallTailEnd.y, 1e-9);
  const double cb = std::cos(DegToRad(20));
  EXPECT_NEAR(Dist({j->EndLeft3.x * cb, j->EndLeft3.y}, {j->EndRight3.x * cb, j->EndRight3.y}), 2600, 1e-6);
  EXPECT_NEAR(gBranchEndWidth, Dist(j->EndLeft3, j->EndRight3), 1e-9);
}

// ------------------------------------------------------------ large sections

TEST_F(InclinedTest, TheLayoutWritesItsLargeSectionsIntoTheDialog) {
  SetUpKind(17);
  TLargeSectionPage& page = dlg->LargeSection;
  page.rdoC3.setChecked(true);
  Layout(17);
  EXPECT_EQ(page.edtTN_w.Text(), "5610");
  EXPECT_EQ(page.edtTW_w.Text(), "5656");
  EXPECT_EQ(page.edtTMW_w.Text(), "5712");
  // Without 半圆拱 only the three widths change.
  EXPECT_EQ(page.edtTW_H.Text(), "待计算");
  EXPECT_EQ(page.edtWholeH10.Text(), "待计算");
  EXPECT_EQ(page.edtB11.Text(), "");

  page.rdoSMC.setChecked(true);
  Layout(17);
  EXPECT_EQ(page.edtTW_H.Text(), "4128");  // 5656 / 2 + 1300
  // TN's height follows the junction from roadway 1's rise above its wall
  // (2600 - 1300) to TW's (4128 - 1300), not 5610 / 2 + 1300.
  EXPECT_EQ(page.edtTN_H.Text(), "4092");
  EXPECT_EQ(page.edtTMW_H.Text(), "4128");
  EXPECT_EQ(page.edtWholeHtw0.Text(), "4128");
  EXPECT_EQ(page.edtWholeH10.Text(), "2600");
  EXPECT_EQ(page.edtWholeH30.Text(), "2600");
}

TEST_F(InclinedTest, KindTwentyWritesNoLargeSections) {
  SetUpKind(20);
  Layout(20);
  EXPECT_EQ(dlg->LargeSection.edtTN_w.Text(), "");
  EXPECT_EQ(dlg->LargeSection.edtWholeH10.Text(), "待计算");
}

// ------------------------------------------------------------ the profile

// The closing point: the high track, falling at ig from the end of its
// vertical curve (point 5) over HighStorageLen, meets the low track rising at
// id from the end of its own (point 7); the storage tracks start 500 apart.
struct ProfileCase {
  int kind;
  double beta, id, ig, xm;
  friend void PrintTo(const ProfileCase& c, std::ostream* os) {
    *os << "kind " << c.kind << " beta " << c.beta << " id " << c.id << " ig " << c.ig << " xm " << c.xm;
  }
};

class ClosingPoints : public InclinedTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(ClosingPoints, JoinTheHighAndTheLowTrack) {
  const ProfileCase c = GetParam();
  SetUpKind(c.kind);
  gXmGradeId = c.id;
  gXmGradeIg = c.ig;
  gXmTrackXm = int(c.xm);
  dlg->edtbate.setText(FixText(c.beta));
  auto j = Layout(c.kind);
  j->CalcProfile();
  const auto& Z = j->ProfileZ;
  const auto& S = j->ProfileS;
  EXPECT_NEAR(Z[5] - Z[7], 500, 0.01);
  EXPECT_NEAR(Z[5] - j->HighStorageLen * c.ig, Z[8], 0.01);
  EXPECT_NEAR(Z[7] + j->ClosingDist * c.id, Z[8], 0.01);
  EXPECT_NEAR(S[8] - S[7], j->ClosingDist, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ClosingPoints,
    ::testing::Values(ProfileCase{20, 20, 0.011, 0.009, 1600}, ProfileCase{19, 20, 0.011, 0.009, 1600},
                      ProfileCase{20, 12, 0.004, 0.015, 1900}, ProfileCase{19, 28, 0.02, 0, 1300},
                      ProfileCase{20, 25, 0, 0.01, 2000}, ProfileCase{19, 8, 0.006, 0.006, 1600}),
    [](const auto& info) {
      const ProfileCase& c = info.param;
      return "Kind" + std::to_string(c.kind) + "Beta" + std::to_string(int(c.beta)) + "Id" +
             std::to_string(int(c.id * 1000)) + "Ig" + std::to_string(int(c.ig * 1000)) + "Xm" +
             std::to_string(int(c.xm));
    });

TEST_F(InclinedTest, ClosingDistancesOfTheExample) {
  SetUpKind(20);
  auto j20 = Layout(20);
  j20->CalcProfile();
  EXPECT_NEAR(j20->ClosingDist, 24593.726, 0.01);
  SetUpKind(19);
  auto j19 = Layout(19);
  j19->CalcProfile();
  EXPECT_NEAR(j19->ClosingDist, 24445.929, 0.01);
}

}  // namespace
