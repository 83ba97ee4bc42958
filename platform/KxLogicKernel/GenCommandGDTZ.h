// The base of the elevation-adjustment command: two parallel lists, the display names of the
// parameters and their values, that InitParam fills for the command entity and that the kernel
// shows and edits before ExecuteOP. Slot after CGenCommand's: InitParam (neutral: no entry).
// InitCommand empties both lists, so each entity starts from its own parameters.
#pragma once
#include "KxLogicKernel/GenCommand.h"
#include "arx/AcArray.h"
#include "mfc/CArray.h"

class CGenCommandGDTZ : public CGenCommand {
  DECLARE_DYNAMIC(CGenCommandGDTZ)
 public:
  CGenCommandGDTZ() = default;

  void InitCommand(AcDbObjectId id) override;
  virtual void InitParam();

  CStringArray& GetParamNames() { return m_arrParamName; }
  AcArray<double>& GetParamValues() { return m_arrParamValue; }
  // The kernel's edit of one value; 0 when index is outside the list.
  int SetParamValue(int index, double value);

 protected:
  CStringArray m_arrParamName;
  AcArray<double> m_arrParamValue;
};
