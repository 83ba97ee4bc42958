// Beam creation from drawn geometry, and the conversion of picked curves into temporary lines and
// arcs.
#include "shell/LiangCreate.h"

#include "KxArxBase/GUtilDb.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLianLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunGeo.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxArxBase/KxLayer.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KXGeoOpr.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxCadBase/KxPoly.h"
#include "KxComponentsService/ComsService.h"
#include "KxLogicDataOpr/KxConfig.h"
#include "KxProjectDb/AccessProject_LayerInfoTable.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Arc.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Circle.h"
#include "arx/db/Curve.h"
#include "arx/db/Database.h"
#include "arx/db/Ellipse.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Bulge.h"
#include "arx/ge/Tol.h"
#include "logic/BatchAnswers.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"

namespace {

bool isFinite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Appends a new curve of the conversions and adds its id to out; a curve that cannot be
// appended is deleted and adds nothing.
void appendPiece(AcDbEntity* piece, AcArray<AcDbObjectId>& out) {
  AcDbObjectId id;
  if (!CGUtilDb::append(piece, id)) {
    delete piece;
    return;
  }
  out.append(id);
}

// A new curve on the current layer, where the conversions put their pieces.
template <class T>
T* onCurrentLayer(T* curve) {
  curve->setLayer(YvPubCls::GetCurLayer().GetString());
  return curve;
}

// The section the update's size step will give a new beam, set on it before it is appended: a
// plain beam's from its component; a ring beam laid along walls or a concealed beam rests on the
// wall the update's attach step would find (the first candidate along its middle, as it has no
// stored wall yet), given back in wall, and takes that wall's width when its section is a
// wall-width one. Without a wall, or for a lintel (whose ends the update moves onto its
// opening), the beam stays as it is and the update sizes it.
void presetSection(CKxAcLiang& liang, int comId, int comType, AcDbObjectId& wall) {
  double width = liang.GetWidth(), height = liang.GetHeight(), left = liang.GetLeftWidth();
  if (liang.isA() == CKxAcLiang::desc()) {
    if (!CCompLogicLiang::GetOwnSection(comId, width, height, left)) return;
  } else if (comType == 105 || comType == 112) {
    if (liang.IsBJM()) return;
    CString vectorId;
    // Only a ring beam laid along walls has a wall; one drawn freely sizes from its component.
    const bool onWall = comType == 112 ||
                        (BatchAnswers::GetComAttribute(comId, L"VectorID_Gj", vectorId) && vectorId == L"10511");
    int wallComId = -1;
    if (onWall) {
      wall = CCompLogicLiang::Instance()->FindAttachQiang(acdbHostApplicationServices()->workingDatabase(),
                                                          liang.GetBorder());
      if (wall.isNull() || !YvPubFun::GetComIdFromObjId(wall, wallComId)) return;
    }
    if (!CCompLogicLiang::GetOwnSection(comId, width, height, left)) {
      if (wallComId == -1) return;
      CCompLogicLiang::GetWallSection(comId, wallComId, width, height, left);
    }
  } else {
    return;
  }
  liang.setWidth(width);
  liang.SetHeight(height);
  if (liang.IsMirror() && !liang.IsArcLiang()) left = width - left;
  liang.SetLeftWidth(left);
}

// Every new beam ends here with the beam logic's update from the project database, flags 15
// (attached wall or opening, size, name, text position); what that update answers never turns
// a created beam into a failure. The logic's update step is called from this one place. A beam
// whose wall was found before it was appended gets that wall in its record, which is what the
// attach step would write, and the update goes on without searching again.
void UpdateNewLiangFromDb(AcDbObjectId id, AcDbObjectId wall) {
  int flags = 15;
  if (!wall.isNull()) {
    CKXLiangEnt record;
    record.ReadXData(id);
    KxFun::cad::Id2Handle(wall, record.m_hQiang);
    if (record.WriteXData(id)) flags &= ~CCompLogicLiang::kUpdAttach;
  }
  CCompLogicLiang::Instance()->UpdateFromDb(id, flags, 0);
}

// Steps shared by both creation paths: checks, construction, component, layer, the section
// (what prepare gives the beam when it is given), append. The new beam is closed on success.
int buildLiang(int comId, const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, AcDbObjectId& id,
               AcDbObjectId& wall, const std::function<void(CKxAcLiang&)>& prepare = nullptr) {
  YvPubCls::GjLayerParam_T layer;
  if (!CComsService::GetGjLayerParamByComId(comId, layer, -1000)) return 0;
  int type = CYvComponentManager::Instance()->GetComType(comId);
  // A NaN distance or bulge must not slip through a "less than" test.
  if (!isFinite(begin) || !isFinite(end) || !std::isfinite(bulge) || !(begin.distanceTo(end) >= kMinLiangLength))
    return 0;
  CKxAcLiang* liang = NewLiangOfComType(type, begin, end, bulge);
  if (!liang) return 0;
  if (!liang->SetComId(comId)) {
    delete liang;
    return 0;
  }
  KxLayer::SetLayer(liang, layer.m_strLayerName.GetString(), layer.m_color.colorIndex());
  // The beam takes its final section before it goes into the drawing, so that it enters the
  // spatial index with its final box; the size step after finds it so and changes nothing. A
  // beam that stands for another takes that one's section from prepare instead; its wall, if it
  // rests on one, is then found by the update's attach step.
  if (prepare) prepare(*liang);
  else presetSection(*liang, comId, type, wall);
  AcDbObjectId newId;
  if (!CGUtilDb::append(liang, newId)) {
    delete liang;
    return 0;
  }
  id = newId;
  return 1;
}

// The bulge of the counter-clockwise sweep from begin to end about the centre.
double ccwBulge(const AcGePoint3d& begin, const AcGePoint3d& end, const AcGePoint3d& centre) {
  AcGeVector3d toEnd = end - centre, toBegin = begin - centre;
  // The angle from toEnd to toBegin about (0,0,-1) is the counter-clockwise sweep from begin to
  // end seen from +Z.
  double angle = std::atan2(toEnd.y, toEnd.x) - std::atan2(toBegin.y, toBegin.x);
  return std::tan(kxcommon::GetRationalAngle(angle) / 4);
}

// No arc has its centre on one of its ends: the sense of the sweep would be arbitrary.
bool centreOnEnd(const AcGePoint3d& begin, const AcGePoint3d& end, const AcGePoint3d& centre) {
  auto planDist = [](const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); };
  return planDist(begin, centre) < kxcommon::kDblTol || planDist(end, centre) < kxcommon::kDblTol;
}

