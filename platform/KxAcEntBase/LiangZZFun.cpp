// Span-entity and annotation helpers.
#include "KxAcEntBase/LiangZZFun.h"

#include <string>

#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxDataSet/NDataModelDataSet.h"
#include "KxProjectDb/ProjectData.h"
#include "KxYvGjDataService/KXLiangInputDataSet.h"

// Builds annotation text from a component's stored section and carries section and row data into
// the spans of a span entity. The section is joined as width "*" height, the same form
// UpdateDbFromJZBZ gives to spans. The two writing functions open the entity for write themselves
// and return 0 if that fails.
CString LiangZZFun::GetJZBZInfo(int comId, int, int) {
  const CProjectData& p = CProjectData::Instance();
  const CProjectData::Component* c = p.component(comId);
  if (!c) return CString();
  std::wstring text = c->name;
  const std::wstring* w = p.attribute(comId, L"Vector_ParmType", L"Width");
  const std::wstring* h = p.attribute(comId, L"Vector_ParmType", L"Length");
  if (w && h && !w->empty() && !h->empty()) text += L" " + *w + L"*" + *h;
  return CString(text.c_str());
}

int LiangZZFun::UpdateDbFromJZBZ(AcDbObjectId zzId) {
  TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(zzId, AcDb::kForWrite, __FILE__, __LINE__);
  if (!zz) return 0;
  const CProjectData& p = CProjectData::Instance();
  const std::wstring* w = p.attribute(zz->GetComId(), L"Vector_ParmType", L"Width");
  const std::wstring* h = p.attribute(zz->GetComId(), L"Vector_ParmType", L"Length");
  // A component without a full section is no failure: the spans stay as they are and the answer is
  // still 1.
  if (!w || !h || w->empty() || h->empty()) return 1;
  const CString section((*w + L"*" + *h).c_str());
  // Only receives the text found; the result of GetValue is what decides, so a section already
  // entered on a span is not overwritten.
  CString present;
  for (int i = 0; i < zz->GetKuaCount(); ++i)
    if (!zz->GetKua(i)->GetValue(CKXLiangInputDataSet::CFieldInfo::jm, present))
      zz->GetKua(i)->AddValue(CKXLiangInputDataSet::CFieldInfo::jm, section);
  return 1;
}

int LiangZZFun::FillDataSet2Obj(AcDbObjectId zzId, const NDataModelDataSet* set) {
  if (!set) return 0;
  TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(zzId, AcDb::kForWrite, __FILE__, __LINE__);
  if (!zz || zz->GetKuaCount() != set->GetRowCount()) return 0;
  const int n = set->GetRowCount();
  for (int i = 0; i < n; ++i) {
    CKxAcLiangKua& kua = *zz->GetKua(i);
    // Starting from a new span with the old geometry drops fields the row does not have. Rows
    // count from 1, spans from 0.
    CKxAcLiangKua fresh(kua.GetBeginPoint(), kua.GetEndPoint(), kua.GetBulge());
    for (const auto& [key, value] : *set->GetRow(i + 1))
      if (key != CKxAcLiangZZ::kXTField) fresh.AddValue(key.c_str(), CString(value.c_str()));
    kua = fresh;
  }
  // Bit 1 is the start and bit 2 the end. A first row of 1 and a last row of 2 give 3; a single
  // row supplies both bits.
  if (n > 0) zz->SetXTLX((set->GetAsInteger(1, CKxAcLiangZZ::kXTField) & 1) | (set->GetAsInteger(n, CKxAcLiangZZ::kXTField) & 2));
  return 1;
}
