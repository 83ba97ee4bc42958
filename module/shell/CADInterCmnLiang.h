// The interaction steps: prompts, picks, jigs, the floating bars and dialogs through which the
// command handlers collect a user's input. The object holds no state.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"
#include "generation/Condition.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

class CLiangDrawInfo;

// The layer of axis-grid dimensions, hidden while lines are picked.
extern const wchar_t* const g_strAxisDimLayer;

class CCADInterCmnLiang {
 public:
  static CCADInterCmnLiang* Instance();
  static void Release();
  // Whether the singleton exists (it is made on first use).
  static bool Exists();
  virtual ~CCADInterCmnLiang() = default;

  // Drawing input. Each step fills ids with its result: the new beams of the continuous step,
  // the temporary lines and arcs of the others (the handler erases those). Codes: 5100 entered,
  // -5001 error (a bad elevation text), -5002 cancelled, or the outside step's code unchanged;
  // the continuous step and the line step answer 1 or 0.
  // Beams drawn with the kernel's line-entity jig; 0 for a section that cannot be drawn
  // (10511, 10611, 11201), a bad top-elevation text, a refused component or a drag that did not
  // end normally (ids then empty).
  int GetLiang_Continue(AcArray<AcDbObjectId>& ids);
  // The axis-grid lines around an entered point; then the elevation-bar check.
  int GetLiang_Mouth(AcArray<AcDbObjectId>& ids);
  // The four lines of a drawn rectangle; 5100 or -5002. The elevation bar is not read.
  int GetLiang_Rect(AcArray<AcDbObjectId>& ids);
  // The two half-circle arcs of a drawn circle; 5100 or -5002. The elevation bar is not read.
  int GetLiang_Circle(AcArray<AcDbObjectId>& ids);
  // Lines along picked axes (GetLiang_Axis) or picked axis pieces (GetLiang_AxisLine); then the
  // elevation-bar check.
  int GetLiang_Axis(AcArray<AcDbObjectId>& ids);
  int GetLiang_AxisLine(AcArray<AcDbObjectId>& ids);
  // Picked lines, arcs, polylines, circles and ellipses as temporary lines and arcs, in pick
  // order, until Enter (1, possibly none) or Esc (0); then the elevation-bar check (0 on failure).
  int GetLiang_Line(AcArray<AcDbObjectId>& ids);

  // Editing input (CADInterCmnLiang_Edit.cpp). Codes: 5100 entered, 5000 Enter, -5001 error,
  // -5002 cancelled, else the editor's or the selector's answer. A selection that answers
  // entered with no beam answers -5001. Nothing the user answers changes the drawing until the
  // step's dialogue is complete: Esc at any prompt leaves it as it was.
  // One beam with its beam group.
  int SelLiang_ChangeDirc(AcArray<AcDbObjectId>& beams);
  // Beams and one offset each: the distance (Enter 120), then a point on the side to move to
  // (Enter: every beam to its own left). 5100 once the distance is given; a cancelled direction
  // leaves the offsets empty.
  int GetMoveLiang(AcArray<AcDbObjectId>& beams, AcArray<AcGeVector3d>& offsets);
  int GetCopyMoveLiang(AcArray<AcDbObjectId>& beams, AcArray<AcGeVector3d>& offsets);
  // Beams for the section dialog (span entities cannot be picked).
  int SelLiang_ChangeJM(AcArray<AcDbObjectId>& beams);
  // A beam with its group and the cantilevers at the ends of their chain; the values are written
  // into the first and last beam's stored data when the dialogue is complete. 5100 when a
  // cantilever was written, 5000 when none was asked, -5001 for a cancelled first height or a
  // write that failed.
  int GetXTLiang(AcArray<AcDbObjectId>& beams);
  // 1 when the point is strictly nearer the beam's begin point than its end point.
  int IsNearStartPoint(AcDbObjectId beam, const AcGePoint3d& pt);
  int SelLiang_SameLine(AcArray<AcDbObjectId>& beams);
  // One beam with its elevations and arch rise (at most half the length, more than the
  // elevation difference).
  int GetGLiang(AcArray<AcDbObjectId>& beams, double& start, double& end, double& rise);
  // A straight run with its group for the fold-point steps.
  int SelLiang_ZDian(AcArray<AcDbObjectId>& beams);
  // The fold point dragged along the run and its elevation; the elevation is preset with the
  // run's elevation at the point.
  int GetZDianBG(AcArray<AcDbObjectId>& beams, AcGePoint3d& point, double& elevation);
  // Fold points to remove, until Enter.
  int GetDelZDian(AcArray<AcDbObjectId>& beams, AcArray<AcGePoint3d>& points);
  // The fold point to change (Enter asks again, Esc ends) and its elevation, preset as above.
  int GetResetZDian(AcArray<AcDbObjectId>& beams, AcGePoint3d& point, double& elevation);
  // Foundation beams, the raft and the raft's answer to the elevation query.
  int GetSBGLiang(AcArray<AcDbObjectId>& beams, AcDbObjectId& raft, int& kind, AcArray<AcGePoint3d>& points);
  // The rebar warning for a beam of a beam group; Yes dissolves the group (its members that no
  // beam operation serves are erased). 1 when the beam is in no beam group or the user agreed.
  int ConfirmRemoveGJ(AcDbObjectId beam);
  // A beam and the break mode ('A' at every crossing beam, else at the points given).
  int GetBreakLiang(AcDbObjectId& beam, wchar_t& mode, AcArray<AcGePoint3d>& points);
  // Beams (arched ones left out) after the rebar warning for beam groups among them; the join
  // dissolves those groups, the area break leaves them to the break logic.
  int SelBreakAreaLiang(AcArray<AcDbObjectId>& beams);
  int SelJoinLiang(AcArray<AcDbObjectId>& beams);

