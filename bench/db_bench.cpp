// Benchmarks of the drawing database over generated floors of n x n bays: a box query through the
// spatial index against a scan of model space, and saving and loading the drawing file. Each
// reports the time per entity (per entity found, for the queries) at two sizes ten times apart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/DrawingFile.h"
#include "arx/db/Entity.h"
#include "testkit/FloorBuilder.h"

namespace {

constexpr double kBay = 6000;  // bay size of the generated floors

struct BenchFloor {
  std::unique_ptr<AcDbDatabase> db;
  int entities = 0;
};

// n x n bays of the test floor: axis grid, columns, walls with their doors and windows.
BenchFloor makeFloor(int n) {
  BenchFloor f{std::make_unique<AcDbDatabase>(), 0};
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = n;
  layout.spacingX = layout.spacingY = kBay;
  testkit::Floor built = testkit::buildFloor(*f.db, layout);
  f.entities = built.axes.length() + built.columns.length() + built.walls.length() + built.openings.length();
  return f;
}

// A query window about one bay wide, moved over the floor so that caches do not flatter it.
AcDbExtents window(int n, long k) {
  int i = static_cast<int>(k % n), j = static_cast<int>((k / n) % n);
  double x = i * kBay + kBay / 4, y = j * kBay + kBay / 4;
  return AcDbExtents({x, y, 0}, {x + kBay, y + kBay, 0});
}

// The side of a square floor with about that many entities (a bay holds about five).
int sideFor(int64_t entities) {
  int n = 1;
  while (static_cast<int64_t>(n) * n * 5 < entities) ++n;
  return n;
}

void reportPerEntity(benchmark::State& state, double perIteration) {
  state.counters["entities"] = perIteration;
  state.counters["time_per_entity"] =
      benchmark::Counter(perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_QueryIndex(benchmark::State& state) {
  int n = sideFor(state.range(0));
  BenchFloor floor = makeFloor(n);
  AcDbDatabase* db = floor.db.get();
  long k = 0;
  int64_t found = 0;
  for (auto _ : state) {
    AcDbObjectIdArray hits = db->queryBox(window(n, k++));
    found += hits.length();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["drawing"] = floor.entities;
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  // Time per entity found: flat across sizes when the cost follows what the query returns.
  state.counters["time_per_found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_QueryScan(benchmark::State& state) {
  int n = sideFor(state.range(0));
  BenchFloor floor = makeFloor(n);
  AcDbDatabase* db = floor.db.get();
  long k = 0;
  int64_t found = 0;
  for (auto _ : state) {
    AcDbExtents q = window(n, k++);
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead);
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
  state.counters["drawing"] = floor.entities;
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  state.counters["time_per_found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  reportPerEntity(state, floor.entities);
}

std::string benchFile(int n) { return "/tmp/db_bench_" + std::to_string(::getpid()) + "_" + std::to_string(n) + ".json"; }

void BM_Save(benchmark::State& state) {
  int n = sideFor(state.range(0));
  BenchFloor floor = makeFloor(n);
  AcDbDatabase* db = floor.db.get();
  std::string path = benchFile(n), error;
  for (auto _ : state)
    if (!saveDrawing(*db, path, error)) state.SkipWithError(error.c_str());
  std::remove(path.c_str());
  reportPerEntity(state, floor.entities);
}

void BM_Load(benchmark::State& state) {
  int n = sideFor(state.range(0));
  std::string path = benchFile(n), error;
  BenchFloor floor = makeFloor(n);
  if (!saveDrawing(*floor.db, path, error)) state.SkipWithError(error.c_str());
  floor.db.reset();
  for (auto _ : state) {
    AcDbDatabase db(false);
    if (!loadDrawing(path, db, error)) state.SkipWithError(error.c_str());
  }
  std::remove(path.c_str());
  reportPerEntity(state, floor.entities);
}

// About 2,500 and 25,000 entities.
BENCHMARK(BM_QueryIndex)->Arg(2500)->Arg(25000);
BENCHMARK(BM_QueryScan)->Arg(2500)->Arg(25000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Arg(2500)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(2500)->Arg(25000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
