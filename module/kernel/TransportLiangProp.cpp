// The property transport: its registration, the record dispatch by entity class, the display
// switch of a beam type and the remapping of stored wall handles.
#include "kernel/TransportLiangProp.h"

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/KxAcDbOpenAction.h"
#include "KxArxBase/KxLayer.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCalParm/JiaYeParm.h"
#include "KxCalParm/LiangParm.h"
#include "KxLogicKernel/DataTransportManager.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/AccessProject_LayerInfoTable.h"
#include "KxProjectDb/YvComponentManager.h"
#include "shell/KXLiangEnt.h"
#include "shell/MapA2BArray.h"

IMPLEMENT_DYNCREATE(CTransportLiangProp, CTransportProp)

void RegisterTransportLiangProp() {
  auto* prop = new CTransportLiangProp();
  // 108 is drawn as a plain beam like 101, 102, 104 and 107, so its beams need their records too.
  for (int type : {101, 102, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114}) prop->RegistComtype(type);
  CDataTransportManager::Instance()->RegisterTreeProps(prop, 0);
}

namespace {

// The entity's run-time class, 0 when it cannot be opened.
bool isOfClass(AcDbObjectId id, AcRxClass* cls) {
  CKxAcDbOpenAction action;
  AcDbEntity* ent = nullptr;
  if (action.OpenEntity(id, AcDb::kForRead, ent, __FILE__, __LINE__) != Acad::eOk || !ent) return false;
  const bool is = ent->isKindOf(cls);
  return is;
}

}  // namespace

CKxEntParm* CTransportLiangProp::CreateEntParm(int floorId, AcDbObjectId id) {
  if (isOfClass(id, CKxAcLiang::desc())) return CreateLiangParm(floorId, id);
  if (isOfClass(id, CKxAcJieYe::desc())) return CreateJiaYeParm(floorId, id);
  return nullptr;
}

int CTransportLiangProp::SetComTypeDisplay(int comType, int) {
  if (comType / 100 != 1) return 0;
  CString layer, list;
  int colour = 0, flags = 0, value1 = 0, value2 = 0;
  if (!CAccessProject_LayerInfoTable::GetLayerInfo(comType, layer, colour, flags, list, value1, value2, -1000)) return 0;
  KxLayer::HideLayer(kLiangZZLayer, 0);
  CStringArray layers;
  kxcommon::Split(list, L"|", layers);
  const bool shown = (flags & 0x3e) != 0;
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) {
    const CString& name = layers[i];
    if (name.CompareNoCase(kLiangZZLayer) == 0) continue;
    if (shown) {
      KxLayer::HideLayer(name, 0);
      continue;
    }
    // A layer whose 3D companion is shown stays shown: the 3D view still draws from it.
    const CString companion = name + L"3D";
    if (!KxLayer::HasLayer(companion) || KxLayer::IsLayerHide(companion)) KxLayer::HideLayer(name, 1);
  }
  if (flags & 4) flags |= 1;

  AcArray<AcDbObjectId> onLayer;
  KxLayer::GetObjectsOnLayer(layer, onLayer);
  for (const AcDbObjectId& id : onLayer) {
    CKxAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    if (action.OpenEntity(id, AcDb::kForRead, ent, __FILE__, __LINE__) != Acad::eOk || !ent) continue;
    if (CKxAcLiang* beam = CKxAcLiang::cast(ent); beam && beam->upgradeOpen() == Acad::eOk) {
      beam->SetShowInfo(flags);
      beam->Invalidate();
    }
  }

  // A span entity that cannot be opened is passed over, so that one bad object does not leave
  // the type half switched; the answer then says that not all were switched.
  int result = 1;
  AcArray<AcDbObjectId> spans;
  KxLayer::GetObjectsOnLayer(kLiangZZLayer, spans);
  for (const AcDbObjectId& id : spans) {
    CKxAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    if (action.OpenEntity(id, AcDb::kForRead, ent, __FILE__, __LINE__) != Acad::eOk || !ent) {
      result = 0;
      continue;
    }
    if (CKxAcLiangZZ* zz = CKxAcLiangZZ::cast(ent)) {
      if (CYvComponentManager::Instance()->GetComType(zz->GetComId()) == comType && zz->upgradeOpen() == Acad::eOk)
        zz->setVisibility(shown ? AcDb::kVisible : AcDb::kInvisible, true);
    }
  }
  return result;
}

int CTransportLiangProp::UpgradeAttachWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& oldToNew) {
  AcArray<AcDbObjectId> ids;
  for (AcRxClass* cls : {CKxAcQuanLiang::desc(), CKxAcGuoLiang::desc(), CKxAcAnLiang::desc()}) YvPubFun::GetObjsOfKey(db, cls, ids);
  for (const AcDbObjectId& id : ids) {
    CKXLiangEnt rec;
    rec.ReadXData(id);
    const int at = oldToNew.FindKey(rec.m_hQiang);
    if (at < 0) continue;
    rec.m_hQiang = oldToNew.GetValueAt(at);
    rec.WriteXData(id);
  }
  return 1;
}
