// The beam logic's elevations: reading a beam's reference, top and bottom elevations, a
// component's defaults, and writing explicit elevations that make a beam sloped or level.
#include <algorithm>
#include <cmath>
#include <vector>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcKcEntContainer.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunBG.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxBaseClass/KxCommon.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/KcPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/ProjectFloorOpr.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxYvGjDataService/GjParam.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Bulge.h"
#include "logic/BatchAnswers.h"
#include "logic/CompLogicLiang.h"
#include "mfc/Crt.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangQuery.h"

namespace {

// For these types the reference elevation is the beam's bottom, for the others its top. GetDingBG
// relies on this to decide whether the height must be added; a bottom-referenced type missing here
// would report its bottom as its top.
bool isBottomReferenced(int type) { return type == 104 || type == 106 || type == 107 || type == 113; }
// Type 106 also refers to its bottom but takes its elevation from another attribute, so GetBG
// handles it apart from these.
bool isFoundationType(int type) { return type == 104 || type == 107 || type == 113; }

// A component attribute of the general parameter type read as a decimal number.
bool readNumberAttribute(int comId, const wchar_t* name, double& value) {
  CString text;
  // On failure value keeps what the caller had in it. Text that is present but not a number counts
  // as a success with 0, which is what _wtof yields for it.
  if (!BatchAnswers::GetComAttribute(comId, CComParmsSet_ParmName::Yv_ParmType, name, text)) return false;
  value = _wtof(text);
  return true;
}

}  // namespace

int CCompLogicLiang::GetBG(AcDbObjectId id, double& start, double& end) {
  int comId = -1;
  if (!GetLiangComId(id, comId)) return 0;
  return GetBG(id, comId, start, end);
}

int CCompLogicLiang::GetBG(AcDbObjectId id, int comId, double& start, double& end) {
  CKXLiangEnt rec;
  rec.GetFromLiang(id);
  return GetBG(rec, id, comId, start, end);
}

// The other overloads end here. Explicit elevations in the record win whatever the component type;
// otherwise the type picks the attribute to read. The result is the reference elevation, bottom or
// top by type, so a caller that needs a definite face uses GetDingBG or GetDiBG. A caller that
// already has the entity open passes it as held, and the opening lookup then reads from that
// object instead of opening it by id.
int CCompLogicLiang::GetBG(const CKXLiangEnt& rec, AcDbObjectId id, int comId, double& start, double& end, const AcDbObject* held) {
  const int type = CYvComponentManager::Instance()->GetComType(comId);
  if (rec.m_bFollowCom == 0) {
    start = rec.m_dStartBG;
    end = rec.m_dEndBG;
    return 1;
  }

  double value = 0;
  if (isFoundationType(type)) {
    int floor = -1000;
    double floorBG = 0;
    if (!CYvComponentManager::Instance()->GetFloorId(comId, floor) || !CProjectFloorOpr::GetFloorLDMBG(floor, floorBG) ||
        !readNumberAttribute(comId, GjParam::LiangParam::strJDBG, value))
      return 0;
    // The result is relative to the component's floor: an attribute of -1500 with the floor at
    // -3000 gives 1500.
    start = end = value - floorBG;
    return 1;
  }
  if (type == 106) {
    CString text;
    // An unreadable attribute gives no elevation at all: answering 0 as a success would put
    // the lintel on the floor without anyone noticing.
    if (!BatchAnswers::GetComAttribute(comId, CComParmsSet_ParmName::Yv_ParmType, GjParam::LiangParam::strDbg, text))
      return 0;
    if (text == L"$qdkdbg") {
      double top = 0;
      int found = 0;
      if (held) {
        CKXLiangEnt stored;
        stored.ReadXData(*held);
        found = GetOpeningTopBG(id, held->database(), stored, top);
      } else {
        found = GetOpeningTopBG(id, top);
      }
      // A failed lookup still sets both ends to 0, so the return value is what tells it from a
      // real elevation of 0.
      start = end = found ? top : 0;
      return found;
    }
    start = end = _wtof(text);
    return 1;
  }
  if (!readNumberAttribute(comId, CComParmsSet_ParmName::Topbg, value)) return 0;
  start = end = value;
  return 1;
}

void CCompLogicLiang::GetDingBG(AcDbObjectId id, double& start, double& end) {
  GetBG(id, start, end);
  int type = 0;
  GetLiangComType(id, type);
  // Explicit elevations are kept in the type's own reference, so the height is added to them as
  // well: a lintel at 2100 with height 180 has its top at 2280.
  if (!isBottomReferenced(type)) return;
  const double h = GetHeight(id);
  start += h;
  end += h;
}

void CCompLogicLiang::GetDiBG(AcDbObjectId id, double& start, double& end) {
  double topStart = 0, topEnd = 0;
  GetDingBG(id, topStart, topEnd);
  const double h = GetHeight(id);
  start = topStart - h;
  end = topEnd - h;
}

void CCompLogicLiang::GetDiBGEx(AcDbObjectId id, double& start, double& end, int&) { GetDiBG(id, start, end); }

