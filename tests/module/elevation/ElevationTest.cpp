// Beam elevations of the beam logic: reference, top and bottom elevations of every beam kind
// following its component or given explicitly, level and sloped; the lintel's opening top;
// component defaults; and writing elevations that make a beam sloped or level.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include <string>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcKcEntContainer.h"
#include "KxAcEntBase/KxAcLianLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxLogicKernel/ComAct.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Line.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;

const int kBeamTypes[] = {101, 102, 104, 105, 106, 107, 108, 111, 112, 113};
bool bottomReferenced(int t) { return t == 104 || t == 106 || t == 107 || t == 113; }
bool foundation(int t) { return t == 104 || t == 107 || t == 113; }

constexpr double kHeight = 500;
constexpr double kTopbg = 2800, kJDBG = -1500, kDbg = 2100, kFloorBG = -300;

class Elevations : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    CProjectData& p = CProjectData::Instance();
    p.addFloor({1, L"首层", kFloorBG, 3000});
    for (int t : kBeamTypes) {
      CProjectData::Component c = *p.component(beam(t));
      c.attributes[L"Yv_ParmType"][L"Topbg"] = L"2800";
      c.attributes[L"Yv_ParmType"][L"JDBG"] = L"-1500";
      c.attributes[L"Yv_ParmType"][L"dbg"] = L"2100";
      p.addComponent(c);
    }
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CProjectData::Instance().clear();
  }
  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }

  AcDbObjectId append(AcDbEntity* ent) {
    return testkit::appendToModelSpace(db_, ent);
  }
  // A beam of the class the type asks for, from (0,0) to (3000,0), of height kHeight.
  AcDbObjectId addBeam(int type, int comId = -2) {
    const AcGePoint3d b(0, 0, 0), e(3000, 0, 0);
    CKxAcLiang* l = type == 105   ? new CKxAcQuanLiang(b, e)
                    : type == 106 ? new CKxAcGuoLiang(b, e)
                    : type == 111 ? new CKxAcLianLiang(b, e)
                    : type == 112 ? new CKxAcAnLiang(b, e)
                                  : new CKxAcLiang(b, e);
    EXPECT_TRUE(l->SetComId(comId == -2 ? beam(type) : comId));
    l->SetHeight(kHeight);
    return append(l);
  }
  AcDbObjectId addOpening(double x0, double y0, double x1, double y1, int comId) {
    auto* d = new CKxAcDwhEnt(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), 240);
    d->SetComId(comId);
    return append(d);
  }
  void listOpenings(const AcDbObjectIdArray& ids) {
    AcDbObjectId cid = CKxAcKcEntContainer::FindOrCreate(&db_);
    CKxAcKcEntContainer* c = nullptr;
    ASSERT_EQ(acdbOpenObject(c, cid, AcDb::kForWrite), Acad::eOk);
    for (const AcDbObjectId& id : ids) c->Add(id);
    c->close();
  }
  template <class F>
  void edit(AcDbObjectId id, F f) {
    CKxAcLiang* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForWrite), Acad::eOk);
    f(*b);
    b->close();
  }
  template <class F>
  void look(AcDbObjectId id, F f) {
    CKxAcLiang* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
    f(*b);
    b->close();
  }
  void dropAttribute(int comId, const wchar_t* name) {
    CProjectData::Component c = *CProjectData::Instance().component(comId);
    c.attributes[L"Yv_ParmType"].erase(name);
    CProjectData::Instance().addComponent(c);
  }

  AcDbDatabase db_;
};

// Mode 0 follows the component; modes 1 and 2 give the beam's own pair, level or sloped. The
// reference is a bottom for 104, 106, 107 and 113, so their tops add the height.
TEST_F(Elevations, EveryBeamKindInEveryMode) {
  struct Mode {
    const char* name;
    int mode;
    double s, e;  // the given pair (unused in mode 0)
  };
  const Mode modes[] = {{"follows", 0, 0, 0}, {"bottoms given, sloped", 1, 1000, 900}, {"tops given, level", 2, 3000, 3000},
                        {"tops given, sloped", 2, 3000, 2500}};
  for (int type : kBeamTypes) {
    for (const Mode& m : modes) {
      SCOPED_TRACE(std::to_string(type) + " " + m.name);
      AcDbObjectId id = addBeam(type);
      edit(id, [&](CKxAcLiang& b) {
        b.SetBGMode(m.mode);
        if (m.mode == 1) b.SetDibg(m.s, m.e);
        if (m.mode == 2) b.SetDingbg(m.s, m.e);
      });
      double refS = m.s, refE = m.e;
      if (m.mode == 0) refS = refE = foundation(type) ? kJDBG - kFloorBG : type == 106 ? kDbg : kTopbg;
      const double lift = bottomReferenced(type) ? kHeight : 0;

      double s = -1, e = -1;
      ASSERT_EQ(logic().GetBG(id, s, e), 1);
      EXPECT_DOUBLE_EQ(s, refS);
      EXPECT_DOUBLE_EQ(e, refE);
      double ts = 0, te = 0, bs = 0, be = 0;
      logic().GetDingBG(id, ts, te);
      logic().GetDiBG(id, bs, be);
      EXPECT_DOUBLE_EQ(ts, refS + lift);
      EXPECT_DOUBLE_EQ(te, refE + lift);
      EXPECT_DOUBLE_EQ(bs, ts - kHeight);
      EXPECT_DOUBLE_EQ(be, te - kHeight);
    }
  }
}

