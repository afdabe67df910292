#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "DrawStateTest.h"
#include "support/CaseNames.h"

using platform::CanvasCall;
using std::numbers::pi;

namespace {

class DeviceText : public DrawStateTest {
 protected:
  void SetUp() override {
    DrawStateTest::SetUp();
    d.Open();
  }
  CanvasCall LastText() const {
    auto t = d.canvas.CallsOf(CanvasCall::TextOut);
    EXPECT_FALSE(t.empty());
    return t.empty() ? CanvasCall{} : t.back();
  }
  RecordingDevice d{DeviceMapping::Surface};
};

// The recording canvas measures a text as (characters x character width) by
// the font height; "AB" in a font of height 20 and width 6 is 12 x 20.
struct PlacementCase {
  const char* name;
  void (*draw)(tDevice&);
  int height, width, escapement;
  int x, y;  // upper-left corner of the text cell
  friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class TextPlacement : public DeviceText, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(TextPlacement, PutsTheCellCornerWhereTheFontAndJustificationSay) {
  GetParam().draw(d);
  const CanvasCall t = LastText();
  EXPECT_EQ(t.text, "AB");
  EXPECT_EQ(t.font.face, "宋体");
  EXPECT_EQ(t.font.height, GetParam().height);
  EXPECT_EQ(t.font.width, GetParam().width);
  EXPECT_EQ(t.font.escapement, GetParam().escapement);
  EXPECT_EQ(t.args, (std::vector<int>{GetParam().x, GetParam().y}));
}

// The device point of (100, 100) is (100, 900).
INSTANTIATE_TEST_SUITE_P(
    Cases, TextPlacement,
    ::testing::Values(
        // The point is the lower edge of the cell at its start, middle or end.
        PlacementCase{"TextFontBegins",
                      [](tDevice& d) { d.TextFont("AB", "", 0, 100, 100, 10, 20, 0, 0); }, 20, 6,
                      0, 100, 880},
        PlacementCase{"TextFontCentred",
                      [](tDevice& d) { d.TextFont("AB", "", 1, 100, 100, 10, 20, 0, 0); }, 20, 6,
                      0, 94, 880},
        // Turned a quarter: the text runs up the surface and ends at the point.
        PlacementCase{"TextFontEndsTurned",
                      [](tDevice& d) { d.TextFont("AB", "", 2, 100, 100, 10, 20, 0, pi / 2); },
                      20, 6, 900, 80, 912},
        // Text lifts by 1.13 cell heights.
        PlacementCase{"TextCentred113",
                      [](tDevice& d) { d.Text("AB", 1, 100, 100, 10, 20, 0.2, 0); }, 20, 6, 0, 94,
                      877},
        PlacementCase{"TextCentredOnThePoint",
                      [](tDevice& d) { d.TextCentred("AB", 100, 100, 0.1, 0.2); }, 20, 6, 0, 94,
                      890},
        PlacementCase{"TableTextBelowTheTop",
                      [](tDevice& d) {
                        d.SetTableFont("", 20);
                        d.TableText("AB", 100, 100);
                      },
                      20, 11, 0, 89, 882}),
    testing_support::CaseName());

TEST_F(DeviceText, NamedFontIsUsedWhenItHasAName) {
  d.TextFont("AB", "黑体", 0, 0, 0, 10, 20, 0, 0);
  EXPECT_EQ(LastText().font.face, "黑体");
}

TEST_F(DeviceText, LabelHeightIsTheSameOnPaperAtAnyScale) {
  // 3.5 paper mm on a screen of s pixels per mm is 3.5 s pixels.
  const double s = 0.95 * 1011 / 420;
  for (double scale : {1.0 / 100, 1.0 / 500, 1.0 / 20}) {
    RecordingDevice dev{DeviceMapping::Surface};
    dev.Open();
    gScale = scale;
    dev.Push(1, 1, 0, s, s);
    dev.Push(0, 0, 0, gScale, gScale);
    dev.Text("A", 0, 0, 0, 3, 3.5, 0.2, 0);
    auto t = dev.canvas.CallsOf(CanvasCall::TextOut);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].font.height, RoundHalfEven(3.5 * s)) << scale;
  }
}

TEST_F(DeviceText, TextSizePercentGrowsLabels) {
  gTextSizePct = 150;
  d.Text("A", 0, 0, 0, 10, 20, 0.2, 0);
  EXPECT_EQ(LastText().font.height, 30);
}

TEST_F(DeviceText, TableHasRowZeroOnTop) {
  tTableCells cells;
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 1; ++c) cells[r][c] = std::to_string(r) + std::to_string(c);
  d.DrawTable(true, "T", 100, 100, 2, 1, 10, 30, cells, 5, 4);

  auto texts = d.canvas.CallsOf(CanvasCall::TextOut);
  ASSERT_EQ(texts.size(), 7u);  // three rows of two cells and the title
  auto at = [&](const std::string& s) {
    auto it = std::find_if(texts.begin(), texts.end(), [&](auto& t) { return t.text == s; });
    EXPECT_NE(it, texts.end()) << s;
    return it == texts.end() ? std::vector<int>{0, 0} : it->args;
  };
  // Bottom-left and top-right cells (device y grows downwards).
  int minX = 1 << 30, maxX = -minX, minY = minX, maxY = -minX;
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 1; ++c) {
      auto p = at(std::to_string(r) + std::to_string(c));
      minX = std::min(minX, p[0]);
      maxX = std::max(maxX, p[0]);
      minY = std::min(minY, p[1]);
      maxY = std::max(maxY, p[1]);
    }
  EXPECT_EQ(at("20")[0], minX);
  EXPECT_EQ(at("20")[1], maxY);
  EXPECT_EQ(at("01")[0], maxX);
  EXPECT_EQ(at("01")[1], minY);
  EXPECT_LT(at("T")[1], minY);  // the title stands above the table
  // Frame (4), two inner row rules, one column rule.
  EXPECT_EQ(d.canvas.CallsOf(CanvasCall::LineTo).size(), 7u);
  EXPECT_EQ(d.Depth(), 0);  // the table's level is popped
}

TEST_F(DeviceText, NullDeviceKeepsThePathStateAndDrawsNothing) {
  tDevNone none;
  none.Open();
  none.MoveTo(1, 2);
  none.LineTo(5, 2);
  EXPECT_EQ(none.GetCurrentPoint().x, 5);
  EXPECT_EQ(none.GetCurrentPoint().y, 2);
  none.Text("A", 0, 0, 0, 3, 3, 0.2, 0);
  none.Circle(0, 0, 5);
  none.AlignedDim(3, 1, 0, 0, 100, 0, "");
  none.FillStripWithStones(0, 0, 0, 1000, 100, 1);
  EXPECT_EQ(none.Canvas(), nullptr);
}

}  // namespace
