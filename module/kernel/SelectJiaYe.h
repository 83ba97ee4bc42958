// A data-transport selection of haunches alone (no part of the module registers one).
#pragma once
#include "KxLogicKernel/Select.h"

class CSelectJiaYe : public CSelect {
  DECLARE_DYNCREATE(CSelectJiaYe)
 public:
  CSelectJiaYe() = default;
  ~CSelectJiaYe() override = default;

  // Slot 10: appends the haunches of model space of the working drawing with their component
  // ids (the arrays are not emptied first); 0 when model space cannot be walked, else 1.
  int CollectAll(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) override;
};
