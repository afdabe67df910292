#include "kernel/VornBind.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "kernel/VORNComm.h"

namespace {

using platform::TCheckBox;
using platform::TComboBox;
using platform::TControl;
using platform::TEdit;
using platform::TRadioButton;
using platform::TRadioGroup;
using platform::TSpinEdit;
using platform::TTrackBar;

// The held value as a number, and a number into it.
double HeldNumber(const tBindHeld& Held) {
  return std::visit(
      [](auto* v) -> double {
        using T = std::remove_pointer_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>)
          return FloatOrZero(*v);
        else if constexpr (std::is_enum_v<T>)
          return static_cast<double>(static_cast<long long>(*v));
        else
          return static_cast<double>(*v);
      },
      Held);
}
void SetHeld(const tBindHeld& Held, double Value) {
  std::visit(
      [Value](auto* v) {
        using T = std::remove_pointer_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>)
          *v = FixText(Value);
        else if constexpr (std::is_same_v<T, bool>)
          *v = Value != 0;
        else if constexpr (std::is_enum_v<T>)
          *v = static_cast<T>(static_cast<long long>(Value));
        else
          *v = static_cast<T>(Value);
      },
      Held);
}
std::string HeldText(const tBindHeld& Held) {
  if (auto* const* s = std::get_if<std::string*>(&Held)) return **s;
  return FixText(HeldNumber(Held));
}
void SetHeldText(const tBindHeld& Held, const std::string& Text) {
  if (auto* const* s = std::get_if<std::string*>(&Held))
    **s = Text;
  else
    SetHeld(Held, FloatOrZero(Text));
}

// The text of an edit or a combo box; nullptr for another control.
const std::string* TextOf(const TControl* C) {
  if (auto* e = dynamic_cast<const TEdit*>(C)) return &e->Text();
  if (auto* b = dynamic_cast<const TComboBox*>(C)) return &b->Text();
  return nullptr;
}
void SetTextOf(TControl* C, std::string Text) {
  if (auto* e = dynamic_cast<TEdit*>(C)) return e->setText(std::move(Text));
  if (auto* b = dynamic_cast<TComboBox*>(C)) return b->setText(std::move(Text));
  throw std::logic_error("tBindTable: " + C->Name() + " holds no text");
}

[[noreturn]] void WrongControl(const TControl* C, const char* Unit) {
  throw std::logic_error("tBindTable: " + C->Name() + " cannot hold " + Unit);
}

bool Shows(const tBindRow& Row) { return Row.Way != tBindWay::ReadOnly; }
bool Takes(const tBindRow& Row) { return Row.Way != tBindWay::ShowOnly; }

}  // namespace

tBindTable& tBindTable::Add(tBindRow Row) {
  if (!Row.Control) throw std::logic_error("tBindTable: a row without a control");
  rows_.push_back(std::move(Row));
  return *this;
}

tBindTable& tBindTable::Add(const std::vector<tBindRow>& Rows) {
  for (const tBindRow& r : Rows) Add(r);
  return *this;
}

void tBindTable::ShowRow(const tBindRow& Row) {
  TControl* c = Row.Control;
  switch (Row.Unit) {
    case tBindUnit::WholeMm: {
      // A length held with decimals shows rounded.
      const double v = HeldNumber(Row.Held);
      if (auto* spin = dynamic_cast<TSpinEdit*>(c)) return spin->setValue(static_cast<int>(std::lround(v)));
      return SetTextOf(c, RoundText(v));
    }
    case tBindUnit::Mm: return SetTextOf(c, FixText(HeldNumber(Row.Held)));
    case tBindUnit::Degrees: return SetTextOf(c, FixText(RadToDeg(HeldNumber(Row.Held))));
    case tBindUnit::Text: return SetTextOf(c, HeldText(Row.Held));
    case tBindUnit::ItemIndex: {
      const int index = static_cast<int>(HeldNumber(Row.Held)) - Row.Offset;
      if (auto* g = dynamic_cast<TRadioGroup*>(c)) return g->setItemIndex(index);
      if (auto* b = dynamic_cast<TComboBox*>(c)) return b->setItemIndex(index);
      WrongControl(c, "an item index");
    }
    case tBindUnit::Checked: {
      const bool on = HeldNumber(Row.Held) != 0;
      if (auto* box = dynamic_cast<TCheckBox*>(c)) return box->setChecked(on);
      if (auto* r = dynamic_cast<TRadioButton*>(c)) return r->setChecked(on);
      WrongControl(c, "a checked state");
    }
    case tBindUnit::SliderPosition:
      if (auto* bar = dynamic_cast<TTrackBar*>(c)) return bar->setPosition(static_cast<int>(HeldNumber(Row.Held)));
      WrongControl(c, "a slider position");
  }
}

