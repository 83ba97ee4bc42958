// Start-up and unload of the module, its command table, the gate and the crash guard, driven
// through the module's own entry points as the host drives them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KxArxBase/GUtilDb.h"
#include "KxBaseClass/GuardedCall.h"
#include "KxBaseClass/KXTryCatch.h"
#include "KxLogicKernel/CmdName.h"
#include "KxLogicKernel/DataTransportManager.h"
#include "KxLogicKernel/GenCommandManager.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/RegisterForCmd.h"
#include "KxLogicKernel/SubCallBack.h"
#include "KxLogicKernel/TransportProp.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/CommandStack.h"
#include "arx/rx/AcRx.h"
#include "arx/rx/RxObject.h"
#include "kernel/LiangExport.h"
#include "kernel/LiangGroup.h"
#include "kernel/PTLiangOpBase.h"
#include "logic/CompLogicLiang.h"
#include "mfc/WndClass.h"
#include "script/InputQueue.h"
#include "script/Text.h"
#include "script/Transcript.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/CmdsLiangCommands.h"
#include "shell/ManageDlgLiang.h"
#include "testkit/ProjectBuilder.h"

// Each case drives the module through DllMain and acrxEntryPoint, then reads process-wide
// registries to see what start-up, a command or unload left there. The fixture attaches the module
// and resets the shared transcript, input queue, crash guard and fault hook before a case, because
// counts are compared as absolute numbers. A case calls load() first; it may call unload() itself
// to look at the state afterwards, otherwise TearDown does it. Fault cases arm the hook, invoke a
// command by name, then check the guard's records and the recovery save.
extern "C" BOOL DllMain(HINSTANCE, DWORD, void*);
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode, void*);

namespace {

// Compared with the command stack as a whole vector, so the order matters as well as the names: a
// new command needs its entry here at its place in the registration order.
const std::vector<std::wstring> kCommands = {
    L"TEST", L"DRAW_LIANG_CONTINUE", L"DRAW_LIANG_MOUTH", L"DRAW_LIANG_RECT", L"DRAW_LIANG_CIRCLE", L"DRAW_LIANG_AXIS",
    L"DRAW_LIANG_AXISLINE", L"DRAW_LIANG_LINE", L"CHANGEDIRC_LIANG", L"MOVE_LIANG", L"COPYMOVE_LIANG", L"CHANGEJM_LIANG",
    L"SET_SPECLIANG", L"LEAN_LIANG", L"CHANGESBG_LIANG", L"BREAK_LIANG", L"BREAKAREA_LIANG", L"JOIN_LIANG", L"SET_XLIANG",
    L"SET_GLIANG", L"SET_ZLIANG", L"DEL_ZDIAN", L"RESET_ZDIAN", L"DRAW_QUANLIANG", L"DRAW_QLIANG_CONTINUE",
    L"DRAW_QUANLIANG_MOUTH", L"DRAW_QUANLIANG_RECT", L"DRAW_QUANLIANG_CIRCLE", L"DRAW_GUOLIANG", L"AUTODRAW_GUOLIANG",
    L"AUTODRAW_QUANLIANG", L"SET_GL_GZ", L"REFDRAW_LIANG", L"SET_XTLIANG", L"LIANG_JIAYESIDE", L"LIANG_JIAYESIDEAUTO",
    L"LIANG_HEXINQUSET", L"TESTAPPCMD"};

// The module is linked into this program, so the program's own handle is the module instance
// (the kernel tells a module's objects by the loaded image their code is in).
HINSTANCE moduleInstance() {
  // dlopen with a null name gives the handle of the running program. It is kept in a static and
  // never closed, so window classes are registered and looked up under one instance value.
  static void* self = dlopen(nullptr, RTLD_NOW);
  return reinterpret_cast<HINSTANCE>(self);
}

class ModuleShell : public ::testing::Test {
 protected:
  void SetUp() override {
    script::Transcript::instance().clear();
    script::InputQueue::instance().reset();
    CProjectData::Instance() = testkit::buildProject();
    // -1 leaves no component selected, which the gate case depends on.
    CProjectData::Instance().setCurrentComponent(-1);
    CKXTryCatch::Instance()->Reset();
    CKxFaultHook::Instance().Disarm();
    CGUtilDb::Reset();
    // The process id in the name keeps test processes running side by side from writing or
    // removing each other's recovery file.
    recovery_ = std::filesystem::temp_directory_path() / ("shell_recover_" + std::to_string(::getpid()) + ".json");
    CGUtilDb::SetRecoveryPath(recovery_.string());
    acDocManager->setCurrentDatabase(&db_);
    // Window classes survive an unload, so one left by an earlier case would be kept by start-up
    // and its style would hide what this load registers. The result is ignored, since in the first
    // case there is nothing to remove.
    UnregisterClass(L"CVectorView", moduleInstance());
    UnregisterClass(L"CGridCtrl", moduleInstance());
    DllMain(moduleInstance(), DLL_PROCESS_ATTACH, nullptr);
  }
  void TearDown() override {
    // A case that has already unloaded the module must not send the unload message a second time.
    if (loaded_) unload();
    DllMain(moduleInstance(), DLL_PROCESS_DETACH, nullptr);
    // The database stops being the current one before its document is closed; db_ itself, a member
    // of the fixture, is destroyed only after TearDown.
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db_);
    std::filesystem::remove(recovery_);
    script::InputQueue::instance().reset();
  }
  void load() {
    // A failed ASSERT returns from load() only, not from the calling test; loaded_ then stays
    // false and TearDown sends no unload.
    ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, moduleInstance()), AcRx::kRetOK);
    loaded_ = true;
  }
  void unload() {
    // EXPECT rather than ASSERT, so that loaded_ is cleared even after a failed unload and
    // TearDown does not repeat it.
    EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, moduleInstance()), AcRx::kRetOK);
    loaded_ = false;
  }
  // Keeps the order of the list, so a comparison with the result also checks the order of
  // registration, such as 81 standing before 32.
  static std::vector<int> deleteOpKinds() {
    std::vector<int> kinds;
    for (CGjOp* op : CRegisterForCmd::GetDeleteOps()) kinds.push_back(CRegistOpSingle::GetOpType(op));
    return kinds;
  }

  AcDbDatabase db_;
  std::filesystem::path recovery_;
  bool loaded_ = false;
};

