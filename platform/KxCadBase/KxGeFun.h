// Helpers on lists of points (sorting them along a direction is KxFun::ent::SortPoints).
#pragma once
#include "arx/AcArray.h"
#include "arx/ge/Point3d.h"

namespace KxGeFun {

// The index of the point nearest to pt (3D distance; the first of equally near ones); -1 for
// an empty list.
int GetClosestPoint(const AcArray<AcGePoint3d>& points, const AcGePoint3d& pt);

// The index of the first point of the list within tol of pt (3D distance); -1 when none is.
int FindPoint(const AcArray<AcGePoint3d>& points, const AcGePoint3d& pt, double tol);

}  // namespace KxGeFun
