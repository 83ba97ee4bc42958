// The continuous line-entity jig: beams between successive points.
#include "KxLogicKernel/KxLineEntArrJig.h"

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLianLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/GUtilDb.h"
#include "KxBaseClass/KxCommon.h"
#include "KxProjectDb/AccessProject_LayerInfoTable.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Object.h"
#include "mfc/Crt.h"

namespace {

// Draws a run of beams in one drag: sampler() filters each entered point, update() joins it to the
// point before, and makeBeam() builds, places and stores the beam. The static NewLiangOfType()
// picks the class and LeftWidthOf() reads the left-distance text. Settings come from the shared
// CUpdate object, whose revision number tells takeUpdater() whether anything needs rereading
// before a beam is made. ids_ collects the stored beams, so doIt() can erase them when the drag
// does not end normally.
const wchar_t* const kFollow = L"随属性";

}  // namespace

CKxAcLiang* CKxLineEntArrJig::NewLiangOfType(int comType, const AcGePoint3d& begin, const AcGePoint3d& end) {
  if (CKxAcLiang::IsPlainLiangType(comType)) return new CKxAcLiang(begin, end);
  switch (comType) {
    case 105: return new CKxAcQuanLiang(begin, end);
    case 106: return new CKxAcGuoLiang(begin, end);
    case 111: return new CKxAcLianLiang(begin, end);
    case 112: return new CKxAcAnLiang(begin, end);
    default: return nullptr;
  }
}

bool CKxLineEntArrJig::LeftWidthOf(const CString& text, double width, double& left) {
  CString t = text;
  t.Trim();
  if (t == L"居中") left = width / 2;
  else if (t == L"靠左") left = 0;
  else if (t == L"靠右") left = width;
  else if (kxcommon::IsNumeric(t)) left = _wtof(t);
  else return false;
  return true;
}

int CKxLineEntArrJig::SetOriginComid(int comId) {
  AcGePoint3d p(0, 0, 0), q(1, 0, 0);
  // The trial beam on a unit segment only shows whether the type has a beam class; it never enters
  // the database.
  CKxAcLiang* probe = NewLiangOfType(CYvComponentManager::Instance()->GetComType(comId), p, q);
  if (!probe) return 0;
  delete probe;
  return CKxEntJig::SetOriginComid(comId);
}

void CKxLineEntArrJig::SynInfoGj() {
  CKxEntJig::SynInfoGj();
  const CUpdate* up = CUpdate::Instance();
  seenDingBG_ = up->GetDingBG();
  // The seen values record what the updater held, the others what the next beam gets. They part
  // when a top-elevation text overrides the elevation, and an unchanged updater value then does
  // not undo that override.
  seenBGValue_ = bgValue_ = up->GetBGValue();
  seenBGKind_ = bgKind_ = up->GetBGKind();
  seenRevision_ = up->Revision();
  // LeftWidthOf serves only as a check here. The rule is kept as text because its distance depends
  // on the width, which is read anew for each beam.
  double dummy = 0;
  if (LeftWidthOf(up->GetLeftDist(), 0, dummy)) leftRule_ = up->GetLeftDist();
}

// Takes what changed in the updater since it was last looked at.
void CKxLineEntArrJig::takeUpdater() {
  const CUpdate* up = CUpdate::Instance();
  if (up->Revision() == seenRevision_) return;
  seenRevision_ = up->Revision();
  double dummy = 0;
  if (LeftWidthOf(up->GetLeftDist(), 0, dummy)) leftRule_ = up->GetLeftDist();
  if (up->GetBGValue() != seenBGValue_ || up->GetBGKind() != seenBGKind_) {
    seenBGValue_ = bgValue_ = up->GetBGValue();
    seenBGKind_ = bgKind_ = up->GetBGKind();
  }
  // Handled after the value and kind, so a new text wins when both changed: value 3 with kind 1
  // and text "2.8" give 2.8 with kind 2.
  if (up->GetDingBG() != seenDingBG_) {
    seenDingBG_ = up->GetDingBG();
    CString t = seenDingBG_;
    t.Trim();
    if (t == kFollow) {
      bgValue_ = -1;
      bgKind_ = 0;
    } else if (kxcommon::IsNumeric(t)) {
      bgValue_ = _wtof(t);
      bgKind_ = 2;
    }
  }
}

