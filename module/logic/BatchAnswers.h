// What the beam logic asks of the project database about components (attributes, section
// outlines, annotation texts) stays the same while one batch of beams is processed: a
// BatchAnswers::Scope keeps each answer from its first asking until the scope ends, so that a
// batch over thousands of beams of a few components asks once per component. Outside a scope
// every question goes to the project database as it is asked. Scopes nest; the outermost one
// owns the answers. Nothing inside a scope may change the project's components.
#pragma once
#include "mfc/CString.h"

namespace BatchAnswers {

class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  bool owner_;
};

// CComponentsContainer::GetComAttribute(comId, group, name, text).
int GetComAttribute(int comId, const wchar_t* group, const wchar_t* name, CString& text);
// CComponentsContainer::GetComAttribute(comId, name, text).
int GetComAttribute(int comId, const wchar_t* name, CString& text);
// LiangZZFun::GetJZBZInfo(comId, 1, -1): the component's annotation text.
CString GetJZBZInfo(int comId);
// How far the component's section outline reaches to the left of a beam's line, as compute
// gives it (false: no outline).
bool SectionLeftReach(int comId, double& reach, bool (*compute)(int comId, double& reach));

}  // namespace BatchAnswers
