// The command handlers. Commands whose input and work are not in the module yet do nothing.
#include "shell/CmdsLiangCommands.h"

namespace {
CCmdsLiangCommands* g_cmds = nullptr;
}

CCmdsLiangCommands* CCmdsLiangCommands::Instance() {
  if (!g_cmds) g_cmds = new CCmdsLiangCommands();
  return g_cmds;
}

bool CCmdsLiangCommands::Exists() { return g_cmds != nullptr; }

void CCmdsLiangCommands::Release() {
  delete g_cmds;
  g_cmds = nullptr;
}

void CCmdsLiangCommands::OnChangeDircLiang() {}
void CCmdsLiangCommands::OnMoveLiang() {}
void CCmdsLiangCommands::OnCopyMoveLiang() {}
void CCmdsLiangCommands::OnChangeJMLiang() {}
void CCmdsLiangCommands::OnChangeSBGLiang() {}
void CCmdsLiangCommands::OnBreakLiang() {}
void CCmdsLiangCommands::OnBreakAreaLiang() {}
void CCmdsLiangCommands::OnJoinLiang() {}
void CCmdsLiangCommands::OnSetXLiang() {}
void CCmdsLiangCommands::OnSetGLiang() {}
void CCmdsLiangCommands::OnSetZLiang() {}
void CCmdsLiangCommands::OnDelZDian() {}
void CCmdsLiangCommands::OnResetZDian() {}
void CCmdsLiangCommands::OnDrawQLiangContinue() {}
void CCmdsLiangCommands::OnSetXTLiang() {}
void CCmdsLiangCommands::OnLiangHeXinQuSet() {}
