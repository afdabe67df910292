/*
 * Checks the shared run state and the common routines as plain functions over process-wide
 * globals, without a fixture. The first tests fill the lists and change globals, run the start-up
 * steps or ResetRunState, and read the values back. The rest mostly run tables of input and wanted
 * result through one routine, streaming the input so that a failure names its row. Routines that
 * read a global, such as the selected device, the paper index or the layer set, get it set just
 * before the call. Those globals outlive a test, so a new test must set what it reads and not
 * count on what an earlier one left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornAcad.h"
#include "kernel/VornDevi.h"
#include "kernel/VornHooks.h"
#include "kernel/VornList.h"
#include "platform/Forms.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Stand-ins with the controls' getters.
struct FakeEdit {
  std::string text;
  std::string Text() const { return text; }
};
// Text() is not const here, so the edit helpers must call it on the caller's own object; a helper
// that took its argument only as a const reference would not compile with this type.
struct FakeEditNonConstGetter {
  std::string text;
  std::string Text() { return text; }
};
struct FakeCheckBox {
  bool checked;
  bool Checked() const { return checked; }
};

}  // namespace

// The first checks run before any start-up step, so they hold only if no earlier test in the same
// process has left these globals changed.
TEST(SharedState, StartValuesAfterStartUpSteps1And2) {
  // Held from load, before any step runs.
  EXPECT_EQ(gSupportZ2, 100);
  EXPECT_EQ(gSupportZ3, 100);
  EXPECT_EQ(gSupportZj, 150);
  EXPECT_EQ(gSupportZm, 75);
  EXPECT_EQ(gMainScale, 0);

  // Both lists get an entry first, so that the null checks at the end show that the start-up steps
  // empty them and not merely that they were never filled.
  AddPoint(1, 2, 3, 4, 5, 6, 7);
  AddRecord();
  InitSharedState();
  InitLists();

  EXPECT_EQ(gSelectedDevice, dkNone);
  EXPECT_EQ(gPmJcdKind, 9);
  EXPECT_EQ(gXmJcdKind, 20);
  EXPECT_EQ(gObjectKind, 9);
  // Layers 0, 1 and 5 are on, one bit each: 1 + 2 + 32 = 35.
  EXPECT_EQ(gPlanLayerSet, (1u << 0) | (1u << 1) | (1u << 5));
  EXPECT_EQ(gOpeningSide, 1);
  EXPECT_EQ(gOuterFrameKind, flNone);
  EXPECT_EQ(gInnerFrameKind, flThick);
  EXPECT_EQ(gTitleBlockKind, 1);
  EXPECT_EQ(gX0, 0);
  EXPECT_EQ(gAng0, 0);
  EXPECT_FALSE(gScreenPickPending || gAcadPickPending || gExtensionOn || gWhzOpen);
  EXPECT_EQ(gExtLen + gExtLen1 + gExtLen2 + gExtLen3, 0);
  EXPECT_EQ(gJunctionType, 1);
  EXPECT_EQ(gBoundaryClass, 1);
  EXPECT_EQ(gMineCar, 1);
  EXPECT_EQ(gArcTrackCount, 2);
  EXPECT_EQ(gFrogNo, 4);
  EXPECT_EQ(gTurnoutRadiusM, 12);
  EXPECT_EQ(gTurnoutKeyNo, 12);
  EXPECT_EQ(gCurveRadius, 15000);
  EXPECT_EQ(gTrackGauge, 600);
  EXPECT_EQ(gTailLen, 2000);
  for (int h : {gWallH1, gWallH2, gWallH3, gWallHTn}) EXPECT_EQ(h, 1300);
  for (int w : {gWidthC1, gWidthD1, gWidthC2, gWidthD2}) EXPECT_EQ(w, 1300);
  EXPECT_EQ(gWidthC3, 0);
  EXPECT_EQ(gTrackXm1, 1600);
  EXPECT_EQ(gSupportZ1, 100);
  EXPECT_EQ(gRoadLength, 4000);
  // pi / 9 is 20 degrees; angles are held in radians.
  EXPECT_NEAR(gArcTheta, kPi / 9, 1e-15);
  EXPECT_EQ(gLayerColor, (std::array<uint8_t, 12>{2, 7, 1, 3, 6, 2, 6, 6, 6, 6, 4, 4}));
  EXPECT_EQ(gLayerWidth, (std::array<int, 12>{5, 8, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0}));

  EXPECT_EQ(gXmRailType1, 24);
  EXPECT_EQ(gXmFrogNo2, 4);
  EXPECT_EQ(gXmTurnoutRadius2, 12);
  EXPECT_EQ(gXmTrackXm, 1600);
  EXPECT_NEAR(gInclineBeta, kPi / 9, 1e-15);
  EXPECT_EQ(gXmRp, 12000);
  EXPECT_EQ(gXmRsg, 12000);
  EXPECT_EQ(gXmRsd, 12000);
  EXPECT_EQ(gXmGradeId, 0.011);
  EXPECT_EQ(gXmGradeIg, 0.009);

  EXPECT_EQ(gPointList, nullptr);
  EXPECT_EQ(gRecordList, nullptr);
  EXPECT_EQ(gCurrentObject, nullptr);
  EXPECT_EQ(gCurrentDevice, nullptr);
}

// A fresh run also puts back what start-up step 1 leaves to loading the
// program: the scale of the last frame, the sheet, the widths a dialog wrote,
// the devices' colour cache, the AutoCAD link's counters and flags, the
// picture window, the lists and the hooks.
TEST(SharedState, AFreshRunStartsAsTheProgramJustLoaded) {
  // Each value written here differs from the one expected after the reset. A global that the reset
  // skipped would therefore show up below.
  gMainScale = 0.01;
  gSheetWidth = 297;
  gSupportZ2 = 250;
  gWidthC3 = 1200;
  gCurrentColor = 3, gCurrentLineStyle = 2, gPrevLineStyle = 1;
  gAcadLayersMade = true, gAcadCommandCount = 499, gAcadArcRun = true;
  ShowScreenForm();
  gScreenFormShown = true;
  AddPoint(1, 2, 3, 4, 5, 6, 7);
  AddRecord();
  int shown = 0;
  // The hook holds a reference to a local of this test, so it must not survive the test; the reset
  // has to drop it.
  gHooks.ShowMain = [&shown] { ++shown; };

  ResetRunState();

  EXPECT_EQ(gMainScale, 0);
  EXPECT_EQ(gSheetWidth, 420);
  EXPECT_EQ(gSupportZ2, 100);
  EXPECT_EQ(gWidthC3, 0);
  EXPECT_EQ(gCurrentColor + gCurrentLineStyle + gPrevLineStyle, 0);
  EXPECT_FALSE(gAcadLayersMade || gAcadArcRun);
  EXPECT_EQ(gAcadCommandCount, 0);
  EXPECT_FALSE(gScreenFormShown);
  EXPECT_EQ(gFormScrn, nullptr);
  EXPECT_EQ(gPointList, nullptr);
  EXPECT_EQ(gRecordList, nullptr);
  // The hook must still be callable after the reset: an empty std::function would throw here. The
  // count staying 0 shows that the test's own lambda is gone.
  gHooks.ShowMain();
  EXPECT_EQ(shown, 0);
  // And start-up step 1 has run.
  EXPECT_EQ(gPmJcdKind, okVornPmJcd1);
  EXPECT_EQ(gCurveRadius, 15000);
}

TEST(SharedState, NameTables) {
  // The comparison is exact, including the uneven capitals: "VornXmjcd4" has a small j although
  // its neighbour "VornXmJcd3" has a capital one. Tidying the spelling in the table breaks this
  // test.
  EXPECT_STREQ(gObjectKindNames[okNoneGraph], "NoneGraph");
  EXPECT_STREQ(gObjectKindNames[okVornStTunnel2], "vornsttunnel2");
  EXPECT_STREQ(gObjectKindNames[okVornStDK], "vornstDK");
  EXPECT_STREQ(gObjectKindNames[okVornArcTunnel], "VornArcTunnel");
  EXPECT_STREQ(gObjectKindNames[okVornPmJcd8], "VornPmJcd8");
  EXPECT_STREQ(gObjectKindNames[okVornXmJcd3], "VornXmJcd3");
  EXPECT_STREQ(gObjectKindNames[okVornXmJcd4], "VornXmjcd4");
  EXPECT_STREQ(gObjectKindNames[okVornTable], "VornTable");
  // These pin the numeric positions of the kinds, so inserting a kind ahead of them fails here
  // even when the name table is extended to match.
  EXPECT_EQ(okVornPmJcd8, 16);
  EXPECT_EQ(okVornTable, 23);
  EXPECT_STREQ(gDeviceNames[dkNone], "None");
  EXPECT_STREQ(gDeviceNames[dkHPGL], "HPGL");
  EXPECT_STREQ(gDeviceNames[dkAcad], "Acad");
}

TEST(CommonRoutines, FixText) {
  struct Case { double x; const char* want; };
  // The wanted texts follow from rounding to eight significant digits first and then writing three
  // decimals. 123456.789 becomes 123456.79 and is written 123456.790. The form is chosen after
  // that rounding: 99999999.4 rounds to 99999999 and stays plain, while 99999999.6 rounds to
  // 100000000 and takes the exponent. A value that rounds to zero loses its minus sign, as -0.0001
  // does.
  const Case cases[] = {
      {13, "13.000"},           {-0.5, "-0.500"},           {123.4567, "123.457"},
      {0, "0.000"},             {-0.0001, "0.000"},         {0.0005, "0.001"},
      {-0.0005, "-0.001"},      {1.0005, "1.001"},          {2.0004999, "2.000"},
      {123456.789, "123456.790"}, {12345678.9, "12345679.000"}, {99999999.4, "99999999.000"},
      {99999999.6, "1.0000000E+08"}, {123456789, "1.2345679E+08"}, {-1e12, "-1.0000000E+12"},
      {1e100, "1.0000000E+100"}, {1.23456789e-5, "0.000"},  {1e-300, "0.000"},
      // exact halves at the ninth digit go away from zero too
      {123456.125, "123456.130"}, {12345678.5, "12345679.000"}, {-1234567.25, "-1234567.300"},
      {99999999.5, "1.0000000E+08"}, {0.0625, "0.063"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixText(c.x), c.want) << c.x;
  EXPECT_EQ(PointText(1, 2), "1.000,2.000");
  EXPECT_EQ(PointText(12.5, -3), "12.500,-3.000");
}

TEST(CommonRoutines, RoundTextAndIntToText) {
  struct Case { double x; const char* want; };
  // Halves go away from zero, unlike the round-half-to-even of std::nearbyint in its default mode,
  // which would give 2 for 2.5. -0.4 gives "0" and not "-0".
  const Case cases[] = {{2.5, "3"}, {-2.5, "-3"}, {2.4999, "2"}, {-0.4, "0"}, {0, "0"}, {1e6, "1000000"}};
  for (const auto& c : cases) EXPECT_EQ(RoundText(c.x), c.want) << c.x;
  // The smallest int has no positive counterpart, so a conversion that negates first would
  // overflow. It is written as a difference because 2147483648 does not fit an int literal.
  EXPECT_EQ(IntToText(-2147483647 - 1), "-2147483648");
}

TEST(CommonRoutines, WholeMillimetresSumWithoutOverflow) {
  constexpr int kMin = -2147483647 - 1, kMax = 2147483647;
  // The operands are long long and the results int: a result outside the int range stops at its
  // nearer end. kMin - 600 stays kMin, and 600 - kMin, which is 2147484248, becomes kMax.
  struct Case { long long a, b; int sum, diff; };
  const Case cases[] = {{1300, 800, 2100, 500},
                        {kMin, 600, kMin + 600, kMin},   // a width typed at the integers' end
                        {kMax, 600, kMax, kMax - 600},
                        {600, kMin, kMin + 600, kMax}};  // minus the smallest integer
  for (const auto& c : cases) {
    EXPECT_EQ(SumMm(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(DiffMm(c.a, c.b), c.diff) << c.a << " - " << c.b;
  }
}

TEST(CommonRoutines, AngleDMSText) {
  struct Case { double degrees; tDeviceKind device; const char* want; };
  // 0.5 rad is 28.6479 degrees: 28 whole degrees, 38.873 minutes, then 52.4 seconds, rounded to
  // 52. Seconds that round to 60 are not carried into the minutes. A negative angle puts the sign
  // on each part that is not zero, so -0.1 degrees reads 0, -6, 0. For AutoCAD the degree sign is
  // written as its text control code %%d.
  const Case cases[] = {
      {RadToDeg(0.5), dkScrn, "28°38'52\""},
      {RadToDeg(-0.5), dkScrn, "-28°-38'-52\""},  // the sign in every part
      {30.25, dkScrn, "30°15'0\""},
      {30.99999, dkScrn, "30°59'60\""},           // seconds rounded up stay 60
      {0, dkNone, "0°0'0\""},
      {1.2, dkScrn, "1°12'0\""},                // not 1°11'60"
      {-2.3, dkScrn, "-2°-18'0\""},
      {45, dkScrn, "45°0'0\""},
      {-0.000001, dkScrn, "0°0'0\""},
      {-0.1, dkScrn, "0°-6'0\""},
      {10.5 + 2.4 / 3600, dkScrn, "10°30'2\""},
      {10.5 + 3.6 / 3600, dkScrn, "10°30'4\""},
      {RadToDeg(0.5), dkAcad, "28%%d38'52\""},
  };
  for (const auto& c : cases) {
    gSelectedDevice = c.device;
    EXPECT_EQ(AngleDMSText(DegToRad(c.degrees)), c.want) << c.degrees;
  }
  // The selected device decides how the degree sign is written, so it is put back for the tests
  // that follow.
  gSelectedDevice = dkNone;
}

TEST(CommonRoutines, TypedIntegers) {
  struct Case { const char* text; bool isInteger; int value; };
  // The text check and the value are separate questions. Digits and minus signs in any order pass
  // as integer text, yet "1-2" and "--5" have no value and give 0. So does a number beyond int:
  // 2147483647 is kept, 2147483648 gives 0. A caller can't tell a typed 0 from a refused text by
  // the value alone.
  const Case cases[] = {
      {"12", true, 12},    {"-12", true, -12},     {"-", true, 0},        {"1-2", true, 0},
      {"--5", true, 0},    {"5-", true, 0},        {"", false, 0},        {" 12", false, 0},
      {"12.5", false, 0},  {"abc", false, 0},      {"+5", false, 0},      {"99999999999", true, 0},
      {"2147483647", true, 2147483647},             {"2147483648", true, 0}, {"0", true, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsIntegerText(c.text), c.isInteger) << c.text;
    EXPECT_EQ(IntOrZero(c.text), c.value) << c.text;
    EXPECT_EQ(EditInt(FakeEdit{c.text}), c.value) << c.text;
  }
  FakeEdit e{"-40"};
  EXPECT_EQ(EditInt(&e), -40);
  // A pointer to const must be taken as well as a plain pointer, and both must be followed to the
  // control.
  const FakeEdit* pe = &e;
  EXPECT_EQ(EditInt(pe), -40);
  FakeEditNonConstGetter m{"25"};
  EXPECT_EQ(EditInt(m), 25);
  EXPECT_EQ(EditFloat(&m), 25.0);
}

TEST(CommonRoutines, ParseUnsigned) {
  struct Case { const char* text; bool ok; int value; };
  const Case cases[] = {
      {"0", true, 0},   {"100", true, 100}, {"2147483647", true, 2147483647}, {"-5", false, 1},
      {"", false, 1},   {"1.5", false, 1},  {"2147483648", false, 1},        {"+3", false, 1},
      {"3 ", false, 1},
  };
  for (const auto& c : cases) {
    // -99 is neither the fallback nor a wanted value, so the check below proves that the routine
    // writes its output on failure too, where it sets 1.
    int v = -99;
    EXPECT_EQ(ParseUnsigned(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(CommonRoutines, TypedReals) {
  struct Case { const char* text; bool valid; double value; };
  // A real is an optional sign, at least one digit, and optionally a point with at least one digit
  // after it. Exponents, blanks and decimal commas are refused, and a refused text has the value
  // 0.
  const Case cases[] = {
      {"-5", true, -5},   {"12.5", true, 12.5}, {"+0.25", true, 0.25}, {"7", true, 7},
      {"0.001", true, 0.001},
      {".5", false, 0},   {"5.", false, 0},     {"1.2.3", false, 0},   {"1e3", false, 0},
      {"-", false, 0},    {"+", false, 0},      {"", false, 0},        {" 1", false, 0},
      {"1 ", false, 0},   {"1,5", false, 0},    {"-.5", false, 0},     {"a", false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsFloatText(c.text), c.valid) << c.text;
    EXPECT_DOUBLE_EQ(FloatOrZero(c.text), c.value) << c.text;
    EXPECT_DOUBLE_EQ(EditFloat(FakeEdit{c.text}), c.value) << c.text;
  }
  EXPECT_EQ(RemoveChar("1,234,5", ','), "12345");
  // The multi-byte characters beside the comma must come through whole; only the comma itself
  // goes.
  EXPECT_EQ(RemoveChar("断面,1", ','), "断面1");
}

TEST(CommonRoutines, ClampedTrigonometry) {
  struct Case { double (*f)(double); double x, want; };
  // Near the ends the result snaps: 0.9995 gives exactly the angle of 1, while 0.999 still gets
  // its true arc cosine. Arguments outside -1 to 1 are clamped and not turned into NaN. ArcCos
  // also snaps around zero: the true value for 0.00005 is pi/2 - 0.00005, far outside the
  // tolerance of 1e-12.
  const Case cases[] = {
      {ArcCos, -0.5, 2 * kPi / 3}, {ArcCos, 0.5, kPi / 3},     {ArcCos, 0.00005, kPi / 2},
      {ArcCos, -0.00005, kPi / 2}, {ArcCos, -0.9995, kPi},     {ArcCos, 0.9995, 0},
      {ArcCos, 5, 0},              {ArcCos, -5, kPi},          {ArcCos, 0.999, std::acos(0.999)},
      {ArcSin, 0.9995, kPi / 2},   {ArcSin, -0.9995, -kPi / 2}, {ArcSin, 0.5, kPi / 6},
      {ArcSin, -0.5, -kPi / 6},    {ArcSin, 0, 0},             {ArcSin, 7, kPi / 2},
      {Tan, kPi / 4, 1},           {Tan, -kPi / 4, -1},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.f(c.x), c.want, 1e-12) << c.x;
}

TEST(CommonRoutines, VectorAngleLiesInMinusHalfPiToThreeHalvesPi) {
  struct Case { double dx, dy, want; };
  // Vectors pointing left get angles from pi/2 to 3pi/2, so (-1, -1) is 225 degrees where
  // std::atan2 gives -135. A dx as small as 5e-8 counts as vertical. On the vertical, a dy that is
  // zero or just as small points down, so the null vector gives -pi/2.
  const Case cases[] = {
      {1, 0, 0},          {-1, 0, kPi},        {0, 0, -kPi / 2},   {0, 1, kPi / 2},
      {0, -1, -kPi / 2},  {-1, -1, 5 * kPi / 4}, {-1, 1, 3 * kPi / 4}, {1, -1, -kPi / 4},
      {5e-8, 1, kPi / 2}, {0, 5e-8, -kPi / 2},
  };
  for (const auto& c : cases) EXPECT_NEAR(VectorAngle(c.dx, c.dy), c.want, 1e-12) << c.dx << "," << c.dy;
}

TEST(CommonRoutines, SignAndPlaneGeometry) {
  // Values this close to zero count as zero; the cut-off lies between 0.000009 and 0.0001.
  EXPECT_EQ(Sign(0.000009), 0);
  EXPECT_EQ(Sign(-0.000009), 0);
  EXPECT_EQ(Sign(0.0001), 1);
  EXPECT_EQ(Sign(-3), -1);

  double x, y;
  // The result comes back through the first two arguments; then follow the centre (1, 2), the
  // angle and the radius. A quarter turn at radius 10 gives (1, 12).
  PolarPoint(x, y, 1, 2, kPi / 2, 10);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 12, 1e-12);
  PolarPointDeg(x, y, 0, 0, 180, 2);
  EXPECT_NEAR(x, -2, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  EXPECT_DOUBLE_EQ(Distance(0, 0, 3, 4), 5);
  EXPECT_NEAR(TriangleArea(0, 0, 4, 0, 0, 3), 6, 1e-12);
  // Compared exactly: points on one line must give 0 itself, not a rounding residue or a NaN.
  EXPECT_EQ(TriangleArea(0, 0, 1, 1, 2, 2), 0);  // collinear
  EXPECT_EQ(TriangleArea(1, 1, 1, 1, 1, 1), 0);

  double a = 1, b = 2;
  SwapFloat(a, b);
  EXPECT_EQ(a, 2);
  int i = 5, j = 3;
  SwapInt(i, j);
  EXPECT_EQ(i, 3);
  OrderInts(j, i);  // j = 5, i = 3
  EXPECT_EQ(j, 3);
  EXPECT_EQ(i, 5);
  // The pair is in order by now, so this call must leave it alone; a plain swap would fail here.
  OrderInts(j, i);
  EXPECT_EQ(j, 3);
}

TEST(CommonRoutines, SetPaperSize) {
  // Column bc is the wanted value of both gMarginB and gMarginC. Orientation 0 has the longer side
  // across, 1 has it upright.
  struct Case { int index, w, h, orientation, a, bc, e; };
  const Case cases[] = {
      {0, 1189, 841, 0, 25, 10, 10}, {1, 841, 594, 0, 25, 10, 10}, {2, 594, 420, 0, 25, 10, 10},
      {3, 420, 297, 0, 25, 10, 10},  {4, 210, 297, 1, 15, 10, 10}, {5, 364, 257, 0, 15, 10, 10},
      {6, 386, 268, 0, 15, 10, 10},  {7, 182, 257, 1, 4, 5, 10},   {8, 161, 202, 1, 4, 5, 10},
  };
  for (const auto& c : cases) {
    gPaperIndex = static_cast<uint8_t>(c.index);
    SetPaperSize();
    EXPECT_EQ(gSheetWidth, c.w) << c.index;
    EXPECT_EQ(gSheetHeight, c.h) << c.index;
    EXPECT_EQ(gPaperOrientation, c.orientation) << c.index;
    EXPECT_EQ(gMarginA, c.a) << c.index;
    EXPECT_EQ(gMarginB, c.bc) << c.index;
    EXPECT_EQ(gMarginC, c.bc) << c.index;
    EXPECT_EQ(gMarginE, c.e) << c.index;
  }
  // A4 then A3: the sheet turns back to landscape.
  gPaperIndex = 4;
  SetPaperSize();
  gPaperIndex = 3;
  SetPaperSize();
  EXPECT_EQ(gSheetWidth, 420);
  EXPECT_EQ(gSheetHeight, 297);
  // An unknown index keeps the sheet, its orientation and the margins, but
  // orders the sides for the orientation.
  struct Unknown { int index, orientation, w, h, wantW, wantH; };
  // Index 9 with orientation 1 turns 420 x 297 into 297 x 420 but leaves 210 x 297, which is
  // upright already. Index 255 with orientation 0 does the reverse.
  const Unknown unknown[] = {
      {9, 1, 420, 297, 297, 420},   {9, 1, 210, 297, 210, 297}, {255, 0, 210, 297, 297, 210},
      {255, 0, 420, 297, 420, 297},
  };
  for (const auto& c : unknown) {
    gPaperIndex = 3;
    // This call must come before the row's values are set, because a known index overwrites the
    // sheet and the orientation. It leaves margins of 25 and 10 for the unknown index to keep.
    SetPaperSize();  // margins of A3
    gPaperIndex = static_cast<uint8_t>(c.index);
    gPaperOrientation = static_cast<uint8_t>(c.orientation);
    gSheetWidth = c.w;
    gSheetHeight = c.h;
    SetPaperSize();
    EXPECT_EQ(gSheetWidth, c.wantW) << c.index << " " << c.w << "x" << c.h;
    EXPECT_EQ(gSheetHeight, c.wantH) << c.index << " " << c.w << "x" << c.h;
    EXPECT_EQ(gPaperOrientation, c.orientation) << c.index;
    EXPECT_EQ(gMarginA, 25) << c.index;
    EXPECT_EQ(gMarginB, 10) << c.index;
  }
}

TEST(CommonRoutines, PlanLayers) {
  gPlanLayerSet = 0xFFFF;
  EXPECT_TRUE(PlanLayerIsOn(15));
  // All 16 bits are set, so a false answer for 16 and -1 comes from the range check and not from a
  // clear bit.
  EXPECT_FALSE(PlanLayerIsOn(16));
  EXPECT_FALSE(PlanLayerIsOn(-1));
  gPlanLayerSet = 0;
  PlanLayerOn(3);
  // Switching on a layer that is on already must change nothing; adding or toggling the bit would
  // fail the check below.
  PlanLayerOn(3);
  PlanLayerOn(16);  // no such layer: ignored
  EXPECT_EQ(gPlanLayerSet, 1u << 3);
  PlanLayerFromCheckBox(FakeCheckBox{true}, 7);
  EXPECT_TRUE(PlanLayerIsOn(7));
  FakeCheckBox off{false};
  // An unticked box clears its layer's bit, so the call sets the layer either way and does more
  // than switch it on.
  PlanLayerFromCheckBox(&off, 3);
  EXPECT_FALSE(PlanLayerIsOn(3));
  PlanLayerOff(7);
  EXPECT_EQ(gPlanLayerSet, 0);
}

// The routines take the dialogs' own controls, by reference or by pointer.
TEST(CommonRoutines, WorkWithTheFormControls) {
  // The controls are built on the form, so it is declared first and, as a local, destroyed last.
  platform::TForm form("DlgTest");
  platform::TEdit edtX0(form, "edtX0", "1250");
  platform::TEdit edtAng0(form, "edtAng0", "12.5");
  platform::TCheckBox chkLayer(form, "chkLayer", "轨道", true);
  EXPECT_EQ(EditInt(edtX0), 1250);
  // "12.5" is not integer text because of the point, so it reads as 0 and is not cut to 12; the
  // same edit read as a real gives 12.5.
  EXPECT_EQ(EditInt(&edtAng0), 0);
  EXPECT_EQ(EditFloat(&edtAng0), 12.5);
  gPlanLayerSet = 0;
  PlanLayerFromCheckBox(&chkLayer, 1);
  EXPECT_TRUE(PlanLayerIsOn(1));
  chkLayer.setChecked(false);
  PlanLayerFromCheckBox(chkLayer, 1);
  EXPECT_FALSE(PlanLayerIsOn(1));
}
