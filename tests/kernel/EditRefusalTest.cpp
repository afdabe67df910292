// Edits holding a refused value: typing goes on, nothing held changes, the
// message comes once on leaving and on every draw command, never per keystroke.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/EditRefusal.h"
#include "kernel/VORNComm.h"
#include "platform/Forms.h"
#include "support/CaseNames.h"
#include "support/ScriptedDialogs.h"

using namespace platform;
using testing_support::ScriptedDialogs;

namespace {

// A width that must be positive and a draw command, as a design dialog has.
struct WidthForm : TForm {
  WidthForm() : TForm("WidthForm") {
    edtB1.OnChange = [this] {
      ChangeChecked(edtB1, width, [&](double& w) -> Refusal {
        if (Refusal no = RequirePositive(edtB1, "底部净宽B1", "mm")) return no;
        w = EditFloat(edtB1);
        return {};
      });
    };
    spdDraw.OnClick = [this] {
      if (RefusedEditStops(*this)) return;
      ++draws;
    };
  }
  TPanel pnl{*this, "pnl"};
  TEdit edtB1{pnl, "edtB1", "4000"};
  TEdit edtH1{*this, "edtH1", "3500"};
  TSpeedButton spdDraw{*this, "spdDraw", "绘图"};
  TButton btnDraw{*this, "btnDraw", "绘制"};
  double width = 4000;
  int draws = 0;
};

TEST(EditRefusal, TypingThroughARefusedValueKeepsTheHeldValueAndShowsNoBox) {
  ScriptedDialogs dialogs;  // no box while typing
  WidthForm f;
  f.edtB1.UserSetText("");
  EXPECT_TRUE(f.edtB1.Refused());
  EXPECT_EQ(f.edtB1.Refusal(), "底部净宽B1(mm)不是有效的数：(空)");
  f.edtB1.UserSetText("0");
  EXPECT_EQ(f.edtB1.Refusal(), "底部净宽B1(mm)应为正数：0");
  EXPECT_EQ(f.width, 4000);
  EXPECT_EQ(f.edtB1.Text(), "0");  // the typed text stays
  f.edtB1.UserSetText("02600");
  EXPECT_FALSE(f.edtB1.Refused());
  EXPECT_EQ(f.width, 2600);
}

TEST(EditRefusal, LeavingTellsOnceAndAButtonLeavesItToItsCommand) {
  ScriptedDialogs dialogs;
  WidthForm f;
  f.edtB1.SetFocus();
  f.edtB1.UserSetText("abc");
  f.UserFocus(&f.btnDraw);  // a click on the button: its command speaks
  dialogs.verifyDone();
  f.UserFocus(&f.edtB1);
  dialogs.expect("底部净宽B1(mm)不是有效的数：abc");
  f.UserFocus(&f.edtH1);
  dialogs.verifyDone();
  f.UserFocus(&f.edtB1);
  f.UserFocus(&f.edtH1);  // told already: no second box
  dialogs.verifyDone();
  f.edtB1.UserSetText("-3000");  // a new text is a new refusal
  f.UserFocus(&f.edtB1);
  dialogs.expect("底部净宽B1(mm)应为正数：-3000");
  f.UserFocus(&f.edtH1);
  EXPECT_EQ(f.width, 4000);
}

TEST(EditRefusal, EveryDrawCommandShowsTheMessageAndDrawsNothing) {
  ScriptedDialogs dialogs;
  WidthForm f;
  f.edtB1.UserSetText("-3000");
  for (int press = 0; press < 2; ++press) {
    dialogs.expect("底部净宽B1(mm)应为正数：-3000");
    f.spdDraw.UserClick();
    dialogs.verifyDone();
  }
  EXPECT_EQ(f.draws, 0);
  f.edtB1.UserSetText("3000");
  f.spdDraw.UserClick();
  EXPECT_EQ(f.draws, 1);
  EXPECT_EQ(f.width, 3000);
}

TEST(EditRefusal, CodeWritingTheEditClearsTheMarkAndAnUnreachableEditDoesNotStop) {
  ScriptedDialogs dialogs;
  WidthForm f;
  f.edtB1.UserSetText("");
  ASSERT_EQ(f.RefusedEdit(), &f.edtB1);
  f.pnl.setEnabled(false);  // the user cannot mend it: it stops nothing
  EXPECT_EQ(f.RefusedEdit(), nullptr);
  f.pnl.setEnabled(true);
  f.edtB1.setText("3600");  // a model load writes the edit
  EXPECT_EQ(f.RefusedEdit(), nullptr);
  EXPECT_EQ(f.width, 3600);
  f.edtB1.Refuse("其它理由");
  f.edtB1.Accept();
  EXPECT_FALSE(f.edtB1.Refused());
}

const std::string kDigits(400, '7');
const char* const kFourHundredDigits = kDigits.c_str();
const std::string kBeyondText = "深度(mm)超出范围：" + kDigits;
const char* const kBeyond = kBeyondText.c_str();

struct NumberCase {
  const char* name;
  const char* typed;
  const char* positive;     // RequirePositive's message, "" when taken
  const char* notNegative;  // RequireNotNegative's
  friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
};

class TypedNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TypedNumbers, AreJudgedWithTheTextAsTyped) {
  const NumberCase& c = GetParam();
  const Refusal p = RequirePositive(c.typed, "深度", "mm");
  const Refusal n = RequireNotNegative(c.typed, "深度", "mm");
  EXPECT_EQ(p.value_or(""), c.positive);
  EXPECT_EQ(n.value_or(""), c.notNegative);
}

INSTANTIATE_TEST_SUITE_P(
    EditRefusal, TypedNumbers,
    ::testing::Values(NumberCase{"positive", "2600", "", ""},
                      NumberCase{"zero", "0", "深度(mm)应为正数：0", ""},
                      NumberCase{"negative", "-3000", "深度(mm)应为正数：-3000", "深度(mm)不能为负数：-3000"},
                      NumberCase{"empty", "", "深度(mm)不是有效的数：(空)", "深度(mm)不是有效的数：(空)"},
                      NumberCase{"letters", "abc", "深度(mm)不是有效的数：abc", "深度(mm)不是有效的数：abc"},
                      NumberCase{"thousandsMark", "2'000", "深度(mm)不是有效的数：2'000",
                                 "深度(mm)不是有效的数：2'000"},
                      NumberCase{"moreDigitsThanANumberHolds", kFourHundredDigits, kBeyond, kBeyond}),
    testing_support::CaseName());

}  // namespace
