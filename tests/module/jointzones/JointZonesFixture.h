// The fixture of the joint-zone tests: the module started through its own entry points on a
// fresh drawing of the test project (beams C30; columns KZ1 C40 and GZ1 C30; concrete walls Q1
// C40, Q2 C35, Q3 C45), LIANG_HEXINQUSET run from the command table with scripted answers, and
// builders of beams, columns and walls.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../ModuleLoaded.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxAcEntData/JD_HighTQD.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/CommandStack.h"
#include "script/InputQueue.h"
#include "script/Text.h"
#include "script/Transcript.h"
#include "shell/ArrayUtil.h"
#include "shell/LiangCreate.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace jointzones_test {

namespace ids = testkit::ids;

// One stored zone as the tests compare it: mark point, direction flag, support.
struct Zone {
  double x, y;
  int same;
  AcDbObjectId support;
};

class JointZones : public ::testing::Test {
 public:
  void SetUp() override {
    script::Transcript::instance().clear();
    script::InputQueue::instance().reset();
    CProjectData::Instance() = testkit::buildProject();
    acDocManager->setCurrentDatabase(&db_);
    RegisterFloorEntityOps();
    module_.emplace();
  }
  void TearDown() override {
    module_.reset();
    UnregisterFloorEntityOps();
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db_);
    script::InputQueue::instance().reset();
  }

  static void setGrade(int comId, const wchar_t* grade) {
    CProjectData::Component c = *CProjectData::Instance().component(comId);
    if (grade) c.plainAttributes[L"TQD"] = grade;
    else c.plainAttributes.erase(L"TQD");
    CProjectData::Instance().addComponent(c);
  }

  AcDbObjectId append(AcDbEntity* ent) {
    const AcDbObjectId id = testkit::appendToModelSpace(db_, ent);
    made_.push_back(id);
    return id;
  }
  // A KL1 (300 x 600) as the drawing commands make it.
  AcDbObjectId addBeam(AcGePoint3d a, AcGePoint3d b, int comId = ids::beam(101)) {
    AcDbObjectId id;
    EXPECT_TRUE(CreateLiangEnt(comId, a, b, 0, id));
    made_.push_back(id);
    return id;
  }
  // Erases what the builders made, for the next case of a table.
  void clear() {
    for (const AcDbObjectId& id : made_) {
      AcDbObject* obj = nullptr;
      if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) continue;
      obj->erase();
      obj->close();
    }
    made_.clear();
  }
  AcDbObjectId addColumn(AcGePoint3d at, double size = 500, AcGeVector3d dir = AcGeVector3d(1, 0, 0), int comId = ids::kColumn) {
    auto* c = new CKxAcPole(at, size, size, dir);
    c->SetComId(comId);
    return append(c);
  }
  // A KZ1 at (3000, 0) whose bottom is given, above the floor.
  AcDbObjectId addColumnFrom(double bottom) {
    auto* c = new CKxAcPole({3000, 0, 0}, 500, 500);
    c->SetComId(ids::kColumn);
    c->SetBGMode(1);
    c->SetDiBG(bottom);
    return append(c);
  }
  AcDbObjectId addWall(AcGePoint3d a, AcGePoint3d b, double width = 200, int comId = ids::kConcreteWall) {
    auto* w = new CKxAcWall(a, b);
    w->setWidth(width);
    w->SetComId(comId);
    return append(w);
  }

  // Runs LIANG_HEXINQUSET as the host does, with the script text as the user's answers; false
  // when the run failed (an answer left over or missing, a dialog not answered).
  bool run(const std::string& answers) {
    testkit::startScript(answers);
    acedRegCmds->invoke(L"LIANG_HEXINQUSET");
    const auto& failures = script::InputQueue::instance().failures();
    for (const std::string& f : failures) ADD_FAILURE() << f;
    return failures.empty() && script::InputQueue::instance().empty();
  }
  // The build with the dialog confirmed as it opens (both support kinds, 45 degrees).
  bool build() { return run("dialog 211\nok\nend\n"); }

  std::vector<Zone> zones(AcDbObjectId beam) {
    std::vector<Zone> out;
    TKxAcDbOpenAcTion<CKxAcLiang> b(beam, AcDb::kForRead, __FILE__, __LINE__);
    if (!b) return out;
    AcArray<CJD_HighTQD*> list;
    b->GetJD_HighTQD(list);
    for (int i = 0; i < list.length(); ++i) {
      AcDbObjectId support;
      db_.getAcDbObjectId(support, false, list[i]->GetHandle());
      out.push_back({list[i]->GetMarkPt().x, list[i]->GetMarkPt().y, list[i]->IsSameDircWithLiang(), support});
    }
    DeleteAllAndClear(list);
    return out;
  }
  std::vector<CJD_HighTQD> records(AcDbObjectId beam) {
    std::vector<CJD_HighTQD> out;
    TKxAcDbOpenAcTion<CKxAcLiang> b(beam, AcDb::kForRead, __FILE__, __LINE__);
    if (!b) return out;
    AcArray<CJD_HighTQD*> list;
    b->GetJD_HighTQD(list);
    for (int i = 0; i < list.length(); ++i) out.push_back(*list[i]);
    DeleteAllAndClear(list);
    return out;
  }
  int markCount(AcDbObjectId beam) {
    TKxAcDbOpenAcTion<CKxAcLiang> b(beam, AcDb::kForRead, __FILE__, __LINE__);
    return b ? b->GetJD_HighTQDSelectedCount() : -1;
  }
  static std::string stored(const wchar_t* key) {
    const std::wstring* v = CProjectData::Instance().value(L"DialogAutoJD_HighTQD", key);
    return v ? script::toUtf8(*v) : "<none>";
  }
  static std::vector<std::string> texts(const char* kind) {
    std::vector<std::string> out;
    for (const std::wstring& t : script::Transcript::instance().texts(kind)) out.push_back(script::toUtf8(t));
    return out;
  }

  AcDbDatabase db_;
  std::vector<AcDbObjectId> made_;
  std::optional<testkit::LoadedModule> module_;
};

}  // namespace jointzones_test
