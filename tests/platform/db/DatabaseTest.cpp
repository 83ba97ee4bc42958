// The object store: open rules, handles, model space, layers, extension data, dictionaries,
// Xrecords, extension dictionaries, groups and persistent reactors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestBox.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Group.h"
#include "arx/db/LayerTable.h"
#include "arx/db/RegAppTable.h"
#include "arx/db/Resbuf.h"
#include "arx/db/Xrecord.h"

// Drives the object store through its open, close and erase calls, with TestBox as the entity
// being stored. Tests that need stored objects build a fresh AcDbDatabase, fill it with addBox and
// reach the objects by id. An open object refuses conflicting opens, so the tests close one before
// a later step or helper opens it again. Resbuf chains belong to whoever built or received them:
// the test releases them with acutRelRb, also after setXData has accepted them.
ACRX_DEFINE_CREATABLE(TestBox, AcDbEntity, L"TESTBOX")

namespace {

using ES = Acad::ErrorStatus;

// One step of an open-rule case: an action on the object through one of two callers' slots.
struct Step {
  char op;  // r/w open for read/write, R/W the same with openErased, c close, u upgrade, d downgrade, e erase, n unerase
  int slot;
  ES expect;
};

struct OpenCase {
  const char* name;
  std::vector<Step> steps;
};

TEST(OpenRules, CasesOfReadersWritersAndErase) {
  // A refused step leaves the earlier open as it was. In "no upgrade beside another reader", slot
  // 0 is refused while slot 1 reads, keeps its read open, and upgrades through the same pointer
  // once slot 1 has closed. A downgraded writer counts as a reader: others may read, and a writer
  // gets eWasOpenForRead.
  const std::vector<OpenCase> cases = {
      {"two readers at once", {{'r', 0, Acad::eOk}, {'r', 1, Acad::eOk}, {'c', 0, Acad::eOk}, {'c', 1, Acad::eOk}}},
      {"a writer keeps readers out", {{'w', 0, Acad::eOk}, {'r', 1, Acad::eWasOpenForWrite}, {'c', 0, Acad::eOk}, {'r', 1, Acad::eOk}}},
      {"a reader keeps writers out", {{'r', 0, Acad::eOk}, {'w', 1, Acad::eWasOpenForRead}, {'c', 0, Acad::eOk}, {'w', 1, Acad::eOk}}},
      {"one writer only", {{'w', 0, Acad::eOk}, {'w', 1, Acad::eWasOpenForWrite}}},
      {"the sole reader upgrades", {{'r', 0, Acad::eOk}, {'u', 0, Acad::eOk}, {'r', 1, Acad::eWasOpenForWrite}, {'c', 0, Acad::eOk}, {'w', 1, Acad::eOk}}},
      {"no upgrade beside another reader", {{'r', 0, Acad::eOk}, {'r', 1, Acad::eOk}, {'u', 0, Acad::eWasOpenForRead}, {'c', 1, Acad::eOk}, {'u', 0, Acad::eOk}}},
      {"upgrade needs a read open", {{'w', 0, Acad::eOk}, {'u', 0, Acad::eWasOpenForWrite}}},
      {"downgrade lets readers in", {{'w', 0, Acad::eOk}, {'d', 0, Acad::eOk}, {'r', 1, Acad::eOk}, {'w', 1, Acad::eWasOpenForRead}}},
      {"erase needs a write open", {{'r', 0, Acad::eOk}, {'e', 0, Acad::eNotOpenForWrite}}},
      {"an erased object opens only when asked",
       {{'w', 0, Acad::eOk}, {'e', 0, Acad::eOk}, {'e', 0, Acad::eWasErased}, {'c', 0, Acad::eOk}, {'r', 1, Acad::eWasErased},
        {'w', 1, Acad::eWasErased}, {'R', 1, Acad::eOk}, {'c', 1, Acad::eOk}, {'W', 0, Acad::eOk}, {'n', 0, Acad::eOk},
        {'n', 0, Acad::eWasNotErased}, {'c', 0, Acad::eOk}, {'r', 1, Acad::eOk}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbDatabase db;
    AcDbObjectId id = addBox(db, 0, 0, 1, 1);
    AcDbObject* slot[2] = {nullptr, nullptr};
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      SCOPED_TRACE("step " + std::to_string(i) + " '" + s.op + "'");
      // A reference, so that an open writes straight into the slot and later steps find the
      // pointer there. The steps c, u, d, e and n use it without a null check; a case may name
      // them only for a slot whose last open succeeded.
      AcDbObject*& o = slot[s.slot];
      ES es = Acad::eOk;
      switch (s.op) {
        case 'r': es = acdbOpenAcDbObject(o, id, AcDb::kForRead); break;
        case 'w': es = acdbOpenAcDbObject(o, id, AcDb::kForWrite); break;
        case 'R': es = acdbOpenAcDbObject(o, id, AcDb::kForRead, true); break;
        case 'W': es = acdbOpenAcDbObject(o, id, AcDb::kForWrite, true); break;
        case 'c': es = o->close(); break;
        case 'u': es = o->upgradeOpen(); break;
        case 'd': es = o->downgradeOpen(); break;
        case 'e': es = o->erase(); break;
        case 'n': es = o->erase(false); break;
      }
      EXPECT_EQ(s.expect, es);
      if (std::string("rwRW").find(s.op) != std::string::npos) {
        // Checked both ways: a refused open has to null the slot, even if it still held the
        // pointer of an earlier open.
        EXPECT_EQ(es == Acad::eOk, o != nullptr);
      }
    }
  }
}

TEST(OpenRules, WrongClassAnswers46AndLeavesTheObjectClosed) {
  AcDbDatabase db;
  AcDbObjectId id = addBox(db, 0, 0, 1, 1);
  // A made-up non-null value that is never dereferenced; the null check below would prove nothing
  // if the pointer started out null.
  AcDbDictionary* dict = reinterpret_cast<AcDbDictionary*>(1);
  EXPECT_EQ(46, acdbOpenObject(dict, id, AcDb::kForWrite));
  EXPECT_EQ(nullptr, dict);
  TestBox* box = nullptr;
  // This also shows that the refused open left nothing behind: a leftover write open would answer
  // eWasOpenForWrite here.
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, id, AcDb::kForWrite));
  box->close();
  AcDbObject* none = nullptr;
  EXPECT_EQ(Acad::eNullObjectId, acdbOpenAcDbObject(none, AcDbObjectId(), AcDb::kForRead));
}

