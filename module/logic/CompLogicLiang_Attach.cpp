// The beam logic's attachments: the host wall of ring beams and concealed beams, the opening and
// wall of lintels (both kept as handles in the stored beam record), the columns of a beam's
// haunch records and the column of each side haunch. Walls, openings and columns are found
// through the drawing's spatial index, so a batch costs the same per beam on any floor size.
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPc_Diff.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxAcDbOpenAction.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/GeosShape.h"
#include "KxCadBase/KxPoly.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicKernel/FastBG.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Database.h"
#include "arx/db/Extents.h"
#include "arx/db/Polyline.h"
#include "arx/ed/Editor.h"
#include "generation/SideJiaYeLogic.h"
#include "logic/BatchAnswers.h"
#include "logic/CompLogicLiang.h"
#include "mfc/Crt.h"
#include "shell/KXLiangEnt.h"
#include "shell/MapA2BArray.h"

namespace {

// Angle (radians, about 5 degrees) within which a wall or opening side runs along a beam.
constexpr double kParallelTol = 0.087;
// How far beyond a wall's half width, or an opening side, a beam's middle may lie and still
// rest on it: a beam drawn by eye onto a wall is rarely exactly on its centre line.
constexpr double kReach = 20;
// The tag of an opening side: openings are taken as 160 deep, whatever their drawn width.
constexpr int kOpeningTag = 80;
// Elevation and plan tolerance of the wall/opening and column tests: well below a millimetre of
// real difference, well above the noise of coordinates read back from a drawing.
constexpr double kMeetTol = 1.0;
// Chords follow arcs within this distance where a test needs straight segments.
constexpr double kChordError = 0.5;

const AcArray<int> kBatchWallTypes{302, 303, 304, 305, 307, 308, 309};
const AcArray<int> kOpeningKinds{12, 13, 14, 15, 17, 16};

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

AcDbExtents polylineBox(const AcDbPolyline& pl) {
  AcArray<AcGePoint3d> pts;
  KxPoly::GetPolygon(pl, pts);
  AcDbExtents box;
  for (int i = 0; i < pts.length(); ++i) box.addPoint(pts[i]);
  return box;
}

// The closed polyline of the beam's middle search band; false when the band cannot be built.
bool bandPolyline(const AcArray<AcGePoint3d>& pts, const AcArray<double>& bulges, AcDbPolyline& band) {
  AcArray<AcGePoint2d> flat;
  for (int i = 0; i < pts.length(); ++i) flat.append(AcGePoint2d(pts[i].x, pts[i].y));
  return KxPoly::AssignPoly(flat, bulges, band) != 0;
}

bool midBandPolyline(CCompLogicLiang& logic, AcDbObjectId id, AcDbPolyline& band) {
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  return logic.GetMidSearchBand(id, pts, bulges) && bandPolyline(pts, bulges, band);
}

// Model-space entities of db whose extents meet the box, in drawing order (first-found rules
// need one).
AcArray<AcDbObjectId> entitiesNear(AcDbDatabase* db, const AcDbExtents& box) {
  AcArray<AcDbObjectId> out;
  YvPubFun::GetObjInPerhaps(db, box, out);
  return out;
}

// The walls of the wall operation inside the band: those near it from the spatial index, then
// refined on their outlines; the same walls, in the same order, as all walls tested against it.
AcArray<AcDbObjectId> wallsInBand(AcDbDatabase* db, const AcDbPolyline& band) {
  AcArray<AcDbObjectId> near = entitiesNear(db, polylineBox(band)), walls, inside;
  YvPubFun::GetObjsSuitGjOp(0, near, walls);
  YvPubFun::GetObjIn(band, walls, inside, 0.0);
  return inside;
}

// The segments of a polyline as borders (the closing one only for a closed polyline).
void appendSegments(const AcDbPolyline& pl, AcDbObjectId attach, int tag, CArray<CGeBorder>& out) {
  const unsigned int n = pl.numVerts();
  const unsigned int segments = pl.numSegments();
  for (unsigned int i = 0; i < segments && n > 1; ++i) {
    AcGePoint3d b, e;
    double bulge = 0;
    pl.getPointAt(i, b);
    pl.getPointAt((i + 1) % n, e);
    pl.getBulgeAt(i, bulge);
    CGeBorder border(b, e, bulge, attach);
    border.SetTag1(tag);
    out.Add(border);
  }
}

// Half the section width of a wall's component, truncated; 0 when the width cannot be read or is
// no usable number.
int halfWidthTag(AcDbObjectId wall) {
  int comId = -1;
  if (!YvPubFun::GetComIdFromObjId(wall, comId)) return 0;
  double width = 0;
  if (!BatchAnswers::GetComAttributeReal(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Width, width)) return 0;
  const double half = width / 2.0;
  if (!std::isfinite(half) || std::fabs(half) > 1e9) return 0;
  return static_cast<int>(half);
}

// The border as chord points within kChordError of an arc.
std::vector<AcGePoint3d> chordPoints(const CGeBorder& border) {
  int steps = 1;
  if (border.IsArc()) {
    const double radius = border.GetRadius(), sweep = 4 * std::atan(std::fabs(border.GetBulge()));
    const double step = radius > kChordError ? 2 * std::acos(1 - kChordError / radius) : sweep;
    steps = std::clamp(static_cast<int>(std::ceil(sweep / step)), 1, 4096);
  }
  std::vector<AcGePoint3d> pts;
  for (int i = 0; i <= steps; ++i) pts.push_back(border.GetPointAtParam(static_cast<double>(i) / steps));
  return pts;
}

// The border crosses or touches (within tol) the boundary of the outline. A border lying wholly
// inside without reaching the boundary does not meet it.
bool borderMeetsOutline(const CGeBorder& border, const AcDbPolyline& outline, double tol) {
  if (border.IsNull()) return false;
  AcArray<AcGePoint3d> poly;
  KxPoly::GetPolygon(outline, poly);
  if (poly.length() < 2) return false;
  // The boundary as a closed path, not as an area: a border inside it meets nothing.
  poly.append(poly[0]);
  return CGeosShape(chordPoints(border), false).Distance(CGeosShape(poly, false)) <= tol;
}

// The given ids by their first position in the list, so that a spatial hit can be put back in
// list order.
class ListIndex {
 public:
  explicit ListIndex(const AcArray<AcDbObjectId>& ids) : ids_(ids) {
    for (int i = 0; i < ids.length(); ++i) index_.emplace(ids[i], i);
  }
  // The listed ids among the entities meeting the box, in list order.
  std::vector<AcDbObjectId> near(AcDbDatabase* db, const AcDbExtents& box) const {
    std::vector<int> found;
    AcArray<AcDbObjectId> hits;
    if (YvPubFun::GetObjInPerhaps(db, box, hits)) {
      for (int i = 0; i < hits.length(); ++i) {
        auto it = index_.find(hits[i]);
        if (it != index_.end()) found.push_back(it->second);
      }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<AcDbObjectId> out;
    for (int i : found) out.push_back(ids_[i]);
    return out;
  }

 private:
  const AcArray<AcDbObjectId>& ids_;
  std::unordered_map<AcDbObjectId, int> index_;
};

// Plan boxes (closed: boxes that touch meet) in a grid of equal cells over all of them, each box
// listed in every cell it covers, so that the grid is made in one pass and a small window looks
// at the few cells it covers. A box that would cover very many cells stands in a list of its own
// that every window looks through.
class BoxGrid {
 public:
  struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  };

