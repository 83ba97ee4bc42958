// Saving and loading the drawing file.
#include "arx/db/DrawingFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_map>

#include "arx/db/BlockTable.h"
#include "arx/db/DatabaseImpl.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Filer.h"
#include "arx/db/LayerTable.h"
#include "arx/db/RegAppTable.h"
#include "arx/db/Resbuf.h"
#include "script/JsonText.h"

using nlohmann::json;
using Access = AcDbDatabaseAccess;

namespace {

// Turns a drawing database into JSON text and back. Saving builds the whole text in memory, writes
// it to a temporary file beside the target and renames that over it, so the old file stays until
// the new one is complete. Loading fills a separate database in passes: first the objects, then
// their references and fields, then the owner chains and the roots. Its content is swapped into
// the caller's database only when all checks have passed, so a failed load leaves that one
// unchanged. Failures return false with a message in error.
constexpr const char* kFormat = "beam-drawing";
constexpr int kVersion = 1;

// One entry of the file's roots: member is where Impl keeps the id, cls gives the class the loader
// demands there, and expected completes its error message. cls is a function, called only when a
// root is checked.
struct Root {
  const char* key;
  AcDbObjectId AcDbDatabase::Impl::*member;
  AcRxClass* (*cls)();
  const char* expected;
};
// Saving and loading both run over this table, so a root added here is also demanded of each file:
// one without its key is refused.
const Root kRoots[] = {
    {"blockTable", &AcDbDatabase::Impl::blockTable, &AcDbBlockTable::desc, "the block table"},
    {"modelSpace", &AcDbDatabase::Impl::modelSpace, &AcDbBlockTableRecord::desc, "a block table record"},
    {"layerTable", &AcDbDatabase::Impl::layerTable, &AcDbLayerTable::desc, "the layer table"},
    {"regAppTable", &AcDbDatabase::Impl::regAppTable, &AcDbRegAppTable::desc, "the registered-application table"},
    {"namedObjects", &AcDbDatabase::Impl::namedObjects, &AcDbDictionary::desc, "a dictionary"},
    {"groups", &AcDbDatabase::Impl::groupDictionary, &AcDbDictionary::desc, "a dictionary"},
};

std::string className(const AcDbObject* obj) { return AcDbDwgFiler::toUtf8(obj->isA()->name()); }

// The first field whose value the object would save otherwise than the file gave it (a value
// beyond what the field holds, a direction that cannot be normalised, ...); empty when none.
// Numbers compare by value, so 1 and 1.0 are the same; a field the object does not know is one too.
std::string fieldNotSavedAsRead(const AcDbObject* obj, AcDbDatabase* db, const json& read) {
  json saved = json::object();
  AcDbDwgFiler filer(AcDbDwgFiler::Mode::Write, db, saved);
  if (obj->dwgOutFields(&filer) != Acad::eOk) return "(all)";
  // A std::function, because it calls itself for nested values. Array order counts; for objects,
  // equal sizes plus each key of a found in b mean the same set of keys.
  std::function<bool(const json&, const json&)> same = [&](const json& a, const json& b) {
    if (a.is_number() && b.is_number()) {
      const double x = a.get<double>(), y = b.get<double>();
      return x == y || (std::isnan(x) && std::isnan(y));
    }
    if (a.is_array() && b.is_array()) {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
      return true;
    }
    if (a.is_object() && b.is_object()) {
      if (a.size() != b.size()) return false;
      for (auto it = a.begin(); it != a.end(); ++it)
        if (!b.contains(it.key()) || !same(*it, b[it.key()])) return false;
      return true;
    }
    return a == b;
  };
  if (!read.is_object()) return "(all)";
  for (auto it = read.begin(); it != read.end(); ++it)
    if (!saved.contains(it.key()) || !same(*it, saved[it.key()])) return it.key();
  // The other direction: if the file gives only w and the object saves w and h, the loop above
  // passes w and this one returns h.
  for (auto it = saved.begin(); it != saved.end(); ++it)
    if (!read.contains(it.key())) return it.key();
  return {};
}

}  // namespace

