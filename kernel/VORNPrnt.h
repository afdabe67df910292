#pragma once
// VORNPrnt: the output device that draws on a printed page.
//
// tPcanvas draws through the canvas of the printer in use
// (platform::ThePrinter()) with the path machine, texts, dimensions and stones
// of tDevice and tsize, mapping paper millimetres to printer pixels at
// gPrinterDpi.  One print job runs from Open to Finish.  A job that was begun
// is never lost: Disconnect ends it too, and so does the printer binding when
// the program ends.
//
// Every pen is black on paper, whatever the colour index, so the page stays
// pure vector drawing.  At printer resolution ordinary curves have radii far
// beyond the screen's 4000 pixels: only three collinear points fall back to a
// straight line here.

#include "kernel/vornSize.h"

// What the user is told when a drawing reaches the printer after its job has
// ended (the page printed): the printer must be connected again.
inline constexpr const char* kPrintJobEndedMessage = "打印作业已结束，请重新联接打印机后再绘图。";

// Calibration factors of the y and the x direction (1.0 each).
extern double gPrinterCalibration[2];
// Printer pixels per paper millimetre in y and in x, set by Open.
extern double gPrinterPxPerMm[2];

class tPcanvas : public tsize {
 public:
  ~tPcanvas() override;

  void Open() override;
  tPoint ToDevice(double X, double Y) override;
  tPixel ToDevicePixel(double X, double Y) override;
  void SetPenWidth(double W) override;
  void MoveTo(double X, double Y) override;
  void SetColor(uint8_t Index) override;
  void Circle(double X, double Y, double R) override;
  void Finish() override;
  void Disconnect() override;
  // The print job this device began has ended (Finish printed the page): a
  // drawing now would stop with kPrintJobEndedMessage.
  bool JobEnded() const;
  // Table texts: the height is scaled to pixels first and rounded there, as
  // for every other text (whole millimetres would print 5.5 mm as 6).
  void TableText(const std::string& S, double X, double Y) override;
  // The other text operations are tDevice's: the font height and character
  // width are multiplied by px(y) (fTextUnitFactor) before the font is made.

 private:
  // The left margin of the page in pixels: 0.5 % of the page height for a
  // printer's unprintable edge; none on a PDF page, which is the sheet.
  double fLeftMargin = 0;
};