  // The boxes (finite, minimum before maximum) are the items 0, 1, ... in their order.
  explicit BoxGrid(std::vector<Box> boxes) : boxes_(std::move(boxes)), seen_(boxes_.size(), 0) {
    if (boxes_.empty()) return;
    Box all = boxes_[0];
    for (const Box& b : boxes_) all = Box{std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
    x0_ = all.x0;
    y0_ = all.y0;
    // About one cell per box over the extents, and never more cells than a few per box; extents
    // too wide to measure make one cell.
    const double w = all.x1 - all.x0, h = all.y1 - all.y0, n = static_cast<double>(boxes_.size());
    nx_ = ny_ = 1;
    if (std::isfinite(w) && std::isfinite(h)) {
      cell_ = std::sqrt(w * h / n);
      if (!(cell_ > 0) || !std::isfinite(cell_)) cell_ = std::max(w, h) / n;
      if (!(cell_ > 0) || !std::isfinite(cell_)) cell_ = 1;
      while (cellsAlong(w) * cellsAlong(h) > 4 * n + 16) cell_ *= 2;
      nx_ = static_cast<int>(cellsAlong(w));
      ny_ = static_cast<int>(cellsAlong(h));
    }
    // Each cell's items stand together: counted first, then placed.
    start_.assign(static_cast<size_t>(nx_) * ny_ + 1, 0);
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<int> at;
      if (pass == 1) {
        for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        items_.resize(static_cast<size_t>(start_.back()));
        at.assign(start_.begin(), start_.end() - 1);
      }
      for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
        int ix0, iy0, ix1, iy1;
        cellsOf(boxes_[static_cast<size_t>(i)], ix0, iy0, ix1, iy1);
        if (static_cast<double>(ix1 - ix0 + 1) * (iy1 - iy0 + 1) > kWideCells) {
          if (pass == 0) wide_.push_back(i);
          continue;
        }
        for (int y = iy0; y <= iy1; ++y)
          for (int x = ix0; x <= ix1; ++x) {
            const size_t c = static_cast<size_t>(y) * nx_ + x;
            if (pass == 0) ++start_[c + 1];
            else items_[static_cast<size_t>(at[c]++)] = i;
          }
      }
    }
  }

  // Calls f(item, box) once for every item whose box meets the window.
  template <class F>
  void query(const Box& window, F&& f) {
    if (boxes_.empty()) return;
    if (++stamp_ == 0) {
      std::fill(seen_.begin(), seen_.end(), 0u);
      stamp_ = 1;
    }
    auto visit = [&](int i) {
      if (seen_[static_cast<size_t>(i)] == stamp_) return;
      seen_[static_cast<size_t>(i)] = stamp_;
      if (boxes_[static_cast<size_t>(i)].meets(window)) f(i, boxes_[static_cast<size_t>(i)]);
    };
    int ix0, iy0, ix1, iy1;
    cellsOf(window, ix0, iy0, ix1, iy1);
    for (int y = iy0; y <= iy1; ++y)
      for (int x = ix0; x <= ix1; ++x) {
        const size_t c = static_cast<size_t>(y) * nx_ + x;
        for (int k = start_[c]; k < start_[c + 1]; ++k) visit(items_[static_cast<size_t>(k)]);
      }
    for (int i : wide_) visit(i);
  }

