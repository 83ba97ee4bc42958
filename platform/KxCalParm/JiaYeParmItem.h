// One haunch of a beam at a column, as the beam's calculation record carries it: kind 1 a
// haunch on the beam's side, 0 at the column face; the haunch point on the beam; its length,
// height and width; the direction along the beam away from the column; the sideways unit
// vector (kind 1) or the column's direction (kind 0). Created zero-filled.
#pragma once
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"

struct JiaYeParmItem {
  int m_nKind = 0;
  AcGePoint3d m_ptJiaYe;
  double m_dLength = 0;
  double m_dHeight = 0;
  double m_dWidth = 0;
  AcGeVector3d m_vctAlong;
  AcGeVector3d m_vctSecond;
};
