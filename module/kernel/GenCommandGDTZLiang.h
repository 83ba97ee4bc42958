// The kernel's elevation-adjustment command, for beams: the entity's start elevation is offered
// as one parameter (JDBG for the foundation types 104, 107 and 113, "dbg" for all others), and
// the value the user leaves there makes the beam level at it, spans of its group included.
// Beams of a group that holds a folded beam are refused.
#pragma once
#include "KxLogicKernel/GenCommandGDTZ.h"

class CGenCommandGDTZLiang : public CGenCommandGDTZ {
  DECLARE_DYNCREATE(CGenCommandGDTZLiang)
 public:
  CGenCommandGDTZLiang() = default;
  ~CGenCommandGDTZLiang() override = default;

  int IsValidGJ(AcDbObjectId id) override;
  int IsSameGJ(AcDbObjectId id) override;
  int IsSameCom(AcDbObjectId id) override;
  void InitParam() override;
  // 0, nothing changed, for an empty value list; else the level step's answer. A beam that
  // follows its component keeps following when the value is the one offered; a changed value
  // is applied as its explicit elevation (following would drop it).
  int ExecuteOP() override;

 protected:
  // 1 when the entity has no elevation of its own (it follows its component).
  int m_bFollowCom = 0;
  // The start elevation offered by InitParam.
  double m_dOfferedBG = 0;
};
