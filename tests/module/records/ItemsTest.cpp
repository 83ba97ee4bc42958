// Haunch and joint-zone items of a beam's record, set on the beams in the fixture as the
// generators would set them, and the record of a haunch entity.
#include <cmath>

#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntData/JD_HighTQD.h"
#include "KxCalParm/JiaYeParm.h"
#include "RecordsFixture.h"
#include "arx/db/Handle.h"
#include "shell/ArrayUtil.h"

namespace records_test {
namespace {

constexpr double kTol = 1e-6;
const double kHalf = std::sqrt(0.5);

bool near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < kTol; }
bool near(const AcGeVector3d& a, const AcGeVector3d& b) { return (a - b).length() < kTol; }

CJD_HighTQD zone(AcDbObjectId support, AcGePoint3d mark, int same, const wchar_t* top, const wchar_t* bottom) {
  CJD_HighTQD z;
  z.SetHdl(support.handle());
  z.SetMarkPt(mark);
  z.SetSameDircWithLiang(same);
  z.SetTopLength(top);
  z.SetBottomLength(bottom);
  return z;
}

}  // namespace

class ItemsTest : public RecordsTest {
 public:
  // A beam from (-3000, 0) to (3000, 0) through a 500 x 500 column at the origin.
  AcDbObjectId beamThroughColumn(int comId, AcDbObjectId& column, AcGeVector3d columnDir = AcGeVector3d(1, 0, 0)) {
    auto* c = new CKxAcPole(AcGePoint3d(0, 0, 0), 500, 500, columnDir);
    c->SetComId(ids::kColumn);
    column = append(c);
    return addBeam(comId, AcGePoint3d(-3000, 0, 0), AcGePoint3d(3000, 0, 0));
  }
  void setZones(AcDbObjectId id, std::initializer_list<CJD_HighTQD> zones) {
    AcArray<CJD_HighTQD*> list;
    for (const CJD_HighTQD& z : zones) list.append(new CJD_HighTQD(z));
    editBeam(id, [&](CKxAcLiang& b) { EXPECT_EQ(b.SetJD_HighTQD(list), Acad::eOk); });
    DeleteAllAndClear(list);
  }
};

TEST_F(ItemsTest, HaunchMarksGiveTheirPointsAndDirections) {
  AcDbObjectId column;
  const AcDbObjectId id = beamThroughColumn(beam(101), column);
  struct Case {
    int mark, side, kind;
    AcGePoint3d point;
    AcGeVector3d along, second;
  };
  // KL1 is 300 wide: its faces lie 150 to either side; the column's faces at x = -250 and 250.
  const AcGeVector3d down(0, 0, -1), left(0, 1, 0), right(0, -1, 0), back(-1, 0, 0), on(1, 0, 0);
  const Case cases[] = {
      {1, 0, 0, AcGePoint3d(-250, 0, 0), back, down}, {2, 0, 0, AcGePoint3d(250, 0, 0), on, down},
      {3, 1, 1, AcGePoint3d(-250, 150, 0), back, left}, {4, 0, 1, AcGePoint3d(250, -150, 0), on, right},
      {5, 0, 1, AcGePoint3d(-250, -150, 0), back, right}, {6, 1, 1, AcGePoint3d(250, 150, 0), on, left},
      // Any other mark is a haunch at the column face at the beam's start.
      {7, 0, 0, AcGePoint3d(-250, 0, 0), back, down},
  };
  CJiaYeCommByZhu at(column.handle(), AcGePoint3d(0, 0, 0));
  for (const Case& c : cases) at.AddJiaYeComm(CJiaYeCommParm(c.mark, c.side, 500 + c.mark, 100 + c.mark, 200 + c.mark));
  // Haunches at a column the drawing no longer has give no items.
  CJiaYeCommByZhu gone(AcDbHandle(0xFFFFF), AcGePoint3d(0, 0, 0));
  gone.AddJiaYeComm(CJiaYeCommParm(1, 0, 500, 100, 200));
  gone.AddJiaYeComm(CJiaYeCommParm(3, 1, 500, 100, 200));
  editBeam(id, [&](CKxAcLiang& b) {
    b.AddJYRecord(at);
    b.AddJYRecord(gone);
  });
  std::unique_ptr<CLiangParm> rec = record(id);
  ASSERT_EQ(rec->m_arrJiaYe.GetSize(), static_cast<INT_PTR>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const JiaYeParmItem* it = rec->m_arrJiaYe[static_cast<INT_PTR>(i)];
    SCOPED_TRACE(c.mark);
    EXPECT_EQ(it->m_nKind, c.kind);
    EXPECT_TRUE(near(it->m_ptJiaYe, c.point));
    EXPECT_TRUE(near(it->m_vctAlong, c.along));
    EXPECT_TRUE(near(it->m_vctSecond, c.second));
    EXPECT_EQ(it->m_dLength, 500 + c.mark);
    EXPECT_EQ(it->m_dWidth, 100 + c.mark);
    EXPECT_EQ(it->m_dHeight, 200 + c.mark);
  }
}

