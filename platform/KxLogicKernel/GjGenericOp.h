// The kernel's generic component operations as a user or another module starts them: each finds
// the operation object registered for the entity and calls its slot, so that callers reach the
// component modules only through the operation registry.
//
// Which op serves an entity, decided here once: the op registered for the component type of the
// entity's component (CRegistOpSingle::GetMeByComType) when its entity test accepts the entity;
// otherwise the first registered op, in ascending kind, whose entity test accepts it. So an
// entity that two ops accept (a coupling beam passes the tests of the ordinary-beam and the
// coupling-beam op) is served by the op of its own component type.
// List operations hand each op the ids it serves, in the order given, one call per op in the
// order the ops are first met; ids that no op serves are passed over unless said otherwise.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point2d.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"
#include "mfc/CString.h"

class CGeBorder;
class CGjOp;

namespace GjGenericOp {

// The op that serves the entity (see above); null when none does.
CGjOp* GetOpOfEntity(const AcDbObjectId& id);

// Grip stretch of an end point (slot 14), then, when it stretched, the validation after an
// operation (slot 30) of the entity, which erases a beam dragged too short; the answer of slot
// 14, 0 when no op serves the entity.
int GripStretch(const AcDbObjectId& id, const AcGePoint2d& pt, double bulge, int startGrip);
// The generic delete: the ids served by an op of the delete-command registry go to its erase
// (slot 22); every other id is erased as a plain object. 1 when every op answered 1.
int Erase(const AcArray<AcDbObjectId>& ids);
// Validation after an operation (slot 30): out receives what the ops keep, in op order; ids no
// op serves are kept as they are. 1 when every op answered 1.
int Validate(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out);
// The tip (slot 31) and the size text (slot 32); 0 when no op serves the entity.
int GetTip(const AcDbObjectId& id, CString& tip1, CString& tip2, CString& tip3, CString& tip4);
int GetSize(const AcDbObjectId& id, CString& text);
// Copy format (slot 34) through the op of the source; 0 when none serves it.
int CopyFormat(const AcArray<AcDbObjectId>& targets, const AcDbObjectId& source);
// The clicked edge (slot 35) through the op registered under kind; 0 when there is none.
int GetClickEdge(int kind, const AcGePoint3d& pick, AcDbObjectId& id, CGeBorder& border);
// Move (slot 36 with each op's ids); 1 when every op answered 1.
int Move(const AcArray<AcDbObjectId>& ids, const AcGeVector3d& offset);
// Update from the project database (slot 27 with each op's ids); 1 when every op answered 1.
int UpdateFromDb(const AcArray<AcDbObjectId>& ids, int flags);
// Default elevation (slot 15), default height (slot 16), upgrade of stored data (slot 48), the
// outline (slot 13); 0 (0.0) when no op serves the entity.
int SetUseDefaultBG(const AcDbObjectId& id);
double GetDefaultHeight(const AcDbObjectId& id);
int UpgradeStoredData(const AcDbObjectId& id);
int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges);
// The elevations of a line-type entity (slots 50, 51 of CLineTypeOpBase); 0 when its op is none
// or no line-type op.
int GetBG(const AcDbObjectId& id, int& kind, AcArray<double>& values);
int SetBG(const AcDbObjectId& id, int kind, const AcArray<double>& values);

}  // namespace GjGenericOp
