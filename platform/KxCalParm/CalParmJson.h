// The calculation records as keyed JSON, for a reader of the quantities a drawing yields.
// Numbers are rounded to three decimals (script::formatNumber), points and vectors are [x, y, z],
// polylines {"closed", "normal", "vertices": [[x, y, z, bulge], ...]} in world coordinates, a
// border {"begin", "end", "bulge"}; see platform/README.md for the keys of each record.
#pragma once
#include <nlohmann/json.hpp>

#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"

class AcDbPolyline;
class CGeBorder;
class CKxEntParm;

namespace calparm {

nlohmann::json Number(double v);
nlohmann::json Point(const AcGePoint3d& p);
nlohmann::json Vector(const AcGeVector3d& v);
// null for a null polyline.
nlohmann::json Polyline(const AcDbPolyline* pl);
nlohmann::json Border(const CGeBorder& b);
// The record with its "kind"; null for a null record.
nlohmann::json Record(const CKxEntParm* rec);

}  // namespace calparm
