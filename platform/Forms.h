#pragma once
// The control model: forms, controls, their properties and events.
//
// Every dialog of the program is a class derived from TForm whose controls are
// members, named as the program's code names them, and whose event handlers are
// member functions.  The model is plain C++; the Qt binding (platform/qt/)
// shows a form as a real window and feeds the user's actions back through the
// User...() operations below.  Tests drive the same operations without Qt.
//
// Writing a form:
//
//   class TDlgDemo : public platform::TForm {
//    public:
//     TDlgDemo() : TForm("DlgDemo") {
//       setCaption("演示");
//       edtX0.setText("4200");                    // stored values first: no handler yet
//       edtX0.OnChange = Handler(this, &TDlgDemo::edtX0Change);
//       spdDraw.OnClick = Handler(this, &TDlgDemo::spdDrawClick);
//       grpPlace.setLayout(platform::TLayout::Grid, 2);  // label, edit, label, edit...
//     }
//     void edtX0Change(platform::TObject* Sender);
//     void spdDrawClick();                       // a handler may ignore the sender
//    private:
//     platform::TGroupBox grpPlace{*this, "grpPlace", "位置"};
//     platform::TLabel Label1{grpPlace, "Label1", "X"};
//     platform::TEdit edtX0{grpPlace, "edtX0"};
//     platform::TSpeedButton spdDraw{*this, "spdDraw", "绘图"};
//   };
//
// A control's parent is given when it is constructed and never changes; the
// members are declared in reading order and the binding lays them out in that
// order with the container's layout (TLayout).  Fixed positions and sizes are
// given with setBounds only where the program needs them.
//
// Event rules (the handlers of the program rely on them):
//  - An edit's, spin edit's or memo's OnChange runs whenever its text changes,
//    also when code sets it; setting the text it already has runs nothing.
//  - A check box's OnClick runs when its state changes, from code or by the
//    user; a radio button's and a radio group's OnClick when a button or item
//    becomes checked, from code or by the user.
//  - Selecting a combo-box item or putting a speed button down from code runs
//    no handler; the user's selection runs the combo box's OnChange.
//  - A speed button clicked by the user, or through Click(), first changes its
//    down state as a click does and then runs OnClick, which sees the new state.
//    Speed buttons with the same GroupIndex (> 0) in the same parent keep at
//    most one down, exactly one unless AllowAllUp; a button of group 0 is a plain
//    push button and never stays down.
//  - A handler that writes another control runs that control's handlers at
//    once, before the writing call returns.
//
// Every event runs through Dispatch(): the outermost event catches any
// exception (platform::FileError shows its user message, other exceptions their
// text) in a message box and ends the whole chain of handlers, so a failing
// command stops cleanly and the program goes on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Picture.h"

