// The exported beam interface called as a sibling module calls it: the beam module is loaded
// with dlopen as the host loads it, and every function is found among the module's exported
// symbols by its signature and called through dlsym, so each call runs the module's own code
// on the shared drawing. One table per family: queries, changes, creation, the callbacks
// registered with the kernel, the repeat check and the groups.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostCore.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/ModuleOwner.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/SubCallBack.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ProjectData.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "ModuleSymbols.h"
#include "arx/db/Database.h"
#include "arx/db/Resbuf.h"
#include "arx/doc/DocManager.h"
#include "arx/rx/AcRx.h"
#include "arx/rx/DynamicLinker.h"
#include "kernel/LiangExport.h"
#include "mfc/DialogTemplate.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "shell/MapA2BArray.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace {

using testkit::ids::beam;
using Ids = AcArray<AcDbObjectId>;
using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;
constexpr double kPi = 3.14159265358979323846;

// Every test drives one loaded copy of the module. The load and the symbol table are shared by the
// suite, while each test gets its own drawing and its own start and unload of the module, so
// registrations made at start-up are made anew each time.
class Sibling : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    path_ = beamhost::modulePath(beamhost::Options());
    // RTLD_NOW makes an unresolved symbol fail the load here instead of in the middle of a later
    // call. RTLD_LOCAL keeps the module's names out of the global scope, so they are reached
    // through this handle.
    handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A failed ASSERT leaves only this function, with handle_ still null; SetUp tests the handle
    // again before using it.
    ASSERT_NE(handle_, nullptr) << dlerror();
    syms_ = std::make_unique<ModuleSymbols>(path_, handle_);
  }
  static void TearDownTestSuite() {
    // The symbol table keeps the raw handle for dlsym, so it goes before the module is closed.
    syms_.reset();
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(handle_, nullptr);
    // The transcript, the input queue and the project are process-wide singletons. They are reset
    // before the module starts, so nothing left by the previous test reaches it.
    script::Transcript::instance().clear();
    script::InputQueue::instance().reset();
    CProjectData::Instance() = testkit::buildProject();
    acDocManager->setCurrentDatabase(&db_);
    RegisterFloorEntityOps();
    // Started as the host starts it.
    auto dllMain = reinterpret_cast<DllMainFn>(dlsym(handle_, "DllMain"));
    entry_ = reinterpret_cast<AcRxEntryPointFn>(dlsym(handle_, "acrxEntryPoint"));
    ASSERT_NE(entry_, nullptr);
    // The order is registration with the linker, then DllMain, then the init message. DllMain is
    // optional and skipped when the module has none; the entry point is required, and its init
    // message must answer kRetOK.
    acrxDynamicLinker->registerApplication(handle_, L"beammodule");
    if (dllMain) dllMain(instance(), DLL_PROCESS_ATTACH, nullptr);
    ASSERT_EQ(entry_(AcRx::kInitAppMsg, handle_), AcRx::kRetOK);
  }
  // Undoes SetUp from the module outward: the unload message and the detach run while the kernel,
  // the project and the current drawing are still in place, and only then are the module's kernel
  // entries, resources and linker record dropped.
  void TearDown() override {
    entry_(AcRx::kUnloadAppMsg, handle_);
    if (auto dllMain = reinterpret_cast<DllMainFn>(dlsym(handle_, "DllMain"))) dllMain(instance(), DLL_PROCESS_DETACH, nullptr);
    KxKernelReleaseModule(instance());
    mfc::unregisterResources(instance());
    acrxDynamicLinker->forgetApplication(handle_);
    UnregisterFloorEntityOps();
    // db_ is a member of the fixture and dies right after this, so the document manager has to let
    // go of its address first.
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db_);
    script::InputQueue::instance().reset();
  }
  // The dlopen handle doubles as the module's instance handle, so DllMain, the kernel release and
  // the resource clean-up all name the module by the same value.
  static HINSTANCE instance() { return reinterpret_cast<HINSTANCE>(handle_); }
  // F and the signature text must be kept in step by hand: the lookup compares only the text, and
  // the cast to F checks nothing, so a wrong F compiles and then passes its arguments wrongly.
  template <class F>
  static F fn(const std::string& signature) {
    return syms_->get<F>(signature);
  }

  // A beam of the component of type `type`, made through the exported creation.
  AcDbObjectId make(int type, AcGePoint3d a, AcGePoint3d b, double bulge = 0) {
    static auto create = fn<int (*)(int, AcGePoint3d, AcGePoint3d, double, const Ids&, AcDbObjectId&)>(
        "CLiangExport::CreateLiang(int, AcGePoint3d, AcGePoint3d, double, AcArray<AcDbObjectId> const&, AcDbObjectId&)");
    // The empty id list switches off the overlap check, so tests can lay one beam over another.
    // The expectation cannot be an ASSERT in a function that returns a value; after a refusal the
    // test goes on with a null id.
    AcDbObjectId id;
    EXPECT_EQ(create(beam(type), a, b, bulge, Ids(), id), 1) << type;
    return id;
  }
  // The wall handle of the "LIANGAPP" extension data: its second handle item.
  static std::wstring wallHandleOf(AcDbObjectId id) {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead) != Acad::eOk) return L"";
    resbuf* chain = obj->xData(L"LIANGAPP");
    // The object can be closed before the chain is read, because the chain belongs to the caller
    // and is released below with acutRelRb.
    obj->close();
    std::wstring wall;
    int handles = 0;
    // Only items with restype 1005 raise the count, since the restype is compared first. With
    // fewer than two of them the result stays empty, as it does when the object cannot be opened.
    for (resbuf* rb = chain; rb; rb = rb->rbnext)
      if (rb->restype == 1005 && ++handles == 2) wall = rb->resval.rstring;
    acutRelRb(chain);
    return wall;
  }
  // Gives the tests a valid id of an entity that is no beam, which exercises the type check of a
  // function separately from its handling of a null id.
  AcDbObjectId wall(AcGePoint3d a, AcGePoint3d b) {
    auto* w = new CKxAcWall(a, b);
    w->SetComId(testkit::ids::kBrickOuterWall);
    return testkit::appendToModelSpace(db_, w);
  }

  static std::string path_;
  static void* handle_;
  static std::unique_ptr<ModuleSymbols> syms_;
  AcRxEntryPointFn entry_ = nullptr;
  AcDbDatabase db_;
};

