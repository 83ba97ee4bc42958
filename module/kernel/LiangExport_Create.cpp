// The exported beam interface: creating beams, the two callbacks, the repeat checks, the wall
// remap after an upgrade and the beams of an entity.
#include <boost/shared_ptr.hpp>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/ArxDbgSelSet.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Database.h"
#include "arx/db/Resbuf.h"
#include "arx/ge/CircArc2d.h"
#include "kernel/LiangExport.h"
#include "kernel/LiangGroup.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangCreate.h"
#include "shell/MapA2BArray.h"

namespace {

// A new beam takes its component's elevation.
void followComponent(AcDbObjectId id) {
  // Starts from a default record instead of reading the beam's own, so this suits only a beam that
  // has just been made.
  CKXLiangEnt fresh;
  fresh.m_bFollowCom = 1;
  fresh.SetToLiang(id);
}

// The repeat check leaves out beams whose type value is exactly 1 or 3.
bool leftOutOfRepeat(AcDbObjectId id) {
  // Stays 0 when the beam cannot be read, so such an id is not left out by this test.
  int type = 0;
  CLiangExport::GetLiangType(id, type);
  // A comparison of the whole value, not a bit test: type 5 contains bit 1 but stays in the check.
  return type == 1 || type == 3;
}

}  // namespace

int CLiangExport::CreateLiang(int comId, AcGePoint3d p1, AcGePoint3d p2, const AcDbObjectIdArray& ids, AcDbObjectId& out) {
  // The overlap test gets a copy, so the caller's const list is not handed over for change.
  AcArray<AcDbObjectId> candidates = ids;
  if (CCompLogicLiang::Instance()->IsOverlapExisting(comId, CGeBorder(p1, p2, 0), candidates)) return 0;
  AcDbObjectId made;
  if (!CreateLineLiang(comId, p1, p2, made)) return 0;
  followComponent(made);
  // Assigned only after success; on either refusal out keeps the caller's value.
  out = made;
  return 1;
}

int CLiangExport::CreateLiang(int comId, AcGePoint3d p1, AcGePoint3d p2, double bulge, const AcDbObjectIdArray& ids,
                              AcDbObjectId& out) {
  AcArray<AcDbObjectId> candidates = ids;
  if (CCompLogicLiang::Instance()->IsOverlapExisting(comId, CGeBorder(p1, p2, bulge), candidates)) return 0;
  // A bulge of practically zero has no usable arc centre, so the straight form takes over; it
  // repeats the overlap test with bulge 0.
  if (kxcommon::CompareDbl(bulge, 0) == 0) return CreateLiang(comId, p1, p2, ids, out);
  // The centre of the arc the caller gave, from p1 to p2 with its bulge; a clockwise arc is the
  // counter-clockwise arc about the same centre from p2 to p1, which is how beams are made.
  const AcGeCircArc2d arc(AcGePoint2d(p1.x, p1.y), AcGePoint2d(p2.x, p2.y), bulge, false);
  const AcGePoint3d centre(arc.center().x, arc.center().y, 0);
  // Swapped only now, because the overlap test and the centre both need the ends in the order that
  // fits the caller's bulge.
  if (bulge < 0) std::swap(p1, p2);
  AcDbObjectId made;
  if (!CreateArcLiang(comId, p1, p2, centre, made)) return 0;
  followComponent(made);
  out = made;
  return 1;
}

int CLiangExport::LiangJdBz(const AcGePoint3d& p1, const AcGePoint3d& p2, AcArray<double>& angles, AcArray<AcGePoint3d>& points) {
  resbuf* filter = nullptr;
  CKxAcLiang::GetFilterForLiang(filter);
  KxFun::cad::ArxDbgSelSet set;
  set.crossingSelect(p1, p2, filter);
  // The filter list is owned here and is needed only for the selection, so it is released at once.
  acutRelRb(filter);
  AcArray<AcDbObjectId> ids;
  set.asArray(ids);
  CArray<CGeBorder> borders;
  for (const AcDbObjectId& id : ids) {
    CGeBorder b = CGeLineOpr::CreateBorder(id);
    // Ids that yield no border are dropped, so the crossing search sees only usable geometry.
    if (!b.IsNull()) borders.Add(b);
  }
  AcArray<AcGePoint3d> found;
  AcArray<AcGeVector3d> vectors;
  CGeLineOpr::GetBorderInsectPt(borders, found, vectors, 1, 0);
  // Runs from the back so that a removal does not shift entries still to be visited, and the first
  // of equal points is kept: for A, B, A the last entry matches the first and goes, leaving A, B.
  for (int i = found.length() - 1; i > 0; --i) {
    for (int j = 0; j < i; ++j)
      if (kxcommon::Compare(found[i], found[j])) {
        found.removeAt(i);
        // Points and vectors are paired by index, so both lose the same entry.
        vectors.removeAt(i);
        // Entry i is gone, so comparing it further would test a different point or run past the
        // end.
        break;
      }
  }
  points.append(found);
  // The reference vector -Z makes the angle count clockwise in plan: a beam along +X gives 3 pi/2,
  // not pi/2. One angle is added per point, in the same order; both arrays are added to, not
  // cleared.
  for (const AcGeVector3d& v : vectors) angles.append(v.angleTo(AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, -1)));
  return 0;
}