namespace platform {

class TObject;
class TComponent;
class TControl;
class TWinControl;
class TForm;
class TMainMenu;
class TMenuItem;

// ---------------------------------------------------------------------------
// Events

// Runs `action` as one event.  At the outermost level every exception is caught
// and its message shown in a box; returns false then.  Inside another event the
// exception goes on to the outer one, so the whole command ends.
bool Dispatch(const std::function<void()>& action);
// Runs an action of the user that the window system delivers (a click, a key,
// a window's activation) as an event of its own, with Dispatch's error box.
// Also inside a handler's modal loop (a message box's), where it starts a new
// chain instead of joining the running one: its failure ends there and never
// travels into the window system's event loop.
bool DispatchUserAction(const std::function<void()>& action);
// True while an event runs.
bool InEvent() noexcept;
// The text a box shows for an exception (FileError: its user message).
std::string ExceptionMessage(std::exception_ptr error);
// A caption as it reads, without its accelerator marks: "&1.单轨" is "1.单轨",
// "A&&B" is "A&B".
std::string PlainCaption(std::string_view caption);

// An event property: holds the handler, if any.  It takes any callable with
// the event's arguments, or without arguments for a handler that needs none.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(std::nullptr_t) {}
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Event> &&
             (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
  Event(F f) {
    if constexpr (std::is_invocable_v<F&, Args...>)
      fn_ = std::move(f);
    else
      fn_ = [g = std::move(f)](Args...) mutable { g(); };
  }
  Event& operator=(std::nullptr_t) {
    fn_ = nullptr;
    return *this;
  }

  explicit operator bool() const noexcept { return static_cast<bool>(fn_); }
  // Calls the handler directly (no dispatch); nothing without a handler.
  void operator()(Args... args) const {
    if (fn_) fn_(std::forward<Args>(args)...);
  }

 private:
  std::function<void(Args...)> fn_;
};

// Runs an event's handler, if any, through the dispatcher.
template <class... A, class... P>
void Fire(const Event<A...>& event, P&&... args) {
  if (event) Dispatch([&] { event(std::forward<P>(args)...); });
}

// A member function as a handler: Handler(this, &TDlgFram::OKBtnClick).  The
// member may take the event's arguments or none.
template <class O, class R, class... M>
auto Handler(O* object, R (O::*member)(M...)) {
  return [object, member](auto&&... args) -> void
           requires(sizeof...(M) == 0 || std::is_invocable_v<R (O::*)(M...), O*, decltype(args)...>)
  {
    if constexpr (sizeof...(M) == 0)
      (object->*member)();
    else
      (object->*member)(std::forward<decltype(args)>(args)...);
  };
}

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
// Modifier keys and mouse buttons held during an event.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = unsigned;
enum class TCloseAction { caNone, caHide };

using TNotifyEvent = Event<TObject*>;
using TKeyPressEvent = Event<TObject*, char32_t&>;  // the typed character; set to 0 to swallow it
using TKeyEvent = Event<TObject*, int&, TShiftState>;  // virtual key code (VK_...); 0 swallows
using TMouseEvent = Event<TObject*, TMouseButton, TShiftState, int, int>;  // X, Y in the control
using TCloseEvent = Event<TObject*, TCloseAction&>;

// Key codes the program looks at.
constexpr char32_t kKeyEscape = 27;
constexpr char32_t kKeyReturn = 13;
constexpr int VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
              VK_DOWN = 0x28;

// Colours: 0xRRGGBB; clDefault leaves the system's colour.
using TColor = uint32_t;
constexpr TColor clDefault = 0xFF000000u;
constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0xFF0000, clGreen = 0x008000,
                 clBlue = 0x0000FF, clNavy = 0x000080, clGray = 0x808080, clSilver = 0xC0C0C0,
                 clYellow = 0xFFFF00, clMaroon = 0x800000, clBtnFace = 0xF0F0F0;

// ---------------------------------------------------------------------------
// Host: the window system behind the model (the Qt binding).  Without one the
// model works alone, as in the model tests.

class FormHost {
 public:
  virtual ~FormHost() = default;
  // The form was shown or hidden, or its caption, size or other property changed.
  virtual void formShown(TForm& form) = 0;
  virtual void formHidden(TForm& form) = 0;
  virtual void formDestroyed(TForm& form) = 0;
  // A property of this control, menu item or form changed.
  virtual void componentChanged(TComponent& component) = 0;
  // The component is going away (before its form does).
  virtual void componentDestroyed(TComponent& component) = 0;
  // Code moved the focus to this control.
  virtual void focusRequested(TControl& control) = 0;
  // The main form was closed: the program ends.
  virtual void mainFormClosed() = 0;
  // Size of the screen's work area in pixels.
  virtual void screenSize(int& width, int& height) = 0;
};
FormHost* InstallFormHost(FormHost* host);  // returns the previous one; nullptr removes
FormHost* CurrentFormHost() noexcept;

// The screen, as the forms see it (1024 x 768 without a host).
struct TScreen {
  int Width = 1024;
  int Height = 768;
};
TScreen Screen();

// ---------------------------------------------------------------------------
// Base classes

class TObject {
 public:
  virtual ~TObject() = default;
};

class TComponent : public TObject {
 public:
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  ~TComponent() override;

