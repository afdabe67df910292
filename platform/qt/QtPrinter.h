#pragma once
// The printer of the Qt binding: a QPainter on a QPrinter.
//
// A document goes to the printer the user set up (the set-up dialog, or the
// system's default printer).  With no printer set up it goes to a PDF file in
// the working folder, print-NNN.pdf (the next free number), whose name the
// user is told when the page is done.
//
// A PDF file, ours or one chosen in the set-up dialog, is written into a
// temporary beside it and takes the file's place only when it is whole: every
// byte the PDF writer gave was written and closed without an error, the file
// on the disk has all of them and ends with the PDF trailer.  Anything less is
// one file error naming the file; the temporary goes and an older file of the
// name stays byte for byte.
//
// The page is vector drawing: lines, arcs, ellipses and texts go to the print
// engine as they are drawn, never as a page-sized picture.  The pen mode of the
// printer device ("mask", a bitwise AND with the paper) is met by its meaning
// on paper: a dark pen draws, and the white brush of an ellipse leaves the
// paper as it is, so ellipses are outlined only.
//
// Coordinates are printer pixels at the resolution the document asks for; the
// painter scales them to the device's own resolution.

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/Canvas.h"
#include "platform/FileReplacement.h"
#include "platform/Printer.h"
#include "platform/qt/QtPainterCanvas.h"

namespace platform::qt {

class QtPrinterCanvas : public QtPainterCanvas {
 public:
  // Draws with the painter while it is active; nothing otherwise.  Dpi is
  // the page's resolution, which sets the dashes' lengths on paper.
  void Attach(QPainter* painter, int width, int height, int dpi = 300);
  void Detach() { Attach(nullptr, width_, height_, dpi_); }

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void Ellipse(int x1, int y1, int x2, int y2) override;

  // Fractional metrics, rounded: the page is laid out in printer pixels.
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  void Whiten() override;

 private:
  void ApplyPen(QPainter& painter) override;
  QFont SurfaceFont(const Font& f) const override;
  double Ascent() const override;

  int width_ = 0, height_ = 0;
  int dpi_ = 300;
};

class PdfSink;

class QtPrinter : public Printer {
 public:
  // usePrinters false: every document goes to a PDF file (for tests and
  // machines whose printers must not be used).
  explicit QtPrinter(bool usePrinters = true);
  ~QtPrinter() override;

  void BeginDoc(const PrintRequest& request) override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() const override { return painter_.isActive(); }
  Canvas& PrinterCanvas() override { return canvas_; }
  int PageWidth() const override { return pageWidth_; }
  int PageHeight() const override { return pageHeight_; }
  // Qt's printer dialog on the printer that documents go to.
  bool Setup() override;
  bool PrintsToFile() const override { return !pdfFile_.empty(); }

  // The PDF file of the document in progress or last printed; empty when it
  // went to a printer.
  const std::string& PdfFile() const { return pdfFile_; }

  // The printer the set-up dialog adjusts, and accepting it as the dialog's
  // OK does: for tests, which cannot press the dialog's buttons.
  QPrinter& SetUpPrinter() { return native_; }
  void AcceptSetUp() { setUp_ = true; }

 private:
  bool PrinterSetUp() const;

  bool usePrinters_;
  bool setUp_ = false;  // the user accepted the set-up dialog
  QPrinter native_{QPrinter::HighResolution};
  QPainter painter_;
  QtPrinterCanvas canvas_;
  int pageWidth_ = 0, pageHeight_ = 0;
  std::string pdfFile_;
  bool chosenFile_ = false;  // pdfFile_ is the file the user chose in the set-up dialog
  // A PDF job: the writer puts its bytes through the sink into the
  // replacement's temporary, which replaces pdfFile_ only once checked whole.
  std::unique_ptr<FileReplacement> pdfOut_;
  std::unique_ptr<PdfSink> sink_;
  std::unique_ptr<QPdfWriter> pdf_;
  // The PDF job's temporary checked and put in place; throws FileError
  // naming the file, the temporary removed, when it is not whole.
  void PutPdfInPlace(bool ended);
  // The PDF job's writer, sink and temporary dropped: the temporary goes.
  void DropPdf() noexcept;
};

// Installs a QtPrinter as the program's printer.  When the application quits,
// a document still begun is ended (the page is printed) and the printer is
// released while Qt still runs.
void InstallQtPrinter();

}  // namespace platform::qt
