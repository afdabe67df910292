#include "platform/Forms.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <stdexcept>
#include <utility>

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Rtf.h"

namespace platform {
namespace {

// Number of Dispatch calls now nested. At 0 the next one is the outermost and catches exceptions;
// DispatchUserAction sets it to 0 for a while to get that effect inside a running handler.
int gEventDepth = 0;
FormHost* gHost = nullptr;
// Not owned. Null while the old form's OnDeactivate runs, and reset by the form's destructor.
TForm* gActiveForm = nullptr;

// A static inside a function exists from its first use, so a form constructed during static
// initialization already finds the list.
std::vector<TForm*>& FormList() {
  static std::vector<TForm*> forms;
  return forms;
}

template <class T>
void Erase(std::vector<T*>& list, const T* item) {
  // Removes by address and keeps the order of the rest, which is the layout, page or menu order.
  // An item that is not in the list changes nothing.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Whether `form` still exists: a handler may free a form (the screen picture
// window goes when the screen device finishes), also the one it belongs to.
bool Exists(const TForm* form) {
  // Compares addresses and never follows the pointer, so the caller may ask about a form that is
  // already freed.
  const auto& forms = FormList();
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// Makes `form` the active form: the previous one is deactivated first.
void ActivateForm(TForm* form) {
  if (gActiveForm == form) return;
  TForm* old = gActiveForm;
  // Cleared before the handler runs: if OnDeactivate throws out of an enclosing event, the form
  // that was left is not still marked as active.
  gActiveForm = nullptr;
  if (old) Fire(old->OnDeactivate, old);
  if (form && !Exists(form)) return;  // freed by that handler
  // Set before OnActivate, so the handler finds its own form active and a further activation of it
  // returns at once.
  gActiveForm = form;
  if (form) Fire(form->OnActivate, form);
}

// Splits at CR LF, CR or LF. A break ends a line rather than starting one: "a\r\n\nb" gives "a",
// "", "b", while "a\r\n" gives just "a" and an empty text gives no lines. This makes it the
// inverse of TStrings::Text for lines without breaks in them.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      // A moved-from string has an unspecified value; clearing it makes the next line start empty.
      line.clear();
      // Skips the LF of a CR LF pair, which would otherwise count as a second, empty line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

// ---------------------------------------------------------------------------
// Dispatcher

std::string ExceptionMessage(std::exception_ptr error) {
  // Rethrows so that the type picks the text. The clauses are tried in order, so bad_alloc has to
  // stand before its base std::exception. The pointer must not be null, which rethrow_exception
  // does not allow.
  try {
    std::rethrow_exception(error);
  } catch (const FileError& e) {
    return e.userMessage();
  } catch (const std::bad_alloc&) {
    return "内存不足";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "程序出错";
  }
}

// Returns false only when this call was the outermost and the action threw. A nested call either
// returns true or lets the exception through to its caller.
bool Dispatch(const std::function<void()>& action) {
  // Counts in a destructor, so the depth is right again also when the action throws.
  struct Depth {
    Depth() { ++gEventDepth; }
    ~Depth() { --gEventDepth; }
  };
  if (gEventDepth > 0) {
    // Inside another event: a failure ends the whole command, so let it go on.
    Depth depth;
    action();
    return true;
  }
  // The exception is kept and shown only after Depth has gone out of scope. While the box is open
  // the counter is back at 0, so an event fired then is an outermost one with its own error box.
  std::exception_ptr error;
  {
    Depth depth;
    try {
      action();
    } catch (...) {
      error = std::current_exception();
    }
  }
  if (!error) return true;
  try {
    MessageDlg(ExceptionMessage(error), MsgKind::Error, MsgButtons::OK);
  } catch (...) {
    // The box itself failed; there is nobody left to tell.
  }
  return false;
}

bool DispatchUserAction(const std::function<void()>& action) {
  struct Outermost {
    // Example: called at depth 2, it saves 2 and sets 0, so Dispatch takes the catching branch;
    // the destructor then puts 2 back and the interrupted handlers go on as nested events.
    int saved = std::exchange(gEventDepth, 0);
    ~Outermost() { gEventDepth = saved; }
  } outermost;
  return Dispatch(action);
}

bool InEvent() noexcept { return gEventDepth > 0; }

std::string PlainCaption(std::string_view caption) {
  std::string plain;
  plain.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // the next character stands for itself
    plain += caption[i];
  }
  return plain;
}

FormHost* InstallFormHost(FormHost* host) {
  // After the swap the parameter holds the previous host, which is returned so that the caller can
  // install it again later.
  std::swap(host, gHost);
  return host;
}

FormHost* CurrentFormHost() noexcept { return gHost; }

TScreen Screen() {
  TScreen s;
  if (gHost) gHost->screenSize(s.Width, s.Height);
  return s;
}

// ---------------------------------------------------------------------------
// TComponent, TStrings

TComponent::~TComponent() {
  // The derived parts are already destroyed here, so the host receives a bare TComponent: Name()
  // still works, but a dynamic_cast to a control type gives null. The host has to recognize it by
  // its address.
  if (gHost) gHost->componentDestroyed(*this);
}

// Also reached from constructors (TStatusBar, TBitBtn and TSpinEdit set properties there), so the
// host can hear of a component that is not fully constructed.
void TComponent::Changed() {
  if (gHost) gHost->componentChanged(*this);
}

const std::string& TStrings::operator[](int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("list index out of bounds");
  return items_[static_cast<std::size_t>(index)];
}

// Compares exactly, case included; among duplicates the first one is found.
int TStrings::IndexOf(const std::string& text) const {
  auto it = std::find(items_.begin(), items_.end(), text);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// The owner's hook runs before Add returns, so for a memo the OnChange handler has already run by
// then.
int TStrings::Add(std::string text) {
  items_.push_back(std::move(text));
  notify(ChangeKind::Inserted, Count() - 1);
  return Count() - 1;
}

void TStrings::Insert(int index, std::string text) {
  // The index Count() is allowed and appends: a list of three takes 0 to 3 here, but 0 to 2 in
  // Delete.
  if (index < 0 || index > Count()) throw std::out_of_range("list index out of bounds");
  items_.insert(items_.begin() + index, std::move(text));
  notify(ChangeKind::Inserted, index);
}

void TStrings::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("list index out of bounds");
  items_.erase(items_.begin() + index);
  notify(ChangeKind::Deleted, index);
}

void TStrings::Clear() {
  if (items_.empty()) return;
  items_.clear();
  notify(ChangeKind::Reset, -1);
}

void TStrings::setString(int index, std::string text) {
  if (index < 0 || index >= Count()) throw std::out_of_range("list index out of bounds");
  if (items_[static_cast<std::size_t>(index)] == text) return;
  items_[static_cast<std::size_t>(index)] = std::move(text);
  // A Reset with an index means that this one item was replaced; Clear and Assign pass -1 for the
  // whole list. TComboBox::listChanged depends on the difference.
  notify(ChangeKind::Reset, index);
}

void TStrings::Assign(std::vector<std::string> items) {
  // Equal lists notify nobody. A memo's setText relies on this: a text that differs only in its
  // kind of line break, "a\nb" for "a\r\nb", runs no OnChange.
  if (items == items_) return;
  items_ = std::move(items);
  notify(ChangeKind::Reset, -1);
}

std::string TStrings::Text() const {
  std::string text;
  // The last line gets its CR LF too, so that a trailing empty line survives: "a" and "" become
  // "a\r\n\r\n", which setText splits into the same two lines.
  for (const auto& line : items_) text += line + "\r\n";
  return text;
}

void TStrings::setText(const std::string& text) { Assign(SplitLines(text)); }

// ---------------------------------------------------------------------------
// TControl, TWinControl

TControl::TControl(TWinControl* parent, std::string name) : TComponent(std::move(name)), parent_(parent) {
  // A form passes no parent and sets form_ to itself in its own constructor. Other controls copy
  // the form from their parent, which must therefore be constructed first.
  if (parent_) {
    parent_->children_.push_back(this);
    form_ = parent_->form_;
  }
}

TControl::~TControl() {
  // Drops the form's focus pointer to this control. A form skips the call, because its TForm part,
  // with the field that would be cleared, is already destroyed at this point.
  if (form_ && form_ != this) form_->forgetControl(this);
  if (parent_) Erase(parent_->children_, this);
}

void TControl::setEnabled(bool value) { Assign(enabled_, value); }

void TControl::setVisible(bool value) { Assign(visible_, value); }

void TControl::setHint(std::string value) { Assign(hint_, std::move(value)); }

void TControl::setColor(TColor value) { Assign(color_, value); }

void TControl::setFontColor(TColor value) { Assign(fontColor_, value); }

void TControl::setFontSize(int points) { Assign(fontSize_, points); }
void TControl::setFixedPitch(bool value) { Assign(fixedPitch_, value); }

void TControl::setAlign(TAlign value) { Assign(align_, value); }

void TControl::setBounds(int left, int top, int width, int height) {
  // hasBounds_ belongs to the test: a first call with four zeros equals the initial fields, yet
  // must still mark the bounds as set.
  if (hasBounds_ && left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  hasBounds_ = true;
  Changed();
}

void TControl::SetFocus() {
  if (form_) form_->setActiveControl(this, true);
}

bool TControl::Focused() const noexcept { return form_ && form_->ActiveControl() == this; }

void TControl::UserClick() { Fire(OnClick, this); }

void TControl::UserChanged() {
  if (TForm* f = Form(); f && Exists(f)) Fire(f->OnUserChange, this);
}

bool TControl::Survives(const TForm* form) { return form && Exists(form); }
void TControl::UserDblClick() { Fire(OnDblClick, this); }
void TControl::UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Fire(OnMouseDown, this, button, shift, x, y);
}

TControl* TWinControl::FindChild(const std::string& name) const {
  for (TControl* c : children_) {
    if (c->Name() == name) return c;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TControl* found = w->FindChild(name)) return found;
  }
  return nullptr;
}

void TWinControl::setLayout(TLayout layout, int columns) {
  layout_ = layout;
  columns_ = std::max(1, columns);
  Changed();
}

// ---------------------------------------------------------------------------
// Edits

TEdit::TEdit(TWinControl& parent, std::string name, std::string text)
    : TControl(parent, std::move(name)), text_(std::move(text)) {}

void TEdit::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  refusal_.clear();  // the handler judges the new text
  told_ = false;
  Changed();
  Fire(OnChange, this);
}

void TEdit::Refuse(std::string message) {
  if (message == refusal_) return;
  refusal_ = std::move(message);
  told_ = false;
  Changed();
}

bool TEdit::TellRefusal() {
  if (refusal_.empty()) return false;
  if (!told_) {
    told_ = true;
    ShowMessage(refusal_);
  }
  return true;
}

void TEdit::setReadOnly(bool value) { Assign(readOnly_, value); }

void TEdit::setMaxLength(int value) {
  maxLength_ = std::max(0, value);
  Changed();
}

TSpinEdit::TSpinEdit(TWinControl& parent, std::string name, int minValue, int maxValue, int value)
    : TEdit(parent, std::move(name)), min_(minValue), max_(maxValue) {
  // The stored value: no handler is wired yet.
  TEdit::setText(std::to_string(clamp(value)));
}

int TSpinEdit::clamp(int v) const {
  if (min_ == max_) return v;
  // Puts the limits in order first, since std::clamp needs the low one not above the high one.
  // With limits given as 10 and 0, 15 becomes 10.
  return std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

// Outer spaces and one leading plus are stripped by hand because from_chars accepts neither. With
// a range of 1 to 9, " +12 " gives 9, while an empty text, "12a" or a number too large for int
// gives 1.
int TSpinEdit::Value() const {
  const std::string& t = Text();
  std::size_t b = t.find_first_not_of(' ');
  std::size_t e = t.find_last_not_of(' ');
  int v = 0;
  if (b == std::string::npos) return clamp(min_);
  const char* first = t.data() + b;
  if (*first == '+') ++first;
  const char* last = t.data() + e + 1;
  auto [p, ec] = std::from_chars(first, last, v);
  // p must have reached the end, otherwise "12a" would pass as 12.
  if (ec != std::errc() || p != last) return clamp(min_);
  return clamp(v);
}

// Texts are compared, not numbers: with "07" in the edit, setValue(7) writes "7" and runs
// OnChange.
void TSpinEdit::setValue(int value) { setText(std::to_string(clamp(value))); }

// Leaves the text alone; the new limits take effect when Value() reads it. With "50" in the edit
// and a new range of 0 to 10, Text() stays "50" and Value() gives 10.
void TSpinEdit::setRange(int minValue, int maxValue) {
  min_ = minValue;
  max_ = maxValue;
  Changed();
}

// ---------------------------------------------------------------------------
// Check box, radio button, radio group

TCheckBox::TCheckBox(TWinControl& parent, std::string name, std::string caption, bool checked)
    : TControl(parent, std::move(name)), caption_(std::move(caption)), checked_(checked) {}

void TCheckBox::setCaption(std::string value) { Assign(caption_, std::move(value)); }

void TCheckBox::setChecked(bool value) {
  if (checked_ == value) return;
  checked_ = value;
  Changed();
  Fire(OnClick, this);
}

TRadioButton::TRadioButton(TWinControl& parent, std::string name, std::string caption, bool checked)
    : TControl(parent, std::move(name)), caption_(std::move(caption)), checked_(checked) {}

void TRadioButton::setCaption(std::string value) { Assign(caption_, std::move(value)); }

void TRadioButton::setChecked(bool value) {
  if (checked_ == value) return;
  checked_ = value;
  Changed();
  // Unchecking ends here and turns no sibling on, so code can leave all the buttons of a parent
  // unchecked.
  if (!value) return;
  if (Parent())
    for (TControl* c : Parent()->Controls())
      if (auto* r = dynamic_cast<TRadioButton*>(c); r && r != this && r->checked_) {
        r->checked_ = false;
        r->Changed();
      }
  // Runs after the siblings are off, so the handler finds this button as the one checked.
  Fire(OnClick, this);
}

TRadioGroup::TRadioGroup(TWinControl& parent, std::string name, std::string caption,
                         std::vector<std::string> items)
    : TControl(parent, std::move(name)), caption_(std::move(caption)) {
  items_.Assign(std::move(items));
  // Set after the first items are in, so filling the list during construction reports nothing.
  // Capturing this holds because components cannot be copied.
  items_.OnListChange = [this](TStrings::ChangeKind, int) {
    // Keeps the index inside a list that became shorter: index 2 of three items becomes 1 when one
    // is deleted, and -1 when the list is emptied.
    if (index_ >= items_.Count()) index_ = items_.Count() - 1;
    Changed();
  };
}

void TRadioGroup::setCaption(std::string value) { Assign(caption_, std::move(value)); }

void TRadioGroup::setItemIndex(int index) {
  // Out-of-range values go to the nearest end: 9 in a group of three selects item 2. For an empty
  // list both limits are -1, which std::clamp accepts.
  index = std::clamp(index, -1, items_.Count() - 1);
  if (index == index_) return;
  index_ = index;
  Changed();
  if (index >= 0) Fire(OnClick, this);
}

void TRadioGroup::setColumns(int value) {
  columns_ = std::max(1, value);
  Changed();
}

// ---------------------------------------------------------------------------
// Combo box

TComboBox::TComboBox(TWinControl& parent, std::string name, std::vector<std::string> items, TComboBoxStyle style)
    : TControl(parent, std::move(name)), style_(style) {
  items_.Assign(std::move(items));
  items_.OnListChange = [this](TStrings::ChangeKind kind, int index) { listChanged(kind, index); };
}

// Keeps the selection on the same item while the list moves around it. With item 2 selected, an
// insertion at 1 makes it 3 and a deletion at 0 makes it 1; deleting or replacing the selected
// item, or resetting the whole list, selects nothing.
void TComboBox::listChanged(TStrings::ChangeKind kind, int index) {
  switch (kind) {
    case TStrings::ChangeKind::Inserted:
      if (index_ >= 0 && index <= index_) ++index_;
      break;
    case TStrings::ChangeKind::Deleted:
      if (index == index_)
        index_ = -1;
      else if (index < index_)
        --index_;
      break;
    case TStrings::ChangeKind::Reset:
      if (index < 0 || index == index_) index_ = -1;
      break;
  }
  // When the selection is lost, an editable box keeps its text, but a drop-down list is emptied
  // since it may show nothing except an item.
  if (index_ >= 0)
    text_ = items_[index_];
  else if (style_ == TComboBoxStyle::csDropDownList)
    text_.clear();
  Changed();
}

void TComboBox::setItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  std::string text = index >= 0 ? items_[index] : std::string{};
  // The text is compared as well: an editable box with a typed text already has index -1, and
  // setItemIndex(-1) must still clear that text.
  if (index == index_ && text == text_) return;
  index_ = index;
  text_ = std::move(text);
  Changed();
}

void TComboBox::setText(std::string text) {
  int index = items_.IndexOf(text);
  // A drop-down list refuses a text that is not among its items and becomes empty with index -1.
  if (style_ == TComboBoxStyle::csDropDownList && index < 0) text.clear();
  if (index == index_ && text == text_) return;
  index_ = index;
  text_ = std::move(text);
  Changed();
}

void TComboBox::setStyle(TComboBoxStyle value) { Assign(style_, value); }

void TComboBox::UserSelect(int index) {
  if (index < 0 || index >= items_.Count()) return;
  const TForm* form = Form();
  const bool changed = index != index_ || text_ != items_[index];
  index_ = index;
  text_ = items_[index];
  Changed();
  Fire(OnChange, this);
  if (Survives(form) && changed) UserChanged();
}

void TComboBox::UserSetText(std::string text) {
  if (style_ == TComboBoxStyle::csDropDownList || text == text_) return;
  const TForm* form = Form();
  text_ = std::move(text);
  index_ = items_.IndexOf(text_);
  Changed();
  Fire(OnChange, this);
  if (Survives(form)) UserChanged();
}

// ---------------------------------------------------------------------------
// Buttons

TSpeedButton::TSpeedButton(TWinControl& parent, std::string name, std::string caption)
    : TControl(parent, std::move(name)), caption_(std::move(caption)) {}

void TSpeedButton::setCaption(std::string value) { Assign(caption_, std::move(value)); }

void TSpeedButton::putOthersUp() {
  if (!Parent() || group_ == 0) return;
  for (TControl* c : Parent()->Controls())
    if (auto* b = dynamic_cast<TSpeedButton*>(c); b && b != this && b->group_ == group_ && b->down_) {
      // Writes the field directly: setDown(false) would refuse to release the button in a group
      // that does not allow all up. Callers set their own down_ first.
      b->down_ = false;
      b->Changed();
    }
}

void TSpeedButton::setDown(bool value) {
  if (group_ == 0) value = false;
  if (value == down_) return;
  // With A down and B in the same group, A.setDown(false) is refused here, while B.setDown(true)
  // passes and lifts A through putOthersUp.
  if (down_ && !allowAllUp_) return;  // the group keeps its one button down
  down_ = value;
  if (down_) putOthersUp();
  Changed();
}

void TSpeedButton::setGroupIndex(int value) {
  if (group_ == value) return;
  group_ = value;
  if (group_ == 0)
    down_ = false;
  else if (down_)
    putOthersUp();
  Changed();
}

void TSpeedButton::setAllowAllUp(bool value) {
  allowAllUp_ = value;
  if (Parent() && group_ != 0)
    for (TControl* c : Parent()->Controls())
      if (auto* b = dynamic_cast<TSpeedButton*>(c); b && b->group_ == group_) b->allowAllUp_ = value;
  Changed();
}

void TSpeedButton::setFlat(bool value) { Assign(flat_, value); }

// In a group, an up button goes down, and a down one goes up only if all may be up; otherwise it
// stays down. OnClick runs in each case, also when the state did not change.
void TSpeedButton::Click() {
  if (group_ != 0) {
    if (!down_) {
      down_ = true;
      putOthersUp();
      Changed();
    } else if (allowAllUp_) {
      down_ = false;
      Changed();
    }
  }
  Fire(OnClick, this);
}

TButton::TButton(TWinControl& parent, std::string name, std::string caption)
    : TControl(parent, std::move(name)), caption_(std::move(caption)) {}

void TButton::setCaption(std::string value) { Assign(caption_, std::move(value)); }

void TButton::setDefault(bool value) { Assign(default_, value); }

TBitBtn::TBitBtn(TWinControl& parent, std::string name, std::string caption, TBitBtnKind kind)
    : TButton(parent, std::move(name), std::move(caption)), kind_(kind) {
  // The kind supplies a caption only when the caller gave none.
  if (Caption().empty()) {
    switch (kind) {
      case TBitBtnKind::bkOK: setCaption("确定"); break;
      case TBitBtnKind::bkCancel: setCaption("取消"); break;
      case TBitBtnKind::bkClose: setCaption("关闭"); break;
      case TBitBtnKind::bkHelp: setCaption("帮助"); break;
      case TBitBtnKind::bkCustom: break;
    }
  }
  if (kind == TBitBtnKind::bkOK) setDefault(true);
}

// ---------------------------------------------------------------------------
// Static controls and containers

TLabel::TLabel(TWinControl& parent, std::string name, std::string caption)
    : TControl(parent, std::move(name)), caption_(std::move(caption)) {}

void TLabel::setCaption(std::string value) { Assign(caption_, std::move(value)); }

TPanel::TPanel(TWinControl& parent, std::string name, std::string caption)
    : TWinControl(parent, std::move(name)), caption_(std::move(caption)) {}

void TPanel::setCaption(std::string value) { Assign(caption_, std::move(value)); }

TGroupBox::TGroupBox(TWinControl& parent, std::string name, std::string caption)
    : TWinControl(parent, std::move(name)), caption_(std::move(caption)) {}

void TGroupBox::setCaption(std::string value) { Assign(caption_, std::move(value)); }

TStatusBar::TStatusBar(TWinControl& parent, std::string name) : TControl(parent, std::move(name)) {
  setAlign(TAlign::alBottom);
}

void TStatusBar::setSimpleText(std::string value) { Assign(text_, std::move(value)); }

// ---------------------------------------------------------------------------
// Pages

TTabSheet::TTabSheet(TPageControl& pages, std::string name, std::string caption)
    : TWinControl(pages, std::move(name)), caption_(std::move(caption)) {
  // The first page constructed becomes the active one, without OnChange.
  if (!pages.active_) pages.active_ = this;
}

TTabSheet::~TTabSheet() {
  TPageControl& pages = PageControl();
  // No other page takes over: ActivePageIndex() is -1 until one is chosen. The page control must
  // still exist here.
  if (pages.active_ == this) pages.active_ = nullptr;
}

void TTabSheet::setCaption(std::string value) { Assign(caption_, std::move(value)); }

// The cast holds because the constructor takes only a TPageControl as parent and the parent never
// changes.
TPageControl& TTabSheet::PageControl() const noexcept { return *static_cast<TPageControl*>(Parent()); }

int TTabSheet::PageIndex() const {
  const auto& pages = PageControl().Controls();
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

TPageControl::TPageControl(TWinControl& parent, std::string name) : TWinControl(parent, std::move(name)) {}

TTabSheet& TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) throw std::out_of_range("page index out of bounds");
  // Treats each child as a page, so nothing but a TTabSheet may be given a page control as its
  // parent.
  return *static_cast<TTabSheet*>(Controls()[static_cast<std::size_t>(index)]);
}

