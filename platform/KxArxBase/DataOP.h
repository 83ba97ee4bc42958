// The object-data accessor: per object, under a named key, numbered slots that each hold one
// object reference or a list of them. Load an object's data, edit the loaded copy, store it back.
// The data lives in the object's extension data under an application named by the key, as
// handles, so copies, drawing files and deep clones carry and translate it like other links.
#pragma once
#include <map>
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/Handle.h"
#include "arx/db/ObjectId.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcDbObject;

namespace KXData_Im {

class CDataOP {
 public:
  // db resolves handles into ids; the database of the loaded object is used when db is null.
  CDataOP(const wchar_t* key, AcDbDatabase* db);

  // Loads the object's data for the key, replacing the loaded copy; 0 when the object has none
  // or cannot be opened (the slots then read empty), else 1.
  int GetDataFromObj(AcDbObjectId id);
  int GetDataFromObj(const AcDbObject* obj);
  // Stores the loaded copy on the object, replacing its data for the key; an empty copy removes
  // it. 0 on success, else the open or write status.
  int SetDataToObj(AcDbObjectId id);

  // A slot holds either one reference or a list; writing either form replaces the slot. Reading
  // a list from a one-reference slot gives that reference, reading one reference from a list its
  // first item; an empty slot reads the null id or an empty list. Reads append.
  AcDbObjectId GetObjId(int slot) const;
  void SetObjId(int slot, AcDbObjectId id);
  void GetObjIdArr(int slot, AcArray<AcDbObjectId>& ids) const;
  void SetObjIdArr(int slot, const AcArray<AcDbObjectId>& ids);
  void GetHandleArr(int slot, AcArray<AcDbHandle>& handles) const;
  void SetHandleArr(int slot, const AcArray<AcDbHandle>& handles);
  // Clears the slot.
  void remove(int slot);

 private:
  struct Slot {
    bool list = false;
    std::vector<AcDbHandle> refs;
  };
  // Handles that name nothing in the database come back as the null id.
  AcDbObjectId toId(AcDbHandle h) const;

  CString key_;
  AcDbDatabase* db_;
  std::map<int, Slot> slots_;
};

}  // namespace KXData_Im
