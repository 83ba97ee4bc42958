// The beam entities: kinds and the open-as-beam rule, component refusal per class, type bits,
// section and arc geometry, plan outlines, filing of every field, filters and what they draw.
#include <gtest/gtest.h>
#include <unistd.h>

#include "testkit/TestKit.h"

#include "testkit/EntityChecks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLianLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/DrawingFile.h"
#include "arx/db/Filer.h"
#include "arx/db/Resbuf.h"
#include "arx/ed/Selection.h"
#include "arx/ge/Matrix3d.h"
#include "arx/gi/WorldDraw.h"
#include "testkit/ProjectBuilder.h"

namespace {

constexpr double kTol = 1e-9;
using testkit::ids::beam;

using testkit::expectBox;
using testkit::extentsOf;
using testkit::fileOut;


AcDbExtents box(const AcGePoint3d& p, const AcGePoint3d& q) {
  return AcDbExtents(AcGePoint3d(std::min(p.x, q.x), std::min(p.y, q.y), 0), AcGePoint3d(std::max(p.x, q.x), std::max(p.y, q.y), 0));
}

// Every beam class, made from (begin, end, bulge) outside a database.
struct Kind {
  const char* name;
  std::function<CKxAcLiang*(const AcGePoint3d&, const AcGePoint3d&, double)> make;
  AcRxClass* cls;
  std::vector<int> types;  // the component types it takes
  std::string style;
};

std::vector<Kind> kinds() {
  return {
      {"plain", [](auto b, auto e, double k) { return new CKxAcLiang(b, e, k); }, CKxAcLiang::desc(),
       {101, 102, 104, 107, 108, 113}, "beam"},
      {"ring", [](auto b, auto e, double k) { return new CKxAcQuanLiang(b, e, k); }, CKxAcQuanLiang::desc(), {105}, "beam-ring"},
      {"lintel", [](auto b, auto e, double k) { return new CKxAcGuoLiang(b, e, k); }, CKxAcGuoLiang::desc(), {106}, "beam-lintel"},
      {"coupling", [](auto b, auto e, double k) { return new CKxAcLianLiang(b, e, k); }, CKxAcLianLiang::desc(), {111},
       "beam-coupling"},
      {"concealed", [](auto b, auto e, double k) { return new CKxAcAnLiang(b, e, k); }, CKxAcAnLiang::desc(), {112},
       "beam-concealed"},
  };
}

class Beams : public ::testing::Test {
 protected:
  void SetUp() override { testkit::loadProject(); }
  void TearDown() override { CProjectData::Instance().clear(); }
  AcDbObjectId add(AcDbEntity* e) {
    return testkit::appendToModelSpace(db, e);
  }
  AcDbDatabase db;
};

TEST_F(Beams, EveryKindIsToldByItsClassAndOpensAsABeam) {
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    CKxAcLiang* b = k.make(AcGePoint3d(0, 0, 0), AcGePoint3d(5000, 0, 0), 0.2);
    EXPECT_EQ(b->isA(), k.cls);
    EXPECT_FALSE(b->isDatabaseResident());
    EXPECT_NEAR(b->GetBulge(), 0.2, kTol);
    AcDbObjectId id = add(b);
    CKxAcLiang* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(opened->isA(), k.cls);
    opened->close();
    // A kind opens only as itself among the kinds.
    for (const Kind& other : kinds()) {
      if (other.cls != k.cls && other.cls != CKxAcLiang::desc()) {
        EXPECT_FALSE(b->isKindOf(other.cls)) << other.name;
      }
    }
  }
  CKxAcLiang* notBeam = nullptr;
  AcDbObjectId wall = add(new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  AcDbObjectId zz = add(new CKxAcLiangZZ());
  EXPECT_EQ(acdbOpenObject(notBeam, wall, AcDb::kForRead), Acad::eNotThatKindOfClass);
  EXPECT_EQ(acdbOpenObject(notBeam, zz, AcDb::kForRead), Acad::eNotThatKindOfClass);
}

TEST_F(Beams, EachClassTakesOnlyItsComponentTypes) {
  const std::vector<int> types = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113};
  for (const Kind& k : kinds()) {
    for (int type : types) {
      SCOPED_TRACE(std::string(k.name) + " with type " + std::to_string(type));
      std::unique_ptr<CKxAcLiang> b(k.make(AcGePoint3d(0, 0, 0), AcGePoint3d(5000, 0, 0), 0));
      const bool takes = std::find(k.types.begin(), k.types.end(), type) != k.types.end();
      ASSERT_EQ(b->SetComId(beam(k.types[0])), 1);
      EXPECT_EQ(b->SetComId(beam(type)) != 0, takes);
      // A refusal keeps the component it had.
      EXPECT_EQ(b->GetComId(), takes ? beam(type) : beam(k.types[0]));
    }
    std::unique_ptr<CKxAcLiang> b(k.make(AcGePoint3d(0, 0, 0), AcGePoint3d(5000, 0, 0), 0));
    EXPECT_EQ(b->SetComId(testkit::ids::kConcreteWall), 0) << k.name;
  }
  CKxAcLiangZZ zz;
  EXPECT_NE(zz.SetComId(beam(106)), 0);
  EXPECT_EQ(zz.SetComId(testkit::ids::kColumn), 0);
}

