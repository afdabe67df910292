#pragma once
// A dialog's link to the design state: one ordered table of rows.
//
// A row ties a control to a variable of the design state:
//
//   {control, variable, unit, way, what runs after, verdict}
//
// The unit says how the value is written in the control and held in the
// state; the way says in which directions it goes:
//
//   Both      the keeper takes every change into the state, Show writes the
//             state into the control, Read takes the control again;
//   ShowOnly  Show writes the control, nothing takes it back;
//   ReadOnly  the keeper and Read take the control, Show leaves it.
//
// The table is walked in its order: Keep installs the on-change keepers (all
// the rows of one control run in one handler, in table order, each followed
// by what runs after it); Show writes the state into the controls, and every
// write runs the control's keeper at once (an edit's handler runs also when
// the program writes it), so the order of the rows is the order in which
// their handlers run; Read takes the controls into the state.  Show and Read
// take the rows of one control, or the rows from one control's through
// another's, where a dialog shows or reads part of its table at a time.
//
// A row with a verdict judges an edit's text before the keeper takes it
// (kernel/EditRefusal.h): a refused text marks the edit and leaves the
// state and what runs after as they were, and Read leaves a refused edit out.
// A row that is not ready lets its keeper wait for more of the text.
//
//   tBindTable Bind;
//   Bind.Add({&edtVR, &gCurveRadius, tBindUnit::WholeMm, tBindWay::Both,
//             [] { ... }, [this] { return LengthVerdict(edtVR, "曲线半径R"); }});
//   Bind.Keep();
//   ...
//   Bind.Show();          // the design state into the dialog
//   Bind.Read();          // and back

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "kernel/EditRefusal.h"
#include "kernel/VORNComm.h"
#include "platform/Forms.h"

enum class tBindUnit {
  WholeMm,         // a whole number (mm, or a count): "1300"; a length held with
                   // decimals shown rounded and taken as typed; a spin edit's value
  Mm,              // a number of three decimals: "50.000"
  Degrees,         // degrees of three decimals in the control, radians in the state
  Text,            // the text as it stands
  ItemIndex,       // the item of a radio group or combo box; the state holds index + Offset
  Checked,         // a check box or radio button
  SliderPosition,  // the thumb of a track bar
};

enum class tBindWay { Both, ShowOnly, ReadOnly };

// The variable a row holds its value in.
using tBindHeld = std::variant<int*, double*, bool*, std::string*, uint8_t*, tObjectKind*>;

struct tBindRow {
  platform::TControl* Control = nullptr;
  tBindHeld Held;
  tBindUnit Unit = tBindUnit::WholeMm;
  tBindWay Way = tBindWay::Both;
  // Runs after the keeper took the value (not after Read).
  std::function<void()> After;
  // The verdict on an edit's text; empty: every text is taken.
  std::function<Refusal()> Verdict;
  // The state's value of item 0 (unit ItemIndex).
  int Offset = 0;
  // Whether the keeper takes an accepted text now; empty: always.  False
  // leaves the state and what runs after as they were, the text accepted (a
  // "2" on the way to "20" the state cannot hold yet).  Show and Read do not
  // ask.
  std::function<bool()> Ready = {};
};

class tBindTable {
 public:
  tBindTable& Add(tBindRow Row);
  tBindTable& Add(const std::vector<tBindRow>& Rows);

  // The keepers of the rows that take their control, one handler a control.
  void Keep();
  // The state into the controls of the rows that show it.
  void Show() const;
  void Show(const platform::TControl& Control) const { Show(Control, Control); }
  void Show(const platform::TControl& First, const platform::TControl& Last) const;
  // The controls of the rows that take them into the state; a refused edit
  // is left out.
  void Read() const;
  void Read(const platform::TControl& Control) const { Read(Control, Control); }
  void Read(const platform::TControl& First, const platform::TControl& Last) const;

  const std::vector<tBindRow>& Rows() const noexcept { return rows_; }

  // One row's value into its control, and out of it (true when taken).
  static void ShowRow(const tBindRow& Row);
  static bool ReadRow(const tBindRow& Row);

 private:
  // The rows from First's first row through Last's last; throws
  // std::logic_error when either has none, or Last comes before First.
  std::pair<std::size_t, std::size_t> Span(const platform::TControl& First, const platform::TControl& Last) const;
  std::vector<tBindRow> rows_;
};