AcEdJig::DragStatus CKxLineEntArrJig::doIt() {
  ids_.setLogicalLength(0);
  // Without this reset the first point would be joined to the last point of the previous drag.
  haveLast_ = false;
  if (comId_ == -1) return kOther;
  if (seenRevision_ < 0) SynInfoGj();
  setDispPrompt(L"\n请输入点:");
  setUserInputControls(UserInputControls(kAcceptMouseUpAsPoint | kNullResponseAccepted));
  DragStatus st = drag();
  if (st != kNormal) {
    for (const AcDbObjectId& id : ids_) {
      AcDbObject* obj = nullptr;
      if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) continue;
      obj->erase();
      obj->close();
    }
    ids_.setLogicalLength(0);
  }
  return st;
}

AcEdJig::DragStatus CKxLineEntArrJig::sampler() {
  AcGePoint3d p;
  DragStatus st = acquirePoint(p);
  if (st != kNormal) return st;
  p.z = 0;
  // Measured after z is flattened. From (0,0), a point at (0.6,0.6) is about 0.85 away and is
  // ignored, while (1,0) passes.
  if (haveLast_ && p.distanceTo(last_) < kMinLength) return kNoChange;
  sample_ = p;
  return kNormal;
}

Adesk::Boolean CKxLineEntArrJig::update() {
  if (haveLast_) makeBeam(last_, sample_);
  // Moves on even when makeBeam stored nothing, so the next beam starts at this point.
  last_ = sample_;
  haveLast_ = true;
  return true;
}

void CKxLineEntArrJig::makeBeam(const AcGePoint3d& from, const AcGePoint3d& to) {
  takeUpdater();
  const int type = CYvComponentManager::Instance()->GetComType(comId_);
  CString text;
  const double width = CComponentsContainer::GetComAttribute(comId_, L"Width", text) ? _wtof(text) : 0;
  // Preset to centred because LeftWidthOf leaves it alone when it refuses the text.
  double left = width / 2;
  LeftWidthOf(leftRule_, width, left);
  // The drawn line is where the chosen face goes; the beam itself is centred on its own line,
  // moved off the drawn one, so that sizing it anew from its component keeps it in place.
  AcGeVector3d along = to - from;
  AcGeVector3d leftNormal = AcGeVector3d(-along.y, along.x, 0).normal();
  // For a 300 wide beam drawn along +x, "靠左" gives left 0 and a shift of -150 in y, so the beam
  // covers y -300 to 0 with its left face on the line. "靠右" shifts by +150 and covers 0 to 300.
  const AcGeVector3d shift = leftNormal * (left - width / 2);
  CKxAcLiang* beam = NewLiangOfType(type, from + shift, to + shift);
  if (!beam) return;
  // The beam belongs to this method until append succeeds, so both failure exits delete it.
  if (!beam->SetComId(comId_)) {
    delete beam;
    return;
  }
  beam->setWidth(width);
  beam->SetLeftWidth(width / 2);
  switch (bgKind_) {
    case 2:
      beam->SetBGMode(2);
      beam->SetDingbg(bgValue_, bgValue_);
      break;
    case 1:
      beam->SetBGMode(1);
      beam->SetDibg(bgValue_, bgValue_);
      break;
    default: beam->SetBGMode(0);
  }
  CString layer;
  int colour = 256;
  if (CAccessProject_LayerInfoTable::GetLayerInfo(type, layer, colour, -1000)) {
    beam->setLayer(layer);
    beam->setColorIndex(static_cast<Adesk::UInt16>(colour));
  }
  AcDbObjectId id;
  if (!CGUtilDb::append(beam, id)) {
    delete beam;
    return;
  }
  ids_.append(id);
}
