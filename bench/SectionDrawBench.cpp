// The cost of drawing a section with every layer on the screen device: the
// start-up kind (三心拱锚喷支护, its default model) with its outline, lining
// and bolts, the blast-hole layout with both views, the dimensions, centre
// and haunch lines, ditch, track, ballast, cable hooks, the junction's small
// sections and the conveyor, painted with QPainter into the picture window at
// 1:50.  The goal is under 50 ms, so that a redraw never keeps the user
// waiting.
//
// The section dialog runs alone over the shipped support models; the layers
// read its controls as they do in the program.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "platform/Forms.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtCanvas.h"
#include "section/SecPara.h"
#include "section/VornSupt.h"
#include "section/suprtdlg.h"
#include "support/SheetAtScale.h"

namespace {

void BM_DefaultSectionEveryLayer(benchmark::State& state) {
  platform::SetWorkDir(QUVANE_DATA_DIR);
  auto dlg = platform::CreateForm<TDlgSupport>();
  gDlgSupport = dlg.get();
  dlg->edtStoneH0.UserSetText("200");
  dlg->CheckBox2.setChecked(true);
  dlg->CheckBox3.setChecked(true);
  gLayerSet = (1u << 19) - 1;

  platform::qt::InstallCanvasFactory();
  testing_support::ShowScreenPicture(1012, 720);
  tscreen screen;
  screen.Open();
  gCurrentDevice = &screen;
  testing_support::PushFrame(screen);
  std::unique_ptr<tGraphObj> section(NewSectionObject(gSecPara.SupKind));
  for (auto _ : state) {
    screen.Canvas()->Whiten();
    tVornObject::SetColor(7);
    tVornObject::SetPenWidth(0.2);
    {
      tPushGuard placement(6000, 7000, 0, 1, 1);
      section->Draw();
    }
    gFormScrn->Image1.Picture().Settle();  // every stroke in the picture
  }
  state.SetLabel(gSupKindName[gSecPara.SupKind]);
  section.reset();
  screen.Finish();
  gCurrentDevice = nullptr;
  gDlgSupport = nullptr;
}
BENCHMARK(BM_DefaultSectionEveryLayer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing_support::UseA3Sheet(1 / 50.0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  FreeScreenForm();
  benchmark::Shutdown();
  return 0;
}
