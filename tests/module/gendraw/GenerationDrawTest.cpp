// Ring beams cut at openings, lintels over openings with their bearing types and room check, and
// the lintel result window, on small floors with the module loaded as the host loads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ModuleLoaded.h"
#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPc_Diff.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "arx/db/Polyline.h"
#include "arx/doc/DocManager.h"
#include "generation/DlgShowAutoGuoLiang.h"
#include "logic/CompLogicLiang.h"
#include "logic/McdBoundaryMap.h"
#include "mfc/CArray.h"
#include "script/Transcript.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

namespace ids = testkit::ids;

class GenDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    script::Transcript::instance().clear();
    acDocManager->setCurrentDatabase(&db_);
    module_ = std::make_unique<testkit::LoadedModule>();
    RegisterFloorEntityOps();
  }
  void TearDown() override {
    DestroyAutoGuoLiangDlg();
    UnregisterFloorEntityOps();
    module_.reset();
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db_);
    CProjectData::Instance().clear();
  }
  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }

  AcDbObjectId addWall(AcGePoint3d a, AcGePoint3d b, int comId = ids::kBrickOuterWall) {
    auto* w = new CKxAcWall(a, b);
    w->SetComId(comId);
    w->setWidth(240);
    w->SetLeftWidth(120);
    return testkit::appendToModelSpace(db_, w);
  }
  // An opening of the component along y = 0 from x0 to x1, in the given walls.
  AcDbObjectId addOpening(double x0, double x1, int comId, AcArray<AcDbObjectId> walls = {}) {
    auto* o = new CKxAcDwhEnt(AcGePoint3d(x0, 0, 0), AcGePoint3d(x1, 0, 0), 240);
    o->SetComId(comId);
    o->SetQiang(walls);
    return testkit::appendToModelSpace(db_, o);
  }
  // A component of the project changed by f, under a new id.
  static int variant(int base, int id, const std::function<void(CProjectData::Component&)>& f) {
    CProjectData::Component c = *CProjectData::Instance().component(base);
    c.id = id;
    f(c);
    CProjectData::Instance().addComponent(c);
    if (const auto* rule = CProjectData::Instance().elevationRule(base)) CProjectData::Instance().setElevationRule(id, *rule);
    return id;
  }
  // An opening component of the given sill and height.
  static int openingOf(int id, double sill, double height) {
    return variant(ids::kWindow, id, [&](CProjectData::Component& c) {
      c.plainAttributes[L"hd"] = std::to_wstring(static_cast<int>(sill));
      c.attributes[L"Vector_ParmType"][L"Height"] = std::to_wstring(static_cast<int>(height));
    });
  }
  static double length(const CArray<CGeBorder>& pieces) {
    double l = 0;
    for (int i = 0; i < pieces.GetSize(); ++i) l += pieces[i].GetLength();
    return l;
  }

  AcDbDatabase db_;
  std::unique_ptr<testkit::LoadedModule> module_;
};

// Whether an opening reaching from 900 to 2400 cuts a ring beam's range: only when one end of
// the range lies strictly inside it.
TEST_F(GenDraw, AnOpeningCutsARingBeamOnlyWhereItReachesIntoItsRange) {
  const AcDbObjectId wall = addWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  const AcDbObjectId window = addOpening(2250, 3750, ids::kWindow, {wall});
  const CGeBorder border = CGeLineOpr::CreateBorder(wall);
  struct Case {
    double a, b;
    bool cuts;
    const char* what;
  };
  const Case cases[] = {
      {2160, 2400, true, "bottom inside"},     {800, 1040, true, "top inside"},
      {2760, 3000, false, "above"},             {-240, 0, false, "below"},
      {2400, 2640, false, "bottom touching"},  {660, 900, false, "top touching"},
      {900, 2400, false, "the same range"},     {800, 2500, false, "holding the whole opening"},
  };
  for (const Case& c : cases) {
    CArray<CGeBorder> pieces, cut;
    AcArray<double> tops;
    logic().SubtractOpenings(border, c.a, c.b, AcArray<AcDbObjectId>{window}, pieces, cut, tops);
    EXPECT_EQ(cut.GetSize(), c.cuts ? 1 : 0) << c.what;
    EXPECT_NEAR(length(pieces), c.cuts ? 4500 : 6000, 1e-6) << c.what;
    if (c.cuts) EXPECT_EQ(tops[0], 2400) << c.what;
  }
}

