// The summary table and the section size table of the plane junctions.

#include <cmath>
#include <ostream>

#include "JcdTestSupport.h"
#include "support/DrawnTable.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;
using testing_support::DrawnTable;
using testing_support::ReadTable;

class TablesTest : public JunctionDialogTest {
 protected:
  // The heights of the example: walls 1500, 1500, 1400 and 1800 at the large
  // sections, full heights 2900, 2900, 2700, TW 4650, TN 4570; supports zj
  // 120, z2 and z3 100.
  void ExampleHeights() {
    gWallH1 = 1500, gWallH2 = 1500, gWallH3 = 1400, gWallHTn = 1800;
    gFullH1 = 2900, gFullH2 = 2900, gFullH3 = 2700, gFullHTW = 4650, gFullHTN = 4570;
    gSupportZj = 120, gSupportZ2 = 100, gSupportZ3 = 100;
  }
  // Kind 9 through a turnout DK624-5-15 on a curve of 40 m, roadway 2 wide
  // on the branch's side: its large section lies 17 657 mm from the start.
  void SetUpLongJunction() {
    dir.write("dc.dat", "DK624-5-15 4200 4800\r\n");
    SetUpKind(9);
    gRailType = 24, gFrogNo = 5, gTurnoutRadiusM = 15;
    gCurveRadius = 40000;
    gWidthD2 = 2500;
    CalcBranchAngle(dlg.edtbate);
    ExampleHeights();
  }
  DrawnTable SizeTable(int kind) {
    dev.ops.clear();
    std::unique_ptr<tVornJcd00> j(NewPlaneJunction(kind));
    j->DrawSizeTable();
    return ReadTable(dev);
  }
  DrawnTable SummaryTable(int kind) {
    dev.ops.clear();
    std::unique_ptr<tVornJcd00> j(NewPlaneJunction(kind));
    j->DrawSummaryTable();
    return ReadTable(dev);
  }
};

// ------------------------------------------------------------ summary table

TEST_F(TablesTest, SummaryOfKind9ListsTheCurveAtPaperSize) {
  SetUpDesigned(9);
  const DrawnTable t = SummaryTable(9);
  EXPECT_EQ(t.rows, (Rows{{"Alf=14°15'0\""},
                          {"Thita=16°13'39\""},
                          {"Delt=5°43'46\""},
                          {"Bate=36°12'25\""},
                          {"R=20000"},
                          {"T=3880"},
                          {"KP=7664"}}));
  EXPECT_EQ(t.title, " ");
  // At 1:100: a column of 34 mm, rows of 6 mm, texts 3 mm and the title 5 mm.
  EXPECT_DOUBLE_EQ(t.colWidth, 3400);
  EXPECT_DOUBLE_EQ(t.rowHeight, 600);
  EXPECT_DOUBLE_EQ(t.cellFont, 300);
  EXPECT_DOUBLE_EQ(t.titleFont, 500);
  EXPECT_TRUE(dev.finite);
}

struct SummaryCase {
  int kind;
  double betaOffsetDeg;  // -10: no second curve
  std::string row0;
  size_t rows;
};

void PrintTo(const SummaryCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " beta " << c.betaOffsetDeg;
}

class SummaryRows : public TablesTest, public ::testing::WithParamInterface<SummaryCase> {};

