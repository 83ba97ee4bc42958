// The component operation of ordinary beams, registered with the kernel under kind 27.
#pragma once
#include "kernel/LiangOpBase.h"

class CPTLiangOpBase : public CLiangOpBase {
 public:
  static constexpr int kKind = 27;
  static CPTLiangOpBase* Instance();
  static void Release();
  static bool Exists();
  ~CPTLiangOpBase() override = default;

  // Slot 7: 1 for a beam that is no ring beam, lintel or concealed beam (coupling beams pass
  // too, as members of multi-span beams; the kernel serves them by their own op, kind 30); 0 for
  // anything else or an id that does not open.
  int IsOpEntity(const AcDbObjectId& id) override;
  // Slot 10: 1 for the component types 101, 102, 104, 107, 108, 113.
  int IsOpComType(int comType) override;
  // Slot 45: 0 for every pair of types.
  int IsSameRealizeType(int typeA, int typeB) override;
  // After a floor was copied: the cloned beams lose their slab-flush mark, and each beam group
  // of the copied beams gets its own group in the destination (with its span entity, copied
  // apart when it was not among the copies), named from its first copied member; then span
  // entities and groups left without beams are purged. A group whose name cannot be made is
  // left out and the others are still made; the answer is then 0. 0 also when the databases
  // or the destination's model space cannot be found; else 1.
  int AfterCopyFloorImp(const AcDbIdMapping& mapping) override;
};
