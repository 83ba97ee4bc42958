// The host's extension-module record of a loadable module: the toolkit's extension record, the
// resource handle that was current when the module attached (the default one) and the module's
// own (its instance), and the module's link in the resource chain.
#pragma once
#include "mfc/ExtensionModule.h"
#include "mfc/WinDef.h"

class CAcExtensionModule {
 public:
  CAcExtensionModule() = default;
  ~CAcExtensionModule();
  CAcExtensionModule(const CAcExtensionModule&) = delete;
  CAcExtensionModule& operator=(const CAcExtensionModule&) = delete;

  // Initialises the extension record, keeps both resource handles and makes the chain link.
  // Once only: a second call while attached does nothing and answers FALSE, as does a failed
  // initialisation (a null instance).
  BOOL AttachInstance(HINSTANCE instance);
  // Ends the extension record (which frees the chain link); nothing when not attached.
  void DetachInstance();

  BOOL Attached() const { return m_bAttached; }
  HINSTANCE DefaultResourceInstance() const { return m_hDefaultResource; }
  HINSTANCE ModuleResourceInstance() const { return m_hModuleResource; }
  AFX_EXTENSION_MODULE& Module() { return m_module; }

 private:
  BOOL m_bAttached = FALSE;
  HINSTANCE m_hDefaultResource = nullptr;
  HINSTANCE m_hModuleResource = nullptr;
  AFX_EXTENSION_MODULE m_module;
};
