// The cost of drawing through the screen device compared with painting the
// same primitives straight onto a QPainter.
//
// One workload of a few thousand straight segments, tangent arcs and labels is
// drawn through tscreen on the QPainter canvas.  A recording pass of the same
// workload gives the exact pixel primitives the canvas received; the second
// benchmark paints those straight onto a QPainter of the same image size.  The
// ratio of the two times is the overhead of the transform stack, the path
// machine and the canvas layer.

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
  }
  d.Finish();
}
BENCHMARK(BM_ThroughScreenDevice)->Unit(benchmark::kMillisecond);

void BM_StraightOnQPainter(benchmark::State& state) {
  const auto& calls = Recorded();
  QImage image(kPictureWidth, calls.empty() ? kPictureHeight : kPictureHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  QFont font = platform::qt::MakeQFont(platform::Font{});
  for (auto _ : state) {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(image.rect(), Qt::white);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.setPen(QPen(QColor(0, 0, 128), 0));
    int x = 0, y = 0;
    for (const auto& c : calls) {
      const auto& a = c.args;
      switch (c.kind) {
        case platform::CanvasCall::MoveTo: x = a[0], y = a[1]; break;
        case platform::CanvasCall::LineTo:
          p.drawLine(a[0], a[1], a[2], a[3]);
          x = a[2], y = a[3];
          break;
        case platform::CanvasCall::Arc: {
          const double cx = (a[0] + a[2]) / 2.0, cy = (a[1] + a[3]) / 2.0;
          const double a1 = std::atan2(-(a[5] - cy), a[4] - cx) * 180 / M_PI;
          const double a2 = std::atan2(-(a[7] - cy), a[6] - cx) * 180 / M_PI;
          double span = a2 - a1;
          while (span <= 0) span += 360;
          p.drawArc(QRectF(a[0], a[1], a[2] - a[0], a[3] - a[1]), int(a1 * 16), int(span * 16));
          break;
        }
        case platform::CanvasCall::SetFont: font = platform::qt::MakeQFont(c.font); p.setFont(font); break;
        case platform::CanvasCall::TextOut:
          p.drawText(a[0], a[1] + QFontMetrics(font).ascent(), QString::fromStdString(c.text));
          break;
        default: break;
      }
    }
    benchmark::DoNotOptimize(x + y);
  }
}
BENCHMARK(BM_StraightOnQPainter)->Unit(benchmark::kMillisecond);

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
  if (through > 0 && straight > 0)
    std::printf("ratio tscreen / QPainter: %.2f\n", through / straight);
  FreeScreenForm();
  benchmark::Shutdown();
  return 0;
}