  const std::string& Name() const noexcept { return name_; }
  int Tag() const noexcept { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  explicit TComponent(std::string name) : name_(std::move(name)) {}
  // Tells the host that a property changed.
  void Changed();
  // Sets a property's field; tells the host when the value differs.
  template <class T, class V>
  void Assign(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    Changed();
  }

 private:
  std::string name_;
  int tag_ = 0;
};

// A list of texts (items of a combo box or radio group, lines of a memo).
class TStrings {
 public:
  enum class ChangeKind { Inserted, Deleted, Reset };

  int Count() const noexcept { return static_cast<int>(items_.size()); }
  const std::string& operator[](int index) const;  // throws std::out_of_range
  const std::string& Strings(int index) const { return (*this)[index]; }
  const std::vector<std::string>& list() const noexcept { return items_; }
  int IndexOf(const std::string& text) const;  // -1 when absent

  int Add(std::string text);
  void Insert(int index, std::string text);
  void Delete(int index);
  void Clear();
  void setString(int index, std::string text);
  void Assign(std::vector<std::string> items);
  // All lines joined with CR LF; setText splits at CR LF, CR or LF.
  std::string Text() const;
  void setText(const std::string& text);

  // The owner's hook: told after every change.
  std::function<void(ChangeKind, int index)> OnListChange;

 private:
  void notify(ChangeKind kind, int index) {
    if (OnListChange) OnListChange(kind, index);
  }
  std::vector<std::string> items_;
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// How a container lays out its children, in declaration order.
enum class TLayout {
  Column,    // one under the other (the default)
  Row,       // side by side
  Grid,      // rows of `columns` cells, filled left to right
  Absolute,  // each child at its own bounds
};

class TControl : public TComponent {
 public:
  ~TControl() override;

  TWinControl* Parent() const noexcept { return parent_; }
  TForm* Form() const noexcept { return form_; }  // the form holding the control (a form: itself)

  bool Enabled() const noexcept { return enabled_; }
  void setEnabled(bool value);
  bool Visible() const noexcept { return visible_; }
  virtual void setVisible(bool value);  // a form: Show() or Hide()
  void Show() { setVisible(true); }
  void Hide() { setVisible(false); }
  const std::string& Hint() const noexcept { return hint_; }
  void setHint(std::string value);
  TColor Color() const noexcept { return color_; }
  void setColor(TColor value);
  TColor FontColor() const noexcept { return fontColor_; }
  void setFontColor(TColor value);
  int FontSize() const noexcept { return fontSize_; }  // points; 0 = default
  void setFontSize(int points);
  // A font whose characters are all one width (a Chinese character two), so
  // that columns of a text line up.
  bool FixedPitch() const noexcept { return fixedPitch_; }
  void setFixedPitch(bool value);
  TAlign Align() const noexcept { return align_; }
  void setAlign(TAlign value);

  // Bounds in pixels, in the parent's client area.  A control whose bounds were
  // never set takes the size its layout gives it.
  int Left() const noexcept { return left_; }
  int Top() const noexcept { return top_; }
  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  bool HasBounds() const noexcept { return hasBounds_; }
  void setBounds(int left, int top, int width, int height);
  void setLeft(int v) { setBounds(v, top_, width_, height_); }
  void setTop(int v) { setBounds(left_, v, width_, height_); }
  void setWidth(int v) { setBounds(left_, top_, v, height_); }
  void setHeight(int v) { setBounds(left_, top_, width_, v); }

  // Moves the focus here (the previous control of the form gets OnExit).
  void SetFocus();
  bool Focused() const noexcept;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TNotifyEvent OnExit;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

  // The user's actions (called by the binding and by tests).
  virtual void UserClick();
  void UserDblClick();
  void UserMouseDown(TMouseButton button, TShiftState shift, int x, int y);

 protected:
  TControl(TWinControl* parent, std::string name);
  TControl(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {}
  void setVisibleFlag(bool value) { visible_ = value; }
  // The user has just changed this control's value (typed, spun, ticked,
  // chose): the form's OnUserChange hears of it.
  void UserChanged();
  // Whether the form that held the control before a user's action still
  // exists after it (a handler may free a form), and with it the control.
  static bool Survives(const TForm* form);

  TForm* form_ = nullptr;

 private:
  TWinControl* parent_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string hint_;
  TColor color_ = clDefault;
  TColor fontColor_ = clDefault;
  int fontSize_ = 0;
  bool fixedPitch_ = false;
  TAlign align_ = TAlign::alNone;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool hasBounds_ = false;
};

// A control that holds other controls.
class TWinControl : public TControl {
 public:
  const std::vector<TControl*>& Controls() const noexcept { return children_; }
  // Depth-first search of the children by name; nullptr when absent.
  TControl* FindChild(const std::string& name) const;

