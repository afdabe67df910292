// The sheet's scale on its way to paper: the title block says the scale its
// frame is drawn at, stored drawings keep the scale of their sheet and bring
// it to the next connect, the redraw asks before it changes it, and the
// section goes out on the screen's sheet at its own scale.
#include "ShellFixture.h"

#include <algorithm>
#include <functional>
#include <string>

#include "junction/VornJCDCommand.h"
#include "junction/pmJCD.h"
#include "support/CaseNames.h"
#include "support/CountingDialogs.h"
#include "support/StoredDrawings.h"

using platform::MsgResult;

namespace {

// Every scale field of the frame dialog, page by page.
std::vector<std::string> ScaleFields() {
  const TDlgFram& f = *gDlgFram;
  return {f.edtS11.Text(), f.edtS21.Text(), f.edtS01.Text(), f.edtS02.Text(), f.edtScale01.Text(),
          f.edtScale02.Text()};
}
std::vector<std::string> ScaleFieldsShowing(const std::string& num, const std::string& den) {
  return {num, den, num, den, num, den};
}

// The boxes of the AutoCAD link: its question at the connect, its pause every
// 500 commands, the end of its job.
bool IsAcadLinkBox(const std::string& text) {
  return text == "向AutoCAD发送图件？" || text == "正在向AutoCAD 传送图件！\r稍候片刻请(OK)继续!" || text == "ch=N";
}

bool HasCell(const RecordingDevice& dev, const std::string& text) {
  return std::any_of(dev.cells.begin(), dev.cells.end(), [&](const auto& c) { return c.text == text; });
}

class SheetScale : public Shell {
 protected:
  void SetUp() override {
    Shell::SetUp();
    dir.write("dc.dat", "DK618-4-12 3340 3500\r\nDK624-4-12 3462 3588\r\n");
  }

  // A sheet framed on a recording device at 1:Den, inner frame only.
  RecordingDevice& Sheet(const char* den) {
    RecordingDevice& dev = ConnectRecordingDevice();
    gDlgFram->rdoTitle.UserSelect(1);
    gDlgFram->edtScale02.UserSetText(den);
    gDlgFram->OKBtn.UserClick();
    return dev;
  }

