// The size step of the beam logic: sizes from the component and from the host wall, the report
// for a wall-width section without its wall, lintels' bearing lengths and their ends laid on the
// opening's segment, and the size text.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxKernelBase/KXERROR.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "mfc/CString.h"
#include "shell/KXLiangEnt.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

using testkit::ids::beam;

constexpr double kTol = 1e-9;

// Components added to the test project.
constexpr int kLintelInWall = 60;     // 106, section 10611
constexpr int kConcealedInWall = 61;  // 112, section 11201
constexpr int kRingOwnWidth = 62;     // 105, section 10511 but not laid along walls
constexpr int kOffCentre = 63;        // 101, section outline reaching 100 to the left
constexpr int kNoSection = 64;        // 101 without section width and height
constexpr int kWideWall = 65;         // 304, width "240.5"
constexpr int kBadOutline = 66;       // 101 whose section outline text is damaged

class Sizes : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    CProjectData& p = CProjectData::Instance();
    addComponent(kLintelInWall, beam(106), L"10611");
    addComponent(kConcealedInWall, beam(112), L"11201");
    addComponent(kRingOwnWidth, beam(105), L"10511", L"10501");
    addComponent(kOffCentre, beam(101), L"10101");
    {
      CProjectData::Component c = *p.component(kOffCentre);
      c.attributes[L"Vector_ParmType"][L"SectionOutline"] = L"-100,0;200,0;200,-600;-100,-600";
      p.addComponent(c);
    }
    addComponent(kBadOutline, beam(101), L"10101");
    {
      CProjectData::Component c = *p.component(kBadOutline);
      c.attributes[L"Vector_ParmType"][L"SectionOutline"] = L"-100,0;200,x;200,-600";
      p.addComponent(c);
    }
    addComponent(kNoSection, beam(101), L"10101");
    {
      CProjectData::Component c = *p.component(kNoSection);
      c.attributes.erase(L"Vector_ParmType");
      p.addComponent(c);
    }
    CProjectData::Component wall = *p.component(testkit::ids::kBrickOuterWall);
    wall.id = kWideWall;
    wall.plainAttributes[L"Width"] = L"240.5";
    p.addComponent(wall);

    RegisterFloorEntityOps();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    KXERROR::ClearReports();
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    UnregisterFloorEntityOps();
    CProjectData::Instance().clear();
    KXERROR::ClearReports();
  }

  // A copy of the source component under a new id with the given section vector ids.
  static void addComponent(int id, int from, const wchar_t* vectorId, const wchar_t* vectorIdGj = nullptr) {
    CProjectData& p = CProjectData::Instance();
    CProjectData::Component c = *p.component(from);
    c.id = id;
    c.attributes[L"Yv_ParmType"][L"VectorID"] = vectorId;
    c.plainAttributes[L"VectorID_Gj"] = vectorIdGj ? vectorIdGj : vectorId;
    p.addComponent(c);
    p.setElevationRule(id, *p.elevationRule(from));
  }

  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }

  // A beam of the class the component's type asks for, with a recognisable section of its own.
  AcDbObjectId addBeam(int comId, AcGePoint3d b = {0, 0, 0}, AcGePoint3d e = {3000, 0, 0}, double bulge = 0) {
    const int type = CProjectData::Instance().componentType(comId);
    CKxAcLiang* l = type == 105   ? new CKxAcQuanLiang(b, e, bulge)
                    : type == 106 ? new CKxAcGuoLiang(b, e, bulge)
                    : type == 112 ? new CKxAcAnLiang(b, e, bulge)
                                  : new CKxAcLiang(b, e, bulge);
    EXPECT_TRUE(l->SetComId(comId));
    l->setWidth(77);
    l->SetLeftWidth(7);
    l->SetHeight(55);
    return testkit::appendToModelSpace(db_, l);
  }
  AcDbObjectId addWall(int comId) {
    auto* w = new CKxAcWall(AcGePoint3d(-1000, 0, 0), AcGePoint3d(5000, 0, 0));
    w->SetComId(comId);
    return testkit::appendToModelSpace(db_, w);
  }
  AcDbObjectId addOpening(AcGePoint3d b, AcGePoint3d e, double bulge = 0, int comId = testkit::ids::kWindow) {
    auto* d = new CKxAcDwhEnt(b, e, 240, bulge);
    d->SetComId(comId);
    return testkit::appendToModelSpace(db_, d);
  }
  // Stores the attached opening and wall in the beam's extension data.
  static void attach(AcDbObjectId beamId, AcDbObjectId opening, AcDbObjectId wall) {
    CKXLiangEnt record;
    if (!opening.isNull()) record.m_hDWH = opening.handle();
    if (!wall.isNull()) record.m_hQiang = wall.handle();
    ASSERT_EQ(record.WriteXData(beamId), 1);
  }

  template <class T = CKxAcLiang, class F>
  void edit(AcDbObjectId id, F f) {
    T* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForWrite), Acad::eOk);
    f(*b);
    b->close();
  }
  template <class T = CKxAcLiang, class F>
  void look(AcDbObjectId id, F f) {
    T* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
    f(*b);
    b->close();
  }
  void expectSection(AcDbObjectId id, double width, double left, double height) {
    look(id, [&](CKxAcLiang& b) {
      EXPECT_NEAR(b.GetWidth(), width, kTol);
      EXPECT_NEAR(b.GetLeftWidth(), left, kTol);
      EXPECT_NEAR(b.GetHeight(), height, kTol);
    });
  }
  static int wallReports() {
    int n = 0;
    for (const KXERROR::Report& r : KXERROR::Reports())
      if (r.code == 1000 && r.text == L"CCompLogicLiang::UpdateSizeInfoCmn::梁没有墙") ++n;
    return n;
  }

  AcDbDatabase db_;
};