void TPageControl::setActivePage(TTabSheet& page) {
  // A page of another page control is ignored silently, whereas an index outside the range makes
  // setActivePageIndex throw.
  if (&page.PageControl() != this || active_ == &page) return;
  active_ = &page;
  Changed();
}

void TPageControl::setActivePageIndex(int index) { setActivePage(Pages(index)); }

void TPageControl::UserSelectPage(int index) {
  if (index < 0 || index >= PageCount() || &Pages(index) == active_) return;
  active_ = &Pages(index);
  Changed();
  Fire(OnChange, this);
}

// ---------------------------------------------------------------------------
// Memo, rich edit, image, track bar

TMemo::TMemo(TWinControl& parent, std::string name) : TControl(parent, std::move(name)) {
  // Fires once per change of the list: three calls of Lines().Add run OnChange three times, one
  // setText with new lines runs it once.
  lines_.OnListChange = [this](TStrings::ChangeKind, int) {
    Changed();
    Fire(OnChange, this);
  };
}

void TMemo::setText(const std::string& text) { lines_.setText(text); }

void TMemo::setReadOnly(bool value) { Assign(readOnly_, value); }

void TMemo::setScrollBars(TScrollStyle value) { Assign(scroll_, value); }

void TMemo::setWordWrap(bool value) { Assign(wordWrap_, value); }

