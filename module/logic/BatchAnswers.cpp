// The answers about components kept for one batch.
#include "logic/BatchAnswers.h"

#include <cwchar>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "KxAcEntBase/LiangZZFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "mfc/Crt.h"

namespace BatchAnswers {

namespace {

// One kept answer about an attribute. A failed lookup is kept as well, with found at 0, so the
// project is not asked again for something it does not have.
struct Attribute {
  // The texts the attribute was first asked with: asked again through the same texts (the usual
  // case, the names being constants), it is found without comparing it with the others.
  const wchar_t* groupAsked = nullptr;
  const wchar_t* nameAsked = nullptr;
  // Own copies of the names, because the pointers above may later lead to other text.
  std::wstring group, name;
  int found = 0;
  CString text;
  // The number is parsed from the text at the first numeric question and then reused.
  bool hasReal = false;
  double real = 0;
};

// The flags beginning with has tell "not asked yet" from "asked, and nothing found", which the
// values alone could not show.
struct Component {
  std::vector<Attribute> attributes;  // a handful per component: looked through in turn
  bool hasAnnotation = false;
  CString annotation;
  bool hasReach = false, reachFound = false;
  double reach = 0;
  bool hasOwnSection = false;
  OwnSection ownSection;
  bool hasName = false, nameFound = false;
};

struct Answers {
  std::unordered_map<int, Component> components;
  std::unordered_map<AcDbObjectId, LintelHosts> lintels;
};

// Null outside a batch; the functions below then compute directly or do nothing.
Answers* current = nullptr;

// The kept answer for the attribute, asked of the project at its first question.
Attribute& attribute(int comId, const wchar_t* group, const wchar_t* name) {
  Component& c = current->components[comId];
  // Equal pointers only pick the candidate. The texts are still compared, since a caller's buffer
  // may have been refilled with another name.
  for (Attribute& a : c.attributes)
    if (a.nameAsked == name && a.groupAsked == group && std::wcscmp(a.name.c_str(), name) == 0 && std::wcscmp(a.group.c_str(), group) == 0)
      return a;
  for (Attribute& a : c.attributes)
    if (a.name == name && a.group == group) return a;
  Attribute a;
  a.groupAsked = group;
  a.nameAsked = name;
  a.group = group;
  a.name = name;
  a.found = CComponentsContainer::GetComAttribute(comId, group, name, a.text);
  c.attributes.push_back(std::move(a));
  // The reference holds only until another attribute is added to this component, because the
  // vector may move; callers read it before asking again.
  return c.attributes.back();
}

}  // namespace

// Scopes may nest: only the outermost creates the answers and deletes them, so an inner scope
// ending leaves them in place. An answer once kept is not refreshed from the project while that
// scope lasts.
Scope::Scope() : owner_(current == nullptr) {
  if (owner_) current = new Answers();
}

Scope::~Scope() {
  if (!owner_) return;
  delete current;
  current = nullptr;
}

int GetComAttribute(int comId, const wchar_t* group, const wchar_t* name, CString& text) {
  // Null names go straight to the project, as no string can be built from them for the comparison.
  if (!current || !group || !name) return CComponentsContainer::GetComAttribute(comId, group, name, text);
  const Attribute& a = attribute(comId, group, name);
  // The caller's text is left alone when the attribute is not found, so a default set beforehand
  // survives.
  if (a.found) text = a.text;
  return a.found;
}

int GetComAttributeReal(int comId, const wchar_t* group, const wchar_t* name, double& value) {
  if (!current || !group || !name) {
    CString text;
    if (!CComponentsContainer::GetComAttribute(comId, group, name, text)) return 0;
    value = _wtof(text.GetString());
    return 1;
  }
  Attribute& a = attribute(comId, group, name);
  if (!a.found) return 0;
  if (!a.hasReal) {
    // A text that does not begin with a number gives 0 and still counts as found.
    a.real = _wtof(a.text.GetString());
    a.hasReal = true;
  }
  value = a.real;
  return 1;
}

int GetComAttribute(int comId, const wchar_t* name, CString& text) { return GetComAttribute(comId, L"", name, text); }

bool HasComName(int comId) {
  CString name;
  if (!current) return CYvComponentManager::Instance()->GetComName(comId, name) != 0;
  Component& c = current->components[comId];
  if (!c.hasName) {
    c.nameFound = CYvComponentManager::Instance()->GetComName(comId, name) != 0;
    c.hasName = true;
  }
  return c.nameFound;
}

CString GetJZBZInfo(int comId) {
  if (!current) return LiangZZFun::GetJZBZInfo(comId, 1, -1);
  Component& c = current->components[comId];
  if (!c.hasAnnotation) {
    c.annotation = LiangZZFun::GetJZBZInfo(comId, 1, -1);
    c.hasAnnotation = true;
  }
  return c.annotation;
}

bool SectionLeftReach(int comId, double& reach, bool (*compute)(int comId, double& reach)) {
  if (!current) return compute(comId, reach);
  Component& c = current->components[comId];
  if (!c.hasReach) {
    // The component reference stays valid even if compute adds other components, because a growing
    // unordered_map does not move its elements.
    c.reachFound = compute(comId, c.reach);
    c.hasReach = true;
  }
  // The caller's value is written only on success, also when the kept answer is a failure.
  if (c.reachFound) reach = c.reach;
  return c.reachFound;
}

OwnSection OwnSectionOf(int comId, OwnSection (*compute)(int comId)) {
  if (!current) return compute(comId);
  // Looked up with find, so that merely asking does not create an entry.
  if (auto it = current->components.find(comId); it != current->components.end() && it->second.hasOwnSection)
    return it->second.ownSection;
  // compute asks the scope itself (which may add components): the entry is looked up after it.
  const OwnSection section = compute(comId);
  Component& c = current->components[comId];
  c.ownSection = section;
  c.hasOwnSection = true;
  return section;
}

void KeepLintelHosts(AcDbObjectId lintel, const LintelHosts& hosts) {
  // A later call for the same lintel replaces the earlier hosts; outside a batch nothing is kept.
  if (current) current->lintels[lintel] = hosts;
}

void ReserveLintelHosts(int count) {
  // The count comes on top of the lintels already kept, so adding that many needs no rehash.
  if (current && count > 0) current->lintels.reserve(current->lintels.size() + static_cast<size_t>(count));
}

// After this FindLintelHosts answers false for the lintel until its hosts are kept again.
void ForgetLintelHosts(AcDbObjectId lintel) {
  if (current && !current->lintels.empty()) current->lintels.erase(lintel);
}

// On false, hosts is untouched and the caller has to work them out itself.
bool FindLintelHosts(AcDbObjectId lintel, LintelHosts& hosts) {
  if (!current) return false;
  auto it = current->lintels.find(lintel);
  if (it == current->lintels.end()) return false;
  hosts = it->second;
  return true;
}

}  // namespace BatchAnswers
