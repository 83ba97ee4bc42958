// The beam logic's size step: width, height and left width from the component, or from the host
// wall's component for the sections laid in a wall; a lintel's bearing length and its ends on its
// opening; and the size text the component kernel shows for a beam.
#include <optional>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KxPoly.h"
#include "KxKernelBase/KXERROR.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicKernel/CreateEntityPubFun.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/PropVariants.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Polyline.h"
#include "logic/BatchAnswers.h"
#include "logic/CompLogicLiang.h"
#include "mfc/CString.h"
#include "mfc/Crt.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangQuery.h"

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

// Where the text of a beam goes beyond its left face when it has none yet.
constexpr double kTextDist = 100;
// A lintel in a wall-width section whose wall is unknown still needs a width to be drawn with:
// the usual thickness of an inner wall.
constexpr double kLintelWidthWithoutWall = 200;
// The ring-beam section laid along walls: only such ring beams rest on a wall of their own.
constexpr const wchar_t* kAlongWallsVectorId = L"10511";
constexpr double kHalfPi = 1.57079632679489661923;

bool isWallWidthSection(const CString& vectorId) {
  return vectorId == L"10611" || vectorId == L"10511" || vectorId == L"11201";
}

// The text position counts as unset while it is the origin.
void initTextPositionIfUnset(CKxAcLiang& beam) {
  if (beam.GetTextPos().isEqualTo(AcGePoint3d::kOrigin)) beam.InitTextPosition(kTextDist);
}

// How far the component's section reaches to the left of the beam's line; false when the
// component gives no section outline.
bool sectionLeftReach(int comId, double& reach) {
  AcArray<CSectioninfo> sections;
  // Looking along a path into the screen (-Z) with +Y up puts the section's right on +X, so
  // the outline comes back in plan coordinates with its left towards -X.
  if (!CreateEntityPubFun::GetSectionPolyLine(comId, AcGePoint3d::kOrigin, AcGeVector3d(0, 0, -1), AcGeVector3d(0, 1, 0),
                                              sections) ||
      sections.isEmpty())
    return false;
  const CSectioninfo& s = sections.first();
  AcArray<AcGePoint2d> pts;
  for (int i = 0; i < s.vertices.length(); ++i) pts.append(AcGePoint2d(s.vertices[i].x, s.vertices[i].y));
  AcDbPolyline outline;
  if (!KxPoly::AssignPoly(pts, s.bulges, outline)) return false;
  AcGePoint3d far;
  if (!KxPoly::GetFarPoint(outline, AcGeVector2d(-1, 0), far)) return false;
  reach = -far.x;
  return true;
}

// What the component's section gives GetOwnSection (the reach only of a section of its own).
BatchAnswers::OwnSection readOwnSection(int comId) {
  BatchAnswers::OwnSection s;
  CString vectorId;
  BatchAnswers::GetComAttribute(comId, CComParmsSet_ParmName::Yv_ParmType, CComParmsSet_ParmName::VectorID, vectorId);
  s.wallWidth = isWallWidthSection(vectorId);
  if (s.wallWidth) return s;
  s.hasWidth = BatchAnswers::GetComAttributeReal(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Width, s.width) != 0;
  s.hasHeight = BatchAnswers::GetComAttributeReal(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Length, s.height) != 0;
  s.hasReach = BatchAnswers::SectionLeftReach(comId, s.reach, sectionLeftReach);
  return s;
}

// What the size step reads of a beam before it sizes it.
struct BeamSize {
  int comId = -1;
  double width = 0, height = 0;
  bool variable = false, lintel = false;
};

BeamSize sizeOf(const CKxAcLiang& beam) {
  BeamSize s;
  s.comId = beam.GetComId();
  s.width = beam.GetWidth();
  s.height = beam.GetHeight();
  s.variable = beam.IsBJM() != 0;
  s.lintel = CKxAcGuoLiang::cast(&beam) != nullptr;
  return s;
}

// Width, height and left width from the component (or the host wall's component), written to
// the beam read as size. keep, when given, receives the beam still open for write (when it was
// opened), for a caller that writes more to it.
// The beam for write: the open the caller holds for read, upgraded, or a new open.
BeamOpen* forWrite(std::optional<BeamOpen>& open, AcDbObjectId id) {
  if (open && *open) return (*open)->upgradeOpen() == Acad::eOk ? &*open : nullptr;
  open.emplace(id, AcDb::kForWrite, __FILE__, __LINE__);
  return *open ? &*open : nullptr;
}