void eraseNew(AcDbObjectId id) {
  TKxAcDbOpenAcTion<AcDbEntity> ent(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (ent) ent->erase();
}

// Stores the opening on a new beam and, for a lintel, checks that the link to it was made.
int linkOpening(AcDbObjectId liangId, AcDbObjectId opening) {
  AcDbHandle handle;
  if (!opening.isNull()) handle = opening.handle();
  CKXLiangEnt record;
  record.ReadXData(liangId);  // a new beam has none: the record keeps its defaults
  record.m_hDWH = handle;
  int written = record.WriteXData(liangId);
  if (opening.isNull()) return 1;
  if (!written) return 0;
  TKxAcDbOpenAcTion<AcDbEntity> ent(liangId, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return 0;
  if (CKxAcGuoLiang* lintel = CKxAcGuoLiang::cast(ent.get())) return lintel->GetDWHHdlId() == opening ? 1 : 0;
  return 1;
}

// A copy of a line or arc on the temporary layer.
void appendCopy(const AcDbEntity* source, AcArray<AcDbObjectId>& out) {
  AcRxObject* cloned = source->clone();
  auto* copy = AcDbEntity::cast(cloned);
  if (!copy) {
    delete cloned;
    return;
  }
  copy->setLayer(kTempLayerName);
  appendPiece(copy, out);
}

}  // namespace

CKxAcLiang* NewLiangOfComType(int comType, const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
  switch (comType) {
    case 101: case 102: case 104: case 107: case 108: case 113:
      return new CKxAcLiang(begin, end, bulge);
    case 105:
      return new CKxAcQuanLiang(begin, end, bulge);
    case 106:
      return new CKxAcGuoLiang(begin, end, bulge);
    case 111:
      return new CKxAcLianLiang(begin, end, bulge);
    case 112:
      return new CKxAcAnLiang(begin, end, bulge);
    default:
      return nullptr;
  }
}

int CreateLiangEnt(int comId, const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, AcDbObjectId& id) {
  return CreateLiangEnt(comId, begin, end, bulge, nullptr, id);
}

int CreateLiangEnt(int comId, const AcGePoint3d& begin, const AcGePoint3d& end, double bulge,
                   const std::function<void(CKxAcLiang&)>& prepare, AcDbObjectId& id) {
  AcDbObjectId newId, wall;
  if (!buildLiang(comId, begin, end, bulge, newId, wall, prepare)) return 0;
  id = newId;
  UpdateNewLiangFromDb(newId, wall);
  return 1;
}

int CreateLineLiang(int comId, const AcGePoint3d& begin, const AcGePoint3d& end, AcDbObjectId& id) {
  return CreateLiangEnt(comId, begin, end, 0, id);
}

int CreateArcLiang(int comId, const AcGePoint3d& begin, const AcGePoint3d& end, const AcGePoint3d& centre,
                   AcDbObjectId& id) {
  if (centreOnEnd(begin, end, centre)) return 0;
  return CreateLiangEnt(comId, begin, end, ccwBulge(begin, end, centre), id);
}

int CreateLiangEntOnOpening(AcDbObjectId opening, int comId, const AcGePoint3d& begin, const AcGePoint3d& end,
                            double bulge, AcDbObjectId& id) {
  AcDbObjectId newId, wall;
  if (!buildLiang(comId, begin, end, bulge, newId, wall)) return 0;
  // The opening is stored before the update, which looks for the beam's attached objects.
  if (!linkOpening(newId, opening)) {
    eraseNew(newId);
    return 0;
  }
  id = newId;
  UpdateNewLiangFromDb(newId, wall);
  return 1;
}

int CreateLineLiangOnOpening(AcDbObjectId opening, int comId, const AcGePoint3d& begin, const AcGePoint3d& end,
                             AcDbObjectId& id) {
  return CreateLiangEntOnOpening(opening, comId, begin, end, 0, id);
}

int CreateArcLiangOnOpening(AcDbObjectId opening, int comId, const AcGePoint3d& begin, const AcGePoint3d& end,
                            const AcGePoint3d& centre, AcDbObjectId& id) {
  if (centreOnEnd(begin, end, centre)) return 0;
  return CreateLiangEntOnOpening(opening, comId, begin, end, ccwBulge(begin, end, centre), id);
}

int LineToLiang(int comId, const AcDbLine* line, AcDbObjectId& id) {
  if (!line) return 0;
  return CreateLineLiang(comId, line->startPoint(), line->endPoint(), id);
}

int ArcToLiang(int comId, const AcDbArc* arc, AcDbObjectId& id) {
  if (!arc) return 0;
  AcGeCircArc3d ge = arc->geArc();
  AcGePoint3d start = ge.startPoint(), end = ge.endPoint();
  if (arc->normal().isEqualTo(AcGeVector3d(0, 0, -1), AcGeContext::gTol))
    return CreateArcLiang(comId, end, start, arc->center(), id);
  return CreateArcLiang(comId, start, end, arc->center(), id);
}

int PolylineToLiangOnOpening(AcDbObjectId opening, int comId, const AcDbPolyline* pl, AcDbObjectId& id) {
  if (!pl || pl->numVerts() < 2) return 0;
  AcGePoint3d p0, p1;
  AcGePoint2d q0, q1;
  double bulge = 0;
  pl->getPointAt(0, p0);
  pl->getPointAt(1, p1);
  pl->getPointAt(0, q0);
  pl->getPointAt(1, q1);
  pl->getBulgeAt(0, bulge);
  int sign = kxcommon::CompareDbl(bulge, 0);
  if (sign == 0) return CreateLineLiangOnOpening(opening, comId, p0, p1, id);
  AcGePoint3d centre = KxFun::geo::GetOrigin(q0, q1, bulge);
  if (sign < 0) return CreateArcLiangOnOpening(opening, comId, p1, p0, centre, id);
  return CreateArcLiangOnOpening(opening, comId, p0, p1, centre, id);
}

int LinesToLiang(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out) {
  const BatchAnswers::Scope answers;
  YvPubCls::GjLayerParam_T layer;
  CComsService::GetCurGjLayerParam(layer, -1000);
  YvPubCls::CSetMyLayer current(layer);
  int comId = CYvComponentManager::Instance()->GetCurComID();
  if (comId == -1) return 0;
  for (int i = 0; i < ids.length(); ++i) {
    TKxAcDbOpenAcTion<AcDbCurve> curve(ids[i], AcDb::kForRead, __FILE__, __LINE__);
    if (!curve) continue;
    AcDbObjectId id;
    int made = 0;
    if (const AcDbLine* line = AcDbLine::cast(curve.get()))
      made = LineToLiang(comId, line, id);
    else if (const AcDbArc* arc = AcDbArc::cast(curve.get()))
      made = ArcToLiang(comId, arc, id);
    if (made) out.append(id);
  }
  return 1;
}

int GetEllipsePieceCount() {
  int pieces = KxConfig::GetIntValue(KxConfig::KN_Liang, KxConfig::VN_nDivisionNumForEllipseForLiang,
                                     kDefaultEllipsePieces);
  if (pieces < 1) return kDefaultEllipsePieces;
  return std::min(pieces, kMaxEllipsePieces);
}

int ConvertTempLayerEnt(AcDbObjectId id, AcArray<AcDbObjectId>& out) {
  YvPubCls::GjLayerParam_T temp;  // colour 7, "CONTINUOUS"
  temp.m_strLayerName = kTempLayerName;
  YvPubCls::CSetMyLayer current(temp);
  TKxAcDbOpenAcTion<AcDbEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return 0;
  if (AcDbPolyline::cast(ent.get())) return KxPoly::BreakPlToLineAndArc(id, out, 0);
  if (AcDbLine::cast(ent.get()) || AcDbArc::cast(ent.get())) {
    appendCopy(ent.get(), out);
    return 1;
  }
  if (const AcDbCircle* circle = AcDbCircle::cast(ent.get())) {
    for (double from : {0.0, M_PI}) {
      auto* half = new AcDbArc(circle->center(), circle->normal(), circle->radius(), from, from + M_PI);
      half->setLayer(kTempLayerName);
      appendPiece(half, out);
    }
    return 1;
  }
  if (AcDbEllipse::cast(ent.get())) return CKXGeoOpr::ExplodeEllipse(id, out, GetEllipsePieceCount());
  return 0;
}

int GetComLayerInfo(int comId, YvPubCls::GjLayerParam_T& out) {
  int type = CYvComponentManager::Instance()->GetComType(comId);
  CString layer;
  int colour = 7;
  int found = CAccessProject_LayerInfoTable::GetLayerInfo(type, layer, colour, -1000);
  out.m_strLayerName = layer;
  if (found) out.m_color.setColorIndex(static_cast<Adesk::UInt16>(colour >= 0 && colour <= 256 ? colour : 7));
  return found;
}

int GetCurComLayerInfo(YvPubCls::GjLayerParam_T& out) {
  return GetComLayerInfo(CYvComponentManager::Instance()->GetCurComID(), out);
}
