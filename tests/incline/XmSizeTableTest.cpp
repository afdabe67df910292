// The section size table of the inclined junctions: the plane junctions'
// table, with the large section T-W measured along the incline as "(TW)" and
// in plan as "TW", and the branch at the end width its layout works out.

#include <memory>
#include <ostream>

#include "XmTestSupport.h"
#include "support/CaseNames.h"
#include "support/DrawnTable.h"
#include "support/SheetAtScale.h"

namespace {

using Row = std::vector<std::string>;

struct SizeTableCase {
  int kind;
  std::size_t metreRows;
  // The widths of the section rows: T-N; T-W along the incline and in plan;
  // the branch's end.
  std::string tn, twIncline, twPlan, tm;
  friend void PrintTo(const SizeTableCase& c, std::ostream* os) { *os << "kind " << c.kind; }
};

class InclinedSizeTable : public InclinedTest {
 protected:
  // The heights of the example: walls 1500, 1500, 1400 and 1800 at the large
  // sections, full heights 2900, 2900, 2700, TW 4650, TN 4570; supports zj
  // 120, z2 and z3 100.
  static void ExampleHeights() {
    gWallH1 = 1500, gWallH2 = 1500, gWallH3 = 1400, gWallHTn = 1800;
    gFullH1 = 2900, gFullH2 = 2900, gFullH3 = 2700, gFullHTW = 4650, gFullHTN = 4570;
    gSupportZj = 120, gSupportZ2 = 100, gSupportZ3 = 100;
  }
  // The table of the kind as the recording device receives it in the sheet's
  // frame at 1:100.
  testing_support::DrawnTable SizeTable(int kind) {
    gCurrentDevice = &table;
    table.Open();
    testing_support::PushFrame(table);
    std::unique_ptr<tVornxmJcd00> j(NewInclinedJunction(kind));
    j->DrawSizeTable();
    gCurrentDevice = &dev;
    return testing_support::ReadTable(table);
  }
  testing_support::RecordingDevice table;
};

class SectionRows : public InclinedSizeTable, public ::testing::WithParamInterface<SizeTableCase> {};

// Kind 19: T (14671.643, 5954.529) 14 671 mm up the incline gives 14 metre
// rows; N and W lie 1200 to the right, W at the nose M's station 15837.776.
// T-N is 5954.529 + 1200; T-W spans 1166.133 along the incline, 1095.810 of
// it in plan (cos 20 degrees).  The branch ends 4218.895 wide along the
// incline.  Kind 17's large sections are those its layout writes into the
// dialog (5610, 5656); its 15 metre rows and five section rows fill the grid.
TEST_P(SectionRows, FollowTheMetreRows) {
  const SizeTableCase& c = GetParam();
  SetUpKind(c.kind);
  ExampleHeights();
  const testing_support::DrawnTable t = SizeTable(c.kind);
  ASSERT_EQ(t.rows.size(), 1 + c.metreRows + 5);
  EXPECT_EQ(t.title, "巷道断面尺寸变化表");
  EXPECT_EQ(t.rows[0], (Row{"顺序", "巷宽", "墙高", "拱高", "巷高", "支护厚"}));
  EXPECT_EQ(t.rows[1], (Row{"1", "2600", "1500", "1400", "2900", "120"}));
  EXPECT_EQ(t.rows[c.metreRows][0], std::to_string(c.metreRows));
  const std::size_t s = c.metreRows + 1;
  EXPECT_EQ(t.rows[s], (Row{"TN", c.tn, "1800", "2770", "4570", "120"}));
  EXPECT_EQ(t.rows[s + 1], (Row{"(TW)", c.twIncline, "1800", "2850", "4650", "120"}));
  EXPECT_EQ(t.rows[s + 2], (Row{"TW", c.twPlan, " ", " ", " ", " "}));
  EXPECT_EQ(t.rows[s + 3], (Row{"QW", "2600", "1500", "1400", "2900", "100"}));
  EXPECT_EQ(t.rows[s + 4], (Row{"TM", c.tm, "1400", "1300", "2700", "100"}));
  EXPECT_TRUE(table.finite);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SectionRows,
                         ::testing::Values(SizeTableCase{19, 14, "7155", "7249", "7238", "4219"},
                                           SizeTableCase{17, 15, "5610", "5656", "5651", "2612"}),
                         testing_support::CaseName());

// Inputs the inclined layout cannot lay out draw no table, and say nothing:
// the dialog's check has said why before.
TEST_F(InclinedSizeTable, NothingForInputsThatCannotBeLaidOut) {
  SetUpKind(19);
  gInclineBeta = 0;  // a double track needs an incline
  const testing_support::DrawnTable t = SizeTable(19);
  EXPECT_TRUE(table.ops.empty());
  EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
