// Scenario tests: each NAME.scr here runs through beamhost's runner with the project and drawing
// named in its leading comments ("; project: examples/project.json", "; drawing: ..."), and the
// transcript, the errors and a summary of the drawing are compared with NAME.expected beside
// it. "; component: N" after the project line makes N the current component of the run.
// "; details: beams" adds a line per beam with what it carries from its component and its
// elevations: component, name, section, elevation mode with bottoms and tops, annotation text.
// "; records:" has the run collect the calculation records, which the expected file then holds.
// REGENERATE=1 rewrites the expected files for review.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "HostCore.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "script/Text.h"

namespace fs = std::filesystem;

namespace {

const fs::path kHere = fs::path(BEAM_SOURCE_DIR) / "tests" / "scenarios";

std::vector<std::string> scenarios() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kHere))
    if (e.path().extension() == ".scr") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The files a script names in its leading comment lines, relative to the source folder.
beamhost::Options optionsOf(const fs::path& script) {
  beamhost::Options o;
  o.script = script.string();
  std::ifstream in(script);
  std::string line;
  while (std::getline(in, line) && !line.empty() && line[0] == ';') {
    auto value = [&](const std::string& key) -> std::string {
      std::string k = "; " + key + ":";
      if (line.rfind(k, 0) != 0) return {};
      std::string v = line.substr(k.size());
      v.erase(0, v.find_first_not_of(' '));
      return (fs::path(BEAM_SOURCE_DIR) / v).string();
    };
    if (std::string v = value("project"); !v.empty()) o.project = v;
    if (std::string v = value("drawing"); !v.empty()) o.drawing = v;
    if (line.rfind("; records:", 0) == 0)
      o.records = (fs::path(::testing::TempDir()) / (script.stem().string() + "_" + std::to_string(::getpid()) + ".records.json")).string();
    // "; component: N" chooses the current component, as a user does in the component list
    // before the script runs: the run gets a copy of the project with that choice.
    if (line.rfind("; component:", 0) == 0) {
      nlohmann::json project = nlohmann::json::parse(readFile(o.project));
      project["currentComponent"] = std::stoi(line.substr(12));
      fs::path copy = fs::path(::testing::TempDir()) / (script.stem().string() + "_" + std::to_string(::getpid()) + ".project.json");
      std::ofstream(copy, std::ios::binary) << project.dump(1);
      o.project = copy.string();
    }
  }
  return o;
}

bool wantsBeamDetails(const fs::path& script) {
  std::ifstream in(script);
  std::string line;
  while (std::getline(in, line) && !line.empty() && line[0] == ';')
    if (line == "; details: beams") return true;
  return false;
}

// One line per beam of model space, in drawing order; numbers rounded as in the summary.
std::string beamDetails(AcDbDatabase& db) {
  std::ostringstream o;
  o << "beams:\n";
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return o.str();
  std::vector<AcDbObjectId> ids = ms->entityIds();
  ms->close();
  auto n = [](double v) { return script::formatNumber(v); };
  for (const AcDbObjectId& id : ids) {
    CKxAcLiang* b = nullptr;
    if (acdbOpenObject(b, id, AcDb::kForRead) != Acad::eOk) continue;
    o << "  #" << script::toUtf8(id.handle().text()) << " com " << b->GetComId() << " " << script::toUtf8(b->GetName()) << " "
      << n(b->GetWidth()) << "x" << n(b->GetHeight()) << " left " << n(b->GetLeftWidth()) << " bg mode " << b->GetBGMode()
      << " bottom " << n(b->GetStartDibg()) << "," << n(b->GetEndDibg()) << " top " << n(b->GetStartDingbg()) << ","
      << n(b->GetEndDingbg()) << " text " << script::toUtf8(b->GetJZBZ()) << "\n";
    b->close();
  }
  return o.str();
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, MatchesItsExpectedFile) {
  const fs::path script = kHere / (GetParam() + ".scr");
  const fs::path expectedFile = kHere / (GetParam() + ".expected");
  const beamhost::Options o = optionsOf(script);
  beamhost::Result r = beamhost::run(o);
  std::string actual = "exit: " + std::to_string(r.exitCode) + "\n";
  actual += "transcript:\n" + r.transcript;
  actual += "errors:\n" + r.errorText();
  actual += "drawing:\n" + (r.drawing ? beamhost::summarizeDrawing(*r.drawing) : std::string("(none)\n"));
  if (r.drawing && wantsBeamDetails(script)) actual += beamDetails(*r.drawing);
  if (!o.records.empty()) {
    actual += "records:\n" + r.records;
    std::remove(o.records.c_str());
  }
  // The runner names the script by its full path; the expected files name it from here.
  for (size_t at; (at = actual.find(kHere.string() + "/")) != std::string::npos;) actual.erase(at, kHere.string().size() + 1);
  if (std::getenv("REGENERATE")) std::ofstream(expectedFile, std::ios::binary) << actual;
  EXPECT_EQ(readFile(expectedFile), actual) << "run with REGENERATE=1 to rewrite " << expectedFile;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(scenarios()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
