// The base of a data-transport selection: gathers the entities of a module's components with
// their component ids for the quantity calculation. Slots after CObject's: SelectAll,
// SelectByComType, SelectByComId, Release, GetAllGj, CollectAll, GetAllGjImp. A module answers
// CollectAll; the kernel's other slots are built on it:
//   SelectAll / GetAllGj / GetAllGjImp append what CollectAll gives;
//   SelectByComType / SelectByComId append those of it whose component has that project type
//   / that id. Each answers CollectAll's answer. Release answers 1 (nothing is held).
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "mfc/CObject.h"

class CSelect : public CObject {
  DECLARE_DYNAMIC(CSelect)
 public:
  CSelect() = default;
  ~CSelect() override = default;

  virtual int SelectAll(AcArray<AcDbObjectId>& ids);
  virtual int SelectByComType(int comType, AcArray<AcDbObjectId>& ids);
  virtual int SelectByComId(int comId, AcArray<AcDbObjectId>& ids);
  virtual int Release();
  virtual int GetAllGj(AcArray<AcDbObjectId>& ids);
  // All entities with their component ids, appended as parallel arrays. Neutral: 0, nothing.
  virtual int CollectAll(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds);
  virtual int GetAllGjImp(AcArray<AcDbObjectId>& ids);
};