std::string Sibling::path_;
void* Sibling::handle_ = nullptr;
std::unique_ptr<ModuleSymbols> Sibling::syms_;

TEST_F(Sibling, EveryMemberOfTheInterfaceIsExported) {
  // The texts have to match the demangler's spelling to the letter, for example "AcDbObject
  // const*" and not "const AcDbObject*". EXPECT reports each missing name instead of stopping at
  // the first.
  for (const char* s : {"CLiangExport::Instance()", "CLiangExport::Release()", "CLiangExport::Register()", "CLiangExport::UnRegister()",
                        "CLiangExport::GetComId(AcDbObjectId)", "CLiangExport::RemoveLiangType(AcDbObjectId, int)",
                        "CLiangExport::UpgradeAttachWall(AcDbDatabase*, CMapA2BArray<AcDbHandle, AcDbHandle> const&)",
                        "CLiangGroup::Instance()", "CLiangGroup::GetGroup(AcDbObject const*, AcDbObjectId&)",
                        "CLiangGroup::GetGroup(AcDbObjectId, AcDbObjectId&, AcArray<AcDbObjectId>&)"})
    EXPECT_TRUE(syms_->has(s)) << s;
}

// Outputs are seeded with unlikely values, so a check can tell a result that was written from one
// left alone.
TEST_F(Sibling, Queries) {
  const AcDbObjectId plain = make(101, {0, 0, 0}, {6000, 0, 0});
  const AcDbObjectId lintel = make(106, {0, 3000, 0}, {3000, 3000, 0});
  const AcDbObjectId w = wall({0, 6000, 0}, {6000, 6000, 0});
  auto comId = fn<int (*)(AcDbObjectId)>("CLiangExport::GetComId(AcDbObjectId)");
  auto type = fn<int (*)(AcDbObjectId, int&)>("CLiangExport::GetLiangType(AcDbObjectId, int&)");
  auto side = fn<int (*)(AcDbObjectId, double&, double&)>("CLiangExport::GetSideWidth(AcDbObjectId, double&, double&)");
  auto height = fn<double (*)(AcDbObjectId)>("CLiangExport::GetHeight(AcDbObjectId)");
  auto width = fn<double (*)(AcDbObjectId)>("CLiangExport::GetWidth(AcDbObjectId)");
  auto ding = fn<int (*)(AcDbObjectId, double&, double&)>("CLiangExport::GetDingBG(AcDbObjectId, double&, double&)");
  auto bgType = fn<int (*)(AcDbObjectId, int&, double&, double&)>("CLiangExport::GetLiangBGType(AcDbObjectId, int&, double&, double&)");
  auto gg = fn<int (*)(AcDbObjectId, double&)>("CLiangExport::GetGG(AcDbObjectId, double&)");
  auto len = fn<double (*)(AcDbObjectId&)>("CLiangExport::GetLiangLength(AcDbObjectId&)");
  auto info = fn<void (*)(AcDbObjectId, CGeBorder&)>("CLiangExport::GetLiangInfo(AcDbObjectId, CGeBorder&)");
  auto vct = fn<int (*)(AcDbObjectId, AcGePoint3d, AcGeVector3d&)>("CLiangExport::GetLiangVct(AcDbObjectId, AcGePoint3d, AcGeVector3d&)");
  auto head = fn<CString (*)()>("CLiangExport::GetGroupHead()");

  EXPECT_EQ(comId(plain), beam(101));
  EXPECT_EQ(comId(w), -1) << "a wall";
  EXPECT_EQ(comId(AcDbObjectId()), -1);
  int t = -7;
  // An ordinary beam has type value 0, which is also the answer for a failed query. The -7 seed
  // proves that the 0 in t was really written.
  EXPECT_EQ(type(plain, t), 1);
  EXPECT_EQ(t, 0);
  EXPECT_EQ(type(w, t), 0);
  double l = -1, r = -1;
  ASSERT_EQ(side(plain, l, r), 1);
  EXPECT_DOUBLE_EQ(l + r, width(plain));
  EXPECT_EQ(side(w, l, r), 0);
  EXPECT_GT(height(plain), 0);
  EXPECT_EQ(height(w), 0);
  // The refused query must leave both seeds as they are, so a caller cannot rely on zeros after an
  // answer of 0.
  double s = 123, e = 456;
  EXPECT_EQ(ding(w, s, e), 0) << "no elevation for a wall";
  EXPECT_DOUBLE_EQ(s, 123);
  ASSERT_EQ(ding(lintel, s, e), 1);
  int mode = -1;
  ASSERT_EQ(bgType(plain, mode, s, e), 1);
  EXPECT_EQ(mode, 1) << "a new beam follows its component";
  double rise = 77;
  // A straight beam has no arch rise: the answer is 0 and the 77 survives.
  EXPECT_EQ(gg(plain, rise), 0);
  EXPECT_DOUBLE_EQ(rise, 77);
  // The length query takes its id by non-const reference, so the const id needs a copy that can be
  // bound to it.
  AcDbObjectId p = plain;
  EXPECT_DOUBLE_EQ(len(p), 6000);
  CGeBorder b;
  info(plain, b);
  EXPECT_EQ(b.GetAttachObj(), plain);
  EXPECT_DOUBLE_EQ(b.GetPointEnd().x, 6000);
  // b still holds the beam's end at x = 6000 from the call before, so reading 0 shows that the
  // wall query overwrote the border and did not merely return early.
  info(w, b);
  EXPECT_DOUBLE_EQ(b.GetPointEnd().x, 0) << "zero points for a non-beam";
  AcGeVector3d dir;
  // The point lies 500 off the axis; the answer is still the unit direction of the beam, +X.
  ASSERT_EQ(vct(plain, AcGePoint3d(2000, 500, 0), dir), 1);
  EXPECT_NEAR(dir.x, 1, 1e-12);
  EXPECT_EQ(vct(w, AcGePoint3d(0, 6000, 0), dir), 0);
  EXPECT_EQ(head(), CString(L"WUBO_LIANG_"));
}

