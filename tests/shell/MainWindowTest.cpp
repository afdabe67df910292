// The start-up order, the main window's paper and device controls, and the
// connect command.
#include "ShellFixture.h"

#include <optional>
#include <typeinfo>

#include "incline/XmJcd.h"
#include "junction/VornJCD.h"
#include "kernel/VornHooks.h"
#include "section/DataExch.h"
#include "shell/VornAbou.h"
#include "shell/VornInte.h"
#include "shell/VornTabl.h"
#include "platform/DdeClient.h"
#include "platform/Gbk.h"
#include "platform/Printer.h"
#include "support/CaseNames.h"

using platform::MsgResult;

namespace {

// Forms() is read in order of creation, so moving a form in the start-up sequence shifts the
// indices this test checks and the fixed index another test uses to reach the second window.
TEST_F(Shell, StartsWithTheTwelveWindowsInOrderAndTheA3Sheet) {
  const std::vector<std::string> order = {"FormMain",   "formAbout1", "FormAbout",    "DlgFram",
                                          "DlgDataExch", "DlgSupport", "DlgStTunnel", "dlgXmjcd",
                                          "frmARC",      "frmIntercept", "DlgPmJcd",  "frmTable"};
  const auto& forms = platform::Forms();
  // This has to stop the test, because the loop below indexes forms up to entry 11. Forms beyond
  // the twelve are tolerated.
  ASSERT_GE(forms.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(forms[i]->Name(), order[i]) << i;
    const bool shown = i == 0 || i == 2;  // the main window and the start-up box
    EXPECT_EQ(forms[i]->Visible(), shown) << order[i];
  }
  EXPECT_EQ(platform::Application().Title(), "Quvane");
  EXPECT_EQ(gFormMain->Caption(), "Quvane--图纸设置");
  EXPECT_EQ(gFormMain->ClientHeight(), TFormMain::kExpandedHeight);
  // The two scales start differently: 1.0 for the working scale, 0.0 for the main one. A frame
  // drawn at 1:100 sets both to 0.01, so a main scale of 0.0 tells that no frame has been drawn.
  EXPECT_EQ(gScale, 1.0);
  EXPECT_EQ(gMainScale, 0.0);
  // Selection and connection are separate states. At start-up the screen is already selected, but
  // no device is in use until the connect command runs.
  EXPECT_EQ(gSelectedDevice, dkScrn);
  EXPECT_EQ(gDeviceInUse, dkNone);
  EXPECT_EQ(gCurrentDevice, nullptr);
  EXPECT_TRUE(gFormMain->spdScrn.Down());
  EXPECT_EQ(gFormMain->edtDevice.Text(), "屏幕绘图");
  EXPECT_EQ(gTextSizePct, 100);
  EXPECT_EQ(gPrinterDpi, 300);
  EXPECT_TRUE(gFormMain->N300dpi.Checked());
  EXPECT_EQ(gPaperIndex, 3);
  EXPECT_EQ(gSheetWidth, 420);
  EXPECT_EQ(gSheetHeight, 297);
  // The status text is compared literally, including the missing space between the a and b
  // margins.
  EXPECT_EQ(gFormMain->StatusBar.SimpleText(), "图纸尺寸：420x297     图边尺寸：a=25b=10 c=10 e=10");
  // The inner frame is the sheet less its margins: a and c come off the width, b and e off the
  // height. Here 420 - 25 - 10 = 385 and 297 - 10 - 10 = 277.
  EXPECT_EQ(gFormMain->pnlPaper.Caption(), "385x277");
  EXPECT_EQ(gFormMain->Label5.Caption(), "(GB4457.1-84)");
  EXPECT_EQ(platform::DdeClient().DdeService(), "AutoCAD.R14.DDE");
  EXPECT_EQ(platform::DdeClient().DdeTopic(), "System");
  EXPECT_EQ(platform::DdeClient().ServiceApplication(), "acad.exe");
  // Frame dialog: outer frame not drawn, inner thick, title block on.
  EXPECT_EQ(gOuterFrameKind, flNone);
  EXPECT_EQ(gInnerFrameKind, flThick);
  EXPECT_EQ(gTitleBlockKind, 1);
  // OK stays disabled until a device is connected, as there is nothing to draw a frame on yet.
  EXPECT_FALSE(gDlgFram->OKBtn.Enabled());
}

// The redraw finds a stored drawing's class and record fields by its kind.
TEST_F(Shell, StartUpProvidesTheDrawingClassOfEveryLayoutBuilt) {
  // The loop runs through the whole enumeration, so it also demands that kinds outside the built
  // range yield neither a class nor record fields. A newly built layout needs the range below
  // widened.
  for (int k = 0; k < kObjectKindCount; ++k) {
    const auto kind = static_cast<tObjectKind>(k);
    // The caller owns the new object, and the unique_ptr frees it at the end of each round. A kind
    // without a class gives null.
    std::unique_ptr<tGraphObj> object(NewDrawingObject(kind));
    // The straight and curved roadways, the plane and the inclined junctions.
    const bool built = kind >= okVornStTunnel1 && kind <= okVornXmJcd4;
    EXPECT_EQ(object != nullptr, built) << gObjectKindNames[k];
    EXPECT_EQ(RecordFieldsOf(kind) != nullptr, built) << gObjectKindNames[k];
    if (built) {
      // The object must report the kind it was asked for, which catches a class registered under
      // its neighbour's kind. The cast to a reference throws if the object is not derived from
      // tVornJcd00, and that fails the test.
      EXPECT_EQ(dynamic_cast<tVornJcd00&>(*object).JcdKind(), kind);
    }
  }
}

TEST_F(Shell, A4IsPortraitWithItsMarginsAndConnectsOnTheSectionPageAt1To50) {
  // Paper index 4 is A4, next to index 3 for the A3 sheet of the start. Choosing it also switches
  // the orientation radio to 1 and margin a from 25 to 15.
  gFormMain->RdoPaper.UserSelect(4);
  TFormMain& m = *gFormMain;
  EXPECT_EQ(gSheetWidth, 210);
  EXPECT_EQ(gSheetHeight, 297);
  EXPECT_EQ(gPaperOrientation, 1);
  EXPECT_EQ(m.rdoPattern.ItemIndex(), 1);
  // The edits and the globals are checked separately, because the choice has to fill both: the
  // edits show the sheet, and the globals carry its size and margins.
  EXPECT_EQ((std::vector<int>{m.spnPW.Value(), m.spnPH.Value(), m.spnPA.Value(), m.spnPB.Value(),
                              m.SpnPC.Value(), m.spnPE.Value()}),
            (std::vector<int>{210, 297, 15, 10, 10, 10}));
  EXPECT_EQ((std::vector<int>{gMarginA, gMarginB, gMarginC, gMarginE}),
            (std::vector<int>{15, 10, 10, 10}));
  EXPECT_EQ(m.StatusBar.SimpleText(), "图纸尺寸：210x297     图边尺寸：a=15b=10 c=10 e=10");
  // With the narrower margin a the width is 210 - 15 - 10 = 185, while the height stays 297 - 10 -
  // 10 = 277.
  EXPECT_EQ(m.pnlPaper.Caption(), "185x277");

  // The null device is enough here: what is checked is how connecting prepares the frame dialog,
  // and no box has to be answered.
  Connect(m.spdNone);
  EXPECT_EQ(gDlgFram->PageControl1.ActivePage(), &gDlgFram->TabSheet2);
  // The denominator goes into the section page's edit and the frame command's edit alike. If they
  // differed, a page change could set another scale than the one the frame is drawn at.
  EXPECT_EQ(gDlgFram->edtS02.Text(), "50");
  EXPECT_EQ(gDlgFram->edtScale02.Text(), "50");
  EXPECT_TRUE(gDlgFram->Visible());
  EXPECT_EQ(gDlgFram->lblOutFrame.Caption(), "210x297");
  // The same inner size is written to two dialogs, so a change to the connect command has to keep
  // both labels in step.
  EXPECT_EQ(gDlgFram->lblInFrame.Caption(), "185x277");
  EXPECT_EQ(gFrmIntercept->lblInFrame.Caption(), "185x277");
  EXPECT_EQ(gObjectKind, okVornSupport);
}

// The counterpart of the A4 case: the untouched A3 sheet opens another page of the frame dialog
// and proposes 100 instead of 50 as the denominator.
TEST_F(Shell, OtherSheetsConnectOnTheGeneralPageAt1To100) {
  Connect(gFormMain->spdNone);
  EXPECT_EQ(gDlgFram->PageControl1.ActivePage(), &gDlgFram->TabSheet4);
  EXPECT_EQ(gDlgFram->edtS02.Text(), "100");
  EXPECT_EQ(gDlgFram->edtScale02.Text(), "100");
  EXPECT_TRUE(gDlgFram->OKBtn.Enabled());
  EXPECT_TRUE(gDlgFram->CancelBtn.Enabled());
  EXPECT_EQ(gDlgFram->Hint(), "");
  EXPECT_FALSE(gFormMain->Label4.Visible());
  EXPECT_EQ(gFormMain->Caption(), "Quvane--图框与标题栏");
  EXPECT_EQ(gFormMain->ClientHeight(), TFormMain::kCollapsedHeight);
  // Connecting enables framing but not drawing. The section's draw button waits for the frame
  // command, which then disables the frame button in turn.
  EXPECT_TRUE(gDlgSupport->spdFram.Enabled());
  EXPECT_FALSE(gDlgSupport->spdDraw.Enabled());
}

// The note names the standard the sheet follows, so it has to go as soon as a size is typed by
// hand.
TEST_F(Shell, ATypedSheetSizeDropsTheStandardsNoteUntilAPaperIsChosen) {
  gFormMain->spnPW.UserSetText("400");
  EXPECT_EQ(gFormMain->Label5.Caption(), "");
  EXPECT_EQ(gSheetWidth, 400);
  EXPECT_EQ(gFormMain->StatusBar.SimpleText(), "图纸尺寸：400x297     图边尺寸：a=25b=10 c=10 e=10");
  gFormMain->spnPA.UserSetText("30");
  EXPECT_EQ(gMarginA, 30);
  // Both typed values count: 400 - 30 - 10 = 360. The height is untouched at 277.
  EXPECT_EQ(gFormMain->pnlPaper.Caption(), "360x277");
  // Choosing a paper replaces the typed width and also the typed margin: a goes from 30 back to
  // 25.
  gFormMain->RdoPaper.UserSelect(2);
  EXPECT_EQ(gFormMain->Label5.Caption(), "(GB4457.1-84)");
  EXPECT_EQ(gSheetWidth, 594);
  EXPECT_EQ(gMarginA, 25);
}

TEST_F(Shell, TurningTheSheetReordersItsSides) {
  // Orientation 1 puts the shorter side across, so 420 x 297 becomes 297 x 420. Orientation 0
  // restores the first order, and the preview bevel follows in both directions.
  gFormMain->rdoPattern.UserSelect(1);
  EXPECT_EQ(gSheetWidth, 297);
  EXPECT_EQ(gSheetHeight, 420);
  EXPECT_EQ(gFormMain->Bevel1.Height(), 100);
  gFormMain->rdoPattern.UserSelect(0);
  EXPECT_EQ(gSheetWidth, 420);
  EXPECT_EQ(gSheetHeight, 297);
  EXPECT_EQ(gFormMain->Bevel1.Width(), 117);
}

TEST_F(Shell, DeviceButtonsSelectOnlyWhenTheKindChanges) {
  TFormMain& m = *gFormMain;
  // The connect button is disabled by hand so that a click which does select something shows
  // itself by enabling it again. Clicking the kind already selected must leave it disabled.
  m.spdInit.setEnabled(false);
  m.spdScrn.UserClick();  // already selected: nothing
  EXPECT_FALSE(m.spdInit.Enabled());
  // The start-up text is still there. Once the screen is chosen by a real change of kind, the same
  // edit reads 显示屏幕, as the last case below expects.
  EXPECT_EQ(m.edtDevice.Text(), "屏幕绘图");

  struct Case {
    platform::TSpeedButton* button;
    tDeviceKind kind;
    const char* name;
    const char* hint;
  };
  // The order matters. The screen is selected when the loop begins, so it comes last; placed
  // first, its click would change no kind and the expectations below would fail.
  for (const Case& c : std::vector<Case>{{&m.spdPrnt, dkPrnt, "打印机", "打印机绘图"},
                                         {&m.spdACAD, dkAcad, "AutoCAD", "Acad绘图"},
                                         {&m.spdPlot, dkHPGL, "HP绘图仪", "HP GL/2 绘图仪绘图"},
                                         {&m.spdNone, dkNone, "无设备", "无绘图设备"},
                                         {&m.spdScrn, dkScrn, "显示屏幕", "屏幕绘图"}}) {
    m.spdInit.setEnabled(false);
    // The suffix is put back before each click, so that the bare caption checked afterwards must
    // come from this click and not from the one before.
    m.SetCaptionSuffix("--图纸设置");
    c.button->UserClick();
    EXPECT_EQ(gSelectedDevice, c.kind) << c.name;
    EXPECT_EQ(m.edtDevice.Text(), c.name);
    EXPECT_EQ(c.button->Hint(), c.hint);
    EXPECT_TRUE(c.button->Down());
    EXPECT_TRUE(m.spdInit.Enabled());
    EXPECT_EQ(m.Caption(), "Quvane");
    EXPECT_EQ(gDeviceInUse, dkNone) << "choosing does not connect";
  }
}

TEST_F(Shell, ThePlotterKindIsRefusedAndTheConnectedDeviceStays) {
  // A device is connected first so that there is one to lose. The pointer comparison below then
  // shows that it was not replaced, which the device kind alone could not: dkNone is also the
  // value before any connect.
  Connect(gFormMain->spdNone);
  tDevice* before = gCurrentDevice;
  dialogs.expect("HP-GL/2 绘图仪没有输出设备，不能联接。\r请选择屏幕、打印机或AutoCAD。");
  Connect(gFormMain->spdPlot);
  EXPECT_EQ(gCurrentDevice, before);
  EXPECT_EQ(gDeviceInUse, dkNone);
}

TEST_F(Shell, ASheetWithoutInnerFrameIsNotConnected) {
  // Margins a and c together take 198 mm, more than the 150 mm width typed next, so the inner
  // width would be 150 - 99 - 99 = -48.
  gFormMain->spnPA.UserSetText("99");
  gFormMain->SpnPC.UserSetText("99");
  gFormMain->spnPW.UserSetText("150");
  dialogs.expectAny();
  Connect(gFormMain->spdNone);
  // The refusal comes before any device is made current, and the frame dialog's OK button stays
  // disabled with it.
  EXPECT_EQ(gCurrentDevice, nullptr);
  EXPECT_FALSE(gDlgFram->OKBtn.Enabled());
}

TEST_F(Shell, CollapseToggleAndWindowSize) {
  TFormMain& m = *gFormMain;
  // The main window starts expanded, so the first click collapses it. The button and the menu item
  // N9 work the same toggle, and either of them updates the texts of both.
  m.spdForm.UserClick();
  EXPECT_EQ(m.ClientHeight(), TFormMain::kCollapsedHeight);
  // The caption names what the next click will do, not the present state: it offers to expand
  // while the window is collapsed.
  EXPECT_EQ(m.spdForm.Caption(), "松展主窗");
  EXPECT_EQ(m.spdForm.Hint(), "主窗口展开");
  EXPECT_EQ(m.Caption(), "Quvane");
  m.N9.Click();
  EXPECT_EQ(m.ClientHeight(), TFormMain::kExpandedHeight);
  EXPECT_EQ(m.N9.Caption(), "压缩主窗");
  EXPECT_EQ(m.spdForm.Hint(), "主窗口卷起");
  EXPECT_EQ(m.Caption(), "Quvane--图纸设置");
  m.winMain.Click();
  EXPECT_TRUE(m.StayOnTop());
  // The same convention holds here: while the window stays on top, the item offers the normal
  // state.
  EXPECT_EQ(m.winMain.Caption(), "主窗正常");
  m.winMain.Click();
  EXPECT_FALSE(m.StayOnTop());
  EXPECT_EQ(m.winMain.Caption(), "主窗常驻");
}

TEST_F(Shell, MenuItemsOpenTheirDialogs) {
  gFormMain->AoutQuvane.Click();
  // The about window is reached by its place in the start-up order, index 1, so this line depends
  // on the order checked in the first test.
  ASSERT_TRUE(platform::Forms()[1]->Visible());
  platform::Forms()[1]->UserClick();  // a click anywhere closes it and expands
  EXPECT_FALSE(platform::Forms()[1]->Visible());
  EXPECT_EQ(gFormMain->ClientHeight(), TFormMain::kExpandedHeight);
  // 工具 with its two sheet tools can be reached; the AutoCAD menu stays hidden.
  for (const platform::TMenuItem* shown : {&gFormMain->N4, &gFormMain->N5, &gFormMain->N8})
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  for (const platform::TMenuItem* hidden : {&gFormMain->N2, &gFormMain->N3})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  gFormMain->N5.Click();
  EXPECT_TRUE(gFrmIntercept->Visible());
  gFormMain->N8.Click();
  EXPECT_TRUE(gFrmTable->Visible());
  gFormMain->itmXmJCD.Click();
  EXPECT_TRUE(gDlgXmjcd->Visible());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Shell, TheDpiMenuChecksTheChoiceAndSavesIt) {
  gFormMain->N600dpi.Click();
  EXPECT_EQ(gPrinterDpi, 600);
  EXPECT_TRUE(gFormMain->N600dpi.Checked());
  EXPECT_FALSE(gFormMain->N300dpi.Checked());
  gFormMain->NSaveDpi.Click();
  // The file holds the bare number and a line end, the same content that the dpi600 start-up case
  // reads back.
  EXPECT_EQ(dir.read("pdpi.ini"), "600\r\n");
}

TEST_F(Shell, EscapeEndsTheProgram) {
  // With no drawing stored and no section change, this box is the only one. The question about
  // losing data is covered by the tests on leaving further down.
  dialogs.expect("!! Escape");
  EXPECT_FALSE(gFormMain->UserKeyPress(nullptr, platform::kKeyEscape));
  EXPECT_TRUE(platform::Application().Terminated());
}

TEST_F(Shell, SavingTheSectionNeedsTwoLinesOfGcbh) {
  // The proposed file name is taken from the second line of gcbh.txt. With a single line there is
  // no name to offer, and the command ends in a file error.
  dir.write("gcbh.txt", "only one line\r\n");
  dialogs.expectAny();  // the file error
  gFormMain->spdWrtSecDlg.UserClick();
  EXPECT_NE(dialogs.shown().back().text.find("gcbh.txt"), std::string::npos);
}

TEST_F(Shell, PrintingTheSectionNeedsAFrame) {
  // Nothing has been connected or framed, so the command shows its advice, opens the section
  // dialog and leaves the device unset.
  dialogs.expect("先用屏幕设计断面,满意了再打印!");
  gFormMain->spdPrntSec.UserClick();
  EXPECT_TRUE(gDlgSupport->Visible());
  EXPECT_EQ(gCurrentDevice, nullptr);
}

// --- start-up with the configuration files as they are found

struct ConfigCase {
  const char* name;
  const char* pdpi;  // nullptr: missing
  bool vorn;
  int dpi;
  const char* checked;  // dpi item checked, or nullptr
  // True when start-up has to report a problem. One box covers both files, even when both are
  // missing.
  bool message;
  friend void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture prepares the files but leaves starting the program to the test, which can therefore
// change or remove them first.
class StartUpFiles : public ShellFiles, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(StartUpFiles, DefaultsAndOneMessage) {
  const ConfigCase& c = GetParam();
  std::filesystem::remove(dir.file("pdpi.ini"));
  if (c.pdpi) dir.write("pdpi.ini", c.pdpi);
  if (!c.vorn) std::filesystem::remove(dir.file("VORN.ini"));
  // The answer has to be scripted before StartProgram, because the box appears while the program
  // is starting.
  if (c.message) dialogs.expectAny();
  StartProgram();
  EXPECT_EQ(gPrinterDpi, c.dpi);
  for (const char* item : {"N180dpi", "N300dpi", "N360dpi", "N600dpi", "N720dpi"}) {
    auto* mi = dynamic_cast<platform::TMenuItem*>(gFormMain->FindComponent(item));
    ASSERT_NE(mi, nullptr);
    // The null test comes first because a std::string must not be compared with a null pointer. A
    // case without an expected item, such as 400 dpi, thus demands that all five items are
    // unchecked.
    EXPECT_EQ(mi->Checked(), c.checked && std::string(item) == c.checked) << item;
  }
  if (c.message) {
    const std::string& text = dialogs.shown().at(0).text;
    // The name is looked for when the file is missing. A file that is there but holds an unusable
    // value still has to give a message, whose wording is left open here.
    if (!c.pdpi) {
      EXPECT_NE(text.find("pdpi.ini"), std::string::npos) << text;
    }
    if (!c.vorn) {
      EXPECT_NE(text.find("VORN.ini"), std::string::npos) << text;
    }
  }
  // The rest of the creation ran.
  EXPECT_EQ(gFormMain->Caption(), "Quvane--图纸设置");
  EXPECT_EQ(gScale, 1.0);
  EXPECT_EQ(gSelectedDevice, dkScrn);
  EXPECT_EQ(gSheetWidth, 420);
  // The DDE service name comes from VORN.ini, so without that file it stays empty, while the
  // paper, scale and device defaults above do not depend on it.
  EXPECT_EQ(platform::DdeClient().DdeService(), c.vorn ? "AutoCAD.R14.DDE" : "");
}

// The limits are inclusive: 72 and 2400 are accepted, while 50 and 2147483647 fall back to 300
// with a message. Leading blanks and text after the number are ignored, so "  400 rest" gives 400,
// which has no menu item to check.
INSTANTIATE_TEST_SUITE_P(
    Configs, StartUpFiles,
    ::testing::Values(ConfigCase{"dpi600", "600\r\n", true, 600, "N600dpi", false},
                      ConfigCase{"dpi400", "  400 rest\r\n", true, 400, nullptr, false},
                      ConfigCase{"noPdpi", nullptr, true, 300, "N300dpi", true},
                      ConfigCase{"noVorn", "300\r\n", false, 300, "N300dpi", true},
                      ConfigCase{"neither", nullptr, false, 300, "N300dpi", true},
                      ConfigCase{"badPdpi", "abc\r\n", true, 300, "N300dpi", true},
                      ConfigCase{"dpiBeyondAnyPrinter", "2147483647\r\n", true, 300, "N300dpi", true},
                      ConfigCase{"dpiBelowAnyPrinter", "50\r\n", true, 300, "N300dpi", true},
                      ConfigCase{"dpiHighest", "2400\r\n", true, 2400, nullptr, false},
                      ConfigCase{"dpiLowest", "72\r\n", true, 72, nullptr, false}),
    testing_support::CaseName());

}  // namespace

namespace {

// The save dialog proposes the base name of gcbh.txt; cancelled, nothing is written.
TEST_F(Shell, SavingTheSectionOffersTheBaseNameOfGcbhCutToEightBytes) {
  // Counts the directory's entries, the default-made iterator being the end. Comparing the count
  // before and after shows that a cancelled save leaves no new file behind.
  const auto files = [&] { return std::distance(std::filesystem::directory_iterator(dir.path()), {}); };
  const auto before = files();
  // The limit is in GBK bytes, not characters. Each of these six characters takes two bytes, so
  // eight bytes keep the first four, 巷道断面, and the cut does not split a character.
  dir.write("gcbh.txt", platform::ToGbk("断面设计存盘名\r\n巷道断面设计\r\nN\r\n"));  // 12 bytes on line 2
  dialogs.expectFileCancel();
  gFormMain->spdWrtSecDlg.UserClick();
  ASSERT_EQ(dialogs.fileRequests().size(), 1u);
  EXPECT_EQ(dialogs.fileRequests()[0].fileName, "巷道断面.Dlg");
  EXPECT_EQ(dialogs.fileRequests()[0].kind, platform::FileDialogRequest::Kind::Save);
  EXPECT_EQ(dialogs.fileRequests()[0].title, "设定用于存盘的文件名");
  // Single-byte text meets the same limit after eight letters: abcdefghij becomes abcdefgh.
  dir.write("gcbh.txt", "x\r\nabcdefghij\r\n");
  dialogs.expectFileCancel();
  gFormMain->spdWrtSecDlg.UserClick();
  EXPECT_EQ(dialogs.fileRequests().back().fileName, "abcdefgh.Dlg");
  EXPECT_EQ(files(), before);
}

}  // namespace

namespace {

// Connecting AutoCAD completes or changes nothing.  Without VORN.ini it is
// refused before the link is touched: one box naming the file, no device, no
// frame dialog, no command sent.  A VORN.ini of three lines holds the link:
// the connect completes, its text style naming no font file.
struct AcadConnectCase {
  const char* name;
  const char* vorn;  // nullptr: missing
  friend void PrintTo(const AcadConnectCase& c, std::ostream* os) { *os << c.name; }
};

class AcadConnect : public ShellFiles, public ::testing::WithParamInterface<AcadConnectCase> {};

TEST_P(AcadConnect, CompletesOrChangesNothing) {
  const AcadConnectCase& c = GetParam();
  if (c.vorn)
    dir.write("VORN.ini", c.vorn);
  else
    std::filesystem::remove(dir.file("VORN.ini"));
  // Without VORN.ini the start-up itself reports the file, ahead of the connect. That is why two
  // boxes are counted at the end of the refused case.
  if (!c.vorn) dialogs.expectAny();  // the start-up message
  StartProgram();

  if (c.vorn)
    dialogs.expect("向AutoCAD发送图件？");
  else
    dialogs.expectAny();
  Connect(gFormMain->spdACAD);

  if (!c.vorn) {
    EXPECT_NE(dialogs.shown().back().text.find("VORN.ini"), std::string::npos) << dialogs.shown().back().text;
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(gCurrentDevice, nullptr);
    EXPECT_EQ(gDeviceInUse, dkNone);
    EXPECT_TRUE(gFormMain->Label4.Visible());
    EXPECT_FALSE(gDlgFram->Visible());
    EXPECT_FALSE(gDlgFram->OKBtn.Enabled());
    // A completed connect leaves the main window item reading 主窗正常, the caption that goes with
    // staying on top. A refused one must not have switched that, nor collapsed the window.
    EXPECT_FALSE(gFormMain->StayOnTop());
    EXPECT_EQ(gFormMain->winMain.Caption(), "主窗常驻");
    EXPECT_EQ(gFormMain->ClientHeight(), TFormMain::kExpandedHeight);
    // No command sent and no open counted: the file is checked before the conversation with
    // AutoCAD starts, so there is no half-open session to undo.
    EXPECT_TRUE(link.executes.empty());
    EXPECT_EQ(link.opens, 0);
    EXPECT_FALSE(gAcadSessionOpen);
    return;
  }
  EXPECT_EQ(platform::DdeClient().DdeService(), "AutoCAD.R14.DDE");
  EXPECT_NE(dynamic_cast<tDdeAcad*>(gCurrentDevice), nullptr);
  EXPECT_EQ(gDeviceInUse, dkAcad);
  EXPECT_TRUE(gDlgFram->Visible());
  EXPECT_EQ(gFormMain->winMain.Caption(), "主窗正常");
  // The quotes travel with a backslash before each of them, because the command is itself sent
  // inside a quoted string. The search text has to contain those backslashes too.
  EXPECT_NE(link.Joined().find("(command \\\"style\\\" \\\"HZ\\\" \\\"\\\" )"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, AcadConnect,
                         ::testing::Values(AcadConnectCase{"withoutVornIni", nullptr},
                                           AcadConnectCase{"threeLineVornIni",
                                                           "AutoCAD link\r\nAutoCAD.R14.DDE\r\nSystem\r\n"}),
                         testing_support::CaseName());

// Connecting the screen asks whether to clear its picture whenever the
// picture holds a drawing, also after other devices were in use (the picture
// window keeps it); Yes whitens the picture and nothing else, No keeps the
// old drawing under the new frame.
struct ScreenAgainCase {
  const char* name;
  bool frameOnScreen;                          // a frame drawn on the screen first
  platform::TSpeedButton TFormMain::*between;  // a device connected in between (or none)
  bool frameBetween;                           // ... with a frame drawn on it
  // An empty value means that no question may appear, which differs from a question answered with
  // No.
  std::optional<MsgResult> answer;             // the question's, when it is asked
  friend void PrintTo(const ScreenAgainCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenAgain : public Shell, public ::testing::WithParamInterface<ScreenAgainCase> {};

TEST_P(ScreenAgain, AsksWhileThePictureHoldsADrawingAndYesWhitensItOnly) {
  const ScreenAgainCase& c = GetParam();
  Connect(gFormMain->spdScrn);
  // The frame command is what marks the picture as drawn on. Connecting the screen alone does not.
  if (c.frameOnScreen) gDlgFram->OKBtn.UserClick();
  if (c.between) {
    Connect(gFormMain->*c.between);
    if (c.frameBetween) gDlgFram->OKBtn.UserClick();
  }
  ASSERT_NE(gFormScrn, nullptr);
  // The recording canvases paint no pixels: one stands for the drawing.
  platform::Picture& picture = gFormScrn->Image1.Picture();
  picture.setPixel(10, 10, 0xFF000080u);
  auto* printer = dynamic_cast<platform::RecordingPrinter*>(&platform::ThePrinter());
  ASSERT_NE(printer, nullptr);
  // The count is taken before the screen is connected again, since earlier steps may have whitened
  // the page. Afterwards it must be unchanged, so that clearing the screen does not wipe a printed
  // page as well.
  const std::size_t pageWhitened = printer->Page().CallsOf(platform::CanvasCall::Whiten).size();

  if (c.answer) dialogs.expect("绘图屏幕已在工作，你想清屏重来吗？", *c.answer);
  Connect(gFormMain->spdScrn);
  dialogs.verifyDone();
  EXPECT_NE(dynamic_cast<tscreen*>(gCurrentDevice), nullptr);
  // An empty optional is unequal to every answer, so the cases without a question count as not
  // whitened, just like No.
  const bool whitened = c.answer == MsgResult::Yes;
  EXPECT_EQ(picture.pixel(10, 10), whitened ? platform::Picture::kWhite : 0xFF000080u);
  // The flag follows frames drawn on the screen, not the pixels. The pixel set above by hand does
  // not raise it, so with no frame on the screen it stays false and no question is asked.
  EXPECT_EQ(gScreenPictureDrawn, c.frameOnScreen && !whitened);
  EXPECT_EQ(printer->Page().CallsOf(platform::CanvasCall::Whiten).size(), pageWhitened)
      << "a page in use goes out as drawn";
  // The new frame draws on the picture and marks it.
  gDlgFram->OKBtn.UserClick();
  EXPECT_TRUE(gScreenPictureDrawn);
}

// The last case draws its frame on the null device. That must not count as a drawing on the
// screen, so no question is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenAgain,
    ::testing::Values(ScreenAgainCase{"NothingDrawnYet", false, nullptr, false, std::nullopt},
                      ScreenAgainCase{"FrameOnTheScreenKept", true, nullptr, false, MsgResult::No},
                      ScreenAgainCase{"FrameOnTheScreenCleared", true, nullptr, false, MsgResult::Yes},
                      ScreenAgainCase{"AfterPrintingKept", true, &TFormMain::spdPrnt, true, MsgResult::No},
                      ScreenAgainCase{"AfterPrintingCleared", true, &TFormMain::spdPrnt, true, MsgResult::Yes},
                      ScreenAgainCase{"AfterTheNullDevice", true, &TFormMain::spdNone, false, MsgResult::Yes},
                      ScreenAgainCase{"AnEmptyScreenAfterTheNullDevice", false, &TFormMain::spdNone, true,
                                      std::nullopt}),
    testing_support::CaseName());

}  // namespace

namespace {

// The connect command makes its device with the device factory, for the kind
// the user selected, and the frame command draws on that device; without a
// factory of its own the program makes its own devices again.
TEST_F(Shell, TheConnectCommandConnectsWhatTheDeviceFactoryMakes) {
  std::vector<tDeviceKind> asked;
  // A plain pointer for looking at the device: the factory's return value hands ownership to the
  // program. It is read while that device is still the connected one.
  RecordingDevice* made = nullptr;
  // SetDeviceFactory returns the factory it replaces. The lambda holds references to locals of
  // this test, so it must not stay installed after the test ends.
  const tDeviceFactory previous = SetDeviceFactory([&](tDeviceKind kind) {
    asked.push_back(kind);
    auto d = std::make_unique<RecordingDevice>();
    made = d.get();
    return d;
  });
  Connect(gFormMain->spdPrnt);
  // Restored right after the one connect under test, so that the null device connected at the end
  // is made by the program's own factory.
  SetDeviceFactory(previous);
  // Exactly one request, for the selected kind. Asking twice would create a device that nobody
  // uses.
  EXPECT_EQ(asked, std::vector<tDeviceKind>{dkPrnt});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(gCurrentDevice, made);
  // The kind in use follows the user's selection, not the class of the device made: a recording
  // device counts as the printer here.
  EXPECT_EQ(gDeviceInUse, dkPrnt);
  EXPECT_FALSE(platform::ThePrinter().Printing()) << "no printer device was made";
  gDlgFram->OKBtn.UserClick();
  EXPECT_TRUE(FrameOnDevice());
  EXPECT_FALSE(made->segments.empty());

  Connect(gFormMain->spdNone);
  ASSERT_NE(gCurrentDevice, nullptr);
  // typeid asks for the exact class, where a dynamic_cast would also accept a derived one. It
  // throws on a null pointer, hence the assertion before it.
  EXPECT_EQ(typeid(*gCurrentDevice), typeid(tDevNone));
}

TEST_F(Shell, EscapeWhilePrintingAbortsTheJobFirst) {
  Connect(gFormMain->spdPrnt);
  ASSERT_TRUE(platform::ThePrinter().Printing());
  // The boxes are scripted in the order they must appear: the Escape notice first, then the two of
  // the aborted print job. The program ends after them.
  dialogs.expect("!! Escape").expect("Printing").expect("退出打印");
  gFormMain->UserKeyPress(nullptr, platform::kKeyEscape);
  EXPECT_FALSE(platform::ThePrinter().Printing());
  EXPECT_TRUE(platform::Application().Terminated());
}

// ------------------------------------------------------------------ leaving

constexpr const char* kLeaveQuestion = "内存中的图件和未存盘的断面设计将丢失！\r你决定退出吗？";

// Each way out of the program, with the box it shows before it asks.
struct WayOut {
  const char* name;
  // A plain function pointer, so the lambdas in the case list must capture nothing. They reach the
  // forms through globals, which exist by the time the test calls them.
  void (*leave)();
  const char* boxFirst = nullptr;
  friend void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }
};

class LeavingTheProgram : public Shell, public ::testing::WithParamInterface<WayOut> {
 protected:
  // Leaves with no question scripted, for the state in which there is nothing to lose.
  void Leave() {
    if (GetParam().boxFirst) dialogs.expect(GetParam().boxFirst);
    GetParam().leave();
  }
  // Leaves once and demands the question with the given answer. The way's own box, if it has one,
  // is scripted first because it appears first.
  void ExpectQuestion(MsgResult answer) {
    if (GetParam().boxFirst) dialogs.expect(GetParam().boxFirst);
    dialogs.expect(kLeaveQuestion, answer);
    GetParam().leave();
    dialogs.verifyDone();
    // Guards the calls to back() below, which need at least one box shown. An assertion of this
    // kind returns from the function, so the helper has to return void.
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().title, "警告");
    EXPECT_EQ(dialogs.shown().back().buttons, platform::MsgButtons::OKCancel);
  }
};

TEST_P(LeavingTheProgram, EndsAtOnceWithNothingToLose) {
  Leave();
  EXPECT_TRUE(platform::Application().Terminated());
}

TEST_P(LeavingTheProgram, AsksWhileDrawingsAreStoredAndCancelKeepsThem) {
  DrawingRecord* stored = AddRecord();
  ExpectQuestion(MsgResult::Cancel);
  EXPECT_FALSE(platform::Application().Terminated());
  EXPECT_TRUE(gFormMain->Visible());
  EXPECT_EQ(gRecordList, stored);
  // Leaving a second time shows that Cancel did not use up the question: the drawing is still
  // stored, so it is asked again, and OK then ends the program.
  ExpectQuestion(MsgResult::OK);
  EXPECT_TRUE(platform::Application().Terminated());
}

TEST_P(LeavingTheProgram, AsksWhileTheSectionDesignIsUnsaved) {
  // A typed value is enough to raise the question, with no drawing stored. After Cancel the typed
  // text must still be there.
  gDlgSupport->edtB1.UserSetText("3700");
  ExpectQuestion(MsgResult::Cancel);
  EXPECT_FALSE(platform::Application().Terminated());
  EXPECT_EQ(gDlgSupport->edtB1.Text(), "3700");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheProgram,
    ::testing::Values(
        WayOut{"EscInTheMainWindow", [] { gFormMain->UserKeyPress(nullptr, platform::kKeyEscape); }, "!! Escape"},
        WayOut{"EscInTheStartUpBox", [] { gFormAbout->UserKeyPress(nullptr, platform::kKeyEscape); }},
        WayOut{"ExitButton", [] { gFormMain->ExitBtn.UserClick(); }},
        WayOut{"ExitMenuItem", [] { gFormMain->ExitItem.UserClick(); }},
        WayOut{"CloseBox", [] { gFormMain->UserClose(); }}),
    testing_support::CaseName());

TEST_F(Shell, EscapeWhilePrintingAbortsTheJobThenAsks) {
  AddPoint(1300, 0, 1500, 0, 0, 0, 100);  // a stored end is a stored drawing too
  Connect(gFormMain->spdPrnt);
  // The question comes after the print job's boxes. Cancel therefore keeps the program and its
  // data but cannot bring back the job, which is already aborted.
  dialogs.expect("!! Escape").expect("Printing").expect("退出打印").expect(kLeaveQuestion, MsgResult::Cancel);
  gFormMain->UserKeyPress(nullptr, platform::kKeyEscape);
  EXPECT_FALSE(platform::ThePrinter().Printing());
  EXPECT_FALSE(platform::Application().Terminated());
}

// The section design counts as unsaved from the user's first change of a
// value or choice to the next save or load; what the program writes into the
// dialog (the frame's scale, a kind's model values) is no change of the user's.
TEST_F(Shell, TheSectionDesignIsUnsavedFromTheUsersChangeToTheSaveOrLoad) {
  gFormMain->spdInit.UserClick();
  gDlgFram->OKBtn.UserClick();  // writes the sheet's scale into the section dialog
  EXPECT_FALSE(gSectionDesignChanged);

  // The list index is one below the kind's number, as the list counts from 0.
  gDlgSupport->cboSupport.UserSelect(skSMC_U - 1);
  EXPECT_TRUE(gSectionDesignChanged);
  dialogs.expectFile(dir.file("hddm.Dlg"));
  gFormMain->spdWrtSecDlg.UserClick();
  dialogs.verifyDone();
  EXPECT_FALSE(gSectionDesignChanged);

  // Pressing this button counts as a change of the design, so the flag is raised again after the
  // save and the load that follows has something to reset.
  gDlgSupport->spdCut3.UserClick();
  EXPECT_TRUE(gSectionDesignChanged);
  dialogs.expectFile(dir.file("hddm.dlg"), 1).expect("半圆拱U型钢可缩性支架----2");  // the kind's box
  gFormMain->spdGetSec.UserClick();
  dialogs.verifyDone();
  EXPECT_FALSE(gSectionDesignChanged);
  // No question is scripted: after the load there is no unsaved change and no stored drawing, so
  // the program ends at once.
  gFormMain->ExitBtn.UserClick();
  EXPECT_TRUE(platform::Application().Terminated());
}

}  // namespace

namespace {

// Printing or sending the section: the section goes out only on the new
// device's sheet; a refused connect or frame stops the command after its box.
struct PrintCase {
  const char* name;
  bool emptyInnerFrame;  // margins changed after the screen frame
  const char* scaleNum;  // the frame dialog's numerator typed before the press
  const char* box;       // the one box expected, or nullptr
  // Counts presses that reached the section's draw command: 1 when the new sheet was made, 0 when
  // the command stopped before it.
  int drawn;             // section draw commands run
  tDeviceKind inUse;     // the device connected afterwards
  friend void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }
};

class PrintSection : public Shell, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintSection, GoesOutOnlyOnTheNewSheet) {
  const PrintCase& c = GetParam();
  Connect(gFormMain->spdScrn);
  gDlgFram->OKBtn.UserClick();
  // A precondition: the screen's frame must have enabled drawing, or a count of 0 later would
  // prove nothing about the print command.
  ASSERT_TRUE(gDlgSupport->spdDraw.Enabled());
  int drawn = 0;
  // The handler is replaced by a counter, so no section is drawn and the test sees just whether
  // the print command got as far as drawing.
  gDlgSupport->spdDraw.OnClick = [&](platform::TObject*) { ++drawn; };

