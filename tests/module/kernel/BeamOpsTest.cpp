// The generic operations of the kernel on beams, reached through the kernel's dispatch with the
// module started as the host starts it: grip stretch (loose and grouped), erase, validation,
// tips, elevations, default height, update, copy format, clicked edge, move and the upgrade of
// the legacy stored data.
#include <gtest/gtest.h>

#include "../ModuleLoaded.h"
#include "testkit/TestKit.h"

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangKua.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/GeBorder.h"
#include "KxLogicKernel/GjGenericOp.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ProjectData.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Database.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Line.h"
#include "arx/db/Resbuf.h"
#include "arx/db/Xrecord.h"
#include "arx/doc/DocManager.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "script/Text.h"
#include "script/Transcript.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;
using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;
// Looked for as a substring of transcript entries, so text printed around it does not matter. If
// the message of the stretch operation is reworded, refusals() counts 0 and the refused cases
// fail.
const wchar_t* const kRefusal = L"该处不支持伸缩";

class BeamOps : public ::testing::Test {
 protected:
  // The transcript is one shared instance, so it is emptied here; entries of an earlier test would
  // otherwise be counted by refusals(). The module starts last, when the project and the current
  // database are already in place.
  void SetUp() override {
    testkit::loadProject();
    script::Transcript::instance().clear();
    acDocManager->setCurrentDatabase(&db_);
    module_ = std::make_unique<testkit::LoadedModule>();
  }
  // Undoes SetUp backwards: the module goes while its database is still current, and the database
  // stops being current before its document is closed.
  void TearDown() override {
    module_.reset();
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db_);
    CProjectData::Instance().clear();
  }
  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }
  // Draws a beam in the plane z = 0 with its axis in the middle: a width of 300 gives a left width
  // of 150, so a beam along y = 0 has its sides at y = -150 and y = 150. T chooses the entity
  // class and comId the component; the two must be chosen to fit. Width and height are set on the
  // entity itself, so they may differ from the component's section until an update.
  template <class T = CKxAcLiang>
  AcDbObjectId addBeam(double x0, double y0, double x1, double y1, int comId = beam(101), double width = 300) {
    auto* l = new T(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    l->SetComId(comId);
    l->setWidth(width);
    l->SetLeftWidth(width / 2);
    l->SetHeight(600);
    return testkit::appendToModelSpace(db_, l);
  }
  // Groups the beams together with a new, still empty span entity. The list is copied first, so
  // the caller's array keeps only beams and its indices stay those of the chain. Tests that need
  // spans ask for zzOut and add them afterwards.
  AcDbObjectId group(const AcArray<AcDbObjectId>& beams, AcDbObjectId* zzOut = nullptr) {
    AcArray<AcDbObjectId> members = beams;
    AcDbObjectId zz = testkit::appendToModelSpace(db_, new CKxAcLiangZZ());
    members.append(zz);
    if (zzOut) *zzOut = zz;
    AcDbObjectId g;
    EXPECT_EQ(logic().GroupLiang(members, g), 1);
    return g;
  }
  // For live beams only: the opened pointer is used without a test, as in end(). The beam is open
  // just for the length of the call, so a following operation can open it for writing.
  static AcGePoint3d begin(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    return b->GetBeginPoint();
  }
  static AcGePoint3d end(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    return b->GetEndPoint();
  }
  // Counts transcript entries since the last clear, not occurrences: an entry that held the text
  // twice would still count as one.
  static int refusals() {
    int n = 0;
    for (const auto& e : script::Transcript::instance().entries()) n += e.text.find(kRefusal) != std::wstring::npos ? 1 : 0;
    return n;
  }
  // Stores the chain as an Xrecord under the key in the entity's extension dictionary, the place
  // the upgrade reads. It can be called twice for one beam, as the case with both records does:
  // the dictionary id is read back whether or not this call created the dictionary. The chain
  // belongs to this method once passed in.
  void setLegacy(AcDbObjectId id, const wchar_t* key, resbuf* chain) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->createExtensionDictionary();
    AcDbObjectId dictId = obj->extensionDictionary();
    obj->close();
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbXrecord();
    // The record takes a copy of the chain, which is why the chain is released at the end and
    // callers can pass the result of acutBuildList directly.
    rec->setFromRbChain(*chain);
    AcDbObjectId recId;
    dict->setAt(key, rec, recId);
    rec->close();
    dict->close();
    acutRelRb(chain);
  }

  AcDbDatabase db_;
  std::unique_ptr<testkit::LoadedModule> module_;
};

