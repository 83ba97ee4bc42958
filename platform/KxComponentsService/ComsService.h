// The component services of the application, here their layer side: the layer parameter (layer
// name, colour, linetype) of a component or of the current component, from the project's layer
// table for the component's type.
#pragma once
#include "KxLogicKernel/YvPubCls.h"
#include "mfc/CString.h"

class CParms;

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

  // The elevation information of the current floor for a component type: floor the current
  // floor's id, base its base elevation (rounded to a whole unit), mode 1 when elevations are
  // shown from the project's zero (configuration "Elevation" / "ShowAbsolute" 1), else 0; a tip
  // then adds base to a beam's elevation, which is stored from the floor. 0, outputs untouched,
  // when no current floor is set or the type is no component type of the project.
  static int GetCurFloorBGInfo_ComType(int type, int& floor, int& base, int& mode);
  // The display parameters of a component, appended: "名称" (its name), then its section
  // attributes (parameter type Vector_ParmType) and its other attributes (Yv_ParmType, the
  // vector id left out), each group in name order. 0, nothing appended, for an unknown id.
  static int GetGJDisAttParm(int comId, CParms& out);
  // The name of the component's type as the component-type list gives it; "" for a component
  // the project does not hold.
  CString GetGjTypeName(int comId) const;

 private:
  CComsService() = default;
};
