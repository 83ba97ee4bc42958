// The rule dialogs and the generation input: the dialogs' messages per input, rules kept from
// one run to the next and rebound to the lintels of the current floor, the range picked from a
// dialog, a wall's clear height under the beams along it, and matching over each range.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "generation/DlgAutoGL_Condition.h"
#include "generation/DlgAutoGL_Main.h"
#include "generation/DlgAutoQL_Condition.h"
#include "generation/DlgAutoQL_Main.h"
#include "generation/LiangDrawInfo.h"
#include "mfc/DialogTemplate.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/LiangApp.h"
#include "shell/ManageDlgLiang.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

extern "C" BOOL DllMain(HINSTANCE, DWORD, void*);

namespace {

namespace ids = testkit::ids;
using testkit::ids::beam;

// The lintel of the section that rules bind to, beside the builder's GL1.
constexpr int kRuleLintel = ids::kRuleLintel;

HINSTANCE moduleInstance() {
  static void* self = dlopen(nullptr, RTLD_NOW);
  return reinterpret_cast<HINSTANCE>(self);
}

script::Transcript& transcript() { return script::Transcript::instance(); }

// The beam operations the module registers at start-up, as far as the selector asks them:
// which entities they serve.
class ServesClass : public CGjOp {
 public:
  explicit ServesClass(AcRxClass* cls) : cls_(cls) {}
  int IsOpEntity(const AcDbObjectId& id) override {
    AcDbObject* o = nullptr;
    if (acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk || !o) return 0;
    const bool serves = o->isKindOf(cls_);
    o->close();
    return serves ? 1 : 0;
  }

 private:
  AcRxClass* cls_;
};
CCADInterCmnLiang& input() { return *CCADInterCmnLiang::Instance(); }

class Generation : public ::testing::Test {
 protected:
  void SetUp() override {
    transcript().clear();
    script::InputQueue::instance().reset();
    DllMain(moduleInstance(), DLL_PROCESS_ATTACH, nullptr);
    testkit::loadProject();
    RegisterFloorEntityOps();
    CRegistOpSingle::RegistMe(27, &beams_);
    CRegistOpSingle::RegistMe(28, &lintels_);
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CRegistOpSingle::UnRegistMe(27, &beams_);
    CRegistOpSingle::UnRegistMe(28, &lintels_);
    UnregisterFloorEntityOps();
    CManageDlgLiang::Release();
    CProjectData::Instance().clear();
    DllMain(moduleInstance(), DLL_PROCESS_DETACH, nullptr);
    mfc::unregisterResources(moduleInstance());
  }

  static void feed(const std::string& script) {
    transcript().clear();
    script::InputQueue::instance().reset();
    script::InputQueue::instance().feed(script);
  }
  static std::vector<std::wstring> messages() {
    std::vector<std::wstring> out;
    for (const std::wstring& m : transcript().texts("message")) out.push_back(m.substr(0, m.find(L" [")));
    return out;
  }
  static std::wstring shown() {
    std::wstring all;
    for (const std::wstring& d : transcript().texts("dialog"))
      if (d.find(L" control ") != std::wstring::npos) all += d + L"\n";
    return all;
  }
  static std::string failures() {
    std::string all;
    for (const std::string& f : script::InputQueue::instance().failures()) all += f + "\n";
    return all;
  }
  template <class TDlg>
  static INT_PTR modal(TDlg& dlg) {
    CLiangResourceScope resources;
    return dlg.DoModal();
  }

