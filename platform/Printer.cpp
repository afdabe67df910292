#include "platform/Printer.h"

#include <cmath>

namespace platform {
namespace {

std::unique_ptr<Printer>& Slot() {
  static std::unique_ptr<Printer> printer = std::make_unique<RecordingPrinter>();
  return printer;
}

}  // namespace

Printer& ThePrinter() { return *Slot(); }

std::unique_ptr<Printer> InstallPrinter(std::unique_ptr<Printer> printer) {
  if (!printer) printer = std::make_unique<RecordingPrinter>();
  std::swap(printer, Slot());
  return printer;
}

int MmToPixels(double mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / 25.4)); }

void RecordingPrinter::BeginDoc(const PrintRequest& request) {
  request_ = request;
  canvas_ = std::make_unique<RecordingCanvas>(MmToPixels(request.sheetWidthMm, request.dpi),
                                              MmToPixels(request.sheetHeightMm, request.dpi));
  printing_ = true;
  ++begun_;
}

void RecordingPrinter::EndDoc() {
  if (!printing_) return;
  printing_ = false;
  ++ended_;
}

void RecordingPrinter::Abort() { printing_ = false; }

}  // namespace platform