TEST(OpenRules, SettersOfAResidentObjectNeedAWriteOpen) {
  AcDbDatabase db;
  AcDbObjectId id = addBox(db, 0, 0, 1, 1);
  TestBox* box = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, id, AcDb::kForRead));
  EXPECT_EQ(Acad::eNotOpenForWrite, box->setColorIndex(1));
  EXPECT_EQ(Acad::eNotOpenForWrite, box->setLayer(L"A"));
  ASSERT_EQ(Acad::eOk, box->upgradeOpen());
  EXPECT_EQ(Acad::eOk, box->setColorIndex(1));
  // The value is checked as well as the open mode: 257 is refused although the box is open for
  // write.
  EXPECT_EQ(Acad::eOutOfRange, box->setColorIndex(257));
  box->close();
  // Outside a database everything may be set.
  TestBox loose;
  EXPECT_EQ(Acad::eOk, loose.setColorIndex(3));
  EXPECT_EQ(Acad::eOk, loose.close());
}

TEST(Handles, TextFormsRoundTrip) {
  struct Case {
    const char* text;
    Adesk::UInt64 value;
    const wchar_t* canonical;
  };
  // Sixteen digits F fill the 64 bits. One more, 10000000000000000 in hexadecimal, no longer fits
  // and reads as 0, as do texts with a character that is no hex digit. The canonical form has
  // capitals and no leading zeros.
  const Case cases[] = {
      {"0", 0, L"0"}, {"1F", 0x1F, L"1F"}, {"1f", 0x1F, L"1F"}, {"000A", 0xA, L"A"},
      {"FFFFFFFFFFFFFFFF", ~Adesk::UInt64(0), L"FFFFFFFFFFFFFFFF"}, {"10000000000000000", 0, L"0"},
      {"", 0, L"0"}, {"G1", 0, L"0"}, {"-1", 0, L"0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    AcDbHandle h(c.text);
    EXPECT_EQ(c.value, h.value());
    EXPECT_EQ(c.canonical, h.text());
    EXPECT_EQ(h, AcDbHandle(h.text().c_str()));
    // Sixteen hex digits for the largest value plus the terminating zero.
    ACHAR buf[17];
    h.getIntoAsciiBuffer(buf);
    EXPECT_EQ(std::wstring(c.canonical), buf);
  }
}

TEST(Handles, LookupDoesNotCreateIdsUnlessAsked) {
  AcDbDatabase db;
  AcDbObjectId box = addBox(db, 0, 0, 1, 1);
  AcDbObjectId found;
  ASSERT_EQ(Acad::eOk, db.getAcDbObjectId(found, false, box.handle()));
  EXPECT_EQ(box, found);
  size_t before = db.allObjectIds(true).size();
  // Well past the seed, so that no object in the database has this handle.
  AcDbHandle unused(db.handseed().value() + 100);
  EXPECT_EQ(Acad::eUnknownHandle, db.getAcDbObjectId(found, false, unused));
  EXPECT_EQ(Acad::eNullHandle, db.getAcDbObjectId(found, false, AcDbHandle()));
  // Asking for creation makes an id, not an object: opening it still answers eUnknownHandle, and
  // the number of objects stays as it was.
  ASSERT_EQ(Acad::eOk, db.getAcDbObjectId(found, true, unused));
  AcDbObject* obj = nullptr;
  EXPECT_EQ(Acad::eUnknownHandle, acdbOpenAcDbObject(obj, found, AcDb::kForRead));
  EXPECT_EQ(before, db.allObjectIds(true).size());
  // New handles go past a reserved one.
  EXPECT_GT(addBox(db, 0, 0, 1, 1).handle().value(), unused.value());
}

TEST(ModelSpace, AppendIteratesInOrderAndSkipsErased) {
  AcDbDatabase db;
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 5; ++i) ids.push_back(addBox(db, i, 0, i + 1, 1, i % 2 ? L"Beams" : nullptr));
  {
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenAcDbObject(o, ids[2], AcDb::kForWrite));
    o->erase();
    o->close();
  }
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead));
  AcDbBlockTableRecordIterator* it = nullptr;
  ms->newIterator(it);
  // newIterator hands over a raw pointer, so the unique_ptr takes on deleting it, also when an
  // ASSERT leaves the test early.
  std::unique_ptr<AcDbBlockTableRecordIterator> owner(it);
  std::vector<AcDbObjectId> seen;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    seen.push_back(id);
    AcDbEntity* ent = nullptr;
    // getEntity opens the entity, so it is closed within the same pass of the loop.
    ASSERT_EQ(Acad::eOk, it->getEntity(ent, AcDb::kForRead));
    EXPECT_EQ(db.modelSpaceId(), ent->ownerId());
    ent->close();
  }
  EXPECT_EQ((std::vector<AcDbObjectId>{ids[0], ids[1], ids[3], ids[4]}), seen);
  ms->close();

  // The layer named by an entity joins the layer table.
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(layers, db.layerTableId(), AcDb::kForRead));
  EXPECT_TRUE(layers->has(L"0"));
  EXPECT_TRUE(layers->has(L"BEAMS"));
  AcDbLayerTableRecord* beams = nullptr;
  ASSERT_EQ(Acad::eOk, layers->getAt(L"Beams", beams, AcDb::kForRead));
  // The test sets neither colour nor visibility of this layer; these are the values a record gets
  // when an entity's layer name brings it into the table.
  EXPECT_EQ(7, beams->colorIndex());
  EXPECT_FALSE(beams->isOff());
  beams->close();
  layers->close();
}

