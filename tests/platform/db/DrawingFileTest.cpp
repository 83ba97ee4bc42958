// The drawing file: lossless round trips with every kind of object, messages for each kind of
// bad file (and the target left as it was), and saves that fail without harming the old file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "TestBox.h"
#include "arx/db/Dictionary.h"
#include "arx/db/DrawingFile.h"
#include "arx/db/Group.h"
#include "arx/db/LayerTable.h"
#include "arx/db/RegAppTable.h"
#include "arx/db/Resbuf.h"
#include "arx/db/Xrecord.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The ids point into db, so they are of use only while this Drawing lives. A test that looks for
// the same objects in a loaded drawing must go by their handles.
struct Drawing {
  AcDbDatabase db;
  AcDbObjectId a, b, erased, group;
};

// Two boxes that name each other, extension data, an extension dictionary with an Xrecord, a
// group, an erased box, a coloured layer that is off, and an Xrecord in the named-object dictionary.
void build(Drawing& d) {
  AcDbDatabase& db = d.db;
  d.a = addBox(db, 0, 0, 10, 5, L"梁");
  d.b = addBox(db, 20, 0, 30, 5, L"Walls");
  d.erased = addBox(db, 40, 0, 50, 5);
  acdbRegApp(&db, L"KX");
  TestBox* box = nullptr;
  acdbOpenObject(box, d.a, AcDb::kForWrite);
  box->setLink(d.b);
  box->setColorIndex(3);
  const double pt[3] = {1.25, 2, 0};
  // The values strain the round trip: text outside ASCII, 0.1, which has no exact binary form, and
  // 123456, which is too big for the 16 bits of a 1070 item and so goes under 1071.
  resbuf* xd = acutBuildList(1001, L"KX", 1000, L"主梁", 1005, d.b.handle().text().c_str(), 1040, 0.1, 1010, pt, 1070, 101,
                             1071, 123456, RTNONE);
  box->setXData(xd);
  acutRelRb(xd);
  box->createExtensionDictionary();
  AcDbDictionary* ext = nullptr;
  acdbOpenObject(ext, box->extensionDictionary(), AcDb::kForWrite);
  auto* xr = new AcDbXrecord();
  // A 330 item takes a name of two integers, and the id in its old integer form is the first of
  // them.
  const Adesk::Int64 name[2] = {d.b.asOldId(), 0};
  // The 310 item takes a byte count before its data. The byte 0xff can never occur in valid UTF-8,
  // so these bytes cannot go into a JSON string as they stand.
  resbuf* data = acutBuildList(1, L"2.0", 40, 1e-7, 90, 7, 330, name, 310, 2, "\x01\xff", RTNONE);
  xr->setFromRbChain(*data);
  acutRelRb(data);
  AcDbObjectId xid;
  ext->setAt(L"VERSION", xr, xid);
  xr->close();
  ext->close();
  box->close();
  acdbOpenObject(box, d.b, AcDb::kForWrite);
  // The links now run both ways, so whichever box is read first names one that has not been read
  // yet. A loader has to cope with such forward references.
  box->setLink(d.a);
  box->setVisibility(AcDb::kInvisible);
  box->close();
  AcDbObject* o = nullptr;
  acdbOpenAcDbObject(o, d.erased, AcDb::kForWrite);
  o->erase();
  o->close();

  AcDbDictionary* groups = nullptr;
  acdbOpenObject(groups, db.groupDictionaryId(), AcDb::kForWrite);
  auto* g = new AcDbGroup(L"beam");
  // The group enters the dictionary, and so gets its id, before any box is appended. The boxes
  // record that id as a persistent reactor, which the round trip test looks for.
  groups->setAt(L"WUBO_LIANG_1", g, d.group);
  groups->close();
  g->append(d.a);
  g->append(d.b);
  g->close();

  AcDbLayerTable* layers = nullptr;
  acdbOpenObject(layers, db.layerTableId(), AcDb::kForRead);
  AcDbLayerTableRecord* walls = nullptr;
  // The layer is there because addBox was given its name. Only the record changes, so the table
  // itself is opened just for reading.
  layers->getAt(L"Walls", walls, AcDb::kForWrite);
  walls->setColorIndex(1);
  walls->setIsOff(true);
  walls->close();
  layers->close();

  AcDbDictionary* nod = nullptr;
  acdbOpenObject(nod, db.namedObjectsDictionaryId(), AcDb::kForWrite);
  auto* cfg = new AcDbXrecord();
  resbuf* c = acutBuildList(70, 1, RTNONE);
  cfg->setFromRbChain(*c);
  acutRelRb(c);
  AcDbObjectId cid;
  nod->setAt(L"KX_CONFIG", cfg, cid);
  cfg->close();
  nod->close();
}

