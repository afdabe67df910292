#pragma once
// The printer: one print job at a time, drawn through a canvas.
//
// The printer device draws a page between BeginDoc and EndDoc on the canvas
// of the printer in use.  The Qt binding installs a printer that paints on a
// QPrinter: on the printer the user set up, or, when no printer is set up, into
// a PDF file in the working folder whose name the user is told.  Until it is
// installed (and in tests) a RecordingPrinter stands in, which keeps every
// call in a RecordingCanvas.
//
// A page is drawn in printer pixels at the resolution the document asks for,
// y growing downwards from the top of the page.

#include <memory>
#include <string>

#include "platform/Canvas.h"
#include "platform/RecordingCanvas.h"

namespace platform {

// What a document is to be printed as.
struct PrintRequest {
  double sheetWidthMm = 420;   // the drawing sheet; a printer without its own
  double sheetHeightMm = 297;  // paper (a PDF file) takes this page size
  int dpi = 300;               // printer pixels per inch of the drawing
  std::string title = "Quvane";
};

class Printer {
 public:
  virtual ~Printer() = default;

  // Starts a document of one page.  The canvas draws on it until EndDoc.
  virtual void BeginDoc(const PrintRequest& request) = 0;
  // Ends the document: the page goes to the printer or the file.
  virtual void EndDoc() = 0;
  // Drops the document begun, printing nothing.
  virtual void Abort() = 0;
  // A document has been begun and not yet ended.
  virtual bool Printing() const = 0;

  virtual Canvas& PrinterCanvas() = 0;
  // Size of the page in printer pixels.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;

  // The printer set-up dialog; true when the user accepted it.
  virtual bool Setup() { return false; }

  // The document begun goes to a file (PDF), whose page has no unprintable
  // edge: the whole page is the sheet.
  virtual bool PrintsToFile() const { return false; }
};

// The printer in use.  Installing returns the previous one; installing none
// puts back a RecordingPrinter.
Printer& ThePrinter();
std::unique_ptr<Printer> InstallPrinter(std::unique_ptr<Printer> printer);

// A printer that prints nothing: the page is a RecordingCanvas of the sheet's
// size at the requested resolution, kept until the next document begins.
class RecordingPrinter : public Printer {
 public:
  // toFile: it stands in for a printer that writes PDF files.
  explicit RecordingPrinter(bool toFile = false) : toFile_(toFile) {}

  void BeginDoc(const PrintRequest& request) override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() const override { return printing_; }
  Canvas& PrinterCanvas() override { return *canvas_; }
  int PageWidth() const override { return canvas_->Width(); }
  int PageHeight() const override { return canvas_->Height(); }
  bool PrintsToFile() const override { return toFile_; }

  RecordingCanvas& Page() { return *canvas_; }
  const PrintRequest& Request() const { return request_; }
  int Documents() const { return begun_; }  // documents begun
  int Ended() const { return ended_; }      // documents ended (printed)

 private:
  std::unique_ptr<RecordingCanvas> canvas_ = std::make_unique<RecordingCanvas>();
  PrintRequest request_;
  bool toFile_ = false;
  bool printing_ = false;
  int begun_ = 0, ended_ = 0;
};

// Pixels of a length in millimetres at a resolution, rounded.
int MmToPixels(double mm, int dpi);

}  // namespace platform
