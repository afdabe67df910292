// The standard and the general title block: their grids, their cells, and the
// byte rules of the standard block.
#include "ShellFixture.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Draws the title blocks of a sheet by way of the frame dialog and checks what a recording device
// caught: the texts as cells, and the ruled lines by pen. Set fills the dialog's edits first, then
// Draw connects the device, picks the page and clicks OK, which draws with what the edits hold at
// that moment. Cells and Rules turn the recording into sheet millimetres from an origin. Cells
// keep the order of drawing, while rules are sorted, so the order of the lines does not matter.
struct Cell {
  double x, y;
  std::string text;
  double h;
};
using Rule = std::tuple<double, double, double, double>;

class TitleBlock : public Shell {
 protected:
  // Draws the frame at 1:100 with the block of the page on a probe; texts and
  // segments are then taken relative to the block's origin.
  RecordingDevice& Draw(platform::TTabSheet& page, tPoint blockOrigin) {
    RecordingDevice& dev = ConnectRecordingDevice();
    // The page in front when OK is clicked decides which block is drawn, so it has to be set
    // before the click.
    gDlgFram->PageControl1.setActivePage(page);
    gDlgFram->rdoInFrame.UserSelect(2);  // no inner frame: only the block's lines
    gDlgFram->OKBtn.UserClick();
    origin_ = blockOrigin;
    return dev;
  }
  // Subtracts the origin stored by the last Draw, so it has meaning only after Draw. Heights are
  // passed on unrounded.
  std::vector<Cell> Cells(const RecordingDevice& dev) const {
    std::vector<Cell> cells;
    for (const auto& t : dev.cells)
      cells.push_back({Round(t.at.x - origin_.x), Round(t.at.y - origin_.y), t.text, t.height});
    return cells;
  }
  // Takes its own origin because the general block has two rectangles with different corners. The
  // pen is compared exactly, so the caller must give the very value the drawing uses. Direction
  // counts too: a left edge drawn downwards is {0, 50, 0, 0}, not {0, 0, 0, 50}.
  std::vector<Rule> Rules(const RecordingDevice& dev, double pen, tPoint origin) const {
    std::vector<Rule> rules;
    for (const auto& s : dev.segments)
      if (s.pen == pen)
        rules.emplace_back(Round(s.sheetFrom.x - origin.x), Round(s.sheetFrom.y - origin.y),
                           Round(s.sheetTo.x - origin.x), Round(s.sheetTo.y - origin.y));
    std::sort(rules.begin(), rules.end());
    return rules;
  }
  // Rounds to a thousandth of a millimetre, which removes the floating-point residue of scaling
  // and subtracting. Without it the exact comparisons and the sort would be unreliable:
  // 131.9999999 has to become 132. Expected values may therefore have three decimals at most.
  static double Round(double v) { return std::round(v * 1000) / 1000; }
  static void Set(const char* name, const std::string& text) {
    auto* e = dynamic_cast<platform::TEdit*>(gDlgFram->FindComponent(name));
    // Catches both an unknown name and a component that is not an edit. The assertion leaves only
    // Set; the calling test runs on with that edit unfilled.
    ASSERT_NE(e, nullptr) << name;
    e->setText(text);
  }

  tPoint origin_;
};

// Compares index by index, so the expected list must be in drawing order. The size is asserted
// first because a shorter recording would otherwise be read past its end.
void ExpectCells(const std::vector<Cell>& actual, const std::vector<Cell>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].text, expected[i].text) << i;
    EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x) << expected[i].text;
    EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y) << expected[i].text;
    EXPECT_DOUBLE_EQ(actual[i].h, expected[i].h) << expected[i].text;
  }
}

// Block of the A3 sheet: inner frame 385 wide from (25, 10).
constexpr tPoint kStdOrigin{25 + 385 - 165, 10};