// A piece left beside an opening is kept from 10.0 on.
TEST_F(GenDraw, PiecesShorterThanTenAreDropped) {
  const AcDbObjectId wall = addWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  const CGeBorder border = CGeLineOpr::CreateBorder(wall);
  for (auto [start, kept] : {std::pair{9.99, 1}, {10.0, 2}, {10.01, 2}}) {
    const AcDbObjectId window = addOpening(start, 3000, ids::kWindow, {wall});
    CArray<CGeBorder> pieces, cut;
    AcArray<double> tops;
    logic().SubtractOpenings(border, 2160, 2400, AcArray<AcDbObjectId>{window}, pieces, cut, tops);
    EXPECT_EQ(pieces.GetSize(), kept) << start;
    KxFun::ent::Erase(window, true);
  }
}

// The openings of a wall: a host wall named twice counts once; an opening in no wall belongs to
// the wall it runs along, not to a wall meeting it end on; an opening of another wall is left out.
TEST_F(GenDraw, TheOpeningsOfAWall) {
  const AcDbObjectId wall = addWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  const AcDbObjectId across = addWall(AcGePoint3d(6000, -3000, 0), AcGePoint3d(6000, 3000, 0));
  const AcDbObjectId other = addWall(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3000, 0));
  const AcDbObjectId twice = addOpening(1000, 2000, ids::kWindow, {wall, wall});
  const AcDbObjectId loose = addOpening(5000, 6120, ids::kWindow);
  const AcDbObjectId foreign = addOpening(-100, 500, ids::kWindow, {other});
  CMcdBoundaryMap map;
  ASSERT_EQ(logic().GetMcdOnWall(map), 1);
  EXPECT_EQ(map.Count(), 3);
  AcArray<AcDbObjectId> ofWall, ofAcross;
  logic().FilterMcdOnWall(wall, map, ofWall);
  logic().FilterMcdOnWall(across, map, ofAcross);
  EXPECT_EQ(ofWall, (AcArray<AcDbObjectId>{twice, loose}));
  EXPECT_TRUE(ofAcross.isEmpty());
  (void)foreign;
}

// Ring beams along a wall at a numeric elevation are cut at the window, with a ring beam serving
// as lintel over it; with a text that is no number they follow the component (top 0), which the
// window does not reach.
TEST_F(GenDraw, RingBeamsAlongAWallAndOverItsOpenings) {
  const AcDbObjectId wall = addWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  addOpening(2250, 3750, ids::kWindow, {wall});
  CStringArray texts;
  texts.Add(L"2400");
  AcArray<AcDbObjectId> beams;
  logic().DrawQuanLiang({wall}, {ids::beam(105)}, texts, 1, beams);
  ASSERT_EQ(beams.length(), 3);
  std::vector<double> tops;
  int asLintel = 0;
  for (AcDbObjectId id : beams) {
    TKxAcDbOpenAcTion<CKxAcQuanLiang> ql(id, AcDb::kForRead, __FILE__, __LINE__);
    ASSERT_TRUE(ql);
    tops.push_back(ql->GetStartDingbg());
    asLintel += ql->IsAsGL();
  }
  EXPECT_EQ(tops, (std::vector<double>{2400, 2400, 2640}));
  EXPECT_EQ(asLintel, 1);

  const AcDbObjectId wall2 = addWall(AcGePoint3d(0, 5000, 0), AcGePoint3d(6000, 5000, 0));
  auto* o = new CKxAcDwhEnt(AcGePoint3d(2250, 5000, 0), AcGePoint3d(3750, 5000, 0), 240);
  o->SetComId(ids::kWindow);
  o->AddQiang(wall2);
  testkit::appendToModelSpace(db_, o);
  CStringArray follow;
  follow.Add(L"随属性");
  AcArray<AcDbObjectId> beams2;
  logic().DrawQuanLiang({wall2}, {ids::beam(105)}, follow, 1, beams2);
  EXPECT_EQ(beams2.length(), 1);
}