TEST(ModelSpace, AppendNeedsTheRecordOpenForWrite) {
  AcDbDatabase db;
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead));
  TestBox box;
  // box lives on the stack, so the refusal must leave it out of the database altogether; db would
  // otherwise hold an object that ends with this test.
  EXPECT_EQ(Acad::eNotOpenForWrite, ms->appendAcDbEntity(&box));
  EXPECT_FALSE(box.isDatabaseResident());
  ms->close();
}

// A chain with one item of every value kind.
resbuf* everyKind() {
  const double pt[3] = {1.5, -2, 3};
  const Adesk::Int64 name[2] = {0, 0};
  // The arguments are variadic, so each must have the type its code calls for: 1LL << 40 goes with
  // 160 as a 64-bit value, and 1004 takes a length before its bytes. RTLB is an item without a
  // value and RTNONE ends the list, which makes 11 items. The caller releases the chain.
  return acutBuildList(1001, L"APP", 1000, L"文字", 1005, L"1F", 1040, 2.5, 1010, pt, 1070, 7, 1071, 70000, 160, 1LL << 40,
                       330, name, 1004, 3, "abc", RTLB, RTNONE);
}

TEST(Resbuf, BuildDuplicateAndKinds) {
  resbuf* rb = everyKind();
  ASSERT_NE(nullptr, rb);
  int n = 0;
  for (resbuf* p = rb; p; p = p->rbnext) ++n;
  EXPECT_EQ(11, n);
  EXPECT_EQ(std::wstring(L"文字"), rb->rbnext->resval.rstring);
  // Six steps from the head lead to the item with code 1071; its 70000 would not fit into 16 bits.
  EXPECT_EQ(70000, rb->rbnext->rbnext->rbnext->rbnext->rbnext->rbnext->resval.rlong);
  resbuf* copy = acutDupRbChain(rb);
  EXPECT_TRUE(acutRbChainsEqual(rb, copy));
  // Writing into the copy shows that its strings are its own: with a shared string both chains
  // would change and still compare equal.
  copy->rbnext->resval.rstring[0] = L'x';
  EXPECT_FALSE(acutRbChainsEqual(rb, copy));
  acutRelRb(copy);
  acutRelRb(rb);
  // A list with nothing before RTNONE is a null pointer, not an empty item.
  EXPECT_EQ(nullptr, acutBuildList(RTNONE));
  EXPECT_EQ(ResbufValueKind::String, acutValueKind(RTDXF0));
  EXPECT_EQ(ResbufValueKind::String, acutValueKind(-4));
}