TEST_F(Beams, TypeBitsAndFlagsChangeOnlyTheirOwnBit) {
  CKxAcLiang b(AcGePoint3d(0, 0, 0), AcGePoint3d(5000, 0, 0));
  b.SetLiangType(CKxAcLiang::LT_XLIANG | CKxAcLiang::LT_XTLIANG);
  b.SetLZLiang(1);
  EXPECT_EQ(b.GetLiangType(), 0x02 | 0x08 | 0x20);
  EXPECT_EQ(b.IsLZLiang(), 1);
  EXPECT_EQ(b.IsRZLiang(), 0);
  b.ReverseZliang();
  EXPECT_EQ(b.GetLiangType(), 0x02 | 0x08 | 0x40);
  b.SetRZLiang(0);
  EXPECT_EQ(b.GetLiangType(), 0x02 | 0x08);
  // The sloped flag is the entity's own, apart from bit 2.
  EXPECT_EQ(b.IsXLiang(), 0);
  b.SetXLiang(1);
  b.SetLiangType(b.GetLiangType() & ~CKxAcLiang::LT_XLIANG);
  EXPECT_EQ(b.IsXLiang(), 1);
  // The cantilever bit goes with the last cantilever end.
  b.SetXTinfo(3, 500, 1500, 400, 1200);
  b.DisStartXT();
  EXPECT_EQ(b.GetLiangType() & CKxAcLiang::LT_XTLIANG, CKxAcLiang::LT_XTLIANG);
  short ends = 0;
  double sh, sl, eh, el;
  b.GetXTinfo(ends, sh, sl, eh, el);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(sl, 0);
  EXPECT_EQ(el, 1200);
  b.DisEndXT();
  EXPECT_EQ(b.GetLiangType(), 0);
  b.SetShowInfo(4);
  EXPECT_EQ(b.GetShowInfo(), 5);
}

