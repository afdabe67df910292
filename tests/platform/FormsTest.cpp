// The control model: event rules, speed-button groups, handler chains and the
// event dispatcher.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Forms.h"
#include "support/CaseNames.h"
#include "support/ScriptedDialogs.h"

using namespace platform;
using testing_support::ScriptedDialogs;

namespace {

// One control of each kind whose events the rules are about, each handler
// counting its runs.
struct RulesForm : TForm {
  // The handlers are attached in the constructor body, when the controls already exist with their
  // starting values, so no counter includes anything from construction. They capture `this`, so
  // the form has to stay where it was built.
  RulesForm() : TForm("RulesForm") {
    edt.OnChange = [this] { ++edtChanges; };
    spn.OnChange = [this] { ++spnChanges; };
    chk.OnClick = [this] { ++chkClicks; };
    rdoA.OnClick = [this] { ++rdoAClicks; };
    rdoB.OnClick = [this] { ++rdoBClicks; };
    grp.OnClick = [this] { ++grpClicks; };
    cbo.OnChange = [this] { ++cboChanges; };
    spd.OnClick = [this] { ++spdClicks; spdDownSeen = spd.Down(); };
    trk.OnChange = [this] { ++trkChanges; };
    memo.OnChange = [this] { ++memoChanges; };
    OnUserChange = [this] { ++userChanges; };
  }
  // The starting values are part of the table's cases: setting "1" here, or 10 in the spin edit
  // below, must count as no change, while "2" and 11 must count as one.
  TEdit edt{*this, "edt", "1"};
  TSpinEdit spn{*this, "spn", 0, 99, 10};
  TCheckBox chk{*this, "chk", "层"};
  TPanel pnl{*this, "pnl"};
  // Both radio buttons have the panel as parent, which makes them alternatives to each other. rdoA
  // starts checked, so clicking it changes nothing and checking rdoB turns it off.
  TRadioButton rdoA{pnl, "rdoA", "A", true};
  TRadioButton rdoB{pnl, "rdoB", "B"};
  // No item is selected at first, which is why choosing item 0 already counts as a change.
  TRadioGroup grp{*this, "grp", "外框", {"细线", "粗线", "&N不画"}};
  TComboBox cbo{*this, "cbo", {"24", "18", "15"}};
  TSpeedButton spd{*this, "spd", "图层"};
  TTrackBar trk{*this, "trk", 0, 10};
  TMemo memo{*this, "memo"};
  int edtChanges = 0, spnChanges = 0, chkClicks = 0, rdoAClicks = 0, rdoBClicks = 0, grpClicks = 0,
      cboChanges = 0, spdClicks = 0, trkChanges = 0, memoChanges = 0, userChanges = 0;
  bool spdDownSeen = false;
};

// One row of the rule table: `act` works on a fresh form, `count` picks the one counter of
// interest, and `expected` is the number of runs that counter must show afterwards.
struct RuleCase {
  const char* what;
  std::function<void(RulesForm&)> act;
  std::function<int(const RulesForm&)> count;
  int expected;
  // GoogleTest finds this overload through the argument's namespace and prints the description
  // instead of the raw bytes of the struct.
  friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }
};

class EventRules : public ::testing::TestWithParam<RuleCase> {};

// Each case builds its own form, so the counters start at zero and the order of the cases does not
// matter.
TEST_P(EventRules, HandlerRunsExactlyAsTheRuleSays) {
  RulesForm f;
  GetParam().act(f);
  EXPECT_EQ(GetParam().count(f), GetParam().expected) << GetParam().what;
}

// These readers have the signature of RuleCase::count, so a table row can name its counter in one
// word. A new counter needs a reader here before a row can check it.
int Edt(const RulesForm& f) { return f.edtChanges; }
int Spn(const RulesForm& f) { return f.spnChanges; }
int Chk(const RulesForm& f) { return f.chkClicks; }
int RdoA(const RulesForm& f) { return f.rdoAClicks; }
int RdoB(const RulesForm& f) { return f.rdoBClicks; }
int Grp(const RulesForm& f) { return f.grpClicks; }
int Cbo(const RulesForm& f) { return f.cboChanges; }
int Spd(const RulesForm& f) { return f.spdClicks; }
int Trk(const RulesForm& f) { return f.trkChanges; }
int Memo(const RulesForm& f) { return f.memoChanges; }
int User(const RulesForm& f) { return f.userChanges; }  // the form's OnUserChange

