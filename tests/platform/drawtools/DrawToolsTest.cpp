// The kernel's drawing tools: the continuous line-entity jig, the axis-grid line inputs, the
// rectangle and circle inputs, the one-pick selection, and the scope objects of the line step
// (highlight, erase, layer hiding), with the configuration value they read.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/DrawCircle.h"
#include "KxArxBase/DrawRec.h"
#include "KxArxBase/KxFunCad.h"
#include "KxAxisArx/AxisExport.h"
#include "KxAxisArx/KxAxisLine.h"
#include "KxLogicDataOpr/KxConfig.h"
#include "KxLogicKernel/CorrectByAxis.h"
#include "KxLogicKernel/KxLayerManager.h"
#include "KxLogicKernel/KxLineEntArrJig.h"
#include "KxProjectDb/ProjectData.h"
#include "KxWuboProjectArx/EraseEnt.h"
#include "KxWuboProjectArx/HighLightManager.h"
#include "arx/db/Arc.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/LayerTable.h"
#include "arx/db/Line.h"
#include "arx/ed/AdsTypes.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

// Runs the drawing tools on scripted input and checks the entities, result codes and transcript
// entries they leave. The base fixture gives each test its own working database and sends scripted
// bar edits to the shared jig updater, and a derived fixture adds a floor with an axis grid. A
// test loads its script first, since the tools take their points from the queue, then runs the
// tool and reads the results back through object ids. Opened objects are closed again after their
// values are copied out, so that later steps can open them.
constexpr double kTol = 1e-6;

script::Transcript& transcript() { return script::Transcript::instance(); }
CKxEntJig::CUpdate& updater() { return *CKxEntJig::CUpdate::Instance(); }

struct Seg {
  AcGePoint3d a, b;
  double length() const { return a.distanceTo(b); }
};

class DrawTools : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    testkit::startScript("");
    // The updater is a single shared object, so without the reset the bar values of one test would
    // reach the next.
    updater().Reset();
    // Bar edits of the script go straight to the updater, as the drawing bar would send them.
    script::InputQueue::instance().setBarHandler([](const script::Input& in, std::string&) {
      // Control 206 carries the left distance. Every other control number ends in SetDingBG, and
      // the scripts here use 207 for it.
      if (in.control == 206) updater().SetLeftDist(CString(in.value));
      else updater().SetDingBG(CString(in.value));
      return true;
    });
  }
  void TearDown() override {
    // The queue outlives the fixture, so the handler is taken off before another test's bar edits
    // could reach the updater.
    script::InputQueue::instance().setBarHandler(nullptr);
    // db_ is destroyed after this, and the host services must not keep a pointer to it.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }

  AcDbObjectId add(AcDbEntity* e) {
    return testkit::appendToModelSpace(db_, e);
  }
  // The lines of the ids, which must all be lines.
  std::vector<Seg> lines(const AcDbObjectIdArray& ids) {
    std::vector<Seg> out;
    for (const AcDbObjectId& id : ids) {
      AcDbLine* l = nullptr;
      EXPECT_EQ(acdbOpenObject(l, id, AcDb::kForRead), Acad::eOk);
      // EXPECT_EQ does not leave the function, so an id that failed to open has to be skipped here
      // before l is used.
      if (!l) continue;
      out.push_back({l->startPoint(), l->endPoint()});
      l->close();
    }
    return out;
  }
  static double total(const std::vector<Seg>& s) {
    double t = 0;
    for (const Seg& x : s) t += x.length();
    return t;
  }
  // Model-space entities of a class that are not erased.
  int count(AcRxClass* cls) {
    int n = 0;
    for (const AcDbObjectId& id : db_.allObjectIds()) {
      AcDbEntity* e = nullptr;
      // Ids that do not open as an entity, erased ones among them, are passed over and not
      // reported as failures.
      if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
      // The bool adds 0 or 1. The owner check keeps out entities that belong to another block than
      // model space.
      n += e->isKindOf(cls) && e->ownerId() == db_.modelSpaceId();
      e->close();
    }
    return n;
  }

  AcDbDatabase db_;
};

