// The drawing input steps of the interaction singleton: the continuous jig step with its
// refusals and the drawing bar's values, the axis-grid, rectangle and circle steps with the
// elevation-bar check, and the line step over picked curves.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxLogicKernel/KxEntJig.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Arc.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Circle.h"
#include "arx/db/Database.h"
#include "arx/db/Ellipse.h"
#include "arx/db/LayerTable.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"
#include "arx/db/Text.h"
#include "arx/ed/AdsTypes.h"
#include "mfc/DialogTemplate.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/DlgBG.h"
#include "shell/DlgDrawLX.h"
#include "shell/ManageDlgLiang.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

// Declared by hand because the fixture calls the module's entry point itself to attach and detach
// it.
extern "C" BOOL DllMain(HINSTANCE, DWORD, void*);

namespace {

// dlopen with a null name gives the handle of the running program, which stands in as the module
// instance. It is kept in a static so that attaching, detaching and unregistering the resources
// use the same value.
HINSTANCE moduleInstance() {
  static void* self = dlopen(nullptr, RTLD_NOW);
  return reinterpret_cast<HINSTANCE>(self);
}

script::Transcript& transcript() { return script::Transcript::instance(); }
CKxEntJig::CUpdate& updater() { return *CKxEntJig::CUpdate::Instance(); }
CManageDlgLiang& manager() { return *CManageDlgLiang::Instance(); }
CCADInterCmnLiang& inter() { return *CCADInterCmnLiang::Instance(); }

// The prompt the jig shows when it asks for a point; its presence in the transcript is how the
// tests tell that a drag began.
const wchar_t* const kJigPrompt = L"\n请输入点:";

// Prepares a project, a floor without openings and an empty input script, then attaches the
// module. Dialogs, updater and interaction object are singletons, so their state has to be reset
// or released around each test.
class DrawInput : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    testkit::FloorSpec layout;
    layout.openings = false;
    testkit::buildFloor(db_, layout);
    testkit::startScript("");
    // Without the reset, the elevation and left distance set by one test would still be in the
    // updater for the next, and a step run without the drawing bar uses them as they are.
    updater().Reset();
    DllMain(moduleInstance(), DLL_PROCESS_ATTACH, nullptr);
  }
  void TearDown() override {
    // The dialogs and the interaction object go while the module is still attached and its
    // resources are registered; detaching and unregistering follow.
    CManageDlgLiang::Release();
    CCADInterCmnLiang::Release();
    DllMain(moduleInstance(), DLL_PROCESS_DETACH, nullptr);
    mfc::unregisterResources(moduleInstance());
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }

  AcDbObjectId add(AcDbEntity* e) {
    return testkit::appendToModelSpace(db_, e);
  }
  // Tries each id of the database as a CKxAcLiang. Opening fails for entities of other classes and
  // for erased ones, so the result counts the live beams, derived kinds included.
  int beams() {
    int n = 0;
    for (const AcDbObjectId& id : db_.allObjectIds()) {
      CKxAcLiang* l = nullptr;
      if (acdbOpenObject(l, id, AcDb::kForRead) != Acad::eOk) continue;
      ++n;
      l->close();
    }
    return n;
  }
  // Looks at the current script's transcript: tests start a new script before the call and expect
  // no prompt left over from an earlier drag.
  static bool jigStarted() { return transcript().contains("prompt", kJigPrompt); }

  AcDbDatabase db_;
};

// ---- the continuous step ----------------------------------------------------------------------

TEST_F(DrawInput, ContinueRefusesSectionsThatCannotBeDrawn) {
  CProjectData::Component c;
  c.id = 60;
  c.name = L"KL9";
  c.type = 101;
  c.floor = 1;
  c.attributes[L"Yv_ParmType"][L"VectorID"] = L"11201";
  CProjectData::Instance().addComponent(c);
  // Three components whose section cannot be drawn freely. The script offers valid points each
  // time, so the missing prompt shows that the refusal comes before any input is read.
  for (int comId : {testkit::ids::kRefusedSection, testkit::ids::kRingBeamAlongWalls, 60}) {
    ASSERT_TRUE(CProjectData::Instance().setCurrentComponent(comId));
    testkit::startScript("0,0\n6000,0\n\n");
    AcDbObjectIdArray ids;
    EXPECT_EQ(inter().GetLiang_Continue(ids), 0) << comId;
    EXPECT_TRUE(transcript().contains("message", L"该截面不能用于绘制")) << comId;
    EXPECT_FALSE(jigStarted());
  }
  EXPECT_EQ(beams(), 0);
}

