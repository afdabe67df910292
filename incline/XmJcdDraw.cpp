// The inclined-junction dialog made, shown, activated and left, its point
// picks and its five drawings.

#include <memory>
#include <utility>

#include "incline/XmJcd.h"
#include "kernel/VornPick.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/WorkDir.h"

// ------------------------------------------------------------ the form

// The help text: a file that cannot be read says so and leaves the page
// empty; the dialog is made all the same.
void TDlgXmjcd::FormCreate() {
  try {
    RichEdit1.LoadFromFile(platform::DataPath("direct.rtf"));
  } catch (const platform::FileError& e) {
    RichEdit1.Lines().Clear();
    platform::MessageDlg(e.userMessage(), platform::MsgKind::Error, platform::MsgButtons::OK);
  }
  gWidthsTaken = false;
  gHeightsTaken = false;
}

// A point pick returns to the dialog of the current object kind.
void TDlgXmjcd::FormShow() {
  gObjectKind = gXmJcdKind;
  Place.ShowScale();
  gXmJcdArcCut = Layers.ArcCut();
}

void TDlgXmjcd::FormActivate() {
  // Back from another design dialog, a pick must come here again.
  gObjectKind = gXmJcdKind;
  // Choosing the layout starts kind 18 at its standard turn; a design
  // restored from a record keeps its own.
  const double theta2 = gXmTheta2;
  // The state into the edits, each value read as it is written: a handler
  // may change the next one.  The scale came with the show.
  Bind.Show(edtX0, edtAng0);
  if (IsInclinedJunction(gXmJcdKind)) Bind.Show(rdoXmJcd);
  Bind.Show(cboGX1, edtbate);
  if (gXmJcdKind == okVornXmJcd2) edtThita20.setText(Degrees(theta2));
  // The side buttons show the side in force.
  ChooseOpeningSide(gOpeningSide < 0 ? -1 : 1, spdleft, spdright);
  calculate();
}

void TDlgXmjcd::FormDeactivate() { Place.TakeScale(); }

// ------------------------------------------------------------ picks

void TDlgXmjcd::GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY) { ::GetPoint0(*this, EditX, EditY); }

void TDlgXmjcd::SpeedButton7Click() { GetPoint0(edtX0, edtY0); }
void TDlgXmjcd::SpeedButton16Click() { GetPoint0(edtDmX0, edtDmY0); }
void TDlgXmjcd::SpeedButton9Click() { GetPoint0(Edit23, Edit24); }
void TDlgXmjcd::SpeedButton13Click() { GetPoint0(Edit25, Edit26); }
void TDlgXmjcd::SpeedButton19Click() { GetPoint0(edtUprightX0, edtUprightY0); }
void TDlgXmjcd::SpeedButton21Click() { GetPoint0(edtUpTableX0, edtUpTableY0); }

// ------------------------------------------------------------ drawings

void TDlgXmjcd::Draw(tJcdDrawCommand Command) {
  const DrawnPart part = Command.Part;
  // The inputs no layout can have are refused before the size table asks
  // about the page 大断面.
  Command.Check = [part, own = std::move(Command.Check)] {
    if (!AcceptInclinedInputs(gXmJcdKind, part)) return false;
    const std::unique_ptr<tVornJcd00> probe(NewInclinedJunction(gXmJcdKind));
    if (auto refusal = probe ? probe->InputRefusal() : std::nullopt) {
      platform::ShowMessage(*refusal);
      return false;
    }
    return !own || own();
  };
  Command.Create = [] { return NewInclinedJunction(gXmJcdKind); };
  RunJcdDrawCommand(*this, Command);
  // The tables, the label and the profile took their own position for the
  // push and the record; the next plan goes to the insertion point again.
  gX0 = EditFloat(edtX0);
  gY0 = EditFloat(edtY0);
}

void TDlgXmjcd::SpeedButton18Click() {
  tJcdDrawCommand plan;
  plan.Part = dpInclinePlan;
  Draw(std::move(plan));
}

void TDlgXmjcd::SpeedButton17Click() {
  tJcdDrawCommand table;
  table.Part = dpSizeTable;
  // The large sections' rows need the widths and heights of the page
  // 大断面: the user may go there first, or draw the table as it is.
  table.Check = [this] {
    if (gWidthsTaken && gHeightsTaken) return true;
    const bool turn = platform::MessageBox("尚未取得巷道宽、高参数!\r翻开“大断面”页!", "注意",
                                           platform::MsgButtons::OKCancel,
                                           platform::MsgKind::Warning) == platform::MsgResult::OK;
    if (turn) {
      PageControl1.setActivePage(TabSheet4);
      LargeSection.btnGetB.SetFocus();
    }
    return !turn;
  };
  table.TakeInputs = [this] {
    gX0 = EditFloat(edtDmX0);
    gY0 = EditFloat(edtDmY0);
    Bind.Read(edtWallH1, EdtWallHTn);
    Heights.TakeHeights(LargeSection);
  };
  table.Placement = [] { return TablePlacement(); };
  table.Body = [](tVornJcd00& J) { J.DrawSizeTable(); };
  Draw(std::move(table));
}

void TDlgXmjcd::SpeedButton11Click() {
  Draw(SummaryLabelCommand([] { return NewInclinedJunction(gXmJcdKind); }, Edit25, Edit26, Edit23, Edit24));
}

bool TDlgXmjcd::ProfileScaleTyped(const platform::TEdit& Num, const platform::TEdit& Den) {
  int num = 0, den = 0;
  if (ParseUnsigned(Num.Text(), num) && ParseUnsigned(Den.Text(), den) && num > 0 && den > 0) return true;
  platform::MessageBox("比例设置有错!重新输入", "警告", platform::MsgButtons::OK, platform::MsgKind::Warning);
  return false;
}

void TDlgXmjcd::RunProfileCommand(DrawnPart Part, const platform::TEdit& Num, const platform::TEdit& Den,
                                const platform::TEdit& X0, const platform::TEdit& Y0) {
  tJcdDrawCommand c;
  c.Part = Part;
  c.Check = [&Num, &Den] { return ProfileScaleTyped(Num, Den); };
  c.TakeInputs = [&] {
    gProfileScale = static_cast<double>(EditInt(Num)) / EditInt(Den);
    gX0 = EditFloat(X0);
    gY0 = EditFloat(Y0);
  };
  c.Placement = [] { return TablePlacement(gProfileScale / gMainScale); };
  c.Body = [Part](tVornJcd00& J) { static_cast<tVornxmJcd00&>(J).DrawProfilePart(Part); };
  Draw(std::move(c));
}

void TDlgXmjcd::SpeedButton20Click() {
  RunProfileCommand(dpProfile, edtUprightS01, edtUprightS02, edtUprightX0, edtUprightY0);
}

void TDlgXmjcd::SpeedButton22Click() {
  RunProfileCommand(dpElevationTable, edtUpTableS01, edtUpTableS02, edtUpTableX0, edtUpTableY0);
}
