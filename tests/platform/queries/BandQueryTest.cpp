// The coarse band query of the kernel: every entity whose plan box meets the band's box, from the
// spatial index in drawing order or among given candidates in their order; touching counts.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include "KxCadBase/KxPoly.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/Database.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"

namespace {

AcDbObjectId line(AcDbDatabase& db, double x0, double y0, double x1, double y1) {
  return testkit::appendToModelSpace(db, new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
}

TEST(BandQuery, GivesWhatMayLieInTheBandAndNothingFar) {
  AcDbDatabase db;
  // A band 400 wide along y = 0 from 0 to 6000.
  AcDbPolyline band;
  ASSERT_TRUE(KxPoly::AssignPoly(AcArray<AcGePoint2d>{AcGePoint2d(0, 200), AcGePoint2d(6000, 200), AcGePoint2d(6000, -200),
                                                      AcGePoint2d(0, -200)},
                                 AcArray<double>{0, 0, 0, 0}, band));
  const AcDbObjectId far = line(db, 0, 5000, 6000, 5000);
  const AcDbObjectId along = line(db, 3000, 0, 9000, 0);
  const AcDbObjectId touching = line(db, 6000, 200, 6000, 3000);
  const AcDbObjectId crossing = line(db, 3000, -3000, 3000, 3000);
  const AcDbObjectId beside = line(db, -100, 300, 7000, 300);

  AcArray<AcDbObjectId> fromIndex;
  ASSERT_EQ(YvPubFun::GetObjInPerhaps(&db, band, fromIndex), 1);
  EXPECT_EQ(fromIndex, (AcArray<AcDbObjectId>{along, touching, crossing}));

  // Among candidates, in the candidates' order.
  AcArray<AcDbObjectId> fromList;
  ASSERT_EQ(YvPubFun::GetObjInPerhaps(band, AcArray<AcDbObjectId>{crossing, far, beside, along}, fromList), 1);
  EXPECT_EQ(fromList, (AcArray<AcDbObjectId>{crossing, along}));
  EXPECT_EQ(YvPubFun::GetObjInPerhaps(nullptr, band, fromIndex), 0);
}

}  // namespace
