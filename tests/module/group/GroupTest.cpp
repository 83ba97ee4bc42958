// Beam groups and span entities: free group names and their overflow, grouping into an existing
// or a new beam group, finding a group's span entity, per-span section and elevation texts,
// erasing lone span entities, and splitting a multi-span beam where its elevations part.
#include <gtest/gtest.h>

#include <string>

#include "testkit/TestKit.h"

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "KxYvGjDataService/KXLiangInputDataSet.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "script/Transcript.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;
using ZZOpen = TKxAcDbOpenAcTion<CKxAcLiangZZ>;
// UpdateZZKuaJM is checked through this key with texts such as 300*600, and SetZZKuaBG through the
// next one with texts such as 3.250.
const wchar_t* const kJm = CKXLiangInputDataSet::CFieldInfo::jm;
const wchar_t* const kBg = CKXLiangInputDataSet::CFieldInfo::bg;

// Shared fixture. The project data, the transcript and the working database are reached through
// global accessors, so state would leak from test to test without the set-up and tear-down here.
class Group : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    RegisterFloorEntityOps();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    script::Transcript::instance().clear();
  }
  void TearDown() override {
    // The host keeps a bare pointer to db_, which dies with the fixture, so it is reset before
    // that happens.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CProjectData::Instance().clear();
  }
  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }
  AcDbObjectId addBeam(double x0, double x1) {
    auto* l = new CKxAcLiang(AcGePoint3d(x0, 0, 0), AcGePoint3d(x1, 0, 0));
    EXPECT_TRUE(l->SetComId(beam(101)));
    return testkit::appendToModelSpace(db_, l);
  }
  // A span entity along y = 0 with one span per pair of neighbouring x values.
  AcDbObjectId addZZ(std::initializer_list<double> xs) {
    auto* zz = new CKxAcLiangZZ();
    const double* prev = nullptr;
    // The loop variable must stay a reference: prev keeps its address for the next round, and a
    // by-value copy would be gone by then. The values 0, 6000, 12000 give the spans 0 to 6000 and
    // 6000 to 12000; a single value gives none.
    for (const double& x : xs) {
      if (prev) zz->AddKua(CKxAcLiangKua(AcGePoint3d(*prev, 0, 0), AcGePoint3d(x, 0, 0)));
      prev = &x;
    }
    return testkit::appendToModelSpace(db_, zz);
  }
  // A failed creation is reported but does not stop the test, so the returned id can then be null.
  AcDbObjectId group(const AcArray<AcDbObjectId>& ids, const wchar_t* name) {
    AcDbObjectId g;
    EXPECT_TRUE(GroupFun::createGroup(&db_, ids, name, g));
    return g;
  }
  // Builds the unsuffixed name that CreateGroupName is expected to offer for an entity: the fixed
  // head followed by the entity's handle as text.
  static std::wstring plainName(AcDbObjectId id) {
    AcDbHandle h;
    CString text;
    KxFun::cad::Id2Handle(id, h);
    KxFun::cad::Handle2Str(h, text);
    return std::wstring(CCompLogicLiang::kGroupHead) + text.GetString();
  }
  static std::wstring nameOf(AcDbObjectId g) {
    CString n;
    GroupFun::GetGroupName(g, n);
    return n.GetString();
  }
  // The span's text under key, or "-" when it has none.
  static std::wstring value(AcDbObjectId zz, int span, const wchar_t* key) {
    ZZOpen z(zz, AcDb::kForRead, __FILE__, __LINE__);
    CString v(L"-");
    // The dash survives when the entity does not open, when the span does not exist, and when the
    // key has no text, so a dash alone does not tell these apart.
    if (z && z->GetKua(span)) z->GetKua(span)->GetValue(key, v);
    return v.GetString();
  }

  AcDbDatabase db_;
};

