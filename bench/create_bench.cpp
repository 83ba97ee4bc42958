// Benchmark of beam creation from drawn geometry: 10,000 temporary lines and arcs laid over the
// bays of a generated floor become beams of the current component (LinesToLiang), on floors of
// about 2,500 and 25,000 entities. It reports the time per beam, which should not grow with the
// floor.
#include <benchmark/benchmark.h>

#include "testkit/TestKit.h"

#include <cmath>
#include <memory>
#include <string>

#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/AcArray.h"
#include "arx/db/Arc.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Line.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"
#include "shell/LiangCreate.h"

namespace {

constexpr double kBay = 6000;
constexpr int kCurves = 10000;

// The side of a square floor with about that many entities (a bay holds about five).
int sideFor(int64_t entities) {
  int n = 1;
  while (static_cast<int64_t>(n) * n * 5 < entities) ++n;
  return n;
}

AcDbObjectId append(AcDbDatabase& db, AcDbEntity* ent) {
  return testkit::appendToModelSpace(db, ent);
}

// Half lines along the bottom edges of the bays, half arcs over their left edges, spread over
// the whole floor so that the spatial index sees every part of it.
AcArray<AcDbObjectId> layCurves(AcDbDatabase& db, int n) {
  AcArray<AcDbObjectId> ids;
  for (int k = 0; k < kCurves; ++k) {
    int bay = static_cast<int>((static_cast<long long>(k) * 7919) % (n * n));
    double x = (bay % n) * kBay, y = (bay / n) * kBay + (k % 5) * 10.0;
    if (k % 2 == 0)
      ids.append(append(db, new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + kBay, y, 0))));
    else
      ids.append(append(db, new AcDbArc(AcGePoint3d(x, y + kBay / 2, 0), kBay / 2, -M_PI / 2, M_PI / 2)));
  }
  return ids;
}

void eraseAll(const AcArray<AcDbObjectId>& ids) {
  for (AcDbObjectId id : ids) {
    TKxAcDbOpenAcTion<AcDbEntity> ent(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (ent) ent->erase();
  }
}

void BM_LinesToLiang(benchmark::State& state) {
  testkit::loadProject();
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  int n = sideFor(state.range(0));
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = n;
  layout.spacingX = layout.spacingY = kBay;
  testkit::Floor floor = testkit::buildFloor(*db, layout);
  int entities = floor.axes.length() + floor.columns.length() + floor.walls.length() + floor.openings.length();

  int64_t beams = 0;
  for (auto _ : state) {
    state.PauseTiming();
    AcArray<AcDbObjectId> curves = layCurves(*db, n), made;
    state.ResumeTiming();
    LinesToLiang(curves, made);
    state.PauseTiming();
    beams += made.length();
    if (made.length() != kCurves) state.SkipWithError("not every curve became a beam");
    eraseAll(made);
    eraseAll(curves);
    state.ResumeTiming();
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  CProjectData::Instance().clear();
  state.counters["floor_entities"] = entities;
  state.counters["time_per_beam"] =
      benchmark::Counter(static_cast<double>(beams), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Floors of about 2,500 and 25,000 entities.
BENCHMARK(BM_LinesToLiang)->Arg(2500)->Arg(25000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
