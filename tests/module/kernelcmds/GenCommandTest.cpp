// The generic commands of beams through the kernel's command manager, as the module registers
// them at start-up: which entities each pick command takes, beam kinds, the context of a pick,
// and the elevation adjustment with its parameter, its refusals and the value it applies.
#include <iterator>
#include <map>

#include "KxBaseClass/KxCommon.h"
#include "KxLogicKernel/CmdName.h"
#include "KxLogicKernel/GenCommandGDTZ.h"
#include "KxLogicKernel/GenCommandManager.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Line.h"
#include "kernel/GenCommandLiang.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "LoadedModule.h"

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

class GenCommands : public LoadedModule {
 protected:
  CGenCommandManager* mgr() { return CGenCommandManager::Instance(); }
  // 1 when the command takes the id (DoOP of the running command on it).
  int takes(const wchar_t* name, AcDbObjectId id, const CStringArray& args = CStringArray()) {
    // The manager returns how many ids were processed, so with one id the answer is 0 or 1.
    AcArray<AcDbObjectId> one;
    one.append(id);
    return mgr()->RunCommand(name, one, args);
  }
};

TEST_F(GenCommands, WhatEachPickCommandTakes) {
  const AcDbObjectId plain = beam(101, {0, 0, 0}, {6000, 0, 0});
  // A bulge other than zero makes the beam an arc, while the other beams here are straight.
  const AcDbObjectId arc = beam(101, {0, 1000, 0}, {6000, 1000, 0}, 0.3);
  const AcDbObjectId found104 = beam(104, {0, 2000, 0}, {6000, 2000, 0});
  const AcDbObjectId found107 = beam(107, {0, 3000, 0}, {6000, 3000, 0});
  const AcDbObjectId found113 = beam(113, {0, 4000, 0}, {6000, 4000, 0});
  const AcDbObjectId ring = beam(105, {0, 5000, 0}, {6000, 5000, 0});
  const AcDbObjectId lintel = beam(106, {0, 6000, 0}, {6000, 6000, 0});
  const AcDbObjectId line = testkit::appendToModelSpace(db_, new AcDbLine(AcGePoint3d(0, 7000, 0), AcGePoint3d(6000, 7000, 0)));
  // With the argument 1 SelectLiang refuses the arc. With 0, or with no argument, it takes the arc
  // as well.
  CStringArray one, other;
  one.Add(L"1");
  other.Add(L"0");
  struct Case {
    const wchar_t* command;
    const CStringArray* args;
    AcDbObjectId id;
    int taken;
  };
  // The cases hold pointers to the argument lists, so this empty list needs a name and must live
  // as long as the table.
  const CStringArray none;
  const Case cases[] = {
      {CMD_NAME::Liang::SelectJCLiang, &none, found104, 1}, {CMD_NAME::Liang::SelectJCLiang, &none, found107, 0},
      {CMD_NAME::Liang::SelectJCLiang, &none, found113, 0}, {CMD_NAME::Liang::SelectJCLiang, &none, plain, 0},
      {CMD_NAME::Liang::SelectLiang, &one, arc, 0},         {CMD_NAME::Liang::SelectLiang, &one, plain, 1},
      {CMD_NAME::Liang::SelectLiang, &none, arc, 1},        {CMD_NAME::Liang::SelectLiang, &other, arc, 1},
      {CMD_NAME::SelectLiangQiang, &none, lintel, 1},       {CMD_NAME::SelectLiangQiang, &none, ring, 1},
      {CMD_NAME::Area3D, &none, arc, 1},                    {CMD_NAME::Area3D, &none, line, 0},
      {CMD_NAME::SelectLiangQiang, &none, line, 0},         {CMD_NAME::GJOP_GDTZ, &none, lintel, 1},
      {CMD_NAME::GJOP_SBTG, &none, lintel, 0},              {CMD_NAME::GJOP_AREASBTG, &none, ring, 1},
  };
  // The index in the message counts entries, two to a row: case 6 is the first entry of the fourth
  // row.
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(takes(cases[i].command, cases[i].id, *cases[i].args), cases[i].taken) << "case " << i;
}

