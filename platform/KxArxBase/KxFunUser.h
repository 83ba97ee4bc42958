// Value prompts of the drawing library asked at a place of the drawing.
#pragma once
#include "arx/ge/Point3d.h"

namespace KxFun {
namespace user {

// Asks for a number at the point (the point is marked while the prompt is open, headless: only
// named in the transcript). RTNORM (5100) with the number in value; RTNONE (5000) on Enter, value
// unchanged; RTCAN (-5002) on Esc. The flags of acedInitGet armed before the call apply.
int AskVertexProperty(const wchar_t* prompt, const AcGePoint3d& at, double& value);

}  // namespace user
}  // namespace KxFun
