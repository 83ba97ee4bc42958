// Span-entity and annotation helpers.
#include "KxAcEntBase/LiangZZFun.h"

#include "KxProjectDb/ProjectData.h"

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