TEST_F(Group, NameOfAnEmptyGroupIsReused) {
  const AcDbObjectId b = addBeam(0, 6000);
  const std::wstring plain = plainName(b);
  AcDbObjectId g;
  ASSERT_TRUE(GroupFun::createGroup(&db_, AcArray<AcDbObjectId>{b}, plain.c_str(), g));
  CString name;
  // With a member the plain name is taken: the first suffix comes back.
  EXPECT_EQ(logic().CreateGroupName(&db_, b, name), 1);
  EXPECT_EQ(std::wstring(name.GetString()), plain + L"1");
  // Taking out the only member frees the plain name: the next call offers it without a suffix, and
  // no group of that name is left after it.
  GroupFun::RemoveEntGroup(b, g);
  EXPECT_EQ(logic().CreateGroupName(&db_, b, name), 1);
  EXPECT_EQ(std::wstring(name.GetString()), plain);
  EXPECT_FALSE(GroupFun::IsGroupExist(&db_, plain.c_str()));
  // A null entity gives 0 and leaves the caller's text alone, so name still holds the result of
  // the call before.
  EXPECT_EQ(logic().CreateGroupName(&db_, AcDbObjectId(), name), 0);
  EXPECT_EQ(std::wstring(name.GetString()), plain);
}

TEST_F(Group, NinetyNineTakenNamesOverflow) {
  const AcDbObjectId b = addBeam(0, 6000);
  const std::wstring plain = plainName(b);
  // Takes the plain name for n = 0 and the suffixes 1 to 98 after it, 99 names in all. Each group
  // gets a beam of its own, because a group without members would not keep its name taken.
  for (int n = 0; n < 99; ++n) {
    const std::wstring name = n ? plain + std::to_wstring(n) : plain;
    group(AcArray<AcDbObjectId>{addBeam(0, 100)}, name.c_str());
  }
  CString name;
  // The 0 reports the overflow, yet name is still filled in, with the suffix 99 that was never
  // tested for being free.
  EXPECT_EQ(logic().CreateGroupName(&db_, b, name), 0);
  EXPECT_EQ(std::wstring(name.GetString()), plain + L"99");
  int messages = 0;
  for (const auto& e : script::Transcript::instance().entries())
    if (e.kind == "message" && e.text.find(L"分组溢出!") != std::wstring::npos) ++messages;
  EXPECT_EQ(messages, 1);
  // The name after an overflow is free here, so grouping still succeeds under it.
  AcDbObjectId g;
  EXPECT_EQ(logic().GroupLiang(AcArray<AcDbObjectId>{b}, g), 1);
  EXPECT_EQ(nameOf(g), plain + L"99");
  // Once that one is taken too, grouping fails rather than answer an id it did not make.
  GroupFun::AppendObject(addBeam(0, 50), g);
  GroupFun::RemoveEntGroup(b, g);
  AcDbObjectId untouched;
  EXPECT_EQ(logic().GroupLiang(AcArray<AcDbObjectId>{b}, untouched), 0);
  EXPECT_TRUE(untouched.isNull());
}

TEST_F(Group, GroupingJoinsAnExistingBeamGroupOrMakesOne) {
  const AcDbObjectId a = addBeam(0, 6000), b = addBeam(6000, 12000), c = addBeam(12000, 18000), o = addBeam(0, 10);
  const AcDbObjectId other = group(AcArray<AcDbObjectId>{a}, L"plain");
  // The text WUBO_LIANG sits behind a leading X_ here, and the group still counts as a beam group,
  // so the name need not begin with it.
  const AcDbObjectId beamGroup = group(AcArray<AcDbObjectId>{b, o}, L"X_WUBO_LIANG_7");
  AcDbObjectId g;
  EXPECT_EQ(logic().GroupLiang(AcArray<AcDbObjectId>{a, b, c}, g), 1);
  EXPECT_EQ(g, beamGroup);
  AcArray<AcDbObjectId> members;
  GroupFun::GetObjsInGroup(g, members);
  // b and o were members already, and a and c are added. b is in the request as well but must not
  // be counted twice.
  EXPECT_EQ(members.length(), 4);
  for (AcDbObjectId id : {a, b, c, o}) EXPECT_TRUE(members.contains(id));
  EXPECT_FALSE(GroupFun::IsGroupExist(&db_, plainName(a).c_str()));  // no group was made
  AcArray<AcDbObjectId> plainMembers;
  GroupFun::GetObjsInGroup(other, plainMembers);
  EXPECT_TRUE(plainMembers.contains(a));  // a group that is no beam group is left alone

  const AcDbObjectId d = addBeam(0, 3000), e = addBeam(3000, 6000);
  AcDbObjectId fresh;
  EXPECT_EQ(logic().GroupLiang(AcArray<AcDbObjectId>{d, e}, fresh), 1);
  // A new group is named after the first beam of the list, so the order of the ids matters.
  EXPECT_EQ(nameOf(fresh), plainName(d));
  EXPECT_EQ(logic().GroupLiang(AcArray<AcDbObjectId>(), fresh), 0);
}

