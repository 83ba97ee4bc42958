// The json filer: fields by name, references as handle texts, typed reads with messages that
// name the field and what it should have held.
#include "arx/db/Filer.h"

#include "script/JsonText.h"
#include "script/Text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "arx/db/Database.h"
#include "arx/db/Resbuf.h"

using nlohmann::json;

namespace {

// Turns object fields into json values by key and reads them back with type and range checks.
// Writers store a value even when it is bad but record an error, and readers fill locals first, so
// a failed read leaves a plain output argument untouched. The first error recorded is the one
// kept, which lets a caller write many fields and check the status once at the end. References
// travel as handle texts, with "0" for null, and are resolved against the filer's database. Since
// json has no NaN or infinities, those are written as texts.
json realToJson(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// Accepts exactly the three texts that realToJson writes besides numbers; other spellings are
// refused. Callers that need finite values go through finiteReal.
bool realFromJson(const json& j, double& v) {
  if (j.is_number()) {
    v = j.get<double>();
    return true;
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") { v = std::numeric_limits<double>::quiet_NaN(); return true; }
    if (s == "Infinity") { v = std::numeric_limits<double>::infinity(); return true; }
    if (s == "-Infinity") { v = -std::numeric_limits<double>::infinity(); return true; }
  }
  return false;
}

// A failure at a later coordinate leaves the earlier ones already written to out, so callers must
// discard it when this returns false.
bool pointFromJson(const json& j, double out[3]) {
  if (!j.is_array() || j.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i)
    if (!realFromJson(j[i], out[i])) return false;
  return true;
}
// An object's own numbers and geometry are finite: a non-finite one is refused on load and
// stops a save, so that no file is written that its next load would refuse.
bool finiteReal(const json& j, double& v) { return realFromJson(j, v) && std::isfinite(v); }
bool finitePoint(const json& j, double out[3]) {
  return pointFromJson(j, out) && std::isfinite(out[0]) && std::isfinite(out[1]) && std::isfinite(out[2]);
}

json pointToJson(const double p[3]) { return json::array({realToJson(p[0]), realToJson(p[1]), realToJson(p[2])}); }

std::string hexOf(const char* buf, int n) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (int i = 0; i < n; ++i) {
    // The unsigned cast matters: where char is signed, a byte such as 0xE9 would be negative and
    // index before the digit table. Byte 0x4F gives 4 and 15, written "4F".
    auto b = static_cast<unsigned char>(buf[i]);
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// The null test comes first because the erased flag is read through the id's stub.
bool erasedId(const AcDbObjectId& id) { return !id.isNull() && id.stub()->erased; }

bool isHexText(const std::string& s) {
  // Sixteen hexadecimal digits are 64 bits, so a longer text is refused before it is parsed.
  if (s.empty() || s.size() > 16) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

// Texts of the file are UTF-8; the conversion is the script layer's, one for the whole platform.
std::string AcDbDwgFiler::toUtf8(const std::wstring& s) { return script::toUtf8(s); }

std::wstring AcDbDwgFiler::fromUtf8(const std::string& s) { return script::fromUtf8(s); }

std::string AcDbDwgFiler::handleText(const AcDbObjectId& id) {
  // An id whose stub holds no object is written as null, because idFromJson would refuse its
  // handle on reading.
  if (id.isNull() || !id.stub()->object) return "0";
  return toUtf8(id.handle().text());
}

// The objects must already exist in db when this runs, or their handles resolve to nothing. A zero
// handle is a valid null reference and needs no database. The id is assigned on success alone.
bool AcDbDwgFiler::idFromJson(const json& j, AcDbDatabase* db, AcDbObjectId& id, std::string& error) {
  if (!j.is_string() || !isHexText(j.get_ref<const std::string&>())) {
    error = "expected a handle (hexadecimal text)";
    return false;
  }
  AcDbHandle h(j.get_ref<const std::string&>().c_str());
  if (h.isNull()) {
    id.setNull();
    return true;
  }
  AcDbObjectId found;
  if (!db || db->getAcDbObjectId(found, false, h) != Acad::eOk || !found.stub()->object) {
    error = "handle " + j.get<std::string>() + " names no object";
    return false;
  }
  id = found;
  return true;
}

// Each item becomes [code, value], or [code] for a code that carries no value. The code's kind
// decides which member of the value union is read, so it must match how the chain was filled.
json AcDbDwgFiler::resbufToJson(const resbuf* chain, bool dropErased) {
  json out = json::array();
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    json item = json::array({rb->restype});
    switch (acutValueKind(rb->restype)) {
      case ResbufValueKind::Real: item.push_back(realToJson(rb->resval.rreal)); break;
      case ResbufValueKind::Point: item.push_back(pointToJson(rb->resval.rpoint)); break;
      case ResbufValueKind::Short: item.push_back(rb->resval.rint); break;
      case ResbufValueKind::Long: item.push_back(rb->resval.rlong); break;
      case ResbufValueKind::Int64: item.push_back(rb->resval.mnInt64); break;
      case ResbufValueKind::String: item.push_back(toUtf8(rb->resval.rstring ? rb->resval.rstring : L"")); break;
      case ResbufValueKind::Name: {
        const AcDbObjectId id(reinterpret_cast<AcDbStub*>(rb->resval.rlname[0]));
        // An erased reference becomes "0" and is not dropped, since leaving the item out would
        // shift the meaning of the items after it.
        item.push_back(dropErased && erasedId(id) ? "0" : handleText(id));
        break;
      }
      case ResbufValueKind::Binary: item.push_back(hexOf(rb->resval.rbinary.buf, rb->resval.rbinary.clen)); break;
      case ResbufValueKind::None: break;
    }
    out.push_back(std::move(item));
  }
  return out;
}

// On success the caller owns the new chain; an empty list gives a null chain and still succeeds.
// On failure whatever was built is released and chain is null again.
bool AcDbDwgFiler::resbufFromJson(const json& j, AcDbDatabase* db, resbuf*& chain, std::string& error) {
  chain = nullptr;
  if (!j.is_array()) {
    error = "expected a list of [code, value] items";
    return false;
  }
  // The tail points at the link to fill next, first the chain itself and then each item's rbnext,
  // so the first item needs no special case.
  resbuf** tail = &chain;
  auto fail = [&](size_t i, const std::string& what) {
    acutRelRb(chain);
    chain = nullptr;
    error = "item " + std::to_string(i) + " " + what;
    return false;
  };
  for (size_t i = 0; i < j.size(); ++i) {
    const json& item = j[i];
    if (!item.is_array() || item.empty() || !item[0].is_number_integer()) return fail(i, "expected [code, value]");
    long long code = 0;
    // The code must fit a short before the cast below, or a large number would wrap round to some
    // other code.
    if (!script::jsonInteger(item[0], std::numeric_limits<short>::min(), std::numeric_limits<short>::max(), code))
      return fail(i, "has a code out of range");
    auto kind = acutValueKind(static_cast<short>(code));
    // The item's length must agree with its kind: a code without a value stands alone, and any
    // other has exactly one value. A text code given as [code] is therefore refused, as is a
    // valueless code with something after it.
    if ((kind == ResbufValueKind::None) != (item.size() == 1) || item.size() > 2)
      return fail(i, kind == ResbufValueKind::None ? "expected [code] alone" : "expected [code, value]");
    // The item joins the chain before its value is read, so that fail releases it together with
    // the earlier ones.
    resbuf* rb = acutNewRb(static_cast<int>(code));
    *tail = rb;
    tail = &rb->rbnext;
    // The pointer is null just for kinds without a value, and their case below does not touch it.
    const json* v = item.size() == 2 ? &item[1] : nullptr;
    auto intIn = [&](Adesk::Int64 lo, Adesk::Int64 hi, Adesk::Int64& out) {
      long long n = 0;
      if (!script::jsonInteger(*v, lo, hi, n)) return false;
      out = n;
      return true;
    };
    Adesk::Int64 n = 0;
    switch (kind) {
      case ResbufValueKind::Real:
        // Unlike an object's own number fields, numbers in a chain may be NaN or infinite, so this
        // uses realFromJson and not finiteReal.
        if (!realFromJson(*v, rb->resval.rreal)) return fail(i, "expected a number");
        break;
      case ResbufValueKind::Point:
        if (!pointFromJson(*v, rb->resval.rpoint)) return fail(i, "expected a point [x, y, z]");
        break;
      case ResbufValueKind::Short:
        if (!intIn(std::numeric_limits<short>::min(), std::numeric_limits<short>::max(), n)) return fail(i, "expected a 16-bit integer");
        rb->resval.rint = static_cast<short>(n);
        break;
      case ResbufValueKind::Long:
        if (!intIn(std::numeric_limits<Adesk::Int32>::min(), std::numeric_limits<Adesk::Int32>::max(), n)) return fail(i, "expected a 32-bit integer");
        rb->resval.rlong = static_cast<Adesk::Int32>(n);
        break;
      case ResbufValueKind::Int64:
        if (!intIn(std::numeric_limits<Adesk::Int64>::min(), std::numeric_limits<Adesk::Int64>::max(), n)) return fail(i, "expected a 64-bit integer");
        rb->resval.mnInt64 = n;
        break;
      case ResbufValueKind::String:
        if (!v->is_string()) return fail(i, "expected a text");
        acutNewString(fromUtf8(v->get<std::string>()).c_str(), rb->resval.rstring);
        break;
      case ResbufValueKind::Name: {
        AcDbObjectId id;
        std::string why;
        if (!idFromJson(*v, db, id, why)) return fail(i, why);
        rb->resval.rlname[0] = id.asOldId();
        break;
      }
      case ResbufValueKind::Binary: {
        if (!v->is_string()) return fail(i, "expected hexadecimal text");
        const auto& s = v->get_ref<const std::string&>();
        // Two digits make a byte, so an odd length is malformed. The byte count is kept in a
        // short, hence the limit of 32767.
        if (s.size() % 2 || s.size() / 2 > 32767) return fail(i, "expected hexadecimal text of whole bytes");
        // The digits are checked here because strtol below would stop quietly at a bad one and
        // give a wrong byte.
        for (char c : s)
          if (!std::isxdigit(static_cast<unsigned char>(c))) return fail(i, "expected hexadecimal text");
        rb->resval.rbinary.clen = static_cast<short>(s.size() / 2);
        // Empty text is valid and gives a length of 0 without allocating a buffer.
        if (!s.empty()) {
          rb->resval.rbinary.buf = static_cast<char*>(std::malloc(s.size() / 2));
          // Byte k comes from the two characters at 2 * k: in "0A4F", k = 1 takes "4F" and stores
          // 79.
          for (size_t k = 0; k < s.size() / 2; ++k)
            rb->resval.rbinary.buf[k] = static_cast<char>(std::strtol(s.substr(2 * k, 2).c_str(), nullptr, 16));
        }
        break;
      }
      case ResbufValueKind::None: break;
    }
  }
  return true;
}

// Writing needs a json object to hold the keys, so anything else is replaced by an empty one; an
// object that is already there keeps its fields. Reading leaves a wrong value alone, and find
// reports it.
AcDbDwgFiler::AcDbDwgFiler(Mode mode, AcDbDatabase* db, json& fields) : mode_(mode), db_(db), fields_(fields) {
  if (mode_ == Mode::Write && !fields_.is_object()) fields_ = json::object();
}

void AcDbDwgFiler::setError(const std::string& message) {
  // Later errors are often consequences of the first, so the first message stays.
  if (error_.empty()) error_ = message;
}

// The returned pointer refers into the stored fields and holds while they are not changed. The
// expected text goes into the message when the key is missing; a wrong type is for the caller to
// report.
const json* AcDbDwgFiler::find(const char* key, const char* expected) {
  if (!fields_.is_object()) {
    setError("the fields are not an object");
    return nullptr;
  }
  auto it = fields_.find(key);
  if (it == fields_.end()) {
    setError(std::string("field '") + key + "' is missing (expected " + expected + ")");
    return nullptr;
  }
  return &*it;
}

// Lets a caller test for an optional field without recording an error, which a failed read would
// do.
bool AcDbDwgFiler::has(const char* key) const { return fields_.is_object() && fields_.contains(key); }

void AcDbDwgFiler::writeDouble(const char* key, double v) {
  // The value is still stored, as text, after the error is recorded; it is the recorded error that
  // tells the caller to give up the output.
  if (!std::isfinite(v)) setError(std::string("field '") + key + "' holds a non-finite number");
  fields_[key] = realToJson(v);
}
void AcDbDwgFiler::writeInt(const char* key, Adesk::Int64 v) { fields_[key] = v; }
void AcDbDwgFiler::writeBool(const char* key, bool v) { fields_[key] = v; }
void AcDbDwgFiler::writeString(const char* key, const std::wstring& v) { fields_[key] = toUtf8(v); }
void AcDbDwgFiler::writePoint3d(const char* key, const AcGePoint3d& p) {
  double c[3] = {p.x, p.y, p.z};
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) setError(std::string("field '") + key + "' holds a non-finite point");
  fields_[key] = pointToJson(c);
}
void AcDbDwgFiler::writeVector3d(const char* key, const AcGeVector3d& v) {
  double c[3] = {v.x, v.y, v.z};
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) setError(std::string("field '") + key + "' holds a non-finite vector");
  fields_[key] = pointToJson(c);
}
// A handle has meaning within its own database, so an id from another one is written as null; its
// handle might name an unrelated object here.
void AcDbDwgFiler::writeObjectId(const char* key, const AcDbObjectId& id) {
  fields_[key] = id.database() == db_ && !(dropErased_ && erasedId(id)) ? handleText(id) : "0";
}
// Erased ids are left out when dropErased_ is set, but ids of another database stay as "0". The
// list can thus be shorter than the array, and positions are not kept.
void AcDbDwgFiler::writeObjectIds(const char* key, const AcDbObjectIdArray& ids) {
  json a = json::array();
  for (const auto& id : ids)
    if (!(dropErased_ && erasedId(id))) a.push_back(id.database() == db_ ? handleText(id) : "0");
  fields_[key] = std::move(a);
}
void AcDbDwgFiler::writeDoubles(const char* key, const std::vector<double>& v) {
  json a = json::array();
  for (double d : v) {
    if (!std::isfinite(d)) setError(std::string("field '") + key + "' holds a non-finite number");
    a.push_back(realToJson(d));
  }
  fields_[key] = std::move(a);
}
void AcDbDwgFiler::writeResbuf(const char* key, const resbuf* chain) { fields_[key] = resbufToJson(chain, dropErased_); }
// An erased object takes its name with it, so no entry is left that names nothing. Pairs keep
// their order, and a list is used so that equal names would not overwrite each other as object
// keys would.
void AcDbDwgFiler::writeNamedIds(const char* key, const std::vector<std::pair<std::wstring, AcDbObjectId>>& pairs) {
  json a = json::array();
  for (const auto& [name, id] : pairs)
    if (!(dropErased_ && erasedId(id))) a.push_back(json::array({toUtf8(name), id.database() == db_ ? handleText(id) : "0"}));
  fields_[key] = std::move(a);
}

namespace {
std::string expectedMsg(const char* key, const char* what) { return std::string("field '") + key + "' expected " + what; }
}  // namespace

bool AcDbDwgFiler::readDouble(const char* key, double& v) {
  const json* j = find(key, "a number");
  if (!j) return false;
  double d;
  // The comma expression records the error and then returns false; the other readers use the same
  // form.
  if (!finiteReal(*j, d)) return setError(expectedMsg(key, "a finite number")), false;
  v = d;
  return true;
}

bool AcDbDwgFiler::readInt(const char* key, Adesk::Int64& v) {
  const json* j = find(key, "an integer");
  if (!j) return false;
  long long n = 0;
  // The helper gets the full 64-bit range, so a value beyond it is reported instead of being cut
  // down.
  if (!script::jsonInteger(*j, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), n))
    return setError(expectedMsg(key, "a 64-bit integer")), false;
  v = n;
  return true;
}

