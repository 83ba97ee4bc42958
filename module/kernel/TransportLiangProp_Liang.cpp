// The calculation record of a beam: elevations, floor, plan line, body path, section outline,
// section edge and bottom points, lintel bearing lengths, arch data and cantilever ends, then
// its haunch and joint-zone items.
#include <algorithm>
#include <cmath>
#include <memory>

#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxBaseClass/PropException.h"
#include "KxCadBase/Kx3DOpr.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxCalParm/LiangParm.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicKernel/BGDataReader.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/ComAct.h"
#include "KxLogicKernel/CreateEntityPubFun.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/KcPubFun.h"
#include "KxLogicKernel/KckjPubFun.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/ProjectFloorOpr.h"
#include "KxProjectDb/VectorEditLinkageBg.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Polyline.h"
#include "arx/ge/LineSeg3d.h"
#include "kernel/TransportLiangProp.h"
#include "mfc/Crt.h"
#include "shell/KXLiangEnt.h"

namespace {

bool isBottomReferenced(int type) { return type == 104 || type == 106 || type == 107 || type == 113; }
bool isFoundation(int type) { return type == 104 || type == 107 || type == 113; }

// What the builder reads of the beam entity, all while it is open.
struct BeamValues {
  int comId = -1;
  AcGePoint3d start, end;
  double bulge = 0, width = 0, leftWidth = 0, height = 0;
  int liangType = 0;
  int arcLiang = 0, banZS = 0, bjm = 0, gLiang = 0, mirror = 0, notHost = 0;
  double gongGao = 0;
  int ellipse = 0, lean = 0;
  AcGeVector3d top{0, 0, 1};
  AcDbDatabase* db = nullptr;
  // Ring beam serving as lintel; lintel and its bearing data.
  int asGL = 0, lintel = 0, gzType = 0;
  double gzDefault = 0, gzStart = 0, gzEnd = 0;
};

// The direction projected along (0, 0, 1) onto the plane through the origin normal to n.
AcGeVector3d projectAlongZ(const AcGeVector3d& v, const AcGeVector3d& n) {
  if (n.z == 0) return v;
  return AcGeVector3d(v.x, v.y, v.z - v.dotProduct(n) / n.z);
}

[[noreturn]] void refuse(const wchar_t* text) { throw new CPropException(CString(text), 0); }

CLiangParm* buildLiangParm(CTransportLiangProp& self, int floorId, AcDbObjectId id) {
  if (!KxFun::ent::IsObjectValid(id)) return nullptr;
  // The record is the caller's only once it is handed out: a refusal or a failure frees it.
  auto rec = std::make_unique<CLiangParm>();
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!beam) return nullptr;

  BeamValues v;
  v.comId = beam->GetComId();
  v.start = beam->GetBeginPoint();
  v.end = beam->GetEndPoint();
  v.bulge = beam->getBulgeAt(0);
  v.width = beam->GetWidth();
  v.leftWidth = beam->GetLeftWidth();
  v.height = beam->GetHeight();
  v.liangType = beam->GetLiangType();
  v.arcLiang = beam->IsArcLiang();
  v.banZS = beam->IsLiangBanZS();
  v.bjm = beam->IsBJM();
  v.gLiang = beam->IsGLiang();
  v.gongGao = beam->GetGongGao();
  v.mirror = beam->IsMirror();
  v.notHost = beam->IsNotHost();
  v.db = beam->database();
  const OdBGLine* bgLine = beam->GetBGData();
  v.ellipse = bgLine->IsEclipse();
  v.top = bgLine->GetVectorDing();
  v.lean = bgLine->IsLean();
  if (const CKxAcQuanLiang* ring = CKxAcQuanLiang::cast(beam.get())) v.asGL = ring->IsAsGL();
  if (const CKxAcGuoLiang* gl = CKxAcGuoLiang::cast(beam.get())) {
    v.lintel = 1;
    AcDbPolyline centre;
    gl->GetPolyCent(centre);
    if (centre.numVerts() >= 2) {
      centre.getPointAt(0, v.start);
      centre.getPointAt(1, v.end);
      centre.getBulgeAt(0, v.bulge);
    }
    v.gzType = gl->GetGZType();
    v.gzDefault = gl->GetGZ_Default();
    v.gzStart = gl->GetGZ_Start();
    v.gzEnd = gl->GetGZ_End();
  }