// keep: where the beam stays open for write afterwards; it may hold the beam open for read
// already, the open the write then takes over.
int sizeBeam(CCompLogicLiang& logic, AcDbObjectId id, int hostComId, const BeamSize& size, std::optional<BeamOpen>* keep = nullptr) {
  std::optional<BeamOpen> local;
  std::optional<BeamOpen>& open = keep ? *keep : local;
  const int comId = size.comId;
  double width = size.width, height = size.height;
  if (!BatchAnswers::HasComName(comId)) return 0;

  if (size.variable) {
    // A section of the beam's own: only the left width follows, centred on the line.
    BeamOpen* held = forWrite(open, id);
    if (!held) return 0;
    BeamOpen& beam = *held;
    beam->SetLeftWidth(beam->GetWidth() / 2);
    initTextPositionIfUnset(*beam);
    beam->Invalidate();
    return 1;
  }

  double left = width / 2;
  if (!logic.GetOwnSection(comId, width, height, left)) {
    logic.GetWallSection(comId, hostComId, width, height, left);
    if (hostComId == -1) {
      KXERROR::PrintInfo(L"CCompLogicLiang::UpdateSizeInfoCmn::梁没有墙", 1000);
      if (size.lintel) width = kLintelWidthWithoutWall;
      left = width / 2;
    }
  }

  BeamOpen* held = forWrite(open, id);
  if (!held) return 0;
  BeamOpen& beam = *held;
  beam->setWidth(width);
  beam->SetHeight(height);
  // A mirrored straight beam has its section turned over its line; an arc beam's mirror is
  // already in the direction of its arc.
  if (beam->IsMirror() && !beam->IsArcLiang()) left = width - left;
  beam->SetLeftWidth(left);
  initTextPositionIfUnset(*beam);
  beam->Invalidate();
  return 1;
}

// The wall and opening of a beam's stored record, as the size step goes by them: kept by the
// batch's attachment of a lintel (with the objects they name), or read from the record.
struct StoredHosts {
  BatchAnswers::LintelHosts hosts;
  bool resolved = false;  // the ids are those the handles name

  bool wall(AcDbDatabase* db, AcDbObjectId& id) const {
    if (!resolved) return KxFun::cad::Handle2Id(db, hosts.wall, id) != 0;
    id = hosts.wallId;
    return !id.isNull();
  }
  // The wall's component, -1 where none is read.
  int wallComId(AcDbDatabase* db) const {
    if (resolved && hosts.wallComIdKnown) return hosts.wallId.isNull() ? -1 : hosts.wallComId;
    AcDbObjectId id;
    int comId = -1;
    return wall(db, id) && YvPubFun::GetComIdFromObjId(id, comId) ? comId : -1;
  }
  bool opening(AcDbDatabase* db, AcDbObjectId& id) const {
    if (!resolved) return KxFun::cad::Handle2Id(db, hosts.opening, id) != 0;
    id = hosts.openingId;
    return !id.isNull();
  }
};

// The size step of UpdateSizeInfo; stored receives the stored wall and opening of a beam that
// rests on a wall, read in the one opening for read that also reads the beam (sizing leaves the
// record as it is, so the lintel step goes on with it).
int updateSize(CCompLogicLiang& logic, AcDbObjectId id, StoredHosts& stored, std::optional<BeamOpen>* keep = nullptr) {
  bool ring = false, restsOnWall = false;
  BeamSize size;
  AcDbDatabase* db = nullptr;
  // The beam stays open from the reading to the writing of its size.
  std::optional<BeamOpen> local;
  std::optional<BeamOpen>& open = keep ? *keep : local;
  {
    BeamOpen& beam = open.emplace(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) return 0;
    ring = CKxAcQuanLiang::cast(beam.get()) != nullptr;
    size = sizeOf(*beam);
    restsOnWall = ring || size.lintel || CKxAcAnLiang::cast(beam.get()) != nullptr;
    db = beam->database();
    // Only a beam that rests on a wall goes by its stored wall (a lintel, then, by its opening).
    if (restsOnWall) {
      stored.resolved = size.lintel && BatchAnswers::FindLintelHosts(id, stored.hosts);
      if (!stored.resolved) {
        CKXLiangEnt record;
        record.ReadXData(*beam);
        stored.hosts.wall = record.m_hQiang;
        stored.hosts.opening = record.m_hDWH;
      }
    }
  }

  bool needWall = true;
  if (ring) {
    CString vectorId;
    BatchAnswers::GetComAttribute(size.comId, L"VectorID_Gj", vectorId);
    needWall = vectorId == kAlongWallsVectorId;
  }

  int host = -1;
  if (restsOnWall && needWall) {
    if (stored.hosts.wall.isNull()) {
      // A lintel still has its opening to go by; the others have nothing to size against.
      if (!size.lintel) return 0;
    } else {
      host = stored.wallComId(db);
    }
  }
  return sizeBeam(logic, id, host, size, &open);
}

}  // namespace

int CCompLogicLiang::UpdateSizeInfo(AcDbObjectId id) {
  StoredHosts stored;
  return updateSize(*this, id, stored);
}

int CCompLogicLiang::GetOwnSection(int comId, double& width, double& height, double& leftWidth) {
  const BatchAnswers::OwnSection section = BatchAnswers::OwnSectionOf(comId, readOwnSection);
  if (section.wallWidth) return 0;
  if (section.hasWidth) width = section.width;
  if (section.hasHeight) height = section.height;
  leftWidth = section.hasReach ? section.reach : width / 2;
  return 1;
}

