// Value prompts at a point.
#include "KxArxBase/KxFunUser.h"

#include "arx/Acad.h"
#include "arx/ed/Editor.h"
#include "script/Text.h"
#include "script/Transcript.h"

namespace KxFun {
namespace user {

// Records the point's x and y in the transcript, then prompts for a real number through a copy
// seeded from value, so value changes only on RTNORM.
int AskVertexProperty(const wchar_t* prompt, const AcGePoint3d& at, double& value) {
  script::Transcript::instance().record("call", L"mark at " + script::fromUtf8(script::formatNumber(at.x) + "," + script::formatNumber(at.y)));
  double v = value;
  const int rc = acedGetReal(prompt, v);
  if (rc == RTNORM) value = v;
  return rc;
}

}  // namespace user
}  // namespace KxFun