  AcDbObjectId append(AcDbEntity* e) { return testkit::appendToModelSpace(db_, e); }
  AcDbObjectId addWall(AcGePoint3d a, AcGePoint3d b, int comId = ids::kBrickOuterWall, double width = 240) {
    auto* w = new CKxAcWall(a, b);
    EXPECT_TRUE(w->SetComId(comId));
    w->setWidth(width);
    w->SetLeftWidth(width / 2);
    return append(w);
  }
  // A plain beam with its top given, of the height and width.
  AcDbObjectId addBeam(AcGePoint3d a, AcGePoint3d b, double top, double height = 600, double width = 300) {
    auto* l = new CKxAcLiang(a, b);
    EXPECT_TRUE(l->SetComId(beam(101)));
    l->setWidth(width);
    l->SetLeftWidth(width / 2);
    l->SetHeight(height);
    l->SetBGMode(2);
    l->SetDingbg(top, top);
    return append(l);
  }
  AcDbObjectId addOpening(double x0, double x1, int comId) {
    auto* o = new CKxAcDwhEnt(AcGePoint3d(x0, 0, 0), AcGePoint3d(x1, 0, 0), 240);
    EXPECT_TRUE(o->SetComId(comId));
    return append(o);
  }
  // The snapshots of the beams, owned by the test.
  AcArray<CLiangDrawInfo*> snapshots(const std::vector<AcDbObjectId>& beams) {
    AcArray<CLiangDrawInfo*> out;
    for (AcDbObjectId id : beams) {
      infos_.emplace_back();
      EXPECT_EQ(input().FillLiangDrawInfo(infos_.back(), id), 1);
      out.append(&infos_.back());
    }
    return out;
  }

  AcDbDatabase db_;
  std::deque<CLiangDrawInfo> infos_;
  ServesClass beams_{CKxAcLiang::desc()};
  ServesClass lintels_{CKxAcGuoLiang::desc()};
};

// The lintel rule dialog's messages for what is typed into the zone part, and the zone listed.
TEST_F(Generation, AddZoneMessagesAndTexts) {
  struct Case {
    const char *min, *minOp, *max, *maxOp;
    const wchar_t* message;  // "" for none
    const wchar_t* listed;   // the zone line, "" for none
  };
  const Case cases[] = {
      {"0", "<", "600", "<=", L"", L"0<B<=600"},
      {"", "<", "", "<=", L"最大最小值不能全部为空", L""},
      {"", "<", "0", "<=", L"最大值不是正整数", L""},
      {"", "<", "12a", "<=", L"最大值不是正整数", L""},
      {"-5", "<", "600", "<=", L"最小值不是非负整数", L""},
      {"0", "<", "", "<=", L"", L"0<B"},
      {"", "<", "900", "<=", L"", L"B<=900"},
      {"600", "<", "", "<", L"", L"600<B"},
      {"600", "<", "600", "<=", L"输入的最大最小值矛盾", L""},
      {"600", "<=", "600", "<=", L"", L"600<=B<=600"},
      // "=" asks for exactly that width.
      {"600", "=", "", "<=", L"", L"600<=B<=600"},
      {"0", "<", "600", "=", L"", L"600<=B<=600"},
      {"600", "=", "900", "<", L"", L"600<=B<=600"},
      {"600", "=", "500", "<", L"输入的最大最小值矛盾", L""},
      {"600", "=", "900", "=", L"输入的最大最小值矛盾", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.min) + c.minOp + "B" + c.maxOp + c.max);
    g_strZoneVar = L"B";
    feed(std::string("dialog 212\nset 229 ") + c.min + "\nchoose 230 " + c.minOp + "\nset 231 " + c.max + "\nchoose 232 " + c.maxOp +
         "\nclick 216\ncancel\nend\n");
    CDlgAutoGL_Condition dlg;
    EXPECT_EQ(modal(dlg), IDCANCEL);
    EXPECT_EQ(failures(), "");
    const std::vector<std::wstring> expectedMessages = *c.message ? std::vector<std::wstring>{c.message} : std::vector<std::wstring>{};
    EXPECT_EQ(messages(), expectedMessages);
    ASSERT_EQ(dlg.m_arrZones.GetSize(), *c.listed ? 1 : 0);
    if (*c.listed) {
      EXPECT_EQ(std::wstring(dlg.m_arrZones[0].ToString().GetString()), c.listed);
    }
  }
}

