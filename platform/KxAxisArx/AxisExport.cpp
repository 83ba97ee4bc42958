// The axis grid as a plane graph, and the three line inputs over it.
#include "KxAxisArx/AxisExport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "KxArxBase/GUtilDb.h"
#include "KxAxisArx/KxAxisLine.h"
#include "arx/db/Database.h"
#include "arx/db/Line.h"
#include "arx/db/Resbuf.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Editor.h"
#include "arx/ed/Selection.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"

namespace {

struct P2 {
  double x = 0, y = 0;
};
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
double cross(P2 a, P2 b) { return a.x * b.y - a.y * b.x; }
double dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }

// Crossings closer than this are one node: far below a drawing's detail, far above the
// arithmetic noise of intersecting lines a few hundred metres long.
constexpr double kNodeTol = 1e-3;

struct Axis {
  AcDbObjectId id;
  P2 a, b;
  std::vector<std::pair<double, int>> cuts;  // (parameter along a->b, node), sorted
};

struct Edge {
  int u, v;
  int axis;
};

class Grid {
 public:
  std::vector<Axis> axes;
  std::vector<P2> nodes;
  std::vector<Edge> edges;

  explicit Grid(AcDbDatabase* db) {
    resbuf* filter = acutBuildList(RTDXF0, L"KXAXISLINE", 0);
    AcDbObjectIdArray ids = aced::selectAll(db, filter);
    acutRelRb(filter);
    for (const AcDbObjectId& id : ids) {
      CKxAxisLine* line = nullptr;
      if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) continue;
      Axis ax;
      ax.id = id;
      ax.a = {line->GetBeginPoint().x, line->GetBeginPoint().y};
      ax.b = {line->GetEndPoint().x, line->GetEndPoint().y};
      line->close();
      if (std::hypot(ax.b.x - ax.a.x, ax.b.y - ax.a.y) > kNodeTol) axes.push_back(ax);
    }
    cut();
  }

  int axisOf(AcDbObjectId id) const {
    for (size_t i = 0; i < axes.size(); ++i)
      if (axes[i].id == id) return static_cast<int>(i);
    return -1;
  }

  // The point of an axis at a parameter.
  P2 at(const Axis& ax, double t) const { return {ax.a.x + (ax.b.x - ax.a.x) * t, ax.a.y + (ax.b.y - ax.a.y) * t}; }

  // The face of the graph that holds p, as its edges' end points counter-clockwise; empty when
  // p lies in no bounded face.
  std::vector<std::pair<P2, P2>> faceAround(P2 p) const {
    std::vector<std::vector<int>> adj = prunedAdjacency();
    // A ray a little off the x axis, so that it does not run along the lines of a rectilinear grid.
    const P2 dir{std::cos(0.0123), std::sin(0.0123)};
    int best = -1;
    double bestS = 0;
    for (size_t i = 0; i < edges.size(); ++i) {
      const Edge& e = edges[i];
      if (!alive(adj, e)) continue;
      P2 a = nodes[e.u], b = nodes[e.v], d = b - a;
      double den = cross(dir, d);
      if (den == 0) continue;
      double s = cross(a - p, d) / den;
      double t = cross(a - p, dir) / den;
      if (s < 0 || t < 0 || t > 1) continue;
      if (best < 0 || s < bestS) best = static_cast<int>(i), bestS = s;
    }
    std::vector<std::pair<P2, P2>> out;
    if (best < 0) return out;
    int u = edges[best].u, v = edges[best].v;
    if (cross(nodes[v] - nodes[u], p - nodes[u]) < 0) std::swap(u, v);
    const int u0 = u, v0 = v;
    double area = 0;
    for (size_t steps = 0; steps <= 2 * edges.size(); ++steps) {
      out.push_back({nodes[u], nodes[v]});
      area += cross(nodes[u], nodes[v]);
      // With the face on the left, the next edge is the first one clockwise from the way back.
      const double back = angle(v, u);
      int next = -1;
      double nextKey = 0;
      for (int w : adj[v]) {
        double a = angle(v, w);
        double key = back - a;
        if (key <= 0) key += 2 * M_PI;
        if (next < 0 || key < nextKey) next = w, nextKey = key;
      }
      u = v;
      v = next;
      if (u == u0 && v == v0) return area > 0 ? out : std::vector<std::pair<P2, P2>>();
    }
    return {};
  }

 private:
  int node(P2 p) {
    const long long kx = std::llround(p.x / kNodeTol), ky = std::llround(p.y / kNodeTol);
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        auto it = keys_.find({kx + dx, ky + dy});
        if (it != keys_.end() && std::hypot(nodes[it->second].x - p.x, nodes[it->second].y - p.y) <= kNodeTol) return it->second;
      }
    nodes.push_back(p);
    keys_[{kx, ky}] = static_cast<int>(nodes.size()) - 1;
    return static_cast<int>(nodes.size()) - 1;
  }

  void cut() {
    for (size_t i = 0; i < axes.size(); ++i)
      for (size_t j = i + 1; j < axes.size(); ++j) {
        Axis& p = axes[i];
        Axis& q = axes[j];
        P2 d1 = p.b - p.a, d2 = q.b - q.a;
        double den = cross(d1, d2);
        double l1 = std::hypot(d1.x, d1.y), l2 = std::hypot(d2.x, d2.y);
        if (std::fabs(den) <= 1e-12 * l1 * l2) continue;
        double t = cross(q.a - p.a, d2) / den;
        double u = cross(q.a - p.a, d1) / den;
        // Touching counts: the ends may miss by the node tolerance.
        if (t < -kNodeTol / l1 || t > 1 + kNodeTol / l1 || u < -kNodeTol / l2 || u > 1 + kNodeTol / l2) continue;
        int n = node(at(p, std::clamp(t, 0.0, 1.0)));
        p.cuts.push_back({t, n});
        q.cuts.push_back({u, n});
      }
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < axes.size(); ++i) {
      auto& cuts = axes[i].cuts;
      std::sort(cuts.begin(), cuts.end());
      // Three or more axes through one point give the same node more than once.
      cuts.erase(std::unique(cuts.begin(), cuts.end(), [](const auto& x, const auto& y) { return x.second == y.second; }), cuts.end());
      for (size_t k = 1; k < cuts.size(); ++k) {
        int u = cuts[k - 1].second, v = cuts[k].second;
        if (u == v || !seen.insert({std::min(u, v), std::max(u, v)}).second) continue;
        edges.push_back({u, v, static_cast<int>(i)});
      }
    }
  }

  double angle(int from, int to) const {
    double a = std::atan2(nodes[to].y - nodes[from].y, nodes[to].x - nodes[from].x);
    return a < 0 ? a + 2 * M_PI : a;
  }

  // Neighbours of each node after dead ends are cut away repeatedly: a dead end closes no bay.
  std::vector<std::vector<int>> prunedAdjacency() const {
    std::vector<std::vector<int>> adj(nodes.size());
    for (const Edge& e : edges) {
      adj[e.u].push_back(e.v);
      adj[e.v].push_back(e.u);
    }
    std::vector<int> stack;
    for (size_t n = 0; n < adj.size(); ++n)
      if (adj[n].size() == 1) stack.push_back(static_cast<int>(n));
    while (!stack.empty()) {
      int n = stack.back();
      stack.pop_back();
      if (adj[n].size() != 1) continue;
      int m = adj[n][0];
      adj[n].clear();
      adj[m].erase(std::find(adj[m].begin(), adj[m].end(), n));
      if (adj[m].size() == 1) stack.push_back(m);
    }
    return adj;
  }

  static bool alive(const std::vector<std::vector<int>>& adj, const Edge& e) {
    return std::find(adj[e.u].begin(), adj[e.u].end(), e.v) != adj[e.u].end();
  }

  std::map<std::pair<long long, long long>, int> keys_;
};