TEST_F(BeamOps, ALooseBeamStretchesEitherEndToThePlanPointWithTheBulge) {
  const AcDbObjectId b = addBeam(0, 0, 6000, 0);
  // The last argument picks the grip: 1 drags the begin point, 0 the end point. A loose beam
  // follows in both x and y, here from (0, 0) to (-500, 100).
  EXPECT_EQ(GjGenericOp::GripStretch(b, AcGePoint2d(-500, 100), 0.0, 1), 1);
  EXPECT_TRUE(begin(b).isEqualTo(AcGePoint3d(-500, 100, 0)));
  EXPECT_EQ(GjGenericOp::GripStretch(b, AcGePoint2d(7000, 0), 0.25, 0), 1);
  EXPECT_TRUE(end(b).isEqualTo(AcGePoint3d(7000, 0, 0)));
  BeamOpen o(b, AcDb::kForRead, __FILE__, __LINE__);
  EXPECT_DOUBLE_EQ(o->GetBulge(), 0.25);
  EXPECT_EQ(refusals(), 0);
}

// An inner joint must stay where the neighbouring span meets it, so a drag there answers 0, moves
// nothing and prints one refusal. The middle span runs from 12000 to 6000, so its start grip lies
// at the joint with the third span; the drawing direction must not make it pass for a chain end.
TEST_F(BeamOps, AGroupedBeamStretchesOnlyAtTheEndsOfItsChain) {
  struct Case {
    const char* name;
    int beam;       // index in the chain
    int startGrip;
    double x;       // dragged to (x, 0)
    int result;
  };
  // Three spans 0-6000-12000-18000; the middle one drawn right to left.
  const Case cases[] = {
      {"outer start of the first", 0, 1, -1000, 1}, {"outer end of the last", 2, 0, 19000, 1},
      {"inner end of the first", 0, 0, 6500, 0},    {"start of the middle (at 12000)", 1, 1, 12500, 0},
      {"end of the middle (at 6000)", 1, 0, 5500, 0},
  };
  for (const Case& c : cases) {
    // Each case expects its own count of refusals, 0 or 1, so the entries of the case before have
    // to go.
    script::Transcript::instance().clear();
    const AcArray<AcDbObjectId> beams = {addBeam(0, 0, 6000, 0), addBeam(12000, 0, 6000, 0), addBeam(12000, 0, 18000, 0)};
    group(beams);
    // Reads the point of the dragged grip before the stretch. A refused drag is compared with it:
    // the end of the first span must still be at 6000 after a drag to 6500.
    const AcGePoint3d before = c.startGrip ? begin(beams[c.beam]) : end(beams[c.beam]);
    EXPECT_EQ(GjGenericOp::GripStretch(beams[c.beam], AcGePoint2d(c.x, 0), 0.0, c.startGrip), c.result) << c.name;
    const AcGePoint3d after = c.startGrip ? begin(beams[c.beam]) : end(beams[c.beam]);
    EXPECT_TRUE(after.isEqualTo(c.result ? AcGePoint3d(c.x, 0, 0) : before)) << c.name;
    EXPECT_EQ(refusals(), c.result ? 0 : 1) << c.name;
    // Every case draws its chain at the same coordinates, so the beams of this one are removed
    // before the next is drawn.
    for (int i = 0; i < beams.length(); ++i) KxFun::ent::Erase(beams[i], true);
  }
}

