// The crash guard: verdicts, faults raised through the hook (also from inside a platform call),
// thrown exceptions, the saver and its recovery file, and scope objects on the way out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "KxArxBase/GUtilDb.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxBaseClass/GuardedCall.h"
#include "KxBaseClass/KXTryCatch.h"
#include "KxBaseClass/PropException.h"
#include "KxTestDrawing.h"
#include "arx/db/DrawingFile.h"
#include "arx/db/Line.h"
#include "script/Transcript.h"

namespace {

namespace fs = std::filesystem;

// The usual filter of these tests: ExceptFun records the exception, runs the saver it is given and
// returns the current verdict, which then decides how KxGuardedCall ends.
int commandFilter(EXCEPTION_POINTERS* p) { return CKXTryCatch::Instance()->ExceptFun(p, &CGUtilDb::SaveCurDb); }

// The guard, the fault hook and the saver keep state beyond a single test. All three are reset
// before and after each test, so a changed verdict or a fault that is still armed cannot reach the
// next one.
class CrashGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    CKXTryCatch::Instance()->Reset();
    CKxFaultHook::Instance().Disarm();
    CGUtilDb::Reset();
    script::Transcript::instance().clear();
    // The process id and the test name keep the folders of tests that run at the same time apart.
    dir_ = fs::temp_directory_path() / ("kxguard-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    CGUtilDb::SetRecoveryPath((dir_ / "unsaved.recover.json").string());
  }
  void TearDown() override {
    CKXTryCatch::Instance()->Reset();
    CKxFaultHook::Instance().Disarm();
    CGUtilDb::Reset();
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

enum class Raise { Fault, StdException, PropException };

// Arming only prepares the fault; it is raised when control reaches the guard point. The toolkit
// exception is thrown as a pointer to a heap object, so whoever finally catches it has to delete
// it.
void raise(Raise how) {
  switch (how) {
    case Raise::Fault:
      CKxFaultHook::Instance().Arm(EXCEPTION_ACCESS_VIOLATION, L"bad pointer");
      KX_GUARD_POINT();
      break;
    case Raise::StdException: throw std::runtime_error("out of range");
    case Raise::PropException: throw new CPropException(L"物体长度为0");
  }
}

TEST_F(CrashGuard, EachVerdictOnEachKindOfException) {
  struct Case {
    const char* name;
    int verdict;
    Raise how;
    bool rethrown;
    DWORD code;
    const wchar_t* text;
  };
  // A fault cannot be resumed here, so the resume verdict ends like the handled one. The search
  // verdict lets the exception leave the guard. Exceptions thrown by C++ code share one code and
  // differ by their text.
  const std::vector<Case> cases = {
      {"handled fault", EXCEPTION_EXECUTE_HANDLER, Raise::Fault, false, EXCEPTION_ACCESS_VIOLATION, L"bad pointer"},
      {"resume is handled for a fault", EXCEPTION_CONTINUE_EXECUTION, Raise::Fault, false, EXCEPTION_ACCESS_VIOLATION, L"bad pointer"},
      {"search passes a fault on", EXCEPTION_CONTINUE_SEARCH, Raise::Fault, true, EXCEPTION_ACCESS_VIOLATION, L"bad pointer"},
      {"handled exception object", EXCEPTION_EXECUTE_HANDLER, Raise::StdException, false, KX_CPP_EXCEPTION_CODE, L"out of range"},
      {"search passes an exception on", EXCEPTION_CONTINUE_SEARCH, Raise::StdException, true, KX_CPP_EXCEPTION_CODE, L"out of range"},
      {"handled toolkit exception", EXCEPTION_EXECUTE_HANDLER, Raise::PropException, false, KX_CPP_EXCEPTION_CODE, L"物体长度为0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKXTryCatch::Instance()->Reset();
    ASSERT_TRUE(CKXTryCatch::Instance()->SetVerdict(c.verdict));
    // The save count is not reset between the cases, so each case compares with its own starting
    // value.
    const int savesBefore = CGUtilDb::SaveCount();
    bool rest = false;
    bool rethrown = false;
    // The value -99 is no verdict. It remains when the exception leaves the guard, which is why
    // the result is checked only for cases that do not rethrow.
    int result = -99;
    try {
      result = KxGuardedCall([&] { raise(c.how); rest = true; }, commandFilter);
    } catch (const CKxFault&) {
      rethrown = true;
    } catch (const std::runtime_error&) {
      rethrown = true;
    } catch (CException* e) {
      rethrown = true;
      // The catcher owns an exception thrown by pointer, so it is released here.
      e->Delete();
    }
    EXPECT_FALSE(rest) << "the body went on after the exception";
    EXPECT_EQ(rethrown, c.rethrown);
    if (!c.rethrown) {
      EXPECT_EQ(result, EXCEPTION_EXECUTE_HANDLER);
    }
    ASSERT_EQ(CKXTryCatch::Instance()->Records().size(), 1u);
    const EXCEPTION_RECORD& r = CKXTryCatch::Instance()->Records()[0];
    EXPECT_EQ(r.ExceptionCode, c.code);
    // The text is searched instead of compared, because a fault's text also carries a file and
    // line prefix.
    EXPECT_NE(r.ExceptionText.find(c.text), std::wstring::npos);
    EXPECT_EQ(CGUtilDb::SaveCount(), savesBefore + 1) << "the saver runs whatever the verdict";
  }
}

TEST_F(CrashGuard, ABodyThatEndsNormallyTouchesNothing) {
  int ran = 0;
  // A guard point does nothing while no fault is armed. The search verdict leaves by rethrowing,
  // so a returned 0 stands for a body that ended normally.
  EXPECT_EQ(KxGuardedCall([&] { KX_GUARD_POINT(); ++ran; }, commandFilter), 0);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(CKXTryCatch::Instance()->Records().empty());
  EXPECT_EQ(CGUtilDb::SaveCount(), 0);
}

TEST_F(CrashGuard, HostRefusesAVerdictOutsideTheThree) {
  EXPECT_FALSE(CKXTryCatch::Instance()->SetVerdict(2));
  // The refused value leaves the verdict as it was, which after the reset is the handling one.
  EXPECT_EQ(CKXTryCatch::Instance()->GetVerdict(), EXCEPTION_EXECUTE_HANDLER);
}

TEST_F(CrashGuard, FaultFromInsideAPlatformCallNamesTheCallersLine) {
  KxTestDrawing d;
  AcDbObjectId id = d.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  int secondLine = 0;
  int opened = 0;
  KxGuardedCall(
      [&] {
        // The first open passes; the second one faults inside the open action.
        CKxFaultHook::Instance().Arm(EXCEPTION_ACCESS_VIOLATION, L"bad pointer", 2);
        CKxAcDbOpenAction first(id, AcDb::kForRead, __FILE__, __LINE__);
        opened += first.IsOpen();
        // The number is taken before the constructor that faults, and the constructor must stay on
        // the very next line. A line inserted between them would break the expected text below.
        secondLine = __LINE__ + 1;
        CKxAcDbOpenAction second(id, AcDb::kForRead, __FILE__, __LINE__);
        opened += second.IsOpen();
      },
      commandFilter);
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(CKXTryCatch::Instance()->Records().size(), 1u);
  const EXCEPTION_RECORD& r = CKXTryCatch::Instance()->Records()[0];
  // The record holds the bare file name without its folder, followed by the line the caller passed
  // in, not a line inside the open action.
  EXPECT_EQ(r.ExceptionText, L"CrashGuardTest.cpp:" + std::to_wstring(secondLine) + L": bad pointer");
  EXPECT_NE(r.ExceptionAddress, nullptr);
  EXPECT_FALSE(CKxFaultHook::Instance().IsArmed()) << "a fault fires once";
  // Unwinding destroys the first action, which closes its entity. The second constructor never
  // finished, so no destructor runs for it and it must not leave an open behind.
  EXPECT_EQ(CKxAcDbOpenAction::OpenCount(), 0);
  EXPECT_TRUE(script::Transcript::instance().contains("exception", L"0xC0000005: CrashGuardTest.cpp:"));
}

TEST_F(CrashGuard, ScopeObjectsCloseBeforeTheSaverWritesTheRecoveryFile) {
  KxTestDrawing d;
  AcDbObjectId id = d.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  const fs::path drawing = dir_ / "floor.json";
  // Only the path is set; no file is written there. The recovery name is derived from it,
  // floor.json giving floor.recover.json in the same folder.
  CGUtilDb::SetDrawingFile(&d.db, drawing.string());

  std::vector<std::string> events;
  struct Scope {
    std::vector<std::string>& ev;
    ~Scope() { ev.push_back("scope destroyed"); }
  };
  int verdict = KxGuardedCall(
      [&] {
        // Declared before the opened line and therefore destroyed after it: once "scope destroyed"
        // is logged, the entity has already been closed.
        Scope bar{events};
        TKxAcDbOpenAcTion<AcDbLine> line(id, AcDb::kForWrite, __FILE__, __LINE__);
        ASSERT_TRUE(line);
        line->setLayer(L"changed-before-crash");
        CKxFaultHook::Instance().Arm();
        KX_GUARD_POINT();
        events.push_back("after the fault");
      },
      [&](EXCEPTION_POINTERS* p) {
        events.push_back("filter");
        return commandFilter(p);
      });
  EXPECT_EQ(verdict, EXCEPTION_EXECUTE_HANDLER);
  // The filter runs after the locals of the body are gone, unlike a native Windows filter, which
  // runs before unwinding. The exact list also proves that the body did not continue after the
  // fault.
  EXPECT_EQ(events, (std::vector<std::string>{"scope destroyed", "filter"}));
  EXPECT_EQ(CKxAcDbOpenAction::OpenCount(), 0);

  // The recovery file lies beside the drawing, and holds the change made under the guard
  // because the guard closed the entity first.
  const fs::path recovery = dir_ / "floor.recover.json";
  EXPECT_EQ(CGUtilDb::LastSave().path, recovery.string());
  ASSERT_TRUE(CGUtilDb::LastSave().ok) << CGUtilDb::LastSave().error;
  EXPECT_FALSE(fs::exists(drawing)) << "the drawing itself is never overwritten";
  // The argument false creates the database without default content, so what is found in it
  // afterwards comes from the recovery file.
  AcDbDatabase back(false);
  std::string error;
  ASSERT_TRUE(loadDrawing(recovery.string(), back, error)) << error;
  int lines = 0;
  for (AcDbObjectId o : back.allObjectIds()) {
    AcDbLine* l = nullptr;
    // The typed open fails for objects that are not lines, and these are skipped. Each line that
    // does open has to be closed by hand.
    if (acdbOpenObject(l, o, AcDb::kForRead) != Acad::eOk) continue;
    ++lines;
    EXPECT_EQ(std::wstring(l->layer()), L"changed-before-crash");
    l->close();
  }
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(script::Transcript::instance().contains("call", L"SaveCurDb floor.recover.json"));
}

TEST_F(CrashGuard, ADrawingWithoutFileGoesToTheRecoveryPath) {
  KxTestDrawing d;
  d.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  // This drawing was never given a file, so the saver falls back to the recovery path set in
  // SetUp.
  KxGuardedCall([] { throw std::logic_error("x"); }, commandFilter);
  EXPECT_EQ(CGUtilDb::LastSave().path, (dir_ / "unsaved.recover.json").string());
  EXPECT_TRUE(CGUtilDb::LastSave().ok);
  EXPECT_TRUE(fs::exists(dir_ / "unsaved.recover.json"));
}

TEST_F(CrashGuard, AFailingSaverIsNotedAndTheVerdictStands) {
  CKXTryCatch::Instance()->SetVerdict(EXCEPTION_EXECUTE_HANDLER);
  // The saver throws while the first exception is still being handled. Its error must not escape
  // or replace the first one: both are noted in the transcript, and the guard still returns the
  // handling verdict.
  int verdict = KxGuardedCall([] { throw std::logic_error("first"); },
                              [](EXCEPTION_POINTERS* p) { return CKXTryCatch::Instance()->ExceptFun(p, [] { throw std::runtime_error("disk full"); }); });
  EXPECT_EQ(verdict, EXCEPTION_EXECUTE_HANDLER);
  EXPECT_TRUE(script::Transcript::instance().contains("exception", L"could not be saved"));
  EXPECT_TRUE(script::Transcript::instance().contains("exception", L"first"));
}

TEST_F(CrashGuard, ExceptFunWithoutPointersRecordsAnUnknownException) {
  // Both arguments may be null: without exception details a placeholder text is recorded, and
  // without a saver the verdict is still returned.
  EXPECT_EQ(CKXTryCatch::Instance()->ExceptFun(nullptr, nullptr), EXCEPTION_EXECUTE_HANDLER);
  ASSERT_EQ(CKXTryCatch::Instance()->Records().size(), 1u);
  EXPECT_EQ(CKXTryCatch::Instance()->Records()[0].ExceptionText, L"unknown exception");
}

TEST_F(CrashGuard, NestedGuardsEachDecideTheirOwn) {
  // The search verdict makes the inner guard pass the exception on after recording it.
  CKXTryCatch::Instance()->SetVerdict(EXCEPTION_CONTINUE_SEARCH);
  int outer = KxGuardedCall(
      [] { KxGuardedCall([] { throw std::runtime_error("inner"); }, commandFilter); },
      [](EXCEPTION_POINTERS* p) {
        // The outer filter records the same exception again but ignores the verdict returned here,
        // which would still be search, and handles it itself. One throw thus gives two records.
        CKXTryCatch::Instance()->ExceptFun(p, nullptr);
        return EXCEPTION_EXECUTE_HANDLER;
      });
  EXPECT_EQ(outer, EXCEPTION_EXECUTE_HANDLER);
  EXPECT_EQ(CKXTryCatch::Instance()->Records().size(), 2u) << "the rethrown exception reached the outer filter";
}

}  // namespace
