// Joint-zone items of a beam's record: each zone of high-strength concrete as a stretch of the
// beam with its two end faces, two zones at one support merged into one stretch, a zone alone
// reaching back to the far face of its support; the points on the beam's bottom plane.
#include <cmath>
#include <memory>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxCadBase/KxPoly.h"
#include "KxCalParm/LiangParm.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Vector2d.h"
#include "kernel/TransportLiangProp.h"
#include "logic/CompLogicLiang.h"
#include "shell/ArrayUtil.h"
#include "shell/LiangQuery.h"

// Turns the high-strength joint zones a beam keeps into items of its calculation record.
// FillJD_HighTQDRecords drives the work: it takes the beam's line, height and slope once, then
// either merges a zone with a later one at the same support or treats it alone. Both routes cut
// the stretch in GetJD_HighTQDBorder and turn end faces in GetJD_HighTQDStartDir and
// GetJD_HighTQDEndDir, with zone sizes read through ZoneLength. The end points are projected onto
// the slope plane last, when the stretches are final.
double CTransportLiangProp::ZoneLength(const CString& text, double height) {
  // "h" stands for the beam height; a number written before it multiplies it ("0.5h").
  const std::wstring s = text.GetString();
  std::wstring expr;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == L'h' || s[i] == L'H') {
      size_t j = expr.find_last_not_of(L" \t");
      // The last non-blank character written so far decides whether h is a factor or begins a
      // term. With a height of 600, "0.5h" becomes 0.5*(600) and "h/2" becomes (600)/2.
      const bool product = j != std::wstring::npos && (std::iswdigit(expr[j]) || expr[j] == L'.' || expr[j] == L')');
      expr += product ? L"*(" : L"(";
      expr += kxcommon::CStr(height).GetString();
      expr += L")";
    } else {
      expr += s[i];
    }
  }
  bool ok = false;
  const double v = kxcommon::Calc(CString(expr.c_str()), &ok);
  // A text that cannot be calculated counts as length 0, which the end faces then treat as a zone
  // without a bottom length.
  return ok ? v : 0.0;
}

// The zones handed out belong to the caller, which has to delete them. If the beam cannot be
// opened the array stays as it was.
void CTransportLiangProp::GetLiangJD_HighTQD(AcDbObjectId id, AcArray<CJD_HighTQD*>& zones) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (beam) beam->GetJD_HighTQDReplaceH(zones);
}

// Returns the slope as a signed angle, positive when the beam rises from its start, and sets the
// plane of its bottom. The border must have a length, since the rise is divided by it; a rise of
// 300 over 6000 gives atan(0.05), about 2.86 degrees.
double CTransportLiangProp::GetLiangSlopePlane(AcDbObjectId id, const CGeBorder& border, double height, AcGePlane& plane) {
  double h1 = 0, h2 = 0;
  CCompLogicLiang::Instance()->GetBG(id, h1, h2);
  double angle = std::atan(std::fabs(h2 - h1) / border.GetLength());
  if (h1 > h2) angle = -angle;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  // For a beam along +x with its left at +y, a positive angle leans the normal towards -x, which
  // is square to a rising beam.
  normal.rotateBy(angle, -border.GetLeftVector());
  normal.normalize();
  AcGePoint3d origin = border.GetPointBegin();
  origin.z = h1;
  int type = 0;
  GetLiangComType(id, type);
  // GetBG answers bottoms for the bottom-referenced types, so their plane is the bottom already;
  // the others answer tops, and their plane comes down by the height.
  const bool bottomRef = type == 104 || type == 106 || type == 107 || type == 113;
  // The height is taken off along the tilted normal, not along z, so it is measured square to the
  // slope.
  if (!bottomRef) origin = origin - normal * height;
  plane = AcGePlane(origin, normal);
  return angle;
}

