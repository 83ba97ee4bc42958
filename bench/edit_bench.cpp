// Benchmarks of the single-beam and sloped-run edits on generated floors of about 1,000, 10,000
// and 100,000 entities (a bay holds about seven: its column, walls, openings and two beams):
// moving one beam in the middle of the floor, whose perpendicular neighbours follow, and sloping
// a run of ten beams along one grid line. Both find the beams they touch through the spatial
// index, so their cost should not grow with the floor (an exponent near 0).
#include "Scaling.h"
#include "testkit/BeamFloor.h"
#include <benchmark/benchmark.h>

#include <memory>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/AcArray.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

constexpr double kBay = 6000;

struct Grid {
  std::unique_ptr<AcDbDatabase> db;
  int bays = 0;
  int entities = 0;
  // Plain beams on every bay edge: horizontal[i][j] runs along y = i * bay over bay j.
  std::vector<std::vector<AcDbObjectId>> horizontal;
};

Grid makeGrid(int bays) {
  testkit::loadProject();
  RegisterFloorEntityOps();
  Grid g;
  g.bays = bays;
  g.db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(g.db.get());
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = bays;
  layout.spacingX = layout.spacingY = kBay;
  const testkit::Floor floor = testkit::buildFloor(*g.db, layout);
  auto beam = [&](double x0, double y0, double x1, double y1) {
    auto* b = new CKxAcLiang(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    b->SetComId(testkit::ids::beam(101));
    b->setWidth(300);
    b->SetLeftWidth(150);
    b->SetHeight(600);
    return testkit::appendToModelSpace(*g.db, b);
  };
  g.horizontal.resize(static_cast<size_t>(bays + 1));
  for (int i = 0; i <= bays; ++i)
    for (int j = 0; j < bays; ++j) {
      g.horizontal[static_cast<size_t>(i)].push_back(beam(j * kBay, i * kBay, (j + 1) * kBay, i * kBay));
      beam(i * kBay, j * kBay, i * kBay, (j + 1) * kBay);
    }
  g.entities = static_cast<int>(g.db->allObjectIds().size());
  testkit::indexAll(*g.db);
  return g;
}

void done(benchmark::State& state, const Grid& g, int64_t ops) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  CProjectData::Instance().clear();
  UnregisterFloorEntityOps();
  state.counters["entities"] = g.entities;
  state.counters["time_per_op"] = benchmark::Counter(static_cast<double>(ops), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One beam in the middle of the floor moved off and back: its four perpendicular neighbours
// follow each time.
void BM_MoveLiang(benchmark::State& state) {
  Grid g = makeGrid(testkit::sideFor(state.range(0), 7));
  const int mid = g.bays / 2;
  AcDbObjectId moved = g.horizontal[static_cast<size_t>(mid)][static_cast<size_t>(mid)];
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  AcGeVector3d there(0, 500, 0), back(0, -500, 0);
  int64_t ops = 0;
  for (auto _ : state) {
    logic->MoveLiang(moved, there);
    logic->MoveLiang(moved, back);
    ops += 2;
  }
  TKxAcDbOpenAcTion<CKxAcLiang> b(moved, AcDb::kForRead, __FILE__, __LINE__);
  if (!b || b->GetBeginPoint().y != mid * kBay) state.SkipWithError("the beam did not come back");
  b.close();
  done(state, g, ops);
}

// A run of ten beams along the middle grid line sloped from 3000 to 4000.
void BM_SetXLiangBG(benchmark::State& state) {
  Grid g = makeGrid(testkit::sideFor(state.range(0), 7));
  const auto& line = g.horizontal[static_cast<size_t>(g.bays / 2)];
  AcArray<AcDbObjectId> run;
  for (int j = 0; j < 10 && j < static_cast<int>(line.size()); ++j) run.append(line[static_cast<size_t>(j)]);
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  int64_t ops = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testkit::startScript("3000\n4000\n");
    AcArray<AcDbObjectId> ids = run;
    state.ResumeTiming();
    if (logic->SetXLiangBG(ids) != 5100) state.SkipWithError("the run was not sloped");
    ++ops;
  }
  double s = 0, e = 0;
  logic->GetBG(run.last(), s, e);
  if (e < 3999 || e > 4001) state.SkipWithError("the run's last elevation is not the one entered");
  done(state, g, ops);
}

// Fixed iterations: building the floor is outside the clock but would be repeated for every
// trial run the library makes to pick a count.
BENCHMARK(BM_MoveLiang)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_SetXLiangBG)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCH_SCALING_MAIN()