  void Store(const testing_support::StoredDesign& d) {
    testing_support::SetUpDesign(d);
    dialogs.expect(testing_support::StoreQuestion(d.part), MsgResult::OK);
    ASSERT_NE(RunJcdDrawCommand(*gDlgPmJcd, testing_support::DrawCommandOf(d)), nullptr);
  }
};

// ------------------------------------------------------------ the title block

// What wrote the scale before the frame, on which page the block is drawn,
// and what the block then says.
struct ScaleCase {
  const char* name;
  std::function<void()> beforeConnect;
  std::function<void()> afterConnect;
  int page;  // 0 标准标题栏, 1 巷道断面标题栏, 2 标题栏
  const char* num;
  const char* den;
  const char* blockText;
  friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class TitleBlockScale : public SheetScale, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TitleBlockScale, SaysTheScaleTheFrameIsDrawnAtAndEveryFieldShowsIt) {
  const ScaleCase& c = GetParam();
  if (c.beforeConnect) c.beforeConnect();
  RecordingDevice& dev = ConnectRecordingDevice();
  if (c.afterConnect) c.afterConnect();
  gDlgFram->PageControl1.setActivePageIndex(c.page);
  gDlgFram->OKBtn.UserClick();
  const double scale = std::stod(c.num) / std::stod(c.den);
  EXPECT_DOUBLE_EQ(gMainScale, scale);
  // The inner frame's corner and design point (1000, 0) lie 1000 x scale apart.
  EXPECT_NEAR(gDevPoint11.x - gDevPoint00.x, scale, 1e-12);
  EXPECT_TRUE(HasCell(dev, c.blockText)) << c.blockText;
  EXPECT_EQ(ScaleFields(), ScaleFieldsShowing(c.num, c.den));
}

INSTANTIATE_TEST_SUITE_P(
    Writers, TitleBlockScale,
    ::testing::Values(
        ScaleCase{"typedOnTheGeneralPage", nullptr, [] { gDlgFram->edtS21.UserSetText("200"); }, 2, "1", "200",
                  "1:200"},
        // The connect gives the sheet its paper's scale, on every page.
        ScaleCase{"typedOnTheGeneralPageBeforeTheConnect", [] { gDlgFram->edtS21.UserSetText("200"); }, nullptr, 2,
                  "1", "100", "1:100"},
        ScaleCase{"typedOnTheStandardPageDrawnOnTheGeneral", nullptr,
                  [] { gDlgFram->edtScale02.UserSetText("250"); }, 2, "1", "250", "1:250"},
        ScaleCase{"theSectionDialogsScaleOnTheGeneralPage", nullptr,
                  [] { gDlgSupport->edtTwS02.UserSetText("80"); }, 2, "1", "80", "1:80"},
        ScaleCase{"theSectionDialogsScaleOnTheStandardPage", nullptr,
                  [] {
                    gDlgSupport->edtTwS01.UserSetText("2");
                    gDlgSupport->edtTwS02.UserSetText("500");
                  },
                  0, "2", "500", "2:500"},
        ScaleCase{"typedOnTheGeneralPageDrawnOnTheSectionPage", nullptr,
                  [] { gDlgFram->edtS21.UserSetText("200"); }, 1, "1", "200", "比例  1:200"}),
    testing_support::CaseName());

// ------------------------------------------------------------ stored drawings

// Each family's record keeps the main scale of the sheet it was stored on.
TEST_F(SheetScale, EveryFamilysRecordKeepsItsSheetsScale) {
  Sheet("250");
  for (const testing_support::StoredDesign& d :
       {testing_support::StoredDesign{"road", 3}, {"curve", 8}, {"junction", 9}, {"sizeTable", 9, dpSizeTable},
        {"inclined", 17, dpInclinePlan}, {"profile", 17, dpProfile}}) {
    SCOPED_TRACE(d.name);
    Store(d);
    ASSERT_NE(gRecordList, nullptr);
    EXPECT_EQ(gRecordList->Kind, d.kind);
    EXPECT_DOUBLE_EQ(gRecordList->MainScale, 0.004);
  }
}

// While drawings are stored the connect gives the fields the newest one's
// scale; once they are cleared, the paper's again.
TEST_F(SheetScale, TheConnectTakesTheNewestDrawingsScale) {
  Sheet("250");
  Store({"road", 3});
  gDlgFram->OKBtn.setEnabled(true);
  gDlgFram->edtScale02.UserSetText("500");
  gDlgFram->OKBtnClick();
  Store({"curve", 8});

  ConnectRecordingDevice();
  EXPECT_EQ(ScaleFields(), ScaleFieldsShowing("1", "500"));

  dialogs.expect("注意：存放在链表中的图形数据全部清除！\r你决定了吗？", MsgResult::OK);
  gDlgFram->Label15.UserClick();
  ConnectRecordingDevice();
  EXPECT_EQ(ScaleFields(), ScaleFieldsShowing("1", "100"));
}

// The redraw draws at the dialog's scale; one that differs from a stored
// drawing's is asked about once, naming both.
struct RedrawCase {
  const char* name;
  std::vector<const char*> storedAt;  // denominators, oldest first
  const char* dialogDen;
  const char* question;  // nullptr: none asked
  MsgResult answer;
  bool drawn;
  friend void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }
};

