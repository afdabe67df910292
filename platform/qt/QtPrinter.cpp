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
#include "platform/qt/QtCanvas.h"

namespace platform::qt {

// ---------------------------------------------------------------- canvas

void QtPrinterCanvas::Attach(QPainter* painter, int width, int height) {
  painter_ = painter;
  width_ = width;
  height_ = height;
  if (Active()) {
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->setBrush(Qt::NoBrush);
    ApplyPen();
    setFont(font_);
  }
}

void QtPrinterCanvas::ApplyPen() {
  if (!Active()) return;
  QPen pen = MakeQPen(color_, width_px_, style_);
  // The painter is scaled to the device: the thinnest line is one pixel of
  // the requested resolution, not a hairline of the device.
  pen.setWidthF(std::max(1, width_px_));
  painter_->setPen(pen);
}

void QtPrinterCanvas::setPenColor(Color c) {
  color_ = c;
  ApplyPen();
}
void QtPrinterCanvas::setPenWidth(int w) {
  width_px_ = std::max(0, w);
  ApplyPen();
}
void QtPrinterCanvas::setPenStyle(PenStyle s) {
  style_ = s;
  ApplyPen();
}
// The mode is kept for the caller; on paper both modes draw a dark pen as it
// is (see the header), so the painter always composes normally.
void QtPrinterCanvas::setPenMode(PenMode m) { mode_ = m; }

void QtPrinterCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void QtPrinterCanvas::LineTo(int x, int y) {
  if (Active() && style_ != PenStyle::Clear) painter_->drawLine(QPointF(x_, y_), QPointF(x, y));
  x_ = x;
  y_ = y;
}

void QtPrinterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!Active() || style_ == PenStyle::Clear) return;
  PaintArc(*painter_, x1, y1, x2, y2, x3, y3, x4, y4);
}

void QtPrinterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!Active() || style_ == PenStyle::Clear) return;
  QRectF box(x1, y1, x2 - x1, y2 - y1);
  if (style_ == PenStyle::InsideFrame && width_px_ > 1) {
    const double in = width_px_ / 2.0;
    box.adjust(in, in, -in, -in);
  }
  painter_->drawEllipse(box);  // no fill: the white brush leaves the paper as it is
}

void QtPrinterCanvas::setFont(const Font& f) {
  font_ = f;
  qfont_ = MakeQFont(f);
  // Printed glyphs are outlines: smooth them, whatever the screen does.
  qfont_.setStyleStrategy(QFont::PreferAntialias);
  if (Active()) painter_->setFont(qfont_);
}

void QtPrinterCanvas::TextOut(int x, int y, const std::string& text) {
  if (Active()) PaintText(*painter_, x, y, font_.escapement, QFontMetricsF(qfont_).ascent(), text);
}

int QtPrinterCanvas::TextWidth(const std::string& text) {
  return static_cast<int>(std::lround(QFontMetricsF(qfont_).horizontalAdvance(QString::fromStdString(text))));
}

int QtPrinterCanvas::TextHeight(const std::string&) {
  return static_cast<int>(std::lround(QFontMetricsF(qfont_).height()));
}

void QtPrinterCanvas::Whiten() {
  if (Active()) painter_->fillRect(QRectF(0, 0, width_, height_), Qt::white);
}

// ---------------------------------------------------------------- printer

QtPrinter::QtPrinter(bool usePrinters) : usePrinters_(usePrinters) {}

QtPrinter::~QtPrinter() {
  // A page begun is printed, not dropped.
  if (Printing()) {
    canvas_.Detach();
    painter_.end();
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
    pdf_->setOutputFileName(QString::fromStdString(pdfFile_));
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
  target->setFullPage(true);
  target->setDocName(QString::fromStdString(request.title));

  if (!painter_.begin(target)) {
    const std::string where = pdfFile_.empty() ? target->printerName().toStdString() : pdfFile_;
    pdf_.reset();
    throw FileError(FileErrorKind::WriteFailed, where, "打印作业无法开始");
  }
  // Work in pixels of the requested resolution whatever the device's own.
  const double sx = target->logicalDpiX() / double(request.dpi);
  const double sy = target->logicalDpiY() / double(request.dpi);
  painter_.scale(sx, sy);
  pageWidth_ = static_cast<int>(std::lround(target->width() / sx));
  pageHeight_ = static_cast<int>(std::lround(target->height() / sy));
  canvas_.Attach(&painter_, pageWidth_, pageHeight_);
}

void QtPrinter::EndDoc() {
  if (!Printing()) return;
  canvas_.Detach();
  const bool ok = painter_.end();
  pdf_.reset();
  if (!pdfFile_.empty()) {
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
  if (!pdfFile_.empty()) {
    std::error_code ec;
    std::filesystem::remove(pdfFile_, ec);
  }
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
