// Run-time classes of the parameter grids.
#include "KxCommonUI/GridCtrl_ComParams.h"

IMPLEMENT_DYNAMIC(CGridCtrl_ParmsValue, CGridCtrlForDataSet)
IMPLEMENT_DYNAMIC(CGridCtrl_ComParams, CGridCtrl_ParmsValue)
