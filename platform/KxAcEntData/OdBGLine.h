// The elevation line of a one-line entity, owned by the entity: its elevations (OdBGData) and
// whether the line follows an inclined plane such as a slab ("eclipse"), with that plane's
// upward normal as the top vector ((0, 0, 1) while it does not). Filed with its entity.
#pragma once
#include "KxAcEntData/OdBGData.h"
#include "arx/ge/Vector3d.h"

class AcDbDwgFiler;

class OdBGLine : public OdBGData {
 public:
  OdBGLine() = default;

  int IsEclipse() const { return eclipse_ ? 1 : 0; }
  // 0 also puts the top vector back to (0, 0, 1).
  void SetEclipse(int eclipse);
  AcGeVector3d GetVectorDing() const { return vectorDing_; }
  // A zero vector is refused (the top vector stays as it was).
  void SetVectorDing(const AcGeVector3d& v);

  // What Reset clears: kResetGiven sets both given pairs to 0, kResetEclipse leaves the
  // eclipse state; the mode is the entity's and stays.
  enum { kResetGiven = 1, kResetEclipse = 2 };
  virtual void Reset(int parts);

  // Keys "bgMode", "dibg", "dingbg" (start, end), "bgEclipse", "bgVectorDing".
  void dwgOutFields(AcDbDwgFiler* filer) const;
  void dwgInFields(AcDbDwgFiler* filer);

  bool operator==(const OdBGLine& o) const;

 private:
  bool eclipse_ = false;
  AcGeVector3d vectorDing_{0, 0, 1};
};
