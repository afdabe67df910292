#include "platform/qt/QtPrinter.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/WorkDir.h"

namespace platform::qt {

namespace {

// The installed CJK face that stands in for the drawings' Windows faces.
QString PrintFace(const std::string& face) {
  const QString name = QString::fromStdString(face);
  const QStringList families = QFontDatabase::families();
  if (!name.isEmpty() && families.contains(name) && name.toLatin1() == name.toUtf8()) return name;
  for (const char* cjk : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Serif CJK SC", "Source Han Sans SC",
                          "Droid Sans Fallback"})
    if (families.contains(QString::fromUtf8(cjk))) return QString::fromUtf8(cjk);
  return name;
}

// A font whose text cell is f.height pixels high, stretched to the character
// width asked for (a Latin character of these faces is half a cell wide).
QFont PrintFont(const Font& f) {
  QFont q(PrintFace(f.face));
  q.setWeight(f.weight >= 550 ? QFont::Bold : QFont::Normal);
  const int h = std::max(1, std::abs(f.height));
  q.setPixelSize(h);
  const double lineH = QFontMetricsF(q).height();
  if (lineH > 0 && std::abs(lineH - h) > 0.5)
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(double(h) * h / lineH))));
  if (f.width > 0) q.setStretch(std::clamp(static_cast<int>(std::lround(200.0 * f.width / h)), 1, 4000));
  return q;
}

}  // namespace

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
  QPen pen(QColor(color_.r, color_.g, color_.b));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // A width in printer pixels; 0 and 1 are the thinnest line, one pixel.
  pen.setWidthF(std::max(1, width_px_));
  // As on the screen, a styled line wider than a pixel is drawn solid.
  const bool thin = width_px_ <= 1;
  auto dashes = [&](QVector<qreal> pattern) {
    if (thin) {
      pen.setCapStyle(Qt::FlatCap);
      pen.setDashPattern(pattern);
    }
  };
  switch (style_) {
    case PenStyle::Solid:
    case PenStyle::InsideFrame: break;
    case PenStyle::Dash: dashes({18, 6}); break;
    case PenStyle::Dot: dashes({3, 3}); break;
    case PenStyle::DashDot: dashes({9, 6, 3, 6}); break;
    case PenStyle::DashDotDot: dashes({9, 3, 3, 3, 3, 3}); break;
    case PenStyle::Clear: pen.setStyle(Qt::NoPen); break;
  }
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
  // From the ray through (x3, y3) to the ray through (x4, y4),
  // counter-clockwise on the page (y down), as Qt measures its angles.
  const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  const double a1 = std::atan2(-(y3 - cy), x3 - cx) * 180 / M_PI;
  const double a2 = std::atan2(-(y4 - cy), x4 - cx) * 180 / M_PI;
  double span = a2 - a1;
  while (span <= 0) span += 360;
  painter_->drawArc(QRectF(x1, y1, x2 - x1, y2 - y1), static_cast<int>(std::lround(a1 * 16)),
                    static_cast<int>(std::lround(span * 16)));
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
  qfont_ = PrintFont(f);
  if (Active()) painter_->setFont(qfont_);
}

void QtPrinterCanvas::TextOut(int x, int y, const std::string& text) {
  if (!Active()) return;
  painter_->save();
  painter_->setPen(Qt::black);
  painter_->translate(x, y);
  if (font_.escapement != 0) painter_->rotate(-font_.escapement / 10.0);
  painter_->drawText(QPointF(0, QFontMetricsF(qfont_).ascent()), QString::fromStdString(text));
  painter_->restore();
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

void QtPrinter::BeginDoc(const PrintRequest& request) {
  if (Printing()) EndDoc();

  QPrinter* target = &native_;
  pdfFile_.clear();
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
    const double w = request.sheetWidthMm, h = request.sheetHeightMm;
    const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    pdf_->setPageLayout(QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    target = pdf_.get();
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
    MessageDlg("没有设置打印机，图纸已输出到PDF文件：\r" + pdfFile_, MsgKind::Information, MsgButtons::OK);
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
