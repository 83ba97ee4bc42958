// The kernel's interactive component selector: picks and windows at a prompt until an empty
// line, keeping the entities that its settings admit: served by one of the set operations
// (none set: any) and of one of the filter's component types (none set: any).
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "mfc/CString.h"

class CGjOp;

class CGjSelBase {
 public:
  CGjSelBase() = default;
  virtual ~CGjSelBase() = default;

  void SetGjOp(const AcArray<CGjOp*>& ops) { ops_ = ops; }
  void SetSelPromp(const wchar_t* prompt) { prompt_ = prompt ? prompt : L""; }
  void SetFilterComTypeArr(const AcArray<int>& types) { types_ = types; }

  // RTNORM (5100) when something was admitted, RTNONE (5000) when the selection ended with
  // nothing admitted, RTCAN (-5002) on Esc. The admitted ids (each once, in the order picked)
  // replace the last ones only on RTNORM.
  int DoUserMultiSel();
  void GetSelIdArr(AcArray<AcDbObjectId>& out) const { out = selected_; }

 private:
  bool Admits(const AcDbObjectId& id) const;

  AcArray<CGjOp*> ops_;
  AcArray<int> types_;
  CString prompt_;
  AcArray<AcDbObjectId> selected_;
};
