// Selection of entities from the scripted input: single picks (acedEntSel), selection sets
// (acedSSGet and the set functions) and class filters, answered from the spatial index of the
// working database, never by a scan of the drawing.
//
// Picks: `pick x,y` (or a plain point) takes, among the entities whose boxes meet the square of
// half-size kPickAperture around the point, the one whose geometry lies nearest (hitTest with a
// shrinking aperture); ties go to the entity created last, as it is drawn on top. `pick #HANDLE`
// takes that entity; its pick point is the centre of its box.
// Areas: `window` takes the entities whose box lies inside the window (touching the border
// counts as inside); `crossing` adds those whose geometry meets it (crossesBox). Corners may come
// in any order. Only visible model-space entities are selected; an entity open for write by
// someone else cannot be tested and is passed over. Results are in creation order.
// Interactive sets (acedSSGet with a null mode, or ":S", ":$"): picks, windows and crossings
// accumulate (each prints "N found"), an entity is taken once, an empty line ends; *cancel*
// answers RTCAN. A set that ends empty answers RTERROR and no set is made.
// Filters: items are ANDed; -4 "<AND" "AND>", "<OR" "OR>", "<XOR" "XOR>", "<NOT" "NOT>"; 0 or
// RTDXF0 (5020) a type name that matches the DXF name of the entity's class or of any class it
// derives from; 8 a layer name; 62 a colour index. Names compare without regard to case and
// take the wildcards * ? # @ ~ ` and "," between alternatives. Any other item code, or unbalanced
// brackets, makes the filter invalid: the selection answers RTERROR and prints why.
#pragma once
#include <functional>

#include "arx/AcArray.h"
#include "arx/db/Resbuf.h"
#include "arx/ed/AdsTypes.h"

class AcDbDatabase;
class AcDbEntity;

// Half the side of the pick square, in drawing units (millimetres in these drawings: about the
// width of a wall line's stroke at a working zoom, narrow enough to tell parallel beams apart).
constexpr double kPickAperture = 10.0;

// RTNORM with the entity and the pick point; RTNONE on Enter; RTCAN on *cancel*; RTKWORD for an
// armed keyword (acedGetInput reads it); RTERROR when the pick finds nothing ("Nothing
// selected." is printed). Other kinds are refused and asked again.
int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickPoint);

// Modes (a leading "_" is ignored): null or "" interactive; ":S" interactive, ended by the first
// item that selects something; ":$" with pt1 a `const ACHAR* const*` whose first text is the
// prompt; "W" and "C" window and crossing from pt1 and pt2 (ads_point) without input; "X" every
// entity of model space that passes the filter; "L" the last entity; "P" the previous set. Any
// other mode answers RTERROR.
int acedSSGet(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSLength(const ads_name ss, long* length);
int acedSSLength(const ads_name ss, int* length);
// RTERROR for an index outside the set or a name that is no live set.
int acedSSName(const ads_name ss, long index, ads_name entity);
int acedSSFree(const ads_name ss);
// Both names nil: a new empty set in result. Set nil: a new set holding the entity. Otherwise the
// entity joins the set (once) and result names the set.
int acedSSAdd(const ads_name entity, const ads_name ss, ads_name result);
int acedSSDel(const ads_name entity, const ads_name ss);
// RTNORM when the entity is in the set, RTERROR otherwise.
int acedSSMemb(const ads_name entity, const ads_name ss);

// The platform's own C++ forms, which answer ids directly.
namespace aced {

AcDbObjectId pickAt(AcDbDatabase* db, const AcGePoint3d& point, const resbuf* filter = nullptr,
                    double aperture = kPickAperture);
AcDbObjectIdArray selectInBox(AcDbDatabase* db, const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                              bool crossing, const resbuf* filter = nullptr);
AcDbObjectIdArray selectAll(AcDbDatabase* db, const resbuf* filter = nullptr);
// Empty when the filter is valid, else what is wrong with it.
std::wstring checkFilter(const resbuf* filter);
// An invalid filter matches nothing.
bool matchesFilter(const AcDbEntity* entity, const resbuf* filter);
// Interactive selection into ids, with the codes of acedSSGet; a null prompt asks
// "\nSelect objects: ".
int getSelection(const ACHAR* prompt, AcDbObjectIdArray& ids, const resbuf* filter = nullptr, bool single = false);
// The same where only entities that the test accepts are selected: a pick (a point or a handle)
// takes the nearest accepted entity, so that a selector restricted to some kinds finds its
// entity under another that lies nearer; windows and crossings keep the accepted ones ("N found"
// counts those).
using PickAccept = std::function<bool(const AcDbObjectId&)>;
int getSelection(const ACHAR* prompt, AcDbObjectIdArray& ids, const PickAccept& accept, bool single = false);
// The ids of a live set; RTERROR for a name that is none.
int selectionSetIds(const ads_name ss, AcDbObjectIdArray& ids);
int newSelectionSet(const AcDbObjectIdArray& ids, ads_name ss);
// Sets made and not yet freed (tests look for leaks).
size_t liveSelectionSets();

}  // namespace aced
