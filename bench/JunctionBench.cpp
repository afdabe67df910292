// The cost of redrawing plane junctions on the screen device: the eight
// layouts with every plan layer and both of their tables, against the plan's
// outline layers alone.
//
// A sheet redrawn from its records draws each stored junction again; one
// junction, with its dimensions, labels, size table and summary table, should
// take at most 1 ms, so that a sheet of 100 junctions comes back within
// 100 ms.  Each iteration draws all eight layouts once; the counter
// "per_junction" is the time of one.  The same drawings on the null device
// give the program's own share (layout, dimensions, tables, transforms and
// the path machine) without the painting of the picture.  The anchor of the
// screen is the same canvas calls painted straight in the plain mode on an
// image of the picture's size: the screen takes at most 1.3 times as long.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <memory>
#include <string>

#include "TimesReporter.h"
#include "junction/VornJCD.h"
#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornList.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtCanvas.h"
#include "platform/RecordingCanvas.h"
#include "support/CanvasReplay.h"
#include "support/SheetAtScale.h"

namespace {

constexpr int kKinds = 8;
constexpr unsigned kOutlineLayers = 0x0037;  // net and gross outline, track, sections, pillar
constexpr unsigned kEveryLayer = 0x07F7;

// The design state of a junction of the kind: the standard half-widths, a
// curve of 20 m and the dialog's branch angle.
void Design(int kind, TDlgPmJcd& dlg) {
  gPmJcdKind = gObjectKind = tObjectKind(kind);
  gWidthC1 = 1300, gWidthD1 = 1500, gWidthC2 = 1300, gWidthD2 = 1500;
  gWidthC3 = 1200, gWidthD3 = (kind >= 13 && kind <= 15) ? 1500 : 1400;
  gTrackXm1 = (kind == 9 || kind == 10 || kind == 13) ? 0 : 1600;
  gCurveRadius = 20000;
  gTurnoutKind = (kind == 13 || kind == 14) ? tkDC : tkDK;
  gFrogNo = (kind == 13 || kind == 14) ? 3 : 4;
  gRailType = 18;
  gTurnoutRadiusM = 12;
  CalcBranchAngle(dlg.edtbate);
  gWallH1 = 1500, gWallH2 = 1500, gWallH3 = 1400, gWallHTn = 1800;
  gFullH1 = 2900, gFullH2 = 2900, gFullH3 = 2700, gFullHTW = 4650, gFullHTN = 4570;
}

enum class Surface { Null, Screen, Recording };

// A sheet with its frame at 1:100 on the screen picture, on the null device,
// or on a screen whose canvas records its calls.
class Sheet {
 public:
  explicit Sheet(Surface On) {
    testing_support::UseA3Sheet(0.01);
    if (On == Surface::Recording)
      platform::SetCanvasFactory([](platform::Picture& p) {
        return std::make_unique<platform::RecordingCanvas>(p.width(), p.height());
      });
    else
      platform::qt::InstallCanvasFactory();
    if (On != Surface::Null) {
      testing_support::ShowScreenPicture(1600, 1131);
      device = std::make_unique<tscreen>();
    } else {
      device = std::make_unique<tDevNone>();
    }
    device->Open();
    testing_support::PushFrame(*device);
    gCurrentDevice = device.get();
  }
  ~Sheet() {
    gCurrentDevice = nullptr;
    device->Finish();
    device.reset();
    FreeScreenForm();
    gScreenFormShown = false;
  }
  void Whiten() {
    if (device->Canvas()) device->Canvas()->Whiten();
  }
  // Every stroke in the picture.
  void Settle() {
    if (gFormScrn) gFormScrn->Image1.Picture().Settle();
  }
  platform::Canvas* Canvas() { return device->Canvas(); }

