// The answers about components kept for one batch.
#include "logic/BatchAnswers.h"

#include <cwchar>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "KxAcEntBase/LiangZZFun.h"
#include "KxProjectDb/ComponentsContainer.h"

namespace BatchAnswers {

namespace {

struct Attribute {
  std::wstring group, name;
  int found = 0;
  CString text;
};

struct Component {
  std::vector<Attribute> attributes;  // a handful per component: looked through in turn
  bool hasAnnotation = false;
  CString annotation;
  bool hasReach = false, reachFound = false;
  double reach = 0;
};

struct Answers {
  std::unordered_map<int, Component> components;
};

Answers* current = nullptr;

}  // namespace

Scope::Scope() : owner_(current == nullptr) {
  if (owner_) current = new Answers();
}

Scope::~Scope() {
  if (!owner_) return;
  delete current;
  current = nullptr;
}

int GetComAttribute(int comId, const wchar_t* group, const wchar_t* name, CString& text) {
  if (!current || !group || !name) return CComponentsContainer::GetComAttribute(comId, group, name, text);
  Component& c = current->components[comId];
  for (const Attribute& a : c.attributes) {
    if (a.name == name && a.group == group) {
      if (a.found) text = a.text;
      return a.found;
    }
  }
  Attribute a;
  a.group = group;
  a.name = name;
  a.found = CComponentsContainer::GetComAttribute(comId, group, name, a.text);
  if (a.found) text = a.text;
  c.attributes.push_back(std::move(a));
  return c.attributes.back().found;
}

int GetComAttribute(int comId, const wchar_t* name, CString& text) { return GetComAttribute(comId, L"", name, text); }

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
    c.reachFound = compute(comId, c.reach);
    c.hasReach = true;
  }
  if (c.reachFound) reach = c.reach;
  return c.reachFound;
}

}  // namespace BatchAnswers
