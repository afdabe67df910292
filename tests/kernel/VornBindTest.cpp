// The binding table: each unit written into its control and taken back, the
// three ways, the keepers (what runs after, refusals, several rows of one
// control) and the parts of a table shown or read.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VornBind.h"
#include "platform/Forms.h"
#include "support/CaseNames.h"

using namespace platform;

namespace {

struct BindForm : TForm {
  BindForm() : TForm("BindForm") {}
  TEdit edt{*this, "edt"};
  TSpinEdit spn{*this, "spn", 1, 100, 1};
  TComboBox cbo{*this, "cbo", {"15", "18", "24", "30"}};
  TRadioGroup rdo{*this, "rdo", "", {"a", "b", "c", "d"}};
  TCheckBox chk{*this, "chk"};
  TTrackBar bar{*this, "bar", 0, 10};
};

// The state a case holds its value in.
struct Held {
  int whole = 0;
  double number = 0;
  bool flag = false;
  std::string text;
  tObjectKind kind = okNoneGraph;
};

struct UnitCase {
  const char* name;
  tBindUnit unit;
  // The control, the variable, a value into it.
  TControl* (*control)(BindForm&);
  tBindHeld (*held)(Held&);
  void (*set)(Held&);
  // What the control shows, and a text typed that the read takes as `typed`.
  std::string shown;
  int offset = 0;
  friend void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }
};

// The text or state the control shows.
std::string Shown(BindForm& f, const TControl* c) {
  if (c == &f.edt) return f.edt.Text();
  if (c == &f.spn) return f.spn.Text();
  if (c == &f.cbo) return f.cbo.Text();
  if (c == &f.rdo) return "item " + std::to_string(f.rdo.ItemIndex());
  if (c == &f.chk) return f.chk.Checked() ? "checked" : "unchecked";
  return "at " + std::to_string(f.bar.Position());
}

class BindUnit : public ::testing::TestWithParam<UnitCase> {};

// Shown, then the state cleared and the control read again: the value comes
// back as it was.
TEST_P(BindUnit, ShowsAndReadsBack) {
  const UnitCase& c = GetParam();
  BindForm f;
  Held h, before;
  c.set(h);
  before = h;
  tBindTable t;
  t.Add({c.control(f), c.held(h), c.unit, tBindWay::Both, {}, {}, c.offset});
  t.Show();
  EXPECT_EQ(Shown(f, c.control(f)), c.shown);
  h = Held{};
  t.Read();
  EXPECT_EQ(h.whole, before.whole);
  EXPECT_DOUBLE_EQ(h.number, before.number);
  EXPECT_EQ(h.flag, before.flag);
  EXPECT_EQ(h.text, before.text);
  EXPECT_EQ(h.kind, before.kind);
}

