// Offsets of a component's section from its reference line.
#include "KxProjectDb/VectorEditLinkageBg.h"

#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "mfc/Crt.h"

int CVectorEditLinkageBg::GetHeightInfo(int comId, double& topOffset, double& bottomOffset) {
  CString text;
  if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Length, text))
    return 0;
  topOffset = 0;
  bottomOffset = _wtof(text);
  return 1;
}
