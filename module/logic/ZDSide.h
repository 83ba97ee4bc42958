// One end of a piece of a folded beam's chain, as the fold-point operations find it: which piece,
// how far from a picked point, which end (1 the border's begin in the records of GetZDianIndex,
// the beam's start in those of the run search; 0 the other end), the point and the elevation
// there. An empty record has index -1 and every other field 0.
#pragma once
#include "arx/ge/Point3d.h"
#include "mfc/CArray.h"

class CZDSide {
 public:
  CZDSide() = default;
  CZDSide(int index, double dist, int side, const AcGePoint3d& pt, double bg) : m_nIndex(index), m_dDist(dist), m_nSide(side), m_pt(pt), m_dBG(bg) {}

  int m_nIndex = -1;
  double m_dDist = 0;
  int m_nSide = 0;
  AcGePoint3d m_pt{0, 0, 0};
  double m_dBG = 0;
};

// Orders the records ascending by piece index, equal indices ascending by distance (a bubble
// sort: two records change places only when the later one comes strictly first, so equal records
// keep their order).
void SortZDSides(CArray<CZDSide, CZDSide>& sides);