// The stretch runs from the mark point over the top and bottom lengths together. With a height of
// 600, lengths "0.5h" and "h" give 300 + 600 = 900 on a level beam. If no point lies at that
// distance, the result stays the whole border.
CGeBorder CTransportLiangProp::GetJD_HighTQDBorder(const CGeBorder& border, double angle, double height, const CJD_HighTQD& zone) {
  const AcGePoint3d m = border.GetClosestPoint(zone.GetMarkPt(), 1);
  // The lengths are measured along the slope while the border is a plan line, hence the cosine.
  double len = (ZoneLength(zone.GetTopLength(), height) + ZoneLength(zone.GetBottomLength(), height)) * std::cos(angle);
  if (!zone.IsSameDircWithLiang()) len = -len;
  CGeBorder b = border;
  AcGePoint3d far;
  double param = 0;
  if (border.GetPtAtDist(m, len, far, param)) {
    // The two points swap places for a zone running against the beam, so that the stretch keeps
    // the beam's sense and its begin point is the one nearer the beam's start.
    if (zone.IsSameDircWithLiang()) b.ResignInTrack(m, far);
    else b.ResignInTrack(far, m);
  }
  return b;
}

namespace {

// The slope of the zone's end face: atan(h / bottom length), a right angle for a zone without
// a bottom length (and level for a beam without height).
double faceAngle(double height, double bottom) { return bottom == 0 ? std::atan2(height, 0.0) : std::atan(height / bottom); }

}  // namespace

void CTransportLiangProp::GetJD_HighTQDStartDir(const CJD_HighTQD& zone, double height, double angle, const CGeBorder& border,
                                                JD_HighTQDParmItem& item) {
  const double bottom = ZoneLength(zone.GetBottomLength(), height);
  // The downward vector is turned about the beam's right-hand axis, so it points into the stretch.
  // On a level beam along +x, height 600 and bottom 600 give 45 degrees and (0.707, 0, -0.707);
  // without a bottom length it is 90 degrees and (1, 0, 0).
  const double beta = kxcommon::GetRationalAngle(faceAngle(height, bottom) + angle);
  const AcGeVector3d v = border.GetVectorBegin();
  item.m_vctStartDir = AcGeVector3d(0, 0, -1);
  item.m_vctStartDir.rotateBy(beta, AcGeVector3d(v.y, -v.x, 0));
}

void CTransportLiangProp::GetJD_HighTQDEndDir(const CJD_HighTQD& zone, double height, double angle, const CGeBorder& border,
                                              JD_HighTQDParmItem& item) {
  const double bottom = ZoneLength(zone.GetBottomLength(), height);
  // The mirror image of the start face, turned from the upward vector: the level 45 degree case
  // gives 135 degrees and (-0.707, 0, -0.707), again pointing into the stretch.
  const double beta = kxcommon::GetRationalAngle(M_PI - faceAngle(height, bottom) + angle);
  const AcGeVector3d v = border.GetVectorEnd();
  item.m_vctEndDir = AcGeVector3d(0, 0, 1);
  item.m_vctEndDir.rotateBy(beta, AcGeVector3d(v.y, -v.x, 0));
}

int CTransportLiangProp::MergeJD_HighTQDPair(const CGeBorder& border, double height, double angle, const CJD_HighTQD& a,
                                             const CJD_HighTQD& b, JD_HighTQDParmItem& item) {
  // Equal handles mean the same support. Otherwise 0 is returned with the item untouched, so the
  // caller can go on trying other zones with it.
  if (!(a.GetHandle() == b.GetHandle())) return 0;
  CGeBorder bA = GetJD_HighTQDBorder(border, angle, height, a);
  CGeBorder bB = GetJD_HighTQDBorder(border, angle, height, b);
  double pA = 0, pB = 0;
  border.GetParamAtPoint(bA.GetPointBegin(), pA);
  border.GetParamAtPoint(bB.GetPointEnd(), pB);
  // The order along the beam decides which zone gives the start face. If a begins at parameter 0.4
  // and b ends at 0.6, a leads and is lengthened to b's end; otherwise b leads and a closes the
  // stretch.
  if (pB > pA) {
    bA.Extend(0, bB.GetPointEnd());
    item.m_border = bA;
    GetJD_HighTQDStartDir(a, height, angle, CGeBorder(item.m_border), item);
    GetJD_HighTQDEndDir(b, height, angle, CGeBorder(item.m_border), item);
  } else {
    bB.Extend(0, bA.GetPointEnd());
    item.m_border = bB;
    GetJD_HighTQDStartDir(b, height, angle, CGeBorder(item.m_border), item);
    GetJD_HighTQDEndDir(a, height, angle, CGeBorder(item.m_border), item);
  }
  return 1;
}

