// The managers that own what modules register: generic commands, selections and property
// transports; the kernel's command flow; and the release of everything of one module.
#include <gtest/gtest.h>

#include <locale>
#include <map>
#include <string>
#include <vector>

#include "KernelTestKit.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxBaseClass/PropException.h"
#include "KxLogicKernel/CmdName.h"
#include "KxLogicKernel/GenCommandGDTZ.h"
#include "KxLogicKernel/GenCommandSBTG.h"
#include "KxLogicKernel/GenCommandSelect.h"
#include "KxLogicKernel/LineTypeOpBase.h"
#include "KxLogicKernel/ModuleOwner.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Line.h"
#include "testkit/ProjectBuilder.h"

namespace {

// Deleted objects by name: ownership shows as an entry here.
std::map<std::string, int>& deaths() {
  // The map lives as long as the program, so counts carry over between tests until the fixture
  // clears them. Reading a name with [] adds an entry of 0, which matters where a test asks
  // whether the map is empty.
  static std::map<std::string, int> d;
  return d;
}

// A pick command of "this module": it takes even handles only and notes what the kernel tells
// it while it runs.
class PickCommand : public CGenCommandSelect {
 public:
  explicit PickCommand(std::string name = "pick") : name_(std::move(name)) {}
  ~PickCommand() override { ++deaths()[name_]; }
  int IsValidGJ(AcDbObjectId id) override {
    CStringArray args;
    CGenCommandManager::Instance()->GetArgs(args);
    seenName = CGenCommandManager::Instance()->GetCommandName();
    seenArgs = args.GetSize() ? args[0] : CString(L"<none>");
    // The rule works on the character code of the last handle digit: '4' (52) is taken, '5' (53)
    // is not. The flow test counts its expected entities with the same expression, so the two must
    // change together.
    return id.handle().text().back() % 2 == 0;
  }
  int ExecuteOP() override {
    // m_idCommand is the entity of the current step. The kernel sets it before this call and
    // clears it afterwards, so it is noted here.
    executed.append(m_idCommand);
    // One value is stored as text and one as a number, so that the test can check that the context
    // keeps the two kinds apart.
    m_context.SetValue(CMD_PARAM::Liang::PARAM_COMID, L"7");
    m_context.SetValue(CMD_PARAM::Liang::WIDTH, 300.0);
    return 1;
  }
  AcArray<AcDbObjectId> executed;
  CString seenName, seenArgs;

 private:
  std::string name_;
};

class ElevationCommand : public CGenCommandGDTZ {
 public:
  ~ElevationCommand() override { ++deaths()["gdtz"]; }
  int IsValidGJ(AcDbObjectId) override { return 1; }
  void InitParam() override {
    // Names and values run in parallel by index. Both are appended to, not assigned, so a list
    // that was not emptied between entities would grow and show in sizes as 1, 2, 3.
    m_arrParamName.Add(L"顶标高");
    m_arrParamValue.append(3.5);
  }
  int ExecuteOP() override {
    sizes.push_back(m_arrParamValue.length());
    return 1;
  }
  std::vector<int> sizes;
};

class FollowCommand : public CGenCommandSBTG {
 public:
  int IsValidGJ(AcDbObjectId) override { return 1; }
  // Without an attached object each step answers 0 and counts as not done, so the entity does not
  // reach the processed list of AfterOP.
  int ExecuteOP() override { return m_arrAttachObj.length() > 0; }
  void AfterOP(const AcArray<AcDbObjectId>& processed) override { after = processed; }
  AcArray<AcDbObjectId> after;
};

class ModuleSelect : public CSelect {
 public:
  ModuleSelect(AcArray<AcDbObjectId> ids, AcArray<int> coms) : ids_(std::move(ids)), coms_(std::move(coms)) {}
  ~ModuleSelect() override { ++deaths()["select"]; }
  int CollectAll(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) override {
    // The two arrays run in parallel: the component id at an index belongs to the entity at that
    // index. Appending keeps what the caller already holds.
    ids.append(ids_);
    comIds.append(coms_);
    return 1;
  }