TEST_F(TitleBlock, StandardBlockRulesAndCells) {
  // Each edit holds its own name, so a cell fed from the wrong edit shows at once.
  for (const char* f : {"edtDesign", "edtDesignTm", "edtVerify", "edtVerifyTm", "edtHeader",
                        "edtHeaderTm", "edtManager", "edtManagerTm", "edtDrawing", "edtDrawingTm",
                        "edtNote", "edtOffice", "edtXZMK"})
    Set(f, f);
  Set("edtPages", "3");
  Set("edtPage", "12");
  Set("edtGraphNo", "QV-01");
  gDlgFram->memoGraphName.setText("巷道平面图\r\n第二行");
  RecordingDevice& dev = Draw(gDlgFram->TabSheet1, kStdOrigin);

  EXPECT_EQ(Rules(dev, 0.8, kStdOrigin),
            (std::vector<Rule>{{0, 0, 165, 0}, {0, 50, 0, 0}, {165, 0, 165, 50}, {165, 50, 0, 50}}));
  // Signature rows are 10 mm high across the left 60 mm; only the rule at 10 runs the full width.
  // The rule at 132 stops at 10 and 26, dividing just the figure number and scale rows.
  std::vector<Rule> grid = {{0, 10, 165, 10},  {0, 20, 60, 20},    {0, 30, 60, 30},
                            {0, 40, 60, 40},   {60, 35, 165, 35},  {120, 26, 165, 26},
                            {120, 18, 165, 18}, {20, 0, 20, 50},   {40, 0, 40, 50},
                            {60, 0, 60, 50},   {120, 0, 120, 35},  {132, 10, 132, 26}};
  // Listed by rows and columns for reading, then sorted to match what Rules returns.
  std::sort(grid.begin(), grid.end());
  EXPECT_EQ(Rules(dev, 0.2, kStdOrigin), grid);

  // Most texts stand 2 mm above the rule below and in the middle of their column, as 10 in 0 to 20
  // and 90 in 60 to 120. Some stand half a millimetre beside it, as 126.5 in 120 to 132, so the
  // positions cannot all be derived from the grid. The page count 3 is padded to two bytes, hence
  // the blank after it.
  ExpectCells(Cells(dev), {{10, 42, "设  计", 4},       {30, 42, "edtDesign", 4},
                           {50, 42, "edtDesignTm", 4},  {10, 32, "审  核", 4},
                           {30, 32, "edtVerify", 4},    {50, 32, "edtVerifyTm", 4},
                           {10, 22, "科  长", 4},       {30, 22, "edtHeader", 4},
                           {50, 22, "edtHeaderTm", 4},  {10, 12, "总工程师", 3.5},
                           {30, 12, "edtManager", 4},   {50, 12, "edtManagerTm", 4},
                           {10, 2, "制  图", 4},        {30, 2, "edtDrawing", 4},
                           {50, 2, "edtDrawingTm", 4},  {90, 2, "edtNote", 4},
                           {142, 3, "edtOffice", 4},    {142, 28, "共3 张 第12张", 4},
                           {112, 37, "edtXZMK", 8},     {90, 24, "巷道平面图", 5.5},
                           {90, 13, "第二行", 5.5},     {126.5, 20, "图号", 4},
                           {126.5, 12, "比例", 4},      {148.5, 20, "QV-01", 4},
                           {148.5, 12, "1:100", 6}});
  EXPECT_EQ(dev.fonts, std::vector<std::string>{"仿宋"});
  EXPECT_EQ(dev.Depth(), 2) << "the block pops what it pushes";
  EXPECT_EQ(gFormMain->Caption(), "Quvane--图框画过");
  EXPECT_TRUE(gFormMain->StayOnTop());
}

TEST_F(TitleBlock, StandardBlockByteRules) {
  // Forty bytes at most, a character never split: 39 letters and a Chinese
  // character keep the letters only; 21 Chinese characters keep 20.
  const std::string latin39(39, 'x');
  Set("edtNote", latin39 + "中");
  std::string han21;
  for (int i = 0; i < 21; ++i) han21 += "巷";
  Set("edtOffice", han21);
  Set("edtPages", "123");  // two bytes
  Set("edtPage", "1");     // padded to two
  Set("edtGraphNo", "巷道断面图号九字");  // 8 characters: 16 bytes, full height
  // The closing line break must not count as a second line, or the name would stand at 24 as the
  // first of two instead of at 18.
  gDlgFram->memoGraphName.setText("单行图名\r\n");
  RecordingDevice& dev = Draw(gDlgFram->TabSheet1, kStdOrigin);
  // Exact comparison works because Cells rounds. The cell is returned by value, since the vector
  // it comes from ends with the loop; a missing cell gives an empty one, so the caller's check
  // fails as well.
  auto find = [&](double x, double y) {
    for (const Cell& c : Cells(dev))
      if (c.x == x && c.y == y) return c;
    ADD_FAILURE() << "no cell at " << x << "," << y;
    return Cell{};
  };
  EXPECT_EQ(find(90, 2).text, latin39);
  // The limit counts two bytes for a Chinese character, but the strings here are UTF-8 with three:
  // 20 characters count as 40 bytes and take 60 in substr.
  EXPECT_EQ(find(142, 3).text, han21.substr(0, 20 * 3));
  EXPECT_EQ(find(142, 28).text, "共12张 第1 张");
  EXPECT_EQ(find(148.5, 20).h, 4);
  EXPECT_EQ(find(90, 18).text, "单行图名");  // alone, centred in its cell
}

