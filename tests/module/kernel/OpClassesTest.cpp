// The seven operation classes as the started module registers them: which entities and
// component types each serves, that its filter selects what its entity test accepts, the
// component-id slots, and which op the kernel hands an entity that two ops accept.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

#include "../ModuleLoaded.h"
#include "testkit/TestKit.h"

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcHeXinQu.h"
#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcLianLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/GjGenericOp.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "arx/db/Line.h"
#include "arx/db/Resbuf.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/Selection.h"
#include "kernel/PTLiangOpBase.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;
// The kinds of the module's seven ops, in start-up order.
const std::array<int, 7> kKinds = {27, 28, 29, 30, 31, 81, 32};

class OpClasses : public testkit::ModuleTest {
 protected:
  template <class T>
  AcDbObjectId addBeam(int comId, double y = 0) {
    auto* b = new T(AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0));
    b->SetComId(comId);
    b->setWidth(300);
    return testkit::appendToModelSpace(db_, b);
  }
  template <class T>
  AcDbObjectId addDot(int comId, double x) {
    auto* e = new T();
    e->SetInsertPt(AcGePoint3d(x, 9000, 0));
    e->SetComId(comId);
    return testkit::appendToModelSpace(db_, e);
  }
  static CGjOp* op(int kind) { return CRegistOpSingle::GetMe(kind); }

};

TEST_F(OpClasses, EachEntityIsServedByTheOpsOfItsClassAndTheFiltersSelectTheSame) {
  struct Case {
    const char* name;
    AcDbObjectId id;
    std::array<int, 7> served;  // by kind, in the order of kKinds
  };
  const std::vector<Case> cases = {
      {"ordinary beam", addBeam<CKxAcLiang>(beam(101), 0), {1, 0, 0, 0, 0, 0, 0}},
      {"lintel", addBeam<CKxAcGuoLiang>(beam(106), 1000), {0, 1, 0, 0, 0, 0, 0}},
      {"ring beam", addBeam<CKxAcQuanLiang>(beam(105), 2000), {0, 0, 1, 0, 0, 0, 0}},
      // A coupling beam counts as a beam of a multi-span beam too (see the dispatch test).
      {"coupling beam", addBeam<CKxAcLianLiang>(beam(111), 3000), {1, 0, 0, 1, 0, 0, 0}},
      {"concealed beam", addBeam<CKxAcAnLiang>(beam(112), 4000), {0, 0, 0, 0, 1, 0, 0}},
      {"haunch", addDot<CKxAcJieYe>(testkit::ids::kHaunch, 0), {0, 0, 0, 0, 0, 1, 0}},
      {"core zone", addDot<CKxAcHeXinQu>(testkit::ids::kCoreZone, 3000), {0, 0, 0, 0, 0, 0, 1}},
      {"wall", testkit::appendToModelSpace(db_, new CKxAcWall(AcGePoint3d(0, 5000, 0), AcGePoint3d(6000, 5000, 0))), {}},
      {"line", testkit::appendToModelSpace(db_, new AcDbLine(AcGePoint3d(0, 6000, 0), AcGePoint3d(6000, 6000, 0))), {}},
      {"null id", AcDbObjectId(), {}},
  };
  for (size_t k = 0; k < kKinds.size(); ++k) {
    CGjOp* o = op(kKinds[k]);
    ASSERT_NE(o, nullptr) << kKinds[k];
    std::set<AcDbObjectId> accepted;
    for (const Case& c : cases) {
      EXPECT_EQ(o->IsOpEntity(c.id), c.served[k]) << c.name << " by kind " << kKinds[k];
      if (c.served[k]) accepted.insert(c.id);
    }
    resbuf* filter = nullptr;
    EXPECT_EQ(o->GetSelFilter(filter), 1) << kKinds[k];
    const AcDbObjectIdArray selected = aced::selectAll(&db_, filter);
    acutRelRb(filter);
    EXPECT_EQ(std::set<AcDbObjectId>(selected.begin(), selected.end()), accepted) << "filter of kind " << kKinds[k];
  }
}

