// The component services: layer parameters of components.
#include "KxComponentsService/ComsService.h"

#include "KxProjectDb/YvComponentManager.h"
#include "KxYvUI/GJTypeListArray.h"

#include <cmath>

#include "KxBaseClass/Parms.h"
#include "KxProjectDb/AccessProject_LayerInfoTable.h"
#include "KxProjectDb/ProjectData.h"
#include "KxProjectDb/YvComponentManager.h"

// Answers questions about components by going from a component's id to its type, and from there to
// the layer table or the type list, or by reading the project data directly. The lookups that
// return int check their input before they write an output, so a result of 0 leaves the caller's
// values alone. The service itself holds no state; the single instance serves the one non-static
// method.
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
  // Colour indices run from 0 (by block) to 256 (by layer); anything outside, such as 300, falls
  // back to 7.
  out.m_color.setColorIndex(static_cast<Adesk::UInt16>(colour >= 0 && colour <= 256 ? colour : 7));
  return 1;
}

int CComsService::GetCurGjLayerParam(YvPubCls::GjLayerParam_T& out, int project) {
  return GetGjLayerParamByComId(CYvComponentManager::Instance()->GetCurComID(), out, project);
}

int CComsService::GetCurFloorBGInfo_ComType(int type, int& floor, int& base, int& mode) {
  const CProjectData& project = CProjectData::Instance();
  const CProjectData::Floor* f = project.floor(project.currentFloor());
  if (!f || !isKnownComponentType(type)) return 0;
  floor = f->id;
  // Halves round away from zero: 2999.5 gives 3000 and -0.5 gives -1.
  base = static_cast<int>(std::lround(f->elevation));
  mode = project.configInt(L"Elevation", L"ShowAbsolute", 0) == 1 ? 1 : 0;
  return 1;
}

int CComsService::GetGJDisAttParm(int comId, CParms& out) {
  const CProjectData::Component* c = CProjectData::Instance().component(comId);
  if (!c) return 0;
  out.Add(L"名称", c->name.c_str());
  for (const wchar_t* group : {L"Vector_ParmType", L"Yv_ParmType"}) {
    auto g = c->attributes.find(group);
    // A component may lack either group; the other one is still listed.
    if (g == c->attributes.end()) continue;
    for (const auto& [name, value] : g->second)
      if (name != L"VectorID") out.Add(name.c_str(), value.c_str());
  }
  return 1;
}

CString CComsService::GetGjTypeName(int comId) const {
  return CGJType_ListArray::Instance()->GetComTypeName(CYvComponentManager::Instance()->GetComType(comId));
}