 private:
  AcArray<AcDbObjectId> ids_;
  AcArray<int> coms_;
};

class ModuleTransport : public CTransportProp {
 public:
  ~ModuleTransport() override { ++deaths()["transport"]; }
  CKxEntParm* CreateEntParm(int, AcDbObjectId id) override {
    // The exception is thrown as a pointer, so a handler has to catch CPropException* to get it.
    // GetComProp turns it into an error text and goes on with the next entity.
    if (id == refuse) throw new CPropException(L"物体长度为0");
    // The result only has to be non-null. It points at an int inside this object, so it must not
    // be read or deleted as a record, nor kept after the transport is gone.
    return reinterpret_cast<CKxEntParm*>(&marker_);
  }
  AcDbObjectId refuse;

 private:
  int marker_ = 0;
};

// The class adds nothing, but being defined in this program it has its virtual table here, and
// that is what ties its objects to this module.
class ModuleOp : public CLineTypeOpBase {};

// Besides being registered as a callback, this function gives an address inside the program, from
// which the tests find the program's own module handle.
int moduleCallback(const AcGePoint3d&, double& a) {
  a = 1;
  return 1;
}

class Managers : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    // Cleared after the base set-up, because emptying the kernel there can delete commands of an
    // earlier test and so add entries.
    deaths().clear();
  }
  AcArray<AcDbObjectId> lines(int n) {
    AcArray<AcDbObjectId> ids;
    for (int i = 0; i < n; ++i) ids.append(add(new AcDbLine(AcGePoint3d(0, i * 100.0, 0), AcGePoint3d(1000, i * 100.0, 0))));
    return ids;
  }
};

TEST_F(Managers, CommandsAreOwnedAndReplacedByName) {
  CGenCommandManager* m = CGenCommandManager::Instance();
  // The manager owns the command from its registration on. The pointer is kept for comparing and
  // is dangling once "second" takes the name.
  auto* first = new PickCommand("first");
  EXPECT_EQ(m->RegisterCommand(first, CMD_NAME::Liang::SelectLiang), 1);
  EXPECT_EQ(m->RegisterCommand(new PickCommand("jc"), CMD_NAME::Liang::SelectJCLiang), 1);
  EXPECT_EQ(m->RegisterCommand(nullptr, CMD_NAME::Area3D), 0);
  // This one lives on the stack, so a manager that kept it in spite of the empty name would later
  // delete an object that was not made with new.
  PickCommand refused("refused");
  EXPECT_EQ(m->RegisterCommand(&refused, L""), 0) << "refused objects stay the caller's";
  EXPECT_EQ(m->GetCommand(CMD_NAME::Liang::SelectLiang), first);
  EXPECT_EQ(m->GetCommand(CMD_NAME::GJOP_GDTZ), nullptr);

  m->RegisterCommand(new PickCommand("second"), CMD_NAME::Liang::SelectLiang);
  EXPECT_EQ(deaths()["first"], 1) << "the replaced command is deleted";
  CStringArray names;
  m->GetCommandNames(names);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], CMD_NAME::Liang::SelectLiang);
  m->RemoveAll();
  EXPECT_EQ(deaths()["second"], 1);
  EXPECT_EQ(deaths()["jc"], 1);
  // refused is still in scope here, so an entry for it could come only from a delete by the
  // manager.
  EXPECT_EQ(deaths()["refused"], 0);
}

TEST_F(Managers, RunCommandFlowWithNameArgumentsAndContext) {
  CGenCommandManager* m = CGenCommandManager::Instance();
  auto* pick = new PickCommand;
  m->RegisterCommand(pick, CMD_NAME::Liang::SelectLiang);
  AcArray<AcDbObjectId> ids = lines(4);
  CStringArray args;
  args.Add(L"1");
  int even = 0;
  // The drawing gives out the handles, so the expected number is worked out from them instead of
  // being written down.
  for (int i = 0; i < ids.length(); ++i) even += ids[i].handle().text().back() % 2 == 0;

  EXPECT_EQ(m->RunCommand(CMD_NAME::Liang::SelectLiang, ids, args), even);
  EXPECT_EQ(pick->executed.length(), even);
  EXPECT_EQ(pick->seenName, CMD_NAME::Liang::SelectLiang);
  EXPECT_EQ(pick->seenArgs, L"1");
  EXPECT_TRUE(pick->GetCommandEnt().isNull()) << "the entity is cleared after each step";
  EXPECT_EQ(m->GetCommandName(), L"") << "nothing runs afterwards";
  EXPECT_EQ(pick->GetContext().GetText(CMD_PARAM::Liang::PARAM_COMID), L"7");
  EXPECT_TRUE(pick->GetContext().IsNumber(CMD_PARAM::Liang::WIDTH));
  EXPECT_DOUBLE_EQ(pick->GetContext().GetNumber(CMD_PARAM::Liang::WIDTH), 300);
  // An unknown name gives -1, which differs from 0, the answer of a command that ran but processed
  // no entity.
  EXPECT_EQ(m->RunCommand(L"no such command", ids, args), -1);
}

