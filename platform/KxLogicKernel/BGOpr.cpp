// The kernel's elevation operations on components.
#include "KxLogicKernel/BGOpr.h"

#include <algorithm>
#include <memory>

#include "KxAcEntBase/KxAcBan.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxLogicKernel/EntBG.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunBG.h"
#include "KxLogicKernel/KcPubFun.h"
#include "KxLogicKernel/LineEntBG.h"
#include "KxProjectDb/ProjectFloorOpr.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxBaseClass/KxCommon.h"
#include "KxProjectDb/ProjectGdtz.h"

// Reads the elevations of slabs, openings, beams and walls, and lets a beam follow a slab. GetBG
// tries the id as a slab through GetAreaEntBG, whose record it owns and frees, and then hands it
// to KcPubFun::GetDWHBG. The point queries build on each other, GetDiBGAtPoint taking the height
// off what GetDingBGAtPoint finds. GetLineEntBG settles both pairs for a beam or wall, and
// FollowBG is the one function here that opens an entity for write.
int BGOpr::GetBG(AcDbObjectId id, double& bottom, double& top, int mode) {
  if (mode != 0) return 0;
  if (std::unique_ptr<CEntBG> slab{GetAreaEntBG(id)}) {
    bottom = slab->GetLo();
    top = slab->GetHi();
    return 1;
  }
  return KcPubFun::GetDWHBG(id, bottom, top);
}

CEntBG* BGOpr::GetAreaEntBG(AcDbObjectId area) {
  CKxAcBan* slab = nullptr;
  // Opening through a CKxAcBan pointer fails for an object of another class; the null this gives
  // is what sends GetBG on to the openings.
  if (acdbOpenObject(slab, area, AcDb::kForRead) != Acad::eOk || !slab) return nullptr;
  const AcGePlane plane = slab->GetTopPlane();
  const double top = plane.pointOnPlane().z;
  auto* record = new CEntBG(top - slab->GetThickness(), top, plane);
  slab->close();
  return record;
}

int BGOpr::FollowBG(AcDbObjectId beam, int beamMode, AcDbObjectId area, int areaMode, const AcGePoint3d&, double) {
  if ((beamMode != 1 && beamMode != 2) || (areaMode != 1 && areaMode != 2)) return 0;
  CKxAcLiang* ent = nullptr;
  if (acdbOpenObject(ent, beam, AcDb::kForRead) != Acad::eOk || !ent) return 0;
  const AcGePoint3d start = ent->GetBeginPoint(), end = ent->GetEndPoint();
  const double height = ent->GetHeight();
  const int comId = ent->GetComId();
  // The read open must end here, because the database refuses to open an object for write while it
  // is still open for read.
  ent->close();
  double zs = 0, ze = 0;
  {
    CKxAcBan* slab = nullptr;
    // The slab is read before the beam is opened for write, so an area that is no slab leaves the
    // beam unchanged.
    if (acdbOpenObject(slab, area, AcDb::kForRead) != Acad::eOk || !slab) return 0;
    zs = areaMode == 2 ? slab->GetTopAt(start) : slab->GetBottomAt(start);
    ze = areaMode == 2 ? slab->GetTopAt(end) : slab->GetBottomAt(end);
    slab->close();
  }
  // The beam's tops and bottoms at its ends.
  const double topS = beamMode == 2 ? zs : zs + height, topE = beamMode == 2 ? ze : ze + height;
  // The rule only decides which pair is marked as given, not where the beam lies. With slab tops
  // 3000 and 3200, beamMode 2 and height 500, the tops become 3000 and 3200 and the bottoms 2500
  // and 2700 under either mark.
  int given = beamMode;
  double startParm = 0, endParm = 0;
  int ruleMode = 0;
  if (CProjectGdtz::GetBg(comId, ruleMode, startParm, endParm) && (ruleMode == 1 || ruleMode == 2)) given = ruleMode;
  if (acdbOpenObject(ent, beam, AcDb::kForWrite) != Acad::eOk || !ent) return 0;
  ent->SetDingbg(topS, topE);
  ent->SetDibg(topS - height, topE - height);
  ent->SetBGMode(given);
  ent->SetXLiang(kxcommon::CompareDbl(topS, topE) != 0 ? 1 : 0);
  ent->Invalidate();
  ent->close();
  return 1;
}

int BGOpr::GetDingBG(AcDbObjectId id, double& top, int mode) {
  double bottom = 0, t = 0;
  if (!GetBG(id, bottom, t, mode)) return 0;
  top = t;
  return 1;
}