// Walks the stubs in handle order, so the objects are listed by handle. out is assigned only at
// the end: when an object fails, it is left as it was and error names the object.
bool drawingToJson(AcDbDatabase& db, json& out, std::string& error) {
  AcDbDatabase::Impl& impl = db.impl();
  json objects = json::array();
  // Erased objects are not saved; a reference to one is saved as the null handle.
  auto live = [&](const AcDbObjectId& id) { return id.database() == &db && id.stub()->object && !id.stub()->erased; };
  for (auto& [h, stub] : impl.stubs) {
    AcDbObject* obj = stub->object;
    if (!obj || stub->erased) continue;
    json entry = json::object();
    entry["handle"] = AcDbDwgFiler::toUtf8(stub->handle.text());
    entry["class"] = className(obj);
    // Written even without an owner, as 0, because the loader refuses an entry that lacks it; the
    // extension dictionary, reactors and extension data may be left out.
    entry["owner"] = live(obj->ownerId()) ? AcDbDwgFiler::handleText(obj->ownerId()) : "0";
    if (const resbuf* xd = Access::xdata(obj)) entry["xdata"] = AcDbDwgFiler::resbufToJson(xd, true);
    if (live(obj->extensionDictionary())) entry["extDict"] = AcDbDwgFiler::handleText(obj->extensionDictionary());
    if (!obj->persistentReactorIds().empty()) {
      json reactors = json::array();
      for (const auto& r : obj->persistentReactorIds())
        if (live(r)) reactors.push_back(AcDbDwgFiler::handleText(r));
      entry["reactors"] = std::move(reactors);
    }
    json fields = json::object();
    AcDbDwgFiler filer(AcDbDwgFiler::Mode::Write, &db, fields);
    filer.setDropErased(true);
    Acad::ErrorStatus es = obj->dwgOutFields(&filer);
    if (es != Acad::eOk || !filer.error().empty()) {
      error = "object " + AcDbDwgFiler::toUtf8(stub->handle.text()) + " (" + className(obj) + "): " +
              (filer.error().empty() ? "its fields could not be written (status " + std::to_string(es) + ")" : filer.error());
      return false;
    }
    entry["fields"] = std::move(fields);
    objects.push_back(std::move(entry));
  }
  json roots = json::object();
  for (const Root& r : kRoots) roots[r.key] = AcDbDwgFiler::handleText(impl.*(r.member));
  out = json::object();
  out["format"] = kFormat;
  out["version"] = kVersion;
  out["handseed"] = AcDbDwgFiler::toUtf8(AcDbHandle(impl.handseed).text());
  out["roots"] = std::move(roots);
  out["objects"] = std::move(objects);
  return true;
}

