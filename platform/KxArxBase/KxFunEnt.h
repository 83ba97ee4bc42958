// Entity functions by id of the drawing library: validity of an id, the database it lives in,
// copies of entities and the ordering of points along a direction.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"

class AcDbCurve;
class AcDbDatabase;
class AcRxClass;

namespace KxFun {
namespace ent {

// Nonzero when the id names an object that exists and is not erased (a stub whose handle was
// only reserved names none).
int IsObjectValid(AcDbObjectId id);
// The database of the id; null for the null id.
AcDbDatabase* GetDbFromId(AcDbObjectId id);

// A copy of the entity (its own fields and extension data, as its class copies them) appended
// to the block that owns the source, closed. 5100 (RTNORM) with clone set; -5001 (RTERROR),
// clone untouched, when the source is no entity, cannot be opened for read or its owner cannot
// be opened for write.
int CloneObject(AcDbObjectId src, AcDbObjectId& clone);

// Copies the objects of source into model space of dest through a wblock clone (one id map for
// all of them, references among them translated); the copies are appended to copies in the
// order of ids (ids that were not copied add nothing). 1 when every id was copied; 0 for a null
// database or when the clone fails (copies then holds what was made before the failure).
int WBlockCloneObjs(AcDbDatabase* source, const AcArray<AcDbObjectId>& ids, AcDbDatabase* dest, AcArray<AcDbObjectId>& copies);

// Erases (erase true) or brings back the object; 1 when done, 0 when it cannot be opened for
// write or is already in that state. The list form erases each id and answers how many it did.
int Erase(AcDbObjectId id, bool erase);
int Erase(const AcArray<AcDbObjectId>& ids);
// 1 when the id opens for read as an object of the class or of a class derived from it.
int IsKindOf(AcDbObjectId id, const AcRxClass* cls);
// Moves the entity by the vector (transformBy, opened for write): RTNORM (5100) when done,
// RTERROR (-5001) when it is no entity, cannot be opened for write or refuses the move.
int Move(AcDbObjectId id, const AcGeVector3d& offset);
// 1 when the point lies on the curve (its getParamAtPoint answers), with the parameter there.
int GetParamAtPoint(const AcDbCurve& curve, const AcGePoint3d& point, double& param);
int GetParamAtPoint(const AcDbCurve& curve, const AcGePoint3d& point);
// Takes every id of remove out of from, keeping the order of the rest.
void RemoveObjIdArray(AcArray<AcDbObjectId>& from, const AcArray<AcDbObjectId>& remove);
// Appends the ids that name valid objects (IsObjectValid), in order.
void GetObjectValid(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& valid);
// Drops every repeat of an id, keeping its first place.
void RemoveSameObjs(AcArray<AcDbObjectId>& ids);
// Appends the ids of a that b holds too, in a's order, each once.
void GetObjIdSame(const AcArray<AcDbObjectId>& a, const AcArray<AcDbObjectId>& b, AcArray<AcDbObjectId>& same);
// Highlights the entities (ids that cannot be opened are passed over); they stay highlighted
// until something unhighlights them.
void HighLight(const AcArray<AcDbObjectId>& ids);

// Sorts the points by their position along dir (the dot product), ascending, carrying ids in
// step when it holds as many items as there are points (else ids is left alone). Equal
// positions keep their order (a stable sort).
// True when the two directions lie on one line, either sense: parallel within the vector
// tolerance tol (AcGeVector3d::isParallelTo). A zero vector lies on no line.
bool IsVectorSameLine(const AcGeVector3d& a, const AcGeVector3d& b, double tol);
void SortPoints(AcArray<AcGePoint3d>& points, const AcGeVector3d& dir);
void SortPoints(AcArray<AcGePoint3d>& points, const AcGeVector3d& dir, AcArray<AcDbObjectId>& ids);

}  // namespace ent
}  // namespace KxFun
