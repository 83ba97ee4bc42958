// Entity functions by id: the copy of an entity beside it, and points ordered along a direction
// with their ids carried in step.
#include <gtest/gtest.h>

#include "KxTestDrawing.h"

#include "KxArxBase/KxAcDbOpenAction.h"
#include "KxArxBase/KxFunEnt.h"
#include "arx/db/Line.h"

namespace {

TEST(CloneObject, CopiesTheEntityIntoItsOwner) {
  KxTestDrawing d;
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 50, 0));
  const AcDbObjectId src = d.add(line);
  AcDbObjectId copy;
  ASSERT_EQ(KxFun::ent::CloneObject(src, copy), 5100);
  ASSERT_NE(copy, src);
  CKxAcDbOpenAction open(copy, AcDb::kForRead, __FILE__, __LINE__);
  auto* made = AcDbLine::cast(open.GetObject());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->endPoint(), AcGePoint3d(100, 50, 0));
  EXPECT_EQ(made->ownerId(), d.db.modelSpaceId());
  open.close();

  AcDbObjectId untouched;
  EXPECT_EQ(KxFun::ent::CloneObject(AcDbObjectId(), untouched), -5001);
  EXPECT_TRUE(untouched.isNull());
}

TEST(SortPoints, StableAlongTheDirectionCarryingIds) {
  KxTestDrawing d;
  AcArray<AcGePoint3d> pts;
  AcArray<AcDbObjectId> ids;
  const double xs[] = {300, -100, 200, 200, 0};
  for (double x : xs) {
    pts.append(AcGePoint3d(x, 7 * x, 0));
    ids.append(d.add(new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0))));
  }
  const AcArray<AcDbObjectId> before = ids;
  KxFun::ent::SortPoints(pts, AcGeVector3d(1, 0, 0), ids);
  const int expected[] = {1, 4, 2, 3, 0};  // the two at 200 keep their order
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pts[i].x, xs[expected[i]]);
    EXPECT_EQ(ids[i], before[expected[i]]);
  }
  // A list of ids that does not match the points is left alone.
  AcArray<AcDbObjectId> shortIds;
  shortIds.append(before[0]);
  KxFun::ent::SortPoints(pts, AcGeVector3d(-1, 0, 0), shortIds);
  EXPECT_EQ(pts[0].x, 300);
  EXPECT_EQ(shortIds[0], before[0]);
}

}  // namespace
