// The kernel's elevation operations on components. This stand-in answers for doors, windows
// and wall openings (their elevations come from KcPubFun::GetDWHBG), for slabs (their top
// plane and thickness), and with GetLineEntBG for walls and beams; other objects are not
// covered and answer 0.
#pragma once
#include <boost/shared_ptr.hpp>

#include "KxLogicKernel/EntBG.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"

#include <boost/shared_ptr.hpp>

class CEntBG;
class CLineEntBG;

class BGOpr {
 public:
  // The elevation record of a wall or a beam, null for other objects and when the elevations
  // cannot be read. A beam's given elevations (top or bottom, by its mode) and its height give
  // both pairs; a beam that follows its component takes the component's default elevation. A
  // wall keeps both pairs itself when it has given elevations; one that follows its component
  // stands on the floor (0) and reaches the height of its component's floor.
  static CLineEntBG* GetLineEntBG(AcDbObjectId id);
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

  // A beam's top (beamMode 2) or bottom (1) follows the area entity's top (areaMode 2) or bottom
  // (1) at each of the beam's ends: the beam gets explicit end elevations, given as its
  // component's elevation rule gives them (as tops or bottoms; by beamMode without a rule), and
  // the sloped flag when they differ. origin and the last value are not read. 1 when done; 0,
  // nothing changed, for a mode other than 1 or 2, an area that is no slab or a beam that does
  // not open for write.
  static int FollowBG(AcDbObjectId beam, int beamMode, AcDbObjectId area, int areaMode, const AcGePoint3d& origin, double reserved);
  // The elevation record of an area entity (a slab: bottom and top over its outline's first
  // point, and its top plane); the caller deletes it. Null for other objects.
  static CEntBG* GetAreaEntBG(AcDbObjectId area);
  // The beam's bottom elevation at the plan point: GetDingBGAtPoint less the beam's height,
  // under the same rules.
  static int GetDiBGAtPoint(AcDbObjectId beam, const AcGePoint3d& pt, double& z, int mode = 0);

  // The elevation record of an object: a slab or an opening as GetBG gives them; a beam (its
  // elevations as the calculation reads them), a wall or a column (as the floor's elevation
  // cache gives them, on the floor of its component, else the current floor); empty for any
  // other object (BGOpr_EntBG.cpp).
  static boost::shared_ptr<CEntBG> GetEntBG(AcDbObjectId id);
  // Whether the two elevation ranges meet: they overlap or lie less than tol apart (touching
  // counts). mode 0 is the only one known; any other answers false.
  static bool IsBGInsect(const CEntBG& a, const CEntBG& b, int mode, double tol);
};
