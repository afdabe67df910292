// The sub-drawing cut-out in the running program: a sheet-sized piece of the
// drawing open in AutoCAD made a drawing file of its own.
#include "ShellFixture.h"

#include <filesystem>
#include <string>

#include "shell/VornInte.h"
#include "support/CaseNames.h"

using platform::MsgResult;
using testing_support::DrawOp;

namespace {

constexpr const char* kFrameSize = "图框：W*H=38500.000,27700.000\r截取线长L＝5000.000";

class CutOut : public Shell {
 protected:
  // AutoCAD with an A3 landscape sheet at 1:100; the piece from P1 (0, 0)
  // along P2 (3000, 4000).
  void ConnectAutoCad() {
    dialogs.expect("向AutoCAD发送图件？");
    Connect(gFormMain->spdACAD);
    gDlgFram->rdoTitle.UserSelect(1);
    gDlgFram->OKBtn.UserClick();
    gFrmIntercept->Show();
    TypePoints();
    link.Clear();
  }
  void TypePoints() {
    gFrmIntercept->edtSubxx.UserSetText("3000");
    gFrmIntercept->edtSubxy.UserSetText("4000");
  }
  // The boxes of the cut before it is sent.
  void ExpectSizeBoxes(const char* size = kFrameSize) {
    dialogs.expect("OK!").expect(size);
  }
  // AutoCAD's boxes while it makes the block, the new drawing and its first
  // trim; no second trim.
  void ExpectAutoCadBoxes() {
    dialogs.expect("块正在生成\r请稍候\r看见Cencal后再继续")
        .expect("新图正在生成\r请稍候\r看见Cencal后再继续")
        .expect("新图正在调出\r请稍候\r看见Cencal后再继续")
        .expect("新图正在第2遍修剪\r请稍候\r您想再来一遍吗？", MsgResult::Cancel);
  }
  void Cut() { gFrmIntercept->SpeedButton22.UserClick(); }
  bool LabelAsksForAnotherName() const {
    return gFrmIntercept->lblFileName.Caption() == "请换一个文件名" &&
           gFrmIntercept->lblFileName.FontColor() == platform::clRed;
  }
};

TEST_F(CutOut, OnAutoCadThePieceOfTheSheetsSizeIsCutOut) {
  ConnectAutoCad();
  dialogs.expect("sub01.Dwg");
  ExpectSizeBoxes();
  ExpectAutoCadBoxes();
  Cut();
  dialogs.verifyDone();
  ASSERT_FALSE(link.executes.empty());
  EXPECT_EQ(link.Notation(0), "pline\\r25.000,10.000\\r256.000,318.000\\r34.400,484.200\\r-196.600,176.200\\rC\\r");
  EXPECT_NE(link.Joined().find("(command \\\"Block\\\" \\\"sub01\\\" \\\"0,0\\\" \\\"cPolygon\\\""), std::string::npos)
      << link.Joined();
  EXPECT_NE(link.Joined().find("(command \\\"Wblock\\\" \\\"sub01\\\" \\\"sub01\\\")"), std::string::npos);
  EXPECT_FALSE(gFrmIntercept->Visible()) << "the dialog gives way to AutoCAD";
}

TEST_F(CutOut, InMetresThePieceIsAThousandTimesLarger) {
  ConnectAutoCad();
  gFrmIntercept->spdm.UserClick();
  dialogs.expect("sub01.Dwg");
  ExpectSizeBoxes("图框：W*H=38500000.000,27700000.000\r截取线长L＝5000.000");
  ExpectAutoCadBoxes();
  Cut();
}

// An existing drawing of the name is replaced only when the user says so; it
// is kept as N.~wg, an older N.~wg going once the cut has been sent.
TEST_F(CutOut, AnExistingDrawingIsKeptAsItsBackup) {
  ConnectAutoCad();
  dir.write("sub01.dwg", "the old drawing");
  dir.write("sub01.~wg", "an older backup");
  dialogs.expect("sub01.Dwg").expect("文件《sub01.Dwg》已经存在，您想更新吗？", MsgResult::OK);
  ExpectSizeBoxes();
  ExpectAutoCadBoxes();
  Cut();
  for (const platform::MessageRequest& box : dialogs.shown())
    if (box.text.rfind("文件《", 0) == 0) {
      EXPECT_EQ(box.title, "注意");
    }
  EXPECT_EQ(dir.read("sub01.~wg"), "the old drawing");
  EXPECT_FALSE(std::filesystem::exists(dir.file("sub01.dwg")));
  EXPECT_FALSE(link.executes.empty());
}

TEST_F(CutOut, CancelAsksForAnotherNameAndSendsNothing) {
  ConnectAutoCad();
  dir.write("sub01.DWG", "the old drawing");
  dialogs.expect("sub01.Dwg").expect("文件《sub01.Dwg》已经存在，您想更新吗？", MsgResult::Cancel);
  Cut();
  EXPECT_TRUE(LabelAsksForAnotherName());
  EXPECT_TRUE(link.executes.empty());
  EXPECT_EQ(dir.read("sub01.DWG"), "the old drawing");
  // Typing another name makes the label a label again.
  gFrmIntercept->edtInterCeptName.UserSetText("sub02");
  EXPECT_EQ(gFrmIntercept->lblFileName.Caption(), "子图文件名");
  EXPECT_EQ(gFrmIntercept->lblFileName.FontColor(), platform::clBlack);
}

// A cut that breaks off on the way puts the drawing and its older backup back.
TEST_F(CutOut, AFailedCutPutsBothFilesBack) {
  ConnectAutoCad();
  dir.write("sub01.dwg", "the old drawing");
  dir.write("sub01.~wg", "an older backup");
  link.breakAt = "Block";
  dialogs.expect("sub01.Dwg").expect("文件《sub01.Dwg》已经存在，您想更新吗？", MsgResult::OK);
  ExpectSizeBoxes();
  dialogs.expect("AutoCAD 的会话中断");
  Cut();
  EXPECT_EQ(dir.read("sub01.dwg"), "the old drawing");
  EXPECT_EQ(dir.read("sub01.~wg"), "an older backup");
}

// A name that is no plain file name never reaches AutoCAD or the folder.
struct BadName {
  const char* name;
  const char* text;
  friend void PrintTo(const BadName& b, std::ostream* os) { *os << b.name; }
};

class CutOutName : public CutOut, public ::testing::WithParamInterface<BadName> {};

TEST_P(CutOutName, IsRefusedBeforeAnythingIsSent) {
  ConnectAutoCad();
  gFrmIntercept->edtInterCeptName.UserSetText(GetParam().text);
  dialogs.expect("子图文件名不能含有路径、盘符、引号或控制字符！");
  Cut();
  EXPECT_TRUE(LabelAsksForAnotherName());
  EXPECT_TRUE(link.executes.empty());
}

const std::string k300Characters(300, 's');

INSTANTIATE_TEST_SUITE_P(Names, CutOutName,
                         ::testing::Values(BadName{"upAndBackslash", "..\\x"}, BadName{"slash", "a/b"},
                                           BadName{"drive", "c:x"}, BadName{"quote", "a\"b"},
                                           BadName{"empty", ""}, BadName{"device", "CON"},
                                           BadName{"deviceWithExtension", "lpt1.dwg"},
                                           BadName{"tildeOpensTheFileDialog", "~"},
                                           BadName{"blanksAround", " sub "}, BadName{"trailingDot", "sub."},
                                           BadName{"longerThanThePromptTakes", k300Characters.c_str()}),
                         testing_support::CaseName());

// Any other device draws the outline of the piece; no file is looked at.
TEST_F(CutOut, OnAnotherDeviceTheOutlineIsDrawn) {
  RecordingDevice& dev = ConnectRecordingDevice();
  gDlgFram->OKBtn.UserClick();
  dir.write("sub01.dwg", "a drawing");
  TypePoints();
  dev.ops.clear();
  dialogs.expect("sub01.Dwg");
  ExpectSizeBoxes();
  Cut();
  const std::vector<const DrawOp*> corners = dev.Ops(DrawOp::LineTo);
  ASSERT_EQ(corners.size(), 4u);
  const tPoint expected[] = {{23100, 30800}, {940, 47420}, {-22160, 16620}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i]->args[0], expected[i].x, 1e-6) << i;
    EXPECT_NEAR(corners[i]->args[1], expected[i].y, 1e-6) << i;
  }
  EXPECT_EQ(dir.read("sub01.dwg"), "a drawing");
}

