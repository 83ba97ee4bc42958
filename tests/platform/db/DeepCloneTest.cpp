// Deep clone: the id map, translation of references among the clones, extension data and
// extension dictionaries travelling with the clone, and clones into another drawing.
#include <gtest/gtest.h>

#include "TestBox.h"
#include "arx/db/Dictionary.h"
#include "arx/db/LayerTable.h"
#include "arx/db/RegAppTable.h"
#include "arx/db/Resbuf.h"
#include "arx/db/Xrecord.h"

namespace {

// An ASSERT in a void helper returns from the helper only. If the open fails, the failure is
// recorded but the calling test runs on with the link unset.
void setLink(AcDbObjectId from, AcDbObjectId to) {
  TestBox* b = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(b, from, AcDb::kForWrite));
  b->setLink(to);
  b->close();
}

// Gives the entity extension data under "KX" (with a handle item naming target) and an
// extension dictionary with one Xrecord.
void decorate(AcDbDatabase& db, AcDbObjectId id, AcDbObjectId target) {
  // The application name is registered first because setXData refuses extension data under a name
  // the drawing's table lacks.
  acdbRegApp(&db, L"KX");
  TestBox* b = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(b, id, AcDb::kForWrite));
  // The chain is name, integer, handle, so the tests reach the 5 through one rbnext and the handle
  // through two. The handle is plain text rather than an id, so cloning has to rewrite the string
  // itself.
  resbuf* xd = acutBuildList(1001, L"KX", 1070, 5, 1005, target.handle().text().c_str(), RTNONE);
  ASSERT_EQ(Acad::eOk, b->setXData(xd));
  acutRelRb(xd);
  ASSERT_EQ(Acad::eOk, b->createExtensionDictionary());
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(dict, b->extensionDictionary(), AcDb::kForWrite));
  auto* xr = new AcDbXrecord();
  resbuf* data = acutBuildList(1, L"v2", RTNONE);
  xr->setFromRbChain(*data);
  acutRelRb(data);
  AcDbObjectId xid;
  // setAt makes the dictionary the owner of the new Xrecord and gives it an id, but leaves it
  // open. It therefore needs its own close, and must not be deleted here.
  dict->setAt(L"VERSION", xr, xid);
  xr->close();
  dict->close();
  b->close();
}

TEST(DeepClone, MapsSourcesAndTranslatesReferencesAmongClones) {
  AcDbDatabase db;
  AcDbObjectId a = addBox(db, 0, 0, 1, 1, L"Beams"), b = addBox(db, 5, 0, 6, 1), outside = addBox(db, 9, 9, 10, 10);
  setLink(a, b);        // a reference to another clone: translated
  setLink(b, outside);  // a reference to an object left behind: kept
  decorate(db, a, b);

  AcDbIdMapping map;
  // The source a is listed twice on purpose. The counts below hold only if the second mention
  // makes no second clone.
  ASSERT_EQ(Acad::eOk, db.deepCloneObjects(AcDbObjectIdArray({a, b, a}), db.modelSpaceId(), map));
  AcDbDatabase *orig = nullptr, *dest = nullptr;
  ASSERT_EQ(Acad::eOk, map.origDb(orig));
  ASSERT_EQ(Acad::eOk, map.destDb(dest));
  EXPECT_EQ(&db, orig);
  EXPECT_EQ(&db, dest);

  // Each pair goes in with just its key. compute fills in the value and flags, or answers false
  // when the key was never mapped, as for the box left behind.
  AcDbIdPair pa(a, AcDbObjectId(), false), pb(b, AcDbObjectId(), false), po(outside, AcDbObjectId(), false);
  ASSERT_TRUE(map.compute(pa));
  ASSERT_TRUE(map.compute(pb));
  EXPECT_FALSE(map.compute(po));
  EXPECT_TRUE(pa.isCloned() && pa.isPrimary());
  AcDbObjectId ca = pa.value(), cb = pb.value();
  EXPECT_NE(a, ca);

  // Two primaries, the extension dictionary and its Xrecord: every pair iterates once.
  int primaries = 0, pairs = 0;
  for (AcDbIdMappingIter it(map); !it.done(); it.next()) {
    AcDbIdPair p;
    ASSERT_TRUE(it.getMap(p));
    ++pairs;
    primaries += p.isPrimary();
  }
  EXPECT_EQ(2, primaries);
  EXPECT_EQ(4, pairs);

  TestBox* clone = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(clone, ca, AcDb::kForWrite));  // clones come back closed
  EXPECT_EQ(cb, clone->link());
  EXPECT_EQ(db.modelSpaceId(), clone->ownerId());
  EXPECT_EQ(std::wstring(L"Beams"), clone->layer());
  resbuf* xd = clone->xData(L"KX");
  ASSERT_NE(nullptr, xd);
  EXPECT_EQ(5, xd->rbnext->resval.rint);
  // The handle text must be that of b's clone. Finding b's own handle here would mean that the
  // string was copied without translation.
  EXPECT_EQ(cb.handle().text(), xd->rbnext->rbnext->resval.rstring);
  acutRelRb(xd);
  AcDbObjectId cloneDict = clone->extensionDictionary();
  AcDbObjectId srcDict;
  {
    TestBox* src = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(src, a, AcDb::kForRead));
    srcDict = src->extensionDictionary();
    src->close();
  }
  EXPECT_FALSE(cloneDict.isNull());
  EXPECT_NE(srcDict, cloneDict);
  // The dictionary was not in the list of sources, yet it has a pair in the map because its owner
  // was cloned.
  EXPECT_EQ(cloneDict, map.lookup(srcDict));
  clone->close();

  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(dict, cloneDict, AcDb::kForRead));
  // The copied dictionary must belong to the clone. If it still named a as its owner, two
  // dictionaries would claim the same box.
  EXPECT_EQ(ca, dict->ownerId());
  EXPECT_TRUE(dict->has(L"VERSION"));
  dict->close();

  ASSERT_EQ(Acad::eOk, acdbOpenObject(clone, cb, AcDb::kForRead));
  EXPECT_EQ(outside, clone->link());
  clone->close();

  // The clones sit in the spatial index beside their sources.
  AcDbObjectIdArray hits = db.queryBox(AcDbExtents({0, 0, 0}, {1, 1, 0}));
  // The window covers the box of a, from 0,0 to 1,1. The clone was not moved, so it is the second
  // hit, while b and its clone start at x = 5 and stay out.
  EXPECT_EQ(2, hits.length());
  EXPECT_TRUE(hits.contains(a) && hits.contains(ca));
}