 private:
  std::unique_ptr<tDevice> device;
};

// One junction of each kind drawn as the redraw draws it: the plan at its
// insertion point, then (when asked) its size table and its summary table at
// their own points.
void DrawKinds(TDlgPmJcd& dlg, unsigned Layers, bool Tables) {
  for (int kind = 9; kind <= 16; ++kind) {
    Design(kind, dlg);
    gPlanLayerSet = tPlanLayerSet(Layers);
    std::unique_ptr<tVornJcd00> j(NewPlaneJunction(kind));
    {
      tPushGuard at(12000, 9000, 0, 1, 1);
      j->Prepare();
      j->Draw();
    }
    if (!Tables) continue;
    {
      tPushGuard at(28000, 4000, 0, 1, 1);
      j->DrawSizeTable();
    }
    {
      tPushGuard at(28000, 18000, 0, 1, 1);
      j->DrawSummaryTable();
    }
  }
}

void Run(benchmark::State& state, bool Screen, unsigned Layers, bool Tables) {
  TDlgPmJcd dlg;
  Sheet sheet(Screen ? Surface::Screen : Surface::Null);
  gExtensionOn = true;
  for (auto _ : state) {
    sheet.Whiten();
    DrawKinds(dlg, Layers, Tables);
    sheet.Settle();
  }
  state.counters["per_junction"] =
      benchmark::Counter(kKinds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlanOutline(benchmark::State& state) { Run(state, true, kOutlineLayers, false); }
BENCHMARK(BM_PlanOutline)->Unit(benchmark::kMicrosecond);

void BM_PlanEveryLayer(benchmark::State& state) { Run(state, true, kEveryLayer, false); }
BENCHMARK(BM_PlanEveryLayer)->Unit(benchmark::kMicrosecond);

void BM_EveryLayerAndTables(benchmark::State& state) { Run(state, true, kEveryLayer, true); }
BENCHMARK(BM_EveryLayerAndTables)->Unit(benchmark::kMicrosecond);

// The anchor of the screen: the canvas calls of the eight layouts with every
// layer and both tables, recorded once, painted straight in the plain mode
// on an image of the picture's size.
void BM_EveryLayerAndTablesAnchor(benchmark::State& state) {
  TDlgPmJcd dlg;
  std::vector<platform::CanvasCall> calls;
  int width = 0, height = 0;
  {
    Sheet sheet(Surface::Recording);
    gExtensionOn = true;
    auto& recorder = *static_cast<platform::RecordingCanvas*>(sheet.Canvas());
    recorder.Clear();
    sheet.Whiten();
    DrawKinds(dlg, kEveryLayer, true);
    calls = recorder.Calls();
    width = recorder.Width(), height = recorder.Height();
  }
  QImage image(width, height, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    testing_support::PaintStraight(calls, image, testing_support::Straight::Plain);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["per_junction"] =
      benchmark::Counter(kKinds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EveryLayerAndTablesAnchor)->Unit(benchmark::kMicrosecond);

void BM_PlanOutlineNullDevice(benchmark::State& state) { Run(state, false, kOutlineLayers, false); }
BENCHMARK(BM_PlanOutlineNullDevice)->Unit(benchmark::kMicrosecond);

void BM_EveryLayerAndTablesNullDevice(benchmark::State& state) {
  Run(state, false, kEveryLayer, true);
}
BENCHMARK(BM_EveryLayerAndTablesNullDevice)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::SetWorkDir(QUVANE_DATA_DIR);
  InitSharedState();
  InitLists();
  benchmark::Initialize(&argc, argv);
  TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Microseconds per iteration of eight junctions, as milliseconds per junction.
  const auto perJunctionMs = [&](const std::string& name) { return reporter.Time(name) / kKinds / 1000; };
  for (const char* device : {"", "NullDevice"}) {
    const double outline = perJunctionMs(std::string("BM_PlanOutline") + device);
    const double full = perJunctionMs(std::string("BM_EveryLayerAndTables") + device);
    if (outline > 0 && full > 0)
      std::printf("%s per junction: outline %.3f ms, every layer and both tables %.3f ms (%.1f x), "
                  "100 junctions %.0f ms (target 100 ms)\n",
                  *device ? "null device" : "screen", outline, full, full / outline, 100 * full);
  }
  const double screen = reporter.Time("BM_EveryLayerAndTables"), anchor = reporter.Time("BM_EveryLayerAndTablesAnchor");
  if (screen > 0 && anchor > 0)
    std::printf("every layer and both tables: screen %.3f ms per junction, the same calls painted plainly %.3f ms: "
                "%.2f x (target 1.3 x)\n",
                screen / kKinds / 1000, anchor / kKinds / 1000, screen / anchor);
  benchmark::Shutdown();
  return 0;
}
