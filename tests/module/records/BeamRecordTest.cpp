// The calculation record of a beam: invariants over the beam kinds (path length, section area,
// elevation bounds, the arch's rise, bearing lengths, the floor), the refusals, cantilevers,
// and the records through the kernel's manager.
#include <algorithm>
#include <cmath>
#include <functional>

#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxCadBase/GeBorder.h"
#include "KxLogicKernel/DataTransportManager.h"
#include "RecordsFixture.h"
#include "shell/KXLiangEnt.h"

namespace records_test {
namespace {

constexpr double kTol = 1e-6;
constexpr double kLen = 6000;

struct KindCase {
  const char* name;
  std::function<AcDbObjectId(RecordsTest&)> make;
  int floor;
  double pathLength;        // 3D length of the body path
  double sectionArea;       // width x height
  double low, high;         // elevation bounds
  double startZ, endZ;      // z of startpoint and endpoint
  double topOfPath;         // highest z along the path
  double gzStart, gzEnd;
  int outFloor;
};

double arcLength(double chord, double bulge) { return CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(chord, 0, 0), bulge).GetLength(); }

// The circle through the ends of a level chord with its top rise above them.
double archLength(double chord, double rise) {
  const double r = (chord * chord / 4 + rise * rise) / (2 * rise);
  return r * 2 * std::asin(chord / 2 / r);
}

AcDbObjectId arched(RecordsTest& t, double start, double end, double rise) {
  AcDbObjectId id = t.addBeamAt(beam(101));
  CKXLiangEnt rec;
  rec.GetFromLiang(id);
  rec.m_bFollowCom = 0;
  rec.m_dStartBG = start;
  rec.m_dEndBG = end;
  rec.m_dGongGao = rise;
  rec.SetToLiang(id);
  t.editBeam(id, [](CKxAcLiang& b) { b.SetLiangType(b.GetLiangType() | CKxAcLiang::LT_GLIANG); });
  return id;
}

}  // namespace

AcDbObjectId RecordsTest::addBeamAt(int comId) { return addBeam(comId, AcGePoint3d(0, 0, 0), AcGePoint3d(kLen, 0, 0)); }