 private:
  static constexpr double kWideCells = 64;

  double cellsAlong(double extent) const { return std::floor(extent / cell_) + 1; }
  // The cell column or row of a coordinate, held to the grid (which keeps the order of
  // coordinates, so a box and a window that meet share a cell).
  int cellOf(double v, double origin, int count) const {
    const double c = std::floor((v - origin) / cell_);
    if (!(c > 0)) return 0;
    return c >= count - 1 ? count - 1 : static_cast<int>(c);
  }
  void cellsOf(const Box& b, int& ix0, int& iy0, int& ix1, int& iy1) const {
    ix0 = cellOf(b.x0, x0_, nx_);
    ix1 = cellOf(b.x1, x0_, nx_);
    iy0 = cellOf(b.y0, y0_, ny_);
    iy1 = cellOf(b.y1, y0_, ny_);
  }

  std::vector<Box> boxes_;
  std::vector<unsigned> seen_;  // the query that last looked at the item
  unsigned stamp_ = 0;
  double x0_ = 0, y0_ = 0, cell_ = 1;
  int nx_ = 0, ny_ = 0;
  std::vector<int> start_, items_, wide_;
};

// What a batch knows of the object of a candidate border: its handle, its elevations as the
// batch's cache answers them (bg: whether it answered) and, of a wall, its component as
// GetComIdFromObjId reads it (-1: none read).
struct HostOf {
  AcDbHandle handle;
  int comId = -1;
  bool bg = false;
  double top = 0, bottom = 0;
};

// HostOf the object, read now.
HostOf hostOf(CFastBG& cache, AcDbObjectId id, bool wall) {
  HostOf h;
  KxFun::cad::Id2Handle(id, h.handle);
  int comId = -1;
  if (wall && YvPubFun::GetComIdFromObjId(id, comId)) h.comId = comId;
  h.bg = cache.GetBG(id, h.top, h.bottom) != 0;
  return h;
}

// The elevations of the object as the cache answers them, from what is known of it when known.
bool elevations(CFastBG& cache, AcDbObjectId id, const HostOf* known, double& top, double& bottom) {
  if (!known) return cache.GetBG(id, top, bottom) != 0;
  if (!known->bg) return false;
  top = known->top;
  bottom = known->bottom;
  return true;
}

// The wall and opening borders prepared once for a batch of lintels. Each group keeps the widest
// reach of its borders, so that one box around a beam's middle finds every border of the group
// that can be its candidate: the borders of the objects whose plan boxes meet it. The boxes, as
// the drawing's spatial index holds them, go into one tree of the batch's own, so that a batch
// asks the drawing once and not at every beam: walls and openings do not change while their
// lintels are attached, and the grid answers as the index would.
class HostIndex {
 public:
  enum Group { kWalls, kOpenings, kGroups };

  // The borders of the walls and openings as GetQiangBorders and GetOpeningBorders give them for
  // the lists, made object by object so that each object's box and elevations (asked of the
  // cache now, for its lintels) are read while it is at hand.
  HostIndex(CCompLogicLiang& logic, CFastBG& cache, const AcArray<AcDbObjectId>& walls, const AcArray<AcDbObjectId>& openings) {
    std::vector<Box> boxes;
    boxes.reserve(static_cast<size_t>(walls.length() + openings.length()));
    slots_.reserve(boxes.capacity());
    for (int g = 0; g < kGroups; ++g) {
      const AcArray<AcDbObjectId>& ids = g == kWalls ? walls : openings;
      CArray<CGeBorder>& list = borders_[g];
      objects_[g].reserve(static_cast<size_t>(ids.length()));
      for (int k = 0; k < ids.length(); ++k) {
        const AcDbObjectId id = ids[k];
        const int begin = static_cast<int>(list.GetSize());
        if (g == kWalls)
          logic.GetQiangBorders(AcArray<AcDbObjectId>{id}, list);
        else
          logic.GetOpeningBorders(AcArray<AcDbObjectId>{id}, list);
        const int end = static_cast<int>(list.GetSize());
        if (begin == end) continue;
        for (int i = begin; i < end; ++i) reach_[g] = std::max(reach_[g], list[i].GetTag1() + kReach);
        // The object's elevations are asked of the cache now, for its lintels.
        hosts_[g].resize(static_cast<size_t>(end), hostOf(cache, id, g == kWalls));
        objects_[g].push_back(id);
        Box box;
        if (!indexedBox(id, box)) continue;
        boxes.push_back(box);
        slots_.push_back(Slot{g, begin, end, id.database()});
      }
    }
    grid_ = std::make_unique<BoxGrid>(std::move(boxes));
  }

