// The cost of one edit in the section design dialog: a new floor width typed
// into edtB1 runs its handler, the section's recompute and ShowSecPara, whose
// writes run the handlers of every field that changes (and their recomputes
// in turn).  The goal is well under 1 ms per edit, so that typing never lags.
//
// The dialog runs alone over the shipped support models, without the window
// system and without a frame dialog behind the hooks.

#include <benchmark/benchmark.h>

#include "platform/Forms.h"
#include "platform/WorkDir.h"
#include "section/SecPara.h"
#include "section/suprtdlg.h"

namespace {

// One edit per iteration, the width alternating so that every edit changes
// the section.
void EditFloorWidth(benchmark::State& state, int kind, int model) {
  platform::SetWorkDir(QUVANE_DATA_DIR);
  auto dlg = platform::CreateForm<TDlgSupport>();
  dlg->cboSupport.UserSelect(kind - 1);
  if (model >= 0) dlg->cboMdl.UserSelect(model);
  const char* widths[] = {"3600", "3700"};
  int i = 0;
  for (auto _ : state) {
    dlg->edtB1.UserSetText(widths[i ^= 1]);
    benchmark::DoNotOptimize(gSecPara.NetS);
  }
  state.SetLabel(gSupKindName[static_cast<std::size_t>(kind)]);
}

// The start-up kind, a U-steel set, and a trapezoid set with an inclined
// beam (TS40-5), which searches where its beam lies at every recompute.
BENCHMARK_CAPTURE(EditFloorWidth, C3_A, skC3_A, -1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EditFloorWidth, SMC_U, skSMC_U, -1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EditFloorWidth, TS_I_inclined, skTS_I, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