// Setters of edits, spin edits, check boxes, radio controls, track bars and memos run the handler
// only if the value really changes; the combo box and setDown of a speed button stay silent from
// code. Clamping comes before the comparison: the spin edit goes from 10 to 99 (one run), then 500
// becomes 99 again (none). Clearing a radio group with -1 runs nothing either, and a memo treats
// "a\r\nb" and "a\nb" as the same text.
INSTANTIATE_TEST_SUITE_P(
    Forms, EventRules,
    ::testing::Values(
        RuleCase{"edit text set from code", [](RulesForm& f) { f.edt.setText("2"); }, Edt, 1},
        RuleCase{"edit text set to the same text", [](RulesForm& f) { f.edt.setText("1"); }, Edt, 0},
        RuleCase{"edit text typed by the user", [](RulesForm& f) { f.edt.UserSetText("12"); }, Edt, 1},
        RuleCase{"edit set twice", [](RulesForm& f) { f.edt.setText("2"); f.edt.setText("3"); }, Edt, 2},
        RuleCase{"spin value set from code", [](RulesForm& f) { f.spn.setValue(11); }, Spn, 1},
        RuleCase{"spin value set to the same", [](RulesForm& f) { f.spn.setValue(10); }, Spn, 0},
        RuleCase{"spin value clamped to the same text", [](RulesForm& f) { f.spn.setValue(99); f.spn.setValue(500); }, Spn, 1},
        RuleCase{"spin arrow by the user", [](RulesForm& f) { f.spn.UserSpin(1); }, Spn, 1},
        RuleCase{"check box checked from code", [](RulesForm& f) { f.chk.setChecked(true); }, Chk, 1},
        RuleCase{"check box set to its state", [](RulesForm& f) { f.chk.setChecked(false); }, Chk, 0},
        RuleCase{"check box clicked by the user", [](RulesForm& f) { f.chk.UserClick(); f.chk.UserClick(); }, Chk, 2},
        RuleCase{"radio button checked from code", [](RulesForm& f) { f.rdoB.setChecked(true); }, RdoB, 1},
        RuleCase{"sibling turned off runs nothing", [](RulesForm& f) { f.rdoB.setChecked(true); }, RdoA, 0},
        RuleCase{"checked radio clicked again", [](RulesForm& f) { f.rdoA.UserClick(); }, RdoA, 0},
        RuleCase{"radio group item from code", [](RulesForm& f) { f.grp.setItemIndex(2); }, Grp, 1},
        RuleCase{"radio group same item", [](RulesForm& f) { f.grp.setItemIndex(2); f.grp.setItemIndex(2); }, Grp, 1},
        RuleCase{"radio group cleared", [](RulesForm& f) { f.grp.setItemIndex(1); f.grp.setItemIndex(-1); }, Grp, 1},
        RuleCase{"radio group item by the user", [](RulesForm& f) { f.grp.UserSelect(0); }, Grp, 1},
        RuleCase{"combo item selected from code", [](RulesForm& f) { f.cbo.setItemIndex(2); }, Cbo, 0},
        RuleCase{"combo text set from code", [](RulesForm& f) { f.cbo.setText("18"); }, Cbo, 0},
        RuleCase{"combo item selected by the user", [](RulesForm& f) { f.cbo.UserSelect(1); }, Cbo, 1},
        RuleCase{"speed button put down from code", [](RulesForm& f) { f.spd.setGroupIndex(3); f.spd.setDown(true); }, Spd, 0},
        RuleCase{"speed button clicked by the user", [](RulesForm& f) { f.spd.UserClick(); }, Spd, 1},
        RuleCase{"speed button clicked from code", [](RulesForm& f) { f.spd.Click(); }, Spd, 1},
        RuleCase{"track bar moved from code", [](RulesForm& f) { f.trk.setPosition(4); f.trk.setPosition(4); }, Trk, 1},
        RuleCase{"track bar beyond its range", [](RulesForm& f) { f.trk.setPosition(-3); }, Trk, 0},
        RuleCase{"memo line added", [](RulesForm& f) { f.memo.Lines().Add("x"); }, Memo, 1},
        RuleCase{"memo text set to the same", [](RulesForm& f) { f.memo.setText("a\r\nb"); f.memo.setText("a\nb"); }, Memo, 1},
        // The form hears of the values the user changes, never of code's.
        RuleCase{"code changing every control tells the form nothing", [](RulesForm& f) {
                   // Each call moves its control away from the starting value, because a setter
                   // that changed nothing would make the expected zero meaningless.
                   f.edt.setText("2"); f.spn.setValue(11); f.chk.setChecked(true); f.rdoB.setChecked(true);
                   // The button needs a non-zero group here, since one in group 0 does not stay
                   // down and its click would change no value.
                   f.grp.setItemIndex(1); f.cbo.setItemIndex(1); f.spd.setGroupIndex(3); f.spd.Click();
                   f.trk.setPosition(4); f.memo.setText("x");
                 }, User, 0},
        RuleCase{"user typing a new text", [](RulesForm& f) { f.edt.UserSetText("12"); }, User, 1},
        RuleCase{"user typing the text shown", [](RulesForm& f) { f.edt.UserSetText("1"); }, User, 0},
        RuleCase{"user spinning", [](RulesForm& f) { f.spn.UserSpin(1); f.spn.UserSpin(-2); }, User, 2},
        RuleCase{"user spinning past the limit", [](RulesForm& f) { f.spn.setValue(99); f.spn.UserSpin(1); }, User, 0},
        RuleCase{"user ticking a box on and off", [](RulesForm& f) { f.chk.UserClick(); f.chk.UserClick(); }, User, 2},
        RuleCase{"user choosing a radio button", [](RulesForm& f) { f.rdoB.UserClick(); f.rdoA.UserClick(); }, User, 2},
        RuleCase{"user clicking the checked radio button", [](RulesForm& f) { f.rdoA.UserClick(); }, User, 0},
        RuleCase{"user choosing a group item twice", [](RulesForm& f) { f.grp.UserSelect(0); f.grp.UserSelect(0); }, User, 1},
        RuleCase{"user choosing a combo item", [](RulesForm& f) { f.cbo.UserSelect(1); }, User, 1},
        RuleCase{"user clicking a command button", [](RulesForm& f) { f.spd.UserClick(); }, User, 0},
        RuleCase{"user toggling a grouped button", [](RulesForm& f) {
                   // With all-up allowed the first click puts the button down and the second
                   // raises it, giving two changes. Without it the second click would leave the
                   // button down.
                   f.spd.setGroupIndex(3); f.spd.setAllowAllUp(true); f.spd.UserClick(); f.spd.UserClick();
                 }, User, 2},
        RuleCase{"user moving the track bar", [](RulesForm& f) { f.trk.UserSetPosition(4); }, User, 1},
        RuleCase{"user typing into the memo", [](RulesForm& f) { f.memo.UserSetText("x"); }, User, 1}),
    testing_support::CaseName());

