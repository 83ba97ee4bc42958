// The operation registry, the delete-command registry, the callback registry and the kernel's
// answers of the operation base.
#include <gtest/gtest.h>

#include <vector>

#include "KernelTestKit.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxArxBase/KxAcDbOpenAction.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicKernel/CusDotTypeOpBase.h"
#include "KxLogicKernel/LineTypeOpBase.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"

namespace {

// An op that serves one component type and answers for a fixed component and outline.
class TypeOp : public CLineTypeOpBase {
 public:
  // A type alone leaves comId at -1, which makes GetComId refuse, so such an op stands for an
  // entity that carries no component.
  explicit TypeOp(int type = 0, int comId = -1) : type_(type), comId_(comId) {}
  int IsOpComType(int t) override { return t == type_ ? 1 : 0; }
  int GetComId(const AcDbObjectId&, int& c) override {
    if (comId_ < 0) return 0;
    c = comId_;
    return 1;
  }
  // The outline is a 1000 by 300 rectangle. Points and bulges run in parallel, and the bulges at 0
  // and 2 differ in sign, so the later check of index 2 cannot pass on the value of index 0.
  int GetBoundary(const AcDbObjectId&, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) override {
    pts = {AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 300, 0), AcGePoint3d(0, 300, 0)};
    bulges = {0.5, 0, -0.5, 0};
    return 1;
  }
  using CGjOp::MoveEntImp;
  // The id is recorded before it is judged, so a refused null id still shows up in moved. The
  // using declaration above is needed because this override would otherwise hide the other
  // MoveEntImp overloads of the base.
  int MoveEntImp(const AcDbObjectId& id, const AcGeVector3d&) override {
    moved.push_back(id);
    return id.isNull() ? 0 : 1;
  }
  std::vector<AcDbObjectId> moved;

 private:
  int type_, comId_;
};

TEST_F(KernelTest, OperationRegistryByKind) {
  // Beams and other share type 101, but other stays unregistered at first. GetOpType must
  // therefore go by the op itself: it answers -1 for other although an op of the same type is
  // registered.
  TypeOp beams(101), lintels(106), raft(401), other(101);
  EXPECT_EQ(CRegistOpSingle::RegistMe(27, &beams), 1);
  EXPECT_EQ(CRegistOpSingle::RegistMe(28, &lintels), 1);
  EXPECT_EQ(CRegistOpSingle::RegistMe(4, &raft), 1);
  EXPECT_EQ(CRegistOpSingle::RegistMe(29, nullptr), 0);
  EXPECT_EQ(CRegistOpSingle::Count(), 3);

  // Starting from a non-null op makes both outcomes visible: a hit must overwrite it with beams,
  // and a miss must write null instead of leaving the previous pointer.
  CGjOp* op = &other;
  EXPECT_EQ(CRegistOpSingle::GetMe(27, op), 1);
  EXPECT_EQ(op, &beams);
  EXPECT_EQ(CRegistOpSingle::GetMe(12, op), 0);
  EXPECT_EQ(op, nullptr);
  // The list keeps the order asked and leaves out kinds without an op.
  AcArray<CGjOp*> list = CRegistOpSingle::GetMe(AcArray<int>{28, 12, 27, 28});
  // Four kinds were asked and three ops come back: 12 is dropped and the repeated 28 is answered
  // twice. Positions in the result therefore need not match positions in the request.
  ASSERT_EQ(list.length(), 3);
  EXPECT_EQ(list[0], &lintels);
  EXPECT_EQ(list[1], &beams);
  EXPECT_EQ(list[2], &lintels);
  EXPECT_EQ(CRegistOpSingle::GetMeByComType(106), &lintels);
  EXPECT_EQ(CRegistOpSingle::GetMeByComType(999), nullptr);
  EXPECT_EQ(CRegistOpSingle::GetOpType(&raft), 4);
  EXPECT_EQ(CRegistOpSingle::GetOpType(&other), -1);

  // Unregistering takes the op registered under that kind only.
  EXPECT_EQ(CRegistOpSingle::UnRegistMe(27, nullptr), 0);
  EXPECT_EQ(CRegistOpSingle::UnRegistMe(28, &beams), 0);
  // Both refused releases, one with a null op and one with the wrong op for its kind, must leave
  // the existing entries alone.
  EXPECT_EQ(CRegistOpSingle::GetMe(27), &beams);
  EXPECT_EQ(CRegistOpSingle::UnRegistMe(27, &beams), 1);
  EXPECT_EQ(CRegistOpSingle::UnRegistMe(27, &beams), 0);
  EXPECT_EQ(CRegistOpSingle::GetMe(27), nullptr);

  // A later registration under a taken kind replaces the op; the old one is no longer found.
  CRegistOpSingle::RegistMe(28, &other);
  EXPECT_EQ(CRegistOpSingle::GetMe(28), &other);
  EXPECT_EQ(CRegistOpSingle::GetOpType(&lintels), -1);
  // Kinds 4 and 28 remain: 27 was released, and the second registration under 28 took over the
  // entry instead of adding one.
  EXPECT_EQ(CRegistOpSingle::Count(), 2);
}

