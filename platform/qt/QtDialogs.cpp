/*
 * Answers the program's requests for messages, file names and printer set-up with modal Qt
 * dialogs. Each request is turned into the settings of a dialog built for that one call, and the
 * user's choice is turned back into the platform's result type. No state is kept between calls.
 * Filter texts pass through NameFilters on the way in, and the position in that list gives the
 * filter index on the way out.
 */
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/qt/QtText.h"

namespace platform::qt {
namespace {

QString TitleOf(const std::string& title) { return Q(title.empty() ? Application().Title() : title); }

}  // namespace

MsgResult QtDialogProvider::message(const MessageRequest& r) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(TitleOf(r.title));
  box.setText(Lines(r.text));
  switch (r.kind) {
    case MsgKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case MsgKind::Information: box.setIcon(QMessageBox::Information); break;
    case MsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    case MsgKind::Error: box.setIcon(QMessageBox::Critical); break;
  }
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* yes = nullptr;
  switch (r.buttons) {
    case MsgButtons::OK: ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole); break;
    case MsgButtons::OKCancel:
      ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
      cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
      break;
    case MsgButtons::YesNo:
      yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
      // The No button is kept in cancel, so Escape answers No.
      cancel = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
      break;
  }
  // A box with Yes and No has no ok button, so Yes becomes the default there.
  box.setDefaultButton(ok ? ok : yes);
  if (cancel) box.setEscapeButton(cancel);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  switch (r.buttons) {
    case MsgButtons::OK: return MsgResult::OK;
    // Only a click on the accepting button counts as consent; any other way out of the box gives
    // Cancel, or No below.
    case MsgButtons::OKCancel: return clicked == ok ? MsgResult::OK : MsgResult::Cancel;
    case MsgButtons::YesNo: return clicked == yes ? MsgResult::Yes : MsgResult::No;
  }
  return MsgResult::OK;
}

// Qt separates patterns by blanks, not semicolons: the description "Text" with "*.txt;*.dat"
// becomes "Text (*.txt *.dat)".
QStringList NameFilters(const std::string& filter) {
  QStringList filters;
  for (const auto& [description, patterns] : ParseFilter(filter)) {
    QString p = Q(patterns);
    p.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << Q(description) + QStringLiteral(" (") + p + QLatin1Char(')');
  }
  return filters;
}

std::optional<FileDialogResult> QtDialogProvider::fileDialog(const FileDialogRequest& r) {
  const bool save = r.kind == FileDialogRequest::Kind::Save;
  QFileDialog dialog(QApplication::activeWindow(), Q(r.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save || !r.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!r.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters = NameFilters(r.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, so 2 selects filters[1]. An index outside the list leaves the
    // dialog's own choice.
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dialog.selectNameFilter(filters[r.filterIndex - 1]);
  }
  if (!r.defaultExt.empty()) dialog.setDefaultSuffix(Q(r.defaultExt));
  QFileInfo proposed(Q(r.fileName));
  // The requested folder comes first, then the folder part of the proposed name, then the current
  // directory. QFileInfo gives "." as the path of a bare name such as "a.dlg", which therefore
  // does not count as a folder.
  QString dir = !r.initialDir.empty() ? Q(r.initialDir)
                : (!r.fileName.empty() && proposed.path() != QStringLiteral(".")) ? proposed.path()
                                                                                  : QDir::currentPath();
  dialog.setDirectory(dir);
  if (!r.fileName.empty()) dialog.selectFile(proposed.fileName());
  // Repeats only when the user declines to create a missing file; the same dialog then opens again
  // with its settings. Cancelling returns nullopt.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().first();
    if (r.createPrompt && !QFileInfo::exists(chosen)) {
      auto answer = QMessageBox::question(&dialog, Q(r.title),
                                          QStringLiteral("%1\n文件不存在，要创建它吗？").arg(QFileInfo(chosen).fileName()));
      if (answer != QMessageBox::Yes) continue;  // back to the dialog
    }
    FileDialogResult result;
    result.fileName = chosen.toStdString();
    int index = filters.indexOf(dialog.selectedNameFilter());
    // Back to counting from 1; a filter not found in the list (-1) returns the index that was
    // asked for.
    result.filterIndex = index >= 0 ? index + 1 : r.filterIndex;
    return result;
  }
}

bool QtDialogProvider::printerSetup() { return ThePrinter().Setup(); }

}  // namespace platform::qt
