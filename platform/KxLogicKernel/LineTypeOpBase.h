// The base of the operations of line-type components (beams): the four elevation slots 50-53
// take an elevation kind and an array of elevations. Neutral answers: 0, nothing changed.
#pragma once
#include "KxLogicKernel/GjOp.h"

class CLineTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CLineTypeOpBase)
 public:
  CLineTypeOpBase() = default;

  using CGjOp::GetBG;
  virtual int GetBG(const AcDbObjectId& id, int& kind, AcArray<double>& values);
  virtual int SetBG(const AcDbObjectId& id, int kind, const AcArray<double>& values);
  virtual int GetBGOther(const AcDbObjectId& id, int& kind, AcArray<double>& values);
  virtual int SetBGOther(const AcDbObjectId& id, int kind, const AcArray<double>& values);
};
