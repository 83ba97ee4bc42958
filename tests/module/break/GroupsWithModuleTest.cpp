// Dissolving beam groups, breaking and joining grouped beams with the module started as the
// host starts it, so that its own operations (the ordinary-beam op of kind 27 among them) decide
// which members of a group are beams: only the span entity may go with the group.
#include <gtest/gtest.h>

#include "../ModuleLoaded.h"
#include "testkit/TestKit.h"

#include "KxAcEntBase/KxAcLianLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxProjectDb/ProjectData.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "logic/CompLogicLiang.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;

class GroupsWithModule : public testkit::ModuleTest {
 protected:
  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }
  template <class T = CKxAcLiang>
  AcDbObjectId addBeam(double x0, double y0, double x1, double y1, int comId = beam(101)) {
    auto* l = new T(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    l->SetComId(comId);
    l->setWidth(300);
    l->SetHeight(600);
    return testkit::appendToModelSpace(db_, l);
  }
  // A multi-span beam along y = 0: its beams and a span entity with one span each, grouped.
  AcDbObjectId multiSpan(const AcArray<AcDbObjectId>& beams, AcDbObjectId& zz) {
    auto* z = new CKxAcLiangZZ();
    for (int i = 0; i < beams.length(); ++i) z->AddKua(CKxAcLiangKua(AcGePoint3d(6000.0 * i, 0, 0), AcGePoint3d(6000.0 * (i + 1), 0, 0)));
    zz = testkit::appendToModelSpace(db_, z);
    AcArray<AcDbObjectId> members = beams;
    members.append(zz);
    AcDbObjectId group;
    EXPECT_EQ(logic().GroupLiang(members, group), 1);
    return group;
  }
  static int valid(const AcArray<AcDbObjectId>& ids) {
    int n = 0;
    for (int i = 0; i < ids.length(); ++i) n += KxFun::ent::IsObjectValid(ids[i]) ? 1 : 0;
    return n;
  }
  static bool groupGone(AcDbObjectId group) { return !KxFun::ent::IsObjectValid(group); }

};

TEST_F(GroupsWithModule, DissolvingKeepsTheBeamsOfEveryKindAndErasesTheSpanEntity) {
  struct Case {
    const char* name;
    AcArray<AcDbObjectId> beams;
  };
  std::vector<Case> cases;
  cases.push_back({"ordinary", {addBeam(0, 0, 6000, 0), addBeam(6000, 0, 12000, 0), addBeam(12000, 0, 18000, 0)}});
  cases.push_back({"with a coupling beam", {addBeam(0, 0, 6000, 0), addBeam<CKxAcLianLiang>(6000, 0, 12000, 0, beam(111))}});
  cases.push_back({"ring beams", {addBeam<CKxAcQuanLiang>(0, 0, 6000, 0, beam(105)), addBeam<CKxAcQuanLiang>(6000, 0, 12000, 0, beam(105))}});
  for (int byGroup = 0; byGroup < 2; ++byGroup) {
    for (const Case& c : cases) {
      AcArray<AcDbObjectId> beams;
      for (int i = 0; i < c.beams.length(); ++i) {
        AcDbObjectId copy;
        ASSERT_EQ(KxFun::ent::CloneObject(c.beams[i], copy), RTNORM);
        beams.append(copy);
      }
      AcDbObjectId zz;
      const AcDbObjectId group = multiSpan(beams, zz);
      if (byGroup) logic().RemoveLiangGroup(group);
      else logic().DissolveLiangGroup(beams[1]);
      EXPECT_EQ(valid(beams), beams.length()) << c.name << (byGroup ? " by group" : " by beam");
      EXPECT_FALSE(KxFun::ent::IsObjectValid(zz)) << c.name;
      EXPECT_TRUE(groupGone(group)) << c.name;
    }
  }
}

TEST_F(GroupsWithModule, AnAreaBreakReplacesOnlyTheCrossedBeamsOfAGroup) {
  AcArray<AcDbObjectId> beams = {addBeam(0, 0, 6000, 0), addBeam(6000, 0, 12000, 0), addBeam(12000, 0, 18000, 0)};
  AcDbObjectId zz;
  const AcDbObjectId group = multiSpan(beams, zz);
  const AcDbObjectId cross = addBeam(3000, -3000, 3000, 3000);
  logic().BreakAreaLiang(AcArray<AcDbObjectId>{beams[0], cross});
  EXPECT_FALSE(KxFun::ent::IsObjectValid(beams[0]));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(cross));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(beams[1]));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(beams[2]));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(zz));
  EXPECT_TRUE(groupGone(group));
  AcArray<AcDbObjectId> all;
  logic().GetAllLiang(all, 1);
  // Two pieces of each broken beam and the two untouched spans.
  EXPECT_EQ(all.length(), 6);
}

TEST_F(GroupsWithModule, AJoinAfterRemovingTheGroupMakesOneBeamOfItsSpans) {
  AcArray<AcDbObjectId> beams = {addBeam(0, 0, 6000, 0), addBeam(6000, 0, 12000, 0)};
  AcDbObjectId zz;
  const AcDbObjectId group = multiSpan(beams, zz);
  // The selection step of the join removes the selected groups first.
  logic().RemoveLiangGroup(group);
  AcArray<AcDbObjectId> result;
  logic().CombineLiang(beams, result);
  ASSERT_EQ(result.length(), 1);
  EXPECT_NEAR(logic().GetLiangLength(result[0]), 12000, 1e-6);
  AcArray<AcDbObjectId> all;
  logic().GetAllLiang(all, 31);
  EXPECT_EQ(all.length(), 1);
}

}  // namespace
