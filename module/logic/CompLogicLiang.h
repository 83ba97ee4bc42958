// The beam logic: the one place where beams change as geometry (creation from drawn geometry,
// trimming, breaking, joining, grouping, slopes, arches, fold points, elevations and the update
// from the project database). Its members are split over source files by concern.
#pragma once
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"
#include "KxCadBase/GeBorder.h"
#include "mfc/CArray.h"

class AcDbDatabase;
class AcRxClass;
class AcDbObject;
class AcDbExtents;
class CFastBG;
class AcGePlane;
class CKxAcLiangZZ;
class CKXLiangEnt;
class CZDSide;
class CGjOp;
class CMcdBoundaryMap;
class AcDbPolyline;
class CStringArray;
template <class K, class V>
class CMapA2BArray;

class CString;

class CCompLogicLiang {
 public:
  static CCompLogicLiang* Instance();
  static void Release();
  // Whether the singleton exists (it is made on first use).
  static bool Exists();
  virtual ~CCompLogicLiang() = default;

  // Section and outline of beams (CompLogicLiang_Prop.cpp).
  // Gives dst the source's component id, width, height, left width, sloped and variable-section
  // flags, layer and recognition flag; 1 when done. 0 when either beam cannot be opened, or when
  // dst's class refuses the component: dst is then left exactly as it was. Elevations, arch,
  // cantilever, fold flags and the stored beam record are not copied.
  int CopyLiangProp(AcDbObjectId dst, AcDbObjectId src);
  // The beam's width and height; 0 when it cannot be opened as a beam.
  double GetWidth(AcDbObjectId id);
  double GetHeight(AcDbObjectId id);
  // The component's section height (the section parameter Length, read the _wtof way, so a text
  // without a leading number gives 0); 100 when the attribute cannot be read.
  double GetComHeight(int comId);
  // Appends the closed band 400 wide (200 each side) along the centre line: +200 at the begin,
  // +200 at the end, -200 at the end, -200 at the begin (positive on the left), bulges b, 0, -b, 0.
  // 0, arrays untouched, when the id gives no border.
  int GetSearchBand(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);
  // As GetSearchBand along the middle half of the centre line (parameters 0.25 to 0.75).
  int GetMidSearchBand(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);
  // The same band along a centre line of its own (a beam not yet in the drawing). Always 1.
  static int GetMidSearchBand(const CGeBorder& border, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);
  // The plan box of GetSearchBand's band around the centre line, exactly as the band's closed
  // polyline (at elevation 0) gives its extents. 0, box untouched, for a null border.
  static int GetSearchBandBox(const CGeBorder& border, AcDbExtents& box);
  // Replaces the arrays by the plan outline: left width L and width W give the corners at L from
  // the begin, L at the end, L - W at the end, L - W at the begin, bulges b, 0, -b, 0. 0, arrays
  // untouched, when the id is no beam or gives no border.
  int GetLiangOutline(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);

  // Elevations (CompLogicLiang_Elevation.cpp). A beam end's reference elevation, measured from
  // the floor, is its bottom for component types 104, 106, 107 and 113 and its top for the others.
  // The start and end reference elevations: the beam's own when it has explicit elevations, else
  // its component's (JDBG less the floor's base elevation for 104, 107 and 113; "dbg" for 106,
  // where "$qdkdbg" means the top of the opening below; Topbg for the others). 0, outputs
  // untouched, when the id is no beam or a component value cannot be read; a lintel whose opening
  // is not found gives 0 with both outputs 0.
  int GetBG(AcDbObjectId id, double& start, double& end);
  // GetBG for a beam whose component has been read already.
  int GetBG(AcDbObjectId id, int comId, double& start, double& end);
  // GetBG with the beam's record read already (GetFromLiang).
  // held: the beam, held open by the caller, from which a lintel's stored opening is read when
  // its elevation comes from the opening.
  int GetBG(const CKXLiangEnt& record, AcDbObjectId id, int comId, double& start, double& end, const AcDbObject* held = nullptr);
  // Tops: GetBG plus the beam's height for the bottom-referenced types; a failed GetBG leaves the
  // caller's values (plus the height for those types).
  void GetDingBG(AcDbObjectId id, double& start, double& end);
  // Bottoms: GetDingBG from 0 less the beam's height.
  void GetDiBG(AcDbObjectId id, double& start, double& end);
  // The twin of GetDiBG over the extended tops. This drawing keeps no extended top elevation
  // apart from a beam's tops, so the bottoms are GetDiBG's; extra is handed back untouched.
  void GetDiBGEx(AcDbObjectId id, double& start, double& end, int& extra);
  // The component's default bottom and top (KxFun::GetBGDefault, the other one by the section
  // height); 0 when there is no default or its mode is neither 1 (bottom) nor 2 (top).
  int GetDefaultBG(int comId, double& bottom, double& top);
  // Explicit end elevations: sloped (ApplyXLiangBG) when they differ under kxcommon::CompareDbl,
  // else level (SetLevelBG with follow 0); clears the elevation line's inclined-plane state.
  // Always 1.
  int SetBG(AcDbObjectId id, double& start, double& end);
  // A level beam: follow 1 sends it back to its component's elevation and clears its sloped type
  // bit, follow 0 gives it the explicit elevation z at both ends (type bits unchanged); either way
  // the entity's sloped flag is cleared, as the beam is no longer sloped. 0, nothing changed, when
  // the beam cannot be opened for write. No update step runs here.
  int SetLevelBG(AcDbObjectId id, int follow, double z);
  // A sloped beam: sets the entity's sloped flag and the explicit ends start and end.
  void ApplyXLiangBG(AcDbObjectId& id, double start, double end);
  // The top of a lintel's opening: the stored opening's when it still exists, else the first
  // opening of the drawing's openings container that is parallel to the lintel (within 0.087)
  // and whose outline the lintel's centre line crosses in exactly two points (points within 1.0
  // count once; touching counts). 0 when the id is no lintel or no opening qualifies.
  int GetOpeningTopBG(AcDbObjectId id, double& top);
  // The same with the lintel's database and stored record read already.
  int GetOpeningTopBG(AcDbObjectId id, AcDbDatabase* db, const CKXLiangEnt& stored, double& top);