  TLayout Layout() const noexcept { return layout_; }
  int LayoutColumns() const noexcept { return columns_; }
  void setLayout(TLayout layout, int columns = 2);

 protected:
  using TControl::TControl;

 private:
  friend class TControl;
  std::vector<TControl*> children_;
  TLayout layout_ = TLayout::Column;
  int columns_ = 2;
};

// ---------------------------------------------------------------------------
// Controls

// A single-line edit.
class TEdit : public TControl {
 public:
  TEdit(TWinControl& parent, std::string name, std::string text = {});

  const std::string& Text() const noexcept { return text_; }
  void setText(std::string text);  // runs OnChange when the text changes
  bool ReadOnly() const noexcept { return readOnly_; }
  void setReadOnly(bool value);
  int MaxLength() const noexcept { return maxLength_; }  // characters; 0 = no limit
  void setMaxLength(int value);

  TNotifyEvent OnChange;

  void UserSetText(std::string text) {
    const TForm* form = Form();
    const std::string before = text_;
    setText(std::move(text));
    if (Survives(form) && text_ != before) UserChanged();
  }

  // A refused value: the handler that judges the text found it impossible
  // (a "2" on the way to "2600", an empty width).  The edit keeps the typed
  // text, the binding shows it in red with the message as its hint, and what
  // the program holds stays as it was.  Any change of the text clears the
  // mark before OnChange runs, so the handler judges every text afresh.
  // The message is shown once when the user leaves the edit for another
  // edit or list (a button's command speaks for itself, see
  // TForm::RefusedEdit) and whenever a command that would use the value runs.
  bool Refused() const noexcept { return !refusal_.empty(); }
  const std::string& Refusal() const noexcept { return refusal_; }
  void Refuse(std::string message);  // an empty message clears the mark
  void Accept() { Refuse({}); }
  // Shows the refusal's message unless it was shown since the edit was
  // refused; true when the edit holds a refused value.
  bool TellRefusal();

 private:
  std::string text_;
  bool readOnly_ = false;
  int maxLength_ = 0;
  std::string refusal_;
  bool told_ = false;
};

// An edit for whole numbers with up and down arrows.
class TSpinEdit : public TEdit {
 public:
  TSpinEdit(TWinControl& parent, std::string name, int minValue = 0, int maxValue = 100, int value = 0);

  // The text as a number, clamped to MinValue..MaxValue (MinValue for a text
  // that is not a number); no clamping while MinValue = MaxValue.
  int Value() const;
  void setValue(int value);  // writes the (clamped) number as the text
  int MinValue() const noexcept { return min_; }
  int MaxValue() const noexcept { return max_; }
  void setRange(int minValue, int maxValue);
  int Increment() const noexcept { return increment_; }
  void setIncrement(int value) { increment_ = value; }

  void UserSpin(int steps) {
    const TForm* form = Form();
    const std::string before = Text();
    setValue(Value() + steps * increment_);
    if (Survives(form) && Text() != before) UserChanged();
  }

 private:
  int clamp(int v) const;
  int min_, max_;
  int increment_ = 1;
};

class TCheckBox : public TControl {
 public:
  TCheckBox(TWinControl& parent, std::string name, std::string caption = {}, bool checked = false);

  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string value);
  bool Checked() const noexcept { return checked_; }
  void setChecked(bool value);  // runs OnClick when the state changes

  void UserClick() override {
    const TForm* form = Form();
    setChecked(!checked_);
    if (Survives(form)) UserChanged();
  }

 private:
  std::string caption_;
  bool checked_;
};

// Radio buttons in the same parent exclude each other.
class TRadioButton : public TControl {
 public:
  TRadioButton(TWinControl& parent, std::string name, std::string caption = {}, bool checked = false);

  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string value);
  bool Checked() const noexcept { return checked_; }
  // Checking turns the siblings off and runs OnClick; unchecking runs nothing.
  void setChecked(bool value);

