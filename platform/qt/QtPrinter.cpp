#include "platform/qt/QtPrinter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/WorkDir.h"

namespace platform::qt {

// ---------------------------------------------------------------- canvas

void QtPrinterCanvas::Attach(QPainter* painter, int width, int height, int dpi) {
  width_ = width;
  height_ = height;
  dpi_ = dpi > 0 ? dpi : 300;
  if (painter && painter->isActive()) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setBrush(Qt::NoBrush);
  }
  setPainter(painter);
}

void QtPrinterCanvas::ApplyPen(QPainter& painter) {
  QPen pen = MakeQPen(CurrentPenColor(), CurrentPenWidth(), CurrentPenStyle());
  // The painter is scaled to the device: the thinnest line is one pixel of
  // the requested resolution, not a hairline of the device.
  const double width = std::max(1, CurrentPenWidth());
  pen.setWidthF(width);
  // On paper every width keeps its dashes (the screen's thin-pen rule is the
  // screen's): the screen's patterns at three pixels a millimetre, in paper
  // millimetres whatever the pen, which Qt counts in pen widths.
  QVector<qreal> mm;
  switch (CurrentPenStyle()) {
    case PenStyle::Dash: mm = {6, 2}; break;
    case PenStyle::Dot: mm = {1, 1}; break;
    case PenStyle::DashDot: mm = {3, 2, 1, 2}; break;
    case PenStyle::DashDotDot: mm = {3, 1, 1, 1, 1, 1}; break;
    default: break;
  }
  if (!mm.isEmpty()) {
    for (qreal& m : mm) m *= dpi_ / 25.4 / width;
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(mm);
  }
  // The mode is left alone: on paper both modes draw a dark pen as it is
  // (see the header), so the painter always composes normally.
  painter.setPen(pen);
}

void QtPrinterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  QPainter* painter = Painting();
  if (!painter || CurrentPenStyle() == PenStyle::Clear) return;
  painter->drawEllipse(EllipseBox(x1, y1, x2, y2));  // no fill: the white brush leaves the paper as it is
}

QFont QtPrinterCanvas::SurfaceFont(const Font& f) const {
  QFont q = MakeQFont(f);
  // Printed glyphs are outlines: smooth them, whatever the screen does.
  q.setStyleStrategy(QFont::PreferAntialias);
  return q;
}

double QtPrinterCanvas::Ascent() const { return QFontMetricsF(CurrentQFont()).ascent(); }

int QtPrinterCanvas::TextWidth(const std::string& text) {
  const QFontMetricsF metrics(CurrentQFont());
  return static_cast<int>(std::lround(metrics.horizontalAdvance(QString::fromStdString(text))));
}

int QtPrinterCanvas::TextHeight(const std::string&) {
  return static_cast<int>(std::lround(QFontMetricsF(CurrentQFont()).height()));
}

void QtPrinterCanvas::Whiten() {
  if (QPainter* painter = Painting()) painter->fillRect(QRectF(0, 0, width_, height_), Qt::white);
}

// ---------------------------------------------------------------- printer

QtPrinter::QtPrinter(bool usePrinters) : usePrinters_(usePrinters) {}

QtPrinter::~QtPrinter() {
  // A page begun is printed, not dropped.
  if (Printing()) {
    canvas_.Detach();
    const bool ok = painter_.end();
    try {
      FinishPdf(ok);
    } catch (const FileError&) {
      // Too late to tell anyone; the temporary is gone and the old file kept.
    }
  }
}

bool QtPrinter::PrinterSetUp() const {
  if (!usePrinters_) return false;
  return setUp_ || !QPrinterInfo::defaultPrinterName().isEmpty();
}

bool QtPrinter::Setup() {
  QPrintDialog dialog(&native_);
  dialog.setWindowTitle(QStringLiteral("打印机调整"));
  if (dialog.exec() != QDialog::Accepted) return false;
  setUp_ = true;
  return true;
}

