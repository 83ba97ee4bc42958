// Writing the plan of a drawing as SVG.
#include "SvgPlan.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>

#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/db/LayerTable.h"
#include "script/Text.h"

namespace {

// Turns drawing primitives into SVG element strings and assembles them into one document. render
// lets each visible entity draw itself into a plan; each primitive appends an element and widens
// the shared extents, from which document derives the view box and the line widths. Colour and
// style are state: they apply to the primitives that follow, so they are set before drawing. The
// extents stay in world coordinates, and y is negated only where a coordinate is written.
constexpr double kPi = 3.14159265358979323846;

std::string num(double v) { return script::formatNumber(v); }
// World y up becomes SVG y down.
std::string pt(const AcGePoint3d& p) { return num(p.x) + "," + num(-p.y); }

// XML 1.0 allows no control characters but tab, line feed and carriage return, not even as
// character references: the others become U+FFFD.
std::string escape(const std::string& s) {
  // Works on single bytes of UTF-8. The cast to unsigned matters where char is signed: bytes from
  // 0x80 up would compare as negative and be replaced as control characters.
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') out += "\xEF\xBF\xBD";
        else out += c;
    }
  }
  return out;
}

// Geometry that is not finite cannot be drawn: such an element is left out of the plan and of
// its extents, so that no "nan" reaches the picture or its view box.
bool finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}
bool finite(const AcGePoint3d* points, int count) {
  for (int i = 0; i < count; ++i)
    if (!finite({points[i].x, points[i].y})) return false;
  return true;
}

// Lower values are drawn first and so lie underneath. rfind(prefix, 0) == 0 tests for a prefix:
// "wall-brick" gives 1 and "beam-ring" gives 4, while "slab", "opening" and "column" must match
// whole. Text outranks style, so an "axis-label" drawn as text gets 6, not 0. An empty or unlisted
// style gives 5, above the beams.
int orderOf(const std::string& style, bool isText) {
  if (isText) return 6;
  if (style == "slab") return 0;
  if (style.rfind("axis", 0) == 0) return 0;
  if (style.rfind("wall", 0) == 0) return 1;
  if (style == "opening") return 2;
  if (style == "column") return 3;
  if (style.rfind("beam", 0) == 0) return 4;
  return 5;
}

// The colour an entity draws with: by layer (256) and by block (0) resolved to real indices.
Adesk::UInt16 entityColor(const AcDbEntity* ent) {
  Adesk::UInt16 c = ent->colorIndex();
  if (c >= 1 && c <= 255) return c;
  // Index 0, and a layer that cannot be opened, end at 7, which colorOf turns into black.
  if (c == 256) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, ent->layerId(), AcDb::kForRead) == Acad::eOk) {
      c = layer->colorIndex();
      layer->close();
      return c;
    }
  }
  return 7;
}

}  // namespace

std::string SvgPlan::colorOf(Adesk::UInt16 index) {
  static const char* const kFirst[] = {"#000000", "#ff0000", "#c8b400", "#00a000", "#00a0a0",
                                       "#0000ff", "#c000c0", "#000000", "#808080", "#c0c0c0"};
  if (index <= 9) return kFirst[index];
  // Indices from 10 up become greys between 64 and 191: 10 gives 74, "#4a4a4a", and 138 gives the
  // same again.
  int g = 64 + static_cast<int>(index % 128);
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", g, g, g);
  return buf;
}

std::string SvgPlan::attrs() const {
  std::string a;
  if (!style_.empty()) a += " class=\"" + escape(style_) + "\"";
  a += " stroke=\"" + colorOf(color_) + "\"";
  return a;
}

// The draw order is fixed by the style in force now; a later setStyle does not move elements
// already stored.
void SvgPlan::add(std::string element, bool isText) {
  elements_.push_back({orderOf(style_, isText), elements_.size(), std::move(element)});
}

