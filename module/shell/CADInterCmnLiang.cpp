// The interaction singleton.
#include "shell/CADInterCmnLiang.h"

namespace {
CCADInterCmnLiang* g_inter = nullptr;
}

CCADInterCmnLiang* CCADInterCmnLiang::Instance() {
  if (!g_inter) g_inter = new CCADInterCmnLiang();
  return g_inter;
}

bool CCADInterCmnLiang::Exists() { return g_inter != nullptr; }

// Deleting null does nothing, so a repeated call is harmless; the next Instance() makes a new
// object, and pointers kept from before dangle.
void CCADInterCmnLiang::Release() {
  delete g_inter;
  g_inter = nullptr;
}
