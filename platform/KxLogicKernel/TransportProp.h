// The base of a property transport: builds the calculation-parameter records of the component
// types it serves for the data-transport manager. Slots after CObject's: GetComProp,
// CreateEntParm, CreateCom, DeleteComs, CheckLogicalValid, SetComTypeDisplay,
// UpgradeAttachWall. Neutral answers are 0 / null / no change, except CheckLogicalValid (1:
// nothing to object to). GetComProp is the kernel's collection over CreateEntParm: a builder that
// throws CPropException* has its text kept in errors ("<handle>: <text>"), the exception freed,
// and the entity left out; the records belong to the caller.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/Handle.h"
#include "arx/db/ObjectId.h"
#include "mfc/CArray.h"
#include "mfc/CObject.h"

class AcDbDatabase;
class CKxEntParm;
template <class K, class V>
class CMapA2BArray;

class CTransportProp : public CObject {
  DECLARE_DYNAMIC(CTransportProp)
 public:
  CTransportProp() = default;
  ~CTransportProp() override = default;

  // The records of ids for floorId, appended to out; answers how many were appended.
  virtual int GetComProp(int floorId, const AcArray<AcDbObjectId>& ids, AcArray<CKxEntParm*>& out, CStringArray& errors);
  // A new record for one entity (the caller owns it), or null.
  virtual CKxEntParm* CreateEntParm(int floorId, AcDbObjectId id);
  virtual int CreateCom(int comType);
  virtual int DeleteComs(const AcArray<int>& comIds);
  virtual int CheckLogicalValid(AcDbObjectId id);
  // Shows or hides the layers of a component type (the second argument is not used).
  virtual int SetComTypeDisplay(int comType, int unused);
  // Remaps attached walls after an upgrade of the drawing (old handle -> new handle).
  virtual int UpgradeAttachWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& oldToNew);

  // The component types served, in registration order; a type registered twice is kept once.
  void RegistComtype(int comType);
  const AcArray<int>& GetComTypes() const { return m_arrComType; }
  bool IsComTypeRegistered(int comType) const;

 protected:
  AcArray<int> m_arrComType;
};
