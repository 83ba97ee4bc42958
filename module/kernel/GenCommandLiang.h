// The beam rules that the module's generic commands share: whether an entity is a beam the
// running command accepts, whether two beams have one component or are of one kind, and the
// level elevation step. One object, made on first use; it holds no data and is never released.
//
// Beam kinds: 1 foundation beam (104), 2 ring beam (105), 3 lintel (106), 0 every other type
// from 100 to 199, 4 anything else, also an id that is no beam or whose type cannot be read.
#pragma once
#include "arx/db/ObjectId.h"

class CGenCommandLiang {
 public:
  static CGenCommandLiang* Instance();
  virtual ~CGenCommandLiang() = default;

  // 1 when the id opens as a beam and the running command (CGenCommandManager) takes it:
  // SelectJCLiang only type 104; SelectLiang with the first argument "1" no arc beams; every
  // other command every beam.
  virtual int IsValidGJ(AcDbObjectId id);
  // 1 when both are beams of one component (other is read first; 0 when either cannot be read).
  virtual int IsSameCom(AcDbObjectId id, AcDbObjectId other);
  // 1 when both are of one kind (two ids that are no beams are of kind 4 alike).
  virtual int IsSameKind(AcDbObjectId id, AcDbObjectId other);

  int GetKind(AcDbObjectId id);
  // The kind of a bare type code, used by no command: 101-103 0; 104, 107, 108, 113 1; 105 2;
  // 106 3; every other code 4.
  int GetKindByComType(int comType);
  int IsJCLiang(int comType) { return comType == 104 ? 1 : 0; }
  int IsQuanLiang(int comType) { return comType == 105 ? 1 : 0; }
  int IsGuoLiang(int comType) { return comType == 106 ? 1 : 0; }
  int IsPTLiang(int comType) { return comType / 100 == 1 && comType != 104 && comType != 105 && comType != 106 ? 1 : 0; }

  // The beam level at z (follows 0) or back at its component's elevation (follows 1), then
  // refreshed from the project database (size, name, text position). The answer is the level
  // step's: 0 when the beam cannot be opened for write, so a beam left unchanged is not
  // reported as adjusted; what the refresh answers does not count.
  int SetLiangBG(AcDbObjectId id, int follows, double z);

 private:
  CGenCommandLiang() = default;
};
