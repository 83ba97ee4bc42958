// The kernel's interactive component selector: picks and windows from the scripted input,
// restricted to the entities that given operations serve, optionally to component types, with
// forbidden classes, one component only, and whole groups for a picked member.
//
// Choices: a single pick (DoUserSingleSel) takes one input: a point or `pick x,y` (the nearest
// accepted entity within the pick aperture), `pick #HANDLE`, or a window or crossing (the first
// accepted entity in creation order). A multiple selection (DoUserMultiSel) gathers picks,
// windows and crossings ("N found" each) until an empty line. An input that selects nothing
// prints "Nothing selected." and is asked again. Answers: RTNORM with ids, RTNONE for Enter with
// nothing gathered, RTCAN for Esc (what was gathered is dropped). One component only: the first
// accepted entity fixes the component, entities of another are not taken. Group selection: a
// picked member of a group brings the members of its first group that are accepted too.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "mfc/CString.h"

class AcRxClass;
class CGjOp;

class CGjSelBase {
 public:
  CGjSelBase() = default;
  virtual ~CGjSelBase() = default;

  // Only entities one of the ops serves (IsOpEntity); no op set accepts every component entity.
  void SetGjOp(CGjOp* op);
  void SetGjOp(const AcArray<CGjOp*>& ops);
  void SetSelPromp(const wchar_t* prompt);
  void SetGroupSel(int on);
  void SetOnlyForOneGj(int on);
  // Only entities whose component's project type is in the list (an empty list: any).
  void SetFilterComTypeArr(const AcArray<int>& types);
  // Entities of the class (isKindOf) are refused.
  void SetClassForbade(AcRxClass* cls);

  // The argument is not read: one pick in every case.
  int DoUserSingleSel(int mode);
  int DoUserMultiSel();
  // The ids of the last selection (replaced), in the order taken.
  void GetSelIdArr(AcArray<AcDbObjectId>& out) const;

  // Whether the settings accept the entity (group and one-component rules left aside).
  bool Accepts(const AcDbObjectId& id) const;

 private:
  int select(bool single);
  // Appends the id (and its group) under the one-component rule; how many were new.
  int take(const AcDbObjectId& id, AcArray<AcDbObjectId>& into, int& comId) const;

  AcArray<CGjOp*> ops_;
  CString prompt_;
  int groupSel_ = 0;
  int oneGj_ = 0;
  AcArray<int> comTypes_;
  AcArray<AcRxClass*> forbidden_;
  AcArray<AcDbObjectId> sel_;
};
