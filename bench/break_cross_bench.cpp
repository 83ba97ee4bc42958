// Benchmark of breaking a beam at its crossings with the beams of the drawing
// (CCompLogicLiang::BreakLiangByCrossAll) on generated floors of about 1,000, 10,000 and 100,000
// beams: one plain beam along each bay side, reaching 300 past each grid node, so that every beam
// crosses the same few others whatever the size of the floor. It reports the time per broken
// beam, which should not grow with the floor (an exponent near 0).
#include "Scaling.h"
#include "testkit/BeamFloor.h"
#include <benchmark/benchmark.h>

#include <memory>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/AcArray.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

constexpr double kBay = 6000;
constexpr double kReach = 300;
// Beams broken per timed round, spread over the floor.
constexpr int kSample = 100;

AcArray<AcDbObjectId> layGrid(AcDbDatabase& db, int bays) {
  AcArray<AcDbObjectId> ids;
  auto lay = [&](double x0, double y0, double x1, double y1) {
    auto* beam = new CKxAcLiang(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    beam->SetComId(testkit::ids::beam(101));
    ids.append(testkit::appendToModelSpace(db, beam));
  };
  for (int j = 0; j <= bays; ++j)
    for (int i = 0; i < bays; ++i) {
      lay(i * kBay - kReach, j * kBay, (i + 1) * kBay + kReach, j * kBay);
      lay(j * kBay, i * kBay - kReach, j * kBay, (i + 1) * kBay + kReach);
    }
  return ids;
}

void BM_BreakLiangByCrossAll(benchmark::State& state) {
  testkit::loadProject();
  RegisterFloorEntityOps();
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  int64_t broken = 0;
  int beams = 0;
  // Kept across rounds, so that the last round's list is freed outside the clock.
  AcArray<AcDbObjectId> ids;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    ids = layGrid(*db, testkit::sideFor(state.range(0), 2));
    beams = ids.length();
    const int step = ids.length() / kSample;
    testkit::indexAll(*db);
    state.ResumeTiming();
    for (int k = 0; k < kSample; ++k) logic->BreakLiangByCrossAll(ids[k * step]);
    state.PauseTiming();
    broken += kSample;
    // The breaks must have happened, or the figures time nothing.
    if (!ids[0].isErased()) state.SkipWithError("the first beam was not broken");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  CProjectData::Instance().clear();
  state.counters["entities"] = beams;
  state.counters["time_per_beam"] = benchmark::Counter(static_cast<double>(broken), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One iteration: the floor is laid again for each, outside the clock.
BENCHMARK(BM_BreakLiangByCrossAll)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCH_SCALING_MAIN()
