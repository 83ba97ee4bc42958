// The beam entity: its own fields, their filing, and its text placement.
#include "KxAcEntBase/KxAcLiang.h"

#include <cmath>

#include "KxAcEntBase/PlanGeom.h"
#include "arx/db/Filer.h"
#include "arx/db/Resbuf.h"
#include "KxAcEntBase/WriteOpen.h"

// Defined by hand rather than with ACRX_DEFINE_CREATABLE, for the abstract "KXDBLIANG" record
// between CKxAcOneLineEnt and CKxAcLiang (see the header).
AcRxClass* CKxAcLiang::desc() {
  // Function statics are built in order on the first call, so dbLiang exists before cls takes it
  // as parent. With nullptr in place of a creating function, dbLiang is only a link in the class
  // tree and makes no objects.
  static AcRxClass dbLiang(L"CKxDbLiang", L"KXDBLIANG", CKxAcOneLineEnt::desc(), nullptr);
  static AcRxClass cls(L"CKxAcLiang", L"KXACLIANG", &dbLiang, []() -> AcRxObject* { return new CKxAcLiang(); });
  return &cls;
}
namespace {
// The initialiser runs desc() at load time, so the class is registered even when no other code has
// asked for it yet.
[[maybe_unused]] const AcRxClass* const acrxRegistered_CKxAcLiang = CKxAcLiang::desc();
constexpr double kPi = 3.14159265358979323846;
}  // namespace

CKxAcLiang::CKxAcLiang() = default;
CKxAcLiang::CKxAcLiang(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) : CKxAcOneLineEnt(begin, end, bulge) {}
CKxAcLiang::~CKxAcLiang() = default;

bool CKxAcLiang::IsPlainLiangType(int type) {
  // Kinds with a class of their own answer through their AcceptsComType override: 111, the
  // coupling beam, gives false here.
  switch (type) {
    case 101: case 102: case 104: case 107: case 108: case 113: return true;
    default: return false;
  }
}

void CKxAcLiang::ReverseZliang() {
  KxAssertWriteOpen(this, "CKxAcLiang::ReverseZliang");
  // Both bits are read before either is written, since the first setBit would destroy the value
  // the second needs. Type 0x22 (sloped, fold at the start) becomes 0x42.
  const bool lz = IsLZLiang(), rz = IsRZLiang();
  setBit(LT_LZ, rz);
  setBit(LT_RZ, lz);
}

void CKxAcLiang::GetXTinfo(short& ends, double& startH, double& startL, double& endH, double& endL) const {
  ends = xtEnds_;
  startH = xtStartH_;
  startL = xtStartL_;
  endH = xtEndH_;
  endL = xtEndL_;
}

void CKxAcLiang::SetXTinfo(short ends, double startH, double startL, double endH, double endL) {
  KxAssertWriteOpen(this, "CKxAcLiang::SetXTinfo");
  xtEnds_ = ends;
  xtStartH_ = startH;
  xtStartL_ = startL;
  xtEndH_ = endH;
  xtEndL_ = endL;
}

void CKxAcLiang::DisStartXT() {
  KxAssertWriteOpen(this, "CKxAcLiang::DisStartXT");
  // Clears bit 1 only: ends 3 becomes 2 and the beam stays a cantilever, while ends 1 becomes 0
  // and the type bit is dropped below.
  xtEnds_ = static_cast<short>(xtEnds_ & ~1);
  xtStartH_ = xtStartL_ = 0;
  if (!(xtEnds_ & 3)) setBit(LT_XTLIANG, 0);
}

void CKxAcLiang::DisEndXT() {
  KxAssertWriteOpen(this, "CKxAcLiang::DisEndXT");
  // The mirror of DisStartXT for bit 2: ends 3 becomes 1, ends 2 becomes 0.
  xtEnds_ = static_cast<short>(xtEnds_ & ~2);
  xtEndH_ = xtEndL_ = 0;
  if (!(xtEnds_ & 3)) setBit(LT_XTLIANG, 0);
}

void CKxAcLiang::InitTextPosition(double dist) {
  textDist_ = dist;
  // The base class is given the distance from the centre line: a left width of 100 and a dist of
  // 50 make 150.
  CKxAcOneLineEnt::InitTextPosition(GetLeftWidth() + dist);
}

void CKxAcLiang::InitOtherValue() {
  // The origin stands for a text position that was not set, and such a beam is left alone.
  // Otherwise the present left width is used with the kept distance, so a changed width moves the
  // text too.
  if (GetTextPos() != AcGePoint3d::kOrigin) CKxAcOneLineEnt::InitTextPosition(GetLeftWidth() + textDist_);
}

