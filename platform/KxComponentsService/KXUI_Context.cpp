// Component windows, recorded.
#include "KxComponentsService/KXUI_Context.h"

#include <string>

#include "script/Transcript.h"

void CKXUI_Context::Open_GJXX(int project, int comType) {
  script::Transcript::instance().record(
      "call", L"component-property window " + std::to_wstring(comType) + L" (project " + std::to_wstring(project) + L")");
}
