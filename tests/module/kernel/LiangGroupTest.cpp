// The beam-group lookup of the exported interface: which group of an entity counts as its beam
// group, and how an unreadable reactor cuts the walk short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST_F(LiangGroupLookup, AnUnreadableReactorIsPassedOver) {
  // A reactor that no longer opens stands before the beam group: the walk goes on past it.
  AcDbObjectIdArray one;
  one.append(ids_[0]);
  group(L"BEFORE", one);
  addDeadReactor(ids_[0]);
  AcDbObjectId beams = group(L"WUBO_LIANG_AFTER", one);
  AcDbObjectId found;
  AcDbObjectIdArray members;
  ASSERT_EQ(CLiangGroup::Instance()->GetGroup(ids_[0], found, members), 1);
  EXPECT_EQ(found, beams);

  // With only a dead reactor and a plain group, the plain group is the answer.
  addDeadReactor(ids_[1]);
  AcDbObjectIdArray other;
  other.append(ids_[1]);
  AcDbObjectId plain = group(L"LATE", other);
  AcDbObjectId got;
  AcDbObjectIdArray noMembers;
  ASSERT_EQ(CLiangGroup::Instance()->GetGroup(ids_[1], got, noMembers), 1);
  EXPECT_EQ(got, plain);
}

// The four forms over one table: which group each form gives for an entity, by the groups it
// is in (in the order it joined them) and whether a reactor of another kind leads the list.
TEST_F(LiangGroupLookup, FormsByGroupsOfTheEntity) {
  struct Case {
    const char* name;
    std::vector<const wchar_t*> groups;  // joined in this order
    bool foreignReactorFirst;
    int expectedIndex;     // group the id forms give (-1 none)
    int listCount;         // groups the list form appends
    int openFormIndex;     // group the open-object form finds (-1: answers 0)
  };
  const std::vector<Case> cases = {
      {"beam group after a user group", {L"USER", L"WUBO_LIANG_2A"}, false, 1, 1, 1},
      {"beam group before a user group", {L"WUBO_LIANG_2A", L"USER"}, false, 0, 1, 0},
      {"prefix inside the name", {L"USER", L"X_WUBO_LIANG_7"}, false, 1, 1, 1},
      {"two beam groups", {L"WUBO_LIANG_1", L"WUBO_LIANG_2"}, false, 0, 2, 0},
      {"only user groups", {L"A", L"B"}, false, 0, 2, -1},
      {"no group", {}, false, -1, 0, -1},
      {"a foreign reactor ahead of the beam group", {L"WUBO_LIANG_3"}, true, 0, 1, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId e = addLine(10 + n++);
    if (c.foreignReactorFirst) {
      // A live object that is no group, listed first among the reactors.
      AcDbDictionary* nod = nullptr;
      ASSERT_EQ(acdbOpenObject(nod, db_.namedObjectsDictionaryId(), AcDb::kForWrite), Acad::eOk);
      auto* rec = new AcDbXrecord();
      AcDbObjectId recId;
      nod->setAt(L"LIVE", rec, recId);
      rec->close();
      nod->close();
      AcDbObject* obj = nullptr;
      ASSERT_EQ(acdbOpenAcDbObject(obj, e, AcDb::kForWrite), Acad::eOk);
      obj->addPersistentReactor(recId);
      obj->close();
    }
    AcDbObjectIdArray one;
    one.append(e);
    std::vector<AcDbObjectId> made;
    for (const wchar_t* g : c.groups) made.push_back(group((std::wstring(g) + std::to_wstring(n)).c_str(), one));

    CLiangGroup* lg = CLiangGroup::Instance();
    AcDbObjectIdArray list;
    EXPECT_EQ(lg->GetGroup(e, list), c.listCount > 0 ? 1 : 0);
    EXPECT_EQ(list.length(), c.listCount);
    AcDbObjectId single;
    EXPECT_EQ(lg->GetGroup(e, single), c.expectedIndex >= 0 ? 1 : 0);
    if (c.expectedIndex >= 0) {
      EXPECT_EQ(single, made[c.expectedIndex]);
    }
    AcDbObjectId withMembers;
    AcDbObjectIdArray members;
    EXPECT_EQ(lg->GetGroup(e, withMembers, members), c.expectedIndex >= 0 ? 1 : 0);
    EXPECT_EQ(members.length(), c.expectedIndex >= 0 ? 1 : 0);

    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, e, AcDb::kForRead), Acad::eOk);
    AcDbObjectId open;
    const int r = lg->GetGroup(obj, open);
    obj->close();
    EXPECT_EQ(r, c.openFormIndex >= 0 ? 1 : 0);
    if (c.openFormIndex >= 0) {
      EXPECT_EQ(open, made[c.openFormIndex]);
    }
  }
  AcDbObjectId none;
  EXPECT_EQ(CLiangGroup::Instance()->GetGroup(static_cast<const AcDbObject*>(nullptr), none), 0);
}

}  // namespace