// ---- the line-entity jig ----------------------------------------------------------------------

struct Beam {
  std::wstring cls, layer;
  AcGePoint3d a, b;
  double width, left;
  // The tests compare ding only when this is 2.
  int mode;
  double ding;
};

// Copies the values out and closes the beam, so the checks work on plain data. If the beam does
// not open, the failure is recorded and an empty Beam comes back, which makes the later
// comparisons fail without touching a null pointer.
Beam readBeam(AcDbObjectId id) {
  CKxAcLiang* l = nullptr;
  EXPECT_EQ(acdbOpenObject(l, id, AcDb::kForRead), Acad::eOk);
  if (!l) return {};
  // The name comes from the object's runtime class and not from the pointer type, so component
  // type 105 gives CKxAcQuanLiang although it is opened as CKxAcLiang.
  Beam b{l->isA()->name(), l->layer(), l->GetBeginPoint(), l->GetEndPoint(), l->GetWidth(), l->GetLeftWidth(),
         l->GetBGMode(), l->GetStartDingbg()};
  l->close();
  return b;
}

TEST_F(DrawTools, JigTakesOnlyComponentsDrawnAsBeams) {
  struct Case {
    int comId;
    int accepted;
  };
  for (Case c : {Case{testkit::ids::beam(101), 1}, {testkit::ids::beam(113), 1}, {testkit::ids::beam(105), 1},
                 {testkit::ids::beam(106), 1}, {testkit::ids::beam(111), 1}, {testkit::ids::beam(112), 1},
                 {testkit::ids::beam(103), 0}, {testkit::ids::beam(109), 0}, {testkit::ids::beam(110), 0},
                 {testkit::ids::kConcreteWall, 0}, {999, 0}, {-1, 0}}) {
    // A new jig for each case, so an id accepted earlier cannot stand in for one that is refused.
    CKxLineEntArrJig jig;
    EXPECT_EQ(jig.SetOriginComid(c.comId), c.accepted) << c.comId;
  }
  // Without an accepted component the drag does not start and reads nothing.
  CKxLineEntArrJig jig;
  // One point is queued so that a jig that reads nothing can be told from one that used the script
  // up.
  testkit::startScript("0,0\n");
  EXPECT_EQ(jig.doIt(), AcEdJig::kOther);
  EXPECT_FALSE(script::InputQueue::instance().empty());
}

TEST_F(DrawTools, JigMakesAChainOfBeamsOfTheComponent) {
  struct Case {
    int type;
    const wchar_t* cls;
    const wchar_t* layer;
    double width;
  };
  for (Case c : {Case{101, L"CKxAcLiang", L"梁", 300}, {105, L"CKxAcQuanLiang", L"圈梁", 240}, {106, L"CKxAcGuoLiang", L"过梁", 240},
                 {112, L"CKxAcAnLiang", L"暗梁", 200}}) {
    // The expected left width of half the beam and mode 0 are what the updater gives after a
    // reset, so each case has to begin with one.
    updater().Reset();
    CKxLineEntArrJig jig;
    ASSERT_EQ(jig.SetOriginComid(testkit::ids::beam(c.type)), 1);
    // Follows the accepted component and comes before doIt, in the order each drawing test of the
    // jig keeps.
    jig.SynInfoGj();
    // The third point lies 0.5 from the second and makes no beam.
    testkit::startScript("0,0\n6000,0\n6000.5,0\n6000,4000\n\n");
    EXPECT_EQ(jig.doIt(), AcEdJig::kNormal);
    AcDbObjectIdArray ids;
    jig.GetIds(ids);
    ASSERT_EQ(ids.length(), 2) << c.type;
    Beam b0 = readBeam(ids[0]), b1 = readBeam(ids[1]);
    EXPECT_EQ(b0.cls, c.cls);
    EXPECT_EQ(b0.layer, c.layer);
    EXPECT_NEAR(b0.a.distanceTo(b0.b), 6000, kTol);
    // The second beam starts at 6000,0 and not at the dropped point. From 6000.5 its length would
    // be about 4000.00003, which is outside the tolerance of 1e-6.
    EXPECT_NEAR(b1.a.distanceTo(b1.b), 4000, kTol);
    EXPECT_TRUE(b0.b.isEqualTo(b1.a)) << "the chain is continuous";
    EXPECT_EQ(b0.width, c.width);
    EXPECT_EQ(b0.left, c.width / 2);
    EXPECT_EQ(b0.mode, 0);
  }
}

