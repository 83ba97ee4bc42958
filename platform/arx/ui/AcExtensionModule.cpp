// The host's extension-module record.
#include "arx/ui/AcExtensionModule.h"

#include "mfc/AfxResource.h"

// Ties the toolkit's extension record to this object's lifetime; the attached flag pairs each
// successful attach with one detach, so destruction after an explicit detach is harmless.
CAcExtensionModule::~CAcExtensionModule() { DetachInstance(); }

BOOL CAcExtensionModule::AttachInstance(HINSTANCE instance) {
  if (m_bAttached) return FALSE;
  if (!AfxInitExtensionModule(m_module, instance)) return FALSE;
  m_hDefaultResource = AfxGetResourceHandle();
  m_hModuleResource = instance;
  new CDynLinkLibrary(m_module);
  m_bAttached = TRUE;
  return TRUE;
}

void CAcExtensionModule::DetachInstance() {
  if (!m_bAttached) return;
  AfxTermExtensionModule(m_module);
  // Both resource handles keep their last values.
  m_bAttached = FALSE;
}