void SvgPlan::polyline(const AcGePoint3d* points, int count, bool closed) {
  // One point that is not finite drops the whole figure, and the test comes before the loop so
  // that no part of it reaches the extents.
  if (!points || count < 2 || !finite(points, count)) return;
  std::string s = closed ? "<polygon fill=\"none\" points=\"" : "<polyline fill=\"none\" points=\"";
  for (int i = 0; i < count; ++i) {
    s += (i ? " " : "") + pt(points[i]);
    ext_.addPoint(AcGePoint3d(points[i].x, points[i].y, 0));
  }
  add(s + "\"" + attrs() + "/>", false);
}

void SvgPlan::polygon(const AcGePoint3d* points, int count) {
  if (!points || count < 3 || !finite(points, count)) return;
  // No fill attribute is written, unlike for a closed polyline; a style with a rule in the style
  // sheet gets its fill there.
  std::string s = "<polygon points=\"";
  for (int i = 0; i < count; ++i) {
    s += (i ? " " : "") + pt(points[i]);
    ext_.addPoint(AcGePoint3d(points[i].x, points[i].y, 0));
  }
  add(s + "\"" + attrs() + "/>", false);
}

void SvgPlan::circle(const AcGePoint3d& c, double r) {
  if (!finite({c.x, c.y, r})) return;
  // Two opposite corners of the bounding square are enough to take in the whole circle.
  ext_.addPoint(AcGePoint3d(c.x - r, c.y - r, 0));
  ext_.addPoint(AcGePoint3d(c.x + r, c.y + r, 0));
  add("<circle fill=\"none\" cx=\"" + num(c.x) + "\" cy=\"" + num(-c.y) + "\" r=\"" + num(r) + "\"" + attrs() + "/>", false);
}

void SvgPlan::arc(const AcGePoint3d& c, double r, double a0, double a1) {
  if (!finite({c.x, c.y, r, a0, a1})) return;
  // fmod keeps the sign of the difference, so a negative sweep gets a full turn added: from 270 to
  // 90 degrees, -180 becomes 180. The result also picks SVG's large-arc flag, set above half a
  // turn.
  double sweep = std::fmod(a1 - a0, 2 * kPi);
  if (sweep <= 0) sweep += 2 * kPi;
  AcGePoint3d p0(c.x + r * std::cos(a0), c.y + r * std::sin(a0), 0);
  AcGePoint3d p1(c.x + r * std::cos(a0 + sweep), c.y + r * std::sin(a0 + sweep), 0);
  ext_.addPoint(p0);
  ext_.addPoint(p1);
  ext_.addPoint(c);
  // Counter-clockwise seen with y up is the negative sweep direction of SVG (sweep flag 0).
  add("<path fill=\"none\" d=\"M " + pt(p0) + " A " + num(r) + " " + num(r) + " 0 " + (sweep > kPi ? "1" : "0") +
          " 0 " + pt(p1) + "\"" + attrs() + "/>",
      false);
}

void SvgPlan::text(const AcGePoint3d& p, double height, double rotation, const std::wstring& text) {
  if (!finite({p.x, p.y, height, rotation})) return;
  ext_.addPoint(AcGePoint3d(p.x, p.y, 0));
  std::string s = "<text x=\"" + num(p.x) + "\" y=\"" + num(-p.y) + "\" font-size=\"" + num(height) + "\"";
  // SVG turns clockwise for positive degrees, hence the minus: a rotation of pi/2 is written as
  // -90, about the insertion point in flipped coordinates.
  if (std::fabs(rotation) > 1e-12)
    s += " transform=\"rotate(" + num(-rotation * 180 / kPi) + " " + num(p.x) + " " + num(-p.y) + ")\"";
  // attrs() is not used here because text takes its colour as fill, not as stroke.
  if (!style_.empty()) s += " class=\"" + escape(style_) + "\"";
  s += " fill=\"" + colorOf(color_) + "\">" + escape(script::toUtf8(text)) + "</text>";
  add(s, true);
}