TEST_F(KernelTest, DeleteCommandRegistry) {
  TypeOp a, b;
  // This check has to stay first, because after a registration it would no longer cover a registry
  // that has not been used.
  EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(nullptr), 0) << "a release before any registration";
  EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(&a), 1);
  // Registering the same op again succeeds but adds nothing: a, a, b gives a count of 2, and a
  // single release is then enough to remove a.
  EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(&a), 1);
  EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(&b), 1);
  EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(nullptr), 0);
  EXPECT_EQ(CRegisterForCmd::Count(), 2);
  EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(&a), 1);
  EXPECT_FALSE(CRegisterForCmd::IsRegistered(&a));
  EXPECT_TRUE(CRegisterForCmd::IsRegistered(&b));
  EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(&a), 0);
}

// Counts how often crossing runs, which lets the test tell a call that reached the callback from
// one that was answered without it.
int g_crossCalls = 0;
// Appends one angle and the midpoint of the two points, so (0,0,0) and (10,0,0) give a point with
// x = 5. The length of the arrays also shows how many calls got through.
int crossing(const AcGePoint3d& p1, const AcGePoint3d& p2, AcArray<double>& angles, AcArray<AcGePoint3d>& pts) {
  ++g_crossCalls;
  angles.append(0.5);
  pts.append(AcGePoint3d((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0));
  return 1;
}
// Hands the x of the point back as the angle, so a result of 3 for the point (3,0,0) proves that
// both the input and the output pass through the registry.
int direction(const AcGePoint3d& pt, double& angle) {
  angle = pt.x;
  return 1;
}
// Answers 2 where direction answers 1, so the return value alone tells which of the two callbacks
// ran.
int direction2(const AcGePoint3d&, double& angle) {
  angle = -1;
  return 2;
}

TEST_F(KernelTest, CallbackRegistry) {
  using SubCallBack::SubPole;
  AcArray<double> angles;
  AcArray<AcGePoint3d> pts;
  double angle = 0;
  // With no callback registered, a call answers 0 and the arrays stay empty; the later length
  // check of 1 depends on that.
  EXPECT_EQ(SubPole::CallLiangJdbz(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), angles, pts), 0);
  EXPECT_EQ(SubPole::CallGjDjbz(SubPole::strLiang, AcGePoint3d(3, 0, 0), angle), 0);

  EXPECT_EQ(SubPole::RegistLiangJdbz(crossing), 1);
  EXPECT_EQ(SubPole::RegistForGjDjbz(SubPole::strLiang, direction), 1);
  EXPECT_EQ(SubPole::RegistForGjDjbz(L"", direction), 0);
  EXPECT_EQ(SubPole::RegistForGjDjbz(L"Qiang", nullptr), 0);
  EXPECT_EQ(SubPole::CallLiangJdbz(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), angles, pts), 1);
  ASSERT_EQ(pts.length(), 1);
  EXPECT_DOUBLE_EQ(pts[0].x, 5);
  EXPECT_EQ(SubPole::CallGjDjbz(SubPole::strLiang, AcGePoint3d(3, 0, 0), angle), 1);
  EXPECT_DOUBLE_EQ(angle, 3);
  // The refused null callback must not leave an entry under its name.
  EXPECT_EQ(SubPole::GetGjDjbz(L"Qiang"), nullptr);

  SubPole::RegistForGjDjbz(SubPole::strLiang, direction2);
  EXPECT_EQ(SubPole::CallGjDjbz(SubPole::strLiang, AcGePoint3d(3, 0, 0), angle), 2) << "registering again replaces";
  EXPECT_EQ(SubPole::GjDjbzCount(), 1);

  EXPECT_EQ(SubPole::UnRegistLiangJdbz(), 1);
  EXPECT_EQ(SubPole::UnRegistForGjDjbz(SubPole::strLiang), 1);
  EXPECT_EQ(SubPole::UnRegistForGjDjbz(SubPole::strLiang), 0);
  EXPECT_EQ(SubPole::GetLiangJdbz(), nullptr);
  // CallLiangJdbz was called twice, but only the second call came after the registration.
  EXPECT_EQ(g_crossCalls, 1);
}