  // Update from the project database (CompLogicLiang_Update.cpp). Flag bits: 8 attached wall or
  // opening, 1 size, 2 name, 4 text position, always run in that order, each only while every
  // earlier selected step of the call succeeded; other bits are ignored (0x10 only in the batch).
  static constexpr int kUpdAttach = 8, kUpdSize = 1, kUpdName = 2, kUpdTextPos = 4, kUpdSingleGroups = 0x10;
  // One beam: the selected steps, then in any case the layer display, redraw and span widths.
  // The layer lookup's answer (0 when the type has no layer entry or the beam cannot be opened
  // for write at the end); what the steps answer does not reach the result. reserved is not read.
  int UpdateFromDb(AcDbObjectId id, int flags, int reserved = 0);
  // A list: attachments by kind (bit 8), haunch records at the columns (always), per beam size,
  // name, text position, layer display and annotation text, span widths once, then bit 0x10. A
  // beam whose type has no layer entry keeps its old display and the batch goes on; the answer is
  // then 0, else 1.
  int UpdateLiangs(const AcArray<AcDbObjectId>& ids, int flags);
  // Entity name and annotation text from the component; 0 when the name cannot be read or the
  // beam cannot be opened for write.
  int UpdateName(AcDbObjectId id);
  // Text position from the start elevation and the length; 0 when the beam cannot be opened.
  int UpdateTextOffset(AcDbObjectId id);
  // The folded elevation factor d = (elevation - 3000) / 3000, brought into [-1.1, 1.1] by whole
  // steps (1.1 and -1.1 themselves stay), times max(a, b) capped at 400. Closed form, so huge
  // values end; a non-finite elevation gives the factor 0 and a NaN length factor the offset 0.
  static double GetTextOffset(double a, double b, double elevation);
  // Component and span width of the span entities of the beams' groups: a span entity takes the
  // component of the first listed beam of its group. 0 when a span entity cannot be opened.
  int UpdateZZKuaWidth(const AcArray<AcDbObjectId>& ids);
  // Removes the groups of the beams that hold a single beam (the beam stays), then trims overlaps
  // among the listed beams that belong to no group and the newly ungrouped ones. Always 1.
  int RemoveSingleGroups(const AcArray<AcDbObjectId>& ids);

  // Sizes from the component and the host wall (CompLogicLiang_Size.cpp). Wall-width sections
  // (vector id 10511, 10611, 11201) take the width of the host wall's component, left width half.
  // The size step of every beam but lintels: the host wall's component from the stored wall
  // handle (-1 when there is none), then UpdateSizeInfoCmn. 0, nothing written, when the beam
  // cannot be opened, and for a concealed beam or a ring beam laid along walls (its component's
  // "VectorID_Gj" is "10511") without a stored wall; a lintel without one goes on with -1.
  int UpdateSizeInfo(AcDbObjectId id);
  // Width, height and left width from the component (hostComId for wall-width sections; -1 is
  // reported with code 1000 and gives a lintel the width 200, other beams 0), the text position
  // when it is still the origin, then Invalidate. A variable-section beam keeps its width and
  // height. 0 when the beam cannot be opened or its component has no name.
  int UpdateSizeInfoCmn(AcDbObjectId id, int hostComId);
  // The section that UpdateSizeInfoCmn gives a beam of the component when its width is the
  // component's own: width and height where the component has them (the values passed in stay
  // otherwise) and the left width. 0, nothing changed, for a wall-width section.
  static int GetOwnSection(int comId, double& width, double& height, double& leftWidth);
  // The section UpdateSizeInfoCmn gives a beam of a wall-width section resting on a wall of the
  // component hostComId (not -1): the wall's width, the component's height where it has one (the
  // value passed in stays otherwise), the left width half the width.
  static void GetWallSection(int comId, int hostComId, double& width, double& height, double& leftWidth);
  // The size step of lintels: UpdateSizeInfo, the default bearing length ("gzcd"; "" and "0"
  // give 0), then the lintel laid on the segment of its opening's centre outline that holds its
  // middle, in the lintel's own direction. 0 when a step fails, also when no segment of the
  // outline comes within 1.0 of the lintel's middle: the ends then stay, what was set stays.
  int UpdateSizeInfo_GL(AcDbObjectId id);
  // The size text: width "*" height (" 异型 " for a section that is not parametric), ";", the
  // start bottom elevation plus the component's elevation value ("~" end for a sloped or arched
  // beam), and for an arched beam "," and its arch rise; numbers with at most 3 decimals. 0, text
  // untouched, when the component, its elevation rule or the beam cannot be read.
  int GetSizeInfo(AcDbObjectId id, CString& text);

