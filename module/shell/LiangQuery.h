// Small read-only questions about beams by object id. Each opens the beam for read, reads while it
// is open and closes it again. An id that cannot be opened or is no beam (of any kind) answers 0
// and leaves every output untouched; the array questions pass such an id over.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"

// 1 with the beam's component id.
int GetLiangComId(AcDbObjectId id, int& comId);
// GetLiangComId's result; on 1 type is the project's type of that component (0 when the project
// does not know it).
int GetLiangComType(AcDbObjectId id, int& type);

// Type bits and flags of one beam: arched (type bit 4), fold point at the start or at the end,
// sloped (the beam's own sloped flag), and sloped-and-arc (IsLean and an arc centre line).
int IsArchLiangById(AcDbObjectId id);
int IsLZLiangById(AcDbObjectId id);
int IsRZLiangById(AcDbObjectId id);
int IsXLiangById(AcDbObjectId id);
int IsLeanArcLiangById(AcDbObjectId id);

// 1 at the first id that is an arched beam / a beam with an arc centre line / a beam with a fold
// point at either end (type bit 0x20 or 0x40); 0 when there is none.
int HaveArchLiang(const AcArray<AcDbObjectId>& ids);
int HaveArcLiang(const AcArray<AcDbObjectId>& ids);
int HaveZLiang(const AcArray<AcDbObjectId>& ids);

// 1 when every beam's plan chord (begin to end, also for arcs) is parallel to the first one's, in
// either sense, within the vector tolerance 0.087 (about 5 degrees); one beam gives 1. 0 for an
// empty array, at the first id that cannot be opened as a beam, or at the first beam that is not
// parallel. A beam whose ends coincide has no direction: beside other beams it is parallel to none.
int AreLiangsParallel(const AcArray<AcDbObjectId>& ids);

// The left direction and the middle point of the centre line that CGeLineOpr::CreateBorder gives
// for the id (any one-line entity has one); 0, outputs untouched, when that border is null.
int GetLiangLeftDir(AcDbObjectId id, AcGeVector3d& left, AcGePoint3d& centre);