  // Whether the group has borders of the object (the set is made at the first question).
  bool holds(Group g, AcDbObjectId id) {
    if (held_[g].empty()) held_[g].insert(objects_[g].begin(), objects_[g].end());
    return held_[g].count(id) != 0;
  }

  // The borders of each group's objects near mid, in their order in the group's array, with
  // what is known of their objects (the outputs are replaced).
  void near(AcDbDatabase* db, const AcGePoint3d& mid, CArray<CGeBorder>& walls, CArray<CGeBorder>& openings,
            std::vector<HostOf>& wallHosts, std::vector<HostOf>& openingHosts) {
    CArray<CGeBorder>* out[kGroups] = {&walls, &openings};
    std::vector<HostOf>* outHosts[kGroups] = {&wallHosts, &openingHosts};
    Box window[kGroups];
    bool asks[kGroups] = {false, false};
    double r = 0;
    for (int g = 0; g < kGroups; ++g) {
      out[g]->SetSize(0);
      outHosts[g]->clear();
      found_[g].clear();
      if (!db || objects_[g].empty()) continue;
      const double rg = reach_[g] + kMeetTol;
      const AcDbExtents box(AcGePoint3d(mid.x - rg, mid.y - rg, 0), AcGePoint3d(mid.x + rg, mid.y + rg, 0));
      // The drawing's index takes its waiting changes at the first beam, as when every beam
      // asked it, so that what it holds afterwards is the same.
      if (asked_.insert(db).second) {
        AcArray<AcDbObjectId> hits;
        YvPubFun::GetObjInPerhaps(db, box, hits);
      }
      asks[g] = toBox(box, window[g]);
      if (asks[g]) r = std::max(r, rg);
    }
    if (!asks[kWalls] && !asks[kOpenings]) return;
    const Box all{mid.x - r, mid.y - r, mid.x + r, mid.y + r};
    grid_->query(all, [&](int slot, const Box& box) {
      const Slot& s = slots_[static_cast<size_t>(slot)];
      if (!asks[s.group] || s.db != db || !box.meets(window[s.group])) return;
      for (int i = s.begin; i < s.end; ++i) found_[s.group].push_back(i);
    });
    for (int g = 0; g < kGroups; ++g) {
      std::sort(found_[g].begin(), found_[g].end());
      for (int i : found_[g]) {
        out[g]->Add(borders_[g][i]);
        outHosts[g]->push_back(hosts_[g][static_cast<size_t>(i)]);
      }
    }
  }

 private:
  using Box = BoxGrid::Box;
  // The borders [begin, end) of one object in its group's array; slot k has the grid's box k.
  struct Slot {
    int group, begin, end;
    AcDbDatabase* db;
  };

  // A plan box as the index takes one: not empty, with finite corners.
  static bool toBox(const AcDbExtents& e, Box& out) {
    if (e.isEmpty()) return false;
    const AcGePoint3d &a = e.minPoint(), &b = e.maxPoint();
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return false;
    out = Box{a.x, a.y, b.x, b.y};
    return true;
  }
  // The box the drawing's index holds for the entity: a standing model-space entity with
  // extents; false for one the index does not hold.
  static bool indexedBox(AcDbObjectId id, Box& out) {
    AcDbDatabase* db = id.database();
    if (!db || id.isErased()) return false;
    TKxAcDbOpenAcTion<AcDbEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!ent || db->modelSpaceId().isNull() || ent->ownerId() != db->modelSpaceId()) return false;
    AcDbExtents e;
    return ent->getGeomExtents(e) == Acad::eOk && toBox(e, out);
  }

  CArray<CGeBorder> borders_[kGroups];
  std::vector<HostOf> hosts_[kGroups];  // of each border's object
  double reach_[kGroups] = {0, 0};
  std::vector<AcDbObjectId> objects_[kGroups];
  std::unordered_set<AcDbObjectId> held_[kGroups];
  std::vector<Slot> slots_;
  std::unique_ptr<BoxGrid> grid_;
  std::unordered_set<AcDbDatabase*> asked_;
  std::vector<int> found_[kGroups];
};

// The stored wall and opening of a beam as ids of its database (null where a handle names
// nothing).
void storedIds(AcDbObjectId beam, AcDbObjectId& wall, AcDbObjectId& opening) {
  CKXLiangEnt rec;
  rec.ReadXData(beam);
  KxFun::cad::Handle2Id(beam.database(), rec.m_hQiang, wall);
  KxFun::cad::Handle2Id(beam.database(), rec.m_hDWH, opening);
}

bool contains(const AcArray<AcDbObjectId>& ids, AcDbObjectId id) {
  for (int i = 0; i < ids.length(); ++i)
    if (ids[i] == id) return true;
  return false;
}

