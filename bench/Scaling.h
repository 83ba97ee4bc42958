// What the benchmarks share: the floor sizes they run at, the heap in use (for bytes per
// entity), and a reporter that prints, after the usual table, the growth exponent of each
// benchmark between its sizes: log(t2 / t1) / log(n2 / n1), with t the processor time of one
// iteration (the machine is shared: wall time follows its load) and n the counter "entities"
// (the drawing's size). An exponent of 1 is linear growth.
#pragma once
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchscale {

// The floor sizes, in entities, that every batch benchmark runs at.
constexpr int64_t kSmall = 1000, kMedium = 10000, kLarge = 100000;

inline void atFloorSizes(benchmark::internal::Benchmark* b) { b->Arg(kSmall)->Arg(kMedium)->Arg(kLarge); }

// Bytes of heap in use now.
inline size_t heapInUse() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
      auto n = r.counters.find("entities");
      if (n == r.counters.end()) continue;
      const std::string family = r.run_name.function_name;
      if (families_.find(family) == families_.end()) order_.push_back(family);
      families_[family].push_back({n->second.value, r.cpu_accumulated_time / static_cast<double>(r.iterations)});
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nGrowth exponent between sizes (1 = linear):\n");
    for (const std::string& f : order_) {
      const auto& pts = families_[f];
      std::printf("  %-32s", f.c_str());
      for (size_t i = 1; i < pts.size(); ++i) {
        const double e = std::log(pts[i].time / pts[i - 1].time) / std::log(pts[i].entities / pts[i - 1].entities);
        std::printf("  %.0f -> %.0f: %.2f", pts[i - 1].entities, pts[i].entities, e);
      }
      std::printf("\n");
    }
    std::fflush(stdout);
  }

 private:
  struct Point {
    double entities, time;
  };
  std::vector<std::string> order_;
  std::map<std::string, std::vector<Point>> families_;
};

}  // namespace benchscale

#define BENCH_SCALING_MAIN()                         \
  int main(int argc, char** argv) {                  \
    benchmark::Initialize(&argc, argv);              \
    benchscale::Reporter reporter;                   \
    benchmark::RunSpecifiedBenchmarks(&reporter);    \
    benchmark::Shutdown();                           \
    return 0;                                        \
  }
