// The foundation-floor builder: what it builds, and the example foundation floor it generates
// (REGENERATE=1 rewrites it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "arx/db/Database.h"
#include "arx/db/DrawingFile.h"
#include "testkit/FoundationBuilder.h"

namespace {

// A square of n bays has n + 1 grid lines each way, so (n + 1)² columns, and n beams on each of
// its 2(n + 1) lines: n = 3 gives 16 columns and 24 beams. With extras off there are no tie beams
// to add to these counts.
TEST(FoundationBuilder, CountsFollowTheGrid) {
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    AcDbDatabase db;
    testkit::FoundationSpec layout;
    layout.baysX = layout.baysY = n;
    layout.extras = false;
    const testkit::Foundation f = testkit::buildFoundation(db, layout);
    EXPECT_EQ(f.columns.length(), (n + 1) * (n + 1));
    EXPECT_EQ(f.beams.length(), 2 * n * (n + 1));
    EXPECT_EQ(f.tieBeams.length(), 0);
  }
}

TEST(Examples, FoundationFloorMatchesTheBuilder) {
  const std::string path = std::string(BEAM_SOURCE_DIR) + "/examples/foundation.json";
  testkit::loadProject();
  AcDbDatabase db;
  testkit::buildFoundation(db);
  std::string error;
  // The process id in the name keeps test processes running side by side from writing the same
  // file.
  const std::string tmp = ::testing::TempDir() + "foundation_" + std::to_string(::getpid()) + ".json";
  ASSERT_TRUE(saveDrawing(db, tmp, error)) << error;
  std::ifstream in(tmp, std::ios::binary);
  std::stringstream built;
  built << in.rdbuf();
  // Must come before the stored example is read: the temporary stream closes at the end of this
  // statement, so a regenerating run then compares against what it has just written.
  if (std::getenv("REGENERATE")) std::ofstream(path, std::ios::binary) << built.str();
  std::ifstream ex(path, std::ios::binary);
  std::stringstream stored;
  stored << ex.rdbuf();
  // Compared as a plain bool so that a mismatch prints the hint and not both whole files. A
  // missing example reads as an empty string.
  EXPECT_TRUE(stored.str() == built.str()) << "examples/foundation.json is stale: run with REGENERATE=1";
  CProjectData::Instance().clear();
}

}  // namespace
