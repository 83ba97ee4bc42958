// The side-haunch generator: at one column, the foundation beams (104) or foundation tie beams
// (107) that meet it, their side borders around it, the haunch form that fits that layout, the
// form's sizes from the haunch component, the haunch lines of each corner and the haunch entity
// (CKxAcJieYe) made from them or an existing one rebuilt. The members are split over source
// files by concern: the analysis at a column, the corner lines, the entity and its regeneration.
//
// Geometry conventions: plan only (z plays no part); a side border runs from the foot of the
// column's insertion point on a beam's axis to one end of the beam, tag 1 the beam width rounded
// to a whole number, the beam attached. Angles are measured counter-clockwise about +Z and the
// angle tolerance (5 degrees) is that of every angle test here. The beams touching a column are
// found through the drawing's spatial index and the duplicate test looks only at the haunches
// whose boxes meet the new outline, so the cost per column does not grow with the drawing.
#pragma once
#include <unordered_map>

#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"
#include "KxCadBase/GeBorder.h"
#include "mfc/CArray.h"

class AcDbDatabase;
class AcDbPolyline;
class CKxAcJieYe;
class KxOdPLine;

// Ascending bubble sort of values (a swap only when the left value is strictly greater), ids
// swapped alike; ids shorter than values are left as they are.
void SortWithIds(AcArray<double>& values, AcArray<AcDbObjectId>& ids);
// The index of the first largest / smallest value; -1 for an empty list.
int IndexOfMax(const AcArray<double>& values);
int IndexOfMin(const AcArray<double>& values);

class CSideJiaYeLogic {
 public:
  // The haunch forms: vector ids of the haunch components.
  static constexpr int kFormT1 = 11401, kFormT2 = 11402, kFormStraight = 11403, kFormCross = 11404, kFormL = 11405;
  static constexpr double kAngleTol = 0.08726646259971647;  // 5 degrees
  // The haunch layer when the project's layer table names none for the component.
  static constexpr const wchar_t* kDefaultLayer = L"KX_基础梁侧腋";

  CSideJiaYeLogic();
  ~CSideJiaYeLogic();
  CSideJiaYeLogic(const CSideJiaYeLogic&) = delete;
  CSideJiaYeLogic& operator=(const CSideJiaYeLogic&) = delete;

  // Analysis at a column (SideJiaYeLogic.cpp).
  // Column id, insertion point (kept when the column does not open as a column), reference
  // length max(300, longest side of the outline) and angle tolerance. Always 1.
  int InitFromColumn(AcDbObjectId column);
  int SetAllowedComIds(const AcArray<int>& ids);
  // The candidates whose outline meets or covers the column's (within 10) and whose axis stands
  // perpendicular to a side of the column, in candidate order, less the sloped ones. A beam whose
  // elevations cannot be read is left out (the other beams still count). 1 when out holds a beam.
  int FindTouchingBeams(AcDbObjectId column, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out);
  // The type-104 beams when there are any, else the type-107 ones (out is replaced).
  void PickBeamsByComType(const AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& out);
  // Bottom and top: the entity's own when it has an explicit elevation mode, else the component's
  // default. 0, outputs untouched, when the entity does not open or has no default.
  int GetColumnBG(AcDbObjectId column, double& bottom, double& top);
  int GetBeamBG(AcDbObjectId beam, double& bottom, double& top);
  // The lowest bottom and highest top of the beams whose elevations can be read; 0 for none.
  int GetBeamsBGRange(const AcArray<AcDbObjectId>& beams, double& bottom, double& top);
  // Drops the beams without elevations and those whose range misses the column's (a gap of 1.0
  // still meets).
  void FilterByHeight(AcArray<AcDbObjectId>& beams, double columnBottom, double columnTop);
  // Ascending by top; beams of one top together, ascending by height.
  void SortByTopHeight(AcArray<AcDbObjectId>& beams);
  // Drops a beam hidden at the column behind a parallel beam that is higher, or as high and
  // deeper: what is left of its axis less the other's does not reach out across the column.
  void RemoveHiddenParallel(AcDbObjectId column, AcArray<AcDbObjectId>& beams);
  // The side borders around the column, ascending by the plan angle of their direction, each at
  // least the reference length + 100 long. Always 1.
  int BuildSideBorders(AcDbObjectId column, const AcArray<AcDbObjectId>& beams);
  // Of three side borders: the through beam (the collinear pair) covers exactly two column corners.
  int IsT2Layout(const CArray<CGeBorder>& borders);
  // Whether the component's form suits the number and layout of the borders (manual mode).
  int IsTypeFit(const CArray<CGeBorder>& borders, int comId);
  // The first allowed component whose form suits the layout; a cross whose opposite beams are
  // off-centre falls back to the last listed T2 component. 1 when one was chosen.
  int ChooseType(const CArray<CGeBorder>& borders, const AcArray<int>& allowed, int& comId);
  // The six sizes of the chosen component's form from its graph parameters. Every size is reset
  // first; 0 when the parameters cannot be read or a size the form names is missing, and then no
  // haunch is built from them.
  int ReadJiaYeSizes();
  // 1 when b is not empty and every id of b is in a.
  static int ContainsAll(const AcArray<AcDbObjectId>& a, const AcArray<AcDbObjectId>& b);

