// Elevation records of beams, walls, columns and openings, and whether two ranges meet.
#include <algorithm>

#include "KxAcEntBase/KxAcEntity.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxLogicKernel/BGDataReader.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/FastBG.h"
#include "KxProjectDb/ProjectData.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Object.h"

// Finds an entity's elevation range by trying sources in turn: the slab and opening range first,
// then a beam's own line data, then the cache of the component's floor. An empty pointer means
// that the source chosen for the entity gave nothing. The range test below works on two such
// records.
boost::shared_ptr<CEntBG> BGOpr::GetEntBG(AcDbObjectId id) {
  // Slabs and openings as GetBG gives them.
  {
    double bottom = 0, top = 0;
    if (GetBG(id, bottom, top, 0)) return boost::shared_ptr<CEntBG>(new CEntBG(bottom, top));
  }
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return {};
  const bool beam = CKxAcLiang::cast(obj) != nullptr;
  const CKxAcEntity* ent = CKxAcEntity::cast(obj);
  const int comId = ent ? ent->GetComId() : -1;
  obj->close();
  if (!ent) return {};
  if (beam) {
    CBGDataReader reader;
    if (!reader.Read(id)) return {};
    const CBGLineForCal& l = reader.GetBG();
    // A sloping beam gets the range that spans both ends: bottoms 2500 and 2800 with tops 3000 and
    // 3300 give 2500 to 3300.
    return boost::shared_ptr<CEntBG>(new CEntBG(std::min(l.GetStartDiBG(), l.GetEndDiBG()), std::max(l.GetStartDingBG(), l.GetEndDingBG())));
  }
  const CProjectData::Component* com = CProjectData::Instance().component(comId);
  CFastBG cache(com ? com->floor : CYvComponentManager::Instance()->GetCurFloorID());
  double top = 0, bottom = 0;
  // The cache takes top before bottom, the reverse of GetBG and of the CEntBG constructor.
  if (!cache.GetBG(id, top, bottom)) return {};
  return boost::shared_ptr<CEntBG>(new CEntBG(bottom, top));
}

bool BGOpr::IsBGInsect(const CEntBG& a, const CEntBG& b, int mode, double tol) {
  if (mode != 0) return false;
  // Touching counts as meeting: 0 to 3000 and 3000 to 3300 meet with tol 0.
  return a.GetDiBG() <= b.GetDingBG() + tol && b.GetDiBG() <= a.GetDingBG() + tol;
}
