// The calculation records of a drawing.
#include "Records.h"

#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "KxAcEntBase/KxAcEntity.h"
#include "KxArxBase/KxAcDbOpenAction.h"
#include "KxCalParm/CalParmJson.h"
#include "KxCalParm/KxEntParm.h"
#include "KxLogicKernel/DataTransportManager.h"
#include "KxProjectDb/YvComponentManager.h"
#include "mfc/CException.h"
#include "script/Text.h"

namespace beamhost {

namespace {

// Collects the entities the data-transport manager hands over, builds one JSON entry for each and
// returns the lot as text. An entry ends with either a record or a refusal, so a CException or
// std::exception thrown while one record is built does not stop the rest. className opens an
// entity for read and answers an empty string when that fails.
std::string className(AcDbObjectId id) {
  CKxAcDbOpenAction action;
  AcDbEntity* ent = nullptr;
  if (action.OpenEntity(id, AcDb::kForRead, ent, __FILE__, __LINE__) != Acad::eOk || !ent) return "";
  return script::toUtf8(ent->isA()->name());
}

}  // namespace

std::string collectRecords() {
  CDataTransportManager* manager = CDataTransportManager::Instance();
  const int floor = CYvComponentManager::Instance()->GetCurFloorID();
  AcArray<AcDbObjectId> ids;
  AcArray<int> comIds;
  manager->CollectAll(ids, comIds);
  nlohmann::json records = nlohmann::json::array();
  for (int i = 0; i < ids.length(); ++i) {
    // The two lists are read in parallel; an entity past the end of comIds gets the id -1.
    const int comId = i < comIds.length() ? comIds[i] : -1;
    const int comType = CYvComponentManager::Instance()->GetComType(comId);
    nlohmann::json entry = {{"handle", script::toUtf8(ids[i].handle().text())},
                            {"class", className(ids[i])},
                            {"comId", comId},
                            {"comType", comType}};
    CTransportProp* prop = manager->GetTreeProp(comType);
    if (!prop) {
      entry["refusal"] = "no property transport serves the component type";
      records.push_back(entry);
      continue;
    }
    try {
      // The record is owned here and freed once it has been turned into JSON.
      std::unique_ptr<CKxEntParm> rec(prop->CreateEntParm(floor, ids[i]));
      if (rec) entry["record"] = calparm::Record(rec.get());
      else entry["refusal"] = "no record";
    } catch (CException* e) {
      // The exception arrives by pointer: its text is copied out before Delete ends it.
      wchar_t buf[512] = {0};
      e->GetErrorMessage(buf, 512);
      e->Delete();
      entry["refusal"] = script::toUtf8(buf);
    } catch (const std::exception& e) {
      entry["refusal"] = std::string("failed: ") + e.what();
    }
    records.push_back(entry);
  }
  // One entity a line, so that a reader (and a diff) sees the drawing entity by entity.
  std::string text = "{\n  \"floor\": " + std::to_string(floor) + ",\n  \"records\": [";
  // dump() without an indent keeps a record on one line; an empty list closes as "[]".
  for (size_t i = 0; i < records.size(); ++i) text += (i ? ",\n    " : "\n    ") + records[i].dump();
  text += records.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

}  // namespace beamhost