// OK of the rule dialogs: what is missing keeps the dialog open with its message.
TEST_F(Generation, RuleDialogOkMessages) {
  struct Case {
    int dialog, floor;
    const char* actions;
    const wchar_t* message;
    INT_PTR result;
  };
  const Case cases[] = {
      {212, 2, "set 231 900\nclick 216\nok\ncancel\n", L"没有过梁类型", IDCANCEL},
      {212, 1, "set 231 900\nclick 216\ncheck 222 0\ncheck 225 0\ncheck 223 0\ncheck 224 0\ncheck 226 0\nok\ncancel\n",
       L"没有选择洞类型", IDCANCEL},
      {212, 1, "ok\ncancel\n", L"没有洞口宽度范围", IDCANCEL},
      {212, 1, "set 231 900\nclick 216\nok\n", L"", IDOK},
      {217, 2, "set 231 3000\nclick 216\nok\ncancel\n", L"没有选择圈梁类型", IDCANCEL},
      {217, 1, "set 231 3000\nclick 216\ncheck 240 0\ncheck 239 0\ncheck 238 0\ncheck 233 0\nok\ncancel\n", L"没有选择墙类别",
       IDCANCEL},
      {217, 1, "ok\ncancel\n", L"没有墙高度范围", IDCANCEL},
      // A slip in the elevation is refused rather than taken for "follow the component".
      {217, 1, "set 231 3000\nclick 216\nset 237 3OOO\nok\ncancel\n", L"标高输入的格式不对", IDCANCEL},
      {217, 1, "set 231 3000\nclick 216\nset 237 3300\nok\n", L"", IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    CProjectData::Instance().setCurrentFloor(c.floor);
    feed("dialog " + std::to_string(c.dialog) + "\n" + c.actions + "end\n");
    INT_PTR rc = 0;
    if (c.dialog == 212) {
      CDlgAutoGL_Condition dlg;
      rc = modal(dlg);
    } else {
      CDlgAutoQL_Condition dlg;
      rc = modal(dlg);
    }
    EXPECT_EQ(rc, c.result);
    EXPECT_EQ(failures(), "");
    const std::vector<std::wstring> expected = *c.message ? std::vector<std::wstring>{c.message} : std::vector<std::wstring>{};
    EXPECT_EQ(messages(), expected);
  }
}

// Rules live in the kept dialog: added in one run, found in the next; a lintel rule follows the
// first lintel of its name with the rule section (10611) on the current floor, whatever the
// current component's type; a GL1 rule (section 10601) is dropped at the next opening.
TEST_F(Generation, LintelRulesKeptAndRebound) {
  CProjectData::Instance().setCurrentComponent(beam(105));  // a ring beam is current
  AcArray<AcDbObjectId> openings;
  AcArray<int> comIds;
  feed("dialog 210\nclick 216\nclick 216\nok\nend\n"
       "dialog 212\nset 231 1000\nclick 216\nchoose 227 GL2\nok\nend\n"
       "dialog 212\nset 229 1000\nclick 216\nchoose 227 GL1\nok\nend\n");
  ASSERT_EQ(input().GetAutoGuoLiang(openings, comIds), 5100);
  EXPECT_EQ(failures(), "");
  CDlgAutoGL_Main* dlg = CManageDlgLiang::Instance()->GetAutoGLDlg();
  ASSERT_EQ(dlg->m_arrConditions.GetSize(), 2);

  feed("dialog 210\nshow 221\ncancel\nend\n");
  EXPECT_EQ(input().GetAutoGuoLiang(openings, comIds), -5002);
  EXPECT_EQ(failures(), "");
  EXPECT_EQ(shown(), L"dialog 210 control 221:\n  0: 门,窗,墙洞,飘窗,转角飘窗,壁龛 | B<=1000 | GL2\n");
  ASSERT_EQ(dlg->m_arrConditions.GetSize(), 1);
  EXPECT_EQ(dlg->m_arrConditions[0].componentId, kRuleLintel);
}

// Modify by double click, delete of two rows at once, and a cancelled dialog keeping both.
TEST_F(Generation, RingBeamRulesEditedAndKept) {
  CDlgAutoQL_Main* dlg = CManageDlgLiang::Instance()->GetAutoQLDlg();
  for (const wchar_t* max : {L"3000", L"3600", L"4200"}) {
    CCondition_AutoQL rule;
    rule.componentId = beam(105);
    CZone z;
    z.Set(L"", max, 0, 1);
    rule.zones.Add(z);
    rule.hostTypes.append(304);
    rule.elevation = L"随属性";
    dlg->m_arrConditions.Add(rule);
  }
  feed("dialog 214\ndblclick 221 1\nselect 221 0 2\nclick 217\nshow 221\ncancel\nend\n"
       "dialog 217\nset 237 2800\nok\nend\n");
  CLiangResourceScope resources;
  EXPECT_EQ(dlg->DoModal(), IDCANCEL);
  EXPECT_EQ(failures(), "");
  EXPECT_EQ(shown(), L"dialog 214 control 221:\n  0: 砖外墙 | H<=3600 | QL1 | 2800\n");
  ASSERT_EQ(dlg->m_arrConditions.GetSize(), 1);
  EXPECT_EQ(std::wstring(dlg->m_arrConditions[0].elevation.GetString()), L"2800");
}

// The range picked from the ring-beam dialog: concrete walls and lintels are left out; a pick
// of nothing else says why.
TEST_F(Generation, RingBeamRangeLeavesOutShearWallsAndLintels) {
  addWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), ids::kConcreteWall);
  const AcDbObjectId brick = addWall(AcGePoint3d(0, 3000, 0), AcGePoint3d(6000, 3000, 0), ids::kBrickInnerWall);
  CDlgAutoQL_Main* dlg = CManageDlgLiang::Instance()->GetAutoQLDlg();
  CLiangResourceScope resources;

  feed("dialog 214\nclick 220\nshow 219\nok\nend\nwindow -100,-500 6100,500\n\n");
  EXPECT_EQ(dlg->DoModal(), IDOK);
  EXPECT_EQ(failures(), "");
  EXPECT_EQ(messages(), std::vector<std::wstring>{L"剪力墙（包括砼内墙、砼外墙、电梯井墙）上不能布置圈梁"});
  EXPECT_EQ(dlg->m_nRange, 1);
  EXPECT_TRUE(dlg->m_arrPickedIds.isEmpty());

  feed("dialog 214\nclick 220\nok\nend\nwindow -100,-500 6100,3500\n\n");
  EXPECT_EQ(dlg->DoModal(), IDOK);
  EXPECT_EQ(messages(), std::vector<std::wstring>{});
  ASSERT_EQ(dlg->m_arrPickedIds.length(), 1);
  EXPECT_EQ(dlg->m_arrPickedIds[0], brick);
}

