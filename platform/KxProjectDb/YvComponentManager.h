// The component list of the project: the current component and floor, and each component's type,
// name and floor. It answers from the loaded project (CProjectData::Instance()); the module
// only reads it.
#pragma once
#include "mfc/CString.h"

class CYvComponentManager {
 public:
  // The one service object; never null.
  static CYvComponentManager* Instance();

  // The component chosen in the component list; -1 when none.
  int GetCurComID() const;
  // The floor chosen in the floor list; -1 when none.
  int GetCurFloorID() const;
  // The type code of the component (101-116, 201-203, 302-309, 601-607); 0 for an id the project
  // does not hold (also -1) and for a component whose stored type is not one of those codes.
  int GetComType(int comId) const;
  // GetComType of the current component; 0 when none is chosen.
  int GetCurComType() const;

  // These answer nonzero when found; a zero answer leaves the out value as the caller preset it.
  int GetComName(int comId, CString& name) const;
  int GetFloorId(int comId, int& floorId) const;
  // A section parameter (parameter type of section parameters) by its name, such as "H".
  int GetVectorParmValue(int comId, const wchar_t* name, CString& value) const;

 private:
  CYvComponentManager() = default;
};
