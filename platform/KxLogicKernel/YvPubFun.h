// The kernel's object queries: entities by class, by component type or by the operation kind
// that serves them; the component and outline of an entity; whether it is on a shown level; and
// the spatial query of the entities that lie in an area, answered from the drawing's spatial
// index and refined on the outlines, one index query per area whatever the number of candidates.
//
// Conventions: results are appended to out, in the order stated; ids that cannot be opened are
// passed over. "In an area" means that the candidate's outline comes within tol of the area
// (touching counts at tol 0.0); a negative tol asks for an overlap deeper than -tol.
#pragma once
#include <utility>
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcDbExtents;
class AcDbIdMapping;
class AcDbPolyline;
class AcRxClass;
class CGjOp;
template <class K, class V>
class CMapA2BArray;

namespace YvPubFun {

// A finding of a check over entities: the ids concerned and the text shown for them.
struct ErrorInfo {
  AcArray<AcDbObjectId> ids;
  CString text;
};

// The ids that the op registered under kind serves (IsOpEntity), in the order given. 0, out
// untouched, when no op is registered under the kind.
int GetObjsSuitGjOp(int kind, const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out);
// The op of the list that serves the entity, the first in list order; null when none does.
CGjOp* GetGJOpSuitable(const AcDbObjectId& id, const AcArray<CGjOp*>& ops);

// The model-space entities of db served by the ops of the kinds (kinds without an op give
// nothing), or of the classes (isKindOf): by key order, then drawing order; an entity that two
// keys take is listed once, under the first. 0 for a null database.
int GetObjsOfKey(AcDbDatabase* db, int kind, AcArray<AcDbObjectId>& out);
int GetObjsOfKey(AcDbDatabase* db, const AcArray<int>& kinds, AcArray<AcDbObjectId>& out);
// One pass over model space for several lists of kinds: out[g] (replaced, one list per group)
// holds what GetObjsOfKey(db, groups[g], ...) gives; an entity may be in the lists of two groups.
int GetObjsOfKey(AcDbDatabase* db, const std::vector<AcArray<int>>& groups, std::vector<AcArray<AcDbObjectId>>& out);
int GetObjsOfKey(AcDbDatabase* db, AcRxClass* cls, AcArray<AcDbObjectId>& out);
int GetObjsOfKey(AcDbDatabase* db, const AcArray<AcRxClass*>& classes, AcArray<AcDbObjectId>& out);
// The entities (of model space of db, or of the list) whose component's type is one of types,
// in drawing order or in list order. 0 for a null database.
int GetObjsOfComtype(AcDbDatabase* db, const AcArray<int>& types, AcArray<AcDbObjectId>& out);
int GetObjsOfComtype(const AcArray<AcDbObjectId>& ids, const AcArray<int>& types, AcArray<AcDbObjectId>& out);
// The ids of the class (isKindOf), in order.
int GetObjsOfClass(const AcArray<AcDbObjectId>& ids, AcRxClass* cls, AcArray<AcDbObjectId>& out);
// Keeps only the ids of the class.
void RemoveObjsNotClass(AcArray<AcDbObjectId>& ids, AcRxClass* cls);

// The component of any component entity (-1 for one that has none); 0 for other objects.
int GetComIdFromObjId(const AcDbObjectId& id, int& comId);
// The project type of the entity's component; 0 when it has none the project knows.
int GetComTypeFromObjId(const AcDbObjectId& id, int& type);
int GetComName(const AcDbObjectId& id, CString& name);
// The component's elevation mode (0 follows the component, 1 bottom, 2 top) and value (the
// rule's start elevation); 0 when the project has no rule for the component.
int GetBGModeFromComId(int comId, int& mode, double& value);
// Nonzero when the component's section is its own plain rectangle (Width by Length), not an
// outline of a section form (CComponentsContainer::CheckVectorMode).
int IsOwnJm(int comId);

// The section height of the component (its section parameter "Length"); 0 when it has none.
double GetHeight(int comId);

// The closed plan outline of a component entity, as the op that serves it gives it (slot 13),
// else as the entity gives it; 0 when neither gives one.
int GetBound(const AcDbObjectId& id, AcDbPolyline& outline);
// 1 when the entity is on a shown level: its layer is neither off nor frozen, and its component
// type's layer entry, where it has one, is shown (display flags 0x02-0x20). 0 when it cannot be
// opened.
int IsEntOnLevelShowed(const AcDbObjectId& id);

// The candidates in the area (see the conventions), in candidate order.
int GetObjIn(const AcDbPolyline& area, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out, double tol);
int GetObjIn(const AcDbPolyline* area, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out, double tol);
// The candidates in the outline of the object (other than itself).
int GetObjIn(const AcDbObjectId& id, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out, double tol = 0.0);
// For many areas at once: per area, in area order, the candidates in it; an area with no
// candidate in it gets no entry. The candidate set is built once for all areas.
int GetObjInAll(const std::vector<std::pair<AcDbObjectId, const AcDbPolyline*>>& areas, const AcArray<AcDbObjectId>& candidates,
                std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>>& out, double tol);

// The same over the key/value arrays of the callers: areas keyed by their object, hits as a
// shared id array per object. A null area is passed over.
template <class P, class S>
int GetObjIn(const CMapA2BArray<AcDbObjectId, P*>& areas, const AcArray<AcDbObjectId>& candidates, CMapA2BArray<AcDbObjectId, S>& out,
             double tol = 0.0) {
  std::vector<std::pair<AcDbObjectId, const AcDbPolyline*>> list;
  for (int i = 0; i < static_cast<int>(areas.m_Array.GetSize()); ++i)
    if (const P* pl = areas.GetValueAt(i)) list.emplace_back(areas.GetKeyAt(i), pl);
  std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> hits;
  int r = GetObjInAll(list, candidates, hits, tol);
  for (auto& h : hits) out.Add(h.first, S(new AcArray<AcDbObjectId>(h.second)));
  return r;
}

// The actual plan outline of a support (column or wall): its outline as GetBound gives it.
int GetActualBound(const AcDbObjectId& id, AcDbPolyline& outline);

// The model-space entities of db whose plan box meets the box (touching counts), in drawing
// order: a coarse pre-filter from the spatial index that misses none. 0, out untouched, for a
// null database or an empty box.
int GetObjInPerhaps(AcDbDatabase* db, const AcDbExtents& box, AcArray<AcDbObjectId>& out);
// The candidates that may lie in the band: those whose plan box meets the band's box (touching
// counts), in candidate order. Coarse: it never leaves out a candidate that lies in the band.
int GetObjInPerhaps(const AcDbPolyline& band, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out);
// The same over every model-space entity of db, from its spatial index, in handle order: one
// index query, so the cost follows the entities near the band, not the size of the drawing.
int GetObjInPerhaps(AcDbDatabase* db, const AcDbPolyline& band, AcArray<AcDbObjectId>& out);
// For each id, in order, the ids of the list that lie in its outline (see the conventions; the
// id itself among them, as its outline holds it), as a shared id array per id. An id without an
// outline gets no entry. One index query for the whole list.
int GetObjInEach(const AcArray<AcDbObjectId>& ids, std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>>& out, double tol);
template <class S>
int GetObjIn(const AcArray<AcDbObjectId>& ids, CMapA2BArray<AcDbObjectId, S>& out, double tol) {
  std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> hits;
  int r = GetObjInEach(ids, hits, tol);
  for (auto& h : hits) out.Add(h.first, S(new AcArray<AcDbObjectId>(h.second)));
  return r;
}

// For each id, in order, the candidates that lie in its outline (see the conventions), as a
// shared id array per id; an id without an outline, or with no candidate in it, gets no entry.
// The candidate set is built once for the whole list.
int GetObjInEach(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& candidates,
                 std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>>& out, double tol);
template <class S>
int GetObjIn(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& candidates, CMapA2BArray<AcDbObjectId, S>& out,
             double tol) {
  std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> hits;
  int r = GetObjInEach(ids, candidates, hits, tol);
  for (auto& h : hits) out.Add(h.first, S(new AcArray<AcDbObjectId>(h.second)));
  return r;
}

// The objects an entity rests on, appended: an opening's host walls in the order it holds them
// (also when the same wall is named twice), else what the op that serves the entity gives. 1
// when the entity opens, 0 otherwise.
int GetAttachObjs(const AcDbObjectId& id, AcArray<AcDbObjectId>& out);

// The pairs of a clone's id map whose clone is of one of the classes (isKindOf): sources and
// clones appended in step, in the map's order. Pairs not cloned are passed over.
int GetIdsCreateInCloneMap(const AcDbIdMapping& map, const AcArray<AcRxClass*>& classes, AcArray<AcDbObjectId>& sources,
                           AcArray<AcDbObjectId>& clones);
// The elevation prompt of the kernel: the prompt text followed by the incoming value as the
// default ("<3000>"), asked with acedGetReal. 5100 (RTNORM) with elev the value typed, or kept
// as it came in on Enter; any other answer (Esc -5002, ...) is returned with elev untouched.
// comType, pt and which (0 first point, 1 second) say what is asked; this stand-in shows no
// marker at the point.
int AskBG_In(int comType, const AcGePoint3d& pt, int which, double& elev, const wchar_t* prompt);
// The fold-point elevation prompt: asked and answered as AskBG_In.
int AskBG(int comType, const AcGePoint3d& pt, int which, double& elev, const wchar_t* prompt);

// The objects that may cross each entity: the model-space entities whose plan box meets the
// entity's (touching counts), itself left out, in handle order; one entry per listed entity that
// opens and has a box, in list order, also when it has no candidate.
int GetIntersectObjsPerhapsAll(const AcArray<AcDbObjectId>& ids, std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>>& out);
template <class S>
int GetIntersectObjsPerhaps(const AcArray<AcDbObjectId>& ids, CMapA2BArray<AcDbObjectId, S>& out) {
  std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> hits;
  int r = GetIntersectObjsPerhapsAll(ids, hits);
  for (auto& h : hits) out.Add(h.first, S(new AcArray<AcDbObjectId>(h.second)));
  return r;
}

}  // namespace YvPubFun
