// The command handlers' object; the handlers themselves are in the CmdsLiangCommands_*.cpp files.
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

