// The exported beam interface: reading and writing beams directly.
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunHandle.h"
#include "kernel/LiangExport.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

// Adds a cantilever at one end (start: bit 1 of the kind, else bit 2) to the entity and its
// stored record; 0 when the beam cannot be opened for write.
int setCantilever(AcDbObjectId id, bool start, double first, double second) {
  {
    // The block ends this write open before the record functions below work on the same id.
    BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) return 0;
    // The bit is added to the present type, so the beam's other type bits survive.
    beam->SetLiangType(beam->GetLiangType() | CKxAcLiang::LT_XTLIANG);
    beam->Invalidate();
  }
  CKXLiangEnt rec;
  // The stored record is read first because SetToLiang gets the whole record back: the other end's
  // cantilever and the remaining fields must go through unchanged.
  rec.GetFromLiang(id);
  if (start) {
    rec.m_dXTStartHeight = first;
    rec.m_dXTStartLength = second;
  } else {
    rec.m_dXTEndHeight = first;
    rec.m_dXTEndLength = second;
  }
  // Set here as well as on the entity, so the two type values agree on the cantilever bit.
  rec.m_nLiangType |= CKxAcLiang::LT_XTLIANG;
  // The kind gathers both ends: a beam with a start cantilever (1) that gets one at the end (2)
  // holds 3.
  rec.m_nXTType = static_cast<short>(rec.m_nXTType | (start ? 1 : 2));
  rec.SetToLiang(id);
  return 1;
}

// Drops the entity's cantilever data at one end (its kind bit and its two values); the type
// bits and the stored record stay. 0 when the beam cannot be opened for write.
int dropCantilever(AcDbObjectId id, bool start) {
  BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (!beam) return 0;
  short kind = 0;
  double sh = 0, sl = 0, eh = 0, el = 0;
  // SetXTinfo takes the kind and all four values together, so they are all read here and the other
  // end is written back as it was.
  beam->GetXTinfo(kind, sh, sl, eh, el);
  if (start) {
    // Clears only the start bit: kind 3 becomes 2 and the end cantilever stays, while kind 1
    // becomes 0, no cantilever.
    kind = static_cast<short>(kind & ~1);
    sh = sl = 0;
  } else {
    kind = static_cast<short>(kind & ~2);
    eh = el = 0;
  }
  beam->SetXTinfo(kind, sh, sl, eh, el);
  beam->Invalidate();
  return 1;
}

}  // namespace

int CLiangExport::GetComId(AcDbObjectId id) {
  BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
  return beam ? beam->GetComId() : -1;
}

int CLiangExport::GetLiangType(AcDbObjectId id, int& type) {
  BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!beam) return 0;
  type = beam->GetLiangType();
  return 1;
}

int CLiangExport::GetLiangBGType(AcDbObjectId id, int& mode, double& start, double& end) {
  CKXLiangEnt rec;
  // Leaves before the outputs are assigned, so they keep the caller's values when the record
  // cannot be read.
  if (!rec.GetFromLiang(id)) return 0;
  mode = rec.m_bFollowCom;
  start = rec.m_dStartBG;
  end = rec.m_dEndBG;
  return 1;
}

int CLiangExport::GetXTInfo(AcDbObjectId id, int& kind, double& d1, double& d2, double& d3, double& d4) {
  CKXLiangEnt rec;
  rec.GetFromLiang(id);
  kind = rec.m_nXTType;
  // Length comes before height here, the reverse of the setters: after SetLeftXT(id, 200, 1500)
  // the height is 200 and the length 1500, so d1 is 1500 and d2 is 200.
  d1 = rec.m_dXTStartLength;
  d2 = rec.m_dXTStartHeight;
  d3 = rec.m_dXTEndLength;
  d4 = rec.m_dXTEndHeight;
  return kind != 0 ? 1 : 0;
}

int CLiangExport::GetGG(AcDbObjectId id, double& rise) {
  {
    // The entity is opened only to test the arch bit; the rise itself comes from the stored
    // record, read once this block has ended.
    BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam || !(beam->GetLiangType() & CKxAcLiang::LT_GLIANG)) return 0;
  }
  CKXLiangEnt rec;
  rec.GetFromLiang(id);
  rise = rec.m_dGongGao;
  return 1;
}

int CLiangExport::GetSideWidth(AcDbObjectId id, double& left, double& right) {
  BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!beam) return 0;
  left = beam->GetLeftWidth();
  // The right part is derived, not stored: width 300 with a left width of 100 gives 200.
  right = beam->GetWidth() - beam->GetLeftWidth();
  return 1;
}

