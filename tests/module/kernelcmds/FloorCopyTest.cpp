// The fix-up of the ordinary-beam operation after a floor copy, reached as the kernel's floor
// copy reaches it: slab-flush marks of the clones, the beam groups of the copies with their span
// entities, and a group whose name cannot be made.
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/CopyFloor.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/IdMapping.h"
#include "arx/db/Line.h"
#include "logic/CompLogicLiang.h"
#include "LoadedModule.h"

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

class FloorCopy : public LoadedModule {
 protected:
  // A two-span beam at height y: two beams and a span entity in one beam group.
  AcArray<AcDbObjectId> multiSpan(double y, bool flush) {
    // Callers rely on this order: the two beams come first and the span entity last, so take(ids,
    // 2) drops exactly the span entity.
    AcArray<AcDbObjectId> ids;
    ids.append(beam(101, {0, y, 0}, {6000, y, 0}));
    ids.append(beam(101, {6000, y, 0}, {12000, y, 0}));
    ids.append(testkit::appendToModelSpace(db_, new CKxAcLiangZZ()));
    AcDbObjectId group;
    EXPECT_EQ(CCompLogicLiang::Instance()->GroupLiang(ids, group), 1);
    if (flush) {
      // The mark goes on the first beam alone. The inner block ends the write open before the ids
      // are handed out, so later opens of that beam do not collide with it.
      BeamOpen b(ids[0], AcDb::kForWrite, __FILE__, __LINE__);
      b->SetLiangBanZS(1);
    }
    return ids;
  }
  static AcArray<AcDbObjectId> take(const AcArray<AcDbObjectId>& ids, int n) {
    AcArray<AcDbObjectId> out;
    for (int i = 0; i < n; ++i) out.append(ids[i]);
    return out;
  }
  static CString nameOf(AcDbObjectId group) {
    CString name;
    GroupFun::GetGroupName(group, name);
    return name;
  }
  // Counts span entities in the whole drawing, those of the source beams included.
  int spanCount() {
    AcArray<AcDbObjectId> ids;
    YvPubFun::GetObjsOfKey(&db_, CKxAcLiangZZ::desc(), ids);
    return ids.length();
  }
};

