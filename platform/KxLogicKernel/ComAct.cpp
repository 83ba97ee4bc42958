// The kernel's component actions.
#include "KxLogicKernel/ComAct.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <map>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcLineEnt.h"
#include "KxAcEntBase/KxAcBan.h"
#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxAcEntBase/KxAcPc_Diff.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxAcEntBase/LiangZZFun.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxComponentsService/ComsService.h"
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
  // The standing entities of model space that have one of the components, in drawing order:
  // only they are asked, not the whole drawing (entities without a component are not listed
  // by component: asking for them takes the pass over model space).
  AcArray<AcDbObjectId> ids;
  if (texts.count(-1)) {
    AcDbBlockTableRecord* ms = nullptr;
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (ms->newIterator(it) == Acad::eOk) {
      for (; !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk) ids.append(id);
      }
      delete it;
    }
    ms->close();
  } else {
    const AcDbObjectId ms = db->modelSpaceId();
    if (ms.isNull()) return;
    std::vector<CKxAcEntity*> found;
    for (const auto& [comId, text] : texts) CKxAcEntity::EntitiesOfComponent(comId, found);
    std::vector<std::pair<Adesk::UInt64, AcDbObjectId>> standing;
    for (CKxAcEntity* e : found) {
      const AcDbObjectId id = e->objectId();
      if (e->database() == db && id.isValid() && e->ownerId() == ms) standing.emplace_back(id.handle().value(), id);
    }
    std::sort(standing.begin(), standing.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : standing) ids.append(entry.second);
  }
  for (int i = 0; i < ids.length(); ++i) {
    CKxAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    auto t = texts.find(ent->GetComId());
    // An entity that shows its component's text already has nothing to redraw.
    if (t != texts.end() && ent->GetJZBZ() != t->second.GetString() && ent->upgradeOpen() == Acad::eOk) {
      ent->SetJZBZ(t->second);
      ent->Invalidate();
    }
    ent->close();
  }
}

CString ComAct::GetComLayer(int comId, const wchar_t* defaultLayer) {
  YvPubCls::GjLayerParam_T layer;
  if (CComsService::GetGjLayerParamByComId(comId, layer) && !layer.m_strLayerName.IsEmpty()) return layer.m_strLayerName;
  return CString(defaultLayer ? defaultLayer : L"");
}

namespace {
// The entity the handle names in db, when it is not erased and of one of the classes.
bool HandleIsKindOf(AcDbDatabase* db, AcDbHandle handle, std::initializer_list<AcRxClass*> classes, AcDbObjectId& id) {
  if (!db || handle.isNull() || !KxFun::cad::Handle2Id(db, handle, id) || id.isNull()) return false;
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk || !obj) return false;
  bool kind = false;
  for (AcRxClass* c : classes) kind = kind || obj->isKindOf(c);
  obj->close();
  return kind;
}
}  // namespace

int ComAct::IsQiang(AcDbDatabase* db, AcDbHandle handle) {
  AcDbObjectId id;
  return HandleIsKindOf(db, handle, {CKxAcWall::desc()}, id) ? 1 : 0;
}

int ComAct::IsDWH(AcDbDatabase* db, AcDbHandle handle, const AcArray<int>& types) {
  AcDbObjectId id;
  if (!HandleIsKindOf(db, handle, {CKxAcDwhEnt::desc(), CKxAcPc_Diff::desc()}, id)) return 0;
  if (types.isEmpty()) return 1;
  int type = 0;
  YvPubFun::GetComTypeFromObjId(id, type);
  return types.contains(type) ? 1 : 0;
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
