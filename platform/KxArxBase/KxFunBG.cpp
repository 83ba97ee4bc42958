// A component's default elevation.
#include "KxArxBase/KxFunBG.h"

#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/ProjectFloorOpr.h"
#include "KxProjectDb/ProjectGdtz.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxYvGjDataService/GjParam.h"
#include "mfc/Crt.h"

namespace KxFun {

// Finds the component's type, then the mode of its elevation rule, then the attribute that holds
// the value for that type. The out values are written only after every lookup has succeeded, which
// is what leaves them untouched on a 0.
int GetBGDefault(int comId, int& mode, double& bottom, double& top) {
  const int type = CYvComponentManager::Instance()->GetComType(comId);
  if (type == 0) return 0;
  int ruleMode = 0;
  double startParm = 0, endParm = 0;
  if (!CProjectGdtz::GetBg(comId, ruleMode, startParm, endParm)) {
    // A wall without a rule of its own stands on its floor and reaches the floor's height.
    int floor = -1, height = 0;
    // The type test comes first, so other components without a rule end here with no floor lookup.
    if (type < 302 || type > 309 || !CYvComponentManager::Instance()->GetFloorId(comId, floor) ||
        !CProjectFloorOpr::GetFloorCg(floor, height))
      return 0;
    mode = 2;
    bottom = 0;
    top = height;
    return 1;
  }

  CString text;
  double value = 0;
  if (type == 104 || type == 107 || type == 113) {
    int floor = -1000;
    double floorBG = 0;
    if (!CYvComponentManager::Instance()->GetFloorId(comId, floor) || !CProjectFloorOpr::GetFloorLDMBG(floor, floorBG) ||
        !CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Yv_ParmType, GjParam::LiangParam::strJDBG, text))
      return 0;
    // The attribute counts from the project's zero and the result from the floor: 5.8 on a floor
    // based at 3.0 gives 2.8. Text with no leading number reads as 0.
    value = _wtof(text) - floorBG;
  } else if (type == 106) {
    if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Yv_ParmType, GjParam::LiangParam::strDbg, text) ||
        text == L"$qdkdbg")
      return 0;
    value = _wtof(text);
  } else {
    if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Yv_ParmType, CComParmsSet_ParmName::Topbg, text))
      return 0;
    value = _wtof(text);
  }
  mode = ruleMode;
  // A rule mode other than 1 or 2 still returns 1 but sets neither elevation, so check mode before
  // reading one.
  if (ruleMode == 1) bottom = value;
  else if (ruleMode == 2) top = value;
  return 1;
}

}  // namespace KxFun