TEST_F(Group, SpanEntityOfAGroupOrOfAnEntity) {
  const AcDbObjectId a = addBeam(0, 6000), b = addBeam(6000, 12000), zz = addZZ({0, 6000, 12000});
  AcDbObjectId found;
  // The span entity already lies exactly along both beams, but it is found only through a shared
  // group, not by position.
  EXPECT_EQ(logic().HasZZInGroup(a), 0);
  EXPECT_EQ(logic().GetZZOfGroup(a, found), 0);
  EXPECT_EQ(logic().GetZZOfGroup(AcDbObjectId(), found), 0);
  const AcDbObjectId g = group(AcArray<AcDbObjectId>{a, b, zz}, L"WUBO_LIANG_A");
  EXPECT_EQ(logic().HasZZInGroup(b), 1);
  EXPECT_EQ(logic().GetZZOfGroup(g, found), 1);
  EXPECT_EQ(found, zz);
  // Cleared so that the lookup through a member cannot pass on the id left by the lookup through
  // the group.
  found = AcDbObjectId();
  EXPECT_EQ(logic().GetZZOfGroup(a, found), 1);
  EXPECT_EQ(found, zz);
  EXPECT_TRUE(script::Transcript::instance().texts("print").empty());
}

TEST_F(Group, ElevationTextsOnTheSpansUnderTheBeam) {
  const AcDbObjectId lone = addBeam(0, 100);
  // A beam without a group has no spans to write to, and that counts as success, not failure.
  EXPECT_EQ(logic().SetZZKuaBG(lone, 0, 3.5), 1);

  const AcDbObjectId a = addBeam(0, 6000), b = addBeam(6000, 15000), zz = addZZ({0, 6000, 9000, 15000});
  group(AcArray<AcDbObjectId>{a, b, zz}, L"WUBO_LIANG_B");
  {
    // The inner scope closes this reader before SetZZKuaBG has to change the same entity, since an
    // object open for read elsewhere cannot be opened for write.
    ZZOpen z(zz, AcDb::kForRead, __FILE__, __LINE__);
    int first = -1, last = -1;
    EXPECT_EQ(logic().GetZZKuaRangeOnLiang(z.get(), b, first, last), 1);
    // b covers 6000 to 15000, which is span 1 (6000 to 9000) and span 2 (9000 to 15000). Both
    // indexes are zero-based and inclusive.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(logic().GetZZKuaRangeOnLiang(nullptr, b, first, last), 0);
  }
  // The second argument is 0, 2 and 1 in the three calls, and each call reaches both spans under
  // b, so it is not a span index.
  EXPECT_EQ(logic().SetZZKuaBG(b, 0, 2.5), 1);
  EXPECT_EQ(logic().SetZZKuaBG(b, 2, 3.25), 1);  // replaces, never doubles
  EXPECT_EQ(value(zz, 0, kBg), L"-");
  EXPECT_EQ(value(zz, 1, kBg), L"3.250");
  EXPECT_EQ(value(zz, 2, kBg), L"3.250");
  // An elevation of 0 in this call takes the texts away instead of writing 0.000.
  EXPECT_EQ(logic().SetZZKuaBG(b, 1, 0), 1);
  EXPECT_EQ(value(zz, 1, kBg), L"-");
  EXPECT_EQ(value(zz, 2, kBg), L"-");

  auto* empty = new CKxAcLiangZZ();
  // The 7 is a marker: a span entity without spans must give 0 and leave first as it was.
  int first = 7, last = 7;
  EXPECT_EQ(logic().GetZZKuaRangeOnLiang(empty, b, first, last), 0);
  EXPECT_EQ(first, 7);
  // This entity was never appended to a database, so the test still owns it and must delete it.
  delete empty;
}

