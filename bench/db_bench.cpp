// Benchmarks of the drawing database over n x n bays of simple entities: a box query through the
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
#include "arx/db/Filer.h"

namespace {

// A beam-like plan box: the simplest entity with extents and fields.
class BenchBox : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(BenchBox)
 public:
  BenchBox() = default;
  BenchBox(double x0, double y0, double x1, double y1) : min_(x0, y0, 0), max_(x1, y1, 0) {}
  Acad::ErrorStatus getGeomExtents(AcDbExtents& e) const override {
    e = AcDbExtents(min_, max_);
    return Acad::eOk;
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    AcDbEntity::dwgOutFields(f);
    f->writePoint3d("min", min_);
    f->writePoint3d("max", max_);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
    if (es != Acad::eOk) return es;
    if (!f->readPoint3d("min", min_) || !f->readPoint3d("max", max_)) return f->filerStatus();
    return Acad::eOk;
  }

 private:
  AcGePoint3d min_, max_;
};

}  // namespace

ACRX_DEFINE_CREATABLE(BenchBox, AcDbEntity, L"BENCHBOX")

namespace {

constexpr double kBay = 6000;   // bay size, as an axis grid of a floor
constexpr double kWidth = 300;  // beam and wall width
constexpr int kPerBay = 4;      // two beams, a wall, a column

// n x n bays: along each bay's lower and left edges a beam and a wall, a column at its corner.
std::unique_ptr<AcDbDatabase> makeFloor(int n) {
  auto db = std::make_unique<AcDbDatabase>();
  AcDbBlockTableRecord* ms = nullptr;
  acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
  auto add = [&](double x0, double y0, double x1, double y1, const ACHAR* layer) {
    auto* e = new BenchBox(x0, y0, x1, y1);
    e->setLayer(layer);
    ms->appendAcDbEntity(e);
    e->close();
  };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      double x = i * kBay, y = j * kBay, h = kWidth / 2;
      add(x + h, y - h, x + kBay - h, y + h, L"Beams");
      add(x - h, y + h, x + h, y + kBay - h, L"Beams");
      add(x + h, y + h, x + kBay / 2, y + 3 * h, L"Walls");
      add(x - h, y - h, x + h, y + h, L"Columns");
    }
  }
  ms->close();
  return db;
}

// A query window about one bay wide, moved over the floor so that caches do not flatter it.
AcDbExtents window(int n, long k) {
  int i = static_cast<int>(k % n), j = static_cast<int>((k / n) % n);
  double x = i * kBay + kBay / 4, y = j * kBay + kBay / 4;
  return AcDbExtents({x, y, 0}, {x + kBay, y + kBay, 0});
}

int sideFor(int64_t entities) {
  int n = 1;
  while (static_cast<int64_t>(n) * n * kPerBay < entities) ++n;
  return n;
}

void reportPerEntity(benchmark::State& state, double perIteration) {
  state.counters["entities"] = perIteration;
  state.counters["time_per_entity"] =
      benchmark::Counter(perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_QueryIndex(benchmark::State& state) {
  int n = sideFor(state.range(0));
  auto db = makeFloor(n);
  long k = 0;
  int64_t found = 0;
  for (auto _ : state) {
    AcDbObjectIdArray hits = db->queryBox(window(n, k++));
    found += hits.length();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["drawing"] = n * n * kPerBay;
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  // Time per entity found: flat across sizes when the cost follows what the query returns.
  state.counters["time_per_found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_QueryScan(benchmark::State& state) {
  int n = sideFor(state.range(0));
  auto db = makeFloor(n);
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
  state.counters["drawing"] = n * n * kPerBay;
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  state.counters["time_per_found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  reportPerEntity(state, n * n * kPerBay);
}

std::string benchFile(int n) { return "/tmp/db_bench_" + std::to_string(::getpid()) + "_" + std::to_string(n) + ".json"; }

void BM_Save(benchmark::State& state) {
  int n = sideFor(state.range(0));
  auto db = makeFloor(n);
  std::string path = benchFile(n), error;
  for (auto _ : state)
    if (!saveDrawing(*db, path, error)) state.SkipWithError(error.c_str());
  std::remove(path.c_str());
  reportPerEntity(state, n * n * kPerBay);
}

void BM_Load(benchmark::State& state) {
  int n = sideFor(state.range(0));
  std::string path = benchFile(n), error;
  {
    auto db = makeFloor(n);
    if (!saveDrawing(*db, path, error)) state.SkipWithError(error.c_str());
  }
  for (auto _ : state) {
    AcDbDatabase db(false);
    if (!loadDrawing(path, db, error)) state.SkipWithError(error.c_str());
  }
  std::remove(path.c_str());
  reportPerEntity(state, n * n * kPerBay);
}

// About 2,500 and 25,000 entities.
BENCHMARK(BM_QueryIndex)->Arg(2500)->Arg(25000);
BENCHMARK(BM_QueryScan)->Arg(2500)->Arg(25000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Arg(2500)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(2500)->Arg(25000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