  // Curve kind.
  bool slopedArc = false;
  if (v.ellipse) {
    rec->m_nCurveKind = CLiangParm::kEllipse;
    rec->m_vctTop = v.top;
  } else if (beam->IsArc() && v.lean) {
    rec->m_nCurveKind = CLiangParm::kSlopedArc;
    slopedArc = true;
  }
  const int type = CYvComponentManager::Instance()->GetComType(v.comId);
  const bool bottomRef = isBottomReferenced(type);

  // Bearing lengths. A ring beam serving as lintel records them as a lintel does, on its own
  // line: the calculation adds them to the body once, so the line is not lengthened here too.
  if (type == 105 && v.asGL) {
    CString text;
    CComponentsContainer::GetComAttribute(v.comId, L"gzcd", text);
    const double gz = (text != L"" && text != L"0") ? _wtof(text) : 0.0;
    rec->GL_StartGZ = rec->GL_EndGZ = gz;
  }
  if (type == 106) {
    if (!v.lintel) refuse(L"强制转化过梁类型失败!");
    const int t = v.gzType;
    rec->GL_StartGZ = (t & CKxAcGuoLiang::GZ_START) ? ((t & CKxAcGuoLiang::GZ_DEFAULT) ? v.gzDefault : v.gzStart) : 0.0;
    rec->GL_EndGZ = (t & CKxAcGuoLiang::GZ_END) ? ((t & CKxAcGuoLiang::GZ_DEFAULT) ? v.gzDefault : v.gzEnd) : 0.0;
  }

  // Refusals come before any geometry: a beam without length has no direction to build from.
  if (kxcommon::Compare(v.start, v.end)) refuse(L"物体长度为0");
  if (kxcommon::CompareDbl(v.width, 0) == 0) refuse(L"物体宽度为0");
  if (type == 106) {
    CKXLiangEnt stored;
    stored.ReadXData(id);
    // Any door, window or wall opening carries a lintel; no opening type is left out.
    if (!ComAct::IsDWH(v.db, stored.m_hDWH, AcArray<int>()) && !KckjPubFun::IsLiangSub(id)) refuse(L"找不到对应的门窗洞");
  }

  const CGeBorder border(v.start, v.end, v.bulge);
  const AcGeVector3d vb = border.GetVectorBegin(), ve = border.GetVectorEnd();
  const AcGeVector3d left(-vb.y, vb.x, 0);

  CKXLiangEnt xl;
  xl.GetFromLiang(id);
  const double h = v.height;
  const bool arched = (v.liangType & CKxAcLiang::LT_GLIANG) != 0;
  const double rise = xl.m_dGongGao;

  // Elevations: F and G are the bottoms at start and end.
  double F = 0, G = 0;
  CBGDataReader reader;
  if (reader.Read(id)) {
    const CBGLineForCal& bg = reader.GetBG();
    F = bottomRef ? bg.GetStartDiBG() : bg.GetStartDingBG() - h;
    G = bottomRef ? bg.GetEndDiBG() : bg.GetEndDingBG() - h;
  }
  int beamFloor = -1000;
  CYvComponentManager::Instance()->GetFloorId(v.comId, beamFloor);
  // The arch's top lies the rise above its start (GetGLiangArc), which for a beam falling from
  // its start is above the lower end's level plus the rise: the bound follows the start.
  double low = std::min(F, G);
  double high = arched ? F + h + rise : std::max(F, G) + h;
  int c1 = 0, c2 = 0, c3 = 0;
  KcPubFun::GetKckjGDC(floorId, beamFloor, low, high, c1, c2, c3);
  const bool otherFloor = beamFloor != floorId;
  if (otherFloor) {
    low = std::min(F - c3, G - c3);
    high = arched ? F + h - c3 + rise : std::max(F - c3, G - c3) + h;
  }
  const double F0 = F, G0 = G;
  if (otherFloor) {
    F += c2 - c1;
    G += c2 - c1;
  }
  const AcGePoint3d S(v.start.x, v.start.y, bottomRef ? F : F + h);
  const AcGePoint3d E(v.end.x, v.end.y, bottomRef ? G : G + h);

