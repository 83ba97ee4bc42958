// One joint zone of high-strength concrete on a beam, as the beam's calculation record carries
// it: the directions of the zone's two end faces, its start and end point on the beam's slope
// plane, and its plan border along the beam. Created with zero fields and a null border.
#pragma once
#include "KxCadBase/GeBorder.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"

struct JD_HighTQDParmItem {
  AcGeVector3d m_vctStartDir;
  AcGePoint3d m_ptStart;
  AcGeVector3d m_vctEndDir;
  AcGePoint3d m_ptEnd;
  CGeBorder m_border;
};
