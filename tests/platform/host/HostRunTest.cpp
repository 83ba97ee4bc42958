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
#include "arx/db/Object.h"
#include "arx/ed/CommandStack.h"
#include "arx/db/Line.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "testkit/TestKit.h"
#include "script/InputQueue.h"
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
  std::string infinite, huge;
  std::string d4 = spoiledFloor("CKxAcPole", [](nlohmann::json& o) { o["fields"]["direction"] = {"Infinity", 0, 0}; }, infinite);
  std::string d5 = spoiledFloor("CKxAcPole", [](nlohmann::json& o) { o["fields"]["sizeAlong"] = "HUGE"; }, huge);
  d5.replace(d5.find("\"HUGE\""), 6, "1.8e308");
  return {
      {"broken drawing", {{"d.json", "{\"format\": "}}, {"--drawing", "@d.json", "@ok.scr"}, {"d.json: bad JSON"}},
      {"unknown class", {{"d.json", d1}}, {"--drawing", "@d.json", "@ok.scr"},
       {"d.json: object " + unknownClass + ": unknown class 'CNoSuchClass'"}},
      {"a handle that names nothing", {{"d.json", d2}}, {"--drawing", "@d.json", "@ok.scr"},
       {"d.json: object " + dangling + " (CKxAcDwhEnt)", "FFFFF"}},
      {"a drawing field of the wrong type", {{"d.json", d3}}, {"--drawing", "@d.json", "@ok.scr"},
       {"d.json: object " + mistyped + " (CKxAcWall)", "width"}},
      {"a column direction that is not finite", {{"d.json", d4}}, {"--drawing", "@d.json", "@ok.scr"},
       {"d.json: object " + infinite + " (CKxAcPole): field 'direction' expected a vector [x, y, z] of finite numbers"}},
      {"a number beyond a double", {{"d.json", d5}}, {"--drawing", "@d.json", "@ok.scr"},
       {"d.json: bad JSON: line ", "the number 1.8e308 is beyond the range of a double"}},
      {"a folder as the script", {}, {"@."}, {"cannot read the script file: it is not a file"}},
      {"a NUL byte in a command word", {{"bad.scr", std::string("\nDRAW_LIANG\0_LINE\n", 18)}}, {"@bad.scr"}, {"bad.scr:2: a NUL byte in the line"}},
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
  // Either target that cannot be replaced (here a folder) fails the run before any target is
  // replaced, and no temporary is left beside them.
  for (const char* blocked : {"out.svg", "out.json"}) {
    SCOPED_TRACE(blocked);
    fs::remove_all(dir / "out.json");
    fs::remove_all(dir / "out.svg");
    writeFile(dir / (std::string(blocked) == "out.svg" ? "out.json" : "out.svg"), "the old file");
    fs::create_directories(dir / blocked);
    beamhost::Options opts;
    opts.script = at("ok.scr");
    opts.save = at("out.json");
    opts.svg = at("out.svg");
    beamhost::Result r = beamhost::run(opts);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errorText().find(at(blocked)), std::string::npos) << r.errorText();
    EXPECT_EQ(readFile(dir / (std::string(blocked) == "out.svg" ? "out.json" : "out.svg")), "the old file");
    for (const auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  }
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

// The records go out with the drawing: a good run writes them, a failed run (a bad script line,
// or a failed save) leaves an old records file as it was.
TEST_F(HostRun, RecordsAreWrittenOnlyByAGoodRun) {
  beamhost::Options opts;
  std::string error;
  ASSERT_TRUE(beamhost::parseArgs({"--project", std::string(BEAM_SOURCE_DIR) + "/examples/project.json", "--drawing",
                                   std::string(BEAM_SOURCE_DIR) + "/examples/records_floor.json", at("ok.scr"), "--records",
                                   at("r.json")},
                                  opts, error))
      << error;
  beamhost::Result r = beamhost::run(opts);
  ASSERT_EQ(r.exitCode, 0) << r.errorText();
  const nlohmann::json doc = nlohmann::json::parse(readFile(dir / "r.json"));
  EXPECT_EQ(doc["floor"], 1);
  ASSERT_EQ(doc["records"].size(), 17u);
  EXPECT_EQ(doc["records"][0]["record"]["kind"], "CLiangParm");

  for (const char* fault : {"bad script", "failed save"}) {
    SCOPED_TRACE(fault);
    writeFile(dir / "r.json", "the old records");
    beamhost::Options bad = opts;
    if (std::string(fault) == "bad script") {
      writeFile(dir / "bad.scr", "\nNO_SUCH_COMMAND\n");
      bad.script = at("bad.scr");
    } else {
      fs::create_directories(dir / "out.json");  // a target that is no file
      bad.save = at("out.json");
    }
    EXPECT_NE(beamhost::run(bad).exitCode, 0);
    EXPECT_EQ(readFile(dir / "r.json"), "the old records");
  }
}

}  // namespace