// Reads at 64 bits and then narrows with a check: 3000000000 passes the first step but exceeds
// 2147483647 and is refused.
bool AcDbDwgFiler::readInt(const char* key, int& v) {
  Adesk::Int64 w = 0;
  if (!readInt(key, w)) return false;
  if (w < std::numeric_limits<int>::min() || w > std::numeric_limits<int>::max())
    return setError(expectedMsg(key, "a 32-bit integer")), false;
  v = static_cast<int>(w);
  return true;
}

bool AcDbDwgFiler::readBool(const char* key, bool& v) {
  const json* j = find(key, "true or false");
  if (!j) return false;
  // Numbers are not taken as truth values, so 0 and 1 are refused.
  if (!j->is_boolean()) return setError(expectedMsg(key, "true or false")), false;
  v = j->get<bool>();
  return true;
}

bool AcDbDwgFiler::readString(const char* key, std::wstring& v) {
  const json* j = find(key, "a text");
  if (!j) return false;
  if (!j->is_string()) return setError(expectedMsg(key, "a text")), false;
  v = fromUtf8(j->get<std::string>());
  return true;
}

bool AcDbDwgFiler::readPoint3d(const char* key, AcGePoint3d& p) {
  const json* j = find(key, "a point [x, y, z]");
  if (!j) return false;
  // finitePoint may fill part of this array before it fails; the local copy keeps such a half-read
  // point away from p.
  double c[3];
  if (!finitePoint(*j, c)) return setError(expectedMsg(key, "a point [x, y, z] of finite numbers")), false;
  p = AcGePoint3d(c[0], c[1], c[2]);
  return true;
}

