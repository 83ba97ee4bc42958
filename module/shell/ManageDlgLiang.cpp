// The dialog manager singleton: making, showing, hiding and destroying the bars.
#include "shell/ManageDlgLiang.h"

#include "generation/DlgAutoGL_Main.h"
#include "generation/DlgAutoJY_Main.h"
#include "generation/DlgAutoQL_Main.h"

#include <memory>

#include "arx/doc/DocManager.h"
#include "mfc/CDialog.h"
#include "shell/DlgBG.h"
#include "shell/DlgDrawLX.h"
#include "shell/DlgMTJC.h"
#include "shell/LiangApp.h"

namespace {

CManageDlgLiang* g_dlgs = nullptr;

// Pops the module's resource handle however the scope is left.
struct ResourceScope {
  ResourceScope() { acDocManager->pushResourceHandle(LiangModuleInstance()); }
  ~ResourceScope() { PopResourceHandle(); }
  ResourceScope(const ResourceScope&) = delete;
  ResourceScope& operator=(const ResourceScope&) = delete;
};

template <class T>
void DestroyOwned(T*& p) {
  if (!p) return;
  if (IsWindow(p->GetSafeHwnd())) p->DestroyWindow();
  delete p;
  p = nullptr;
}

}  // namespace

CManageDlgLiang* CManageDlgLiang::Instance() {
  if (!g_dlgs) g_dlgs = new CManageDlgLiang();
  return g_dlgs;
}

bool CManageDlgLiang::Exists() { return g_dlgs != nullptr; }

void CManageDlgLiang::Release() {
  delete g_dlgs;
  g_dlgs = nullptr;
}

CManageDlgLiang::~CManageDlgLiang() {
  DestroyOwned(m_pDlgDrawLX);
  DestroyOwned(m_pDlgBG);
  DestroyOwned(m_pDlgMTJC);
  DestroyOwned(m_pDlgAutoGL);
  DestroyOwned(m_pDlgAutoQL);
  DestroyOwned(m_pDlgAutoJY);
}

namespace {
template <class TDlg>
TDlg* MakeOnce(TDlg*& slot) {
  if (!slot) {
    ResourceScope resources;
    slot = new TDlg(nullptr);
  }
  return slot;
}
}  // namespace

CDlgAutoGL_Main* CManageDlgLiang::GetAutoGLDlg() { return MakeOnce(m_pDlgAutoGL); }
CDlgAutoQL_Main* CManageDlgLiang::GetAutoQLDlg() { return MakeOnce(m_pDlgAutoQL); }
CDlgAutoJY_Main* CManageDlgLiang::GetAutoJYDlg() { return MakeOnce(m_pDlgAutoJY); }

template <class TBar>
TBar* CManageDlgLiang::ShowBar(TBar*& slot) {
  HideAll();
  if (!slot || !IsWindow(slot->GetSafeHwnd())) {
    ResourceScope resources;
    // A new bar is stored at once, so that whatever its creation calls sees it; it is freed
    // again when its window cannot be made, since a bar without controls answers nothing sound.
    if (!slot) slot = new TBar(nullptr);
    BOOL made = FALSE;
    try {
      made = slot->Create(slot->GetTemplateId(), nullptr);
    } catch (...) {
      delete slot;
      slot = nullptr;
      throw;
    }
    if (!made) {
      delete slot;
      slot = nullptr;
      return nullptr;
    }
  }
  slot->ShowWindow(SW_SHOW);
  return slot;
}

CDlgDrawLX* CManageDlgLiang::ShowDrawLXDlg() { return ShowBar(m_pDlgDrawLX); }
CDlgBG* CManageDlgLiang::ShowBGDlg() { return ShowBar(m_pDlgBG); }
CDlgMTJC* CManageDlgLiang::ShowMTJCDlg() { return ShowBar(m_pDlgMTJC); }

void CManageDlgLiang::HideAll() {
  if (m_pDlgDrawLX) m_pDlgDrawLX->ShowWindow(SW_HIDE);
  if (m_pDlgBG) m_pDlgBG->ShowWindow(SW_HIDE);
  if (m_pDlgMTJC) m_pDlgMTJC->ShowWindow(SW_HIDE);
}