namespace {

// The script line *fault* raises a fault at the next guard point: the command ends under the
// crash guard with its bar hidden, the recovery file is written and loads again, and the next
// command works.
TEST_F(HostRun, AScriptedFaultEndsTheCommandAndTheNextOneWorks) {
  beamhost::Options opts;
  opts.project = std::string(BEAM_SOURCE_DIR) + "/examples/project.json";
  opts.drawing = std::string(BEAM_SOURCE_DIR) + "/examples/floor.json";
  opts.script = std::string(BEAM_SOURCE_DIR) + "/tests/scenarios/fault_in_command.scr";
  opts.save = at("out.json");
  beamhost::Result r = beamhost::run(opts);
  ASSERT_EQ(r.exitCode, 0) << r.errorText() << r.transcript;
  const std::string& t = r.transcript;
  const size_t hidden = t.find("bar: bar 200 hidden"), saved = t.find("call: SaveCurDb out.recover.json"),
               fault = t.find("exception: 0xC0000005"), next = t.find("command: DRAW_LIANG_CONTINUE", fault);
  ASSERT_NE(fault, std::string::npos) << t;
  EXPECT_LT(hidden, saved) << t;
  EXPECT_LT(saved, fault) << t;
  ASSERT_NE(next, std::string::npos) << t;
  EXPECT_NE(t.find("call: AlignByAxis", next), std::string::npos) << "the next command made no beam\n" << t;

  AcDbDatabase recovered;
  std::string error;
  EXPECT_TRUE(loadDrawing(at("out.recover.json"), recovered, error)) << error;
  AcDbDatabase result;
  ASSERT_TRUE(loadDrawing(at("out.json"), result, error)) << error;
}

}  // namespace

namespace {

AcDbObjectId gLeaked;
// A command that opens an object for read and forgets to close it.
void leakOpen() {
  AcDbObject* obj = nullptr;
  acdbOpenAcDbObject(obj, gLeaked, AcDb::kForRead);
}
void closeNothing() {}

// An operation whose tip opens its line for read and forgets to close it.
class LeakingTipOp : public CGjOp {
 public:
  int IsOpEntity(const AcDbObjectId& id) override { return KxFun::ent::IsKindOf(id, AcDbLine::desc()); }
  int GetTipInfoImp(const AcDbObjectId& id, CString&, CString& tip, CString&, CString&) override {
    AcDbObject* obj = nullptr;
    acdbOpenAcDbObject(obj, id, AcDb::kForRead);
    tip = L"leaky";
    return 1;
  }
};

TEST_F(HostRun, ACommandThatLeavesAnObjectOpenFailsTheRun) {
  AcDbDatabase db;
  gLeaked = db.modelSpaceId();
  hostplat::setCurrentDatabase(&db);
  acedRegCmds->addCommand(L"TEST_GROUP", L"CLEAN", L"CLEAN", 0, &closeNothing);
  acedRegCmds->addCommand(L"TEST_GROUP", L"LEAK", L"LEAK", 0, &leakOpen);
  script::InputQueue& q = script::InputQueue::instance();
  q.reset();
  q.feed("CLEAN\nLEAK\nCLEAN\n", "leak.scr");
  beamhost::runCommands();
  ASSERT_EQ(q.failures().size(), 1u);
  EXPECT_NE(q.failures()[0].find("leak.scr:2: command LEAK left 1 object(s) open, the first #2 (AcDbBlockTableRecord)"), std::string::npos)
      << q.failures()[0];
  EXPECT_EQ(q.size(), 1u) << "the run went on after the fault";
  AcDbObject* obj = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenAcDbObject(obj, gLeaked, AcDb::kForRead));
  obj->close();
  obj->close();

  // The same holds for what the host hands to the kernel's operations (here a tip).
  LeakingTipOp op;
  CRegistOpSingle::RegistMe(90, &op);
  const AcDbObjectId line = testkit::appendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  q.reset();
  q.feed("tip 500,0\nCLEAN\n", "tip.scr");
  beamhost::runCommands();
  CRegistOpSingle::UnRegistMe(90, &op);
  ASSERT_EQ(q.failures().size(), 1u);
  EXPECT_NE(q.failures()[0].find("tip.scr:1: tip 500,0 left 1 object(s) open"), std::string::npos) << q.failures()[0];
  EXPECT_EQ(q.size(), 1u) << "the run went on after the fault";
  ASSERT_EQ(Acad::eOk, acdbOpenAcDbObject(obj, line, AcDb::kForRead));
  obj->close();
  obj->close();
  acedRegCmds->removeGroup(L"TEST_GROUP");
  hostplat::setCurrentDatabase(nullptr);
  q.reset();
}

}  // namespace
