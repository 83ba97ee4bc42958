// The command callbacks. A guarded callback runs its whole body under the crash guard: a fault or
// an exception that leaves the body goes to the guard's filter, which saves the drawing and
// gives the verdict; with "handle it" the command ends and the host's prompt comes back.
// The fifteen commands that create beams of the current component end silently when none is
// chosen; their handler singleton exists afterwards all the same.
#include "KxArxBase/GUtilDb.h"
#include "KxBaseClass/GuardedCall.h"
#include "KxBaseClass/KXTryCatch.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "arx/ed/CommandStack.h"
#include "shell/CmdsLiangCommands.h"
#include "shell/CommandTable.h"
#include "shell/LiangApp.h"

namespace {

using Handler = void (CCmdsLiangCommands::*)();

int CommandExceptFilter(EXCEPTION_POINTERS* pointers) {
  return CKXTryCatch::Instance()->ExceptFun(pointers, &CGUtilDb::SaveCurDb);
}

// The body of a guarded command; a null handler only arms the guard.
void GuardedCommand(Handler handler, bool gated) {
  KxGuardedCall(
      [handler, gated] {
        CKXTryCatch::Instance();
        if (!handler) return;
        CCmdsLiangCommands* cmds = CCmdsLiangCommands::Instance();
        if (gated && !HasCurComponent()) return;
        // Where a fault of the handler is raised when a test arms the fault hook.
        KX_GUARD_POINT();
        (cmds->*handler)();
      },
      CommandExceptFilter);
}

#define GUARDED(fn, handler) \
  void fn() { GuardedCommand(&CCmdsLiangCommands::handler, false); }
#define GATED(fn, handler) \
  void fn() { GuardedCommand(&CCmdsLiangCommands::handler, true); }

void CmdTest() {
  try {
    CCmdsLiangCommands* cmds = CCmdsLiangCommands::Instance();
    KX_GUARD_POINT();
    cmds->OnTest();
  } catch (...) {
    UIFunction::KXMessageBox(L"测试出错", L"", 0);
  }
}

GATED(CmdDrawLiangContinue, OnDrawLiangContinue)
GATED(CmdDrawLiangMouth, OnDrawLiangMouth)
GATED(CmdDrawLiangRect, OnDrawLiangRect)
GATED(CmdDrawLiangCircle, OnDrawLiangCircle)
GATED(CmdDrawLiangAxis, OnDrawLiangAxis)
GATED(CmdDrawLiangAxisLine, OnDrawLiangAxisLine)
GATED(CmdDrawLiangLine, OnDrawLiangLine)
GUARDED(CmdChangeDircLiang, OnChangeDircLiang)
GUARDED(CmdMoveLiang, OnMoveLiang)
GUARDED(CmdCopyMoveLiang, OnCopyMoveLiang)
GUARDED(CmdChangeJMLiang, OnChangeJMLiang)
void CmdSetSpecLiang() {}
void CmdLeanLiang() {}
GUARDED(CmdChangeSBGLiang, OnChangeSBGLiang)
GUARDED(CmdBreakLiang, OnBreakLiang)
GUARDED(CmdBreakAreaLiang, OnBreakAreaLiang)
GUARDED(CmdJoinLiang, OnJoinLiang)
GUARDED(CmdSetXLiang, OnSetXLiang)
GUARDED(CmdSetGLiang, OnSetGLiang)
GUARDED(CmdSetZLiang, OnSetZLiang)
GUARDED(CmdDelZDian, OnDelZDian)
GUARDED(CmdResetZDian, OnResetZDian)
GATED(CmdDrawQuanLiang, OnDrawQuanLiang)
GATED(CmdDrawQLiangContinue, OnDrawQLiangContinue)
GATED(CmdDrawQuanLiangMouth, OnDrawQuanLiangMouth)
GATED(CmdDrawQuanLiangRect, OnDrawQuanLiangRect)
GATED(CmdDrawQuanLiangCircle, OnDrawQuanLiangCircle)
GATED(CmdDrawGuoLiang, OnDrawGuoLiang)
GATED(CmdAutoDrawGuoLiang, OnAutoDrawGuoLiang)
GATED(CmdAutoDrawQuanLiang, OnAutoDrawQuanLiang)
GUARDED(CmdSetGLGZ, OnSetGLGZ)
void CmdRefDrawLiang() { GuardedCommand(nullptr, false); }
GUARDED(CmdSetXTLiang, OnSetXTLiang)
GUARDED(CmdLiangJiaYeSide, OnLiangJiaYeSide)
GUARDED(CmdLiangJiaYeSideAuto, OnLiangJiaYeSideAuto)
GUARDED(CmdLiangHeXinQuSet, OnLiangHeXinQuSet)
void CmdTestAppCmd() {}

constexpr int kFlags = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;

}  // namespace