  void UserClick() override {
    const TForm* form = Form();
    const bool was = checked_;
    setChecked(true);
    if (Survives(form) && !was) UserChanged();
  }

 private:
  std::string caption_;
  bool checked_;
};

class TRadioGroup : public TControl {
 public:
  TRadioGroup(TWinControl& parent, std::string name, std::string caption = {},
              std::vector<std::string> items = {});

  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string value);
  TStrings& Items() noexcept { return items_; }
  const TStrings& Items() const noexcept { return items_; }
  int ItemIndex() const noexcept { return index_; }
  // Runs OnClick when an item becomes checked (not for -1 or the same item).
  void setItemIndex(int index);
  int Columns() const noexcept { return columns_; }
  void setColumns(int value);

  void UserSelect(int index) {
    const TForm* form = Form();
    const int was = index_;
    setItemIndex(index);
    if (Survives(form) && index_ != was) UserChanged();
  }

 private:
  std::string caption_;
  TStrings items_;
  int index_ = -1;
  int columns_ = 1;
};

enum class TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TControl {
 public:
  TComboBox(TWinControl& parent, std::string name, std::vector<std::string> items = {},
            TComboBoxStyle style = TComboBoxStyle::csDropDownList);

  TStrings& Items() noexcept { return items_; }
  const TStrings& Items() const noexcept { return items_; }
  int ItemIndex() const noexcept { return index_; }
  void setItemIndex(int index);  // no handler runs; the text follows the item
  const std::string& Text() const noexcept { return text_; }
  // Sets the text (no handler); the item index becomes that of an equal item or -1.
  void setText(std::string text);
  TComboBoxStyle Style() const noexcept { return style_; }
  void setStyle(TComboBoxStyle value);

  TNotifyEvent OnChange;

  // The user picked an item from the list / typed into the edit part.
  void UserSelect(int index);
  void UserSetText(std::string text);

 private:
  void listChanged(TStrings::ChangeKind kind, int index);
  TStrings items_;
  int index_ = -1;
  std::string text_;
  TComboBoxStyle style_;
};

class TSpeedButton : public TControl {
 public:
  TSpeedButton(TWinControl& parent, std::string name, std::string caption = {});

  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string value);
  bool Down() const noexcept { return down_; }
  // From code: no handler.  Down puts the others of the group up; up is refused
  // for the last down button of a group that does not allow all up.
  void setDown(bool value);
  int GroupIndex() const noexcept { return group_; }
  void setGroupIndex(int value);
  bool AllowAllUp() const noexcept { return allowAllUp_; }
  void setAllowAllUp(bool value);  // for the whole group
  bool Flat() const noexcept { return flat_; }
  void setFlat(bool value);

  // A click: the down state changes as the user's click would change it, then OnClick.
  void Click();
  // A button of a group (a toggle or one of a choice) whose state the click
  // changes is a value the user changed.
  void UserClick() override {
    const TForm* form = Form();
    const bool was = down_;
    Click();
    if (Survives(form) && group_ != 0 && down_ != was) UserChanged();
  }

 private:
  void putOthersUp();
  std::string caption_;
  bool down_ = false;
  int group_ = 0;
  bool allowAllUp_ = false;
  bool flat_ = false;
};

class TButton : public TControl {
 public:
  TButton(TWinControl& parent, std::string name, std::string caption = {});

  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string value);
  bool Default() const noexcept { return default_; }
  void setDefault(bool value);

  void Click() { Fire(OnClick, this); }
  void UserClick() override { Click(); }

 private:
  std::string caption_;
  bool default_ = false;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkClose, bkHelp };

// A button with a picture; the picture is the binding's business.
class TBitBtn : public TButton {
 public:
  TBitBtn(TWinControl& parent, std::string name, std::string caption = {},
          TBitBtnKind kind = TBitBtnKind::bkCustom);
  TBitBtnKind Kind() const noexcept { return kind_; }

 private:
  TBitBtnKind kind_;
};

