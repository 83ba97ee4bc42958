// Saving and loading the drawing file.
#include "arx/db/DrawingFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <fstream>

#include "arx/db/BlockTable.h"
#include "arx/db/DatabaseImpl.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Filer.h"
#include "arx/db/LayerTable.h"
#include "arx/db/RegAppTable.h"
#include "arx/db/Resbuf.h"

using nlohmann::json;
using Access = AcDbDatabaseAccess;

namespace {

constexpr const char* kFormat = "beam-drawing";
constexpr int kVersion = 1;

struct Root {
  const char* key;
  AcDbObjectId AcDbDatabase::Impl::*member;
  AcRxClass* (*cls)();
  const char* expected;
};
const Root kRoots[] = {
    {"blockTable", &AcDbDatabase::Impl::blockTable, &AcDbBlockTable::desc, "the block table"},
    {"modelSpace", &AcDbDatabase::Impl::modelSpace, &AcDbBlockTableRecord::desc, "a block table record"},
    {"layerTable", &AcDbDatabase::Impl::layerTable, &AcDbLayerTable::desc, "the layer table"},
    {"regAppTable", &AcDbDatabase::Impl::regAppTable, &AcDbRegAppTable::desc, "the registered-application table"},
    {"namedObjects", &AcDbDatabase::Impl::namedObjects, &AcDbDictionary::desc, "a dictionary"},
    {"groups", &AcDbDatabase::Impl::groupDictionary, &AcDbDictionary::desc, "a dictionary"},
};

std::string className(const AcDbObject* obj) { return AcDbDwgFiler::toUtf8(obj->isA()->name()); }

std::string strip(const std::string& what) {
  // nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
  auto p = what.find("] ");
  return p == std::string::npos ? what : what.substr(p + 2);
}

}  // namespace

namespace {

// The entry of one object: handle, class, owner, erased, extension data and dictionary,
// reactors and the fields its class files.
bool objectToJson(AcDbDatabase& db, AcDbStub* stub, json& entry, std::string& error) {
  AcDbObject* obj = stub->object;
  entry = json::object();
  entry["handle"] = AcDbDwgFiler::toUtf8(stub->handle.text());
  entry["class"] = className(obj);
  entry["owner"] = obj->ownerId().database() == &db ? AcDbDwgFiler::handleText(obj->ownerId()) : "0";
  if (stub->erased) entry["erased"] = true;
  if (const resbuf* xd = Access::xdata(obj)) entry["xdata"] = AcDbDwgFiler::resbufToJson(xd);
  if (obj->extensionDictionary().database() == &db && obj->extensionDictionary().stub()->object)
    entry["extDict"] = AcDbDwgFiler::handleText(obj->extensionDictionary());
  if (!obj->persistentReactorIds().empty()) {
    json reactors = json::array();
    for (const auto& r : obj->persistentReactorIds())
      if (r.database() == &db && r.stub()->object) reactors.push_back(AcDbDwgFiler::handleText(r));
    entry["reactors"] = std::move(reactors);
  }
  json fields = json::object();
  AcDbDwgFiler filer(AcDbDwgFiler::Mode::Write, &db, fields);
  Acad::ErrorStatus es = obj->dwgOutFields(&filer);
  if (es != Acad::eOk || !filer.error().empty()) {
    error = "object " + AcDbDwgFiler::toUtf8(stub->handle.text()) + " (" + className(obj) + "): " +
            (filer.error().empty() ? "its fields could not be written (status " + std::to_string(es) + ")" : filer.error());
    return false;
  }
  entry["fields"] = std::move(fields);
  return true;
}

json rootsToJson(AcDbDatabase::Impl& impl) {
  json roots = json::object();
  for (const Root& r : kRoots) roots[r.key] = AcDbDwgFiler::handleText(impl.*(r.member));
  return roots;
}

// Appends v as dump(1) writes it at the given depth of nesting (the depth's indentation after
// each line break; a text in JSON holds no raw line break).
void appendAtDepth(std::string& out, const json& v, int depth) {
  const std::string text = v.dump(1);
  const std::string indent(static_cast<size_t>(depth), ' ');
  size_t from = 0;
  for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', from)) {
    out.append(text, from, nl + 1 - from);
    out += indent;
    from = nl + 1;
  }
  out.append(text, from, std::string::npos);
}

// The text of the whole drawing, exactly as drawingToJson's document dumped with dump(1), but
// written object by object: the document of the whole drawing is never made.
bool drawingText(AcDbDatabase& db, std::string& out, std::string& error) {
  AcDbDatabase::Impl& impl = db.impl();
  // The document's keys in its (sorted) order: format, handseed, objects, roots, version.
  out = "{\n \"format\": " + json(kFormat).dump() + ",\n \"handseed\": " +
        json(AcDbDwgFiler::toUtf8(AcDbHandle(impl.handseed).text())).dump() + ",\n \"objects\": [";
  bool first = true;
  json entry;
  for (auto& [h, stub] : impl.stubs) {
    if (!stub->object) continue;
    if (!objectToJson(db, stub.get(), entry, error)) return false;
    out += first ? "\n  " : ",\n  ";
    first = false;
    appendAtDepth(out, entry, 2);
  }
  out += first ? "]" : "\n ]";
  out += ",\n \"roots\": ";
  appendAtDepth(out, rootsToJson(impl), 1);
  out += ",\n \"version\": " + std::to_string(kVersion) + "\n}\n";
  return true;
}

}  // namespace