const UnitCase kUnits[] = {
    {"whole mm in an edit", tBindUnit::WholeMm, [](BindForm& f) -> TControl* { return &f.edt; },
     [](Held& h) -> tBindHeld { return &h.whole; }, [](Held& h) { h.whole = -1300; }, "-1300"},
    {"whole mm in a combo box", tBindUnit::WholeMm, [](BindForm& f) -> TControl* { return &f.cbo; },
     [](Held& h) -> tBindHeld { return &h.whole; }, [](Held& h) { h.whole = 24; }, "24"},
    {"whole mm in a spin edit", tBindUnit::WholeMm, [](BindForm& f) -> TControl* { return &f.spn; },
     [](Held& h) -> tBindHeld { return &h.whole; }, [](Held& h) { h.whole = 50; }, "50"},
    {"whole length with decimals", tBindUnit::WholeMm, [](BindForm& f) -> TControl* { return &f.edt; },
     [](Held& h) -> tBindHeld { return &h.number; }, [](Held& h) { h.number = 4001; }, "4001"},
    {"mm", tBindUnit::Mm, [](BindForm& f) -> TControl* { return &f.edt; },
     [](Held& h) -> tBindHeld { return &h.number; }, [](Held& h) { h.number = 50.25; }, "50.250"},
    {"degrees", tBindUnit::Degrees, [](BindForm& f) -> TControl* { return &f.edt; },
     [](Held& h) -> tBindHeld { return &h.number; }, [](Held& h) { h.number = DegToRad(30.5); }, "30.500"},
    {"text", tBindUnit::Text, [](BindForm& f) -> TControl* { return &f.edt; },
     [](Held& h) -> tBindHeld { return &h.text; }, [](Held& h) { h.text = "待计算"; }, "待计算"},
    {"item index with its offset", tBindUnit::ItemIndex, [](BindForm& f) -> TControl* { return &f.rdo; },
     [](Held& h) -> tBindHeld { return &h.kind; }, [](Held& h) { h.kind = okVornXmJcd3; }, "item 2",
     okVornXmJcd1},
    {"checked", tBindUnit::Checked, [](BindForm& f) -> TControl* { return &f.chk; },
     [](Held& h) -> tBindHeld { return &h.flag; }, [](Held& h) { h.flag = true; }, "checked"},
    {"slider position", tBindUnit::SliderPosition, [](BindForm& f) -> TControl* { return &f.bar; },
     [](Held& h) -> tBindHeld { return &h.whole; }, [](Held& h) { h.whole = 7; }, "at 7"},
};
INSTANTIATE_TEST_SUITE_P(Units, BindUnit, ::testing::ValuesIn(kUnits), testing_support::CaseName());

TEST(BindTable, LengthWithDecimalsShowsRoundedAndTakesWhatIsTyped) {
  BindForm f;
  double length = 4000.6;
  tBindTable t;
  t.Add({&f.edt, &length, tBindUnit::WholeMm}).Keep();
  t.Show();
  EXPECT_EQ(f.edt.Text(), "4001");
  f.edt.UserSetText("3999.5");
  EXPECT_DOUBLE_EQ(length, 3999.5);
}

TEST(BindTable, SpinShowsItsRangeAndNothingChosenLeavesTheState) {
  BindForm f;
  int num = 500, item = 3;
  tBindTable t;
  t.Add({&f.spn, &num, tBindUnit::WholeMm}).Add({&f.rdo, &item, tBindUnit::ItemIndex});
  t.Show();
  EXPECT_EQ(f.spn.Text(), "100");
  f.rdo.setItemIndex(-1);
  t.Read();
  EXPECT_EQ(num, 100);
  EXPECT_EQ(item, 3);
}

// The three ways: both, shown only, read only.
TEST(BindTable, WaysSayWhatIsShownKeptAndRead) {
  BindForm f;
  int both = 1, shown = 18, read = 3;
  tBindTable t;
  t.Add({&f.edt, &both, tBindUnit::WholeMm, tBindWay::Both})
      .Add({&f.cbo, &shown, tBindUnit::WholeMm, tBindWay::ShowOnly})
      .Add({&f.spn, &read, tBindUnit::WholeMm, tBindWay::ReadOnly});
  t.Keep();
  t.Show();
  EXPECT_EQ(f.edt.Text(), "1");
  EXPECT_EQ(f.cbo.Text(), "18");
  EXPECT_EQ(f.spn.Text(), "1") << "a read-only row is never shown";
  f.edt.UserSetText("11");
  f.cbo.UserSelect(3);
  f.spn.UserSetText("33");
  EXPECT_EQ(both, 11);
  EXPECT_EQ(shown, 18) << "a shown-only row is never taken";
  EXPECT_EQ(read, 33);
  both = read = 0;
  t.Read();
  EXPECT_EQ(both, 11);
  EXPECT_EQ(shown, 18);
  EXPECT_EQ(read, 33);
}

