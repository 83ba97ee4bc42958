// Benchmark of the calculation records: every beam and haunch of generated floors of about
// 1,000, 10,000 and 100,000 entities (a bay holds about ten) collected by the module's selection, each with
// its record from the property transport. Beams lie on every wall (ring beams on the outer
// walls), a lintel over every opening, a haunch at every column; every beam keeps a haunch
// record and a joint zone at the column at its start. Beside it, one load of the same drawing
// from its file, per entity of the drawing, as the yardstick a record is measured against.
#include "Scaling.h"
#include "testkit/BeamFloor.h"
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxCalParm/KxEntParm.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/DrawingFile.h"
#include "arx/db/Polyline.h"
#include "kernel/SelectLiang.h"
#include "kernel/TransportLiangProp.h"
#include "shell/LiangCreate.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

// Builds a floor drawing in memory, then times two jobs on it: making a record for each collected
// entity, and loading the same drawing from a file. Both benchmarks run setUp, makeFloor, the
// timed loop and tearDown in that order. They share state that is not passed as arguments: the
// project data, the registered entity operations and the working database, which makeFloor points
// at the new floor and tearDown clears. Building the floor stays outside the timed loop.
constexpr double kBay = 6000;

struct RecordFloor {
  std::unique_ptr<AcDbDatabase> db;
  int entities = 0;  // every entity of the drawing
};

// Rounds to whole units so that a column centre worked out from extents and a beam's start point
// meet in the map despite floating-point noise: 5999.9996 and 6000.0003 both give 6000.
std::pair<long, long> key(const AcGePoint3d& p) { return {std::lround(p.x), std::lround(p.y)}; }

// The caller must keep the result alive while the database is the working one. Returning it by
// value is fine, as the database lives on the heap and keeps its address.
RecordFloor makeFloor(int n) {
  RecordFloor f{std::make_unique<AcDbDatabase>(), 0};
  acdbHostApplicationServices()->setWorkingDatabase(f.db.get());
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = n;
  layout.spacingX = layout.spacingY = kBay;
  const testkit::Floor floor = testkit::buildFloor(*f.db, layout);
  std::map<std::pair<long, long>, AcDbObjectId> columns;
  for (AcDbObjectId c : floor.columns) {
    TKxAcDbOpenAcTion<CKxAcEntity> e(c, AcDb::kForRead, __FILE__, __LINE__);
    AcDbExtents ext;
    e->getGeomExtents(ext);
    columns[key(AcGePoint3d((ext.minPoint().x + ext.maxPoint().x) / 2, (ext.minPoint().y + ext.maxPoint().y) / 2, 0))] = c;
  }
  // Gives a beam its haunch record and its joint zone, both tied to the handle of the column
  // centred at the given point. Where no column has that key, the beam stays as it was.
  auto haunchAndZone = [&](AcDbObjectId beam, const AcGePoint3d& at) {
    auto c = columns.find(key(at));
    if (c == columns.end()) return;
    TKxAcDbOpenAcTion<CKxAcLiang> b(beam, AcDb::kForWrite, __FILE__, __LINE__);
    CJiaYeCommByZhu r(c->second.handle(), at);
    r.AddJiaYeComm(CJiaYeCommParm(1, 0, 500, 100, 200));
    r.AddJiaYeComm(CJiaYeCommParm(3, 1, 500, 100, 200));
    b->AddJYRecord(r);
    CJD_HighTQD z;
    z.SetHdl(c->second.handle());
    z.SetMarkPt(at);
    z.SetTopLength(L"0.5*h");
    z.SetBottomLength(L"h");
    AcArray<CJD_HighTQD*> zones;
    zones.append(&z);
    b->SetJD_HighTQD(zones);
  };
  for (AcDbObjectId wall : floor.walls) {
    const CGeBorder line = CGeLineOpr::CreateBorder(wall);
    int comId = 0;
    {
      // The inner scope ends this read access before a beam is created on the wall.
      TKxAcDbOpenAcTion<CKxAcEntity> w(wall, AcDb::kForRead, __FILE__, __LINE__);
      comId = w->GetComId();
    }
    AcDbObjectId id;
    CreateLiangEnt(comId == testkit::ids::kBrickOuterWall ? testkit::ids::beam(105) : testkit::ids::beam(101), line.GetPointBegin(),
                   line.GetPointEnd(), 0, id);
    haunchAndZone(id, line.GetPointBegin());
  }
  // Lintels do not go through haunchAndZone, so only the beams laid on walls carry a haunch record
  // and a zone.
  for (AcDbObjectId opening : floor.openings) {
    AcGePoint3d b, e;
    {
      TKxAcDbOpenAcTion<CKxAcDwhEnt> d(opening, AcDb::kForRead, __FILE__, __LINE__);
      b = d->GetBeginPoint();
      e = d->GetEndPoint();
    }
    AcDbObjectId id;
    CreateLiangEntOnOpening(opening, testkit::ids::beam(106), b, e, 0, id);
  }
  // One haunch per map entry, a 400 by 300 rectangle to the right of the column. For a column at
  // (6000, 0), x starts at 6250, the corners run from (6250, -150) to (6650, 150), and the point
  // passed with the outline is their middle, (6450, 0).
  for (const auto& [at, column] : columns) {
    auto* jy = new CKxAcJieYe();
    jy->SetComId(testkit::ids::kHaunch);
    jy->SetZhuHdl(column.handle());
    jy->SetHigth(300);
    AcDbPolyline outline;
    const double x = static_cast<double>(at.first) + 250, y = static_cast<double>(at.second);
    for (auto [dx, dy] : {std::pair{0.0, -150.0}, {400.0, -150.0}, {400.0, 150.0}, {0.0, 150.0}}) outline.addVertexAt(outline.numVerts(), AcGePoint2d(x + dx, y + dy));
    jy->SetJmActual(outline, AcGePoint3d(x + 200, y, 0));
    testkit::appendToModelSpace(*f.db, jy);
  }
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, f.db->modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
    f.entities = static_cast<int>(ms->entityIds().size());
    ms->close();
  }
  // Indexing comes last so that it takes in the beams, lintels and haunches added above.
  testkit::indexAll(*f.db);
  return f;
}