bool drawingToJson(AcDbDatabase& db, json& out, std::string& error) {
  AcDbDatabase::Impl& impl = db.impl();
  json objects = json::array();
  for (auto& [h, stub] : impl.stubs) {
    if (!stub->object) continue;
    json entry;
    if (!objectToJson(db, stub.get(), entry, error)) return false;
    objects.push_back(std::move(entry));
  }
  out = json::object();
  out["format"] = kFormat;
  out["version"] = kVersion;
  out["handseed"] = AcDbDwgFiler::toUtf8(AcDbHandle(impl.handseed).text());
  out["roots"] = rootsToJson(impl);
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
  if (!doc.contains("version") || !doc["version"].is_number_integer() || doc["version"].get<int>() != kVersion)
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
    if (impl.find(handle.value())) return fail(where + ": the handle is used twice");
    if (!entry.contains("class") || !entry["class"].is_string()) return fail(where + ": 'class' expected a class name");
    const std::string& cname = entry["class"].get_ref<const std::string&>();
    AcRxClass* cls = acrxFindClass(AcDbDwgFiler::fromUtf8(cname).c_str());
    if (!cls) return fail(where + ": unknown class '" + cname + "'");
    if (!cls->isDerivedFrom(AcDbObject::desc())) return fail(where + ": class '" + cname + "' is not a database object");
    AcRxObject* made = cls->create();
    auto* obj = AcDbObject::cast(made);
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
      if (chain && chain->restype != 1001) {
        acutRelRb(chain);
        return fail(where + ": 'xdata' expected an application name (1001) first");
      }
      Access::xdata(obj) = chain;
    }
    if (!entry.contains("fields") || !entry["fields"].is_object()) return fail(where + ": 'fields' expected an object");
    // The filer reads the parsed fields where they are: a read filer writes nothing into them.
    AcDbDwgFiler filer(AcDbDwgFiler::Mode::Read, &fresh, const_cast<json&>(entry["fields"]));
    Acad::ErrorStatus es = obj->dwgInFields(&filer);
    if (!filer.error().empty()) return fail(where + ": " + filer.error());
    if (es != Acad::eOk) return fail(where + ": its fields could not be read (status " + std::to_string(es) + ")");
  }

  const json& roots = doc["roots"];
  for (const Root& r : kRoots) {
    std::string why;
    AcDbObjectId id;
    if (!roots.contains(r.key)) return fail(std::string("roots: '") + r.key + "' is missing (expected a handle)");
    if (!AcDbDwgFiler::idFromJson(roots[r.key], &fresh, id, why)) return fail(std::string("roots: '") + r.key + "': " + why);
    AcDbObject* obj = impl.object(id);
    if (!obj || !obj->isKindOf(r.cls())) return fail(std::string("roots: '") + r.key + "' expected " + r.expected);
    impl.*(r.member) = id;
  }

  if (doc.contains("handseed")) {
    if (!doc["handseed"].is_string()) return fail("'handseed' expected a handle (hexadecimal text)");
    Adesk::UInt64 seed = AcDbHandle(doc["handseed"].get<std::string>().c_str()).value();
    impl.handseed = std::max(impl.handseed, seed);
  }
  impl.rebuildIndex();
  target.impl().swapWith(impl);
  return true;
}

bool saveDrawing(AcDbDatabase& db, const std::string& path, std::string& error) {
  std::string text, why;
  if (!drawingText(db, text, why)) {
    error = path + ": " + why;
    return false;
  }
  std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    error = path + ": cannot write '" + tmp + "': " + std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(fileno(f)) == 0 && ok;
  int savedErrno = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::remove(tmp.c_str());
    error = path + ": cannot write '" + tmp + "': " + std::strerror(savedErrno);
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    savedErrno = errno;
    std::remove(tmp.c_str());
    error = path + ": cannot replace the file: " + std::strerror(savedErrno);
    return false;
  }
  return true;
}

bool loadDrawing(const std::string& path, AcDbDatabase& db, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot read the file: " + std::strerror(errno);
    return false;
  }
  // Read whole into one string and parsed from there: no second copy of the text.
  std::string text;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
  }
  if (size < 0 || !in) {
    error = path + ": cannot read the file: " + std::strerror(errno);
    return false;
  }
  json doc;
  try {
    doc = json::parse(text);
    std::string().swap(text);
  } catch (const json::parse_error& e) {
    error = path + ": bad JSON: " + strip(e.what());
    return false;
  }
  return drawingFromJson(doc, db, error, path);
}
