// Helpers of the kernel tests: a current drawing, a fresh kernel (every registry and manager
// emptied on both sides of a test), and the loader's handle of this test program and of the
// platform library, so that release by module can be tried on objects of either.
#pragma once
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include "KxLogicKernel/DataTransportManager.h"
#include "KxLogicKernel/GenCommandManager.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/RegisterForCmd.h"
#include "KxLogicKernel/SubCallBack.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/doc/DocManager.h"

inline void emptyKernel() {
  CGenCommandManager::Instance()->RemoveAll();
  CDataTransportManager::Instance()->RemoveAll();
  CRegistOpSingle::RemoveAll();
  CRegisterForCmd::RemoveAll();
  SubCallBack::SubPole::RemoveAll();
}

class KernelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    emptyKernel();
    acDocManager->setCurrentDatabase(&db);
  }
  void TearDown() override {
    emptyKernel();
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db);
  }
  AcDbObjectId add(AcDbEntity* ent) {
    return testkit::appendToModelSpace(db, ent);
  }
  AcDbDatabase db;
};

// The loader's handle of the module that holds address (this program or a library).
inline HINSTANCE instanceOf(const void* address) {
  Dl_info info;
  if (!dladdr(address, &info)) return nullptr;
  // The program itself is not found by its path; its handle is the one of dlopen(null).
  void* h = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  void* program = dlopen(nullptr, RTLD_NOW);
  Dl_info mainInfo;
  if (!h && dladdr(reinterpret_cast<const void*>(&instanceOf), &mainInfo) && mainInfo.dli_fbase == info.dli_fbase) h = program;
  else if (program) dlclose(program);
  if (h && h != program) dlclose(h);  // the library stays loaded; the handle stays valid
  return reinterpret_cast<HINSTANCE>(h);
}
