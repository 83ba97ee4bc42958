// The stored beam record: capture and restore across the elevation modes and rules, the
// "LIANGAPP" extension data in its old, new and malformed layouts, the lintel's opening link,
// and the legacy Xrecords of older drawings.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include <string>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Line.h"
#include "arx/db/RegAppTable.h"
#include "arx/db/Resbuf.h"
#include "arx/db/Xrecord.h"
#include "arx/ed/AdsTypes.h"
#include "script/Transcript.h"
#include "shell/KXLiangEnt.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;

class StoredRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CProjectData::Instance().clear();
  }

  AcDbObjectId append(AcDbEntity* ent) {
    return testkit::appendToModelSpace(db_, ent);
  }
  template <class T = CKxAcLiang>
  AcDbObjectId addBeam(int comId) {
    auto* b = new T(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    EXPECT_TRUE(b->SetComId(comId));
    b->SetHeight(500);
    return append(b);
  }
  AcDbObjectId addOpening() {
    auto* d = new CKxAcDwhEnt(AcGePoint3d(1000, 0, 0), AcGePoint3d(1900, 0, 0), 240);
    d->SetComId(testkit::ids::kDoor);
    return append(d);
  }
  // Edits the beam while it is open for write.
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
  // Replaces the entity's "LIANGAPP" data by the chain (which starts with its 1001 item).
  void setXData(AcDbObjectId id, resbuf* chain) {
    ASSERT_EQ(acdbRegApp(&db_, L"LIANGAPP"), Acad::eOk);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(obj->setXData(chain), Acad::eOk);
    obj->close();
    acutRelRb(chain);
  }
  resbuf* xData(AcDbObjectId id) {
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    resbuf* rb = obj->xData(L"LIANGAPP");
    obj->close();
    return rb;
  }
  // Puts an Xrecord with the chain under the key of the entity's extension dictionary.
  void setLegacy(AcDbObjectId id, const wchar_t* key, resbuf* chain) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->createExtensionDictionary();
    AcDbObjectId dictId = obj->extensionDictionary();
    obj->close();
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbXrecord();
    if (chain) rec->setFromRbChain(*chain);
    AcDbObjectId recId;
    dict->setAt(key, rec, recId);
    rec->close();
    dict->close();
    acutRelRb(chain);
  }

  AcDbDatabase db_;
};