TEST_F(ModuleShell, StartUpRegistersEverythingAndUnloadWithdrawsIt) {
  load();
  std::vector<std::wstring> names;
  for (const AcEdCommand* c : acedRegCmds->commands()) {
    names.push_back(c->globalName());
    EXPECT_STREQ(c->groupName(), L"QEXQEXTORVANE");
    EXPECT_STREQ(c->localName(), c->globalName());
    // The conditional binds more loosely than the bitwise or: TESTAPPCMD must have the session
    // flag alone, every other command both the transparent and the pickset flag. names.back() is
    // the command pushed at the top of this pass.
    EXPECT_EQ(c->commandFlags(), names.back() == L"TESTAPPCMD" ? ACRX_CMD_SESSION : ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET)
        << script::Transcript::instance().toText();
  }
  EXPECT_EQ(names, kCommands);

  CGenCommandManager* gen = CGenCommandManager::Instance();
  // The count and the seven lookups below belong together: the lookups alone would not notice an
  // extra command.
  EXPECT_EQ(gen->Count(), 7);
  for (const wchar_t* n : {CMD_NAME::Liang::SelectLiang, CMD_NAME::Liang::SelectJCLiang, CMD_NAME::SelectLiangQiang,
                           CMD_NAME::Area3D, CMD_NAME::GJOP_GDTZ, CMD_NAME::GJOP_SBTG, CMD_NAME::GJOP_AREASBTG})
    EXPECT_NE(gen->GetCommand(n), nullptr) << script::toUtf8(n);

  CDataTransportManager* dt = CDataTransportManager::Instance();
  EXPECT_EQ(dt->SelectCount(), 1);
  // ASSERT, because the next line dereferences the entry at index 0.
  ASSERT_EQ(dt->TreePropCount(), 1);
  std::vector<int> types(dt->GetTreePropAt(0)->GetComTypes().begin(), dt->GetTreePropAt(0)->GetComTypes().end());
  // 108 is drawn as a plain beam, so the transport serves it too; 103 is never drawn.
  EXPECT_EQ(types, (std::vector<int>{101, 102, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114}));

  EXPECT_NE(SubCallBack::SubPole::GetLiangJdbz(), nullptr);
  EXPECT_NE(SubCallBack::SubPole::GetGjDjbz(SubCallBack::SubPole::strLiang), nullptr);

  EXPECT_EQ(CRegistOpSingle::Count(), 7);
  EXPECT_EQ(deleteOpKinds(), (std::vector<int>{27, 28, 29, 30, 31, 81, 32}));

  WNDCLASS wc;
  EXPECT_TRUE(GetClassInfo(moduleInstance(), L"CVectorView", &wc));
  EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
  EXPECT_EQ(wc.lpfnWndProc, &DefWindowProc);
  EXPECT_TRUE(GetClassInfo(moduleInstance(), L"CGridCtrl", &wc));

  // gen and dt were fetched before this call and are read after it, so both managers have to
  // outlive the module's unload.
  unload();
  EXPECT_TRUE(acedRegCmds->commands().empty());
  EXPECT_EQ(gen->Count(), 0);
  EXPECT_EQ(dt->SelectCount(), 0);
  EXPECT_EQ(dt->TreePropCount(), 0);
  EXPECT_EQ(SubCallBack::SubPole::GetLiangJdbz(), nullptr);
  EXPECT_EQ(SubCallBack::SubPole::GetGjDjbz(SubCallBack::SubPole::strLiang), nullptr);
  EXPECT_EQ(CRegistOpSingle::Count(), 0);
  EXPECT_TRUE(CRegisterForCmd::GetDeleteOps().isEmpty());
  // Window classes outlive the module, so that a second load finds them.
  EXPECT_TRUE(GetClassInfo(moduleInstance(), L"CVectorView", &wc));
}

