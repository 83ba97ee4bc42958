// The exported beam interface: its object, the registration of its callbacks and the functions
// that forward to the beam logic.
#include "kernel/LiangExport.h"

#include "KxLogicKernel/SubCallBack.h"
#include "arx/ed/Editor.h"
#include "logic/CompLogicLiang.h"
#include "shell/LiangQuery.h"

// Gives sibling modules one entry point to the beam logic. Calls go straight through to
// CCompLogicLiang or to the shared beam functions, so they need no CLiangExport object and
// m_instance plays no part in them. Register hands two static callbacks to the kernel's registry
// and UnRegister takes them out again; both turn an exception into a printed message and the
// answer 0. Neither creates nor deletes the object, so its lifetime and the registration are
// handled separately.
CLiangExport* CLiangExport::m_instance = nullptr;

namespace {
const wchar_t* const kExportFailure = L"\n FILE:LiangExport 16/1/2008 9:19";
// Asks for the logic object on each call instead of keeping a pointer to it.
CCompLogicLiang* logic() { return CCompLogicLiang::Instance(); }
}  // namespace

CLiangExport* CLiangExport::Instance() {
  // Created on first use; after Release the next call makes a new object, so callers should not
  // hold the old pointer.
  if (!m_instance) m_instance = new CLiangExport();
  return m_instance;
}

void CLiangExport::Release() {
  delete m_instance;
  // Clearing the pointer makes Exists answer false and keeps a second Release harmless, since
  // deleting null does nothing.
  m_instance = nullptr;
}

bool CLiangExport::Exists() { return m_instance != nullptr; }

int CLiangExport::Register() {
  try {
    SubCallBack::SubPole::RegistLiangJdbz(&CLiangExport::LiangJdBz);
    // Only this second registration decides the answer; the first one returns nothing that is read
    // here.
    return SubCallBack::SubPole::RegistForGjDjbz(SubCallBack::SubPole::strLiang, &CLiangExport::LiangDjbz);
  } catch (...) {
    acutPrintf(kExportFailure);
    return 0;
  }
}

int CLiangExport::UnRegister() {
  try {
    SubCallBack::SubPole::UnRegistLiangJdbz();
    // Must name the same strLiang key that Register used.
    SubCallBack::SubPole::UnRegistForGjDjbz(SubCallBack::SubPole::strLiang);
    return 1;
  } catch (...) {
    acutPrintf(kExportFailure);
    return 0;
  }
}

double CLiangExport::GetHeight(AcDbObjectId id) { return logic()->GetHeight(id); }
double CLiangExport::GetWidth(AcDbObjectId id) { return logic()->GetWidth(id); }
int CLiangExport::GetBG(AcDbObjectId id, double& start, double& end) { return logic()->GetBG(id, start, end); }
int CLiangExport::SetBG(AcDbObjectId id, double& start, double& end) { return logic()->SetBG(id, start, end); }

int CLiangExport::GetDingBG(AcDbObjectId id, double& start, double& end) {
  // The elevations are read into locals first, as a probe: when that fails, the caller's start and
  // end have not been touched.
  double s = 0, e = 0;
  if (!logic()->GetBG(id, s, e)) return 0;
  logic()->GetDingBG(id, start, end);
  return 1;
}

CString CLiangExport::GetGroupHead() { return logic()->GetGroupHead(); }
void CLiangExport::CombineLiang(AcDbObjectIdArray ids, AcDbObjectIdArray& out) { logic()->CombineLiang(ids, out); }
int CLiangExport::BreakLiang(AcDbObjectId id, AcArray<AcGePoint3d> points, AcDbObjectIdArray& out) {
  // The last argument is fixed at 1, so callers of this interface cannot choose another way of
  // breaking.
  return logic()->BreakLiang(id, points, out, 1);
}
int CLiangExport::GroupLiang(const AcDbObjectIdArray& ids, AcDbObjectId& group) { return logic()->GroupLiang(ids, group); }
void CLiangExport::SortLiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& chain) { logic()->SortLiang(ids, chain); }
// The leading :: is needed: without it the name would resolve to this member, which would call
// itself without end.
int CLiangExport::HaveZLiang(const AcDbObjectIdArray& ids) { return ::HaveZLiang(ids); }
int CLiangExport::IsLZLiang(AcDbObjectId& id) { return IsLZLiangById(id); }
int CLiangExport::IsRZLiang(AcDbObjectId& id) { return IsRZLiangById(id); }
void CLiangExport::SetZLiang(AcDbObjectId& id, int lz, int rz) { logic()->SetZLiang(id, lz, rz); }
// This overload also carries the two elevations and goes to a different logic function,
// SetZLiangBG.
void CLiangExport::SetZLiang(AcDbObjectId& id, double bg1, double bg2, int lz, int rz) { logic()->SetZLiangBG(id, bg1, bg2, lz, rz); }
void CLiangExport::CreateGroupName(AcDbDatabase* db, AcDbObjectId id, CString& name) { logic()->CreateGroupName(db, id, name); }
int CLiangExport::JoinLiang(AcDbObjectId& a, AcDbObjectId& b, int mode, AcDbObjectId& out) { return logic()->JoinLiang(a, b, mode, out); }
int CLiangExport::LiangSameJM(AcDbObjectId& a, AcDbObjectId& b) { return logic()->LiangSameJM(a, b); }
int CLiangExport::LiangSameAngle(AcDbObjectId& a, AcDbObjectId& b) { return logic()->LiangSameAngle(a, b); }
int CLiangExport::LiangZDian(AcDbObjectId& a, AcDbObjectId& b) { return logic()->LiangZDian(a, b); }
double CLiangExport::GetLiangLength(AcDbObjectId& id) { return logic()->GetLiangLength(id); }
int CLiangExport::ReverseLiang(CArray<CGeBorder>& chain) { return logic()->ReverseLiang(chain); }
int CLiangExport::MatchBorder2Liang(CArray<CGeBorder>& chain, int& reversed) { return logic()->MatchBorder2Liang(chain, reversed); }
