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
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "HostCore.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxWuboProjectArx/GroupFun.h"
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

bool wantsBeamDetails(const fs::path& script, const char* which = "; details: beams") {
  std::ifstream in(script);
  std::string line;
  while (std::getline(in, line) && !line.empty() && line[0] == ';')
    if (line == which) return true;
  return false;
}

// Each beam of model space, in drawing order, open for read.
void forEachBeam(AcDbDatabase& db, const std::function<void(const AcDbObjectId&, const CKxAcLiang&)>& fn) {
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return;
  std::vector<AcDbObjectId> ids = ms->entityIds();
  ms->close();
  for (const AcDbObjectId& id : ids) {
    CKxAcLiang* b = nullptr;
    if (acdbOpenObject(b, id, AcDb::kForRead) != Acad::eOk) continue;
    fn(id, *b);
    b->close();
  }
}

std::string n(double v) { return script::formatNumber(v); }

// One line per beam of model space, in drawing order; numbers rounded as in the summary.
std::string beamDetails(AcDbDatabase& db) {
  std::ostringstream o;
  o << "beams:\n";
  forEachBeam(db, [&](const AcDbObjectId& id, const CKxAcLiang& b) {
    o << "  #" << script::toUtf8(id.handle().text()) << " com " << b.GetComId() << " " << script::toUtf8(b.GetName()) << " "
      << n(b.GetWidth()) << "x" << n(b.GetHeight()) << " left " << n(b.GetLeftWidth()) << " bg mode " << b.GetBGMode()
      << " bottom " << n(b.GetStartDibg()) << "," << n(b.GetEndDibg()) << " top " << n(b.GetStartDingbg()) << ","
      << n(b.GetEndDingbg()) << " text " << script::toUtf8(b.GetJZBZ());
    if (const CKxAcGuoLiang* gl = CKxAcGuoLiang::cast(&b))
      o << " bearing " << gl->GetGZType() << " default " << n(gl->GetGZ_Default()) << " start " << n(gl->GetGZ_Start()) << " end "
        << n(gl->GetGZ_End());
    if (const CKxAcQuanLiang* ql = CKxAcQuanLiang::cast(&b); ql && ql->IsAsGL()) o << " as lintel";
    o << "\n";
  });
  return o.str();
}

// "; details: edits": what the editing commands change, one line per beam in drawing order:
// its ends (begin > end), bulge, elevation mode with the top and bottom elevations (start/end),
// height and width, type bits (hex), sloped flag, arch rise, the cantilever ends with their
// heights and lengths, the explicit section flag, and the handle of its first group.
std::string editDetails(AcDbDatabase& db) {
  std::ostringstream o;
  o << "edits:\n";
  forEachBeam(db, [&](const AcDbObjectId& id, const CKxAcLiang& b) {
    const AcGePoint3d p = b.GetBeginPoint(), q = b.GetEndPoint();
    short ends = 0;
    double sh = 0, sl = 0, eh = 0, el = 0;
    b.GetXTinfo(ends, sh, sl, eh, el);
    char type[16];
    std::snprintf(type, sizeof type, "%02x", b.GetLiangType());
    AcDbObjectId group;
    const std::string groupText = GroupFun::GetGroup(id, group) ? "#" + script::toUtf8(group.handle().text()) : std::string("-");
    o << "  #" << script::toUtf8(id.handle().text()) << " " << n(p.x) << "," << n(p.y) << " > " << n(q.x) << "," << n(q.y)
      << " bulge " << n(b.GetBulge()) << " bg " << b.GetBGMode() << " " << n(b.GetStartDingbg()) << "/" << n(b.GetEndDingbg())
      << " " << n(b.GetStartDibg()) << "/" << n(b.GetEndDibg()) << " h " << n(b.GetHeight()) << " w " << n(b.GetWidth())
      << " type " << type << " sloped " << b.IsXLiang() << " rise " << n(b.GetGongGao()) << " xt " << ends << " " << n(sh)
      << "/" << n(sl) << " " << n(eh) << "/" << n(el) << " own " << b.IsBJM() << " group " << groupText << "\n";
  });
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
  if (r.drawing && wantsBeamDetails(script, "; details: edits")) actual += editDetails(*r.drawing);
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
