// The floor builder of the tests and benchmarks: an axis grid of n x m bays, a column at every
// crossing, a wall on every grid line between neighbouring crossings (brick outer walls on the
// border with a window in each; concrete walls on the inner vertical grid lines and brick inner
// walls on the inner horizontal ones, each with a door), appended to a database's model space.
// Walls run from crossing to crossing; each opening sits in the middle of its wall.
#pragma once
#include "arx/AcArray.h"
#include "testkit/ProjectBuilder.h"

class AcDbDatabase;

namespace testkit {

struct FloorSpec {
  int baysX = 3, baysY = 2;
  double spacingX = 6000, spacingY = 6000;
  double overhang = 1500;  // how far the axis lines reach past the outer grid lines
  double columnSize = 500;
  double outerWallWidth = 240, concreteWallWidth = 200, innerWallWidth = 200;
  double doorLength = 900, windowLength = 1500;
  bool openings = true;
  int columnComId = ids::kColumn;
  int concreteWallComId = ids::kConcreteWall;
  int outerWallComId = ids::kBrickOuterWall;
  int innerWallComId = ids::kBrickInnerWall;
  int doorComId = ids::kDoor;
  int windowComId = ids::kWindow;
};

// What was built, in the order appended.
struct Floor {
  AcDbObjectIdArray axes, columns, walls, openings;
  int concreteWalls = 0, brickWalls = 0, doors = 0, windows = 0;
};

// Builds into model space of db (the entities are closed again). Layers get the colours of
// the test project's layer table.
Floor buildFloor(AcDbDatabase& db, const FloorSpec& layout = {});

}  // namespace testkit
