// Breaking polylines and exploding ellipses into lines and arcs: one piece per segment (or the
// asked number for an ellipse), end to end, on the current layer, the source left as it was.
#include <gtest/gtest.h>

#include "KxCadBase/KXGeoOpr.h"
#include "KxCadBase/KxPoly.h"
#include "arx/db/Arc.h"
#include "arx/db/Curve.h"
#include "arx/db/Database.h"
#include "arx/db/Ellipse.h"
#include "arx/db/LayerTable.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"
#include "testkit/TestKit.h"

namespace {

// Each test puts a curve into a database of its own, has it broken up and gets back the ids of the
// new entities. Those ids are turned into plain value records, so the checks on kind, ends and
// layer run with no entity left open. The layer that new pieces should land on is a state of the
// database, so it has to be set before the break.
struct Piece {
  bool arc;
  AcGePoint3d start, end;
  std::wstring layer;
};

// An id that cannot be opened is skipped, so a bad id shows up as a wrong count in the caller's
// size check.
std::vector<Piece> read(const AcArray<AcDbObjectId>& ids) {
  std::vector<Piece> out;
  for (const AcDbObjectId& id : ids) {
    AcDbCurve* c = nullptr;
    if (acdbOpenObject(c, id, AcDb::kForRead) != Acad::eOk) continue;
    Piece p{AcDbArc::cast(c) != nullptr, {}, {}, c->layer()};
    c->getStartPoint(p.start);
    c->getEndPoint(p.end);
    c->close();
    out.push_back(p);
  }
  return out;
}

// The record is added to the table before its id can be made current, since the id comes from that
// add.
AcDbObjectId currentLayer(AcDbDatabase& db, const wchar_t* name) {
  AcDbLayerTable* table = nullptr;
  acdbOpenObject(table, db.layerTableId(), AcDb::kForWrite);
  auto* rec = new AcDbLayerTableRecord;
  rec->setName(name);
  AcDbObjectId id;
  table->add(id, rec);
  rec->close();
  table->close();
  EXPECT_EQ(Acad::eOk, db.setClayer(id));
  return id;
}

TEST(CurvePieces, APolylineBreaksIntoOnePiecePerSegment) {
  AcDbDatabase db;
  currentLayer(db, L"TEMP");
  auto* pl = new AcDbPolyline;
  // A square whose second side bulges outwards and whose third side has no length.
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  // A vertex's bulge shapes the segment that starts there, so this one makes the side from (100,
  // 0) to (100, 100) the arc, found later as pieces[1]. It is positive on a counter-clockwise
  // outline and therefore swells outwards.
  pl->addVertexAt(1, AcGePoint2d(100, 0), 0.5);
  pl->addVertexAt(2, AcGePoint2d(100, 100));
  pl->addVertexAt(3, AcGePoint2d(100, 100));
  pl->addVertexAt(4, AcGePoint2d(0, 100));
  pl->setClosed(true);
  const AcDbObjectId id = testkit::appendToModelSpace(db, pl);
  AcArray<AcDbObjectId> out;
  ASSERT_EQ(1, KxPoly::BreakPlToLineAndArc(id, out));
  const std::vector<Piece> pieces = read(out);
  // Five vertices in a closed outline make five segments; the one between the two equal vertices
  // at (100, 100) yields no piece, which leaves four.
  ASSERT_EQ(4u, pieces.size());
  EXPECT_TRUE(pieces[1].arc);
  for (const Piece& p : pieces) EXPECT_EQ(L"TEMP", p.layer);
  EXPECT_TRUE(pieces[3].end.isEqualTo(AcGePoint3d(0, 0, 0)));  // the closing segment
  EXPECT_FALSE(id.isErased());
  // Not a polyline: nothing.
  AcArray<AcDbObjectId> none;
  // out[0] is the straight side just made, so it serves as the wrong kind of input for both calls,
  // which must return 0 and add nothing.
  EXPECT_EQ(0, KxPoly::BreakPlToLineAndArc(out[0], none));
  EXPECT_EQ(0, CKXGeoOpr::ExplodeEllipse(out[0], none, 4));
  EXPECT_TRUE(none.isEmpty());
}

TEST(CurvePieces, AnEllipseExplodesIntoPiecesEndToEnd) {
  const struct {
    const char* name;
    double start, end;
    int pieces;
    size_t made;
  } cases[] = {{"whole", 0, 2 * M_PI, 8, 8}, {"half", 0, M_PI, 3, 3}, {"no pieces", 0, 2 * M_PI, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbDatabase db;
    const AcDbObjectId id = testkit::appendToModelSpace(
        db, new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(200, 0, 0), 0.5, c.start, c.end));
    AcArray<AcDbObjectId> out;
    EXPECT_EQ(c.made ? 1 : 0, CKXGeoOpr::ExplodeEllipse(id, out, c.pieces));
    const std::vector<Piece> pieces = read(out);
    ASSERT_EQ(c.made, pieces.size());
    // Writing i + 1 < size() keeps the loop from running when there are no pieces; size() - 1
    // would wrap round to a huge unsigned value.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) EXPECT_LT(pieces[i].end.distanceTo(pieces[i + 1].start), 1e-6) << i;
    // No layer is made current in this database, so the pieces belong on the default layer "0".
    for (const Piece& p : pieces) EXPECT_EQ(L"0", p.layer);
  }
}

}  // namespace