TEST_F(TitleBlock, AFigureNumberOverSixteenBytesIsSmaller) {
  Set("edtGraphNo", "巷道断面图号九个字");  // 9 characters: 18 bytes
  RecordingDevice& dev = Draw(gDlgFram->TabSheet1, kStdOrigin);
  const auto cells = Cells(dev);
  auto it = std::find_if(cells.begin(), cells.end(), [](const Cell& c) { return c.x == 148.5 && c.y == 20; });
  ASSERT_NE(it, cells.end());
  EXPECT_EQ(it->h, 3);
  // Only the height gives way, from 4 to 3; the text is not cut as the note is at forty bytes.
  EXPECT_EQ(it->text, "巷道断面图号九个字");
}

TEST_F(TitleBlock, GeneralBlockRulesAndCells) {
  for (const char* f : {"edtDesign1", "edtDesign1Tm", "edtVerify1", "edtVerify1Tm", "edtVice1",
                        "edtVice1Tm", "edtChief1", "edtChief1Tm", "edtDrawer1", "edtDrawer1Tm",
                        "edtProc1", "edtProc1Tm", "edtMineName", "edtNote1", "edtGraphName1",
                        "edtGraphName2", "edtGraphName3", "edtGraphNo1", "edtMaterial1",
                        "edtWeight1", "edtNumber1"})
    Set(f, f);
  std::string long41(41, 'n');
  Set("edtNote1", long41);  // not cut in this block
  Set("edtPages1", "3");
  Set("edtPageNo1", "1");
  // The inner frame ends at x = 410. The heavy border starts at 265 and is 143 wide, so it ends at
  // 408, 2 mm clear of the frame. The thin rectangle lies 1.5 mm inside it on every side: 143 - 2
  // * 1.5 = 140 and 59 - 2 * 1.5 = 56.
  const tPoint border{25 + 385 - 145, 10 + 2};
  const tPoint block{25 + 385 - 143.5, 10 + 3.5};
  RecordingDevice& dev = Draw(gDlgFram->TabSheet4, block);

  EXPECT_EQ(Rules(dev, 0.8, border),
            (std::vector<Rule>{{0, 0, 143, 0}, {0, 59, 0, 0}, {143, 0, 143, 59}, {143, 59, 0, 59}}));
  EXPECT_EQ(Rules(dev, 0.3, block),
            (std::vector<Rule>{{0, 0, 140, 0}, {0, 56, 0, 0}, {140, 0, 140, 56}, {140, 56, 0, 56}}));
  std::vector<Rule> grid;
  // The 7 mm rows exist only in the side columns; the middle, from 48 to 108, is divided at 12
  // alone.
  for (double y : {7, 14, 21, 28, 35}) {
    grid.emplace_back(0, y, 48, y);
    grid.emplace_back(108, y, 140, y);
  }
  grid.emplace_back(48, 12, 108, 12);
  grid.emplace_back(0, 42, 140, 42);
  for (double x : {16, 32, 48, 108}) grid.emplace_back(x, 0, x, 42);
  // The column rule is broken between 28 and 35, where the page count takes the full width from
  // 108 to 140 and is centred at 124.
  grid.emplace_back(122, 0, 122, 28);
  grid.emplace_back(122, 35, 122, 42);
  std::sort(grid.begin(), grid.end());
  EXPECT_EQ(Rules(dev, 0.2, block), grid);

  // Row texts stand 1.5 mm above their rule, as 36.5 over 35. Page numbers are not padded here,
  // unlike in the standard block.
  ExpectCells(Cells(dev), {{8, 36.5, "设  计", 4},         {24, 36.5, "edtDesign1", 4},
                           {40, 36.5, "edtDesign1Tm", 3},   {8, 29.5, "审  核", 4},
                           {24, 29.5, "edtVerify1", 4},     {40, 29.5, "edtVerify1Tm", 3},
                           {8, 22.5, "副  总", 4},          {24, 22.5, "edtVice1", 4},
                           {40, 22.5, "edtVice1Tm", 3},     {8, 15.5, "总工程师", 3.2},
                           {24, 15.5, "edtChief1", 4},      {40, 15.5, "edtChief1Tm", 3},
                           {8, 8.5, "制  图", 4},           {24, 8.5, "edtDrawer1", 4},
                           {40, 8.5, "edtDrawer1Tm", 3},    {8, 1.5, "上机处理", 3.2},
                           {24, 1.5, "edtProc1", 4},        {40, 1.5, "edtProc1Tm", 3},
                           {70, 46, "edtMineName", 7},      {78, 4, long41, 5.5},
                           {78, 32, "edtGraphName1", 5.5},  {78, 24, "edtGraphName2", 5.5},
                           {78, 16, "edtGraphName3", 5.5},  {115, 36.5, "图号", 4},
                           {132, 36.5, "edtGraphNo1", 4},   {124, 29.5, "共3张  第1张", 4},
                           {115, 22.5, "比例", 4},          {132, 22.5, "1:100", 4},
                           {115, 15.5, "材料", 4},          {132, 15.5, "edtMaterial1", 4},
                           {115, 8.5, "重量", 4},           {132, 8.5, "edtWeight1", 4},
                           {115, 1.5, "件数", 4},           {132, 1.5, "edtNumber1", 4}});
  EXPECT_EQ(dev.fonts, std::vector<std::string>{"宋体"});
  EXPECT_EQ(dev.Depth(), 2);
}

