// The base of every component operation: one object per operation kind, kept in the operation
// registry, to which the kernel dispatches its generic operations on entities. The virtual
// slots follow in the kernel's order (0-4 are CObject's; 5-49 here; 50-53 are the elevation
// slots of the line-type and dot-type bases). Every slot has a neutral answer: 0, an empty
// output and no change, unless its comment says otherwise. A class that overrides one form of an
// overloaded slot (UpDateFromDbImp, MoveEntImp) should bring the other in with a using line.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point2d.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

struct resbuf;
class AcDbIdMapping;
class AcDbPolyline;
class CGeBorder;
class CPropVariants;

class CGjOp : public CObject {
  DECLARE_DYNAMIC(CGjOp)
 public:
  CGjOp() = default;
  ~CGjOp() override = default;

  // 5-6: the component of an entity.
  virtual int GetComId(const AcDbObjectId& id, int& comId);
  virtual int SetComId(const AcDbObjectId& id, int comId);
  // 7-11: identification.
  virtual int IsOpEntity(const AcDbObjectId& id);
  virtual int CheckMainId(const AcDbObjectId& id);
  virtual int GetSubId(const AcDbObjectId& id, AcArray<AcDbObjectId>& subIds);
  virtual int IsOpComType(int comType);
  virtual int IsCustomEntity();
  // 12: a selection filter for this op's entities; the caller frees it with acutRelRb. The
  // neutral answer is 0 with filter set to null.
  virtual int GetSelFilter(resbuf*& filter);
  // 13: the plan outline as points with bulges.
  virtual int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges);
  // 14: grip stretch of an end point (startGrip nonzero: the start).
  virtual int UpdateByGjFlex(const AcDbObjectId& id, const AcGePoint2d& pt, double bulge, int startGrip);
  // 15-16.
  virtual int SetUseDefaultBG(const AcDbObjectId& id);
  // The kernel's answer: the height attribute (CComParmsSet_ParmName::Length of
  // Vector_ParmType) of the entity's component, read through GetComId; 0.0 when either fails
  // (a text that is not a number reads as 0).
  virtual double GetDefaultHeight(const AcDbObjectId& id);
  // 17-25.
  virtual int IsSameBG(const AcDbObjectId& a, const AcDbObjectId& b);
  virtual int UpdateXDataToEnt(const AcDbObjectId& id);
  virtual int UpDateByComIdImp(int comId, int flags);
  virtual int CreateEntImp(int comId, AcArray<AcDbObjectId>& created);
  virtual int UniqueArrImp(AcArray<AcDbObjectId>& ids);
  virtual int EraseImp(const AcArray<AcDbObjectId>& ids);
  virtual int CreateComImpForMulte(const AcArray<AcDbObjectId>& ids, int comId);
  virtual int CreateComImp(const AcDbObjectId& id, int& comId);
  virtual int GetVariantFromEntImp(const AcDbObjectId& id, CPropVariants& out);
  // 26: fix-up after a floor copy between drawings.
  virtual int AfterCopyFloorImp(const AcDbIdMapping& mapping);
  // 27-28: update from the project database (flag bits 8 attachment, 1 size, 2 name, 4 text
  // position, 0x10 one-beam groups).
  virtual int UpDateFromDbImp(const AcArray<AcDbObjectId>& ids, int flags);
  virtual int UpDateFromDbImp(const AcDbObjectId& id, int flags);
  // 29-33.
  virtual int UpDateGeoFromRelativeImp(const AcArray<AcDbObjectId>& changed);
  virtual int ValideOperateImp(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out);
  virtual int GetTipInfoImp(const AcDbObjectId& id, CString& tip1, CString& tip2, CString& tip3, CString& tip4);
  virtual int GetSizeInfoImp(const AcDbObjectId& id, CString& text);
  virtual int GetGjNameByComId(int comId, CString& name);
  // 34-38.
  virtual int CopyFormatImp(const AcArray<AcDbObjectId>& targets, const AcDbObjectId& source);
  virtual int GetClickEdgeImp(const AcGePoint3d& pick, AcDbObjectId& id, CGeBorder& border);
  // The kernel's answer for a list: slot 37 for each id in order; 1 when every one answered 1
  // (an empty list answers 1).
  virtual int MoveEntImp(const AcArray<AcDbObjectId>& ids, const AcGeVector3d& offset);
  virtual int MoveEntImp(const AcDbObjectId& id, const AcGeVector3d& offset);
  virtual int MirrorEntImp(const AcArray<AcDbObjectId>& ids, const AcGePoint3d& p1, const AcGePoint3d& p2);
  // 39-40: what entities rest on (walls, openings, columns).
  virtual void UpdateAttachImp(const AcArray<AcDbObjectId>& own, const AcArray<AcDbObjectId>& changed);
  virtual int GetAttachObjsImp(const AcDbObjectId& id, AcArray<AcDbObjectId>& out);
  // 41-46.
  virtual int GetVariantImp(const AcDbObjectId& id, CPropVariants& out);
  virtual int CloneImp(const AcDbObjectId& source, AcDbObjectId& clone);
  virtual int HighLightImp(const AcArray<AcDbObjectId>& ids);
  virtual int UnHighLightImp(const AcArray<AcDbObjectId>& ids);
  // The kernel's answer: 1 when the two types are the same.
  virtual int IsSameRealizeType(int typeA, int typeB);
  virtual int UpDataForName(const AcArray<AcDbObjectId>& ids);
  // 47: an entity follows the slabs.
  virtual int DoSbtgImp(const AcDbObjectId& id, const AcArray<AcDbObjectId>& slabs, int followMode, AcArray<AcDbObjectId>& result, int single);
  // 48-49.
  virtual int UpdateXDataToEntImp(const AcDbObjectId& id);
  virtual int NeedZoomForHightLight();
  // 50 as area components answer it (a raft): kind and the plan outline's points. The line
  // components' form of the same slot, with elevations, is CLineTypeOpBase's. Neutral: 0.
  virtual int GetBG(const AcDbObjectId& id, int& kind, AcArray<AcGePoint3d>& points);

  // Non-virtual helpers the kernel offers on every op.
  // The outline of slot 13 as a closed polyline (replacing what it held); slot 13's answer.
  int GetBoundary(const AcDbObjectId& id, AcDbPolyline& polyline);
  // The property bag of slot 41.
  int GetVariant(const AcDbObjectId& id, CPropVariants& out);
  // The project type of the entity's component (through slot 5); 0 when it has none.
  int GetComType(const AcDbObjectId& id);
};
