#include "platform/Printer.h"

#include <cmath>

#include "platform/Service.h"

namespace platform {
namespace {

using Slot = ServiceSlot<Printer, RecordingPrinter>;

}  // namespace

Printer& ThePrinter() { return Slot::Get(); }

std::unique_ptr<Printer> InstallPrinter(std::unique_ptr<Printer> printer) {
  return Slot::Install(std::move(printer));
}

// 25.4 mm are an inch: 420 mm at 300 dpi is 4960.6, so 4961 pixels.
int MmToPixels(double mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / 25.4)); }

void RecordingPrinter::BeginDoc(const PrintRequest& request) {
  request_ = request;
  canvas_ = std::make_unique<RecordingCanvas>(MmToPixels(request.sheetWidthMm, request.dpi),
                                              MmToPixels(request.sheetHeightMm, request.dpi));
  printing_ = true;
  ++begun_;
}

void RecordingPrinter::EndDoc() {
  // An aborted or already ended document is not counted as printed.
  if (!printing_) return;
  printing_ = false;
  ++ended_;
}

void RecordingPrinter::Abort() { printing_ = false; }

}  // namespace platform
