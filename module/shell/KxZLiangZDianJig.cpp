// The fold-point jig: the drag with its preview, the regions of the run and the typed distance.
#include "shell/KxZLiangZDianJig.h"

#include <cstdlib>
#include <numbers>
#include <vector>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcWindowPreview.h"
#include "KxAxisArx/AxisExport.h"
#include "KxBaseClass/KxCommon.h"
#include "arx/ge/LineSeg3d.h"

// Drags a fold point along the run P1-P2 with a live preview. StartDrag stores the run, builds the
// preview and calls drag(), which calls sampler() back until the user finishes. The sampler turns
// the cursor into fold point, side and region, and gives the preview the matching stretch.
CKxZLiangZDianJig::CKxZLiangZDianJig() = default;

CKxZLiangZDianJig::~CKxZLiangZDianJig() {
  delete preview_;
  preview_ = nullptr;
}

AcDbEntity* CKxZLiangZDianJig::entity() const { return preview_; }

int CKxZLiangZDianJig::StartDrag(AcGePoint3d p1, AcGePoint3d p2, CKxAcDwhEnt* opening, AcGePoint3d& point) {
  [[maybe_unused]] CAxisExport::CKxAmHide hideAxes;
  opening_ = opening;
  p1_ = p1;
  p2_ = p2;
  const AcGePoint3d mid = p1 + (p2 - p1) / 2;

  // A second drag on the same jig starts from a fresh preview rather than leaking the first.
  delete preview_;
  preview_ = new CKxAcWindowPreview(p1, mid);
  preview_->setLayer(L"tempLayerName", true, false);
  preview_->SetDrawSelf(drawSelf_);
  preview_->SetAttachDWH(opening_);
  mid_ = mid;
  // Must come before drag(), as the sampler's region test reads both extended points.
  ExtendByOpening();

  setDispPrompt(L"\n请输入点/距离/完成(右键):");
  DragStatus st = drag();
  if (st == kNull) return kCancel;
  if (st == kNormal) {
    std::vector<ACHAR> text(kStringBuffer, 0);
    st = acquireString(text.data());
    // Text that is not a number leaves the last dragged point standing; wcstod alone would read it
    // as 0.
    if (kxcommon::IsNumeric(text.data())) foldPt_ = preview_->LocateByDist(std::wcstod(text.data(), nullptr));
  }
  point = foldPt_;
  return st;
}

void CKxZLiangZDianJig::ExtendByOpening() {
  const AcGeVector3d u = (p2_ - p1_).normal();
  // Without an opening ES falls on P1 and EE on P2, so regions 0 and 3 cannot occur.
  const double len = opening_ ? opening_->GetLength() : 0.0;
  extStart_ = p1_ - u * len;
  extEnd_ = p2_ + u * len;
}

AcEdJig::DragStatus CKxZLiangZDianJig::sampler() {
  setUserInputControls(UserInputControls(kNullResponseAccepted | kDontUpdateLastPoint | kNoZeroResponseAccepted |
                                         kNoNegativeResponseAccepted | kAccept3dCoordinates |
                                         kAnyBlankTerminatesInput));
  const AcGePoint3d prev = cursor_;
  DragStatus st = acquirePoint(cursor_);
  if (st == kNormal && sampled_ && prev.distanceTo(cursor_) <= 1.0) return kNoChange;
  if (st == kNull || st == kOther) return st;
  sampled_ = true;

  std::vector<ACHAR> text(kStringBuffer, 0);
  st = acquireString(text.data());
  // The buffer starts zeroed, so a first character means typed text; fold point and preview then
  // keep their last state.
  if (text[0] != 0) return st;

  foldPt_ = GetClosestOnBeam(cursor_);
  // Set before GetRegion, whose angle test picks its axis by this flag.
  leftSide_ = IsLeftSide(cursor_);
  preview_->SetLeftSide(leftSide_);

  struct Stretch {
    AcGePoint3d begin, end;
    int code;
  };
  Stretch s{p1_, foldPt_, CKxAcWindowPreview::kFromStart};
  switch (GetRegion(cursor_)) {
    case -1: s = {extStart_, p1_, CKxAcWindowPreview::kBeforeStart}; break;
    case 0: s = {foldPt_, p1_, CKxAcWindowPreview::kBeforeStart}; break;
    case 1: s = {p1_, foldPt_, CKxAcWindowPreview::kFromStart}; break;
    case 2: s = {foldPt_, p2_, CKxAcWindowPreview::kToEnd}; break;
    case 3: s = {p2_, foldPt_, CKxAcWindowPreview::kBeyondEnd}; break;
    default: s = {p2_, extEnd_, CKxAcWindowPreview::kBeyondEnd}; break;
  }
  preview_->SetPointBegin(s.begin);
  preview_->SetPointEnd(s.end);
  preview_->SetDWHPos(s.code);
  return st;
}

AcGePoint3d CKxZLiangZDianJig::GetClosestOnBeam(const AcGePoint3d& pt) const {
  AcGeLineSeg3d seg(p1_, p2_);
  return seg.getClosestPointTo(pt).point();
}

int CKxZLiangZDianJig::IsLeftSide(const AcGePoint3d& pt) const {
  const AcGeVector3d d = p2_ - p1_;
  // The run turned a quarter counter-clockwise in plan: for d = (10, 0) it is (0, 10), and a point
  // offset by (5, 3) gives 30, so left.
  const AcGeVector3d left(-d.y, d.x, 0);
  return (pt - p1_).dotProduct(left) > 0 ? 1 : 0;
}

bool CKxZLiangZDianJig::IsWithinQuarter(const AcGePoint3d& pt, const AcGePoint3d& b) const {
  // The sense of rotation follows the cursor's side, so that the angle from (pt - b) to the run
  // stays within [0, pi] and a quarter turn splits "before b" from "at or beyond b".
  const AcGeVector3d axis = leftSide_ ? AcGeVector3d(0, 0, -1) : AcGeVector3d(0, 0, 1);
  // Run along +X, cursor on the left: an offset of (30, 40) from b gives about 53 degrees, so
  // true; (-30, 40) gives about 127, so false.
  return (pt - b).angleTo(p2_ - p1_, axis) <= std::numbers::pi / 2;
}

int CKxZLiangZDianJig::GetRegion(const AcGePoint3d& cursor) const {
  // The bounds are tested in run order and the first one not reached names the region. With P1 at
  // 0, P2 at 1000 and an opening of 200 they lie at -200, 0, 500, 1000 and 1200; a cursor level
  // with 700 stops at P2 and gives 2.
  if (!IsWithinQuarter(cursor, extStart_)) return -1;
  if (!IsWithinQuarter(cursor, p1_)) return 0;
  if (!IsWithinQuarter(cursor, mid_)) return 1;
  if (!IsWithinQuarter(cursor, p2_)) return 2;
  return IsWithinQuarter(cursor, extEnd_) ? -2 : 3;
}