AcDbDatabase* workingDb() { return acdbHostApplicationServices()->workingDatabase(); }

bool noGrid(const Grid& g) {
  if (!g.axes.empty()) return false;
  acutPrintf(L"\nThe drawing has no axis grid.");
  return true;
}

// Makes the lines; every piece that could be appended is in the answer.
void makeLines(const std::vector<std::pair<P2, P2>>& pieces, AcArray<AcDbObjectId>& lines) {
  AcArray<AcDbObjectId> out;
  for (const auto& [a, b] : pieces) {
    auto* line = new AcDbLine(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0));
    AcDbObjectId id;
    if (CGUtilDb::append(line, id)) out.append(id);
    else delete line;
  }
  lines = out;
}

// The pieces of an axis between neighbouring crossings, in order along it.
std::vector<std::pair<P2, P2>> piecesOf(const Grid& g, int axis) {
  const Axis& ax = g.axes[axis];
  std::vector<std::pair<P2, P2>> out;
  for (size_t k = 1; k < ax.cuts.size(); ++k)
    if (ax.cuts[k - 1].second != ax.cuts[k].second) out.push_back({g.nodes[ax.cuts[k - 1].second], g.nodes[ax.cuts[k].second]});
  if (out.empty()) out.push_back({ax.a, ax.b});
  return out;
}