// Freely drawn ring beams: cut at a door along them, kept when the door crosses them or lies
// below; a sloped one is tested over its whole range, so a door reaching only its lower end cuts
// it.
TEST_F(GenDraw, DrawnRingBeamsAreCutAtTheOpeningsAlongThem) {
  const int door = ids::kDoor;  // 0 to 2100
  addOpening(2550, 3450, door);
  auto ring = [&](AcGePoint3d a, AcGePoint3d b, double top1, double top2) {
    auto* q = new CKxAcQuanLiang(a, b);
    q->SetComId(ids::beam(105));
    q->setWidth(240);
    q->SetLeftWidth(120);
    q->SetHeight(240);
    q->SetBGMode(2);
    q->SetDingbg(top1, top2);
    return testkit::appendToModelSpace(db_, q);
  };
  const AcDbObjectId cut = ring(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 2000, 2000);
  const AcDbObjectId high = ring(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 3000, 3000);
  const AcDbObjectId crossing = ring(AcGePoint3d(3000, -1000, 0), AcGePoint3d(3000, 1000, 0), 2000, 2000);
  const AcDbObjectId sloped = ring(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 3000, 2200);
  AcArray<AcDbObjectId> kept, clones;
  logic().DrawQLiangContinue({cut, high, crossing, sloped}, kept, clones);
  EXPECT_EQ(kept, (AcArray<AcDbObjectId>{high, crossing}));
  EXPECT_EQ(clones.length(), 4);
  EXPECT_FALSE(KxFun::ent::IsObjectValid(cut));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(sloped));
  double total = 0;
  for (AcDbObjectId id : clones) total += CGeLineOpr::CreateBorder(id).GetLength();
  EXPECT_NEAR(total, 2 * 5100, 1e-6);
}

// Lintels over a multi-segment opening take the bearing types 6, 4, 5 in segment order and keep
// an arc segment's bulge; a straight opening's lintel takes 7; "gzcd" gives the default length.
TEST_F(GenDraw, BearingTypesAndLengthsOfNewLintels) {
  struct Case {
    const wchar_t* gzcd;
    double length;
  };
  const Case cases[] = {{L"", 0}, {L"0", 0}, {L"240", 240}};
  int id = 900;
  for (const Case& c : cases) {
    const int com = variant(ids::beam(106), ++id, [&](CProjectData::Component& k) { k.plainAttributes[L"gzcd"] = c.gzcd; });
    const AcDbObjectId straight = addOpening(0, 1500, ids::kWindow);
    AcArray<AcDbObjectId> out;
    logic().DrawGuoLiang({straight}, {com}, out);
    ASSERT_EQ(out.length(), 1);
    TKxAcDbOpenAcTion<CKxAcGuoLiang> gl(out[0], AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_EQ(gl->GetGZType(), 7);
    EXPECT_EQ(gl->GetGZ_Default(), c.length) << "gzcd \"" << c.gzcd << "\"";
    gl.close();
    KxFun::ent::Erase(out[0], true);
    KxFun::ent::Erase(straight, true);
  }

  AcDbPolyline centre;
  centre.addVertexAt(0, AcGePoint2d(0, 3000), 0);
  centre.addVertexAt(1, AcGePoint2d(1000, 3000), 0.5);
  centre.addVertexAt(2, AcGePoint2d(2000, 3000), 0);
  centre.addVertexAt(3, AcGePoint2d(3000, 3000), 0);
  auto* bay = new CKxAcPc_Diff();
  bay->SetComId(ids::kWindow);
  bay->SetWidth(240);
  bay->SetCentPoly(centre);
  const AcDbObjectId opening = testkit::appendToModelSpace(db_, bay);
  AcArray<AcDbObjectId> out;
  logic().DrawGuoLiang({opening}, {ids::beam(106)}, out);
  ASSERT_EQ(out.length(), 3);
  std::vector<int> types;
  std::vector<double> bulges;
  for (AcDbObjectId l : out) {
    TKxAcDbOpenAcTion<CKxAcGuoLiang> gl(l, AcDb::kForRead, __FILE__, __LINE__);
    types.push_back(gl->GetGZType());
    bulges.push_back(gl->GetBulge());
  }
  EXPECT_EQ(types, (std::vector<int>{6, 4, 5}));
  EXPECT_EQ(bulges, (std::vector<double>{0, 0.5, 0}));

  // The same opening again: its new lintels repeat the first ones and are taken out.
  AcArray<AcDbObjectId> again;
  logic().DrawGuoLiang({opening}, {ids::beam(106)}, again);
  EXPECT_TRUE(again.isEmpty());

  logic().SetGLGZ(out[0], 120, 300);
  TKxAcDbOpenAcTion<CKxAcGuoLiang> gl(out[0], AcDb::kForRead, __FILE__, __LINE__);
  EXPECT_EQ(gl->GetGZType(), 3);
  EXPECT_EQ(gl->GetGZ_Start(), 120);
  EXPECT_EQ(gl->GetGZ_End(), 300);
}

// A generated run over an opening of three segments: three lintels; run again, their repeats
// are taken out and the opening is listed once among the repeats, not once per segment.
TEST_F(GenDraw, RepeatsOfAnOpeningAreListedOnce) {
  AcDbPolyline centre;
  for (int i = 0; i < 4; ++i) centre.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(1000.0 * i, (i % 2) * 1000.0), 0);
  auto* bay = new CKxAcPc_Diff();
  bay->SetComId(ids::kWindow);
  bay->SetWidth(240);
  bay->SetCentPoly(centre);
  const AcDbObjectId opening = testkit::appendToModelSpace(db_, bay);
  AcArray<AcDbObjectId> first, second;
  logic().AutoDrawGuoLiang({opening}, {ids::kRuleLintel}, first);
  EXPECT_EQ(first.length(), 3);
  EXPECT_FALSE(AutoGuoLiangDlgExists()) << "nothing to report";
  logic().AutoDrawGuoLiang({opening}, {ids::kRuleLintel}, second);
  EXPECT_TRUE(second.isEmpty());
  ASSERT_TRUE(AutoGuoLiangDlgExists());
  CDlgShowAutoGuoLiang* dlg = GetAutoGuoLiangDlg();
  ASSERT_EQ(dlg->m_list.GetItemCount(), 1);
  EXPECT_EQ(std::wstring(dlg->m_list.GetItemText(0, 0).GetString()), L"(3)");
  EXPECT_EQ(std::wstring(dlg->m_list.GetItemText(0, 3).GetString()), L"1");
}