// A wall 6000 long and 240 thick from 0 to 3000 (its floor's height) under one beam.
TEST_F(Generation, ClearHeight) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1, top, height, width;
    double expected;
  };
  const Case cases[] = {
      {"no beam", 0, 0, 0, 0, 0, 0, 0, 3000},
      {"whole length, inside the wall's range", 0, 0, 6000, 0, 3000, 600, 300, 2400},
      {"whole length less a thickness at each end", 240, 0, 5760, 0, 3000, 600, 300, 2400},
      {"part of the length", 0, 0, 3000, 0, 3000, 600, 300, 3000},
      {"over the wall top", 0, 0, 6000, 0, 3400, 600, 300, 2800},
      {"under the wall bottom", 0, 0, 6000, 0, 200, 600, 300, 2800},
      {"filling the whole height", 0, 0, 6000, 0, 3100, 3200, 300, 0},
      {"more than 0.085 off the wall", 0, 0, 6000, 600, 3000, 600, 300, 3000},
      {"beside the wall, beyond half its width", 0, 200, 6000, 200, 3000, 600, 300, 3000},
      {"beside the wall, within half its width", 0, 140, 6000, 140, 3000, 600, 300, 2400},
  };
  const AcDbObjectId wall = addWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  for (const Case& c : cases) {
    std::vector<AcDbObjectId> beams;
    if (c.height > 0) beams.push_back(addBeam(AcGePoint3d(c.x0, c.y0, 0), AcGePoint3d(c.x1, c.y1, 0), c.top, c.height, c.width));
    double h = -1;
    EXPECT_EQ(input().GetWallClearHeight(wall, snapshots(beams), h), 1) << c.name;
    EXPECT_NEAR(h, c.expected, 1e-6) << c.name;
    for (AcDbObjectId b : beams) {
      AcDbObject* o = nullptr;
      ASSERT_EQ(acdbOpenObject(o, b, AcDb::kForWrite), Acad::eOk);
      o->erase();
      o->close();
    }
  }
  // A wall no longer than twice its thickness is not shortened first.
  const AcDbObjectId shortWall = addWall(AcGePoint3d(0, 5000, 0), AcGePoint3d(400, 5000, 0));
  double h = 0;
  EXPECT_EQ(input().GetWallClearHeight(shortWall, snapshots({addBeam(AcGePoint3d(0, 5000, 0), AcGePoint3d(400, 5000, 0), 3000)}), h), 1);
  EXPECT_NEAR(h, 2400, 1e-6);
  // A wall whose component is unknown has no elevations: no height, and no rule matches it.
  const AcDbObjectId unknown = addWall(AcGePoint3d(0, 8000, 0), AcGePoint3d(6000, 8000, 0), 999);
  h = -1;
  EXPECT_EQ(input().GetWallClearHeight(unknown, {}, h), 0);
  EXPECT_EQ(h, -1);
}