std::string SvgPlan::document() const {
  // These values stand when nothing was drawn, so that the view box never has zero size.
  double minX = 0, minY = 0, w = 1000, h = 1000;
  if (!ext_.isEmpty()) {
    double sx = ext_.maxPoint().x - ext_.minPoint().x, sy = ext_.maxPoint().y - ext_.minPoint().y;
    // The margin keeps bubbles and texts at the border inside the picture.
    double margin = std::max(100.0, 0.05 * std::max(sx, sy));
    // The top of the drawing becomes the smallest SVG y. Extents of 0 to 6000 by 0 to 3000 give a
    // margin of 300, so the box starts at -300, -3300 and measures 6600 by 3600.
    minX = ext_.minPoint().x - margin;
    minY = -ext_.maxPoint().y - margin;
    w = sx + 2 * margin;
    h = sy + 2 * margin;
  }
  // Line width follows the size of the picture: at 1200 pixels wide, a plan at least as wide as
  // high shows lines of 1200 / 1500 = 0.8 pixels whatever its extents.
  double line = std::max(w, h) / 1500;
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  o << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << num(minX) << " " << num(minY) << " " << num(w) << " "
    << num(h) << "\" width=\"1200\" height=\"" << num(1200 * h / w) << "\">\n";
  o << "<style>\n"
    << "  * { stroke-width: " << num(line) << "; }\n"
    << "  .axis { fill: none; stroke-dasharray: " << num(line * 30) << " " << num(line * 8) << " " << num(line * 3) << " "
    << num(line * 8) << "; }\n"
    << "  text { stroke: none; font-family: sans-serif; }\n"
    << "  .axis-bubble { fill: none; }\n"
    << "  .axis-label { text-anchor: middle; dominant-baseline: central; }\n"
    << "  .wall-concrete { fill: #a8a8a8; }\n"
    << "  .wall-brick { fill: #e0a070; }\n"
    << "  .wall { fill: #d0d0d0; }\n"
    << "  .opening { fill: #ffffff; }\n"
    << "  .column { fill: #404040; }\n"
    << "  .slab { fill: #a0c8f0; fill-opacity: 0.3; }\n"
    << "  .beam { fill: #4060c0; fill-opacity: 0.35; }\n"
    << "  .beam-ring { fill: #20a040; fill-opacity: 0.35; }\n"
    << "  .beam-lintel { fill: #e08000; fill-opacity: 0.45; }\n"
    << "  .beam-concealed { fill: none; stroke-dasharray: " << num(line * 10) << " " << num(line * 6) << "; }\n"
    << "  .beam-coupling { fill: #a040c0; fill-opacity: 0.35; }\n"
    << "  .beam-jdzone { fill: #e02020; fill-opacity: 0.6; }\n"
    << "  .haunch { fill: #d04040; fill-opacity: 0.4; }\n"
    << "  .haunch-line { fill: none; }\n"
    << "</style>\n";
  o << "<rect x=\"" << num(minX) << "\" y=\"" << num(minY) << "\" width=\"" << num(w) << "\" height=\"" << num(h)
    << "\" fill=\"#ffffff\" stroke=\"none\"/>\n";
  // Pointers are sorted, so the stored elements keep their order and document can stay const. The
  // stable sort keeps drawing order within one layer.
  std::vector<const Element*> sorted;
  for (const Element& e : elements_) sorted.push_back(&e);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Element* a, const Element* b) { return a->layer < b->layer; });
  for (const Element* e : sorted) o << e->text << "\n";
  o << "</svg>\n";
  return o.str();
}

std::string SvgPlan::render(AcDbDatabase& db) {
  SvgPlan plan;
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return plan.document();
  // The ids are taken and model space is closed before the entities draw, so that it is not held
  // open meanwhile.
  std::vector<AcDbObjectId> ids = ms->entityIds();
  ms->close();
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;  // erased ones do not open
    if (ent->visibility() == AcDb::kVisible) {
      plan.setColor(entityColor(ent));
      plan.setLayer(ent->layer());
      // Cleared for each entity, so that one that sets no style does not inherit the style of the
      // one before.
      plan.setStyle("");
      ent->worldDraw(&plan);
    }
    ent->close();
  }
  return plan.document();
}
