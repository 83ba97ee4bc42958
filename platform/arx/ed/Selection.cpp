// Picks, selection sets and filters over the spatial index of the working database.
#include "arx/ed/Selection.h"

#include "arx/db/LayerTable.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <unordered_set>
#include <vector>

#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/ed/Editor.h"
#include "arx/ed/EditorInput.h"
#include "script/InputQueue.h"
#include "script/Text.h"
#include "script/Transcript.h"

// ---- entity names ----------------------------------------------------------------------------

Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id) {
  // The name takes two slots: the id's pointer value in the first and its handle in the second.
  // acdbGetObjectId needs both to tell a live name from a stale one.
  if (!name) return Acad::eInvalidInput;
  if (id.isNull()) {
    // The name is cleared before the error is returned, so a caller that ignores the status holds
    // a nil name and not the entity it named before.
    ads_name_clear(name);
    return Acad::eNullObjectId;
  }
  name[0] = static_cast<Adesk::Int64>(id.asOldId());
  name[1] = static_cast<Adesk::Int64>(id.handle().value());
  return Acad::eOk;
}

// Turns a name back into an id. The id is reset first, so it is null after each failing return.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
  id = AcDbObjectId();
  if (!name || name[0] == 0) return Acad::eNullObjectId;
  // Set names use the same two slots, with the tag in the second and a set number in the first.
  // Without this test that number would be read as a pointer below.
  if (name[1] == kAdsSelectionSetTag) return Acad::eInvalidInput;
  auto* stub = reinterpret_cast<AcDbStub*>(static_cast<Adesk::IntPtr>(name[0]));
  if (name[1] == 0) {
    // Names inside result buffers carry only the id.
    id = AcDbObjectId(stub);
    return Acad::eOk;
  }
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId found;
  // The handle is looked up in the working database without creating an entry, and the id found
  // must carry the very pointer stored in the name. The pointer is only compared here, so a name
  // whose handle now leads elsewhere or nowhere gives eUnknownHandle.
  if (!db || db->getAcDbObjectId(found, false, AcDbHandle(static_cast<Adesk::UInt64>(name[1]))) != Acad::eOk ||
      found.stub() != stub)
    return Acad::eUnknownHandle;
  id = found;
  return Acad::eOk;
}

// ---- filters ---------------------------------------------------------------------------------

