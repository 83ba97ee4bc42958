// The command table: registration, lookup by either name, running with the document locked,
// nesting of transparent commands, and removal by group.
#include <gtest/gtest.h>

#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/CommandStack.h"
#include "script/Transcript.h"

namespace {

// Registers small callbacks in the shared command table and invokes them by name to check lookup,
// locking, nesting and removal. The callbacks take no arguments, so they report through the
// variables here: one records the run, the lock count and the active name, while the others start
// a command or remove a group from inside a running one. The fixture clears the table around each
// test and makes its own database current, so that there is a document to lock.
int g_runs = 0;
int g_locksSeen = -1;
std::wstring g_nameSeen;
bool g_innerStarted = false;

void countRun() {
  ++g_runs;
  AcApDocument* doc = acDocManager->curDocument();
  // -1 stands for no document, which keeps that case apart from a document that is not locked.
  g_locksSeen = doc ? doc->lockCount() : -1;
  // acedActiveCommand can return null, and a wstring must not be assigned from a null pointer.
  g_nameSeen = acedActiveCommand() ? acedActiveCommand() : L"";
}
void runsInner() { g_innerStarted = acedRegCmds->invoke(L"INNER"); }
void removesItsOwnGroup() { acedRegCmds->removeGroup(L"G1"); }

class CommandStack : public ::testing::Test {
 protected:
  void SetUp() override {
    acedRegCmds->clear();
    acDocManager->setCurrentDatabase(&db);
    script::Transcript::instance().clear();
    g_runs = 0;
  }
  void TearDown() override {
    acedRegCmds->clear();
    // The document refers to db, which is destroyed with the fixture, so it is closed first.
    acDocManager->closeDocument(&db);
  }
  AcDbDatabase db;
};

TEST_F(CommandStack, AddLookupAndOrder) {
  AcEdCommand* cmd = nullptr;
  ASSERT_EQ(acedRegCmds->addCommand(L"G1", L"DRAW_LIANG", L"画梁", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, countRun,
                                    nullptr, -1, nullptr, &cmd),
            Acad::eOk);
  ASSERT_NE(cmd, nullptr);
  // The flags given are combined as bits, 1 | 2 = 3.
  EXPECT_EQ(cmd->commandFlags(), 3);
  EXPECT_EQ(acedRegCmds->addCommand(L"G1", L"TESTAPPCMD", L"TESTAPPCMD", ACRX_CMD_SESSION, countRun), Acad::eOk);
  // Group and name differ from the first command only in case, so this counts as the same key.
  EXPECT_EQ(acedRegCmds->addCommand(L"g1", L"draw_liang", L"x", 0, countRun), Acad::eDuplicateKey);
  EXPECT_EQ(acedRegCmds->addCommand(L"G1", L"NOFN", L"NOFN", 0, nullptr), Acad::eInvalidInput);
  EXPECT_EQ(acedRegCmds->addCommand(L"G2", L"OTHER", nullptr, 0, countRun), Acad::eOk);

  EXPECT_EQ(acedRegCmds->lookupCmd(L"draw_liang"), cmd);
  EXPECT_EQ(acedRegCmds->lookupCmd(L"画梁"), cmd);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"画梁"), nullptr);
  EXPECT_STREQ(acedRegCmds->lookupCmd(L"other")->localName(), L"OTHER");  // the local name defaults to the global
  EXPECT_EQ(acedRegCmds->lookupCmd(L"MISSING"), nullptr);

  auto all = acedRegCmds->commands();
  // Of the five registrations the duplicate and the one without a function were refused. The
  // others stay in the order they were added.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_STREQ(all[0]->globalName(), L"DRAW_LIANG");
  EXPECT_STREQ(all[1]->globalName(), L"TESTAPPCMD");
  EXPECT_STREQ(all[2]->groupName(), L"G2");
}

TEST_F(CommandStack, InvokeRecordsLocksAndNames) {
  acedRegCmds->addCommand(L"G1", L"MODAL_CMD", L"MODAL_CMD", ACRX_CMD_MODAL, countRun);
  acedRegCmds->addCommand(L"G1", L"SESSION_CMD", L"SESSION_CMD", ACRX_CMD_SESSION, countRun);
  ASSERT_TRUE(acedRegCmds->invoke(L"modal_cmd"));
  EXPECT_EQ(g_locksSeen, 1);
  EXPECT_EQ(g_nameSeen, L"MODAL_CMD");
  ASSERT_TRUE(acedRegCmds->invoke(L"SESSION_CMD"));
  EXPECT_EQ(g_locksSeen, 0);  // session commands run without the document lock
  EXPECT_EQ(g_runs, 2);
  // The lock taken for the modal command is released when the command ends.
  EXPECT_EQ(acDocManager->curDocument()->lockCount(), 0);
  EXPECT_EQ(acedActiveCommand(), nullptr);
  EXPECT_FALSE(acedRegCmds->invoke(L"NOSUCH"));
  const auto commands = script::Transcript::instance().texts("command");
  // The name that was not found leaves no entry, so three calls give two records.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0], L"MODAL_CMD");
}

TEST_F(CommandStack, OnlyTransparentCommandsNest) {
  acedRegCmds->addCommand(L"G1", L"OUTER", L"OUTER", 0, runsInner);
  acedRegCmds->addCommand(L"G1", L"INNER", L"INNER", 0, countRun);
  // The outer command itself succeeds even though the command it tries to start is refused.
  ASSERT_TRUE(acedRegCmds->invoke(L"OUTER"));
  EXPECT_FALSE(g_innerStarted);
  EXPECT_EQ(g_runs, 0);
  // The old entry has to go first, since adding the same name again would give eDuplicateKey and
  // keep the flags without transparency.
  acedRegCmds->removeCmd(L"G1", L"INNER");
  acedRegCmds->addCommand(L"G1", L"INNER", L"INNER", ACRX_CMD_TRANSPARENT, countRun);
  ASSERT_TRUE(acedRegCmds->invoke(L"OUTER"));
  EXPECT_TRUE(g_innerStarted);
  EXPECT_EQ(g_nameSeen, L"INNER");
  EXPECT_EQ(g_locksSeen, 2);  // each running command holds its own lock
}

TEST_F(CommandStack, RemoveGroupLeavesOtherGroups) {
  acedRegCmds->addCommand(L"G1", L"A", L"A", 0, countRun);
  acedRegCmds->addCommand(L"G1", L"B", L"B", 0, removesItsOwnGroup);
  acedRegCmds->addCommand(L"G2", L"C", L"C", 0, countRun);
  // A command may remove its own group while it runs (a module unloading itself).
  ASSERT_TRUE(acedRegCmds->invoke(L"B"));
  // A and B are gone and only C is left, although B was still running when its entry was removed.
  EXPECT_EQ(acedRegCmds->commands().size(), 1u);
  EXPECT_FALSE(acedRegCmds->invoke(L"A"));
  EXPECT_TRUE(acedRegCmds->invoke(L"C"));
  EXPECT_EQ(acedRegCmds->removeGroup(L"G1"), Acad::eKeyNotFound);
  EXPECT_EQ(acedRegCmds->removeGroup(L"g2"), Acad::eOk);
  EXPECT_TRUE(acedRegCmds->commands().empty());
}

}  // namespace
