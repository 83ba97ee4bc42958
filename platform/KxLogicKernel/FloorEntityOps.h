// The component operations of the sibling modules that own walls, columns and openings, as far
// as the kernel's queries and the beam module use them: which entities each serves, their
// component, outline and properties. They stand for modules this platform does not load, so
// nothing registers them by itself: the host at start-up and tests call RegisterFloorEntityOps.
//
// Kinds: 0 every wall (CKxAcWall), 1 every column (CKxAcPole), 4 every slab standing for a raft
// (CKxAcBan), 12-17 the openings (CKxAcDwhEnt
// or CKxAcPc_Diff) of the component types 601, 602, 603, 604, 605 and 607 in that order. An
// opening whose component the project does not know is served by none of them.
#pragma once
#include "KxLogicKernel/GjOp.h"

class AcRxClass;

class CFloorEntityOp : public CGjOp {
 public:
  // Serves the entities of the classes whose component type is comType (0: any type).
  CFloorEntityOp(AcRxClass* cls, AcRxClass* cls2, int comType);

  int GetComId(const AcDbObjectId& id, int& comId) override;
  int SetComId(const AcDbObjectId& id, int comId) override;
  int IsOpEntity(const AcDbObjectId& id) override;
  int IsOpComType(int comType) override;
  int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) override;
  // Openings: "centPly" (the centre line as an open polyline) and "Length" (the length along
  // the wall); walls: "Width". 0 for an entity the op does not serve.
  int GetVariantImp(const AcDbObjectId& id, CPropVariants& out) override;
  // Slabs standing for rafts: kind 0 and the points of the plan outline. 0 for other entities.
  int GetBG(const AcDbObjectId& id, int& kind, AcArray<AcGePoint3d>& points) override;
  // IsOpEntity for an object open already: the kernel's queries test many ops on one opening.
  bool serves(const AcDbObject* obj) const;
  // Whether an object of the class may be served: false rules it out without opening it.
  bool mayServe(const AcRxClass* cls) const;

 private:
  AcRxClass* cls_;
  AcRxClass* cls2_;
  int comType_;
};

// Registers the wall, column and opening operations under their kinds where a kind has none;
// answers how many were registered.
int RegisterFloorEntityOps();
// Takes them out of the registry again (only where they are the registered ones).
void UnregisterFloorEntityOps();
