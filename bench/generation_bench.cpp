// Benchmark of the ring-beam matching of automatic generation: every wall of generated floors
// of about 1,000, 10,000 and 100,000 entities matched against the rules, with its
// clear height read from the beams along it, through the whole input step (the kept dialog
// confirmed, the range gathered, one snapshot per beam). A plain beam lies on every wall, so
// each wall has beams near it; the beams near a wall come from the spatial index. It reports
// the time per wall, which should not grow with the floor.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <memory>

#include "testkit/BeamFloor.h"
#include "Scaling.h"

#include "KxAcEntBase/KxAcLiang.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/AcArray.h"
#include "arx/db/Database.h"
#include "generation/DlgAutoQL_Main.h"
#include "mfc/DialogTemplate.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "shell/CADInterCmnLiang.h"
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

CCondition_AutoQL rule(const wchar_t* max, const wchar_t* elevation) {
  CCondition_AutoQL r;
  r.componentId = testkit::ids::beam(105);
  CZone z;
  z.Set(L"", max, 0, 1);
  r.zones.Add(z);
  for (int t : {304, 305, 307, 309}) r.hostTypes.append(t);
  r.elevation = elevation;
  return r;
}

void BM_MatchRingBeamRules(benchmark::State& state) {
  DllMain(moduleInstance(), DLL_PROCESS_ATTACH, nullptr);
  testkit::loadProject();
  RegisterFloorEntityOps();
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  testkit::FloorSpec layout;
  // A bay holds about seven entities: a column, two walls, two openings and two beams.
  layout.baysX = layout.baysY = testkit::sideFor(state.range(0), 7);
  const testkit::Floor floor = testkit::buildFloor(*db, layout);
  // A 600 high beam topped at 3000 over each wall's whole centre line.
  for (AcDbObjectId wall : floor.walls) {
    const CGeBorder line = CGeLineOpr::CreateBorder(wall);
    auto* beam = new CKxAcLiang(line.GetPointBegin(), line.GetPointEnd());
    beam->SetComId(testkit::ids::beam(101));
    beam->setWidth(300);
    beam->SetHeight(600);
    beam->SetBGMode(2);
    beam->SetDingbg(3000, 3000);
    testkit::appendToModelSpace(*db, beam);
  }
  testkit::indexAll(*db);
  CDlgAutoQL_Main* dlg = CManageDlgLiang::Instance()->GetAutoQLDlg();
  dlg->m_arrConditions.RemoveAll();
  dlg->m_arrConditions.Add(rule(L"2500", L"3000"));  // fits the clear height, but carried
  dlg->m_arrConditions.Add(rule(L"3000", L"随属性"));

  int64_t walls = 0, matched = 0;
  for (auto _ : state) {
    state.PauseTiming();
    script::Transcript::instance().clear();
    script::InputQueue::instance().reset();
    script::InputQueue::instance().feed("dialog 214\nok\nend\n");
    AcArray<AcDbObjectId> hosts;
    AcArray<int> comIds;
    CStringArray elevations;
    int over = 0;
    state.ResumeTiming();
    if (CCADInterCmnLiang::Instance()->GetAutoQuanLiang(hosts, comIds, elevations, over) != 5100)
      state.SkipWithError("the input step did not complete");
    walls += floor.walls.length();
    matched = hosts.length();
  }
  // Every brick wall, 2400 clear under its beam, takes the second rule: the figures time the
  // whole matching, not an early way out.
  if (matched != floor.brickWalls) state.SkipWithError("not every brick wall matched");
  state.SetItemsProcessed(walls);
  state.counters["walls"] = floor.walls.length();
  state.counters["entities"] = floor.axes.length() + floor.columns.length() + 2 * floor.walls.length() + floor.openings.length();
  state.counters["time_per_wall"] =
      benchmark::Counter(static_cast<double>(walls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);

  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  db.reset();
  UnregisterFloorEntityOps();
  CManageDlgLiang::Release();
  CProjectData::Instance().clear();
  DllMain(moduleInstance(), DLL_PROCESS_DETACH, nullptr);
  mfc::unregisterResources(moduleInstance());
}

BENCHMARK(BM_MatchRingBeamRules)->Apply(benchscale::atFloorSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCH_SCALING_MAIN()