// The walls of the batch's database that may meet any of the bands: the wall-type entities the
// spatial index finds around each band, in drawing order. A wall around no band is no candidate
// of any beam, so these give each beam the walls that all walls of the drawing give.
AcArray<AcDbObjectId> wallsAroundBands(AcDbDatabase* db, const std::vector<std::unique_ptr<AcDbPolyline>>& bands) {
  std::vector<std::pair<Adesk::UInt64, AcDbObjectId>> near;
  std::unordered_set<AcDbObjectId> seen;
  for (const auto& band : bands) {
    AcDbExtents box = polylineBox(*band);
    if (box.isEmpty()) continue;
    // Wider than the box the walls are tested against, which follows the band's outline.
    box.expandBy(1.0);
    for (const AcDbObjectId& id : entitiesNear(db, box))
      if (seen.insert(id).second) near.emplace_back(id.handle().value(), id);
  }
  std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  AcArray<AcDbObjectId> candidates, walls;
  for (const auto& n : near) candidates.append(n.second);
  YvPubFun::GetObjsOfComtype(candidates, kBatchWallTypes, walls);
  return walls;
}

// Ring and concealed beams against walls: the given walls, or (null) those around their bands.
// withStored: the walls are only those that changed, so each beam that meets one also weighs
// its stored wall, which an unchanged wall must not lose to a changed one nearby (a cross wall
// at mid-span is never a candidate itself).
int attachQiangArr(CCompLogicLiang& logic, const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>* walls, bool withStored) {
  if (ids.length() == 0 || !ids[0].database()) return 0;
  std::vector<std::unique_ptr<AcDbPolyline>> bands;
  CMapA2BArray<AcDbObjectId, AcDbPolyline*> areas;
  for (int i = 0; i < ids.length(); ++i) {
    auto band = std::make_unique<AcDbPolyline>();
    if (!midBandPolyline(logic, ids[i], *band)) continue;
    areas.Add(ids[i], band.get());
    bands.push_back(std::move(band));
  }
  const AcArray<AcDbObjectId> around = walls ? AcArray<AcDbObjectId>() : wallsAroundBands(ids[0].database(), bands);
  CMapA2BArray<AcDbObjectId, std::shared_ptr<AcArray<AcDbObjectId>>> inside;
  YvPubFun::GetObjIn(areas, walls ? *walls : around, inside, 0.0);
  // The answer holds the beams with walls in their bands, in beam order; walking it directly
  // keeps a large batch free of a key search per beam.
  for (int i = 0; i < static_cast<int>(inside.m_Array.GetSize()); ++i) {
    const AcDbObjectId beam = inside.GetKeyAt(i);
    AcArray<AcDbObjectId> list = *inside.GetValueAt(i);
    if (withStored) {
      AcDbObjectId wall, opening;
      storedIds(beam, wall, opening);
      if (!wall.isNull() && !contains(list, wall)) list.append(wall);
    }
    logic.SetAttachQiang(beam, list);
  }
  return 1;
}

// What a batch knows of a lintel's candidate borders: their objects, border by border, each an
// object of the lintel's database that is there to be opened (so that a handle of it names it).
struct BatchCandidates {
  const std::vector<HostOf>& walls;
  const std::vector<HostOf>& openings;
};

// What the batch knows of a candidate; null when nothing is known of it.
const HostOf* knownHost(AcDbObjectId id, const CArray<CGeBorder>& borders, const std::vector<HostOf>* hosts) {
  if (!hosts || id.isNull()) return nullptr;
  for (int k = 0; k < static_cast<int>(borders.GetSize()) && k < static_cast<int>(hosts->size()); ++k)
    if (borders[k].GetAttachObj() == id) return &(*hosts)[static_cast<size_t>(k)];
  return nullptr;
}

// The handle of a chosen host: as the batch read it, where it did.
AcDbHandle handleOf(AcDbObjectId id, const HostOf* known) {
  if (known) return known->handle;
  AcDbHandle handle;
  KxFun::cad::Id2Handle(id, handle);
  return handle;
}

// The opening and wall of a lintel whose border is known, among the candidate borders (of a
// batch, when given).
int attachLintel(CCompLogicLiang& logic, CFastBG& cache, AcDbObjectId id, const CGeBorder& border, const CArray<CGeBorder>& walls,
                 const CArray<CGeBorder>& openings, const BatchCandidates* batch = nullptr) {
  AcArray<AcDbObjectId> wallCands, openingCands;
  logic.GetNearParallelBorders(border, walls, wallCands);
  logic.GetNearParallelBorders(border, openings, openingCands);

  CKXLiangEnt rec;
  rec.ReadXData(id);
  AcDbObjectId storedWall, storedOpening;
  KxFun::cad::Handle2Id(id.database(), rec.m_hQiang, storedWall);
  KxFun::cad::Handle2Id(id.database(), rec.m_hDWH, storedOpening);

  AcDbObjectId opening;
  if (openingCands.length() > 0)
    opening = !storedOpening.isNull() && contains(openingCands, storedOpening) ? storedOpening : openingCands[0];
  const HostOf* knownOpening = knownHost(opening, openings, batch ? &batch->openings : nullptr);
  const AcDbHandle openingHandle = handleOf(opening, knownOpening);
  rec.m_hDWH = openingHandle;

  double top = 0, bottom = 0;
  if (opening.isNull() || !elevations(cache, opening, knownOpening, top, bottom)) return 0;

  // A wall whose height range misses the opening's does not hold it; a wall the cache cannot
  // place stays, as nothing speaks against it.
  for (int i = wallCands.length() - 1; i >= 0; --i) {
    double wTop = 0, wBottom = 0;
    const HostOf* known = knownHost(wallCands[i], walls, batch ? &batch->walls : nullptr);
    if (elevations(cache, wallCands[i], known, wTop, wBottom) && !CGeLineOpr::IsRangeInsect(bottom, top, wBottom, wTop, 1, kMeetTol))
      wallCands.removeAt(i);
  }
  AcDbObjectId wall;
  if (wallCands.length() > 0) wall = !storedWall.isNull() && contains(wallCands, storedWall) ? storedWall : wallCands[0];
  const HostOf* knownWall = knownHost(wall, walls, batch ? &batch->walls : nullptr);
  const AcDbHandle wallHandle = handleOf(wall, knownWall);
  rec.m_hQiang = wallHandle;
  if (!batch) {
    rec.WriteXData(id);
    return 1;
  }
  if (rec.WriteXData(id, opening) == 1) {
    // The size step of the batch goes by the record as it now stands, without reading it again.
    BatchAnswers::LintelHosts hosts;
    hosts.opening = openingHandle;
    hosts.wall = wallHandle;
    hosts.openingId = opening;
    hosts.wallId = wall;
    hosts.wallComIdKnown = knownWall != nullptr;
    if (knownWall) hosts.wallComId = knownWall->comId;
    BatchAnswers::KeepLintelHosts(id, hosts);
  }
  return 1;
}

