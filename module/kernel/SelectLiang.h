// The data-transport selection of the module: all beams and haunches with their component ids.
#pragma once
#include "KxLogicKernel/Select.h"

class CSelectLiang : public CSelect {
 public:
  CSelectLiang() = default;
  ~CSelectLiang() override = default;
};
