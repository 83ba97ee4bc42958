// Beams following a raft or a slab: foundation beams take the raft's top or bottom, a beam
// takes a slab's top or bottom and lies in the slab's plane.
#include <memory>

#include "KxArxBase/KxCls.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/ComAct.h"
#include "KxLogicKernel/EntBG.h"
#include "arx/doc/DocLock.h"
#include "logic/CompLogicLiang.h"

namespace {
// Elevation modes of FollowBG.
constexpr int kBottom = 1, kTop = 2;
// The raft's point list must outline an area.
constexpr int kRaftPoints = 3;
}  // namespace

void CCompLogicLiang::FollowFullBase(AcArray<AcDbObjectId> ids, AcDbObjectId raft, int followTop, int /*answer*/,
                                     AcArray<AcGePoint3d>& points) {
  KxCls::cad::CZoom zoom(raft, false);
  if (points.length() < kRaftPoints) return;
  const AcGePoint3d origin(0, 0, 0);
  for (int i = 0; i < ids.length(); ++i) {
    if (followTop) BGOpr::FollowBG(ids[i], kTop, raft, kTop, origin, 0.0);
    else BGOpr::FollowBG(ids[i], kBottom, raft, kBottom, origin, 0.0);
  }
}

int CCompLogicLiang::FollowSlabBG(AcDbObjectId beam, AcDbObjectId slab, int mode) {
  AcAxDocLock lock;
  if (!beam.isValid() || !slab.isValid()) return 0;
  const int beamMode = mode == kBottom ? kBottom : kTop, slabMode = mode == kTop ? kTop : kBottom;
  const int result = BGOpr::FollowBG(beam, beamMode, slab, slabMode, AcGePoint3d(0, 0, 0), 0.0);
  AcGeVector3d normal(0, 0, 1.0);
  if (std::unique_ptr<CEntBG> record{BGOpr::GetAreaEntBG(slab)}) {
    AcGePlane top;
    if (record->GetDingPlane(0, top)) normal = top.normal().normal();
  }
  if (!ComAct::IsLx(slab)) ComAct::SetLiangToEclipse(beam, normal);
  UpdateFromDb(beam, kUpdTextPos);
  return result;
}