namespace {

std::wstring upper(std::wstring_view s) {
  std::wstring out(s);
  for (auto& c : out) c = static_cast<wchar_t>(std::towupper(c));
  return out;
}

// One alternative of a wildcard pattern against upper-cased text.
bool wildMatch(const wchar_t* p, const wchar_t* t) {
  // Pattern and text advance together, one character a round. A case that breaks out of the switch
  // has matched exactly one character, and the end of the text fails each case except "*" and the
  // end of the pattern.
  for (;; ++p, ++t) {
    switch (*p) {
      case L'\0': return *t == L'\0';
      case L'*':
        // The star tries the rest of the pattern at each remaining position, the end included, so
        // it may stand for nothing. With "W*L" against "WALL" the rest "L" fails at "ALL" and at
        // "LL", then matches at the last "L".
        for (const wchar_t* s = t;; ++s) {
          if (wildMatch(p + 1, s)) return true;
          if (*s == L'\0') return false;
        }
      case L'?':
        if (*t == L'\0') return false;
        break;
      case L'#':
        if (!std::iswdigit(*t)) return false;
        break;
      case L'@':
        if (!std::iswalpha(*t)) return false;
        break;
      case L'`':
        // The character after the backquote is compared literally, so "`*" matches only a star. A
        // backquote that ends the pattern matches nothing.
        ++p;
        if (*p == L'\0' || *p != *t) return false;
        break;
      default:
        if (*p != *t) return false;
    }
  }
}

// A pattern with "," between alternatives, each with an optional leading "~" (not), against a
// set of names: a plain alternative holds when some name matches it, a "~" one when none does
// (so "~LINE" refuses a line also through its class's parents).
bool patternMatch(std::wstring_view pattern, const std::vector<std::wstring>& names) {
  std::vector<std::wstring> upperNames;
  for (const auto& n : names) upperNames.push_back(upper(n));
  auto test = [&](const std::wstring& a) {
    // Only a "~" in first place negates; further on it is compared as an ordinary character.
    const bool negated = !a.empty() && a[0] == L'~';
    const wchar_t* p = a.c_str() + (negated ? 1 : 0);
    bool any = false;
    for (const auto& n : upperNames) any = any || wildMatch(p, n.c_str());
    return negated ? !any : any;
  };
  const std::wstring p = upper(pattern);
  std::wstring alt;
  for (size_t i = 0; i <= p.size(); ++i) {
    // The loop runs one step past the end so that the last alternative is tested too, and an empty
    // pattern is tested as one empty alternative. A comma after a backquote does not split: "A`,B"
    // stays whole, and wildMatch then matches it with the text "A,B".
    if (i == p.size() || (p[i] == L',' && (i == 0 || p[i - 1] != L'`'))) {
      if (test(alt)) return true;
      alt.clear();
    } else {
      alt += p[i];
    }
  }
  return false;
}

// One node of the parsed filter tree. A leaf points at an item of the caller's resbuf chain and
// does not own it, so the chain must outlive the tree. The other kinds use only kids.
struct FilterNode {
  enum Kind { Leaf, And, Or, Xor, Not } kind = And;
  const resbuf* item = nullptr;
  std::vector<FilterNode> kids;
};

// Parses items up to the closing tag (null at the top level); rb moves past what was read.
bool parseNodes(const resbuf*& rb, const wchar_t* close, std::vector<FilterNode>& out, std::wstring& error) {
  // The chain ends at a null link or at an RTNONE item. If that happens inside a bracket, the test
  // after the loop reports the closing tag as missing.
  while (rb && rb->restype != RTNONE) {
    if (rb->restype == -4) {
      if (!rb->resval.rstring) {
        error = L"a -4 item without text";
        return false;
      }
      const std::wstring tag = upper(rb->resval.rstring);
      // Only the tag that closes the current bracket is accepted. At the top level, or for "<AND"
      // followed by "OR>", a closing tag drops through to the unexpected-item error.
      if (close && tag == close) {
        rb = rb->rbnext;
        return true;
      }
      FilterNode n;
      const wchar_t* inner = nullptr;
      if (tag == L"<AND") { n.kind = FilterNode::And; inner = L"AND>"; }
      else if (tag == L"<OR") { n.kind = FilterNode::Or; inner = L"OR>"; }
      else if (tag == L"<XOR") { n.kind = FilterNode::Xor; inner = L"XOR>"; }
      else if (tag == L"<NOT") { n.kind = FilterNode::Not; inner = L"NOT>"; }
      else {
        error = L"the unexpected -4 item \"" + tag + L"\"";
        return false;
      }
      // The opening tag is stepped over before the recursion. The inner call moves the same rb
      // past its closing tag, so this loop goes on with the item after the bracket.
      rb = rb->rbnext;
      if (!parseNodes(rb, inner, n.kids, error)) return false;
      // nodeMatches reads kids[0] of a Not and kids[0] and kids[1] of an Xor without looking at
      // the size, so these two counts must be settled here.
      if (n.kind == FilterNode::Not && n.kids.size() != 1) {
        error = L"<NOT takes exactly one item";
        return false;
      }
      if (n.kind == FilterNode::Xor && n.kids.size() != 2) {
        error = L"<XOR takes exactly two items";
        return false;
      }
      out.push_back(std::move(n));
      continue;
    }
    const short code = rb->restype;
    if (code == 0 || code == RTDXF0 || code == 8) {
      // leafMatches hands this text straight to patternMatch, so a null string has to be refused
      // during parsing.
      if (!rb->resval.rstring) {
        error = L"a name item without text";
        return false;
      }
    } else if (code != 62) {
      error = L"the unsupported item code " + std::to_wstring(code);
      return false;
    }
    FilterNode leaf;
    leaf.kind = FilterNode::Leaf;
    leaf.item = rb;
    out.push_back(std::move(leaf));
    rb = rb->rbnext;
  }
  if (close) {
    error = std::wstring(L"a missing \"") + close + L"\"";
    return false;
  }
  return true;
}

// The top level is an implicit And. A null filter leaves it without kids, and such a node matches
// every entity.
bool parseFilter(const resbuf* filter, FilterNode& root, std::wstring& error) {
  root = FilterNode();
  root.kind = FilterNode::And;
  const resbuf* rb = filter;
  return parseNodes(rb, nullptr, root.kids, error);
}

bool leafMatches(const AcDbEntity* e, const resbuf* item) {
  switch (item->restype) {
    case 0:
    case RTDXF0: {
      std::vector<std::wstring> names;
      // The DXF names of the entity's class and all its ancestors are gathered, so a pattern that
      // names a base class also selects entities of the classes derived from it.
      for (const AcRxClass* c = e->isA(); c; c = c->myParent()) names.push_back(c->dxfName());
      return patternMatch(item->resval.rstring, names);
    }
    case 8: return patternMatch(item->resval.rstring, {e->layer()});
    case 62: return e->colorIndex() == item->resval.rint;
  }
  return false;
}

// Evaluates the tree and stops at the first kid that decides the result. An empty And holds, while
// an empty Or holds for nothing.
bool nodeMatches(const AcDbEntity* e, const FilterNode& n) {
  switch (n.kind) {
    case FilterNode::Leaf: return leafMatches(e, n.item);
    case FilterNode::And:
      for (const auto& k : n.kids)
        if (!nodeMatches(e, k)) return false;
      return true;
    case FilterNode::Or:
      for (const auto& k : n.kids)
        if (nodeMatches(e, k)) return true;
      return false;
    case FilterNode::Xor: return nodeMatches(e, n.kids[0]) != nodeMatches(e, n.kids[1]);
    case FilterNode::Not: return !nodeMatches(e, n.kids[0]);
  }
  return false;
}

// A filter parsed once per selection.
class Filter {
 public:
  // Parsing runs in the constructor body because it writes to root_ and error_, which must already
  // be constructed. The nodes keep pointers into rb, so the Filter must not be used after that
  // chain is released.
  explicit Filter(const resbuf* rb) { valid_ = parseFilter(rb, root_, error_); }
  bool valid() const { return valid_; }
  const std::wstring& error() const { return error_; }
  // The test of valid_ comes first because a failed parse can leave a partial tree, which would
  // match more than was asked for.
  bool matches(const AcDbEntity* e) const { return valid_ && nodeMatches(e, root_); }

