// The beam floor of the benchmarks and tests.
#include "testkit/BeamFloor.h"

#include <string>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "testkit/ProjectBuilder.h"
#include "testkit/TestKit.h"

namespace testkit {

// Sizes a square floor, has buildFloor lay its axes, columns, walls and openings, then lays beams
// over them. Beam positions are worked out from each wall's index, so they depend on the order in
// which buildFloor appends walls. The wall pass also fills a table of inner vertical beams, which
// the later span pass needs for its pairs.
int sideFor(int64_t entities, double perBay) {
  // The result is the smallest n whose n * n * perBay reaches the target: 1000 entities at 9.5 a
  // bay give 11, as 10 bays a side hold only 950. perBay must be above zero for the loop to end.
  int n = 1;
  while (static_cast<double>(n) * n * perBay < static_cast<double>(entities)) ++n;
  return n;
}

AcDbObjectId addPlainBeam(AcDbDatabase& db, double x0, double y0, double x1, double y1) {
  auto* b = new CKxAcLiang(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
  b->SetComId(ids::beam(101));
  b->setWidth(300);
  b->SetHeight(600);
  return appendToModelSpace(db, b);
}

namespace {

constexpr double kBay = BeamFloor::kBay;

AcDbObjectId addBeam(AcDbDatabase& db, CKxAcLiang* beam, int comId) {
  beam->SetComId(comId);
  return appendToModelSpace(db, beam);
}

}  // namespace

void buildBeamFloor(BeamFloor& f, int64_t entities) {
  f.n = sideFor(entities, 9.5);
  acdbHostApplicationServices()->setWorkingDatabase(f.db.get());
  FloorSpec layout;
  layout.baysX = layout.baysY = f.n;
  layout.spacingX = layout.spacingY = kBay;
  f.floor = buildFloor(*f.db, layout);
  AcDbDatabase& db = *f.db;
  const int n = f.n;
  // The walls come along x (row by row, n + 1 rows of n), then along y (column by column).
  auto wallAt = [&](int k) -> AcDbObjectId { return f.floor.walls[k]; };
  AcArray<AcDbObjectId> vertical;  // the plain beam of each inner vertical wall, by (i, j)
  vertical.setLogicalLength((n + 1) * n);
  for (int k = 0; k < f.floor.walls.length(); ++k) {
    AcGePoint3d a, b;
    bool outer = false;
    {
      TKxAcDbOpenAcTion<CKxAcEntity> w(wallAt(k), AcDb::kForRead, __FILE__, __LINE__);
      if (!w) continue;
      outer = w->GetComId() == ids::kBrickOuterWall;
    }
    const bool alongX = k < (n + 1) * n;
    // For walls along y, row is the vertical grid line and col the bay along it. With n = 3, walls
    // 0 to 11 run along x; wall 16 gives row 1, col 1, so it runs from (6000, 6000) to (6000,
    // 12000).
    const int row = alongX ? k / n : (k - (n + 1) * n) / n, col = alongX ? k % n : (k - (n + 1) * n) % n;
    if (alongX) a = AcGePoint3d(col * kBay, row * kBay, 0), b = AcGePoint3d((col + 1) * kBay, row * kBay, 0);
    else a = AcGePoint3d(row * kBay, col * kBay, 0), b = AcGePoint3d(row * kBay, (col + 1) * kBay, 0);
    if (outer) {
      f.beams.append(addBeam(db, new CKxAcQuanLiang(a, b), ids::kRingBeamAlongWalls));
      continue;
    }
    const AcDbObjectId plain = addBeam(db, new CKxAcLiang(a, b), ids::beam(101));
    f.beams.append(plain);
    if (!alongX) vertical[row * n + col] = plain;
    // The last bay is left out because a beam shifted by half a bay would stick out of the floor
    // there.
    if (alongX && (row + col) % 4 == 0 && col + 1 < n) {
      const AcGePoint3d c(a.x + kBay / 2, a.y, 0), d(b.x + kBay / 2, b.y, 0);
      f.beams.append(addBeam(db, new CKxAcLiang(c, d), ids::beam(101)));
    }
    if (alongX && (row * 3 + col) % 8 == 0) {
      AcDbObjectId g;
      GroupFun::createGroup(&db, AcArray<AcDbObjectId>{plain}, (L"WUBO_LIANG_S" + std::to_wstring(k)).c_str(), g);
    }
  }
  for (AcDbObjectId opening : f.floor.openings) {
    AcGePoint3d b, e;
    {
      TKxAcDbOpenAcTion<CKxAcDwhEnt> d(opening, AcDb::kForRead, __FILE__, __LINE__);
      if (!d) continue;
      b = d->GetBeginPoint();
      e = d->GetEndPoint();
    }
    f.beams.append(addBeam(db, new CKxAcGuoLiang(b, e), ids::beam(106)));
  }
  int spans = 0;
  for (int i = 1; i < n; ++i)
    for (int j = 0; j + 1 < n; j += 2) {
      // As j is even, only odd i can match: i = 1, j = 4 gives 9. Stepping j by two keeps the
      // pairs disjoint, so no beam lands in two span groups.
      if ((i * 5 + j) % 8 != 1) continue;
      const AcDbObjectId b1 = vertical[i * n + j], b2 = vertical[i * n + j + 1];
      // A wall that could not be opened left its slot unfilled, and a pair lacking either beam
      // gets no span.
      if (b1.isNull() || b2.isNull()) continue;
      const AcDbObjectId zz = appendToModelSpace(db, new CKxAcLiangZZ());
      AcDbObjectId g;
      GroupFun::createGroup(&db, AcArray<AcDbObjectId>{b1, b2, zz}, (L"WUBO_LIANG_Z" + std::to_wstring(i * n + j)).c_str(), g);
      ++spans;
    }
  // Each span adds one entity, since its two beams are already counted in f.beams. The groups
  // themselves are not counted.
  f.entities = f.floor.axes.length() + f.floor.columns.length() + f.floor.walls.length() + f.floor.openings.length() +
               f.beams.length() + spans;
  indexAll(db);
}

}  // namespace testkit