// The check is an EXPECT because ASSERT cannot be used in a function that returns a value. After a
// failure the caller still gets j, whatever it holds.
json toJson(AcDbDatabase& db) {
  json j;
  std::string error;
  EXPECT_TRUE(drawingToJson(db, j, error)) << error;
  return j;
}

// A folder of its own for each test, named by process id and test name so that tests running side
// by side do not share files. The destructor also runs when an ASSERT leaves the test early.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("db_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier process with the same id may have left a folder behind, and its files would upset
    // the checks that a file does not exist.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  std::string file(const std::string& name) const { return (path / name).string(); }
};

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string, just as an empty file does.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(DrawingFile, SaveLoadSaveIsLossless) {
  Drawing d;
  build(d);
  TempDir dir;
  std::string path = dir.file("floor.json"), error;
  ASSERT_TRUE(saveDrawing(d.db, path, error)) << error;
  AcDbDatabase loaded;
  addBox(loaded, 0, 0, 1, 1);  // content that the load replaces
  ASSERT_TRUE(loadDrawing(path, loaded, error)) << error;
  // Objects are named by handle in the json, not by id, so two databases in memory can be compared
  // directly.
  EXPECT_EQ(toJson(d.db), toJson(loaded));
  EXPECT_EQ(d.db.handseed(), loaded.handseed());
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // References resolve in both directions under the same handles.
  AcDbObjectId a, b, erased, group;
  // The false asks for no new id when the handle is unknown. With true, a box lost in the load
  // could go unnoticed.
  ASSERT_EQ(Acad::eOk, loaded.getAcDbObjectId(a, false, d.a.handle()));
  ASSERT_EQ(Acad::eOk, loaded.getAcDbObjectId(b, false, d.b.handle()));
  // The erased box is not saved, as the host's save drops erased objects.
  EXPECT_NE(Acad::eOk, loaded.getAcDbObjectId(erased, false, d.erased.handle()));
  ASSERT_EQ(Acad::eOk, loaded.getAcDbObjectId(group, false, d.group.handle()));
  TestBox* box = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, a, AcDb::kForRead));
  EXPECT_EQ(b, box->link());
  EXPECT_EQ(std::wstring(L"梁"), box->layer());
  EXPECT_EQ(&loaded, box->database());
  EXPECT_TRUE(box->hasPersistentReactor(group));
  box->close();

  AcDbGroup* g = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(g, group, AcDb::kForRead));
  EXPECT_EQ(std::wstring(L"WUBO_LIANG_1"), g->name());
  EXPECT_EQ(2u, g->numEntities());
  g->close();

  // The spatial index is rebuilt, and new objects get handles past the old ones.
  EXPECT_EQ(1, loaded.queryBox(AcDbExtents({25, 1, 0}, {26, 2, 0})).length());
  EXPECT_EQ(0, loaded.queryBox(AcDbExtents({45, 1, 0}, {46, 2, 0})).length());
  // The seed is the next handle to be given out, so the new box may get exactly that value. Hence
  // GE and not GT.
  EXPECT_GE(addBox(loaded, 0, 0, 1, 1).handle().value(), d.db.handseed().value());
}