TEST_F(FloorCopy, CopiedBeamsGetTheirOwnGroupWithTheirSpanEntity) {
  const AcArray<AcDbObjectId> src = multiSpan(0, true);
  // The source group is looked up before the first copy, so it can be compared afterwards with
  // what the fix-up made.
  const AcDbObjectId srcGroup = [&] {
    AcDbObjectId g;
    GroupFun::GetGroup(src[0], g);
    return g;
  }();
  // With the span entity among the copies, and without it (it is then copied apart).
  for (int n : {3, 2}) {
    SCOPED_TRACE(n);
    AcArray<AcDbObjectId> clones;
    // The offset depends on n: the copies land at y = 30000 in the first pass and at y = 20000 in
    // the second, so the two passes do not lie on each other.
    ASSERT_EQ(CCopyFloor::Copy(take(src, n), &db_, AcGeVector3d(0, 10000.0 * n, 0), clones), 1);
    // With n = 2 the list holds just the two beams. The span entity copied apart is not reported
    // here and can be reached only through the group's members.
    ASSERT_EQ(clones.length(), n);
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    ASSERT_EQ(GroupFun::GetGroup(clones[0], group, members), 1);
    EXPECT_NE(group, srcGroup);
    // The name is a fixed prefix plus the handle of the first clone. No number follows as long as
    // that name is free.
    EXPECT_EQ(nameOf(group), CString(L"WUBO_LIANG_") + clones[0].handle().text().c_str());
    ASSERT_EQ(members.length(), 3);
    EXPECT_EQ(members[0], clones[0]);
    EXPECT_EQ(members[1], clones[1]);
    EXPECT_TRUE(KxFun::ent::IsKindOf(members[2], CKxAcLiangZZ::desc()));
    // For n = 2 there is no clone id to compare the third member with, so its class is all that is
    // checked.
    if (n == 3) {
      EXPECT_EQ(members[2], clones[2]);
    }
    BeamOpen copy(clones[0], AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_EQ(copy->IsLiangBanZS(), 0) << "clones lose the slab-flush mark";
    EXPECT_DOUBLE_EQ(copy->GetBeginPoint().y, 10000.0 * n);
  }
  BeamOpen source(src[0], AcDb::kForRead, __FILE__, __LINE__);
  EXPECT_EQ(source->IsLiangBanZS(), 1);
  AcArray<AcDbObjectId> srcMembers;
  GroupFun::GetObjsInGroup(srcGroup, srcMembers);
  EXPECT_EQ(srcMembers.length(), 3) << "the source group is left alone";
  // One in the source and one from each pass make 3. A fourth would mean that a span entity
  // already among the copies had been copied again.
  EXPECT_EQ(spanCount(), 3);
}

TEST_F(FloorCopy, AGroupWhoseNameCannotBeMadeLeavesTheOthersGrouped) {
  const AcArray<AcDbObjectId> first = multiSpan(0, false);
  const AcArray<AcDbObjectId> second = multiSpan(3000, false);
  AcDbObjectIdArray all;
  // Only the beams go into the clone list, so the fix-up itself has to bring a span entity for the
  // group it makes.
  for (const AcDbObjectId& id : take(first, 2)) all.append(id);
  for (const AcDbObjectId& id : take(second, 2)) all.append(id);
  AcDbIdMapping map;
  // Cloning directly instead of through CCopyFloor::Copy leaves a gap before the fix-up, in which
  // the handles are known and the names can be occupied.
  ASSERT_EQ(db_.deepCloneObjects(all, db_.modelSpaceId(), map), Acad::eOk);
  // Every name the first copied group could take already holds members.
  const std::wstring base = L"WUBO_LIANG_" + map.lookup(first[0]).handle().text();
  // Takes 99 names: the bare one for i = 0, then the suffixes 1 to 98. With a handle of 2F these
  // are WUBO_LIANG_2F, WUBO_LIANG_2F1 and so on up to WUBO_LIANG_2F98.
  for (int i = 0; i < 99; ++i) {
    AcArray<AcDbObjectId> one;
    one.append(testkit::appendToModelSpace(db_, new AcDbLine(AcGePoint3d(0, -100.0 * i, 0), AcGePoint3d(1, -100.0 * i, 0))));
    AcDbObjectId g;
    ASSERT_EQ(GroupFun::createGroup(&db_, one, (i ? base + std::to_wstring(i) : base).c_str(), g), 1);
  }
  CGjOp* op = CRegistOpSingle::GetMe(CRegistOpSingle::eOpPTLiang);
  ASSERT_NE(op, nullptr);
  // One failed group makes the whole call return 0, although the second group is made. A 0
  // therefore does not mean that nothing was changed.
  EXPECT_EQ(op->AfterCopyFloorImp(map), 0);
  AcDbObjectId g1, g2;
  EXPECT_EQ(GroupFun::GetGroup(map.lookup(first[0]), g1), 0) << "no name, no group";
  ASSERT_EQ(GroupFun::GetGroup(map.lookup(second[0]), g2), 1) << "the later group is still made";
  AcArray<AcDbObjectId> members;
  GroupFun::GetObjsInGroup(g2, members);
  // Two cloned beams and the span entity copied for them.
  EXPECT_EQ(members.length(), 3);
}

TEST_F(FloorCopy, AMapWithoutDatabasesTakesThemFromItsPairs) {
  const AcArray<AcDbObjectId> src = multiSpan(0, false);
  AcDbObjectIdArray two;
  two.append(src[0]);
  two.append(src[1]);
  AcDbIdMapping cloned;
  ASSERT_EQ(db_.deepCloneObjects(two, db_.modelSpaceId(), cloned), Acad::eOk);
  AcDbIdMapping bare;
  // Only the id pairs are carried over, so the operation has to find the databases through the
  // ids.
  for (const AcDbIdPair& p : cloned.pairs()) bare.assign(p);
  CGjOp* op = CRegistOpSingle::GetMe(CRegistOpSingle::eOpPTLiang);
  EXPECT_EQ(op->AfterCopyFloorImp(bare), 1);
  AcDbObjectId g;
  EXPECT_EQ(GroupFun::GetGroup(cloned.lookup(src[0]), g), 1);
  EXPECT_EQ(op->AfterCopyFloorImp(AcDbIdMapping()), 0) << "no database at all";
}

}  // namespace
