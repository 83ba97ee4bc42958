// The drag jig that places a fold point on a straight run of beams: the point follows the
// cursor's closest point on the run, a preview shows the stretch to the nearer run end, and a
// typed distance locates the point from that end instead.
#pragma once
#include "arx/ed/Jig.h"
#include "arx/ge/Point3d.h"

class CKxAcDwhEnt;
class CKxAcWindowPreview;

class CKxZLiangZDianJig : public AcEdJig {
 public:
  CKxZLiangZDianJig();
  ~CKxZLiangZDianJig() override;
  CKxZLiangZDianJig(const CKxZLiangZDianJig&) = delete;
  CKxZLiangZDianJig& operator=(const CKxZLiangZDianJig&) = delete;

  // Drags the fold point on p1-p2 (opening: not owned, may be null). Answers kCancel (-4) when
  // the user ended with Enter, a right click or Esc, and then leaves point untouched; any other
  // answer is the drag's status (after a normal drag, that of the string typed after it) with
  // point set to the fold point. Meant to be called once per jig.
  int StartDrag(AcGePoint3d p1, AcGePoint3d p2, CKxAcDwhEnt* opening, AcGePoint3d& point);

  DragStatus sampler() override;
  Adesk::Boolean update() override { return true; }
  AcDbEntity* entity() const override;

  // The point of the segment P1-P2 closest to pt (the ends included).
  AcGePoint3d GetClosestOnBeam(const AcGePoint3d& pt) const;
  // 1 when pt lies strictly left of the direction P1->P2; on the line counts as right (0).
  int IsLeftSide(const AcGePoint3d& pt) const;
  // Where the cursor lies along the run: -1 before ES, 0 from ES to P1, 1 from P1 to the
  // midpoint, 2 from the midpoint to P2, 3 from P2 to EE, -2 beyond EE. A cursor exactly level
  // with one of these points counts as lying beyond it.
  int GetRegion(const AcGePoint3d& cursor) const;
  // True when pt lies at or beyond b in the direction P1->P2 (on the side the left-side flag
  // names).
  bool IsWithinQuarter(const AcGePoint3d& pt, const AcGePoint3d& b) const;
  // ES and EE: P1 and P2 moved outward along the run by the opening's length (none: 0).
  void ExtendByOpening();

  AcGePoint3d GetFoldPoint() const { return foldPt_; }
  AcGePoint3d GetExtStart() const { return extStart_; }
  AcGePoint3d GetExtEnd() const { return extEnd_; }
  int GetLeftSideFlag() const { return leftSide_; }
  CKxAcWindowPreview* GetPreview() const { return preview_; }

 private:
  int drawSelf_ = 1;
  AcGePoint3d cursor_;
  AcGePoint3d foldPt_;
  CKxAcWindowPreview* preview_ = nullptr;
  CKxAcDwhEnt* opening_ = nullptr;
  AcGePoint3d p1_, p2_;
  int leftSide_ = 0;
  AcGePoint3d mid_;
  AcGePoint3d extStart_, extEnd_;
  // False until the first cursor point arrives: the "moved by 1.0 or less" test must not
  // compare that point with the origin, or a run near the origin would keep the fold point there.
  bool sampled_ = false;
};
