// The lintel result window's life.
#include "generation/DlgShowAutoGuoLiang.h"

#include "KxArxBase/KxPrint.h"
#include "mfc/CWnd.h"

namespace {
// The window; it is made by the automatic lintel generation.
CWnd* g_resultWnd = nullptr;
}  // namespace

bool AutoGuoLiangDlgExists() { return g_resultWnd != nullptr; }

int DestroyAutoGuoLiangDlg() {
  if (!g_resultWnd) return 1;
  try {
    g_resultWnd->DestroyWindow();
    delete g_resultWnd;
    g_resultWnd = nullptr;
    return 1;
  } catch (...) {
    KxAcutPrintfErrMsg(L"\n FILE:DlgShowGj 31/1/2008 13:22");
    return 0;
  }
}