TEST_F(BeamOps, TheOuterSpanOfTheSpanEntityFollowsAStretchedChainEnd) {
  const AcArray<AcDbObjectId> beams = {addBeam(0, 0, 6000, 0), addBeam(6000, 0, 12000, 0)};
  AcDbObjectId zz;
  group(beams, &zz);
  {
    // The inner block closes the span entity again before the stretch, which has to write to it.
    TKxAcDbOpenAcTion<CKxAcLiangZZ> z(zz, AcDb::kForWrite, __FILE__, __LINE__);
    z->AddKua(CKxAcLiangKua(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
    z->AddKua(CKxAcLiangKua(AcGePoint3d(6000, 0, 0), AcGePoint3d(12000, 0, 0)));
  }
  // Dragging the chain end from 12000 to 13000 must change one point of the span entity: the end
  // of span 1. The joint at 6000 is stored twice, as the end of span 0 and the begin of span 1,
  // and both copies must stay.
  ASSERT_EQ(GjGenericOp::GripStretch(beams[1], AcGePoint2d(13000, 0), 0.0, 0), 1);
  TKxAcDbOpenAcTion<CKxAcLiangZZ> z(zz, AcDb::kForRead, __FILE__, __LINE__);
  EXPECT_TRUE(z->GetKua(1)->GetEndPoint().isEqualTo(AcGePoint3d(13000, 0, 0)));
  EXPECT_TRUE(z->GetKua(1)->GetBeginPoint().isEqualTo(AcGePoint3d(6000, 0, 0)));
  EXPECT_TRUE(z->GetKua(0)->GetEndPoint().isEqualTo(AcGePoint3d(6000, 0, 0)));
}

TEST_F(BeamOps, AShortEndBeamStretchesOnlyAtItsOuterEndAndGroupedRingBeamsStretchToo) {
  const AcArray<AcDbObjectId> beams = {addBeam(0, 0, 150, 0), addBeam(150, 0, 6000, 0)};
  group(beams);
  // Both ends of the short beam lie within the grip tolerance of the chain start.
  EXPECT_EQ(GjGenericOp::GripStretch(beams[0], AcGePoint2d(400, 0), 0.0, 0), 0);
  EXPECT_TRUE(end(beams[0]).isEqualTo(AcGePoint3d(150, 0, 0)));
  // The same beam at its other grip: the start at x = 0 is the real chain end and may move.
  // Together with the refusal above, this shows that nearness to the chain end does not decide
  // alone.
  EXPECT_EQ(GjGenericOp::GripStretch(beams[0], AcGePoint2d(-300, 0), 0.0, 1), 1);

  const AcArray<AcDbObjectId> rings = {addBeam<CKxAcQuanLiang>(0, 5000, 6000, 5000, beam(105)),
                                       addBeam<CKxAcQuanLiang>(6000, 5000, 12000, 5000, beam(105))};
  group(rings);
  EXPECT_EQ(GjGenericOp::GripStretch(rings[1], AcGePoint2d(13000, 5000), 0.0, 0), 1);
  EXPECT_TRUE(end(rings[1]).isEqualTo(AcGePoint3d(13000, 5000, 0)));
}

TEST_F(BeamOps, ErasingOneSpanKeepsTheOtherSpansAndDropsTheSpanEntity) {
  const AcArray<AcDbObjectId> beams = {addBeam(0, 0, 6000, 0), addBeam(6000, 0, 12000, 0), addBeam(12000, 0, 18000, 0)};
  AcDbObjectId zz;
  const AcDbObjectId g = group(beams, &zz);
  const AcDbObjectId loose = addBeam(0, 3000, 6000, 3000);
  const AcDbObjectId line = testkit::appendToModelSpace(db_, new AcDbLine(AcGePoint3d(0, 9000, 0), AcGePoint3d(1, 9000, 0)));
  // One call with a grouped beam, a loose beam and a plain line, so the dispatch has to serve
  // beams and other entities from the same list. Removing the middle span also dissolves the beam
  // group g, while the outer spans live on.
  EXPECT_EQ(GjGenericOp::Erase(AcArray<AcDbObjectId>{beams[1], loose, line}), 1);
  EXPECT_FALSE(KxFun::ent::IsObjectValid(beams[1]));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(loose));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(line));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(beams[0]));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(beams[2]));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(zz));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(g));

  // The whole group given (as a group selection gives it): everything goes.
  const AcArray<AcDbObjectId> more = {addBeam(0, 6000, 6000, 6000), addBeam(6000, 6000, 12000, 6000)};
  AcDbObjectId zz2;
  group(more, &zz2);
  GjGenericOp::Erase(AcArray<AcDbObjectId>{more[0], more[1], zz2});
  EXPECT_FALSE(KxFun::ent::IsObjectValid(more[0]) || KxFun::ent::IsObjectValid(more[1]) || KxFun::ent::IsObjectValid(zz2));

  // A group of another kind keeps its other members.
  const AcArray<AcDbObjectId> mine = {addBeam(0, 9000, 6000, 9000), addBeam(0, 10000, 6000, 10000)};
  AcDbObjectId userGroup;
  ASSERT_TRUE(GroupFun::createGroup(&db_, mine, L"MINE", userGroup));
  GjGenericOp::Erase(AcArray<AcDbObjectId>{mine[0]});
  AcArray<AcDbObjectId> left;
  GroupFun::GetObjsInGroup(userGroup, left);
  // This group was made directly under the name MINE, not by GroupLiang, so losing a member
  // neither dissolves it nor touches the remaining beam.
  EXPECT_EQ(left, (AcArray<AcDbObjectId>{mine[1]}));
}

