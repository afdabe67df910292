// Display modes and edit readers of the section dialog's controls.
#include "platform/Forms.h"
#include "section/SecCtrl.h"
#include "SectionFixture.h"

namespace {

class SecCtrlTest : public SectionTest {
 protected:
  platform::TForm form{"DlgTest"};
  platform::TEdit edit{form, "edtB1"};
  platform::TComboBox combo{form, "cboBk", {"局部绘", "完整绘", "不绘"}};
  platform::TLabel label{form, "lblBk", "锚杆绘制"};
};

}  // namespace

TEST_F(SecCtrlTest, DisplayModes) {
  struct Case {
    int mode;
    bool visible, enabled;
    platform::TColor color;
  };
  const platform::TColor kept = 0x123456;
  // One counter for the whole loop, reset by each case; the handler goes with
  // the loop, so no later change of the text reaches a counter out of scope.
  int changes = 0;
  edit.OnChange = [&](platform::TObject*) { ++changes; };
  for (Case c : {Case{0, false, false, kept}, Case{1, false, true, kept}, Case{2, true, false, 0x808080},
                 Case{3, true, true, 0xFFFFFF}}) {
    edit.setColor(kept);
    changes = 0;
    SetEdt(edit, c.mode, "3200");
    EXPECT_EQ(edit.Text(), "3200");
    EXPECT_EQ(edit.Visible(), c.visible) << c.mode;
    EXPECT_EQ(edit.Enabled(), c.enabled) << c.mode;
    EXPECT_EQ(edit.Color(), c.color) << c.mode;
    if (c.visible) {
      EXPECT_EQ(edit.FontColor(), platform::clBlack) << "legible on the grey";
    }
    SetEdt(edit, c.mode, "3201");
    EXPECT_EQ(changes, 2) << "the change handler runs for each new text";
    edit.setText("");
  }
  edit.OnChange = nullptr;
  // A mode outside 0..3 changes only the text.
  SetEdt(edit, 2, "1");
  SetEdt(edit, 7, "2");
  EXPECT_EQ(edit.Text(), "2");
  EXPECT_TRUE(edit.Visible());
  EXPECT_FALSE(edit.Enabled());

  SetCbo(combo, 3, 1);
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_TRUE(combo.Visible());
  HideCbo(combo, 0);
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_FALSE(combo.Visible());
  SetLbl(label, "");
  EXPECT_EQ(label.Caption(), "");
}

TEST_F(SecCtrlTest, EditsReadAsIntegers) {
  struct Case {
    const char* text;
    int value;
  };
  for (Case c : {Case{"3200", 3200}, Case{"-15", -15}, Case{"3200.5", 0}, Case{"abc", 0}, Case{"", 0}}) {
    edit.setText(c.text);
    EXPECT_EQ(EdtToInt(edit), c.value) << c.text;
    double d = -1;
    EdtToReal(edit, d);
    EXPECT_EQ(d, c.value) << c.text;
    int i = -1;
    EdtToIntVar(edit, i);
    EXPECT_EQ(i, c.value) << c.text;
  }
}