TEST_F(DrawInput, ContinueRefusesAComponentTheJigRefuses) {
  // Type 103 gets past the section check but is refused by the jig, hence the different message;
  // here too no point is asked for.
  ASSERT_TRUE(CProjectData::Instance().setCurrentComponent(testkit::ids::beam(103)));
  testkit::startScript("0,0\n6000,0\n\n");
  AcDbObjectIdArray ids;
  EXPECT_EQ(inter().GetLiang_Continue(ids), 0);
  EXPECT_TRUE(transcript().contains("message", L"错误的comid，自由绘制失败!"));
  EXPECT_FALSE(jigStarted());
}

TEST_F(DrawInput, ContinueHandsTheDrawingBarValuesToTheJig) {
  struct Case {
    const wchar_t* ding;
    const wchar_t* left;
    int kind;
    double value;
    const wchar_t* leftPassed;
  };
  CDlgDrawLX* bar = manager().ShowDrawLXDlg();
  ASSERT_NE(bar, nullptr);
  // The text for "by attribute" becomes kind 0 with value -1, while "3600" becomes kind 2 with
  // 3600. The left distance stays text but loses the blanks around it.
  for (Case c : {Case{L"随属性", L" 靠左 ", 0, -1, L"靠左"}, {L"3600", L"120", 2, 3600, L"120"}}) {
    bar->m_strDingBG = c.ding;
    bar->m_strLeftDist = c.left;
    // An empty line ends the drag at once. No beam results, but the values have already been
    // handed over and can be read from the updater.
    testkit::startScript("\n");
    AcDbObjectIdArray ids;
    EXPECT_EQ(inter().GetLiang_Continue(ids), 0) << "a drag without points ends with kNull";
    EXPECT_TRUE(jigStarted());
    EXPECT_EQ(updater().GetBGKind(), c.kind);
    EXPECT_EQ(updater().GetBGValue(), c.value);
    EXPECT_EQ(updater().GetLeftDist(), c.leftPassed);
  }
  // A text that is not a number stops the step before the jig starts, so the points in the script
  // are not used.
  bar->m_strDingBG = L"abc";
  testkit::startScript("0,0\n6000,0\n\n");
  AcDbObjectIdArray ids;
  EXPECT_EQ(inter().GetLiang_Continue(ids), 0);
  EXPECT_TRUE(transcript().contains("message", L"标高输入的格式不对"));
  EXPECT_FALSE(jigStarted());
}

// The drawing bar is not shown here, so nothing overwrites what is set on the updater, and the
// beam must come out with those values.
TEST_F(DrawInput, ContinueWithoutTheBarKeepsTheUpdatersValues) {
  updater().SetLeftDist(L"靠左");
  updater().SetBG(5000, 2);
  testkit::startScript("0,0\n6000,0\n\n");
  AcDbObjectIdArray ids;
  ASSERT_EQ(inter().GetLiang_Continue(ids), 1);
  ASSERT_EQ(ids.length(), 1);
  CKxAcLiang* l = nullptr;
  ASSERT_EQ(acdbOpenObject(l, ids[0], AcDb::kForRead), Acad::eOk);
  // The left face lies on the drawn line (the x axis).
  EXPECT_NEAR(l->GetBeginPoint().y + l->GetLeftWidth(), 0, 1e-9);
  EXPECT_EQ(l->GetBGMode(), 2);
  EXPECT_EQ(l->GetStartDingbg(), 5000);
  l->close();
}