// Reading and parsing finish before Assign is entered, so a failure in either leaves the old lines
// in place.
void TRichEdit::LoadFromFile(const std::string& path) { Lines().Assign(RtfParagraphs(ReadFileBytes(path), path)); }

TImage::TImage(TWinControl& parent, std::string name) : TControl(parent, std::move(name)) {
  picture_.OnChange = [this] { Changed(); };
}

void TImage::LoadFromFile(const std::string& path) { picture_.LoadFromFile(path); }

void TImage::setStretch(bool value) { Assign(stretch_, value); }

TTrackBar::TTrackBar(TWinControl& parent, std::string name, int minValue, int maxValue)
    : TControl(parent, std::move(name)), min_(minValue), max_(std::max(minValue, maxValue)), position_(minValue) {}

void TTrackBar::setRange(int minValue, int maxValue) {
  min_ = minValue;
  // Raises a maximum below the minimum, so 5 to 3 becomes 5 to 5; std::clamp in setPosition needs
  // limits in order.
  max_ = std::max(minValue, maxValue);
  Changed();
  // Brings the thumb into the new range, so narrowing can run OnChange: position 8 with a new
  // range of 0 to 5 moves to 5.
  setPosition(position_);
}

void TTrackBar::setPosition(int value) {
  value = std::clamp(value, min_, max_);
  if (value == position_) return;
  position_ = value;
  Changed();
  Fire(OnChange, this);
}