// Row 0 holds the turnout's angle, half of it for the symmetric turnout, a
// blank for the forks without a turnout and for kind 10, whose branch does
// not leave by the turnout's angle; the curve's angles follow only with a
// second curve.  The cells are drawn with the width layer's pen, which the
// symmetric turnout's layout (colour 4) does not override.
TEST_P(SummaryRows, FirstRowByKindAndTheLayerPen) {
  const SummaryCase c = GetParam();
  SetUpDesigned(c.kind);
  gBeta += DegToRad(c.betaOffsetDeg);
  gLayerColor[7] = 5;
  gLayerWidth[7] = 3;
  const DrawnTable t = SummaryTable(c.kind);
  ASSERT_EQ(t.rows.size(), c.rows);
  EXPECT_EQ(t.rows[0][0], c.row0);
  EXPECT_EQ(t.rows.back()[0].rfind("KP=", 0), 0u);
  for (const DrawOp* cell : t.cells) {
    EXPECT_EQ(cell->color, 5);
    EXPECT_DOUBLE_EQ(cell->pen, 0.3);
  }
  EXPECT_EQ(gCurrentColor, 7);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SummaryRows,
                         ::testing::Values(SummaryCase{13, 0, "Alf/2=9°27'44\"", 7},
                                           SummaryCase{15, 0, " ", 7},
                                           SummaryCase{10, 0, " ", 7},
                                           SummaryCase{16, -10, " ", 5},
                                           SummaryCase{11, -10, "Alf=14°15'0\"", 5}),
                         [](const ::testing::TestParamInfo<SummaryCase>& i) {
                           return "kind" + std::to_string(i.param.kind) +
                                  (i.param.betaOffsetDeg < 0 ? "_oneCurve" : "_secondCurve");
                         });

// ------------------------------------------------------------ size table

TEST_F(TablesTest, SizeTableOfKind9) {
  SetUpDesigned(9);
  ExampleHeights();
  const DrawnTable t = SizeTable(9);
  ASSERT_EQ(t.rows.size(), 16u);  // rows 0 to 15
  EXPECT_EQ(t.title, "巷道断面尺寸变化表");
  EXPECT_EQ(t.rows[0], (std::vector<std::string>{"顺序", "巷宽", "墙高", "拱高", "巷高", "支护厚"}));
  // The first metre row takes the typed full height; the others half the
  // width as the arch, the full height rounded from the unrounded sum.
  EXPECT_EQ(t.rows[1], (std::vector<std::string>{"1", "2800", "1500", "1400", "2900", "120"}));
  EXPECT_EQ(t.rows[2], (std::vector<std::string>{"2", "3040", "1526", "1520", "3047", "120"}));
  EXPECT_EQ(t.rows[11], (std::vector<std::string>{"11", "5204", "1763", "2602", "4365", "120"}));
  EXPECT_EQ(t.rows[12], (std::vector<std::string>{"TN", "5541", "1800", "2770", "4570", "120"}));
  EXPECT_EQ(t.rows[13], (std::vector<std::string>{"TW", "5696", "1800", "2850", "4650", "120"}));
  EXPECT_EQ(t.rows[14], (std::vector<std::string>{"QW", "2800", "1500", "1400", "2900", "100"}));
  EXPECT_EQ(t.rows[15], (std::vector<std::string>{"TM", "2600", "1400", "1300", "2700", "100"}));
  EXPECT_DOUBLE_EQ(gBranchEndWidth, 2600);
  // Six columns of 14 mm, rows of 6 mm, texts 3.5 mm, the title 5.5 mm, at
  // 1:100; ruled, with the pen of 0.2 mm in colour 4.
  EXPECT_DOUBLE_EQ(t.colWidth, 1400);
  EXPECT_DOUBLE_EQ(t.rowHeight, 600);
  EXPECT_DOUBLE_EQ(t.cellFont, 350);
  EXPECT_DOUBLE_EQ(t.titleFont, 550);
  for (const DrawOp* cell : t.cells) {
    EXPECT_EQ(cell->color, 4);
    EXPECT_DOUBLE_EQ(cell->pen, 0.2);
  }
  EXPECT_EQ(dev.Count(DrawOp::LineTo), 4 + 15 + 5);  // the outline, 15 rules across, 5 down
}

// Each metre row's width is the distance between roadway 1's walls as the
// net outline draws them: the left-hand wall straight to T, the right-hand
// wall straight on or to W where roadway 2 turns away, and beyond the second
// track of the forks without a turnout.
struct WidthCase {
  int kind;
  size_t row;
  std::string width;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << "kind " << c.kind << " row " << c.row; }