// A table finds a record under its name in any spelling; after a rename, under the new name only
// (a change of case included). Registering a name the table has, in any spelling and erased or
// not, adds no record, and an erased application takes no data.
TEST(SymbolTable, NamesInAnySpellingRenamesAndErasedApplications) {
  AcDbDatabase db;
  ASSERT_EQ(Acad::eOk, acdbRegApp(&db, L"LiangApp"));
  AcDbObjectId app;
  size_t records = 0;
  // Looks a name up and, on the way, checks that has agrees with getAt and that has(app) follows
  // the erased state of app. The first call runs while app is still null and skips that second
  // check. It leaves the record count in records, so a count is current only after a call, and
  // answers a null id when the name is not found.
  auto lookUp = [&](const wchar_t* name, bool getErased = false) {
    AcDbRegAppTable* table = nullptr;
    EXPECT_EQ(Acad::eOk, acdbOpenObject(table, db.regAppTableId(), AcDb::kForRead));
    AcDbObjectId id;
    const Acad::ErrorStatus es = table->getAt(name, id, getErased);
    EXPECT_EQ(es == Acad::eOk && !getErased, table->has(name));
    if (!app.isNull()) EXPECT_EQ(!app.isErased(), table->has(app));
    records = table->recordIds().size();
    table->close();
    return es == Acad::eOk ? id : AcDbObjectId();
  };
  app = lookUp(L"LiangApp");
  ASSERT_FALSE(app.isNull());
  const size_t before = records;
  for (const wchar_t* spelling : {L"LIANGAPP", L"liangapp", L"lIaNgApP"}) EXPECT_EQ(app, lookUp(spelling)) << spelling;
  EXPECT_EQ(Acad::eOk, acdbRegApp(&db, L"LIANGAPP"));
  // Called only to bring records up to date after the second registration.
  lookUp(L"LiangApp");
  EXPECT_EQ(before, records);

  // Renames through the id, which stays the same. An ASSERT in here leaves only the lambda, not
  // the test.
  auto rename = [&](const wchar_t* name) {
    AcDbRegAppTableRecord* rec = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(rec, app, AcDb::kForWrite));
    EXPECT_EQ(Acad::eOk, rec->setName(name));
    rec->close();
  };
  rename(L"KxApp");
  EXPECT_TRUE(lookUp(L"LiangApp").isNull());
  EXPECT_TRUE(lookUp(L"LIANGAPP").isNull());
  EXPECT_EQ(app, lookUp(L"KxApp"));
  EXPECT_EQ(app, lookUp(L"kxapp"));
  // Only the case changes, so the new name matches the record's own old one; that must not be
  // refused as a duplicate.
  rename(L"KXAPP");
  EXPECT_EQ(app, lookUp(L"KXAPP"));
  EXPECT_EQ(app, lookUp(L"KxApp"));

  AcDbObject* rec = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(rec, app, AcDb::kForWrite));
  ASSERT_EQ(Acad::eOk, rec->erase());
  rec->close();
  EXPECT_TRUE(lookUp(L"KXAPP").isNull());
  EXPECT_EQ(app, lookUp(L"KXAPP", true));
  // eOk does not mean that the application can be used: the erased record is neither doubled nor
  // made fit for data, as the refused setXData below shows.
  EXPECT_EQ(Acad::eOk, acdbRegApp(&db, L"kxapp"));
  EXPECT_EQ(app, lookUp(L"KxApp", true));
  EXPECT_EQ(before, records);
  AcDbObjectId id = addBox(db, 0, 0, 1, 1);
  TestBox* box = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, id, AcDb::kForWrite));
  resbuf* data = acutBuildList(1001, L"KXAPP", 1070, 1, RTNONE);
  EXPECT_EQ(Acad::eInvalidInput, box->setXData(data));
  acutRelRb(data);
  box->close();
}