// The piece of an axis around a parameter: index -1 before the first crossing, n-1 after the
// last (n crossings), else the index of the crossing before it.
int pieceIndex(const Axis& ax, double t) {
  int k = -1;
  for (size_t i = 0; i < ax.cuts.size(); ++i)
    if (ax.cuts[i].first <= t) k = static_cast<int>(i);
  return k;
}

std::pair<P2, P2> piece(const Grid& g, const Axis& ax, int k) {
  const int n = static_cast<int>(ax.cuts.size());
  P2 a = k < 0 ? ax.a : g.nodes[ax.cuts[k].second];
  P2 b = k + 1 >= n ? ax.b : g.nodes[ax.cuts[k + 1].second];
  return {a, b};
}

// The axis lines a choice finds: a pick (with its point), a handle, or a window or crossing.
struct Choice {
  int code = RTNORM;
  std::vector<std::pair<int, P2>> axes;  // axis index and pick point
  bool area = false;
};

Choice choose(const Grid& g, const wchar_t* prompt, bool allowArea) {
  auto& q = script::InputQueue::instance();
  auto& transcript = script::Transcript::instance();
  resbuf* filter = acutBuildList(RTDXF0, L"KXAXISLINE", 0);
  Choice c;
  for (;;) {
    if (prompt) transcript.record("prompt", prompt);
    script::Input in = q.take();
    using script::InputKind;
    if (in.kind == InputKind::Cancel || in.kind == InputKind::Enter) {
      c.code = in.kind == InputKind::Cancel ? RTCAN : RTNONE;
      break;
    }
    if (in.kind == InputKind::Point || in.kind == InputKind::PickPoint) {
      P2 at{in.x, in.y};
      int ax = g.axisOf(aced::pickAt(workingDb(), AcGePoint3d(in.x, in.y, 0), filter));
      if (ax < 0) {
        transcript.record("print", L"\nNothing selected.");
        continue;
      }
      c.axes.push_back({ax, at});
      break;
    }
    if (in.kind == InputKind::PickHandle) {
      AcDbObjectId id;
      int ax = workingDb()->getAcDbObjectId(id, false, AcDbHandle(in.text.c_str())) == Acad::eOk ? g.axisOf(id) : -1;
      if (ax < 0) {
        transcript.record("print", L"\nNothing selected.");
        continue;
      }
      // A handle names the whole line; its pick point is the line's middle.
      const Axis& axis = g.axes[ax];
      c.axes.push_back({ax, {(axis.a.x + axis.b.x) / 2, (axis.a.y + axis.b.y) / 2}});
      break;
    }
    if ((in.kind == InputKind::Window || in.kind == InputKind::Crossing) && allowArea) {
      AcDbObjectIdArray got = aced::selectInBox(workingDb(), AcGePoint3d(in.x, in.y, 0), AcGePoint3d(in.x2, in.y2, 0),
                                                in.kind == InputKind::Crossing, filter);
      for (const AcDbObjectId& id : got) {
        int ax = g.axisOf(id);
        if (ax >= 0) c.axes.push_back({ax, {}});
      }
      c.area = true;
      if (c.axes.empty()) {
        transcript.record("print", L"\nNothing selected.");
        continue;
      }
      break;
    }
    transcript.record("print", allowArea ? L"\nA pick, a window or a crossing is expected." : L"\nA pick on an axis line is expected.");
  }
  acutRelRb(filter);
  return c;
}

}  // namespace