// The length limit is 10 and inclusive: 9.99 is erased, 10.0 stays. A beam of normal length but
// width 0 is erased too. The short beam shares a group with a good one, so the test can see that
// its id also leaves the member list.
TEST_F(BeamOps, ValidationErasesTooShortAndWidthlessBeamsAndTakesThemOutOfTheirGroup) {
  const AcDbObjectId shortBeam = addBeam(0, 0, 9.99, 0), minimal = addBeam(0, 1000, 10.0, 1000);
  const AcDbObjectId flat = addBeam(0, 2000, 6000, 2000, beam(101), 0.0), good = addBeam(0, 3000, 6000, 3000);
  const AcDbObjectId g = group(AcArray<AcDbObjectId>{shortBeam, good});
  const AcDbObjectId line = testkit::appendToModelSpace(db_, new AcDbLine(AcGePoint3d(0, 9000, 0), AcGePoint3d(1, 9000, 0)));
  AcArray<AcDbObjectId> out;
  EXPECT_EQ(GjGenericOp::Validate(AcArray<AcDbObjectId>{shortBeam, minimal, flat, good}, out), 1);
  // The output lists the survivors in the order they were given.
  EXPECT_EQ(out, (AcArray<AcDbObjectId>{minimal, good}));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(shortBeam));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(flat));
  AcArray<AcDbObjectId> members;
  GroupFun::GetObjsInGroup(g, members);
  EXPECT_FALSE(members.contains(shortBeam));
  // The op itself drops what is no beam, without erasing it.
  out.setLogicalLength(0);
  CRegistOpSingle::GetMe(27)->ValideOperateImp(AcArray<AcDbObjectId>{line}, out);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_TRUE(KxFun::ent::IsObjectValid(line));
}

