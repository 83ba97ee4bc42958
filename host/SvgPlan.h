// The plan view of a drawing as SVG: every entity of model space draws itself into this
// drawing context, and the primitives become SVG elements styled by their style names (axis
// grid dashed with its labels, walls filled by kind, openings, columns, beams by kind, texts).
// The plan is seen from above with y up; the view box is the drawing's extents with a margin.
#pragma once
#include <string>
#include <vector>

#include "arx/db/Extents.h"
#include "arx/gi/WorldDraw.h"

class AcDbDatabase;

class SvgPlan : public AcGiWorldDraw {
 public:
  // The SVG document of the drawing's model space (erased entities left out).
  static std::string render(AcDbDatabase& db);

  void setColor(Adesk::UInt16 colorIndex) override { color_ = colorIndex; }
  void setLayer(const std::wstring& layer) override { (void)layer; }
  void setStyle(const std::string& style) override { style_ = style; }
  void polyline(const AcGePoint3d* points, int count, bool closed = false) override;
  void circle(const AcGePoint3d& centre, double radius) override;
  void arc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle) override;
  void polygon(const AcGePoint3d* points, int count) override;
  void text(const AcGePoint3d& position, double height, double rotation, const std::wstring& text) override;

  // The document of what was drawn so far.
  std::string document() const;
  const AcDbExtents& extents() const { return ext_; }

  // Colour of an index as "#rrggbb" (the usual first nine colours, greys for the rest).
  static std::string colorOf(Adesk::UInt16 index);

 private:
  struct Element {
    int layer;          // draw order: axis grid, walls, openings, columns, beams, others, texts
    size_t seq;
    std::string text;
  };
  void add(std::string element, bool isText);
  std::string attrs() const;

  std::vector<Element> elements_;
  AcDbExtents ext_;
  Adesk::UInt16 color_ = 7;
  std::string style_;
};
