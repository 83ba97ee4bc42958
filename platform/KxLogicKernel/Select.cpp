// The data-transport selection base: the kernel's slots over CollectAll.
#include "KxLogicKernel/Select.h"

#include "KxProjectDb/ProjectData.h"

// Builds the selection slots on CollectAll, the one a module overrides: each passes a test on the
// component id to collectWhere, which appends the matching entities.
IMPLEMENT_DYNAMIC(CSelect, CObject)

namespace {
// Appends the collected ids whose component passes keep.
template <class Keep>
int collectWhere(CSelect& s, AcArray<AcDbObjectId>& out, Keep keep) {
  // Fresh arrays keep index i paired in both, even when out already holds ids from the caller.
  AcArray<AcDbObjectId> ids;
  AcArray<int> comIds;
  int result = s.CollectAll(ids, comIds);
  // An entity without a matching component id is tested as -1 rather than read past the end.
  for (int i = 0; i < ids.length(); ++i)
    if (keep(i < comIds.length() ? comIds[i] : -1)) out.append(ids[i]);
  // This is CollectAll's own answer, not the number of ids that passed.
  return result;
}
}  // namespace

int CSelect::SelectAll(AcArray<AcDbObjectId>& ids) { return collectWhere(*this, ids, [](int) { return true; }); }

int CSelect::SelectByComType(int comType, AcArray<AcDbObjectId>& ids) {
  const CProjectData& p = CProjectData::Instance();
  return collectWhere(*this, ids, [&](int comId) { return p.componentType(comId) == comType; });
}

int CSelect::SelectByComId(int comId, AcArray<AcDbObjectId>& ids) {
  return collectWhere(*this, ids, [&](int c) { return c == comId; });
}

int CSelect::Release() { return 1; }
int CSelect::GetAllGj(AcArray<AcDbObjectId>& ids) { return GetAllGjImp(ids); }
int CSelect::CollectAll(AcArray<AcDbObjectId>&, AcArray<int>&) { return 0; }
int CSelect::GetAllGjImp(AcArray<AcDbObjectId>& ids) { return SelectAll(ids); }
