// The property transport of beams and haunches: builds their calculation-parameter records for
// the kernel's data-transport manager (a beam's CLiangParm with its haunch and joint-zone items,
// a haunch's CJiaYeParm), shows or hides the layers of a beam type, and remaps the stored wall
// handles of ring beams, lintels and concealed beams after an upgrade.
//
// Members are split by concern: TransportLiangProp.cpp (slots, display, upgrade),
// TransportLiangProp_Liang.cpp (the beam record), TransportLiangProp_Geom.cpp (its geometric
// routines), TransportLiangProp_JiaYe.cpp (haunch items and the haunch record),
// TransportLiangProp_JD.cpp (joint-zone items).
#pragma once
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxCadBase/GeBorder.h"
#include "KxLogicKernel/CreateEntityPubFun.h"
#include "KxLogicKernel/TransportProp.h"
#include "arx/AcArray.h"
#include "arx/ge/Plane.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"
#include "mfc/CArray.h"

class AcDbPolyline;
class AcGeCurve3d;
class CJD_HighTQD;
class CJiaYeCommParm;
class CJiaYeParm;
class CLiangParm;
struct JD_HighTQDParmItem;

// The layer of the span entities of multi-span beams ("LIANGZZ"), the one they are made on.
inline const wchar_t* const kLiangZZLayer = CKxAcLiangZZ::kLayerName;

class CTransportLiangProp : public CTransportProp {
  DECLARE_DYNCREATE(CTransportLiangProp)
 public:
  CTransportLiangProp() = default;
  ~CTransportLiangProp() override = default;