TEST_F(DrawTools, JigTakesTheBarValuesAsTheyStandAtEachPoint) {
  // Set before the jig exists, these two values belong to the first beam, which has no bar edits
  // ahead of its end point.
  updater().SetLeftDist(L"靠右");
  updater().SetBG(3600, 2);
  CKxLineEntArrJig jig;
  ASSERT_EQ(jig.SetOriginComid(testkit::ids::beam(101)), 1);
  jig.SynInfoGj();
  // Bar edits stand between two points and so apply to the beam that the next point ends. Six
  // points give five beams, and the empty line ends the chain normally.
  testkit::startScript(
      "0,0\n1000,0\n"
      "bar 200 set 206 靠左\nbar 200 set 207 随属性\n2000,0\n"
      "bar 200 set 206  120\nbar 200 set 207 4200\n3000,0\n"
      "bar 200 set 206 wide\nbar 200 set 207 abc\n4000,0\n"
      "bar 200 set 206 居中\n5000,0\n\n");
  ASSERT_EQ(jig.doIt(), AcEdJig::kNormal);
  AcDbObjectIdArray ids;
  jig.GetIds(ids);
  ASSERT_EQ(ids.length(), 5);
  struct Want {
    double left;
    int mode;
    double ding;
  };
  // A text that is no width or elevation leaves the previous one. "left" is where the left face
  // lies from the drawn line (the x axis here): the beam's own line plus its left width.
  const Want want[] = {{300, 2, 3600}, {0, 0, 0}, {120, 2, 4200}, {120, 2, 4200}, {150, 2, 4200}};
  for (int i = 0; i < 5; ++i) {
    Beam b = readBeam(ids[i]);
    EXPECT_NEAR(b.a.y + b.left, want[i].left, kTol) << i;
    EXPECT_EQ(b.mode, want[i].mode) << i;
    if (b.mode == 2) {
      EXPECT_EQ(b.ding, want[i].ding) << i;
    }
  }
}

TEST_F(DrawTools, JigThatDoesNotEndNormallyLeavesNoBeams) {
  // The first script cancels after two beams have been drawn, so these must be taken back. The
  // second presses Enter at the first point, before there is any beam.
  for (const char* script : {"0,0\n6000,0\n6000,6000\n*cancel*\n", "\n"}) {
    CKxLineEntArrJig jig;
    ASSERT_EQ(jig.SetOriginComid(testkit::ids::beam(101)), 1);
    jig.SynInfoGj();
    testkit::startScript(script);
    EXPECT_NE(jig.doIt(), AcEdJig::kNormal);
    AcDbObjectIdArray ids;
    jig.GetIds(ids);
    EXPECT_TRUE(ids.isEmpty());
    // An empty id list alone would not show that the beams are gone, so the database is searched
    // too.
    EXPECT_EQ(count(CKxAcLiang::desc()), 0) << script;
  }
}

// ---- axis grid ---------------------------------------------------------------------------------

// 3 x 2 bays of 6000 with 1500 overhangs: axes x = 0, 6000, 12000, 18000 and y = 0, 6000, 12000.
class AxisGrid : public DrawTools {
 protected:
  void SetUp() override {
    // Runs first, so that the project is loaded and db_ is the working database when the floor is
    // built.
    DrawTools::SetUp();
    testkit::FloorSpec layout;
    layout.openings = false;
    floor_ = testkit::buildFloor(db_, layout);
  }
  testkit::Floor floor_;
};