  // Attached walls and openings, haunch columns (CompLogicLiang_Attach.cpp). Candidates of a beam:
  // the borders whose closest point to the middle of the beam's centre line (z 0) lies at most
  // tag + 20 away (the boundary counts) and whose chord runs within 0.087 rad of the beam's either
  // way; a wall border's tag is half its component's width, truncated (0 when unreadable), an
  // opening border's 80. Stored handles are kept while they are still candidates, else the first
  // candidate is taken. A beam that cannot be opened fails its own operation and is passed over
  // in lists, its record unchanged. Walls, openings and columns come from the spatial index;
  // among several hits, drawing order is the order of handles.
  // Appends the attached object of each candidate among the borders, once per border. Always 1.
  int GetNearParallelBorders(const CGeBorder& beam, const CArray<CGeBorder>& candidates, AcArray<AcDbObjectId>& out);
  // Appends the centre border of each wall the wall operation (kind 0) serves, tagged; 0, nothing
  // appended, when no wall operation is registered.
  int GetQiangBorders(const AcArray<AcDbObjectId>& walls, CArray<CGeBorder>& out);
  // Appends each segment of the centre line of each opening (either opening class), tag 80; an
  // opening that cannot be opened, or of another class, is passed over. Always 1.
  int GetOpeningBorders(const AcArray<AcDbObjectId>& openings, CArray<CGeBorder>& out);
  // A ring or concealed beam's wall among the walls: the record's wall handle becomes the chosen
  // candidate, or null when there is none. 1 when done; 0 when the beam gives no centre line.
  int SetAttachQiang(AcDbObjectId id, const AcArray<AcDbObjectId>& walls);
  // SetAttachQiang with the walls meeting the beam's middle search band; 0, nothing written, when
  // the band cannot be built. The int is not read.
  int UpdateAttachQiang(AcDbObjectId id, int);
  // The wall UpdateAttachQiang gives a beam of that centre line in db that has no stored wall
  // yet (the first candidate in its middle band); null when there is none or the band cannot be
  // built. A new beam finds its wall so before it goes into the drawing.
  AcDbObjectId FindAttachQiang(AcDbDatabase* db, const CGeBorder& border);
  // Every beam against the walls of types 302-305, 307-309 of the first beam's database; 0 for no
  // beams or no database.
  int UpdateAttachQiangAll(const AcArray<AcDbObjectId>& ids);
  // The beams against the given (changed) walls: a beam with one of them in its band weighs them
  // and its stored wall; a beam with none there, or without a band, keeps its record. 0 for no
  // beams or no database of the first, else 1.
  int UpdateAttachQiangArr(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& walls);
  // A lintel's opening, then its wall among those whose height range meets the opening's (within
  // 1.0; touching counts; a wall the cache cannot place stays). 0, record unchanged, when no
  // opening is a candidate or the cache cannot place it, or the lintel gives no centre line.
  // When every wall candidate is dropped, the wall handle becomes null: no wall holds the opening.
  int SetAttachObj_GL(CFastBG& cache, AcDbObjectId id, const CArray<CGeBorder>& walls, const CArray<CGeBorder>& openings);
  // SetAttachObj_GL with the walls and openings of the working database that meet the middle
  // search band and the cache of the floor of the lintel's component; 0 only when the band cannot
  // be built. The int is not read.
  int UpdateAttachObj_GL(AcDbObjectId id, int);
  // Every lintel against all walls (kind 0) and openings (kinds 12-15, 17, 16) of the first
  // lintel's database; 0 for no lintels.
  int UpdateAttachObjAll_GL(const AcArray<AcDbObjectId>& ids);
  // The lintels against the given (changed) openings and walls, each lintel also weighing its
  // stored opening and wall; the cache is that of the first lintel's floor. 0 for no lintels.
  int UpdateAttachObjArr_GL(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& openings, const AcArray<AcDbObjectId>& walls);
  // Haunch records of each beam, last to first: a record stays while its column exists, holds its
  // mark point (boundary counts) and the beam's centre line crosses or touches (within 1.0) that
  // column's outline; else it moves to the first given column holding the mark point, or goes.
  // Always 1.
  int UpdateJiaYeCommZhu(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& columns);
  // With bit 1: each haunch whose column no longer meets or covers it (within 1.0) moves to the
  // first column (type 201) that does, printing that column's handle; none fitting keeps the old.
  // 0 for no haunches, else 1.
  int UpdateJiaYeZhu(const AcArray<AcDbObjectId>& ids, int flags);

  // Side haunches (CompLogicLiang_JiaYe.cpp). A haunch at each column, of the first listed
  // haunch component whose form fits the foundation beams (types 104, 107 on shown levels) that
  // meet it; prints how many haunches were made and how many columns got none. Always 1.
  int AutoDrawJiaYeSide(const AcArray<AcDbObjectId>& columns, const AcArray<int>& haunchComIds);

  // Beam groups and span entities (CompLogicLiang_Group.cpp). A beam group is a drawing group
  // whose name holds kGroupHead anywhere; it holds the beams of one multi-span beam and at most
  // one span entity. New beam groups are named kGroupHead + the handle text of a member beam.
  static constexpr const wchar_t* kGroupHead = L"WUBO_LIANG_";
  CString GetGroupHead() const;
  // A free name for a new group of the beam in db: the plain name, else the suffixes 1 ... 98 in
  // turn; the first name met whose group is empty has that group removed and is reused at once.
  // 0 with name untouched when the beam has no handle; 0 after the message "分组溢出!" when all
  // 99 names hold members (name then ends in "99", a name not tried). Else 1.
  int CreateGroupName(AcDbDatabase* db, const AcDbObjectId& beam, CString& name);
  // Puts all listed objects into one beam group: the first beam group any of them is in (they
  // leave every other beam group of theirs; other members stay), else a new group named for the
  // first object in the current document's database. 0 for an empty list, and when the new
  // group cannot be created (group then untouched); else 1.
  int GroupLiang(const AcArray<AcDbObjectId>& ids, AcDbObjectId& group);
  // 1 when a member of the object's first group is a span entity.
  int HasZZInGroup(AcDbObjectId id);
  // The span entity among a group's members (given a group id) or among the members of an
  // entity's beam group; 0 when there is none. Never throws: a failure prints "获取支座失败!".
  int GetZZOfGroup(AcDbObjectId groupOrEntity, AcDbObjectId& zz);
  // Erases every span entity of db's model space whose first group has at most one member, or
  // that is in no group; groups stay. 0 without model space.
  int PurgeZZGroups(AcDbDatabase* db);
  // Adds width "*" height under the section key to each span of the beam's group's span entity
  // whose midpoint lies less than width from the beam's centre line (width itself does not count).
  void UpdateZZKuaJM(const AcDbObjectId& beam, double width, double height);
  // The spans whose begin lies nearest the beam's start (first) and whose end lies nearest its
  // end (last); on ties the lower index. 0 for a null span entity, a beam that does not open, or
  // no spans.
  int GetZZKuaRangeOnLiang(CKxAcLiangZZ* zz, AcDbObjectId beam, int& first, int& last);
  // Elevation text z ("%.3f") on the spans first ... last under the beam; mode 1 removes it
  // instead. 1, nothing changed, for a beam without span entity; 0 when the span entity does not
  // open for write or the range is not found.
  int SetZZKuaBG(AcDbObjectId beam, int mode, double z);
  // Splits a multi-span beam where the elevation ranges (bottom to top) of neighbouring beam ends
  // along the chain no longer meet (within 1.0; touching counts): the bend flags on both sides of
  // each cut are cleared, the group is removed, and each part gets its piece of the span entity
  // (layer "LIANGZZ", its rows of the span data) and its own beam group, appended to newGroups.
  // 1 also when nothing needs cutting; 0 for no beams or a span entity without span data.
  int BreakZZByBG(AcDbObjectId group, AcDbObjectId zz, const AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& newGroups);