TEST_F(Group, SectionTextOnlyWithinTheWidth) {
  // Spans whose midpoints lie 0, exactly 300 and 299 from the beam's line (y = 0).
  const AcDbObjectId b = addBeam(0, 6000);
  auto* z = new CKxAcLiangZZ();
  z->AddKua(CKxAcLiangKua(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0)));
  z->AddKua(CKxAcLiangKua(AcGePoint3d(2000, 300, 0), AcGePoint3d(4000, 300, 0)));
  z->AddKua(CKxAcLiangKua(AcGePoint3d(4000, 299, 0), AcGePoint3d(6000, 299, 0)));
  const AcDbObjectId zz = testkit::appendToModelSpace(db_, z);
  // The beam and the span entity share no group yet, so even the span lying right on the beam gets
  // no text.
  logic().UpdateZZKuaJM(b, 300, 600);  // no group: nothing
  EXPECT_EQ(value(zz, 0, kJm), L"-");
  group(AcArray<AcDbObjectId>{b, zz}, L"WUBO_LIANG_C");
  logic().UpdateZZKuaJM(b, 300, 600);
  EXPECT_EQ(value(zz, 0, kJm), L"300*600");
  // The limit is exclusive: with a width of 300, a midpoint 300 away is left out while one 299
  // away still gets the text.
  EXPECT_EQ(value(zz, 1, kJm), L"-");
  EXPECT_EQ(value(zz, 2, kJm), L"300*600");
}

TEST_F(Group, LoneSpanEntitiesAreErased) {
  const AcDbObjectId b = addBeam(0, 6000);
  // Three cases at the same place: loose has no group, alone is the sole member of its group, and
  // kept shares a group with a beam. Only the last may survive.
  const AcDbObjectId loose = addZZ({0, 6000}), alone = addZZ({0, 6000}), kept = addZZ({0, 6000});
  const AcDbObjectId aloneGroup = group(AcArray<AcDbObjectId>{alone}, L"WUBO_LIANG_D");
  group(AcArray<AcDbObjectId>{b, kept}, L"WUBO_LIANG_E");
  // Two entities are erased but the result is 1, so it is a success value and not a count.
  EXPECT_EQ(logic().PurgeZZGroups(&db_), 1);
  EXPECT_FALSE(KxFun::ent::IsObjectValid(loose));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(alone));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(kept));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(b));
  // Only the span entity goes; the group that held it stays valid.
  EXPECT_TRUE(KxFun::ent::IsObjectValid(aloneGroup));
}

// Three beams end to end with one span each, so a cut between two beams is also a cut between two
// spans.
class Break : public Group {
 protected:
  void SetUp() override {
    Group::SetUp();
    a_ = addBeam(0, 6000);
    b_ = addBeam(6000, 12000);
    c_ = addBeam(12000, 18000);
    zz_ = addZZ({0, 6000, 12000, 18000});
    {
      ZZOpen z(zz_, AcDb::kForWrite, __FILE__, __LINE__);
      // Each span carries its own index as text, which later shows which original span ended up in
      // which piece.
      for (int i = 0; i < 3; ++i) z->GetKua(i)->AddValue(kJm, CString(std::to_wstring(i).c_str()));
      // 3 sets both end bits. The split test expects 1 on the piece with the first span and 2 on
      // the piece with the last, so bit 1 belongs to the begin and bit 2 to the end.
      z->SetXTLX(3);
    }
    group_ = group(AcArray<AcDbObjectId>{a_, b_, c_, zz_}, L"WUBO_LIANG_F");
    for (AcDbObjectId id : {a_, b_, c_}) logic().SetZLiang(id, 1, 1);
  }
  // Keeps the two bits that SetZLiang sets for the beam's ends. At a cut, the beam before it loses
  // 0x40 and the beam after it loses 0x20.
  int flags(AcDbObjectId id) {
    TKxAcDbOpenAcTion<CKxAcLiang> l(id, AcDb::kForRead, __FILE__, __LINE__);
    return l->GetLiangType() & 0x60;
  }
  AcDbObjectId a_, b_, c_, zz_, group_;
};

