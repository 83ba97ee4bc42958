// The dialog manager singleton.
#include "shell/ManageDlgLiang.h"

namespace {
CManageDlgLiang* g_dlgs = nullptr;
}

CManageDlgLiang* CManageDlgLiang::Instance() {
  if (!g_dlgs) g_dlgs = new CManageDlgLiang();
  return g_dlgs;
}

bool CManageDlgLiang::Exists() { return g_dlgs != nullptr; }

void CManageDlgLiang::Release() {
  delete g_dlgs;
  g_dlgs = nullptr;
}

CManageDlgLiang::~CManageDlgLiang() = default;