TEST_F(ItemsTest, ColumnDirectionOfAFaceHaunchByBeamKindAndColumn) {
  struct Case {
    const char* name;
    int comId;
    AcGeVector3d columnDir, expected;
  };
  // The foundation beam comes first: what it sets must not carry over to the beams after it.
  const Case cases[] = {
      {"foundation beam", beam(104), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1)},
      {"ground-frame beam", beam(107), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1)},
      {"ordinary beam after them", beam(101), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, -1)},
      {"ring beam", beam(105), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, -1)},
      {"turned column", beam(101), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId column;
    const AcDbObjectId id = beamThroughColumn(c.comId, column, c.columnDir);
    CJiaYeCommByZhu at(column.handle(), AcGePoint3d(0, 0, 0));
    at.AddJiaYeComm(CJiaYeCommParm(1, 0, 500, 100, 200));
    editBeam(id, [&](CKxAcLiang& b) { b.AddJYRecord(at); });
    std::unique_ptr<CLiangParm> rec = record(id);
    ASSERT_EQ(rec->m_arrJiaYe.GetSize(), 1);
    EXPECT_TRUE(near(rec->m_arrJiaYe[0]->m_vctSecond, c.expected));
  }
}

TEST_F(ItemsTest, ZoneLengthsAreExpressionsInTheBeamHeight) {
  struct Case {
    const wchar_t* text;
    double length;
  };
  for (const Case& c : {Case{L"0.5*h", 300}, {L"h", 600}, {L"0.5h", 300}, {L"500", 500}, {L"h+100", 700}, {L"(h-100)/2", 250},
                        {L"", 0}, {L"abc", 0}}) {
    EXPECT_DOUBLE_EQ(CTransportLiangProp::ZoneLength(c.text, 600), c.length) << script::toUtf8(c.text);
  }
}

TEST_F(ItemsTest, ZoneWithTheDialogDefaultsOnALevelBeam) {
  // KL1 600 high, top at 0, from the column's centre: "0.5*h" + "h" = 900 along the beam, the
  // zone starting where the beam does (inside the column), its points on the bottom face.
  AcDbObjectId column = addColumn(AcGePoint3d(0, 0, 0));
  const AcDbObjectId id = addBeamAt(beam(101));
  setZones(id, {zone(column, AcGePoint3d(0, 0, 0), 1, L"0.5*h", L"h")});
  std::unique_ptr<CLiangParm> rec = record(id);
  ASSERT_EQ(rec->m_arrJD_HighTQD.GetSize(), 1);
  const JD_HighTQDParmItem* it = rec->m_arrJD_HighTQD[0];
  EXPECT_NEAR(it->m_border.GetLength(), 900, kTol);
  EXPECT_TRUE(near(it->m_ptStart, AcGePoint3d(0, 0, -600)));
  EXPECT_TRUE(near(it->m_ptEnd, AcGePoint3d(900, 0, -600)));
  EXPECT_TRUE(near(it->m_vctStartDir, AcGeVector3d(1, 0, 0)));
  // The far face slants at atan(h / bottom length) = 45 degrees.
  EXPECT_TRUE(near(it->m_vctEndDir, AcGeVector3d(-kHalf, 0, -kHalf)));
}

