// The value intervals of generation rules: validity and texts, containment with and without
// the bound flags, and merging (touching, overlapping, containing, three in a row, infinite
// bounds), and the size test of a rule on the tolerance of its number text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/Condition.h"
#include "generation/Zone.h"

namespace {

// A zone as plain literals, so the case tables can be brace-initialised. A flag of 1 means the
// bound itself belongs to the zone.
struct Z {
  const wchar_t *min, *max;
  int minIncl, maxIncl;
};

CZone make(const Z& z) {
  CZone zone;
  zone.Set(z.min, z.max, z.minIncl, z.maxIncl);
  return zone;
}

// Copies the characters while the temporary string returned by ToString is still alive, so
// expectations compare contents, not pointers.
std::wstring text(const CZone& z) { return z.ToString().GetString(); }

class Zones : public ::testing::Test {
 protected:
  // ToString prints this global as the variable's name, and other tests set it to their own
  // letter, so it is fixed before each test and put back afterwards.
  void SetUp() override { g_strZoneVar = L"V"; }
  void TearDown() override { g_strZoneVar = L"V"; }
};

TEST_F(Zones, ValidityAndText) {
  struct Case {
    Z zone;
    int valid, empty;
    const wchar_t* text;
  };
  // The whole line and an empty zone both print as an empty text, so only the valid and empty
  // columns tell them apart. Equal bounds need both flags: 600 to 600 is one point with 1, 1 and
  // nothing with 1, 0.
  const Case cases[] = {
      {{L"", L"", 0, 0}, 1, 0, L""},  // the whole line: NINF to INF
      {{L"600", L"600", 1, 1}, 1, 0, L"600<=V<=600"},
      {{L"600", L"600", 1, 0}, 0, 1, L""},
      {{L"900", L"600", 0, 1}, 0, 1, L""},
      {{L"NULL", L"600", 0, 1}, 0, 1, L""},
      {{L"NINF", L"900", 0, 1}, 1, 0, L"V<=900"},
      {{L"600", L"INF", 0, 0}, 1, 0, L"600<V"},
      {{L"600", L"900", 0, 1}, 1, 0, L"600<V<=900"},
      {{L"NINF", L"NINF", 0, 0}, 0, 1, L""},
  };
  for (const Case& c : cases) {
    const CZone z = make(c.zone);
    SCOPED_TRACE(std::wstring(c.zone.min) + L".." + c.zone.max);
    EXPECT_EQ(z.IsValid(), c.valid);
    EXPECT_EQ(z.IsEmpty(), c.empty);
    EXPECT_EQ(text(z), c.text);
  }
  CZone open;
  open.Set(L"", L"", 0, 0);
  EXPECT_EQ(std::wstring(open.min.GetString()), L"NINF");
  EXPECT_EQ(std::wstring(open.max.GetString()), L"INF");
}

TEST_F(Zones, ContainsHonoursTheFlagsOnlyWhenAsked) {
  // This is 600<V<=900. With 1 as the second argument the flags count, so 900 is inside; with 0
  // both bounds are left out, so 900 is outside while 750 stays inside.
  const CZone z = make({L"600", L"900", 0, 1});
  EXPECT_EQ(z.Contains(L"900", 1), 1);
  EXPECT_EQ(z.Contains(L"900", 0), 0);
  EXPECT_EQ(z.Contains(L"600", 1), 0);
  EXPECT_EQ(z.Contains(L"750", 0), 1);
  EXPECT_EQ(z.Contains(L"900.0000001", 1), 1) << "a bound is met within the number tolerance";
  EXPECT_EQ(z.Contains(L"600.0", 1), 0) << "600.0 is the excluded bound 600";
  EXPECT_EQ(make({L"NINF", L"INF", 0, 0}).Contains(L"-5", 1), 1);
}

// Merging as a rule builds it: the zones left, in order, as texts.
TEST_F(Zones, MergeTable) {
  struct Case {
    const char* name;
    std::vector<Z> zones;
    std::vector<std::wstring> merged;
  };
  // Bounds are matched as texts here, unlike in Contains, where 600.0 equals 600. The result of
  // NINF to 300 and 200 to INF is one zone covering the whole line, so a single empty text is
  // expected, not an empty list.
  const std::vector<Case> cases = {
      {"touching, one side holds the bound", {{L"0", L"600", 0, 1}, {L"600", L"900", 0, 0}}, {L"0<V<900"}},
      {"touching, neither holds the bound", {{L"0", L"600", 0, 0}, {L"600", L"900", 0, 0}}, {L"0<V<600", L"600<V<900"}},
      {"overlap at a shared closed bound", {{L"0", L"600", 1, 1}, {L"600", L"900", 1, 0}}, {L"0<=V<900"}},
      {"600 and 600.0 do not touch as texts", {{L"0", L"600", 0, 1}, {L"600.0", L"900", 0, 0}}, {L"0<V<=600", L"600.0<V<900"}},
      {"three in a row", {{L"0", L"300", 1, 0}, {L"300", L"600", 1, 0}, {L"600", L"900", 1, 0}}, {L"0<=V<900"}},
      {"twins with open ends are one zone", {{L"0", L"300", 0, 0}, {L"0", L"300", 0, 0}}, {L"0<V<300"}},
      {"closed twins", {{L"0", L"300", 1, 1}, {L"0", L"300", 1, 1}}, {L"0<=V<=300"}},
      {"a closed zone over its open twin", {{L"0", L"300", 0, 0}, {L"0", L"300", 1, 1}}, {L"0<=V<=300"}},
      {"apart, merged hull goes last", {{L"0", L"100", 0, 0}, {L"500", L"700", 0, 0}, {L"600", L"800", 0, 0}},
       {L"0<V<100", L"500<V<800"}},
      {"infinite bounds", {{L"NINF", L"300", 0, 1}, {L"200", L"INF", 0, 0}}, {L""}},
      {"empty zones are dropped", {{L"900", L"600", 0, 0}, {L"NINF", L"300", 0, 1}}, {L"V<=300"}},
  };
  for (const Case& c : cases) {
    CCondition_AutoGL rule;
    for (const Z& z : c.zones) rule.zones.Add(make(z));
    rule.MergeZones();
    std::vector<std::wstring> got;
    // The order is compared too, so a change in where MergeZones puts a merged zone fails the
    // table.
    for (INT_PTR i = 0; i < rule.zones.GetSize(); ++i) got.push_back(text(rule.zones[i]));
    EXPECT_EQ(got, c.merged) << c.name;
  }
}

TEST_F(Zones, ZonesTextAndSizeTest) {
  CCondition_AutoQL rule;
  rule.zones.Add(make({L"NINF", L"300", 0, 1}));
  rule.zones.Add(make({L"500", L"INF", 0, 0}));
  EXPECT_EQ(std::wstring(rule.ZonesText().GetString()), L"V<=300,500<V");

  // The size is tested as its six-decimal text, so a width a hair off a bound is on it.
  CCondition_AutoGL lintel;
  lintel.zones.Add(make({L"0", L"600", 0, 0}));
  lintel.zones.Add(make({L"600", L"900", 1, 1}));
  struct Case {
    double width;
    int inFirst, inRule;
  };
  // 599.9999999 becomes 600.000000 at six decimals, so it misses the open zone 0 to 600 and falls
  // into the closed one from 600. 599.99 keeps its value and stays in the first.
  for (const Case& c : {Case{599.9999999, 0, 1}, {600, 0, 1}, {600.0000001, 0, 1}, {599.99, 1, 1}, {900.5, 0, 0}}) {
    // Holds the open zone alone, which shows which of the two zones took the width.
    CCondition_AutoGL first;
    first.zones.Add(lintel.zones[0]);
    EXPECT_EQ(first.IsWidthInZones(c.width), c.inFirst) << c.width;
    EXPECT_EQ(lintel.IsWidthInZones(c.width), c.inRule) << c.width;
  }
}

}  // namespace