int CAxisExport::GetLine_Around(AcArray<AcDbObjectId>& lines, const wchar_t* prompt) {
  Grid g(workingDb());
  if (noGrid(g)) return RTERROR;
  for (;;) {
    AcGePoint3d p;
    int rc = acedGetPoint(nullptr, prompt, p);
    if (rc != RTNORM) return rc;
    auto face = g.faceAround({p.x, p.y});
    if (face.empty()) {
      acutPrintf(L"\nThe point lies in no bay of the axis grid.");
      continue;
    }
    makeLines(face, lines);
    return RTNORM;
  }
}

int CAxisExport::GetLine_Axis(AcArray<AcDbObjectId>& lines, const wchar_t* prompt, int single) {
  Grid g(workingDb());
  if (noGrid(g)) return RTERROR;
  std::vector<int> chosen;
  for (;;) {
    Choice c = choose(g, prompt, true);
    if (c.code != RTNORM) {
      if (c.code == RTCAN) return RTCAN;
      break;
    }
    size_t before = chosen.size();
    for (const auto& [ax, pt] : c.axes)
      if (std::find(chosen.begin(), chosen.end(), ax) == chosen.end()) chosen.push_back(ax);
    acutPrintf(L"\n%d found", static_cast<int>(c.axes.size()));
    if (single && chosen.size() > before) break;
  }
  if (chosen.empty()) return RTNONE;
  std::vector<std::pair<P2, P2>> pieces;
  for (int ax : chosen)
    for (const auto& pc : piecesOf(g, ax)) pieces.push_back(pc);
  makeLines(pieces, lines);
  return RTNORM;
}

int CAxisExport::GetLine_Select(AcArray<AcDbObjectId>& lines, const wchar_t* prompt, int single) {
  Grid g(workingDb());
  if (noGrid(g)) return RTERROR;
  std::vector<std::pair<int, int>> chosen;  // axis, piece index
  for (;;) {
    Choice c = choose(g, prompt, false);
    if (c.code != RTNORM) {
      if (c.code == RTCAN) return RTCAN;
      break;
    }
    if (c.axes.empty()) continue;
    const auto& [ax, pt] = c.axes[0];
    const Axis& axis = g.axes[ax];
    P2 d = axis.b - axis.a;
    double t = dot(pt - axis.a, d) / dot(d, d);
    std::pair<int, int> key{ax, pieceIndex(axis, t)};
    if (std::find(chosen.begin(), chosen.end(), key) == chosen.end()) chosen.push_back(key);
    if (single) break;
  }
  if (chosen.empty()) return RTNONE;
  std::vector<std::pair<P2, P2>> pieces;
  for (const auto& [ax, k] : chosen) pieces.push_back(piece(g, g.axes[ax], k));
  makeLines(pieces, lines);
  return RTNORM;
}