// Lintels against openings and walls; withStored as for attachQiangArr, for both objects.
int attachObjArrGL(CCompLogicLiang& logic, const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& openings,
                   const AcArray<AcDbObjectId>& walls, bool withStored) {
  if (ids.length() == 0) return 0;
  int comId = -1, floorId = -1;
  if (YvPubFun::GetComIdFromObjId(ids[0], comId)) CYvComponentManager::Instance()->GetFloorId(comId, floorId);
  CFastBG cache(floorId);
  HostIndex hosts(logic, cache, walls, openings);
  BatchAnswers::ReserveLintelHosts(ids.length());
  CArray<CGeBorder> nearWalls, nearOpenings;
  std::vector<HostOf> wallHosts, openingHosts;
  // What is known of the objects of the borders a list gained after the index's.
  auto hostsFor = [&cache](const CArray<CGeBorder>& borders, std::vector<HostOf>& hosts, bool wall) {
    for (int k = static_cast<int>(hosts.size()); k < static_cast<int>(borders.GetSize()); ++k)
      hosts.push_back(hostOf(cache, borders[k].GetAttachObj(), wall));
  };
  for (int i = 0; i < ids.length(); ++i) {
    const CGeBorder border = CGeLineOpr::CreateBorder(ids[i]);
    if (border.IsNull()) continue;  // cannot be opened: passed over, its record stays
    AcGePoint3d mid = border.GetPointLCent();
    mid.z = 0;
    AcDbDatabase* db = ids[i].database();
    hosts.near(db, mid, nearWalls, nearOpenings, wallHosts, openingHosts);
    if (withStored) {
      AcDbObjectId wall, opening;
      storedIds(ids[i], wall, opening);
      if (!wall.isNull() && !hosts.holds(HostIndex::kWalls, wall)) logic.GetQiangBorders(AcArray<AcDbObjectId>{wall}, nearWalls);
      if (!opening.isNull() && !hosts.holds(HostIndex::kOpenings, opening)) logic.GetOpeningBorders(AcArray<AcDbObjectId>{opening}, nearOpenings);
      hostsFor(nearWalls, wallHosts, true);
      hostsFor(nearOpenings, openingHosts, false);
    }
    const BatchCandidates batch{wallHosts, openingHosts};
    attachLintel(logic, cache, ids[i], border, nearWalls, nearOpenings, &batch);
  }
  return 1;
}

}  // namespace

int CCompLogicLiang::GetNearParallelBorders(const CGeBorder& beam, const CArray<CGeBorder>& candidates, AcArray<AcDbObjectId>& out) {
  AcGePoint3d mid = beam.GetPointLCent();
  mid.z = 0;
  for (int i = 0; i < static_cast<int>(candidates.GetSize()); ++i) {
    const CGeBorder& c = candidates[i];
    if (kxcommon::CompareDbl(c.GetClosestDist(mid), c.GetTag1() + kReach) > 0) continue;
    if (CGeLineOpr::IsParallelByPts(beam, c, kParallelTol)) out.append(c.GetAttachObj());
  }
  return 1;
}

int CCompLogicLiang::GetQiangBorders(const AcArray<AcDbObjectId>& walls, CArray<CGeBorder>& out) {
  AcArray<AcDbObjectId> kept;
  if (!YvPubFun::GetObjsSuitGjOp(0, walls, kept)) return 0;
  for (int i = 0; i < kept.length(); ++i) {
    CGeBorder border = CGeLineOpr::CreateBorder(kept[i]);
    if (border.IsNull()) continue;  // no centre line to rest on
    border.SetAttachObj(kept[i]);
    border.SetTag1(halfWidthTag(kept[i]));
    out.Add(border);
  }
  return 1;
}