// Several rows of one control run in one keeper, in table order, each
// followed by what runs after it; a refused text stops it, keeps the text
// and leaves the state; the read leaves the refused edit out.
TEST(BindTable, KeeperTakesJudgesAndRunsWhatFollowsInOrder) {
  BindForm f;
  int radius = 15000, copy = 0;
  std::vector<std::string> log;
  tBindTable t;
  t.Add({&f.edt, &radius, tBindUnit::WholeMm, tBindWay::Both, [&] { log.push_back("R=" + IntToText(radius)); },
         [&]() -> Refusal {
           if (IntOrZero(f.edt.Text()) > 0) return std::nullopt;
           return std::string("曲线半径R应为正数");
         }});
  t.Add({&f.edt, &copy, tBindUnit::WholeMm, tBindWay::ReadOnly, [&] { log.push_back("copy=" + IntToText(copy)); }});
  t.Keep();
  f.edt.UserSetText("20000");
  EXPECT_EQ(radius, 20000);
  EXPECT_EQ(copy, 20000);
  EXPECT_EQ(log, (std::vector<std::string>{"R=20000", "copy=20000"}));
  log.clear();
  f.edt.UserSetText("-5");
  EXPECT_TRUE(f.edt.Refused());
  EXPECT_EQ(f.edt.Text(), "-5");
  EXPECT_EQ(radius, 20000);
  EXPECT_EQ(copy, 20000);
  EXPECT_TRUE(log.empty());
  radius = 1;
  t.Read();
  EXPECT_EQ(radius, 1) << "a refused edit is not read";
  f.edt.UserSetText("300");
  EXPECT_FALSE(f.edt.Refused());
  EXPECT_EQ(radius, 300);
}

// A row not ready: the keeper accepts the text and waits, the state and what
// runs after untouched, the next row of the control still kept; Show and
// Read take the row all the same.
TEST(BindTable, RowNotReadyWaitsForMoreOfTheText) {
  BindForm f;
  int distance = 200, copy = 0, after = 0;
  tBindTable t;
  tBindRow row{&f.edt, &distance, tBindUnit::WholeMm, tBindWay::Both, [&] { ++after; },
               [&]() -> Refusal {
                 if (IntOrZero(f.edt.Text()) >= 0) return std::nullopt;
                 return std::string("距轮廓不能为负数");
               }};
  row.Ready = [&] { return IntOrZero(f.edt.Text()) >= 20; };
  t.Add(row);
  t.Add({&f.edt, &copy, tBindUnit::WholeMm, tBindWay::ReadOnly});
  t.Keep();
  f.edt.UserSetText("2");
  EXPECT_FALSE(f.edt.Refused());
  EXPECT_EQ(distance, 200);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(copy, 2);
  f.edt.UserSetText("25");
  EXPECT_EQ(distance, 25);
  EXPECT_EQ(after, 1);
  f.edt.UserSetText("-3");
  EXPECT_TRUE(f.edt.Refused()) << "the verdict comes first";
  EXPECT_EQ(copy, 25);
  f.edt.UserSetText("7");
  t.Read();
  EXPECT_EQ(distance, 7) << "Read takes the text as it stands";
  distance = 12;
  t.Show();
  EXPECT_EQ(f.edt.Text(), "12");
}

// A part of the table: the rows from one control's through another's; every
// write runs the keeper at once, so later rows see what earlier ones did.
TEST(BindTable, ShowsAndReadsPartsInTableOrder) {
  BindForm f;
  int a = 1, b = 2, c = 3;
  tBindTable t;
  t.Add({&f.edt, &a, tBindUnit::WholeMm, tBindWay::Both, [&] { b = a * 6; }})
      .Add({&f.cbo, &b, tBindUnit::WholeMm})
      .Add({&f.spn, &c, tBindUnit::WholeMm});
  t.Keep();
  a = 4;
  t.Show(f.edt, f.cbo);
  EXPECT_EQ(f.cbo.Text(), "24") << "edt's keeper ran before cbo was shown";
  EXPECT_EQ(f.spn.Text(), "1");
  f.spn.setText("9");
  c = 0;
  t.Read(f.cbo);
  EXPECT_EQ(c, 0);
  t.Read(f.spn);
  EXPECT_EQ(c, 9);
  EXPECT_THROW(t.Show(f.spn, f.edt), std::logic_error);
  EXPECT_THROW(t.Read(f.chk), std::logic_error);
}

}  // namespace
