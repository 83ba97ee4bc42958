// beamhost end to end: every bad input fails the run through the in-process runner and through
// the program, naming its file, line or handle, and nothing is written; good runs write the
// drawing and the plan, and runs can follow each other in one process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "HostCore.h"
#include "HostPlatform.h"
#include "arx/db/Database.h"
#include "arx/db/DrawingFile.h"
#include "testkit/FloorBuilder.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class HostRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test and process, so that two builds' test runs never share one.
    dir = fs::path(::testing::TempDir()) / ("beamhost_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                            "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeFile(dir / "project.json", testkit::buildProject().toJson().dump(1));
    writeFile(dir / "ok.scr", "; nothing but comments, Enter and Esc\n\n*cancel*\n");
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string at(const std::string& name) const { return (dir / name).string(); }

  // The program, as a user runs it: exit code, stdout and stderr.
  struct Program {
    int code;
    std::string out, err;
  };
  Program runProgram(const std::vector<std::string>& args) const {
    std::string cmd = std::string(BEAM_BINARY_DIR) + "/bin/beamhost";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " >'" + at("stdout.txt") + "' 2>'" + at("stderr.txt") + "'";
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir / "stdout.txt"), readFile(dir / "stderr.txt")};
  }

  fs::path dir;
};

struct BadRun {
  const char* name;
  std::map<std::string, std::string> files;
  std::vector<std::string> args;  // "@x" is the file x of the test's folder
  std::vector<std::string> expected;  // each must appear in the errors
};

// The floor of the floor builder as a drawing file, with one object changed by spoil (given
// the object, answers its handle for the expected message).
std::string spoiledFloor(const char* cls, const std::function<void(nlohmann::json&)>& spoil, std::string& handle) {
  testkit::loadProject();
  AcDbDatabase db;
  testkit::buildFloor(db);
  nlohmann::json doc;
  std::string error;
  EXPECT_TRUE(drawingToJson(db, doc, error)) << error;
  for (nlohmann::json& obj : doc["objects"])
    if (obj["class"] == cls) {
      spoil(obj);
      handle = obj["handle"];
      break;
    }
  return doc.dump(1);
}

std::vector<BadRun> badRuns() {
  std::string unknownClass, dangling, mistyped;
  std::string d1 = spoiledFloor("CKxAcPole", [](nlohmann::json& o) { o["class"] = "CNoSuchClass"; }, unknownClass);
  std::string d2 = spoiledFloor("CKxAcDwhEnt", [](nlohmann::json& o) { o["fields"]["walls"] = {"FFFFF"}; }, dangling);
  std::string d3 = spoiledFloor("CKxAcWall", [](nlohmann::json& o) { o["fields"]["width"] = "240"; }, mistyped);
  return {
      {"broken drawing", {{"d.json", "{\"format\": "}}, {"--drawing", "@d.json", "@ok.scr"}, {"d.json: bad JSON"}},
      {"unknown class", {{"d.json", d1}}, {"--drawing", "@d.json", "@ok.scr"},
       {"d.json: object " + unknownClass + ": unknown class 'CNoSuchClass'"}},
      {"a handle that names nothing", {{"d.json", d2}}, {"--drawing", "@d.json", "@ok.scr"},
       {"d.json: object " + dangling + " (CKxAcDwhEnt)", "FFFFF"}},
      {"a drawing field of the wrong type", {{"d.json", d3}}, {"--drawing", "@d.json", "@ok.scr"},
       {"d.json: object " + mistyped + " (CKxAcWall)", "width"}},
      {"malformed script line", {{"bad.scr", "; a window needs two corners\n\nwindow 1,2\n"}}, {"@bad.scr"}, {"bad.scr:3:"}},
      {"unknown command", {{"bad.scr", "\nNO_SUCH_COMMAND\n"}}, {"@bad.scr"}, {"bad.scr:2: unknown command NO_SUCH_COMMAND"}},
      {"input not asked for", {{"bad.scr", "; a point at the command prompt\n100,200\n"}}, {"@bad.scr"}, {"bad.scr:2: input not asked for"}},
      {"missing script", {}, {"@none.scr"}, {"none.scr"}},
      {"missing project file", {}, {"--project", "@none.json", "@ok.scr"}, {"none.json: cannot open the project file"}},
      {"broken JSON", {{"p.json", "{\"floors\": [ {\"id\": 1,"}}, {"--project", "@p.json", "@ok.scr"}, {"p.json: not valid JSON"}},
      {"a field of the wrong type",
       {{"p.json", "{\"floors\": [{\"id\": 1, \"name\": \"1F\", \"elevation\": 0, \"height\": \"3000\"}], \"components\": []}"}},
       {"--project", "@p.json", "@ok.scr"},
       {"p.json: $.floors[0].height: expected a number, found a text"}},
      {"module that does not load", {}, {"--module", "@none.so", "@ok.scr"}, {"none.so: the module does not load"}},
      {"module without an entry point", {}, {"--module", std::string(BEAM_BINARY_DIR) + "/bin/libplatform.so", "@ok.scr"},
       {"libplatform.so: expected the module to export acrxEntryPoint"}},
  };
}

std::vector<std::string> resolve(const std::vector<std::string>& args, const std::function<std::string(const std::string&)>& at) {
  std::vector<std::string> out;
  for (const std::string& a : args) out.push_back(a.rfind("@", 0) == 0 ? at(a.substr(1)) : a);
  out.insert(out.end(), {"--save", at("out.json"), "--svg", at("out.svg")});
  return out;
}