// Which parameter shows the elevation depends on the component type: dbg for 101 and 102, JDBG for
// 104, 107 and 113. The other one must still read 0, so a tip that wrote 2500 into both would
// fail.
TEST_F(BeamOps, TheTipShowsTheStartElevationUnderTheElevationParameterOfTheType) {
  struct Case {
    int type;
    const wchar_t* shown;   // the parameter that shows the elevation
    const wchar_t* other;   // one that keeps the component's value
  };
  const Case cases[] = {{101, L"dbg:2500", L"JDBG:0"}, {104, L"JDBG:2500", L"dbg:0"}, {107, L"JDBG:2500", L"dbg:0"},
                        {113, L"JDBG:2500", L"dbg:0"}, {102, L"dbg:2500", L"JDBG:0"}};
  for (const Case& c : cases) {
    const AcDbObjectId b = addBeam(0, 0, 6000, 0, beam(c.type));
    double z1 = 2500, z2 = 2500;
    logic().SetBG(b, z1, z2);
    // Only the second string receives the tip. The others are filled beforehand to prove that they
    // come back unchanged.
    CString t1 = L"a", t2, t3 = L"c", t4 = L"d";
    ASSERT_EQ(GjGenericOp::GetTip(b, t1, t2, t3, t4), 1) << c.type;
    const std::wstring tip = static_cast<const wchar_t*>(t2);
    EXPECT_NE(tip.find(c.shown), std::wstring::npos) << c.type << " " << script::toUtf8(tip);
    EXPECT_NE(tip.find(c.other), std::wstring::npos) << c.type;
    EXPECT_EQ(tip.rfind(L"名称:", 0), 0u);
    EXPECT_TRUE(t1 == L"a" && t3 == L"c" && t4 == L"d");
    CString size;
    EXPECT_EQ(GjGenericOp::GetSize(b, size), 1);
    // The size comes from the entity: type 102 is drawn 300 wide here and shows 300, although its
    // component's section is 250 wide, as the format copy further down shows.
    EXPECT_EQ(std::wstring(size).rfind(L"300*600;", 0), 0u) << script::toUtf8(static_cast<const wchar_t*>(size));
  }
  // Elevations shown from the project's zero add the floor's base elevation.
  CProjectData::Instance().setConfig(L"Elevation", L"ShowAbsolute", 1LL);
  // The floor is switched to the last one so that its base elevation enters the shown value. With
  // a base of 3000, for example, a beam at 2500 would show 5500.
  const int floor2 = std::prev(CProjectData::Instance().floors().end())->first;
  ASSERT_TRUE(CProjectData::Instance().setCurrentFloor(floor2));
  const double base = CProjectData::Instance().floor(floor2)->elevation;
  const AcDbObjectId b = addBeam(0, 0, 6000, 0);
  double z1 = 2500, z2 = 2500;
  logic().SetBG(b, z1, z2);
  CString t1, t2, t3, t4;
  ASSERT_EQ(GjGenericOp::GetTip(b, t1, t2, t3, t4), 1);
  EXPECT_NE(std::wstring(t2).find(L"dbg:" + std::wstring(kxcommon::SimpleStr(2500 + base, 3))), std::wstring::npos);
}

