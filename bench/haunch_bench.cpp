// Benchmark of automatic side haunches (the work of LIANG_JIAYESIDEAUTO after its dialog) over
// every column of generated foundation floors of about 1,000, 10,000 and 100,000 entities (a bay
// holds about three: a column and two beams), with one component of each form allowed. "Create" times a run on a floor without
// haunches (the haunches are erased again between iterations, outside the clock); "Again" times
// a second run, where every column finds its haunch already there. Both report the time per
// column, which should not grow with the floor: the touching beams come from the spatial index
// and the duplicate test looks only at the haunches near the new one.
#include "Scaling.h"
#include "testkit/BeamFloor.h"
#include <benchmark/benchmark.h>

#include <memory>

#include "KxAcEntBase/KxAcJieYe.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/AcArray.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "testkit/FoundationBuilder.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

namespace ids = testkit::ids;

const AcArray<int> kForms{ids::kHaunchT1, ids::kHaunchT2, ids::kHaunchStraight, ids::kHaunchCross, ids::kHaunchL};

struct Floor {
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>();
  testkit::Foundation foundation;
  explicit Floor(int bays) {
    testkit::loadProject();
    RegisterFloorEntityOps();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    testkit::FoundationSpec layout;
    layout.baysX = layout.baysY = bays;
    layout.extras = false;
    foundation = testkit::buildFoundation(*db, layout);
    testkit::indexAll(*db);
  }
  ~Floor() {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    UnregisterFloorEntityOps();
    CProjectData::Instance().clear();
  }
  int haunches() const {
    AcArray<AcDbObjectId> all;
    YvPubFun::GetObjsOfKey(db.get(), CKxAcJieYe::desc(), all);
    return all.length();
  }
  void eraseHaunches() {
    AcArray<AcDbObjectId> all;
    YvPubFun::GetObjsOfKey(db.get(), CKxAcJieYe::desc(), all);
    for (const AcDbObjectId& id : all) {
      AcDbObject* o = nullptr;
      if (acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk) continue;
      o->erase();
      o->close();
    }
  }
};

void report(benchmark::State& state, const Floor& floor, int64_t columns) {
  state.counters["columns"] = floor.foundation.columns.length();
  state.counters["entities"] = static_cast<double>(floor.db->allObjectIds().size());
  state.counters["time_per_column"] =
      benchmark::Counter(static_cast<double>(columns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AutoHaunches_Create(benchmark::State& state) {
  Floor floor(testkit::sideFor(state.range(0), 3));
  const AcArray<AcDbObjectId>& columns = floor.foundation.columns;
  int64_t done = 0;
  for (auto _ : state) {
    CCompLogicLiang::Instance()->AutoDrawJiaYeSide(columns, kForms);
    done += columns.length();
    state.PauseTiming();
    // Every column of the grid meets beams in an L, T or cross: each gets a haunch.
    if (floor.haunches() != columns.length()) state.SkipWithError("a column got no haunch");
    floor.eraseHaunches();
    testkit::indexAll(*floor.db);
    state.ResumeTiming();
  }
  report(state, floor, done);
}

void BM_AutoHaunches_Again(benchmark::State& state) {
  Floor floor(testkit::sideFor(state.range(0), 3));
  const AcArray<AcDbObjectId>& columns = floor.foundation.columns;
  CCompLogicLiang::Instance()->AutoDrawJiaYeSide(columns, kForms);
  int64_t done = 0;
  for (auto _ : state) {
    CCompLogicLiang::Instance()->AutoDrawJiaYeSide(columns, kForms);
    done += columns.length();
  }
  if (floor.haunches() != columns.length()) state.SkipWithError("a haunch was made twice or not at all");
  report(state, floor, done);
}

BENCHMARK(BM_AutoHaunches_Create)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AutoHaunches_Again)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCH_SCALING_MAIN()