TEST(ExtensionData, PerApplicationReplaceAndRemove) {
  AcDbDatabase db;
  AcDbObjectId id = addBox(db, 0, 0, 1, 1);
  TestBox* box = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, id, AcDb::kForWrite));
  // Refused at first and set again once KX_A is registered; a refusal leaves the chain with the
  // caller, unchanged.
  resbuf* a = acutBuildList(1001, L"KX_A", 1070, 1, RTNONE);
  EXPECT_EQ(Acad::eInvalidInput, box->setXData(a));  // not registered yet
  ASSERT_EQ(Acad::eOk, acdbRegApp(&db, L"KX_A"));
  ASSERT_EQ(Acad::eOk, acdbRegApp(&db, L"KX_B"));
  EXPECT_EQ(Acad::eOk, acdbRegApp(&db, L"kx_a"));
  ASSERT_EQ(Acad::eOk, box->setXData(a));
  resbuf* b = acutBuildList(1001, L"KX_B", 1000, L"b", 1040, 2.0, RTNONE);
  ASSERT_EQ(Acad::eOk, box->setXData(b));

  // Lists the application names in the order of the stored data. They are copied into strings
  // before the chain that holds them is released.
  auto apps = [&] {
    std::vector<std::wstring> out;
    resbuf* all = box->xData();
    for (resbuf* p = all; p; p = p->rbnext)
      if (p->restype == 1001) out.push_back(p->resval.rstring);
    acutRelRb(all);
    return out;
  };
  EXPECT_EQ((std::vector<std::wstring>{L"KX_A", L"KX_B"}), apps());

  resbuf* onlyB = box->xData(L"kx_b");
  EXPECT_TRUE(acutRbChainsEqual(b, onlyB));
  acutRelRb(onlyB);

  // The new part takes the place of the whole old one: the earlier value 1 is gone, not joined by
  // 2 and 3.
  resbuf* a2 = acutBuildList(1001, L"KX_A", 1070, 2, 1070, 3, RTNONE);
  ASSERT_EQ(Acad::eOk, box->setXData(a2));
  resbuf* gotA = box->xData(L"KX_A");
  EXPECT_TRUE(acutRbChainsEqual(a2, gotA));
  acutRelRb(gotA);

  // A name with nothing after it removes the data of that application.
  resbuf* dropA = acutBuildList(1001, L"KX_A", RTNONE);
  ASSERT_EQ(Acad::eOk, box->setXData(dropA));
  EXPECT_EQ((std::vector<std::wstring>{L"KX_B"}), apps());
  EXPECT_EQ(nullptr, box->xData(L"KX_A"));

  resbuf* headless = acutBuildList(1070, 1, RTNONE);
  EXPECT_EQ(Acad::eInvalidInput, box->setXData(headless));
  for (resbuf* r : {a, b, a2, dropA, headless}) acutRelRb(r);
  box->close();
}

