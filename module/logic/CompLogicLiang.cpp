// The beam logic singleton.
#include "logic/CompLogicLiang.h"

namespace {
CCompLogicLiang* g_logic = nullptr;
}

CCompLogicLiang* CCompLogicLiang::Instance() {
  if (!g_logic) g_logic = new CCompLogicLiang();
  return g_logic;
}

// Asks without creating, unlike Instance.
bool CCompLogicLiang::Exists() { return g_logic != nullptr; }

void CCompLogicLiang::Release() {
  delete g_logic;
  // Null again, so a repeated Release deletes nothing and the next Instance builds a new object.
  g_logic = nullptr;
}
