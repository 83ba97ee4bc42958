// The kernel's interactive component selector: the user picks or windows entities at a prompt
// and the selector keeps those that its settings admit: served by one of the set operations
// (none set: any), of one of the filter's component types (none set: any), and in
// single-component mode of the component of the first admitted entity, and not of a forbidden
// class. What it refuses is left out without a word; a pick takes the nearest entity it admits,
// past others that lie nearer. With group selection a picked member of a group brings the other
// members of its first group that the settings admit (in the group's order, after it). Openings are entities of their own here, so admitting sub-entities
// changes nothing.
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

  void SetGjOp(const AcArray<CGjOp*>& ops) { ops_ = ops; }
  void SetGjOp(CGjOp* op);
  void SetSelPromp(const wchar_t* prompt) { prompt_ = prompt ? prompt : L""; }
  void SetFilterComTypeArr(const AcArray<int>& types) { types_ = types; }
  void SetOnlyForOneGj(int on) { oneGj_ = on != 0; }
  void SetSubEntSelPermit(int on) { subEnt_ = on != 0; }
  void SetGroupSel(int on) { groupSel_ = on != 0; }
  // Entities of the class (isKindOf) are refused; each call adds one.
  void SetClassForbade(AcRxClass* cls);

  // A selection as the editor's interactive selection makes it (picks and windows until an
  // empty line): RTNORM (5100) when something was admitted, RTNONE (5000) when the selection
  // ended with nothing admitted, RTCAN (-5002) on Esc. The admitted ids replace the last ones.
  int DoUserMultiSel();
  // One pick (the first input that selects something); the argument is the mode of the kernel,
  // 0 the plain pick. Codes as above; one id is kept, with its group under group selection.
  int DoUserSingleSel(int mode = 0);
  void GetSelIdArr(AcArray<AcDbObjectId>& out) const { out = selected_; }
  // Every model-space entity of the working drawing that the settings admit, in drawing order,
  // without asking the user: 1 (also when none is admitted), 0 without a working drawing.
  int GetAllGjByFilter(AcArray<AcDbObjectId>& out) const;

 private:
  int Select(bool single);
  bool Admits(const AcDbObjectId& id) const;

  AcArray<CGjOp*> ops_;
  AcArray<int> types_;
  CString prompt_;
  bool oneGj_ = false;
  bool subEnt_ = false;
  bool groupSel_ = false;
  AcArray<AcRxClass*> forbidden_;
  AcArray<AcDbObjectId> selected_;
};