void TTrackBar::setSelStart(int value) { Assign(selStart_, value); }

void TTrackBar::setSelEnd(int value) { Assign(selEnd_, value); }

void TTrackBar::setOrientation(TTrackBarOrientation value) { Assign(orientation_, value); }

// ---------------------------------------------------------------------------
// Menus

TMenuItem::TMenuItem(TMainMenu& menu, std::string name, std::string caption)
    : TComponent(std::move(name)), menu_(&menu), caption_(std::move(caption)) {
  menu.items_.push_back(this);
}

TMenuItem::TMenuItem(TMenuItem& parent, std::string name, std::string caption)
    : TComponent(std::move(name)), menu_(parent.menu_), parentItem_(&parent), caption_(std::move(caption)) {
  // A submenu item is entered only in its parent item's list; the menu's own list holds just the
  // items of the bar.
  parent.items_.push_back(this);
}

TMenuItem::~TMenuItem() { Erase(siblings(), this); }

std::vector<TMenuItem*>& TMenuItem::siblings() const {
  return parentItem_ ? parentItem_->items_ : menu_->items_;
}

void TMenuItem::setCaption(std::string value) { Assign(caption_, std::move(value)); }

void TMenuItem::setChecked(bool value) {
  if (checked_ == value) return;
  checked_ = value;
  // Unlike speed buttons, group 0 is a group like any other here. The unchecking happens only at
  // this moment, so RadioItem and GroupIndex should be set before Checked.
  if (value && radio_)
    for (TMenuItem* m : siblings())
      if (m != this && m->radio_ && m->group_ == group_ && m->checked_) {
        m->checked_ = false;
        m->Changed();
      }
  Changed();
}

