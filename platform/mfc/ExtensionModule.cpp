// Extension modules and the resource chain.
#include "mfc/ExtensionModule.h"

#include <algorithm>

// Ties each loaded module to the links it adds to one shared chain. AfxInitExtensionModule must
// fill the record before a link is made, because the constructor copies the handles and
// AfxTermExtensionModule later finds the links by comparing them. Links enter and leave the chain
// in their constructor and destructor.
IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

namespace {

// Never destroyed: a module's extension record detaches in its own static destructor.
std::vector<CDynLinkLibrary*>& links() {
  static auto* v = new std::vector<CDynLinkLibrary*>;
  return *v;
}

}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  if (!module) return FALSE;
  if (state.bInitialized) return TRUE;
  state.hModule = module;
  state.hResource = module;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
  if (!state.bInitialized) return;
  // Collected first, because each delete erases its link from links() and would upset a loop
  // running over it.
  std::vector<CDynLinkLibrary*> mine;
  for (CDynLinkLibrary* l : links())
    if (l->m_hModule == state.hModule) mine.push_back(l);
  for (CDynLinkLibrary* l : mine) delete l;
  state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system) {
  links().push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() { std::erase(links(), this); }

const std::vector<CDynLinkLibrary*>& CDynLinkLibrary::chain() { return links(); }