  // Side-haunch input (CADInterCmnLiang_JiaYe.cpp).
  // Foundation beams, foundation tie beams and columns picked at one prompt, on shown levels:
  // the beams to beams, the columns to columns (both appended, in selection order). 1 when
  // anything was kept, else 0.
  int GetJiaYeSide(AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& columns);
  // The automatic-haunch dialog: its haunch components, and the columns on shown levels of the
  // whole drawing or of the pick made in it (columns replaced). 1, or -5002 when cancelled
  // with both lists untouched.
  int GetJiaYeSideAuto(AcArray<AcDbObjectId>& columns, AcArray<int>& haunchComIds);
  // Generation input: parallel arrays of hosts, the component to generate over each and, for
  // ring beams, its elevation text ("" follows the component). Codes 5100 done, 5000 nothing
  // entered, -5001 error, -5002 cancelled; a selection's other codes are handed on unchanged.
  // Picked masonry walls with the current component and the elevation bar's value.
  int SelWallsForQuanLiang(AcArray<AcDbObjectId>& walls, AcArray<int>& comIds, CStringArray& elevations);
  // Picked openings with the current component.
  int SelOpeningsForGuoLiang(AcArray<AcDbObjectId>& openings, AcArray<int>& comIds);
  // The ring-beam rule dialog, then the walls of its range that a rule selects, with the rule's
  // component and elevation. The out arrays are emptied first.
  int GetAutoQuanLiang(AcArray<AcDbObjectId>& walls, AcArray<int>& comIds, CStringArray& elevations, int& overOpenings);
  // The lintel rule dialog, then the openings of its range that a rule selects, with the rule's
  // component. The out arrays are emptied first.
  int GetAutoGuoLiang(AcArray<AcDbObjectId>& openings, AcArray<int>& comIds);
  // One lintel and its bearing lengths at the start and the end (mm); 5000 when both prompts
  // were answered with Enter or the lintel cannot be opened.
  int GetGuoLiangGZ(AcDbObjectId& lintel, double& startGZ, double& endGZ);
  int EmptyInput() { return 5100; }

  // The first lintel rule that holds the opening's width and kind: 1 with its index, else 0.
  int MatchGuoLiangCondition(const CArray<CCondition_AutoGL, const CCondition_AutoGL&>& rules, AcDbObjectId opening,
                             int& index);
  // The first ring-beam rule that holds the wall's clear height and kind and whose ring beam is
  // not carried already by a beam along the wall: 1 with its index, else 0 (also for a wall
  // whose elevations or component type cannot be read).
  int MatchQuanLiangCondition(const CArray<CCondition_AutoQL, const CCondition_AutoQL&>& rules, AcDbObjectId wall,
                              const AcArray<CLiangDrawInfo*>& beams, int& index);
  // The wall's height less what the beams along it take: only beams that cover the wall's
  // whole length (less one thickness at each end) narrow it. 0, H unchanged, when the wall's
  // elevations cannot be read.
  int GetWallClearHeight(AcDbObjectId wall, const AcArray<CLiangDrawInfo*>& beams, double& height);
  // 1 when a beam along the wall occupies the elevation range the rule's ring beam would take.
  int IsWallCarryingLiang(AcDbObjectId wall, const AcArray<CLiangDrawInfo*>& beams, const CCondition_AutoQL& rule);
  // Fills the snapshot of the beam; 0, snapshot unchanged, when its elevations cannot be read.
  int FillLiangDrawInfo(CLiangDrawInfo& info, AcDbObjectId beam);

 private:
  CCADInterCmnLiang() = default;
};
