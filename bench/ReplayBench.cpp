// The cost of the frame dialog's redraw (重画内存图件): a sheet of 50 or 100
// stored drawings of mixed kinds (straight and turnout roadways, curves,
// plane junctions with every layer, their labels and size tables, inclined
// junctions, a gradient profile) drawn again on the null device, on the
// screen and on the printer writing a PDF file.
//
// Targets: the redraw grows with the number of records (100 take at most
// 2.2 times as long as 50); 100 records come back on the screen within
// 100 ms and on paper (the PDF written) within 1 s; the screen takes at
// most 1.3 times as long as its anchor, the same canvas calls painted
// straight in the plain mode on an image of the picture's size.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "SheetMix.h"
#include "TimesReporter.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornList.h"
#include "platform/Printer.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "shell/VORNmain.h"
#include "shell/VornStart.h"
#include "shell/vornfram.h"
#include "platform/RecordingCanvas.h"
#include "support/CanvasReplay.h"
#include "support/CountingDialogs.h"
#include "support/SheetAtScale.h"
#include "support/StoredDrawings.h"

namespace {

void Connect(platform::TSpeedButton& device) {
  device.Click();
  gFormMain->spdInit.Click();
}

// The program with Records stored drawings on an A3 sheet at 1:100, each at
// its own place, and the device of the button connected with its frame.
void StoreSheet(int Records) {
  ClearRecordList();
  ClearPointList();
  Connect(gFormMain->spdNone);
  gDlgFram->OKBtn.Click();
  for (int i = 0; i < Records; ++i) bench_support::StoreMixed(i);
}

enum class Device { Null, Screen, Printer };

constexpr int kPictureWidth = 1600, kPictureHeight = 1131;

void Redraw(benchmark::State& state, Device Kind) {
  testing_support::CountingDialogs boxes;
  const int records = static_cast<int>(state.range(0));
  StoreSheet(records);
  platform::TSpeedButton& button = Kind == Device::Null     ? gFormMain->spdNone
                                   : Kind == Device::Screen ? gFormMain->spdScrn
                                                            : gFormMain->spdPrnt;
  if (Kind == Device::Screen) testing_support::ShowScreenPicture(kPictureWidth, kPictureHeight);
  Connect(button);
  for (auto _ : state) {
    if (Kind == Device::Printer) {  // every page is a print job of its own
      state.PauseTiming();
      gFormMain->spdInit.Click();
      state.ResumeTiming();
    }
    gDlgFram->Label14.UserClick();
    if (Kind == Device::Screen) gFormScrn->Image1.Picture().Settle();  // every stroke in the picture
  }
  state.counters["per_record"] =
      benchmark::Counter(records, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  for (const std::string& t : boxes.texts)
    if (t.find("PDF") == std::string::npos && t.find("要把") == std::string::npos)
      std::fprintf(stderr, "box: %s\n", t.c_str());
  Connect(gFormMain->spdNone);
}

// The anchor of the screen: the canvas calls of the screen's redraw,
// recorded once, painted straight in the plain mode on an image of the
// picture's size.
void BM_RedrawScreenAnchor(benchmark::State& state) {
  testing_support::CountingDialogs boxes;
  StoreSheet(static_cast<int>(state.range(0)));
  platform::RecordingCanvas* recorder = nullptr;
  auto previous = platform::SetCanvasFactory([&recorder](platform::Picture& p) {
    auto canvas = std::make_unique<platform::RecordingCanvas>(p.width(), p.height());
    recorder = canvas.get();
    return canvas;
  });
  testing_support::ShowScreenPicture(kPictureWidth, kPictureHeight);
  Connect(gFormMain->spdScrn);
  const std::size_t before = recorder ? recorder->Calls().size() : 0;
  gDlgFram->Label14.UserClick();
  // The calls of the redraw alone, the frame it draws first among them.
  std::vector<platform::CanvasCall> calls;
  const int width = recorder ? recorder->Width() : kPictureWidth, height = recorder ? recorder->Height() : kPictureHeight;
  if (recorder) calls.assign(recorder->Calls().begin() + static_cast<std::ptrdiff_t>(before), recorder->Calls().end());
  Connect(gFormMain->spdNone);
  FreeScreenForm();
  gScreenFormShown = false;
  platform::SetCanvasFactory(previous);

  QImage image(width, height, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    testing_support::PaintStraight(calls, image, testing_support::Straight::Plain);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["calls"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_RedrawScreenAnchor)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RedrawNullDevice(benchmark::State& state) { Redraw(state, Device::Null); }
BENCHMARK(BM_RedrawNullDevice)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RedrawScreen(benchmark::State& state) { Redraw(state, Device::Screen); }
BENCHMARK(BM_RedrawScreen)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RedrawPrinterPdf(benchmark::State& state) { Redraw(state, Device::Printer); }
BENCHMARK(BM_RedrawPrinterPdf)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  bench_support::MixFolder folder("quvane-bench-");
  platform::qt::InstallCanvasFactory();
  platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
  {
    testing_support::CountingDialogs startUp;
    StartProgram();
  }
  benchmark::Initialize(&argc, argv);
  TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* device : {"NullDevice", "Screen", "ScreenAnchor", "PrinterPdf"}) {
    const std::string name = std::string("BM_Redraw") + device;
    const double t50 = reporter.Time(name + "/50"), t100 = reporter.Time(name + "/100");
    if (t50 > 0 && t100 > 0)
      std::printf("%-10s 50 records %8.2f ms, 100 records %8.2f ms: %.2f x (target 2.2 x)\n", device, t50, t100,
                  t100 / t50);
  }
  for (const char* records : {"/50", "/100"}) {
    const double screen = reporter.Time(std::string("BM_RedrawScreen") + records);
    const double anchor = reporter.Time(std::string("BM_RedrawScreenAnchor") + records);
    if (screen > 0 && anchor > 0)
      std::printf("screen %s records: %.2f ms, the same calls painted plainly %.2f ms: %.2f x (target 1.3 x)\n",
                  records + 1, screen, anchor, screen / anchor);
  }
  std::printf("targets: 100 records on the screen within 100 ms, to PDF within 1000 ms\n");
  FreeForms();
  platform::InstallPrinter(nullptr);
  benchmark::Shutdown();
  return 0;
}