bool drawingFromJson(const json& doc, AcDbDatabase& target, std::string& error, const std::string& source) {
  auto fail = [&](const std::string& what) {
    error = source + ": " + what;
    return false;
  };
  if (!doc.is_object()) return fail("expected a drawing (a json object)");
  if (!doc.contains("format") || doc["format"] != kFormat) return fail(std::string("'format' expected \"") + kFormat + "\"");
  long long version = 0;
  // Both bounds are kVersion, so version 1 alone is accepted.
  if (!doc.contains("version") || !script::jsonInteger(doc["version"], kVersion, kVersion, version))
    return fail("'version' expected " + std::to_string(kVersion));
  if (!doc.contains("objects") || !doc["objects"].is_array()) return fail("'objects' expected a list of objects");
  if (!doc.contains("roots") || !doc["roots"].is_object()) return fail("'roots' expected an object of handles");

  AcDbDatabase fresh(false);
  AcDbDatabase::Impl& impl = fresh.impl();
  const json& objects = doc["objects"];
  std::vector<std::pair<AcDbStub*, const json*>> loaded;
  loaded.reserve(objects.size());

  // First every object, so that any reference finds its target.
  for (size_t i = 0; i < objects.size(); ++i) {
    const json& entry = objects[i];
    std::string where = "object #" + std::to_string(i);
    if (!entry.is_object()) return fail(where + ": expected an object");
    if (!entry.contains("handle") || !entry["handle"].is_string()) return fail(where + ": 'handle' expected a handle (hexadecimal text)");
    const std::string& htext = entry["handle"].get_ref<const std::string&>();
    AcDbHandle handle(htext.c_str());
    if (handle.isNull()) return fail(where + ": 'handle' expected a non-null handle (hexadecimal text), found \"" + htext + "\"");
    where = "object " + htext;
    // Handles are compared by value, not by text. References are resolved only in the next pass,
    // so they cannot be mistaken for a second use here.
    if (impl.find(handle.value())) return fail(where + ": the handle is used twice");
    if (!entry.contains("class") || !entry["class"].is_string()) return fail(where + ": 'class' expected a class name");
    std::string cname = entry["class"].get<std::string>();
    AcRxClass* cls = acrxFindClass(AcDbDwgFiler::fromUtf8(cname).c_str());
    if (!cls) return fail(where + ": unknown class '" + cname + "'");
    if (!cls->isDerivedFrom(AcDbObject::desc())) return fail(where + ": class '" + cname + "' is not a database object");
    AcRxObject* made = cls->create();
    auto* obj = AcDbObject::cast(made);
    // Until adoptAt takes it, the new object belongs to this function, so one of the wrong kind is
    // deleted here.
    if (!obj) {
      delete made;
      return fail(where + ": class '" + cname + "' cannot be created");
    }
    AcDbStub* stub = impl.stubAt(handle.value());
    impl.adoptAt(stub, obj);
    Access::setNew(obj, false);
    loaded.emplace_back(stub, &entry);
  }

  // Then the references and fields of each.
  for (auto& [stub, entryPtr] : loaded) {
    const json& entry = *entryPtr;
    AcDbObject* obj = stub->object;
    std::string where = "object " + AcDbDwgFiler::toUtf8(stub->handle.text()) + " (" + className(obj) + ")";
    std::string why;
    AcDbObjectId id;
    if (!entry.contains("owner")) return fail(where + ": 'owner' is missing (expected a handle)");
    if (!AcDbDwgFiler::idFromJson(entry["owner"], &fresh, id, why)) return fail(where + ": 'owner': " + why);
    Access::setOwner(obj, id);
    if (entry.contains("erased")) {
      if (!entry["erased"].is_boolean()) return fail(where + ": 'erased' expected true or false");
      stub->erased = entry["erased"].get<bool>();
    }
    if (entry.contains("extDict")) {
      if (!AcDbDwgFiler::idFromJson(entry["extDict"], &fresh, id, why)) return fail(where + ": 'extDict': " + why);
      // The dictionary may come later in the file with its fields still unread, so only its class
      // is checked.
      if (!id.isNull() && !AcDbDictionary::cast(impl.object(id))) return fail(where + ": 'extDict' expected the handle of a dictionary");
      Access::setExtDict(obj, id);
    }
    if (entry.contains("reactors")) {
      const json& rs = entry["reactors"];
      if (!rs.is_array()) return fail(where + ": 'reactors' expected a list of handles");
      auto& reactors = Access::reactors(obj);
      for (const json& r : rs) {
        if (!AcDbDwgFiler::idFromJson(r, &fresh, id, why)) return fail(where + ": 'reactors': " + why);
        if (!id.isNull()) reactors.push_back(id);
      }
    }
    if (entry.contains("xdata")) {
      resbuf* chain = nullptr;
      if (!AcDbDwgFiler::resbufFromJson(entry["xdata"], &fresh, chain, why)) return fail(where + ": 'xdata': " + why);
      // The same rule as in acdbSplitXData. The chain belongs to this function until the object is
      // given it, so a refused one is freed here.
      if (chain && chain->restype != 1001) {
        acutRelRb(chain);
        return fail(where + ": 'xdata' expected an application name (1001) first");
      }
      Access::xdata(obj) = chain;
    }
    if (!entry.contains("fields") || !entry["fields"].is_object()) return fail(where + ": 'fields' expected an object");
    // The filer takes a json it may change, and doc is const, so it works on a copy; the
    // comparison below uses the untouched original.
    json fields = entry["fields"];
    AcDbDwgFiler filer(AcDbDwgFiler::Mode::Read, &fresh, fields);
    // An object reads its fields open for write, as the host's filer has it.
    stub->writer = true;
    Acad::ErrorStatus es = obj->dwgInFields(&filer);
    // Reset before the results are looked at, so no failing return leaves the object marked as
    // open.
    stub->writer = false;
    if (!filer.error().empty()) return fail(where + ": " + filer.error());
    if (es != Acad::eOk) return fail(where + ": its fields could not be read (status " + std::to_string(es) + ")");
    // What the object took must be what it saves, or the next load would read another drawing.
    if (std::string field = fieldNotSavedAsRead(obj, &fresh, entry["fields"]); !field.empty())
      return fail(where + ": field '" + field + "' holds a value that cannot be saved as it was read");
  }

  // Owners lead up to the block table or the named-object dictionary, never round in a ring.
  {
    // Each walk marks its stubs 1 and turns them to 2 once it ends. If A is owned by B and B by A,
    // the walk marks both 1, comes back to A and finds it still 1: a ring. Meeting a 2 means the
    // rest is known to end, so no stub is walked twice.
    std::unordered_map<AcDbStub*, int> state;  // 1 on the walk now, 2 known to end
    for (auto& [stub, entryPtr] : loaded) {
      std::vector<AcDbStub*> walk;
      AcDbStub* at = stub;
      while (at && at->object && !state.count(at)) {
        state[at] = 1;
        walk.push_back(at);
        const AcDbObjectId owner = at->object->ownerId();
        at = owner.isNull() ? nullptr : owner.stub();
      }
      if (at && state.count(at) && state[at] == 1)
        return fail("object " + AcDbDwgFiler::toUtf8(at->handle.text()) + ": its owners lead round in a ring");
      for (AcDbStub* w : walk) state[w] = 2;
    }
  }

  const json& roots = doc["roots"];
  for (const Root& r : kRoots) {
    std::string why;
    AcDbObjectId id;
    if (!roots.contains(r.key)) return fail(std::string("roots: '") + r.key + "' is missing (expected a handle)");
    if (!AcDbDwgFiler::idFromJson(roots[r.key], &fresh, id, why)) return fail(std::string("roots: '") + r.key + "': " + why);
    AcDbObject* obj = impl.object(id);
    if (!obj || !obj->isKindOf(r.cls())) return fail(std::string("roots: '") + r.key + "' expected " + r.expected);
    // id.stub() may be used here because the test above has already turned away an id without an
    // object.
    if (id.stub()->erased) return fail(std::string("roots: '") + r.key + "' names an erased object (" + r.expected + " must stay)");
    impl.*(r.member) = id;
  }

  if (doc.contains("handseed")) {
    if (!doc["handseed"].is_string()) return fail("'handseed' expected a handle (hexadecimal text)");
    Adesk::UInt64 seed = AcDbHandle(doc["handseed"].get<std::string>().c_str()).value();
    // stubAt has already raised the seed above the loaded handles, and the file can only raise it
    // further. If the objects leave it at 30, a file seed of 2A is ignored, while 50 is taken and
    // keeps the handles between from being given out.
    impl.handseed = std::max(impl.handseed, seed);
  }
  // Must follow the roots loop, since the index is built from the model space set there.
  impl.rebuildIndex();
  // From here fresh holds the target's former content, which goes with it on return.
  target.impl().swapWith(impl);
  return true;
}