void TMenuItem::setRadioItem(bool value) { Assign(radio_, value); }

void TMenuItem::setGroupIndex(int value) { Assign(group_, value); }

void TMenuItem::setEnabled(bool value) { Assign(enabled_, value); }

void TMenuItem::setVisible(bool value) { Assign(visible_, value); }

void TMenuItem::setHint(std::string value) {
  hint_ = std::move(value);
  Changed();
}

void TMenuItem::setShortCut(std::string value) {
  shortcut_ = std::move(value);
  Changed();
}

void TMenuItem::Click() { Fire(OnClick, this); }

TMainMenu::TMainMenu(TForm& form, std::string name) : TComponent(std::move(name)), form_(&form) {
  form.menu_ = this;
}

TMainMenu::~TMainMenu() {
  // A menu constructed later for the same form has taken this place, and then the pointer must
  // stay.
  if (form_->menu_ == this) form_->menu_ = nullptr;
}

namespace {
TMenuItem* FindIn(const std::vector<TMenuItem*>& items, const std::string& name) {
  for (TMenuItem* m : items) {
    if (m->Name() == name) return m;
    // Searches an item's submenu before going on to its next sibling; the recursion ends at items
    // without a submenu.
    if (TMenuItem* found = FindIn(m->Items(), name)) return found;
  }
  return nullptr;
}
}  // namespace

