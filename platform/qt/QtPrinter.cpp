#include "platform/qt/QtPrinter.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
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

// ---------------------------------------------------------------- PDF sink

// What the PDF writer writes, into the temporary's stream: the bytes it took
// are counted, and a write that fell short is remembered (the writer is told
// all went well, so that it finishes its page as usual and the job's end
// decides).
class PdfSink : public QIODevice {
 public:
  explicit PdfSink(std::FILE* file) : file_(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

  bool isSequential() const override { return true; }
  qint64 written() const { return written_; }
  bool failed() const { return failed_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (!failed_) {
      const std::size_t n = std::fwrite(data, 1, static_cast<std::size_t>(size), file_);
      written_ += static_cast<qint64>(n);
      if (n != static_cast<std::size_t>(size)) failed_ = true;
    }
    return size;
  }

 private:
  std::FILE* file_;
  qint64 written_ = 0;
  bool failed_ = false;
};

// ---------------------------------------------------------------- printer

QtPrinter::QtPrinter(bool usePrinters) : usePrinters_(usePrinters) {}

QtPrinter::~QtPrinter() {
  // A page begun is printed, not dropped.
  if (Printing()) {
    canvas_.Detach();
    const bool ok = painter_.end();
    try {
      if (pdfOut_) PutPdfInPlace(ok);
    } catch (const FileError&) {
      // Too late to tell anyone; the temporary is gone and the old file kept.
    }
  }
  DropPdf();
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
void FitPageToSheet(QPagedPaintDevice& device, const PrintRequest& request) {
  const double w = request.sheetWidthMm, h = request.sheetHeightMm;
  const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
  device.setPageLayout(QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

// The file as the user is told of it: with its full path, for the user may
// not know which folder the program works in.
std::string Shown(const std::string& file) {
  std::error_code ec;
  std::filesystem::path shown = std::filesystem::absolute(file, ec);
  return ec ? file : shown.string();
}

// The file on the disk holds `size` bytes and ends with the PDF trailer.
bool WholePdf(const std::string& file, qint64 size) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || st.st_size != size) return false;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  char tail[64];
  const long want = static_cast<long>(std::min<qint64>(size, sizeof tail));
  std::size_t n = 0;
  if (std::fseek(f, -want, SEEK_END) == 0) n = std::fread(tail, 1, static_cast<std::size_t>(want), f);
  std::fclose(f);
  std::string_view end(tail, n);
  while (!end.empty() && (end.back() == '\n' || end.back() == '\r' || end.back() == ' ')) end.remove_suffix(1);
  return end.size() >= 5 && end.substr(end.size() - 5) == "%%EOF";
}

}  // namespace

void QtPrinter::BeginDoc(const PrintRequest& request) {
  if (Printing()) EndDoc();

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
  } else if (native_.outputFormat() == QPrinter::PdfFormat) {
    // The user chose to print into a file: like our own PDF it takes the
    // sheet's size, or a sheet larger than the dialog's paper would be cut.
    pdfFile_ = native_.outputFileName().toStdString();
    chosenFile_ = true;
  }

  QPaintDevice* target = &native_;
  if (!pdfFile_.empty()) {
    try {
      pdfOut_ = std::make_unique<FileReplacement>(pdfFile_);
    } catch (const FileError& e) {
      throw FileError(e.kind(), Shown(pdfFile_));
    }
    sink_ = std::make_unique<PdfSink>(pdfOut_->stream());
    pdf_ = std::make_unique<QPdfWriter>(sink_.get());
    if (chosenFile_) pdf_->setPdfVersion(native_.pdfVersion());
    pdf_->setResolution(request.dpi);
    FitPageToSheet(*pdf_, request);
    pdf_->setTitle(QString::fromStdString(request.title));
    pdf_->setCreator(QStringLiteral("Quvane"));
    target = pdf_.get();
  } else {
    native_.setFullPage(true);
    native_.setDocName(QString::fromStdString(request.title));
  }

  if (!painter_.begin(target)) {
    const std::string where = pdfFile_.empty() ? native_.printerName().toStdString() : Shown(pdfFile_);
    DropPdf();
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
  if (!pdfOut_) return;
  PutPdfInPlace(ok);
  MessageDlg((chosenFile_ ? "图纸已输出到PDF文件：\r" : "没有设置打印机，图纸已输出到PDF文件：\r") + Shown(pdfFile_),
             MsgKind::Information, MsgButtons::OK);
}

void QtPrinter::Abort() {
  if (!Printing()) return;
  canvas_.Detach();
  if (!pdf_) native_.abort();
  painter_.end();
  DropPdf();
}

void QtPrinter::PutPdfInPlace(bool ended) {
  pdf_.reset();  // the writer has given all its bytes to the sink
  const std::string shown = Shown(pdfFile_);
  try {
    // Closing shows the write errors the stream kept to itself.
    if (!ended || sink_->failed()) throw FileError(FileErrorKind::WriteFailed, shown);
    pdfOut_->Close();
    if (!WholePdf(pdfOut_->temporary(), sink_->written())) throw FileError(FileErrorKind::WriteFailed, shown);
    pdfOut_->Commit();
  } catch (const FileError& e) {
    DropPdf();
    throw FileError(e.kind(), shown);
  }
  DropPdf();
}

void QtPrinter::DropPdf() noexcept {
  pdf_.reset();
  sink_.reset();
  pdfOut_.reset();  // removes the temporary unless it was committed
}

void InstallQtPrinter() {
  InstallPrinter(std::make_unique<QtPrinter>());
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QObject::connect(app, &QCoreApplication::aboutToQuit, [] {
      // A page that cannot be written is told as any failed command tells it.
      DispatchUserAction([] { ThePrinter().EndDoc(); });
      InstallPrinter(nullptr);
    });
  }
}

}  // namespace platform::qt