TEST(Forms, ComboTextFollowsItemsAndDeletions) {
  RulesForm f;
  // The items are "24", "18", "15", so index 2 is "15". Deleting item 0 moves the same selection
  // to index 1; deleting item 1 then removes the selected item itself, which clears both the index
  // and the text.
  f.cbo.setItemIndex(2);
  EXPECT_EQ(f.cbo.Text(), "15");
  f.cbo.Items().Delete(0);
  EXPECT_EQ(f.cbo.ItemIndex(), 1);
  f.cbo.Items().Delete(1);
  EXPECT_EQ(f.cbo.ItemIndex(), -1);
  EXPECT_EQ(f.cbo.Text(), "");
  f.cbo.setItemIndex(7);  // out of range: no selection
  EXPECT_EQ(f.cbo.ItemIndex(), -1);
  // Neither the selections from code nor the deletions count as a user's choice, so the handler
  // has not run at all.
  EXPECT_EQ(f.cboChanges, 0);
}

TEST(Forms, SpinValueReadsTheTextClamped) {
  RulesForm f;
  // The setter takes any text, and the limits 0 to 99 are applied when the value is read: "250"
  // reads as 99. Text that is no number reads as 0, and blanks around a number are ignored.
  f.spn.setText("250");
  EXPECT_EQ(f.spn.Value(), 99);
  f.spn.setText("abc");
  EXPECT_EQ(f.spn.Value(), 0);
  f.spn.setText(" 42 ");
  EXPECT_EQ(f.spn.Value(), 42);
}

