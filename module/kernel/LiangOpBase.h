// The shared base of the five beam operations (ordinary beams, lintels, ring beams, coupling
// beams, concealed beams): a line-type component operation of the kernel, answering the generic
// operations on beams for all five. It holds no data; nearly all beam work is the beam logic's.
// Its own members are split by concern: identification and component (LiangOpBase.cpp), grip
// stretch (LiangOpBase_Stretch.cpp), erase and validation (LiangOpBase_Erase.cpp), outline,
// clicked edge, tip and size texts (LiangOpBase_Info.cpp), elevations and default height
// (LiangOpBase_Elevation.cpp), update, copy format, move and the upgrade of stored data
// (LiangOpBase_Update.cpp).
#pragma once
#include "KxLogicKernel/LineTypeOpBase.h"

class CLiangOpBase : public CLineTypeOpBase {
 public:
  ~CLiangOpBase() override = default;

  // Attached objects: what the entities rest on (their bodies in the _Attach source file).
  // The columns among the changed objects re-check the beams' haunch records at columns.
  void UpdateAttachImp(const AcArray<AcDbObjectId>& own, const AcArray<AcDbObjectId>& changed) override;
  // End of attached objects.
  // The grip tolerance: a dragged end of a grouped beam must lie this near an end of its chain.
  static constexpr double kGripTol = 200.0;
  // Validation erases beams whose centre line is shorter than this.
  static constexpr double kMinLength = 10.0;
  // Half the side of the pick box of the clicked edge.
  static constexpr double kClickBox = 10.0;

  using CGjOp::GetBoundary;
  using CGjOp::MoveEntImp;
  using CGjOp::UpDateFromDbImp;

  // Slots 5, 6: the component of a beam. GetComId: 1 with the beam's component id, 0 (comId
  // untouched) when the id is no beam. SetComId: through the beam's own setter, then the update
  // with flags 7 (size, name, text position); 0, no update, when the id is no beam or the beam
  // refuses the component.
  int GetComId(const AcDbObjectId& id, int& comId) override;
  int SetComId(const AcDbObjectId& id, int comId) override;
  // Slots 7, 10: 0 here; each beam op answers for its own kind.
  int IsOpEntity(const AcDbObjectId& id) override;
  int IsOpComType(int comType) override;
  // Slot 12: the ordinary-beam filter, (-4 "<AND") (5020 "KXACLIANG") then "<NOT" ... "NOT>"
  // around "KXACQUANLIANG", "KXACGUOLIANG" and "KXACANLIANG", (-4 "AND>"). A type name here
  // also matches the classes derived from it, so the concealed beams are named as well as the
  // ring beams and lintels: the filter selects what the ordinary-beam entity test accepts.
  int GetSelFilter(resbuf*& filter) override;

  // Slot 13: the beam's plan outline (the beam logic's GetLiangOutline).
  int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) override;
  // Slot 14: grip stretch. A beam in no group stretches freely; in a beam group only an end of
  // the whole chain of its beams may move: the dragged end must lie within kGripTol of a chain
  // end and nearer to it than the beam's other end (so the inner end of a beam shorter than the
  // tolerance does not qualify). Otherwise "该处不支持伸缩" and 0, the beam unchanged. The chain
  // is made of the group's beams of every kind. The new point gets z 0.0; then the bulge is set,
  // and the span of the group's span entity that ended at the dragged end ends at the new point.
  int UpdateByGjFlex(const AcDbObjectId& id, const AcGePoint2d& pt, double bulge, int startGrip) override;
  // Slot 15: both ends back to the component's elevation (SetLevelBG with 1, 0.0).
  int SetUseDefaultBG(const AcDbObjectId& id) override;
  // Slot 16: a variable-section beam's own height, else the kernel's default; 0.0 for no beam.
  double GetDefaultHeight(const AcDbObjectId& id) override;
  // Slot 22: erases the given entities. A beam group (its name holds "WUBO_LIANG_") that held
  // one of them is dissolved: the group removed, its span entity erased, its other beams kept as
  // loose beams (a span entity that no longer matches its spans is never left behind, and no
  // beam that was not asked for goes); another group only loses the erased members. 1.
  int EraseImp(const AcArray<AcDbObjectId>& ids) override;
  // Slot 27: the beam logic's UpdateLiangs; 1. Slot 28: 0 for an entity this op does not serve,
  // else the beam logic's UpdateFromDb (its answer not read); 1.
  int UpDateFromDbImp(const AcArray<AcDbObjectId>& ids, int flags) override;
  int UpDateFromDbImp(const AcDbObjectId& id, int flags) override;
  // Slot 30: non-beams dropped; beams shorter than kMinLength or of width 0 leave their group
  // and are erased; the others appended to out. 1.
  int ValideOperateImp(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out) override;
  // Slot 31: the tip, written to tip2 only: the component's display parameters with the beam's
  // start elevation (plus the floor's base when the floor shows absolute elevations) as the
  // value of its elevation parameter, "JDBG" for the foundation and ground-frame types 104,
  // 107 and 113, whose elevation is that parameter, "dbg" for the others. 0 when the component,
  // its type or the floor's elevation information cannot be read.
  int GetTipInfoImp(const AcDbObjectId& id, CString& tip1, CString& tip2, CString& tip3, CString& tip4) override;
  // Slot 32: the beam logic's size text and its answer.
  int GetSizeInfoImp(const AcDbObjectId& id, CString& text) override;
  // Slot 34: 0 for a source this op does not serve; else each target takes the source's
  // properties, then its stored beam record, then size and name from the database; 1.
  int CopyFormatImp(const AcArray<AcDbObjectId>& targets, const AcDbObjectId& source) override;
  // Slot 35: the first entity of this op's filter in the pick box whose centre line, or one of
  // whose two long sides, lies under the pick; the end caps do not count. 0 when none.
  int GetClickEdgeImp(const AcGePoint3d& pick, AcDbObjectId& id, CGeBorder& border) override;
  // Slot 37: moves the entity; 1 when the move was done.
  int MoveEntImp(const AcDbObjectId& id, const AcGeVector3d& offset) override;
  // Slot 48: upgrade of the legacy stored data. Only a beam whose extension dictionary holds
  // "LIANGXT" or "LIANGHEIGHT" is written: its stored beam record starts from the beam's own
  // data, takes what the old Xrecords hold and goes back onto the beam, whose answer is the
  // result. A lintel is first linked again to the opening its extension data names. A beam
  // without those Xrecords keeps its data untouched (1); 0 for an id that is no beam.
  int UpdateXDataToEntImp(const AcDbObjectId& id) override;

  // Slots 50, 51: the elevation pair. GetBG: the beam logic's start and end elevation, kind 0
  // when they are equal, else 1; its answer. SetBG: 0 unless exactly two values; then the
  // beam logic's SetBG.
  int GetBG(const AcDbObjectId& id, int& kind, AcArray<double>& values) override;
  int SetBG(const AcDbObjectId& id, int kind, const AcArray<double>& values) override;
  // Follows the slabs (the follow-slab algorithm of CGenCommandSBTGLiang, operation form):
  // the beams that now stand for the beam are appended to result. 1, or 0 when nothing changed.
  int DoSbtgImp(const AcDbObjectId& id, const AcArray<AcDbObjectId>& slabs, int followMode, AcArray<AcDbObjectId>& result,
                int single) override;
};
