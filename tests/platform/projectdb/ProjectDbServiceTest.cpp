// The project database service over a small project: each query present and absent, with the
// out values the caller preset kept whenever the answer is 0; the vector id and section mode read
// from attribute texts; the elevation rule modes of the sample project.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "KxProjectDb/AccessProject_LayerInfoTable.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/ProjectData.h"
#include "KxProjectDb/ProjectFloorOpr.h"
#include "KxProjectDb/ProjectGdtz.h"
#include "KxProjectDb/YvComponentManager.h"
#include "testkit/ProjectBuilder.h"

namespace {

// Runs the project queries against whatever project the CProjectData singleton holds. The fixture
// installs a small hand-made project before each test and clears it afterwards. Adapter functions
// preset a query's outputs, call it and flatten the outputs into one text, so a single table can
// check hits and misses alike. The last test works without the fixture and installs two larger
// projects in turn to check their elevation rules.
const wchar_t* const kYv = L"Yv_ParmType";
const wchar_t* const kVec = L"Vector_ParmType";

// These values are the component ids themselves, so they must stay distinct. kMissing is the one
// that smallProject never adds.
enum Id { kBeam = 1, kRing = 2, kUntyped = 3, kLintel = 4, kHaunch = 5, kLeadingDigits = 6, kMissing = 99 };

// Fills only the identifying fields; attributes stay empty until the caller adds them. Type 0
// stands for a component without a type.
CProjectData::Component component(int id, const wchar_t* name, int type, int floor) {
  CProjectData::Component c;
  c.id = id;
  c.name = name;
  c.type = type;
  c.floor = floor;
  return c;
}

// Two floors; a beam with everything, a ring beam along walls on the second floor, a component
// without a type (the builder accepts what a file may not hold), a lintel without a layer entry
// and with a vector id that is not a number, a haunch without width and length and without a rule,
// and a component whose vector id has trailing text.
CProjectData smallProject() {
  CProjectData p;
  // The third value is the base elevation that GetFloorLDMBG reports, 3000 for the second floor.
  p.addFloor({1, L"首层", 0, 3000});
  p.addFloor({2, L"第2层", 3000, 3300});

  CProjectData::Component beam = component(kBeam, L"KL1", 101, 1);
  // Typed attributes are found by parameter type and name together: Topbg exists only under kYv,
  // and Length only under kVec.
  beam.attributes[kYv] = {{L"VectorID", L"10101"}, {L"Topbg", L"-50"}};
  beam.attributes[kVec] = {{L"Width", L"300"}, {L"Length", L"600"}};
  // Plain attributes are a separate store, read by name alone. "hd" is found there, while a plain
  // read of Topbg fails although the typed store has it.
  beam.plainAttributes = {{L"VectorID_Gj", L"10101"}, {L"Width", L"300"}, {L"hd", L"600"}};
  p.addComponent(beam);

  CProjectData::Component ring = component(kRing, L"QL2", 105, 2);
  ring.attributes[kYv] = {{L"VectorID", L"10511"}};
  ring.attributes[kVec] = {{L"Width", L"240"}, {L"Length", L"240"}};
  p.addComponent(ring);

  p.addComponent(component(kUntyped, L"无类型", 0, 1));

  CProjectData::Component lintel = component(kLintel, L"GL1", 106, 1);
  // The id text is present but gives the number 0, and the dbg text must come back exactly as
  // stored, not evaluated.
  lintel.attributes[kYv] = {{L"VectorID", L"abc"}, {L"dbg", L"$qdkdbg"}};
  // Length is no number, yet its presence beside Width is enough for the section to count as
  // rectangular.
  lintel.attributes[kVec] = {{L"Width", L"240"}, {L"Length", L"高"}};
  lintel.plainAttributes = {{L"gzcd", L"250"}};
  p.addComponent(lintel);

  CProjectData::Component haunch = component(kHaunch, L"JY1", 114, 1);
  haunch.attributes[kYv] = {{L"VectorID", L"11401"}};
  // With neither Width nor Length the section counts as irregular, so CheckVectorMode sets the
  // flag to 0.
  haunch.attributes[kVec] = {{L"Height", L"300"}};
  p.addComponent(haunch);

  CProjectData::Component odd = component(kLeadingDigits, L"KL2", 101, 1);
  // Leading blanks are skipped and reading stops at the first non-digit, which gives 11201.
  odd.attributes[kYv] = {{L"VectorID", L"  11201型"}};
  // Width alone is not enough for a rectangular section; this row expects flag 0.
  odd.attributes[kVec] = {{L"Width", L"300"}};
  p.addComponent(odd);

  // The order is layer name, colour, flags, layer list and two further numbers, so the full query
  // reads back "梁 2 6 梁|梁文字 7 9". Type 106 gets no entry, which makes it the failing case.
  p.setLayerInfo(101, {L"梁", 2, 0x06, L"梁|梁文字", 7, 9});
  p.setLayerInfo(105, {L"圈梁", 3, 0x02, L"圈梁", 0, 0});
  // A rule holds mode, start and end. The haunch has none, so its query must fail.
  p.setElevationRule(kBeam, {2, -50, -80});
  p.setElevationRule(kLintel, {1, 2100, 2100});
  p.setElevationRule(kRing, {2, 0, 0});
  return p;
}

class ProjectDbService : public ::testing::Test {
 protected:
  // A fresh copy for each test keeps changes such as the current component from reaching the next
  // one.
  void SetUp() override { CProjectData::Instance() = smallProject(); }
  void TearDown() override { CProjectData::Instance().clear(); }
};

// %g drops trailing zeros, so 3000.0 becomes "3000" and 12.5 stays "12.5". It keeps six
// significant digits, which is enough for the values used here.
std::wstring num(double v) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%g", v);
  return buf;
}