TEST_F(Elevations, WhatIsNoBeamOrLacksItsComponentValueGivesNothing) {
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
  double s = 7, e = 8;
  EXPECT_EQ(logic().GetBG(line, s, e), 0);
  EXPECT_EQ(logic().GetBG(AcDbObjectId::kNull, s, e), 0);
  logic().GetDiBG(line, s, e);  // works from 0 with no height
  EXPECT_DOUBLE_EQ(s, 0);

  struct Case {
    const char* name;
    int type;
    const wchar_t* attribute;  // dropped from the component; null drops the floor instead
  };
  const Case cases[] = {{"no Topbg", 101, L"Topbg"}, {"no Topbg (ring beam)", 105, L"Topbg"}, {"no dbg", 106, L"dbg"},
                        {"no JDBG", 104, L"JDBG"}, {"no floor", 107, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.attribute) {
      dropAttribute(beam(c.type), c.attribute);
    } else {
      CProjectData::Component comp = *CProjectData::Instance().component(beam(c.type));
      comp.floor = 99;
      CProjectData::Instance().addComponent(comp);
    }
    AcDbObjectId id = addBeam(c.type);
    s = 7, e = 8;
    EXPECT_EQ(logic().GetBG(id, s, e), 0);
    EXPECT_DOUBLE_EQ(s, 7);
    EXPECT_DOUBLE_EQ(e, 8);
    // A beam with its own elevations needs no component value.
    edit(id, [](CKxAcLiang& b) {
      b.SetBGMode(2);
      b.SetDingbg(2000, 2000);
    });
    EXPECT_EQ(logic().GetBG(id, s, e), 1);
  }
}

TEST_F(Elevations, ALintelUnderTheOpeningTakesTheOpeningsTop) {
  CProjectData::Component c = *CProjectData::Instance().component(beam(106));
  c.attributes[L"Yv_ParmType"][L"dbg"] = L"$qdkdbg";
  CProjectData::Instance().addComponent(c);
  // Door: sill 0, height 2100; window: sill 900, height 1500.
  AcDbObjectId door = addOpening(1000, 0, 1900, 0, testkit::ids::kDoor);
  AcDbObjectId lintel = addBeam(106);

  double s = 7, e = 8;
  EXPECT_EQ(logic().GetBG(lintel, s, e), 0);  // no stored opening and no container
  EXPECT_DOUBLE_EQ(s, 0);
  EXPECT_DOUBLE_EQ(e, 0);

  CKXLiangEnt rec;
  rec.m_hDWH = door.handle();
  ASSERT_EQ(rec.WriteXData(lintel), 1);
  ASSERT_EQ(logic().GetBG(lintel, s, e), 1);
  EXPECT_DOUBLE_EQ(s, 2100);
  EXPECT_DOUBLE_EQ(e, 2100);
  double ts = 0, te = 0;
  logic().GetDingBG(lintel, ts, te);
  EXPECT_DOUBLE_EQ(ts, 2100 + kHeight);

  // Without a stored opening the container is searched in its order: an opening across the
  // lintel and one it crosses only once are passed over; the window crossed twice wins.
  AcDbObjectId lintel2 = addBeam(106);
  AcDbObjectId across = addOpening(500, -500, 500, 500, testkit::ids::kWindow);
  AcDbObjectId overEnd = addOpening(2500, 0, 3500, 0, testkit::ids::kDoor);
  AcDbObjectId window = addOpening(1000, 0, 2500, 0, testkit::ids::kWindow);
  AcDbObjectIdArray order;
  order.append(across);
  order.append(overEnd);
  order.append(window);
  listOpenings(order);
  double top = 0;
  ASSERT_EQ(logic().GetOpeningTopBG(lintel2, top), 1);
  EXPECT_DOUBLE_EQ(top, 2400);

  // The update places a lintel's text by that elevation, found by the stored opening or by the
  // search, as the text-position step alone places it.
  auto textAt = [](AcDbObjectId id) {
    CKxAcLiang* b = nullptr;
    EXPECT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
    const AcGePoint3d p = b ? b->GetTextPos() : AcGePoint3d::kOrigin;
    if (b) b->close();
    return p;
  };
  for (AcDbObjectId id : {lintel, lintel2}) {
    ASSERT_EQ(logic().UpdateTextOffset(id), 1);
    const AcGePoint3d alone = textAt(id);
    CKxAcLiang* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForWrite), Acad::eOk);
    b->SetTextPos(AcGePoint3d::kOrigin);
    b->close();
    logic().UpdateFromDb(id, CCompLogicLiang::kUpdTextPos);
    EXPECT_TRUE(textAt(id).isEqualTo(alone)) << (id == lintel ? "stored opening" : "search");
    EXPECT_FALSE(alone.isEqualTo(AcGePoint3d::kOrigin));
  }

  // An erased stored opening sends the search to the container too.
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, door, AcDb::kForWrite), Acad::eOk);
  ent->erase();
  ent->close();
  ASSERT_EQ(logic().GetBG(lintel, s, e), 1);
  EXPECT_DOUBLE_EQ(s, 2400);

  EXPECT_EQ(logic().GetOpeningTopBG(addBeam(101), top), 0);  // no lintel
}