TEST_F(Sibling, BearingLengthsOfALintel) {
  auto gz = fn<int (*)(AcDbObjectId, double&, double&)>("CLiangExport::GetGLiangGZ(AcDbObjectId, double&, double&)");
  // The type value works as three bits: 2 gives the start a bearing, 1 gives the end one, and 4
  // takes the default length instead of each end's own. So 5 = 4 + 1 yields 0 and 250, while 3 = 2
  // + 1 yields 100 and 200.
  struct Case {
    int gzType;
    double start, end;
  } cases[] = {{7, 250, 250}, {6, 250, 0}, {5, 0, 250}, {3, 100, 200}, {2, 100, 0}, {1, 0, 200}, {0, 0, 0}};
  for (const Case& c : cases) {
    const AcDbObjectId id = make(106, {0, 0, 0}, {3000, 0, 0});
    {
      // The inner block ends the write access before the query opens the same beam. All three
      // lengths are set in every case and differ, so the result shows which of them was read.
      TKxAcDbOpenAcTion<CKxAcGuoLiang> l(id, AcDb::kForWrite, __FILE__, __LINE__);
      l->SetGZType(c.gzType);
      l->SetGZ_Default(250);
      l->SetGZ_Start(100);
      l->SetGZ_End(200);
    }
    double s = -1, e = -1;
    // The answer is 1 for any lintel here, even for type 0 with no bearing at either end; it does
    // not mean that a length is present.
    EXPECT_EQ(gz(id, s, e), 1) << c.gzType;
    EXPECT_DOUBLE_EQ(s, c.start) << c.gzType;
    EXPECT_DOUBLE_EQ(e, c.end) << c.gzType;
  }
  double s = -1, e = -1;
  // Unlike the elevation query, this one does write on refusal: the start goes from -1 to 0 for a
  // beam that is no lintel.
  EXPECT_EQ(gz(make(101, {0, 500, 0}, {3000, 500, 0}), s, e), 0);
  EXPECT_DOUBLE_EQ(s, 0);
}