int BGOpr::GetDingBGAtPoint(AcDbObjectId beam, const AcGePoint3d& pt, double& z, int mode) {
  if (mode != 0) return 0;
  CKxAcLiang* ent = nullptr;
  if (acdbOpenObject(ent, beam, AcDb::kForRead) != Acad::eOk || !ent) return 0;
  const int bgMode = ent->GetBGMode();
  double start = 0, end = 0;
  bool known = true;
  // The top bit is tested first, so a mode with both bits set is read from its tops.
  if (bgMode & 2) {
    start = ent->GetStartDingbg();
    end = ent->GetEndDingbg();
  } else if (bgMode & 1) {
    start = ent->GetStartDibg() + ent->GetHeight();
    end = ent->GetEndDibg() + ent->GetHeight();
  } else {
    known = false;
  }
  // Taken while the beam is still open, as ent must not be used after close.
  const CGeBorder border = ent->GetBorder();
  ent->close();
  if (!known) return 0;
  double t = 0;
  border.GetParamAtPoint(pt, t);
  // A point beyond an end takes that end's value. With tops 3000 and 3400, t 0.25 gives 3100, and
  // t 1.3 is cut to 1 and gives 3400.
  t = std::clamp(t, 0.0, 1.0);
  z = start + (end - start) * t;
  return 1;
}

// Each record returned is newly allocated and belongs to the caller. Its arguments run start top,
// end top, start bottom, end bottom.
CLineEntBG* BGOpr::GetLineEntBG(AcDbObjectId id) {
  TKxAcDbOpenAcTion<CKxAcOneLineEnt> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return nullptr;
  const int bgMode = ent->GetBGMode();
  const int comId = ent->GetComId();
  if (CKxAcLiang* beam = CKxAcLiang::cast(ent.get())) {
    const double h = beam->GetHeight();
    if (bgMode & 2)
      return new CLineEntBG(beam->GetStartDingbg(), beam->GetEndDingbg(), beam->GetStartDingbg() - h, beam->GetEndDingbg() - h);
    if (bgMode & 1)
      return new CLineEntBG(beam->GetStartDibg() + h, beam->GetEndDibg() + h, beam->GetStartDibg(), beam->GetEndDibg());
    int mode = 0;
    double bottom = 0, top = 0;
    // A lintel whose component puts it on top of its opening ("$qdkdbg") stands there.
    if (const CKxAcGuoLiang* lintel = CKxAcGuoLiang::cast(beam)) {
      CString dbg;
      double sill = 0, openingTop = 0;
      // Tested before the default so that the attribute overrides it. An opening top of 2100 and a
      // height of 200 give bottom 2100 and top 2300; if the opening cannot be read the answer is
      // null, not the default.
      if (CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Yv_ParmType, L"dbg", dbg) && dbg == L"$qdkdbg") {
        if (!KcPubFun::GetDWHBG(lintel->GetDWHHdlId(), sill, openingTop)) return nullptr;
        return new CLineEntBG(openingTop + h, openingTop + h, openingTop, openingTop);
      }
    }
    if (!KxFun::GetBGDefault(comId, mode, bottom, top)) return nullptr;
    // The default supplies only one side and the height gives the other: mode 1 with bottom 2400
    // and height 600 makes top 3000.
    if (mode == 1) top = bottom + h;
    else if (mode == 2) bottom = top - h;
    else return nullptr;
    return new CLineEntBG(top, top, bottom, bottom);
  }
  if (!CKxAcWall::cast(ent.get())) return nullptr;
  if (bgMode != 0)
    return new CLineEntBG(ent->GetStartDingbg(), ent->GetEndDingbg(), ent->GetStartDibg(), ent->GetEndDibg());
  int floor = -1, height = 0;
  // Both lookups must succeed, since the floor height serves as the wall's top at both ends.
  if (!CYvComponentManager::Instance()->GetFloorId(comId, floor) || !CProjectFloorOpr::GetFloorCg(floor, height)) return nullptr;
  return new CLineEntBG(height, height, 0, 0);
}

int BGOpr::GetDiBGAtPoint(AcDbObjectId beam, const AcGePoint3d& pt, double& z, int mode) {
  double top = 0;
  // The beam is closed again when this returns, so its height needs an open of its own below; z is
  // written only once both have succeeded.
  if (!GetDingBGAtPoint(beam, pt, top, mode)) return 0;
  double h = 0;
  {
    CKxAcLiang* ent = nullptr;
    if (acdbOpenObject(ent, beam, AcDb::kForRead) != Acad::eOk || !ent) return 0;
    h = ent->GetHeight();
    ent->close();
  }
  z = top - h;
  return 1;
}
