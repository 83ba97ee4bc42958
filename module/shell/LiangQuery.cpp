// The beam queries: component, type bits, flags and directions of beams by id.
#include "shell/LiangQuery.h"

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/ge/Vector2d.h"

namespace {

using BeamRead = TKxAcDbOpenAcTion<CKxAcLiang>;

// Answers what ask gives of the open beam, or 0 when the id is no beam.
template <class Ask>
int askBeam(AcDbObjectId id, Ask ask) {
  BeamRead beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!beam) return 0;
  return ask(*beam) ? 1 : 0;
}

// 1 at the first beam of ids for which test holds; ids that are no beams are passed over.
template <class Test>
int anyBeam(const AcArray<AcDbObjectId>& ids, Test test) {
  for (const AcDbObjectId& id : ids)
    if (askBeam(id, test)) return 1;
  return 0;
}

bool isArch(const CKxAcLiang& b) { return (b.GetLiangType() & CKxAcLiang::LT_GLIANG) != 0; }

}  // namespace

int GetLiangComId(AcDbObjectId id, int& comId) {
  BeamRead beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!beam) return 0;
  comId = beam->GetComId();
  return 1;
}

int GetLiangComType(AcDbObjectId id, int& type) {
  int comId = -1;
  if (!GetLiangComId(id, comId)) return 0;
  type = CYvComponentManager::Instance()->GetComType(comId);
  return 1;
}

int IsArchLiangById(AcDbObjectId id) { return askBeam(id, isArch); }
int IsLZLiangById(AcDbObjectId id) { return askBeam(id, [](const CKxAcLiang& b) { return b.IsLZLiang() != 0; }); }
int IsRZLiangById(AcDbObjectId id) { return askBeam(id, [](const CKxAcLiang& b) { return b.IsRZLiang() != 0; }); }
int IsXLiangById(AcDbObjectId id) { return askBeam(id, [](const CKxAcLiang& b) { return b.IsXLiang() != 0; }); }
int IsLeanArcLiangById(AcDbObjectId id) {
  return askBeam(id, [](const CKxAcLiang& b) { return b.IsLean() && b.IsArc(); });
}

int HaveArchLiang(const AcArray<AcDbObjectId>& ids) { return anyBeam(ids, isArch); }
int HaveArcLiang(const AcArray<AcDbObjectId>& ids) {
  return anyBeam(ids, [](const CKxAcLiang& b) { return b.IsArcLiang() != 0; });
}
int HaveZLiang(const AcArray<AcDbObjectId>& ids) {
  return anyBeam(ids, [](const CKxAcLiang& b) {
    return (b.GetLiangType() & (CKxAcLiang::LT_LZ | CKxAcLiang::LT_RZ)) != 0;
  });
}

int AreLiangsParallel(const AcArray<AcDbObjectId>& ids) {
  if (ids.isEmpty()) return 0;
  // Equal-point 5.0 as the callers pass it; only the vector value 0.087 acts on unit directions.
  const AcGeTol tol(5.0, 0.087);
  AcGeVector2d first;
  for (int i = 0; i < ids.length(); ++i) {
    BeamRead beam(ids[i], AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) return 0;
    AcGePoint3d b = beam->GetBeginPoint(), e = beam->GetEndPoint();
    AcGeVector2d dir(e.x - b.x, e.y - b.y);
    if (i == 0) first = dir;
    else if (!dir.isParallelTo(first, tol)) return 0;
  }
  return 1;
}

int GetLiangLeftDir(AcDbObjectId id, AcGeVector3d& left, AcGePoint3d& centre) {
  CGeBorder border = CGeLineOpr::CreateBorder(id);
  if (border.IsNull()) return 0;
  left = border.GetLeftVector();
  centre = border.GetPointLCent();
  return 1;
}
