// The extension-module record of a loadable module and its link in the resource chain.
// AfxTermExtensionModule deletes the chain links the module made (they are made with new).
#pragma once
#include <vector>

#include "mfc/CCmdTarget.h"
#include "mfc/WinDef.h"

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  HMODULE hResource = nullptr;
};

// FALSE for a null module handle; TRUE (and nothing new) when the record is already initialised.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

class CDynLinkLibrary : public CCmdTarget {
  DECLARE_DYNAMIC(CDynLinkLibrary)
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
  ~CDynLinkLibrary() override;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;

  // The links alive, oldest first.
  static const std::vector<CDynLinkLibrary*>& chain();
};
