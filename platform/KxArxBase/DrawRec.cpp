// Rectangle input into temporary lines.
#include "KxArxBase/DrawRec.h"

#include <algorithm>

#include "KxArxBase/GUtilDb.h"
#include "arx/db/Line.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Editor.h"

int CDrawRec::DoDrawRec() {
  ids_.setLogicalLength(0);
  AcGePoint3d a, b;
  if (acedGetPoint(nullptr, first_.c_str(), a) != RTNORM) return 0;
  for (;;) {
    if (acedGetPoint(&a, second_.c_str(), b) != RTNORM) return 0;
    // Exact equality is what makes a side vanish; a thin rectangle is the user's to draw.
    if (b.x != a.x && b.y != a.y) break;
    acutPrintf(L"\nThe corners must differ in both directions.");
  }
  const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  const AcGePoint3d c[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  for (int i = 0; i < 4; ++i) {
    auto* line = new AcDbLine(c[i], c[(i + 1) % 4]);
    AcDbObjectId id;
    if (!CGUtilDb::append(line, id)) {
      delete line;
      continue;
    }
    ids_.append(id);
  }
  return ids_.length() == 4 ? 1 : 0;
}

int CDrawRec::GetIdArr(AcArray<AcDbObjectId>& ids) const {
  ids = ids_;
  return ids_.isEmpty() ? 0 : 1;
}
