// The component services: layer parameters of components.
#include "KxComponentsService/ComsService.h"

#include "KxProjectDb/AccessProject_LayerInfoTable.h"
#include "KxProjectDb/YvComponentManager.h"

CComsService* CComsService::Instance() {
  static CComsService service;
  return &service;
}

int CComsService::GetGjLayerParamByComId(int comId, YvPubCls::GjLayerParam_T& out, int project) {
  int type = CYvComponentManager::Instance()->GetComType(comId);
  if (type == 0) return 0;
  CString layer;
  int colour = 7;
  if (!CAccessProject_LayerInfoTable::GetLayerInfo(type, layer, colour, project) || layer.IsEmpty()) return 0;
  out.m_strLayerName = layer;
  out.m_color.setColorIndex(static_cast<Adesk::UInt16>(colour >= 0 && colour <= 256 ? colour : 7));
  return 1;
}

int CComsService::GetCurGjLayerParam(YvPubCls::GjLayerParam_T& out, int project) {
  return GetGjLayerParamByComId(CYvComponentManager::Instance()->GetCurComID(), out, project);
}
