// The base of the follow-slab commands: the kernel hands the command the slabs or areas the
// user chose (SetAttachObj), runs it per beam, then calls AfterOP with the beams processed.
// Slots after CGenCommand's: SetAttachObj, AfterOP (neutral: keeps the list / nothing).
// IsSingleGJSBTG (1: do not split at slab borders) and IsLiangFollowBanDi (the follow mode)
// are the kernel's settings of the run, 0 until set.
#pragma once
#include "KxLogicKernel/GenCommand.h"
#include "arx/AcArray.h"

class CGenCommandSBTG : public CGenCommand {
  DECLARE_DYNAMIC(CGenCommandSBTG)
 public:
  CGenCommandSBTG() = default;

  virtual void SetAttachObj(const AcArray<AcDbObjectId>& objs);
  virtual void AfterOP(const AcArray<AcDbObjectId>& processed);

  const AcArray<AcDbObjectId>& GetAttachObjs() const { return m_arrAttachObj; }
  int IsSingleGJSBTG() const { return m_bSingleGJ; }
  int IsLiangFollowBanDi() const { return m_nFollowBanDi; }
  void SetSingleGJSBTG(int single) { m_bSingleGJ = single; }
  void SetLiangFollowBanDi(int mode) { m_nFollowBanDi = mode; }

 protected:
  AcArray<AcDbObjectId> m_arrAttachObj;
  int m_bSingleGJ = 0;
  int m_nFollowBanDi = 0;
};