  rec->SetBGHighMost(high);
  rec->SetBGLowMost(low);
  if (!otherFloor) {
    int floorHeight = 0;
    CProjectFloorOpr::GetFloorCg(floorId, floorHeight);
    rec->IsOutFloor = (low < 0 || high > floorHeight) ? 1 : 0;
  } else {
    rec->IsOutFloor = 1;
  }
  rec->ISHOST = v.notHost ? 0 : 1;
  rec->startpoint = S;
  rec->endpoint = E;
  rec->Bulge = v.bulge;
  rec->HasChangeJM = v.bjm;
  rec->JMWidth = v.width;
  rec->JMHeight = h;
  rec->needCalLiangBan = v.banZS;
  rec->m_bGLiang = v.gLiang;
  rec->m_dGongGao = v.gongGao;

  // Directions of the section at both ends, the plane of the body path and its bulge.
  AcGeVector3d dirS = vb, dirE = ve, N(0, 0, 1);
  double pathBulge = 0;
  bool straight = false;
  if (v.arcLiang) {
    pathBulge = v.bulge;
    if (v.ellipse) {
      N = v.top;
      dirS = projectAlongZ(dirS, v.top);
      dirE = projectAlongZ(dirE, v.top);
    } else if (slopedArc) {
      // A sloped arc rises along its plan arc, so no plane holds it; its path is the arc in the
      // plane through both ends and its middle (at the middle's elevation), which reaches both
      // ends. Tilting the plan arc's plane about its begin tangent would miss the end.
      const AcGePoint3d planMid = border.GetPointLCent();
      const AcGePoint3d M(planMid.x, planMid.y, (S.z + E.z) / 2);
      const AcGeVector3d chord = E - S;
      const double sagitta = (M - (S + chord / 2)).length();
      N = (M - S).crossProduct(chord).normal();
      pathBulge = 2 * sagitta / chord.length();
      if (N.z < 0) {
        N.negate();
        pathBulge = -pathBulge;
      }
      const double theta = 4 * std::atan(pathBulge);
      dirS = chord.normal();
      dirS.rotateBy(-theta / 2, N);
      dirE = chord.normal();
      dirE.rotateBy(theta / 2, N);
    } else {
      dirS = border.GetTanVct(AcGePoint3d(v.start.x, v.start.y, 0));
      dirE = border.GetTanVct(AcGePoint3d(v.end.x, v.end.y, 0));
    }
  } else if (arched && self.GetGLiangArc(S, E, rise, pathBulge, N, dirS)) {
    dirE = dirS;
    dirE.rotateBy(4 * std::atan(pathBulge), N);
  } else {
    // Straight; also an arched beam whose rise gives no arc, which is built as it lies.
    straight = true;
  }
  if (straight) {
    pathBulge = 0;
    dirS = dirE = E - S;
    N = AcGeVector3d(dirS.x, dirS.y, 0);
    N.rotateBy(M_PI / 2, AcGeVector3d::kZAxis);
  }
  rec->JMDir = dirS;
  rec->JMDirEnd = dirE;

  const AcGeVector3d pathNormal = N.z < 0 ? -N : N;
  rec->path = Kx3DOpr::CreatePolyline(S, E, pathBulge, pathNormal, 0);

