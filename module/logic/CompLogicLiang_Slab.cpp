// Beams following slabs.
#include <memory>

#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/ComAct.h"
#include "KxLogicKernel/EntBG.h"
#include "arx/doc/DocLock.h"
#include "arx/ge/Plane.h"
#include "logic/CompLogicLiang.h"

// Makes a beam follow a slab through the kernel, whose result it returns; an invalid id gives 0.
int CCompLogicLiang::FollowSlabBG(AcDbObjectId beam, AcDbObjectId slab, int mode) {
  AcAxDocLock lock;
  if (!beam.isValid() || !slab.isValid()) return 0;
  // Mode 1 yields the pair 1, 1; mode 2 yields 2, 2; other values yield 2, 1.
  const int m1 = mode == 1 ? 1 : 2;
  const int m2 = mode == 2 ? 2 : 1;
  const int result = BGOpr::FollowBG(beam, m1, slab, m2, AcGePoint3d::kOrigin, 0.0);
  AcGeVector3d normal(0, 0, 1.0);
  if (std::unique_ptr<CEntBG> bg{BGOpr::GetAreaEntBG(slab)}) {
    AcGePlane top;
    if (bg->GetDingPlane(0, top)) normal = top.normal().normal();
  }
  if (!ComAct::IsLx(slab)) ComAct::SetLiangToEclipse(beam, normal);
  // The text offset is computed from the beam's start elevation, so this comes after the follow.
  UpdateFromDb(beam, kUpdTextPos);
  return result;
}