// Five device buttons in one group (exactly one down), two toggles that may
// both be up, and a plain push button.
struct ButtonsForm : TForm {
  // The group index is set before any button goes down, because a button in group 0 does not stay
  // down.
  ButtonsForm() : TForm("ButtonsForm") {
    for (TSpeedButton* b : devices) {
      b->setGroupIndex(1);
      // `b` is captured by value, so each handler keeps its own button after the loop. The entry
      // records the state seen inside the handler, which shows that a click updates the button
      // before running OnClick.
      b->OnClick = [this, b] { clicks.push_back(b->Name() + (b->Down() ? " down" : " up")); };
    }
    // This gives the group its one down button from the start. Being done from code it runs no
    // handler, so `clicks` is still empty when a test begins.
    spdScrn.setDown(true);
    spdSMC.setGroupIndex(2);
    spdC3.setGroupIndex(2);
    // Set on one button only, after both have joined group 2; the tests expect spdC3 to report the
    // same setting.
    spdSMC.setAllowAllUp(true);
  }
  TPanel bar{*this, "bar"};
  TSpeedButton spdACAD{bar, "spdACAD"}, spdScrn{bar, "spdScrn"}, spdPrnt{bar, "spdPrnt"}, spdPlot{bar, "spdPlot"},
      spdNone{bar, "spdNone"};
  // These pointers refer to the members above and own nothing. They would still point into the old
  // form if the form were copied.
  TSpeedButton* devices[5] = {&spdACAD, &spdScrn, &spdPrnt, &spdPlot, &spdNone};
  TPanel other{*this, "other"};
  TSpeedButton spdSMC{other, "spdSMC"}, spdC3{other, "spdC3"}, spdPush{other, "spdPush"};
  std::vector<std::string> clicks;

  // Counts the device group only; the buttons on the other panel are left out.
  int downCount() const {
    int n = 0;
    for (TSpeedButton* b : devices) n += b->Down();
    return n;
  }
};

TEST(SpeedButtons, AGroupKeepsExactlyOneDown) {
  ButtonsForm f;
  f.spdPrnt.UserClick();
  EXPECT_TRUE(f.spdPrnt.Down());
  EXPECT_FALSE(f.spdScrn.Down());
  f.spdPrnt.UserClick();  // clicking the down button keeps it down, and still runs the handler
  EXPECT_TRUE(f.spdPrnt.Down());
  // Putting spdNone down raises spdPrnt, so the refused setDown(false) that follows meets a group
  // whose only down button is spdNone.
  f.spdNone.setDown(true);
  f.spdNone.setDown(false);  // refused: the group would have none down
  EXPECT_TRUE(f.spdNone.Down());
  EXPECT_EQ(f.downCount(), 1);
  // Both entries come from the two user clicks. Neither setDown nor being raised by a neighbour
  // adds one, otherwise an entry such as "spdScrn up" would appear.
  EXPECT_EQ(f.clicks, (std::vector<std::string>{"spdPrnt down", "spdPrnt down"}));
}

TEST(SpeedButtons, AllowAllUpTogglesAndAppliesToTheGroup) {
  ButtonsForm f;
  EXPECT_TRUE(f.spdC3.AllowAllUp());
  // spdC3 goes down first, so the click on spdSMC has something to raise. The second click on
  // spdSMC then leaves the whole group up, and spdC3 does not come back down.
  f.spdC3.Click();
  f.spdSMC.Click();
  EXPECT_TRUE(f.spdSMC.Down());
  EXPECT_FALSE(f.spdC3.Down());
  f.spdSMC.Click();
  EXPECT_FALSE(f.spdSMC.Down());
  EXPECT_FALSE(f.spdC3.Down());
}

TEST(SpeedButtons, GroupZeroNeverStaysDownAndGroupsAreScopedByParent) {
  ButtonsForm f;
  f.spdPush.setDown(true);
  f.spdPush.Click();
  EXPECT_FALSE(f.spdPush.Down());
  // If groups were matched by number alone, putting spdSMC down would raise spdScrn, the device
  // button that is down from the start.
  f.spdSMC.setGroupIndex(1);  // same number as the devices, other parent
  f.spdSMC.setDown(true);
  EXPECT_TRUE(f.spdScrn.Down());
}

