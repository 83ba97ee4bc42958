// A wall (component types 302-309): a one-line entity whose kind, and so its plan style, comes
// from its component's type: concrete 302, 303, 306, 308; brick or other masonry 304, 305, 307, 309.
#pragma once
#include "KxAcEntBase/KxAcOneLineEnt.h"

class CKxAcWall : public CKxAcOneLineEnt {
  ACRX_DECLARE_MEMBERS(CKxAcWall)
 public:
  CKxAcWall();
  CKxAcWall(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0);
  ~CKxAcWall() override;

  bool AcceptsComType(int type) const override { return IsWallType(type); }
  static bool IsWallType(int type) { return type >= 302 && type <= 309; }
  static bool IsConcreteType(int type) { return type == 302 || type == 303 || type == 306 || type == 308; }
  // "wall-concrete", "wall-brick", or "wall" when the project does not know the component.
  std::string DrawStyle() const override;
};