  // Slot 6: a beam's record (CreateLiangParm), else a haunch's (CreateJiaYeParm), else null.
  CKxEntParm* CreateEntParm(int floorId, AcDbObjectId id) override;
  // Slot 10: shows or hides the layers of a beam type (100-199); 1, or 0 for another type or a
  // type without a layer entry, and 0 when a span entity could not be switched (the others are).
  int SetComTypeDisplay(int comType, int unused) override;
  // Slot 11: the wall handles of ring beams, lintels and concealed beams through the map; 1.
  int UpgradeAttachWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& oldToNew) override;

  // The beam's record for the floor (the caller owns it); null for an invalid id, an id that is
  // no beam, or a component without a section. Throws a new CPropException for a beam that
  // cannot be described: "强制转化过梁类型失败!", "物体长度为0", "物体宽度为0", "找不到对应的门窗洞";
  // any other failure inside becomes "梁GetComProp发生未知错误".
  CLiangParm* CreateLiangParm(int floorId, AcDbObjectId id);
  // The beam's place in its span group: start (end) flag 1 when the beam is the group's start
  // (end) cantilever. Both 0 unless the group holds exactly one span entity.
  void GetXTEnds(AcDbObjectId id, int& start, int& end);
  // The vertical arc of an arched beam from s to e whose highest point lies rise above s's
  // level: its bulge, the normal of its plane and the direction at s. 1 when found; 0, outputs
  // untouched, when there is none (also for a rise that is not positive or ends on one plumb line).
  int GetGLiangArc(AcGePoint3d s, AcGePoint3d e, double rise, double& bulge, AcGeVector3d& normal, AcGeVector3d& startDir);
  // A closed rectangular section outline at s across the path direction (e is not used); the
  // caller owns it.
  AcDbPolyline* GetRectSection(int comType, AcGePoint3d s, AcGePoint3d e, double height, double width, AcGeVector3d left,
                               AcGeVector3d startDir);
  // The two extreme points of the outline's lowest vertices along -dir, each brought to its
  // closest point of line; 1, or 0 when fewer than two vertices are lowest.
  int GetProfileEnds(const AcDbPolyline* outline, AcGeVector3d dir, const AcGeCurve3d& line, AcGePoint3d& first, AcGePoint3d& last);
  // Moves the first section vertically so that its lowest (useHighest 0) or highest vertex lies
  // at target; shift receives the distance. 0 for no section, else 1.
  int ShiftValues(int useHighest, double target, AcArray<CSectioninfo>& sections, double& shift);

  // Haunch items of the beam appended to the record; 0 when the beam cannot be opened.
  int FillJiaYeRecords(AcDbObjectId id, CLiangParm* rec);
  // Joint-zone items of the beam appended to the record.
  void FillJD_HighTQDRecords(AcDbObjectId id, CLiangParm* rec);
  // The haunch's record (the caller owns it); null when the id cannot be opened as a haunch.
  CJiaYeParm* CreateJiaYeParm(int floorId, AcDbObjectId id);

  // State of one beam's haunch items: set for foundation beams (types 104 and 107), whose
  // column-face haunches point up. A new one per beam, so that no beam inherits another's.
  struct JiaYeState {
    int foundation = 0;
  };
  // A haunch at the column face: the point where the border enters (start) or leaves the
  // column's outline, the direction away from the column, the column's direction. 1 when found.
  int GetJiaYeAtZhu(const JiaYeState& state, int atStart, AcDbObjectId column, CGeBorder border, AcGePoint3d& pt,
                    AcGeVector3d& along, AcGeVector3d& columnDir);
  // A haunch on the beam's side: the point on the face (side nonzero: left) where it meets the
  // column's outline, the direction away from the column, the unit vector sideways. 1 when found.
  int GetJiaYeAtSide(AcDbObjectId beam, CGeBorder border, int side, int atStart, AcDbObjectId column, AcGePoint3d& pt,
                     AcGeVector3d& along, AcGeVector3d& sideways);
  // Deletes the haunches of the array and empties it.
  static void DeleteJiaYeCommParms(CArray<CJiaYeCommParm*>& parms);

  // The beam's joint zones (new copies, the caller deletes them).
  void GetLiangJD_HighTQD(AcDbObjectId id, AcArray<CJD_HighTQD*>& zones);
  // The plane the zones' points lie on (the beam's bottom face) and the slope angle.
  double GetLiangSlopePlane(AcDbObjectId id, const CGeBorder& border, double height, AcGePlane& plane);
  // The zone's stretch of the beam border: from its mark for its length (top + bottom) in plan.
  CGeBorder GetJD_HighTQDBorder(const CGeBorder& border, double angle, double height, const CJD_HighTQD& zone);
  // Two zones at one support as one item; 1 when merged, 0 for zones of different supports.
  int MergeJD_HighTQDPair(const CGeBorder& border, double height, double angle, const CJD_HighTQD& a, const CJD_HighTQD& b,
                          JD_HighTQDParmItem& item);
  // A zone alone, reaching back to the far face of its support.
  void GetSingleJD_HighTQD(AcDbDatabase* db, const CGeBorder& border, double height, double angle, const CJD_HighTQD& zone,
                           JD_HighTQDParmItem& item);
  void GetJD_HighTQDStartDir(const CJD_HighTQD& zone, double height, double angle, const CGeBorder& border, JD_HighTQDParmItem& item);
  void GetJD_HighTQDEndDir(const CJD_HighTQD& zone, double height, double angle, const CGeBorder& border, JD_HighTQDParmItem& item);
  // A zone length text in the beam height h: a number ("500"), or an expression in h ("0.5*h",
  // "0.5h", "h", "h+100"). A text that is neither counts as 0.
  static double ZoneLength(const CString& text, double height);

  // Routines of this unit that nothing calls.
  // The kernel border of the id, reversed when its middle direction is not its canonical sense
  // (PositiveVector with tolerance pi/6).
  static CGeBorder CreatePositiveBorder(AcDbObjectId id);
  // The unit vector in its canonical sense (kxcommon::GetPositiveVector); zero stays zero.
  static AcGeVector3d PositiveVector(const AcGeVector3d& v, double tol);
  // side 1 when the angle from pt's offset to its closest border point to the border's tangent
  // there, about (0, 0, -1), is at most pi, else 0; answers 1.
  static int GetSideOfBorder(const CGeBorder& border, const AcGePoint3d& pt, int& side);
  // The ids whose outline holds the point or passes within 1.0 of it, appended; 1 when any.
  static int GetObjsAtPoint(const AcArray<AcDbObjectId>& ids, const AcGePoint3d& pt, AcArray<AcDbObjectId>& out);
  // The columns of the id's drawing inside the id's outline whose component's section is given
  // by its section parameters, appended; 1 when any.
  static int GetVectorZhuInRegion(AcDbObjectId id, AcArray<AcDbObjectId>& out);
};

// Makes the transport, registers the component types it serves and hands it to the kernel.
void RegisterTransportLiangProp();

// Removes from ids every id that remove holds (scanning ids from its end).
void RemoveIdsOf(AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& remove);
// Ascending, by bubble sort.
void SortDoubleArray(CArray<double>& values);
// Ascending, by bubble sort, with the points swapped in step.
void SortValuesWithPoints(AcArray<double>& values, AcArray<AcGePoint3d>& points);