// One query: it runs with its outputs preset to recognisable values and writes them all into
// `out`, so that a failing query shows whether any output was touched.
struct Query {
  const char* what;
  std::function<int(std::wstring& out)> run;
  // The expected return code: 1 for an answer, 0 for none. Queries that return their value
  // directly go through value(), where it is 1 in every case.
  int result;
  std::wstring out;
};

// No attribute or name in smallProject has this text, so finding it afterwards means the output
// was left alone.
const std::wstring kPresetText = L"preset";

// The text is copied to out whatever the result, so a failing query that emptied it would show ""
// instead of the preset.
int attribute(int id, const wchar_t* type, const wchar_t* name, std::wstring& out) {
  CString text(kPresetText.c_str());
  int r = CComponentsContainer::GetComAttribute(id, type, name, text);
  out = text.wstr();
  return r;
}
// Leaving out the parameter type selects the overload that reads the plain store.
int plainAttribute(int id, const wchar_t* name, std::wstring& out) {
  CString text(kPresetText.c_str());
  int r = CComponentsContainer::GetComAttribute(id, name, text);
  out = text.wstr();
  return r;
}
int comName(int id, std::wstring& out) {
  CString name(kPresetText.c_str());
  int r = CYvComponentManager::Instance()->GetComName(id, name);
  out = name.wstr();
  return r;
}
// -1000 is not a floor id in the project, so it can only be the preset.
int floorId(int id, std::wstring& out) {
  int floor = -1000;
  int r = CYvComponentManager::Instance()->GetFloorId(id, floor);
  out = std::to_wstring(floor);
  return r;
}
int floorBase(int floor, std::wstring& out) {
  double elev = 12.5;
  int r = CProjectFloorOpr::GetFloorLDMBG(floor, elev);
  out = num(elev);
  return r;
}
// All three outputs go into one text: the beam gives "2 -50 -80", and a component without a rule
// must leave "7 12.5 13.5".
int rule(int id, std::wstring& out) {
  int mode = 7;
  double start = 12.5, end = 13.5;
  int r = CProjectGdtz::GetBg(id, mode, start, end);
  out = std::to_wstring(mode) + L" " + num(start) + L" " + num(end);
  return r;
}
// Each of the six outputs has its own preset, so a failed query must read "preset -1 -2 list -3
// -4"; a single overwritten output shows which one it was.
int layer(int type, std::wstring& out) {
  CString name(kPresetText.c_str()), list(L"list");
  int colour = -1, flags = -2, v1 = -3, v2 = -4;
  int r = CAccessProject_LayerInfoTable().GetLayerInfo(type, name, colour, flags, list, v1, v2, -1000);
  out = name.wstr() + L" " + std::to_wstring(colour) + L" " + std::to_wstring(flags) + L" " + list.wstr() + L" " +
        std::to_wstring(v1) + L" " + std::to_wstring(v2);
  return r;
}
// The flag starts at 1, so an irregular section has to write 0 actively. After a failed query it
// is still 1, and only the return code tells that apart from a rectangular section.
int vectorMode(int id, std::wstring& out) {
  int flag = 1;
  int r = CComponentsContainer::CheckVectorMode(id, flag);
  out = std::to_wstring(flag);
  return r;
}
// For queries that hand back the value itself and have no success code. An unknown id then shows
// as "0" in the text, not as a result of 0.
int value(int v, std::wstring& out) {
  out = std::to_wstring(v);
  return 1;
}