int CCompLogicLiang::GetOpeningBorders(const AcArray<AcDbObjectId>& openings, CArray<CGeBorder>& out) {
  for (int i = 0; i < openings.length(); ++i) {
    CKxAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    // One opening that cannot be opened (erased, or held open for write elsewhere) tells nothing
    // about the others, so it is passed over rather than ending the collection.
    if (action.OpenEntity(openings[i], AcDb::kForRead, ent, __FILE__, __LINE__) != Acad::eOk || !ent) continue;
    AcDbPolyline centre;
    if (const CKxAcDwhEnt* dwh = CKxAcDwhEnt::cast(ent))
      dwh->GetCentPoly(centre);
    else if (const CKxAcPc_Diff* pc = CKxAcPc_Diff::cast(ent))
      pc->GetCentPoly(centre);
    else
      continue;
    action.close();
    appendSegments(centre, openings[i], kOpeningTag, out);
  }
  return 1;
}

int CCompLogicLiang::SetAttachQiang(AcDbObjectId id, const AcArray<AcDbObjectId>& walls) {
  const CGeBorder border = CGeLineOpr::CreateBorder(id);
  if (border.IsNull()) return 0;
  CArray<CGeBorder> borders;
  GetQiangBorders(walls, borders);
  AcArray<AcDbObjectId> candidates;
  GetNearParallelBorders(border, borders, candidates);

  CKXLiangEnt rec;
  rec.ReadXData(id);
  AcDbObjectId stored;
  KxFun::cad::Handle2Id(id.database(), rec.m_hQiang, stored);

  AcDbHandle handle;
  if (candidates.length() > 0) {
    const AcDbObjectId chosen = !stored.isNull() && contains(candidates, stored) ? stored : candidates[0];
    KxFun::cad::Id2Handle(chosen, handle);
  }
  rec.m_hQiang = handle;
  rec.WriteXData(id);
  return 1;
}

int CCompLogicLiang::UpdateAttachQiang(AcDbObjectId id, int) {
  AcDbPolyline band;
  if (!midBandPolyline(*this, id, band)) return 0;
  return SetAttachQiang(id, wallsInBand(id.database(), band));
}

AcDbObjectId CCompLogicLiang::FindAttachQiang(AcDbDatabase* db, const CGeBorder& border) {
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  AcDbPolyline band;
  if (border.IsNull() || !GetMidSearchBand(border, pts, bulges) || !bandPolyline(pts, bulges, band)) return AcDbObjectId();
  CArray<CGeBorder> borders;
  GetQiangBorders(wallsInBand(db, band), borders);
  AcArray<AcDbObjectId> candidates;
  GetNearParallelBorders(border, borders, candidates);
  return candidates.length() > 0 ? candidates[0] : AcDbObjectId();
}

int CCompLogicLiang::UpdateAttachQiangAll(const AcArray<AcDbObjectId>& ids) {
  if (ids.length() == 0 || !ids[0].database()) return 0;
  return attachQiangArr(*this, ids, nullptr, false);
}

int CCompLogicLiang::UpdateAttachQiangArr(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& walls) {
  return attachQiangArr(*this, ids, &walls, true);
}

int CCompLogicLiang::SetAttachObj_GL(CFastBG& cache, AcDbObjectId id, const CArray<CGeBorder>& walls, const CArray<CGeBorder>& openings) {
  const CGeBorder border = CGeLineOpr::CreateBorder(id);
  if (border.IsNull()) return 0;
  return attachLintel(*this, cache, id, border, walls, openings);
}

int CCompLogicLiang::UpdateAttachObj_GL(AcDbObjectId id, int) {
  int comId = -1;
  YvPubFun::GetComIdFromObjId(id, comId);
  AcDbPolyline band;
  if (!midBandPolyline(*this, id, band)) return 0;

  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const AcArray<AcDbObjectId> near = entitiesNear(db, polylineBox(band));
  AcArray<AcDbObjectId> walls, openings, wallsIn, openingsIn;
  YvPubFun::GetObjsOfClass(near, CKxAcWall::desc(), walls);
  YvPubFun::GetObjsOfClass(near, CKxAcDwhEnt::desc(), openings);
  YvPubFun::GetObjsOfClass(near, CKxAcPc_Diff::desc(), openings);
  YvPubFun::GetObjIn(band, walls, wallsIn, 0.0);
  YvPubFun::GetObjIn(band, openings, openingsIn, 0.0);

  int floorId = -1;
  CYvComponentManager::Instance()->GetFloorId(comId, floorId);
  CFastBG cache(floorId);
  CArray<CGeBorder> wallBorders, openingBorders;
  GetQiangBorders(wallsIn, wallBorders);
  GetOpeningBorders(openingsIn, openingBorders);
  SetAttachObj_GL(cache, id, wallBorders, openingBorders);
  return 1;
}

int CCompLogicLiang::UpdateAttachObjAll_GL(const AcArray<AcDbObjectId>& ids) {
  if (ids.length() == 0) return 0;
  AcDbDatabase* db = ids[0].database();
  std::vector<AcArray<AcDbObjectId>> found;  // walls, openings
  YvPubFun::GetObjsOfKey(db, {AcArray<int>{0}, kOpeningKinds}, found);
  return attachObjArrGL(*this, ids, found[1], found[0], false);
}

