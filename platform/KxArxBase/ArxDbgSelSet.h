// A selection set of the drawing library, made without user input: by a crossing window, or
// over the whole of model space, with an optional filter (the editor's filters). The ids are
// kept in the set in creation order; the set frees its host set when it goes.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"

struct resbuf;

namespace KxFun {
namespace cad {

class ArxDbgSelSet {
 public:
  enum SelSetStatus { kSelected, kNone, kCanceled, kRejected };

  // The entities inside the window from pt1 to pt2 or meeting it (touching counts).
  SelSetStatus crossingSelect(const AcGePoint3d& pt1, const AcGePoint3d& pt2, const resbuf* filter = nullptr);
  // Every entity of model space that passes the filter.
  SelSetStatus allSelect(const resbuf* filter = nullptr);
  // The selected ids (replacing what ids held).
  void asArray(AcArray<AcDbObjectId>& ids) const { ids = ids_; }
  int length() const { return ids_.length(); }

 private:
  SelSetStatus take(const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter);
  AcArray<AcDbObjectId> ids_;
};

}  // namespace cad
}  // namespace KxFun
