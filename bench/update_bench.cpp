// Benchmark of the batch update from the project database with every flag (attachments, size,
// name, text position, one-beam groups): beams along every grid line of generated floors of
// 100 and 1,000 bays, ring beams on the outer walls, plain beams inside and a lintel over every
// opening. It reports the time per beam, which should not grow with the floor.
#include <benchmark/benchmark.h>

#include <memory>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/AcArray.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

constexpr double kBay = 6000;

// One beam on each wall's centre line (a ring beam laid along walls on the outer walls, a plain
// beam on the inner ones) and a lintel on each opening's.
AcArray<AcDbObjectId> layBeams(AcDbDatabase& db, const testkit::Floor& floor) {
  AcArray<AcDbObjectId> ids;
  for (AcDbObjectId wall : floor.walls) {
    const CGeBorder line = CGeLineOpr::CreateBorder(wall);
    if (line.IsNull()) continue;
    int comId = 0;
    {
      TKxAcDbOpenAcTion<CKxAcEntity> w(wall, AcDb::kForRead, __FILE__, __LINE__);
      comId = w ? w->GetComId() : 0;
    }
    const bool outer = comId == testkit::ids::kBrickOuterWall;
    CKxAcLiang* beam = outer ? new CKxAcQuanLiang(line.GetPointBegin(), line.GetPointEnd())
                             : new CKxAcLiang(line.GetPointBegin(), line.GetPointEnd());
    beam->SetComId(outer ? testkit::ids::kRingBeamAlongWalls : testkit::ids::beam(101));
    ids.append(testkit::appendToModelSpace(db, beam));
  }
  for (AcDbObjectId opening : floor.openings) {
    AcGePoint3d b, e;
    {
      TKxAcDbOpenAcTion<CKxAcDwhEnt> d(opening, AcDb::kForRead, __FILE__, __LINE__);
      if (!d) continue;
      b = d->GetBeginPoint();
      e = d->GetEndPoint();
    }
    auto* lintel = new CKxAcGuoLiang(b, e);
    lintel->SetComId(testkit::ids::beam(106));
    ids.append(testkit::appendToModelSpace(db, lintel));
  }
  return ids;
}

void BM_UpdateLiangs(benchmark::State& state) {
  testkit::loadProject();
  RegisterFloorEntityOps();
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = static_cast<int>(state.range(0));
  layout.spacingX = layout.spacingY = kBay;
  const testkit::Floor floor = testkit::buildFloor(*db, layout);
  const AcArray<AcDbObjectId> beams = layBeams(*db, floor);
  CCompLogicLiang* logic = CCompLogicLiang::Instance();

  int64_t updated = 0;
  for (auto _ : state) {
    if (!logic->UpdateLiangs(beams, 0x1F)) state.SkipWithError("a beam's type has no layer entry");
    updated += beams.length();
  }
  // The steps must have run, or the figures time nothing: every beam is named by now.
  for (AcDbObjectId id : beams) {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam || beam->GetName().empty()) {
      state.SkipWithError("a beam was not updated");
      break;
    }
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  CProjectData::Instance().clear();
  state.counters["beams"] = beams.length();
  state.counters["time_per_beam"] =
      benchmark::Counter(static_cast<double>(updated), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 10 x 10 and about 32 x 32 bays: ten times the beams.
BENCHMARK(BM_UpdateLiangs)->Arg(10)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