  // Border chains and bend flags (CompLogicLiang_Chain.cpp). A chain holds one border per beam
  // in chain order, attached to the beam, tag 1 = 1 when the border runs against its beam. LZ and
  // RZ mark a bend at a beam's start and end. Ids that do not open as beams are passed over.
  // Appends the chain of the beams (not emptied first; untouched when no id is a beam). The first
  // beam decides: an arc gives an arc chain (every arc border counter-clockwise, starting after
  // the widest angular gap), a straight one a chain along its canonical direction (within 10
  // degrees of Y towards +Y, else towards +X; a beam at 90 degrees or more to it runs against).
  void SortLiang(const AcArray<AcDbObjectId>& ids, CArray<CGeBorder>& chain);
  // Reverses the chain in place (order and every border) when its first border does not begin
  // at its beam's start (plan points); reversed tells which. 0 when the chain is empty or its
  // first beam cannot be opened.
  int MatchBorder2Liang(CArray<CGeBorder>& chain, int& reversed);
  // Makes every beam run with its border, swapping its bend flags where they fit the previous
  // beam's end flag only that way round, and its stored end elevations when it was turned. 0 at
  // the first beam that cannot be opened for write or whose flags fit neither way round (the
  // beams before it keep their changes).
  int ReverseLiang(CArray<CGeBorder>& chain);
  // Where point lies on the chain (three-dimensional distances, strictly below tol): at a border's
  // begin (i - 1, i) or end (i, i + 1, -1 after the last) the point snaps there and the answer is
  // 1; on a border's chord (i, -1) with answer 0; elsewhere (-1, -1) with answer 0.
  int LocatePointOnChain(const CArray<CGeBorder>& chain, AcGePoint3d& point, int& before, int& after, double tol);
  // First index whose attached object is the border's; -1 when none.
  int FindBorderOfObj(const CArray<CGeBorder>& chain, const CGeBorder& border);
  // Bend flags of a whole chain: none at its outer ends, a bend on both sides of every inner
  // joint except one between two parallel pieces that are both level; then size and name are
  // refreshed. Always 1.
  int UpdateZLiangFlags(const AcArray<AcDbObjectId>& ids);
  // Explicit end elevations (as given, not following the component), the sloped flag when they
  // differ, and both bend flags.
  void SetZLiangBG(AcDbObjectId& id, double z1, double z2, int lz, int rz);
  void SetZLiang(AcDbObjectId& id, int lz, int rz);
  // The LZ flag, the RZ flag alone; 0 when the beam cannot be opened for write.
  int SetZLiangStart(AcDbObjectId& id, int flag);
  int SetZLiangEnd(AcDbObjectId& id, int flag);
  // Clears both bend flags; the null id does nothing.
  void ResetZLiang(AcDbObjectId& id);
  // Clears the flag of the beam end that lies at the border's begin, at its end.
  void ClearZFlagAtBorderStart(const CGeBorder& border);
  void ClearZFlagAtBorderEnd(const CGeBorder& border);
  // After a beam was turned: exchanges LZ and RZ; exchanges the stored cantilever ends (kind 1
  // and 2 swap, 3 stays, with their value pairs).
  void ReverseZLiang(AcDbObjectId& id);
  void SwapStoredEnds(AcDbObjectId& id);
  // Pair tests, 0 when either cannot be opened as a beam: same height and width; parallel in
  // space with the explicit slope (1 degree, either sense); a bends at its end and b at its start.
  int LiangSameJM(AcDbObjectId& a, AcDbObjectId& b);
  int LiangSameAngle(AcDbObjectId& a, AcDbObjectId& b);
  int LiangZDian(AcDbObjectId& a, AcDbObjectId& b);
  // Plan chord from start to end (also for an arc); 0 when the id is no beam.
  double GetLiangLength(AcDbObjectId& id);
  // A copy of the beam beside it, with its stored beam record when copy is non-zero. 0, newId
  // untouched, when the source is not a valid object or cannot be copied.
  int CloneLiang(AcDbObjectId source, AcDbObjectId& newId, int copy);