TEST_F(DrawInput, ContinueDrawsBeamsAndBarEditsReachTheRunningJig) {
  ASSERT_NE(manager().ShowDrawLXDlg(), nullptr);
  // The bar command sits between the second and third point, so the first beam is drawn with the
  // old setting and the second with the new one, all within one drag.
  testkit::startScript("0,0\n6000,0\nbar 200 set 206 靠左\n6000,6000\n\n");
  AcDbObjectIdArray ids;
  ASSERT_EQ(inter().GetLiang_Continue(ids), 1);
  ASSERT_EQ(ids.length(), 2);
  double left[2] = {};
  for (int i = 0; i < 2; ++i) {
    CKxAcLiang* l = nullptr;
    ASSERT_EQ(acdbOpenObject(l, ids[i], AcDb::kForRead), Acad::eOk);
    // Where the left face lies from the drawn line: the beam's own line moved off it, plus the
    // left width, measured along the left normal of the beam.
    const AcGePoint3d drawn = i == 0 ? AcGePoint3d(0, 0, 0) : AcGePoint3d(6000, 0, 0);
    AcGeVector3d dir = l->GetEndPoint() - l->GetBeginPoint();
    // Turning the direction (x, y) by 90 degrees to the left gives (-y, x). The second beam runs
    // along +Y, so its left normal is (-1, 0).
    AcGeVector3d leftNormal = AcGeVector3d(-dir.y, dir.x, 0).normal();
    left[i] = (l->GetBeginPoint() - drawn).dotProduct(leftNormal) + l->GetLeftWidth();
    EXPECT_EQ(std::wstring(l->layer()), L"梁");
    l->close();
  }
  // The first beam has its left face 150 to the left of the drawn line. After the edit the left
  // face of the second lies on the line, giving 0.
  EXPECT_NEAR(left[0], 150, 1e-9);
  EXPECT_NEAR(left[1], 0, 1e-9);
  EXPECT_TRUE(script::InputQueue::instance().failures().empty());
  // Esc ends the drag: 0, and the beams of that drag are gone again.
  testkit::startScript("0,0\n1000,0\n2000,0\n*cancel*\n");
  AcDbObjectIdArray none;
  EXPECT_EQ(inter().GetLiang_Continue(none), 0);
  EXPECT_TRUE(none.isEmpty());
  // The two beams of the first drag remain; the cancelled one had already placed points, and its
  // beams must have been removed.
  EXPECT_EQ(beams(), 2);
}

// ---- axis grid, rectangle, circle ---------------------------------------------------------------

TEST_F(DrawInput, GridStepsCheckTheElevationBar) {
  CDlgBG* bar = manager().ShowBGDlg();
  ASSERT_NE(bar, nullptr);
  using Step = int (CCADInterCmnLiang::*)(AcArray<AcDbObjectId>&);
  struct StepCase {
    Step step;
    const char* script;
    int lines;
  };
  struct BarCase {
    const wchar_t* text;
    int code;
  };
  // Runs three steps of the same signature through one table, with the number of temporary lines
  // each should give: four around a grid field, two at an axis crossing, one along an axis.
  for (StepCase s : {StepCase{&CCADInterCmnLiang::GetLiang_Mouth, "3000,3000\n", 4},
                     {&CCADInterCmnLiang::GetLiang_Axis, "0,3000\n\n", 2},
                     {&CCADInterCmnLiang::GetLiang_AxisLine, "3000,0\n\n", 1}}) {
    for (BarCase b : {BarCase{L"随属性", RTNORM}, {L"3000", RTNORM}, {L"abc", RTERROR}}) {
      bar->m_strBG = b.text;
      testkit::startScript(s.script);
      AcDbObjectIdArray ids;
      EXPECT_EQ((inter().*s.step)(ids), b.code) << s.script;
      // The temporaries are handed back also on a bad text, for the handler to erase.
      EXPECT_EQ(ids.length(), s.lines) << s.script;
      EXPECT_EQ(transcript().contains("message", L"标高输入的格式不对"), b.code == RTERROR);
    }
    // The bar still holds "abc" from the last round above. Ending without a pick or cancelling
    // must nevertheless give RTNONE or RTCAN, so the text is not checked when nothing was drawn.
    for (auto [script, code] : {std::pair{"\n", RTNONE}, {"*cancel*\n", RTCAN}}) {
      testkit::startScript(script);
      AcDbObjectIdArray ids;
      EXPECT_EQ((inter().*s.step)(ids), code);
      EXPECT_TRUE(ids.isEmpty());
    }
  }
}

TEST_F(DrawInput, RectangleAndCircleDoNotReadTheElevationBar) {
  // The same text makes the grid steps fail; these two steps must return RTNORM and print no
  // message.
  manager().ShowBGDlg()->m_strBG = L"abc";
  AcDbObjectIdArray rect, circle;
  testkit::startScript("0,20000\n6000,23000\n");
  EXPECT_EQ(inter().GetLiang_Rect(rect), RTNORM);
  EXPECT_EQ(rect.length(), 4);
  testkit::startScript("0,20000\n3000\n");
  EXPECT_EQ(inter().GetLiang_Circle(circle), RTNORM);
  EXPECT_EQ(circle.length(), 2);
  EXPECT_TRUE(transcript().contains("prompt", L"\n 请输入圆心:"));
  EXPECT_FALSE(transcript().contains("message", L"标高输入的格式不对"));
  // The second script gives one point and then an empty line. An unfinished rectangle or circle
  // counts as cancelled, RTCAN, where the grid steps answer an empty line with RTNONE.
  for (const char* script : {"*cancel*\n", "0,0\n\n"}) {
    AcDbObjectIdArray ids;
    testkit::startScript(script);
    EXPECT_EQ(inter().GetLiang_Rect(ids), RTCAN);
    // The first step has consumed the script, so it is started again for the circle.
    testkit::startScript(script);
    EXPECT_EQ(inter().GetLiang_Circle(ids), RTCAN);
    EXPECT_TRUE(ids.isEmpty());
  }
}

