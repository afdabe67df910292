// The table tool in the running program: a ruled table at a picked corner.
#include "ShellFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "kernel/VornAcad.h"
#include "shell/VornTabl.h"
#include "support/CaseNames.h"

using testing_support::DrawnSegment;
using testing_support::DrawOp;

namespace {

class TableTool : public Shell {
 protected:
  // A sheet at 1:100, frame and title block not drawn, texts at 100 %.
  RecordingDevice& Sheet() {
    gFormMain->spnSFS.UserSetText("10");
    RecordingDevice& dev = ConnectRecordingDevice();
    gDlgFram->rdoInFrame.UserSelect(2);
    gDlgFram->rdoTitle.UserSelect(1);
    gDlgFram->OKBtn.UserClick();
    dev.ops.clear();
    dev.segments.clear();
    return dev;
  }
  void Draw() { gFrmTable->spdDrawTable.UserClick(); }

  // Segments drawn with the pen, in the table's own frame.
  static std::vector<DrawnSegment> Drawn(const RecordingDevice& dev, double pen) {
    std::vector<DrawnSegment> v;
    for (const DrawnSegment& s : dev.segments)
      if (s.pen == pen) v.push_back(s);
    return v;
  }
  // The texts, the title first.
  static std::vector<const DrawOp*> Texts(const RecordingDevice& dev) { return dev.Ops(DrawOp::TextFont); }
};

void ExpectSegment(const DrawnSegment& s, tPoint from, tPoint to) {
  EXPECT_NEAR(s.from.x, from.x, 1e-9);
  EXPECT_NEAR(s.from.y, from.y, 1e-9);
  EXPECT_NEAR(s.to.x, to.x, 1e-9);
  EXPECT_NEAR(s.to.y, to.y, 1e-9);
}

// The default table at 1:100: 4 rows of 8 mm and 4 columns of 5 characters
// of 5 mm, 120 x 32 mm on the sheet; each cell shows the first five
// characters of the sample, centred.
TEST_F(TableTool, TheDefaultTableAt1To100) {
  RecordingDevice& dev = Sheet();
  gFrmTable->Show();
  EXPECT_EQ(gObjectKind, okVornTable);
  Draw();

  const std::vector<DrawnSegment> outline = Drawn(dev, 0.6);
  ASSERT_EQ(outline.size(), 4u);
  ExpectSegment(outline[0], {0, 0}, {12000, 0});
  ExpectSegment(outline[1], {12000, 0}, {12000, 3200});
  ExpectSegment(outline[2], {12000, 3200}, {0, 3200});
  ExpectSegment(outline[3], {0, 3200}, {0, 0});
  const std::vector<DrawnSegment> rules = Drawn(dev, 0.2);
  ASSERT_EQ(rules.size(), 7u);
  for (int j = 0; j < 3; ++j) ExpectSegment(rules[j], {0, 800.0 * (j + 1)}, {12000, 800.0 * (j + 1)});
  for (int i = 0; i < 4; ++i) ExpectSegment(rules[3 + i], {3000.0 * (i + 1), 0}, {3000.0 * (i + 1), 3200});

  const std::vector<const DrawOp*> texts = Texts(dev);
  ASSERT_EQ(texts.size(), 17u);
  EXPECT_EQ(texts[0]->text, "单位名称");
  EXPECT_EQ(texts[0]->args, (std::vector<double>{1, 6000, 3395, 650, 650, 0}));
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      const DrawOp& cell = *texts[1 + 4 * j + i];
      EXPECT_EQ(cell.text, "表格内容一");
      EXPECT_EQ(cell.args, (std::vector<double>{1, 1500.0 + 3000 * i, 200.0 + 800 * j, 500, 500, 0}))
          << i << ", " << j;
    }
  EXPECT_TRUE(dev.finite);
}