TEST_F(ProjectDbService, QueriesAnswerOrLeaveThePresets) {
  const Query cases[] = {
      {"name", [](auto& o) { return comName(kBeam, o); }, 1, L"KL1"},
      {"name of a missing id", [](auto& o) { return comName(kMissing, o); }, 0, kPresetText},
      {"name of id -1", [](auto& o) { return comName(-1, o); }, 0, kPresetText},
      {"floor", [](auto& o) { return floorId(kRing, o); }, 1, L"2"},
      {"floor of a missing id", [](auto& o) { return floorId(kMissing, o); }, 0, L"-1000"},
      {"floor base", [](auto& o) { return floorBase(2, o); }, 1, L"3000"},
      {"base of a missing floor", [](auto& o) { return floorBase(9, o); }, 0, L"12.5"},
      {"type", [](auto& o) { return value(CYvComponentManager::Instance()->GetComType(kBeam), o); }, 1, L"101"},
      {"type of a component without one", [](auto& o) { return value(CYvComponentManager::Instance()->GetComType(kUntyped), o); }, 1, L"0"},
      {"type of id -1", [](auto& o) { return value(CYvComponentManager::Instance()->GetComType(-1), o); }, 1, L"0"},
      {"type of a missing id", [](auto& o) { return value(CYvComponentManager::Instance()->GetComType(kMissing), o); }, 1, L"0"},
      {"general attribute", [](auto& o) { return attribute(kBeam, kYv, L"Topbg", o); }, 1, L"-50"},
      {"section attribute", [](auto& o) { return attribute(kBeam, kVec, L"Length", o); }, 1, L"600"},
      {"attribute of the other parameter type", [](auto& o) { return attribute(kBeam, kYv, L"Length", o); }, 0, kPresetText},
      {"attribute the component lacks", [](auto& o) { return attribute(kBeam, kYv, L"dbg", o); }, 0, kPresetText},
      {"parameter type the component lacks", [](auto& o) { return attribute(kUntyped, kYv, L"VectorID", o); }, 0, kPresetText},
      {"attribute of a missing id", [](auto& o) { return attribute(kMissing, kYv, L"VectorID", o); }, 0, kPresetText},
      {"null name", [](auto& o) { return attribute(kBeam, kYv, nullptr, o); }, 0, kPresetText},
      {"null parameter type", [](auto& o) { return attribute(kBeam, nullptr, L"Topbg", o); }, 0, kPresetText},
      {"text kept as stored", [](auto& o) { return attribute(kLintel, kYv, L"dbg", o); }, 1, L"$qdkdbg"},
      {"plain attribute", [](auto& o) { return plainAttribute(kBeam, L"hd", o); }, 1, L"600"},
      {"plain attribute of a lintel", [](auto& o) { return plainAttribute(kLintel, L"gzcd", o); }, 1, L"250"},
      {"plain read of a typed attribute", [](auto& o) { return plainAttribute(kBeam, L"Topbg", o); }, 0, kPresetText},
      {"plain attribute of id -1", [](auto& o) { return plainAttribute(-1, L"Width", o); }, 0, kPresetText},
      {"layer entry", [](auto& o) { return layer(101, o); }, 1, L"梁 2 6 梁|梁文字 7 9"},
      {"type without a layer entry", [](auto& o) { return layer(106, o); }, 0, L"preset -1 -2 list -3 -4"},
      {"layer of no type", [](auto& o) { return layer(CYvComponentManager::Instance()->GetComType(kUntyped), o); }, 0,
       L"preset -1 -2 list -3 -4"},
      {"top rule", [](auto& o) { return rule(kBeam, o); }, 1, L"2 -50 -80"},
      {"bottom rule", [](auto& o) { return rule(kLintel, o); }, 1, L"1 2100 2100"},
      {"component without a rule", [](auto& o) { return rule(kHaunch, o); }, 0, L"7 12.5 13.5"},
      {"rule of id -1", [](auto& o) { return rule(-1, o); }, 0, L"7 12.5 13.5"},
      {"rectangular section", [](auto& o) { return vectorMode(kBeam, o); }, 1, L"1"},
      {"section height not a number is still given", [](auto& o) { return vectorMode(kLintel, o); }, 1, L"1"},
      {"irregular section", [](auto& o) { return vectorMode(kHaunch, o); }, 1, L"0"},
      {"width without height", [](auto& o) { return vectorMode(kLeadingDigits, o); }, 1, L"0"},
      {"section of a missing id", [](auto& o) { return vectorMode(kMissing, o); }, 0, L"1"},
      {"vector id", [](auto& o) { return value(CComponentsContainer::GetComParms_VectorID(kRing), o); }, 1, L"10511"},
      {"vector id that is not a number", [](auto& o) { return value(CComponentsContainer::GetComParms_VectorID(kLintel), o); }, 1, L"0"},
      {"vector id with trailing text", [](auto& o) { return value(CComponentsContainer::GetComParms_VectorID(kLeadingDigits), o); }, 1, L"11201"},
      {"vector id of no vector", [](auto& o) { return value(CComponentsContainer::GetComParms_VectorID(kUntyped), o); }, 1, L"0"},
      {"vector id of id -1", [](auto& o) { return value(CComponentsContainer::GetComParms_VectorID(-1), o); }, 1, L"0"},
  };
  for (const Query& q : cases) {
    // Adds the row's name to a failure message, since all rows share the same two checks.
    SCOPED_TRACE(q.what);
    std::wstring out;
    // This call fills out, so it has to come before the text comparison.
    EXPECT_EQ(q.run(out), q.result);
    EXPECT_EQ(out, q.out);
  }
}