class MetreWidths : public TablesTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(MetreWidths, AreTheWidthsBetweenTheDrawnWalls) {
  const WidthCase c = GetParam();
  SetUpDesigned(c.kind);
  ExampleHeights();
  const DrawnTable t = SizeTable(c.kind);
  ASSERT_GT(t.rows.size(), c.row);
  EXPECT_EQ(t.rows[c.row][0], std::to_string(c.row));
  EXPECT_EQ(t.rows[c.row][1], c.width);
  EXPECT_TRUE(dev.finite);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MetreWidths,
                         ::testing::Values(WidthCase{9, 11, "5204"}, WidthCase{13, 9, "5187"},
                                           WidthCase{16, 7, "5504"}, WidthCase{15, 1, "4400"},
                                           WidthCase{16, 1, "4400"}),
                         [](const ::testing::TestParamInfo<WidthCase>& i) {
                           return "kind" + std::to_string(i.param.kind) + "_row" +
                                  std::to_string(i.param.row);
                         });

// A large section 17 657 mm from the start would need 18 metre rows: they
// end where the four section rows still fit the grid of 21 rows.
TEST_F(TablesTest, MetreRowsEndWhereTheSectionsStillFitTheGrid) {
  SetUpLongJunction();
  const DrawnTable t = SizeTable(9);
  EXPECT_NEAR(gPointT.x, 17657, 0.5);
  ASSERT_EQ(t.rows.size(), 21u);
  EXPECT_EQ(t.rows[16][0], "16");
  EXPECT_EQ(t.rows[17][0], "TN");
  EXPECT_EQ(t.rows[20][0], "TM");
}

// An inclined junction's rows below the metre rows: TN, the inclined and the
// projected width of T-W, QW and TM, as its class gives them.
class FiveSectionRows : public tVornJcd01 {
 protected:
  std::vector<tSizeTableRow> SizeTableSectionRows() override {
    gBranchEndWidth = 2750;
    return {SizeTableTNRow(), SizeTableTWRow("(TW)"), {"TW", 5000, true}, SizeTableQWRow(),
            SizeTableTMRow()};
  }
};

TEST_F(TablesTest, ASubclassGivesItsOwnSectionRowsAndTheMetreRowsMakeRoom) {
  SetUpLongJunction();
  FiveSectionRows j;
  j.DrawSizeTable();
  const DrawnTable t = ReadTable(dev);
  ASSERT_EQ(t.rows.size(), 21u);
  EXPECT_EQ(t.rows[15][0], "15");
  EXPECT_EQ(t.rows[16], (std::vector<std::string>{"TN", RoundText(gWidthTN), "1800", "2770", "4570",
                                                  "120"}));
  EXPECT_EQ(t.rows[17][0], "(TW)");
  EXPECT_EQ(t.rows[18], (std::vector<std::string>{"TW", "5000", " ", " ", " ", " "}));
  EXPECT_EQ(t.rows[19][0], "QW");
  EXPECT_EQ(t.rows[20], (std::vector<std::string>{"TM", "2750", "1400", "1300", "2700", "100"}));
}

// A cell holds 20 bytes of GBK: a longer text is cut before the character
// that would not fit whole.
class LongLabelRow : public tVornJcd01 {
 protected:
  std::vector<tSizeTableRow> SizeTableSectionRows() override {
    return {{"A大断面大断面大断面大断面", 5000, true}};
  }
};

TEST_F(TablesTest, CellTextsAreCutToTwentyBytesOnACharacterBoundary) {
  SetUpDesigned(9);
  LongLabelRow j;
  j.DrawSizeTable();
  const DrawnTable t = ReadTable(dev);
  EXPECT_EQ(t.rows.back()[0], "A大断面大断面大断面");  // 19 bytes; the next character would make 21
}

