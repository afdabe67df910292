#pragma once
// The Qt binding of the control model: every form becomes a real Qt Widgets
// window when it is first shown, and loses it when the form is destroyed.
//
// Each control becomes the matching widget and carries the control's name as
// its objectName (a radio group's buttons are "<name>_<item>", a menu item is
// a QAction of that name).  The user's actions on a widget are passed to the
// control's User...() operation, so the model runs its event rules and
// handlers; every change of the model is written back into its widget with the
// widget's signals blocked, so nothing echoes back.  A container lays out its
// children in declaration order with its TLayout; fixed bounds are used only
// where the model gives them.
//
// What a control class becomes, and how its actions and properties travel, is
// its binder: one entry of a table in QtForms.cpp.

#include <QObject>
#include <QPointer>
#include <unordered_map>
#include <vector>

#include "platform/Forms.h"

class QAction;
class QWidget;

namespace platform::qt {

class QtFormHost final : public QObject, public FormHost {
 public:
  // Needs a QApplication.  Install it with InstallFormHost(&host).
  QtFormHost();
  ~QtFormHost() override;

  // The window of a form (nullptr before its first showing), the widget of a
  // control, the action of a menu item.
  QWidget* window(const TForm& form) const;
  QWidget* widget(const TComponent& control) const;
  QAction* action(const TMenuItem& item) const;

  // FormHost
  void formShown(TForm& form) override;
  void formHidden(TForm& form) override;
  void formDestroyed(TForm& form) override;
  void componentChanged(TComponent& component) override;
  void componentDestroyed(TComponent& component) override;
  void focusRequested(TControl& control) override;
  void mainFormClosed() override;
  void screenSize(int& width, int& height) override;

  // Called by the windows.
  void userClose(TForm& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Builder;
  friend class Builder;
  struct Binder;
  // The binders of the control classes, and the one for a control's class.
  static const std::vector<Binder>& Binders();
  static const Binder& BinderFor(const TControl& control);
  // The binder a component's widget was made with; nullptr for a menu item
  // or a component without a widget.
  const Binder* boundBinder(const TComponent* component) const;

  QWidget* buildWindow(TForm& form);
  // Writes the model's state into the component's widget (or action).
  void sync(TComponent& component);
  void syncForm(TForm& form);
  // The properties every control has.
  void showCommon(const TControl& control, QWidget& w, unsigned traits) const;
  static void ShowMenuItem(const TMenuItem& item, QAction& action);
  bool alive(const TComponent* c) const { return bound_.count(c) != 0; }
  // Runs a user action on a control, then shows the control's state again
  // (the model may have refused the change, or a handler changed it back).
  template <class F>
  void user(TComponent* c, F&& action);
  TControl* controlAt(QObject* object) const;  // the control of a widget or its nearest bound parent
  bool keyEvent(QObject* watched, QEvent* event);
  bool mouseEvent(QObject* watched, QEvent* event);
  // Mouse events come through a filter on each bound widget; keys and
  // activation through the application's filter (this object), so no event
  // is seen twice.
  QObject* widgetFilter_ = nullptr;
  void bind(TComponent& c, QObject* object, const Binder* binder);

  struct Binding {
    QPointer<QObject> object;
    const Binder* binder = nullptr;  // nullptr: a menu item's action
  };
  std::unordered_map<const TComponent*, Binding> bound_;
  std::unordered_map<const QObject*, TComponent*> modelOf_;
  std::unordered_map<const TForm*, QPointer<QWidget>> windows_;
  bool syncing_ = false;
  const QObject* afterDblClick_ = nullptr;  // the widget whose next release ends a double click
};

}  // namespace platform::qt
