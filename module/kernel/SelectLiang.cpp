// The data-transport selections of beams and haunches.
#include "kernel/SelectLiang.h"

#include <memory>

#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/GUtilDb.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "kernel/SelectJiaYe.h"

// Gathers entity ids and their component ids as two parallel arrays. The beam selection empties
// them and asks for entities by class, while the haunch selection walks model space itself and
// appends to what is there.
IMPLEMENT_DYNCREATE(CSelectLiang, CSelect)
IMPLEMENT_DYNCREATE(CSelectJiaYe, CSelect)

int CSelectLiang::CollectAll(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) {
  ids.removeAll();
  comIds.removeAll();
  AcArray<AcRxClass*> keys;
  keys.append(CKxAcLiang::desc());
  keys.append(CKxAcJieYe::desc());
  YvPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), keys, ids);
  for (const AcDbObjectId& id : ids) {
    TKxAcDbOpenAcTion<CKxAcEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
    // The manager reads the arrays in step, so an entity that does not open keeps its place.
    comIds.append(ent ? ent->GetComId() : -1);
  }
  return 1;
}

int CSelectJiaYe::CollectAll(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator());
  // The smart pointer owns the iterator, so every return below frees it.
  if (!it) return 0;
  for (; !it->done(); it->step()) {
    AcDbEntity* ent = nullptr;
    // An entity that fails to open adds to neither array, so the two stay in step.
    if (it->getEntity(ent, AcDb::kForRead) != Acad::eOk) continue;
    if (const CKxAcJieYe* jy = CKxAcJieYe::cast(ent)) {
      ids.append(ent->objectId());
      comIds.append(jy->GetComId());
    }
    // Each opened entity is closed here, haunch or not; a jump past this line would leave it open.
    ent->close();
  }
  return 1;
}