// Each part of a chain works on the data as it stands after the parts before it.
TEST(ExtensionData, PartsReplaceInPlaceAppendOrRemoveInTheirOrder) {
  struct Case {
    const char* name;
    resbuf* start;
    resbuf* incoming;
    ES result;
    resbuf* expected;
  };
  // Builds a new chain at every call. The loop releases the chains of a case one by one, so no two
  // fields may share one.
  auto A = [](int v) { return acutBuildList(1001, L"KX_A", 1070, v, RTNONE); };
  // In "removed and given again", the bare KX_A first leaves KX_B alone, and KX_A with 9 then
  // counts as new and goes last. In "twice in one chain", 7 replaces 1 and 8 replaces 7 without
  // KX_A losing its place. A refusal covers the whole chain: KX_A with 3 comes before the bad part
  // and is valid by itself, yet the box keeps its 1.
  const Case cases[] = {
      {"a replaced part keeps its place", acutBuildList(1001, L"KX_A", 1070, 1, 1001, L"KX_B", 1000, L"b", RTNONE), A(2), Acad::eOk,
       acutBuildList(1001, L"KX_A", 1070, 2, 1001, L"KX_B", 1000, L"b", RTNONE)},
      {"a new application goes last, any case, its name as given", acutBuildList(1001, L"KX_A", 1070, 1, 1001, L"KX_B", 1000, L"b", RTNONE),
       acutBuildList(1001, L"kx_b", 1070, 5, 1001, L"KX_C", 1040, 1.5, RTNONE), Acad::eOk,
       acutBuildList(1001, L"KX_A", 1070, 1, 1001, L"kx_b", 1070, 5, 1001, L"KX_C", 1040, 1.5, RTNONE)},
      {"removal in the middle", acutBuildList(1001, L"KX_A", 1070, 1, 1001, L"KX_B", 1001, L"KX_C", 1070, 3, RTNONE),
       acutBuildList(1001, L"KX_B", RTNONE), Acad::eOk, acutBuildList(1001, L"KX_A", 1070, 1, 1001, L"KX_C", 1070, 3, RTNONE)},
      {"removed and given again goes last", acutBuildList(1001, L"KX_A", 1070, 1, 1001, L"KX_B", 1000, L"b", RTNONE),
       acutBuildList(1001, L"KX_A", 1001, L"KX_A", 1070, 9, RTNONE), Acad::eOk,
       acutBuildList(1001, L"KX_B", 1000, L"b", 1001, L"KX_A", 1070, 9, RTNONE)},
      {"twice in one chain: the second wins in place", acutBuildList(1001, L"KX_A", 1070, 1, 1001, L"KX_B", 1000, L"b", RTNONE),
       acutBuildList(1001, L"KX_A", 1070, 7, 1001, L"KX_A", 1070, 8, RTNONE), Acad::eOk,
       acutBuildList(1001, L"KX_A", 1070, 8, 1001, L"KX_B", 1000, L"b", RTNONE)},
      {"removing what is not there", A(1), acutBuildList(1001, L"KX_B", RTNONE), Acad::eOk, A(1)},
      {"onto no data", nullptr, A(4), Acad::eOk, A(4)},
      {"one unregistered application refuses the chain", A(1), acutBuildList(1001, L"KX_A", 1070, 3, 1001, L"KX_Z", 1070, 1, RTNONE),
       Acad::eInvalidInput, A(1)},
      {"an empty name refuses the chain", A(1), acutBuildList(1001, L"KX_A", 1070, 3, 1001, L"", RTNONE), Acad::eInvalidInput, A(1)},
  };
  AcDbDatabase db;
  // KX_Z is left out on purpose; one case needs an application that is not registered.
  for (const wchar_t* app : {L"KX_A", L"KX_B", L"KX_C"}) ASSERT_EQ(Acad::eOk, acdbRegApp(&db, app));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = addBox(db, 0, 0, 1, 1);
    TestBox* box = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(box, id, AcDb::kForWrite));
    // The starting data may be null, as in "onto no data", which setXData also has to answer with
    // eOk.
    ASSERT_EQ(Acad::eOk, box->setXData(c.start));
    EXPECT_EQ(c.result, box->setXData(c.incoming));
    resbuf* all = box->xData();
    EXPECT_TRUE(acutRbChainsEqual(all, c.expected));
    // The object keeps copies of its own: the caller's chain goes without touching them.
    acutRelRb(c.incoming);
    resbuf* again = box->xData();
    EXPECT_TRUE(acutRbChainsEqual(again, c.expected));
    // incoming was released above and must not appear here a second time.
    for (resbuf* r : {all, again, c.start, c.expected}) acutRelRb(r);
    box->close();
  }
}

TEST(Dictionaries, ExtensionDictionaryWithXrecords) {
  AcDbDatabase db;
  AcDbObjectId id = addBox(db, 0, 0, 1, 1);
  TestBox* box = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, id, AcDb::kForWrite));
  ASSERT_EQ(Acad::eOk, box->createExtensionDictionary());
  EXPECT_EQ(Acad::eAlreadyInDb, box->createExtensionDictionary());
  AcDbObjectId dictId = box->extensionDictionary();

  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(dict, dictId, AcDb::kForWrite));
  EXPECT_EQ(id, dict->ownerId());
  for (const wchar_t* key : {L"VERSION", L"LIANGXT", L"LIANGHEIGHT"}) {
    // After setAt the dictionary holds the Xrecord, which is still open; it is closed, not
    // deleted. The chain is released before that, so setFromRbChain has to have copied it.
    auto* xr = new AcDbXrecord();
    resbuf* chain = acutBuildList(1, key, 40, 3.5, RTNONE);
    xr->setFromRbChain(*chain);
    acutRelRb(chain);
    AcDbObjectId xid;
    ASSERT_EQ(Acad::eOk, dict->setAt(key, xr, xid));
    xr->close();
  }
  EXPECT_EQ(3u, dict->numEntries());
  AcDbObjectId version;
  ASSERT_EQ(Acad::eOk, dict->getAt(L"version", version));
  std::wstring key;
  // The lookup took lower case; nameAt gives the key back in the spelling it was set with.
  ASSERT_EQ(Acad::eOk, dict->nameAt(version, key));
  EXPECT_EQ(L"VERSION", key);

  // Key order, whatever the order of setting.
  std::vector<std::wstring> keys;
  std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
  for (; !it->done(); it->next()) keys.push_back(it->name());
  EXPECT_EQ((std::vector<std::wstring>{L"LIANGHEIGHT", L"LIANGXT", L"VERSION"}), keys);

  // Setting a key again replaces the entry and erases the old object.
  auto* newer = new AcDbXrecord();
  AcDbObjectId newerId;
  // "Version" meets the existing key "VERSION", so the count stays at 3. The id in version still
  // stands for the old object, which makes its erased state readable.
  ASSERT_EQ(Acad::eOk, dict->setAt(L"Version", newer, newerId));
  newer->close();
  EXPECT_TRUE(version.isErased());
  EXPECT_EQ(3u, dict->numEntries());

  AcDbObject* found = nullptr;
  ASSERT_EQ(Acad::eOk, dict->getAt(L"LIANGXT", found, AcDb::kForRead));
  auto* xr = AcDbXrecord::cast(found);
  ASSERT_NE(nullptr, xr);
  resbuf* chain = nullptr;
  // rbChain hands out a chain that the caller releases, separately from closing the Xrecord.
  ASSERT_EQ(Acad::eOk, xr->rbChain(&chain));
  ASSERT_NE(nullptr, chain);
  EXPECT_EQ(std::wstring(L"LIANGXT"), chain->resval.rstring);
  EXPECT_DOUBLE_EQ(3.5, chain->rbnext->resval.rreal);
  acutRelRb(chain);
  xr->close();
  dict->close();

  // The box has been open for write since the start. A refused release leaves the dictionary and
  // its three entries in place.
  EXPECT_EQ(Acad::eInvalidInput, box->releaseExtensionDictionary());  // not empty
  ASSERT_EQ(Acad::eOk, acdbOpenObject(dict, dictId, AcDb::kForWrite));
  for (const wchar_t* k : {L"VERSION", L"LIANGXT", L"LIANGHEIGHT"}) EXPECT_EQ(Acad::eOk, dict->remove(k));
  EXPECT_EQ(Acad::eKeyNotFound, dict->remove(L"VERSION"));
  dict->close();
  // The dictionary is empty and closed by now. Releasing it erases it, which takes a write open
  // that another open would refuse.
  EXPECT_EQ(Acad::eOk, box->releaseExtensionDictionary());
  EXPECT_TRUE(box->extensionDictionary().isNull());
  EXPECT_TRUE(dictId.isErased());
  box->close();
}