TEST_F(Managers, ElevationAndFollowSlabCommandsGetTheirKernelSteps) {
  CGenCommandManager* m = CGenCommandManager::Instance();
  auto* gdtz = new ElevationCommand;
  auto* sbtg = new FollowCommand;
  m->RegisterCommand(gdtz, CMD_NAME::GJOP_GDTZ);
  m->RegisterCommand(sbtg, CMD_NAME::GJOP_SBTG);
  AcArray<AcDbObjectId> ids = lines(3);
  CStringArray none;

  EXPECT_EQ(m->RunCommand(CMD_NAME::GJOP_GDTZ, ids, none), 3);
  EXPECT_EQ(gdtz->sizes, (std::vector<int>{1, 1, 1})) << "each entity starts from its own parameter list";
  EXPECT_EQ(gdtz->SetParamValue(0, 4.2), 1);
  // The list holds one parameter, so index 0 can be set and index 1 is refused.
  EXPECT_EQ(gdtz->SetParamValue(1, 4.2), 0);

  EXPECT_EQ(m->RunCommand(CMD_NAME::GJOP_SBTG, ids, none), 0) << "no slab chosen";
  EXPECT_EQ(sbtg->after.length(), 0);
  // One attached object is enough for all three entities to be processed, the attached one among
  // them.
  sbtg->SetAttachObj(AcArray<AcDbObjectId>{ids[0]});
  EXPECT_EQ(m->RunCommand(CMD_NAME::GJOP_SBTG, ids, none), 3);
  EXPECT_EQ(sbtg->after.length(), 3);
}

TEST_F(Managers, TransportManagerOwnsAndCollects) {
  testkit::loadProject();
  auto* p1 = new CKxAcPole(AcGePoint3d(0, 0, 0), 500, 500);
  p1->SetComId(testkit::ids::kColumn);
  auto* wall = new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
  wall->SetComId(testkit::ids::kBrickOuterWall);
  auto* erased = new CKxAcPole(AcGePoint3d(3000, 0, 0), 500, 500);
  erased->SetComId(testkit::ids::kColumn);
  auto* p2 = new CKxAcPole(AcGePoint3d(6000, 0, 0), 500, 500);
  p2->SetComId(testkit::ids::kColumn);
  // The order of adding, a, w, e, b, is the order in which the selections below must return what
  // they find.
  AcDbObjectId a = add(p1), w = add(wall), e = add(erased), b = add(p2);
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  {
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(o, e, AcDb::kForWrite), Acad::eOk);
    // The id in e stays set, but its object is now erased and must be passed over, although its
    // component has the type searched for.
    o->erase();
    o->close();
  }
  CDataTransportManager* m = CDataTransportManager::Instance();
  AcArray<AcDbObjectId> cols;
  // Type 201 is that of the column component: a and b match, while the wall, the erased column and
  // the plain line, which has no component, are left out.
  EXPECT_EQ(m->SelectByComType(201, cols), 1);
  EXPECT_EQ(cols, (AcArray<AcDbObjectId>{a, b}));

  auto* sel = new ModuleSelect({a, w, b}, {testkit::ids::kColumn, testkit::ids::kBrickOuterWall, testkit::ids::kColumn});
  EXPECT_EQ(m->RegisterCommand(sel, 0), 1);
  // Registering the same object again is answered with 1 but adds no second entry; two entries
  // would make RemoveAll delete it twice.
  EXPECT_EQ(m->RegisterCommand(sel, 0), 1);
  EXPECT_EQ(m->RegisterCommand(nullptr, 0), 0);
  EXPECT_EQ(m->SelectCount(), 1);
  AcArray<AcDbObjectId> byType, byId, all;
  // The types are not part of what CollectAll returns: they are found from the component ids
  // through the loaded project, where the outer brick wall is of type 304.
  sel->SelectByComType(304, byType);
  sel->SelectByComId(testkit::ids::kColumn, byId);
  sel->GetAllGj(all);
  EXPECT_EQ(byType, (AcArray<AcDbObjectId>{w}));
  EXPECT_EQ(byId, (AcArray<AcDbObjectId>{a, b}));
  EXPECT_EQ(all.length(), 3);

  auto* tp = new ModuleTransport;
  for (int t : {101, 102, 101, 114}) tp->RegistComtype(t);
  // The second 101 is dropped and the order of first registration is kept.
  EXPECT_EQ(tp->GetComTypes(), (AcArray<int>{101, 102, 114}));
  EXPECT_EQ(m->RegisterTreeProps(tp, 0), 1);
  EXPECT_EQ(m->GetTreeProp(114), tp);
  EXPECT_EQ(m->GetTreeProp(105), nullptr);
  // Starts at -1 so that the 0 checked below must have been written by the call; it is the number
  // given at registration.
  int module = -1;
  EXPECT_EQ(m->GetTreePropAt(0, &module), tp);
  EXPECT_EQ(module, 0);

  // Records of the entities the builder can describe; the others' reasons are kept.
  tp->refuse = w;
  AcArray<CKxEntParm*> recs;
  CStringArray errors;
  // The result counts the records made: w is refused, a and b remain. The one error names the
  // refused entity by its handle, followed by the reason.
  EXPECT_EQ(tp->GetComProp(1, AcArray<AcDbObjectId>{a, w, b}, recs, errors), 2);
  EXPECT_EQ(recs.length(), 2);
  ASSERT_EQ(errors.GetSize(), 1);
  EXPECT_EQ(errors[0], CString(w.handle().text().c_str()) + L": 物体长度为0");

  m->RemoveAll();
  EXPECT_EQ(deaths()["select"], 1);
  EXPECT_EQ(deaths()["transport"], 1);
}

