// The module started as the host starts it (its DllMain, then acrxEntryPoint with the init
// message), so that a test meets the kernel with every operation, command and manager entry
// that the module registers, and unloaded again at the end. The module is linked into the test
// program, so the program's own image is the module instance.
#pragma once
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/rx/AcRx.h"
#include "mfc/WinDef.h"
#include "testkit/ProjectBuilder.h"

extern "C" BOOL DllMain(HINSTANCE, DWORD, void*);
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode, void*);

namespace testkit {

class LoadedModule {
 public:
  LoadedModule() {
    DllMain(instance(), DLL_PROCESS_ATTACH, nullptr);
    EXPECT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, instance()), AcRx::kRetOK);
  }
  ~LoadedModule() {
    EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, instance()), AcRx::kRetOK);
    DllMain(instance(), DLL_PROCESS_DETACH, nullptr);
  }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  static HINSTANCE instance() {
    static void* self = dlopen(nullptr, RTLD_NOW);
    return reinterpret_cast<HINSTANCE>(self);
  }
};

// A test with the example project loaded, its own drawing current and the module started on
// it; all three undone at the end.
class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loadProject();
    acDocManager->setCurrentDatabase(&db_);
    module_ = std::make_unique<LoadedModule>();
  }
  void TearDown() override {
    module_.reset();
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db_);
    CProjectData::Instance().clear();
  }
  AcDbDatabase db_;
  std::unique_ptr<LoadedModule> module_;
};

}  // namespace testkit