  // Section outline at the start.
  CString vectorId;
  CComponentsContainer::GetComAttribute(v.comId, CComParmsSet_ParmName::YV_ParmType, CComParmsSet_ParmName::VectorID, vectorId);
  if (v.bjm || vectorId == L"10611" || vectorId == L"10511" || vectorId == L"11201") {
    rec->JMPath = self.GetRectSection(type, S, E, h, v.width, left, dirS);
  } else {
    AcGeVector3d up = dirS;
    up.rotateBy(M_PI / 2, -N);
    if (v.arcLiang) {
      if (v.ellipse || slopedArc) {
        up = left.crossProduct(dirS);
        if (up.z < 0) up.negate();
      } else {
        up = AcGeVector3d::kZAxis;
      }
    }
    up.normalize();
    AcGePoint3d origin = S;
    double topOffset = 0, bottomOffset = 0;
    CVectorEditLinkageBg::GetHeightInfo(v.comId, topOffset, bottomOffset);
    origin = bottomRef ? origin + up * bottomOffset : origin - up * topOffset;
    AcArray<CSectioninfo> sections;
    if (!CreateEntityPubFun::GetSectionPolyLine(v.comId, origin, dirS, up, sections) || sections.isEmpty()) return nullptr;
    AcArray<AcGePoint3d> pts = sections[0].vertices;
    AcArray<double> bulges = sections[0].bulges;
    if (v.mirror && !v.arcLiang) {
      // Mirrored in the plane through S with normal N: the outline's sense turns round.
      const AcGeVector3d n = N.normal();
      for (int i = 0; i < pts.length(); ++i) pts[i] = pts[i] - n * (2 * (pts[i] - S).dotProduct(n));
      for (int i = 0; i < bulges.length(); ++i) bulges[i] = -bulges[i];
    }
    rec->JMPath = Kx3DOpr::CreatePolyline(pts, bulges, dirS, 1);
  }
  if (!rec->JMPath) return nullptr;

  // Edge points of the section at the plan start, and the ends of its bottom.
  rec->JMLeftPoint = v.start + left * v.leftWidth;
  rec->JMRightPoint = v.start - left * (v.width - v.leftWidth);
  rec->m_ptLeftBottom = rec->JMLeftPoint;
  rec->m_ptRightBottom = rec->JMRightPoint;
  if (!YvPubFun::IsOwnJm(v.comId)) {
    AcGePoint3d p1, p2;
    const AcGeLineSeg3d line(rec->JMLeftPoint, rec->JMRightPoint);
    if (self.GetProfileEnds(rec->JMPath, left, line, p1, p2)) {
      rec->m_ptLeftBottom = p1;
      rec->m_ptRightBottom = p2;
    }
  }

  // Cantilevers. The free end's elevation comes from the beam's given elevations; a beam that
  // follows its component has the reader's elevations, which are level along it.
  int k = xl.m_nXTType;
  const CGeBorder kernelBorder = CGeLineOpr::CreateBorder(id);
  auto xtPoint = [&](const AcGePoint3d& from, double dist, AcGePoint3d& pt) {
    double param = 0;
    border.GetPtAtDist(from, dist, pt, param);
    if (!kernelBorder.IsPtOn(pt, 1.0)) return;
    const double t = std::clamp(param, 0.0, 1.0);
    double z = (isFoundation(type) ? F0 + (G0 - F0) * t : F0 + h + (G0 - F0) * t);
    if (isFoundation(type)) BGOpr::GetDiBGAtPoint(id, pt, z, 0);
    else BGOpr::GetDingBGAtPoint(id, pt, z, 0);
    pt.z = z - c3;
  };
  if (k & 1) {
    AcGePoint3d pt(0, 0, 0);
    if (xl.m_dXTStartHeight <= 0 || xl.m_dXTStartHeight > h) k &= ~1;
    else xtPoint(border.GetPointBegin(), xl.m_dXTStartLength, pt);
    rec->LeftXTpoint = pt;
    rec->LeftXTheight = xl.m_dXTStartHeight;
  }
  if (k & 2) {
    AcGePoint3d pt(0, 0, 0);
    if (xl.m_dXTEndHeight <= 0 || xl.m_dXTEndHeight > h) k &= ~2;
    else xtPoint(border.GetPointEnd(), -xl.m_dXTEndLength, pt);
    rec->RightXTpoint = pt;
    rec->RightXTheight = xl.m_dXTEndHeight;
  }
  rec->XTFS = k;

  self.GetXTEnds(id, rec->m_bStartXTOfKua, rec->m_bEndXTOfKua);
  self.FillJiaYeRecords(id, rec.get());
  self.FillJD_HighTQDRecords(id, rec.get());
  return rec.release();
}

}  // namespace

CLiangParm* CTransportLiangProp::CreateLiangParm(int floorId, AcDbObjectId id) {
  try {
    return buildLiangParm(*this, floorId, id);
  } catch (CPropException*) {
    throw;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  throw new CPropException(CString(L"梁GetComProp发生未知错误"), 0);
}
