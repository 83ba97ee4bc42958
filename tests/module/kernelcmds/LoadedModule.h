// A fixture with the module started through its own entry points, as the host starts it, on a
// fresh drawing of the test project: every generic command, operation and callback is the
// module's own registration. Helpers make beams and slabs.
#pragma once
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "KxAcEntBase/KxAcBan.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/rx/AcRx.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "shell/LiangCreate.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

extern "C" BOOL DllMain(HINSTANCE, DWORD, void*);
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode, void*);

class LoadedModule : public ::testing::Test {
 protected:
  static HINSTANCE instance() {
    static void* self = dlopen(nullptr, RTLD_NOW);
    return reinterpret_cast<HINSTANCE>(self);
  }
  void SetUp() override {
    script::Transcript::instance().clear();
    script::InputQueue::instance().reset();
    CProjectData::Instance() = testkit::buildProject();
    acDocManager->setCurrentDatabase(&db_);
    RegisterFloorEntityOps();
    DllMain(instance(), DLL_PROCESS_ATTACH, nullptr);
    ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, instance()), AcRx::kRetOK);
  }
  void TearDown() override {
    acrxEntryPoint(AcRx::kUnloadAppMsg, instance());
    DllMain(instance(), DLL_PROCESS_DETACH, nullptr);
    UnregisterFloorEntityOps();
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db_);
    script::InputQueue::instance().reset();
  }

  // A beam of the component of type `type` (ids of the test project).
  AcDbObjectId beam(int type, AcGePoint3d a, AcGePoint3d b, double bulge = 0) {
    AcDbObjectId id;
    EXPECT_EQ(CreateLiangEnt(testkit::ids::beam(type), a, b, bulge, id), 1) << type;
    return id;
  }
  // A rectangular level slab.
  AcDbObjectId slab(double x0, double y0, double x1, double y1, double top, double thickness = 120) {
    AcArray<AcGePoint3d> pts;
    pts.append(AcGePoint3d(x0, y0, 0));
    pts.append(AcGePoint3d(x1, y0, 0));
    pts.append(AcGePoint3d(x1, y1, 0));
    pts.append(AcGePoint3d(x0, y1, 0));
    return testkit::appendToModelSpace(db_, new CKxAcBan(pts, top, thickness));
  }

  AcDbDatabase db_;
};
