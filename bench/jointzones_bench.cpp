// Benchmark of the joint-zone build of LIANG_HEXINQUSET on generated floors of about 1,000,
// 10,000 and 100,000 entities (a bay holds about seven): an axis grid of n x n bays with a column (C40) at every crossing, the builder's
// walls (concrete C40 on the inner vertical grid lines, brick elsewhere) and openings, and a
// KL1 (C30) on the lower and the left edge of every bay. Both support kinds count, with the
// dialog's first settings. It reports the time per beam, which should not grow with the floor:
// the supports of a beam come from the spatial index, grades once per component.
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
#include "generation/AutoBuildJD_HightTQD.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

constexpr double kBay = 6000;


int zoneCount(const AcArray<AcDbObjectId>& beams) {
  int n = 0;
  for (const AcDbObjectId& id : beams) {
    TKxAcDbOpenAcTion<CKxAcLiang> b(id, AcDb::kForRead, __FILE__, __LINE__);
    if (b) n += b->GetJD_HighTQDCount();
  }
  return n;
}

void BM_JointZonesBuild(benchmark::State& state) {
  testkit::loadProject();
  RegisterFloorEntityOps();
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  const int n = testkit::sideFor(state.range(0), 7);
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = n;
  layout.spacingX = layout.spacingY = kBay;
  const testkit::Floor floor = testkit::buildFloor(*db, layout);
  AcArray<AcDbObjectId> beams;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) {
      const double x = i * kBay, y = k * kBay;
      beams.append(testkit::addPlainBeam(*db, x, y, x + kBay, y));
      beams.append(testkit::addPlainBeam(*db, x, y, x, y + kBay));
    }
  testkit::indexAll(*db);

  int64_t done = 0;
  for (auto _ : state) {
    // The generator as the dialog leaves it: whole drawing, both kinds, 0.5*h and 1*h, C5.
    CAutoBuildJD_HightTQD generator;
    generator.m_strTopLength = L"0.5*h";
    generator.m_strBottomLength = L"1*h";
    generator.m_arrLiang = beams;
    generator.Build();
    done += beams.length();
  }
  state.counters["entities"] = static_cast<double>(db->allObjectIds().size());
  state.counters["beams"] = beams.length();
  state.counters["supports"] = floor.columns.length() + floor.concreteWalls;
  state.counters["zones"] = zoneCount(beams);
  state.counters["time_per_beam"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);

  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  db.reset();
  UnregisterFloorEntityOps();
  CProjectData::Instance().clear();
}

BENCHMARK(BM_JointZonesBuild)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCH_SCALING_MAIN()
