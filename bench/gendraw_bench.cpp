// Benchmark of automatic generation on generated floors of about 1,000, 10,000 and 100,000
// entities (two openings kept in five): ring beams along every brick wall cut at
// the openings reaching into them, and lintels over every opening under those ring beams (the
// room check against the beams above, the repeat check against the beams there). Each reports
// the time per entity of the drawing beside the time per entity of loading the same drawing, so
// that a cost growing faster than the drawing, or a scan per entity, shows at once.
#include "Scaling.h"
#include "testkit/BeamFloor.h"
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/DrawingFile.h"
#include "generation/DlgShowAutoGuoLiang.h"
#include "logic/CompLogicLiang.h"
#include "mfc/CArray.h"
#include "mfc/DialogTemplate.h"
#include "script/Transcript.h"
#include "shell/ManageDlgLiang.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

extern "C" BOOL DllMain(HINSTANCE, DWORD, void*);

namespace {

HINSTANCE moduleInstance() {
  static void* self = dlopen(nullptr, RTLD_NOW);
  return reinterpret_cast<HINSTANCE>(self);
}

struct Bench {
  std::unique_ptr<AcDbDatabase> db;
  AcArray<AcDbObjectId> brickWalls, openings;
  int entities = 0;
};

// A floor of about that many entities keeping two openings in five (a bay then holds about 3.8:
// a column, two walls and 0.8 openings).
Bench makeFloor(int64_t size) {
  const int n = testkit::sideFor(size, 3.8);
  Bench b;
  b.db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(b.db.get());
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = n;
  const testkit::Floor floor = testkit::buildFloor(*b.db, layout);
  for (int i = 0; i < floor.openings.length(); ++i) {
    if (i % 5 < 2) b.openings.append(floor.openings[i]);
    else KxFun::ent::Erase(floor.openings[i], true);
  }
  for (AcDbObjectId w : floor.walls) {
    TKxAcDbOpenAcTion<CKxAcWall> wall(w, AcDb::kForRead, __FILE__, __LINE__);
    if (wall && wall->GetComId() != testkit::ids::kConcreteWall) b.brickWalls.append(w);
  }
  b.entities = floor.axes.length() + floor.columns.length() + floor.walls.length() + b.openings.length();
  testkit::indexAll(*b.db);
  return b;
}

void ringBeams(const Bench& b) {
  AcArray<int> comIds;
  CStringArray texts;
  for (int i = 0; i < b.brickWalls.length(); ++i) {
    comIds.append(testkit::ids::beam(105));
    texts.Add(L"2450");
  }
  AcArray<AcDbObjectId> out;
  CCompLogicLiang::Instance()->DrawQuanLiang(b.brickWalls, comIds, texts, 0, out);
}

void perEntity(benchmark::State& state, int entities) {
  state.counters["entities"] = entities;
  state.counters["time_per_entity"] =
      benchmark::Counter(static_cast<double>(entities) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

struct Module {
  Module() {
    DllMain(moduleInstance(), DLL_PROCESS_ATTACH, nullptr);
    testkit::loadProject();
    RegisterFloorEntityOps();
  }
  ~Module() {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    DestroyAutoGuoLiangDlg();
    UnregisterFloorEntityOps();
    CManageDlgLiang::Release();
    CProjectData::Instance().clear();
    DllMain(moduleInstance(), DLL_PROCESS_DETACH, nullptr);
    mfc::unregisterResources(moduleInstance());
  }
};

void BM_AutoRingBeams(benchmark::State& state) {
  Module module;
  int entities = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Bench b = makeFloor(state.range(0));
    entities = b.entities;
    state.ResumeTiming();
    ringBeams(b);
    state.PauseTiming();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    b.db.reset();
    state.ResumeTiming();
  }
  perEntity(state, entities);
}

void BM_AutoLintels(benchmark::State& state) {
  Module module;
  int entities = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Bench b = makeFloor(state.range(0));
    ringBeams(b);
    entities = b.entities;
    AcArray<int> comIds;
    for (int i = 0; i < b.openings.length(); ++i) comIds.append(testkit::ids::kRuleLintel);
    script::Transcript::instance().clear();
    testkit::indexAll(*b.db);
    state.ResumeTiming();
    AcArray<AcDbObjectId> out;
    CCompLogicLiang::Instance()->AutoDrawGuoLiang(b.openings, comIds, out);
    state.PauseTiming();
    if (out.isEmpty()) state.SkipWithError("no lintel was made");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    b.db.reset();
    state.ResumeTiming();
  }
  perEntity(state, entities);
}

// The yardstick: one load of the same drawing (before generation) from its file.
void BM_LoadSameFloor(benchmark::State& state) {
  Module module;
  Bench b = makeFloor(state.range(0));
  const std::string path = "/tmp/gendraw_bench_" + std::to_string(::getpid()) + ".json";
  std::string error;
  if (!saveDrawing(*b.db, path, error)) state.SkipWithError(error.c_str());
  const int entities = b.entities;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  b.db.reset();
  for (auto _ : state) {
    AcDbDatabase db(false);
    if (!loadDrawing(path, db, error)) state.SkipWithError(error.c_str());
  }
  std::remove(path.c_str());
  perEntity(state, entities);
}

BENCHMARK(BM_LoadSameFloor)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoRingBeams)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AutoLintels)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCH_SCALING_MAIN()