TEST_F(RecordsTest, RecordInvariantsOverBeamKinds) {
  const KindCase cases[] = {
      // KL1 300 x 600, its top at the floor's 0: the body hangs below the floor.
      {"straight", [](RecordsTest& t) { return t.addBeamAt(beam(101)); }, 1, kLen, 300 * 600, -600, 0, 0, 0, 0, 0, 0, 1},
      {"arc in plan",
       [](RecordsTest& t) { return t.addBeam(beam(101), AcGePoint3d(0, 0, 0), AcGePoint3d(kLen, 0, 0), 0.4); },
       1, arcLength(kLen, 0.4), 300 * 600, -600, 0, 0, 0, 0, 0, 0, 1},
      {"sloped",
       [](RecordsTest& t) {
         AcDbObjectId id = t.addBeamAt(beam(101));
         double s = 0, e = 300;
         CCompLogicLiang::Instance()->SetBG(id, s, e);
         return id;
       },
       1, std::hypot(kLen, 300), 300 * 600, -600, 300, 0, 300, 300, 0, 0, 1},
      {"arched, level ends", [](RecordsTest& t) { return arched(t, 2000, 2000, 500); }, 1, archLength(kLen, 500), 300 * 600, 1400, 2500,
       2000, 2000, 2500, 0, 0, 0},
      {"arched, rising", [](RecordsTest& t) { return arched(t, 1000, 1300, 800); }, 1, -1, 300 * 600, 400, 1800, 1000, 1300, 1800, 0, 0, 0},
      {"arched, falling", [](RecordsTest& t) { return arched(t, 1300, 1000, 800); }, 1, -1, 300 * 600, 400, 2100, 1300, 1000, 2100, 0, 0,
       0},
      // No rise, no arch: the beam is built as it lies.
      {"arched, no rise", [](RecordsTest& t) { return arched(t, 2000, 2000, 0); }, 1, kLen, 300 * 600, 1400, 2000, 2000, 2000, 2000, 0, 0, 0},
      // JCL1 400 x 800, bottom-referenced: the path runs along its bottom at 0.
      {"foundation", [](RecordsTest& t) { return t.addBeamAt(beam(104)); }, 1, kLen, 400 * 800, 0, 800, 0, 0, 0, 0, 0, 0},
      // 108 is drawn as a plain beam and gets its record like 101.
      {"type 108", [](RecordsTest& t) { return t.addBeamAt(beam(108)); }, 1, kLen, 200 * 400, -400, 0, 0, 0, 0, 0, 0, 1},
      {"lintel over a door, own bearing lengths",
       [](RecordsTest& t) {
         AcDbObjectId door = t.addOpening(AcGePoint3d(0, 0, 0), AcGePoint3d(kLen, 0, 0), ids::kDoor);
         AcDbObjectId id;
         EXPECT_TRUE(CreateLiangEntOnOpening(door, beam(106), AcGePoint3d(0, 0, 0), AcGePoint3d(kLen, 0, 0), 0, id));
         TKxAcDbOpenAcTion<CKxAcGuoLiang> gl(id, AcDb::kForWrite, __FILE__, __LINE__);
         gl->SetGZType(CKxAcGuoLiang::GZ_START | CKxAcGuoLiang::GZ_END);
         gl->SetGZ_Start(100);
         gl->SetGZ_End(200);
         return id;
       },
       1, kLen, 240 * 180, 0, 180, 0, 0, 0, 100, 200, 0},
      {"lintel over a window, default bearing lengths",
       [](RecordsTest& t) {
         AcDbObjectId window = t.addOpening(AcGePoint3d(0, 0, 0), AcGePoint3d(kLen, 0, 0), ids::kWindow);
         AcDbObjectId id;
         EXPECT_TRUE(CreateLiangEntOnOpening(window, beam(106), AcGePoint3d(0, 0, 0), AcGePoint3d(kLen, 0, 0), 0, id));
         TKxAcDbOpenAcTion<CKxAcGuoLiang> gl(id, AcDb::kForWrite, __FILE__, __LINE__);
         gl->SetGZ_Default(250);
         return id;
       },
       1, kLen, 240 * 180, 0, 180, 0, 0, 0, 250, 250, 0},
      // The bearing lengths go into the record as a lintel's do; the body is not lengthened too.
      {"ring beam serving as lintel",
       [](RecordsTest& t) {
         CProjectData::Component c = *CProjectData::Instance().component(beam(105));
         c.plainAttributes[L"gzcd"] = L"120";
         CProjectData::Instance().addComponent(c);
         AcDbObjectId id = t.addBeamAt(beam(105));
         TKxAcDbOpenAcTion<CKxAcQuanLiang> ql(id, AcDb::kForWrite, __FILE__, __LINE__);
         ql->SetAsGL(1);
         return id;
       },
       1, kLen, 240 * 240, -240, 0, 0, 0, 0, 120, 120, 1},
      // Seen from floor 2 (base 3000) the beam of floor 1 lies 3000 lower and outside.
      {"beam of another floor", [](RecordsTest& t) { return t.addBeamAt(beam(101)); }, 2, kLen, 300 * 600, -3600, -3000, -3000, -3000,
       -3000, 0, 0, 1},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = c.make(*this);
    std::string why;
    std::unique_ptr<CLiangParm> rec = record(id, c.floor, &why);
    ASSERT_TRUE(rec) << why;
    ASSERT_TRUE(rec->path && rec->JMPath);
    if (c.pathLength > 0) {
      EXPECT_NEAR(pathLength(rec->path), c.pathLength, 1e-3);
    }
    EXPECT_NEAR(area(rec->JMPath), c.sectionArea, 1e-3);
    EXPECT_NEAR(rec->GetBGLowMost(), c.low, kTol);
    EXPECT_NEAR(rec->GetBGHighMost(), c.high, kTol);
    EXPECT_NEAR(rec->startpoint.z, c.startZ, kTol);
    EXPECT_NEAR(rec->endpoint.z, c.endZ, kTol);
    EXPECT_NEAR(rec->GL_StartGZ, c.gzStart, kTol);
    EXPECT_NEAR(rec->GL_EndGZ, c.gzEnd, kTol);
    EXPECT_EQ(rec->IsOutFloor, c.outFloor);
    // The path runs from startpoint to endpoint, its top where the case says, and it leaves the
    // start along the section direction.
    AcGePoint3d first, last;
    double end = 0;
    rec->path->getEndParam(end);
    rec->path->getPointAtParam(0, first);
    rec->path->getPointAtParam(end, last);
    EXPECT_LT(first.distanceTo(rec->startpoint), 1e-6);
    EXPECT_LT(last.distanceTo(rec->endpoint), 1e-6);
    double top = -1e300;
    for (int i = 0; i <= 1000; ++i) {
      AcGePoint3d p;
      rec->path->getPointAtParam(end * i / 1000, p);
      top = std::max(top, p.z);
    }
    EXPECT_NEAR(top, c.topOfPath, 1.0);
    EXPECT_LE(top, rec->GetBGHighMost() + 1.0);
    AcGePoint3d next;
    rec->path->getPointAtParam(end * 1e-5, next);
    EXPECT_LT(((next - first).normal() - rec->JMDir.normal()).length(), 1e-3);
    AcGePoint3d before;
    rec->path->getPointAtParam(end * (1 - 1e-5), before);
    EXPECT_LT(((last - before).normal() - rec->JMDirEnd.normal()).length(), 1e-3);
  }
}