TEST_F(Break, MatchingElevationsChangeNothing) {
  AcArray<AcDbObjectId> made;
  // The result is 1 although nothing was split, so a caller must look at made to learn whether
  // there are new groups.
  EXPECT_EQ(logic().BreakZZByBG(group_, zz_, AcArray<AcDbObjectId>{a_, b_, c_}, made), 1);
  EXPECT_TRUE(made.isEmpty());
  EXPECT_TRUE(KxFun::ent::IsObjectValid(zz_));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(group_));
  EXPECT_EQ(flags(b_), 0x60);
  EXPECT_EQ(logic().BreakZZByBG(group_, zz_, AcArray<AcDbObjectId>(), made), 0);
}

TEST_F(Break, AThirdBeamHighAboveIsSplitOff) {
  double s = 0, e = 0;
  logic().GetDingBG(b_, s, e);
  double high = s + 10000;
  logic().SetLevelBG(c_, 0, high);
  AcArray<AcDbObjectId> made;
  ASSERT_EQ(logic().BreakZZByBG(group_, zz_, AcArray<AcDbObjectId>{a_, b_, c_}, made), 1);
  // A split replaces the old span entity and the old group, so their ids must not be used after
  // it.
  EXPECT_FALSE(KxFun::ent::IsObjectValid(zz_));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(group_));
  ASSERT_EQ(made.length(), 2);
  // Bend flags cleared on both sides of the cut only.
  EXPECT_EQ(flags(a_), 0x60);
  EXPECT_EQ(flags(b_) & 0x40, 0);
  EXPECT_EQ(flags(c_) & 0x20, 0);
  int spans[2] = {0, 0};
  for (int g = 0; g < 2; ++g) {
    AcArray<AcDbObjectId> members;
    GroupFun::GetObjsInGroup(made[g], members);
    AcDbObjectId zz;
    ASSERT_EQ(logic().GetZZOfGroup(made[g], zz), 1);
    ZZOpen z(zz, AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_EQ(std::wstring(z->layer()), CKxAcLiangZZ::kLayerName);
    spans[g] = z->GetKuaCount();
    EXPECT_EQ(z->GetXTLX(), g == 0 ? 1 : 2);
    if (g == 0) {
      EXPECT_TRUE(members.contains(a_) && members.contains(b_));
      // Two beams and the new span entity make three members; the other piece has one beam and its
      // span entity, so two.
      EXPECT_EQ(members.length(), 3);
    } else {
      EXPECT_TRUE(members.contains(c_));
      EXPECT_EQ(members.length(), 2);
    }
  }
  EXPECT_EQ(spans[0], 2);
  EXPECT_EQ(spans[1], 1);
  // Each piece keeps its own rows of the span texts.
  AcDbObjectId second;
  logic().GetZZOfGroup(made[1], second);
  // Rows are renumbered in each piece: the original span 2 is now span 0 and still carries its
  // text.
  EXPECT_EQ(value(second, 0, kJm), L"2");
}