bool tBindTable::ReadRow(const tBindRow& Row) {
  const TControl* c = Row.Control;
  if (auto* e = dynamic_cast<const TEdit*>(c); e && e->Refused()) return false;
  switch (Row.Unit) {
    case tBindUnit::WholeMm:
      if (auto* spin = dynamic_cast<const TSpinEdit*>(c)) {
        SetHeld(Row.Held, spin->Value());
        return true;
      }
      if (const std::string* t = TextOf(c)) {
        // A length held with decimals takes them as typed.
        SetHeld(Row.Held, std::holds_alternative<double*>(Row.Held) ? FloatOrZero(*t) : IntOrZero(*t));
        return true;
      }
      WrongControl(c, "a whole number");
    case tBindUnit::Mm:
    case tBindUnit::Degrees:
      if (const std::string* t = TextOf(c)) {
        const double v = FloatOrZero(*t);
        SetHeld(Row.Held, Row.Unit == tBindUnit::Degrees ? DegToRad(v) : v);
        return true;
      }
      WrongControl(c, "a number");
    case tBindUnit::Text:
      if (const std::string* t = TextOf(c)) {
        SetHeldText(Row.Held, *t);
        return true;
      }
      WrongControl(c, "a text");
    case tBindUnit::ItemIndex: {
      int index = -1;
      if (auto* g = dynamic_cast<const TRadioGroup*>(c))
        index = g->ItemIndex();
      else if (auto* b = dynamic_cast<const TComboBox*>(c))
        index = b->ItemIndex();
      else
        WrongControl(c, "an item index");
      // Nothing chosen: the state stays.
      if (index < 0) return false;
      SetHeld(Row.Held, index + Row.Offset);
      return true;
    }
    case tBindUnit::Checked:
      if (auto* box = dynamic_cast<const TCheckBox*>(c)) {
        SetHeld(Row.Held, box->Checked());
        return true;
      }
      if (auto* r = dynamic_cast<const TRadioButton*>(c)) {
        SetHeld(Row.Held, r->Checked());
        return true;
      }
      WrongControl(c, "a checked state");
    case tBindUnit::SliderPosition:
      if (auto* bar = dynamic_cast<const TTrackBar*>(c)) {
        SetHeld(Row.Held, bar->Position());
        return true;
      }
      WrongControl(c, "a slider position");
  }
  return false;
}

void tBindTable::Keep() {
  // The rows of each control, in table order.
  std::vector<std::pair<TControl*, std::vector<tBindRow>>> controls;
  for (const tBindRow& r : rows_) {
    if (!Takes(r)) continue;
    auto at = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.first == r.Control; });
    if (at == controls.end()) {
      controls.push_back({r.Control, {}});
      at = controls.end() - 1;
    }
    at->second.push_back(r);
  }
  for (auto& [control, rows] : controls) {
    auto keeper = [rows = rows] {
      for (const tBindRow& r : rows) {
        if (r.Verdict) {
          auto* edit = dynamic_cast<TEdit*>(r.Control);
          if (!edit) throw std::logic_error("tBindTable: a verdict on " + r.Control->Name() + ", no edit");
          if (!JudgeEdit(*edit, r.Verdict())) return;
        }
        if (r.Ready && !r.Ready()) continue;
        if (!ReadRow(r)) continue;
        if (r.After) r.After();
      }
    };
    if (auto* e = dynamic_cast<TEdit*>(control))
      e->OnChange = keeper;
    else if (auto* b = dynamic_cast<TComboBox*>(control))
      b->OnChange = keeper;
    else if (auto* bar = dynamic_cast<TTrackBar*>(control))
      bar->OnChange = keeper;
    else
      control->OnClick = keeper;
  }
}

std::pair<std::size_t, std::size_t> tBindTable::Span(const TControl& First, const TControl& Last) const {
  std::size_t first = rows_.size(), last = rows_.size();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].Control == &First && first == rows_.size()) first = i;
    if (rows_[i].Control == &Last) last = i;
  }
  if (first == rows_.size() || last == rows_.size() || last < first)
    throw std::logic_error("tBindTable: no rows from " + First.Name() + " through " + Last.Name());
  return {first, last + 1};
}

void tBindTable::Show() const {
  for (const tBindRow& r : rows_)
    if (Shows(r)) ShowRow(r);
}

void tBindTable::Show(const TControl& First, const TControl& Last) const {
  const auto [from, to] = Span(First, Last);
  for (std::size_t i = from; i < to; ++i)
    if (Shows(rows_[i])) ShowRow(rows_[i]);
}

void tBindTable::Read() const {
  for (const tBindRow& r : rows_)
    if (Takes(r)) ReadRow(r);
}

void tBindTable::Read(const TControl& First, const TControl& Last) const {
  const auto [from, to] = Span(First, Last);
  for (std::size_t i = from; i < to; ++i)
    if (Takes(rows_[i])) ReadRow(rows_[i]);
}