TEST_F(RecordsTest, RefusalsAndTheirTexts) {
  struct Case {
    const char* name;
    std::function<AcDbObjectId(RecordsTest&)> make;
    const char* text;
  };
  const Case cases[] = {
      {"zero length",
       [](RecordsTest& t) {
         auto* b = new CKxAcLiang(AcGePoint3d(100, 100, 0), AcGePoint3d(100, 100, 0));
         b->SetComId(beam(101));
         b->setWidth(300);
         b->SetHeight(600);
         return t.append(b);
       },
       "物体长度为0"},
      {"zero width",
       [](RecordsTest& t) {
         AcDbObjectId id = t.addBeamAt(beam(101));
         t.editBeam(id, [](CKxAcLiang& b) { b.setWidth(0); });
         return id;
       },
       "物体宽度为0"},
      {"lintel away from any opening",
       [](RecordsTest& t) { return t.addBeamAt(beam(106)); }, "找不到对应的门窗洞"},
      // The project now calls the component a lintel, the drawing holds a plain beam.
      {"plain beam of a lintel component",
       [](RecordsTest& t) {
         AcDbObjectId id = t.addBeamAt(beam(102));
         CProjectData::Component c = *CProjectData::Instance().component(beam(102));
         c.type = 106;
         CProjectData::Instance().addComponent(c);
         return id;
       },
       "强制转化过梁类型失败!"},
      {"lintel over an opening", [](RecordsTest& t) {
         AcDbObjectId door = t.addOpening(AcGePoint3d(0, 0, 0), AcGePoint3d(kLen, 0, 0), ids::kDoor);
         AcDbObjectId id;
         EXPECT_TRUE(CreateLiangEntOnOpening(door, beam(106), AcGePoint3d(0, 0, 0), AcGePoint3d(kLen, 0, 0), 0, id));
         return id;
       }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(refusal(c.make(*this)), c.text);
  }
  // Ids that are no beam, or no object, give no record and no refusal.
  EXPECT_EQ(prop_.CreateLiangParm(1, AcDbObjectId::kNull), nullptr);
  EXPECT_EQ(prop_.CreateLiangParm(1, addColumn(AcGePoint3d(0, 0, 0))), nullptr);
}

TEST_F(RecordsTest, OwnFloorBoundsAndCantileverEnds) {
  // Tops given: a bottom 0.001 below the floor is outside, a top at the floor height is inside.
  for (auto [top, out] : {std::pair{599.999, 1}, {3000.0, 0}}) {
    AcDbObjectId id = addBeamAt(beam(101));
    CCompLogicLiang::Instance()->SetBG(id, top, top);
    EXPECT_EQ(record(id)->IsOutFloor, out) << top;
  }
  struct Case {
    double startHeight;
    int xtfs;
    AcGePoint3d point;
  };
  // KL1 is 600 high; the cantilever is 1500 long, its top at the beam's top 0.
  for (const Case& c : {Case{600, 1, AcGePoint3d(1500, 0, 0)}, Case{300, 1, AcGePoint3d(1500, 0, 0)}, Case{0, 0, AcGePoint3d(0, 0, 0)},
                        Case{600.5, 0, AcGePoint3d(0, 0, 0)}}) {
    SCOPED_TRACE(c.startHeight);
    AcDbObjectId id = addBeamAt(beam(101));
    editBeam(id, [&](CKxAcLiang& b) { b.SetXTinfo(1, c.startHeight, 1500, 0, 0); });
    std::unique_ptr<CLiangParm> rec = record(id);
    EXPECT_EQ(rec->XTFS, c.xtfs);
    EXPECT_LT(rec->LeftXTpoint.distanceTo(c.point), kTol);
    EXPECT_EQ(rec->LeftXTheight, c.startHeight);
  }
  // The end cantilever is measured back from the end, on a sloped beam at its elevation there.
  AcDbObjectId id = addBeamAt(beam(101));
  double s = 0, e = 600;
  CCompLogicLiang::Instance()->SetBG(id, s, e);
  editBeam(id, [](CKxAcLiang& b) { b.SetXTinfo(2, 0, 0, 400, 1500); });
  std::unique_ptr<CLiangParm> rec = record(id);
  EXPECT_EQ(rec->XTFS, 2);
  EXPECT_LT(rec->RightXTpoint.distanceTo(AcGePoint3d(4500, 0, 450)), kTol);
}

TEST_F(RecordsTest, ManagerServesEveryDrawnBeamTypeThroughTheRegisteredTransport) {
  RegisterTransportLiangProp();
  CDataTransportManager* m = CDataTransportManager::Instance();
  for (int type : {101, 102, 104, 105, 106, 107, 108, 111, 112, 113, 114}) EXPECT_NE(m->GetTreeProp(type), nullptr) << type;
  EXPECT_EQ(m->GetTreeProp(103), nullptr);
  AcDbObjectId id = addBeamAt(beam(108));
  std::unique_ptr<CKxEntParm> rec(m->GetTreeProp(108)->CreateEntParm(1, id));
  EXPECT_NE(dynamic_cast<CLiangParm*>(rec.get()), nullptr);
  m->RemoveAll();
}

}  // namespace records_test

