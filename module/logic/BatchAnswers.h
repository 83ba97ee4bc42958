// What the beam logic asks of the project database about components (names, attributes, section
// outlines, annotation texts) stays the same while one batch of beams is processed: a
// BatchAnswers::Scope keeps each answer from its first asking until the scope ends, so that a
// batch over thousands of beams of a few components asks once per component. Outside a scope
// every question goes to the project database as it is asked. Scopes nest; the outermost one
// owns the answers. Nothing inside a scope may change the project's components.
//
// A scope also carries what one step of a batch leaves for a later one: the wall and opening
// that a lintel's attachment has just written into its stored record, with the objects they
// name, so that the size step goes by them without reading and resolving the record again.
#pragma once
#include "arx/db/Handle.h"
#include "arx/db/ObjectId.h"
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
// The attribute's text read as _wtof reads it; 0, value untouched, where GetComAttribute
// answers 0.
int GetComAttributeReal(int comId, const wchar_t* group, const wchar_t* name, double& value);
// Whether CYvComponentManager::GetComName answers for the component.
bool HasComName(int comId);
// LiangZZFun::GetJZBZInfo(comId, 1, -1): the component's annotation text.
CString GetJZBZInfo(int comId);
// How far the component's section outline reaches to the left of a beam's line, as compute
// gives it (false: no outline).
bool SectionLeftReach(int comId, double& reach, bool (*compute)(int comId, double& reach));

// What a beam component's section gives the size step: whether the section takes the width of
// its wall, and the section's width, height and left reach where the component has them.
struct OwnSection {
  bool wallWidth = false;
  bool hasWidth = false, hasHeight = false, hasReach = false;
  double width = 0, height = 0, reach = 0;
};
// compute(comId), kept for the component.
OwnSection OwnSectionOf(int comId, OwnSection (*compute)(int comId));

// The wall and opening of a lintel's stored record as the attachment wrote them (or found them
// written), the objects the handles name in the lintel's database (null: none) and, when known,
// the wall's component as YvPubFun::GetComIdFromObjId reads it (-1: none read).
struct LintelHosts {
  AcDbHandle opening, wall;
  AcDbObjectId openingId, wallId;
  bool wallComIdKnown = false;
  int wallComId = -1;
};
// Kept for the rest of the scope (nothing outside one). CKXLiangEnt::WriteXData forgets what
// was kept for an entity it writes, so what is kept is the record that stands.
void KeepLintelHosts(AcDbObjectId lintel, const LintelHosts& hosts);
// Room for as many more as a batch of lintels may keep.
void ReserveLintelHosts(int count);
void ForgetLintelHosts(AcDbObjectId lintel);
// What was kept for the lintel; false when nothing was.
bool FindLintelHosts(AcDbObjectId lintel, LintelHosts& hosts);

}  // namespace BatchAnswers