 private:
  FilterNode root_;
  bool valid_ = false;
  std::wstring error_;
};

// Opens a selectable entity for read: in model space, visible, not erased.
// Entities on a layer that is off or frozen are not shown, so a user cannot pick them.
bool onHiddenLayer(const AcDbEntity* e) {
  AcDbLayerTableRecord* layer = nullptr;
  // A layer that cannot be opened counts as shown, so its entities stay selectable.
  if (acdbOpenObject(layer, e->layerId(), AcDb::kForRead) != Acad::eOk) return false;
  bool hidden = layer->isOff() || layer->isFrozen();
  layer->close();
  return hidden;
}

// Returns the entity open for read, or null with nothing left open. The caller must close what it
// gets, on each path.
AcDbEntity* openSelectable(AcDbDatabase* db, AcDbObjectId id) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  if (e->ownerId() != db->modelSpaceId() || e->visibility() != AcDb::kVisible || onHiddenLayer(e)) {
    e->close();
    return nullptr;
  }
  return e;
}

// Orders the corners so that the user may give them in any order, and flattens the box to z 0.
// Corners (10,2) and (4,8) give a box from (4,2) to (10,8).
AcDbExtents planBox(const AcGePoint3d& a, const AcGePoint3d& b) {
  return AcDbExtents(AcGePoint3d(std::min(a.x, b.x), std::min(a.y, b.y), 0),
                     AcGePoint3d(std::max(a.x, b.x), std::max(a.y, b.y), 0));
}

