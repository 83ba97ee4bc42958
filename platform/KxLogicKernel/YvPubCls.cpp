// The kernel's layer records and the current-layer scope.
#include "KxLogicKernel/YvPubCls.h"

#include <map>

#include "KxArxBase/KxLayer.h"
#include "arx/db/Database.h"
#include "arx/db/LayerTable.h"

namespace YvPubCls {


DrawStyle::DrawStyle() : m_strLineType(L"CONTINUOUS") { m_color.setColorIndex(7); }

CString GetCurLayer(AcDbDatabase* db) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  auto* rec = db ? AcDbLayerTableRecord::cast(db->clayer().stub()->object) : nullptr;
  return rec ? CString(rec->getName()) : CString(L"0");
}

CSetMyLayer::CSetMyLayer(const GjLayerParam_T& layer) {
  db_ = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  // An empty name ends the test before EnsureLayer runs, so no layer is added; set_ then stays
  // false and the destructor does nothing.
  if (layer.m_strLayerName.IsEmpty() ||
      !KxLayer::EnsureLayer(db_, layer.m_strLayerName.GetString(), layer.m_color.colorIndex(), id))
    return;
  // The old layer is read before setClayer replaces it. Nested scopes must end in reverse order of
  // creation, since each puts back only the layer it found.
  previous_ = db_->clayer();
  set_ = db_->setClayer(id) == Acad::eOk;
}

CSetMyLayer::~CSetMyLayer() {
  if (set_) db_->setClayer(previous_);
}

}  // namespace YvPubCls
