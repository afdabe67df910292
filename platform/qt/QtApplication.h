#pragma once
// The application object of the Qt program: installs the Qt providers (form
// windows, dialogs, canvas, printer), creates the program's forms once, in the
// order given, and runs the Qt event loop until the main form closes.
//
//   platform::qt::QtApplication app(argc, argv);
//   app.CreateForms({[] { return platform::CreateForm<TFormMain>(); }, ...});
//   return app.Run();

#include <QApplication>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/qt/QtForms.h"

namespace platform::qt {

class QtApplication {
 public:
  // Uses the running QApplication if there is one (tests), else creates it.
  QtApplication(int& argc, char** argv);
  ~QtApplication();  // frees the forms (last created first), then the providers
  QtApplication(const QtApplication&) = delete;
  QtApplication& operator=(const QtApplication&) = delete;

  // A factory creates one form (with CreateForm, so its OnCreate runs) and may
  // store it in the program's window global.  The forms are created in the
  // given order and live until the application object ends; the first is the
  // main form.  A factory whose form fails to construct shows the message of
  // the failure and leaves that form out.
  using FormFactory = std::function<std::unique_ptr<TForm>()>;
  void CreateForms(const std::vector<FormFactory>& factories);

  // Shows the main form, brings the other forms that are visible to the
  // front, and runs the event loop until the main form closes.  Returns the
  // loop's exit code.
  int Run();

  QtFormHost& Host() { return *host_; }
  const std::vector<std::unique_ptr<TForm>>& Forms() const { return forms_; }

 private:
  std::unique_ptr<QApplication> ownApp_;
  std::unique_ptr<QtFormHost> host_;
  FormHost* previousHost_ = nullptr;
  std::unique_ptr<DialogProvider> previousDialogs_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

// The CJK font the windows use (WenQuanYi Micro Hei where installed).
void UseChineseFont();

// Qt's own windows (the printer set-up and file dialogs, standard buttons) in
// Chinese, from Qt's zh_CN catalogue where it is installed; without it they
// stay in English.  Installed once per application object.
void UseChineseQtTexts();

}  // namespace platform::qt