int CCompLogicLiang::GetDefaultBG(int comId, double& bottom, double& top) {
  int mode = 0;
  // mode tells which face the component fixes, 1 the bottom and 2 the top, and the other face
  // follows from the height: top 3000 with height 500 gives bottom 2500.
  if (!KxFun::GetBGDefault(comId, mode, bottom, top)) return 0;
  const double h = GetComHeight(comId);
  if (mode == 1) {
    top = bottom + h;
    return 1;
  }
  if (mode == 2) {
    bottom = top - h;
    return 1;
  }
  return 0;
}

int CCompLogicLiang::SetBG(AcDbObjectId id, double& start, double& end) {
  if (kxcommon::CompareDbl(start, end) != 0) ApplyXLiangBG(id, start, end);
  else SetLevelBG(id, 0, start);
  TKxAcDbOpenAcTion<CKxAcOneLineEnt> ent(id, AcDb::kForWrite, "", 0);
  if (ent) ent->GetBGData()->SetEclipse(0);
  return 1;
}

int CCompLogicLiang::SetLevelBG(AcDbObjectId id, int follow, double z) {
  CKXLiangEnt rec;
  rec.GetFromLiang(id);
  rec.m_bFollowCom = follow;
  // While follow is nonzero GetBG reads the component and ignores z, though z is stored all the
  // same.
  rec.m_dStartBG = rec.m_dEndBG = z;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) return 0;
    if (follow != 0) beam->SetLiangType(beam->GetLiangType() & ~CKxAcLiang::LT_XLIANG);
    // A level beam is not sloped: leaving the flag would make the beam's own queries disagree
    // with its elevations.
    beam->SetXLiang(0);
  }
  rec.SetToLiang(id);
  return 1;
}

void CCompLogicLiang::ApplyXLiangBG(AcDbObjectId& id, double start, double end) {
  {
    CKxAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    if (action.OpenEntity(id, AcDb::kForWrite, ent, __FILE__, __LINE__) == Acad::eOk)
      if (CKxAcLiang* beam = CKxAcLiang::cast(ent)) beam->SetXLiang(1);
  }
  CKXLiangEnt rec;
  rec.GetFromLiang(id);
  // Without this GetBG would go on reading the component and ignore the two values set below.
  rec.m_bFollowCom = 0;
  rec.m_dStartBG = start;
  rec.m_dEndBG = end;
  rec.SetToLiang(id);
  // A sloped beam is an edit of what the project database says of it: its size and name are
  // refreshed from the component (flags 3).
  UpdateFromDb(id, 3, 0);
}

int CCompLogicLiang::GetOpeningTopBG(AcDbObjectId id, double& top) {
  AcDbDatabase* db = nullptr;
  {
    TKxAcDbOpenAcTion<CKxAcGuoLiang> lintel(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!lintel) return 0;
    db = lintel->database();
  }
  CKXLiangEnt rec;
  rec.ReadXData(id);
  return GetOpeningTopBG(id, db, rec, top);
}

// The opening named by the record's handle decides as long as it exists, even when its top cannot
// be read. Otherwise the first opening in the container that is parallel to the lintel and crossed
// by its line supplies the top; when none fits, top stays untouched.
int CCompLogicLiang::GetOpeningTopBG(AcDbObjectId id, AcDbDatabase* db, const CKXLiangEnt& rec, double& top) {
  AcDbObjectId stored;
  if (KxFun::cad::Handle2Id(db, rec.m_hDWH, stored) && KxFun::ent::IsObjectValid(stored))
    return BGOpr::GetDingBG(stored, top, 0) ? 1 : 0;

  const AcDbObjectId containerId = KcPubFun::GetCurDWGKcContainer();
  if (containerId.isNull()) return 0;
  AcArray<AcDbObjectId> openings;
  CGeBorder border;
  {
    TKxAcDbOpenAcTion<CKxAcKcEntContainer> container(containerId, AcDb::kForRead, __FILE__, __LINE__);
    if (!container) return 0;
    border = CGeLineOpr::CreateBorder(id);
    container->GetAll(openings);
  }
  if (border.IsNull()) return 0;
  // About five degrees: an opening turned further than that belongs to another wall.
  constexpr double kParallelTol = 0.087;
  // Crossings closer than this are one: the outline's corners and a centre line grazing them.
  constexpr double kCrossTol = 1.0;
  for (const AcDbObjectId& openingId : openings) {
    AcDbPolyline outline;
    {
      TKxAcDbOpenAcTion<CKxAcDwhEnt> dwh(openingId, AcDb::kForRead, __FILE__, __LINE__);
      if (!dwh) continue;
      if (!CGeLineOpr::IsParallelByPts(dwh->GetBeginPoint(), dwh->GetEndPoint(), border.GetPointBegin(), border.GetPointEnd(),
                            kParallelTol))
        continue;
      if (!dwh->GetBound(outline)) continue;
    }
    AcArray<AcGePoint3d> crossings;
    // A lintel that reaches past the opening on both sides enters and leaves its outline: running
    // from 0 to 1500 over an opening from 250 to 1250, it crosses at 250 and 1250. A single
    // crossing means that the line ends inside, so the opening is passed over.
    if (border.IntersectWith(outline, crossings, kCrossTol) != 2) continue;
    double bottom = 0, openingTop = 0;
    KcPubFun::GetDWHBG(openingId, bottom, openingTop);
    top = openingTop;
    return 1;
  }
  return 0;
}
