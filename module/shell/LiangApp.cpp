// Start-up and unload of the module, in the host's order.
#include "shell/LiangApp.h"

#include "KxArxBase/KxFunOth.h"
#include "KxBaseClass/ModuleTracker.h"
#include "KxLogicKernel/CmdName.h"
#include "KxLogicKernel/DataTransportManager.h"
#include "KxLogicKernel/GenCommandManager.h"
#include "KxLogicKernel/ModuleOwner.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/CommandStack.h"
#include "arx/rx/RxObject.h"
#include "arx/ui/AcExtensionModule.h"
#include "arx/ui/AcUi.h"
#include "generation/DlgShowAutoGuoLiang.h"
#include "kernel/AnLiangOpBase.h"
#include "kernel/CommandSelectLiang.h"
#include "kernel/GLiangOpBase.h"
#include "kernel/GenCommandGDTZLiang.h"
#include "kernel/GenCommandSBTGLiang.h"
#include "kernel/HeXinQuOpBase.h"
#include "kernel/JiayeOpBase.h"
#include "kernel/LianLiangOpBase.h"
#include "kernel/LiangExport.h"
#include "kernel/LiangGroup.h"
#include "kernel/PTLiangOpBase.h"
#include "kernel/QLiangOpBase.h"
#include "kernel/SelectLiang.h"
#include "kernel/TransportLiangProp.h"
#include "logic/CompLogicLiang.h"
#include "mfc/CException.h"
#include "mfc/WndClass.h"
#include "resources/LiangResources.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/CmdsLiangCommands.h"
#include "shell/CommandTable.h"
#include "shell/ManageDlgLiang.h"

namespace {

// Brings the module up in two stages and takes it down again. The attach step stores the instance,
// which the window classes, the resource scope and the unload steps read later, so it has to run
// first. InitApp then registers commands and transports and creates the beam operation singletons;
// UnloadApp withdraws them while the instance is still valid, and the detach step comes last.
HINSTANCE g_instance = nullptr;
CAcExtensionModule g_extension;
// Date and time at which this source file was compiled, not the module as a whole; load and unload
// report the same pair.
const char* const kBuildDate = __DATE__;
const char* const kBuildTime = __TIME__;

// The generic commands of the kernel: four pick commands, one elevation adjustment, two
// follow-slab commands.
void RegisterSelectCommands() {
  CGenCommandManager* mgr = CGenCommandManager::Instance();
  // Each name gets an object of its own, because the manager owns what it is given.
  for (const wchar_t* name : {CMD_NAME::Liang::SelectLiang, CMD_NAME::Liang::SelectJCLiang, CMD_NAME::SelectLiangQiang, CMD_NAME::Area3D})
    mgr->RegisterCommand(new CCommandSelectLiang(), name);
}

void RegisterGdtzCommand() { CGenCommandManager::Instance()->RegisterCommand(new CGenCommandGDTZLiang(), CMD_NAME::GJOP_GDTZ); }

void RegisterSbtgCommands() {
  CGenCommandManager* mgr = CGenCommandManager::Instance();
  mgr->RegisterCommand(new CGenCommandSBTGLiang(), CMD_NAME::GJOP_SBTG);
  mgr->RegisterCommand(new CGenCommandSBTGLiang(), CMD_NAME::GJOP_AREASBTG);
}

void RegisterSelectLiang() { CDataTransportManager::Instance()->RegisterCommand(new CSelectLiang(), 0); }

// A plain window class of the module, unless one of that name is registered already (a second
// load into the same process keeps the first one).
void RegisterWindowClass(const wchar_t* name) {
  WNDCLASS wc;
  if (GetClassInfo(g_instance, name, &wc)) return;
  // The structure also served as the output of the probe above, so it is cleared before being
  // filled.
  wc = WNDCLASS();
  // Without CS_DBLCLKS the windows would get no double-click messages; the two redraw styles
  // repaint the whole window when its size changes.
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = DefWindowProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = g_instance;
  wc.hIcon = nullptr;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // Windows takes a system colour as a brush when given its index plus one, so that index 0 does
  // not read as no brush; COLOR_MENU is 4, giving 5.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_MENU + 1));
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = name;
  // Failure leaves by exception, so callers have no result to test.
  if (!AfxRegisterClass(&wc)) AfxThrowResourceException();
}

void RegisterVectorViewClass() { RegisterWindowClass(L"CVectorView"); }
void RegisterGridCtrlClass() { RegisterWindowClass(L"CGridCtrl"); }

}  // namespace