class TLabel : public TControl {
 public:
  TLabel(TWinControl& parent, std::string name, std::string caption = {});
  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string value);

 private:
  std::string caption_;
};

class TPanel : public TWinControl {
 public:
  TPanel(TWinControl& parent, std::string name, std::string caption = {});
  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string value);

 private:
  std::string caption_;
};

// A framed box with a caption.
class TGroupBox : public TWinControl {
 public:
  TGroupBox(TWinControl& parent, std::string name, std::string caption = {});
  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string value);

 private:
  std::string caption_;
};

// A sunken frame or line (used as a drawn outline).
class TBevel : public TControl {
 public:
  TBevel(TWinControl& parent, std::string name) : TControl(parent, std::move(name)) {}
};

class TPageControl;

// One page of a page control; its parent is the page control.
class TTabSheet : public TWinControl {
 public:
  TTabSheet(TPageControl& pages, std::string name, std::string caption = {});
  ~TTabSheet() override;
  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string value);
  TPageControl& PageControl() const noexcept;
  int PageIndex() const;

 private:
  std::string caption_;
};

class TPageControl : public TWinControl {
 public:
  TPageControl(TWinControl& parent, std::string name);

  int PageCount() const noexcept { return static_cast<int>(Controls().size()); }
  TTabSheet& Pages(int index) const;
  TTabSheet* ActivePage() const noexcept { return active_; }
  int ActivePageIndex() const noexcept { return active_ ? active_->PageIndex() : -1; }
  void setActivePage(TTabSheet& page);  // from code: no handler
  void setActivePageIndex(int index);

  TNotifyEvent OnChange;  // the user turned to another page

  void UserSelectPage(int index);

 private:
  friend class TTabSheet;
  TTabSheet* active_ = nullptr;
};

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text.
class TMemo : public TControl {
 public:
  TMemo(TWinControl& parent, std::string name);

  TStrings& Lines() noexcept { return lines_; }
  const TStrings& Lines() const noexcept { return lines_; }
  std::string Text() const { return lines_.Text(); }
  void setText(const std::string& text);
  bool ReadOnly() const noexcept { return readOnly_; }
  void setReadOnly(bool value);
  TScrollStyle ScrollBars() const noexcept { return scroll_; }
  void setScrollBars(TScrollStyle value);
  bool WordWrap() const noexcept { return wordWrap_; }
  void setWordWrap(bool value);

  TNotifyEvent OnChange;  // any change of the lines, by code or by the user

  void UserSetText(const std::string& text) {
    const TForm* form = Form();
    const std::string before = Text();
    setText(text);
    if (Survives(form) && Text() != before) UserChanged();
  }

 private:
  TStrings lines_;
  bool readOnly_ = false;
  TScrollStyle scroll_ = TScrollStyle::ssNone;
  bool wordWrap_ = true;
  bool quiet_ = false;
};

// A memo that loads rich text: one line per paragraph.
class TRichEdit : public TMemo {
 public:
  TRichEdit(TWinControl& parent, std::string name) : TMemo(parent, std::move(name)) {}
  // Loads an RTF file (GBK text); throws platform::FileError.
  void LoadFromFile(const std::string& path);
};

class TImage : public TControl {
 public:
  TImage(TWinControl& parent, std::string name);

  platform::Picture& Picture() noexcept { return picture_; }
  const platform::Picture& Picture() const noexcept { return picture_; }
  // Loads a .bmp file into the picture; throws platform::FileError.
  void LoadFromFile(const std::string& path);
  bool Stretch() const noexcept { return stretch_; }
  void setStretch(bool value);

 private:
  platform::Picture picture_;
  bool stretch_ = false;
};

class TStatusBar : public TControl {
 public:
  TStatusBar(TWinControl& parent, std::string name);
  const std::string& SimpleText() const noexcept { return text_; }
  void setSimpleText(std::string value);

 private:
  std::string text_;
};

enum class TTrackBarOrientation { trHorizontal, trVertical };

class TTrackBar : public TControl {
 public:
  TTrackBar(TWinControl& parent, std::string name, int minValue = 0, int maxValue = 10);

