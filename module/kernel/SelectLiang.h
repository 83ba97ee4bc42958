// The data-transport selection of the module: all beams and haunches with their component ids.
#pragma once
#include "KxLogicKernel/Select.h"

class CSelectLiang : public CSelect {
  DECLARE_DYNCREATE(CSelectLiang)
 public:
  CSelectLiang() = default;
  ~CSelectLiang() override = default;

  // Slot 10: empties both arrays, then the beams and haunches of the working drawing (beams
  // first, each in drawing order) with their component ids, in step: an entity that cannot be
  // opened keeps its place with the component id -1. 1.
  int CollectAll(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) override;
};
