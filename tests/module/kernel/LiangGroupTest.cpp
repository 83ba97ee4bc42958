// The beam-group lookup of the exported interface: which group of an entity counts as its beam
// group, and how an unreadable reactor cuts the walk short.
#include <gtest/gtest.h>

#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Line.h"
#include "arx/db/Xrecord.h"
#include "kernel/LiangGroup.h"

namespace {

class LiangGroupLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    for (int i = 0; i < 3; ++i) ids_.append(addLine(i));
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId addLine(int i) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db_.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 1000.0 * i, 0), AcGePoint3d(6000, 1000.0 * i, 0));
    AcDbObjectId id;
    ms->appendAcDbEntity(id, line);
    line->close();
    ms->close();
    return id;
  }
  AcDbObjectId group(const wchar_t* name, const AcDbObjectIdArray& members) {
    AcDbObjectId g;
    EXPECT_TRUE(GroupFun::createGroup(&db_, members, name, g));
    return g;
  }
  // A persistent reactor on the entity that names an object which cannot be opened any more.
  void addDeadReactor(AcDbObjectId entity) {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(acdbOpenObject(nod, db_.namedObjectsDictionaryId(), AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbXrecord();
    AcDbObjectId recId;
    nod->setAt(L"GONE", rec, recId);
    rec->erase();
    rec->close();
    nod->close();
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, entity, AcDb::kForWrite), Acad::eOk);
    obj->addPersistentReactor(recId);
    obj->close();
  }

  AcDbDatabase db_;
  AcDbObjectIdArray ids_;
};

TEST_F(LiangGroupLookup, TheBeamGroupWinsOverOtherGroups) {
  AcDbObjectIdArray two;
  two.append(ids_[0]);
  two.append(ids_[1]);
  AcDbObjectIdArray one;
  one.append(ids_[0]);
  group(L"OTHER", one);
  AcDbObjectId beams = group(L"WUBO_LIANG_2A", two);

  AcDbObjectId found;
  AcDbObjectIdArray members;
  members.append(ids_[2]);  // appended to, not replaced
  ASSERT_EQ(CLiangGroup::Instance()->GetGroup(ids_[0], found, members), 1);
  EXPECT_EQ(found, beams);
  ASSERT_EQ(members.length(), 3);
  EXPECT_EQ(members[1], ids_[0]);
  EXPECT_EQ(members[2], ids_[1]);
  CLiangGroup::Release();
}

TEST_F(LiangGroupLookup, WithoutABeamGroupTheFirstGroupCounts) {
  AcDbObjectIdArray one;
  one.append(ids_[1]);
  AcDbObjectId first = group(L"A", one);
  group(L"B", one);
  AcDbObjectId found;
  AcDbObjectIdArray members;
  ASSERT_EQ(CLiangGroup::Instance()->GetGroup(ids_[1], found, members), 1);
  EXPECT_EQ(found, first);
  EXPECT_EQ(members.length(), 1);
}

TEST_F(LiangGroupLookup, NoGroupOrNoEntityAnswersZeroAndAppendsNothing) {
  AcDbObjectId found;
  AcDbObjectIdArray members;
  EXPECT_EQ(CLiangGroup::Instance()->GetGroup(ids_[2], found, members), 0);
  EXPECT_EQ(CLiangGroup::Instance()->GetGroup(AcDbObjectId::kNull, found, members), 0);
  EXPECT_TRUE(found.isNull());
  EXPECT_TRUE(members.isEmpty());
}

TEST_F(LiangGroupLookup, AnUnreadableReactorEndsTheWalk) {
  AcDbObjectIdArray one;
  one.append(ids_[0]);
  AcDbObjectId before = group(L"BEFORE", one);
  addDeadReactor(ids_[0]);
  group(L"WUBO_LIANG_AFTER", one);
  AcDbObjectId found;
  AcDbObjectIdArray members;
  // Only the group met before the dead reactor counts.
  ASSERT_EQ(CLiangGroup::Instance()->GetGroup(ids_[0], found, members), 1);
  EXPECT_EQ(found, before);

  // With nothing collected before it, the walk finds nothing at all.
  addDeadReactor(ids_[1]);
  AcDbObjectIdArray other;
  other.append(ids_[1]);
  group(L"WUBO_LIANG_LATE", other);
  AcDbObjectId none;
  AcDbObjectIdArray noMembers;
  EXPECT_EQ(CLiangGroup::Instance()->GetGroup(ids_[1], none, noMembers), 0);
  EXPECT_TRUE(noMembers.isEmpty());
}

}  // namespace
