// A plane junction drawn into AutoCAD (the recording conversation): its
// dimensions as AutoCAD dimensions, its labels and numbers as text commands,
// the Chinese texts of the size table in one batch of whz.lsp.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "JcdTestSupport.h"
#include "junction/VornJCDCommand.h"
#include "kernel/VornAcad.h"
#include "platform/Gbk.h"
#include "support/AcadLinkFiles.h"
#include "support/RecordingDdeClient.h"

namespace {

class JcdAcadTest : public JunctionDialogTest {
 protected:
  void SetUp() override {
    JunctionDialogTest::SetUp();
    testing_support::WriteAcadLinkFiles(dir);
    gSelectedDevice = dkAcad;
    dialogs.expect("向AutoCAD发送图件？");
    acad.Open();
    testing_support::PushFrame(acad);
    gCurrentDevice = &acad;
    from = link.executes.size();
  }

  // The executes since the set-up, in notation.
  std::vector<std::string> Sent() const {
    std::vector<std::string> v;
    for (std::size_t i = from; i < link.executes.size(); ++i) v.push_back(link.Notation(i));
    return v;
  }
  static bool Finite(const std::string& s) {
    return s.find("nan") == std::string::npos && s.find("inf") == std::string::npos;
  }

  testing_support::RecordingDdeClient link;
  tDdeAcad acad;
  std::size_t from = 0;
};

TEST_F(JcdAcadTest, SizeTableSendsItsNumbersAsTextsAndItsChineseAsOneBatch) {
  SetUpDesigned(9);
  gWallH1 = 1500, gWallH2 = 1500, gWallH3 = 1400, gWallHTn = 1800;
  gFullH1 = 2900, gFullH2 = 2900, gFullH3 = 2700, gFullHTW = 4650, gFullHTN = 4570;
  tVornJcd01().DrawSizeTable();
  // The draw command runs the batch after the drawing.
  acad.RunChineseText();

  ASSERT_EQ(link.loads.size(), 1u);
  const std::string& source = link.loads[0].source;
  std::vector<std::string> batch;
  for (std::size_t at = 0; (at = source.find("(command \"text\"", at)) != std::string::npos; ++at) {
    const std::size_t end = source.find(")\r\n", at);
    const std::size_t open = source.rfind(" \"", end);
    batch.push_back(source.substr(open + 2, end - open - 3));
  }
  std::sort(batch.begin(), batch.end());
  std::vector<std::string> chinese{"巷道断面尺寸变化表", "顺序", "巷宽", "墙高", "拱高", "巷高", "支护厚"};
  std::sort(chinese.begin(), chinese.end());
  EXPECT_EQ(batch, chinese);

  // Every cell but the headings: a centred text command, 16 rows by 6.
  int texts = 0;
  for (const std::string& s : Sent()) {
    EXPECT_TRUE(Finite(s)) << s;
    texts += s.rfind("text C ", 0) == 0;
  }
  EXPECT_EQ(texts, 15 * 6);
  const std::vector<std::string> sent = Sent();
  EXPECT_NE(std::find_if(sent.begin(), sent.end(),
                         [](const std::string& s) { return s.find("\\r5204\\r") != std::string::npos; }),
            sent.end());
}

TEST_F(JcdAcadTest, SummaryTableSendsTextCommandsWithAutoCadsDegreeSign) {
  SetUpDesigned(9);
  tVornJcd01().DrawSummaryTable();
  std::vector<std::string> texts;
  for (const std::string& s : Sent())
    if (s.rfind("text C ", 0) == 0) texts.push_back(s.substr(s.rfind("\\r", s.size() - 7) + 2));
  // Seven rows from the bottom up, then the blank title.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], "KP=7664\\r\\003");
  EXPECT_EQ(texts[6], "Alf=14%%d15'0\\\"\\r\\003");
  EXPECT_EQ(texts[7], " \\r\\003");
  EXPECT_FALSE(gWhzOpen);
}

// The Chinese texts of whz.lsp that the batch sent in its load, counted.
int BatchTexts(const std::string& source) {
  int n = 0;
  for (std::size_t at = 0; (at = source.find("(command \"text\"", at)) != std::string::npos; ++at) ++n;
  return n;
}

// A drawing stopped half-way by a number AutoCAD cannot take (the device's
// last guard): the error goes on to the user's box, and neither the Chinese
// texts collected before it nor a store question follow, not even with the
// next drawing, whose batch holds its own texts only.
TEST_F(JcdAcadTest, ADrawingStoppedHalfWaySendsNoneOfItsFurtherParts) {
  SetUpDesigned(9);
  gWallH1 = 1500, gWallH2 = 1500, gWallH3 = 1400, gWallHTn = 1800;
  gDeviceInUse = dkAcad;
  platform::TForm dialog{"DlgCommand"};
  tJcdDrawCommand table;
  table.Part = dpSizeTable;
  table.Create = [] { return new tVornJcd01; };
  table.Placement = [] { return TablePlacement(); };
  tJcdDrawCommand stopped = table;
  stopped.Body = [](tVornJcd00& J) {
    J.DrawSizeTable();
    tGraphObj::Line(0, 0, std::nan(""), 0);
  };
  EXPECT_THROW(RunJcdDrawCommand(dialog, stopped), tNotFiniteNumber);
  EXPECT_FALSE(gWhzOpen);
  EXPECT_TRUE(link.loads.empty());
  EXPECT_EQ(gRecordList, nullptr);

  table.Body = [](tVornJcd00& J) { J.DrawSizeTable(); };
  dialogs.expect("要把表格存入数据库吗!", platform::MsgResult::Cancel);
  RunJcdDrawCommand(dialog, table);
  ASSERT_EQ(link.loads.size(), 1u);
  EXPECT_EQ(BatchTexts(link.loads[0].source), 7);
  gDeviceInUse = dkNone;
  delete std::exchange(gCurrentObject, nullptr);  // the table drawn last is the current object
}

class PlanOnAcad : public JcdAcadTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlanOnAcad, SendsAutoCadDimensionsAndTextCommandsForItsLabels) {
  const int kind = GetParam();
  SetUpDesigned(kind);
  gPlanLayerSet = 0x07F7;
  gExtensionOn = true;
  from = link.executes.size();
  std::unique_ptr<tVornJcd00> j(NewPlaneJunction(kind));
  {
    tPushGuard placement(gX0, gY0, gAng0, 1, gOpeningSide);
    j->Draw();
  }
  const std::vector<std::string> sent = Sent();
  const auto count = [&](const std::string& part) {
    return std::count_if(sent.begin(), sent.end(),
                         [&](const std::string& s) { return s.find(part) != std::string::npos; });
  };
  for (const std::string& s : sent) EXPECT_TRUE(Finite(s)) << s;
  EXPECT_GT(count("dim1 Aligned "), 15);
  EXPECT_LT(sent.size(), 500u) << "the pause box would come";
  // The turnout's angle and the branch's at T0 are AutoCAD angular dimensions.
  EXPECT_EQ(count("Dim1 Angular"), kind == 9 || kind == 11 || kind == 12 ? 1
                                   : kind == 15                           ? 0
                                   : kind == 16                           ? 1
                                                                          : 2);
  // Radius dimensions read "R=" and the whole radius.
  EXPECT_GE(count("R=" + RoundText(j->R)), 1);
  for (const char* label : {"\\rU3\\r", "\\rU30\\r", "\\rE\\r", "\\rT0\\r"})
    EXPECT_EQ(count(label), 1) << label;
  EXPECT_FALSE(gWhzOpen);  // the plan has no Chinese text
}

INSTANTIATE_TEST_SUITE_P(AllKinds, PlanOnAcad, ::testing::Range(9, 17),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "kind" + std::to_string(i.param);
                         });

}  // namespace
