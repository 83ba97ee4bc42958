// The generic-command bases.
#include "KxLogicKernel/GenCommand.h"

#include "KxLogicKernel/GenCommandGDTZ.h"
#include "KxLogicKernel/GenCommandSBTG.h"
#include "KxLogicKernel/GenCommandSelect.h"

// Supplies do-nothing defaults for concrete commands to override, plus the one shared flow:
// InitCommand stores the entity, DoOP checks it and passes control to ExecuteOP, and UnInitCommand
// clears it. Because the base IsValidGJ answers 0, DoOP does nothing for a class that overrides
// only ExecuteOP.
IMPLEMENT_DYNAMIC(CGenCommand, CObject)
IMPLEMENT_DYNAMIC(CGenCommandSelect, CGenCommand)
IMPLEMENT_DYNAMIC(CGenCommandGDTZ, CGenCommand)
IMPLEMENT_DYNAMIC(CGenCommandSBTG, CGenCommand)

int CGenCommand::CanUndo(AcDbObjectId) { return 0; }
void CGenCommand::InitCommand(AcDbObjectId id) { m_idCommand = id; }
void CGenCommand::UnInitCommand() { m_idCommand = AcDbObjectId(); }
int CGenCommand::CheckIsInclude(AcDbObjectId) { return 0; }
int CGenCommand::IsValidGJ(AcDbObjectId) { return 0; }
int CGenCommand::IsSameGJ(AcDbObjectId) { return 0; }
int CGenCommand::IsSameCom(AcDbObjectId) { return 0; }
int CGenCommand::HighLight() { return 0; }
int CGenCommand::UnHighLight() { return 0; }
CGenCommand* CGenCommand::Clone() { return nullptr; }
int CGenCommand::ExecuteOP() { return 0; }

int CGenCommand::DoOP() {
  // The null test comes first, so IsValidGJ is not asked about a null entity here.
  if (m_idCommand.isNull() || !IsValidGJ(m_idCommand)) return 0;
  return ExecuteOP();
}

int CGenCommand::DoFirstOP() { return 1; }

void CGenCommandGDTZ::InitCommand(AcDbObjectId id) {
  CGenCommand::InitCommand(id);
  m_arrParamName.RemoveAll();
  m_arrParamValue.removeAll();
}

void CGenCommandGDTZ::InitParam() {}

int CGenCommandGDTZ::SetParamValue(int index, double value) {
  // The bound is the length of the value list, not of the name list: with 3 values the indices 0
  // to 2 are accepted, and an empty list refuses every index.
  if (index < 0 || index >= m_arrParamValue.length()) return 0;
  m_arrParamValue[index] = value;
  return 1;
}

void CGenCommandSBTG::SetAttachObj(const AcArray<AcDbObjectId>& objs) { m_arrAttachObj = objs; }
void CGenCommandSBTG::AfterOP(const AcArray<AcDbObjectId>&) {}
