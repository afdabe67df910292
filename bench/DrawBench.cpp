// The cost of drawing through the screen device compared with painting the
// same primitives straight onto a QPainter.
//
// One workload of a few thousand straight segments, tangent arcs and labels is
// drawn through tscreen on the QPainter canvas.  A recording pass of the same
// workload gives the exact pixel primitives the canvas received; the second
// benchmark paints those straight onto a QPainter of the same image size, in
// the plain mode.  The ratio of the two times is the overhead of the
// transform stack, the path machine and the canvas layer (target: 1.2).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "TimesReporter.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "platform/RecordingCanvas.h"
#include "platform/qt/QtCanvas.h"
#include "support/CanvasReplay.h"
#include "support/SheetAtScale.h"

namespace {

constexpr int kPictureWidth = 1012, kPictureHeight = 720;

// 2000 straight segments, 1000 tangent arcs and 500 texts, spread over the
// sheet, in the frame's levels.
void Workload(tDevice& d) {
  for (int i = 0; i < 500; ++i) {
    const double x = (i % 25) * 1500.0, y = (i / 25) * 1300.0;
    d.MoveTo(x, y);
    d.LineTo(x + 1000, y);
    d.LineTo(x + 1000, y + 600);
    d.SetDirection(std::numbers::pi / 2);
    d.LineTo(x + 500, y + 1100);  // tangent arc
    d.LineTo(x, y + 600);         // tangent arc on
    d.LineMode();
    d.LineTo(x, y + 300);
    d.LineTo(x + 200, y + 300);
    d.EndPath();
    d.Text("巷道", 1, x + 500, y + 300, 2, 2.5, 0.2, 0);
  }
}

std::vector<platform::CanvasCall>& Recorded() {
  static std::vector<platform::CanvasCall> calls;
  return calls;
}

void Record() {
  auto previous = platform::SetCanvasFactory([](platform::Picture& p) {
    return std::make_unique<platform::RecordingCanvas>(p.width(), p.height());
  });
  testing_support::ShowScreenPicture(kPictureWidth, kPictureHeight);
  tscreen d;
  d.Open();
  testing_support::PushFrame(d);
  Workload(d);
  Recorded() = static_cast<platform::RecordingCanvas*>(d.Canvas())->Calls();
  d.Finish();
  platform::SetCanvasFactory(previous);
}

void BM_ThroughScreenDevice(benchmark::State& state) {
  platform::qt::InstallCanvasFactory();
  testing_support::ShowScreenPicture(kPictureWidth, kPictureHeight);
  tscreen d;
  d.Open();
  testing_support::PushFrame(d);
  for (auto _ : state) {
    d.Canvas()->Whiten();
    Workload(d);
    gFormScrn->Image1.Picture().Settle();  // every stroke in the picture
  }
  d.Finish();
}
BENCHMARK(BM_ThroughScreenDevice)->Unit(benchmark::kMillisecond);

// The same pixel primitives painted straight with one QPainter: in the plain
// mode (the cheapest painting of them), and, for comparison, the mask mode
// in the painter's AND raster operation.
void Straight(benchmark::State& state, testing_support::Straight how) {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    testing_support::PaintStraight(Recorded(), image, how);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_StraightOnQPainter(benchmark::State& state) { Straight(state, testing_support::Straight::Plain); }
BENCHMARK(BM_StraightOnQPainter)->Unit(benchmark::kMillisecond);

void BM_StraightInAndRasterOp(benchmark::State& state) { Straight(state, testing_support::Straight::Mixed); }
BENCHMARK(BM_StraightInAndRasterOp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing_support::UseA3Sheet(0.01);
  Record();
  benchmark::Initialize(&argc, argv);
  TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double through = reporter.Time("BM_ThroughScreenDevice");
  const double straight = reporter.Time("BM_StraightOnQPainter");
  const double rasterOp = reporter.Time("BM_StraightInAndRasterOp");
  if (through > 0 && straight > 0)
    std::printf("ratio tscreen / QPainter: %.2f (target 1.2); tscreen / QPainter in the AND raster operation: %.2f\n",
                through / straight, rasterOp > 0 ? through / rasterOp : 0.0);
  FreeScreenForm();
  benchmark::Shutdown();
  return 0;
}
