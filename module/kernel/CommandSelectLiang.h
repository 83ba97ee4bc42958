// The kernel's generic pick command, for beams (registered under four command names).
#pragma once
#include "KxLogicKernel/GenCommandSelect.h"

class CCommandSelectLiang : public CGenCommandSelect {
 public:
  CCommandSelectLiang() = default;
  ~CCommandSelectLiang() override = default;
};