// Which beams run along a wall: for the clear height (covering part of it) and for the carried
// test (reaching the wall's middle).
TEST_F(Generation, BeamsAlongAWall) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    int projects, along;
  };
  const Case cases[] = {
      {"the whole wall", 0, 0, 6000, 0, 1, 1},
      {"short of the middle", 0, 0, 2000, 0, 1, 0},
      {"ending at the middle", 0, 0, 3000, 0, 1, 1},
      {"run the other way", 6000, 100, 1000, 100, 1, 1},
      {"0.1 rad off", 0, 0, 5970, 597, 0, 0},
      {"beyond half its width", 0, 200, 6000, 200, 0, 0},
      {"past the wall's end", 7000, 0, 9000, 0, 0, 0},
  };
  const CGeBorder wall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  for (const Case& c : cases) {
    CLiangDrawInfo beam;
    beam.ptBegin = AcGePoint3d(c.x0, c.y0, 0);
    beam.ptEnd = AcGePoint3d(c.x1, c.y1, 0);
    beam.width = 300;
    CGeBorder covered;
    EXPECT_EQ(beam.ProjectOnWall(wall, covered), c.projects) << c.name;
    EXPECT_EQ(beam.IsAlongWall(wall), c.along) << c.name;
  }
}

CCondition_AutoQL ringRule(int comId, const wchar_t* min, const wchar_t* max, const wchar_t* elevation, std::vector<int> hosts) {
  CCondition_AutoQL r;
  r.componentId = comId;
  CZone z;
  z.Set(min, max, 0, 1);
  r.zones.Add(z);
  for (int t : hosts) r.hostTypes.append(t);
  r.elevation = elevation;
  return r;
}