double CKxAcLiang::TextRotation() const {
  AcGeVector3d n = kxplan::leftNormalAt(GetBeginPoint(), GetEndPoint(), GetBulge(), 0.5);
  // The left normal of a direction (dx, dy) is (-dy, dx), so atan2(-n.x, n.y) is atan2(dy, dx). A
  // beam running straight up has the normal (-1, 0) and gives 90 degrees.
  double a = std::atan2(-n.x, n.y);  // the direction of travel at the middle
  // Keep the text upright: directions pointing left or down read the other way.
  if (a > kPi / 2 + 1e-9) a -= kPi;
  else if (a <= -kPi / 2 + 1e-9) a += kPi;
  // The angle now lies above -90 and up to 90 degrees: 180 became 0, 135 became -45 and -90 became
  // 90. The 1e-9 keeps rounding from flipping the text of a vertical beam.
  return a;
}

Acad::ErrorStatus CKxAcLiang::transformBy(const AcGeMatrix3d& m) {
  Acad::ErrorStatus es = CKxAcOneLineEnt::transformBy(m);
  // The text moves only after the geometry did. An unset position must stay at the origin, because
  // a moved origin would count as a set one.
  if (es == Acad::eOk && GetTextPos() != AcGePoint3d::kOrigin) {
    AcGePoint3d p = GetTextPos();
    SetTextPos(p.transformBy(m));
  }
  return es;
}

void CKxAcLiang::GetJYRecord(AcArray<CJiaYeCommByZhu*>& out) {
  out.removeAll();
  for (CJiaYeCommByZhu& r : jyRecords_) out.append(&r);
}

int CKxAcLiang::SetJiaYeCommZhu(AcDbHandle oldColumn, AcDbHandle newColumn) {
  KxAssertWriteOpen(this, "CKxAcLiang::SetJiaYeCommZhu");
  int found = 0;
  // The loop does not stop at the first match, so all records of oldColumn move. They are not
  // merged with records newColumn already has.
  for (CJiaYeCommByZhu& r : jyRecords_)
    if (r.GetZhuHandle() == oldColumn) {
      r.SetZhuHandle(newColumn);
      found = 1;
    }
  return found;
}

int CKxAcLiang::DelJiaYeComm(AcDbHandle column, int all) {
  KxAssertWriteOpen(this, "CKxAcLiang::DelJiaYeComm");
  int removed = 0;
  for (auto it = jyRecords_.begin(); it != jyRecords_.end();) {
    // removed also serves as the stop: with all == 0 the first match sets it, and later matches
    // are kept.
    if (it->GetZhuHandle() == column && (all || !removed)) {
      // erase answers the element after the removed one, so the iterator is advanced only in the
      // other branch.
      it = jyRecords_.erase(it);
      removed = 1;
    } else {
      ++it;
    }
  }
  return removed;
}

Acad::ErrorStatus CKxAcLiang::SetJD_HighTQD(const AcArray<CJD_HighTQD*>& zones) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // The old zones go only after the write check has passed; null entries in the list are then
  // passed over.
  jdZones_.clear();
  for (int i = 0; i < zones.length(); ++i)
    if (zones[i]) jdZones_.push_back(*zones[i]);
  return Acad::eOk;
}

void CKxAcLiang::GetJD_HighTQD(AcArray<CJD_HighTQD*>& out) const {
  for (const CJD_HighTQD& z : jdZones_) out.append(new CJD_HighTQD(z));
}

int CKxAcLiang::TypeFilter(const ACHAR* dxfName, resbuf*& filter) {
  // The list is a new allocation that replaces whatever filter pointed to; 0 is answered when none
  // could be built.
  filter = acutBuildList(RTDXF0, dxfName, RTNONE);
  return filter ? 1 : 0;
}

int CKxAcLiang::GetFilterForLiang(resbuf*& filter) { return TypeFilter(L"KXDBLIANG", filter); }