TEST_F(AxisGrid, AroundGivesTheBayOfThePoint) {
  struct Case {
    const char* point;
    double x0, y0;
  };
  // The last point lies on the axis x = 6000 between two bays, and the bay on its lower side,
  // starting at x = 0, is the one expected.
  for (Case c : {Case{"3000,3000", 0, 0}, {"17000,11000", 12000, 6000}, {"6000,3000", 0, 0}}) {
    testkit::startScript(std::string(c.point) + "\n");
    AcDbObjectIdArray ids;
    ASSERT_EQ(CAxisExport().GetLine_Around(ids, L"\n输入点:"), RTNORM) << c.point;
    std::vector<Seg> s = lines(ids);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(total(s), 24000, kTol);
    double area = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      // The modulo joins the last piece to the first, so the loop is checked for closure as well
      // as for order.
      EXPECT_TRUE(s[i].b.isEqualTo(s[(i + 1) % s.size()].a)) << "a closed loop";
      // Shoelace sum: the terms add up to twice the signed area, 72e6 for a bay of 6000 by 6000.
      // Half of that is 36e6, and the sign is positive only when the pieces run counter-clockwise.
      area += s[i].a.x * s[i].b.y - s[i].b.x * s[i].a.y;
      EXPECT_GE(std::min(s[i].a.x, s[i].b.x), c.x0 - kTol);
      EXPECT_LE(std::max(s[i].a.y, s[i].b.y), c.y0 + 6000 + kTol);
    }
    EXPECT_NEAR(area / 2, 36e6, 1e-3) << "counter-clockwise";
  }
}

TEST_F(AxisGrid, AroundRefusesAPointInNoBayAndPassesEnterAndEscOn) {
  // The check is that no line is added, so it compares with the number present beforehand instead
  // of with zero.
  const int before = count(AcDbLine::desc());
  testkit::startScript("-1000,-1000\n-1000,3000\n\n");
  AcDbObjectIdArray ids;
  EXPECT_EQ(CAxisExport().GetLine_Around(ids, L"\n输入点:"), RTNONE);
  // Both points are refused, the second because it lies left of the first axis although it is
  // between two others. Each refusal asks again and Enter answers the third prompt.
  EXPECT_EQ(transcript().texts("prompt").size(), 3u);
  testkit::startScript("*cancel*\n");
  EXPECT_EQ(CAxisExport().GetLine_Around(ids, L"\n输入点:"), RTCAN);
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_EQ(count(AcDbLine::desc()), before);
}

TEST_F(AxisGrid, AxisGivesThePiecesOfEachChosenAxis) {
  struct Case {
    const char* script;
    size_t lines;
    double length;
  };
  // Overhangs do not count, so a piece is 6000 long. Axis 1 has 2 pieces and axis A has 3,
  // together 5 pieces and 30000. The window takes 4 axes of 2 pieces and 3 axes of 3, which is 17
  // pieces and 102000.
  for (Case c : {Case{"0,3000\n\n", 2, 12000},                       // axis 1
                 {"0,3000\n0,9000\n3000,0\n\n", 5, 30000},           // axis 1 twice, axis A
                 {"window -5000,-5000 25000,20000\n\n", 17, 102000},  // every axis
                 {"crossing -100,5000 100,7000\n\n", 5, 30000}}) {    // axis 1 and axis B
    testkit::startScript(c.script);
    AcDbObjectIdArray ids;
    ASSERT_EQ(CAxisExport().GetLine_Axis(ids, L"\n 选择轴网线:", 0), RTNORM) << c.script;
    std::vector<Seg> s = lines(ids);
    EXPECT_EQ(s.size(), c.lines) << c.script;
    EXPECT_NEAR(total(s), c.length, kTol) << c.script;
  }
  // single: the first choice ends the input.
  testkit::startScript("0,3000\n3000,0\n");
  AcDbObjectIdArray ids;
  EXPECT_EQ(CAxisExport().GetLine_Axis(ids, L"\n 选择轴网线:", 1), RTNORM);
  // These are the two pieces of axis 1. Had the second pick been read as well, axis A would raise
  // the number to 5.
  EXPECT_EQ(ids.length(), 2);
}