  // Breaking beams and handing over links (CompLogicLiang_Break.cpp). Links: on a beam, key
  // kLiangLinkKey, slots 1 and 2 list the hanging rebars naming it as their first and second
  // beam, slot 4 its decorations; on a rebar, key kDJLinkKey, slots 1 and 2 its two beams.
  // Tolerance 1.0 throughout: a break point within 1.0 of the beam moves onto it; a piece must
  // be longer than 1.0 (begin to end); rebars and decorations lie on a piece within 1.0.
  static constexpr const wchar_t* kLiangLinkKey = L"LiangOfGjModel";
  static constexpr const wchar_t* kDJLinkKey = L"DJOfGjModel";
  // Breaks the beam at the points into copies with the pieces' geometry and adjusted stored
  // records (cantilever only on the outer pieces; a sloped piece's ends take the beam's
  // elevation there), copying the rebars and decorations lying on each piece; the source is
  // erased when eraseSource is 1 and a piece was made. 1 when a piece was made or there are no
  // points; 0, nothing changed, when the links cannot be read or no piece is longer than 1.0.
  int BreakLiang(const AcDbObjectId& beam, AcArray<AcGePoint3d> points, AcArray<AcDbObjectId>& pieces, int eraseSource);
  int BreakLiangAtPoints(const AcDbObjectId& beam, AcArray<AcGePoint3d> points, int eraseSource);
  // Breaks (erasing the source) where same-level plain candidates cross it; 1 when there were
  // crossings, 0, nothing broken, without any or when the beam or a level candidate cannot open.
  int BreakLiangByCross(const AcDbObjectId& beam, const AcArray<AcDbObjectId>& candidates);
  void BreakLiangByCrossAll(const AcDbObjectId& beam);
  // Breaks the beams at their crossings with same-level plain beams, removes the groups of the
  // broken ones (with their span entities) and erases the broken sources at the end.
  void BreakAreaLiang(const AcArray<AcDbObjectId>& beams);
  // Removes the beam's (the) group, erasing its members that no beam operation (kinds 27-31)
  // serves: the span entity goes, the beams of every kind stay.
  void DissolveLiangGroup(AcDbObjectId beam);
  void RemoveLiangGroup(AcDbObjectId group);
  // Appends the model-space beams whose kind is in the mask: 1 plain, 2 ring, 4 lintel,
  // 8 concealed, 16 coupling. 0 without model space.
  int GetAllLiang(AcArray<AcDbObjectId>& ids, int kinds);
  // Neither sloped and equal start elevations (CompareDbl); 0 when an elevation cannot be read.
  int IsSameLevelLiang(const AcDbObjectId& a, const AcDbObjectId& b);
  // IsSameLevelLiang, and neither is arched.
  int IsSameLevelPlainLiang(const AcDbObjectId& a, const AcDbObjectId& b);
  int IsSameSizeLiang(const AcDbObjectId& a, const AcDbObjectId& b);
  // Link reads append only valid objects; 0 when the beam cannot be opened, 1 otherwise.
  int GetLiangDJLinks(const AcDbObjectId& beam, AcArray<AcDbObjectId>& first, AcArray<AcDbObjectId>& second);
  int GetLiangDecoLinks(const AcDbObjectId& beam, AcArray<AcDbObjectId>& decos);
  // Adds the rebar to slot 2 (slot 2) or 1 (any other slot) once; status of the store, 72 when
  // the beam's links cannot be read.
  int AddLiangDJLink(AcDbObjectId beam, int slot, AcDbObjectId rebar);
  // Copies the rebars (decorations) lying on the piece, away from every break point, links the
  // copies and replaces the piece's slot (1 with asFirst 1, else 2; 4) by them; 1 when stored.
  int CopyDJToPiece(AcDbObjectId piece, int asFirst, const AcArray<AcDbObjectId>& rebars, AcArray<AcGePoint3d> breakPoints);
  int CopyDecoToPiece(AcDbObjectId piece, const AcArray<AcDbObjectId>& decos);
  // Hands the old beam's rebars to the first new beam carrying each one's insertion point; a
  // rebar no new beam carries loses its link to the old beam. Always 1.
  int UpdateDJLinks(AcDbObjectId oldBeam, const AcArray<AcDbObjectId>& newBeams);
  int MapDJToLiangs(AcDbObjectId oldBeam, const AcArray<AcDbObjectId>& newBeams, const AcArray<AcDbObjectId>& rebars,
                    CMapA2BArray<AcDbObjectId, AcArray<AcDbObjectId>>& map);
  int SetLiangDJIds(AcDbObjectId beam, int slot, const AcArray<AcDbObjectId>& rebars);
  int GetLiangDJIds(AcDbObjectId beam, int slot, AcArray<AcDbObjectId>& rebars);
  // 0 with the null id when the slot names no valid object.
  int GetDJLiangId(AcDbObjectId rebar, int slot, AcDbObjectId& beam);
  int SetDJLiangIds(AcDbObjectId rebar, AcDbObjectId first, AcDbObjectId second);
  int SetDJLiangId(AcDbObjectId rebar, int slot, AcDbObjectId beam);

  // Joining and combining beams (CompLogicLiang_Join.cpp). Join code of an ordered pair (beam 1,
  // beam 2): 31 ends meet, 32 beam 2's end meets beam 1's start, 33 starts meet, 34 beam 1's end
  // meets beam 2's start, 0 not joinable (joinable: code / 10 == 3). Straight beams must be
  // collinear (0.0015) and run the way the code needs; arcs need one centre and the sense the
  // code needs (the same for 32 and 34, opposite for 31 and 33), so overlapping arcs never join.
  int GetJoinType(AcDbObjectId& beam1, AcDbObjectId& beam2);
  // A clone of beam 2 stretched over beam 1 (mode = code - 31) with the cantilevers of the outer
  // ends; both given beams stay. 0, nothing left behind, for a mode outside 0..3, a beam that does
  // not open, or a clone that cannot be opened for write (that clone is erased again).
  int JoinLiang(AcDbObjectId& beam1, AcDbObjectId& beam2, int mode, AcDbObjectId& newBeam);
  // Same component, joinable code, join under the component's layer, then the rebar and
  // decoration slots of both joined beams are emptied. 0, beams and links untouched, otherwise.
  int JoinTwoLiang(AcDbObjectId& beam1, AcDbObjectId& beam2, AcDbObjectId& newBeam);
  // The beam that replaces the old ones takes over their rebars and decorations: its slots 1, 2
  // and 4 hold exactly those that named an old beam, and each of them names the new beam in
  // place of the old. The old beams' own lists are not touched. 0 when the new beam's links
  // cannot be stored or it cannot be opened.
  int HandOverLinks(const AcArray<AcDbObjectId>& oldBeams, AcDbObjectId newBeam);
  // Empty slots 1 and 2 (rebars), slot 4 (decorations); the rebars themselves stay. 0 when the
  // beam cannot be opened.
  int ClearDJLinks(AcDbObjectId beam);
  int ClearDecoLinks(AcDbObjectId beam);
  // JoinTwoLiang of the attached beams; newBorder is the joined beam's centre line, attached.
  int CombineTwoBorders(const CGeBorder& border1, const CGeBorder& border2, CGeBorder& newBorder);
  // Joins the beams pairwise until no two join, erasing the joined ones: result (appended to)
  // ends with the ids not joined (non-beams too) and the final joined beams.
  void CombineLiang(AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& result);
  void JoinSelLiang(AcArray<AcDbObjectId>& beams);
  // The beams as one joinable chain in order along it; 0 when not every beam finds its place
  // (chain keeps what was collected) or there are none.
  int GetJoinChain(const AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& chain);
  // The first candidate c with GetJoinType(c, beam) joinable; 0, partner untouched, when none.
  int GetJoinPartner(AcDbObjectId& beam, const AcArray<AcDbObjectId>& candidates, AcDbObjectId& partner);
  // 11 the neighbour's start lies on the moved beam's centre line (its ends included), 12 its
  // end, 1 perpendicular without touching, 0 otherwise (also arcs and different levels).
  int GetMoveJoint(AcDbObjectId& moved, AcDbObjectId& neighbour);