void CTransportLiangProp::GetSingleJD_HighTQD(AcDbDatabase* db, const CGeBorder& border, double height, double angle,
                                              const CJD_HighTQD& zone, JD_HighTQDParmItem& item) {
  CGeBorder b = GetJD_HighTQDBorder(border, angle, height, zone);
  AcDbObjectId support;
  KxFun::cad::Handle2Id(db, zone.GetHandle(), support);
  AcDbPolyline outline;
  // A support without an outline leaves the zone's own stretch.
  if (!support.isNull() && YvPubFun::GetBound(support, outline)) {
    const AcGeVector3d t = border.GetTanVct(zone.GetMarkPt());
    constexpr double kOnTol = 1.0;
    AcGePoint3d far;
    if (zone.IsSameDircWithLiang()) {
      // The far face is looked for against the zone's own direction, behind the mark point, and
      // that end of the stretch is moved there.
      if (KxPoly::GetFarPoint(outline, AcGeVector2d(-t.x, -t.y), far)) b.Extend(1, b.GetClosestPoint(far, 1));
      // This has to follow the extension: when the support reaches past the beam's start, that
      // start now lies on the stretch, and the stretch is cut back to it.
      if (b.IsPtOn(border.GetPointBegin(), kOnTol)) b.Extend(1, border.GetPointBegin());
    } else {
      if (KxPoly::GetFarPoint(outline, AcGeVector2d(t.x, t.y), far)) b.Extend(0, b.GetClosestPoint(far, 1));
      if (b.IsPtOn(border.GetPointEnd(), kOnTol)) b.Extend(0, border.GetPointEnd());
    }
  }
  item.m_border = b;
  if (zone.IsSameDircWithLiang()) {
    AcGeVector3d t = border.GetTanVct(b.GetPointBegin()).normal();
    item.m_vctStartDir = t;
    // At the support the face is square to the slope, so no bottom length enters: the tangent is
    // only tilted by the beam's angle.
    item.m_vctStartDir.rotateBy(angle, AcGeVector3d(t.y, -t.x, 0));
    GetJD_HighTQDEndDir(zone, height, angle, b, item);
  } else {
    GetJD_HighTQDStartDir(zone, height, angle, b, item);
    AcGeVector3d t = -border.GetTanVct(b.GetPointEnd()).normal();
    item.m_vctEndDir = t;
    item.m_vctEndDir.rotateBy(angle, AcGeVector3d(t.y, -t.x, 0));
  }
}

void CTransportLiangProp::FillJD_HighTQDRecords(AcDbObjectId id, CLiangParm* rec) {
  AcArray<CJD_HighTQD*> zones;
  GetLiangJD_HighTQD(id, zones);
  if (zones.isEmpty()) return;
  const CGeBorder border = CGeLineOpr::CreateBorder(id);
  // A beam without length has no stretch to put a zone on.
  if (border.IsNull()) {
    DeleteAllAndClear(zones);
    return;
  }
  const double height = CCompLogicLiang::Instance()->GetHeight(id);
  AcGePlane plane;
  const double angle = GetLiangSlopePlane(id, border, height, plane);
  AcDbDatabase* db = KxFun::ent::GetDbFromId(id);

  for (int i = 0; i < zones.length(); ++i) {
    auto item = std::make_unique<JD_HighTQDParmItem>();
    bool merged = false;
    // A zone is merged with at most one partner, the first later one that matches. Removing an
    // entry behind i leaves zones[i] in place.
    for (int j = i + 1; j < zones.length(); ++j) {
      if (!MergeJD_HighTQDPair(border, height, angle, *zones[i], *zones[j], *item)) continue;
      delete zones[j];
      zones.removeAt(j);
      merged = true;
      break;
    }
    if (!merged) GetSingleJD_HighTQD(db, border, height, angle, *zones[i], *item);
    // From here the record holds the item; the zones themselves are still freed at the end.
    rec->m_arrJD_HighTQD.Add(item.release());
  }
  for (INT_PTR i = 0; i < rec->m_arrJD_HighTQD.GetSize(); ++i) {
    JD_HighTQDParmItem* it = rec->m_arrJD_HighTQD[i];
    // The projection is vertical, so the plan position is kept and only the elevation changes. It
    // always meets the plane, because a slope from atan stays below a right angle.
    it->m_ptStart = it->m_border.GetPointBegin().project(plane, AcGeVector3d::kZAxis);
    it->m_ptEnd = it->m_border.GetPointEnd().project(plane, AcGeVector3d::kZAxis);
  }
  DeleteAllAndClear(zones);
}