TMenuItem* TMainMenu::FindItem(const std::string& name) const { return FindIn(items_, name); }

// ---------------------------------------------------------------------------
// Forms

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name)) {
  // Must be set before any control is constructed, since controls copy it from their parent. A
  // derived form's member controls are built after this constructor, so they find it ready.
  form_ = this;
  // Sets the flag without telling the host and without the virtual setVisible; forms start hidden,
  // so the first Show runs OnShow.
  setVisibleFlag(false);
  FormList().push_back(this);
}

TForm::~TForm() {
  // Taken off the list first, so Exists() is false for the rest of the destruction. No event is
  // fired, as the derived form and its handlers' data are already gone.
  Erase(FormList(), this);
  if (gActiveForm == this) gActiveForm = nullptr;
  if (Application().MainForm() == this) Application().setMainForm(nullptr);
  if (gHost) gHost->formDestroyed(*this);
}

void TForm::setCaption(std::string value) { Assign(caption_, std::move(value)); }

void TForm::setClientWidth(int value) {
  if (clientWidth_ == value) return;
  clientWidth_ = std::max(0, value);
  Changed();
}

void TForm::setClientHeight(int value) {
  if (clientHeight_ == value) return;
  clientHeight_ = std::max(0, value);
  Changed();
}

void TForm::setPosition(TPosition value) { Assign(position_, value); }