// ---- the line step ----------------------------------------------------------------------------

TEST_F(DrawInput, LineStepConvertsPickedCurvesInPickOrder) {
  manager().ShowBGDlg();
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 20000));
  // This bulge belongs to the segment from vertex 1 to vertex 2. Closed, the polyline has three
  // segments, one of them an arc.
  pl->addVertexAt(1, AcGePoint2d(4000, 20000), 0.5);
  pl->addVertexAt(2, AcGePoint2d(4000, 23000));
  pl->setClosed(true);
  AcDbObjectId plId = add(pl);
  add(new AcDbCircle(AcGePoint3d(10000, 25000, 0), AcGeVector3d(0, 0, 1), 1000));
  add(new AcDbEllipse(AcGePoint3d(20000, 25000, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(2000, 0, 0), 0.5));
  AcDbLayerTableRecord* dim = nullptr;
  {
    // Lies on the dimension layer and away from the picks, so it adds no pieces; the layer's state
    // is checked at the end.
    auto* l = new AcDbLine(AcGePoint3d(0, 30000, 0), AcGePoint3d(1000, 30000, 0));
    l->setLayer(g_strAxisDimLayer);
    add(l);
  }
  // The polyline is picked twice: it gives its pieces once.
  testkit::startScript("pick 2000,20000\npick 9000,25000\npick 22000,25000\npick 1000,20000\n\n");
  AcDbObjectIdArray ids;
  ASSERT_EQ(inter().GetLiang_Line(ids), 1);
  // Three polyline segments, two circle halves and ten ellipse pieces make 15. If the repeated
  // pick counted, there would be 18.
  ASSERT_EQ(ids.length(), 3 + 2 + 10);
  int arcs = 0;
  for (const AcDbObjectId& id : ids) {
    AcDbCurve* c = nullptr;
    ASSERT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(std::wstring(c->layer()), L"tempLayerName");
    arcs += AcDbArc::cast(c) != nullptr;
    c->close();
  }
  // A lower bound, since ellipse pieces can be arcs too; the three counted here are certain.
  EXPECT_GE(arcs, 1 + 2) << "the bulged segment and the circle's halves";
  // After the step nothing stays highlighted and the dimension layer is shown again.
  AcDbPolyline* back = nullptr;
  ASSERT_EQ(acdbOpenObject(back, plId, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(back->isHighlighted());
  back->close();
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(acdbOpenObject(table, db_.layerTableId(), AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(table->getAt(g_strAxisDimLayer, dim, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(dim->isOff());
  dim->close();
  table->close();
}

TEST_F(DrawInput, LineStepAnswers) {
  CDlgBG* bar = manager().ShowBGDlg();
  add(new AcDbLine(AcGePoint3d(0, 20000, 0), AcGePoint3d(6000, 20000, 0)));
  struct Case {
    const char* script;
    const wchar_t* bg;
    int code;
    int pieces;
  };
  // This step answers 1 or 0, not the RT codes of the grid steps. Ending without a pick still
  // counts as success. After a cancel or a bad elevation text the result is 0, but the piece
  // already made is handed back to the caller.
  for (Case c : {Case{"\n", L"随属性", 1, 0}, {"pick 3000,20000\n\n", L"3000", 1, 1}, {"pick 3000,20000\n*cancel*\n", L"随属性", 0, 1},
                 {"pick 3000,20000\n\n", L"abc", 0, 1}}) {
    bar->m_strBG = c.bg;
    testkit::startScript(c.script);
    AcDbObjectIdArray ids;
    EXPECT_EQ(inter().GetLiang_Line(ids), c.code) << c.script;
    EXPECT_EQ(ids.length(), c.pieces) << c.script;
  }
}

}  // namespace
