// The kernel's commands over the generic commands and the floor copy.
#include "KxLogicKernel/KernelCommands.h"

#include "KxBaseClass/KxCommon.h"
#include "KxLogicKernel/CmdName.h"
#include "KxLogicKernel/CopyFloor.h"
#include "KxLogicKernel/GenCommandGDTZ.h"
#include "KxLogicKernel/GenCommandManager.h"
#include "KxLogicKernel/GenCommandSBTG.h"
#include "KxLogicKernel/GjGenericOp.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/Database.h"
#include "arx/ed/CommandStack.h"
#include "arx/ed/Editor.h"
#include "arx/ed/Selection.h"

namespace {

// Each handler collects its input at the editor's prompts, returns without acting when a required
// input is cancelled, and hands the ids to the generic-command manager, a component operation or
// the floor copy before printing a count. The GJ_SBTG, GJ_AREASBTG and GJ_DOSBTG handlers share
// followInput, so their prompts and defaults agree. kCommands ties the names to the handlers, and
// the registration at the end walks it.
constexpr int kMaxOpKind = 255;

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// Appends to out, and answers false for every result but RTNORM. Callers take first() of the list
// without a length test, so true has to mean at least one id.
bool select(const wchar_t* prompt, AcArray<AcDbObjectId>& out, bool single = false) {
  AcDbObjectIdArray ids;
  if (aced::getSelection(prompt, ids, nullptr, single) != RTNORM) return false;
  for (const AcDbObjectId& id : ids) out.append(id);
  return true;
}

void printHandles(const AcArray<AcDbObjectId>& ids) {
  for (const AcDbObjectId& id : ids) acutPrintf(L"\n  #%s", id.handle().text().c_str());
}

void SelectCmd() {
  ACHAR word[64] = L"";
  acedInitGet(0, L"SelectLiang SelectJCLiang SelectLiangQiang Area3D");
  int rc = acedGetKword(L"\n选择方式 [SelectLiang/SelectJCLiang/SelectLiangQiang/Area3D] <SelectLiang>: ", word, 64);
  if (rc == RTCAN || rc == RTERROR) return;
  const CString name = rc == RTNONE ? CString(CMD_NAME::Liang::SelectLiang) : CString(word);
  ACHAR arg[256] = L"";
  // With 0 as first argument a space ends the input just as Enter does, so the argument is a
  // single word.
  if (acedGetString(0, L"\n命令参数 <无>: ", arg, 256) != RTNORM) return;
  CStringArray args;
  // Enter leaves args with no element at all, not with one empty string.
  if (arg[0]) args.Add(arg);
  AcArray<AcDbObjectId> example;
  if (!select(L"\n选择样板构件: ", example, true)) return;
  AcArray<AcDbObjectId> all, picked;
  for (const AcDbObjectId& id : aced::selectAll(working())) all.append(id);
  CGenCommandManager* mgr = CGenCommandManager::Instance();
  const int n = mgr->SelectSame(name, example.first(), all, args, picked);
  // A negative count stands for an unregistered name, so GetCommand can be dereferenced below.
  if (n < 0) {
    acutPrintf(L"\n命令 %s 没有注册", name.GetString());
    return;
  }
  const CGenCommandContext& ctx = mgr->GetCommand(name)->GetContext();
  acutPrintf(L"\n选中 %d 个构件 (构件号 %s, 宽度 %s)", n, ctx.GetText(L"PARAM_COMID").GetString(), ctx.GetText(L"WIDTH").GetString());
  printHandles(picked);
}

void GdtzCmd() {
  AcArray<AcDbObjectId> ids;
  if (!select(L"\n选择要调整标高的构件: ", ids)) return;
  CGenCommandManager* mgr = CGenCommandManager::Instance();
  auto* cmd = dynamic_cast<CGenCommandGDTZ*>(mgr->GetCommand(CMD_NAME::GJOP_GDTZ));
  if (!cmd) {
    acutPrintf(L"\n命令 %s 没有注册", CMD_NAME::GJOP_GDTZ);
    return;
  }
  // The command is set up on the first entity only to read the value offered as default. Both
  // paths call UnInitCommand, and the value is copied to z before that, so the prompt and
  // RunCommand start with the command released.
  cmd->InitCommand(ids.first());
  cmd->InitParam();
  if (cmd->GetParamValues().isEmpty()) {
    cmd->UnInitCommand();
    acutPrintf(L"\n构件没有可调整的标高");
    return;
  }
  double z = cmd->GetParamValues().first();
  acutPrintf(L"\n%s = %s", cmd->GetParamNames()[0].GetString(), kxcommon::SimpleStr(z).GetString());
  cmd->UnInitCommand();
  const int rc = acedGetReal(L"\n新的标高 <不变>: ", z);
  // Enter (RTNONE) leaves z alone and still runs the command: with entities at 3000 and 2800, the
  // first entity's 3000 is what gets set for both.
  if (rc != RTNORM && rc != RTNONE) return;
  const int n = mgr->RunCommand(CMD_NAME::GJOP_GDTZ, ids, CStringArray(), [z](CGenCommand* c) {
    if (auto* g = dynamic_cast<CGenCommandGDTZ*>(c)) g->SetParamValue(0, z);
  });
  acutPrintf(L"\n调整了 %d 个构件", n);
}

// The input of the follow-slab commands; false when the user cancelled.
bool followInput(AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& slabs, int& mode, int& single) {
  if (!select(L"\n选择梁: ", beams) || !select(L"\n选择板: ", slabs)) return false;
  mode = 2;
  // Bit 4 makes the prompt refuse negative numbers, so only the upper end needs limiting: 5
  // becomes 2. Enter keeps the 2 set above.
  acedInitGet(4, nullptr);
  int rc = acedGetInt(L"\n跟随方式 (0 梁顶随板底, 1 梁底随板底, 2 梁顶随板顶) <2>: ", mode);
  if (rc != RTNORM && rc != RTNONE) return false;
  if (mode > 2) mode = 2;
  ACHAR word[16] = L"";
  acedInitGet(0, L"Yes No");
  rc = acedGetKword(L"\n在板边打断 [Yes/No] <Yes>: ", word, 16);
  if (rc != RTNORM && rc != RTNONE) return false;
  // Only an explicit No gives 1; Enter returns RTNONE and therefore means Yes, which is 0.
  single = rc == RTNORM && CString(word) == L"No" ? 1 : 0;
  return true;
}

void runSbtg(const wchar_t* name) {
  AcArray<AcDbObjectId> beams, slabs;
  int mode = 2, single = 0;
  if (!followInput(beams, slabs, mode, single)) return;
  CGenCommandManager* mgr = CGenCommandManager::Instance();
  auto* cmd = dynamic_cast<CGenCommandSBTG*>(mgr->GetCommand(name));
  if (!cmd) {
    acutPrintf(L"\n命令 %s 没有注册", name);
    return;
  }
  // RunCommand receives only the beams, so the slabs, mode and cut setting must be on the
  // registered command object before it is called.
  cmd->SetAttachObj(slabs);
  cmd->SetLiangFollowBanDi(mode);
  cmd->SetSingleGJSBTG(single);
  acutPrintf(L"\n%d 根梁随板", mgr->RunCommand(name, beams, CStringArray()));
}

void SbtgCmd() { runSbtg(CMD_NAME::GJOP_SBTG); }
void AreaSbtgCmd() { runSbtg(CMD_NAME::GJOP_AREASBTG); }

void DoSbtgCmd() {
  AcArray<AcDbObjectId> beams, slabs;
  int mode = 2, single = 0;
  if (!followInput(beams, slabs, mode, single)) return;
  AcArray<CGjOp*> ops;
  // Kinds are probed from 0 to kMaxOpKind inclusive, and those with no registered operation are
  // skipped.
  for (int kind = 0; kind <= kMaxOpKind; ++kind)
    if (CGjOp* op = CRegistOpSingle::GetMe(kind)) ops.append(op);
  int done = 0;
  AcArray<AcDbObjectId> result;
  // A beam that no operation serves is passed over. done counts the beams answered with nonzero,
  // while result is shared by all calls, so the two printed numbers can differ.
  for (const AcDbObjectId& beam : beams)
    if (CGjOp* op = YvPubFun::GetGJOpSuitable(beam, ops)) done += op->DoSbtgImp(beam, slabs, mode, result, single) ? 1 : 0;
  acutPrintf(L"\n%d 根梁随板, 得到 %d 根梁", done, result.length());
  printHandles(result);
}

void CopyFloorCmd() {
  AcArray<AcDbObjectId> ids;
  if (!select(L"\n选择要复制的构件: ", ids)) return;
  AcGePoint3d base, to;
  if (acedGetPoint(nullptr, L"\n基点: ", base) != RTNORM) return;
  // Passing the base point makes the editor draw a rubber band from it to the cursor.
  if (acedGetPoint(&base, L"\n第二点: ", to) != RTNORM) return;
  AcArray<AcDbObjectId> clones;
  CCopyFloor::Copy(ids, working(), to - base, clones);
  acutPrintf(L"\n复制了 %d 个对象", clones.length());
}

// What the kernel does when the project database has changed: every selected entity is updated
// by the operation that serves it, with the flags given.
void UpdateCmd() {
  AcArray<AcDbObjectId> ids;
  if (!select(L"\n选择要更新的构件: ", ids)) return;
  // 0x1F is 1 + 2 + 4 + 8 + 16, every flag in the prompt; entering 3 asks for size and name only.
  int flags = 0x1F;
  acedInitGet(4, nullptr);
  const int frc = acedGetInt(L"\n更新内容 (1 截面, 2 名称, 4 标注位置, 8 依附构件, 0x10 单梁组) <31>: ", flags);
  if (frc != RTNORM && frc != RTNONE) return;
  GjGenericOp::UpdateFromDb(ids, flags);
  acutPrintf(L"\n更新了 %d 个构件", ids.length());
}

struct KernelCommand {
  const wchar_t* name;
  void (*fn)();
};
const KernelCommand kCommands[] = {{L"GJ_SELECT", SelectCmd}, {L"GJ_GDTZ", GdtzCmd},       {L"GJ_SBTG", SbtgCmd},
                                   {L"GJ_AREASBTG", AreaSbtgCmd}, {L"GJ_DOSBTG", DoSbtgCmd}, {L"GJ_COPYFLOOR", CopyFloorCmd},
                                   {L"GJ_UPDATE", UpdateCmd}};

}  // namespace

// A command that fails to register is not counted and does not stop the rest, so an answer below 7
// means some are absent.
int RegisterKernelCommands() {
  int n = 0;
  for (const KernelCommand& c : kCommands)
    n += acedRegCmds->addCommand(kKernelCmdGroup, c.name, c.name, ACRX_CMD_MODAL, c.fn) == Acad::eOk ? 1 : 0;
  return n;
}

void UnregisterKernelCommands() { acedRegCmds->removeGroup(kKernelCmdGroup); }