  // Beams from drawn geometry and overlap clean-up (CompLogicLiang_Overlap.cpp). Overlap
  // tolerance 1.0: a plan cover or a remainder not longer than that does not count, and borders
  // that agree within it are equal.
  // Finishing the beams a drawing command has just made: the current component's layer is
  // current for the step; each beam takes the elevation bar's value (following the component for
  // "随属性") and its text position; then each is cut back where it overlaps beams already in
  // the drawing. ids is replaced by the beams that stand for the drawn ones afterwards (a cut
  // beam by its pieces, a covered one by none), so that later steps see no erased beam. A bar
  // text that is neither "随属性" nor a number is reported ("标高输入的格式不对") and the beams
  // keep following their component.
  void FinishDrawLiang_Mouth(AcArray<AcDbObjectId>& ids);
  void FinishDrawLiang_Rect(AcArray<AcDbObjectId>& ids);
  void FinishDrawLiang_Circle(AcArray<AcDbObjectId>& ids);
  void FinishDrawLiang_Axis(AcArray<AcDbObjectId>& ids);
  void FinishDrawLiang_AxisLine(AcArray<AcDbObjectId>& ids);
  void FinishDrawLiang_Line(AcArray<AcDbObjectId>& ids);
  // Cuts one new beam back where existing beams of its operation kind that may cut it (see
  // CanCutEachOtherById) cover it, in plan, on its own line or circle: it is replaced by beams of
  // its component over the uncovered parts (with its properties, its elevations, the cantilevers
  // of the ends they keep and its hanging rebars) or erased when it is covered; existing beams
  // never change. The candidates come from the spatial index around the search band, in drawing
  // order; each one in turn cuts what is left. Nothing happens to an erased beam, a lintel, a
  // beam whose group holds a span entity, a beam without search band, and an arched beam (a piece
  // of an arch is no arch). When a piece cannot be made, the beam stays whole. kept receives the
  // beams that stand for it afterwards (the beam itself when nothing was cut; none when erased).
  void CutOverlapLiang(AcDbObjectId& id);
  void CutOverlapLiang(AcDbObjectId& id, AcArray<AcDbObjectId>& kept);
  // CutOverlapLiang for each id that is still valid, in list order: of two overlapping beams of
  // the list, the earlier one gives way to the later one.
  void CutOverlapLiangs(AcArray<AcDbObjectId>& ids);
  // What a batch has read of a beam as it stands, for its clean-up: its class, component and
  // centre line, and whether it has persistent reactors (a group's member has its group among
  // them). The clean-up changes no existing beam, so what was read before it stays true.
  struct KnownBeam {
    AcRxClass* cls = nullptr;
    int comId = -1;
    CGeBorder border;
    bool mayBeGrouped = true;
  };
  // CutOverlapLiangs with known[i] read already for ids[i] (null: read afresh).
  void CutOverlapLiangs(AcArray<AcDbObjectId>& ids, const std::vector<const KnownBeam*>& known);
  // Whether an existing beam e and a piece p may cut each other: CanCutEachOther of their
  // component types (-1 when unreadable), and the same level (IsSameLevelLiang).
  int CanCutEachOtherById(AcDbObjectId e, AcDbObjectId p);
  // 1 when a beam of comId along border would overlap one of the beams: a type that may cut the
  // beam's (CanCutEachOther), a border parallel within 0.001 (1.0 for arcs) that the proposed one
  // covers in part, and height ranges (the beam's bottom and top at its start, the component's
  // default bottom and top) that overlap by more than 1.0.
  int IsOverlapExisting(int comId, CGeBorder border, AcArray<AcDbObjectId>& ids);
  // Component types that may cut each other: the same type always; else never when either is a
  // ring beam, lintel, coupling, concealed or ground-frame beam (105, 106, 111, 112, 113), nor a
  // floor beam (101, 102) against a foundation beam (104, 107); any other pair may.
  int CanCutEachOther(int t1, int t2);
  // Sloped and arched beams (CompLogicLiang_Slope.cpp). Results: 5100 done, 5000 nothing to do,
  // or the code of an elevation prompt the user declined (nothing is changed then).
  // SET_XLIANG: the beams of each beam group among them are taken out of the array and sloped as
  // one run (and given the sloped type bit here); the rest are one run when they follow each
  // other end to end on one line or circle in plan (their elevations do not matter), else each
  // beam gets the one pair entered at the first beam's ends.
  int SetXLiangBG(AcArray<AcDbObjectId>& beams);
  // The pair entered at the run's first and last point spread by the straight distance from the
  // first point; every beam's start elevation is the one at its own start. A closed run (ends
  // within 1.0) spreads along its length instead.
  int SetXLiangBGOfChain(AcArray<AcDbObjectId>& beams, int type);
  int SetXLiangBGOfOne(AcArray<AcDbObjectId>& beams, int type);
  // Arched bit, explicit start and end elevation and arch rise on each beam that opens; the
  // cantilever data stay, no update step runs, the sloped flag is not touched. A null value
  // leaves that value as it was.
  void SetGLiang(AcArray<AcDbObjectId>& beams, double* start, double* end, double* rise);

