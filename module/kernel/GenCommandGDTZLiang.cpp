// The elevation-adjustment generic command.
#include "kernel/GenCommandGDTZLiang.h"

#include "KxBaseClass/KxCommon.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "KxYvGjDataService/GjParam.h"
#include "kernel/GenCommandLiang.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangQuery.h"

// Offers a beam's start elevation for editing and applies the value left there. InitParam must run
// before ExecuteOP, because it fills the value list and remembers both the offered elevation and
// whether the beam follows its component. The tests rest on the shared CGenCommandLiang rules.
IMPLEMENT_DYNCREATE(CGenCommandGDTZLiang, CGenCommandGDTZ)

int CGenCommandGDTZLiang::IsValidGJ(AcDbObjectId id) {
  if (!CGenCommandLiang::Instance()->IsValidGJ(id)) return 0;
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  // A beam in no group passes; only a group with a folded beam among its members refuses it.
  if (GroupFun::GetGroup(id, group, members) && HaveZLiang(members)) return 0;
  return 1;
}

int CGenCommandGDTZLiang::IsSameGJ(AcDbObjectId id) { return CGenCommandLiang::Instance()->IsSameKind(m_idCommand, id); }

int CGenCommandGDTZLiang::IsSameCom(AcDbObjectId id) { return CGenCommandLiang::Instance()->IsSameCom(m_idCommand, id); }

void CGenCommandGDTZLiang::InitParam() {
  int comId = -1, type = 0;
  GetLiangComId(m_idCommand, comId);
  GetLiangComType(m_idCommand, type);
  CKXLiangEnt rec;
  rec.GetFromLiang(m_idCommand);
  m_bFollowCom = rec.m_bFollowCom;
  double start = 0, end = 0;
  CCompLogicLiang::Instance()->GetBG(m_idCommand, start, end);
  const wchar_t* parm = (type == 104 || type == 113 || type == 107) ? GjParam::LiangParam::strJDBG : L"dbg";
  CString display;
  CComponentsContainer::GetComAttrDisParmName(comId, parm, display);
  m_arrParamName.Add(display);
  m_arrParamValue.append(start);
  // Kept apart from the value list, since the list's entry is what the user may change.
  m_dOfferedBG = start;
}

int CGenCommandGDTZLiang::ExecuteOP() {
  if (m_arrParamValue.isEmpty()) return 0;
  const double z = m_arrParamValue.first();
  // Offered 3.0 and left at 3.0, a following beam goes on following; changed to 3.5, follows is 0
  // and 3.5 becomes its own elevation.
  const int follows = m_bFollowCom && kxcommon::CompareDbl(z, m_dOfferedBG) == 0 ? 1 : 0;
  const int done = CGenCommandLiang::Instance()->SetLiangBG(m_idCommand, follows, z);
  // The spans take the elevation only when the beam did.
  if (done) CCompLogicLiang::Instance()->SetZZKuaBG(m_idCommand, follows, z);
  return done;
}
