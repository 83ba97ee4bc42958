// The project builder of the tests.
#include "testkit/ProjectBuilder.h"

#include <string>
#include <utility>
#include <vector>

namespace testkit {

namespace {

// One row of the beam table. Sizes are kept as text because the attributes they are copied into
// hold strings.
struct BeamKind {
  int type;
  const wchar_t* name;
  const wchar_t* width;
  const wchar_t* height;
};

// One component per beam kind; names as a user of the component list would give them.
const BeamKind kBeams[] = {
    {101, L"KL1", L"300", L"600"},  {102, L"L1", L"250", L"500"},    {103, L"WKL1", L"300", L"700"},
    {104, L"JCL1", L"400", L"800"}, {105, L"QL1", L"240", L"240"},   {106, L"GL1", L"240", L"180"},
    {107, L"DKL1", L"300", L"500"}, {108, L"CL1", L"200", L"400"},   {109, L"XL1", L"250", L"450"},
    {110, L"KZL1", L"300", L"800"}, {111, L"LL1", L"200", L"800"},   {112, L"AL1", L"200", L"300"},
    {113, L"JZL1", L"350", L"700"},
};

// Sets only the four identity fields and leaves both attribute maps empty. The caller fills them
// on the returned value before passing it to addComponent.
CProjectData::Component component(int id, const wchar_t* name, int type, int floor) {
  CProjectData::Component c;
  c.id = id;
  c.name = name;
  c.type = type;
  c.floor = floor;
  return c;
}

// Writes the id to both attribute maps under their different keys, so a reader of either one gets
// the same section.
void setVector(CProjectData::Component& c, const std::wstring& vectorId) {
  c.attributes[L"Yv_ParmType"][L"VectorID"] = vectorId;
  c.plainAttributes[L"VectorID_Gj"] = vectorId;
}

}  // namespace

// Fills a local project from the floors up: components, then the layer table, then the current
// floor and component. All components sit on floor 1, however many floors the spec asks for.
CProjectData buildProject(const ProjectSpec& layout) {
  CProjectData p;
  // Floors stack without gaps: with the default height of 3000, floor 1 starts at 0 and floor 2 at
  // 3000. A count of 0 adds none.
  for (int f = 1; f <= layout.floors; ++f)
    p.addFloor({f, f == 1 ? std::wstring(L"首层") : L"第" + std::to_wstring(f) + L"层", (f - 1) * layout.floorHeight, layout.floorHeight});

  // Builds one beam component and its elevation rule together. It captures the project by
  // reference, so each call adds to it directly.
  auto addBeam = [&](int id, const wchar_t* name, int type, const wchar_t* width, const wchar_t* height, const std::wstring& vectorId) {
    CProjectData::Component c = component(id, name, type, 1);
    setVector(c, vectorId);
    c.attributes[L"Yv_ParmType"][L"Topbg"] = L"0";
    c.attributes[L"Yv_ParmType"][L"JDBG"] = L"0";
    c.attributes[L"Yv_ParmType"][L"dbg"] = L"0";
    c.attributes[L"Vector_ParmType"][L"Width"] = width;
    // The section's height is its "Length" parameter.
    c.attributes[L"Vector_ParmType"][L"Length"] = height;
    c.plainAttributes[L"Width"] = width;
    // For beams "hd" is the section height; the openings further down store their sill under the
    // same key.
    c.plainAttributes[L"hd"] = height;
    // Lintels alone carry these two extra attributes; type 106 covers both GL1 and GL2.
    if (type == 106) {
      c.plainAttributes[L"gzcd"] = L"250";
      // The lintel's section height under the name the room check over openings reads.
      c.attributes[L"Vector_ParmType"][L"H"] = height;
    }
    // Concrete grades: beams C30 against columns and walls of C30 to C45, so that the joint
    // zones of high-strength concrete have supports of every kind to keep or drop.
    c.plainAttributes[L"TQD"] = L"C30";
    p.addComponent(c);
    // The rule is keyed by the component's id, not its type, so KL1 and KL2 each get their own
    // although both are type 101.
    p.setElevationRule(id, {beamElevationMode(type), 0, 0});
  };
  // The vector id follows from the type: 101 gives 10001 + 100 * 1 = 10101, and 113 gives 11301.
  for (const BeamKind& b : kBeams) addBeam(ids::beam(b.type), b.name, b.type, b.width, b.height, std::to_wstring(10001 + 100 * (b.type - 100)));
  // Second components of types already in the table. Their vector ids are given outright because
  // the formula would repeat the first one's: 10501 for type 105, where this beam needs 10511.
  addBeam(ids::kRingBeamAlongWalls, L"QL2", 105, L"240", L"240", L"10511");
  addBeam(ids::kRefusedSection, L"KL2", 101, L"300", L"600", L"10611");
  addBeam(ids::kRuleLintel, L"GL2", 106, L"240", L"120", L"10611");

  // The general haunch shares vector id 11401 with JY-T1 but has a single "Length" instead of that
  // form's three sizes.
  CProjectData::Component haunch = component(ids::kHaunch, L"JY1", 114, 1);
  setVector(haunch, L"11401");
  haunch.attributes[L"Vector_ParmType"][L"Length"] = L"300";
  p.addComponent(haunch);
  // One haunch component per form, its sizes as the form's graph parameters.
  struct HaunchForm {
    int id;
    const wchar_t* name;
    const wchar_t* vectorId;
    // Pairs of parameter name and value; the count differs by form, from one for JY-T2 to five for
    // JY-L.
    std::vector<std::pair<const wchar_t*, const wchar_t*>> sizes;
  };
  const HaunchForm forms[] = {
      {ids::kHaunchT1, L"JY-T1", L"11401", {{L"tzcyk1", L"300"}, {L"tzcyk2", L"200"}, {L"tzcyk3", L"250"}}},
      {ids::kHaunchT2, L"JY-T2", L"11402", {{L"tcyk", L"300"}}},
      {ids::kHaunchStraight, L"JY-YZ", L"11403", {{L"yzcyk1", L"400"}, {L"yzcyk2", L"200"}, {L"yzcyk3", L"300"}, {L"yzcyk4", L"0"}}},
      {ids::kHaunchCross, L"JY-SZ", L"11404", {{L"szcyk", L"300"}}},
      {ids::kHaunchL, L"JY-L", L"11405",
       {{L"lzcyk1", L"200"}, {L"lzcyk2", L"400"}, {L"lzcyk3", L"300"}, {L"lzcyk4", L"400"}, {L"lzcyk5", L"200"}}},
  };
  for (const HaunchForm& f : forms) {
    CProjectData::Component c = component(f.id, f.name, 114, 1);
    setVector(c, f.vectorId);
    for (const auto& [key, value] : f.sizes) c.attributes[L"Vector_ParmType"][key] = value;
    p.addComponent(c);
  }
  CProjectData::Component core = component(ids::kCoreZone, L"HXQ1", 116, 1);
  // The core zone's grade goes under "Yv_ParmType", whereas beams, columns and concrete walls keep
  // theirs in the plain attributes.
  core.attributes[L"Yv_ParmType"][L"TQD"] = L"C40";
  p.addComponent(core);

  for (auto [id, name, type, grade] :
       {std::tuple{ids::kColumn, L"KZ1", 201, L"C40"}, {ids::kStructColumn, L"GZ1", 203, L"C30"}}) {
    CProjectData::Component c = component(id, name, type, 1);
    c.plainAttributes[L"TQD"] = grade;
    c.attributes[L"Vector_ParmType"][L"B"] = L"500";
    c.attributes[L"Vector_ParmType"][L"H"] = L"500";
    p.addComponent(c);
  }
  struct WallKind {
    int id, type;
    const wchar_t* name;
    const wchar_t* width;
    // Left null by the brick, partition and curtain walls, whose rows end at the width.
    const wchar_t* grade = nullptr;  // concrete walls only
  };
  for (const WallKind& w : {WallKind{ids::kConcreteWall, 302, L"Q1", L"200", L"C40"}, {ids::kConcreteWall2, 303, L"Q2", L"250", L"C35"},
                            {ids::kBrickOuterWall, 304, L"WQ1", L"240"}, {ids::kBrickInnerWall, 305, L"NQ1", L"200"},
                            {ids::kPartitionWall, 307, L"GQ1", L"120"}, {ids::kConcreteWall3, 308, L"Q3", L"300", L"C45"},
                            {ids::kCurtainWall, 309, L"MQ1", L"150"}}) {
    CProjectData::Component c = component(w.id, w.name, w.type, 1);
    c.attributes[L"Vector_ParmType"][L"Width"] = w.width;
    c.attributes[L"Yv_ParmType"][L"Topbg"] = L"0";
    c.plainAttributes[L"Width"] = w.width;
    // Without a grade the key is not created at all, so such a wall has no "TQD" entry rather than
    // an empty one.
    if (w.grade) c.plainAttributes[L"TQD"] = w.grade;
    p.addComponent(c);
  }
  struct OpeningKind {
    int id, type;
    const wchar_t *name, *width, *height, *sill;
  };
  // The ids 53 to 56 are written as numbers because the ids namespace names only the door and the
  // window.
  for (const OpeningKind& o : {OpeningKind{ids::kDoor, 601, L"M1", L"900", L"2100", L"0"}, {ids::kWindow, 602, L"C1", L"1500", L"1500", L"900"},
                               {53, 603, L"MC1", L"2400", L"2400", L"0"}, {54, 604, L"DK1", L"1000", L"1000", L"1200"},
                               {55, 605, L"PC1", L"1800", L"1800", L"600"}, {56, 607, L"ZHC1", L"2000", L"2100", L"300"}}) {
    CProjectData::Component c = component(o.id, o.name, o.type, 1);
    c.attributes[L"Vector_ParmType"][L"Width"] = o.width;
    c.attributes[L"Vector_ParmType"][L"Height"] = o.height;
    c.plainAttributes[L"Width"] = o.width;
    // The sill, not the opening's height: window C1 has "hd" 900 and "Height" 1500, so it spans
    // 900 to 2400.
    c.plainAttributes[L"hd"] = o.sill;
    p.addComponent(c);
  }

  // Layer table: one entry per type; shown (flag 0x02) with the text layer of the kind.
  auto layer = [&](int type, const wchar_t* name, int color) {
    // Joins the layer and its text layer with a bar, so 梁 gives "梁|梁文字".
    std::wstring list = std::wstring(name) + L"|" + name + L"文字";
    p.setLayerInfo(type, {name, color, 0x06, list, 0, 0});
  };
  for (int t = 101; t <= 113; ++t) {
    // Ring beams, lintels, coupling beams and concealed beams have layers of their own; the other
    // nine beam types share 梁 and colour 2.
    const wchar_t* name = t == 105 ? L"圈梁" : t == 106 ? L"过梁" : t == 111 ? L"连梁" : t == 112 ? L"暗梁" : L"梁";
    layer(t, name, t == 105 ? 3 : t == 106 ? 30 : t == 111 ? 6 : t == 112 ? 5 : 2);
  }
  layer(114, L"加腋", 4);
  layer(116, L"核心区", 1);
  layer(201, layers::kColumn, 1);
  layer(203, layers::kColumn, 1);
  // Types that share a layer still need an entry each, since the table is keyed by type.
  for (int t : {302, 303, 304, 305, 307, 308, 309}) layer(t, layers::kWall, 8);
  for (int t : {601, 602, 603, 604, 605, 607}) layer(t, layers::kOpening, 4);

  p.setConfig(L"Liang", L"nDivisionNumForEllipseForLiang", 10LL);
  p.setCurrentFloor(layout.currentFloor);
  p.setCurrentComponent(layout.currentComponent);
  return p;
}

// Assigns over the contents of the shared instance, which itself stays the same object, so
// references to it remain valid.
void loadProject(const ProjectSpec& layout) { CProjectData::Instance() = buildProject(layout); }

}  // namespace testkit