// An elevation needs exactly two values, start and end. Lists of one or three answer 0 and leave
// the beam at its default, which the first GetBG confirms with 0 and 0.
TEST_F(BeamOps, ElevationPairDefaultElevationAndDefaultHeight) {
  const AcDbObjectId b = addBeam(0, 0, 6000, 0);
  int kind = -1;
  AcArray<double> values;
  EXPECT_EQ(GjGenericOp::SetBG(b, 0, AcArray<double>{2000}), 0);
  EXPECT_EQ(GjGenericOp::SetBG(b, 0, AcArray<double>{2000, 2100, 2200}), 0);
  ASSERT_EQ(GjGenericOp::GetBG(b, kind, values), 1);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(values, (AcArray<double>{0, 0}));
  EXPECT_EQ(GjGenericOp::SetBG(b, 0, AcArray<double>{2000, 2600}), 1);
  values.setLogicalLength(0);
  GjGenericOp::GetBG(b, kind, values);
  // SetBG was given kind 0, yet 1 is read back: the kind reported follows from the beam's state,
  // not from the argument passed.
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(values, (AcArray<double>{2000, 2600}));
  EXPECT_EQ(GjGenericOp::SetUseDefaultBG(b), 1);
  values.setLogicalLength(0);
  GjGenericOp::GetBG(b, kind, values);
  EXPECT_EQ(values, (AcArray<double>{0, 0}));
  {
    BeamOpen o(b, AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_FALSE(o->IsXLiang());
  }

  EXPECT_DOUBLE_EQ(GjGenericOp::GetDefaultHeight(b), 600);  // KL1's section height
  {
    BeamOpen o(b, AcDb::kForWrite, __FILE__, __LINE__);
    // The beam was drawn 600 high, the same as KL1's section, so the check above cannot tell the
    // two sources apart. 777 can: with BJM at 1 the entity's own height is the answer.
    o->SetBJM(1);
    o->SetHeight(777);
  }
  EXPECT_DOUBLE_EQ(GjGenericOp::GetDefaultHeight(b), 777);
}

TEST_F(BeamOps, UpdateCopyFormatAndMove) {
  // The width 123 differs from the component's 300 on purpose, so an update from the project data
  // shows.
  const AcDbObjectId a = addBeam(0, 0, 6000, 0, beam(101), 123), b = addBeam(0, 1000, 6000, 1000, beam(101), 123);
  const AcDbObjectId lintel = addBeam<CKxAcGuoLiang>(0, 2000, 1500, 2000, beam(106));
  // The single form serves only its own op's entities; the list form updates every beam given.
  EXPECT_EQ(CRegistOpSingle::GetMe(28)->UpDateFromDbImp(a, 1), 0);
  EXPECT_DOUBLE_EQ(logic().GetWidth(a), 123);
  EXPECT_EQ(GjGenericOp::UpdateFromDb(AcArray<AcDbObjectId>{a, b}, 1), 1);
  EXPECT_DOUBLE_EQ(logic().GetWidth(a), 300);
  EXPECT_DOUBLE_EQ(logic().GetWidth(b), 300);

  const AcDbObjectId source = addBeam(0, 3000, 6000, 3000, beam(102));
  double z1 = 1800, z2 = 1800;
  logic().SetBG(source, z1, z2);
  // A lintel is no source for the beam op: the copy answers 0 and the target keeps component 101.
  EXPECT_EQ(CRegistOpSingle::GetMe(27)->CopyFormatImp(AcArray<AcDbObjectId>{a}, lintel), 0);
  int comId = -1;
  CRegistOpSingle::GetMe(27)->GetComId(a, comId);
  EXPECT_EQ(comId, beam(101));
  // The copy brings over the component and the elevation of the source. The width becomes 250,
  // that of component 102, not the 300 the source was drawn with; the start elevation 1800 is the
  // source's own.
  EXPECT_EQ(GjGenericOp::CopyFormat(AcArray<AcDbObjectId>{a, b}, source), 1);
  for (AcDbObjectId t : {a, b}) {
    CRegistOpSingle::GetMe(27)->GetComId(t, comId);
    EXPECT_EQ(comId, beam(102));
    EXPECT_DOUBLE_EQ(logic().GetWidth(t), 250);
    double s = 0, e = 0;
    logic().GetBG(t, s, e);
    EXPECT_DOUBLE_EQ(s, 1800);
  }

  EXPECT_EQ(GjGenericOp::Move(AcArray<AcDbObjectId>{a}, AcGeVector3d(100, 200, 0)), 1);
  EXPECT_TRUE(begin(a).isEqualTo(AcGePoint3d(100, 200, 0)));
}

TEST_F(BeamOps, TheClickedEdgeIsACentreLineOrALongSideNeverAnEndCap) {
  // a's end cap at x = 6000 runs through the pick; b's right side (y = 100) does too.
  const AcDbObjectId a = addBeam(0, 0, 6000, 0), b = addBeam(5000, 250, 11000, 250);
  AcDbObjectId id;
  CGeBorder border;
  // The pick (6000, 100) lies on two outlines: on a's end cap, which spans y = -150 to 150 at x =
  // 6000, and on b's side at y = 250 - 150 = 100. Since caps do not count, b must be found,
  // although a was drawn first.
  ASSERT_EQ(GjGenericOp::GetClickEdge(27, AcGePoint3d(6000, 100, 0), id, border), 1);
  EXPECT_EQ(id, b);
  EXPECT_NEAR(border.GetPointBegin().y, 100, 1e-9);
  EXPECT_NEAR(border.GetPointEnd().y, 100, 1e-9);
  // The side is as long as the beam, 11000 - 5000 = 6000. The absolute value leaves open in which
  // direction the edge is returned.
  EXPECT_NEAR(std::abs(border.GetPointEnd().x - border.GetPointBegin().x), 6000, 1e-9);
  ASSERT_EQ(GjGenericOp::GetClickEdge(27, AcGePoint3d(3000, 0, 0), id, border), 1);
  EXPECT_EQ(id, a);
  EXPECT_TRUE(border.GetPointBegin().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_EQ(GjGenericOp::GetClickEdge(27, AcGePoint3d(3000, 5000, 0), id, border), 0);
  // The lintel op answers with the lintel's own outline.
  const AcDbObjectId lintel = addBeam<CKxAcGuoLiang>(0, 8000, 1500, 8000, beam(106));
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  EXPECT_EQ(GjGenericOp::GetBoundary(lintel, pts, bulges), 1);
  EXPECT_GE(pts.length(), 4);
}

// Each beam starts at elevation 1200 with no cantilever, and the legacy records hold other values,
// 2800 and 2. A value that changes without its record, or stays in spite of it, therefore fails
// the case.
TEST_F(BeamOps, TheUpgradeWritesOnlyWhatTheLegacyRecordsHold) {
  struct Case {
    const char* name;
    bool xt, height;
    double start;   // the start elevation after the upgrade
    short ends;     // the cantilever ends after the upgrade
  };
  const Case cases[] = {{"no legacy records", false, false, 1200, 0},
                        {"cantilever only", true, false, 1200, 2},
                        {"elevations only", false, true, 2800, 0},
                        {"both", true, true, 2800, 2}};
  for (const Case& c : cases) {
    const AcDbObjectId b = addBeam(0, 0, 6000, 0);
    double z1 = 1200, z2 = 1200;
    logic().SetBG(b, z1, z2);
    // The list holds pairs of group code and value, 70 for a short and 40 for a real, ended by 0.
    // The reals need their decimal point: the arguments are variadic, so a plain 400 would be
    // passed as an int and misread. The leading 2 is what GetXTinfo later gives as ends.
    if (c.xt) setLegacy(b, L"LIANGXT", acutBuildList(70, 2, 40, 400.0, 40, 0.0, 40, 350.0, 40, 1200.0, 0));
    if (c.height) setLegacy(b, L"LIANGHEIGHT", acutBuildList(70, 0, 70, 0, 40, 2800.0, 40, 2800.0, 40, 0.0, 0));
    EXPECT_EQ(GjGenericOp::UpgradeStoredData(b), 1) << c.name;
    double s = 0, e = 0;
    logic().GetBG(b, s, e);
    EXPECT_DOUBLE_EQ(s, c.start) << c.name;
    short ends = -1;
    double h1, l1, h2, l2;
    BeamOpen o(b, AcDb::kForRead, __FILE__, __LINE__);
    o->GetXTinfo(ends, h1, l1, h2, l2);
    EXPECT_EQ(ends, c.ends) << c.name;
  }
  const AcDbObjectId line = testkit::appendToModelSpace(db_, new AcDbLine());
  EXPECT_EQ(CRegistOpSingle::GetMe(27)->UpdateXDataToEntImp(line), 0);

  // A lintel finds the opening its extension data names again, also without legacy records.
  const AcDbObjectId opening = testkit::appendToModelSpace(db_, new CKxAcDwhEnt(AcGePoint3d(0, 8000, 0), AcGePoint3d(1500, 8000, 0), 240));
  const AcDbObjectId lintel = addBeam<CKxAcGuoLiang>(0, 8000, 1500, 8000, beam(106));
  CKXLiangEnt record;
  // The extension data names the opening by handle, so the upgrade has to resolve it to an object
  // id in the database.
  record.m_hDWH = opening.handle();
  ASSERT_EQ(record.WriteXData(lintel), 1);
  {
    TKxAcDbOpenAcTion<CKxAcGuoLiang> l(lintel, AcDb::kForWrite, __FILE__, __LINE__);
    // Clears the link first, so that the opening found at the end can only come from the upgrade.
    // The block closes the lintel before the upgrade opens it.
    l->SetDWHHdlId(AcDbObjectId());
  }
  EXPECT_EQ(GjGenericOp::UpgradeStoredData(lintel), 1);
  TKxAcDbOpenAcTion<CKxAcGuoLiang> l(lintel, AcDb::kForRead, __FILE__, __LINE__);
  EXPECT_EQ(l->GetDWHHdlId(), opening);
}

}  // namespace
