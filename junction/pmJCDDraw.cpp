// The plane-junction dialog shown and left, its point picks, its three draw
// commands and the store of its connection points.

#include "junction/VornJCD.h"
#include "junction/VornJCDCommand.h"
#include "junction/pmJCD.h"
#include "kernel/VornDevi.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"

// ------------------------------------------------------------ the form

// A point pick returns to the dialog of the current object kind.
void TDlgPmJcd::FormShow() {
  gObjectKind = gPmJcdKind;
  Place.ShowScale();
  gPmJcdArcCut = Layers.ArcCut();
}

void TDlgPmJcd::FormActivate() {
  // Back from another design dialog, a pick must come here again.
  gObjectKind = gPmJcdKind;
  // The pens of the page 线形.
  Bind.Show(LineStyles.front()->Color, LineStyles.back()->Width);
}

void TDlgPmJcd::FormDeactivate() { Place.TakeScale(); }

// ------------------------------------------------------------ picks

void TDlgPmJcd::GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY) { ::GetPoint0(*this, EditX, EditY); }

void TDlgPmJcd::SpeedButton7Click() { GetPoint0(edtX0, edtY0); }
void TDlgPmJcd::SpeedButton3Click() { GetPoint0(Edit1, Edit2); }
void TDlgPmJcd::SpeedButton4Click() { GetPoint0(Edit3, Edit4); }
void TDlgPmJcd::SpeedButton5Click() { GetPoint0(Edit5, Edit6); }

// ------------------------------------------------------------ drawing

void TDlgPmJcd::btnDraw0Click() {
  tJcdDrawCommand plan;
  plan.Create = [this] { return NewJunction(); };
  RunJcdDrawCommand(*this, plan);
}

void TDlgPmJcd::SpeedButton16Click() {
  tJcdDrawCommand table;
  table.Part = dpSizeTable;
  table.Create = [this] { return NewJunction(); };
  table.TakeInputs = [this] {
    gX0 = EditFloat(Edit1);
    gY0 = EditFloat(Edit2);
    Bind.Read(edtWallH1, EdtWallHTn);
    Heights.TakeHeights(LargeSection);
  };
  table.Placement = [] { return TablePlacement(); };
  table.Body = [](tVornJcd00& J) { J.DrawSizeTable(); };
  RunJcdDrawCommand(*this, table);
}

void TDlgPmJcd::SpeedButton2Click() {
  RunJcdDrawCommand(*this, SummaryLabelCommand([this] { return NewJunction(); }, Edit5, Edit6, Edit3, Edit4));
}

// ------------------------------------------------------------ storing

// The junction as the dialog places it, whatever was drawn last (a table
// leaves its own corner in the insertion point).
void TDlgPmJcd::btnSavePointsClick() {
  if (!gCurrentDevice) return;
  tVornJcd00* junction = beg();
  if (junction && junction->Layout()) junction->AddConnectionPoints();
}

void TDlgPmJcd::btnHelpClick() { ShowPoints(); }
