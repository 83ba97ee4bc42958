// The floor builder: what it builds for grids of several sizes, and the example files that it
// and the project builder generate (REGENERATE=1 rewrites them).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxAxisArx/KxAxisLine.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/DrawingFile.h"
#include "testkit/FloorBuilder.h"

namespace {

// Counts by exact run-time class: an entity is filed under its own class name, not under its
// parents. The ids are copied out so that model space can be closed before the entities are
// opened, and an id that does not open is left out. Looking up an absent class in the result gives
// 0.
std::map<std::wstring, int> classCounts(AcDbDatabase& db) {
  std::map<std::wstring, int> counts;
  AcDbBlockTableRecord* ms = nullptr;
  EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  std::vector<AcDbObjectId> ids = ms->entityIds();
  ms->close();
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
    counts[e->isA()->name()]++;
    e->close();
  }
  return counts;
}

TEST(FloorBuilder, CountsFollowTheGrid) {
  struct Grid {
    int nx, ny;
  };
  for (Grid g : {Grid{1, 1}, Grid{3, 2}, Grid{5, 4}}) {
    SCOPED_TRACE(std::to_string(g.nx) + "x" + std::to_string(g.ny));
    AcDbDatabase db;
    testkit::FloorSpec layout;
    layout.baysX = g.nx;
    layout.baysY = g.ny;
    testkit::Floor f = testkit::buildFloor(db, layout);
    // One wall per bay side. For 3x2 that is 3*3 + 4*2 = 17 walls, of which 2*(3+2) = 10 lie on
    // the border and get windows; the other 7 get doors. The 2*2 = 4 inner walls across the X bays
    // are concrete and the remaining 13 brick. A 1x1 grid has 4 walls, no doors and no concrete.
    int walls = g.nx * (g.ny + 1) + (g.nx + 1) * g.ny;
    int border = 2 * (g.nx + g.ny);
    EXPECT_EQ(f.axes.length(), g.nx + g.ny + 2);
    EXPECT_EQ(f.columns.length(), (g.nx + 1) * (g.ny + 1));
    EXPECT_EQ(f.walls.length(), walls);
    EXPECT_EQ(f.concreteWalls, (g.nx - 1) * g.ny);
    EXPECT_EQ(f.brickWalls, walls - (g.nx - 1) * g.ny);
    EXPECT_EQ(f.windows, border);
    EXPECT_EQ(f.doors, walls - border);
    std::map<std::wstring, int> counts = classCounts(db);
    EXPECT_EQ(counts[L"CKxAxisLine"], f.axes.length());
    EXPECT_EQ(counts[L"CKxAcPole"], f.columns.length());
    EXPECT_EQ(counts[L"CKxAcWall"], walls);
    // Windows and doors share one class, and each wall has one opening, so this count equals the
    // wall count.
    EXPECT_EQ(counts[L"CKxAcDwhEnt"], walls);
  }
}

// Every opening lies inside its host wall, and every column sits on a wall end.
TEST(FloorBuilder, OpeningsSitInTheirWalls) {
  AcDbDatabase db;
  testkit::Floor f = testkit::buildFloor(db);
  for (const AcDbObjectId& id : f.openings) {
    CKxAcDwhEnt* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, id, AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray walls;
    o->GetQiang(walls);
    ASSERT_EQ(walls.length(), 1);
    AcDbExtents oe;
    o->getGeomExtents(oe);
    o->close();
    CKxAcWall* w = nullptr;
    ASSERT_EQ(acdbOpenObject(w, walls[0], AcDb::kForRead), Acad::eOk);
    AcDbExtents we;
    w->getGeomExtents(we);
    w->close();
    EXPECT_TRUE(we.contains(oe));
  }
  for (const AcDbObjectId& id : f.columns) {
    CKxAcPole* c = nullptr;
    ASSERT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
    AcDbExtents ce;
    c->getGeomExtents(ce);
    c->close();
    int walls = 0;
    // The query answers with whatever lies near the column, so the typed open below also serves as
    // the class test: a hit that is not a wall fails to open and is skipped.
    for (const AcDbObjectId& hit : db.queryBox(ce)) {
      CKxAcWall* w = nullptr;
      if (acdbOpenObject(w, hit, AcDb::kForRead) != Acad::eOk) continue;
      walls += w->GetBeginPoint().distanceTo(c->GetInsertPt()) < 1e-9 || w->GetEndPoint().distanceTo(c->GetInsertPt()) < 1e-9;
      w->close();
    }
    EXPECT_GE(walls, 2);  // a corner column has two walls, an inner one four
  }
}

// Reads the bytes unchanged, without newline translation. A file that cannot be opened gives an
// empty string, so a missing example shows up as a stale one.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The examples are what the builders make; a change of the builders or of the file format
// shows here first.
TEST(Examples, MatchTheBuilders) {
  const std::string dir = std::string(BEAM_SOURCE_DIR) + "/examples/";
  // Only the presence of the variable counts: REGENERATE=0 rewrites the files as well.
  const bool regenerate = std::getenv("REGENERATE") != nullptr;

  std::string project = testkit::buildProject().toJson().dump(2) + "\n";
  // The stream is a temporary that is flushed and closed at the end of this statement, so the read
  // on the next line sees the new contents.
  if (regenerate) std::ofstream(dir + "project.json", std::ios::binary) << project;
  // Comparing inside EXPECT_TRUE keeps a failure to one short message instead of printing both
  // files.
  EXPECT_TRUE(readFile(dir + "project.json") == project) << "examples/project.json is stale: run with REGENERATE=1";

  // The project is shared global state: it is loaded before the floor is built and cleared at the
  // end so that later tests do not see it.
  testkit::loadProject();
  AcDbDatabase db;
  testkit::buildFloor(db);
  std::string error;
  // The process id keeps test processes running at the same time from writing the same temporary
  // file.
  const std::string tmp = ::testing::TempDir() + "floor_" + std::to_string(::getpid()) + ".json";
  ASSERT_TRUE(saveDrawing(db, tmp, error)) << error;
  std::string floor = readFile(tmp);
  if (regenerate) std::ofstream(dir + "floor.json", std::ios::binary) << floor;
  EXPECT_TRUE(readFile(dir + "floor.json") == floor) << "examples/floor.json is stale: run with REGENERATE=1";
  CProjectData::Instance().clear();
}

}  // namespace
