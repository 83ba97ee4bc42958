// The kernel's layer records: the drawing style (colour and linetype) and the layer parameter of
// a component built on it, and the scope object that makes a layer current for a while.
#pragma once
#include "arx/db/CmColor.h"
#include "arx/db/ObjectId.h"
#include "mfc/CString.h"

class AcDbDatabase;

namespace YvPubCls {

// Colour index 7 and the linetype "CONTINUOUS" until a component's layer information fills
// them in.
class DrawStyle {
 public:
  DrawStyle();
  AcCmColor m_color;
  CString m_strLineType;
};

// A component's layer: its name, colour and linetype. An empty name means "no layer".
class GjLayerParam_T : public DrawStyle {
 public:
  CString m_strLayerName;
};

// The current layer of a drawing, where new curves of the kernel and its callers go when they
// name no layer of their own: "0" unless a CSetMyLayer scope has made another one current.
// The drawing's own current layer (AcDbDatabase::clayer), so that new entities made anywhere
// (setDatabaseDefaults) land on it.
CString GetCurLayer(AcDbDatabase* db = nullptr);

// Makes the layer of the record current in the working drawing (adding it with the record's
// colour when the drawing has none) and, on destruction, makes the previous one current again.
// A record with an empty layer name, or a layer that cannot be made, leaves the current layer as
// it is (IsSet() false). Scopes nest.
class CSetMyLayer {
 public:
  explicit CSetMyLayer(const GjLayerParam_T& layer);
  ~CSetMyLayer();
  CSetMyLayer(const CSetMyLayer&) = delete;
  CSetMyLayer& operator=(const CSetMyLayer&) = delete;
  bool IsSet() const { return set_; }

 private:
  AcDbDatabase* db_ = nullptr;
  bool set_ = false;
  AcDbObjectId previous_;  // the layer current before this scope
};

}  // namespace YvPubCls