// A selection that empties the arrays it is given before it fills them, as the beam module's does.
class EmptyingSelect : public CSelect {
 public:
  EmptyingSelect(AcArray<AcDbObjectId> ids, AcArray<int> coms) : ids_(std::move(ids)), coms_(std::move(coms)) {}
  int CollectAll(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) override {
    // Assignment throws away whatever the arrays held. If the manager passed its own totals to
    // each selection, only the last one's entities would be left.
    ids = ids_;
    comIds = coms_;
    return 1;
  }

 private:
  AcArray<AcDbObjectId> ids_;
  AcArray<int> coms_;
};

TEST_F(Managers, TransportManagerKeepsEachSelectionsEntitiesInStep) {
  AcDbObjectId a = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbObjectId b = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));
  AcDbObjectId c = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  CDataTransportManager* m = CDataTransportManager::Instance();
  // The second empties its arrays, the third gives one component id too few.
  m->RegisterCommand(new EmptyingSelect({a}, {1}), 0);
  m->RegisterCommand(new EmptyingSelect({b}, {2}), 0);
  m->RegisterCommand(new EmptyingSelect({c, a}, {3}), 0);
  AcArray<AcDbObjectId> ids;
  AcArray<int> coms;
  // The totals join in order of registration: a with 1, b with 2, c with 3. The last a has no
  // component id and gets -1, so both arrays stay at four entries. An entity given by two
  // selections is kept twice.
  EXPECT_EQ(m->CollectAll(ids, coms), 1);
  EXPECT_EQ(ids, (AcArray<AcDbObjectId>{a, b, c, a}));
  EXPECT_EQ(coms, (AcArray<int>{1, 2, 3, -1}));
  m->RemoveAll();
}