  // Corner lines (SideJiaYeLogic_Lines.cpp). a and b are neighbouring side borders, outline the
  // column outline counter-clockwise; each appends at most one line and the two widths.
  int MakeLinesAt90(CGeBorder a, CGeBorder b, const AcDbPolyline& outline, CArray<KxOdPLine*>& lines, AcArray<int>& widths);
  int MakeLinesAt180(CGeBorder a, CGeBorder b, const AcDbPolyline& outline, CArray<KxOdPLine*>& lines, AcArray<int>& widths);
  int MakeLinesAt270(CGeBorder a, CGeBorder b, const AcDbPolyline& outline, CArray<KxOdPLine*>& lines, AcArray<int>& widths);
  // The corner-line loop over the side borders (each pair at 90, 180 or 270 degrees).
  void MakeCornerLines(const AcDbPolyline& outline, CArray<KxOdPLine*>& lines, AcArray<int>& widths);

  // The entity (SideJiaYeLogic_Entity.cpp).
  // A new haunch at the column; automatic 1 chooses among the allowed components, 0 takes the
  // current one. 1 when it was appended (its id in out), else 0 with the drawing unchanged.
  int CreateJiaYe(AcDbObjectId column, const AcArray<AcDbObjectId>& candidates, AcDbObjectId& out, int automatic);
  // Rebuilds the lines, outline, widths, height and top of an existing haunch (open for read or
  // write) at its stored column from the candidates. 1 when written; 0, haunch unchanged, when it
  // cannot be rebuilt or cannot be opened for write.
  int RegenerateJiaYe(CKxAcJieYe* haunch, const AcArray<AcDbObjectId>& candidates);
  // The vertices of every line in order, cleaned of repeats and straight runs, closed. 1.
  int BuildOutline(const CArray<KxOdPLine*>& lines, AcDbPolyline& outline);
  // 1 when a haunch of the drawing has the same outline within 10.0.
  int HasSameJiaYe(const AcDbPolyline& outline);
  // A two-vertex outline gets the meeting point of the axes of the beams holding its two ends as
  // third vertex. Always 1.
  int AddCornerVertex(AcDbPolyline& outline, const AcArray<AcDbObjectId>& beams);

  // What the analysis left, for callers and tests.
  const CArray<CGeBorder>& GetSideBorders() const { return m_arrBorders; }
  double GetRefLength() const { return m_dRefLength; }
  int GetComId() const { return m_nComId; }
  int GetForm() const { return m_nForm; }
  double GetCornerSize() const { return m_dCorner; }
  double GetSize(int i) const { return i >= 1 && i <= 5 ? m_dSize[i - 1] : -1.0; }

 private:
  // The column outline as the builders need it: repeats and straight runs removed, counter-
  // clockwise. 0 when too little of it is left.
  int NormalisedOutline(AcDbObjectId column, AcDbPolyline& outline);
  // The candidates whose boxes meet the box, in candidate order.
  AcArray<AcDbObjectId> CandidatesNear(AcDbDatabase* db, const AcArray<AcDbObjectId>& candidates, const AcDbPolyline& area, double reach);
  // For the chosen component: its form and sizes, the corner lines with their widths, and the
  // outline made of them (with the corner vertex of a single line). 0 when the sizes cannot be
  // read or no line results.
  int ShapeOfForm(const AcDbPolyline& columnOutline, const AcArray<AcDbObjectId>& beams, CArray<KxOdPLine*>& lines, AcArray<int>& widths,
                  AcDbPolyline& outline);

  double m_dRefLength = 500.0;
  CArray<CGeBorder> m_arrBorders;
  AcArray<int> m_arrAllowed;
  AcDbObjectId m_idColumn;
  int m_nComId = 0;
  int m_nForm = 0;
  AcGePoint3d m_ptInsert;
  double m_dCorner = -1.0;
  double m_dSize[5] = {-1.0, -1.0, -1.0, -1.0, -1.0};
  double m_dAngleTol = kAngleTol;

  // The position of each candidate in the last candidate list, rebuilt when another list comes.
  const AcArray<AcDbObjectId>* m_pIndexed = nullptr;
  int m_nIndexedLength = -1;
  std::unordered_map<AcDbObjectId, int> m_mapCandidate;
};