Acad::ErrorStatus CKxAcLiang::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcOneLineEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeDouble("height", height_);
  filer->writeBool("bjm", bjm_);
  filer->writeInt("liangType", liangType_);
  filer->writeBool("xLiang", xLiang_);
  filer->writeInt("recognise", recognise_);
  filer->writeBool("banZS", banZS_);
  filer->writeBool("needDelDJ", needDelDJ_);
  filer->writeDouble("gongGao", gongGao_);
  filer->writeInt("xtEnds", xtEnds_);
  // Start height, start length, end height, end length.
  filer->writeDoubles("xt", {xtStartH_, xtStartL_, xtEndH_, xtEndL_});
  filer->writeInt("showInfo", showInfo_);
  filer->writeDouble("textDist", textDist_);
  nlohmann::json records = nlohmann::json::array();
  for (const CJiaYeCommByZhu& r : jyRecords_) records.push_back(r.ToJson());
  // Written even when empty, because dwgInFields reports a missing array as an error.
  filer->fields()["jyRecords"] = records;
  if (!jdZones_.empty()) {
    nlohmann::json zones = nlohmann::json::array();
    for (const CJD_HighTQD& z : jdZones_) zones.push_back(z.ToJson());
    filer->fields()["jdZones"] = zones;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcLiang::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcOneLineEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readDouble("height", height_);
  filer->readBool("bjm", bjm_);
  filer->readInt("liangType", liangType_);
  filer->readBool("xLiang", xLiang_);
  filer->readInt("recognise", recognise_);
  filer->readBool("banZS", banZS_);
  filer->readBool("needDelDJ", needDelDJ_);
  filer->readDouble("gongGao", gongGao_);
  // Read as an int and checked before it is narrowed to short; a value outside 0 to 3 sets an
  // error and leaves xtEnds_ as it was.
  int ends = xtEnds_;
  if (filer->readInt("xtEnds", ends)) {
    if (ends < 0 || ends > 3) filer->setError("xtEnds: expected 0 to 3 (bit 1 start, bit 2 end)");
    else xtEnds_ = static_cast<short>(ends);
  }
  std::vector<double> xt;
  if (filer->readDoubles("xt", xt)) {
    // The four values are taken together or not at all, in the order dwgOutFields writes them.
    if (xt.size() != 4) {
      filer->setError("xt: expected start height, start length, end height, end length");
    } else {
      xtStartH_ = xt[0];
      xtStartL_ = xt[1];
      xtEndH_ = xt[2];
      xtEndL_ = xt[3];
    }
  }
  filer->readInt("showInfo", showInfo_);
  filer->readDouble("textDist", textDist_);
  const nlohmann::json& fields = filer->fields();
  auto it = fields.find("jyRecords");
  if (it == fields.end() || !it->is_array()) {
    filer->setError("jyRecords: expected an array of haunch records");
  } else {
    // Records are gathered in a local list, so a bad entry leaves the beam's present records
    // untouched.
    std::vector<CJiaYeCommByZhu> records;
    for (size_t i = 0; i < it->size(); ++i) {
      CJiaYeCommByZhu r;
      std::string error;
      if (!CJiaYeCommByZhu::FromJson((*it)[i], r, error)) {
        filer->setError("jyRecords[" + std::to_string(i) + "]: " + error);
        break;
      }
      records.push_back(std::move(r));
    }
    // The sizes differ only when the loop broke off at a bad record. An empty array matches with 0
    // and clears the records.
    if (records.size() == it->size()) jyRecords_ = std::move(records);
  }
  // Joint zones are filed only when a beam has any, so drawings without them read as before.
  jdZones_.clear();
  if (auto jd = fields.find("jdZones"); jd != fields.end()) {
    if (!jd->is_array()) {
      filer->setError("jdZones: expected an array of joint zones");
    } else {
      for (size_t i = 0; i < jd->size(); ++i) {
        CJD_HighTQD z;
        std::string error;
        if (!CJD_HighTQD::FromJson((*jd)[i], z, error)) {
          filer->setError("jdZones[" + std::to_string(i) + "]: " + error);
          // Zones go straight into the member, so those read before the bad one are dropped here;
          // the beam ends with all filed zones or none.
          jdZones_.clear();
          break;
        }
        jdZones_.push_back(z);
      }
    }
  }
  return filer->filerStatus();
}

void CKxAcLiang::copyFieldsFrom(const AcDbObject& other) {
  CKxAcOneLineEnt::copyFieldsFrom(other);
  // The cast gives null when other is no beam, and then only the base fields are copied. A new
  // filed field must be added here as well as in dwgOutFields and dwgInFields.
  if (const CKxAcLiang* o = CKxAcLiang::cast(&other)) {
    height_ = o->height_;
    bjm_ = o->bjm_;
    liangType_ = o->liangType_;
    xLiang_ = o->xLiang_;
    recognise_ = o->recognise_;
    banZS_ = o->banZS_;
    needDelDJ_ = o->needDelDJ_;
    gongGao_ = o->gongGao_;
    xtEnds_ = o->xtEnds_;
    xtStartH_ = o->xtStartH_;
    xtStartL_ = o->xtStartL_;
    xtEndH_ = o->xtEndH_;
    xtEndL_ = o->xtEndL_;
    showInfo_ = o->showInfo_;
    textDist_ = o->textDist_;
    // Both lists hold their elements by value, so the copy gets records and zones of its own.
    jyRecords_ = o->jyRecords_;
    jdZones_ = o->jdZones_;
  }
}
