// The column entity.
#include "KxAcEntBase/KxAcPole.h"

#include <cmath>

ACRX_DEFINE_CREATABLE(CKxAcPole, CKxAcDotEnt, L"KXACPOLE")

CKxAcPole::CKxAcPole() = default;

CKxAcPole::CKxAcPole(const AcGePoint3d& insertPt, double b, double h, const AcGeVector3d& dir) {
  SetInsertPt(insertPt);
  SetDirection(dir);
  SetSize(b, h);
}

CKxAcPole::~CKxAcPole() = default;

int CKxAcPole::IsXZhu() const {
  // 1e-9 of a unit vector: a column drawn on the axes stays straight through filing.
  AcGeVector3d d = GetDirection();
  return std::fabs(d.y) > 1e-9 || d.x < 0 ? 1 : 0;
}