  int Min() const noexcept { return min_; }
  int Max() const noexcept { return max_; }
  void setRange(int minValue, int maxValue);
  // The thumb; OnChange runs when it moves, by code or by the user.
  int Position() const noexcept { return position_; }
  void setPosition(int value);
  int SelStart() const noexcept { return selStart_; }
  int SelEnd() const noexcept { return selEnd_; }
  void setSelStart(int value);
  void setSelEnd(int value);
  TTrackBarOrientation Orientation() const noexcept { return orientation_; }
  void setOrientation(TTrackBarOrientation value);

  TNotifyEvent OnChange;

  void UserSetPosition(int value) {
    const TForm* form = Form();
    const int was = position_;
    setPosition(value);
    if (Survives(form) && position_ != was) UserChanged();
  }

 private:
  int min_, max_;
  int position_;
  int selStart_ = 0, selEnd_ = 0;
  TTrackBarOrientation orientation_ = TTrackBarOrientation::trHorizontal;
};

// ---------------------------------------------------------------------------
// Menus

class TMenuItem : public TComponent {
 public:
  // An item of the main menu's bar, or of another item's submenu.
  TMenuItem(TMainMenu& menu, std::string name, std::string caption = {});
  TMenuItem(TMenuItem& parent, std::string name, std::string caption = {});
  ~TMenuItem() override;

  const std::string& Caption() const noexcept { return caption_; }  // "-": a separator
  void setCaption(std::string value);
  bool Checked() const noexcept { return checked_; }
  // From code: no handler; a radio item that becomes checked unchecks the radio
  // items of its GroupIndex among its siblings.
  void setChecked(bool value);
  bool RadioItem() const noexcept { return radio_; }
  void setRadioItem(bool value);
  int GroupIndex() const noexcept { return group_; }
  void setGroupIndex(int value);
  bool Enabled() const noexcept { return enabled_; }
  void setEnabled(bool value);
  bool Visible() const noexcept { return visible_; }
  void setVisible(bool value);
  const std::string& Hint() const noexcept { return hint_; }
  void setHint(std::string value);
  // A key combination such as "Ctrl+D" or "Alt+X"; empty for none.
  const std::string& ShortCut() const noexcept { return shortcut_; }
  void setShortCut(std::string value);

  const std::vector<TMenuItem*>& Items() const noexcept { return items_; }
  TMenuItem* ParentItem() const noexcept { return parentItem_; }
  TMainMenu& Menu() const noexcept { return *menu_; }

  TNotifyEvent OnClick;
  void Click();  // runs OnClick through the dispatcher
  void UserClick() { Click(); }

 private:
  std::vector<TMenuItem*>& siblings() const;
  TMainMenu* menu_;
  TMenuItem* parentItem_ = nullptr;
  std::vector<TMenuItem*> items_;
  std::string caption_, hint_, shortcut_;
  bool checked_ = false, radio_ = false, enabled_ = true, visible_ = true;
  int group_ = 0;
};

// The form's menu bar.
class TMainMenu : public TComponent {
 public:
  TMainMenu(TForm& form, std::string name);
  ~TMainMenu() override;
  const std::vector<TMenuItem*>& Items() const noexcept { return items_; }
  TForm& Form() const noexcept { return *form_; }
  TMenuItem* FindItem(const std::string& name) const;  // depth-first by name

 private:
  friend class TMenuItem;
  TForm* form_;
  std::vector<TMenuItem*> items_;
};

// ---------------------------------------------------------------------------
// Forms

enum class TPosition { poDesigned, poScreenCenter };

class TForm : public TWinControl {
 public:
  explicit TForm(std::string name);
  ~TForm() override;

  const std::string& Caption() const noexcept { return caption_; }
  void setCaption(std::string value);