// Sorts by the order of the ids, in which a greater id counts as created later; pickWith settles
// its ties on the same order.
void sortByCreation(AcDbObjectIdArray& ids) {
  std::vector<AcDbObjectId> v(ids.begin(), ids.end());
  std::sort(v.begin(), v.end());
  ids = AcDbObjectIdArray();
  for (const auto& id : v) ids.append(id);
}

AcDbObjectId pickWith(AcDbDatabase* db, const AcGePoint3d& pt, const Filter& filter, double aperture,
                      const aced::PickAccept* accept = nullptr) {
  if (!db || !filter.valid()) return AcDbObjectId();
  // The index query only narrows the candidates to a square around the point. The hitTest below
  // decides whether the geometry itself lies within the aperture.
  const AcDbExtents box(AcGePoint3d(pt.x - aperture, pt.y - aperture, 0), AcGePoint3d(pt.x + aperture, pt.y + aperture, 0));
  AcDbObjectId best;
  double bestDist = 0;
  for (const AcDbObjectId& id : db->queryBox(box)) {
    AcDbEntity* e = openSelectable(db, id);
    if (!e) continue;
    // The accept test comes last, so it is asked only about entities that were really hit, and it
    // runs while the entity is open for read.
    if (filter.matches(e) && e->hitTest(pt, aperture) && (!accept || (*accept)(id))) {
      // The distance to the geometry by bisection on the aperture, to a thousandth of it.
      double lo = 0, hi = aperture;
      // A hit with aperture zero means the point lies on the geometry. Setting hi to 0 then skips
      // the bisection.
      if (e->hitTest(pt, 0)) hi = 0;
      // The distance stays between lo, which misses, and hi, which hits. Ten halvings reach the
      // limit: with an aperture of 10 the gap ends at 10/1024, about 0.0098, which is below 0.01.
      for (int i = 0; i < 10 && hi - lo > aperture * 1e-3; ++i) {
        double mid = (lo + hi) / 2;
        if (e->hitTest(pt, mid)) hi = mid;
        else lo = mid;
      }
      const double tie = aperture * 1e-3;
      // Distances closer than the bisection can tell apart count as equal. With an aperture of 10,
      // distances of 3.000 and 3.005 tie and the greater id wins, whereas 3.000 beats 3.020
      // whatever the ids are.
      if (best.isNull() || hi < bestDist - tie || (std::abs(hi - bestDist) <= tie && best < id)) {
        best = id;
        bestDist = hi;
      }
    }
    e->close();
  }
  return best;
}

AcDbObjectIdArray boxWith(AcDbDatabase* db, const AcGePoint3d& c1, const AcGePoint3d& c2, bool crossing, const Filter& filter) {
  AcDbObjectIdArray out;
  if (!db || !filter.valid()) return out;
  const AcDbExtents box = planBox(c1, c2);
  for (const AcDbObjectId& id : db->queryBox(box)) {
    AcDbEntity* e = openSelectable(db, id);
    if (!e) continue;
    if (filter.matches(e)) {
      AcDbExtents ext;
      bool inside = e->getGeomExtents(ext) == Acad::eOk && box.containsInPlan(ext);
      // An entity without extents is never inside, but a crossing can still take it through
      // crossesBox. A line from (5,5) to (15,5) against a box from (0,0) to (10,10) is left out by
      // a window and may be taken by a crossing.
      if (inside || (crossing && e->crossesBox(box))) out.append(id);
    }
    e->close();
  }
  sortByCreation(out);
  return out;
}

AcDbObjectIdArray allWith(AcDbDatabase* db, const Filter& filter) {
  AcDbObjectIdArray out;
  if (!db || !filter.valid()) return out;
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return out;
  // The ids are copied and the block record is closed before any entity is opened. The result
  // keeps the order of this list and is not sorted.
  const std::vector<AcDbObjectId> ids = ms->entityIds();
  ms->close();
  for (const AcDbObjectId& id : ids) {
    if (!id.isValid()) continue;
    AcDbEntity* e = openSelectable(db, id);
    if (!e) continue;
    if (filter.matches(e)) out.append(id);
    e->close();
  }
  return out;
}

