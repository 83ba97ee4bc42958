// The resource tables: templates, bitmaps and menus by instance and id, and the current resource handle.
#include "mfc/DialogTemplate.h"

#include <map>
#include <set>
#include <stdexcept>

#include "mfc/AfxResource.h"

namespace mfc {
namespace {

// Keeps dialogs, bitmaps and menus in maps keyed by instance handle and id, so two modules can use
// the same id. The register functions fill the maps, the find functions hand out pointers into
// them, and unregisterResources drops the entries of one instance. The current resource handle is
// a separate setting that starts as the host's own handle; the find functions don't consult it, so
// callers pass the instance themselves.
struct Resources {
  std::map<std::pair<HINSTANCE, int>, DialogTemplate> dialogs;
  std::map<std::pair<HINSTANCE, int>, BitmapResource> bitmaps;
  std::map<std::pair<HINSTANCE, int>, MenuResource> menus;
};

// Never destroyed, so that a module unloading at exit can still unregister.
Resources& resources() {
  static Resources* r = new Resources;
  return *r;
}

HINSTANCE hostInstance() {
  // Only the address matters: it is nonnull and no other live object shares it.
  static char marker;
  return reinterpret_cast<HINSTANCE>(&marker);
}

HINSTANCE& currentResource() {
  static HINSTANCE h = hostInstance();
  return h;
}

}  // namespace

void registerDialogTemplate(HINSTANCE instance, DialogTemplate tmpl) {
  if (tmpl.id == 0) throw std::invalid_argument("a dialog template needs a nonzero id");
  // The checks come before the store, so a template that throws leaves an earlier one under its id
  // untouched.
  std::set<int> ids;
  for (const auto& c : tmpl.controls)
    if (c.id != -1 && !ids.insert(c.id).second)
      throw std::invalid_argument("dialog template " + std::to_string(tmpl.id) + " has two controls with id " + std::to_string(c.id));
  const int id = tmpl.id;
  // An existing entry is assigned in place: a pointer from findDialogTemplate stays valid but then
  // shows the new template.
  resources().dialogs[{instance, id}] = std::move(tmpl);
}

void registerBitmap(HINSTANCE instance, BitmapResource bitmap) {
  const int id = bitmap.id;
  resources().bitmaps[{instance, id}] = std::move(bitmap);
}

void registerMenu(HINSTANCE instance, MenuResource menu) {
  const int id = menu.id;
  resources().menus[{instance, id}] = std::move(menu);
}

const MenuResource* findMenu(HINSTANCE instance, int id) {
  auto& m = resources().menus;
  auto it = m.find({instance, id});
  return it == m.end() ? nullptr : &it->second;
}

const DialogTemplate* findDialogTemplate(HINSTANCE instance, int id) {
  auto& d = resources().dialogs;
  auto it = d.find({instance, id});
  return it == d.end() ? nullptr : &it->second;
}

const BitmapResource* findBitmap(HINSTANCE instance, int id) {
  auto& b = resources().bitmaps;
  auto it = b.find({instance, id});
  return it == b.end() ? nullptr : &it->second;
}

// Pointers the find functions gave out for this instance dangle afterwards.
void unregisterResources(HINSTANCE instance) {
  auto& r = resources();
  std::erase_if(r.dialogs, [&](const auto& kv) { return kv.first.first == instance; });
  std::erase_if(r.bitmaps, [&](const auto& kv) { return kv.first.first == instance; });
  std::erase_if(r.menus, [&](const auto& kv) { return kv.first.first == instance; });
}

}  // namespace mfc

HINSTANCE AfxGetResourceHandle() { return mfc::currentResource(); }
// The old handle is not returned; a caller that wants to restore it reads AfxGetResourceHandle
// first.
void AfxSetResourceHandle(HINSTANCE h) { mfc::currentResource() = h; }
HINSTANCE AfxGetInstanceHandle() { return mfc::hostInstance(); }