TEST_F(ModuleShell, UnloadRightAfterLoadMakesNoLazySingleton) {
  load();
  unload();
  // Exists() asks without creating the object. As these singletons belong to the process, one made
  // by an earlier case must also be gone by now.
  EXPECT_FALSE(CCmdsLiangCommands::Exists());
  EXPECT_FALSE(CCADInterCmnLiang::Exists());
  EXPECT_FALSE(CCompLogicLiang::Exists());
  EXPECT_FALSE(CManageDlgLiang::Exists());
  EXPECT_FALSE(CLiangGroup::Exists());
  EXPECT_FALSE(CLiangExport::Exists());
  EXPECT_FALSE(CPTLiangOpBase::Exists());
  EXPECT_EQ(CRegistOpSingle::Count(), 0);
  EXPECT_EQ(SubCallBack::SubPole::GjDjbzCount(), 0);
}

TEST_F(ModuleShell, ASecondLoadKeepsWindowClassesThatExist) {
  WNDCLASS mine;
  // Differs on purpose from the style start-up uses, so the check after load() tells which
  // registration is in force.
  mine.style = CS_HREDRAW;
  mine.lpfnWndProc = DefWindowProc;
  mine.hInstance = moduleInstance();
  mine.lpszClassName = L"CVectorView";
  ASSERT_TRUE(AfxRegisterClass(&mine));
  load();
  WNDCLASS wc;
  ASSERT_TRUE(GetClassInfo(moduleInstance(), L"CVectorView", &wc));
  EXPECT_EQ(wc.style, static_cast<UINT>(CS_HREDRAW));
  // This class was not registered beforehand, so start-up has to supply it with its own style:
  // finding one class must not make it skip the other.
  ASSERT_TRUE(GetClassInfo(moduleInstance(), L"CGridCtrl", &wc));
  EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
  unload();
  // Loading and unloading once more leaves the same state.
  load();
  EXPECT_EQ(acedRegCmds->commands().size(), kCommands.size());
  unload();
  EXPECT_TRUE(acedRegCmds->commands().empty());
}

TEST_F(ModuleShell, AGatedCommandWithoutComponentEndsSilently) {
  load();
  // Drops what load() wrote, so that the loop below judges the command's own entries only.
  script::Transcript::instance().clear();
  EXPECT_TRUE(acedRegCmds->invoke(L"DRAW_LIANG_CONTINUE"));
  // The command object is made before the gate ends the command, while the interaction object
  // checked at the end is not: the gate stops the handler before it gets that far.
  EXPECT_TRUE(CCmdsLiangCommands::Exists());
  // A prompt or message would show up as an entry of another kind and fail here with its kind and
  // text.
  for (const auto& e : script::Transcript::instance().entries())
    EXPECT_TRUE(e.kind == "command" || e.kind == "call") << e.kind << ": " << script::toUtf8(e.text);
  EXPECT_FALSE(CCADInterCmnLiang::Exists());
}

