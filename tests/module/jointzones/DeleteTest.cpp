// The delete mode of LIANG_HEXINQUSET: zones marked window by window and removed together on
// Enter; Esc removes none; no mark outlives the command.
#include "JointZonesFixture.h"

namespace jointzones_test {
namespace {

const char* const kPrompt = "\n 请选择节点高强砼(框选中与节点相交处地方):";

// A beam through a column at 3000: zones at 2750 (back to 1850) and 3250 (on to 4150).
class DeleteMode : public JointZones {
 public:
  void SetUp() override {
    JointZones::SetUp();
    addColumn({3000, 0, 0});
    beam_ = addBeam({0, 0, 0}, {6000, 0, 0});
    ASSERT_TRUE(build());
    ASSERT_EQ(zones(beam_).size(), 2u);
    script::Transcript::instance().clear();
  }
  // The delete mode with the selections (script lines) and the answer that ends it.
  bool remove(const std::string& selections) { return run("dialog 211\nclick 232\nend\n" + selections); }

  AcDbObjectId beam_;
};

struct DeleteCase {
  const char* name;
  std::string selections;
  std::vector<double> left;  // mark points of the zones that stay
  const char* printed;       // nullptr: nothing printed
};

TEST_F(DeleteMode, WindowsMarkAndEnterRemoves) {
  const DeleteCase cases[] = {
      {"a crossing over one zone", "crossing 1900,-200 2100,200\n\n", {3250}, "\n 删除1处节点高强砼,是否回到布置界面"},
      // One click: a square of 100 around the point, inside the zone's stretch, crossing it.
      {"one click inside a zone", "pick 2300,0\n\n", {3250}, "\n 删除1处节点高强砼,是否回到布置界面"},
      // The beam is picked twice: its zones are counted once each.
      {"two windows over both zones", "crossing 1900,-200 2100,200\ncrossing 3900,-200 4100,200\n\n", {},
       "\n 删除2处节点高强砼,是否回到布置界面"},
      {"a window over the span only", "crossing 4500,-200 5000,200\n\n", {2750, 3250}, "\n 删除0处节点高强砼,是否回到布置界面"},
      {"Esc after a crossing", "crossing 1900,-200 2100,200\n*cancel*\n", {2750, 3250}, nullptr},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(build());  // both zones again
    script::Transcript::instance().clear();
    ASSERT_TRUE(remove(c.selections));
    std::vector<double> left;
    for (const Zone& z : zones(beam_)) left.push_back(z.x);
    ASSERT_EQ(left.size(), c.left.size());
    for (size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], c.left[i], 1e-6);
    EXPECT_EQ(markCount(beam_), 0);
    const std::vector<std::string> printed = texts("print");
    if (c.printed) EXPECT_EQ(printed, std::vector<std::string>{c.printed});
    else EXPECT_TRUE(printed.empty());
    // The delete mode never builds, and the dialog is not shown again.
    EXPECT_TRUE(texts("progress").empty());
    EXPECT_EQ(texts("dialog").size(), 2u);  // opened, closed
    EXPECT_EQ(texts("prompt").front(), kPrompt);
  }
}

// Other beams and beams without zones in the window are passed over.
TEST_F(DeleteMode, OnlyZonesOfPickedBeamsGo) {
  const AcDbObjectId other = addBeam({0, 3000, 0}, {6000, 3000, 0});  // no zones
  addColumn({3000, 6000, 0});
  const AcDbObjectId third = addBeam({0, 6000, 0}, {6000, 6000, 0});
  ASSERT_TRUE(build());
  ASSERT_EQ(zones(third).size(), 2u);
  ASSERT_TRUE(remove("crossing 1900,-200 2100,3200\n\n"));  // the first two beams
  EXPECT_EQ(zones(beam_).size(), 1u);
  EXPECT_TRUE(zones(other).empty());
  EXPECT_EQ(zones(third).size(), 2u);
}

}  // namespace
}  // namespace jointzones_test