TEST_F(AxisGrid, SelectGivesThePickedPieces) {
  // The first two picks hit the same piece, the second from 2 units off the line. The third hits
  // the overhang left of x = 0, and the last a piece of the axis x = 6000.
  testkit::startScript("3000,0\n3000,2\n-1000,0\n6000,9000\n\n");
  AcDbObjectIdArray ids;
  ASSERT_EQ(CAxisExport().GetLine_Select(ids, L"\n 选择轴网线:", 0), RTNORM);
  std::vector<Seg> s = lines(ids);
  ASSERT_EQ(s.size(), 3u) << "a piece picked twice is given once";
  EXPECT_NEAR(s[0].length(), 6000, kTol);
  EXPECT_NEAR(s[1].length(), 1500, kTol) << "the overhang runs to the axis end";
  EXPECT_NEAR(s[2].length(), 6000, kTol);
  EXPECT_NEAR(s[2].a.x, 6000, kTol);
  // Esc after picks makes nothing; windows are refused here.
  const int before = count(AcDbLine::desc());
  // The refused window does not end the input, so the Esc after it is what gives RTCAN, and the
  // piece picked first must not become a line.
  testkit::startScript("3000,0\nwindow 0,0 1,1\n*cancel*\n");
  AcDbObjectIdArray none;
  EXPECT_EQ(CAxisExport().GetLine_Select(none, L"\n 选择轴网线:", 0), RTCAN);
  EXPECT_EQ(count(AcDbLine::desc()), before);
}

TEST_F(DrawTools, AxisInputOnAGridThatIsNoRectangle) {
  // Three axes forming a triangle with overhangs, and a drawing without any axis.
  testkit::startScript("5000,2000\n");
  AcDbObjectIdArray ids;
  EXPECT_EQ(CAxisExport().GetLine_Around(ids, L"\n输入点:"), RTERROR);
  // The axes cross at 0,0, at 10000,0 and at about 5000,8660, each running 1000 past its
  // crossings. The bay is a triangle with sides of 10000, so its outline measures 30000.
  add(new CKxAxisLine(AcGePoint3d(-1000, 0, 0), AcGePoint3d(11000, 0, 0), L"A"));
  add(new CKxAxisLine(AcGePoint3d(-500, -866.0254037844386, 0), AcGePoint3d(5500, 9526.279441628825, 0), L"1"));
  add(new CKxAxisLine(AcGePoint3d(10500, -866.0254037844386, 0), AcGePoint3d(4500, 9526.279441628825, 0), L"2"));
  testkit::startScript("5000,2000\n");
  ASSERT_EQ(CAxisExport().GetLine_Around(ids, L"\n输入点:"), RTNORM);
  std::vector<Seg> s = lines(ids);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_NEAR(total(s), 30000, 1e-3);
}

// ---- rectangle, circle, one pick ---------------------------------------------------------------

