// The plan half of the application's common functions: angles and the fuzzy comparison of
// points and vectors.
#pragma once
#include "arx/AcArray.h"
#include "arx/ge/Point2d.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"

namespace kxcommon {

// The angle brought into [0, 2 pi) by whole turns; a result that rounds up to 2 pi is 0.
// Non-finite angles come back as they are.
double GetRationalAngle(double angle);

// The polar angle of the vector's plan part, in [0, 2 pi); 0 for a vector without a plan part.
double GetAngleOnXY(const AcGeVector3d& v);
// The canonical sense of a direction, as a unit vector: a direction whose plan angle lies
// within tol of the y axis ([pi/2 - tol, pi/2 + tol) or [3pi/2 - tol, 3pi/2 + tol]) points to
// +y, any other to +x (a vector of negative y, respectively x, is negated). A zero vector stays zero.
AcGeVector3d GetPositiveVector(const AcGeVector3d& v, double tol);

// Nonzero when the two are equal: their distance (the length of their difference) is at most
// kDblTol, the tolerance of the fuzzy number comparison; the boundary counts as equal.
int Compare(const AcGePoint3d& a, const AcGePoint3d& b);
int Compare(const AcGePoint2d& a, const AcGePoint2d& b);
int Compare(const AcGeVector3d& a, const AcGeVector3d& b);
// True when the two points lie at most tol apart (the boundary counts as the same point).
bool IsSamePt(const AcGePoint3d& a, const AcGePoint3d& b, double tol);

// The plan points (x and y) of the points, appended to out in order.
void Change3DptsTo2D(const AcArray<AcGePoint3d>& points, AcArray<AcGePoint2d>& out);

}  // namespace kxcommon
