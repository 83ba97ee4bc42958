// Single-beam edits: reversing a beam, moving it with the ends of the beams that meet it, copying
// it to a new place, and giving it an explicit section or its component's section again.
#include <memory>
#include <vector>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLianLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxAcDbOpenAction.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "logic/CompLogicLiang.h"
#include "mfc/CString.h"
#include "mfc/Crt.h"
#include "shell/KXLiangEnt.h"
#include "shell/MapA2BArray.h"

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

constexpr int kRtNorm = 5100;
constexpr int kJointAtBegin = 11, kJointAtEnd = 12;
constexpr double kTextOffset = 100.0;
constexpr Adesk::UInt16 kByLayer = 256;

// A plain beam: no ring beam, lintel, concealed or coupling beam (kind 1 of GetAllLiang).
bool isPlainBeam(const AcDbObjectId& id) {
  TKxAcDbOpenAcTion<AcDbEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent || !CKxAcLiang::cast(ent.get())) return false;
  return !CKxAcQuanLiang::cast(ent.get()) && !CKxAcGuoLiang::cast(ent.get()) && !CKxAcAnLiang::cast(ent.get()) &&
         !CKxAcLianLiang::cast(ent.get());
}

// The component's section: width and height attributes as numbers (0 when unreadable).
void componentSection(int comId, double& width, double& height) {
  CString text;
  width = CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Width, text)
              ? _wtof(text.GetString())
              : 0;
  height = CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Length, text)
               ? _wtof(text.GetString())
               : 0;
}

// One neighbour that follows the moved beam: its new begin and end.
struct Follow {
  AcDbObjectId id;
  AcGePoint3d begin, end;
};

}  // namespace

void CCompLogicLiang::ChangeLiangDirc(AcDbObjectId& beam) {
  {
    BeamOpen ent(beam, AcDb::kForWrite, __FILE__, __LINE__);
    if (!ent) return;
    const AcGePoint3d start = ent->GetBeginPoint(), end = ent->GetEndPoint();
    const double bulge = ent->getBulgeAt(0);
    ent->setStartPoint(end);
    ent->setEndPoint(start);
    ent->setBulgeAt(0, -bulge);
    ent->InitTextPosition(kTextOffset);
    ent->Invalidate();
  }
  ReverseZLiang(beam);
  SwapStoredEnds(beam);
  // Each end keeps its elevation where it stands: a sloped beam keeps its slope in the drawing
  // instead of flipping it. Elevations that follow the component are the same at both ends.
  CKXLiangEnt record;
  if (record.GetFromLiang(beam) && !record.m_bFollowCom && kxcommon::CompareDbl(record.m_dStartBG, record.m_dEndBG) != 0) {
    std::swap(record.m_dStartBG, record.m_dEndBG);
    record.SetToLiang(beam);
  }
}

void CCompLogicLiang::MoveLiang(AcDbObjectId& beam, AcGeVector3d& vector) {
  // The beams that can meet the moved one come from the spatial index, not from the drawing.
  CMapA2BArray<AcDbObjectId, std::shared_ptr<AcArray<AcDbObjectId>>> near;
  YvPubFun::GetIntersectObjsPerhaps(AcArray<AcDbObjectId>{beam}, near);
  if (near.m_Array.GetSize() == 0 || !near.GetValueAt(0)) return;  // the beam does not open or has no extent
  std::vector<Follow> follows;
  const AcArray<AcDbObjectId>& candidates = *near.GetValueAt(0);
  for (int i = 0; i < candidates.length(); ++i) {
    AcDbObjectId n = candidates[i];
    if (n == beam || !isPlainBeam(n)) continue;
    const int joint = GetMoveJoint(beam, n);
    if (joint != kJointAtBegin && joint != kJointAtEnd) continue;
    BeamOpen ent(n, AcDb::kForRead, __FILE__, __LINE__);
    if (!ent) continue;
    Follow f{n, ent->GetBeginPoint(), ent->GetEndPoint()};
    if (joint == kJointAtBegin) f.begin += vector;
    else f.end += vector;
    follows.push_back(f);
  }
  // All or nothing: every beam to change is opened for write before any of them changes; one
  // that will not open (a locked layer, say) leaves the drawing as it was.
  std::vector<std::unique_ptr<BeamOpen>> open;
  open.push_back(std::make_unique<BeamOpen>(beam, AcDb::kForWrite, __FILE__, __LINE__));
  if (!*open.back()) return;
  for (const Follow& f : follows) {
    open.push_back(std::make_unique<BeamOpen>(f.id, AcDb::kForWrite, __FILE__, __LINE__));
    if (!*open.back()) return;
  }
  for (size_t i = 0; i < follows.size(); ++i) {
    CKxAcLiang* n = open[i + 1]->get();
    n->Resign(follows[i].begin, follows[i].end);
    n->Invalidate();
  }
  open.clear();
  KxFun::ent::Move(beam, vector);
}

void CCompLogicLiang::CopyMoveLiang(AcDbObjectId& beam, AcGeVector3d& vector, AcDbObjectId& copy) {
  AcDbObjectId made;
  if (!CloneLiang(beam, made, 1)) return;
  // Only a copy that is a beam and moves is handed out; anything else is taken back.
  bool isBeam = false;
  {
    BeamOpen ent(made, AcDb::kForRead, __FILE__, __LINE__);
    isBeam = static_cast<bool>(ent);
  }
  if (!isBeam || KxFun::ent::Move(made, vector) != kRtNorm) {
    KxFun::ent::Erase(made, true);
    return;
  }
  copy = made;
}

void CCompLogicLiang::SetLiangJM(AcArray<AcDbObjectId>& ids, double a, double b) {
  for (int i = 0; i < ids.length(); ++i) {
    {
      CKxAcDbOpenAction action;
      AcDbEntity* ent = nullptr;
      if (action.OpenEntity(ids[i], AcDb::kForWrite, ent, __FILE__, __LINE__) != Acad::eOk || !ent) return;
      CKxAcLiang* beam = CKxAcLiang::cast(ent);
      if (!beam) return;
      double w = 0, l = 0;
      componentSection(beam->GetComId(), w, l);
      beam->setWidth(a);
      beam->SetLeftWidth(a / 2);
      beam->SetHeight(b);
      beam->setColorIndex(kByLayer, true);
      beam->SetBJM(kxcommon::CompareDbl(w, a) != 0 || kxcommon::CompareDbl(l, b) != 0 ? 1 : 0);
    }
    UpdateZZKuaJM(ids[i], a, b);
    UpdateFromDb(ids[i], kUpdSize | kUpdName);
  }
}

void CCompLogicLiang::ResetLiangJM(AcArray<AcDbObjectId>& ids) {
  for (int i = 0; i < ids.length(); ++i) {
    int comId = 0;
    if (!YvPubFun::GetComIdFromObjId(ids[i], comId)) return;
    double w = 0, l = 0;
    componentSection(comId, w, l);
    {
      BeamOpen beam(ids[i], AcDb::kForWrite, __FILE__, __LINE__);
      if (!beam) continue;
      beam->setWidth(w);
      beam->SetLeftWidth(w / 2);
      beam->SetHeight(l);
      beam->setColorIndex(kByLayer, true);
      beam->SetBJM(0);
    }
    UpdateZZKuaJM(ids[i], w, l);
    UpdateFromDb(ids[i], kUpdSize | kUpdName);
  }
}