TEST_F(Beams, SectionKeepsACentredBeamCentred) {
  CKxAcLiang b(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  b.setWidth(300);
  EXPECT_NEAR(b.GetLeftWidth(), 150, kTol);
  b.setWidth(400);
  EXPECT_NEAR(b.GetLeftWidth(), 200, kTol);
  b.SetLeftWidth(100);
  EXPECT_NEAR(b.GetRightWidth(), 300, kTol);
  expectBox(extentsOf(b), 0, -300, 6000, 100);
}

TEST_F(Beams, ArcsFollowTheBulgeSign) {
  // A half circle of radius 1000 over the chord (0,0)-(2000,0): counter-clockwise from the
  // begin runs below the chord, clockwise above it.
  for (double bulge : {1.0, -1.0}) {
    SCOPED_TRACE(bulge);
    CKxAcLiang b(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), bulge);
    b.setWidth(200);
    EXPECT_EQ(b.IsArcLiang(), 1);
    EXPECT_NEAR(b.GetRadius(), 1000, kTol);
    EXPECT_TRUE(b.GetPointCenter().isEqualTo(AcGePoint3d(1000, 0, 0), AcGeTol(1e-9, 1e-9)));
    EXPECT_TRUE(b.GetArcCenter().isEqualTo(AcGePoint3d(1000, -1000 * bulge, 0), AcGeTol(1e-9, 1e-9)));
    EXPECT_NEAR(b.GetLength(), 1000 * 3.14159265358979323846, 1e-6);
    // The outline reaches the outer offset arc, radius 1100, on the bulging side only.
    if (bulge > 0) expectBox(extentsOf(b), -100, -1100, 2100, 0, 1e-6);
    else expectBox(extentsOf(b), -100, 0, 2100, 1100, 1e-6);
    EXPECT_TRUE(b.hitTest(AcGePoint3d(1000, -1050 * bulge, 0), 1));
    EXPECT_FALSE(b.hitTest(AcGePoint3d(1000, 1050 * bulge, 0), 1));
  }
  CKxAcLiang straight(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0));
  EXPECT_EQ(straight.IsArcLiang(), 0);
  EXPECT_TRUE(straight.GetArcCenter().isEqualTo(AcGePoint3d(1000, 0, 0)));
}

TEST_F(Beams, StraightOutlinesPicksAndCrossings) {
  // A beam at 45 degrees, 300 wide, 100 of it left of the centre line.
  const double s = std::sqrt(0.5);
  CKxAcLiang b(AcGePoint3d(0, 0, 0), AcGePoint3d(3000 * s, 3000 * s, 0));
  b.setWidth(300);
  b.SetLeftWidth(100);
  AcDbExtents e = extentsOf(b);
  expectBox(e, -100 * s, -200 * s, 3000 * s + 200 * s, 3000 * s + 100 * s, 1e-6);
  const AcGePoint3d mid(1500 * s, 1500 * s, 0);
  const AcGeVector3d left(-s, s, 0);
  EXPECT_TRUE(b.hitTest(mid + left * 90, 1));
  EXPECT_FALSE(b.hitTest(mid + left * 120, 1));
  EXPECT_TRUE(b.hitTest(mid - left * 190, 1));
  EXPECT_FALSE(b.hitTest(mid - left * 220, 1));
  EXPECT_TRUE(b.crossesBox(box(mid - left * 250, mid - left * 190)));
  EXPECT_FALSE(b.crossesBox(box(mid + left * 150, mid + left * 200)));
}

TEST_F(Beams, LintelBorderWithBearings) {
  struct Case {
    int type;
    double start, end;  // expected bearing lengths that apply
  };
  for (double bulge : {0.0, 0.3}) {
    for (const Case& c : {Case{7, 250, 250}, Case{6, 250, 0}, Case{5, 0, 250}, Case{4, 0, 0}, Case{3, 120, 180}, Case{2, 120, 0}}) {
      SCOPED_TRACE("type " + std::to_string(c.type) + " bulge " + std::to_string(bulge));
      CKxAcGuoLiang g(AcGePoint3d(1000, 0, 0), AcGePoint3d(2500, 0, 0), bulge);
      g.SetGZType(c.type);
      g.SetGZ_Default(250);
      g.SetGZ_Start(120);
      g.SetGZ_End(180);
      CGeBorder plain = g.GetBorder(), with = g.GetBorderWithGZ();
      EXPECT_NEAR(with.GetLength(), plain.GetLength() + c.start + c.end, 1e-6);
      // The ends stay on the lintel's line or circle.
      if (bulge == 0) {
        EXPECT_NEAR(with.GetPointBegin().x, 1000 - c.start, 1e-9);
        EXPECT_NEAR(with.GetPointEnd().y, 0, 1e-9);
      } else {
        EXPECT_NEAR(with.GetPointBegin().distanceTo(plain.GetPointCenter()), plain.GetRadius(), 1e-6);
        EXPECT_NEAR(with.GetPointEnd().distanceTo(plain.GetPointCenter()), plain.GetRadius(), 1e-6);
        EXPECT_TRUE(with.GetPointCenter().isEqualTo(plain.GetPointCenter(), AcGeTol(1e-6, 1e-9)));
      }
    }
  }
}

