// The filer through which objects write and read their own fields in the drawing file. Fields
// are keyed by name (the file stays readable and survives added fields); object references are
// written as handles and read back as ids of the same database. A missing key or a value of the
// wrong type makes the read fail with a message naming the key; the loader reports it with the
// object's handle. Texts are UTF-8 in the file; non-finite reals are written as the texts "NaN",
// "Infinity" and "-Infinity". A reference to an object of another database, or to a handle that
// has no object, is written as the null handle "0".
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "arx/AcArray.h"
#include "arx/ge/Point3d.h"

class AcDbDatabase;
struct resbuf;

class AcDbDwgFiler {
 public:
  enum class Mode { Write, Read };
  AcDbDwgFiler(Mode mode, AcDbDatabase* db, nlohmann::json& fields);

  Mode mode() const { return mode_; }
  bool isReading() const { return mode_ == Mode::Read; }
  AcDbDatabase* database() const { return db_; }
  // A save drops erased objects: references to them are written as the null handle, and lists
  // of references leave them out. Off by default (a check of what a load read keeps them).
  void setDropErased(bool drop) { dropErased_ = drop; }
  bool dropsErased() const { return dropErased_; }
  // The json object of the fields, for containers of nested records.
  nlohmann::json& fields() { return fields_; }

  void writeDouble(const char* key, double v);
  void writeInt(const char* key, Adesk::Int64 v);
  void writeBool(const char* key, bool v);
  void writeString(const char* key, const std::wstring& v);
  void writePoint3d(const char* key, const AcGePoint3d& p);
  void writeVector3d(const char* key, const AcGeVector3d& v);
  void writeObjectId(const char* key, const AcDbObjectId& id);
  void writeObjectIds(const char* key, const AcDbObjectIdArray& ids);
  void writeDoubles(const char* key, const std::vector<double>& v);
  // A chain as [[code, value], ...]: texts, numbers, points as [x, y, z], object ids as handle
  // texts, binary chunks as hexadecimal texts, [code] alone for codes without a value.
  void writeResbuf(const char* key, const resbuf* chain);
  // Keyed references as [[name, handle], ...], in the given order.
  void writeNamedIds(const char* key, const std::vector<std::pair<std::wstring, AcDbObjectId>>& pairs);

  // Each read answers false (and records the error) when the key is missing or of another type;
  // the out value is then left as it was.
  bool readDouble(const char* key, double& v);
  bool readInt(const char* key, Adesk::Int64& v);
  bool readInt(const char* key, int& v);
  bool readBool(const char* key, bool& v);
  bool readString(const char* key, std::wstring& v);
  bool readPoint3d(const char* key, AcGePoint3d& p);
  bool readVector3d(const char* key, AcGeVector3d& v);
  // A handle that names no object of the database is an error; the null handle reads as null.
  bool readObjectId(const char* key, AcDbObjectId& id);
  bool readObjectIds(const char* key, AcDbObjectIdArray& ids);
  bool readDoubles(const char* key, std::vector<double>& v);
  // The caller owns the chain.
  bool readResbuf(const char* key, resbuf*& chain);
  bool readNamedIds(const char* key, std::vector<std::pair<std::wstring, AcDbObjectId>>& pairs);
  bool has(const char* key) const;

  // The first error of a read, empty when all reads succeeded.
  const std::string& error() const { return error_; }
  Acad::ErrorStatus filerStatus() const { return error_.empty() ? Acad::eOk : Acad::eFilerError; }
  // Keeps the first error only.
  void setError(const std::string& message);

  // Helpers shared with the drawing file.
  static std::string toUtf8(const std::wstring& s);
  static std::wstring fromUtf8(const std::string& s);
  // The handle text of an id ("0" for null, for an id without an object).
  static std::string handleText(const AcDbObjectId& id);
  // A chain to and from its json form (as writeResbuf); the read resolves handles in db and
  // answers false with a message on a malformed item.
  static nlohmann::json resbufToJson(const resbuf* chain, bool dropErased = false);
  static bool resbufFromJson(const nlohmann::json& j, AcDbDatabase* db, resbuf*& chain, std::string& error);
  // Handle text to an id of db: "0" is null; anything that is not hexadecimal, or a handle
  // without an object, answers false with a message.
  static bool idFromJson(const nlohmann::json& j, AcDbDatabase* db, AcDbObjectId& id, std::string& error);

 private:
  const nlohmann::json* find(const char* key, const char* expected);
  Mode mode_;
  AcDbDatabase* db_;
  nlohmann::json& fields_;
  std::string error_;
  bool dropErased_ = false;
};