// Makes a group under the given key and appends the members. The group enters the dictionary
// first, because its id is what the members will carry as a reactor; it stays open for write until
// the last append. The result is a null id if the group dictionary does not open.
AcDbObjectId makeGroup(AcDbDatabase& db, const wchar_t* name, const std::vector<AcDbObjectId>& members) {
  AcDbDictionary* groups = nullptr;
  if (acdbOpenObject(groups, db.groupDictionaryId(), AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
  auto* group = new AcDbGroup(L"a beam's pieces");
  AcDbObjectId id;
  groups->setAt(name, group, id);
  groups->close();
  for (const auto& m : members) EXPECT_EQ(Acad::eOk, group->append(m));
  group->close();
  return id;
}

// Opens with openErased set, since bringing an object back means opening it while it is erased.
void setErased(AcDbObjectId id, bool erased) {
  AcDbObject* o = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenAcDbObject(o, id, AcDb::kForWrite, true));
  ASSERT_EQ(Acad::eOk, o->erase(erased));
  o->close();
}

// Collects the ids of the groups and other objects that watch this one. The list of reactors can
// also hold plain pointers, so each entry is asked whether it is persistent before an id is taken
// from it. An object that does not open gives an empty result too.
std::vector<AcDbObjectId> reactorIdsOf(AcDbObjectId id) {
  std::vector<AcDbObjectId> out;
  AcDbObject* o = nullptr;
  if (acdbOpenAcDbObject(o, id, AcDb::kForRead, true) != Acad::eOk) return out;
  for (void* r : *o->reactors())
    if (acdbIsPersistentReactor(r)) out.push_back(acdbPersistentReactorObjectId(r));
  o->close();
  return out;
}

TEST(Groups, MembersCarryTheGroupAsAReactor) {
  AcDbDatabase db;
  AcDbObjectId a = addBox(db, 0, 0, 1, 1), b = addBox(db, 2, 0, 3, 1), c = addBox(db, 4, 0, 5, 1);
  AcDbObjectId gid = makeGroup(db, L"WUBO_LIANG_1F", {a, b, c});
  ASSERT_FALSE(gid.isNull());
  for (auto m : {a, b, c}) EXPECT_EQ(std::vector<AcDbObjectId>{gid}, reactorIdsOf(m));

  AcDbGroup* g = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(g, gid, AcDb::kForWrite));
  EXPECT_EQ(std::wstring(L"WUBO_LIANG_1F"), g->name());
  EXPECT_EQ(Acad::eAlreadyInGroup, g->append(a));
  // The layer table is a database object but no entity, and a group takes entities only.
  EXPECT_EQ(Acad::eNotThatKindOfClass, g->append(db.layerTableId()));
  EXPECT_EQ(Acad::eOk, g->remove(b));
  EXPECT_EQ(Acad::eNotInGroup, g->remove(b));
  g->close();
  EXPECT_TRUE(reactorIdsOf(b).empty());

  // An erased member stays listed but is not counted; unerase brings it back.
  setErased(c, true);
  ASSERT_EQ(Acad::eOk, acdbOpenObject(g, gid, AcDb::kForRead));
  AcDbObjectIdArray ids;
  // Of the three boxes, b was removed and c is erased: allEntityIds, numEntities and has see a
  // alone, while memberIds still gives a and c.
  EXPECT_EQ(1u, g->allEntityIds(ids));
  EXPECT_EQ(AcDbObjectIdArray({a}), ids);
  EXPECT_EQ(1u, g->numEntities());
  EXPECT_FALSE(g->has(c));
  EXPECT_EQ(2u, g->memberIds().size());
  g->close();
  setErased(c, false);
  ASSERT_EQ(Acad::eOk, acdbOpenObject(g, gid, AcDb::kForRead));
  EXPECT_EQ(2u, g->numEntities());
  g->close();

  // Erasing the group takes it off its members; the group dictionary no longer answers it.
  setErased(gid, true);
  EXPECT_TRUE(reactorIdsOf(a).empty());
  EXPECT_TRUE(reactorIdsOf(c).empty());
  AcDbDictionary* groups = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(groups, db.groupDictionaryId(), AcDb::kForRead));
  EXPECT_FALSE(groups->has(L"WUBO_LIANG_1F"));
  groups->close();
  setErased(gid, false);
  // Bringing the group back also puts its reactor back on the member, without a new append.
  EXPECT_EQ(std::vector<AcDbObjectId>{gid}, reactorIdsOf(a));
}

