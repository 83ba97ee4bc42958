// The kernel's generic operations over the registry: which op serves an entity, and the generic
// delete that hands each op registered for it the ids it serves and erases the rest.
#include <gtest/gtest.h>

#include <vector>

#include "KernelTestKit.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/GjGenericOp.h"
#include "KxLogicKernel/GjOp.h"
#include "arx/db/Circle.h"
#include "arx/db/Line.h"

namespace {

// Serves lines or circles, as asked; records what it is given to erase.
class ShapeOp : public CGjOp {
 public:
  explicit ShapeOp(bool lines) : lines_(lines) {}
  int IsOpEntity(const AcDbObjectId& id) override {
    return KxFun::ent::IsKindOf(id, lines_ ? AcDbLine::desc() : AcDbCircle::desc());
  }
  int EraseImp(const AcArray<AcDbObjectId>& ids) override {
    erased.push_back(ids);
    return 1;
  }
  std::vector<AcArray<AcDbObjectId>> erased;

 private:
  bool lines_;
};

TEST_F(KernelTest, TheFirstKindThatAcceptsServesAnEntityWithoutAComponent) {
  ShapeOp lines(true), alsoLines(true);
  CRegistOpSingle::RegistMe(40, &alsoLines);
  CRegistOpSingle::RegistMe(7, &lines);
  const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  EXPECT_EQ(GjGenericOp::GetOpOfEntity(line), &lines);
  EXPECT_EQ(GjGenericOp::GetOpOfEntity(add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5))), nullptr);
}

TEST_F(KernelTest, TheGenericDeleteGoesThroughTheOpsRegisteredForIt) {
  ShapeOp lines(true), circles(false);
  CRegistOpSingle::RegistMe(7, &lines);
  CRegistOpSingle::RegistMe(8, &circles);
  CRegisterForCmd::RegistForDeletCmd(&lines);
  const AcDbObjectId l1 = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId c = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5));
  const AcDbObjectId l2 = add(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)));
  EXPECT_EQ(GjGenericOp::Erase(AcArray<AcDbObjectId>{l1, c, l2}), 1);
  // The lines go to their op in one call, in the order given; the op erases nothing here.
  ASSERT_EQ(lines.erased.size(), 1u);
  EXPECT_EQ(lines.erased[0], (AcArray<AcDbObjectId>{l1, l2}));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(l1));
  // The circles' op takes no part in the delete: they are erased as plain objects.
  EXPECT_TRUE(circles.erased.empty());
  EXPECT_FALSE(KxFun::ent::IsObjectValid(c));
}

}  // namespace