bool AcDbDwgFiler::readVector3d(const char* key, AcGeVector3d& v) {
  const json* j = find(key, "a vector [x, y, z]");
  if (!j) return false;
  double c[3];
  if (!finitePoint(*j, c)) return setError(expectedMsg(key, "a vector [x, y, z] of finite numbers")), false;
  v = AcGeVector3d(c[0], c[1], c[2]);
  return true;
}

bool AcDbDwgFiler::readObjectId(const char* key, AcDbObjectId& id) {
  const json* j = find(key, "a handle");
  if (!j) return false;
  std::string why;
  AcDbObjectId found;
  // A missing object and a malformed handle both fail here, with the reason added after the
  // field's name. The text "0" succeeds and sets id to null.
  if (!idFromJson(*j, db_, found, why)) return setError(std::string("field '") + key + "': " + why), false;
  id = found;
  return true;
}

// One bad handle fails the whole list, and ids keeps its old content because the result is built
// aside and moved in at the end. Null handles are kept as null ids, so the list read is as long as
// the one in the json.
bool AcDbDwgFiler::readObjectIds(const char* key, AcDbObjectIdArray& ids) {
  const json* j = find(key, "a list of handles");
  if (!j) return false;
  if (!j->is_array()) return setError(expectedMsg(key, "a list of handles")), false;
  AcDbObjectIdArray out;
  for (const json& e : *j) {
    std::string why;
    AcDbObjectId id;
    if (!idFromJson(e, db_, id, why)) return setError(std::string("field '") + key + "': " + why), false;
    out.append(id);
  }
  ids = std::move(out);
  return true;
}