TEST(Groups, RenameFollowsTheDictionaryKey) {
  AcDbDatabase db;
  AcDbObjectId gid = makeGroup(db, L"G1", {addBox(db, 0, 0, 1, 1)});
  // An empty group whose only purpose is to occupy the key that the rename below runs into.
  makeGroup(db, L"G2", {});
  AcDbGroup* g = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(g, gid, AcDb::kForWrite));
  EXPECT_EQ(Acad::eDuplicateKey, g->setName(L"g2"));
  // The name is the dictionary key, so the entry moves with it: the same id answers to G3, and G1
  // is no longer found. The group dictionary is not open here, which leaves it free for the
  // change.
  ASSERT_EQ(Acad::eOk, g->setName(L"G3"));
  EXPECT_EQ(std::wstring(L"G3"), g->name());
  g->close();
  AcDbDictionary* groups = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(groups, db.groupDictionaryId(), AcDb::kForRead));
  AcDbObjectId found;
  EXPECT_EQ(Acad::eOk, groups->getAt(L"G3", found));
  EXPECT_EQ(gid, found);
  EXPECT_EQ(Acad::eKeyNotFound, groups->getAt(L"G1", found));
  groups->close();
}

TEST(Classes, DictionaryFindsRegisteredClasses) {
  EXPECT_EQ(TestBox::desc(), acrxFindClass(L"TestBox"));
  EXPECT_TRUE(TestBox::desc()->isDerivedFrom(AcDbEntity::desc()));
  EXPECT_TRUE(acrxFindClass(L"AcDbGroup")->isDerivedFrom(AcDbObject::desc()));
  EXPECT_EQ(nullptr, acrxFindClass(L"NoSuchClass"));
  // The count covers the whole process and other tests may have raised it, so only the difference
  // is compared.
  int before = acrxBuildClassHierarchyCount();
  acrxBuildClassHierarchy();
  EXPECT_EQ(before + 1, acrxBuildClassHierarchyCount());
  {
    // Constructing the class enters it into the class dictionary and its destructor takes it out;
    // the braces end its life before the last lookup.
    AcRxClass temporary(L"TemporaryClass", L"TEMP", AcDbObject::desc(), nullptr);
    EXPECT_EQ(&temporary, acrxFindClass(L"TemporaryClass"));
  }
  EXPECT_EQ(nullptr, acrxFindClass(L"TemporaryClass"));
}

TEST(HostServices, AWorkingDatabaseAlwaysAnswers) {
  AcDbHostApplicationServices* s = acdbHostApplicationServices();
  AcDbDatabase* own = s->workingDatabase();
  ASSERT_NE(nullptr, own);
  AcDbDatabase mine;
  s->setWorkingDatabase(&mine);
  EXPECT_EQ(&mine, s->workingDatabase());
  // Null brings back the database the services had at first. It has to be set before mine goes out
  // of scope, or the services would keep a pointer to a database that no longer exists.
  s->setWorkingDatabase(nullptr);
  EXPECT_EQ(own, s->workingDatabase());
}

}  // namespace