// The three wall-width sections take the host wall's width as a whole number (240.5 gives 240)
// and sit centred on it; the height still comes from the beam's own component.
TEST_F(Sizes, WallWidthSectionsTakeTheHostWallsWidth) {
  struct Case {
    const char* name;
    int comId;
    double height;
  };
  const Case cases[] = {{"ring beam along walls, 10511", testkit::ids::kRingBeamAlongWalls, 240},
                        {"lintel, 10611", kLintelInWall, 180},
                        {"concealed beam, 11201", kConcealedInWall, 300}};
  const AcDbObjectId wall = addWall(kWideWall);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = addBeam(c.comId);
    attach(id, AcDbObjectId(), wall);
    ASSERT_EQ(logic().UpdateSizeInfo(id), 1);
    expectSection(id, 240, 120, c.height);
    look(id, [](CKxAcLiang& b) { EXPECT_TRUE(b.IsInvalidated()); });
  }
  EXPECT_EQ(wallReports(), 0);
}

// Without a host wall: a lintel is reported and drawn 200 wide; a concealed beam and a ring beam
// laid along walls cannot be sized and are left alone; a wall that is gone leaves the section
// without a width, reported; a ring beam not laid along walls never looks for a wall.
TEST_F(Sizes, MissingHostWall) {
  struct Case {
    const char* name;
    int comId;
    bool storeErasedWall;
    int result, reports;
    double width, left, height;
  };
  const Case cases[] = {
      {"lintel without a stored wall", kLintelInWall, false, 1, 1, 200, 100, 180},
      {"concealed beam without a stored wall", kConcealedInWall, false, 0, 0, 77, 7, 55},
      {"ring beam along walls without a stored wall", testkit::ids::kRingBeamAlongWalls, false, 0, 0, 77, 7, 55},
      {"concealed beam whose wall was erased", kConcealedInWall, true, 1, 1, 0, 0, 300},
      {"ring beam not along walls in a wall-width section", kRingOwnWidth, false, 1, 1, 0, 0, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KXERROR::ClearReports();
    const AcDbObjectId id = addBeam(c.comId);
    if (c.storeErasedWall) {
      const AcDbObjectId wall = addWall(kWideWall);
      attach(id, AcDbObjectId(), wall);
      edit<CKxAcWall>(wall, [](CKxAcWall& w) { EXPECT_EQ(w.erase(), Acad::eOk); });
    }
    EXPECT_EQ(logic().UpdateSizeInfo(id), c.result);
    EXPECT_EQ(wallReports(), c.reports);
    expectSection(id, c.width, c.left, c.height);
  }
}

// Sizes from the component: the rectangle is centred; an outline reaching 100 to the left gives
// that left width, turned over for a mirrored straight beam but not for a mirrored arc beam; a
// damaged outline text counts as no outline; a component without section values keeps the
// beam's own; a variable section keeps its size.
TEST_F(Sizes, SizesFromTheComponent) {
  struct Case {
    const char* name;
    int comId;
    bool mirror, arc, variable;
    double width, left, height;
  };
  const Case cases[] = {
      {"rectangle", beam(101), false, false, false, 300, 150, 600},
      {"off-centre outline", kOffCentre, false, false, false, 300, 100, 600},
      {"off-centre outline, mirrored", kOffCentre, true, false, false, 300, 200, 600},
      {"off-centre outline, mirrored arc", kOffCentre, true, true, false, 300, 100, 600},
      {"damaged outline", kBadOutline, false, false, false, 300, 150, 600},
      {"no section values", kNoSection, false, false, false, 77, 38.5, 55},
      {"variable section", beam(101), false, false, true, 77, 38.5, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = addBeam(c.comId, {0, 0, 0}, {3000, 0, 0}, c.arc ? 0.2 : 0);
    edit(id, [&](CKxAcLiang& b) {
      b.SetMirror(c.mirror);
      b.SetBJM(c.variable);
    });
    ASSERT_EQ(logic().UpdateSizeInfo(id), 1);
    expectSection(id, c.width, c.left, c.height);
  }
  EXPECT_EQ(wallReports(), 0);
}

// A text position that is set stays; one at the origin is placed beyond the left face. A beam
// whose component the project does not name is not sized.
TEST_F(Sizes, TextPositionAndUnnamedComponent) {
  const AcDbObjectId unset = addBeam(beam(101));
  const AcDbObjectId set = addBeam(beam(101));
  edit(set, [](CKxAcLiang& b) { b.SetTextPos(AcGePoint3d(5, 6, 0)); });
  ASSERT_EQ(logic().UpdateSizeInfo(unset), 1);
  ASSERT_EQ(logic().UpdateSizeInfo(set), 1);
  look(unset, [](CKxAcLiang& b) {
    // The middle of the line, 150 + 100 to the left of it.
    EXPECT_NEAR(b.GetTextPos().distanceTo(AcGePoint3d(1500, 250, 0)), 0, 1e-6);
  });
  look(set, [](CKxAcLiang& b) { EXPECT_TRUE(b.GetTextPos().isEqualTo(AcGePoint3d(5, 6, 0))); });

  const AcDbObjectId unknown = addBeam(999);
  EXPECT_EQ(logic().UpdateSizeInfoCmn(unknown, -1), 0);
  expectSection(unknown, 77, 7, 55);
  EXPECT_EQ(logic().UpdateSizeInfo(AcDbObjectId()), 0);
}

// The default bearing length follows "gzcd"; an empty text and "0" give 0.
TEST_F(Sizes, LintelBearingLengths) {
  struct Case {
    const wchar_t* gzcd;
    double expected;
  };
  const Case cases[] = {{L"250", 250}, {L"120.5", 120.5}, {L"", 0}, {L"0", 0}};
  const AcDbObjectId opening = addOpening({1000, 0, 0}, {2500, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gzcd, c.gzcd + std::wcslen(c.gzcd)));
    CProjectData::Component com = *CProjectData::Instance().component(beam(106));
    com.plainAttributes[L"gzcd"] = c.gzcd;
    CProjectData::Instance().addComponent(com);
    const AcDbObjectId id = addBeam(beam(106), {1000, 0, 0}, {2500, 0, 0});
    edit<CKxAcGuoLiang>(id, [](CKxAcGuoLiang& g) { g.SetGZ_Default(999); });
    attach(id, opening, AcDbObjectId());
    ASSERT_EQ(logic().UpdateSizeInfo_GL(id), 1);
    look<CKxAcGuoLiang>(id, [&](CKxAcGuoLiang& g) { EXPECT_DOUBLE_EQ(g.GetGZ_Default(), c.expected); });
  }
}

// A lintel lies on its opening's segment afterwards: drawn with the opening it takes the
// segment's ends and bulge; drawn against it, the segment reversed and the bulge negated, so its
// own direction stays. The heights of its ends are kept.
TEST_F(Sizes, LintelEndsFollowTheOpeningSegment) {
  struct Case {
    const char* name;
    bool against;
    double bulge;
  };
  const Case cases[] = {{"with, straight", false, 0}, {"against, straight", true, 0}, {"with, arc", false, 0.25}, {"against, arc", true, 0.25}};
  const AcGePoint3d ob(1000, 0, 0), oe(2500, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId opening = addOpening(ob, oe, c.bulge);
    // Slightly off the opening's ends, and with ends at height 30.
    const AcDbObjectId id = c.against ? addBeam(beam(106), {2499.6, 0.3, 30}, {1000.5, -0.2, 30}, -c.bulge)
                                      : addBeam(beam(106), {1000.5, 0.2, 30}, {2499.6, -0.3, 30}, c.bulge);
    attach(id, opening, AcDbObjectId());
    ASSERT_EQ(logic().UpdateSizeInfo_GL(id), 1);
    look(id, [&](CKxAcLiang& b) {
      const AcGePoint3d first = c.against ? oe : ob, second = c.against ? ob : oe;
      EXPECT_TRUE(b.GetBeginPoint().isEqualTo(AcGePoint3d(first.x, first.y, 30)));
      EXPECT_TRUE(b.GetEndPoint().isEqualTo(AcGePoint3d(second.x, second.y, 30)));
      EXPECT_NEAR(b.GetBulge(), c.against ? -c.bulge : c.bulge, kTol);
    });
  }
}

// When the lintel's middle lies on no segment of its opening (moved off it) there is no
// vertex to take: the step fails without touching the ends, after the sizes and the bearing
// length were set. A missing opening, or one that no operation serves, fails the same way.
TEST_F(Sizes, LintelWithoutItsOpeningSegment) {
  struct Case {
    const char* name;
    bool storeOpening;
    int openingComId;
    AcGePoint3d ob, oe;
  };
  const Case cases[] = {
      {"opening away from the lintel", true, testkit::ids::kWindow, {1000, 5000, 0}, {2500, 5000, 0}},
      {"no stored opening", false, testkit::ids::kWindow, {1000, 0, 0}, {2500, 0, 0}},
      {"opening no operation serves", true, 999, {1000, 0, 0}, {2500, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId opening = addOpening(c.ob, c.oe, 0, c.openingComId);
    const AcGePoint3d b(1000.5, 0.2, 0), e(2499.6, -0.3, 0);
    const AcDbObjectId id = addBeam(beam(106), b, e);
    attach(id, c.storeOpening ? opening : AcDbObjectId(), AcDbObjectId());
    EXPECT_EQ(logic().UpdateSizeInfo_GL(id), 0);
    look<CKxAcGuoLiang>(id, [&](CKxAcGuoLiang& g) {
      EXPECT_TRUE(g.GetBeginPoint().isEqualTo(b));
      EXPECT_TRUE(g.GetEndPoint().isEqualTo(e));
      EXPECT_NEAR(g.GetWidth(), 240, kTol);
      EXPECT_DOUBLE_EQ(g.GetGZ_Default(), 250);
    });
  }
}

// The size text: section, ";", the bottom elevation plus the rule's value (start "~" end when
// sloped or arched), and the rise of an arched beam.
TEST_F(Sizes, SizeText) {
  CProjectData& p = CProjectData::Instance();
  p.setElevationRule(beam(101), {2, 3000, 0});
  struct Case {
    const char* name;
    int comId;
    const wchar_t* expected;
    void (*shape)(CKxAcLiang&);
  };
  const Case cases[] = {
      {"level", beam(101), L"300*600.123;2399.877", [](CKxAcLiang&) {}},
      {"sloped", beam(101), L"300*600.123;5399.877~4899.877",
       [](CKxAcLiang& b) {
         b.SetBGMode(2);
         b.SetDingbg(3000, 2500);
         b.SetXLiang(1);
       }},
      {"arched", beam(101), L"300*600.123;2399.877~2399.877,450.5",
       [](CKxAcLiang& b) {
         b.SetLiangType(CKxAcLiang::LT_GLIANG);
         b.SetGongGao(450.5);
       }},
      {"not parametric", kNoSection, L" 异型 ;-55", [](CKxAcLiang&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = addBeam(c.comId);
    edit(id, [&](CKxAcLiang& b) {
      b.setWidth(300);
      b.SetHeight(c.comId == kNoSection ? 55 : 600.1234);
      c.shape(b);
    });
    CString text;
    ASSERT_EQ(logic().GetSizeInfo(id, text), 1);
    EXPECT_EQ(std::wstring(text.GetString()), std::wstring(c.expected));
  }

  // No elevation rule for the component, or no beam: no text.
  const AcDbObjectId unruled = addBeam(999);
  CString text(L"kept");
  EXPECT_EQ(logic().GetSizeInfo(unruled, text), 0);
  EXPECT_EQ(logic().GetSizeInfo(AcDbObjectId(), text), 0);
  EXPECT_EQ(std::wstring(text.GetString()), L"kept");
}

}  // namespace