// Capture reads bit 1 (bottoms) before bit 2 (tops); restore applies the pair under the rule of
// the target's component, whatever the pair was captured as.
TEST_F(StoredRecord, CaptureAndRestoreFollowTheModeAndTheTargetsRule) {
  struct Case {
    const char* name;
    int mode;
    int targetType;
    double captured0, captured1;  // what capture must give
    int restoredMode;
  };
  const Case cases[] = {
      {"bottoms onto a top-ruled beam", 1, 101, 100, 200, 2},
      {"tops onto a bottom-ruled beam", 2, 104, 300, 400, 1},
      {"both bits: bottoms win", 3, 106, 100, 200, 1},
      {"tops onto a top-ruled ring beam", 2, 105, 300, 400, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId src = addBeam(beam(101));
    AcDbObjectId dst = c.targetType == 106   ? addBeam<CKxAcGuoLiang>(beam(106))
                       : c.targetType == 105 ? addBeam<CKxAcQuanLiang>(beam(105))
                                             : addBeam(beam(c.targetType));
    edit(src, [&](CKxAcLiang& b) {
      b.SetBGMode(c.mode);
      b.SetDibg(100, 200);
      b.SetDingbg(300, 400);
      b.SetGongGao(750);
      b.SetXTinfo(3, 400, 1500, 350, 1200);
    });
    CKXLiangEnt rec;
    ASSERT_EQ(rec.GetFromLiang(src), 1);
    EXPECT_EQ(rec.m_bFollowCom, 0);
    EXPECT_DOUBLE_EQ(rec.m_dStartBG, c.captured0);
    EXPECT_DOUBLE_EQ(rec.m_dEndBG, c.captured1);
    EXPECT_DOUBLE_EQ(rec.m_dGongGao, 750);
    EXPECT_EQ(rec.m_nXTType, 3);

    ASSERT_EQ(rec.SetToLiang(dst), 1);
    look(dst, [&](CKxAcLiang& b) {
      EXPECT_EQ(b.GetBGMode(), c.restoredMode);
      const double s = c.restoredMode == 1 ? b.GetStartDibg() : b.GetStartDingbg();
      const double e = c.restoredMode == 1 ? b.GetEndDibg() : b.GetEndDingbg();
      EXPECT_DOUBLE_EQ(s, c.captured0);
      EXPECT_DOUBLE_EQ(e, c.captured1);
      EXPECT_DOUBLE_EQ(b.GetGongGao(), 750);
      short ends = 0;
      double sh, sl, eh, el;
      b.GetXTinfo(ends, sh, sl, eh, el);
      EXPECT_EQ(ends, 3);
      EXPECT_DOUBLE_EQ(sl, 1500);
      EXPECT_DOUBLE_EQ(el, 1200);
    });
  }
}

TEST_F(StoredRecord, AFollowingBeamCapturesNoElevationsAndRestoresModeZero) {
  AcDbObjectId src = addBeam(beam(101));
  AcDbObjectId dst = addBeam(beam(101));
  edit(dst, [](CKxAcLiang& b) {
    b.SetBGMode(2);
    b.SetDingbg(2800, 2600);
    b.GetBGData()->SetEclipse(1);
  });
  CKXLiangEnt rec;
  rec.m_dStartBG = 7;
  rec.m_dEndBG = 8;
  rec.m_bFollowCom = 0;
  ASSERT_EQ(rec.GetFromLiang(src), 1);
  EXPECT_EQ(rec.m_bFollowCom, 1);
  EXPECT_DOUBLE_EQ(rec.m_dStartBG, 7);
  EXPECT_DOUBLE_EQ(rec.m_dEndBG, 8);

  ASSERT_EQ(rec.SetToLiang(dst), 1);
  look(dst, [](CKxAcLiang& b) {
    EXPECT_EQ(b.GetBGMode(), 0);
    EXPECT_EQ(b.GetBGData()->IsEclipse(), 0);
    EXPECT_DOUBLE_EQ(b.GetStartDingbg(), 0);
  });
}

TEST_F(StoredRecord, TheTypeCopyIsCarriedByNothing) {
  AcDbObjectId id = addBeam(beam(101));
  edit(id, [](CKxAcLiang& b) { b.SetLiangType(CKxAcLiang::LT_GLIANG); });
  CKXLiangEnt rec;
  ASSERT_EQ(rec.GetFromLiang(id), 1);
  EXPECT_EQ(rec.m_nLiangType, 0);
  rec.m_nLiangType = CKxAcLiang::LT_XLIANG | CKxAcLiang::LT_LZ;
  ASSERT_EQ(rec.SetToLiang(id), 1);
  look(id, [](CKxAcLiang& b) { EXPECT_EQ(b.GetLiangType(), CKxAcLiang::LT_GLIANG); });
}

TEST_F(StoredRecord, RestoreRefusesWhatIsNoBeam) {
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
  CKXLiangEnt rec;
  EXPECT_EQ(rec.SetToLiang(line), 0);
  EXPECT_EQ(rec.GetFromLiang(line), 0);
  EXPECT_EQ(rec.SetToLiang(AcDbObjectId::kNull), 0);
}

// Without a rule the elevations cannot be placed, but the arch rise and the cantilever data,
// which need no rule, must not be lost with them.
TEST_F(StoredRecord, WithoutARuleOnlyTheElevationsStayBehind) {
  CProjectData::Component c = *CProjectData::Instance().component(beam(101));
  c.id = 90;
  CProjectData::Instance().addComponent(c);  // no elevation rule for 90
  AcDbObjectId id = addBeam(90);
  edit(id, [](CKxAcLiang& b) {
    b.SetBGMode(2);
    b.SetDingbg(2800, 2800);
  });
  CKXLiangEnt rec;
  rec.m_bFollowCom = 0;
  rec.m_dStartBG = 1000;
  rec.m_dEndBG = 900;
  rec.m_dGongGao = 600;
  rec.m_nXTType = 1;
  rec.m_dXTStartLength = 1500;
  EXPECT_EQ(rec.SetToLiang(id), 0);
  look(id, [](CKxAcLiang& b) {
    EXPECT_EQ(b.GetBGMode(), 2);
    EXPECT_DOUBLE_EQ(b.GetStartDingbg(), 2800);
    EXPECT_DOUBLE_EQ(b.GetGongGao(), 600);
    short ends = 0;
    double sh, sl, eh, el;
    b.GetXTinfo(ends, sh, sl, eh, el);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(sl, 1500);
  });
}

TEST_F(StoredRecord, AFreshRecordWritesTheNewLayoutWithNullHandles) {
  AcDbObjectId id = addBeam(beam(101));
  CKXLiangEnt rec;
  ASSERT_EQ(rec.WriteXData(id), 1);
  resbuf* rb = xData(id);
  resbuf* expected = acutBuildList(1001, L"LIANGAPP", 1070, 1, 1005, L"0", 1005, L"0", 0);
  EXPECT_TRUE(acutRbChainsEqual(rb, expected));
  acutRelRb(rb);
  acutRelRb(expected);

  CKXLiangEnt back;
  back.m_hDWH = AcDbHandle(0x55);
  back.m_hQiang = AcDbHandle(0x66);
  EXPECT_EQ(back.ReadXData(id), 1);
  EXPECT_TRUE(back.m_hDWH.isNull());
  EXPECT_TRUE(back.m_hQiang.isNull());

  // The entity-name form reads the same.
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
  back.m_hDWH = AcDbHandle(0x55);
  EXPECT_EQ(back.ReadXData(name), 1);
  EXPECT_TRUE(back.m_hDWH.isNull());
}

// Items are taken by position; an item that holds the wrong kind of value counts as missing.
TEST_F(StoredRecord, ReadingTheLayoutsOldNewAndMalformed) {
  struct Case {
    const char* name;
    resbuf* chain;
    int result;
    unsigned opening, wall;  // expected handles; the presets are 0xAA and 0xBB
  };
  const Case cases[] = {
      {"application name only", acutBuildList(1001, L"LIANGAPP", 0), 0, 0xAA, 0xBB},
      {"old: opening", acutBuildList(1001, L"LIANGAPP", 1005, L"1F", 0), 1, 0x1F, 0xBB},
      {"old: opening and wall", acutBuildList(1001, L"LIANGAPP", 1005, L"1F", 1005, L"2E", 0), 1, 0x1F, 0x2E},
      {"new: any marker value", acutBuildList(1001, L"LIANGAPP", 1070, 7, 1005, L"1F", 1005, L"2E", 0), 1, 0x1F, 0x2E},
      {"new: five items", acutBuildList(1001, L"LIANGAPP", 1070, 1, 1005, L"1F", 1005, L"2E", 1000, L"x", 0), 1, 0x1F, 0x2E},
      {"old: a number where the opening goes", acutBuildList(1001, L"LIANGAPP", 1070, 1, 0), 0, 0xAA, 0xBB},
      {"old: a real where the wall goes", acutBuildList(1001, L"LIANGAPP", 1005, L"1F", 1040, 2.5, 0), 1, 0x1F, 0xBB},
      {"new: a real where the opening goes", acutBuildList(1001, L"LIANGAPP", 1070, 1, 1040, 2.5, 1005, L"2E", 0), 0, 0xAA, 0xBB},
      {"new: a number where the wall goes", acutBuildList(1001, L"LIANGAPP", 1070, 1, 1005, L"1F", 1071, 9, 0), 1, 0x1F, 0xBB},
      {"not hexadecimal reads as null", acutBuildList(1001, L"LIANGAPP", 1005, L"zz", 0), 1, 0, 0xBB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = addBeam(beam(101));
    setXData(id, c.chain);
    CKXLiangEnt rec;
    rec.m_hDWH = AcDbHandle(0xAA);
    rec.m_hQiang = AcDbHandle(0xBB);
    EXPECT_EQ(rec.ReadXData(id), c.result);
    EXPECT_EQ(rec.m_hDWH.value(), c.opening);
    EXPECT_EQ(rec.m_hQiang.value(), c.wall);
  }
  CKXLiangEnt rec;
  EXPECT_EQ(rec.ReadXData(addBeam(beam(101))), 0);  // no data at all
  EXPECT_EQ(rec.ReadXData(AcDbObjectId::kNull), 0);
}

TEST_F(StoredRecord, WritingLinksALintelToItsOpeningOnly) {
  AcDbObjectId opening = addOpening();
  AcDbObjectId lintel = addBeam<CKxAcGuoLiang>(beam(106));
  AcDbObjectId plain = addBeam(beam(101));
  CKXLiangEnt rec;
  rec.m_hDWH = opening.handle();
  ASSERT_EQ(rec.WriteXData(lintel), 1);
  ASSERT_EQ(rec.WriteXData(plain), 1);
  CKxAcGuoLiang* gl = nullptr;
  ASSERT_EQ(acdbOpenObject(gl, lintel, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(gl->GetDWHHdlId(), opening);
  gl->close();
  CKXLiangEnt back;
  ASSERT_EQ(back.ReadXData(plain), 1);
  EXPECT_EQ(back.m_hDWH, opening.handle());

  // A handle that names nothing writes the data and leaves the link alone; so does relinking.
  AcDbObjectId other = addBeam<CKxAcGuoLiang>(beam(106));
  CKXLiangEnt stray;
  stray.m_hDWH = AcDbHandle(0xFFFFF);
  EXPECT_EQ(stray.WriteXData(other), 1);
  stray.RelinkLintelOpening(other);
  ASSERT_EQ(acdbOpenObject(gl, other, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(gl->GetDWHHdlId().isNull());
  gl->close();
  rec.RelinkLintelOpening(other);
  ASSERT_EQ(acdbOpenObject(gl, other, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(gl->GetDWHHdlId(), opening);
  gl->close();
}

TEST_F(StoredRecord, AnEntityThatCannotBeOpenedForWriteTakesNoData) {
  AcDbObjectId id = addBeam(beam(101));
  CKxAcLiang* reader = nullptr;
  ASSERT_EQ(acdbOpenObject(reader, id, AcDb::kForRead), Acad::eOk);
  CKXLiangEnt rec;
  EXPECT_EQ(rec.WriteXData(id), 0);
  EXPECT_EQ(rec.SetToLiang(id), 0);
  EXPECT_EQ(rec.ReleaseExtDict(id), 0);
  reader->close();
  resbuf* rb = xData(id);
  EXPECT_EQ(rb, nullptr);
  acutRelRb(rb);
}

// A record that stands as it would be written is left alone without an opening for write: it
// is written even while another reader holds the entity. Anything else about it (the name's
// case, the layout, the marker, one item more, a lintel linked elsewhere) needs the write,
// which that reader keeps out; once it is gone, the record is written as it should be.
TEST_F(StoredRecord, ARecordThatStandsNeedsNoWrite) {
  AcDbObjectId opening = addOpening(), elsewhere = addOpening();
  const std::wstring h = opening.handle().text();
  struct Case {
    const char* name;
    bool lintel;
    AcDbObjectId linked;  // the lintel's link before the write
    resbuf* present;
    bool stands;
  };
  const Case cases[] = {
      {"as written", false, {}, acutBuildList(1001, L"LIANGAPP", 1070, 1, 1005, h.c_str(), 1005, L"2E", 0), true},
      {"as written, a lintel linked to its opening", true, opening,
       acutBuildList(1001, L"LIANGAPP", 1070, 1, 1005, h.c_str(), 1005, L"2E", 0), true},
      {"the name in another case", false, {}, acutBuildList(1001, L"liangapp", 1070, 1, 1005, h.c_str(), 1005, L"2E", 0), false},
      {"the old layout", false, {}, acutBuildList(1001, L"LIANGAPP", 1005, h.c_str(), 1005, L"2E", 0), false},
      {"another marker", false, {}, acutBuildList(1001, L"LIANGAPP", 1070, 2, 1005, h.c_str(), 1005, L"2E", 0), false},
      {"another wall", false, {}, acutBuildList(1001, L"LIANGAPP", 1070, 1, 1005, h.c_str(), 1005, L"2F", 0), false},
      {"one item more", false, {}, acutBuildList(1001, L"LIANGAPP", 1070, 1, 1005, h.c_str(), 1005, L"2E", 1000, L"x", 0), false},
      {"no data", false, {}, nullptr, false},
      {"a lintel linked elsewhere", true, elsewhere, acutBuildList(1001, L"LIANGAPP", 1070, 1, 1005, h.c_str(), 1005, L"2E", 0), false},
  };
  resbuf* written = acutBuildList(1001, L"LIANGAPP", 1070, 1, 1005, h.c_str(), 1005, L"2E", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = c.lintel ? addBeam<CKxAcGuoLiang>(beam(106)) : addBeam(beam(101));
    if (c.present) setXData(id, c.present);
    if (c.lintel) {
      CKxAcGuoLiang* gl = nullptr;
      ASSERT_EQ(acdbOpenObject(gl, id, AcDb::kForWrite), Acad::eOk);
      gl->SetDWHHdlId(c.linked);
      gl->close();
    }
    CKXLiangEnt rec;
    rec.m_hDWH = opening.handle();
    rec.m_hQiang = AcDbHandle(0x2E);
    AcDbObject* reader = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(reader, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(rec.WriteXData(id), c.stands ? 1 : 0);
    reader->close();
    EXPECT_EQ(rec.WriteXData(id), 1);
    resbuf* rb = xData(id);
    EXPECT_TRUE(acutRbChainsEqual(rb, written));
    acutRelRb(rb);
    if (c.lintel) {
      CKxAcGuoLiang* gl = nullptr;
      ASSERT_EQ(acdbOpenObject(gl, id, AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(gl->GetDWHHdlId(), opening);
      gl->close();
    }
  }
  acutRelRb(written);
}

TEST_F(StoredRecord, LegacyRecordsFillTheirFieldsByPosition) {
  AcDbObjectId id = addBeam(beam(101));
  CKXLiangEnt rec;
  EXPECT_EQ(rec.ReadOldExtDict(id), 0);  // no extension dictionary

  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
  obj->createExtensionDictionary();
  obj->close();
  EXPECT_EQ(rec.ReadOldExtDict(id), 1);  // a dictionary without the keys changes nothing
  EXPECT_EQ(rec.m_bFollowCom, 1);
  EXPECT_EQ(rec.m_nXTType, 0);

  setLegacy(id, L"VERSION", acutBuildList(70, 3, 0));
  setLegacy(id, L"LIANGXT", acutBuildList(70, 2, 40, 400.0, 40, 1500.0, 40, 350.0, 40, 1200.0, 0));
  setLegacy(id, L"LIANGHEIGHT", acutBuildList(70, 6, 70, 0, 40, 2800.0, 40, 2500.0, 40, 300.0, 0));
  ASSERT_EQ(rec.ReadOldExtDict(id), 1);
  EXPECT_EQ(rec.m_nXTType, 2);
  EXPECT_DOUBLE_EQ(rec.m_dXTStartHeight, 400);
  EXPECT_DOUBLE_EQ(rec.m_dXTEndLength, 1200);
  EXPECT_EQ(rec.m_nLiangType, 6);
  EXPECT_EQ(rec.m_bFollowCom, 0);
  EXPECT_DOUBLE_EQ(rec.m_dStartBG, 2800);
  EXPECT_DOUBLE_EQ(rec.m_dEndBG, 2500);
  EXPECT_DOUBLE_EQ(rec.m_dGongGao, 300);
}

// A damaged or foreign record: a text where a real goes and a real where an integer goes count
// as missing items (their fields keep their values), later items still fill their own fields,
// and a short record fills what it has.
TEST_F(StoredRecord, MalformedLegacyRecordsCountMismatchesAsMissing) {
  AcDbObjectId id = addBeam(beam(101));
  setLegacy(id, L"LIANGXT", acutBuildList(40, 2.0, 1, L"400", 40, 1500.0, 0));
  setLegacy(id, L"LIANGHEIGHT", acutBuildList(70, 4, 1000, L"0", 40, 2800.0, 0));
  CKXLiangEnt rec;
  rec.m_nXTType = 9;
  rec.m_dXTStartHeight = 11;
  rec.m_dXTEndHeight = 12;
  ASSERT_EQ(rec.ReadOldExtDict(id), 1);
  EXPECT_EQ(rec.m_nXTType, 9);
  EXPECT_DOUBLE_EQ(rec.m_dXTStartHeight, 11);
  EXPECT_DOUBLE_EQ(rec.m_dXTStartLength, 1500);
  EXPECT_DOUBLE_EQ(rec.m_dXTEndHeight, 12);
  EXPECT_EQ(rec.m_nLiangType, 4);
  EXPECT_EQ(rec.m_bFollowCom, 1);
  EXPECT_DOUBLE_EQ(rec.m_dStartBG, 2800);
  EXPECT_DOUBLE_EQ(rec.m_dEndBG, 0);

  // Another kind of object under a legacy key, and an empty record, are passed over.
  AcDbObjectId id2 = addBeam(beam(101));
  setLegacy(id2, L"LIANGXT", nullptr);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, id2, AcDb::kForRead), Acad::eOk);
  AcDbObjectId dictId = obj->extensionDictionary();
  obj->close();
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
  auto* sub = new AcDbDictionary();
  AcDbObjectId subId;
  dict->setAt(L"LIANGHEIGHT", sub, subId);
  sub->close();
  dict->close();
  CKXLiangEnt rec2;
  EXPECT_EQ(rec2.ReadOldExtDict(id2), 1);
  EXPECT_EQ(rec2.m_bFollowCom, 1);
  EXPECT_EQ(rec2.m_nXTType, 0);
}

}  // namespace