// Where the text of a cell stands, and how much of the sample it shows.
struct CellCase {
  const char* name;
  std::function<void(TfrmTable&)> set;
  const char* text;
  int J;
  double x;  // of the first cell's text
  friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class TableCells : public TableTool, public ::testing::WithParamInterface<CellCase> {};

TEST_P(TableCells, StandAndShowAsChosen) {
  RecordingDevice& dev = Sheet();
  GetParam().set(*gFrmTable);
  Draw();
  const std::vector<const DrawOp*> texts = Texts(dev);
  ASSERT_GT(texts.size(), 1u);
  EXPECT_EQ(texts[1]->text, GetParam().text);
  EXPECT_EQ(texts[1]->args[0], GetParam().J);
  EXPECT_NEAR(texts[1]->args[1], GetParam().x, 1e-9);
  EXPECT_NEAR(texts[1]->args[2], 200, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, TableCells,
    ::testing::Values(
        CellCase{"left", [](TfrmTable& t) { t.spdFontL.UserClick(); }, "表格内容一", 0, 50},
        CellCase{"right", [](TfrmTable& t) { t.spdFontR.UserClick(); }, "表格内容一", 2, 2950},
        CellCase{"thirtyCharactersShowTheWholeSample", [](TfrmTable& t) { t.spnCol1.UserSetText("30"); },
                 kTableCellText, 1, 9000},
        CellCase{"twoCharacters", [](TfrmTable& t) { t.spnCol1.UserSetText("2"); }, "表格", 1, 600}),
    testing_support::CaseName());

// The picked point is the chosen corner of the table, also when the table
// grows with the text size.
struct AnchorCase {
  const char* name;
  platform::TSpeedButton TfrmTable::*button;
  const char* textSize;  // tenths, as the main window's spin
  tPoint lowerLeft;      // design mm of the sheet
  friend void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }
};

class TableAnchor : public TableTool, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(TableAnchor, PutsTheChosenPointOfTheTableOnThePickedPoint) {
  RecordingDevice& dev = Sheet();
  gFormMain->spnSFS.UserSetText(GetParam().textSize);
  (gFrmTable->*GetParam().button).UserClick();  // stays down; the pick needs a screen
  gFrmTable->edtX1.UserSetText("5000");
  gFrmTable->edtY1.UserSetText("8000");
  Draw();
  const std::vector<const DrawOp*> moves = dev.Ops(DrawOp::MoveTo);
  ASSERT_FALSE(moves.empty());
  // The rectangle starts at its lower left corner: sheet (25, 10) + design / 100.
  EXPECT_NEAR(moves[0]->sheet.x, 25 + GetParam().lowerLeft.x / 100, 1e-9);
  EXPECT_NEAR(moves[0]->sheet.y, 10 + GetParam().lowerLeft.y / 100, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TableAnchor,
    ::testing::Values(AnchorCase{"lowerLeft", &TfrmTable::spdLB, "10", {5000, 8000}},
                      AnchorCase{"upperRight", &TfrmTable::spdRU, "10", {-7000, 4800}},
                      AnchorCase{"upperRightAtTextSize150", &TfrmTable::spdRU, "15", {-13000, 3200}},
                      AnchorCase{"lowerRight", &TfrmTable::spdRB, "10", {-7000, 8000}},
                      AnchorCase{"upperLeft", &TfrmTable::spdLU, "10", {5000, 4800}},
                      AnchorCase{"middleOfTheTop", &TfrmTable::spdMU, "10", {-1000, 4800}},
                      AnchorCase{"middleOfTheBottomAtTextSize150", &TfrmTable::spdMB, "15", {-4000, 8000}}),
    testing_support::CaseName());

// A design dialog may have left another drawing scale: the table is the same.
TEST_F(TableTool, IsDrawnAtTheMainScaleWhateverTheDrawingsScale) {
  RecordingDevice& dev = Sheet();
  Draw();
  const std::vector<DrawOp> atMain = dev.ops;
  dev.ops.clear();
  gScale = 1.0 / 200;
  Draw();
  ASSERT_EQ(dev.ops.size(), atMain.size());
  for (std::size_t i = 0; i < atMain.size(); ++i) {
    EXPECT_EQ(dev.ops[i].kind, atMain[i].kind) << i;
    EXPECT_EQ(dev.ops[i].args, atMain[i].args) << i;
    EXPECT_EQ(dev.ops[i].text, atMain[i].text) << i;
  }
}

TEST_F(TableTool, HasAtMostTwentyColumns) {
  RecordingDevice& dev = Sheet();
  gFrmTable->spnColS.UserSetText("99");
  Draw();
  EXPECT_EQ(Texts(dev).size(), 1u + 4 * 20);
  EXPECT_NEAR(Drawn(dev, 0.6)[0].to.x, 20 * 3000, 1e-9);
}

TEST_F(TableTool, WantsTheSheetFrameFirst) {
  Draw();  // no device: nothing at all
  RecordingDevice& dev = ConnectRecordingDevice();
  dev.ops.clear();
  dialogs.expect("尚未绘制图框，请先绘制图框，再绘制表格！");
  Draw();
  EXPECT_TRUE(dev.ops.empty());
}

// On AutoCAD the texts, in paper millimetres, arrive together after the
// rules, when the Chinese-text file is run; the tool gives way to AutoCAD.
TEST_F(TableTool, OnAutoCadTheTextsFollowTheRules) {
  dialogs.expect("向AutoCAD发送图件？");
  Connect(gFormMain->spdACAD);
  gDlgFram->rdoTitle.UserSelect(1);
  gDlgFram->OKBtn.UserClick();
  gFrmTable->Show();
  link.Clear();
  Draw();
  ASSERT_EQ(link.loads.size(), 1u);
  const std::string& lisp = link.loads[0].source;
  // Title and cells centred, 0.8 of their heights of 6.5 and 5 paper mm.
  EXPECT_NE(lisp.find("(command \"text\" \"C\" \"85.0,44.0\" \"5.2\" \"0.0\" \"单位名称\")"), std::string::npos)
      << lisp;
  EXPECT_NE(lisp.find("(command \"text\" \"C\" \"40.0,12.0\" \"4.0\" \"0.0\" \"表格内容一\")"),
            std::string::npos);
  // Loaded and run once the rules have gone out.
  EXPECT_GT(link.loads[0].execute, 0u);
  EXPECT_EQ(link.loads[0].execute + 2, link.executes.size());
  EXPECT_FALSE(gWhzOpen);
  EXPECT_FALSE(gFrmTable->Visible());
}

}  // namespace