namespace records_test {

// A section of its own outline (an L: a 600 wide slab part, its 200 wide stem on the right):
// the bottom ends come from the outline's lowest vertices, and a mirrored beam has the outline
// mirrored across its own vertical plane.
TEST_F(RecordsTest, ShapedSectionBottomEndsAndMirroring) {
  CProjectData::Component c = *CProjectData::Instance().component(beam(102));
  c.attributes[L"Vector_ParmType"].erase(L"Length");
  c.attributes[L"Vector_ParmType"][L"Width"] = L"600";
  c.plainAttributes[L"Width"] = L"600";
  c.attributes[L"Vector_ParmType"][L"SectionOutline"] = L"-300,0;300,0;300,-500;100,-500;100,-100;-300,-100";
  CProjectData::Instance().addComponent(c);
  for (int mirror : {0, 1}) {
    SCOPED_TRACE(mirror);
    const AcDbObjectId id = addBeamAt(beam(102));
    editBeam(id, [&](CKxAcLiang& b) {
      b.setWidth(600);
      b.SetLeftWidth(300);
      b.SetMirror(mirror);
    });
    std::unique_ptr<CLiangParm> rec = record(id);
    ASSERT_TRUE(rec);
    EXPECT_NEAR(area(rec->JMPath), 600 * 100 + 200 * 400, 1e-6);
    // Looking along the beam (+x) its right is -y; mirrored, the stem is on the left.
    const double near = mirror ? 300 : -100, far = mirror ? 100 : -300;
    EXPECT_LT(rec->m_ptLeftBottom.distanceTo(AcGePoint3d(0, near, 0)), 1e-6);
    EXPECT_LT(rec->m_ptRightBottom.distanceTo(AcGePoint3d(0, far, 0)), 1e-6);
  }
  // A section ending in one lowest vertex has no bottom to span: the edge points stand for it.
  c.attributes[L"Vector_ParmType"][L"SectionOutline"] = L"-300,0;300,0;0,-500";
  CProjectData::Instance().addComponent(c);
  const AcDbObjectId id = addBeamAt(beam(102));
  editBeam(id, [](CKxAcLiang& b) { b.setWidth(600); });
  std::unique_ptr<CLiangParm> rec = record(id);
  EXPECT_LT(rec->m_ptLeftBottom.distanceTo(rec->JMLeftPoint), 1e-9);
  EXPECT_LT(rec->m_ptRightBottom.distanceTo(rec->JMRightPoint), 1e-9);
}

}  // namespace records_test

#include "KxAcEntBase/KxAcLiangKua.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxLogicKernel/ComAct.h"
#include "KxWuboProjectArx/GroupFun.h"