// A good small drawing as json, to be spoiled by each case; boxHandle is the handle of a box
// that links to another.
json goodDrawing(std::string& boxHandle) {
  AcDbDatabase db;
  AcDbObjectId box = addBox(db, 0, 0, 1, 1);
  AcDbObjectId link = addBox(db, 2, 2, 3, 3);
  TestBox* b = nullptr;
  acdbOpenObject(b, box, AcDb::kForWrite);
  b->setLink(link);
  b->close();
  boxHandle = AcDbDwgFiler::toUtf8(box.handle().text());
  return toJson(db);
}

TEST(DrawingFile, BadFilesAreNamedAndLeaveTheTargetAlone) {
  // A case answers text rather than json because some bad files, such as one cut short, cannot be
  // held as a json value.
  struct Case {
    const char* name;
    std::function<std::string(json&, const std::string& boxHandle)> spoil;  // answers the file text
    std::vector<std::string> expected;                                      // parts of the message
  };
  // The version case uses 4294967297, which is 2^32 + 1. Cut to 32 bits it becomes 1, the accepted
  // version, so the loader has to check the full number.
  const std::vector<Case> cases = {
      {"bad JSON", [](json& j, const std::string&) { return j.dump().substr(0, 40); }, {"bad JSON", "line 1"}},
      {"not a drawing", [](json&, const std::string&) { return std::string("[1, 2]"); }, {"expected a drawing"}},
      {"a field of the wrong type",
       [](json& j, const std::string& h) {
         for (json& e : j["objects"])
           if (e["handle"] == h) e["fields"]["min"] = "left";
         return j.dump();
       },
       {"(TestBox)", "field 'min' expected a point [x, y, z]"}},
      {"a missing field",
       [](json& j, const std::string& h) {
         for (json& e : j["objects"])
           if (e["handle"] == h) e["fields"].erase("layer");
         return j.dump();
       },
       {"(TestBox)", "field 'layer' is missing"}},
      {"an unknown class",
       [](json& j, const std::string& h) {
         for (json& e : j["objects"])
           if (e["handle"] == h) e["class"] = "NoSuchEntity";
         return j.dump();
       },
       {"unknown class 'NoSuchEntity'"}},
      {"a handle that names nothing",
       [](json& j, const std::string& h) {
         for (json& e : j["objects"])
           if (e["handle"] == h) e["fields"]["link"] = "FFFF";
         return j.dump();
       },
       {"(TestBox)", "field 'link': handle FFFF names no object"}},
      {"an owner that names nothing",
       [](json& j, const std::string& h) {
         for (json& e : j["objects"])
           if (e["handle"] == h) e["owner"] = "ABCDE";
         return j.dump();
       },
       {"'owner': handle ABCDE names no object"}},
      {"a handle used twice",
       [](json& j, const std::string& h) {
         // The copy is another object's entry given the box's handle, so the two entries clash
         // only by handle.
         json copy = j["objects"][0];
         copy["handle"] = h;
         j["objects"].push_back(copy);
         return j.dump();
       },
       {"the handle is used twice"}},
      {"a number beyond the range of a double",
       [](json& j, const std::string& h) {
         for (json& e : j["objects"])
           if (e["handle"] == h) e["fields"]["min"] = json::array({"BIG", 0, 0});
         // A double cannot hold 1e309, so a marker string is dumped and then replaced in the text.
         // The marker is 5 characters long with its quotes. The indent of 1 spreads the text over
         // lines, so the message can point at one.
         std::string text = j.dump(1);
         return text.replace(text.find("\"BIG\""), 5, "1e309");
       },
       {"line ", "the number 1e309 is beyond the range of a double"}},
      {"nesting deeper than the loader walks",
       [](json& j, const std::string& h) {
         for (json& e : j["objects"])
           if (e["handle"] == h) e["fields"]["deep"] = "DEEP";
         std::string text = j.dump();
         // The 200000 nested arrays are written straight into the text over the 6 characters of
         // the quoted marker. A loader that recursed without a limit could exhaust its stack on
         // them.
         return text.replace(text.find("\"DEEP\""), 6, std::string(200000, '[') + std::string(200000, ']'));
       },
       {"line 1, column", "nesting deeper than"}},
      {"a point that is not finite",
       [](json& j, const std::string& h) {
         for (json& e : j["objects"])
           if (e["handle"] == h) e["fields"]["min"] = json::array({"Infinity", 0, 0});
         return j.dump();
       },
       {"(TestBox)", "field 'min' expected a point [x, y, z] of finite numbers"}},
      {"a version beyond 32 bits", [](json& j, const std::string&) { j["version"] = 4294967297ULL; return j.dump(); }, {"'version' expected 1"}},
      {"an integer beyond 64 bits",
       [](json& j, const std::string& h) {
         // This is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed one. Converted
         // carelessly it would turn into -1.
         for (json& e : j["objects"])
           if (e["handle"] == h) e["fields"]["color"] = 18446744073709551615ULL;
         return j.dump();
       },
       {"(TestBox)", "field 'color' expected a 64-bit integer"}},
      {"a field that would be saved otherwise",
       [](json& j, const std::string& h) {
         // The class does not know this field, so the next save would drop it. The loader refuses
         // the file rather than lose data silently.
         for (json& e : j["objects"])
           if (e["handle"] == h) e["fields"]["extra"] = 1;
         return j.dump();
       },
       {"(TestBox)", "field 'extra' holds a value that cannot be saved as it was read"}},
      {"an extension dictionary that is no dictionary",
       [](json& j, const std::string& h) {
         // The link's handle names an existing box, so the reference resolves, but to an object of
         // the wrong class.
         for (json& e : j["objects"])
           if (e["handle"] == h) e["extDict"] = e["fields"]["link"];
         return j.dump();
       },
       {"(TestBox)", "'extDict' expected the handle of a dictionary"}},
      {"owners that lead round in a ring",
       [](json& j, const std::string& h) {
         std::string link;
         // The comma puts both assignments under the if: remember the linked box, then make it the
         // owner of this one. The second loop closes the ring, and needs its own pass because the
         // linked entry may come earlier in the array.
         for (json& e : j["objects"])
           if (e["handle"] == h) link = e["fields"]["link"], e["owner"] = link;
         for (json& e : j["objects"])
           if (e["handle"] == link) e["owner"] = h;
         return j.dump();
       },
       {"its owners lead round in a ring"}},
      {"an erased model space",
       [](json& j, const std::string&) {
         for (json& e : j["objects"])
           if (e["handle"] == j["roots"]["modelSpace"]) e["erased"] = true;
         return j.dump();
       },
       {"roots: 'modelSpace' names an erased object"}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string h;
    json doc = goodDrawing(h);
    std::string path = dir.file("bad.json");
    // The stream is a temporary, so it is closed at the end of this statement and the text is on
    // disk before the load. Each case overwrites the same file.
    std::ofstream(path) << c.spoil(doc, h);

    AcDbDatabase target;
    AcDbObjectId mine = addBox(target, 7, 7, 8, 8);
    json before = toJson(target);
    std::string error;
    EXPECT_FALSE(loadDrawing(path, target, error));
    // Position 0 means that the message begins with the path of the file.
    EXPECT_EQ(0u, error.find(path)) << error;
    // Whether the message must give the box's handle is worked out from the case's own words: a
    // first part that opens with a bracket, or a name containing "class", "owner" or "twice".
    // Renaming a case can therefore switch this check on or off.
    bool namesObject = c.expected[0][0] == '(' || std::string(c.name).find("class") != std::string::npos ||
                       std::string(c.name).find("owner") != std::string::npos || std::string(c.name).find("twice") != std::string::npos;
    if (namesObject) {
      EXPECT_NE(std::string::npos, error.find("object " + h)) << error;
    }
    for (const auto& part : c.expected) EXPECT_NE(std::string::npos, error.find(part)) << error;
    EXPECT_EQ(before, toJson(target));
    EXPECT_TRUE(mine.isValid());
    // The json does not show the spatial index, so a query checks separately that the target's box
    // can still be found.
    EXPECT_EQ(1, target.queryBox(AcDbExtents({7, 7, 0}, {8, 8, 0})).length());
  }
}

TEST(DrawingFile, AFailedSaveLeavesTheOldFileWhole) {
  Drawing d;
  build(d);
  TempDir dir;
  std::string path = dir.file("floor.json"), error;
  ASSERT_TRUE(saveDrawing(d.db, path, error)) << error;
  // These bytes are the yardstick for the failed saves below.
  std::string old = slurp(path);

  // Into a folder that does not exist.
  std::string nowhere = dir.file("missing/floor.json");
  EXPECT_FALSE(saveDrawing(d.db, nowhere, error));
  EXPECT_EQ(0u, error.find(nowhere)) << error;
  EXPECT_FALSE(fs::exists(dir.file("missing")));

  // An object that cannot file itself stops the save before the old file is touched.
  AcDbObjectId bad = addBox(d.db, 0, 0, 1, 1);
  TestBox* box = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, bad, AcDb::kForWrite));
  box->setFailFiling(true);
  box->close();
  EXPECT_FALSE(saveDrawing(d.db, path, error));
  EXPECT_NE(std::string::npos, error.find("object " + AcDbDwgFiler::toUtf8(bad.handle().text()) + " (TestBox)")) << error;
  EXPECT_EQ(old, slurp(path));
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // Another save to the same path has its own temporary: one save never writes or removes the
  // other's.
  { std::ofstream(path + ".tmp") << "another save's temporary"; }
  { std::ofstream(path + ".tmp-AAAAAA") << "another save's temporary"; }
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, bad, AcDb::kForWrite));
  // The box must file again, or the save would fail for the earlier reason and say nothing about
  // the temporaries.
  box->setFailFiling(false);
  box->close();
  ASSERT_TRUE(saveDrawing(d.db, path, error)) << error;
  // Both planted files must keep their text, so the save may neither write through these names nor
  // tidy them away.
  EXPECT_EQ("another save's temporary", slurp(path + ".tmp"));
  EXPECT_EQ("another save's temporary", slurp(path + ".tmp-AAAAAA"));
  // The file now includes the added box, so the bytes to compare with are read afresh.
  old = slurp(path);

  // A box with a non-finite corner would make a file that its next load refuses.
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, bad, AcDb::kForWrite));
  box->setFailFiling(false);
  // Only the x of the upper corner is infinite, which is why the message must name 'max' and not
  // 'min'.
  box->setBox(0, 0, std::numeric_limits<double>::infinity(), 1);
  box->close();
  EXPECT_FALSE(saveDrawing(d.db, path, error));
  EXPECT_NE(std::string::npos, error.find("field 'max' holds a non-finite point")) << error;
  EXPECT_EQ(old, slurp(path));
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, bad, AcDb::kForWrite));
  // With finite corners again, the last save can fail only because of its target.
  box->setBox(0, 0, 1, 1);
  box->close();

  // A target that is a folder cannot be replaced; the temporary file goes away.
  fs::create_directories(dir.file("taken"));
  ASSERT_EQ(Acad::eOk, acdbOpenObject(box, bad, AcDb::kForWrite));
  box->setFailFiling(false);
  box->close();
  EXPECT_FALSE(saveDrawing(d.db, dir.file("taken"), error));
  EXPECT_FALSE(fs::exists(dir.file("taken.tmp")));
}

}  // namespace