// Whole drawing and picked range: the first fitting rule wins; a rule whose ring beam a beam
// along the wall already takes is passed over for the next.
TEST_F(Generation, RingBeamMatchingOverEachRange) {
  const AcDbObjectId outer = addWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), ids::kBrickOuterWall);
  const AcDbObjectId inner = addWall(AcGePoint3d(0, 6000, 0), AcGePoint3d(6000, 6000, 0), ids::kBrickInnerWall);
  const AcDbObjectId partition = addWall(AcGePoint3d(0, 9000, 0), AcGePoint3d(6000, 9000, 0), ids::kPartitionWall);
  addWall(AcGePoint3d(0, 12000, 0), AcGePoint3d(6000, 12000, 0), ids::kConcreteWall);
  // The inner wall carries a beam from 2400 to 3000 over its whole length: clear height 2400.
  const AcDbObjectId carried = addBeam(AcGePoint3d(0, 6000, 0), AcGePoint3d(6000, 6000, 0), 3000);

  CDlgAutoQL_Main* dlg = CManageDlgLiang::Instance()->GetAutoQLDlg();
  // 0: heights up to 2500, topped at 3000 (the carried beam's place): passed over for the
  // inner wall. A ring beam that only touches a beam (topped at 2400) would not be carried.
  dlg->m_arrConditions.Add(ringRule(beam(105), L"", L"2500", L"3000", {304, 305}));
  // 1: heights up to 3000, the component's own elevation.
  dlg->m_arrConditions.Add(ringRule(beam(105), L"", L"3000", L"随属性", {304, 305}));

  AcArray<AcDbObjectId> walls;
  AcArray<int> comIds;
  CStringArray elevations;
  int over = -1;
  feed("dialog 214\ncheck 260 1\nok\nend\n");
  ASSERT_EQ(input().GetAutoQuanLiang(walls, comIds, elevations, over), 5100);
  EXPECT_EQ(failures(), "");
  EXPECT_EQ(over, 1);
  ASSERT_EQ(walls.length(), 2) << "the partition and the concrete wall match no rule";
  EXPECT_EQ(walls[0], outer);
  EXPECT_EQ(std::wstring(elevations[0].GetString()), L"") << "outer wall, 3000 high: rule 1";
  EXPECT_EQ(walls[1], inner);
  EXPECT_EQ(std::wstring(elevations[1].GetString()), L"") << "inner wall: rule 0 is carried, rule 1 fits";

  // Picked: the inner wall, its beam and the partition; the beam is no wall candidate, the
  // partition no host. A rule that fits the inner wall only under its beam (2400 clear) and at
  // an elevation the beam leaves free comes first now.
  dlg->m_arrConditions.InsertAt(0, ringRule(beam(105), L"", L"2500", L"2000", {305}));
  feed("dialog 214\nclick 220\nok\nend\nwindow -100,5800 6100,9200\n\n");
  ASSERT_EQ(input().GetAutoQuanLiang(walls, comIds, elevations, over), 5100);
  EXPECT_EQ(failures(), "");
  ASSERT_EQ(walls.length(), 1);
  EXPECT_EQ(walls[0], inner);
  EXPECT_EQ(std::wstring(elevations[0].GetString()), L"2000") << "the picked beam makes the inner wall's clear height";
  EXPECT_EQ(over, 1) << "the switch of ring beams over openings is kept from the last run";
  // Without the beam in the pick, the wall stands 3000 clear: the first rule no longer fits.
  // (The window holds the 240 wide wall, not the 300 wide beam on it.)
  feed("dialog 214\nclick 220\nok\nend\nwindow -100,5870 6100,6130\n\n");
  ASSERT_EQ(input().GetAutoQuanLiang(walls, comIds, elevations, over), 5100);
  EXPECT_EQ(failures(), "");
  ASSERT_EQ(walls.length(), 1);
  EXPECT_EQ(std::wstring(elevations[0].GetString()), L"") << "rule 2 of any height, the component's own elevation";
  (void)partition;
  (void)carried;

  feed("dialog 214\ncancel\nend\n");
  EXPECT_EQ(input().GetAutoQuanLiang(walls, comIds, elevations, over), -5002);

  // A brick wall whose height cannot be read (its component's floor is not in the project)
  // matches no rule, not even one open at the bottom.
  CProjectData::Component lost = *CProjectData::Instance().component(ids::kBrickOuterWall);
  lost.id = 70;
  lost.floor = 99;
  CProjectData::Instance().addComponent(lost);
  const AcDbObjectId unknownHeight = addWall(AcGePoint3d(0, 15000, 0), AcGePoint3d(6000, 15000, 0), 70);
  int index = -1;
  EXPECT_EQ(input().MatchQuanLiangCondition(dlg->m_arrConditions, unknownHeight, {}, index), 0);
  EXPECT_EQ(input().MatchQuanLiangCondition(dlg->m_arrConditions, outer, {}, index), 1);
}

