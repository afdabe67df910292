/*
 * Sets up the Qt side of the program and takes it down again. The constructor needs a QApplication
 * before anything else, then sets font and texts and installs the form host, dialogs, canvas and
 * printer, keeping the previous host and dialogs for the destructor to put back. CreateForms
 * relies on that host and fills forms_, which Run then shows before entering the event loop.
 */
#include "platform/qt/QtApplication.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPrinter.h"

namespace platform::qt {

// The first installed family in the list wins; with none of them the font stays as it is.
void UseChineseFont() {
  const QStringList families = QFontDatabase::families();
  for (const char* name : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans SC", "AR PL UMing CN"}) {
    if (families.contains(QString::fromUtf8(name))) {
      QFont font(QString::fromUtf8(name));
      font.setPointSize(10);
      QApplication::setFont(font);
      return;
    }
  }
}

void UseChineseQtTexts() {
  QCoreApplication* app = QCoreApplication::instance();
  // The translator is a named child of the application, so finding it means the texts are already
  // loaded.
  if (!app || app->findChild<QTranslator*>(QStringLiteral("QuvaneQtTexts"))) return;
  auto* translator = new QTranslator(app);
  translator->setObjectName(QStringLiteral("QuvaneQtTexts"));
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

QtApplication::QtApplication(int& argc, char** argv) {
  if (!QCoreApplication::instance()) ownApp_ = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(Application().Title()));
  UseChineseFont();
  UseChineseQtTexts();
  host_ = std::make_unique<QtFormHost>();
  previousHost_ = InstallFormHost(host_.get());
  previousDialogs_ = InstallDialogProvider(std::make_unique<QtDialogProvider>());
  InstallCanvasFactory();
  InstallQtPrinter();
  Application().resetTerminated();
}

QtApplication::~QtApplication() {
  while (!forms_.empty()) forms_.pop_back();
  InstallDialogProvider(std::move(previousDialogs_));
  InstallFormHost(previousHost_);
  host_.reset();
  // formDestroyed only queues the deletion of a window; it is carried out here, while the
  // QApplication still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtApplication::CreateForms(const std::vector<FormFactory>& factories) {
  for (const FormFactory& make : factories) {
    std::unique_ptr<TForm> form;
    Dispatch([&] { form = make(); });
    if (!form) continue;
    // If the first factory yields no form, the next one that does supplies the main form.
    if (!Application().MainForm()) Application().setMainForm(form.get());
    forms_.push_back(std::move(form));
  }
}

int QtApplication::Run() {
  TForm* main = Application().MainForm();
  if (!main) return 0;
  main->Show();
  for (const auto& form : forms_)
    if (form.get() != main && form->Visible()) form->Show();
  // Showing a form may already have ended the program, and an exit asked for before exec() would
  // not stop the loop.
  if (Application().Terminated()) return 0;
  return QApplication::exec();
}

}  // namespace platform::qt
