// The parameter grids of the application: grids over a data set of parameter values, the base
// of the module's own parameter grids. They add nothing to the grid over a data set here.
#pragma once
#include "KxGridCtrl/GridCtrlForDataSet.h"

class CGridCtrl_ParmsValue : public CGridCtrlForDataSet {
  DECLARE_DYNAMIC(CGridCtrl_ParmsValue)
};

class CGridCtrl_ComParams : public CGridCtrl_ParmsValue {
  DECLARE_DYNAMIC(CGridCtrl_ComParams)
};