// Two openings lying over one another get one lintel, not two in one place.
TEST_F(GenDraw, OverlappingOpeningsGetOneLintel) {
  const AcDbObjectId a = addOpening(0, 1500, ids::kWindow);
  const AcDbObjectId b = addOpening(0, 1500, ids::kWindow);
  AcArray<AcDbObjectId> out;
  logic().DrawGuoLiang({a, b}, {ids::beam(106), ids::beam(106)}, out);
  EXPECT_EQ(out.length(), 1);
}

// The room over an opening topped at 2700 in a wall topped at 3000: a lintel of height H fits
// while 3000 is not below 2700 + H; a beam over the opening lowers the limit only when its
// bottom lies below the wall top, and the lowest of several beams counts; the wall top level
// with the opening top lists the opening in case (2), unless the beam there is a lintel.
TEST_F(GenDraw, TheRoomCheckOverAnOpening) {
  const AcDbObjectId wall = addWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  {
    TKxAcDbOpenAcTion<CKxAcWall> w(wall, AcDb::kForWrite, __FILE__, __LINE__);
    w->SetBGMode(2);
    w->SetDingbg(3000, 3000);
  }
  const int opening2700 = openingOf(950, 900, 1800);
  const int opening3000 = openingOf(951, 900, 2100);
  auto lintelOf = [&](int id, double h) {
    return variant(ids::beam(106), id, [&](CProjectData::Component& c) {
      c.attributes[L"Vector_ParmType"][L"H"] = std::to_wstring(static_cast<int>(h));
    });
  };
  auto beamAt = [&](double bottom, bool lintel) {
    CKxAcLiang* b = lintel ? new CKxAcGuoLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0))
                           : new CKxAcLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    b->SetComId(lintel ? ids::beam(106) : ids::beam(101));
    b->setWidth(240);
    b->SetHeight(300);
    // Each kind keeps its own reference elevation: a lintel its bottom, a beam its top.
    if (lintel) {
      b->SetBGMode(1);
      b->SetDibg(bottom, bottom);
    } else {
      b->SetBGMode(2);
      b->SetDingbg(bottom + 300, bottom + 300);
    }
    return testkit::appendToModelSpace(db_, b);
  };
  struct Case {
    int openingCom;
    double h;
    std::vector<std::pair<double, bool>> beams;  // bottoms above the opening, lintel or not
    int place, list;                            // list 0 none, 1 or 2
    const char* what;
  };
  const Case cases[] = {
      {opening2700, 300, {}, 1, 0, "300 fits under 3000"},
      {opening2700, 301, {}, 0, 1, "301 does not"},
      {opening2700, 150, {{2850, false}}, 1, 0, "a beam at 2850 leaves room for 150"},
      {opening2700, 150, {{2900, false}, {2800, false}}, 0, 1, "the lowest of two beams counts, not the first"},
      {opening2700, 200, {{2850, false}, {2800, false}}, 0, 1, "100 of room under the lower beam"},
      {opening2700, 200, {{3200, false}}, 1, 0, "a beam above the wall top changes nothing"},
      {opening3000, 100, {}, 0, 2, "the wall top level with the opening top"},
      {opening2700, 100, {{2700, false}}, 0, 2, "a beam level with the opening top"},
      {opening2700, 100, {{2700, true}}, 0, 0, "a lintel level with the opening top"},
  };
  int n = 960;
  for (const Case& c : cases) {
    const AcDbObjectId opening = addOpening(2250, 3750, c.openingCom, {wall});
    AcArray<AcDbObjectId> beams, list1, list2;
    for (auto [bottom, lintel] : c.beams) beams.append(beamAt(bottom, lintel));
    EXPECT_EQ(logic().CheckGLSpace(opening, lintelOf(++n, c.h), list1, list2, beams), c.place) << c.what;
    EXPECT_EQ(list1.length(), c.list == 1 ? 1 : 0) << c.what;
    EXPECT_EQ(list2.length(), c.list == 2 ? 1 : 0) << c.what;
    for (AcDbObjectId b : beams) KxFun::ent::Erase(b, true);
    KxFun::ent::Erase(opening, true);
  }
  // An opening whose elevations cannot be read gets no lintel, and the user is told which.
  const int unreadable = variant(ids::kWindow, 970, [](CProjectData::Component& c) { c.plainAttributes.erase(L"hd"); });
  const AcDbObjectId opening = addOpening(2250, 3750, unreadable, {wall});
  AcArray<AcDbObjectId> list1, list2;
  script::Transcript::instance().clear();
  EXPECT_EQ(logic().CheckGLSpace(opening, lintelOf(971, 100), list1, list2, {}), 0);
  const std::vector<std::wstring> prints = script::Transcript::instance().texts("print");
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_NE(prints[0].find(L"标高无法读取"), std::wstring::npos);
}

