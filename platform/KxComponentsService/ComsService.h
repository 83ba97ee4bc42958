// The component services of the application, here their layer side: the layer parameter (layer
// name, colour, linetype) of a component or of the current component, from the project's layer
// table for the component's type.
#pragma once
#include "KxLogicKernel/YvPubCls.h"

class CComsService {
 public:
  static CComsService* Instance();

  // 1 with the layer name and colour of the component's type entry in the layer table (the
  // linetype stays as the record had it, "CONTINUOUS" from DrawStyle); 0, the record untouched,
  // for a component the project does not hold or whose type has no layer entry: such a
  // component has no layer parameter. The last argument names the project (-1000 the open one).
  static int GetGjLayerParamByComId(int comId, YvPubCls::GjLayerParam_T& out, int project = -1000);
  // The same for the current component; 0 when none is chosen.
  static int GetCurGjLayerParam(YvPubCls::GjLayerParam_T& out, int project = -1000);

 private:
  CComsService() = default;
};
