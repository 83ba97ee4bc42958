// The data-transport manager.
#include "KxLogicKernel/DataTransportManager.h"

#include <algorithm>

#include "KxAcEntBase/KxAcEntity.h"
#include "KxArxBase/GUtilDb.h"
#include "KxLogicKernel/ModuleOwner.h"
#include "KxProjectDb/ProjectData.h"

// Keeps two registration lists, one of selections and one of property transports, each entry
// pairing an owned object with the module number given at registration. Both registering calls go
// through add and unloading goes through releaseModule, so the lists follow the same rules.
// Queries walk a list in registration order, except SelectByComType, which reads the drawing
// instead. Pointers handed out stay owned here and are valid only until ReleaseModule or RemoveAll
// deletes their objects.
CDataTransportManager* CDataTransportManager::Instance() {
  static CDataTransportManager manager;
  return &manager;
}

CDataTransportManager::~CDataTransportManager() = default;

namespace {
template <class T, class V>
int add(V& list, T* obj, int module) {
  if (!obj) return 0;
  // A known pointer must not reach a second unique_ptr, which would delete it twice. The first
  // entry stays as it is: registered with module 5 and again with 7, the object keeps 5.
  for (auto& e : list)
    if (e.obj.get() == obj) return 1;
  list.push_back({std::unique_ptr<T>(obj), module});
  return 1;
}

template <class V>
int releaseModule(V& list, kxkernel::ModuleKey module) {
  // Matches by the module the object itself belongs to, not by the number stored at registration.
  // The objects are destroyed here, so their module's code must still be loaded.
  auto end = std::remove_if(list.begin(), list.end(), [&](const auto& e) { return kxkernel::ModuleOfObject(e.obj.get()) == module; });
  // Counted before erase, which invalidates end.
  int n = static_cast<int>(list.end() - end);
  list.erase(end, list.end());
  return n;
}
}  // namespace

int CDataTransportManager::RegisterCommand(CSelect* select, int module) { return add(selects_, select, module); }
int CDataTransportManager::RegisterTreeProps(CTransportProp* prop, int module) { return add(props_, prop, module); }

// Appends to out without emptying it. The answer 1 means that model space was scanned, even if
// nothing matched.
int CDataTransportManager::SelectByComType(int comType, AcArray<AcDbObjectId>& out) const {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator());
  if (!it) return 0;
  const CProjectData& project = CProjectData::Instance();
  for (; !it->done(); it->step()) {
    AcDbEntity* ent = nullptr;
    if (it->getEntity(ent, AcDb::kForRead) != Acad::eOk) continue;
    const CKxAcEntity* com = CKxAcEntity::cast(ent);
    bool match = com && project.componentType(com->GetComId()) == comType;
    // The id is taken while the entity is open, since ent must not be used after close.
    AcDbObjectId id = ent->objectId();
    ent->close();
    if (match) out.append(id);
  }
  return 1;
}

int CDataTransportManager::CollectAll(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) const {
  int any = 0;
  for (const auto& e : selects_) {
    // Each selection fills arrays of its own, so that one that empties its arrays first does
    // not drop what the others collected, and one whose arrays disagree in length cannot put
    // the rest out of step: its ids keep their places, with -1 for a missing component id.
    AcArray<AcDbObjectId> own;
    AcArray<int> ownComIds;
    if (!e.obj->CollectAll(own, ownComIds)) continue;
    // Set by a selection's answer, not by its ids: one that succeeds with empty arrays still makes
    // the result 1.
    any = 1;
    for (int i = 0; i < own.length(); ++i) {
      ids.append(own[i]);
      comIds.append(i < ownComIds.length() ? ownComIds[i] : -1);
    }
  }
  return any;
}

CTransportProp* CDataTransportManager::GetTreeProp(int comType) const {
  for (const auto& e : props_)
    if (e.obj->IsComTypeRegistered(comType)) return e.obj.get();
  return nullptr;
}

CSelect* CDataTransportManager::GetSelectAt(int i, int* module) const {
  if (i < 0 || i >= SelectCount()) return nullptr;
  if (module) *module = selects_[i].module;
  return selects_[i].obj.get();
}

CTransportProp* CDataTransportManager::GetTreePropAt(int i, int* module) const {
  if (i < 0 || i >= TreePropCount()) return nullptr;
  if (module) *module = props_[i].module;
  return props_[i].obj.get();
}

int CDataTransportManager::ReleaseModule(HINSTANCE instance) {
  kxkernel::ModuleKey module = kxkernel::ModuleOfInstance(instance);
  // An instance without a module key ends here, so a null key is never compared with the objects'
  // keys.
  if (!module) return 0;
  return releaseModule(selects_, module) + releaseModule(props_, module);
}

void CDataTransportManager::RemoveAll() {
  selects_.clear();
  props_.clear();
}
