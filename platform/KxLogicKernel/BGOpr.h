// The kernel's elevation operations on components. This stand-in answers for doors, windows
// and wall openings (their elevations come from KcPubFun::GetDWHBG); other objects are not
// covered and answer 0.
#pragma once
#include <boost/shared_ptr.hpp>

#include "KxLogicKernel/EntBG.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"

class BGOpr {
 public:
  // The object's bottom and top measured from the floor. mode 0 is the only reference the
  // callers use and the only one known: any other mode answers 0. 0 leaves both as they were.
  static int GetBG(AcDbObjectId id, double& bottom, double& top, int mode = 0);
  // The top alone, under the same rules.
  static int GetDingBG(AcDbObjectId id, double& top, int mode = 0);
  // A beam's top elevation at the plan point, linear along its centre line between its given end
  // elevations (bottoms given add the beam's height); the point counts at its projection, clamped
  // to the centre line. Answers 0, z untouched, for other objects and for a beam whose
  // elevations follow its component (mode 0 of the beam), whose ends the component decides.
  static int GetDingBGAtPoint(AcDbObjectId beam, const AcGePoint3d& pt, double& z, int mode = 0);
  // The beam's bottom elevation at the plan point: GetDingBGAtPoint less the beam's height,
  // under the same rules.
  static int GetDiBGAtPoint(AcDbObjectId beam, const AcGePoint3d& pt, double& z, int mode = 0);

  // The elevation record of a beam (its elevations as the calculation reads them), a wall, a
  // column or an opening (as the floor's elevation cache gives them, on the floor of its
  // component, else the current floor); empty for any other object (BGOpr_EntBG.cpp).
  static boost::shared_ptr<CEntBG> GetEntBG(AcDbObjectId id);
  // Whether the two elevation ranges meet: they overlap or lie less than tol apart (touching
  // counts). mode 0 is the only one known; any other answers false.
  static bool IsBGInsect(const CEntBG& a, const CEntBG& b, int mode, double tol);
};