namespace {

// A PDF page of exactly the sheet's size, without margins.
void FitPageToSheet(QPrinter& printer, const PrintRequest& request) {
  const double w = request.sheetWidthMm, h = request.sheetHeightMm;
  const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
  printer.setPageLayout(QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

}  // namespace

void QtPrinter::BeginDoc(const PrintRequest& request) {
  if (Printing()) EndDoc();

  QPrinter* target = &native_;
  pdfFile_.clear();
  chosenFile_ = false;
  if (!PrinterSetUp()) {
    // No printer: the page becomes a PDF file of the sheet's size.
    for (int n = 1;; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "print-%03d.pdf", n);
      std::string path = DataPath(name);
      std::error_code ec;
      if (!std::filesystem::exists(path, ec)) {
        pdfFile_ = path;
        break;
      }
    }
    pdf_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf_->setOutputFormat(QPrinter::PdfFormat);
    pdf_->setResolution(request.dpi);
    FitPageToSheet(*pdf_, request);
    target = pdf_.get();
  } else if (native_.outputFormat() == QPrinter::PdfFormat) {
    // The user chose to print into a file: like our own PDF it takes the
    // sheet's size, or a sheet larger than the dialog's paper would be cut.
    FitPageToSheet(native_, request);
    pdfFile_ = native_.outputFileName().toStdString();
    chosenFile_ = true;
  }
  if (!pdfFile_.empty()) {
    // Qt writes the page into the temporary, which FinishPdf puts in place.
    try {
      pdfOut_ = std::make_unique<FileReplacement>(pdfFile_);
      pdfOut_->Close();
    } catch (const FileError&) {
      pdf_.reset();
      throw;
    }
    // A temporary's name does not end in .pdf: the format stays PDF.
    target->setOutputFileName(QString::fromStdString(pdfOut_->temporary()));
  }
  target->setFullPage(true);
  target->setDocName(QString::fromStdString(request.title));

  if (!painter_.begin(target)) {
    const std::string where = pdfFile_.empty() ? target->printerName().toStdString() : pdfFile_;
    FinishPdf(false);
    pdf_.reset();
    throw FileError(FileErrorKind::WriteFailed, where, "打印作业无法开始");
  }
  // Work in pixels of the requested resolution whatever the device's own.
  const double sx = target->logicalDpiX() / double(request.dpi);
  const double sy = target->logicalDpiY() / double(request.dpi);
  painter_.scale(sx, sy);
  pageWidth_ = static_cast<int>(std::lround(target->width() / sx));
  pageHeight_ = static_cast<int>(std::lround(target->height() / sy));
  canvas_.Attach(&painter_, pageWidth_, pageHeight_, request.dpi);
}

void QtPrinter::EndDoc() {
  if (!Printing()) return;
  canvas_.Detach();
  const bool ok = painter_.end();
  pdf_.reset();
  if (!pdfFile_.empty()) {
    FinishPdf(ok);
    if (!ok) throw FileError(FileErrorKind::WriteFailed, pdfFile_);
    // The full path: the user may not know which folder the program works in.
    std::error_code ec;
    std::filesystem::path shown = std::filesystem::absolute(pdfFile_, ec);
    if (ec) shown = pdfFile_;
    MessageDlg((chosenFile_ ? "图纸已输出到PDF文件：\r" : "没有设置打印机，图纸已输出到PDF文件：\r") + shown.string(),
               MsgKind::Information, MsgButtons::OK);
  }
}

void QtPrinter::Abort() {
  if (!Printing()) return;
  canvas_.Detach();
  (pdf_ ? pdf_.get() : &native_)->abort();
  painter_.end();
  pdf_.reset();
  FinishPdf(false);
}

void QtPrinter::FinishPdf(bool written) {
  if (chosenFile_) native_.setOutputFileName(QString::fromStdString(pdfFile_));
  std::unique_ptr<FileReplacement> out = std::move(pdfOut_);
  if (out && written) out->Commit();  // else dropping it removes the temporary
}

void InstallQtPrinter() {
  InstallPrinter(std::make_unique<QtPrinter>());
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QObject::connect(app, &QCoreApplication::aboutToQuit, [] {
      try {
        ThePrinter().EndDoc();
      } catch (const std::exception& e) {
        ShowMessage(e.what());
      }
      InstallPrinter(nullptr);
    });
  }
}

}  // namespace platform::qt
