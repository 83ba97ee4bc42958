// The plain C types of the editor's interface: points as three doubles, entity and selection-set
// names as two integers, and the conversions between entity names and object ids.
#pragma once
#include "arx/Acad.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"

using ads_real = double;
using ads_point = ads_real[3];
using ads_pointp = ads_real*;
// An entity name holds the object's stub in [0] and its handle value in [1]; a selection-set
// name holds the set's serial number in [0] and kAdsSelectionSetTag in [1].
using ads_name = Adesk::Int64[2];
using ads_namep = Adesk::Int64*;

enum { X = 0, Y = 1, Z = 2 };

constexpr Adesk::Int64 kAdsSelectionSetTag = -0x5353;

inline void ads_point_set(const ads_point from, ads_point to) { to[X] = from[X]; to[Y] = from[Y]; to[Z] = from[Z]; }
inline void ads_name_set(const ads_name from, ads_name to) { to[0] = from[0]; to[1] = from[1]; }
inline void ads_name_clear(ads_name name) { name[0] = name[1] = 0; }
inline bool ads_name_nil(const ads_name name) { return name[0] == 0 && name[1] == 0; }
inline bool ads_name_equal(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

inline AcGePoint3d asPnt3d(const ads_point p) { return {p[X], p[Y], p[Z]}; }
inline double* asDblArray(AcGePoint3d& p) { return &p.x; }
inline const double* asDblArray(const AcGePoint3d& p) { return &p.x; }

// The entity name of an id (a null id gives the nil name).
Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id);
// The id of an entity name. A name with a handle part is checked against its database's handle
// table, so a stale or forged name answers eUnknownHandle instead of being trusted; the nil name
// answers eNullObjectId.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