int CCompLogicLiang::UpdateAttachObjArr_GL(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& openings,
                                           const AcArray<AcDbObjectId>& walls) {
  return attachObjArrGL(*this, ids, openings, walls, true);
}

int CCompLogicLiang::UpdateJiaYeCommZhu(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& columns) {
  std::unique_ptr<ListIndex> columnIndex;  // built at the first record that needs a new column
  for (int b = 0; b < ids.length(); ++b) {
    CKxAcLiang* beam = nullptr;
    if (acdbOpenObject(beam, ids[b], AcDb::kForWrite) != Acad::eOk || !beam) continue;
    AcDbDatabase* db = ids[b].database();
    const CGeBorder border = beam->GetBorder();
    AcArray<CJiaYeCommByZhu*> records;
    beam->GetJYRecord(records);
    for (int i = records.length() - 1; i >= 0; --i) {
      beam->GetJYRecord(records);  // re-read: a removal or re-attachment changes the records
      if (i >= records.length()) i = records.length() - 1;
      if (i < 0) break;
      const AcDbHandle old = records[i]->GetZhuHandle();
      const AcGePoint3d mark = records[i]->GetMarkPt();

      AcDbObjectId column;
      AcDbPolyline outline;
      if (KxFun::cad::Handle2Id(db, old, column) && !column.isNull() && YvPubFun::GetBound(column, outline) &&
          KxPoly::IsPtIn(outline, mark) && borderMeetsOutline(border, outline, kMeetTol))
        continue;

      if (!columnIndex) columnIndex = std::make_unique<ListIndex>(columns);
      AcDbObjectId replacement;
      const AcDbExtents at(AcGePoint3d(mark.x - kMeetTol, mark.y - kMeetTol, 0), AcGePoint3d(mark.x + kMeetTol, mark.y + kMeetTol, 0));
      for (const AcDbObjectId& c : columnIndex->near(db, at)) {
        AcDbPolyline cOutline;
        if (YvPubFun::GetBound(c, cOutline) && KxPoly::IsPtIn(cOutline, mark)) {
          replacement = c;
          break;
        }
      }
      AcDbHandle newHandle;
      if (KxFun::cad::Id2Handle(replacement, newHandle))
        beam->SetJiaYeCommZhu(old, newHandle);
      else
        beam->DelJiaYeComm(old, 1);
    }
    beam->close();
  }
  return 1;
}

int CCompLogicLiang::UpdateJiaYeZhu(const AcArray<AcDbObjectId>& ids, int flags) {
  if (ids.length() == 0) return 0;
  if (!(flags & 1)) return 1;
  AcDbDatabase* db = ids[0].database();
  AcArray<AcDbObjectId> columns, foundationBeams, beams;
  YvPubFun::GetObjsOfComtype(db, AcArray<int>{201}, columns);
  YvPubFun::GetObjsOfComtype(db, AcArray<int>{104, 107}, foundationBeams);
  for (int i = 0; i < foundationBeams.length(); ++i)
    if (YvPubFun::IsEntOnLevelShowed(foundationBeams[i])) beams.append(foundationBeams[i]);
  const ListIndex columnIndex(columns);
  CSideJiaYeLogic generator;

  for (int h = 0; h < ids.length(); ++h) {
    TKxAcDbOpenAcTion<CKxAcJieYe> haunch(ids[h], AcDb::kForRead, __FILE__, __LINE__);
    if (!haunch) continue;
    AcDbPolyline outline;
    haunch->GetBound(outline);

    bool valid = false;
    AcDbObjectId column;
    if (KxFun::cad::Handle2Id(db, haunch->GetZhuHdl(), column)) {
      TKxAcDbOpenAcTion<CKxAcPole> pole(column, AcDb::kForRead, __FILE__, __LINE__);
      const bool isPole = pole.IsOpen();
      pole.close();
      AcDbPolyline cOutline;
      valid = isPole && YvPubFun::GetBound(column, cOutline) && KxPoly::IsIntersectOrCover(cOutline, outline, kMeetTol);
    }

    if (!valid) {
      AcDbExtents box = polylineBox(outline);
      if (!box.isEmpty()) box.expandBy(kMeetTol);
      for (const AcDbObjectId& c : columnIndex.near(db, box)) {
        AcDbPolyline cOutline;
        if (!YvPubFun::GetBound(c, cOutline) || !KxPoly::IsIntersectOrCover(cOutline, outline, kMeetTol)) continue;
        AcDbHandle handle;
        if (haunch->upgradeOpen() == Acad::eOk && KxFun::cad::Id2Handle(c, handle)) {
          haunch->SetZhuHdl(handle);
          CString text;
          KxFun::cad::Handle2Str(handle, text);
          acutPrintf(L"%s", text.GetString());
        }
        break;
      }
    }

    // Whether or not its column changed, the haunch is rebuilt from it and the beams; a haunch
    // that cannot be rebuilt keeps its shape.
    generator.RegenerateJiaYe(haunch.get(), beams);
  }
  return 1;
}