TEST_F(TitleBlock, SwitchedOffDrawsNoBlockAndKeepsTheWindow) {
  gDlgFram->rdoTitle.UserSelect(1);
  RecordingDevice& dev = Draw(gDlgFram->TabSheet1, kStdOrigin);
  // Draw also turns the inner frame off, so with no block the recording must be empty.
  EXPECT_TRUE(dev.cells.empty());
  EXPECT_TRUE(dev.segments.empty());
  EXPECT_EQ(gFormMain->Caption(), "Quvane--图框与标题栏");
}

}  // namespace

namespace {

TEST_F(TitleBlock, SectionBlockSpansTheInnerFrame) {
  gFormMain->RdoPaper.UserSelect(4);  // A4 portrait: inner frame 185 x 277 from (15, 10)
  Set("edtGroS0", "12.500");
  Set("edtR03", "方位");
  const tPoint inner{15, 10};
  RecordingDevice& dev = Draw(gDlgFram->TabSheet2, inner);
  EXPECT_TRUE(gDlgSupport->Visible());
  const double wi = 185, hi = 277, half = wi / 2;
  // The title rule, the table's top rule and the scale box.
  EXPECT_EQ(Rules(dev, 0.6, inner), (std::vector<Rule>{{0, 50, wi, 50}}));
  EXPECT_EQ(Rules(dev, 0.4, inner), (std::vector<Rule>{{0, 40, wi, 40}}));
  const auto thin = Rules(dev, 0.2, inner);
  // The count catches surplus lines; the three searches below then sample one row piece, one
  // column and one side of the box.
  EXPECT_EQ(thin.size(), 4u * 3 + 7 + 4);  // rows in three pieces, columns, the box
  EXPECT_NE(std::find(thin.begin(), thin.end(), Rule{102, 32, wi, 32}), thin.end());
  EXPECT_NE(std::find(thin.begin(), thin.end(), Rule{half + 53.5, 0, half + 53.5, 40}), thin.end());
  EXPECT_NE(std::find(thin.begin(), thin.end(), Rule{wi - 46, hi - 9, wi, hi - 9}), thin.end());

  const auto cells = Cells(dev);
  auto has = [&](const Cell& want) {
    return std::any_of(cells.begin(), cells.end(), [&](const Cell& c) {
      return c.text == want.text && c.x == want.x && c.y == want.y && c.h == want.h;
    });
  };
  EXPECT_TRUE(has({50, 42.5, "XX煤矿巷道掘进施工断面图", 5}));
  EXPECT_TRUE(has({wi - 23, hi - 6.5, "比例  1:50", 4}));
  EXPECT_TRUE(has({12, 34, "掘进断面", 4}));
  EXPECT_TRUE(has({35, 34, "12.500", 4}));
  // The square of the unit is a cell of its own, smaller and 1 mm above the line of its text. On
  // the bottom row, with texts at 2, it would stand at 3, where it must be absent.
  EXPECT_TRUE(has({48.5, 35, "2", 3}));
  EXPECT_TRUE(has({46, 2, "m", 4}));
  EXPECT_FALSE(has({48.5, 3, "2", 3})) << "the perimeter is in metres";
  // The section dialog's start-up section (kind 5) fills the support row: its
  // bolt spacing of 800 under the caption the kind gives.
  EXPECT_TRUE(has({66, 34, "锚杆间距", 4}));
  EXPECT_TRUE(has({91, 34, "800", 4}));
  // These sums must come out exact to the thousandth, since has does not round: (92.5 + 53) / 2 +
  // 51 = 123.75.
  EXPECT_TRUE(has({(half + 53) / 2 + 51, 18, "方位", 4}));
  EXPECT_TRUE(has({(half + 53) / 2 + half, 10, "‰", 4}));
  EXPECT_EQ(dev.Depth(), 2);

  // With AutoCAD selected the third rock name moves 2 mm right.
  dev.cells.clear();
  // Only the selected kind changes. The current device is still the recorder, so the block drawn
  // by the direct call lands in dev with the same origin.
  gSelectedDevice = dkAcad;
  gCurrentObject->DrawSectionTitleBlock();
  // Put back before the checks, so that the rest of the test and TearDown run with the null device
  // selected.
  gSelectedDevice = dkNone;
  const auto moved = Cells(dev);
  EXPECT_TRUE(std::any_of(moved.begin(), moved.end(), [&](const Cell& c) {
    return c.text == "方位" && c.x == Round((half + 53) / 2 + 51 + 2);
  }));
}

}  // namespace