TEST(DeepClone, IntoAnotherDrawingBringsLayersAndApplications) {
  AcDbDatabase src, dst;
  AcDbObjectId a = addBox(src, 0, 0, 1, 1, L"Walls");
  setLink(a, a);
  decorate(src, a, a);
  AcDbIdMapping map;
  // The call is made on the receiving drawing and the owner is its model space, while the source
  // ids belong to the other drawing.
  ASSERT_EQ(Acad::eOk, dst.wblockCloneObjects(AcDbObjectIdArray({a}), dst.modelSpaceId(), map, AcDb::kDrcIgnore));
  AcDbObjectId c = map.lookup(a);
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(&dst, c.database());

  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(layers, dst.layerTableId(), AcDb::kForRead));
  // Neither the layer nor the application name was listed as a source. Both must arrive because
  // the clone uses them, by its layer and by its extension data.
  EXPECT_TRUE(layers->has(L"Walls"));
  layers->close();
  AcDbRegAppTable* apps = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(apps, dst.regAppTableId(), AcDb::kForRead));
  EXPECT_TRUE(apps->has(L"KX"));
  apps->close();

  TestBox* clone = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(clone, c, AcDb::kForRead));
  EXPECT_EQ(c, clone->link());  // a self reference follows the clone
  resbuf* xd = clone->xData(L"KX");
  EXPECT_EQ(c.handle().text(), xd->rbnext->rbnext->resval.rstring);
  acutRelRb(xd);
  clone->close();
  EXPECT_EQ(1, dst.queryBox(AcDbExtents({0, 0, 0}, {1, 1, 0})).length());
}

TEST(DeepClone, ErasedAndNullSourcesArePassedOver) {
  AcDbDatabase db;
  AcDbObjectId a = addBox(db, 0, 0, 1, 1);
  AcDbObject* o = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenAcDbObject(o, a, AcDb::kForWrite));
  o->erase();
  o->close();
  AcDbIdMapping map;
  // Skipping both sources still counts as success, and the map stays empty.
  EXPECT_EQ(Acad::eOk, db.deepCloneObjects(AcDbObjectIdArray({a, AcDbObjectId()}), db.modelSpaceId(), map));
  EXPECT_EQ(0, map.numPairs());
  // The only source here is erased and would be passed over, yet the call fails. A null owner is
  // thus refused even when there is nothing to clone.
  EXPECT_EQ(Acad::eNullObjectId, db.deepCloneObjects(AcDbObjectIdArray({a}), AcDbObjectId(), map));
}

}  // namespace
