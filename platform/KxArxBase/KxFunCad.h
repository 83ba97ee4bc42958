// Selection helpers of the drawing library: one pick or one window at a prompt, answering the
// editor's input codes. The input is one of: a point or `pick x,y` (the nearest entity within
// the pick aperture), `pick #HANDLE`, `window ...` (entities inside, touching counts) or
// `crossing ...` (also those meeting it).
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"

struct resbuf;

namespace KxFun {
namespace cad {

// RTNORM (5100) with the selected ids in creation order (picked is replaced); RTNONE (5000) on
// Enter; RTCAN (-5002) on Esc. A pick or window that selects nothing prints "Nothing selected."
// and asks again, as does any other input. c1 and c2 receive the window's corners, or the pick
// point twice (a handle's pick point is the centre of the entity's box). The filter is that of
// the editor's selections (null: every entity). Outputs are untouched unless the answer is RTNORM.
int OneSel(AcArray<AcDbObjectId>& picked, const wchar_t* prompt, AcGePoint3d& c1, AcGePoint3d& c2,
           const resbuf* filter = nullptr);
int OneSel(AcArray<AcDbObjectId>& picked, const wchar_t* prompt);

// A point without base point (acedGetPoint): RTNORM with the point, RTNONE on Enter, RTCAN on
// Esc; the point is untouched unless the answer is RTNORM.
int KxAcedGetPoint(const wchar_t* prompt, AcGePoint3d& point);

}  // namespace cad
}  // namespace KxFun