void TForm::setScreenPos(int left, int top) {
  screenLeft_ = left;
  screenTop_ = top;
  Changed();
}

void TForm::setStayOnTop(bool value) { Assign(stayOnTop_, value); }

void TForm::setShowHint(bool value) { Assign(showHint_, value); }

TComponent* TForm::FindComponent(const std::string& name) const {
  // Controls are searched before the menu, so a control wins over a menu item of the same name.
  if (TControl* c = FindChild(name)) return c;
  return menu_ ? menu_->FindItem(name) : nullptr;
}

namespace {
TEdit* FirstRefusedEdit(const TWinControl& parent) {
  for (TControl* c : parent.Controls()) {
    if (!c->Visible() || !c->Enabled()) continue;
    if (auto* edit = dynamic_cast<TEdit*>(c); edit && edit->Refused()) return edit;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TEdit* found = FirstRefusedEdit(*w)) return found;
  }
  return nullptr;
}
}  // namespace

TEdit* TForm::RefusedEdit() const { return FirstRefusedEdit(*this); }

// TControl::Show and Hide call this virtual function, so a form shown through a TControl pointer
// also takes the form's full path.
void TForm::setVisible(bool value) {
  if (value)
    Show();
  else
    Hide();
}

void TForm::Show() {
  bool wasHidden = !Visible();
  setVisibleFlag(true);
  if (gHost) gHost->formShown(*this);
  if (wasHidden) Fire(OnShow, this);
  // OnShow may have hidden or freed the form. Exists() has to be tested first because Visible()
  // reads the object.
  if (Exists(this) && Visible()) ActivateForm(this);
}

