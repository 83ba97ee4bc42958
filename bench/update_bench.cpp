// Benchmark of the batch update from the project database with every flag (attachments, size,
// name, text position, one-beam groups) over every beam of the beam floor, at floors of about
// 1,000, 10,000 and 100,000 entities (one pass each; once on the floor as laid, once on the
// floor updated already), beside one read pass over the same floor
// (each entity opened for read and its extents read), the yardstick of what a pass may cost.
#include <benchmark/benchmark.h>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "testkit/BeamFloor.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"
#include "Scaling.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/BlockTable.h"
#include "logic/CompLogicLiang.h"

namespace {

void finish(benchmark::State& state, const testkit::BeamFloor& f) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  CProjectData::Instance().clear();
  state.counters["entities"] = f.entities;
  state.counters["beams"] = f.beams.length();
  state.counters["time_per_entity"] =
      benchmark::Counter(f.entities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UpdateLiangs(benchmark::State& state) {
  testkit::loadProject();
  RegisterFloorEntityOps();
  testkit::BeamFloor f;
  testkit::buildBeamFloor(f, state.range(0));
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  for (auto _ : state)
    if (!logic->UpdateLiangs(f.beams, 0x1F)) state.SkipWithError("a beam's type has no layer entry");
  // The steps must have run, or the figures time nothing: every standing beam is named by now.
  for (AcDbObjectId id : f.beams) {
    if (id.isErased()) continue;
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam || beam->GetName().empty()) {
      state.SkipWithError("a beam was not updated");
      break;
    }
  }
  finish(state, f);
}

// The same update over a floor updated once already, as after every change of the project:
// the sizes stand, so the spatial index has nothing to move.
void BM_UpdateLiangsAgain(benchmark::State& state) {
  testkit::loadProject();
  RegisterFloorEntityOps();
  testkit::BeamFloor f;
  testkit::buildBeamFloor(f, state.range(0));
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  logic->UpdateLiangs(f.beams, 0x1F);
  for (auto _ : state)
    if (!logic->UpdateLiangs(f.beams, 0x1F)) state.SkipWithError("a beam's type has no layer entry");
  finish(state, f);
}

void BM_ReadPass(benchmark::State& state) {
  testkit::loadProject();
  testkit::BeamFloor f;
  testkit::buildBeamFloor(f, state.range(0));
  double sum = 0;
  for (auto _ : state) {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, f.db->modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* it = nullptr;
    ms->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      TKxAcDbOpenAcTion<AcDbEntity> e(id, AcDb::kForRead, __FILE__, __LINE__);
      AcDbExtents ext;
      if (e && e->getGeomExtents(ext) == Acad::eOk) sum += ext.maxPoint().x;
    }
    delete it;
    ms->close();
  }
  benchmark::DoNotOptimize(sum);
  finish(state, f);
}

BENCHMARK(BM_UpdateLiangs)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpdateLiangsAgain)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadPass)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_SCALING_MAIN()
