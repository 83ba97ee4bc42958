// The class dictionary of the run-time classes: every AcRxClass enters it when constructed and
// leaves it when destroyed, so a module's classes come and go with the module.
#include "arx/rx/RxObject.h"

#include <map>

namespace {

// Leaked on purpose: classes of other libraries may be destroyed after this file's statics, and
// their destructors still remove themselves from the dictionary.
std::map<std::wstring, AcRxClass*>& classDictionary() {
  static auto* dict = new std::map<std::wstring, AcRxClass*>();
  return *dict;
}

int buildHierarchyCalls = 0;

}  // namespace

AcRxClass::AcRxClass(const ACHAR* name, const ACHAR* dxfName, AcRxClass* parent, Constructor create)
    : name_(name ? name : L""), dxfName_(dxfName ? dxfName : L""), parent_(parent), create_(create) {
  // A later class of the same name (a module loaded again before the old one left) wins.
  classDictionary()[name_] = this;
}

AcRxClass::~AcRxClass() {
  auto& dict = classDictionary();
  auto it = dict.find(name_);
  if (it != dict.end() && it->second == this) dict.erase(it);
}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  if (!other) return false;
  for (const AcRxClass* c = this; c; c = c->parent_)
    if (c == other) return true;
  return false;
}

AcRxClass* acrxFindClass(const ACHAR* name) {
  if (!name) return nullptr;
  auto& dict = classDictionary();
  auto it = dict.find(name);
  return it == dict.end() ? nullptr : it->second;
}

std::vector<AcRxClass*> acrxAllClasses() {
  std::vector<AcRxClass*> out;
  for (auto& [name, cls] : classDictionary()) out.push_back(cls);
  return out;
}

void acrxBuildClassHierarchy() { ++buildHierarchyCalls; }
int acrxBuildClassHierarchyCount() { return buildHierarchyCalls; }

AcRxClass* AcRxObject::desc() {
  static AcRxClass cls(L"AcRxObject", L"", nullptr, nullptr);
  return &cls;
}

namespace {
[[maybe_unused]] const AcRxClass* const acrxRegisteredAcRxObject = AcRxObject::desc();
}
