// Registration of the property transport.
#include "kernel/TransportLiangProp.h"

#include "KxLogicKernel/DataTransportManager.h"

void RegisterTransportLiangProp() {
  auto* prop = new CTransportLiangProp();
  for (int type : {101, 102, 104, 105, 106, 107, 109, 110, 111, 112, 113, 114}) prop->RegistComtype(type);
  CDataTransportManager::Instance()->RegisterTreeProps(prop, 0);
}