// An edit whose handler writes another edit, whose handler writes a third:
// every handler runs at once, inside the writing call.
struct ChainForm : TForm {
  ChainForm() : TForm("ChainForm") {
    // Handler binds a member function with or without the sender parameter: edtS21Change takes one
    // and edtS02Change does not.
    edtS21.OnChange = Handler(this, &ChainForm::edtS21Change);
    edtS02.OnChange = Handler(this, &ChainForm::edtS02Change);
    // The sender must be the edit whose own text changed, not edtS21, where the chain began. A
    // wrong one would show up in the log entry.
    edtScale02.OnChange = [this](TObject* sender) {
      log.push_back("edtScale02=" + edtScale02.Text() + (sender == &edtScale02 ? "" : " wrong sender"));
    };
  }
  // The entries before and after the write enclose whatever the inner handlers log, so the log
  // shows nesting and not just order.
  void edtS21Change(TObject*) {
    log.push_back("edtS21");
    edtS02.setText(edtS21.Text());
    log.push_back("edtS21 done");
  }
  void edtS02Change() {
    log.push_back("edtS02");
    edtScale02.setText(edtS02.Text());
  }
  // The starting texts all differ from the "200" the test types, so every link of the chain is a
  // real change and runs its handler.
  TEdit edtS21{*this, "edtS21", "100"}, edtS02{*this, "edtS02"}, edtScale02{*this, "edtScale02", "100"};
  std::vector<std::string> log;
};

TEST(Forms, AHandlerWritingAnotherEditRunsItsHandlerAtOnce) {
  ChainForm f;
  f.edtS21.UserSetText("200");
  EXPECT_EQ(f.log, (std::vector<std::string>{"edtS21", "edtS02", "edtScale02=200", "edtS21 done"}));
  f.log.clear();
  // The chain above has already written "200" into edtS02, so this write repeats the current text.
  f.edtS02.setText("200");  // unchanged: nothing runs
  EXPECT_TRUE(f.log.empty());
}

TEST(Dispatcher, AFileErrorShowsItsMessageAndEndsTheCommand) {
  ChainForm f;
  // This replaces the middle handler, so the exception is thrown inside the setText call that
  // edtS21Change makes and has to pass through that outer handler.
  f.edtS02.OnChange = [](TObject*) { throw FileError(FileErrorKind::NotFound, "jcd.dat"); };
  ScriptedDialogs dlg;
  // The expected text is taken from an equal error object, so the test does not depend on the
  // wording of the message.
  dlg.expect(FileError(FileErrorKind::NotFound, "jcd.dat").userMessage());
  f.edtS21.UserSetText("50");  // must not throw
  // The outer handler stopped at the failing inner one.
  EXPECT_EQ(f.log, (std::vector<std::string>{"edtS21"}));
  // An assertion that ends the test here, because the next line indexes the first box.
  ASSERT_EQ(dlg.shown().size(), 1u);
  EXPECT_EQ(dlg.shown()[0].kind, MsgKind::Error);
  // Leaving by an exception must also end the event, or later code would believe it still runs
  // inside a handler.
  EXPECT_FALSE(InEvent());
}

TEST(Dispatcher, AnyOtherExceptionShowsItsText) {
  ScriptedDialogs dlg;
  dlg.expect("坏了");
  // Dispatch returns false when the call threw and true when it finished. A standard exception
  // supplies its own text for the box.
  EXPECT_FALSE(Dispatch([] { throw std::runtime_error("坏了"); }));
  dlg.expect("程序出错");
  // An int carries no message, so the box shows a fixed general text instead.
  EXPECT_FALSE(Dispatch([] { throw 42; }));
  EXPECT_TRUE(Dispatch([] {}));
}

TEST(ScriptedDialogsDouble, FailsTheTestOnABoxItDidNotExpect) {
  // The expected failure is caught by the macro, so this test passes only if the double complains.
  // The double lives inside the statement so that its destructor runs there too.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dlg;
        ShowMessage("附近没有连接点！");
      },
      "unexpected message box");
  // Nothing but the constructor, expect and the destructor runs here, so the box that never came
  // can only be reported as the double is destroyed.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dlg;
        dlg.expect("要把连接点存入数据库吗!");
      },
      "not shown");
}

struct LifeForm : TForm {
  LifeForm() : TForm("LifeForm") {
    OnShow = [this] { log.push_back("show"); };
    OnActivate = [this] { log.push_back("activate"); };
    OnDeactivate = [this] { log.push_back("deactivate"); };
    // The action is passed by reference: setting it to caNone refuses the close, and leaving it
    // alone lets the form be hidden.
    OnClose = [this](TObject*, TCloseAction& a) {
      log.push_back("close");
      if (keepOpen) a = TCloseAction::caNone;
    };
    spnScale01.OnExit = [this] { log.push_back("exit spnScale01"); };
    // The key is also passed by reference, and setting it to 0 swallows it. Escape therefore ends
    // here, while other keys go on to the focused control.
    OnKeyPress = [this](TObject*, char32_t& key) {
      log.push_back("form key");
      if (key == kKeyEscape) key = 0;
    };
    edtX.OnKeyPress = [this] { log.push_back("edit key"); };
  }
  TSpinEdit spnScale01{*this, "spnScale01", 1, 100, 1};
  TEdit edtX{*this, "edtX"};
  std::vector<std::string> log;
  bool keepOpen = false;
};

