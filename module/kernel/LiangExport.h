// The interface through which sibling modules query and change beams: static functions, a
// process-wide object, and two callbacks registered with the kernel's callback registry.
#pragma once
#include "arx/AcArray.h"
#include "arx/ge/Point3d.h"

class CLiangExport {
 public:
  static CLiangExport* Instance();
  static void Release();
  static bool Exists();
  virtual ~CLiangExport() = default;

  // Registers the two callbacks; the result of the second registration, or 0 on an exception.
  static int Register();
  // Removes them; 1, or 0 on an exception.
  static int UnRegister();

  // The beams the segment p1-p2 crosses, with their directions and the crossing points.
  static int LiangJdBz(const AcGePoint3d& p1, const AcGePoint3d& p2, AcArray<double>& angles, AcArray<AcGePoint3d>& pts);
  // The direction of the beam through pt.
  static int LiangDjbz(const AcGePoint3d& pt, double& angle);

 private:
  CLiangExport() = default;
};