class RedrawScale : public SheetScale, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(RedrawScale, AsksBeforeItChangesTheScale) {
  const RedrawCase& c = GetParam();
  for (const char* den : c.storedAt) {
    Sheet(den);
    Store({"road", 3});
  }
  RecordingDevice& dev = ConnectRecordingDevice();
  gDlgFram->edtScale02.UserSetText(c.dialogDen);
  const double before = gMainScale;
  if (c.question) dialogs.expect(c.question, c.answer);
  gDlgFram->Label14.UserClick();
  dialogs.verifyDone();
  if (c.question) {
    EXPECT_EQ(dialogs.shown().back().title, "警告");
  }
  if (c.drawn) {
    EXPECT_DOUBLE_EQ(gMainScale, 1 / std::stod(c.dialogDen));
    EXPECT_FALSE(dev.segments.empty());
    EXPECT_EQ(gDlgFram->edtS21.Text(), c.dialogDen);
  } else {
    EXPECT_TRUE(dev.ops.empty());
    EXPECT_EQ(gMainScale, before);
    EXPECT_TRUE(gDlgFram->OKBtn.Enabled()) << "the sheet is still to be framed";
  }
  int records = 0;
  for (const DrawingRecord* r = gRecordList; r; r = r->Next) ++records;
  EXPECT_EQ(records, static_cast<int>(c.storedAt.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RedrawScale,
    ::testing::Values(
        RedrawCase{"sameScaleAsksNothing", {"200"}, "200", nullptr, MsgResult::OK, true},
        RedrawCase{"okDrawsAtTheDialogsScale", {"200"}, "100",
                   "内存图件是按 1:200 存放的，图框对话框的比例为 1:100。\r按 1:100 重画吗？", MsgResult::OK, true},
        RedrawCase{"cancelDrawsNothing", {"200"}, "100",
                   "内存图件是按 1:200 存放的，图框对话框的比例为 1:100。\r按 1:100 重画吗？", MsgResult::Cancel,
                   false},
        RedrawCase{"eachOtherScaleNamedOnceNewestFirst", {"200", "500", "200", "100"}, "100",
                   "内存图件是按 1:200、1:500 存放的，图框对话框的比例为 1:100。\r按 1:100 重画吗？",
                   MsgResult::OK, true}),
    testing_support::CaseName());

// ------------------------------------------------------------ the section

// The section printed or sent from a screen sheet of 1:100 goes out at the
// 1:50 it was designed at, on a sheet framed again at 1:100, whatever the
// connect or the section's scale wrote into the frame dialog.
struct OutputCase {
  const char* name;
  bool acad;
  friend void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }
};

class SectionOutput : public SheetScale, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(SectionOutput, KeepsTheScreensSheetAndTheSectionsScale) {
  Connect(gFormMain->spdScrn);
  gDlgFram->PageControl1.setActivePage(gDlgFram->TabSheet1);  // the standard block, A3's default page is another
  gDlgFram->OKBtn.UserClick();
  ASSERT_DOUBLE_EQ(gMainScale, 0.01);
  gDlgSupport->edtTwS02.UserSetText("50");
  ASSERT_EQ(gDlgFram->edtScale02.Text(), "50");
  double drawnScale = 0, drawnMainScale = 0;
  platform::TTabSheet* page = nullptr;
  const platform::TNotifyEvent draw = gDlgSupport->spdDraw.OnClick;
  gDlgSupport->spdDraw.OnClick = [&](platform::TObject* s) {
    page = gDlgFram->PageControl1.ActivePage();
    draw(s);
    drawnScale = gScale;
    drawnMainScale = gMainScale;
  };

  if (GetParam().acad) {
    // The link's own boxes, as many as its state calls for.
    testing_support::CountingDialogs boxes;
    gFormMain->spdAcadSec.UserClick();
    for (const std::string& t : boxes.texts) EXPECT_TRUE(IsAcadLinkBox(t)) << t;
  } else {
    gFormMain->spdPrntSec.UserClick();
  }
  EXPECT_EQ(page, &gDlgFram->TabSheet1) << "the screen's title block";
  EXPECT_DOUBLE_EQ(drawnMainScale, 0.01);
  EXPECT_DOUBLE_EQ(drawnScale, 0.02);
  EXPECT_EQ(gDlgSupport->edtTwS01.Text(), "1");
  EXPECT_EQ(gDlgSupport->edtTwS02.Text(), "50");
  EXPECT_EQ(ScaleFields(), ScaleFieldsShowing("1", "100"));
}

INSTANTIATE_TEST_SUITE_P(Devices, SectionOutput,
                         ::testing::Values(OutputCase{"printed", false}, OutputCase{"sentToAutoCad", true}),
                         testing_support::CaseName());

// The user's own frame still gives the section dialog the sheet's scale.
TEST_F(SheetScale, TheUsersFrameWritesTheSheetsScaleIntoTheSectionDialog) {
  Connect(gFormMain->spdScrn);
  gDlgSupport->edtTwS02.UserSetText("50");
  gDlgFram->edtS21.UserSetText("200");
  gDlgFram->OKBtn.UserClick();
  EXPECT_EQ(gDlgSupport->edtTwS02.Text(), "200");
}

}  // namespace