TEST_F(HostRun, BadInputsFailAndWriteNothing) {
  for (const BadRun& bad : badRuns()) {
    SCOPED_TRACE(bad.name);
    for (const auto& [name, text] : bad.files) writeFile(dir / name, text);
    std::vector<std::string> args = resolve(bad.args, [&](const std::string& n) { return at(n); });

    beamhost::Options opts;
    std::string error;
    ASSERT_TRUE(beamhost::parseArgs(args, opts, error)) << error;
    beamhost::Result r = beamhost::run(opts);
    EXPECT_NE(r.exitCode, 0);
    for (const std::string& e : bad.expected) EXPECT_NE(r.errorText().find(e), std::string::npos) << r.errorText();

    Program p = runProgram(args);
    EXPECT_NE(p.code, 0);
    for (const std::string& e : bad.expected) EXPECT_NE(p.err.find(e), std::string::npos) << p.err;
    EXPECT_FALSE(fs::exists(dir / "out.json"));
    EXPECT_FALSE(fs::exists(dir / "out.svg"));
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST_F(HostRun, ArgumentsAreChecked) {
  struct Args {
    std::vector<std::string> args;
    const char* error;  // null: accepted
  };
  const Args table[] = {
      {{"s.scr"}, nullptr},
      {{"--project", "p.json", "--drawing", "d.json", "s.scr", "--save", "o.json", "--svg", "o.svg"}, nullptr},
      {{}, "expected a script file"},
      {{"--project"}, "--project: expected a file name"},
      {{"--colour", "red", "s.scr"}, "--colour: unknown option"},
      {{"a.scr", "b.scr"}, "b.scr: only one script"},
  };
  for (const Args& a : table) {
    beamhost::Options o;
    std::string error;
    EXPECT_EQ(beamhost::parseArgs(a.args, o, error), a.error == nullptr);
    if (a.error) {
      EXPECT_NE(error.find(a.error), std::string::npos) << error;
    }
  }
  Program p = runProgram({});
  EXPECT_NE(p.code, 0);
  EXPECT_NE(p.err.find("usage: beamhost"), std::string::npos);
}

// Two runs in one process give the same transcript: nothing of the first is left for the second.
TEST_F(HostRun, RunsFollowEachOtherInOneProcess) {
  writeFile(dir / "bad.scr", "NO_SUCH_COMMAND\n");
  beamhost::Options bad;
  bad.script = at("bad.scr");
  EXPECT_NE(beamhost::run(bad).exitCode, 0);

  // Load, run a command, unload; then load again into the same process.
  writeFile(dir / "cmd.scr", "MOVE_LIANG\nTEST\ndialog 209\ncancel\nend\n");
  beamhost::Options opts;
  opts.project = at("project.json");
  opts.script = at("cmd.scr");
  beamhost::Result first = beamhost::run(opts);
  beamhost::Result second = beamhost::run(opts);
  EXPECT_EQ(first.exitCode, 0) << first.errorText();
  EXPECT_EQ(second.exitCode, 0) << second.errorText();
  EXPECT_EQ(first.transcript, second.transcript);
  EXPECT_EQ(CProjectData::Instance().currentComponent(), testkit::ids::beam(101));
}

// A save that cannot write its temporary file fails the run and leaves the old drawing whole;
// the plan, written only after the drawing, is not written either.
TEST_F(HostRun, AFailedSaveLeavesTheOldDrawingWhole) {
  writeFile(dir / "out.json", "the old drawing");
  fs::create_directories(dir / "out.json.tmp");
  beamhost::Options opts;
  opts.script = at("ok.scr");
  opts.save = at("out.json");
  opts.svg = at("out.svg");
  beamhost::Result r = beamhost::run(opts);
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.errorText().find(at("out.json")), std::string::npos) << r.errorText();
  EXPECT_EQ(readFile(dir / "out.json"), "the old drawing");
  EXPECT_FALSE(fs::exists(dir / "out.svg"));
}

// Load, save, load, save: the same bytes, and the example floor is itself such a file.
TEST_F(HostRun, TheDrawingRoundTrips) {
  const std::string example = std::string(BEAM_SOURCE_DIR) + "/examples/floor.json";
  beamhost::Options opts;
  opts.project = std::string(BEAM_SOURCE_DIR) + "/examples/project.json";
  opts.drawing = example;
  opts.script = at("ok.scr");
  opts.save = at("a.json");
  opts.svg = at("a.svg");
  beamhost::Result r = beamhost::run(opts);
  ASSERT_EQ(r.exitCode, 0) << r.errorText();
  opts.drawing = at("a.json");
  opts.save = at("b.json");
  opts.svg.clear();
  r = beamhost::run(opts);
  ASSERT_EQ(r.exitCode, 0) << r.errorText();
  EXPECT_TRUE(readFile(dir / "a.json") == readFile(dir / "b.json"));
  EXPECT_TRUE(readFile(dir / "a.json") == readFile(example)) << "examples/floor.json is not what the saver writes";

  // The plan shows the floor: walls of both kinds, openings, columns and the dashed axis grid.
  std::string svg = readFile(dir / "a.svg");
  for (const char* cls : {"class=\"wall-concrete\"", "class=\"wall-brick\"", "class=\"opening\"", "class=\"column\"",
                          "class=\"axis\"", "class=\"axis-label\""})
    EXPECT_NE(svg.find(cls), std::string::npos) << cls;
  EXPECT_NE(svg.find("viewBox=\""), std::string::npos);
}

}  // namespace