TEST_F(GenCommands, KindsAndSameness) {
  CGenCommandLiang* judge = CGenCommandLiang::Instance();
  struct Case {
    // The kind read from a beam and the kind derived from its type can differ. For 107 the beam
    // gives 0 and the type 1, for 111 the beam gives 0 and the type 4.
    int type, kind, kindByType;
  } cases[] = {{101, 0, 0}, {102, 0, 0}, {104, 1, 1}, {105, 2, 2}, {106, 3, 3},
               {107, 0, 1}, {108, 0, 1}, {111, 0, 4}, {112, 0, 4}, {113, 0, 1}};
  std::map<int, AcDbObjectId> byType;
  double y = 0;
  for (const Case& c : cases) {
    // Kept by type for the comparisons after the loop.
    byType[c.type] = beam(c.type, {0, y, 0}, {6000, y, 0});
    y += 1000;
    EXPECT_EQ(judge->GetKind(byType[c.type]), c.kind) << c.type;
    EXPECT_EQ(judge->GetKindByComType(c.type), c.kindByType) << c.type;
  }
  // Types outside the table do not all end alike: 103 gives 0, whereas 201 gives 4, the value a
  // line gets too.
  EXPECT_EQ(judge->GetKindByComType(103), 0);
  EXPECT_EQ(judge->GetKindByComType(201), 4);
  const AcDbObjectId line = testkit::appendToModelSpace(db_, new AcDbLine(AcGePoint3d(0, -1000, 0), AcGePoint3d(1, -1000, 0)));
  EXPECT_EQ(judge->GetKind(line), 4);
  // By type both would be kind 1. The answer 0 shows that the kinds of the beams themselves are
  // compared, 1 against 0.
  EXPECT_EQ(judge->IsSameKind(byType[104], byType[107]), 0);
  EXPECT_EQ(judge->IsSameKind(byType[101], byType[113]), 1);
  // A result of 1 therefore does not prove that either id is a beam.
  EXPECT_EQ(judge->IsSameKind(line, AcDbObjectId()), 1) << "two ids that are no beams";
  // Length and position do not matter: a beam 100 long has the same component as one 6000 long.
  EXPECT_EQ(judge->IsSameCom(byType[101], beam(101, {0, -2000, 0}, {100, -2000, 0})), 1);
  EXPECT_EQ(judge->IsSameCom(byType[101], byType[102]), 0);
  EXPECT_EQ(judge->IsSameCom(byType[101], line), 0);
}

TEST_F(GenCommands, PickLeavesComponentAndWidthAndTakesTheSameComponent) {
  const AcDbObjectId a = beam(102, {0, 0, 0}, {6000, 0, 0});
  const AcDbObjectId b = beam(102, {0, 3000, 0}, {6000, 3000, 0});
  // Drawn but not offered in the list, so it is no candidate.
  beam(101, {0, 6000, 0}, {6000, 6000, 0});
  AcArray<AcDbObjectId> all, picked;
  all.append(a);
  all.append(b);
  all.append(beam(104, {0, 9000, 0}, {6000, 9000, 0}));
  // Three beams are offered and two picked: the sample itself counts, and the 104 beam drops out
  // because its component differs.
  ASSERT_EQ(mgr()->SelectSame(CMD_NAME::SelectLiangQiang, a, all, CStringArray(), picked), 2);
  EXPECT_EQ(picked[1], b);
  const CGenCommandContext& ctx = mgr()->GetCommand(CMD_NAME::SelectLiangQiang)->GetContext();
  // The component id is stored as text and the width as a number, so a reader of the context has
  // to ask for each in its own form.
  EXPECT_FALSE(ctx.IsNumber(CMD_PARAM::Liang::PARAM_COMID));
  EXPECT_EQ(ctx.GetText(CMD_PARAM::Liang::PARAM_COMID), kxcommon::CStr(testkit::ids::beam(102)));
  ASSERT_TRUE(ctx.IsNumber(CMD_PARAM::Liang::WIDTH));
  EXPECT_DOUBLE_EQ(ctx.GetNumber(CMD_PARAM::Liang::WIDTH), CCompLogicLiang::Instance()->GetWidth(a));
}

class Elevation : public GenCommands {
 protected:
  CGenCommandGDTZ* gdtz() { return dynamic_cast<CGenCommandGDTZ*>(mgr()->GetCommand(CMD_NAME::GJOP_GDTZ)); }
  // Runs the adjustment on the ids with the value the user typed (none: the offered one stays).
  int adjust(const AcArray<AcDbObjectId>& ids, const double* z, CStringArray* names = nullptr) {
    // The callback runs once the command has its parameter on offer and before the value is
    // applied, so it can both read the names and replace the value.
    return mgr()->RunCommand(CMD_NAME::GJOP_GDTZ, ids, CStringArray(), [&](CGenCommand* c) {
      auto* g = dynamic_cast<CGenCommandGDTZ*>(c);
      if (names) names->Append(g->GetParamNames());
      // Index 0 is the elevation, the one parameter on offer. A null z leaves the offered value
      // untouched.
      if (z) g->SetParamValue(0, *z);
    });
  }
};

TEST_F(Elevation, ParameterByType) {
  struct Case {
    int type;
    const wchar_t* parm;
  } cases[] = {{104, L"JDBG"}, {107, L"JDBG"}, {113, L"JDBG"}, {101, L"dbg"}, {106, L"dbg"}, {105, L"dbg"}};
  double y = 0;
  for (const Case& c : cases) {
    AcArray<AcDbObjectId> one;
    one.append(beam(c.type, {0, y, 0}, {6000, y, 0}));
    y += 1000;
    CStringArray names;
    // Run without a value, since only the name offered for this type is of interest.
    adjust(one, nullptr, &names);
    ASSERT_EQ(names.GetSize(), 1) << c.type;
    EXPECT_EQ(names[0], CString(c.parm)) << c.type;
  }
}