TEST(Forms, ShowActivateDeactivateAndClose) {
  LifeForm a, b;
  a.Show();
  // The repeated call adds neither a second "show" nor a second "activate" to the log.
  a.Show();  // already shown: no second OnShow
  b.Show();  // a loses the activation
  EXPECT_EQ(a.log, (std::vector<std::string>{"show", "activate", "deactivate"}));
  EXPECT_TRUE(b.Active());
  // With keepOpen set, the close handler turns the request down and the form stays visible; the
  // same call succeeds once the flag is cleared.
  b.keepOpen = true;
  b.Close();
  EXPECT_TRUE(b.Visible());
  b.keepOpen = false;
  b.Close();
  EXPECT_FALSE(b.Visible());
  // Closing the active form does not hand the activation back to `a`, although the test never
  // closed that one.
  EXPECT_EQ(ActiveForm(), nullptr);
}

TEST(Forms, FocusLeavingAControlRunsItsExit) {
  LifeForm f;
  // Focus moves without the form being shown. The only exit logged comes from the first move away
  // from the spin edit; giving edtX the focus it already has is no move.
  f.spnScale01.SetFocus();
  f.edtX.SetFocus();
  f.edtX.SetFocus();
  EXPECT_EQ(f.log, (std::vector<std::string>{"exit spnScale01"}));
}

TEST(Forms, KeyPreviewLetsTheFormSwallowAKey) {
  LifeForm f;
  // The result tells whether the key survived. Without preview the form's handler is skipped; with
  // it the form comes first, so 'a' logs "form key" then "edit key", and Escape logs "form key"
  // alone.
  EXPECT_TRUE(f.UserKeyPress(&f.edtX, U'a'));  // no preview: the edit alone
  f.setKeyPreview(true);
  EXPECT_TRUE(f.UserKeyPress(&f.edtX, U'a'));
  EXPECT_FALSE(f.UserKeyPress(&f.edtX, kKeyEscape));
  EXPECT_EQ(f.log, (std::vector<std::string>{"edit key", "form key", "edit key", "form key"}));
}

TEST(Forms, MenuRadioItemsAndLookupByName) {
  struct MenuForm : TForm {
    MenuForm() : TForm("MenuForm") {
      // Radio items under the same parent exclude each other, so checking N300dpi below must
      // uncheck N180dpi without any further call.
      for (TMenuItem* m : {&N180dpi, &N300dpi}) m->setRadioItem(true);
      N180dpi.setChecked(true);
    }
    TMainMenu MainMenu1{*this, "MainMenu1"};
    TMenuItem N6{MainMenu1, "N6", "打印参数"};
    TMenuItem N180dpi{N6, "N180dpi", "180  dpi"};
    TMenuItem N300dpi{N6, "N300dpi", "300  dpi"};
    TEdit edtDevice{*this, "edtDevice"};
  } f;
  f.N300dpi.setChecked(true);
  EXPECT_FALSE(f.N180dpi.Checked());
  // The lookup reaches a menu item two levels down, inside N6 inside MainMenu1, as well as a
  // control placed directly on the form. An unknown name gives null.
  EXPECT_EQ(f.FindComponent("N300dpi"), &f.N300dpi);
  EXPECT_EQ(f.FindComponent("edtDevice"), &f.edtDevice);
  EXPECT_EQ(f.FindComponent("nothing"), nullptr);
}