HINSTANCE LiangModuleInstance() { return g_instance; }

void LiangProcessAttach(HINSTANCE instance) {
  g_instance = instance;
  g_extension.AttachInstance(instance);
  RegisterLiangResources(instance);
  InitAcUiDLL();
  KxFun::oth::KxArxVersion(instance, kBuildDate, kBuildTime);
}

void LiangProcessDetach() {
  // Declared first and therefore destroyed last, after the extension is detached and the unload
  // reported.
  kxcommon::CModuleTracker tracker(g_instance, 2002);
  g_extension.DetachInstance();
  KxFun::oth::KxArxUnloadInfo(g_instance, kBuildDate, kBuildTime);
}

void AddCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags, void (*callback)()) {
  acedRegCmds->addCommand(group, globalName, localName, flags, callback, nullptr, -1, nullptr, nullptr);
}

void InitApp() {
  // The same name serves as global and local name, so a command is typed alike in every language
  // of the host.
  for (const LiangCommand& c : LiangCommandTable()) AddCommand(kLiangCmdGroup, c.name, c.name, c.flags, c.callback);
  RegisterSelectCommands();
  RegisterGdtzCommand();
  RegisterSbtgCommands();
  RegisterSelectLiang();
  RegisterTransportLiangProp();
  CLiangExport::Register();
  // The results are dropped: these seven calls are made for their effect at start-up, and each has
  // its Release in UnloadApp. A new operation class needs both.
  CPTLiangOpBase::Instance();
  CGLiangOpBase::Instance();
  CQLiangOpBase::Instance();
  CLianLiangOpBase::Instance();
  CAnLiangOpBase::Instance();
  CJiayeOpBase::Instance();
  CHeXinQuOpBase::Instance();
  // Builds the host's runtime class tree, which casts and type tests on custom classes rely on, so
  // classes have to be registered before this call.
  acrxBuildClassHierarchy();
  RegisterVectorViewClass();
  RegisterGridCtrlClass();
}

void UnloadApp() {
  kxcommon::CModuleTracker tracker(g_instance, 1001);
  // Goes first, so that no command of the group can be started while the objects below are
  // released. It covers just this group; the generic commands leave with the kernel release at the
  // end.
  acedRegCmds->removeGroup(kLiangCmdGroup);
  CPTLiangOpBase::Release();
  CGLiangOpBase::Release();
  CQLiangOpBase::Release();
  CLianLiangOpBase::Release();
  CAnLiangOpBase::Release();
  CJiayeOpBase::Release();
  CHeXinQuOpBase::Release();
  // The export is unregistered here, ahead of its own Release further down.
  CLiangExport::UnRegister();
  // InitApp makes no call for this class or the next four, yet their Release belongs to the unload
  // too.
  CCompLogicLiang::Release();
  CManageDlgLiang::Release();
  CCADInterCmnLiang::Release();
  CCmdsLiangCommands::Release();
  CLiangGroup::Release();
  CLiangExport::Release();
  DestroyAutoGuoLiangDlg();
  // The kernel's managers own the generic commands, the selection and the property transport
  // made at start-up, and have no call to give them back; their code goes away with this module,
  // so they are withdrawn here while it is still loaded.
  KxKernelReleaseModule(g_instance);
}

// An id of -1 means no component is chosen; 0 would count as chosen.
int HasCurComponent() { return CYvComponentManager::Instance()->GetCurComID() != -1 ? 1 : 0; }

void PopResourceHandle(void*) { acDocManager->popResourceHandle(); }

// The handles form a stack, so scopes have to close in the reverse order of opening; as local
// objects they do so even when an exception passes.
CLiangResourceScope::CLiangResourceScope() { acDocManager->pushResourceHandle(LiangModuleInstance()); }
CLiangResourceScope::~CLiangResourceScope() { PopResourceHandle(); }

AcTransactionManager* GetCurTransactionManager() {
  // The host can be running with no drawing open, so callers have to expect null.
  AcApDocument* doc = acDocManager->curDocument();
  return doc ? doc->transactionManager() : nullptr;
}
