// The fixture of the calculation-record tests: the test project on a fresh working drawing, the
// floor operations of the sibling modules, and small builders of beams, columns and openings.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxBaseClass/PropException.h"
#include "KxCalParm/LiangParm.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "arx/db/Polyline.h"
#include "kernel/TransportLiangProp.h"
#include "logic/CompLogicLiang.h"
#include "script/Text.h"
#include "shell/LiangCreate.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace records_test {

namespace ids = testkit::ids;
using testkit::ids::beam;

class RecordsTest : public ::testing::Test {
 public:
  void SetUp() override {
    testkit::loadProject();
    RegisterFloorEntityOps();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    UnregisterFloorEntityOps();
    CProjectData::Instance().clear();
  }

  AcDbObjectId append(AcDbEntity* ent) { return testkit::appendToModelSpace(db_, ent); }
  // A beam of the component as the drawing commands make it (size, name and text from the project).
  AcDbObjectId addBeam(int comId, AcGePoint3d a, AcGePoint3d b, double bulge = 0) {
    AcDbObjectId id;
    EXPECT_TRUE(CreateLiangEnt(comId, a, b, bulge, id));
    return id;
  }
  AcDbObjectId addColumn(AcGePoint3d at, double size = 500) {
    auto* c = new CKxAcPole(at, size, size);
    c->SetComId(ids::kColumn);
    return append(c);
  }
  AcDbObjectId addOpening(AcGePoint3d a, AcGePoint3d b, int comId) {
    auto* d = new CKxAcDwhEnt(a, b, 240);
    d->SetComId(comId);
    return append(d);
  }
  // A beam of the component from (0, 0) to (6000, 0).
  AcDbObjectId addBeamAt(int comId);
  template <class F>
  void editBeam(AcDbObjectId id, F f) {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    ASSERT_TRUE(beam);
    f(*beam);
  }
  // The record for the floor, or the text of the refusal ("" when there is a record).
  std::unique_ptr<CLiangParm> record(AcDbObjectId id, int floor = 1, std::string* refusal = nullptr) {
    try {
      return std::unique_ptr<CLiangParm>(prop_.CreateLiangParm(floor, id));
    } catch (CPropException* e) {
      if (refusal) *refusal = script::toUtf8(e->GetText().GetString());
      e->Delete();
      return nullptr;
    }
  }
  // The text a beam is refused with; "" when it gets a record.
  std::string refusal(AcDbObjectId id) {
    std::string text;
    std::unique_ptr<CLiangParm> rec = record(id, 1, &text);
    return text;
  }

  AcDbDatabase db_;
  CTransportLiangProp prop_;
};

inline double pathLength(const AcDbPolyline* pl) {
  double end = 0, dist = 0;
  pl->getEndParam(end);
  pl->getDistAtParam(end, dist);
  return dist;
}

inline double area(const AcDbPolyline* pl) {
  double a = 0;
  pl->getArea(a);
  return a;
}

}  // namespace records_test