// The setters take height before length, but GetXTInfo hands back length before height for each
// end. Setting the left end to (500, 300) therefore reads back as d1 = 300 and d2 = 500. Callers
// depend on this order.
TEST_F(Sibling, CantileversKeepTheExportedOrder) {
  auto left = fn<int (*)(AcDbObjectId, double, double)>("CLiangExport::SetLeftXT(AcDbObjectId, double, double)");
  auto right = fn<int (*)(AcDbObjectId, double, double)>("CLiangExport::SetRightXT(AcDbObjectId, double, double)");
  auto unLeft = fn<int (*)(AcDbObjectId)>("CLiangExport::UnLeftXT(AcDbObjectId)");
  auto xt = fn<int (*)(AcDbObjectId, int&, double&, double&, double&, double&)>(
      "CLiangExport::GetXTInfo(AcDbObjectId, int&, double&, double&, double&, double&)");
  const AcDbObjectId id = make(101, {0, 0, 0}, {6000, 0, 0});
  int kind = -1;
  double d1, d2, d3, d4;
  // Without a cantilever the answer is 0. The four doubles have no starting value, so they are
  // read only after an answer of 1.
  EXPECT_EQ(xt(id, kind, d1, d2, d3, d4), 0);
  ASSERT_EQ(left(id, 500, 300), 1);
  ASSERT_EQ(xt(id, kind, d1, d2, d3, d4), 1);
  EXPECT_EQ(kind, 1);
  EXPECT_DOUBLE_EQ(d1, 300);
  EXPECT_DOUBLE_EQ(d2, 500);
  ASSERT_EQ(right(id, 400, 200), 1);
  ASSERT_EQ(xt(id, kind, d1, d2, d3, d4), 1);
  // The kind adds up the ends: 1 for the left, 2 for the right, 3 for both. Dropping the left end
  // below leaves 2 on the entity.
  EXPECT_EQ(kind, 3);
  EXPECT_DOUBLE_EQ(d3, 200);
  EXPECT_DOUBLE_EQ(d4, 400);

  // Dropping the left end changes the entity only: the type bit and the record stay.
  ASSERT_EQ(unLeft(id), 1);
  {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    // The entity's own getter gives height before length, so the right end's 400 appears in eh,
    // where the exported query returned it last.
    short ends = 0;
    double sh, sl, eh, el;
    b->GetXTinfo(ends, sh, sl, eh, el);
    EXPECT_EQ(ends, 2);
    EXPECT_DOUBLE_EQ(sh, 0);
    EXPECT_DOUBLE_EQ(eh, 400);
    EXPECT_TRUE(b->GetLiangType() & CKxAcLiang::LT_XTLIANG);
  }
  EXPECT_EQ(unLeft(wall({0, 1000, 0}, {10, 1000, 0})), 0);
  EXPECT_EQ(left(AcDbObjectId(), 1, 2), 0);
}

