// The foundation-floor builder of the tests, benchmarks and examples: an axis grid of n x m
// bays, a column at every crossing (explicit elevations, so that foundation beams meet them),
// and a foundation beam (JCL1, 400 x 800) on every grid line between neighbouring columns. The
// columns thus meet their beams in L corners, T edges and crosses. With extras: a column in the
// middle of the first bay of the first grid line, which that line's beam runs through
// (straight); the edge column of the left grid line at the second row set flush with the
// beams' outer face (the through beam covers two of its corners); and foundation tie beams
// (DKL1, 300 x 500) from the right end of the second grid line one bay on and one bay down,
// to two more columns.
#pragma once
#include "arx/AcArray.h"
#include "testkit/ProjectBuilder.h"

class AcDbDatabase;

namespace testkit {

struct FoundationSpec {
  int baysX = 3, baysY = 2;
  double spacing = 6000;
  double overhang = 1500;
  double columnSize = 500;
  double columnBottom = -500, columnTop = 3000;
  bool extras = true;
};

struct Foundation {
  AcDbObjectIdArray axes, columns, beams, tieBeams;
};

Foundation buildFoundation(AcDbDatabase& db, const FoundationSpec& layout = {});

}  // namespace testkit
