// The project's layer settings per component type: the main layer, its colour index, the display
// flags (bits 0x02-0x20 mean shown), the further layers of the type ("|"-separated) and two
// further display values. A caller makes a table object per call; the answers come from the
// loaded project, so a table made earlier sees later changes.
#pragma once
#include "mfc/CString.h"

class CAccessProject_LayerInfoTable {
 public:
  // Each form answers nonzero when the type has a layer entry; a zero answer (also for a type 0,
  // "no type") leaves every out value as preset. The last argument names the project (-1000 the
  // open one); there is only one project, so every value reads it.
  static int GetLayerInfo(int comType, CString& layer, int& colour, int& displayFlags, CString& layerList, int& value1,
                          int& value2, int project);
  static int GetLayerInfo(int comType, CString& layer, int& colour, int& displayFlags, CString& layerList, int& value1,
                          int project);
  static int GetLayerInfo(int comType, CString& layer, int& colour, int& displayFlags, CString& layerList, int project);
  static int GetLayerInfo(int comType, CString& layer, int& colour, int project);
};
