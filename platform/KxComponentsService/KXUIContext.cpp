// The component service's windows, recorded.
#include "KxComponentsService/KXUIContext.h"

#include <string>

#include "KxProjectDb/ProjectData.h"
#include "script/Transcript.h"

namespace {
// Stands in for two component windows by writing a transcript entry with the window's title, the
// component's name and a detail in brackets. An unknown component id gives 0 and no entry.
int recordWindow(const wchar_t* what, int comId, const std::wstring& rest) {
  const CProjectData::Component* c = CProjectData::Instance().component(comId);
  if (!c) return 0;
  script::Transcript::instance().record("window", std::wstring(what) + L" " + c->name + rest);
  return 1;
}
}  // namespace

int CKXUI_Context::Open_GJXX(int comId, int comType) {
  // For a component named KL1 and type 5 the entry reads "构件属性 KL1 (type 5)".
  return recordWindow(L"构件属性", comId, L" (type " + std::to_wstring(comType) + L")");
}

int CKXUI_Context::GetSelectVectorDlg(int comId, int vectorId, int&, int) {
  return recordWindow(L"截面形式", comId, L" (vector " + std::to_wstring(vectorId) + L")");
}