TEST(Forms, CreateFormRunsOnCreateUnderTheDispatcher) {
  struct Failing : TForm {
    Failing() : TForm("Failing") {
      OnCreate = [this] {
        // Set before the throw, so the test can tell that the handler really ran and was then cut
        // short.
        reached = 1;
        throw FileError(FileErrorKind::NotFound, "direct.rtf");
      };
    }
    int reached = 0;
  };
  ScriptedDialogs dlg;
  // Accepts the error box whatever it says; only the fate of the form matters here.
  dlg.expectAny();
  auto f = CreateForm<Failing>();
  // A failing OnCreate does not cost the caller the form: it is returned and listed in Forms()
  // like any other.
  ASSERT_TRUE(f);
  EXPECT_EQ(f->reached, 1);
  EXPECT_NE(std::find(Forms().begin(), Forms().end(), f.get()), Forms().end());
  f.reset();
  // The form is gone by now, so the list is searched by name. Destroying a form must take it off
  // the list.
  for (TForm* g : Forms()) EXPECT_NE(g->Name(), "Failing");
}

TEST(Forms, PagesKeepTheirActivePageAndOnlyTheUserRunsChange) {
  struct PageForm : TForm {
    PageForm() : TForm("PageForm") {
      Pgs.OnChange = [this] { ++changes; };
    }
    TPageControl Pgs{*this, "Pgs"};
    TTabSheet tabsheet1{Pgs, "tabsheet1", "主设计页"}, TabSheet5{Pgs, "TabSheet5", "图层"};
    int changes = 0;
  } f;
  // The first sheet created becomes the active page without being asked for.
  EXPECT_EQ(f.Pgs.ActivePage(), &f.tabsheet1);
  f.Pgs.setActivePage(f.TabSheet5);
  EXPECT_EQ(f.changes, 0);
  // TabSheet5 is active at this point, so selecting page 0 is a real change and the handler runs
  // once.
  f.Pgs.UserSelectPage(0);
  EXPECT_EQ(f.Pgs.ActivePageIndex(), 0);
  EXPECT_EQ(f.changes, 1);
}

}  // namespace