int CLiangExport::GetGLiangGZ(AcDbObjectId id, double& start, double& end) {
  // Zeroed before the open, so both outputs are defined even when the answer is 0.
  start = end = 0;
  TKxAcDbOpenAcTion<CKxAcGuoLiang> lintel(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!lintel) return 0;
  const int t = lintel->GetGZType();
  // GZ_DEFAULT selects one shared length, but the START and END bits still decide which ends
  // receive it. With GZ_DEFAULT and GZ_START set, start takes the default length and end stays 0.
  if (t & CKxAcGuoLiang::GZ_DEFAULT) {
    if (t & CKxAcGuoLiang::GZ_START) start = lintel->GetGZ_Default();
    if (t & CKxAcGuoLiang::GZ_END) end = lintel->GetGZ_Default();
  } else {
    if (t & CKxAcGuoLiang::GZ_START) start = lintel->GetGZ_Start();
    if (t & CKxAcGuoLiang::GZ_END) end = lintel->GetGZ_End();
  }
  return 1;
}

void CLiangExport::GetLiangInfo(AcDbObjectId id, AcGePoint3d& begin, AcGePoint3d& end, double& bulge) {
  BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!beam) return;
  begin = beam->GetBeginPoint();
  end = beam->GetEndPoint();
  bulge = beam->GetBulge();
}

void CLiangExport::GetLiangInfo(AcDbObjectId id, CGeBorder& border) {
  AcGePoint3d begin, end;
  // Starting values matter because the call below writes nothing when the beam cannot be opened;
  // the border then runs from origin to origin.
  double bulge = 0;
  GetLiangInfo(id, begin, end, bulge);
  border = CGeBorder(begin, end, bulge, id);
}

int CLiangExport::GetLiangVct(AcDbObjectId id, AcGePoint3d pt, AcGeVector3d& dir) {
  CGeBorder border;
  GetLiangInfo(id, border);
  // The point is first brought onto the beam, since on an arc the direction changes along its
  // length. A border without extent gives a zero vector, which is how a missing beam becomes the
  // answer 0.
  dir = border.GetTanVct(border.GetClosestPoint(pt));
  return dir.isZeroLength() ? 0 : 1;
}

int CLiangExport::IsBanLiangZS(AcDbObjectId id) {
  BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
  return beam ? beam->IsLiangBanZS() : 0;
}

void CLiangExport::SetBanLiangZS(AcDbObjectId id, int flush) {
  BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (!beam) return;
  beam->SetLiangBanZS(flush);
  beam->Invalidate();
}

int CLiangExport::SetLiangClr(AcDbObjectId id, int colour) {
  if (id.isNull()) return 0;
  BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (!beam) return 0;
  beam->setColorIndex(static_cast<Adesk::UInt16>(colour), true);
  beam->Invalidate();
  return 1;
}

int CLiangExport::SetJM(AcDbObjectId id, double width, double height, int bjm) {
  if (id.isNull()) return 0;
  {
    BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) return 0;
    beam->setWidth(width);
    beam->SetHeight(height);
    // Centres the section on the beam line: width 300 gives 150 on the left, and GetSideWidth then
    // derives 150 on the right.
    beam->SetLeftWidth(width / 2);
    beam->SetBJM(bjm);
    beam->Invalidate();
  }
  // Runs after the block has ended the write open, because the refresh works on the same beam by
  // its id.
  CCompLogicLiang::Instance()->UpdateFromDb(id, CCompLogicLiang::kUpdSize | CCompLogicLiang::kUpdName | CCompLogicLiang::kUpdTextPos);
  return 1;
}

int CLiangExport::SetJM(AcDbObjectIdArray ids, double width, double height, int bjm) {
  // Nothing is rolled back: beams handled before the failing one keep their new section.
  for (const AcDbObjectId& id : ids)
    if (!SetJM(id, width, height, bjm)) return 0;
  return 1;
}

int CLiangExport::RemoveLiangType(AcDbObjectId id, int bits) {
  if (id.isNull()) return 0;
  BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (!beam) return 0;
  // Only the given bits go: type 5 with bits 4 leaves 1. The stored record's type is not changed
  // here.
  beam->SetLiangType(beam->GetLiangType() & ~bits);
  return 1;
}

// The flag picks the end, true for start; the two values pass on as height, then length.
int CLiangExport::SetLeftXT(AcDbObjectId id, double a, double b) { return setCantilever(id, true, a, b); }
int CLiangExport::SetRightXT(AcDbObjectId id, double c, double d) { return setCantilever(id, false, c, d); }
int CLiangExport::UnLeftXT(AcDbObjectId id) { return dropCantilever(id, true); }
int CLiangExport::UnRightXT(AcDbObjectId id) { return dropCantilever(id, false); }

int CLiangExport::SetSuitQiang_QL(const AcDbObjectId& ringBeam, const AcDbObjectId& wall) {
  CKXLiangEnt rec;
  // Reads the present data first, so that writing it back changes only the wall handle.
  rec.ReadXData(ringBeam);
  AcDbHandle handle;
  KxFun::cad::Id2Handle(wall, handle);
  rec.m_hQiang = handle;
  return rec.WriteXData(ringBeam);
}