// A multi-span beam drawn right to left: its spans begin at the right. The beam at the left end
// is raised, so the last span goes with it and the first two with the others, whatever order
// the border chain walks the beams in.
TEST_F(Group, SplitOfABeamDrawnRightToLeftKeepsEachSpanWithItsBeams) {
  // Beams and spans all run from x = 18000 down to 0, so span 0 belongs to a and span 2 to c.
  const AcDbObjectId a = addBeam(18000, 12000), b = addBeam(12000, 6000), c = addBeam(6000, 0);
  const AcDbObjectId zz = addZZ({18000, 12000, 6000, 0});
  {
    ZZOpen z(zz, AcDb::kForWrite, __FILE__, __LINE__);
    for (int i = 0; i < 3; ++i) z->GetKua(i)->AddValue(kJm, CString(std::to_wstring(i).c_str()));
    z->SetXTLX(1);  // a cantilever at the right, where the spans begin
  }
  const AcDbObjectId g = group(AcArray<AcDbObjectId>{a, b, c, zz}, L"WUBO_LIANG_R");
  double s = 0, e = 0;
  logic().GetDingBG(b, s, e);
  logic().SetLevelBG(c, 0, s + 10000);
  AcArray<AcDbObjectId> made;
  ASSERT_EQ(logic().BreakZZByBG(g, zz, AcArray<AcDbObjectId>{a, b, c}, made), 1);
  ASSERT_EQ(made.length(), 2);
  for (int k = 0; k < 2; ++k) {
    AcArray<AcDbObjectId> members;
    GroupFun::GetObjsInGroup(made[k], members);
    AcDbObjectId part;
    ASSERT_EQ(logic().GetZZOfGroup(made[k], part), 1);
    ZZOpen z(part, AcDb::kForRead, __FILE__, __LINE__);
    ASSERT_TRUE(z);
    // The pieces are told apart by membership, because their order in made is not fixed for a beam
    // drawn this way.
    if (members.contains(c)) {
      SCOPED_TRACE("the raised beam's part");
      EXPECT_EQ(members.length(), 2);
      ASSERT_EQ(z->GetKuaCount(), 1);
      // The piece keeps the drawn direction, beginning at 6000 and ending at 0, and is not turned
      // to run left to right.
      EXPECT_NEAR(z->GetKua(0)->GetBeginPoint().x, 6000, 1e-6);
      EXPECT_NEAR(z->GetKua(0)->GetEndPoint().x, 0, 1e-6);
      // value opens the entity a second time while z still holds it, which works because both open
      // it for read.
      EXPECT_EQ(value(part, 0, kJm), L"2");
      // The original 1 marks the begin of the spans, at 18000. This piece holds only the far end,
      // so it gets 0, and the other piece keeps the 1.
      EXPECT_EQ(z->GetXTLX(), 0);
    } else {
      SCOPED_TRACE("the other part");
      EXPECT_TRUE(members.contains(a) && members.contains(b));
      EXPECT_EQ(members.length(), 3);
      ASSERT_EQ(z->GetKuaCount(), 2);
      EXPECT_NEAR(z->GetKua(0)->GetBeginPoint().x, 18000, 1e-6);
      EXPECT_NEAR(z->GetKua(1)->GetEndPoint().x, 6000, 1e-6);
      EXPECT_EQ(value(part, 0, kJm), L"0");
      EXPECT_EQ(value(part, 1, kJm), L"1");
      EXPECT_EQ(z->GetXTLX(), 1);
    }
  }
}

// The span range of a beam that runs against the spans' order is found all the same, so its
// elevation text lands on its own spans.
TEST_F(Group, SpanRangeOfABeamRunningAgainstTheSpans) {
  const AcDbObjectId a = addBeam(0, 6000), b = addBeam(12000, 6000);
  const AcDbObjectId zz = addZZ({0, 3000, 6000, 9000, 12000});
  group(AcArray<AcDbObjectId>{a, b, zz}, L"WUBO_LIANG_S");
  ZZOpen z(zz, AcDb::kForRead, __FILE__, __LINE__);
  int first = -1, last = -1;
  ASSERT_EQ(logic().GetZZKuaRangeOnLiang(z.get(), b, first, last), 1);
  // b runs from 12000 down to 6000 and covers spans 2 and 3. The range still comes back in span
  // order, with first not above last.
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 3);
  ASSERT_EQ(logic().GetZZKuaRangeOnLiang(z.get(), a, first, last), 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 1);
}

}  // namespace
