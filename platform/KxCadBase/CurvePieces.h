// The new curves that breaking and exploding make: each is put on the current layer of the
// source's database and appended to its model space; a piece that cannot be appended is
// deleted. Shared by KxPoly::BreakPlToLineAndArc and CKXGeoOpr::ExplodeEllipse.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class AcDbDatabase;
class AcDbEntity;

namespace kxpieces {

void Append(AcDbDatabase* db, AcDbEntity* piece, AcArray<AcDbObjectId>& out);

}  // namespace kxpieces
