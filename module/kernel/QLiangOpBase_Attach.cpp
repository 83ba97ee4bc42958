// Attached objects of ring beams: the host wall of a ring beam laid along walls.
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxLogicKernel/ComAct.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "kernel/QLiangOpBase.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"

// Finds what a ring beam rests on and refreshes that link when walls change; only the walls among
// the changed objects are passed to the beam logic.
void CQLiangOpBase::UpdateAttachImp(const AcArray<AcDbObjectId>& own, const AcArray<AcDbObjectId>& changed) {
  AcArray<AcDbObjectId> walls;
  YvPubFun::GetObjsOfClass(changed, CKxAcWall::desc(), walls);
  CCompLogicLiang::Instance()->UpdateAttachQiangArr(own, walls);
}

int CQLiangOpBase::GetAttachObjsImp(const AcDbObjectId& id, AcArray<AcDbObjectId>& out) {
  AcDbDatabase* db = nullptr;
  {
    // The inner block ends the opener's life before the extended data is read by id; only the
    // database pointer is carried out of it.
    TKxAcDbOpenAcTion<AcDbEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!ent) return 0;
    db = ent->database();
    if (const CKxAcQuanLiang* ring = CKxAcQuanLiang::cast(ent.get())) {
      CString vector;
      CComponentsContainer::GetComAttribute(ring->GetComId(), L"VectorID_Gj", vector);
      // Only ring beams get this check; another entity goes straight on to its stored wall handle.
      if (vector != L"10511") return 1;
    }
  }
  CKXLiangEnt record;
  record.ReadXData(id);
  AcDbObjectId wall;
  // The handle must both resolve to an id and name a wall; otherwise out stays as it came.
  if (!KxFun::cad::Handle2Id(db, record.m_hQiang, wall) || !ComAct::IsQiang(db, record.m_hQiang)) return 0;
  out.append(wall);
  return 1;
}