  // Window size.  Setting the client size fixes it (the content outside is
  // clipped, as for a collapsed window); otherwise the window takes the size
  // its layout needs.
  int ClientWidth() const noexcept { return clientWidth_; }
  int ClientHeight() const noexcept { return clientHeight_; }
  void setClientWidth(int value);
  void setClientHeight(int value);
  bool HasClientSize() const noexcept { return clientWidth_ > 0 || clientHeight_ > 0; }
  TPosition Position() const noexcept { return position_; }
  void setPosition(TPosition value);
  // Window position on the screen; negative: left to the window system.
  void setScreenPos(int left, int top);
  int ScreenLeft() const noexcept { return screenLeft_; }
  int ScreenTop() const noexcept { return screenTop_; }
  bool StayOnTop() const noexcept { return stayOnTop_; }
  void setStayOnTop(bool value);
  bool KeyPreview() const noexcept { return keyPreview_; }
  void setKeyPreview(bool value) { keyPreview_ = value; }
  bool ShowHint() const noexcept { return showHint_; }
  void setShowHint(bool value);
  // Content larger than the client area (a picture taller than the window)
  // scrolls instead of being clipped.
  bool AutoScroll() const noexcept { return autoScroll_; }
  void setAutoScroll(bool value) {
    autoScroll_ = value;
    Changed();
  }

  TMainMenu* Menu() const noexcept { return menu_; }
  TControl* ActiveControl() const noexcept { return activeControl_; }
  TControl* FindControl(const std::string& name) const { return FindChild(name); }
  // A control or menu item by name; nullptr when absent.
  TComponent* FindComponent(const std::string& name) const;
  // The first edit in reading order that holds a refused value and that the
  // user can reach to mend it (it and its parents visible and enabled);
  // nullptr when there is none.
  TEdit* RefusedEdit() const;

  void setVisible(bool value) override;
  // Shows the form (OnShow when it was hidden) and makes it the active form.
  void Show();
  // Hides the form (OnDeactivate when it was active).
  void Hide();
  // Runs OnClose (default action: hide); closing the main form ends the program.
  void Close();
  bool Active() const noexcept;

  TNotifyEvent OnCreate;  // run by CreateForm after construction
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  // The user changed the value of one of the form's controls (Sender), after
  // the control's own handler; changes made by code are not told.
  TNotifyEvent OnUserChange;

  // The user's actions (called by the binding and by tests).
  void UserActivate();
  void UserClose() { Close(); }
  void UserFocus(TControl* control);  // focus moved to this control (or none)
  // A key typed in `control` (nullptr: the form itself).  With KeyPreview the
  // form's OnKeyPress sees it first.  Returns false when a handler swallowed it.
  bool UserKeyPress(TControl* control, char32_t key);
  bool UserKeyUp(TControl* control, int key, TShiftState shift = 0);

 private:
  friend class TControl;
  friend class TMainMenu;
  void setActiveControl(TControl* control, bool notifyHost);
  void forgetControl(TControl* control);

  std::string caption_;
  int clientWidth_ = 0, clientHeight_ = 0;
  int screenLeft_ = -1, screenTop_ = -1;
  TPosition position_ = TPosition::poDesigned;
  bool stayOnTop_ = false, keyPreview_ = false, showHint_ = true;
  bool autoScroll_ = false;
  TMainMenu* menu_ = nullptr;
  TControl* activeControl_ = nullptr;
};

// Constructs a form and runs its OnCreate through the dispatcher, so a failing
// creation step shows its message and leaves the form in place.
template <class T, class... A>
std::unique_ptr<T> CreateForm(A&&... args) {
  auto form = std::make_unique<T>(std::forward<A>(args)...);
  if (form->OnCreate) {
    T* f = form.get();
    Dispatch([f] { f->OnCreate(f); });
  }
  return form;
}

// Every form that exists, in order of creation.
const std::vector<TForm*>& Forms();
TForm* ActiveForm() noexcept;

// The program as a whole.
class TApplication {
 public:
  const std::string& Title() const noexcept { return title_; }
  void setTitle(std::string value) { title_ = std::move(value); }
  TForm* MainForm() const noexcept { return mainForm_; }
  void setMainForm(TForm* form) { mainForm_ = form; }
  bool Terminated() const noexcept { return terminated_; }
  // Ends the program: the host leaves its event loop.
  void Terminate();
  void resetTerminated() { terminated_ = false; }

 private:
  std::string title_ = "Quvane";
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};
TApplication& Application();

}  // namespace platform