// Applies the same visibility and filter tests as a pick by point. An unknown handle, a hidden
// entity and one that the filter refuses all give a null id.
AcDbObjectId byHandle(AcDbDatabase* db, const std::wstring& hex, const Filter& filter) {
  AcDbObjectId id;
  if (!db || db->getAcDbObjectId(id, false, AcDbHandle(hex.c_str())) != Acad::eOk) return AcDbObjectId();
  AcDbEntity* e = openSelectable(db, id);
  if (!e) return AcDbObjectId();
  bool ok = filter.matches(e);
  e->close();
  return ok ? id : AcDbObjectId();
}

// Gives a pick by handle a point to report. A box from (0,0,0) to (10,4,2) gives (5,2,1); an
// entity that cannot be opened or has no extents leaves the default point.
AcGePoint3d boxCentre(AcDbObjectId id) {
  AcDbEntity* e = nullptr;
  AcGePoint3d c;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return c;
  AcDbExtents ext;
  if (e->getGeomExtents(ext) == Acad::eOk) {
    const AcGePoint3d& a = ext.minPoint();
    const AcGePoint3d& b = ext.maxPoint();
    c = AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
  }
  e->close();
  return c;
}

// ---- selection sets --------------------------------------------------------------------------

struct SelSet {
  std::vector<AcDbObjectId> ids;
  std::unordered_set<AcDbObjectId> members;
  void add(AcDbObjectId id) {
    if (members.insert(id).second) ids.push_back(id);
  }
};

// Live sets by number. A map keeps its elements in place, so a pointer from findSet stays good
// while other sets are made or freed, until its own set is erased.
std::map<Adesk::Int64, SelSet> g_sets;
// Numbers start at 1 and are not reused, so the name of a freed set finds nothing instead of a
// newer set.
Adesk::Int64 g_nextSet = 1;
// The ids of the last successful selection, kept as a copy. Mode "P" therefore still works after
// the set itself has been freed.
std::vector<AcDbObjectId> g_previous;

SelSet* findSet(const ads_name ss) {
  if (!ss || ss[1] != kAdsSelectionSetTag) return nullptr;
  auto it = g_sets.find(ss[0]);
  return it == g_sets.end() ? nullptr : &it->second;
}

Adesk::Int64 makeSet(SelSet set) {
  Adesk::Int64 n = g_nextSet++;
  g_sets.emplace(n, std::move(set));
  return n;
}

void nameSet(Adesk::Int64 n, ads_name ss) {
  ss[0] = n;
  ss[1] = kAdsSelectionSetTag;
}

AcDbDatabase* workingDb() { return acdbHostApplicationServices()->workingDatabase(); }

void printFound(size_t n) { script::Transcript::instance().record("print", L"\n" + std::to_wstring(n) + L" found"); }

// Reads inputs until Enter, a cancel or, with single, the first input that adds something. It
// fills out but leaves g_previous and the table of sets to its callers.
int interactive(const wchar_t* prompt, SelSet& out, const Filter& filter, bool single,
                const aced::PickAccept* accept = nullptr) {
  // Keywords armed for this prompt are taken and dropped, since a selection offers none; left in
  // place they would apply to a later prompt.
  aced::takeArmed();
  AcDbDatabase* db = workingDb();
  auto& q = script::InputQueue::instance();
  const wchar_t* p = prompt ? prompt : L"\nSelect objects: ";
  for (;;) {
    aced::recordPrompt(p, AcEdKeywordList());
    script::Input in = q.take();
    using script::InputKind;
    AcDbObjectIdArray got;
    switch (in.kind) {
      case InputKind::Cancel: return RTCAN;
      case InputKind::Enter: return out.ids.empty() ? RTERROR : RTNORM;
      case InputKind::Point:
      case InputKind::RelativePoint:
      case InputKind::PickPoint: {
        AcDbObjectId id = pickWith(db, aced::takePoint(in), filter, kPickAperture, accept);
        if (!id.isNull()) got.append(id);
        break;
      }
      // byHandle knows nothing of accept, so the test is made here, after the entity has been
      // closed again.
      case InputKind::PickHandle: {
        AcDbObjectId id = byHandle(db, in.text, filter);
        if (!id.isNull() && (!accept || (*accept)(id))) got.append(id);
        break;
      }
      case InputKind::Window:
      case InputKind::Crossing:
        got = boxWith(db, AcGePoint3d(in.x, in.y, 0), AcGePoint3d(in.x2, in.y2, 0), in.kind == InputKind::Crossing, filter);
        if (accept)
          for (int i = got.length() - 1; i >= 0; --i)
            if (!(*accept)(got[i])) got.removeAt(i);
        break;
      default:
        aced::refuse(L"\nA pick, a window or a crossing is expected.");
        continue;
    }
    size_t before = out.ids.size();
    for (const auto& id : got) out.add(id);
    // The count is what this input found, including entities already in the set. Picking the same
    // line twice prints "1 found" twice, and the set still holds it once.
    printFound(got.length());
    if (single && out.ids.size() > before) return RTNORM;
  }
}

