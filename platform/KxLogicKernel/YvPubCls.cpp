// The kernel's layer records and the current-layer scope.
#include "KxLogicKernel/YvPubCls.h"

#include <map>

#include "KxArxBase/KxLayer.h"
#include "arx/db/Database.h"

namespace YvPubCls {

namespace {
// Only drawings inside a CSetMyLayer scope have an entry; the last scope to end removes it, so
// no entry outlives the scopes (and a drawing deleted afterwards leaves nothing behind).
std::map<AcDbDatabase*, CString>& currentLayers() {
  static std::map<AcDbDatabase*, CString> layers;
  return layers;
}
}  // namespace

DrawStyle::DrawStyle() : m_strLineType(L"CONTINUOUS") { m_color.setColorIndex(7); }

CString GetCurLayer(AcDbDatabase* db) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  auto it = currentLayers().find(db);
  return it == currentLayers().end() ? CString(L"0") : it->second;
}

CSetMyLayer::CSetMyLayer(const GjLayerParam_T& layer) {
  db_ = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  if (layer.m_strLayerName.IsEmpty() ||
      !KxLayer::EnsureLayer(db_, layer.m_strLayerName.GetString(), layer.m_color.colorIndex(), id))
    return;
  auto& layers = currentLayers();
  auto it = layers.find(db_);
  hadOwn_ = it != layers.end();
  if (hadOwn_) previous_ = it->second;
  layers[db_] = layer.m_strLayerName;
  set_ = true;
}

CSetMyLayer::~CSetMyLayer() {
  if (!set_) return;
  if (hadOwn_)
    currentLayers()[db_] = previous_;
  else
    currentLayers().erase(db_);
}

}  // namespace YvPubCls
