// The selection of beams and haunches, the display switch of a beam type and the remapping of
// stored wall handles.
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/KxLayer.h"
#include "RecordsFixture.h"
#include "kernel/SelectJiaYe.h"
#include "kernel/SelectLiang.h"
#include "shell/KXLiangEnt.h"
#include "shell/MapA2BArray.h"

namespace records_test {
namespace {

// The haunch carries a component id and nothing else: no column, outline or height is set on it.
AcDbObjectId addHaunch(RecordsTest& t) {
  auto* jy = new CKxAcJieYe();
  jy->SetComId(ids::kHaunch);
  return t.append(jy);
}

}  // namespace

TEST_F(RecordsTest, SelectionsHandOverBeamsAndHaunchesInStep) {
  // The haunch goes into the drawing before the beams, so finding it last in the arrays shows that
  // the order comes from the selection and not from the order of creation.
  const AcDbObjectId haunch = addHaunch(*this);
  const AcDbObjectId a = addBeamAt(beam(101));
  const AcDbObjectId b = addBeamAt(beam(105));
  addColumn(AcGePoint3d(0, 0, 0));
  AcArray<AcDbObjectId> ids;
  AcArray<int> coms;
  // One stale id against two stale component ids: had the call appended, the lengths would be 4
  // and 5 instead of 3 and 3.
  ids.append(AcDbObjectId::kNull);
  coms.append(7);
  coms.append(8);
  CSelectLiang all;
  // The result is 1 although three entities are handed over, so it is a status and not a count.
  EXPECT_EQ(all.CollectAll(ids, coms), 1);
  // Beams first, then haunches; whatever the arrays held is gone, so they stay in step.
  ASSERT_EQ(ids.length(), 3);
  ASSERT_EQ(coms.length(), 3);
  EXPECT_EQ(ids[0], a);
  EXPECT_EQ(ids[1], b);
  EXPECT_EQ(ids[2], haunch);
  EXPECT_EQ(coms[0], beam(101));
  EXPECT_EQ(coms[1], beam(105));
  EXPECT_EQ(coms[2], ids::kHaunch);
  // A beam held open for write by someone is not handed over; the arrays stay in step.
  {
    // The wrapper keeps the beam open until the block ends, so the call has to be made inside it.
    // Beam a then drops out of both arrays and b moves up to index 0.
    TKxAcDbOpenAcTion<CKxAcLiang> busy(a, AcDb::kForWrite, __FILE__, __LINE__);
    all.CollectAll(ids, coms);
  }
  ASSERT_EQ(ids.length(), 2);
  ASSERT_EQ(coms.length(), 2);
  EXPECT_EQ(coms[0], beam(105));

  CSelectJiaYe haunches;
  EXPECT_EQ(haunches.CollectAll(ids, coms), 1);
  ASSERT_EQ(ids.length(), 3);
  ASSERT_EQ(coms.length(), 3);
  EXPECT_EQ(ids[2], haunch);
  EXPECT_EQ(coms[2], ids::kHaunch);
}

TEST_F(RecordsTest, DisplaySwitchOfABeamType) {
  // The switch takes the bare type number (101), while entities carry the component id that
  // beam(101) gives.
  EXPECT_EQ(prop_.SetComTypeDisplay(201, 0), 0);
  AcDbObjectId layer;
  for (const wchar_t* name : {L"梁", L"梁文字", L"梁文字3D", L"梁3D", kLiangZZLayer}) KxLayer::EnsureLayer(&db_, name, 2, layer);
  // Of the two 3D text and beam layers just this one is hidden, so the first switch below hides
  // 梁文字 but leaves 梁 shown.
  KxLayer::HideLayer(L"梁文字3D", 1);
  KxLayer::HideLayer(kLiangZZLayer, 1);
  const AcDbObjectId id = addBeamAt(beam(101));
  auto* zz = new CKxAcLiangZZ();
  zz->SetComId(beam(101));
  zz->setLayer(kLiangZZLayer);
  const AcDbObjectId span = append(zz);

  // Hidden (no display flag 0x02-0x20): a layer whose 3D companion is shown stays shown.
  CProjectData::LayerInfo info{L"梁", 2, 0x01, L"梁|梁文字|LIANGZZ", 0, 0};
  CProjectData::Instance().setLayerInfo(101, info);
  EXPECT_EQ(prop_.SetComTypeDisplay(101, 0), 1);
  EXPECT_EQ(KxLayer::IsLayerHide(L"梁"), 0);
  EXPECT_EQ(KxLayer::IsLayerHide(L"梁文字"), 1);
  // This layer was hidden beforehand and is shown after the call, even though the type is hidden:
  // the span disappears through its own visibility instead.
  EXPECT_EQ(KxLayer::IsLayerHide(kLiangZZLayer), 0);
  {
    TKxAcDbOpenAcTion<CKxAcLiangZZ> s(span, AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_EQ(s->visibility(), AcDb::kInvisible);
    TKxAcDbOpenAcTion<CKxAcLiang> b(id, AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_EQ(b->GetShowInfo(), 0x01);
  }
  // With its 3D companion hidden as well, nothing holds 梁 open any more, and a repeated call with
  // the same flags now hides it.
  KxLayer::HideLayer(L"梁3D", 1);
  EXPECT_EQ(prop_.SetComTypeDisplay(101, 0), 1);
  EXPECT_EQ(KxLayer::IsLayerHide(L"梁"), 1);

  // Shown again; flag 4 brings flag 1 with it.
  info.flags = 0x04;
  CProjectData::Instance().setLayerInfo(101, info);
  EXPECT_EQ(prop_.SetComTypeDisplay(101, 0), 1);
  // Both 3D companions were still hidden when the call was made, so the display flag alone is
  // enough to bring these layers back.
  EXPECT_EQ(KxLayer::IsLayerHide(L"梁"), 0);
  EXPECT_EQ(KxLayer::IsLayerHide(L"梁文字"), 0);
  {
    TKxAcDbOpenAcTion<CKxAcLiangZZ> s(span, AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_EQ(s->visibility(), AcDb::kVisible);
    TKxAcDbOpenAcTion<CKxAcLiang> b(id, AcDb::kForRead, __FILE__, __LINE__);
    // 0x04 | 0x01 = 0x05.
    EXPECT_EQ(b->GetShowInfo(), 0x05);
  }
}

TEST_F(RecordsTest, UpgradeRemapsTheWallsOfRingBeamsLintelsAndConcealedBeams) {
  const AcDbHandle oldWall(L"A1"), newWall(L"B2"), unknown(L"C3");
  auto withWall = [&](AcDbObjectId id, AcDbHandle wall) {
    CKXLiangEnt rec;
    rec.m_hQiang = wall;
    rec.WriteXData(id);
  };
  // Reads the handle back from the entity's extended data, so the checks below see what was really
  // stored.
  auto wallOf = [](AcDbObjectId id) {
    CKXLiangEnt rec;
    rec.ReadXData(id);
    return rec.m_hQiang;
  };
  const AcDbObjectId ring = addBeamAt(beam(105)), lintel = addBeamAt(beam(106)), concealed = addBeamAt(beam(112));
  const AcDbObjectId kept = addBeamAt(beam(105)), plain = addBeamAt(beam(101));
  // The plain beam gets the same mapped handle as the other three, so its keeping it shows that
  // the beam's type decides.
  for (AcDbObjectId id : {ring, lintel, concealed, plain}) withWall(id, oldWall);
  // A ring beam is of a remapped type, but this handle has no entry in the map and must survive as
  // it is, not become null.
  withWall(kept, unknown);
  CMapA2BArray<AcDbHandle, AcDbHandle> map;
  map.Add(oldWall, newWall);
  EXPECT_EQ(prop_.UpgradeAttachWall(&db_, map), 1);
  for (AcDbObjectId id : {ring, lintel, concealed}) EXPECT_EQ(wallOf(id), newWall);
  EXPECT_EQ(wallOf(kept), unknown);
  EXPECT_EQ(wallOf(plain), oldWall);
}

}  // namespace records_test
