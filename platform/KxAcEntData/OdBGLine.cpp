// The elevation line of a one-line entity and its filing.
#include "KxAcEntData/OdBGLine.h"

#include <string>
#include <vector>

#include "arx/db/Filer.h"

void OdBGLine::SetEclipse(int eclipse) {
  eclipse_ = eclipse != 0;
  if (!eclipse_) vectorDing_ = AcGeVector3d(0, 0, 1);
}

void OdBGLine::SetVectorDing(const AcGeVector3d& v) {
  if (v.isZeroLength()) return;
  vectorDing_ = v.normal();
}

void OdBGLine::Reset(int parts) {
  if (parts & kResetGiven) {
    SetDibg(0, 0);
    SetDingbg(0, 0);
  }
  if (parts & kResetEclipse) SetEclipse(0);
}

void OdBGLine::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt("bgMode", GetMode());
  filer->writeDoubles("dibg", {GetStartDibg(), GetEndDibg()});
  filer->writeDoubles("dingbg", {GetStartDingbg(), GetEndDingbg()});
  filer->writeBool("bgEclipse", eclipse_);
  filer->writeVector3d("bgVectorDing", vectorDing_);
}

void OdBGLine::dwgInFields(AcDbDwgFiler* filer) {
  int mode = GetMode();
  if (filer->readInt("bgMode", mode)) SetMode(mode);
  for (const char* key : {"dibg", "dingbg"}) {
    std::vector<double> v;
    if (!filer->readDoubles(key, v)) continue;
    if (v.size() != 2) {
      filer->setError(std::string(key) + ": expected two elevations (start, end)");
      continue;
    }
    if (std::string(key) == "dibg") SetDibg(v[0], v[1]);
    else SetDingbg(v[0], v[1]);
  }
  filer->readBool("bgEclipse", eclipse_);
  AcGeVector3d v = vectorDing_;
  if (filer->readVector3d("bgVectorDing", v)) {
    if (v.isZeroLength()) filer->setError("bgVectorDing: expected a non-zero vector");
    else vectorDing_ = v;
  }
}

bool OdBGLine::operator==(const OdBGLine& o) const {
  return OdBGData::operator==(o) && eclipse_ == o.eclipse_ && vectorDing_.isEqualTo(o.vectorDing_);
}
