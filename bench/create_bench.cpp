// Benchmarks of beam creation on the plain test floor (axis grid, columns, walls, openings) at
// about 1,000, 10,000 and 100,000 entities, each making beams in proportion to the floor:
//  - LinesToLiang: a temporary line or arc over every bay (half lines along the bays' bottom
//    edges, half arcs over their left edges) becomes a beam of the current component;
//  - ring beams laid along walls: one on the centre line of every wall, which finds its wall
//    and takes the wall's width.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "testkit/BeamFloor.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"
#include "Scaling.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Arc.h"
#include "arx/db/Line.h"
#include "shell/LiangCreate.h"

namespace {

constexpr double kBay = testkit::BeamFloor::kBay;

struct PlainFloor {
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>();
  testkit::Floor floor;
  int n = 0, entities = 0;
};

// A bay holds about five entities (a column, two walls, two openings).
void buildPlain(PlainFloor& f, int64_t entities) {
  testkit::loadProject();
  // The entity operations of the floor's walls and openings, as at start-up: without them no
  // ring beam finds its wall.
  RegisterFloorEntityOps();
  acdbHostApplicationServices()->setWorkingDatabase(f.db.get());
  f.n = testkit::sideFor(entities, 5);
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = f.n;
  layout.spacingX = layout.spacingY = kBay;
  f.floor = testkit::buildFloor(*f.db, layout);
  f.entities = f.floor.axes.length() + f.floor.columns.length() + f.floor.walls.length() + f.floor.openings.length();
  testkit::indexAll(*f.db);
}

void eraseAll(const AcArray<AcDbObjectId>& ids) {
  for (AcDbObjectId id : ids) {
    TKxAcDbOpenAcTion<AcDbEntity> ent(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (ent) ent->erase();
  }
}

bool allHaveWidth(const AcArray<AcDbObjectId>& ids) {
  for (AcDbObjectId id : ids) {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam || !(beam->GetWidth() > 0)) return false;
  }
  return true;
}

void finish(benchmark::State& state, const PlainFloor& f, int64_t beams) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  UnregisterFloorEntityOps();
  CProjectData::Instance().clear();
  state.counters["entities"] = f.entities;
  state.counters["time_per_beam"] =
      benchmark::Counter(static_cast<double>(beams), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LinesToLiang(benchmark::State& state) {
  PlainFloor f;
  buildPlain(f, state.range(0));
  const int n = f.n;
  int64_t beams = 0;
  for (auto _ : state) {
    state.PauseTiming();
    AcArray<AcDbObjectId> curves, made;
    for (int bay = 0; bay < n * n; ++bay) {
      const double x = (bay % n) * kBay, y = (bay / n) * kBay + (bay % 5) * 10.0;
      if (bay % 2 == 0)
        curves.append(testkit::appendToModelSpace(*f.db, new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + kBay, y, 0))));
      else
        curves.append(testkit::appendToModelSpace(*f.db, new AcDbArc(AcGePoint3d(x, y + kBay / 2, 0), kBay / 2, -M_PI / 2, M_PI / 2)));
    }
    testkit::indexAll(*f.db);
    state.ResumeTiming();
    LinesToLiang(curves, made);
    state.PauseTiming();
    beams += made.length();
    if (made.length() != curves.length()) state.SkipWithError("not every curve became a beam");
    eraseAll(made);
    eraseAll(curves);
    state.ResumeTiming();
  }
  finish(state, f, beams);
}

void BM_CreateRingBeamsAlongWalls(benchmark::State& state) {
  PlainFloor f;
  buildPlain(f, state.range(0));
  int64_t beams = 0;
  for (auto _ : state) {
    AcArray<AcDbObjectId> made;
    for (AcDbObjectId wall : f.floor.walls) {
      const CGeBorder line = CGeLineOpr::CreateBorder(wall);
      AcDbObjectId id;
      if (!line.IsNull() && CreateLineLiang(testkit::ids::kRingBeamAlongWalls, line.GetPointBegin(), line.GetPointEnd(), id))
        made.append(id);
    }
    state.PauseTiming();
    beams += made.length();
    if (made.length() != f.floor.walls.length()) state.SkipWithError("not every wall got its ring beam");
    if (!allHaveWidth(made)) state.SkipWithError("a ring beam did not take its wall's width");
    eraseAll(made);
    state.ResumeTiming();
  }
  finish(state, f, beams);
}

BENCHMARK(BM_LinesToLiang)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CreateRingBeamsAlongWalls)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCH_SCALING_MAIN()
