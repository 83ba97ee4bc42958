// The property transport of beams and haunches: builds their calculation-parameter records for
// the kernel's data-transport manager.
#pragma once
#include "KxLogicKernel/TransportProp.h"

class CTransportLiangProp : public CTransportProp {
 public:
  CTransportLiangProp() = default;
  ~CTransportLiangProp() override = default;
};

// Makes the transport, registers the component types it serves and hands it to the kernel.
void RegisterTransportLiangProp();