bool AcDbDwgFiler::readDoubles(const char* key, std::vector<double>& v) {
  const json* j = find(key, "a list of numbers");
  if (!j) return false;
  if (!j->is_array()) return setError(expectedMsg(key, "a list of numbers")), false;
  std::vector<double> out;
  for (const json& e : *j) {
    double d;
    // A non-finite text such as "NaN" is refused here, although the writer can produce it after
    // recording an error.
    if (!finiteReal(e, d)) return setError(expectedMsg(key, "a list of finite numbers")), false;
    out.push_back(d);
  }
  v = std::move(out);
  return true;
}

// Unlike the other readers, this clears its output at once: a chain passed in is neither kept nor
// released, so the caller must not hand over one it still owns. After success the caller owns the
// new chain.
bool AcDbDwgFiler::readResbuf(const char* key, resbuf*& chain) {
  chain = nullptr;
  const json* j = find(key, "a list of [code, value] items");
  if (!j) return false;
  std::string why;
  if (!resbufFromJson(*j, db_, chain, why)) return setError(std::string("field '") + key + "': " + why), false;
  return true;
}

// Entries come back in file order. Duplicate or empty names are not checked here, so a caller that
// needs unique names has to test for them.
bool AcDbDwgFiler::readNamedIds(const char* key, std::vector<std::pair<std::wstring, AcDbObjectId>>& pairs) {
  const json* j = find(key, "a list of [name, handle] pairs");
  if (!j) return false;
  if (!j->is_array()) return setError(expectedMsg(key, "a list of [name, handle] pairs")), false;
  std::vector<std::pair<std::wstring, AcDbObjectId>> out;
  for (const json& e : *j) {
    if (!e.is_array() || e.size() != 2 || !e[0].is_string())
      return setError(expectedMsg(key, "a list of [name, handle] pairs")), false;
    std::string why;
    AcDbObjectId id;
    if (!idFromJson(e[1], db_, id, why)) return setError(std::string("field '") + key + "': " + why), false;
    out.emplace_back(fromUtf8(e[0].get<std::string>()), id);
  }
  pairs = std::move(out);
  return true;
}