TEST_F(Beams, HaunchRecordsMoveAndLeaveByColumn) {
  CKxAcLiang b(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  CJiaYeCommByZhu r1(AcDbHandle(0x2A), AcGePoint3d(0, 0, 0));
  r1.AddJiaYeComm(CJiaYeCommParm(1, 0, 500, 300, 200));
  b.AddJYRecord(r1);
  b.AddJYRecord(CJiaYeCommByZhu(AcDbHandle(0x2B), AcGePoint3d(6000, 0, 0)));
  b.AddJYRecord(CJiaYeCommByZhu(AcDbHandle(0x2A), AcGePoint3d(10, 0, 0)));
  EXPECT_EQ(b.SetJiaYeCommZhu(AcDbHandle(0x2B), AcDbHandle(0x30)), 1);
  EXPECT_EQ(b.SetJiaYeCommZhu(AcDbHandle(0x2B), AcDbHandle(0x31)), 0);
  EXPECT_EQ(b.DelJiaYeComm(AcDbHandle(0x2A), 0), 1);  // the first record of that column only
  AcArray<CJiaYeCommByZhu*> recs;
  b.GetJYRecord(recs);
  ASSERT_EQ(recs.length(), 2);
  EXPECT_EQ(recs[0]->GetZhuHandle(), AcDbHandle(0x30));
  EXPECT_EQ(recs[1]->GetZhuHandle(), AcDbHandle(0x2A));
  EXPECT_EQ(b.DelJiaYeComm(AcDbHandle(0x2A), 1), 1);
  EXPECT_EQ(b.DelJiaYeComm(AcDbHandle(0x2A), 1), 0);
  EXPECT_EQ(b.GetJYRecordCount(), 1);
}

TEST_F(Beams, ElevationLineCarriesTheElevations) {
  CKxAcLiang b(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  b.SetBGMode(2);
  b.SetDingbg(3000, 3300);
  OdBGLine* line = b.GetBGData();
  EXPECT_EQ(line->GetMode(), 2);
  EXPECT_EQ(line->GetEndDingbg(), 3300);
  EXPECT_EQ(line->IsLean(), 1);
  EXPECT_EQ(b.IsLean(), 1);
  line->SetEclipse(1);
  line->SetVectorDing(AcGeVector3d(0, 1, 1));
  EXPECT_NEAR(line->GetVectorDing().length(), 1, kTol);
  line->Reset(OdBGLine::kResetGiven | OdBGLine::kResetEclipse);
  EXPECT_EQ(b.GetEndDingbg(), 0);
  EXPECT_EQ(line->IsEclipse(), 0);
  EXPECT_TRUE(line->GetVectorDing().isEqualTo(AcGeVector3d(0, 0, 1)));
}

// One entity of each class with every field away from its default.
std::vector<std::pair<const char*, std::function<AcDbEntity*(AcDbObjectId opening)>>> filled() {
  auto fill = [](CKxAcLiang* b, int comId) {
    b->SetComId(comId);
    b->setWidth(300);
    b->SetLeftWidth(80);
    b->SetHeight(650);
    b->SetBJM(1);
    b->SetLiangType(0x2 | 0x4 | 0x8 | 0x20);
    b->SetXLiang(1);
    b->SetRecognise(3);
    b->SetLiangBanZS(1);
    b->SetbNeedDelDJ(0);
    b->SetGongGao(450);
    b->SetXTinfo(3, 400, 1500, 350, 1200);
    b->SetShowInfo(0x12);
    b->SetBGMode(1);
    b->SetDibg(2400, 2600);
    b->SetDingbg(3000, 3250);
    b->GetBGData()->SetEclipse(1);
    b->GetBGData()->SetVectorDing(AcGeVector3d(0, 0.6, 0.8));
    b->SetName(CString(L"KL1"));
    b->SetJZBZ(CString(L"300×650"));
    b->InitTextPosition(100);
    b->SetMirror(1);
    b->setColorIndex(5);
    CJiaYeCommByZhu r(AcDbHandle(0x3F), AcGePoint3d(12, 34, 0));
    r.AddJiaYeComm(CJiaYeCommParm(4, 1, 500, 250, 300));
    r.AddJiaYeComm(CJiaYeCommParm(6, 2, 450, 200, 250));
    b->AddJYRecord(r);
    CJD_HighTQD z1, z2;
    z1.SetHdl(AcDbHandle(0x3F));
    z1.SetMarkPt(AcGePoint3d(12, 34, 0));
    z1.SetTopLength(L"0.5*h");
    z1.SetBottomLength(L"h");
    z2.SetHdl(AcDbHandle(0x40));
    z2.SetMarkPt(AcGePoint3d(4000, 34, 0));
    z2.SetSameDircWithLiang(0);
    z2.SetTopLength(L"300");
    z2.SetBottomLength(L"高");
    AcArray<CJD_HighTQD*> zones;
    zones.append(&z1);
    zones.append(&z2);
    EXPECT_EQ(b->SetJD_HighTQD(zones), Acad::eOk);
    return b;
  };
  const AcGePoint3d b0(100, 200, 0), b1(5100, 1200, 0);
  return {
      {"plain", [=](AcDbObjectId) { return fill(new CKxAcLiang(b0, b1, 0.1), beam(104)); }},
      {"ring",
       [=](AcDbObjectId) {
         auto* q = new CKxAcQuanLiang(b0, b1, -0.2);
         q->SetAsGL(1);
         return fill(q, beam(105));
       }},
      {"lintel",
       [=](AcDbObjectId opening) {
         auto* g = new CKxAcGuoLiang(b0, b1, 0);
         g->SetDWHHdlId(opening);
         g->SetGZType(3);
         g->SetGZ_Default(240);
         g->SetGZ_Start(120);
         g->SetGZ_End(180);
         return fill(g, beam(106));
       }},
      {"coupling", [=](AcDbObjectId) { return fill(new CKxAcLianLiang(b0, b1, 0), beam(111)); }},
      {"concealed", [=](AcDbObjectId) { return fill(new CKxAcAnLiang(b0, b1, 0.05), beam(112)); }},
      {"span entity",
       [=](AcDbObjectId) {
         auto* zz = new CKxAcLiangZZ();
         zz->SetComId(beam(101));
         CKxAcLiangKua k1(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0));
         k1.AddValue(L"jm", CString(L"300*600"));
         k1.AddValue(L"bg", CString(L"3.000"));
         zz->AddKua(k1);
         zz->AddKua(CKxAcLiangKua(AcGePoint3d(4000, 0, 0), AcGePoint3d(8000, 0, 0), 0.1));
         zz->SetKuaWidth(300);
         zz->SetXTLX(2);
         zz->SetName(L"KL2(2)");
         zz->SetJZBZ(CString(L"300*600"));
         zz->SetMirror(1);
         zz->setColorIndex(2);
         zz->InitTextPosition(200);
         return zz;
       }},
  };
}

TEST_F(Beams, FilingKeepsEveryFieldOfEveryClass) {
  AcDbObjectId opening = add(new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  for (const auto& [name, make] : filled()) {
    SCOPED_TRACE(name);
    std::unique_ptr<AcDbEntity> src(make(opening));
    nlohmann::json fields = fileOut(*src, &db);
    std::unique_ptr<AcRxObject> made(src->isA()->create());
    auto* back = AcDbEntity::cast(made.get());
    ASSERT_NE(back, nullptr);
    AcDbDwgFiler r(AcDbDwgFiler::Mode::Read, &db, fields);
    ASSERT_EQ(back->dwgInFields(&r), Acad::eOk) << r.error();
    EXPECT_EQ(fileOut(*back, &db), fields);
    // Filing a default entity gives different fields: every field above was set.
    std::unique_ptr<AcRxObject> blank(src->isA()->create());
    nlohmann::json defaults = fileOut(*AcDbEntity::cast(blank.get()), &db);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      if (it.key() != "layer" && it.key() != "visible") {
        EXPECT_NE(defaults[it.key()], it.value()) << it.key();
      }
    }
    std::unique_ptr<AcRxObject> copy(src->clone());
    EXPECT_EQ(fileOut(*AcDbEntity::cast(copy.get()), &db), fields);
  }
}

TEST_F(Beams, SaveAndLoadKeepTheBeamsAndTheirOpening) {
  AcDbObjectId opening = add(new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  std::vector<std::pair<AcDbHandle, nlohmann::json>> saved;
  for (const auto& [name, make] : filled()) {
    AcDbObjectId id = add(make(opening));
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    saved.emplace_back(id.handle(), fileOut(*obj, &db));
    obj->close();
  }
  const std::string path = ::testing::TempDir() + "beams_" + std::to_string(::getpid()) + ".json";
  std::string error;
  ASSERT_TRUE(saveDrawing(db, path, error)) << error;
  AcDbDatabase loaded;
  ASSERT_TRUE(loadDrawing(path, loaded, error)) << error;
  for (const auto& [handle, fields] : saved) {
    AcDbObjectId id;
    ASSERT_EQ(loaded.getAcDbObjectId(id, false, handle), Acad::eOk);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(fileOut(*obj, &loaded), fields);
    if (auto* g = CKxAcGuoLiang::cast(obj)) {
      EXPECT_EQ(g->GetDWHHdlId().handle(), opening.handle());
    }
    obj->close();
  }
}

TEST_F(Beams, ReadingABadRecordNamesTheField) {
  std::unique_ptr<AcDbEntity> src(filled()[0].second(AcDbObjectId::kNull));
  struct Bad {
    const char* key;
    nlohmann::json value;
  };
  for (const Bad& bad : {Bad{"xt", nlohmann::json::array({1, 2})}, Bad{"xtEnds", 7},
                         Bad{"jyRecords", nlohmann::json::array({{{"zhu", "xyz"}}})}, Bad{"bgVectorDing", {0, 0, 0}},
                         Bad{"jdZones", nlohmann::json::array({{{"hdl", "3F"}, {"markPt", {0, 0}}}})},
                         Bad{"height", "tall"}}) {
    SCOPED_TRACE(bad.key);
    nlohmann::json fields = fileOut(*src, &db);
    fields[bad.key] = bad.value;
    CKxAcLiang back;
    AcDbDwgFiler r(AcDbDwgFiler::Mode::Read, &db, fields);
    EXPECT_NE(back.dwgInFields(&r), Acad::eOk);
    EXPECT_NE(r.error().find(bad.key), std::string::npos) << r.error();
  }
}

TEST_F(Beams, FiltersSelectTheirKinds) {
  std::vector<std::unique_ptr<AcDbEntity>> ents;
  for (const Kind& k : kinds()) ents.emplace_back(k.make(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0));
  ents.emplace_back(new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  ents.emplace_back(new CKxAcLiangZZ());
  // The ordinary-beam filter that callers build from the type names.
  resbuf* ordinary = acutBuildList(-4, L"<AND", RTDXF0, L"KXACLIANG", -4, L"<NOT", RTDXF0, L"KXACQUANLIANG", -4, L"NOT>", -4,
                                   L"<NOT", RTDXF0, L"KXACGUOLIANG", -4, L"NOT>", -4, L"AND>", RTNONE);
  resbuf* dbLiang = acutBuildList(RTDXF0, L"KXDBLIANG", RTNONE);
  resbuf* all = nullptr;
  resbuf* own[5] = {};
  ASSERT_EQ(CKxAcLiang::GetFilterForLiang(all), 1);
  ASSERT_EQ(CKxAcLiang::GetFilterForLiang(own[0]), 1);
  ASSERT_EQ(CKxAcQuanLiang::GetFilterForQuanLiang(own[1]), 1);
  ASSERT_EQ(CKxAcGuoLiang::GetFilterForGuoLiang(own[2]), 1);
  ASSERT_EQ(CKxAcLianLiang::GetFilterForLianLiang(own[3]), 1);
  ASSERT_EQ(CKxAcAnLiang::GetFilterForAnLiang(own[4]), 1);
  // Rows: plain, ring, lintel, coupling, concealed, wall, span entity.
  const bool ordinaryHits[] = {true, false, false, true, true, false, false};
  for (size_t i = 0; i < ents.size(); ++i) {
    SCOPED_TRACE(i);
    const bool isBeam = i < 5;
    EXPECT_EQ(aced::matchesFilter(ents[i].get(), all), isBeam);
    EXPECT_EQ(aced::matchesFilter(ents[i].get(), dbLiang), isBeam);
    EXPECT_EQ(aced::matchesFilter(ents[i].get(), ordinary), ordinaryHits[i]);
    for (size_t k = 1; k < 5; ++k) EXPECT_EQ(aced::matchesFilter(ents[i].get(), own[k]), i == k);
  }
  for (resbuf* rb : {ordinary, dbLiang, all, own[0], own[1], own[2], own[3], own[4]}) acutRelRb(rb);
}

TEST_F(Beams, DrawingUsesTheKindsStyleAndPlacesTheTextBeside) {
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    std::unique_ptr<CKxAcLiang> b(k.make(AcGePoint3d(0, 0, 0), AcGePoint3d(0, -4000, 0), 0));
    b->setWidth(300);
    b->SetName(L"L1");
    testkit::DrawRecorder none;
    b->worldDraw(&none);
    EXPECT_TRUE(none.styles("text").empty());  // no text until it has a position
    b->InitTextPosition(100);
    // Left of a beam running down is +x: beyond the left face by the distance.
    EXPECT_NEAR(b->GetTextPos().x, 250, kTol);
    EXPECT_NEAR(b->GetTextPos().y, -2000, kTol);
    testkit::DrawRecorder rec;
    b->worldDraw(&rec);
    EXPECT_EQ(rec.styles("polygon"), std::vector<std::string>({k.style}));
    ASSERT_EQ(rec.styles("text").size(), 1u);
    // Upright along the beam.
    EXPECT_NEAR(rec.rotations("text")[0], 3.14159265358979323846 / 2, kTol);
  }
}

TEST_F(Beams, TheTextFollowsTheBeam) {
  CKxAcLiang b(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0));
  b.setWidth(200);
  b.InitTextPosition(100);
  EXPECT_NEAR(b.GetTextPos().y, 200, kTol);
  b.SetBorder(CGeBorder(AcGePoint3d(0, 1000, 0), AcGePoint3d(6000, 1000, 0)));
  b.InitOtherValue();
  EXPECT_TRUE(b.GetTextPos().isEqualTo(AcGePoint3d(3000, 1200, 0)));
  b.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 500, 0)));
  EXPECT_TRUE(b.GetTextPos().isEqualTo(AcGePoint3d(3000, 1700, 0)));
  // An unset position stays unset.
  CKxAcLiang unset(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0));
  unset.InitOtherValue();
  EXPECT_EQ(unset.GetTextPos(), AcGePoint3d::kOrigin);
}

}  // namespace