  // Single-beam edits (CompLogicLiang_Edit.cpp).
  // Reverses the beam (ends swapped, bulge negated, text position anew, bend flags and stored
  // cantilever ends swapped); its explicit elevations are swapped too, so each point keeps its
  // elevation and a sloped beam keeps its slope. Nothing for a beam that does not open for write.
  void ChangeLiangDirc(AcDbObjectId& beam);
  // Moves the beam by the vector, with the end of every same-level perpendicular plain beam that
  // lies on its centre line (GetMoveJoint 11 or 12) moved by the whole vector. The neighbours
  // come from the spatial index; all of them and the beam are opened for write before anything
  // changes, so one that will not open leaves the drawing as it was.
  void MoveLiang(AcDbObjectId& beam, AcGeVector3d& vector);
  // A copy with the stored beam data, moved by the vector; copy is set only when the copy is a
  // beam and moved (a copy that is not is erased again).
  void CopyMoveLiang(AcDbObjectId& beam, AcGeVector3d& vector, AcDbObjectId& copy);
  // Explicit section a (width) by b (height), left width a / 2, colour by layer, the
  // variable-section flag when it differs from the component's; then the group's span texts and
  // the update with flags 3. Stops at the first id that does not open as a beam.
  void SetLiangJM(AcArray<AcDbObjectId>& ids, double a, double b);
  // The component's section again (flag cleared); stops at the first id whose component cannot
  // be read, passes over one that does not open.
  void ResetLiangJM(AcArray<AcDbObjectId>& ids);
  // Foundation beams follow the raft (CompLogicLiang_Follow.cpp): their tops the raft's top with
  // followTop set, else their bottoms its bottom. Nothing when the raft's point list has fewer
  // than 3 points; answer is not read and no update step runs.
  void FollowFullBase(AcArray<AcDbObjectId> ids, AcDbObjectId raft, int followTop, int answer, AcArray<AcGePoint3d>& points);
  // The beam follows the slab under a document lock: mode 2 top to top, 1 bottom to bottom, any
  // other top to bottom; its elevation line lies in the slab's top plane (unless the slab is of a
  // kind that tilts nothing); then the text-position update. FollowBG's answer, 0 for an
  // invalid id.
  int FollowSlabBG(AcDbObjectId beam, AcDbObjectId slab, int mode);

  // Fold points of folded beams (CompLogicLiang_ZDian.cpp). A chain from SortLiang; piece i is
  // border i. Values and bend flags belong to chain positions and are written at the beam end
  // that lies there, whichever way the piece's beam runs. Capture distances: 100.0 for adding,
  // 200.0 for changing and removing; pieces touching within 1e-6 are joined back. Results: 5100
  // done, -5001 invalid chain (nothing changed) or, for AddZDian, a point on no piece.
  // A fold point with elevation z at pt: at a joint (or chain end) within 100.0 the runs on both
  // sides are spread anew; inside a piece the piece is split there (its group replaced by one
  // holding the halves). Neighbouring pieces that then lie on one line are joined back. The
  // array follows the pieces made and erased, also when a split fails half-way.
  int AddZDian(AcArray<AcDbObjectId>& beams, AcGePoint3d& pt, double* z);
  // The joint within 200.0 of pt becomes a fold point at z; a point farther from every joint
  // changes no elevation.
  int ResetZDian(AcArray<AcDbObjectId>& beams, AcGePoint3d& pt, double* z);
  // Removes the fold point at each point in turn: at an outer end only its bend flag; at an inner
  // joint the run between the neighbouring fold points is laid on the plane through them and the
  // two pieces there become one beam (same section only), with the outer flags of both. Points
  // farther than 200.0 from every piece end do nothing. Erased pieces leave the array.
  int DelZDian(AcArray<AcDbObjectId>& beams, AcArray<AcGePoint3d> points);
  // The run ending at piece idx (from the previous fold point or the chain's first point) set to
  // end at z, linear by plan length; idx becomes the run's first piece.
  void SpreadZLiangBGBack(CArray<CGeBorder>& chain, int& idx, double z);
  // Its mirror: the run starting at idx set to start at z; idx becomes the run's last piece.
  void SpreadZLiangBGForward(CArray<CGeBorder>& chain, int& idx, double z);
  // From hi down to lo: pieces k - 1 and k of one section and 3D direction that touch become one
  // beam (their links, elevations at the outer ends read through GetBG, outer bend flags), in
  // the chain, the array and a group anew. A chain left with one piece has no bend flags.
  void RejoinZLiang(CArray<CGeBorder>& chain, AcArray<AcDbObjectId>& beams, int lo, int hi);
  // The piece end nearest pt within 200.0: the piece index (-1, outputs untouched, for none);
  // joint 1 when two or more piece ends lie that near, side 1 for a border's begin.
  int GetZDianIndex(const CArray<CGeBorder>& chain, const AcGePoint3d& pt, int& joint, int& side);
  // The first (last) end of the run that holds piece k0: the previous (next) fold point or the
  // chain's end, with its point and elevation; 0 for an index outside the chain.
  int FindSameDircBack(const CArray<CGeBorder>& chain, int k0, CZDSide& o);
  int FindSameDircForward(const CArray<CGeBorder>& chain, int k0, CZDSide& o);
  // The plane through both points that is level at right angles to the line between them.
  AcGePlane GetPlaneThroughPts(const AcGePoint3d& p1, const AcGePoint3d& p2);
  // Lays pieces o1 ... o2 on the plane and joins pieces e and e + 1 (CanJoin within 1.0) into
  // piece e's beam; 1 when joined or when e is outside the run, 0 when they stay apart.
  int JoinPiecesOnPlane(CArray<CGeBorder>& chain, const CZDSide& o1, const CZDSide& o2, int e, const AcGePlane& plane);