TEST_F(Elevations, SetBGMakesTheBeamSlopedOrLevel) {
  for (int type : {101, 104}) {
    SCOPED_TRACE(type);
    const int ruleMode = bottomReferenced(type) ? 1 : 2;
    AcDbObjectId id = addBeam(type);
    ComAct::SetLiangToEclipse(id, AcGeVector3d(0.1, 0, 1));
    look(id, [](CKxAcLiang& b) { EXPECT_EQ(b.GetBGData()->IsEclipse(), 1); });

    double s = 3000, e = 2500;
    EXPECT_EQ(logic().SetBG(id, s, e), 1);
    look(id, [&](CKxAcLiang& b) {
      EXPECT_EQ(b.IsXLiang(), 1);
      EXPECT_EQ(b.GetBGMode(), ruleMode);
      EXPECT_EQ(b.GetBGData()->IsEclipse(), 0);
    });
    double gs = 0, ge = 0;
    ASSERT_EQ(logic().GetBG(id, gs, ge), 1);
    EXPECT_DOUBLE_EQ(gs, 3000);
    EXPECT_DOUBLE_EQ(ge, 2500);

    // Equal ends within the fuzzy tolerance: level at the start value, no longer sloped; the
    // sloped type bit is the command's and stays.
    edit(id, [](CKxAcLiang& b) { b.SetLiangType(b.GetLiangType() | CKxAcLiang::LT_XLIANG); });
    s = 2000, e = 2000 + 1e-7;
    EXPECT_EQ(logic().SetBG(id, s, e), 1);
    look(id, [&](CKxAcLiang& b) {
      EXPECT_EQ(b.IsXLiang(), 0);
      EXPECT_EQ(b.GetLiangType() & CKxAcLiang::LT_XLIANG, CKxAcLiang::LT_XLIANG);
      EXPECT_EQ(b.GetBGMode(), ruleMode);
    });
    ASSERT_EQ(logic().GetBG(id, gs, ge), 1);
    EXPECT_DOUBLE_EQ(gs, 2000);
    EXPECT_DOUBLE_EQ(ge, 2000);
  }
  double s = 1, e = 2;
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
  EXPECT_EQ(logic().SetBG(line, s, e), 1);
}

TEST_F(Elevations, BackToTheComponentClearsBothSlopedMarks) {
  AcDbObjectId id = addBeam(101);
  double s = 3000, e = 2500;
  logic().SetBG(id, s, e);
  edit(id, [](CKxAcLiang& b) { b.SetLiangType(CKxAcLiang::LT_XLIANG | CKxAcLiang::LT_GLIANG); });

  EXPECT_EQ(logic().SetLevelBG(id, 1, 0.0), 1);
  look(id, [](CKxAcLiang& b) {
    EXPECT_EQ(b.GetBGMode(), 0);
    EXPECT_EQ(b.IsXLiang(), 0);
    EXPECT_EQ(b.GetLiangType(), CKxAcLiang::LT_GLIANG);
  });
  double gs = 0, ge = 0;
  ASSERT_EQ(logic().GetBG(id, gs, ge), 1);
  EXPECT_DOUBLE_EQ(gs, kTopbg);

  // A beam held open elsewhere cannot be written: nothing changes.
  logic().SetBG(id, s, e);
  CKxAcLiang* reader = nullptr;
  ASSERT_EQ(acdbOpenObject(reader, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(logic().SetLevelBG(id, 0, 1200), 0);
  reader->close();
  look(id, [](CKxAcLiang& b) {
    EXPECT_EQ(b.IsXLiang(), 1);
    EXPECT_DOUBLE_EQ(b.GetEndDingbg(), 2500);
  });
}

TEST_F(Elevations, ComponentDefaults) {
  // Heights from the test project: 101 is 600, 104 is 800, 106 is 180.
  struct Case {
    const char* name;
    int comId;
    int result;
    double bottom, top;
  };
  const Case cases[] = {
      {"top given", beam(101), 1, kTopbg - 600, kTopbg},
      {"bottom given (foundation)", beam(104), 1, kJDBG - kFloorBG, kJDBG - kFloorBG + 800},
      {"bottom given (lintel)", beam(106), 1, kDbg, kDbg + 180},
      {"unknown component", 999, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double b = -1, t = -1;
    EXPECT_EQ(logic().GetDefaultBG(c.comId, b, t), c.result);
    EXPECT_DOUBLE_EQ(b, c.bottom);
    EXPECT_DOUBLE_EQ(t, c.top);
  }
  CProjectData::Instance().setElevationRule(beam(102), {0, 0, 0});
  double b = -1, t = -1;
  EXPECT_EQ(logic().GetDefaultBG(beam(102), b, t), 0);
}

}  // namespace