void TForm::Hide() {
  if (!Visible()) return;
  setVisibleFlag(false);
  if (gHost) gHost->formHidden(*this);
  if (gActiveForm == this) ActivateForm(nullptr);
}

void TForm::Close() {
  TCloseAction action = TCloseAction::caHide;
  Fire(OnClose, this, action);
  // The handler may have freed the form; from here on its members may be used only if it still
  // exists.
  if (action == TCloseAction::caNone || !Exists(this)) return;
  Hide();
  // Runs also when the main form was already hidden and Hide returned without doing anything.
  if (Application().MainForm() == this) Application().Terminate();
}

bool TForm::Active() const noexcept { return gActiveForm == this; }

void TForm::UserActivate() {
  if (Visible()) ActivateForm(this);
}

void TForm::UserFocus(TControl* control) { setActiveControl(control, false); }

void TForm::setActiveControl(TControl* control, bool notifyHost) {
  if (control && control->Form() != this) return;
  if (control == this) control = nullptr;
  if (control != activeControl_) {
    TControl* old = activeControl_;
    activeControl_ = control;
    // Leaving an edit that holds a refused value says why, once; a button's
    // command asks for itself (a draw command shows the message and draws
    // nothing), so that one click never brings two boxes.
    const bool toCommand = dynamic_cast<TButton*>(control) || dynamic_cast<TSpeedButton*>(control);
    if (auto* edit = dynamic_cast<TEdit*>(old); edit && !toCommand)
      Dispatch([&] { edit->TellRefusal(); });
    if (old && Exists(this)) Fire(old->OnExit, old);
  }
  if (notifyHost && gHost && control) gHost->focusRequested(*control);
}

void TForm::forgetControl(TControl* control) {
  // No OnExit here: the control is being destroyed, and this only prevents a dangling pointer.
  if (activeControl_ == control) activeControl_ = nullptr;
}

// Both handlers receive the same local key by reference: if the form's handler turns ',' into '.',
// the control's handler sees '.', and a 0 from either stops the key.
bool TForm::UserKeyPress(TControl* control, char32_t key) {
  if (control == this) control = nullptr;
  if (keyPreview_ || !control) {
    Fire(OnKeyPress, this, key);
    // The handler may have freed the form together with its controls, so neither may be touched
    // before this test. key is a local copy and can still be read.
    if (key == 0 || !Exists(this)) return false;
  }
  if (control) {
    Fire(control->OnKeyPress, control, key);
    if (key == 0) return false;
  }
  return true;
}

// Takes the same path as UserKeyPress: without KeyPreview the form's own handler sees only keys
// that reach no control.
bool TForm::UserKeyUp(TControl* control, int key, TShiftState shift) {
  if (control == this) control = nullptr;
  if (keyPreview_ || !control) {
    Fire(OnKeyUp, this, key, shift);
    if (key == 0 || !Exists(this)) return false;
  }
  if (control) {
    Fire(control->OnKeyUp, control, key, shift);
    if (key == 0) return false;
  }
  return true;
}

const std::vector<TForm*>& Forms() { return FormList(); }
TForm* ActiveForm() noexcept { return gActiveForm; }

void TApplication::Terminate() {
  // Set before the host is told, so Terminated() is already true inside mainFormClosed. No form is
  // destroyed here.
  terminated_ = true;
  if (gHost) gHost->mainFormClosed();
}

TApplication& Application() {
  static TApplication app;
  return app;
}

}  // namespace platform
