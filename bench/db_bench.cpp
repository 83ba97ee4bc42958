// Benchmarks of the drawing database over the beam floor at about 1,000, 10,000 and 100,000
// entities: a box query through the spatial index (windows about one bay wide at random places,
// also at 300,000 entities: the time per query should follow what it finds, not the drawing), on
// the floor as built and on the floor saved and loaded again,
// the same query by a scan of model space, saving and loading the drawing file, and the heap a
// loaded drawing takes per entity.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "testkit/BeamFloor.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"
#include "Scaling.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/BlockTable.h"
#include "arx/db/DrawingFile.h"
#include "arx/db/Entity.h"

namespace {

constexpr double kBay = testkit::BeamFloor::kBay;

// Windows about one bay wide anywhere on the floor, from a fixed seed.
struct Windows {
  explicit Windows(int n) : place(0, n * kBay) {}
  AcDbExtents next() {
    const double x = place(rng), y = place(rng);
    return AcDbExtents({x, y, 0}, {x + kBay, y + kBay, 0});
  }
  std::mt19937 rng{12345};
  std::uniform_real_distribution<double> place;
};

void done(benchmark::State& state, const testkit::BeamFloor& f) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  state.counters["entities"] = f.entities;
}

std::string benchFile(int64_t n) { return "/tmp/db_bench_" + std::to_string(::getpid()) + "_" + std::to_string(n) + ".json"; }

// The floor as built (the entities it appended reach the index together, at the first query),
// or saved and loaded again (its index packed at the load, as a drawing opened for work has it).
void queryIndex(benchmark::State& state, bool reloaded) {
  testkit::loadProject();
  testkit::BeamFloor f;
  testkit::buildBeamFloor(f, state.range(0));
  if (reloaded) {
    const std::string path = benchFile(state.range(0));
    std::string error;
    auto db = std::make_unique<AcDbDatabase>(false);
    if (!saveDrawing(*f.db, path, error) || !loadDrawing(path, *db, error)) state.SkipWithError(error.c_str());
    std::remove(path.c_str());
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    f.db = std::move(db);
  }
  Windows w(f.n);
  int64_t found = 0;
  for (auto _ : state) {
    AcDbObjectIdArray hits = f.db->queryBox(w.next());
    found += hits.length();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  // Time per entity found: flat across sizes when the cost follows what the query returns.
  state.counters["time_per_found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  done(state, f);
}

void BM_QueryIndex(benchmark::State& state) { queryIndex(state, false); }
void BM_QueryIndexLoaded(benchmark::State& state) { queryIndex(state, true); }

void BM_QueryScan(benchmark::State& state) {
  testkit::loadProject();
  testkit::BeamFloor f;
  testkit::buildBeamFloor(f, state.range(0));
  Windows w(f.n);
  int64_t found = 0;
  for (auto _ : state) {
    const AcDbExtents q = w.next();
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, f.db->modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* it = nullptr;
    ms->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbEntity* e = nullptr;
      if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
      AcDbExtents ext;
      if (e->getGeomExtents(ext) == Acad::eOk && ext.intersectsInPlan(q)) ++found;
      e->close();
    }
    delete it;
    ms->close();
  }
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  done(state, f);
}

void BM_Save(benchmark::State& state) {
  testkit::loadProject();
  testkit::BeamFloor f;
  testkit::buildBeamFloor(f, state.range(0));
  std::string path = benchFile(state.range(0)), error;
  for (auto _ : state)
    if (!saveDrawing(*f.db, path, error)) state.SkipWithError(error.c_str());
  std::remove(path.c_str());
  done(state, f);
}

// Loads the drawing of the floor; the heap that the loaded drawing keeps, per entity, is the
// counter bytes_per_entity.
void BM_Load(benchmark::State& state) {
  testkit::loadProject();
  std::string path = benchFile(state.range(0)), error;
  int entities = 0;
  {
    testkit::BeamFloor f;
    testkit::buildBeamFloor(f, state.range(0));
    if (!saveDrawing(*f.db, path, error)) state.SkipWithError(error.c_str());
    entities = f.entities;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  double bytes = 0;
  for (auto _ : state) {
    const size_t before = benchscale::heapInUse();
    auto db = std::make_unique<AcDbDatabase>(false);
    if (!loadDrawing(path, *db, error)) state.SkipWithError(error.c_str());
    bytes = static_cast<double>(benchscale::heapInUse()) - static_cast<double>(before);
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
  std::remove(path.c_str());
  state.counters["entities"] = entities;
  state.counters["bytes_per_entity"] = bytes / entities;
}

BENCHMARK(BM_QueryIndex)->Apply(benchscale::atFloorSizes)->Arg(300000);
BENCHMARK(BM_QueryIndexLoaded)->Apply(benchscale::atFloorSizes)->Arg(300000);
BENCHMARK(BM_QueryScan)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_SCALING_MAIN()
