// The beam logic: the one place where beams change as geometry (creation from drawn geometry,
// trimming, breaking, joining, grouping, slopes, arches, fold points, elevations and the update
// from the project database). Its members are split over source files by concern.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"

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
  // Tops: GetBG plus the beam's height for the bottom-referenced types; a failed GetBG leaves the
  // caller's values (plus the height for those types).
  void GetDingBG(AcDbObjectId id, double& start, double& end);
  // Bottoms: GetDingBG from 0 less the beam's height.
  void GetDiBG(AcDbObjectId id, double& start, double& end);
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

 private:
  CCompLogicLiang() = default;
};
