// The project file: the builder's project survives the file form, and each fault of a file is
// reported with the file, the JSON path and what was expected, leaving the project as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "KxProjectDb/ProjectData.h"
#include "testkit/ProjectBuilder.h"

namespace {

using nlohmann::json;

// A project is written with toJson and read back with fromJson into an empty object, then compared
// as a whole and by two single values. The value set here has names outside ASCII, so these must
// survive the file form as well.
TEST(ProjectFile, TheFileFormKeepsEverything) {
  CProjectData built = testkit::buildProject();
  built.setValue(L"对话框", L"TQD", L"C40");
  CProjectData back;
  std::string error;
  ASSERT_TRUE(CProjectData::fromJson(built.toJson(), "built", back, error)) << error;
  EXPECT_TRUE(back == built);
  EXPECT_EQ(*back.value(L"对话框", L"TQD"), L"C40");
  // The fallback passed here is 0, so the 10 can come from nothing but the stored configuration; a
  // lost entry would show as 0.
  EXPECT_EQ(back.configInt(L"Liang", L"nDivisionNumForEllipseForLiang", 0), 10);
}

TEST(ProjectFile, BuilderGivesEveryKindItsRule) {
  CProjectData p = testkit::buildProject();
  for (int type = 101; type <= 113; ++type) {
    SCOPED_TRACE(type);
    const CProjectData::ElevationRule* rule = p.elevationRule(testkit::ids::beam(type));
    ASSERT_NE(rule, nullptr);
    // Types 104, 106, 107 and 113 are placed by their bottom (mode 1), the other nine by their top
    // (mode 2): 106 expects 1, 105 expects 2. Reading a file holds type 104 to the same pairing,
    // as a fault below shows.
    bool bottom = type == 104 || type == 106 || type == 107 || type == 113;
    EXPECT_EQ(rule->mode, bottom ? 1 : 2);
    EXPECT_NE(p.layerInfo(type), nullptr);
    EXPECT_EQ(p.componentType(testkit::ids::beam(type)), type);
  }
  EXPECT_EQ(*p.attribute(testkit::ids::kRingBeamAlongWalls, L"Yv_ParmType", L"VectorID"), L"10511");
  // An empty group name matches no group, so the lookup gives null although the attribute exists
  // under Yv_ParmType.
  EXPECT_EQ(p.attribute(testkit::ids::kRingBeamAlongWalls, L"", L"VectorID"), nullptr);
  EXPECT_EQ(p.componentType(-1), 0);
  EXPECT_FALSE(p.setCurrentComponent(9999));
  EXPECT_EQ(p.currentComponent(), testkit::ids::beam(101));
}

TEST(ProjectFile, FaultsNameThePathAndWhatWasExpected) {
  struct Fault {
    const char* name;
    std::function<void(json&)> spoil;
    const char* message;
  };
  const Fault faults[] = {
      {"height as text", [](json& j) { j["floors"][0]["height"] = "3000"; }, "$.floors[0].height: expected a number, found a text"},
      {"no floors", [](json& j) { j.erase("floors"); }, "$.floors: expected a value (the field is missing)"},
      {"unknown field", [](json& j) { j["components"][2]["colour"] = 1; }, "$.components[2].colour: expected no such field"},
      {"unknown type", [](json& j) { j["components"][0]["type"] = 150; }, "$.components[0].type: expected a component type code"},
      {"floor that is not there", [](json& j) { j["components"][1]["floor"] = 7; }, "$.components[1].floor: expected the id of a floor"},
      {"attribute as number", [](json& j) { j["components"][0]["attributes"]["Vector_ParmType"]["Width"] = 300; },
       "$.components[0].attributes.Vector_ParmType.Width: expected a text, found an integer"},
      {"same id twice", [](json& j) { j["components"][1]["id"] = j["components"][0]["id"]; }, "$.components[1].id: expected an id not used"},
      {"top rule on a foundation beam", [](json& j) {
         // The rule is looked up by its component, not by a fixed index, so the expected message
         // starts at .mode and leaves the array index out.
         for (json& r : j["elevationRules"])
           if (r["component"] == testkit::ids::beam(104)) r["mode"] = 2;
       }, ".mode: expected 1 for a beam of type 104"},
      {"rule of no component", [](json& j) { j["elevationRules"][0]["component"] = 999; }, "$.elevationRules[0].component: expected the id of a component"},
      {"colour out of range", [](json& j) { j["layers"][0]["color"] = 0; }, "$.layers[0].color: expected a colour index 1-256"},
      {"current component missing", [](json& j) { j["currentComponent"] = 999; }, "$.currentComponent: expected -1 or the id of a component"},
      {"config value as list", [](json& j) { j["config"]["Liang"]["n"] = json::array(); }, "$.config.Liang.n: expected an integer or a text"},
      {"not an object", [](json& j) { j = json::array(); }, "$: expected an object, found an array"},
      {"id of 2^64-1", [](json& j) { j["components"][0]["id"] = 18446744073709551615ULL; }, "$.components[0].id: expected an integer in the 32-bit range"},
      {"layer value beyond 32 bits", [](json& j) { j["layers"][0]["values"] = json::array({4294967297ULL, 1}); },
       "$.layers[0].values: expected an array of two integers in the 32-bit range"},
      {"config value of 2^64-1", [](json& j) { j["config"]["Liang"]["n"] = 18446744073709551615ULL; }, "$.config.Liang.n: expected an integer in the 64-bit range"},
      {"attribute beyond a double", [](json& j) { j["components"][0]["attributes"]["Vector_ParmType"]["Width"] = "1e999"; },
       "$.components[0].attributes.Vector_ParmType.Width: expected a number within the range of a double, found \"1e999\""},
  };
  const json good = testkit::buildProject().toJson();
  // out starts from a built project rather than an empty one, so a failed read that cleared or
  // half filled it would no longer equal kept.
  CProjectData kept = testkit::buildProject({1, 3000, 1, -1});
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    // Each fault spoils its own copy; otherwise the faults would pile up and an earlier one could
    // be reported in place of the one under test.
    json j = good;
    f.spoil(j);
    CProjectData out = kept;
    std::string error;
    EXPECT_FALSE(CProjectData::fromJson(j, "p.json", out, error));
    // rfind with position 0 can match only at the very start, so this checks that the error begins
    // with the source name handed to fromJson.
    EXPECT_EQ(error.rfind("p.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(f.message), std::string::npos) << error;
    EXPECT_TRUE(out == kept);
  }
}

// Texts that the parser would take wrongly are refused with their line and column.
TEST(ProjectFile, TextFaultsNameTheirPlace) {
  const std::string path = ::testing::TempDir() + "project_text_faults.json";
  // Columns count from 1. In the first text 1e309 starts at the 36th character of the second line;
  // in the second the 65th bracket is the first one past the limit of 64 levels.
  const struct {
    std::string text, message;
  } cases[] = {
      {"{\n \"floors\": [{\"id\": 1, \"elevation\": 1e309}]}", "line 2, column 36: the number 1e309 is beyond the range of a double"},
      {std::string(100000, '[') + std::string(100000, ']'), "line 1, column 65: nesting deeper than 64 levels"},
      {"{\"floors\": [", "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    { std::ofstream(path, std::ios::binary) << c.text; }
    // The stream is a temporary that closes at the end of its own statement, so the text is in the
    // file before loadFile opens it.
    CProjectData out;
    std::string error;
    EXPECT_FALSE(CProjectData::loadFile(path, out, error));
    EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