TEST_F(Elevation, AGroupWithAFoldedBeamRefusesEveryMember) {
  const AcDbObjectId a = beam(101, {0, 0, 0}, {6000, 0, 0});
  const AcDbObjectId b = beam(101, {6000, 0, 0}, {12000, 0, 0});
  const AcDbObjectId loose = beam(101, {0, 3000, 0}, {6000, 3000, 0});
  AcArray<AcDbObjectId> pair;
  pair.append(a);
  pair.append(b);
  AcDbObjectId group;
  ASSERT_EQ(CCompLogicLiang::Instance()->GroupLiang(pair, group), 1);
  // Shows that the group as such is accepted, so the refusal below can come only from the folded
  // member.
  EXPECT_EQ(adjust(pair, nullptr), 2) << "no folded member yet";
  {
    // The block closes the beam again before the next adjustment has to open it.
    BeamOpen fold(b, AcDb::kForWrite, __FILE__, __LINE__);
    fold->SetLZLiang(1);
  }
  AcArray<AcDbObjectId> all = pair;
  all.append(loose);
  // Of three ids one is counted. The first beam is not folded itself but is refused for sharing a
  // group with the folded one.
  EXPECT_EQ(adjust(all, nullptr), 1) << "only the beam without a group";
}

TEST_F(Elevation, TheValueIsApplied) {
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  const AcDbObjectId follows = beam(101, {0, 0, 0}, {6000, 0, 0});
  const AcDbObjectId kept = beam(101, {0, 3000, 0}, {6000, 3000, 0});
  AcArray<AcDbObjectId> one;
  one.append(follows);
  // Must differ from the value offered, which would otherwise leave the beam following its
  // component.
  const double z = -300;
  ASSERT_EQ(adjust(one, &z), 1);
  double s = 0, e = 0;
  ASSERT_EQ(logic->GetBG(follows, s, e), 1);
  EXPECT_DOUBLE_EQ(s, -300) << "a beam that followed its component takes the value typed";
  EXPECT_DOUBLE_EQ(e, -300);
  CKXLiangEnt rec;
  rec.GetFromLiang(follows);
  // A typed value ends the following, so the beam now carries its own elevation.
  EXPECT_EQ(rec.m_bFollowCom, 0);

  // The value offered, left as it is: the beam keeps following its component.
  AcArray<AcDbObjectId> other;
  other.append(kept);
  // The run still counts the beam, so the count alone does not tell whether a value was changed.
  ASSERT_EQ(adjust(other, nullptr), 1);
  CKXLiangEnt still;
  still.GetFromLiang(kept);
  EXPECT_EQ(still.m_bFollowCom, 1);
}

TEST_F(Elevation, NothingToApplyOrABeamThatWillNotOpenIsNoSuccess) {
  const AcDbObjectId id = beam(101, {0, 0, 0}, {6000, 0, 0});
  CGenCommandGDTZ* cmd = gdtz();
  ASSERT_NE(cmd, nullptr);
  // Started directly and not through RunCommand, so no parameter value is filled in before
  // ExecuteOP.
  cmd->InitCommand(id);
  EXPECT_EQ(cmd->ExecuteOP(), 0) << "an empty value list";
  // This is the manager's own command object, so the direct start is ended before the manager runs
  // it again below.
  cmd->UnInitCommand();

  // Held open by a reader, the beam cannot be levelled: the adjustment does not count it.
  AcArray<AcDbObjectId> one;
  one.append(id);
  const double z = -500;
  // Opened with a plain pointer because it has to stay open after the callback returns, until the
  // run is over.
  AcDbObject* reader = nullptr;
  const int n = mgr()->RunCommand(CMD_NAME::GJOP_GDTZ, one, CStringArray(), [&](CGenCommand* c) {
    dynamic_cast<CGenCommandGDTZ*>(c)->SetParamValue(0, z);
    // Opening here, inside the callback, lets the command accept the beam first and meet the open
    // reader only when it applies the value.
    EXPECT_EQ(acdbOpenAcDbObject(reader, id, AcDb::kForRead), Acad::eOk);
  });
  // Closed before the elevation is read back. The pointer is null if the callback did not run or
  // the open failed.
  if (reader) reader->close();
  EXPECT_EQ(n, 0);
  double s = 0, e = 0;
  CCompLogicLiang::Instance()->GetBG(id, s, e);
  // The beam keeps its starting elevation of 0, so the refused change left no trace.
  EXPECT_DOUBLE_EQ(s, 0);
}

}  // namespace