TEST_F(DrawTools, RectangleFromTwoCorners) {
  // The point 0,5 has the same x as the first corner and would give a rectangle without width, so
  // it is refused and the corner is asked for again. The sides are then 6000 and 3000, and the
  // outline is 18000.
  testkit::startScript("0,0\n0,5\n6000,-3000\n");
  CDrawRec rec;
  ASSERT_EQ(rec.DoDrawRec(), 1);
  AcDbObjectIdArray ids;
  ASSERT_EQ(rec.GetIdArr(ids), 1);
  std::vector<Seg> s = lines(ids);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_NEAR(total(s), 18000, kTol);
  // The first corner given was the upper left one, so this shows that the corners are sorted
  // before the lines are made.
  EXPECT_TRUE(s[0].a.isEqualTo(AcGePoint3d(0, -3000, 0))) << "from the lower-left corner";
  EXPECT_NEAR(s[0].b.x, 6000, kTol) << "counter-clockwise";
  EXPECT_TRUE(transcript().contains("print", L"both directions"));
  for (const char* script : {"\n", "0,0\n*cancel*\n"}) {
    testkit::startScript(script);
    CDrawRec again;
    EXPECT_EQ(again.DoDrawRec(), 0);
    // On the first pass ids still holds the four lines of the rectangle above, so a failed draw
    // has to empty the array and not just leave it alone.
    EXPECT_EQ(again.GetIdArr(ids), 0);
    EXPECT_TRUE(ids.isEmpty());
  }
}