// The bearing lengths of a lintel: both start from its current values (the default, or what its
// bearing type gives at each end); Enter keeps an end's value, Enter at both changes nothing.
TEST_F(Generation, LintelBearingLengths) {
  auto* gl = new CKxAcGuoLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
  EXPECT_TRUE(gl->SetComId(beam(106)));
  gl->setWidth(240);
  gl->SetGZ_Default(250);
  gl->SetGZ_Start(180);
  gl->SetGZ_End(300);
  gl->SetGZType(CKxAcGuoLiang::GZ_START);
  append(gl);
  struct Case {
    const char* answers;
    int code;
    double start, end;
  };
  const Case cases[] = {
      {"\n\n", 5000, 180, 250},
      {"200\n\n", 5100, 200, 250},
      {"\n400\n", 5100, 180, 400},
      {"*cancel*\n", -5002, 180, 250},
      {"-5\n120\n\n", 5100, 120, 250},  // a negative length is refused and asked again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    feed(std::string("pick 1500,0\n") + c.answers);
    AcDbObjectId picked;
    double start = -1, end = -1;
    EXPECT_EQ(input().GetGuoLiangGZ(picked, start, end), c.code);
    EXPECT_EQ(failures(), "");
    if (c.code == -5002) continue;
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
  }
  EXPECT_TRUE(transcript().contains("prompt", L"\n 设置起点处搁置长度(mm)<180>:"));
  EXPECT_TRUE(transcript().contains("prompt", L"\n 设置终点处搁置长度(mm)<250>:"));
}

TEST_F(Generation, LintelMatchingOverEachRange) {
  const AcDbObjectId door = addOpening(1000, 1900, ids::kDoor);      // 900 wide
  const AcDbObjectId window = addOpening(3000, 4500, ids::kWindow);  // 1500 wide
  const AcDbObjectId hole = addOpening(5000, 5800, 53);              // 800 wide, a wall hole
  CDlgAutoGL_Main* dlg = CManageDlgLiang::Instance()->GetAutoGLDlg();
  auto rule = [](const wchar_t* max, std::vector<int> hosts) {
    CCondition_AutoGL r;
    r.componentId = kRuleLintel;
    CZone z;
    z.Set(L"", max, 0, 1);
    r.zones.Add(z);
    for (int t : hosts) r.hostTypes.append(t);
    return r;
  };
  dlg->m_arrConditions.Add(rule(L"900", {601, 602}));
  dlg->m_arrConditions.Add(rule(L"2000", {602}));

  AcArray<AcDbObjectId> openings;
  AcArray<int> comIds;
  feed("dialog 210\nok\nend\n");
  ASSERT_EQ(input().GetAutoGuoLiang(openings, comIds), 5100);
  EXPECT_EQ(failures(), "");
  ASSERT_EQ(openings.length(), 2) << "the wall hole is of no rule's kind";
  EXPECT_EQ(openings[0], door);
  EXPECT_EQ(openings[1], window);
  EXPECT_EQ(comIds[1], kRuleLintel);

  feed("dialog 210\nclick 220\nshow 219\nok\nend\nwindow 2900,-500 6000,500\n\n");
  ASSERT_EQ(input().GetAutoGuoLiang(openings, comIds), 5100);
  EXPECT_EQ(failures(), "");
  EXPECT_NE(shown().find(L"*当前选择"), std::wstring::npos);
  ASSERT_EQ(openings.length(), 1);
  EXPECT_EQ(openings[0], window);
  (void)hole;
}

}  // namespace