TEST_F(ItemsTest, ZonesAtOneSupportMergeInPairs) {
  AcDbObjectId column, other = addColumn(AcGePoint3d(2500, 0, 0));
  const AcDbObjectId id = beamThroughColumn(beam(101), column);
  // Away from the column on either side, then a third zone at it, and one at another column.
  setZones(id, {zone(column, AcGePoint3d(0, 0, 0), 1, L"300", L"600"), zone(column, AcGePoint3d(0, 0, 0), 0, L"300", L"600"),
                zone(column, AcGePoint3d(0, 0, 0), 1, L"300", L"600"), zone(other, AcGePoint3d(2500, 0, 0), 0, L"300", L"600")});
  std::unique_ptr<CLiangParm> rec = record(id);
  ASSERT_EQ(rec->m_arrJD_HighTQD.GetSize(), 3);
  const CGeBorder& merged = rec->m_arrJD_HighTQD[0]->m_border;
  EXPECT_TRUE(near(merged.GetPointBegin(), AcGePoint3d(-900, 0, 0)));
  EXPECT_TRUE(near(merged.GetPointEnd(), AcGePoint3d(900, 0, 0)));
  // Alone, a zone reaches back to its column's far face.
  const CGeBorder& single = rec->m_arrJD_HighTQD[1]->m_border;
  EXPECT_TRUE(near(single.GetPointBegin(), AcGePoint3d(-250, 0, 0)));
  EXPECT_TRUE(near(single.GetPointEnd(), AcGePoint3d(900, 0, 0)));
  const CGeBorder& back = rec->m_arrJD_HighTQD[2]->m_border;
  EXPECT_TRUE(near(back.GetPointBegin(), AcGePoint3d(1600, 0, 0)));
  EXPECT_TRUE(near(back.GetPointEnd(), AcGePoint3d(2750, 0, 0)));
}

TEST_F(ItemsTest, ZonePointsLieOnTheBeamsBottomFace) {
  struct Case {
    const char* name;
    int comId;
    double start, end;  // given elevations, as the component's rule reads them (bottom or top)
    double drop;        // how far below the given line the face lies, plumb
  };
  // A beam given by its tops has its bottom face the height away square to the slope.
  const double slopedDrop = 600 / std::cos(std::atan(600.0 / 6000));
  const Case cases[] = {
      {"level beam given by its tops", beam(101), 300, 300, 600},
      {"sloped beam given by its tops", beam(101), 0, 600, slopedDrop},
      // Bottom-referenced types give their bottoms: the face is where they are, not a height lower.
      {"foundation beam", beam(104), 100, 100, 0},
      {"ground-frame beam, sloped", beam(107), 0, 300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId column = addColumn(AcGePoint3d(0, 0, 0));
    const AcDbObjectId id = addBeamAt(c.comId);
    double s = c.start, e = c.end;
    CCompLogicLiang::Instance()->SetBG(id, s, e);
    setZones(id, {zone(column, AcGePoint3d(0, 0, 0), 1, L"0.5*h", L"h")});
    std::unique_ptr<CLiangParm> rec = record(id);
    ASSERT_EQ(rec->m_arrJD_HighTQD.GetSize(), 1);
    const JD_HighTQDParmItem* it = rec->m_arrJD_HighTQD[0];
    for (const AcGePoint3d& p : {it->m_ptStart, it->m_ptEnd})
      EXPECT_NEAR(p.z, c.start + (c.end - c.start) * p.x / 6000 - c.drop, 1e-6);
  }
}

TEST_F(ItemsTest, HaunchRecordCarriesColumnOutlineHeightAndTop) {
  const AcDbObjectId column = addColumn(AcGePoint3d(0, 0, 0));
  auto* jy = new CKxAcJieYe();
  jy->SetComId(ids::kHaunch);
  jy->SetZhuHdl(column.handle());
  jy->SetHigth(300);
  jy->SetDingBG(-100);
  AcDbPolyline outline;
  for (auto [x, y] : {std::pair{250.0, -150.0}, {650.0, -150.0}, {650.0, 150.0}, {250.0, 150.0}}) outline.addVertexAt(outline.numVerts(), AcGePoint2d(x, y));
  outline.setClosed(true);
  jy->SetJmActual(outline, AcGePoint3d(450, 0, 0));
  const AcDbObjectId id = append(jy);
  std::unique_ptr<CKxEntParm> any(prop_.CreateEntParm(1, id));
  auto* rec = dynamic_cast<CJiaYeParm*>(any.get());
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->m_hZhu, column.handle());
  EXPECT_EQ(rec->m_dHeight, 300);
  EXPECT_EQ(rec->m_dDingBG, -100);
  ASSERT_NE(rec->m_pBound, nullptr);
  EXPECT_NEAR(area(rec->m_pBound), 400 * 300, kTol);
  EXPECT_EQ(prop_.CreateJiaYeParm(1, column), nullptr);
  EXPECT_EQ(prop_.CreateEntParm(1, column), nullptr);
}

}  // namespace records_test