TEST_F(KernelTest, KernelAnswersOfTheOperationBase) {
  CProjectData& project = CProjectData::Instance();
  // The project data is a single shared instance, so its content is copied, cleared for a known
  // start and put back at the end.
  CProjectData saved = project;
  project.clear();
  CProjectData::Component c;
  c.id = 7;
  c.type = 101;
  c.floor = 1;
  // The attribute is stored as text, and GetDefaultHeight has to deliver it as the number 650.
  c.attributes[CComParmsSet_ParmName::Vector_ParmType][CComParmsSet_ParmName::Length] = L"650";
  project.addFloor({1, L"1", 0, 3000});
  project.addComponent(c);

  // Both ops serve type 101, but only the first resolves to component 7. The 0 that the second
  // gives for GetComType shows that the type is looked up through the component and not taken from
  // the op.
  TypeOp withCom(101, 7), without(101, -1);
  AcDbObjectId any = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  EXPECT_DOUBLE_EQ(withCom.GetDefaultHeight(any), 650);
  EXPECT_DOUBLE_EQ(without.GetDefaultHeight(any), 0);
  EXPECT_EQ(withCom.GetComType(any), 101);
  EXPECT_EQ(without.GetComType(any), 0);

  // The polyline helper goes through slot 13 of the derived op.
  AcDbPolyline pl;
  // This vertex must disappear: the helper replaces the content of the polyline, so 4 vertices are
  // expected afterwards and not 5.
  pl.addVertexAt(0, AcGePoint2d(9, 9));
  // The call goes through the base type because the GetBoundary override in TypeOp hides the
  // polyline overload.
  CGjOp& base = withCom;
  EXPECT_EQ(base.GetBoundary(any, pl), 1);
  ASSERT_EQ(pl.numVerts(), 4u);
  EXPECT_TRUE(pl.isClosed());
  double b = 0;
  pl.getBulgeAt(2, b);
  EXPECT_DOUBLE_EQ(b, -0.5);

  // A list move is the single move per id; one refusal makes the list answer 0.
  AcArray<AcDbObjectId> ids{any, AcDbObjectId(), any};
  EXPECT_EQ(base.MoveEntImp(ids, AcGeVector3d(1, 0, 0)), 0);
  // The null id in the middle does not stop the list; the id after it is still moved, which gives
  // three records.
  EXPECT_EQ(withCom.moved.size(), 3u);
  // An empty list contains no refusal, so it counts as a success.
  EXPECT_EQ(base.MoveEntImp(AcArray<AcDbObjectId>(), AcGeVector3d(1, 0, 0)), 1);

  // The made-up non-null value shows that GetSelFilter clears its output even though it answers 0.
  resbuf* filter = reinterpret_cast<resbuf*>(0x1);
  EXPECT_EQ(base.GetSelFilter(filter), 0);
  EXPECT_EQ(filter, nullptr);
  EXPECT_TRUE(base.IsKindOf(RUNTIME_CLASS(CLineTypeOpBase)));
  project = saved;
}

TEST_F(KernelTest, CustomDotOpAnswersFromTheEntity) {
  CProjectData& project = CProjectData::Instance();
  CProjectData saved = project;
  project.clear();
  project.addFloor({1, L"1", 0, 3000});
  // Two components of different types give the column one id it accepts and one it has to refuse.
  for (auto [id, type] : {std::pair{31, 201}, {43, 304}}) {
    CProjectData::Component c;
    c.id = id;
    c.type = type;
    c.floor = 1;
    project.addComponent(c);
  }
  auto* pole = new CKxAcPole(AcGePoint3d(0, 0, 0), 500, 400);
  pole->SetComId(31);
  AcDbObjectId poleId = add(pole);
  AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));

  CCusDotTypeOpBase op;
  // The value -5 matches neither component id, so a written output can be told from an untouched
  // one.
  int comId = -5;
  EXPECT_EQ(op.GetComId(poleId, comId), 1);
  EXPECT_EQ(comId, 31);
  comId = -5;
  EXPECT_EQ(op.GetComId(line, comId), 0);
  EXPECT_EQ(comId, -5) << "a failed query leaves its output";
  EXPECT_EQ(op.SetComId(poleId, 43), 0) << "a column refuses a wall component";
  EXPECT_EQ(op.SetComId(poleId, 31), 1);

  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  EXPECT_EQ(op.GetBoundary(poleId, pts, bulges), 1);
  EXPECT_EQ(pts.length(), 4);
  EXPECT_EQ(bulges.length(), pts.length());
  EXPECT_EQ(op.UpDateFromDbImp(poleId, 1), 1);
  EXPECT_EQ(op.UpDateFromDbImp(line, 1), 0);
  // Every entity opened by the queries above, including the refused ones, must be closed again by
  // now.
  EXPECT_EQ(CKxAcDbOpenAction::OpenCount(), 0);
  project = saved;
}

}  // namespace
