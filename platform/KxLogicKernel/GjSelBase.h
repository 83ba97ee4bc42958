// The kernel's interactive component selector: a selection at a prompt (picks, windows and
// crossings from the script, as acedSSGet takes them) whose result keeps only the entities that
// one of the set operations serves (IsOpEntity) and, when types are set, whose component is of
// one of those types. Results are in creation order.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "mfc/CString.h"

class CGjOp;

class CGjSelBase {
 public:
  CGjSelBase() = default;
  virtual ~CGjSelBase() = default;

  // Only entities served by one of these ops are kept; an empty list keeps every entity.
  void SetGjOp(const AcArray<CGjOp*>& ops) { ops_ = ops; }
  void SetGjOp(CGjOp* op);
  void SetSelPromp(const wchar_t* prompt) { prompt_ = prompt ? prompt : L""; }
  // Only entities whose component is of one of these types are kept; empty keeps every type.
  void SetFilterComTypeArr(const AcArray<int>& types) { types_ = types; }

  // The selection: RTNORM (5100) when something was kept; RTNONE (5000) when the selection held
  // nothing that the ops and types accept; RTCAN (-5002) on Esc; the editor's RTERROR (-5001)
  // for a selection that ended empty. The kept ids replace the earlier result only on 5100.
  int DoUserMultiSel();
  // The kept ids of the last selection that answered 5100 (out is replaced).
  void GetSelIdArr(AcArray<AcDbObjectId>& out) const { out = selected_; }

 private:
  bool Accepts(const AcDbObjectId& id) const;

  AcArray<CGjOp*> ops_;
  AcArray<int> types_;
  CString prompt_;
  AcArray<AcDbObjectId> selected_;
};