int CLiangExport::LiangDjbz(const AcGePoint3d& pt, double& angle) {
  resbuf* filter = acutBuildList(RTDXF0, L"KXDBLIANG", 0);
  KxFun::cad::ArxDbgSelSet set;
  set.allSelect(filter);
  acutRelRb(filter);
  AcArray<AcDbObjectId> ids;
  set.asArray(ids);
  for (const AcDbObjectId& id : ids) {
    const CGeBorder b = CGeLineOpr::CreateBorder(id);
    // The first hit in selection order decides, so where several beams pass the point the others
    // are not considered.
    if (b.IsNull() || !b.IsPtOn(pt, 1.0)) continue;
    AcGeVector3d tan = b.GetTanVct(pt);
    tan.normalize(AcGeContext::gTol);
    // Clockwise again through -Z, but measured to +X: a beam along +Y gives pi/2.
    angle = tan.angleTo(AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, -1));
    return 1;
  }
  return 0;
}

void CLiangExport::GetRepeated_Cmn(const AcDbObjectIdArray& ids, std::vector<YvPubFun::ErrorInfo>& errors) {
  using Ids = boost::shared_ptr<AcArray<AcDbObjectId>>;
  CMapA2BArray<AcDbObjectId, Ids> around;
  YvPubFun::GetObjIn(ids, around, -5.0);
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  AcArray<AcDbObjectId> visited;
  for (int i = 0; i < static_cast<int>(around.m_Array.GetSize()); ++i) {
    const AcDbObjectId a = around.GetKeyAt(i);
    Ids list = around.GetValueAt(i);
    const CGeBorder borderA = CGeLineOpr::CreateBorder(a);
    // Takes the beam out of its own neighbour list, so it is not compared with itself.
    if (list) list->remove(a);
    // Marked before any early exit. Together with the visited test below, this examines a pair
    // only from the beam that comes first.
    visited.append(a);
    if (leftOutOfRepeat(a) || !list) continue;
    double topA = 0, topAEnd = 0, botA = 0, botAEnd = 0;
    logic->GetDingBG(a, topA, topAEnd);
    logic->GetDiBG(a, botA, botAEnd);
    for (const AcDbObjectId& b : *list) {
      if (b == a || visited.contains(b) || leftOutOfRepeat(b)) continue;
      const CGeBorder borderB = CGeLineOpr::CreateBorder(b);
      if (!CGeLineOpr::IsParallel(borderB, borderA, 0.003, 10.0)) continue;
      double topB = 0, topBEnd = 0, botB = 0, botBEnd = 0;
      logic->GetDingBG(b, topB, topBEnd);
      logic->GetDiBG(b, botB, botBEnd);
      // The two height ranges must share at least 10. With A from 0 to 500, a beam B from 490 to
      // 900 is reported (490 <= 490 and 0 <= 890), while B from 495 is not, so beams merely
      // stacked on each other pass.
      if (botB <= topA - 10 && botA <= topB - 10) {
        YvPubFun::ErrorInfo e;
        e.ids.append(a);
        e.ids.append(b);
        e.text = L"构件重复";
        errors.push_back(e);
        // Ends the search for this beam only; a later beam can still report a pair of its own.
        break;
      }
    }
  }
}

void CLiangExport::GetRepeated_Liang(std::vector<YvPubFun::ErrorInfo>& errors) {
  AcArray<int> kinds;
  for (int k : {27, 29, 28, 31}) kinds.append(k);
  AcArray<AcDbObjectId> ids;
  YvPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), kinds, ids);
  if (!ids.isEmpty()) GetRepeated_Cmn(ids, errors);
}

void CLiangExport::GetRepeated_LianLiang(std::vector<YvPubFun::ErrorInfo>& errors) {
  AcArray<AcDbObjectId> ids;
  // The same number as CLianLiangOpBase::kKind; coupling beams are checked among themselves, apart
  // from the other beams.
  YvPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), 30, ids);
  if (!ids.isEmpty()) GetRepeated_Cmn(ids, errors);
}

int CLiangExport::UpgradeAttachWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& map) {
  AcArray<AcDbObjectId> ids;
  // Concealed beams keep their host wall in the same record, so they are remapped too.
  for (AcRxClass* cls : {CKxAcQuanLiang::desc(), CKxAcGuoLiang::desc(), CKxAcAnLiang::desc()}) YvPubFun::GetObjsOfKey(db, cls, ids);
  int ok = 1;
  for (const AcDbObjectId& id : ids) {
    CKXLiangEnt rec;
    rec.ReadXData(id);
    const int at = map.FindKey(rec.m_hQiang);
    // A wall that is not in the map keeps its handle, and this does not count as a failure.
    if (at < 0) continue;
    rec.m_hQiang = map.GetValueAt(at);
    // One failure settles the answer but not the loop, so the remaining beams are still remapped.
    if (!rec.UpdateXData(id)) ok = 0;
  }
  return ok;
}

int CLiangExport::GetLiang(AcDbObjectId id, AcDbObjectIdArray& out) {
  // A group's own id is refused; callers pass a member of the group.
  if (!KxFun::ent::IsObjectValid(id) || GroupFun::IsGroupId(id)) return 0;
  AcDbObjectId group;
  AcDbObjectIdArray members;
  // A beam without a group stands for itself.
  if (!CLiangGroup::Instance()->GetGroup(id, group, members)) members.append(id);
  AcDbObjectIdArray valid;
  // Drops members that are no longer valid before the operation is asked about them.
  KxFun::ent::GetObjectValid(members, valid);
  // The ordinary-beam operation decides what counts; when it is not registered, nothing is added.
  CGjOp* op = CRegistOpSingle::GetMe(CRegistOpSingle::eOpPTLiang);
  for (const AcDbObjectId& m : valid)
    if (op && op->IsOpEntity(m)) out.append(m);
  // out is added to, not cleared, so entries the caller already had also lead to the answer 1.
  return out.isEmpty() ? 0 : 1;
}
