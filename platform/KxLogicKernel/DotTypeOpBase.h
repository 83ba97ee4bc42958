// The base of the operations of dot-type components (columns, core zones): the four elevation
// slots 50-53 take one elevation. Neutral answers: 0, nothing changed.
#pragma once
#include "KxLogicKernel/GjOp.h"

class CDotTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CDotTypeOpBase)
 public:
  CDotTypeOpBase() = default;

  virtual int GetBG(const AcDbObjectId& id, int& kind, double& value);
  virtual int SetBG(const AcDbObjectId& id, int kind, double value);
  virtual int GetBGOther(const AcDbObjectId& id, int& kind, double& value);
  virtual int SetBGOther(const AcDbObjectId& id, int kind, double value);
};