void setUp() {
  testkit::loadProject();
  RegisterFloorEntityOps();
}

// Runs while the caller's floor still exists, so the working database is cleared before the
// database it points to is destroyed.
void tearDown() {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  UnregisterFloorEntityOps();
  CProjectData::Instance().clear();
}

void BM_CollectRecords(benchmark::State& state) {
  setUp();
  RecordFloor f = makeFloor(testkit::sideFor(state.range(0), 10));
  CSelectLiang select;
  CTransportLiangProp prop;
  int64_t done = 0, refused = 0, collected = 0;
  for (auto _ : state) {
    AcArray<AcDbObjectId> ids;
    AcArray<int> comIds;
    select.CollectAll(ids, comIds);
    collected = ids.length();
    for (const AcDbObjectId& id : ids) {
      try {
        // The record is owned here and freed on each pass, so the time per entity includes
        // destroying it.
        std::unique_ptr<CKxEntParm> rec(prop.CreateEntParm(1, id));
        benchmark::DoNotOptimize(rec.get());
      } catch (CException* e) {
        e->Delete();
        ++refused;
      }
    }
    done += ids.length();
  }
  if (refused) state.SkipWithError("a record was refused: the figures would time the refusals");
  state.counters["entities"] = static_cast<double>(collected);
  // The rate is entities per second and kInvert turns it into seconds per entity: 10,000 entities
  // in 0.5 s are 20,000 per second, shown as 50 microseconds.
  state.counters["time_per_entity"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  tearDown();
}

void BM_LoadDrawing(benchmark::State& state) {
  setUp();
  RecordFloor f = makeFloor(testkit::sideFor(state.range(0), 10));
  // The process id keeps benchmarks running at the same time from overwriting each other's file.
  const std::string path = "/tmp/records_bench_" + std::to_string(::getpid()) + ".json";
  std::string error;
  if (!saveDrawing(*f.db, path, error)) state.SkipWithError(error.c_str());
  int64_t done = 0;
  for (auto _ : state) {
    // Declared inside the loop so that each pass loads into an empty database; its destruction is
    // timed too.
    AcDbDatabase loaded;
    if (!loadDrawing(path, loaded, error)) state.SkipWithError(error.c_str());
    done += f.entities;
  }
  std::remove(path.c_str());
  state.counters["entities"] = f.entities;
  state.counters["time_per_entity"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  tearDown();
}

// A fixed count of one stops the library from calling the function again with more iterations,
// which would build the whole floor anew each time.
BENCHMARK(BM_CollectRecords)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadDrawing)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCH_SCALING_MAIN()