// An interactive selection into ids; the selection becomes the previous one.
int interactiveIds(const wchar_t* prompt, AcDbObjectIdArray& ids, const Filter& f, bool single, const aced::PickAccept* accept) {
  SelSet set;
  int rc = interactive(prompt, set, f, single, accept);
  if (rc != RTNORM) return rc;
  // Reached only on success, so a cancelled or empty selection leaves both the previous selection
  // and the caller's ids as they were.
  g_previous = set.ids;
  ids = AcDbObjectIdArray();
  for (const auto& id : set.ids) ids.append(id);
  return RTNORM;
}

bool reportBadFilter(const Filter& f) {
  if (f.valid()) return false;
  script::Transcript::instance().record("print", L"\nInvalid selection filter: " + f.error() + L".");
  return true;
}

}  // namespace

// ---- the interface ---------------------------------------------------------------------------

int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickPoint) {
  // Taken once before the loop, so the same keywords are offered again each time an input is
  // refused.
  aced::Armed armed = aced::takeArmed();
  AcDbDatabase* db = workingDb();
  auto& q = script::InputQueue::instance();
  const Filter none(nullptr);
  for (;;) {
    aced::recordPrompt(prompt ? prompt : L"\nSelect object: ", armed.keywords);
    script::Input in = q.take();
    using script::InputKind;
    AcDbObjectId id;
    AcGePoint3d at;
    switch (in.kind) {
      case InputKind::Cancel: return RTCAN;
      case InputKind::Enter: return RTNONE;
      case InputKind::Point:
      case InputKind::RelativePoint:
      case InputKind::PickPoint:
        at = aced::takePoint(in);
        id = pickWith(db, at, none, kPickAperture);
        break;
      case InputKind::PickHandle:
        id = byHandle(db, in.text, none);
        if (!id.isNull()) at = boxCentre(id);
        break;
      case InputKind::Word:
      case InputKind::Number: {
        // Numbers are tried as keywords too, since a keyword may consist of digits. A match stores
        // the keyword as it was armed; with RSG_OTHER any other text is stored as typed.
        int k = armed.keywords.match(in.text);
        if (k >= 0 || (armed.flags & RSG_OTHER)) {
          aced::setLastKeyword(k >= 0 ? armed.keywords.keyword(static_cast<size_t>(k)) : in.text);
          return RTKWORD;
        }
        aced::refuse(L"\nA pick or an option keyword is expected.");
        continue;
      }
      default:
        aced::refuse(L"\nA pick or an option keyword is expected.");
        continue;
    }
    // A miss ends the call here, whereas the interactive set selection prints "0 found" and asks
    // again.
    if (id.isNull()) {
      script::Transcript::instance().record("print", L"\nNothing selected.");
      return RTERROR;
    }
    if (entity) acdbGetAdsName(entity, id);
    if (pickPoint) {
      pickPoint[X] = at.x;
      pickPoint[Y] = at.y;
      pickPoint[Z] = at.z;
    }
    return RTNORM;
  }
}

