/*
 * Drives the AutoCAD device against a recording DDE client and compares the command text it sends,
 * execute by execute, with literal expected strings. A typical test opens the device, notes how
 * many executes have gone out, draws, and compares what came after that mark. Plain Latin text
 * leaves at once, while text with Chinese characters gathers in whz.lsp until RunChineseText or
 * Finish has it loaded. Session, layer and batch state sits in globals that outlive a device, so
 * the fixture resets them and some tests set them by hand before opening another.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "kernel/VORNScrn.h"
#include "kernel/VornAcad.h"
#include "kernel/VornHooks.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/WorkDir.h"
#include "support/AcadLinkFiles.h"
#include "support/RecordingDdeClient.h"
#include "support/ScriptedDialogs.h"
#include "support/SheetAtScale.h"
#include "support/TempDir.h"

using platform::MsgResult;
using testing_support::RecordingDdeClient;
using testing_support::ScriptedDialogs;
using testing_support::TempDir;

namespace {

// Written in the recorder's notation, where control characters, quotes and backslashes are spelled
// out: \\r here is the two characters backslash and r, standing for one carriage return in the
// real execute. It ends a first Open and is the whole of a later one.
const std::string kDimVars =
    "\\003dimtofl 1\\rdimtix 1\\rdimasz 1.3\\rdimexe 0.4\\rDimTxt 1.3\\rdimtad 0\\rdimtvp 1.1\\rdimse1 "
    "0\\rdimse2 0\\rdimtih 0\\r";

// A working folder with the link settings, a fresh run (AutoCAD never set
// up) and an A3 landscape sheet at 1:1.
class AcadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::WriteAcadLinkFiles(dir);
    platform::SetWorkDir(dir.path());
    ResetRunState();
    testing_support::UseA3Sheet(1);
  }
  // Runs while dir still exists. The run state and the working folder are global, so leaving them
  // set would hand the next test an open session and a folder that is gone.
  void TearDown() override {
    ResetRunState();
    platform::SetWorkDir("");
  }

  // Opens `acad` the first time: answers the confirmation box.
  void OpenFirst(tDdeAcad& acad) {
    // The script lives for this call alone, so the box of a first Open is answered here and a box
    // raised by later drawing is not. It suits only a closed session: with gAcadSessionOpen true
    // the box does not come.
    ScriptedDialogs dlg;
    dlg.expect("向AutoCAD发送图件？");
    acad.Open();
  }
  // The executes from `from` on, in notation.
  std::vector<std::string> Sent(std::size_t from) const {
    // An empty result means nothing was sent since `from`, which is how silence is checked. Tests
    // about exact bytes read link.executes directly instead.
    std::vector<std::string> out;
    for (std::size_t i = from; i < link.executes.size(); ++i) out.push_back(link.Notation(i));
    return out;
  }

  TempDir dir;
  // Logs the executes of whatever device a test opens, so indexes run on from one device to the
  // next until Clear().
  RecordingDdeClient link;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(AcadTest, FirstOpenSetsUpSheetStyleAndLayersSecondOpenOnlyDimensionVariables) {
  tDdeAcad acad;
  OpenFirst(acad);
  // A first Open connects twice; the later one at the end of this test connects once.
  EXPECT_EQ(link.opens, 2);
  // Stops the test before the fixed positions below run past a short log. A full first Open makes
  // 47 executes: limits at 0, style at 1, layer names at 2 to 17, layer properties at 18 to 45,
  // dimension variables at 46.
  ASSERT_GE(link.executes.size(), 40u);
  EXPECT_EQ(link.Notation(0), "\\003limits\\r0.000,0.000\\r420.000,297.000\\rzoom\\rall\\rucsicon\\ror\\r");
  EXPECT_EQ(link.Notation(1), "\\003(command \\\"style\\\" \\\"HZ\\\" \\\"hztxt.shx\\\" )\\r\\r\\r\\r\\r\\r\\r\\r\\003");
  const Lines layerNew = {"(command \\\"Layer\\\" \\\"New\\\" \\\"",
                          "white,", "Red,", "Blue,", "Yellow,", "Green,", "Cyan,", "Magenta,", "white,",
                          "continuous,", "Dashed,", "Dot,", "Center,", "Divide,", "Hidden,",
                          "Phantom\\\")\\r\\r"};
  // Skips limits and style, so the 16 pieces of the layer name list stand at the front.
  const Lines sent = Sent(2);
  EXPECT_EQ(Lines(sent.begin(), sent.begin() + 16), layerNew);
  // The three layer property commands, each run together.
  std::string rest;
  // Joined because only the text of the property commands matters here, not where it is cut into
  // executes. The last execute is left out, as it is the dimension variables and is compared by
  // itself.
  for (std::size_t i = 18; i + 1 < link.executes.size(); ++i) rest += link.Notation(i);
  EXPECT_EQ(rest,
            "\\003(command \\\"layer\\\" \\\"Color\\\" \\\"white\\\" \\\"white\\\" \\\"Color\\\" \\\"Red\\\" "
            "\\\"Red\\\" \\\"Color\\\" \\\"Blue\\\" \\\"Blue\\\" \\\"Color\\\" \\\"Yellow\\\" \\\"Yellow\\\" "
            "\\\"Color\\\" \\\"Green\\\" \\\"Green\\\" \\\"Color\\\" \\\"Cyan\\\" \\\"Cyan\\\" \\\"Color\\\" "
            "\\\"Magenta\\\" \\\"Magenta\\\" \\\"Color\\\" \\\"white\\\" \\\"white\\\")\\r\\r"
            "\\003(command \\\"layer\\\" \\\"color\\\" \\\"white\\\" \\\"continuous\\\" \\\"color\\\" \\\"8\\\" "
            "\\\"Dashed\\\" \\\"color\\\" \\\"9\\\" \\\"Dot\\\" \\\"color\\\" \\\"10\\\" \\\"Center\\\" "
            "\\\"color\\\" \\\"11\\\" \\\"Divide\\\" \\\"color\\\" \\\"12\\\" \\\"Hidden\\\" \\\"color\\\" "
            "\\\"13\\\" \\\"Phantom\\\")\\r\\r"
            "\\003(command \\\"layer\\\" \\\"Lt\\\" \\\"continuous\\\" \\\"continuous\\\" \\\"Lt\\\" \\\"Dashed\\\" "
            "\\\"Dashed\\\" \\\"Lt\\\" \\\"Dot\\\" \\\"Dot\\\" \\\"Lt\\\" \\\"Center\\\" \\\"Center\\\" \\\"Lt\\\" "
            "\\\"Divide\\\" \\\"Divide\\\" \\\"Lt\\\" \\\"Hidden\\\" \\\"Hidden\\\" \\\"Lt\\\" \\\"Phantom\\\" "
            "\\\"Phantom\\\")\\r\\r");
  EXPECT_EQ(link.Notation(link.executes.size() - 1), kDimVars);
  EXPECT_TRUE(gAcadSessionOpen);

  // The frame dialog makes a fresh device for the next frame: no box, no
  // limits, no layers.
  link.Clear();
  // Made while the first device still exists: what it skips depends on the global flags, not on
  // anything held in the device.
  tDdeAcad second;
  {
    // Expects no box at all, unlike the script in OpenFirst.
    ScriptedDialogs none;
    second.Open();
  }
  EXPECT_EQ(Sent(0), Lines{kDimVars});
  EXPECT_EQ(link.opens, 1);
}

// The program run again in the same process, after a run that left AutoCAD
// set up, a colour cached and a Chinese text waiting in whz.lsp: the link
// starts over and sends exactly what the first run sent.
TEST_F(AcadTest, ARunStartedAgainSendsWhatTheFirstRunSent) {
  const auto run = [&] {
    // Empties the log so that Sent(0) and link.loads hold this run alone and both runs can be
    // compared from index 0.
    link.Clear();
    tDdeAcad acad;
    OpenFirst(acad);
    acad.SetColor(1);
    acad.Line(0, 0, 100, 0);
    acad.TextFont("断面", "", 0, 12.5, 100, 3, 3.5, 0, 0);
    acad.RunChineseText();
    acad.TextFont("巷道", "", 0, 50, 100, 3, 3.5, 0, 0);  // left waiting
    std::vector<std::string> sent = Sent(0);
    // The batch text is added because the load command reads the same whatever whz.lsp contains.
    // If the text left waiting by the first run survived the reset, it would show up here in the
    // second run and nowhere else.
    for (const auto& load : link.loads) sent.push_back(load.source);
    return sent;
  };
  const std::vector<std::string> first = run();
  // Without all three flags set, the reset below would have nothing to undo and equal output would
  // prove little.
  ASSERT_TRUE(gAcadSessionOpen && gAcadLayersMade && gWhzOpen);
  ResetRunState();
  testing_support::UseA3Sheet(1);
  EXPECT_EQ(run(), first);
}

TEST_F(AcadTest, PolylineOfLineArcArcLineSwitchesModeOnceEachWay) {
  tDdeAcad acad;
  OpenFirst(acad);
  const std::size_t from = link.executes.size();
  acad.MoveTo(0, 0);
  acad.LineTo(10, 0);
  // One second point serves the first arc only. Arc mode itself lasts until LineMode, so the next
  // LineTo is an arc too, with a middle point the device works out.
  acad.SetArcSecondPoint(20, 10);
  acad.LineTo(30, 0);
  acad.LineTo(40, 0);  // a tangent arc follows the first
  acad.LineMode();
  acad.LineTo(50, 0);
  acad.EndPath();
  // The path start and its width are two executes. Arc and line are sent on a change of mode, so
  // the second arc has no Arc before it, and the bare return from EndPath closes the command.
  EXPECT_EQ(Sent(from), (Lines{"\\003pline 0.000,0.000\\r", "W\\r0.000\\r\\r", "10.000,0.000\\r", "Arc\\r",
                               "S\\r20.000,10.000\\r30.000,0.000\\r", "S\\r35.000,5.000\\r40.000,0.000\\r",
                               "line\\r", "50.000,0.000\\r", "\\r\\003"}));
}

TEST_F(AcadTest, WidthChangeRepeatsOnEverySegmentUntilTheNextMoveTo) {
  tDdeAcad acad;
  OpenFirst(acad);
  acad.SetPenWidth(0.5);
  acad.MoveTo(0, 0);
  // Changed inside an open path. The new width has to go out as a W answer within the running
  // pline command, not with the path start.
  acad.SetPenWidth(0.8);
  const std::size_t from = link.executes.size();
  acad.LineTo(10, 0);
  acad.LineTo(10, 10);
  acad.ClosePath();
  acad.EndPath();
  // Two segments give two W answers, though the width changed once. ClosePath sends Close without
  // a width.
  EXPECT_EQ(Sent(from), (Lines{"W\\r0.800\\r\\r", "10.000,0.000\\r", "W\\r0.800\\r\\r", "10.000,10.000\\r",
                               "Close\\r", "\\r\\003"}));
}

TEST_F(AcadTest, CollinearArcGoesAsAStraightSegment) {
  tDdeAcad acad;
  OpenFirst(acad);
  acad.MoveTo(0, 0);
  acad.SetArcSecondPoint(5, 10);
  acad.LineTo(10, 0);  // a real arc: polyline in arc mode
  const std::size_t from = link.executes.size();
  // The current point is (10,0), so the three points (10,0), (15,0) and (20,0) define no circle
  // and an arc command would have no radius to use.
  acad.SetArcSecondPoint(15, 0);
  acad.LineTo(20, 0);  // three points on one line
  // The polyline was still in arc mode from the segment before, so the line answer must come first
  // or AutoCAD would take the point as an arc's end.
  EXPECT_EQ(Sent(from), (Lines{"line\\r", "20.000,0.000\\r"}));
  EXPECT_FALSE(gAcadArcRun);
}

TEST_F(AcadTest, ColourAlwaysSendsItsLayerRepeatedLineStyleSendsNothing) {
  tDdeAcad acad;
  OpenFirst(acad);
  const std::size_t from = link.executes.size();
  acad.SetColor(5);
  acad.SetColor(5);
  acad.SetColor(6);
  acad.SetColor(7);
  acad.SetLineStyle(3);
  acad.SetLineStyle(3);
  // Eleven executes: four colours at two each, then three for the line style, whose repeat adds
  // none. Colour 5 selects layer Cyan, 6 Magenta and 7 white, and line style 3 selects Center with
  // its own LtScale.
  EXPECT_EQ(Sent(from),
            (Lines{"(command \\\"Layer\\\" \\\"Set\\\" \\\"Cyan\\\")", "\\r\\r",
                   "(command \\\"Layer\\\" \\\"Set\\\" \\\"Cyan\\\")", "\\r\\r",
                   "(command \\\"Layer\\\" \\\"Set\\\" \\\"Magenta\\\")", "\\r\\r",
                   "(command \\\"Layer\\\" \\\"Set\\\" \\\"white\\\")", "\\r\\r",
                   "(command \\\"Layer\\\" \\\"Set\\\" \\\"Center\\\")", "\\r\\r",
                   "(command \\\"LtScale\\\" \\\"10\\\")\\r"}));
  EXPECT_EQ(gCurrentLineStyle, 3);
  // Still 0 because the repeated SetLineStyle(3) returns without shifting current into previous;
  // otherwise this would be 3.
  EXPECT_EQ(gPrevLineStyle, 0);
}

TEST_F(AcadTest, PauseBoxComesBeforeThe500thExecuteNotThe499th) {
  // Notes how many executes had gone out when each box showed.
  struct Provider : platform::DialogProvider {
    explicit Provider(const RecordingDdeClient& l) : link(l) {}
    MsgResult message(const platform::MessageRequest& r) override {
      // The size at this moment counts the executes sent before the box, which fixes the order of
      // box and execute.
      boxes.push_back({r.text, link.executes.size()});
      return MsgResult::OK;
    }
    // A reference, so the fixture's link must outlive the installed provider; the old one is put
    // back before the test ends.
    const RecordingDdeClient& link;
    std::vector<std::pair<std::string, std::size_t>> boxes;
  };
  auto owned = std::make_unique<Provider>(link);
  // Ownership moves into the install call on the next line, so this plain pointer is the way to
  // read the boxes afterwards. It is good until another provider is installed.
  Provider* boxes = owned.get();
  auto previous = platform::InstallDialogProvider(std::move(owned));

  tDdeAcad acad;
  // Starts just under the limit instead of sending hundreds of commands. Open is not called, so
  // the four PickPoint calls are the only executes in the log.
  gAcadCommandCount = 497;
  acad.PickPoint();  // 498
  acad.PickPoint();  // 499
  EXPECT_TRUE(boxes->boxes.empty());
  acad.PickPoint();  // 500: the box, then the execute
  acad.PickPoint();  // 501
  ASSERT_EQ(boxes->boxes.size(), 1u);
  EXPECT_EQ(boxes->boxes[0].first, "正在向AutoCAD 传送图件！\r稍候片刻请(OK)继续!");
  // Two executes, the 498th and 499th, were out when the box came, so the 500th waited for the
  // answer.
  EXPECT_EQ(boxes->boxes[0].second, 2u);
  EXPECT_EQ(link.executes.size(), 4u);
  platform::InstallDialogProvider(std::move(previous));
}

TEST_F(AcadTest, FinishQuitsUnlessGcbhLine3BeginsWithN) {
  struct Case {
    std::string gcbh;
    bool quits;
    std::string box;
  };
  // A missing third line counts as Y, with or without a line end before it. "No" shows as N
  // because one character is read. 否 takes two bytes in GBK but is shown whole, and since it is
  // not N, AutoCAD quits.
  const Case cases[] = {
      {"x\r\nhddm\r\n", true, "ch=Y"},
      {"x\r\nhddm", true, "ch=Y"},
      {"x\r\nhddm\r\nN\r\n", false, "ch=N"},
      {"x\r\nhddm\r\nNo\r\n", false, "ch=N"},
      {"x\r\nhddm\r\nY\r\n", true, "ch=Y"},
      {"x\r\nhddm\r\n否\r\n", true, "ch=否"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gcbh);
    dir.write("gcbh.txt", platform::ToGbk(c.gcbh));
    // A case answered with N leaves the session open, and the next OpenFirst would then wait for a
    // box that never comes.
    gAcadSessionOpen = false;
    link.Clear();
    tDdeAcad acad;
    OpenFirst(acad);
    const std::size_t from = link.executes.size();
    {
      ScriptedDialogs dlg;
      dlg.expect(c.box);
      acad.Finish();
    }
    // Finish goes back to the white layer whether or not it quits, so the quit command is the only
    // difference between the cases.
    Lines want = {"(command \\\"Layer\\\" \\\"Set\\\" \\\"white\\\")", "\\r\\r"};
    if (c.quits) want.push_back("(command \\\"quit\\\" \\\"d\\\")\\rY\\r");
    EXPECT_EQ(Sent(from), want);
    EXPECT_EQ(gAcadSessionOpen, !c.quits);
    EXPECT_FALSE(gAcadLayersMade);
    // One entry, equal to the number of executes: the job is ended once, after its last command.
    EXPECT_EQ(link.jobEnds, std::vector<std::size_t>{link.executes.size()});

    // Next connection: the box and the limits only after a quit; the layers
    // always, as Finish cleared them.
    link.Clear();
    tDdeAcad next;
    {
      ScriptedDialogs dlg;
      if (c.quits) dlg.expect("向AutoCAD发送图件？");
      next.Open();
    }
    // rfind with position 0 tests the beginning of the string. With the session left open there is
    // no limits command, so the style command moves from index 1 to 0 in the line below.
    EXPECT_EQ(link.Notation(0).rfind("\\003limits", 0) == 0, c.quits);
    EXPECT_EQ(link.Notation(c.quits ? 1 : 0).rfind("\\003(command \\\"style\\\"", 0), 0u);
  }
}

TEST_F(AcadTest, MissingSettingsFilesStopCleanlyShortIniGivesNoFontFile) {
  // Finish without gcbh.txt: the Chinese texts have gone out, then the file
  // error stops it; the job's record is ended all the same.
  {
    tDdeAcad acad;
    OpenFirst(acad);
    acad.TextFont("断面", "", 0, 0, 0, 3, 1, 0, 0);
    // Removed after Open and before Finish, so Finish is the call that meets the missing file.
    std::filesystem::remove(dir.file("gcbh.txt"));
    const std::size_t from = link.executes.size();
    ScriptedDialogs none;
    EXPECT_THROW(acad.Finish(), platform::FileError);
    // Fixes the order inside Finish: white layer, waiting Chinese texts, and only then the
    // settings file. Reading the file first would lose the texts.
    EXPECT_EQ(Sent(from), (Lines{"(command \\\"Layer\\\" \\\"Set\\\" \\\"white\\\")", "\\r\\r",
                                 "(load \\\"c:\\\\\\\\whz.lsp\\\")\\r", "Whz\\r"}));
    EXPECT_EQ(link.jobEnds, std::vector<std::size_t>{link.executes.size()});
    // The error came before any quit command, so AutoCAD is still running and the flag must say
    // so.
    EXPECT_TRUE(gAcadSessionOpen);
  }
  // VORN.ini of three lines: the style command names no font file.
  dir.write("VORN.ini", "AutoCAD link\r\nAutoCAD.R14.DDE\r\nSystem\r\n");
  // An open session skips the box and the limits, while the cleared layer flag below still makes
  // Open send the style and the layers. That puts the style command at index 0.
  gAcadSessionOpen = true;
  gAcadLayersMade = false;
  link.Clear();
  {
    tDdeAcad acad;
    acad.Open();
    // The font file name comes from the fifth line of VORN.ini. With three lines the name is
    // empty, but the quotes and the returns after it stay, so the command keeps its shape.
    EXPECT_EQ(link.Notation(0), "\\003(command \\\"style\\\" \\\"HZ\\\" \\\"\\\" )\\r\\r\\r\\r\\r\\r\\r\\r\\003");
  }
  // No VORN.ini at all: the file error stops the Open before any layer
  // command, and the next Open, with the file back, makes the layers.
  std::filesystem::remove(dir.file("VORN.ini"));
  gAcadLayersMade = false;
  link.Clear();
  {
    tDdeAcad acad;
    EXPECT_THROW(acad.Open(), platform::FileError);
    EXPECT_TRUE(link.executes.empty());
    // Had the flag been set before the file was read, the retry below would skip the layers and
    // later layer commands would name layers that do not exist.
    EXPECT_FALSE(gAcadLayersMade);
  }
  dir.write("VORN.ini", "AutoCAD link\r\nAutoCAD.R14.DDE\r\nSystem\r\nacad.exe\r\nhztxt.shx\r\n");
  {
    tDdeAcad acad;
    acad.Open();
    // 46 in all, one fewer than a first Open, as the session is already open and no limits command
    // goes out.
    ASSERT_EQ(link.executes.size(), 1u + 16 + 28 + 1);  // style, layer names, properties, dimension variables
    EXPECT_EQ(link.Notation(1), "(command \\\"Layer\\\" \\\"New\\\" \\\"");
    EXPECT_TRUE(gAcadLayersMade);
  }
}

TEST_F(AcadTest, LatinTextGoesAtOnceChineseTextWaitsInWhzLsp) {
  tDdeAcad acad;
  OpenFirst(acad);
  std::size_t from = link.executes.size();
  acad.TextFont("A-1 200", "", 1, 12.5, 100, 3, 4, 0, 0);
  // Plain text is drawn at 0.7 of the given height: 4 gives 2.800. Alignment 1 becomes C, and all
  // the answers travel in one execute.
  EXPECT_EQ(Sent(from), Lines{"text C 12.500,100.000\\r2.800\\r0.000\\rA-1 200\\r\\003"});

  from = link.executes.size();
  acad.TextFont("断面", "", 0, 12.5, 100, 3, 3.5, 0, 0);
  // One Chinese character is enough to send the whole string to the batch, Latin letters included.
  acad.TextFont("B断面1-1", "", 2, 7, 8.26, 3, 5, 0, std::numbers::pi / 2);
  EXPECT_EQ(link.executes.size(), from);
  EXPECT_TRUE(gWhzOpen);

  acad.RunChineseText();
  EXPECT_FALSE(gWhzOpen);
  EXPECT_EQ(Sent(from), (Lines{"(load \\\"c:\\\\\\\\whz.lsp\\\")\\r", "Whz\\r"}));
  // Batch text is drawn at 0.8 of the given height, so 3.5 gives 2.8 and 5 gives 4.0. Numbers have
  // one decimal (8.26 becomes 8.3), the angle is turned from radians to degrees, and alignment 2
  // becomes R.
  const std::string file =
      "(defun c:whz()\r\n"
      "(command \"text\" \"12.5,100.0\" \"2.8\" \"0.0\" \"断面\")\r\n"
      "(command \"text\" \"R\" \"7.0,8.3\" \"4.0\" \"90.0\" \"B断面1-1\")\r\n"
      ")\r\n";
  // The file on disk is GBK, while the recorded load below holds the same text as UTF-8.
  EXPECT_EQ(dir.read("whz.lsp"), platform::ToGbk(file));
  ASSERT_EQ(link.loads.size(), 1u);
  // Ties the recorded source to the load command at `from`, not to the Whz call after it.
  EXPECT_EQ(link.loads[0].execute, from);
  EXPECT_EQ(link.loads[0].source, file);

  // Nothing collected: nothing sent.
  from = link.executes.size();
  acad.RunChineseText();
  EXPECT_EQ(link.executes.size(), from);
}

TEST_F(AcadTest, WhzNumbersHaveOneDecimalPointWhateverTheLocale) {
  // The Qt application takes the user's locale for the C library; a decimal
  // comma would turn "12.5,100.0" into four numbers.
  const char* const commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE"};
  const char* comma = nullptr;
  // setlocale returns null for a locale the machine lacks, so several spellings are tried. If none
  // is installed, the test still checks the rounding under the locale in force.
  for (const char* name : commaLocales)
    if (std::setlocale(LC_NUMERIC, name)) {
      comma = name;
      break;
    }
  struct Case {
    double x, y, h, angle;
    std::string point, height, degrees;
  };
  // The heights are again 0.8 of h, so 0.5 gives 0.4. A y of -0.04 rounds to zero and must come
  // out as 0.0 without a minus sign.
  const Case cases[] = {
      {12.5, 100, 3.5, 0, "12.5,100.0", "2.8", "0.0"},
      {8.26, -0.04, 5, std::numbers::pi / 2, "8.3,0.0", "4.0", "90.0"},
      {1234.56, -3.75, 0.5, -std::numbers::pi / 4, "1234.6,-3.8", "0.4", "-45.0"},
  };
  tDdeAcad acad;
  OpenFirst(acad);
  for (const auto& c : cases) acad.TextFont("断面", "", 0, c.x, c.y, 3, c.h, 0, c.angle);
  acad.RunChineseText();
  // Put back before the checks, because a failing ASSERT leaves the test at once and the comma
  // locale would stay on for the tests after it.
  std::setlocale(LC_NUMERIC, "C");
  std::string want = "(defun c:whz()\r\n";
  for (const auto& c : cases)
    want += "(command \"text\" \"" + c.point + "\" \"" + c.height + "\" \"" + c.degrees + "\" \"断面\")\r\n";
  want += ")\r\n";
  ASSERT_EQ(link.loads.size(), 1u);
  EXPECT_EQ(link.loads[0].source, want) << (comma ? comma : "no comma locale on this machine");
}

// Local end direction: a tangent arc or Forward after an arc continues the
// same way on AutoCAD as on the other devices, whatever the frame's
// placement (a junction is turned to its azimuth and mirrored by its side).
TEST_F(AcadTest, ArcEndDirectionIsTheLocalOneInEveryPlacement) {
  struct Case {
    double angle, sx, sy;
  };
  // Covers no turn, a quarter turn, a 1:100 scale and a negative sy. The mirror reverses the sense
  // in which an arc turns, so a direction taken from the transformed points would differ from the
  // local one.
  const Case cases[] = {{0, 1, 1}, {std::numbers::pi / 2, 1, 1}, {0.7, 0.01, 0.01}, {0.7, 0.01, -0.01}, {-2.5, 1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " " << c.sx << " " << c.sy);
    tDdeAcad acad;
    // Both flags are set by hand so that Open shows no box and sends no layers for any placement.
    gAcadSessionOpen = true;
    gAcadLayersMade = true;
    acad.Open();
    tDevNone reference;
    reference.Open();
    // Both devices get the same frame and the same path, so any difference in end direction comes
    // from how the AutoCAD device keeps it.
    for (tDevice* d : {static_cast<tDevice*>(&acad), static_cast<tDevice*>(&reference)}) {
      d->Push(100, 50, c.angle, c.sx, c.sy);
      d->MoveTo(0, 0);
      d->SetArcSecondPoint(1000, 400);
      d->LineTo(2000, 0);
    }
    EXPECT_NEAR(acad.GetDirection(), reference.GetDirection(), 1e-9);
    const std::size_t from = link.executes.size();
    acad.Forward(500);
    reference.Forward(500);
    // The reference gives its current point in local coordinates, so it goes through acad's
    // placement before it is compared with what was sent.
    const tPoint end = acad.Transform(reference.GetCurrentPoint().x, reference.GetCurrentPoint().y);
    // One execute leaves arc mode and one carries the point.
    ASSERT_EQ(link.executes.size(), from + 2);
    EXPECT_EQ(link.executes[from], "line\r");
    EXPECT_EQ(link.executes[from + 1], PointText(end.x, end.y) + "\r");
  }
}

TEST_F(AcadTest, UserTextCannotBreakOutOfItsStringOrCommand) {
  tDdeAcad acad;
  OpenFirst(acad);
  std::size_t from = link.executes.size();
  acad.TextFont("A\r(command \"erase\" \"all\")\r\003", "", 0, 0, 0, 3, 1, 0, 0);
  // The carriage returns and the \003 inside the text are dropped, since each would end the answer
  // or cancel the command. Quotes stay as they are, because this is a plain command answer and not
  // a Lisp string. The final return and \003 belong to the device.
  EXPECT_EQ(Sent(from), Lines{"text 0.000,0.000\\r0.700\\r0.000\\rA(command \\\"erase\\\" \\\"all\\\")\\r\\003"});

  // The Chinese character sends this text into a Lisp string, where quotes and backslashes need a
  // backslash before them. The last backslash matters most: left single, it would escape the
  // closing quote.
  acad.TextFont("断\")(command \"erase\" \"all\" \"\")(princ \"\\", "", 0, 0, 0, 3, 1, 0, 0);
  acad.RunChineseText();
  EXPECT_EQ(link.loads.at(0).source,
            "(defun c:whz()\r\n"
            "(command \"text\" \"0.0,0.0\" \"0.8\" \"0.0\" "
            "\"断\\\")(command \\\"erase\\\" \\\"all\\\" \\\"\\\")(princ \\\"\\\\\")\r\n"
            ")\r\n");
}

TEST_F(AcadTest, LongPlainTextIsSplitNeverTruncated) {
  tDdeAcad acad;
  OpenFirst(acad);
  const std::size_t from = link.executes.size();
  const std::string label(400, 'L');
  acad.TextFont(label, "", 0, 0, 0, 3, 1, 0, 0);
  ASSERT_EQ(link.executes.size(), from + 2);
  // The command is 431 characters: 29 before the label, 400 of label and 2 after it. The first
  // execute takes 259 and the second the remaining 172.
  EXPECT_EQ(link.executes[from].size(), 259u);
  // Joining the two gives the exact command, so nothing is lost, repeated or added at the cut.
  EXPECT_EQ(link.executes[from] + link.executes[from + 1],
            "text 0.000,0.000\r0.700\r0.000\r" + label + "\r\003");
}

TEST_F(AcadTest, TextSizesFollowTheTextSizePercentage) {
  tDdeAcad acad;
  OpenFirst(acad);
  gTextSizePct = 50;
  const std::size_t from = link.executes.size();
  acad.Text("1:100", 1, 10, 20, 3, 4, 0.2, 0);  // height 2 after the percentage
  acad.TextCentred("X", 10, 20, 3, 4);          // pushed frame, centred, 2 high, 1 below the point
  // The percentage is applied before the plain text factor: 4 at 50 percent is 2, and 0.7 of that
  // is 1.400.
  EXPECT_EQ(Sent(from), (Lines{"text C 10.000,20.000\\r1.400\\r0.000\\r1:100\\r\\003",
                               "text C 10.000,19.000\\r1.400\\r0.000\\rX\\r\\003"}));
}

TEST_F(AcadTest, DimensionsUseAutoCadsOwnCommands) {
  tDdeAcad acad;
  OpenFirst(acad);
  const std::size_t from = link.executes.size();
  // An empty text is replaced by the measured length, here 50 for sides of 30 and 40.
  acad.AlignedDim(3, 1, 0, 0, 30, 40, "");
  acad.OffsetDim(3, 1, 0, 0, 100, 0, 1.5, "1200");
  acad.OffsetDim(3, 1, 0, 0, 0.1, 0.1, 1, "");  // too short: nothing
  // The angle is in degrees here, while AngleMark takes radians. At 90 degrees the radii 10 and 35
  // give the points (0,10) and (0,35), and the empty text becomes R=25.
  acad.RadiusDim("", 0, 0, 10, 35, 90);
  acad.AngleMark("30.15'0\"", 0, 0, 10, 0, std::numbers::pi / 2);
  acad.AngleMark("", 0, 0, 10, 0, std::numbers::pi / 2);
  // The dimse1 and dimse2 pairs turn the extension lines off for AlignedDim and RadiusDim and must
  // be set back to 0 afterwards, or the next dimension would lack them too. In the angular marks,
  // 8.132,8.132 lies halfway between the two directions, 11.5 from the centre.
  EXPECT_EQ(Sent(from),
            (Lines{"dimse1 1\\rdimse2 1\\r", "\\003dim1 Aligned 0.000,0.000 30.000,40.000 0.000,0.000 50\\r",
                   "dimse1 0\\rdimse2 0\\r",
                   "\\003dim1 Aligned 0.000,0.000 100.000,0.000 0.000,-6.000 1200\\r",
                   "dimse1 1\\rdimse2 1\\r", "\\003dim1 Aligned 0.000,10.000 0.000,35.000 0.000,10.000 R=25\\r",
                   "dimse1 0\\rdimse2 0\\r",
                   "\\003Dim1 Angular\\r\\r0.000,0.000\\r10.000,0.000\\r0.000,10.000\\r8.132,8.132\\r30.15'0\\\"\\r\\r",
                   "\\003Dim1 Angular\\r\\r0.000,0.000\\r10.000,0.000\\r0.000,10.000\\r8.132,8.132\\r\\r\\r"}));
}

TEST_F(AcadTest, CircleEllipsePickAndTransform) {
  tDdeAcad acad;
  OpenFirst(acad);
  acad.Push(100, 50, 0, 0.01, 0.01);  // a 1:100 frame at (100, 50)
  const std::size_t from = link.executes.size();
  acad.Circle(1000, 0, 200);
  acad.Ellipse(0, 0, 400, 200);
  acad.PickPoint();
  // Centre 1000 at 0.01 lands 10 right of 100, and radius 200 becomes 2. The ellipse fills the box
  // from (0,0) to (400,200), so its centre is (102,51), its axis end (104,51) and its other half
  // axis 1.
  EXPECT_EQ(Sent(from), (Lines{"Circle\\rCE\\r110.000,50.000\\r2.000\\r",
                               "Ellipse\\rCE\\r102.000,51.000\\r104.000,51.000\\r1.000\\r",
                               "(load \\\"qrx.lsp\\\") QRX\\r"}));
  const tPoint d = acad.ToDevice(1000, 1000);
  EXPECT_DOUBLE_EQ(d.x, 110);
  EXPECT_DOUBLE_EQ(d.y, 60);
}

// A number that is not finite never goes into a command: the drawing stops
// with a message instead of sending "INF" or "NAN" (the computations refuse
// such results before they draw; this is the device's own guard).
TEST_F(AcadTest, NumbersThatAreNotFiniteStopTheDrawingUnsent) {
  struct Case {
    const char* what;
    void (*draw)(tDdeAcad&);
  };
  // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
  // One device serves them all, so it must stay usable after each throw.
  const Case cases[] = {
      {"a path starting at infinity", [](tDdeAcad& a) { a.MoveTo(HUGE_VAL, 4600); }},
      {"a segment to no number", [](tDdeAcad& a) { a.Line(0, 0, std::nan(""), 10); }},
      {"an arc through infinity", [](tDdeAcad& a) { a.Arc(10, 10, HUGE_VAL, 0, 1); }},
      {"a circle of infinite radius", [](tDdeAcad& a) { a.Circle(10, 10, HUGE_VAL); }},
      {"a plain text at no number", [](tDdeAcad& a) { a.TextFont("A-1", "", 0, std::nan(""), 0, 3, 3, 0, 0); }},
      {"a Chinese text at infinity", [](tDdeAcad& a) { a.TextFont("断面", "", 0, 0, HUGE_VAL, 3, 3, 0, 0); }},
      {"a pen of no width", [](tDdeAcad& a) {
         a.SetPenWidth(std::nan(""));
         a.MoveTo(0, 0);
       }},
  };
  tDdeAcad acad;
  OpenFirst(acad);
  for (const Case& c : cases) {
    const std::size_t from = link.executes.size();
    EXPECT_THROW(c.draw(acad), tNotFiniteNumber) << c.what;
    // A call may send its good part before it meets the bad number, so the check is on what the
    // executes contain and not that there are none.
    for (const std::string& sent : Sent(from)) {
      EXPECT_EQ(sent.find("INF"), std::string::npos) << c.what << ": " << sent;
      EXPECT_EQ(sent.find("NAN"), std::string::npos) << c.what << ": " << sent;
    }
    // Removes the width left by the pen case, which would make any path begun later throw as well.
    acad.SetPenWidth(0);
  }
}

TEST_F(AcadTest, CutOutSendsBlockWblockOpenAndTrimPasses) {
  struct Case {
    std::vector<MsgResult> answers;
    int passes;
  };
  // Cancel after the first pass ends the trimming. Four OK answers give four passes and no fifth,
  // so the last answer does not prolong the work.
  const Case cases[] = {{{MsgResult::Cancel}, 1}, {{MsgResult::OK, MsgResult::OK, MsgResult::OK, MsgResult::OK}, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passes);
    tDdeAcad acad;
    gAcadSessionOpen = true;
    gAcadLayersMade = true;
    acad.Open();
    int closes = 0;
    // The quote in the name has to reach AutoCAD escaped, as the name stands inside Lisp strings
    // in the Block, Wblock and Open commands.
    gHooks.CutOutName = [] { return std::string("sub\"01"); };
    // Captures a local of this loop pass by reference, so ResetHooks must run before the pass
    // ends.
    gHooks.CloseCutOut = [&] { ++closes; };
    link.Clear();
    {
      ScriptedDialogs dlg;
      dlg.expect("块正在生成\r请稍候\r看见Cencal后再继续");
      dlg.expect("新图正在生成\r请稍候\r看见Cencal后再继续");
      dlg.expect("新图正在调出\r请稍候\r看见Cencal后再继续");
      for (int n = 0; n < c.passes; ++n)
        dlg.expect("新图正在第" + std::to_string(n + 2) + "遍修剪\r请稍候\r您想再来一遍吗？", c.answers[n]);
      acad.Intercept(0, 0, 100, 0, 100, 50, 0, 50);
      for (const auto& box : dlg.shown()) {
        if (box.text.find("修剪") != std::string::npos) {
          EXPECT_EQ(box.title, "注意!看见Cencal后再继续");
        }
      }
    }
    EXPECT_EQ(closes, 2);
    // Five fixed commands (outline, Block, oops, Wblock, Open) and one trim for each pass.
    ASSERT_EQ(link.executes.size(), 5u + c.passes);
    EXPECT_EQ(Sent(0)[0], "pline\\r0.000,0.000\\r100.000,0.000\\r100.000,50.000\\r0.000,50.000\\rC\\r");
    EXPECT_EQ(Sent(0)[1],
              "(command \\\"Block\\\" \\\"sub\\\\\\\"01\\\" \\\"0,0\\\" \\\"cPolygon\\\" \\\"0.000,0.000\\\" "
              "\\\"100.000,0.000\\\" \\\"100.000,50.000\\\" \\\"0.000,50.000\\\")\\r\\r\\r\\003");
    // Making a block removes its objects from the drawing; oops brings them back.
    EXPECT_EQ(Sent(0)[2], "oops\\r\\003");
    EXPECT_EQ(Sent(0)[3], "(command \\\"Wblock\\\" \\\"sub\\\\\\\"01\\\" \\\"sub\\\\\\\"01\\\")\\r\\003");
    EXPECT_EQ(Sent(0)[4], "(command \\\"Open\\\" \\\"Y\\\" \\\"sub\\\\\\\"01\\\")\\r\\003");
    // The fence of the first pass runs 2 outside the outline and returns to its first corner to
    // close.
    EXPECT_EQ(Sent(0)[5],
              "trim\\r0.000,0.000\\r\\rFence\\r-2.000,-2.000\\r102.000,-2.000\\r102.000,52.000\\r-2.000,52.000\\r"
              "-2.000,-2.000\\r\\r\\r\\r\\003");
    if (c.passes == 4) {
      // Index 8 is the fourth trim, five commands plus three earlier passes. By now the fence has
      // moved in from 2 to 0.25 outside the outline.
      EXPECT_EQ(Sent(0)[8],
                "trim\\r0.000,0.000\\r\\rFence\\r-0.250,-0.250\\r100.250,-0.250\\r100.250,50.250\\r"
                "-0.250,50.250\\r-0.250,-0.250\\r\\r\\r\\r\\003");
    }
    ResetHooks();
  }
}

// Does its own set-up instead of using the fixture, because the client that writes the script file
// takes the recorder's place.
TEST(AcadScript, SmallJobBecomesAReplayableScript) {
  TempDir dir;
  dir.write("VORN.ini", "x\r\nAutoCAD.R14.DDE\r\nSystem\r\nacad.exe\r\nhztxt.shx\r\n");
  dir.write("gcbh.txt", "x\r\nhddm\r\nN\r\n");
  platform::SetWorkDir(dir.path());
  auto previous = platform::InstallDdeClient(std::make_unique<platform::ScriptFileConversation>());
  ResetRunState();
  testing_support::UseA3Sheet(1);
  {
    ScriptedDialogs dlg;
    dlg.expect("向AutoCAD发送图件？");
    dlg.expect("ch=N");
    tDdeAcad acad;
    acad.Open();
    acad.Line(0, 0, 10, 0);
    acad.TextFont("巷道断面", "", 1, 5, 5, 3, 5, 0, 0);
    acad.Finish();
  }
  platform::InstallDdeClient(std::move(previous));
  platform::SetWorkDir("");
  ResetRunState();

  const std::string script = dir.read("acad-job-001.scr");
  // The \003 characters that cancel a running command over DDE are left out of the script.
  EXPECT_EQ(script.find('\003'), std::string::npos);
  // Every line end is a CR LF, and the script ends with one.
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '\r') {
      EXPECT_EQ(script[i + 1], '\n') << "at " << i;
    }
    if (script[i] == '\n') {
      EXPECT_EQ(script[i - 1], '\r') << "at " << i;
    }
  }
  EXPECT_EQ(script.substr(script.size() - 2), "\r\n");
  EXPECT_EQ(script.rfind("limits\r\n0.000,0.000\r\n420.000,297.000\r\nzoom\r\nall\r\n", 0), 0u);
  // The empty line after 10.000,0.000 is the return that ends the polyline; without it the
  // following command would be read as another point.
  EXPECT_NE(script.find("pline 0.000,0.000\r\nW\r\n0.000\r\n\r\n10.000,0.000\r\n\r\n"), std::string::npos);
  // The batch of Chinese texts stands where AutoCAD loads it, before Whz.
  const std::string batch = platform::ToGbk(
      "(defun c:whz()\r\n(command \"text\" \"C\" \"5.0,5.0\" \"4.0\" \"0.0\" \"巷道断面\")\r\n)\r\nWhz\r\n");
  EXPECT_NE(script.find(batch), std::string::npos);
  // The load command is replaced by the function's own text, so the script can be replayed without
  // whz.lsp.
  EXPECT_EQ(script.find("(load"), std::string::npos);
  // The transcript keeps the load as it was sent.
  EXPECT_NE(dir.read("acad-transcript.txt").find("(load \\\"c:\\\\\\\\whz.lsp\\\")\\r\r\nWhz\\r\r\n"),
            std::string::npos);
  // Decoding throws on a broken byte sequence, so this shows that commands and Chinese text
  // together are valid GBK.
  EXPECT_NO_THROW(platform::FromGbk(script));
}

TEST_F(AcadTest, ClearDrawingErasesAndDropsTheOpenBatch) {
  tDdeAcad acad;
  OpenFirst(acad);
  acad.TextFont("断面", "", 0, 0, 0, 3, 1, 0, 0);
  const std::size_t from = link.executes.size();
  acad.ClearDrawing();
  EXPECT_FALSE(gWhzOpen);
  // With the batch dropped there is nothing to run, so the erase stays the only execute and the
  // old text cannot reappear on the emptied drawing.
  acad.RunChineseText();
  EXPECT_EQ(Sent(from), Lines{"\\003\\003Erase\\rall\\r\\rredraw\\r"});
  EXPECT_TRUE(link.loads.empty());
}
