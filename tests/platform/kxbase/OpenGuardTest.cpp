// The open action and the typed open guard: status 46 for a foreign class, closing on scope
// exit and on close(), and the host's open rules seen through them.
#include <gtest/gtest.h>

#include "KxAcEntBase/KxAcPole.h"
#include "KxArxBase/GUtilDb.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxTestDrawing.h"
#include "arx/db/Line.h"

namespace {

// Guards and open actions are run on entities of a short-lived drawing, and this probe checks from
// outside whether an object is still held. It works because an open for write is refused while any
// reader or writer has the object. When it succeeds it closes at once, so probing leaves nothing
// open. The last test erases an entity through a guard and then walks model space.
bool openableForWrite(AcDbObjectId id) {
  AcDbObject* o = nullptr;
  if (acdbOpenAcDbObject(o, id, AcDb::kForWrite) != Acad::eOk) return false;
  o->close();
  return true;
}

TEST(OpenGuard, ForeignClassGivesStatus46AndLeavesNothingOpen) {
  KxTestDrawing d;
  AcDbObjectId line = d.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  {
    TKxAcDbOpenAcTion<CKxAcPole> pole(line, AcDb::kForWrite, __FILE__, __LINE__);
    EXPECT_EQ(pole.openStatus(), Acad::eNotThatKindOfClass);
    EXPECT_EQ(static_cast<int>(pole.openStatus()), 46);
    EXPECT_FALSE(pole);
    EXPECT_THROW(pole->GetComId(), std::logic_error);
    EXPECT_TRUE(openableForWrite(line)) << "a refused open must not leave the object open";
  }
  // A non-null dummy that is never dereferenced: the null check below then proves that the refused
  // open overwrote it.
  AcDbEntity* ent = reinterpret_cast<AcDbEntity*>(0x1);
  CKxAcDbOpenAction action;
  EXPECT_EQ(action.OpenEntity(d.db.modelSpaceId(), AcDb::kForRead, ent, __FILE__, __LINE__), Acad::eNotThatKindOfClass);
  EXPECT_EQ(ent, nullptr);
  EXPECT_FALSE(action.IsOpen());
}

TEST(OpenGuard, ClosesOnScopeExitAndOnClose) {
  KxTestDrawing d;
  AcDbObjectId pole = d.add(new CKxAcPole(AcGePoint3d(0, 0, 0), 500, 500));
  {
    TKxAcDbOpenAcTion<CKxAcPole> g(pole, AcDb::kForWrite, __FILE__, __LINE__);
    ASSERT_TRUE(g);
    EXPECT_EQ(CKxAcDbOpenAction::OpenCount(), 1);
    EXPECT_FALSE(openableForWrite(pole));
  }
  EXPECT_EQ(CKxAcDbOpenAction::OpenCount(), 0);
  EXPECT_TRUE(openableForWrite(pole));

  // Two readers at once through two guards; an early close lets a writer in after the other.
  TKxAcDbOpenAcTion<CKxAcPole> r1(pole, AcDb::kForRead, __FILE__, __LINE__);
  // A guard typed on the base class accepts the derived pole.
  TKxAcDbOpenAcTion<AcDbEntity> r2(pole, AcDb::kForRead, L"unit", 7);
  ASSERT_TRUE(r1 && r2);
  EXPECT_EQ(r1.close(), Acad::eOk);
  // r1 has closed, but r2 still reads, so a writer stays shut out until r2 closes too.
  EXPECT_FALSE(openableForWrite(pole));
  EXPECT_EQ(r2.close(), Acad::eOk);
  EXPECT_EQ(r2.close(), Acad::eNotApplicable);
  EXPECT_TRUE(openableForWrite(pole));
}

TEST(OpenGuard, ActionKeepsItsSourceAndReopenClosesFirst) {
  KxTestDrawing d;
  AcDbObjectId a = d.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  AcDbObjectId b = d.add(new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0)));
  CKxAcDbOpenAction act(a, AcDb::kForWrite, "LiangOpBase", 42);
  EXPECT_EQ(act.GetFile(), "LiangOpBase");
  EXPECT_EQ(act.GetLine(), 42);
  EXPECT_EQ(act.Open(b, AcDb::kForWrite, "LiangOpBase", 43), Acad::eOk);
  EXPECT_TRUE(openableForWrite(a)) << "opening another object closed the first";
  EXPECT_EQ(act.GetId(), b);
  AcDbObject* mine = act.Detach();
  EXPECT_FALSE(act.IsOpen());
  EXPECT_FALSE(openableForWrite(b)) << "a detached object stays open";
  // After Detach the action no longer closes the object, so the caller has to.
  mine->close();
}

TEST(ModelSpaceIterator, StepsOverErasedEntities) {
  KxTestDrawing d;
  AcDbObjectId a = d.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbObjectId b = d.add(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)));
  AcDbObjectId c = d.add(new AcDbLine(AcGePoint3d(0, 2, 0), AcGePoint3d(1, 2, 0)));
  {
    // The inner scope closes the line before the iteration starts.
    TKxAcDbOpenAcTion<AcDbLine> l(b, AcDb::kForWrite, __FILE__, __LINE__);
    ASSERT_EQ(l->erase(), Acad::eOk);
  }
  // No database is passed in; the fixture has made its own current. The caller deletes the
  // iterator.
  AcDbBlockTableRecordIterator* it = CGUtilDb::GetModelSpaceRecordIterator();
  ASSERT_NE(it, nullptr);
  std::vector<AcDbObjectId> seen;
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    seen.push_back(id);
  }
  delete it;
  EXPECT_EQ(seen, (std::vector<AcDbObjectId>{a, c}));
  EXPECT_EQ(CGUtilDb::GetRecordOwnerId(), d.db.modelSpaceId());
}

}  // namespace
