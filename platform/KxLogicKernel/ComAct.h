// The kernel's component actions: small operations on component entities that several
// component modules share (the elevation line's inclined-plane state of a beam, ...).
#pragma once
#include "arx/AcArray.h"
#include "arx/db/Handle.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Vector3d.h"
#include "arx/db/Handle.h"
#include "mfc/CString.h"

class AcDbDatabase;

class ComAct {
 public:
  // Puts the beam's elevation line into the inclined-plane ("eclipse") state with the plane's
  // normal as its top vector (turned upward when it points down). Nothing happens for an id that
  // is no one-line entity, cannot be opened for write, or a normal that is zero or lies in plan
  // (a vertical plane tilts nothing).
  static void SetLiangToEclipse(AcDbObjectId beam, const AcGeVector3d& normal);
  // Gives the unrecognised beams the colour of the run mode; the headless run mode (0) keeps
  // every colour as it is, so nothing changes here.
  static void SetUnRecognisedLiangClr(const AcArray<AcDbObjectId>& beams, int runMode);
  // Gives every component entity of model space of db whose component is in comIds the
  // annotation text of its component (LiangZZFun::GetJZBZInfo) and marks it for redraw; one pass
  // over the drawing, none for an empty list or a null database.
  // The width (a wall's thickness) of a line entity; 0, w untouched, for any other object.
  static int GetWidth(AcDbObjectId id, double& w);
  static void RefreshJZBZOfComId(AcDbDatabase* db, const AcArray<int>& comIds);
  // The layer of a component's entities: the layer of its type's entry in the project's layer
  // table, else defaultLayer (also for an entry without a layer name).
  static CString GetComLayer(int comId, const wchar_t* defaultLayer);
  // 1 when the handle names a wall (CKxAcWall) of db that is not erased.
  static int IsQiang(AcDbDatabase* db, AcDbHandle handle);
  // 1 when the handle names an opening of db (a door, window or wall opening, CKxAcDwhEnt, or a
  // CKxAcPc_Diff) that is not erased and, when types is not empty, whose component's project
  // type is one of them; an empty list takes an opening of any type.
  static int IsDWH(AcDbDatabase* db, AcDbHandle handle, const AcArray<int>& types);
  // Puts the text of each one-line entity back at its place beside the middle of its line
  // (InitTextPosition with 100.0); ids that do not open for write are passed over.
  static void InitTextPos(const AcArray<AcDbObjectId>& ids);
  // Whether the area entity is of a kind that does not tilt the beams following it (no
  // inclined-plane state): this stand-in knows no such kind of slab, so 0 for every slab and 1
  // for anything that is no slab.
  static int IsLx(AcDbObjectId area);
};
