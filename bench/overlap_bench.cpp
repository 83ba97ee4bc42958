// Benchmark of the overlap clean-up on generated floors of about 1,000, 10,000 and 100,000
// entities (an axis grid with columns, walls, openings and a plain beam on every bay edge):
//  - the finishing step of a drawing command over new beams, one for every ten bays, each laid
//    half a bay along a beam already there, so that every one is cut back;
//  - the batch update with 0x10 over every loose beam of the floor, where one bay edge in four
//    carries a second beam shifted half a bay along it; once with the floor's entity operations
//    alone, once with the module started as the host starts it, whose own beam operations then
//    answer which entities a beam's type serves.
// Both report the time per beam, which should not grow with the floor.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <memory>

#include "Scaling.h"

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/AcArray.h"
#include "arx/db/Database.h"
#include "arx/rx/AcRx.h"
#include "mfc/WinDef.h"
#include "logic/CompLogicLiang.h"
#include "testkit/BeamFloor.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

extern "C" BOOL DllMain(HINSTANCE, DWORD, void*);
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode, void*);

namespace {

constexpr double kBay = 6000;

// The module, linked into the benchmark, started as the host starts it and unloaded at the end.
class StartedModule {
 public:
  StartedModule() {
    DllMain(instance(), DLL_PROCESS_ATTACH, nullptr);
    acrxEntryPoint(AcRx::kInitAppMsg, instance());
  }
  ~StartedModule() {
    acrxEntryPoint(AcRx::kUnloadAppMsg, instance());
    DllMain(instance(), DLL_PROCESS_DETACH, nullptr);
  }
  StartedModule(const StartedModule&) = delete;
  StartedModule& operator=(const StartedModule&) = delete;

 private:
  static HINSTANCE instance() {
    static void* self = dlopen(nullptr, RTLD_NOW);
    return reinterpret_cast<HINSTANCE>(self);
  }
};


struct BeamFloor {
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>();
  int n = 0;
  int entities = 0;
  AcArray<AcDbObjectId> beams;
};

// The floor with a beam on the lower and the left edge of every bay; with shifted, one edge in
// four also gets a second beam from the middle of its bay to the middle of the next.
void buildBeamFloor(BeamFloor& f, int64_t size, bool shifted) {
  // A bay holds about seven entities: an axis share, a column, two walls, two openings, two beams.
  f.n = testkit::sideFor(size, 7);
  acdbHostApplicationServices()->setWorkingDatabase(f.db.get());
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = f.n;
  layout.spacingX = layout.spacingY = kBay;
  testkit::Floor floor = testkit::buildFloor(*f.db, layout);
  for (int i = 0; i < f.n; ++i)
    for (int k = 0; k < f.n; ++k) {
      const double x = i * kBay, y = k * kBay;
      f.beams.append(testkit::addPlainBeam(*f.db, x, y, x + kBay, y));
      f.beams.append(testkit::addPlainBeam(*f.db, x, y, x, y + kBay));
      if (shifted && (i + k) % 4 == 0) f.beams.append(testkit::addPlainBeam(*f.db, x + kBay / 2, y, x + 1.5 * kBay, y));
    }
  f.entities = floor.axes.length() + floor.columns.length() + floor.walls.length() + floor.openings.length() + f.beams.length();
  testkit::indexAll(*f.db);
}

void finish(benchmark::State& state, int64_t beams, int entities) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  CProjectData::Instance().clear();
  state.counters["entities"] = entities;
  state.counters["time_per_beam"] =
      benchmark::Counter(static_cast<double>(beams), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FinishDrawnBeams(benchmark::State& state) {
  testkit::loadProject();
  RegisterFloorEntityOps();
  BeamFloor f;
  buildBeamFloor(f, state.range(0), false);
  int64_t beams = 0;
  const int newBeams = std::max(10, f.n * f.n / 10);
  for (auto _ : state) {
    state.PauseTiming();
    // New beams along bay edges spread over the whole floor, each over half of an existing one.
    AcArray<AcDbObjectId> drawn;
    for (int k = 0; k < newBeams; ++k) {
      const int bay = static_cast<int>((static_cast<long long>(k) * 7919) % (f.n * f.n));
      const double x = (bay % f.n) * kBay, y = (bay / f.n) * kBay;
      drawn.append(testkit::addPlainBeam(*f.db, x + kBay / 2, y, x + 1.5 * kBay, y));
    }
    testkit::indexAll(*f.db);
    state.ResumeTiming();
    CCompLogicLiang::Instance()->FinishDrawLiang_Line(drawn);
    state.PauseTiming();
    beams += newBeams;
    for (const AcDbObjectId& id : drawn) {
      TKxAcDbOpenAcTion<CKxAcLiang> b(id, AcDb::kForWrite, __FILE__, __LINE__);
      if (b) b->erase();
    }
    state.ResumeTiming();
  }
  finish(state, beams, f.entities);
}

void batchUpdateCutsLooseBeams(benchmark::State& state, bool module) {
  testkit::loadProject();
  RegisterFloorEntityOps();
  std::unique_ptr<StartedModule> started;
  if (module) started = std::make_unique<StartedModule>();
  int64_t beams = 0;
  int entities = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto f = std::make_unique<BeamFloor>();
    buildBeamFloor(*f, state.range(0), true);
    entities = f->entities;
    state.ResumeTiming();
    CCompLogicLiang::Instance()->UpdateLiangs(f->beams, 0x10);
    state.PauseTiming();
    beams += f->beams.length();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    f.reset();
    state.ResumeTiming();
  }
  started.reset();
  finish(state, beams, entities);
}

void BM_BatchUpdateCutsLooseBeams(benchmark::State& state) { batchUpdateCutsLooseBeams(state, false); }
void BM_BatchUpdateCutsLooseBeamsWithModule(benchmark::State& state) { batchUpdateCutsLooseBeams(state, true); }

BENCHMARK(BM_FinishDrawnBeams)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BatchUpdateCutsLooseBeams)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BatchUpdateCutsLooseBeamsWithModule)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCH_SCALING_MAIN()