void CCompLogicLiang::GetWallSection(int comId, int hostComId, double& width, double& height, double& leftWidth) {
  // Wall widths are whole millimetres: the integer the text begins with.
  CString text;
  BatchAnswers::GetComAttribute(hostComId, CComParmsSet_ParmName::Width, text);
  width = _wtoi(text.GetString());
  BatchAnswers::GetComAttributeReal(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Length, height);
  leftWidth = width / 2;
}

int CCompLogicLiang::UpdateSizeInfoCmn(AcDbObjectId id, int hostComId) {
  BeamSize size;
  {
    BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) return 0;
    size = sizeOf(*beam);
  }
  return sizeBeam(*this, id, hostComId, size);
}

int CCompLogicLiang::UpdateSizeInfo_GL(AcDbObjectId id) {
  StoredHosts stored;
  // The size is written in the opening for write that does all that follows on the beam.
  std::optional<BeamOpen> open;
  if (!updateSize(*this, id, stored, &open)) return 0;
  if (!open) open.emplace(id, AcDb::kForWrite, __FILE__, __LINE__);
  BeamOpen& beam = *open;
  if (!beam) return 0;
  const int comId = beam->GetComId();

  // No bearing length, or an empty one, reads as 0.
  double bearing = 0;
  BatchAnswers::GetComAttributeReal(comId, L"", L"gzcd", bearing);
  // Not a lintel after all: the bearing length has no place, the ends are still laid.
  if (CKxAcGuoLiang* lintel = CKxAcGuoLiang::cast(beam.get())) {
    lintel->SetGZ_Default(bearing);
    lintel->Invalidate();
  }

  const AcGePoint3d start = beam->GetBeginPoint(), end = beam->GetEndPoint(), middle = beam->GetArcCenter();
  AcDbObjectId opening;
  if (!stored.opening(beam->database(), opening)) return 0;

  // The op of the first opening kind that serves the opening.
  CGjOp* op = nullptr;
  for (int kind : {12, 13, 14, 15, 17, 16}) {
    CGjOp* candidate = CRegistOpSingle::GetMe(kind);
    if (candidate && candidate->IsOpEntity(opening)) {
      op = candidate;
      break;
    }
  }
  if (!op) return 0;
  CPropVariants props;
  op->GetVariant(opening, props);
  CPropVariant value;
  if (!props.GetValue(L"centPly", value) || !value.GetPolyline()) return 0;
  const AcDbPolyline& centre = *value.GetPolyline();

  // A lintel whose middle lies on no segment of its opening (moved off it, or an opening
  // without segments) has no segment to be laid on: its ends stay as they are.
  const int n = static_cast<int>(centre.numVerts());
  const int i = KxPoly::GetPtIndex(centre, middle);
  if (i < 0 || i >= n || n < 2) return 0;
  AcGePoint3d p1, p2;
  double b = 0;
  centre.getPointAt(static_cast<unsigned>(i), p1);
  centre.getPointAt(static_cast<unsigned>((i + 1) % n), p2);
  centre.getBulgeAt(static_cast<unsigned>(i), b);
  const bool same = (p2 - p1).angleTo(end - start) < kHalfPi;

  const AcGePoint3d& first = same ? p1 : p2;
  const AcGePoint3d& second = same ? p2 : p1;
  // Only the plan position changes: the lintel keeps the heights of its ends.
  beam->setPointAt(0, AcGePoint3d(first.x, first.y, start.z));
  beam->setPointAt(1, AcGePoint3d(second.x, second.y, end.z));
  beam->SetBulge(same ? b : -b);
  return 1;
}

int CCompLogicLiang::GetSizeInfo(AcDbObjectId id, CString& text) {
  int comId = -1;
  if (!YvPubFun::GetComIdFromObjId(id, comId)) return 0;
  int mode = 0;
  double value = 0;
  if (!YvPubFun::GetBGModeFromComId(comId, mode, value)) return 0;
  if (mode == 0) value = 0;
  double start = 0, end = 0;
  GetDiBG(id, start, end);
  start += value;
  end += value;

  double width = 0, height = 0;
  bool sloped = false, arched = false;
  {
    BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) return 0;
    width = beam->GetWidth();
    height = beam->GetHeight();
    sloped = beam->IsXLiang() != 0;
    arched = (beam->GetLiangType() & CKxAcLiang::LT_GLIANG) != 0;
  }

  int parametric = 1;
  CComponentsContainer::CheckVectorMode(comId, parametric);
  const CString section = parametric ? kxcommon::SimpleStr(width, 3) + L"*" + kxcommon::SimpleStr(height, 3) : CString(L" 异型 ");
  CString elevation = kxcommon::SimpleStr(start, 3);
  if (sloped || arched) elevation += L"~" + kxcommon::SimpleStr(end, 3);
  CString rise;
  if (arched) {
    CKXLiangEnt record;
    record.GetFromLiang(id);
    rise = L"," + kxcommon::SimpleStr(record.m_dGongGao, 3);
  }
  text = section + L";" + elevation + rise;
  return 1;
}
