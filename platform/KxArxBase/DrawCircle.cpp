// Circle input into two temporary arcs.
#include "KxArxBase/DrawCircle.h"

#include <cmath>

#include "KxArxBase/GUtilDb.h"
#include "arx/db/Arc.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Editor.h"

int CDrawCircle::DoDrawCircle() {
  ids_.setLogicalLength(0);
  AcGePoint3d c;
  if (acedGetPoint(nullptr, centre_.c_str(), c) != RTNORM) return 0;
  double r = 0;
  acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_2D, nullptr);
  if (acedGetDist(&c, radius_.c_str(), r) != RTNORM) return 0;
  const AcGePoint3d centre(c.x, c.y, 0);
  for (double start : {0.0, M_PI}) {
    auto* arc = new AcDbArc(centre, r, start, start + M_PI);
    AcDbObjectId id;
    if (!CGUtilDb::append(arc, id)) {
      delete arc;
      continue;
    }
    ids_.append(id);
  }
  return ids_.length() == 2 ? 1 : 0;
}

int CDrawCircle::GetIdArr(AcArray<AcDbObjectId>& ids) const {
  ids = ids_;
  return ids_.isEmpty() ? 0 : 1;
}