TEST_F(OpClasses, EveryDrawnComponentTypeHasOneOpAndTheKernelFindsIt) {
  // The kind serving each type, -1 for types no op of this module serves.
  const std::vector<std::pair<int, int>> types = {
      {101, 27}, {102, 27}, {103, -1}, {104, 27}, {105, 29}, {106, 28}, {107, 27}, {108, 27}, {109, -1},
      {110, -1}, {111, 30}, {112, 31}, {113, 27}, {114, 81}, {115, -1}, {116, 32}, {201, -1}, {302, -1}};
  for (auto [type, kind] : types) {
    int serving = 0;
    for (int k : kKinds) serving += op(k)->IsOpComType(type);
    EXPECT_EQ(serving, kind < 0 ? 0 : 1) << type;
    EXPECT_EQ(CRegistOpSingle::GetMeByComType(type), kind < 0 ? nullptr : op(kind)) << type;
  }
}

TEST_F(OpClasses, TheKernelServesAnEntityByItsOwnComponentsOp) {
  const AcDbObjectId plain = addBeam<CKxAcLiang>(beam(101)), coupling = addBeam<CKxAcLianLiang>(beam(111), 1000);
  EXPECT_EQ(GjGenericOp::GetOpOfEntity(plain), op(27));
  EXPECT_EQ(GjGenericOp::GetOpOfEntity(coupling), op(30));
  // Without a component the project knows, the first op that accepts it.
  const AcDbObjectId unknown = addBeam<CKxAcLianLiang>(-1, 2000);
  EXPECT_EQ(GjGenericOp::GetOpOfEntity(unknown), op(27));
  EXPECT_EQ(GjGenericOp::GetOpOfEntity(testkit::appendToModelSpace(db_, new AcDbLine())), nullptr);
}

TEST_F(OpClasses, ComponentIdSlotsAndTheUpdateAfterAChange) {
  const AcDbObjectId b = addBeam<CKxAcLiang>(beam(101)), ring = addBeam<CKxAcQuanLiang>(beam(105), 1000);
  const AcDbObjectId wall = testkit::appendToModelSpace(db_, new CKxAcWall(AcGePoint3d(0, 5000, 0), AcGePoint3d(6000, 5000, 0)));
  auto width = [](AcDbObjectId id) {
    TKxAcDbOpenAcTion<CKxAcLiang> x(id, AcDb::kForRead, __FILE__, __LINE__);
    return x ? x->GetWidth() : -1.0;
  };
  CGjOp* o = op(27);
  int comId = -7;
  EXPECT_EQ(o->GetComId(b, comId), 1);
  EXPECT_EQ(comId, beam(101));
  comId = -7;
  EXPECT_EQ(o->GetComId(wall, comId), 0);
  EXPECT_EQ(comId, -7);

  EXPECT_EQ(o->SetComId(wall, beam(102)), 0);
  // A ring beam refuses a component of an ordinary beam: nothing is set, nothing updated.
  EXPECT_EQ(o->SetComId(ring, beam(101)), 0);
  EXPECT_EQ(width(ring), 300);
  // Accepted: the size follows the new component (L1, 250 wide).
  EXPECT_EQ(o->SetComId(b, beam(102)), 1);
  EXPECT_EQ(width(b), 250);
}

TEST_F(OpClasses, ASecondInstanceCallRegistersNothingMore) {
  const int ops = CRegistOpSingle::Count();
  EXPECT_EQ(CPTLiangOpBase::Instance(), op(27));
  EXPECT_EQ(CRegistOpSingle::Count(), ops);
  EXPECT_EQ(op(27)->IsSameRealizeType(101, 101), 0);
  EXPECT_EQ(op(30)->IsSameRealizeType(111, 111), 0);
}

}  // namespace
