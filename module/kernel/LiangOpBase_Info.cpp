// What the kernel shows of a beam or asks of its shape: outline, clicked edge, tip and size.
#include "KxArxBase/ArxDbgSelSet.h"
#include "KxArxBase/KxFunCad.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxBaseClass/Parms.h"
#include "KxCadBase/GeBorder.h"
#include "KxCadBase/KxPoly.h"
#include "KxComponentsService/ComsService.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxYvGjDataService/GjParam.h"
#include "arx/db/Polyline.h"
#include "arx/db/Resbuf.h"
#include "kernel/LiangOpBase.h"
#include "logic/CompLogicLiang.h"

// Answers questions about a beam's shape and display. Outline and size text come straight from the
// beam logic. The clicked edge is found by a box selection, then a closer test of each hit against
// its centre line and outline, ending at the first match. The tip is built from the component's
// display parameters, with the elevation overwritten by this beam's own.
int CLiangOpBase::GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) {
  return CCompLogicLiang::Instance()->GetLiangOutline(id, pts, bulges);
}

int CLiangOpBase::GetSizeInfoImp(const AcDbObjectId& id, CString& text) { return CCompLogicLiang::Instance()->GetSizeInfo(id, text); }

int CLiangOpBase::GetClickEdgeImp(const AcGePoint3d& pick, AcDbObjectId& id, CGeBorder& border) {
  resbuf* filter = nullptr;
  // A virtual call, so a derived operation that overrides the filter picks among its own kind.
  GetSelFilter(filter);
  KxFun::cad::ArxDbgSelSet set;
  // A pick at (100, 50) gives the corners (90, 60) and (110, 40).
  set.crossingSelect(AcGePoint3d(pick.x - kClickBox, pick.y + kClickBox, 0.0), AcGePoint3d(pick.x + kClickBox, pick.y - kClickBox, 0.0), filter);
  acutRelRb(filter);
  AcArray<AcDbObjectId> ids;
  set.asArray(ids);
  for (int i = 0; i < ids.length(); ++i) {
    const CGeBorder centre = CGeLineOpr::CreateBorder(ids[i]);
    if (centre.IsNull()) continue;
    double param = 0;
    // The centre line is tried before the outline, so it wins when both lie under the pick.
    if (centre.GetParamAtPoint(pick, param) == 1) {
      border = centre;
      id = ids[i];
      return 1;
    }
    AcDbPolyline outline;
    if (!CGjOp::GetBoundary(ids[i], outline) || !KxFun::ent::GetParamAtPoint(outline, pick)) continue;
    // Segments 0 and 2 are the long sides; 1 and 3 the end caps, which name no edge of the beam.
    const int segment = KxPoly::GetPtIndex(outline, pick);
    if (segment != 0 && segment != 2) continue;
    AcGePoint2d a, b;
    outline.getPointAt(static_cast<unsigned>(segment), a);
    // Only 0 or 2 gets here, so the end vertex is 1 or 3 and needs no wrap to the first vertex.
    outline.getPointAt(static_cast<unsigned>(segment + 1), b);
    double bulge = 0;
    outline.getBulgeAt(static_cast<unsigned>(segment), bulge);
    border = CGeBorder(AcGePoint3d(a.x, a.y, 0.0), AcGePoint3d(b.x, b.y, 0.0), bulge, ids[i]);
    id = ids[i];
    return 1;
  }
  return 0;
}

int CLiangOpBase::GetTipInfoImp(const AcDbObjectId& id, CString&, CString& tip2, CString&, CString&) {
  int comId = -1;
  // Also the kind test: an id that is no beam ends here with tip2 untouched.
  if (!GetComId(id, comId)) return 0;
  const int type = CYvComponentManager::Instance()->GetComType(comId);
  int floor = -1000, base = 0, mode = 0;
  if (!CComsService::GetCurFloorBGInfo_ComType(type, floor, base, mode)) return 0;
  CParms parms;
  CComsService::GetGJDisAttParm(comId, parms);
  // The foundation and ground-frame beams keep their elevation in the joint elevation
  // parameter, the others in "dbg".
  const bool joint = type == 104 || type == 107 || type == 113;
  // Without this parameter the tip is still made, from the component's parameters as they stand.
  if (CParm* parm = parms.GetParm(joint ? GjParam::LiangParam::strJDBG : L"dbg")) {
    double start = 0, end = 0;
    CCompLogicLiang::Instance()->GetBG(id, start, end);
    // In mode 1 the floor's base is added: start 2.5 with base 3 shows 5.5.
    if (mode == 1) start += base;
    parm->SetParmValue(kxcommon::SimpleStr(start, 3));
  }
  tip2 = parms.GetParmsInfo(0);
  return 1;
}
