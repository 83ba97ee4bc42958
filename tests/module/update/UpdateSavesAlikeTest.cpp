// The whole batch update over the beam floor (ring beams along walls, plain beams, lintels,
// overlapping beams cut back, one-beam groups dissolved, span groups) saves exactly the drawing
// kept in data/, and a second pass over the same beams leaves it so. A change
// that makes the update faster must leave what it writes alone (REGENERATE=1 rewrites the files;
// read the diff before keeping it).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/DrawingFile.h"
#include "logic/CompLogicLiang.h"
#include "../ModuleLoaded.h"
#include "testkit/BeamFloor.h"
#include "testkit/ProjectBuilder.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

std::string saved(AcDbDatabase& db) {
  const std::string path = std::string(BEAM_BINARY_DIR) + "/update_saves_alike.json";
  std::string error;
  EXPECT_TRUE(saveDrawing(db, path, error)) << error;
  std::string text = readFile(path);
  std::remove(path.c_str());
  return text;
}

void expectKept(const std::string& text, const char* name) {
  const std::string path = std::string(BEAM_SOURCE_DIR) + "/tests/module/update/data/" + name;
  if (std::getenv("REGENERATE")) {
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  const std::string kept = readFile(path);
  ASSERT_FALSE(kept.empty()) << path << " is missing: run with REGENERATE=1";
  // Not EXPECT_EQ: the texts run to megabytes; the first difference is what helps.
  size_t at = 0;
  while (at < text.size() && at < kept.size() && text[at] == kept[at]) ++at;
  EXPECT_TRUE(text == kept) << name << " differs from byte " << at << ": ..."
                            << text.substr(at > 200 ? at - 200 : 0, 400) << "...";
}

void updateTwiceAndCompare() {
  testkit::BeamFloor f;
  testkit::buildBeamFloor(f, 600);
  ASSERT_GT(f.beams.length(), 100);
  EXPECT_EQ(CCompLogicLiang::Instance()->UpdateLiangs(f.beams, 0x1F), 1);
  expectKept(saved(*f.db), "updated_floor.json");
  EXPECT_EQ(CCompLogicLiang::Instance()->UpdateLiangs(f.beams, 0x1F), 1);
  expectKept(saved(*f.db), "updated_floor.json");
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST(UpdateSavesAlike, BatchUpdateOfTheBeamFloor) {
  testkit::loadProject();
  RegisterFloorEntityOps();
  updateTwiceAndCompare();
  UnregisterFloorEntityOps();
  CProjectData::Instance().clear();
}

// The same batch with the module started as the host starts it, its own beam operations
// answering the kernel's questions, saves the same drawing.
TEST(UpdateSavesAlike, BatchUpdateOfTheBeamFloorWithTheModuleStarted) {
  testkit::loadProject();
  RegisterFloorEntityOps();
  {
    testkit::LoadedModule module;
    updateTwiceAndCompare();
  }
  UnregisterFloorEntityOps();
  CProjectData::Instance().clear();
}

}  // namespace
