// Crossing points of plan segments and arcs, the one engine behind every intersectWith in plan.
// Touching counts as crossing. A stretch along which two pieces overlap gives its two end
// points (one when it shrinks to a point). An extended operand is a segment taken as its whole
// line, or an arc taken as its whole circle. Points closer than tol.equalPoint() are given once.
#pragma once
#include <vector>

#include "arx/ge/CircArc2d.h"
#include "arx/ge/LineSeg2d.h"

namespace AcGeIntersect2d {
void lineLine(const AcGeLineSeg2d& a, bool extendA, const AcGeLineSeg2d& b, bool extendB,
              std::vector<AcGePoint2d>& out, const AcGeTol& tol = AcGeContext::gTol);
void lineArc(const AcGeLineSeg2d& a, bool extendA, const AcGeCircArc2d& b, bool extendB,
             std::vector<AcGePoint2d>& out, const AcGeTol& tol = AcGeContext::gTol);
void arcArc(const AcGeCircArc2d& a, bool extendA, const AcGeCircArc2d& b, bool extendB,
            std::vector<AcGePoint2d>& out, const AcGeTol& tol = AcGeContext::gTol);
// Appends p unless a point within tol.equalPoint() is there already.
void addUnique(std::vector<AcGePoint2d>& out, const AcGePoint2d& p, const AcGeTol& tol);
// The angle a brought into [0, 2pi).
double normalizeAngle(double a);
}  // namespace AcGeIntersect2d
