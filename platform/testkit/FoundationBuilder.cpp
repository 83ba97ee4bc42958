// The foundation-floor builder.
#include "testkit/FoundationBuilder.h"

#include <string>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAxisArx/KxAxisLine.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "testkit/TestKit.h"

namespace testkit {

namespace {

// Lays a foundation floor in model space one entity at a time: axes, columns, beams along x, beams
// along y, then the optional extras. Two lambdas give columns and beams their common properties
// and sort the new ids into the returned struct, with tie beams kept apart from the main ones. The
// layers are coloured at the end.
const wchar_t* const kBeamLayer = L"梁";

}  // namespace

Foundation buildFoundation(AcDbDatabase& db, const FoundationSpec& layout) {
  Foundation out;
  const double s = layout.spacing, w = layout.baysX * s, h = layout.baysY * s;

  for (int i = 0; i <= layout.baysX; ++i) {
    auto* a = new CKxAxisLine(AcGePoint3d(i * s, -layout.overhang, 0), AcGePoint3d(i * s, h + layout.overhang, 0), std::to_wstring(i + 1));
    a->setLayer(layers::kAxis);
    out.axes.append(testkit::appendToModelSpace(db, a));
  }
  for (int j = 0; j <= layout.baysY; ++j) {
    std::wstring label(1, static_cast<wchar_t>(L'A' + j % 26));
    auto* a = new CKxAxisLine(AcGePoint3d(-layout.overhang, j * s, 0), AcGePoint3d(w + layout.overhang, j * s, 0), label);
    a->setLayer(layers::kAxis);
    out.axes.append(testkit::appendToModelSpace(db, a));
  }

  auto column = [&](double x, double y) {
    auto* c = new CKxAcPole(AcGePoint3d(x, y, 0), layout.columnSize, layout.columnSize);
    c->SetComId(ids::kColumn);
    c->SetBGMode(1);
    c->SetDiBG(layout.columnBottom);
    c->SetDingBG(layout.columnTop);
    c->setLayer(layers::kColumn);
    out.columns.append(testkit::appendToModelSpace(db, c));
  };
  for (int j = 0; j <= layout.baysY; ++j)
    for (int i = 0; i <= layout.baysX; ++i) {
      // The flush edge column: its outer face on the beams' outer face (beams 400, column 500).
      const double shift = layout.extras && i == 0 && j == 1 ? layout.columnSize / 2 - 200 : 0;
      // With a 500 column the shift is 50, so the column spans -200 to 300 and its left face meets
      // that of the 400 wide beam. The 200 is half the beam width set below, so the two must
      // change together.
      column(i * s + shift, j * s);
    }

  auto beam = [&](double x0, double y0, double x1, double y1, bool tie) {
    auto* b = new CKxAcLiang(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    b->SetComId(ids::beam(tie ? 107 : 104));
    b->setWidth(tie ? 300 : 400);
    // The left width is half the total in both cases, and must follow any change of width.
    b->SetLeftWidth(tie ? 150 : 200);
    b->SetHeight(tie ? 500 : 800);
    b->SetName(tie ? L"DKL1" : L"JCL1");
    b->setLayer(kBeamLayer);
    (tie ? out.tieBeams : out.beams).append(testkit::appendToModelSpace(db, b));
  };
  for (int j = 0; j <= layout.baysY; ++j)
    for (int i = 0; i < layout.baysX; ++i) beam(i * s, j * s, (i + 1) * s, j * s, false);
  for (int i = 0; i <= layout.baysX; ++i)
    for (int j = 0; j < layout.baysY; ++j) beam(i * s, j * s, i * s, (j + 1) * s, false);

  if (layout.extras) {
    column(s / 2, 0);
    // With no bays in y there is no second grid line, so the tie beams start from the first. In
    // the default layout they run from (18000, 6000) to (24000, 6000) and down to (24000, 0),
    // meeting at the first of the two added columns.
    const double y = layout.baysY >= 1 ? s : 0;
    column(w + s, y);
    column(w + s, y - s);
    beam(w, y, w + s, y, true);
    beam(w + s, y, w + s, y - s, true);
  }
  colourLayer(db, layers::kAxis, 1);
  colourLayer(db, layers::kColumn, 1);
  colourLayer(db, kBeamLayer, 2);
  return out;
}

}  // namespace testkit
