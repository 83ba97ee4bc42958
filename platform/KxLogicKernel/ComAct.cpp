// The kernel's component actions.
#include "KxLogicKernel/ComAct.h"

#include <cmath>
#include <map>

#include "KxAcEntBase/KxAcLineEnt.h"
#include "KxAcEntBase/KxAcBan.h"
#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxAcEntBase/LiangZZFun.h"
#include "KxArxBase/KxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"

void ComAct::SetLiangToEclipse(AcDbObjectId beam, const AcGeVector3d& normal) {
  // A normal with no upward part belongs to a vertical plane, which gives no top to follow.
  constexpr double kFlatZ = 1e-12;
  if (normal.isZeroLength() || std::fabs(normal.normal().z) < kFlatZ) return;
  TKxAcDbOpenAcTion<CKxAcOneLineEnt> ent(beam, AcDb::kForWrite, __FILE__, __LINE__);
  if (!ent) return;
  AcGeVector3d up = normal.z < 0 ? -normal : normal;
  OdBGLine* line = ent->GetBGData();
  line->SetEclipse(1);
  line->SetVectorDing(up);
}

void ComAct::RefreshJZBZOfComId(AcDbDatabase* db, const AcArray<int>& comIds) {
  if (!db || comIds.length() == 0) return;
  // Each component's text is built once for the pass.
  std::map<int, CString> texts;
  for (int i = 0; i < comIds.length(); ++i) texts.emplace(comIds[i], LiangZZFun::GetJZBZInfo(comIds[i], 1, -1));
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return;
  AcDbBlockTableRecordIterator* it = nullptr;
  AcArray<AcDbObjectId> ids;
  if (ms->newIterator(it) == Acad::eOk) {
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      if (it->getEntityId(id) == Acad::eOk) ids.append(id);
    }
    delete it;
  }
  ms->close();
  for (int i = 0; i < ids.length(); ++i) {
    CKxAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    auto t = texts.find(ent->GetComId());
    if (t != texts.end() && ent->upgradeOpen() == Acad::eOk) {
      ent->SetJZBZ(t->second);
      ent->Invalidate();
    }
    ent->close();
  }
}

void ComAct::SetUnRecognisedLiangClr(const AcArray<AcDbObjectId>&, int) {}
int ComAct::GetWidth(AcDbObjectId id, double& w) {
  TKxAcDbOpenAcTion<CKxAcLineEnt> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return 0;
  w = ent->GetWidth();
  return 1;
}

void ComAct::InitTextPos(const AcArray<AcDbObjectId>& ids) {
  for (int i = 0; i < ids.length(); ++i) {
    TKxAcDbOpenAcTion<CKxAcOneLineEnt> ent(ids[i], AcDb::kForWrite, __FILE__, __LINE__);
    if (ent) ent->InitTextPosition(100.0);
  }
}

int ComAct::IsLx(AcDbObjectId area) {
  TKxAcDbOpenAcTion<CKxAcBan> slab(area, AcDb::kForRead, __FILE__, __LINE__);
  return slab ? 0 : 1;
}

int ComAct::IsDWH(AcDbDatabase* db, AcDbHandle handle, const AcArray<int>& types) {
  AcDbObjectId id;
  if (!db || handle.isNull() || !KxFun::cad::Handle2Id(db, handle, id)) return 0;
  int comId = -1;
  {
    TKxAcDbOpenAcTion<CKxAcDwhEnt> dwh(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!dwh) return 0;
    comId = dwh->GetComId();
  }
  if (types.isEmpty()) return 1;
  const int type = CYvComponentManager::Instance()->GetComType(comId);
  return types.contains(type) ? 1 : 0;
}