TEST_F(TablesTest, HeightsNotYetWorkedOutLeaveTheirCellsOpen) {
  SetUpDesigned(9);
  ExampleHeights();
  gFullHTN = 0;   // "待计算" in the dialog
  gFullH1 = -5;
  const DrawnTable t = SizeTable(9);
  EXPECT_EQ(t.rows[1], (std::vector<std::string>{"1", "2800", "1500", "?", "?", "120"}));
  EXPECT_EQ(t.rows[2][3], "1520");  // the next rows take half the width
  EXPECT_EQ(t.rows[12], (std::vector<std::string>{"TN", "5541", "1800", "?", "?", "120"}));
  EXPECT_EQ(t.rows[13][4], "4650");
}

TEST_F(TablesTest, NoseSectionAtTheStartGivesOneMetreRow) {
  // Kind 16 with so wide a track distance that the nose angle clamps to 0.
  SetUpKind(16, 1, 0, 3400);
  ExampleHeights();
  const DrawnTable t = SizeTable(16);
  ASSERT_EQ(gPointT.x, 0);
  ASSERT_EQ(t.rows.size(), 6u);
  EXPECT_EQ(t.rows[1][0], "1");
  EXPECT_EQ(t.rows[2][0], "TN");
  EXPECT_TRUE(dev.finite);
  for (const auto& row : t.rows)
    for (const std::string& cell : row) {
      EXPECT_EQ(cell.find("nan"), std::string::npos);
      EXPECT_EQ(cell.find("inf"), std::string::npos);
    }
}

// Without the sheet frame, or for a junction the layout refuses, a table
// says why in one message and draws nothing.
struct TableRefusalCase {
  const char* name;
  bool sizeTable;
  void (*spoil)();
  const char* message;
  friend void PrintTo(const TableRefusalCase& c, std::ostream* os) { *os << c.name; }
};

class TablesRefused : public TablesTest, public ::testing::WithParamInterface<TableRefusalCase> {};

TEST_P(TablesRefused, SayWhyAndDrawNothing) {
  const TableRefusalCase& c = GetParam();
  SetUpDesigned(9);
  c.spoil();
  dialogs.expect(c.message);
  const DrawnTable t = c.sizeTable ? SizeTable(9) : SummaryTable(9);
  dialogs.verifyDone();
  EXPECT_TRUE(dev.ops.empty());
}

constexpr const char* kNoFrame = "尚未绘制图框，请先绘制图框，再绘制交岔点！";
constexpr const char* kNoAngle = "转角β应大于0°、小于90°：0.000";

INSTANTIATE_TEST_SUITE_P(
    Refusals, TablesRefused,
    ::testing::Values(TableRefusalCase{"sizeTableWithoutFrame", true, [] { gMainScale = 0; }, kNoFrame},
                      TableRefusalCase{"summaryTableWithoutFrame", false, [] { gMainScale = 0; }, kNoFrame},
                      TableRefusalCase{"sizeTableWithoutAngle", true, [] { gBeta = 0; }, kNoAngle},
                      TableRefusalCase{"summaryTableWithoutAngle", false, [] { gBeta = 0; }, kNoAngle}),
    testing_support::CaseName());

// The record of a size table keeps the heights it was drawn with, so the
// sheet's redraw draws the same table.
TEST_F(TablesTest, AStoredSizeTableIsRedrawnWithItsHeights) {
  SetUpDesigned(9);
  ExampleHeights();
  gDrawnPart = dpSizeTable;
  const Rows drawn = SizeTable(9).rows;
  tVornJcd01().StoreRecord();
  const DrawingRecord stored = *gRecordList;
  EXPECT_EQ(stored.FullH1, 2900);
  EXPECT_EQ(stored.FullHTN, 4570);
  EXPECT_EQ(stored.FullHTW, 4650);

  gWallH1 = gWallHTn = 1300;
  gFullH1 = gFullH2 = gFullH3 = gFullHTN = gFullHTW = 0;
  RestoreFields(stored, PlaneJunctionRecordFields());
  EXPECT_EQ(SizeTable(9).rows, drawn);
}

}  // namespace