int acedSSGet(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss) {
  const Filter f(filter);
  // The filter is checked before any input is read, so a bad one uses up no scripted pick. The
  // armed keywords are still consumed, to keep them from the next prompt.
  if (reportBadFilter(f)) {
    aced::takeArmed();
    return RTERROR;
  }
  std::wstring m = mode ? upper(mode) : std::wstring();
  if (!m.empty() && m[0] == L'_') m.erase(0, 1);
  AcDbDatabase* db = workingDb();
  SelSet set;
  int rc = RTNORM;
  auto fromIds = [&](const AcDbObjectIdArray& ids) {
    for (const auto& id : ids) set.add(id);
  };
  if (m.empty() || m[0] == L':') {
    bool single = false;
    const wchar_t* prompt = nullptr;
    size_t i = 0;
    // Options come in pairs of characters and may be combined: ":$:S" sets the prompt and then
    // single. ":E" and ":N" are accepted without effect, and anything else ends the call.
    while (i < m.size()) {
      if (m.compare(i, 2, L":S") == 0) single = true;
      else if (m.compare(i, 2, L":$") == 0) {
        auto prompts = static_cast<const ACHAR* const*>(pt1);
        if (prompts) prompt = prompts[0];
      } else if (m.compare(i, 2, L":E") != 0 && m.compare(i, 2, L":N") != 0) {
        script::Transcript::instance().record("print", L"\nUnsupported selection mode " + m + L".");
        return RTERROR;
      }
      i += 2;
    }
    rc = interactive(prompt, set, f, single);
  } else {
    aced::takeArmed();
    // "W" or "C" without both points fails this test and ends at the unsupported-mode message
    // below.
    if ((m == L"W" || m == L"C") && pt1 && pt2) {
      fromIds(boxWith(db, asPnt3d(static_cast<const double*>(pt1)), asPnt3d(static_cast<const double*>(pt2)), m == L"C", f));
    } else if (m == L"X") {
      fromIds(aced::selectAll(db, filter));
    } else if (m == L"L") {
      // Everything is gathered without the filter, so the last entity is settled first and then
      // tested. If it does not pass, the result is empty and no earlier entity takes its place.
      AcDbObjectIdArray all = aced::selectAll(db, nullptr);
      // The last entity of the drawing, provided that it passes the filter.
      if (!all.isEmpty()) {
        AcDbEntity* e = openSelectable(db, all.last());
        if (e) {
          if (f.matches(e)) set.add(all.last());
          e->close();
        }
      }
    } else if (m == L"P") {
      // The remembered ids may have been erased or hidden since, so each is opened and tested
      // again before it joins the new set.
      for (const auto& id : g_previous) {
        AcDbEntity* e = id.isValid() && db ? openSelectable(db, id) : nullptr;
        if (!e) continue;
        if (f.matches(e)) set.add(id);
        e->close();
      }
    } else {
      script::Transcript::instance().record("print", L"\nUnsupported selection mode " + m + L".");
      return RTERROR;
    }
  }
  if (rc != RTNORM) return rc;
  // An empty result returns before g_previous is written, so a failed selection does not wipe out
  // the previous one.
  if (set.ids.empty()) return RTERROR;
  // The ids must be copied before the set is moved into the table on the next step. With a null ss
  // no set is made, but the selection still becomes the previous one.
  g_previous = set.ids;
  if (ss) nameSet(makeSet(std::move(set)), ss);
  return RTNORM;
}

int acedSSLength(const ads_name ss, long* length) {
  SelSet* s = findSet(ss);
  if (!s || !length) return RTERROR;
  *length = static_cast<long>(s->ids.size());
  return RTNORM;
}

int acedSSLength(const ads_name ss, int* length) {
  long n = 0;
  int rc = acedSSLength(ss, &n);
  if (rc == RTNORM && length) *length = static_cast<int>(n);
  return rc;
}

int acedSSName(const ads_name ss, long index, ads_name entity) {
  SelSet* s = findSet(ss);
  if (!s || !entity || index < 0 || static_cast<size_t>(index) >= s->ids.size()) return RTERROR;
  acdbGetAdsName(entity, s->ids[static_cast<size_t>(index)]);
  return RTNORM;
}

int acedSSFree(const ads_name ss) {
  if (!ss || ss[1] != kAdsSelectionSetTag) return RTERROR;
  return g_sets.erase(ss[0]) ? RTNORM : RTERROR;
}

