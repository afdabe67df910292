#pragma once
// The console reporter of the benchmarks, remembering each benchmark's real
// time per iteration (in its unit) for the figures a benchmark prints after
// the run: the median when the benchmarks are repeated
// (--benchmark_repetitions), else the run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TimesReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs) {
      // A benchmark with arguments by its name and arguments, "BM_X/50".
      const std::string name =
          r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
      if (r.aggregate_name == "median")
        median_[name] = r.GetAdjustedRealTime();
      else if (r.aggregate_name.empty())
        single_[name] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // 0 for a benchmark that did not run.
  double Time(const std::string& name) const {
    if (auto it = median_.find(name); it != median_.end()) return it->second;
    if (auto it = single_.find(name); it != single_.end()) return it->second;
    return 0;
  }

 private:
  std::map<std::string, double> median_, single_;
};
