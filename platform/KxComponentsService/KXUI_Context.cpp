// Component windows, recorded.
#include "KxComponentsService/KXUI_Context.h"

#include <string>

#include "KxProjectDb/ProjectData.h"
#include "script/Transcript.h"

// Writes a "call" entry to the transcript in place of opening a component window. The property
// window is recorded in every case: for the whole project with id -1, by name for a known
// component, and by the bare number for an unknown one.
void CKXUI_Context::Open_GJXX(int comId, int comType) {
  std::wstring whose = L"project -1";
  if (comId != -1) {
    const CProjectData::Component* c = CProjectData::Instance().component(comId);
    whose = L"component " + (c ? c->name : std::to_wstring(comId));
  }
  script::Transcript::instance().record("call", L"component-property window " + std::to_wstring(comType) + L" (" + whose + L")");
}

// Here the component must exist, because the entry is built from its name.
int CKXUI_Context::GetSelectVectorDlg(int comId, int vectorId, int&, int) {
  const CProjectData::Component* c = CProjectData::Instance().component(comId);
  if (!c) return 0;
  script::Transcript::instance().record("call", L"section-form window " + c->name + L" (vector " + std::to_wstring(vectorId) + L")");
  return 1;
}
