// The beam floor of the batch benchmarks and of the tests that compare a whole update: the test floor of n x n bays (axis grid, columns, walls
// with their doors and windows) with beams on it, so that every step of the update does work:
//  - a ring beam laid along walls on each outer wall, a plain beam on each inner wall and a
//    lintel over each opening;
//  - one inner horizontal bay edge in four carries a second plain beam shifted half a bay along
//    it (the overlap step cuts it back);
//  - one bay in eight groups the two plain beams of its left edge and the next bay's with a span
//    entity, and one bay in eight puts its bottom beam alone in a group (dissolved by 0x10).
// A bay holds about nine and a half entities.
#pragma once
#include <memory>

#include "arx/AcArray.h"
#include "arx/db/Database.h"
#include "testkit/FloorBuilder.h"

namespace testkit {

struct BeamFloor {
  static constexpr double kBay = 6000;
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>();
  int n = 0;
  int entities = 0;
  Floor floor;
  AcArray<AcDbObjectId> beams;  // every beam, in the order laid
};

// The side of a square floor with about that many entities, perBay of them in a bay.
int sideFor(int64_t entities, double perBay);

// Appends an ordinary beam (component beam(101), 300 wide, 600 high) from (x0, y0) to (x1, y1).
AcDbObjectId addPlainBeam(AcDbDatabase& db, double x0, double y0, double x1, double y1);

// Builds the floor of about that many entities into f (components of the test project, which
// must be loaded) and makes it the working database.
void buildBeamFloor(BeamFloor& f, int64_t entities);

}  // namespace testkit