  if (c.emptyInnerFrame) {
    gFormMain->spnPE.UserSetText("99");
    gFormMain->spnPB.UserSetText("99");
    // The inner height is 198 - 99 - 99 = 0. A height of exactly zero already counts as empty.
    gFormMain->spnPH.UserSetText("198");  // H = b + e
  }
  // Typed without pressing OK, so the screen's frame keeps its scale. The printed sheet must
  // follow that frame and not trip over the text now in the field.
  gDlgFram->edtScale01.UserSetText(c.scaleNum);
  if (c.box) dialogs.expect(c.box);
  gFormMain->spdPrntSec.UserClick();

  EXPECT_EQ(drawn, c.drawn);
  // The print command connects the printer itself, though the user had chosen the screen. When the
  // sheet is refused, the screen must still be the device in use.
  EXPECT_EQ(gDeviceInUse, c.inUse);
  EXPECT_EQ(dialogs.shown().size(), c.box ? 1u : 0u) << "one box at most";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintSection,
    ::testing::Values(PrintCase{"framed", false, "1", nullptr, 1, dkPrnt},
                      // The sheet goes out as the screen's was drawn, whatever the
                      // fields were given since.
                      PrintCase{"scaleTypedSinceTheScreensFrame", false, "abc", nullptr, 1, dkPrnt},
                      PrintCase{"emptyInnerFrame", true, "1",
                                "图边太大，内框为空：图幅 420x198，图边 a=25 b=99 c=10 e=99\r请重新设定图幅或图边。",
                                0, dkScrn}),
    testing_support::CaseName());

}  // namespace
