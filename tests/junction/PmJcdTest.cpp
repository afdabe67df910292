// The standard half-widths (jcd.dat), the branch angle and the widths of the
// large sections written into the plane-junction dialog.

#include <cmath>
#include <fstream>
#include <iterator>

#include "JcdTestSupport.h"
#include "junction/pmJCD.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"

namespace {

using PmJcdTest = JunctionDialogTest;

struct Widths {
  int c1 = -1, d1 = -1, c2 = -1, d2 = -1, c3 = -1, d3 = -1;
  bool operator==(const Widths&) const = default;
};

Widths Read(int type, int car, int cls, Widths w = {}) {
  TDlgPmJcd::read_data(type, car, cls, w.c1, w.d1, w.c2, w.d2, w.c3, w.d3);
  return w;
}

TEST_F(PmJcdTest, ReadsTheSixHalfWidthsOfTheKey) {
  EXPECT_EQ(Read(1, 1, 1), (Widths{1300, 1500, 1300, 1500, 1200, 1400}));
}

TEST_F(PmJcdTest, AKeyNotInTheFileWarnsAndKeepsTheHalfWidths) {
  dialogs.expect("未查到对应的标准巷道参数\r注意修正各项参数\r从键盘输入！");
  EXPECT_EQ(Read(3, 1, 1), Widths{});
  EXPECT_EQ(dialogs.shown().back().kind, platform::MsgKind::Warning);
}

TEST_F(PmJcdTest, TheFirstOfTwoEqualKeysWinsAndNumbersNeverMatchAKey) {
  dir.write("jcd.dat", "1 1 1\r\n1-1-1 1 2 3 4 5 6\r\n1-1-1 7 8 9 10 11 12\r\n");
  EXPECT_EQ(Read(1, 1, 1), (Widths{1, 2, 3, 4, 5, 6}));
}

TEST_F(PmJcdTest, ARecordCutShortOrAMissingFileIsAFileErrorAndChangesNothing) {
  dir.write("jcd.dat", "1-1-1 1300 1500 1300 x 1200 1400\r\n");
  Widths w;
  EXPECT_THROW(TDlgPmJcd::read_data(1, 1, 1, w.c1, w.d1, w.c2, w.d2, w.c3, w.d3), platform::FileError);
  EXPECT_EQ(w, Widths{});
  std::remove(dir.file("jcd.dat").c_str());
  EXPECT_THROW(TDlgPmJcd::read_data(1, 1, 1, w.c1, w.d1, w.c2, w.d2, w.c3, w.d3), platform::FileError);
}

// The file shipped with the program has a record for every type, car and
// class the dialog asks for, and the symmetric forks keep D2 = D3.
TEST_F(PmJcdTest, ShippedFileHasEveryKeyTheDialogAsksFor) {
  platform::SetWorkDir(QUVANE_DATA_DIR);
  int keys = 0;
  for (int type = 1; type <= 8; ++type) {
    const int classes = (type == 1 || type == 3 || type == 4 || type == 8) ? 6 : 3;
    for (int car : {1, 3})
      for (int cls = 1; cls <= classes; ++cls) {
        const Widths w = Read(type, car, cls);
        EXPECT_NE(w, Widths{}) << type << "-" << car << "-" << cls;
        if (type >= 5 && type <= 7) {
          EXPECT_EQ(w.d2, w.d3) << type << "-" << car << "-" << cls;
        }
        ++keys;
      }
  }
  EXPECT_EQ(keys, 72);
  EXPECT_EQ(Read(1, 1, 1), (Widths{1300, 1500, 1300, 1500, 1200, 1400}));
  // GBK with CR LF, and a header saying the values are samples.
  std::ifstream in(std::string(QUVANE_DATA_DIR) + "/jcd.dat", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(platform::ToGbk("示例")), std::string::npos);
}

TEST_F(PmJcdTest, Type1BranchAngleAndLayout) {
  SetUpKind(9);
  gBeta = 0;
  CalcBranchAngle(dlg.edtbate);
  EXPECT_EQ(dlg.edtbate.Text(), "41.676");
  // The edit's handler keeps the shown value.
  EXPECT_DOUBLE_EQ(gBeta, DegToRad(41.676));
  EXPECT_EQ(dlg.edtbate.Hint(), "巷道转角β=41°40′34″");
  ExpectNear(gCurveCentre, 15424.615, 3196.923, 0.001);
  EXPECT_NEAR(gDelt, 2000.0 / 15000, 1e-12);

  tVornJcd01 j;
  j.CalcLayout();
  ExpectNear(gPointT, 10809.152, 4154.568);
  ExpectNear(gPointM, 12264.431, 2000);
  ExpectNear(gPointW, 12264.431, -1300);
  ExpectNear(gPointU2, 14264.431, 0);
  EXPECT_NEAR(gWidthTN, 5454.568, 0.5);
  EXPECT_NEAR(gWidthTW, 5645.365, 0.5);
}

// The angle edit keeps what is typed; an angle no branch can take (an empty
// or non-numeric edit reads 0) has a hint saying so, and the drawing refuses
// it.  A huge number never reaches the integers.
TEST_F(PmJcdTest, TheAngleEditKeepsWhatIsTypedAndHintsAtTheRange) {
  struct Case {
    const char* text;
    double deg;
    const char* hint;
  };
  const Case cases[] = {
      {"45.5", 45.5, "巷道转角β=45°30′0″"},
      {"3000000000", 3e9, "巷道转角β应大于0°、小于90°"},
      {"0", 0, "巷道转角β应大于0°、小于90°"},
      {"", 0, "巷道转角β应大于0°、小于90°"},
      {"abc", 0, "巷道转角β应大于0°、小于90°"},
      {"-30", -30, "巷道转角β应大于0°、小于90°"},
      {"90", 90, "巷道转角β应大于0°、小于90°"},
  };
  for (const Case& c : cases) {
    dlg.edtbate.setText(c.text);
    EXPECT_DOUBLE_EQ(gBeta, DegToRad(c.deg)) << c.text;
    EXPECT_EQ(dlg.edtbate.Hint(), c.hint) << c.text;
  }
}

// Inputs no junction has are refused before the angle is computed, and an
// angle that comes out outside 0 to 90 degrees is not taken: one box, the
// previous angle and turnout kept.
TEST_F(PmJcdTest, TheBranchAngleOfHostileInputsIsRefused) {
  struct Case {
    const char* what;
    void (*spoil)();
    const char* message;
  };
  const Case cases[] = {
      {"rail type at the top of the integers", [] { gRailType = 2147483647; },
       "轨型超出范围：2.1474836E+09\r不能计算巷道转角！"},
      {"radius of ten kilometres", [] { gCurveRadius = 10000000; }, "曲线半径R超出范围：10000000.000\r不能计算巷道转角！"},
      {"tail of a billion", [] { gTailLen = 1000000000; }, "岔后巷道长度超出范围：1.0000000E+09\r不能计算巷道转角！"},
      {"a tail turning the branch past 90 degrees", [] { gTailLen = 30000; },
       "算出的巷道转角β不在0°与90°之间：148.628\r请检查曲线半径R、道岔与巷道宽度！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpKind(9);
    gTailLen = 2000;
    CalcBranchAngle(dlg.edtbate);
    const double beta = gBeta, delt = gDelt;
    const std::string shown = dlg.edtbate.Text();
    const int a = gTurnoutA;
    c.spoil();
    dialogs.expect(c.message);
    CalcBranchAngle(dlg.edtbate);
    EXPECT_EQ(gBeta, beta);
    EXPECT_EQ(gDelt, delt);
    EXPECT_EQ(gTurnoutA, a);
    EXPECT_EQ(dlg.edtbate.Text(), shown);
    dialogs.verifyDone();
  }
}

class BranchAngleTable : public PmJcdTest, public ::testing::WithParamInterface<int> {};

TEST_P(BranchAngleTable, EveryKindComputesItsStandardAngle) {
  const int kind = GetParam();
  SetUpKind(kind);
  gBeta = 0;
  CalcBranchAngle(dlg.edtbate);
  EXPECT_EQ(dlg.edtbate.Text(), FixText(StandardBetaDeg(kind)));
  EXPECT_EQ(gCurveRadius, 15000);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, BranchAngleTable, ::testing::Range(9, 17),
                         testing_support::CaseName("kind"));

TEST_F(PmJcdTest, DoubleTrackBranchUsesTheOuterRadiusThroughout) {
  SetUpKind(12);
  CalcBranchAngle(dlg.edtbate);
  EXPECT_NEAR(gDelt, 2000.0 / 16600, 1e-12);
  const double al = gTurnoutAlpha;
  EXPECT_NEAR(gCurveCentre.x, 3600 * std::sin(al) + 16600 * std::cos(al), 1e-9);
  EXPECT_EQ(gCurveRadius, 15000);
  EXPECT_EQ(dlg.edtbate.Text(), "39.624");
}

TEST_F(PmJcdTest, ANonPositiveRadiusIsRefusedAndKeepsTheAngle) {
  SetUpKind(9);
  CalcBranchAngle(dlg.edtbate);
  const double beta = gBeta;
  const std::string shown = dlg.edtbate.Text();

  gCurveRadius = 0;  // an empty edit
  dialogs.expect("曲线半径R必须大于0，不能计算巷道转角！");
  CalcBranchAngle(dlg.edtbate);
  EXPECT_EQ(gBeta, beta);
  EXPECT_EQ(dlg.edtbate.Text(), shown);

  gCurveRadius = 1000;
  gWidthC3 = -1000;
  dialogs.expect("曲线半径R与巷道半宽之和必须大于0，不能计算巷道转角！");
  CalcBranchAngle(dlg.edtbate);
  EXPECT_EQ(gBeta, beta);

  // The symmetric kinds measure the clearance on D2.
  SetUpKind(13);
  gWidthC3 = -20000;
  CalcBranchAngle(dlg.edtbate);
  EXPECT_TRUE(std::isfinite(gBeta));
  gWidthD2 = -20000;
  dialogs.expect("曲线半径R与巷道半宽之和必须大于0，不能计算巷道转角！");
  CalcBranchAngle(dlg.edtbate);
}

TEST_F(PmJcdTest, WidthsAndArchHeightsGoIntoTheActiveDialog) {
  SetUpKind(9);
  CalcBranchAngle(dlg.edtbate);
  tVornJcd01 j;
  j.CalcLayout();

  // Not the active window: computed, not written.
  tVornJcd00::GetWidths(&j);
  EXPECT_EQ(dlg.LargeSection.edtTN_w.Text(), "");
  EXPECT_NEAR(gWidthTN, 5454.568, 0.5);
  EXPECT_NEAR(gWidthTM, std::hypot(gPointM.x - gPointT.x, gPointM.y - gPointT.y), 1e-9);
  EXPECT_NEAR(gWidthTMW, gWidthTM + 2000 + 1300, 1e-9);

  dlg.Show();
  ASSERT_TRUE(dlg.Active());
  tVornJcd00::GetWidths(&j);
  EXPECT_EQ(dlg.LargeSection.edtTN_w.Text(), "5455");
  EXPECT_EQ(dlg.LargeSection.edtTW_w.Text(), "5645");
  EXPECT_EQ(dlg.LargeSection.edtTW_W1.Text(), "5645");
  EXPECT_EQ(dlg.LargeSection.edtB11.Text(), "2800");
  EXPECT_EQ(dlg.LargeSection.edtB31.Text(), "2600");

  dlg.LargeSection.rdoC3.setChecked(true);
  tVornJcd00::GetArchHeights();
  EXPECT_EQ(dlg.LargeSection.edtTN_H.Text(), "待计算");
  dlg.LargeSection.rdoSMC.setChecked(true);
  tVornJcd00::GetArchHeights();
  EXPECT_EQ(dlg.LargeSection.edtTN_H.Text(), RoundText(gWidthTN / 2 + 1300));
  EXPECT_EQ(dlg.LargeSection.edtTW_H.Text(), RoundText(gWidthTW / 2 + 1300));
  EXPECT_EQ(dlg.LargeSection.edtTMW_H.Text(), dlg.LargeSection.edtTW_H.Text());
  EXPECT_EQ(dlg.LargeSection.edtWholeHtw0.Text(), dlg.LargeSection.edtTW_H.Text());
  EXPECT_EQ(dlg.LargeSection.edtWholeH10.Text(), "2700");
  EXPECT_EQ(dlg.LargeSection.edtWholeH30.Text(), "2600");
  dlg.Hide();
}

// Both junction dialogs embed the same page; the layout writes into the page
// of whichever window is active, and into no other.
TEST_F(PmJcdTest, ThePageOfTheActiveHostIsWrittenAndNoOther) {
  struct Host : platform::TForm {
    explicit Host(std::string name) : TForm(std::move(name)) {}
    platform::TPageControl pages{*this, "pages"};
    platform::TTabSheet sheet{pages, "sheet", "大断面"};
    TLargeSectionPage page{sheet};
  };
  Host a("HostA"), b("HostB");
  SetUpKind(9);
  CalcBranchAngle(dlg.edtbate);
  tVornJcd01 j;
  j.CalcLayout();

  a.Show();
  tVornJcd00::GetWidths(&j);
  tVornJcd00::GetArchHeights();
  EXPECT_EQ(a.page.edtTN_w.Text(), "5455");
  EXPECT_EQ(a.page.edtWholeH10.Text(), "2700");
  EXPECT_EQ(b.page.edtTN_w.Text(), "");
  EXPECT_EQ(b.page.edtWholeH10.Text(), "待计算");
  EXPECT_EQ(dlg.LargeSection.edtTN_w.Text(), "");

  gWallH1 = 1000;
  b.Show();
  b.page.rdoC3.setChecked(true);  // three-centred arch: heights are typed, not derived
  tVornJcd00::GetWidths(&j);
  tVornJcd00::GetArchHeights();
  EXPECT_EQ(b.page.edtTW_w.Text(), "5645");
  EXPECT_EQ(b.page.edtWholeH10.Text(), "待计算");
  EXPECT_EQ(a.page.edtWholeH10.Text(), "2700");
  // Found by name on either form, as the binding names the widgets.
  EXPECT_EQ(a.FindControl("edtTW_w"), &a.page.edtTW_w);
  EXPECT_EQ(b.FindControl("edtTW_w"), &b.page.edtTW_w);
}

}  // namespace