namespace records_test {

// Three beams of one span group from 0 to 15000 whose span entity has cantilevers at both ends:
// the first beam is the start cantilever, the last the end one; with a second span entity in
// the group nothing is told.
TEST_F(RecordsTest, SpanCantileverFlagsFromTheGroupsSpanEntity) {
  for (int spans : {1, 2}) {
    SCOPED_TRACE(spans);
    AcArray<AcDbObjectId> members;
    members.append(addBeam(beam(101), AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
    members.append(addBeam(beam(101), AcGePoint3d(6000, 0, 0), AcGePoint3d(12000, 0, 0)));
    members.append(addBeam(beam(101), AcGePoint3d(12000, 0, 0), AcGePoint3d(15000, 0, 0)));
    for (int i = 0; i < spans; ++i) {
      auto* zz = new CKxAcLiangZZ();
      zz->SetComId(beam(101));
      zz->AddKua(CKxAcLiangKua(AcGePoint3d(0, 0, 0), AcGePoint3d(12000, 0, 0)));
      zz->AddKua(CKxAcLiangKua(AcGePoint3d(12000, 0, 0), AcGePoint3d(15000, 0, 0)));
      zz->SetXTLX(3);
      members.append(append(zz));
    }
    AcDbObjectId group;
    ASSERT_TRUE(GroupFun::createGroup(&db_, members, (L"WUBO_LIANG_T" + std::to_wstring(spans)).c_str(), group));
    const int expected[3][2] = {{spans == 1, 0}, {0, 0}, {0, spans == 1}};
    for (int i = 0; i < 3; ++i) {
      std::unique_ptr<CLiangParm> rec = record(members[i]);
      EXPECT_EQ(rec->m_bStartXTOfKua, expected[i][0]) << i;
      EXPECT_EQ(rec->m_bEndXTOfKua, expected[i][1]) << i;
    }
  }
}

// Curve kinds: an arc beam on an inclined slab is a piece of an ellipse, an arc beam with
// sloped elevations a sloped arc; the path lies in the slab's plane, or runs from end to end.
TEST_F(RecordsTest, CurveKindsOfArcBeams) {
  const AcDbObjectId onSlab = addBeam(beam(101), AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.3);
  const AcGeVector3d slab = AcGeVector3d(0, 0.1, 1).normal();
  ComAct::SetLiangToEclipse(onSlab, slab);
  std::unique_ptr<CLiangParm> onSlabRec = record(onSlab);
  EXPECT_EQ(onSlabRec->m_nCurveKind, CLiangParm::kEllipse);
  EXPECT_LT((onSlabRec->m_vctTop - slab).length(), 1e-9);
  EXPECT_LT((onSlabRec->path->normal() - slab).length(), 1e-9);

  for (double bulge : {0.3, -0.3}) {
    SCOPED_TRACE(bulge);
    const AcDbObjectId sloped = addBeam(beam(101), AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), bulge);
    double s = 0, e = 600;
    CCompLogicLiang::Instance()->SetBG(sloped, s, e);
    std::unique_ptr<CLiangParm> rec = record(sloped);
    EXPECT_EQ(rec->m_nCurveKind, CLiangParm::kSlopedArc);
    AcGePoint3d first, last;
    double end = 0;
    rec->path->getEndParam(end);
    rec->path->getPointAtParam(0, first);
    rec->path->getPointAtParam(end, last);
    EXPECT_LT(first.distanceTo(AcGePoint3d(0, 0, 0)), 1e-6);
    EXPECT_LT(last.distanceTo(AcGePoint3d(6000, 0, 600)), 1e-6);
    // Through the middle of the plan arc at half the rise, leaving and reaching along JMDir and JMDirEnd.
    AcGePoint3d mid, next, before;
    const AcGePoint3d planMid = CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), bulge).GetPointLCent();
    rec->path->getClosestPointTo(AcGePoint3d(planMid.x, planMid.y, 300), mid);
    EXPECT_LT(mid.distanceTo(AcGePoint3d(planMid.x, planMid.y, 300)), 1e-6);
    rec->path->getPointAtParam(end * 1e-5, next);
    rec->path->getPointAtParam(end * (1 - 1e-5), before);
    EXPECT_LT(((next - first).normal() - rec->JMDir.normal()).length(), 1e-3);
    EXPECT_LT(((last - before).normal() - rec->JMDirEnd.normal()).length(), 1e-3);
  }
  EXPECT_EQ(record(addBeamAt(beam(101)))->m_nCurveKind, CLiangParm::kNone);
}

}  // namespace records_test
