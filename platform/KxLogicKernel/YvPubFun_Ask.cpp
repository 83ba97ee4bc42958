// The kernel's elevation prompts, answered from the editor's real-number input.
#include "KxBaseClass/KxCommon.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/ed/Editor.h"

namespace YvPubFun {

int AskBG_In(int /*comType*/, const AcGePoint3d& /*pt*/, int /*which*/, double& elev, const wchar_t* prompt) {
  const CString text = CString(prompt ? prompt : L"") + L"<" + kxcommon::SimpleStr(elev, 3) + L">";
  double value = elev;
  const int code = acedGetReal(text.GetString(), value);
  if (code == RTNONE) return RTNORM;  // Enter keeps the value offered
  if (code == RTNORM) elev = value;
  return code;
}

int AskBG(int comType, const AcGePoint3d& pt, int which, double& elev, const wchar_t* prompt) {
  return AskBG_In(comType, pt, which, elev, prompt);
}

}  // namespace YvPubFun
