// Layer settings per component type, answered from the loaded project.
#include "KxProjectDb/AccessProject_LayerInfoTable.h"

#include "KxProjectDb/ProjectData.h"

// Copies the layer entry of a component type from the loaded project into the caller's variables.
// The lookup comes before the first write, so a miss changes nothing. The shorter forms supply a
// local for each value they do not hand out and pass the call along, so all of them end in this
// one lookup.
int CAccessProject_LayerInfoTable::GetLayerInfo(int comType, CString& layer, int& colour, int& displayFlags,
                                                CString& layerList, int& value1, int& value2, int /*project*/) {
  const CProjectData::LayerInfo* li = CProjectData::Instance().layerInfo(comType);
  if (!li) return 0;
  layer = CString(li->layer);
  colour = li->color;
  displayFlags = li->flags;
  layerList = CString(li->layerList);
  value1 = li->value1;
  value2 = li->value2;
  return 1;
}

int CAccessProject_LayerInfoTable::GetLayerInfo(int comType, CString& layer, int& colour, int& displayFlags,
                                                CString& layerList, int& value1, int project) {
  int value2 = 0;
  return GetLayerInfo(comType, layer, colour, displayFlags, layerList, value1, value2, project);
}

int CAccessProject_LayerInfoTable::GetLayerInfo(int comType, CString& layer, int& colour, int& displayFlags,
                                                CString& layerList, int project) {
  int v1 = 0;
  return GetLayerInfo(comType, layer, colour, displayFlags, layerList, v1, project);
}

// Argument counts pick the overloads: six here, then seven, then eight, so the call passes through
// every longer form.
int CAccessProject_LayerInfoTable::GetLayerInfo(int comType, CString& layer, int& colour, int project) {
  int flags = 0;
  CString list;
  return GetLayerInfo(comType, layer, colour, flags, list, project);
}
