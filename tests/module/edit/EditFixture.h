// The fixture of the editing-logic tests: the module started as the host starts it (the
// sibling modules' operations, then the module's own start-up with every registration it makes),
// a project with its components, and a drawing to work on.
#pragma once
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/rx/AcRx.h"
#include "logic/CompLogicLiang.h"
#include "mfc/WndClass.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

extern "C" BOOL DllMain(HINSTANCE, DWORD, void*);
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode, void*);

namespace edittest {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;
using testkit::ids::beam;

// The module is linked into the test program, so the program's own handle is the module's.
inline HINSTANCE moduleInstance() {
  static void* self = dlopen(nullptr, RTLD_NOW);
  return reinterpret_cast<HINSTANCE>(self);
}

class EditLogic : public ::testing::Test {
 protected:
  void SetUp() override {
    script::Transcript::instance().clear();
    script::InputQueue::instance().reset();
    testkit::loadProject();
    acDocManager->setCurrentDatabase(&db_);
    RegisterFloorEntityOps();
    UnregisterClass(L"CVectorView", moduleInstance());
    UnregisterClass(L"CGridCtrl", moduleInstance());
    DllMain(moduleInstance(), DLL_PROCESS_ATTACH, nullptr);
    ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, moduleInstance()), AcRx::kRetOK);
  }
  void TearDown() override {
    EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, moduleInstance()), AcRx::kRetOK);
    DllMain(moduleInstance(), DLL_PROCESS_DETACH, nullptr);
    UnregisterFloorEntityOps();
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db_);
    script::InputQueue::instance().reset();
    CProjectData::Instance().clear();
  }
  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }

  // A beam of the component from (x0, y0) to (x1, y1), 300 wide and 600 high.
  AcDbObjectId addBeam(double x0, double y0, double x1, double y1, int comId = beam(101), double bulge = 0) {
    auto* l = new CKxAcLiang(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
    EXPECT_TRUE(l->SetComId(comId));
    l->setWidth(300);
    l->SetLeftWidth(150);
    l->SetHeight(600);
    return testkit::appendToModelSpace(db_, l);
  }
  // Answers for the prompts that follow, one a line.
  static void answers(const std::string& lines) { testkit::startScript(lines); }
  std::pair<double, double> bg(AcDbObjectId id) {
    double s = 0, e = 0;
    EXPECT_EQ(logic().GetBG(id, s, e), 1);
    return {s, e};
  }
  int type(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    return b ? b->GetLiangType() : -1;
  }
  // Whether the module's ordinary-beam operation claims plain beams yet; grouped runs are taken
  // through it.
  bool ordinaryBeamOpClaims(AcDbObjectId id) {
    CGjOp* op = CRegistOpSingle::GetMe(27);
    return op && op->IsOpEntity(id);
  }

  AcDbDatabase db_;
};

}  // namespace edittest