const std::vector<LiangCommand>& LiangCommandTable() {
  static const std::vector<LiangCommand> table = {
      {L"TEST", kFlags, CmdTest},
      {L"DRAW_LIANG_CONTINUE", kFlags, CmdDrawLiangContinue},
      {L"DRAW_LIANG_MOUTH", kFlags, CmdDrawLiangMouth},
      {L"DRAW_LIANG_RECT", kFlags, CmdDrawLiangRect},
      {L"DRAW_LIANG_CIRCLE", kFlags, CmdDrawLiangCircle},
      {L"DRAW_LIANG_AXIS", kFlags, CmdDrawLiangAxis},
      {L"DRAW_LIANG_AXISLINE", kFlags, CmdDrawLiangAxisLine},
      {L"DRAW_LIANG_LINE", kFlags, CmdDrawLiangLine},
      {L"CHANGEDIRC_LIANG", kFlags, CmdChangeDircLiang},
      {L"MOVE_LIANG", kFlags, CmdMoveLiang},
      {L"COPYMOVE_LIANG", kFlags, CmdCopyMoveLiang},
      {L"CHANGEJM_LIANG", kFlags, CmdChangeJMLiang},
      {L"SET_SPECLIANG", kFlags, CmdSetSpecLiang},
      {L"LEAN_LIANG", kFlags, CmdLeanLiang},
      {L"CHANGESBG_LIANG", kFlags, CmdChangeSBGLiang},
      {L"BREAK_LIANG", kFlags, CmdBreakLiang},
      {L"BREAKAREA_LIANG", kFlags, CmdBreakAreaLiang},
      {L"JOIN_LIANG", kFlags, CmdJoinLiang},
      {L"SET_XLIANG", kFlags, CmdSetXLiang},
      {L"SET_GLIANG", kFlags, CmdSetGLiang},
      {L"SET_ZLIANG", kFlags, CmdSetZLiang},
      {L"DEL_ZDIAN", kFlags, CmdDelZDian},
      {L"RESET_ZDIAN", kFlags, CmdResetZDian},
      {L"DRAW_QUANLIANG", kFlags, CmdDrawQuanLiang},
      {L"DRAW_QLIANG_CONTINUE", kFlags, CmdDrawQLiangContinue},
      {L"DRAW_QUANLIANG_MOUTH", kFlags, CmdDrawQuanLiangMouth},
      {L"DRAW_QUANLIANG_RECT", kFlags, CmdDrawQuanLiangRect},
      {L"DRAW_QUANLIANG_CIRCLE", kFlags, CmdDrawQuanLiangCircle},
      {L"DRAW_GUOLIANG", kFlags, CmdDrawGuoLiang},
      {L"AUTODRAW_GUOLIANG", kFlags, CmdAutoDrawGuoLiang},
      {L"AUTODRAW_QUANLIANG", kFlags, CmdAutoDrawQuanLiang},
      {L"SET_GL_GZ", kFlags, CmdSetGLGZ},
      {L"REFDRAW_LIANG", kFlags, CmdRefDrawLiang},
      {L"SET_XTLIANG", kFlags, CmdSetXTLiang},
      {L"LIANG_JIAYESIDE", kFlags, CmdLiangJiaYeSide},
      {L"LIANG_JIAYESIDEAUTO", kFlags, CmdLiangJiaYeSideAuto},
      {L"LIANG_HEXINQUSET", kFlags, CmdLiangHeXinQuSet},
      {L"TESTAPPCMD", ACRX_CMD_SESSION, CmdTestAppCmd},
  };
  return table;
}
