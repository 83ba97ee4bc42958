// The base of the pick commands: a generic command that picks components of one kind. It adds
// no slot of its own.
#pragma once
#include "KxLogicKernel/GenCommand.h"

class CGenCommandSelect : public CGenCommand {
  DECLARE_DYNAMIC(CGenCommandSelect)
 public:
  CGenCommandSelect() = default;
};
