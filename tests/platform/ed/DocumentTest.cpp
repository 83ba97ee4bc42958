// Documents (current document, locks, graphics flush), the resource-handle stack behind module
// dialogs, and the dynamic linker's per-module state.
#include <gtest/gtest.h>

#include "arx/db/Database.h"
#include "arx/doc/DocLock.h"
#include "arx/doc/DocManager.h"
#include "arx/rx/DynamicLinker.h"
#include "mfc/AfxResource.h"
#include "script/Transcript.h"

namespace {

// Checks document switching and locking, the resource-handle stack and the linker's module records
// by calling the managers directly. The document manager is shared by the whole program, so the
// tests that use it reset it to keep documents and pushed handles from reaching the next test. The
// module handles made here from plain numbers serve only for comparison and refer to no loaded
// module.
HINSTANCE fakeInstance(std::uintptr_t n) { return reinterpret_cast<HINSTANCE>(n); }

TEST(Documents, CurrentDocumentFollowsTheDatabase) {
  AcDbDatabase a, b;
  acDocManager->setCurrentDatabase(&a);
  AcApDocument* docA = acDocManager->curDocument();
  ASSERT_NE(docA, nullptr);
  EXPECT_EQ(docA->database(), &a);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &a);
  acDocManager->setCurrentDatabase(&b);
  // Going to b and back must find the document of a again and not make a new one.
  acDocManager->setCurrentDatabase(&a);
  EXPECT_EQ(acDocManager->curDocument(), docA);  // one document per database
  acDocManager->closeDocument(&a);
  EXPECT_EQ(acDocManager->curDocument(), nullptr);
  EXPECT_NE(acdbHostApplicationServices()->workingDatabase(), &a);
  // The document of b is still there after a is closed, and the reset removes it.
  acDocManager->reset();
  EXPECT_EQ(acDocManager->documentCount(), 0);
}

TEST(Documents, LocksCountAndScopeLocksUnlock) {
  AcDbDatabase db;
  AcApDocument* doc = acDocManager->setCurrentDatabase(&db);
  {
    // Without an argument the lock goes to the current document, and with a database to the
    // document of that database. Both are the same here, so the count rises to 2.
    AcAxDocLock outer;
    EXPECT_EQ(outer.lockStatus(), Acad::eOk);
    {
      AcAxDocLock inner(&db);
      EXPECT_EQ(doc->lockCount(), 2);
    }
    EXPECT_EQ(doc->lockCount(), 1);
    EXPECT_EQ(doc->lockMode(), AcAp::kWrite);
  }
  EXPECT_EQ(doc->lockCount(), 0);
  // One unlock too many is refused and not counted below zero.
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNotApplicable);
  acDocManager->reset();
  // After the reset there is no current document, so the lock object reports an error through its
  // status.
  AcAxDocLock none;
  EXPECT_EQ(none.lockStatus(), Acad::eNoDatabase);
}

TEST(Documents, FlushGraphicsIsRecorded) {
  AcDbDatabase db;
  acDocManager->setCurrentDatabase(&db);
  // The transcript is shared, so it is cleared to make sure that the entry found below comes from
  // this flush.
  script::Transcript::instance().clear();
  AcTransactionManager* tm = acDocManager->curDocument()->transactionManager();
  tm->flushGraphics();
  EXPECT_EQ(tm->flushCount(), 1);
  EXPECT_TRUE(script::Transcript::instance().contains("call", L"flushGraphics"));
  acDocManager->reset();
}

TEST(Documents, ResourceHandleStack) {
  acDocManager->reset();
  // Read after the reset, when nothing is pushed, so this is the handle that a later reset must
  // restore.
  const HINSTANCE host = AfxGetResourceHandle();
  EXPECT_EQ(acDocManager->resourceHandleDepth(), 0);
  EXPECT_EQ(acDocManager->popResourceHandle(), Acad::eNotApplicable);
  acDocManager->pushResourceHandle(fakeInstance(0x1000));
  acDocManager->pushResourceHandle(fakeInstance(0x2000));
  EXPECT_EQ(acDocManager->resourceHandleDepth(), 2);
  EXPECT_EQ(AfxGetResourceHandle(), fakeInstance(0x2000));
  EXPECT_EQ(acDocManager->popResourceHandle(), Acad::eOk);
  EXPECT_EQ(AfxGetResourceHandle(), fakeInstance(0x1000));
  // A fresh start forgets the stack and gives the host's handle back.
  acDocManager->reset();
  EXPECT_EQ(acDocManager->resourceHandleDepth(), 0);
  EXPECT_EQ(AfxGetResourceHandle(), host);
}

TEST(DynamicLinker, ModulesUnlockAndDeclareMdiAwareness) {
  // Only the address of this variable matters, as the key under which the linker keeps the
  // module's state.
  int packet = 0;
  void* pkt = &packet;
  acrxDynamicLinker->registerApplication(pkt, L"beammodule");
  EXPECT_TRUE(acrxDynamicLinker->isApplicationLocked(pkt));
  EXPECT_FALSE(acrxDynamicLinker->isAppMDIAware(pkt));
  // Unlocking and declaring MDI awareness are separate steps, and a newly registered module has
  // done neither.
  EXPECT_TRUE(acrxDynamicLinker->unlockApplication(pkt));
  EXPECT_TRUE(acrxDynamicLinker->registerAppMDIAware(pkt));
  EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(pkt));
  EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(pkt));
  EXPECT_EQ(acrxDynamicLinker->applicationName(pkt), L"beammodule");
  EXPECT_FALSE(acrxDynamicLinker->unlockApplication(nullptr));
  acrxDynamicLinker->forgetApplication(pkt);
  EXPECT_TRUE(acrxDynamicLinker->isApplicationLocked(pkt));  // a packet not seen is locked
  EXPECT_FALSE(acrxDynamicLinker->isAppMDIAware(pkt));
}

}  // namespace