// Changes answer 1 only when the beam was changed; an entity that is no beam is left alone.
TEST_F(Sibling, Changes) {
  const AcDbObjectId id = make(101, {0, 0, 0}, {6000, 0, 0});
  const AcDbObjectId w = wall({0, 3000, 0}, {6000, 3000, 0});
  auto clr = fn<int (*)(AcDbObjectId, int)>("CLiangExport::SetLiangClr(AcDbObjectId, int)");
  auto jm = fn<int (*)(AcDbObjectId, double, double, int)>("CLiangExport::SetJM(AcDbObjectId, double, double, int)");
  // Both SetJM overloads share a name, so only the parameter list in the signature picks the one
  // for a single beam or the one for a list.
  auto jmAll = fn<int (*)(Ids, double, double, int)>("CLiangExport::SetJM(AcArray<AcDbObjectId>, double, double, int)");
  auto flush = fn<void (*)(AcDbObjectId, int)>("CLiangExport::SetBanLiangZS(AcDbObjectId, int)");
  auto isFlush = fn<int (*)(AcDbObjectId)>("CLiangExport::IsBanLiangZS(AcDbObjectId)");
  auto inst = fn<CLiangExport* (*)()>("CLiangExport::Instance()");
  // This is a member function called through a plain pointer: under the platform's C++ ABI the
  // object travels as the first argument, though the demangled signature does not show it.
  auto removeType = fn<int (*)(CLiangExport*, AcDbObjectId, int)>("CLiangExport::RemoveLiangType(AcDbObjectId, int)");
  auto setBG = fn<int (*)(AcDbObjectId, double&, double&)>("CLiangExport::SetBG(AcDbObjectId, double&, double&)");
  auto getBG = fn<int (*)(AcDbObjectId, double&, double&)>("CLiangExport::GetBG(AcDbObjectId, double&, double&)");

  struct Case {
    const char* what;
    int onBeam, onWall, onNull;
    std::function<int(AcDbObjectId)> call;
  };
  const std::vector<Case> cases = {
      {"colour", 1, 0, 0, [&](AcDbObjectId x) { return clr(x, 3); }},
      {"section", 1, 0, 0, [&](AcDbObjectId x) { return jm(x, 400, 800, 1); }},
      {"type bits", 1, 0, 0, [&](AcDbObjectId x) { return removeType(inst(), x, CKxAcLiang::LT_XTLIANG); }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(id), c.onBeam) << c.what;
    EXPECT_EQ(c.call(w), c.onWall) << c.what;
    EXPECT_EQ(c.call(AcDbObjectId()), c.onNull) << c.what;
  }
  {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_EQ(b->colorIndex(), 3);
    EXPECT_DOUBLE_EQ(b->GetWidth(), 400);
    // SetJM centres the section on the axis: a width of 400 gives a left width of 200.
    EXPECT_DOUBLE_EQ(b->GetLeftWidth(), 200);
    EXPECT_DOUBLE_EQ(b->GetHeight(), 800);
    EXPECT_EQ(b->IsBJM(), 1);
  }
  const AcDbObjectId other = make(101, {0, 6000, 0}, {6000, 6000, 0});
  // The order matters: a beam, then the wall, then a second beam. The first takes the width of 500
  // and keeps it although the call answers 0, while the last keeps the 400 set earlier.
  Ids list;
  list.append(other);
  list.append(w);
  list.append(id);
  EXPECT_EQ(jmAll(list, 500, 900, 1), 0) << "stops at the wall";
  {
    BeamOpen a(other, AcDb::kForRead, __FILE__, __LINE__), b(id, AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_DOUBLE_EQ(a->GetWidth(), 500);
    EXPECT_DOUBLE_EQ(b->GetWidth(), 400) << "after the failure nothing more changes";
  }
  flush(id, 1);
  EXPECT_EQ(isFlush(id), 1);
  EXPECT_EQ(isFlush(w), 0);
  // Different values at the two ends would expose a swap of start and end; SetBG takes references,
  // so it needs variables.
  double s = -100, e = -200;
  EXPECT_EQ(setBG(id, s, e), 1);
  double gs = 0, ge = 0;
  ASSERT_EQ(getBG(id, gs, ge), 1);
  EXPECT_DOUBLE_EQ(gs, -100);
  EXPECT_DOUBLE_EQ(ge, -200);
}

// A wall is attached to four kinds of beam, then the handle map replaces the old wall by the new
// one. Types 105, 106 and 112 follow the map; type 101 accepts the wall too but keeps the old
// handle.
TEST_F(Sibling, WallsOfRingBeamsLintelsAndConcealedBeams) {
  auto suit = fn<int (*)(const AcDbObjectId&, const AcDbObjectId&)>("CLiangExport::SetSuitQiang_QL(AcDbObjectId const&, AcDbObjectId const&)");
  auto upgrade = fn<int (*)(AcDbDatabase*, const CMapA2BArray<AcDbHandle, AcDbHandle>&)>(
      "CLiangExport::UpgradeAttachWall(AcDbDatabase*, CMapA2BArray<AcDbHandle, AcDbHandle> const&)");
  const AcDbObjectId oldWall = wall({0, 0, 0}, {6000, 0, 0});
  const AcDbObjectId newWall = wall({0, 100, 0}, {6000, 100, 0});
  struct Case {
    int type;
  } cases[] = {{105}, {106}, {112}, {101}};
  std::vector<AcDbObjectId> beams;
  double y = 1000;
  for (const Case& c : cases) {
    beams.push_back(make(c.type, {0, y, 0}, {6000, y, 0}));
    y += 1000;
    EXPECT_EQ(suit(beams.back(), oldWall), 1) << c.type;
  }
  CMapA2BArray<AcDbHandle, AcDbHandle> map;
  map.Add(oldWall.handle(), newWall.handle());
  // The answer is 1 although one of the four beams is not remapped, so the handles have to be read
  // back to see what changed.
  EXPECT_EQ(upgrade(&db_, map), 1);
  for (size_t i = 0; i < beams.size(); ++i) {
    const bool remapped = cases[i].type != 101;
    EXPECT_EQ(wallHandleOf(beams[i]), (remapped ? newWall : oldWall).handle().text()) << cases[i].type;
  }
}

TEST_F(Sibling, CreationWithAndWithoutOverlap) {
  auto line = fn<int (*)(int, AcGePoint3d, AcGePoint3d, const Ids&, AcDbObjectId&)>(
      "CLiangExport::CreateLiang(int, AcGePoint3d, AcGePoint3d, AcArray<AcDbObjectId> const&, AcDbObjectId&)");
  auto arc = fn<int (*)(int, AcGePoint3d, AcGePoint3d, double, const Ids&, AcDbObjectId&)>(
      "CLiangExport::CreateLiang(int, AcGePoint3d, AcGePoint3d, double, AcArray<AcDbObjectId> const&, AcDbObjectId&)");
  auto bgType = fn<int (*)(AcDbObjectId, int&, double&, double&)>("CLiangExport::GetLiangBGType(AcDbObjectId, int&, double&, double&)");
  AcDbObjectId first;
  ASSERT_EQ(line(beam(101), {0, 0, 0}, {6000, 0, 0}, Ids(), first), 1);
  // The list keeps just this first beam for the whole test, so each case is judged against it and
  // not against beams made by earlier cases.
  Ids existing;
  existing.append(first);
  // Type 102 counts as the same kind as the first beam's 101, so sharing x from 3000 to 6000
  // refuses it, while 105 may lie right on top. Touching at x = 6000 is no overlap, and a length
  // of 0.5 is refused.
  struct Case {
    const char* what;
    int type;
    AcGePoint3d a, b;
    double bulge;
    int made;
  } cases[] = {
      {"overlapping the same kind", 102, {3000, 0, 0}, {9000, 0, 0}, 0, 0},
      {"end to end", 101, {6000, 0, 0}, {12000, 0, 0}, 0, 1},
      {"beside it", 101, {0, 1000, 0}, {6000, 1000, 0}, 0, 1},
      {"another kind over it", 105, {0, 0, 0}, {6000, 0, 0}, 0, 1},
      {"too short", 101, {0, 5000, 0}, {0.5, 5000, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    AcDbObjectId id;
    EXPECT_EQ(arc(beam(c.type), c.a, c.b, c.bulge, existing, id), c.made) << c.what;
    // A refusal must leave the id null, so callers can test either the answer or the id.
    EXPECT_EQ(id.isNull(), c.made == 0) << c.what;
    int follows = -1;
    double s = 0, e = 0;
    if (c.made) EXPECT_EQ(bgType(id, follows, s, e) && follows == 1, true) << c.what;
  }
  AcDbObjectId none;
  EXPECT_EQ(line(beam(101), {1000, 0, 0}, {2000, 0, 0}, existing, none), 0);
  EXPECT_EQ(line(beam(101), {1000, 0, 0}, {2000, 0, 0}, Ids(), none), 1) << "not among the ids: not looked at";
}

// The arc of each bulge sign is the arc the caller gave: from p1 to p2, counter-clockwise for a
// positive bulge (its middle to the right of p1 -> p2), clockwise for a negative one.
TEST_F(Sibling, TheArcOfEachBulgeSign) {
  // The middle of the arc lies bulge times half the chord away from it: with a chord of 6000, a
  // bulge of 1 gives 3000 and 0.5 gives 1500, below the chord for a positive sign and above it for
  // a negative one.
  struct Case {
    double bulge, midY;
  } cases[] = {{1.0, -3000}, {-1.0, 3000}, {0.5, -1500}, {-0.5, 1500}};
  double x = 0;
  for (const Case& c : cases) {
    const AcDbObjectId id = make(101, {x, 0, 0}, {x + 6000, 0, 0}, c.bulge);
    // x already points at the next arc when the middle is checked, hence the 20000 taken off again
    // below; the first arc is expected at 20000 - 20000 + 3000 = 3000.
    x += 20000;
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    ASSERT_TRUE(b.IsOpen());
    const AcGePoint3d mid = b->GetBorder().GetPointAtParam(0.5);
    EXPECT_NEAR(mid.y, c.midY, 1e-6) << c.bulge;
    EXPECT_NEAR(mid.x, x - 20000 + 3000, 1e-6) << c.bulge;
    // Only the size of the stored bulge is compared; the side on which the arc lies is settled by
    // the middle point above.
    EXPECT_NEAR(std::fabs(b->GetBulge()), std::fabs(c.bulge), 1e-9) << c.bulge;
  }
}

// These calls go through the kernel's callback table and not through dlsym, so they work only if
// the module registered its callbacks when SetUp sent the init message.
TEST_F(Sibling, TheCallbacksAsTheKernelHandsThemOut) {
  make(101, {0, 0, 0}, {6000, 0, 0});
  make(101, {3000, -3000, 0}, {3000, 3000, 0});
  make(101, {5000, -1000, 0}, {5000, 1000, 0});
  AcArray<double> angles;
  AcArray<AcGePoint3d> points;
  // The answer is 0 even though both arrays are filled, so the arrays carry the result. The two
  // upright beams cross the level one at x = 3000 and x = 5000 and never meet each other, which
  // gives two points.
  EXPECT_EQ(SubCallBack::SubPole::CallLiangJdbz(AcGePoint3d(-100, -100, 0), AcGePoint3d(6100, 100, 0), angles, points), 0);
  ASSERT_EQ(points.length(), 2) << "each crossing once";
  ASSERT_EQ(angles.length(), 2);
  // The order of the crossings is left open: both must lie on y = 0 and have the same angle.
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(points[i].y, 0, 1e-9);
    // The first beam selected runs along +X: turning clockwise in plan from +X to +Y is three
    // quarters of a turn.
    EXPECT_NEAR(angles[i], 3 * kPi / 2, 1e-9);
  }
  double angle = -1;
  EXPECT_EQ(SubCallBack::SubPole::CallGjDjbz(SubCallBack::SubPole::strLiang, AcGePoint3d(3000, 2000, 0), angle), 1);
  EXPECT_NEAR(angle, kPi / 2, 1e-9) << "a beam along +Y: a quarter turn clockwise to +X";
  // With no beam at the point the answer is 0 and the angle keeps its seed.
  angle = -1;
  EXPECT_EQ(SubCallBack::SubPole::CallGjDjbz(SubCallBack::SubPole::strLiang, AcGePoint3d(9000, 9000, 0), angle), 0);
  EXPECT_DOUBLE_EQ(angle, -1);
}

TEST_F(Sibling, RepeatedBeams) {
  // The vector's allocator and the space in "> >" belong to the demangled name; without them the
  // lookup fails.
  auto repeated = fn<void (*)(const Ids&, std::vector<YvPubFun::ErrorInfo>&)>(
      "CLiangExport::GetRepeated_Cmn(AcArray<AcDbObjectId> const&, std::vector<YvPubFun::ErrorInfo, std::allocator<YvPubFun::ErrorInfo> >&)");
  auto setBG = fn<int (*)(AcDbObjectId, double&, double&)>("CLiangExport::SetBG(AcDbObjectId, double&, double&)");
  // The table treats beam a as reaching from 0 down to -600. A top of -590 for b overlaps it by 10
  // and is reported, -595 overlaps by 5 and is not, so the tolerance lies between. A type value of
  // 1 or 3 suppresses the report even at full overlap.
  struct Case {
    const char* what;
    double topB;
    int typeBits;
    size_t records;
  } cases[] = {
      {"one on the other", 0, 0, 1},
      {"overlapping by 10", -590, 0, 1},
      {"overlapping by 5", -595, 0, 0},
      {"apart", -2000, 0, 0},
      {"type value 1", 0, 1, 0},
      {"type value 3", 0, 3, 0},
  };
  double y = 0;
  for (const Case& c : cases) {
    const AcDbObjectId a = make(101, {0, y, 0}, {6000, y, 0});
    // In plan b lies wholly within a, so elevation and type alone decide the outcome; the rows are
    // 5000 apart to keep the cases from touching.
    const AcDbObjectId b = make(101, {1000, y, 0}, {5000, y, 0});
    y += 5000;
    double s = c.topB, e = c.topB;
    setBG(b, s, e);
    if (c.typeBits) {
      BeamOpen w(b, AcDb::kForWrite, __FILE__, __LINE__);
      w->SetLiangType(c.typeBits);
    }
    Ids ids;
    ids.append(a);
    ids.append(b);
    std::vector<YvPubFun::ErrorInfo> errors;
    repeated(ids, errors);
    // This has to be an ASSERT, because errors[0] is read next and would not exist in an empty
    // list.
    ASSERT_EQ(errors.size(), c.records) << c.what;
    if (c.records) {
      EXPECT_EQ(errors[0].text, CString(L"构件重复"));
      ASSERT_EQ(errors[0].ids.length(), 2);
      // The ids come back in the order in which they were passed in.
      EXPECT_EQ(errors[0].ids[0], a);
      EXPECT_EQ(errors[0].ids[1], b);
    }
  }
}

TEST_F(Sibling, GroupsAndTheBeamsOfAnEntity) {
  auto group = fn<int (*)(const Ids&, AcDbObjectId&)>("CLiangExport::GroupLiang(AcArray<AcDbObjectId> const&, AcDbObjectId&)");
  auto getLiang = fn<int (*)(AcDbObjectId, Ids&)>("CLiangExport::GetLiang(AcDbObjectId, AcArray<AcDbObjectId>&)");
  // The group object is only handed back as the first argument of its member function, so an
  // untyped pointer is enough.
  auto groupInst = fn<void* (*)()>("CLiangGroup::Instance()");
  auto getGroup = fn<int (*)(void*, AcDbObjectId, AcDbObjectId&, Ids&)>(
      "CLiangGroup::GetGroup(AcDbObjectId, AcDbObjectId&, AcArray<AcDbObjectId>&)");
  const AcDbObjectId a = make(101, {0, 0, 0}, {6000, 0, 0});
  const AcDbObjectId b = make(101, {6000, 0, 0}, {12000, 0, 0});
  const AcDbObjectId ring = make(105, {0, 3000, 0}, {6000, 3000, 0});
  Ids pair;
  pair.append(a);
  pair.append(b);
  AcDbObjectId g;
  ASSERT_EQ(group(pair, g), 1);
  AcDbObjectId found;
  Ids members;
  // Asking with one member, here b, finds the group and lists both members, including the one
  // asked about.
  ASSERT_EQ(getGroup(groupInst(), b, found, members), 1);
  EXPECT_EQ(found, g);
  EXPECT_EQ(members.length(), 2);

  Ids out;
  EXPECT_EQ(getLiang(g, out), 0) << "a group id";
  EXPECT_EQ(getLiang(ring, out), 0) << "the ordinary-beam operation does not take a ring beam";
  EXPECT_EQ(getLiang(AcDbObjectId(), out), 0);
  // The members the ordinary-beam operation takes as its entities, in group order.
  CGjOp* op = CRegistOpSingle::GetMe(CRegistOpSingle::eOpPTLiang);
  ASSERT_NE(op, nullptr);
  // The expectation is worked out with the same registered operation, so the test holds however
  // many of the members that operation accepts; GetLiang must answer 0 exactly when it accepts
  // none.
  Ids expected;
  for (const AcDbObjectId& m : members)
    if (op->IsOpEntity(m)) expected.append(m);
  EXPECT_EQ(getLiang(b, out), expected.isEmpty() ? 0 : 1);
  EXPECT_EQ(out.length(), expected.length());
}

}  // namespace