TEST(ModuleOwner, ObjectsBelongToTheModuleOfTheirVirtualTable) {
  // A facet made inside the C++ library belongs to that library; an object of a class of this
  // program belongs to the program; stray handles name no module.
  const std::ctype<char>& facet = std::use_facet<std::ctype<char>>(std::locale::classic());
  // The first word of an object with virtual functions is the pointer to its virtual table.
  // Reading it gives an address inside the library that holds the table, wherever the object
  // itself lies.
  HINSTANCE cxxLibrary = instanceOf(reinterpret_cast<const void*>(*reinterpret_cast<void* const*>(&facet)));
  HINSTANCE self = instanceOf(reinterpret_cast<const void*>(&moduleCallback));
  ASSERT_NE(cxxLibrary, nullptr);
  ASSERT_NE(self, nullptr);
  ModuleOp mine;
  EXPECT_EQ(kxkernel::ModuleOfObject(&facet), kxkernel::ModuleOfInstance(cxxLibrary));
  EXPECT_EQ(kxkernel::ModuleOfObject(&mine), kxkernel::ModuleOfInstance(self));
  EXPECT_NE(kxkernel::ModuleOfInstance(self), kxkernel::ModuleOfInstance(cxxLibrary));
  EXPECT_EQ(kxkernel::ModuleOfAddress(reinterpret_cast<const void*>(&moduleCallback)), kxkernel::ModuleOfInstance(self));
  // 0x10 is no handle of the loader, so it has to be turned down with null instead of being used
  // as one.
  EXPECT_EQ(kxkernel::ModuleOfInstance(reinterpret_cast<HINSTANCE>(0x10)), nullptr);
  EXPECT_EQ(kxkernel::ModuleOfObject(nullptr), nullptr);
}

TEST_F(Managers, ReleaseByModuleTakesEverythingOfThatModuleOnly) {
  HINSTANCE self = instanceOf(reinterpret_cast<const void*>(&moduleCallback));
  // The release function is itself part of the platform library, so its address leads to that
  // library's handle. The test needs this to differ from the program's handle, which is asserted
  // before anything is registered.
  HINSTANCE platform = instanceOf(reinterpret_cast<const void*>(&KxKernelReleaseModule));
  ASSERT_NE(self, nullptr);
  ASSERT_NE(platform, nullptr);
  ASSERT_NE(self, platform);

  // This program plays the module that registers.
  CGenCommandManager::Instance()->RegisterCommand(new PickCommand, CMD_NAME::Liang::SelectLiang);
  CGenCommandManager::Instance()->RegisterCommand(new ElevationCommand, CMD_NAME::GJOP_GDTZ);
  CDataTransportManager::Instance()->RegisterCommand(new ModuleSelect({}, {}), 0);
  CDataTransportManager::Instance()->RegisterTreeProps(new ModuleTransport, 0);
  // The op registries do not own their ops, so this one can live on the stack; the release has to
  // drop it from them without deleting it.
  ModuleOp mine;
  CRegistOpSingle::RegistMe(27, &mine);
  CRegisterForCmd::RegistForDeletCmd(&mine);
  SubCallBack::SubPole::RegistForGjDjbz(SubCallBack::SubPole::strLiang, moduleCallback);

  EXPECT_EQ(KxKernelReleaseModule(reinterpret_cast<HINSTANCE>(0x10)), 0) << "a stray handle releases nothing";
  EXPECT_EQ(KxKernelReleaseModule(platform), 0) << "another module's release leaves this one's objects";
  EXPECT_EQ(CGenCommandManager::Instance()->Count(), 2);
  // No name has been looked up in the map since set-up, so an empty map proves that no object was
  // deleted.
  EXPECT_TRUE(deaths().empty());

  // The seven are two commands, one selection, one transport, the op under number 27, the same op
  // once more in the delete list, and the callback. An op is counted once for each registry that
  // holds it.
  EXPECT_EQ(KxKernelReleaseModule(self), 7);
  EXPECT_EQ(deaths()["pick"], 1);
  EXPECT_EQ(deaths()["gdtz"], 1);
  EXPECT_EQ(deaths()["select"], 1);
  EXPECT_EQ(deaths()["transport"], 1);
  EXPECT_EQ(CGenCommandManager::Instance()->Count(), 0);
  EXPECT_EQ(CDataTransportManager::Instance()->SelectCount(), 0);
  EXPECT_EQ(CDataTransportManager::Instance()->TreePropCount(), 0);
  EXPECT_EQ(CRegistOpSingle::GetMe(27), nullptr);
  EXPECT_EQ(CRegisterForCmd::Count(), 0);
  EXPECT_EQ(SubCallBack::SubPole::GjDjbzCount(), 0);
  EXPECT_EQ(KxKernelReleaseModule(self), 0) << "a second release finds nothing";
}

}  // namespace