namespace {

// A handler may free a form, also the one it belongs to, as the screen
// picture window goes when the screen device finishes.  What the form's own
// operation does after that handler must not touch it any more.
struct FreedCase {
  // Names the operation during which the form disappears; it labels the case and its failure
  // messages.
  const char* what;
  // Wires `victim` (held in `slot`) so that a handler frees it, then acts.
  std::function<void(std::unique_ptr<TForm>& slot, TForm& other, int& activations)> run;
  friend void PrintTo(const FreedCase& c, std::ostream* os) { *os << c.what; }
};

class FormFreedInAHandler : public ::testing::TestWithParam<FreedCase> {};

TEST_P(FormFreedInAHandler, LeavesNoActiveOrDanglingForm) {
  TForm other("Other");
  auto slot = std::make_unique<TForm>("Victim");
  // Kept only as an address to compare with and never followed, since the form it points to is
  // freed during the case.
  const TForm* victim = slot.get();
  int activations = 0;
  GetParam().run(slot, other, activations);
  // An empty slot proves that the handler ran and freed the form; otherwise the checks below would
  // say nothing.
  EXPECT_EQ(slot, nullptr) << GetParam().what;
  EXPECT_NE(ActiveForm(), victim) << GetParam().what;
  EXPECT_EQ(activations, 0) << GetParam().what;  // the freed form is never activated
  for (TForm* f : Forms()) EXPECT_NE(f, victim) << GetParam().what;
  // One of the cases shows `other`, so it is hidden again before it goes out of scope.
  other.Hide();
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormFreedInAHandler,
    ::testing::Values(
        FreedCase{"its own show",
                  [](std::unique_ptr<TForm>& slot, TForm&, int& activations) {
                    slot->OnActivate = [&activations] { ++activations; };
                    // OnShow runs before OnActivate, so Show must notice that the form is gone and
                    // skip the activation. The handler belongs to the form it frees, so the reset
                    // is the last thing it does.
                    slot->OnShow = [&slot] { slot.reset(); };
                    slot->Show();
                  }},
        FreedCase{"its own close",
                  [](std::unique_ptr<TForm>& slot, TForm&, int& activations) {
                    slot->OnActivate = [&activations] { ++activations; };
                    slot->Show();
                    // The Show above activated the form legitimately; the count starts again so
                    // that only an activation after the close is seen.
                    activations = 0;
                    slot->OnClose = [&slot](TObject*, TCloseAction&) { slot.reset(); };
                    slot->Close();
                  }},
        FreedCase{"the deactivation of the form it replaces",
                  [](std::unique_ptr<TForm>& slot, TForm& other, int& activations) {
                    other.Show();
                    // Showing the victim takes the activation from `other`, whose handler frees
                    // the victim halfway through its own showing.
                    other.OnDeactivate = [&slot] { slot.reset(); };
                    slot->OnActivate = [&activations] { ++activations; };
                    slot->setVisible(true);
                    // `other` lives longer than `slot`, so the handler that refers to `slot` is
                    // taken off here.
                    other.OnDeactivate = nullptr;
                  }},
        FreedCase{"its own previewed key",
                  [](std::unique_ptr<TForm>& slot, TForm&, int&) {
                    struct WithEdit : TForm {
                      WithEdit() : TForm("Victim") { setKeyPreview(true); }
                      TEdit edt{*this, "edt"};
                    };
                    slot = std::make_unique<WithEdit>();
                    // The cast is valid because the slot has just been given a WithEdit. After the
                    // key call below `f` points to a freed form and must not be used.
                    auto* f = static_cast<WithEdit*>(slot.get());
                    f->edt.OnKeyPress = [] { ADD_FAILURE() << "the freed edit saw the key"; };
                    f->OnKeyPress = [&slot] { slot.reset(); };
                    // The form's handler comes first through the preview and frees the edit as
                    // well, so the key must be reported as consumed and not passed on.
                    EXPECT_FALSE(f->UserKeyPress(&f->edt, U'a'));
                  }},
        FreedCase{"a box the user ticks",
                  [](std::unique_ptr<TForm>& slot, TForm&, int&) {
                    struct WithBox : TForm {
                      WithBox() : TForm("Victim") {}
                      TCheckBox chk{*this, "chk"};
                    };
                    slot = std::make_unique<WithBox>();
                    auto* f = static_cast<WithBox*>(slot.get());
                    // A tick normally runs the box's OnClick and then tells the form. Here the
                    // form goes between the two steps, so the second must not happen.
                    f->OnUserChange = [] { ADD_FAILURE() << "the freed form heard of the change"; };
                    f->chk.OnClick = [&slot] { slot.reset(); };
                    f->chk.UserClick();
                  }},
        FreedCase{"an edit the user types into",
                  [](std::unique_ptr<TForm>& slot, TForm&, int&) {
                    struct WithEdit : TForm {
                      WithEdit() : TForm("Victim") {}
                      TEdit edt{*this, "edt"};
                    };
                    slot = std::make_unique<WithEdit>();
                    auto* f = static_cast<WithEdit*>(slot.get());
                    f->OnUserChange = [] { ADD_FAILURE() << "the freed form heard of the change"; };
                    // The same gap as with the box, reached through the edit's OnChange: the
                    // typing call has to stop once this handler returns.
                    f->edt.OnChange = [&slot] { slot.reset(); };
                    f->edt.UserSetText("1");
                  }}),
    testing_support::CaseName());

// A user action that arrives while a handler waits in a modal loop (a
// message box's) is an event of its own: its failure shows its message there
// and does not travel on, into the window system.
TEST(Dispatcher, AUserActionInsideAHandlerIsAnEventOfItsOwn) {
  ScriptedDialogs dlg;
  dlg.expect(FileError(FileErrorKind::NotFound, "dc.dat").userMessage());
  std::vector<std::string> log;
  // Starts as true, so the false checked at the end can only have come from DispatchUserAction.
  bool inner = true;
  EXPECT_TRUE(Dispatch([&] {
    log.push_back("outer");
    inner = DispatchUserAction([] { throw FileError(FileErrorKind::NotFound, "dc.dat"); });
    // The end of the inner event must not end the outer one: the state nests, and only after the
    // outer Dispatch returns does InEvent() become false.
    EXPECT_TRUE(InEvent());
    log.push_back("outer goes on");
  }));
  EXPECT_FALSE(inner);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "outer goes on"}));
  EXPECT_FALSE(InEvent());
}

}  // namespace

namespace {

TEST(Forms, APlainCaptionReadsWithoutItsAcceleratorMarks) {
  // A single mark is dropped wherever it stands, a doubled one becomes one literal "&", and a mark
  // at the very end, with no character to apply to, stays.
  const std::pair<const char*, const char*> cases[] = {
      {"&1.单轨单开单侧分岔", "1.单轨单开单侧分岔"},
      {"退出(&X)", "退出(X)"},
      {"A&&B", "A&B"},
      {"无标记", "无标记"},
      {"末尾&", "末尾&"},
  };
  for (const auto& [caption, plain] : cases) EXPECT_EQ(PlainCaption(caption), plain) << caption;
}

}  // namespace
