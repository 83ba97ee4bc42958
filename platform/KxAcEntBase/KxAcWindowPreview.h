// The preview entity of the fold-point jig: the stretch of a beam run between the dragged point
// and the nearer end of the run, drawn while the user drags and never added to a drawing.
#pragma once
#include "arx/db/Entity.h"
#include "KxAcEntBase/WriteOpen.h"

class CKxAcDwhEnt;

class CKxAcWindowPreview : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(CKxAcWindowPreview)
 public:
  // Where the stretch lies on its run: 0 before the run's start, 1 from the start to the
  // midpoint, 2 from the midpoint to the end, 3 beyond the end.
  enum { kBeforeStart = 0, kFromStart = 1, kToEnd = 2, kBeyondEnd = 3 };

  CKxAcWindowPreview();
  CKxAcWindowPreview(const AcGePoint3d& begin, const AcGePoint3d& end);
  ~CKxAcWindowPreview() override;

  AcGePoint3d GetPointBegin() const { return begin_; }
  AcGePoint3d GetPointEnd() const { return end_; }
  void SetPointBegin(const AcGePoint3d& p) { KxAssertWriteOpen(this, "CKxAcWindowPreview::SetPointBegin"); begin_ = p; }
  void SetPointEnd(const AcGePoint3d& p) { KxAssertWriteOpen(this, "CKxAcWindowPreview::SetPointEnd"); end_ = p; }
  // Nonzero: the preview draws its stretch itself; 0 draws nothing.
  int GetDrawSelf() const { return drawSelf_; }
  void SetDrawSelf(int drawSelf) { KxAssertWriteOpen(this, "CKxAcWindowPreview::SetDrawSelf"); drawSelf_ = drawSelf; }
  // 1 while the cursor lies to the left of the run; kept for the drawing, no effect on points.
  int GetLeftSide() const { return leftSide_; }
  void SetLeftSide(int left) { KxAssertWriteOpen(this, "CKxAcWindowPreview::SetLeftSide"); leftSide_ = left; }
  // The opening the preview belongs to; not owned, may be null.
  CKxAcDwhEnt* GetAttachDWH() const { return opening_; }
  void SetAttachDWH(CKxAcDwhEnt* opening) { KxAssertWriteOpen(this, "CKxAcWindowPreview::SetAttachDWH"); opening_ = opening; }
  // Codes outside 0-3 are refused and leave the code as it was.
  int GetDWHPos() const { return pos_; }
  void SetDWHPos(int code);

  // The point at dist from the run's end that the stretch holds (its begin for codes 1 and 3,
  // its end for 0 and 2), towards the stretch's other end. Not clamped to the run; a stretch of
  // zero length has no direction and answers that end.
  AcGePoint3d LocateByDist(double dist) const;

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  // The stretch as a line of style "preview".
  bool worldDraw(AcGiWorldDraw* wd) const override;

 private:
  AcGePoint3d begin_, end_;
  int drawSelf_ = 1;
  int leftSide_ = 0;
  int pos_ = kFromStart;
  CKxAcDwhEnt* opening_ = nullptr;
};