TEST_F(ProjectDbService, ShorterLayerFormsAgreeWithTheFullOne) {
  CAccessProject_LayerInfoTable table;
  CString layer, list;
  int colour = 0, flags = 0, v1 = 0;
  // This form drops the second of the two trailing numbers; the static one below returns only the
  // layer name and colour.
  ASSERT_EQ(table.GetLayerInfo(105, layer, colour, flags, list, v1, -1000), 1);
  EXPECT_EQ(layer, L"圈梁");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(flags, 0x02);
  EXPECT_EQ(list, L"圈梁");

  CString layer4(L"keep");
  // 77 is not a colour of either layer entry, so any write is visible: type 101 changes it to 2,
  // while type 106 has no entry and must leave it.
  int colour4 = 77;
  ASSERT_EQ(CAccessProject_LayerInfoTable::GetLayerInfo(101, layer4, colour4, -1000), 1);
  EXPECT_EQ(layer4, L"梁");
  EXPECT_EQ(colour4, 2);
  layer4 = L"keep";
  colour4 = 77;
  EXPECT_EQ(CAccessProject_LayerInfoTable::GetLayerInfo(106, layer4, colour4, -1000), 0);
  EXPECT_EQ(layer4, L"keep");
  EXPECT_EQ(colour4, 77);
}

TEST_F(ProjectDbService, CurrentComponentAndFloorFollowTheProject) {
  CYvComponentManager* m = CYvComponentManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m, CYvComponentManager::Instance());
  // A project where nothing was selected reports -1 for component and floor, and type 0.
  EXPECT_EQ(m->GetCurComID(), -1);
  EXPECT_EQ(m->GetCurFloorID(), -1);
  EXPECT_EQ(m->GetCurComType(), 0);

  // The selection is made on the project, and the manager obtained earlier must see it: the ring
  // beam gives type 105.
  ASSERT_TRUE(CProjectData::Instance().setCurrentComponent(kRing));
  ASSERT_TRUE(CProjectData::Instance().setCurrentFloor(2));
  EXPECT_EQ(m->GetCurComID(), kRing);
  EXPECT_EQ(m->GetCurComType(), 105);
  EXPECT_EQ(m->GetCurFloorID(), 2);

  // A project loaded later is what the same service object answers from.
  testkit::loadProject();
  // The earlier choice of kRing is gone with the replaced project; the loaded one brings its own
  // current component.
  EXPECT_EQ(m->GetCurComID(), testkit::ids::beam(101));
  EXPECT_EQ(CComponentsContainer::GetComParms_VectorID(testkit::ids::kRingBeamAlongWalls), 10511);
}

// Every beam of the sample project and of the test builder has a rule, with the bottom mode for
// 104, 106, 107 and 113 and the top mode for every other beam type.
TEST(ProjectDbElevationRules, BeamsFollowTheBottomTopSplit) {
  CProjectData example;
  std::string error;
  ASSERT_TRUE(CProjectData::loadFile(std::string(BEAM_SOURCE_DIR) + "/examples/project.json", example, error)) << error;
  for (const CProjectData& p : {example, testkit::buildProject()}) {
    // GetComType and GetBg read the singleton, not p, so each project must be installed before its
    // components are checked.
    CProjectData::Instance() = p;
    int beams = 0;
    for (const auto& [id, c] : p.components()) {
      int type = CYvComponentManager::Instance()->GetComType(id);
      // Only types 101 to 113 are checked here; a haunch of type 114, for example, is passed over.
      if (type < 101 || type > 113) continue;
      SCOPED_TRACE(testing::Message() << "component " << id << " type " << type);
      ++beams;
      // 0 is neither of the two modes, so a query that answered 1 without writing the mode would
      // fail below.
      int mode = 0;
      double start = 0, end = 0;
      ASSERT_EQ(CProjectGdtz::GetBg(id, mode, start, end), 1);
      bool bottom = type == 104 || type == 106 || type == 107 || type == 113;
      // Mode 1 is the bottom rule and 2 the top rule: type 106 expects 1, type 101 expects 2.
      EXPECT_EQ(mode, bottom ? 1 : 2);
    }
    // Without this a project whose components were all skipped would pass with nothing checked.
    EXPECT_GT(beams, 0);
  }
  // There is no fixture to clean up here, so the test empties the singleton itself for those that
  // follow.
  CProjectData::Instance().clear();
}

}  // namespace