TEST_F(DrawTools, CircleIntoTwoHalfArcs) {
  // The radius 0 is refused and asked for again, and 3000 is taken.
  testkit::startScript("1000,1000\n0\n3000\n");
  CDrawCircle circle;
  circle.SetPickCenterPtPromp(L"\n 请输入圆心:");
  circle.SetRPromp(L"\n 输入半径:");
  ASSERT_EQ(circle.DoDrawCircle(), 1);
  EXPECT_TRUE(transcript().contains("prompt", L"输入半径"));
  AcDbObjectIdArray ids;
  ASSERT_EQ(circle.GetIdArr(ids), 1);
  ASSERT_EQ(ids.length(), 2);
  double start[2] = {}, length = 0;
  for (int i = 0; i < 2; ++i) {
    AcDbArc* arc = nullptr;
    ASSERT_EQ(acdbOpenObject(arc, ids[i], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(arc->radius(), 3000);
    start[i] = arc->startAngle();
    double end = 0, d = 0;
    arc->getEndParam(end);
    // The distance at the end parameter is the arc's length, about 9424.78 for each half, and the
    // two together must give the full circumference.
    arc->getDistAtParam(end, d);
    length += d;
    arc->close();
  }
  EXPECT_NEAR(start[0], 0, kTol);
  EXPECT_NEAR(start[1], M_PI, kTol);
  EXPECT_NEAR(length, 2 * M_PI * 3000, 1e-6);
  testkit::startScript("0,0\n\n");
  // Enter at the radius prompt ends the command without a circle.
  EXPECT_EQ(CDrawCircle().DoDrawCircle(), 0);
}

TEST_F(DrawTools, OneSelAnswers) {
  AcDbObjectId a = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  AcDbObjectId b = add(new AcDbLine(AcGePoint3d(0, 500, 0), AcGePoint3d(1000, 500, 0)));
  struct Case {
    const char* script;
    int code;
    size_t picked;
  };
  // The second script first picks empty space and is asked again. The window encloses both lines,
  // while the crossing box ends at y = 10 and so reaches only the lower one.
  for (Case c : {Case{"pick 500,2\n", RTNORM, 1}, {"500,3000\n500,498\n", RTNORM, 1}, {"window -1,-1 1001,501\n", RTNORM, 2},
                 {"crossing 400,-10 600,10\n", RTNORM, 1}, {"\n", RTNONE, 0}, {"*cancel*\n", RTCAN, 0}}) {
    testkit::startScript(c.script);
    AcDbObjectIdArray picked;
    AcGePoint3d c1, c2;
    EXPECT_EQ(KxFun::cad::OneSel(picked, L"\n选择:", c1, c2), c.code) << c.script;
    EXPECT_EQ(picked.length(), static_cast<int>(c.picked)) << c.script;
  }
  testkit::startScript("500,3000\n500,498\n");
  AcDbObjectIdArray picked;
  ASSERT_EQ(KxFun::cad::OneSel(picked, L"\n选择:"), RTNORM);
  // The pick at y = 498 is 2 units from the line at y = 500, so b is the one found.
  EXPECT_EQ(picked[0], b);
  EXPECT_TRUE(transcript().contains("print", L"Nothing selected."));
  (void)a;
}

// ---- scope objects and configuration -----------------------------------------------------------

TEST_F(DrawTools, ScopeObjectsUndoWhatTheyDid) {
  AcDbObjectId a = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  AcDbObjectId b = add(new AcDbLine(AcGePoint3d(0, 500, 0), AcGePoint3d(1000, 500, 0)));
  auto highlighted = [](AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
    bool h = e->isHighlighted();
    e->close();
    return h;
  };
  {
    CHighLightManager hl(a);
    // The line a was already given to the constructor and must not be listed a second time.
    hl.Append(AcDbObjectIdArray{a, b});
    EXPECT_TRUE(highlighted(a) && highlighted(b));
    EXPECT_EQ(hl.Ids().size(), 2u);
  }
  EXPECT_FALSE(highlighted(a) || highlighted(b));

  {
    // The same id is given twice, and the repeat must do no harm. The line has to be gone once the
    // scope ends.
    CEraseEnt erase(AcDbObjectIdArray{a, a});
  }
  AcDbObject* obj = nullptr;
  EXPECT_NE(acdbOpenObject(obj, a, AcDb::kForRead), Acad::eOk) << "erased";
  EXPECT_EQ(acdbOpenObject(obj, b, AcDb::kForRead), Acad::eOk);
  obj->close();

  auto isOff = [&](const wchar_t* name) {
    AcDbLayerTable* t = nullptr;
    EXPECT_EQ(acdbOpenObject(t, db_.layerTableId(), AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* r = nullptr;
    // The record is asked for its state only after getAt has succeeded. A layer that does not
    // exist leaves r null and counts as not off.
    bool off = t->getAt(name, r, AcDb::kForRead) == Acad::eOk && r->isOff();
    if (r) r->close();
    t->close();
    return off;
  };
  AcDbLine* onLayer = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  onLayer->setLayer(L"KX_轴网dim");
  add(onLayer);
  {
    CKxLayerManager layers(&db_);
    EXPECT_EQ(layers.HideLayerOnly(L"KX_轴网dim"), 1);
    EXPECT_EQ(layers.HideLayerOnly(L"no such layer"), 0);
    EXPECT_TRUE(isOff(L"KX_轴网dim"));
    EXPECT_FALSE(isOff(L"0"));
  }
  // The manager has left its scope, so the layer it hid must be on again.
  EXPECT_FALSE(isOff(L"KX_轴网dim"));
}

TEST_F(DrawTools, ConfigurationValuesAndAxisAlignment) {
  CProjectData& p = CProjectData::Instance();
  const wchar_t* s = KxConfig::KN_Liang;
  const wchar_t* k = KxConfig::VN_nDivisionNumForEllipseForLiang;
  EXPECT_EQ(KxConfig::GetIntValue(s, k, 99), 10);
  p.setConfig(s, k, 0LL);
  EXPECT_EQ(KxConfig::GetIntValue(s, k, 99), 0) << "the caller judges the value";
  p.setConfig(s, k, 1LL << 40);
  // 1 << 40 does not fit an int. It is limited to INT_MAX, whereas cutting it to its low 32 bits
  // would give 0.
  EXPECT_EQ(KxConfig::GetIntValue(s, k, 99), INT_MAX);
  p.setConfig(s, k, std::wstring(L"ten"));
  // A stored text is no number, so the caller's default comes back, just as for a missing key.
  EXPECT_EQ(KxConfig::GetIntValue(s, k, 99), 99);
  EXPECT_EQ(KxConfig::GetIntValue(s, L"missing", 7), 7);

  // Null ids are accepted, and the recorded call shows how many ids were passed.
  EXPECT_EQ(CCorrectByAxis::AlignByAxis(&db_, AcDbObjectIdArray{AcDbObjectId(), AcDbObjectId()}), 1);
  EXPECT_TRUE(transcript().contains("call", L"AlignByAxis 2"));
}

}  // namespace