// The file is made in the target's own directory so that the later rename stays within one file
// system, where it can replace the target in one step. On success the caller has to rename or
// remove tmp.
bool writeTemporaryBeside(const std::string& path, const std::string& text, std::string& tmp, std::string& error) {
  std::string name = path + ".tmp-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    error = path + ": cannot write a temporary file beside it: " + std::strerror(errno);
    return false;
  }
  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    // A write may take only part of the text: if 4096 of 10000 bytes go out, the next call starts
    // at byte 4096 with 5904 left. An interrupted call is simply repeated, and a count of 0 ends
    // the loop as a failure.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  // Forces the text to disk before the rename, so that after a crash the target's name does not
  // lead to a half-written file.
  ok = ok && ::fsync(fd) == 0;
  // Kept now because close and unlink can change errno.
  const int savedErrno = errno;
  // close stands before the && so that the descriptor is closed after a failed write too.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(name.c_str());
    error = path + ": cannot write '" + name + "': " + std::strerror(savedErrno);
    return false;
  }
  tmp = name;
  return true;
}

// A rename would put a plain file in the place of a device or a pipe. A path that does not exist
// yet passes, since stat fails for it.
bool replaceableTarget(const std::string& path, std::string& error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = path + ": cannot replace it: it is not a file";
    return false;
  }
  return true;
}

// The temporary file is used up either way: renamed on success, removed on failure. A reader of
// path sees the old file or the new one, not a mixture.
bool replaceWithTemporary(const std::string& tmp, const std::string& path, std::string& error) {
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    const int savedErrno = errno;
    ::unlink(tmp.c_str());
    error = path + ": cannot replace the file: " + std::strerror(savedErrno);
    return false;
  }
  return true;
}

bool drawingText(AcDbDatabase& db, std::string& text, std::string& error, const std::string& path) {
  json doc;
  std::string why;
  if (!drawingToJson(db, doc, why)) {
    error = path + ": " + why;
    return false;
  }
  text = doc.dump(1) + "\n";
  return true;
}

// The text is built and the target checked before anything is written, so an object that cannot be
// saved leaves no temporary file and the old drawing stays.
bool saveDrawing(AcDbDatabase& db, const std::string& path, std::string& error) {
  std::string text, tmp;
  if (!drawingText(db, text, error, path) || !replaceableTarget(path, error)) return false;
  if (!writeTemporaryBeside(path, text, tmp, error)) return false;
  return replaceWithTemporary(tmp, path, error);
}

// db is handed on untouched to drawingFromJson, so an unreadable file or bad JSON leaves its
// content as it was.
bool loadDrawing(const std::string& path, AcDbDatabase& db, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot read the file: " + std::strerror(errno);
    return false;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  json doc;
  std::string why;
  if (!script::parseJsonText(buf.str(), doc, why)) {
    error = path + ": bad JSON: " + why;
    return false;
  }
  return drawingFromJson(doc, db, error, path);
}
