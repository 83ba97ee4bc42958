// The component chooser at the command line.
#include "KxYvUI/YVUIFunction.h"

#include <cwchar>
#include <string>

#include "KxProjectDb/ProjectData.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Editor.h"
#include "arx/ed/Editor.h"

int YV_UIFunction::ShowCurComIDVector(int curId, int& chosen) {
  const CProjectData& project = CProjectData::Instance();
  std::wstring prompt = L"\n选择构件";
  if (const CProjectData::Component* cur = project.component(curId)) prompt += L" <" + cur->name + L">";
  prompt += L": ";
  ACHAR text[256] = {0};
  const int rc = acedGetString(1, prompt.c_str(), text, 256);
  if (rc != RTNORM) return 0;
  if (text[0] == 0) {
    if (!project.component(curId)) return 0;
    chosen = curId;
    return 1;
  }
  for (const auto& [id, c] : project.components())
    if (c.name == text) {
      chosen = id;
      return 1;
    }
  wchar_t* end = nullptr;
  const long id = std::wcstol(text, &end, 10);
  if (end && *end == 0 && project.component(static_cast<int>(id))) {
    chosen = static_cast<int>(id);
    return 1;
  }
  acutPrintf(L"\n没有该构件");
  return 0;
}