// The sheet controls pass their choice on to the frame dialog, the dialog
// names the object kind a pick returns to, 调出矿井全图 connects AutoCAD.
TEST_F(CutOut, TheSheetControlsFollowTheFrameDialog) {
  TfrmIntercept& d = *gFrmIntercept;
  d.Show();
  EXPECT_EQ(gObjectKind, okVornIntercept);
  d.edtS21.UserSetText("250");
  EXPECT_EQ(gDlgFram->edtS21.Text(), "250");
  EXPECT_EQ(gDlgFram->edtScale02.Text(), "250");
  d.rdoInFrame.UserSelect(0);
  d.rdoTitle.UserSelect(1);
  d.rdoOutFrame.UserSelect(1);
  EXPECT_EQ(gDlgFram->rdoInFrame.ItemIndex(), 0);
  EXPECT_EQ(gDlgFram->rdoTitle.ItemIndex(), 1);
  EXPECT_EQ(gDlgFram->rdoOutFrame.ItemIndex(), 1);
  d.SpeedButton1.UserClick();
  EXPECT_TRUE(gDlgFram->Visible());
  dialogs.expect("向AutoCAD发送图件？");
  d.spdLoadWhole.UserClick();
  EXPECT_EQ(gSelectedDevice, dkAcad);
  EXPECT_EQ(gDeviceInUse, dkAcad);
  EXPECT_TRUE(gFormMain->spdACAD.Down());
}

}  // namespace
