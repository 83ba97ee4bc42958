// The per-floor elevation cache.
#include "KxLogicKernel/FastBG.h"

#include <algorithm>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcPc_Diff.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxProjectDb/ProjectData.h"
#include "mfc/Crt.h"

// Answers elevation questions through two caches: GetBG looks in objects_ and on a miss has
// compute open the object, which takes the parsed component attributes from component. The floor
// is looked up once, here, and without it GetBG returns before touching either cache. Failed
// ranges are stored as well, so such an object is not opened again.
CFastBG::CFastBG(int floorId) : floorId_(floorId) {
  if (const CProjectData::Floor* f = CProjectData::Instance().floor(floorId)) {
    floorKnown_ = true;
    floorHeight_ = f->height;
  }
}

int CFastBG::GetBG(AcDbObjectId id, double& top, double& bottom) {
  if (!floorKnown_) return 0;
  auto it = objects_.find(id);
  if (it == objects_.end()) it = objects_.emplace(id, compute(id)).first;
  if (!it->second.ok) return 0;
  top = it->second.top;
  bottom = it->second.bottom;
  return 1;
}

// The returned reference stays valid as more components are added, because unordered_map does not
// move its elements on rehash. Missing attributes leave 0.
const CFastBG::ComValues& CFastBG::component(int comId) {
  auto it = components_.find(comId);
  if (it != components_.end()) return it->second;
  const CProjectData& p = CProjectData::Instance();
  ComValues v;
  if (const std::wstring* t = p.attribute(comId, L"Yv_ParmType", L"Topbg")) v.topbg = _wtof(t->c_str());
  if (const std::wstring* s = p.attribute(comId, L"", L"hd")) v.sill = _wtof(s->c_str());
  if (const std::wstring* h = p.attribute(comId, L"Vector_ParmType", L"Height")) {
    v.height = _wtof(h->c_str());
    // Tells a missing Height, which makes an opening fail, from one that is present and 0.
    v.hasHeight = true;
  }
  return components_.emplace(comId, v).first->second;
}

CFastBG::Range CFastBG::compute(AcDbObjectId id) {
  Range r;
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return r;
  if (const CKxAcWall* w = CKxAcWall::cast(obj)) {
    // With a floor height of 3000 and a Topbg of -50, the full top is 2950.
    double fullTop = floorHeight_ + component(w->GetComId()).topbg;
    r.ok = true;
    r.bottom = w->GetBGMode() == 1 ? std::min(w->GetStartDibg(), w->GetEndDibg()) : 0;
    r.top = w->GetBGMode() == 2 ? std::max(w->GetStartDingbg(), w->GetEndDingbg()) : fullTop;
  } else if (const CKxAcPole* c = CKxAcPole::cast(obj)) {
    double fullTop = floorHeight_ + component(c->GetComId()).topbg;
    r.ok = true;
    r.bottom = c->GetBGMode() == 1 ? c->GetDiBG() : 0;
    r.top = c->GetBGMode() == 2 ? c->GetDingBG() : fullTop;
  } else if (CKxAcDwhEnt::cast(obj) || CKxAcPc_Diff::cast(obj)) {
    const ComValues& v = component(CKxAcEntity::cast(obj)->GetComId());
    if (v.hasHeight) {
      r.ok = true;
      // A sill of 900 and a height of 1500 give the range 900 to 2400.
      r.bottom = v.sill;
      r.top = v.sill + v.height;
    }
  }
  obj->close();
  return r;
}
