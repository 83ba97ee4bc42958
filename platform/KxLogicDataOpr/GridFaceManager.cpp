// The built-in grid layouts.
#include "KxLogicDataOpr/GridFaceManager.h"

#include <cwchar>

// Hands out one shared instance, built on first call, whose GetGridFace matches keys by their
// text, not their address.
CGridFaceManager* CGridFaceManager::Instance() {
  static CGridFaceManager one;
  return &one;
}

CString CGridFaceManager::GetGridFace(const wchar_t* key) const {
  if (key && std::wcscmp(key, Grid_AutoQL) == 0)
    return CString(L"bh,名称,100;qh,墙厚,60;B,截面宽,60;H,截面高,60;sbzj,上部纵筋,70;xbzj,下部纵筋,70;gj,箍筋,90");
  return CString();
}
