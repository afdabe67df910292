#include "kernel/VORNPrnt.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "platform/Canvas.h"
#include "platform/Printer.h"

double gPrinterCalibration[2] = {1.0, 1.0};
double gPrinterPxPerMm[2] = {0, 0};

namespace {

constexpr platform::Color kBlack{0, 0, 0};

// The job this device began and has not ended.
void EndJobOf(platform::Canvas* canvas) {
  platform::Printer& printer = platform::ThePrinter();
  if (canvas && printer.Printing() && &printer.PrinterCanvas() == canvas) printer.EndDoc();
}

// The canvas of a device whose print job has ended.  Drawing on it would go to
// a page that has already been printed and be lost without a word, so every
// drawing call stops the command with a message instead; setting the pen or
// the font is harmless: it is kept, and there is no surface to take it on.
class EndedJobCanvas final : public platform::StatefulCanvas {
 public:
  int Width() const override { return 0; }
  int Height() const override { return 0; }
  void MoveTo(int, int) override {}
  void LineTo(int, int) override { Refuse(); }
  void Arc(int, int, int, int, int, int, int, int) override { Refuse(); }
  void Ellipse(int, int, int, int) override { Refuse(); }
  void TextOut(int, int, const std::string&) override { Refuse(); }
  int TextWidth(const std::string&) override { return 0; }
  int TextHeight(const std::string&) override { return 0; }
  void Whiten() override { Refuse(); }

 protected:
  void Apply(Setting) override {}

 private:
  [[noreturn]] static void Refuse() { throw std::runtime_error(kPrintJobEndedMessage); }
};

EndedJobCanvas gEndedJobCanvas;

}  // namespace

tPcanvas::~tPcanvas() {
  // Freed without Disconnect: the page drawn so far still goes out.
  try {
    EndJobOf(fCanvas);
  } catch (...) {
    // A printer failing while the device is freed has no one to tell.
  }
}

void tPcanvas::Open() {
  tDevice::Open();
  gDeviceInUse = dkPrnt;

  platform::Printer& printer = platform::ThePrinter();
  // A job still open on the printer is finished, never thrown away.
  if (printer.Printing()) printer.EndDoc();
  platform::PrintRequest request;
  request.sheetWidthMm = gSheetWidth;
  request.sheetHeightMm = gSheetHeight;
  request.dpi = gPrinterDpi > 0 ? gPrinterDpi : 300;
  printer.BeginDoc(request);

  fCanvas = &printer.PrinterCanvas();
  fCurPoint = {0, 0};
  fCanvas->setPenColor(kBlack);
  fCanvas->setPenMode(platform::PenMode::Copy);
  fExtent1 = printer.PageWidth();
  fExtent2 = printer.PageHeight();
  fLeftMargin = printer.PrintsToFile() ? 0 : 0.005 * fExtent2;

  gPrinterPxPerMm[0] = request.dpi * gPrinterCalibration[0] / 25.4;
  gPrinterPxPerMm[1] = request.dpi * gPrinterCalibration[1] / 25.4;
  fTextUnitFactor = gPrinterPxPerMm[0];
  fArcRadiusLimit = std::numeric_limits<double>::infinity();
}

tPoint tPcanvas::ToDevice(double X, double Y) {
  const tPoint q = Transform(X, Y);
  return {q.x * gPrinterPxPerMm[1] + fLeftMargin, fExtent2 - q.y * gPrinterPxPerMm[0]};
}

tPixel tPcanvas::ToDevicePixel(double X, double Y) {
  const tPoint d = ToDevice(X, Y);
  return {RoundHalfEven(d.x), RoundHalfEven(d.y)};
}

void tPcanvas::SetPenWidth(double W) {
  tDevice::SetPenWidth(W);
  if (fCanvas) fCanvas->setPenWidth(RoundHalfEven(W * gPrinterPxPerMm[0]));
}

void tPcanvas::MoveTo(double X, double Y) {
  tDevice::MoveTo(X, Y);
  JumpTo(X, Y);
}

void tPcanvas::SetColor(uint8_t) {
  if (fCanvas) fCanvas->setPenColor(kBlack);
}

void tPcanvas::Circle(double X, double Y, double R) {
  if (!fCanvas) return;
  const tPixel c = ToDevicePixel(X, Y);
  const int r = RoundHalfEven(ScaleLength(R) * gPrinterPxPerMm[0]);
  fCanvas->Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
}

void tPcanvas::TableText(const std::string& S, double X, double Y) {
  if (!fCanvas) return;
  const double h = fTableFontSize * DrawingToMainRatio();
  PutText(S, fTableFontName, 0, h, 0.55 * h, 0, ToDevicePixel(X, Y), 1, 0.9);
}

void tPcanvas::Finish() {
  EndJobOf(fCanvas);
  // The page is out: what is drawn before the next Open has no page to go to.
  if (fCanvas) fCanvas = &gEndedJobCanvas;
}

void tPcanvas::Disconnect() { EndJobOf(fCanvas); }

bool tPcanvas::JobEnded() const { return fCanvas == &gEndedJobCanvas; }