TEST_F(ModuleShell, AFaultInAGuardedHandlerSavesTheDrawingAndEndsTheCommand) {
  load();
  CKxFaultHook::Instance().Arm(EXCEPTION_ACCESS_VIOLATION, L"access violation");
  EXPECT_NO_THROW(acedRegCmds->invoke(L"CHANGEDIRC_LIANG"));
  // ASSERT, because Records()[0] is read next.
  ASSERT_EQ(CKXTryCatch::Instance()->Records().size(), 1u);
  EXPECT_EQ(CKXTryCatch::Instance()->Records()[0].ExceptionCode, EXCEPTION_ACCESS_VIOLATION);
  EXPECT_EQ(CGUtilDb::SaveCount(), 1);
  EXPECT_TRUE(CGUtilDb::LastSave().ok) << CGUtilDb::LastSave().error;
  EXPECT_TRUE(std::filesystem::exists(recovery_));
  // The document lock the command held was a scope object on the way out.
  EXPECT_EQ(acDocManager->curDocument()->lockCount(), 0);
  // The module still runs the next command.
  EXPECT_NO_THROW(acedRegCmds->invoke(L"MOVE_LIANG"));
  // Still one record: the armed fault was used up by the first command and did not strike
  // MOVE_LIANG.
  EXPECT_EQ(CKXTryCatch::Instance()->Records().size(), 1u);
}

TEST_F(ModuleShell, GuardVerdicts) {
  load();
  // Resuming at a fault would fault again: it ends the command as "handle it" does.
  CKXTryCatch::Instance()->SetVerdict(EXCEPTION_CONTINUE_EXECUTION);
  CKxFaultHook::Instance().Arm();
  EXPECT_NO_THROW(acedRegCmds->invoke(L"BREAK_LIANG"));
  // "Continue search" hands the fault on to the host.
  CKXTryCatch::Instance()->SetVerdict(EXCEPTION_CONTINUE_SEARCH);
  // Armed again, since one arming gives one fault and the BREAK_LIANG above has consumed it.
  CKxFaultHook::Instance().Arm();
  EXPECT_ANY_THROW(acedRegCmds->invoke(L"BREAK_LIANG"));
  // Both faults are recorded, including the one passed on to the host: the verdict decides how the
  // command ends, not whether the fault is noted.
  EXPECT_EQ(CKXTryCatch::Instance()->Records().size(), 2u);
  // The guard is shared by the whole process; without this, the continue-search verdict could
  // reach a later case.
  CKXTryCatch::Instance()->SetVerdict(EXCEPTION_EXECUTE_HANDLER);
}

TEST_F(ModuleShell, TestShowsItsMessageWhenItsHandlerFails) {
  load();
  // A run without a fault comes first, to show that the message is absent until the handler fails.
  EXPECT_TRUE(acedRegCmds->invoke(L"TEST"));
  EXPECT_FALSE(script::Transcript::instance().contains("message", L"测试出错"));
  CKxFaultHook::Instance().Arm();
  EXPECT_NO_THROW(acedRegCmds->invoke(L"TEST"));
  EXPECT_TRUE(script::Transcript::instance().contains("message", L"测试出错"));
  // TEST has no crash guard of its own: nothing was saved.
  EXPECT_EQ(CGUtilDb::SaveCount(), 0);
}

TEST_F(ModuleShell, OtherMessagesChangeNothing) {
  load();
  size_t before = acedRegCmds->commands().size();
  // kUnloadDwgMsg concerns a drawing, not the application, so the commands must stay registered
  // after it; only kUnloadAppMsg, sent later by TearDown, withdraws them.
  for (auto msg : {AcRx::kLoadDwgMsg, AcRx::kUnloadDwgMsg, AcRx::kQuitMsg, AcRx::kNullMsg})
    EXPECT_EQ(acrxEntryPoint(msg, moduleInstance()), AcRx::kRetOK);
  EXPECT_EQ(acedRegCmds->commands().size(), before);
  EXPECT_EQ(CRegistOpSingle::Count(), 7);
}

}  // namespace