  // Ring beams along walls (CompLogicLiang_QuanLiang.cpp). A ring beam's cutting range runs from
  // bottom a to top b; an opening (bottom lo, top hi) cuts it when lo < a < hi or lo < b < hi,
  // strictly, so touching ends and a range holding the whole opening do not cut.
  // One ring beam along each wall (the first component id and text given for it), cut where its
  // openings reach into the range, pieces shorter than kMinQLPieceLength dropped; with overOpenings
  // also one ring beam marked as lintel along each cutting opening, its top at hi + its height.
  // A numeric text is the top elevation; any other follows the component.
  static constexpr double kMinQLPieceLength = 10.0;
  void DrawQuanLiang(const AcArray<AcDbObjectId>& walls, const AcArray<int>& comIds, const CStringArray& texts, int overOpenings,
                     AcArray<AcDbObjectId>& out);
  // The parts of border left by the openings among candidates that cut [a, b] (their stretch of
  // border between the closest points to the opening's ends); the cutting openings' own borders
  // and tops in cut order. The result of CGeLineOpr::Subtract (tolerance 1.0); a candidate that is
  // no opening or has no elevations never cuts.
  int SubtractOpenings(const CGeBorder& border, double a, double b, const AcArray<AcDbObjectId>& candidates,
                       CArray<CGeBorder>& pieces, CArray<CGeBorder>& cutBorders, AcArray<double>& tops);
  // The boundary of every opening (kinds 12-19) of the working drawing; a boundary the opening's
  // operation cannot give is reported and the opening takes part with what it gave. 1.
  int GetMcdOnWall(CMcdBoundaryMap& map);
  // The openings of the map whose boundary meets the wall (its outline or centre line), found
  // through the spatial index: an
  // opening with host walls counts for this wall once when the wall is among them and not at all
  // otherwise; one with no host wall only for a wall whose centre line runs along it (within
  // 0.087 rad). 1; 0, out untouched, for an invalid wall or an empty map.
  int FilterMcdOnWall(AcDbObjectId wall, const CMcdBoundaryMap& map, AcArray<AcDbObjectId>& out);
  // Cuts new ring beams at the openings lying in them and running along them (within 0.087 rad):
  // each cut beam is replaced by copies over the pieces (clones), a fully covered beam is erased,
  // any other stays (kept). A beam whose copies cannot all be made stays whole and uncut, with no
  // copy left behind. A sloped beam's range runs from its lower bottom to its higher top.
  void DrawQLiangContinue(const AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& kept, AcArray<AcDbObjectId>& clones);
  // Ring beams of the current component along each wall's centre line (wall lines are not joined
  // first), sized by the wall's component, with one text; no command calls it.
  void DrawQuanLiangByWalls(const AcArray<AcDbObjectId>& walls, const CString& text);

  // Lintels over openings (CompLogicLiang_GuoLiang.cpp). Bearing types: 7 the only segment of its
  // opening, 6 the first of several, 5 the last, 4 a middle one, 3 explicit lengths (SET_GL_GZ).
  // One lintel per segment of each opening's centre polyline (none for an opening without
  // operation or centre line, or in a concrete wall); new lintels that repeat existing beams or
  // one another are erased and left out.
  void DrawGuoLiang(const AcArray<AcDbObjectId>& openings, const AcArray<int>& comIds, AcArray<AcDbObjectId>& out);
  // DrawGuoLiang for the openings that have room for the lintel (CheckGLSpace); the openings left
  // out or whose lintels were repeats go to the result window.
  void AutoDrawGuoLiang(const AcArray<AcDbObjectId>& openings, const AcArray<int>& comIds, AcArray<AcDbObjectId>& out);
  // Explicit bearing lengths of a lintel (type 3); anything else is left unchanged.
  void SetGLGZ(AcDbObjectId lintel, double start, double end);
  // 1 (after a message when count is 1) when an attached object of the opening is a concrete wall
  // (302, 303, 308).
  int IsOnShearWall(AcDbObjectId opening, const AcDbPolyline& centre, int count);
  // 1 when a lintel of the component fits between the opening top and the wall top, or the lowest
  // beam above the opening when that lies lower; else 0, the opening listed in case (1) (too
  // little room) or case (2) (level with the opening top, unless that is a lintel). Openings whose
  // elevations cannot be read are reported on the command line and give 0.
  int CheckGLSpace(AcDbObjectId opening, int comId, AcArray<AcDbObjectId>& list1, AcArray<AcDbObjectId>& list2,
                   const AcArray<AcDbObjectId>& beams);
  // The lowest beam among beams that runs along the opening (0.087 rad) above its bottom with its
  // lower bottom at or above the opening top: 1 with its mean bottom and isLintel (set to 0 or 1).
  int FindLiangAboveOpening(AcDbObjectId opening, double bottom, double top, const AcArray<AcDbObjectId>& beams, double& meanBottom,
                            int& isLintel);
  // Shows the result window with the result; 0 for an empty operation list or a failure.
  // repeats: the openings whose new lintels repeated beams already there (the window's case 3).
  int ShowAutoGLResult(const AcArray<AcDbObjectId>& lintels, const AcArray<AcDbObjectId>& list1, const AcArray<AcDbObjectId>& list2,
                       const AcArray<CGjOp*>& ops, const AcArray<AcDbObjectId>& repeats = AcArray<AcDbObjectId>());
  // 1 when a beam runs along the object's border with its start bottom at the object's top; no
  // command calls it.
  int FindLiangOnTop(AcDbObjectId id, const AcArray<AcDbObjectId>& beams);
  void EmptyHook() {}

 private:
  CCompLogicLiang() = default;
};