int acedSSAdd(const ads_name entity, const ads_name ss, ads_name result) {
  if (!result) return RTERROR;
  AcDbObjectId id;
  const bool haveEntity = entity && !ads_name_nil(entity);
  // The entity name is resolved before any set is made or changed, so a bad name leaves no new set
  // behind.
  if (haveEntity && acdbGetObjectId(id, entity) != Acad::eOk) return RTERROR;
  if (!ss || ads_name_nil(ss)) {
    SelSet s;
    if (haveEntity) s.add(id);
    nameSet(makeSet(std::move(s)), result);
    return RTNORM;
  }
  SelSet* s = findSet(ss);
  if (!s) return RTERROR;
  if (haveEntity) s->add(id);
  ads_name_set(ss, result);
  return RTNORM;
}

int acedSSDel(const ads_name entity, const ads_name ss) {
  SelSet* s = findSet(ss);
  AcDbObjectId id;
  // Erasing from members also tells whether the entity was in the set. Only then is the vector
  // searched, which is sure to find the id because both containers hold the same ones.
  if (!s || !entity || acdbGetObjectId(id, entity) != Acad::eOk || !s->members.erase(id)) return RTERROR;
  s->ids.erase(std::find(s->ids.begin(), s->ids.end(), id));
  return RTNORM;
}

int acedSSMemb(const ads_name entity, const ads_name ss) {
  SelSet* s = findSet(ss);
  AcDbObjectId id;
  if (!s || !entity || acdbGetObjectId(id, entity) != Acad::eOk) return RTERROR;
  return s->members.count(id) ? RTNORM : RTERROR;
}

namespace aced {

AcDbObjectId pickAt(AcDbDatabase* db, const AcGePoint3d& point, const resbuf* filter, double aperture) {
  // The temporary Filter lives until the call returns. An invalid filter gives a null id without a
  // message; checkFilter tells the reason.
  return pickWith(db, point, Filter(filter), aperture);
}


AcDbObjectIdArray selectInBox(AcDbDatabase* db, const AcGePoint3d& corner1, const AcGePoint3d& corner2, bool crossing,
                              const resbuf* filter) {
  return boxWith(db, corner1, corner2, crossing, Filter(filter));
}

AcDbObjectIdArray selectAll(AcDbDatabase* db, const resbuf* filter) { return allWith(db, Filter(filter)); }

// The error text belongs to the temporary Filter and is copied into the return value before that
// is destroyed.
std::wstring checkFilter(const resbuf* filter) { return Filter(filter).error(); }

bool matchesFilter(const AcDbEntity* entity, const resbuf* filter) { return entity && Filter(filter).matches(entity); }

int getSelection(const ACHAR* prompt, AcDbObjectIdArray& ids, const resbuf* filter, bool single) {
  const Filter f(filter);
  if (reportBadFilter(f)) {
    aced::takeArmed();
    return RTERROR;
  }
  return interactiveIds(prompt, ids, f, single, nullptr);
}

int getSelection(const ACHAR* prompt, AcDbObjectIdArray& ids, const PickAccept& accept, bool single) {
  // The filter without items passes everything, so accept alone decides. Its address is used only
  // during this call.
  return interactiveIds(prompt, ids, Filter(nullptr), single, &accept);
}

int selectionSetIds(const ads_name ss, AcDbObjectIdArray& ids) {
  SelSet* s = findSet(ss);
  if (!s) return RTERROR;
  ids = AcDbObjectIdArray();
  for (const auto& id : s->ids) ids.append(id);
  return RTNORM;
}

// Duplicates are dropped and the order of first appearance is kept. Unlike acedSSGet, it makes a
// set even from no ids and leaves the previous selection alone; the caller ends the set with
// acedSSFree.
int newSelectionSet(const AcDbObjectIdArray& ids, ads_name ss) {
  if (!ss) return RTERROR;
  SelSet s;
  for (const auto& id : ids) s.add(id);
  nameSet(makeSet(std::move(s)), ss);
  return RTNORM;
}

size_t liveSelectionSets() { return g_sets.size(); }

}  // namespace aced
