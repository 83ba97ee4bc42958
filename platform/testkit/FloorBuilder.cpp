// The floor builder of the tests.
#include "testkit/FloorBuilder.h"

#include <string>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxAxisArx/KxAxisLine.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/LayerTable.h"
#include "testkit/TestKit.h"

namespace testkit {

namespace {

// Fills model space with a rectangular grid: axes first, then columns, then each wall directly
// followed by its opening, and finally the layer colours. Model space is opened once for writing
// and stays open while entities are added; each entity is closed as soon as it is appended, and
// one that is refused is deleted. If model space cannot be opened, the caller gets an empty floor
// and no layer is coloured.
AcDbObjectId append(AcDbBlockTableRecord* ms, AcDbEntity* ent) {
  AcDbObjectId id;
  if (ms->appendAcDbEntity(id, ent) != Acad::eOk) {
    delete ent;
    return id;
  }
  ent->close();
  return id;
}

// Axis labels: 1, 2, 3 ... across x; A, B, ... Z, AA, AB ... across y.
std::wstring letters(int i) {
  std::wstring s;
  // The letters have no zero digit, hence the i - 1 in both places. Index 27 becomes 28, which
  // yields B and leaves 1, which yields A, so the label is AB.
  for (++i; i > 0; i = (i - 1) / 26) s.insert(s.begin(), static_cast<wchar_t>(L'A' + (i - 1) % 26));
  return s;
}

}  // namespace

Floor buildFloor(AcDbDatabase& db, const FloorSpec& layout) {
  Floor floor;
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return floor;
  const double w = layout.baysX * layout.spacingX, h = layout.baysY * layout.spacingY;
  auto gx = [&](int i) { return i * layout.spacingX; };
  auto gy = [&](int j) { return j * layout.spacingY; };

  for (int i = 0; i <= layout.baysX; ++i) {
    auto* a = new CKxAxisLine(AcGePoint3d(gx(i), -layout.overhang, 0), AcGePoint3d(gx(i), h + layout.overhang, 0), std::to_wstring(i + 1));
    a->setLayer(layers::kAxis);
    floor.axes.append(append(ms, a));
  }
  for (int j = 0; j <= layout.baysY; ++j) {
    auto* a = new CKxAxisLine(AcGePoint3d(-layout.overhang, gy(j), 0), AcGePoint3d(w + layout.overhang, gy(j), 0), letters(j));
    a->setLayer(layers::kAxis);
    floor.axes.append(append(ms, a));
  }

  for (int j = 0; j <= layout.baysY; ++j)
    for (int i = 0; i <= layout.baysX; ++i) {
      auto* c = new CKxAcPole(AcGePoint3d(gx(i), gy(j), 0), layout.columnSize, layout.columnSize);
      c->SetComId(layout.columnComId);
      c->setLayer(layers::kColumn);
      floor.columns.append(append(ms, c));
    }

  // A wall from a to b, with its opening in the middle.
  auto wall = [&](const AcGePoint3d& a, const AcGePoint3d& b, bool border, bool vertical) {
    // The border test comes first, so a vertical wall on the left or right edge is an outer wall,
    // not a concrete one.
    int comId = border ? layout.outerWallComId : (vertical ? layout.concreteWallComId : layout.innerWallComId);
    double width = border ? layout.outerWallWidth : (vertical ? layout.concreteWallWidth : layout.innerWallWidth);
    auto* wl = new CKxAcWall(a, b);
    wl->SetComId(comId);
    wl->setWidth(width);
    wl->SetLeftWidth(width / 2);
    wl->setLayer(layers::kWall);
    // The wall goes in before its opening because the opening is linked to it by this id.
    AcDbObjectId wallId = append(ms, wl);
    floor.walls.append(wallId);
    // The default 3 x 2 floor has 17 walls: 4 concrete ones on the inner vertical lines and 13 of
    // brick.
    if (border || !vertical) ++floor.brickWalls;
    else ++floor.concreteWalls;
    if (!layout.openings) return;
    double len = border ? layout.windowLength : layout.doorLength;
    // The unit direction lets one formula serve both orientations. A 900 door in a wall from 0 to
    // 6000 runs from 2550 to 3450.
    AcGeVector3d d = (b - a).normal();
    AcGePoint3d mid(a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2, 0);
    auto* o = new CKxAcDwhEnt(mid - d * (len / 2), mid + d * (len / 2), width);
    o->SetComId(border ? layout.windowComId : layout.doorComId);
    o->AddQiang(wallId);
    o->setLayer(layers::kOpening);
    floor.openings.append(append(ms, o));
    if (border) ++floor.windows;
    else ++floor.doors;
  };
  // Along x (horizontal grid lines), then along y (vertical grid lines).
  for (int j = 0; j <= layout.baysY; ++j)
    for (int i = 0; i < layout.baysX; ++i)
      wall(AcGePoint3d(gx(i), gy(j), 0), AcGePoint3d(gx(i + 1), gy(j), 0), j == 0 || j == layout.baysY, false);
  // buildBeamFloor derives positions from the wall index, so both the order of these two passes
  // and their nesting must stay. With 3 x 2 bays, walls 0 to 8 run along x and 9 to 16 along y.
  for (int i = 0; i <= layout.baysX; ++i)
    for (int j = 0; j < layout.baysY; ++j)
      wall(AcGePoint3d(gx(i), gy(j), 0), AcGePoint3d(gx(i), gy(j + 1), 0), i == 0 || i == layout.baysX, true);
  ms->close();

  colourLayer(db, layers::kAxis, 1);
  colourLayer(db, layers::kColumn, 1);
  colourLayer(db, layers::kWall, 8);
  colourLayer(db, layers::kOpening, 4);
  return floor;
}

}  // namespace testkit