// The result window: rows of case (1) first, grouped by component with their counts; a click
// starts at a group's first opening, next and previous stop at the ends, no row gives no
// position; an opening erased since is not zoomed to.
TEST_F(GenDraw, TheResultWindowRowsAndNavigation) {
  const AcDbObjectId w1 = addOpening(0, 1000, ids::kWindow), w2 = addOpening(2000, 3000, ids::kWindow),
                     w3 = addOpening(4000, 5000, ids::kWindow), d1 = addOpening(6000, 7000, ids::kDoor),
                     d2 = addOpening(8000, 9000, ids::kDoor);
  AcArray<CGjOp*> ops{CRegistOpSingle::GetMe(12)};
  CDlgShowAutoGuoLiang* dlg = GetAutoGuoLiangDlg();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->SetResult({}, {w1}, {w2}, AcArray<CGjOp*>()), 0);
  ASSERT_EQ(dlg->SetResult({w1}, {w1, w2, d1, w3}, {d2}, ops), 1);
  EXPECT_EQ(dlg->m_nCount, 1u);
  std::vector<std::wstring> rows;
  for (int r = 0; r < dlg->m_list.GetItemCount(); ++r)
    rows.push_back(std::wstring(dlg->m_list.GetItemText(r, 0).GetString()) + L" " + dlg->m_list.GetItemText(r, 2).GetString() + L" " +
                   dlg->m_list.GetItemText(r, 3).GetString());
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"(1) 窗 3", L"(1) 门 1", L"(2) 门 1"}));

  auto zooms = [] { return script::Transcript::instance().texts("zoom"); };
  LRESULT res = 0;
  dlg->OnClickList(nullptr, &res);
  EXPECT_TRUE(dlg->m_strPos.IsEmpty());
  EXPECT_TRUE(zooms().empty());

  dlg->m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  dlg->OnClickList(nullptr, &res);
  EXPECT_EQ(std::wstring(dlg->m_strPos.GetString()), L"第1个/共3个");
  dlg->OnPrev();
  EXPECT_EQ(std::wstring(dlg->m_strPos.GetString()), L"第1个/共3个");
  KxFun::ent::Erase(w2, true);
  dlg->OnNext();
  dlg->OnNext();
  dlg->OnNext();
  EXPECT_EQ(std::wstring(dlg->m_strPos.GetString()), L"第3个/共3个");
  const std::vector<std::wstring> z = zooms();
  EXPECT_EQ(z.size(), 2u) << "the erased window is passed over";
  dlg->OnClickList(nullptr, &res);
  EXPECT_EQ(std::wstring(dlg->m_strPos.GetString()), L"第1个/共3个");
  // A second result refills the same window.
  EXPECT_EQ(GetAutoGuoLiangDlg(), dlg);
  (void)d2;
}

}  // namespace
