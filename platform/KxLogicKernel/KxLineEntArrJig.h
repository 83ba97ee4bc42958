// The kernel's continuous line-entity jig: the user enters successive points, and each point
// after the first makes a beam of the origin component from the point before it (straight, on
// the component type's layer with its colour, in model space of the working database). Each
// beam takes the left width and elevation that the updater (CKxEntJig::CUpdate) holds when its
// end point is entered, so edits of the drawing bar during the drag reach the next beam.
//
// Choices where the callers leave the working open:
// - A point less than 1.0 from the previous one is passed over (it makes no beam).
// - A drag that ends other than kNormal erases the beams it made: the caller handles only the
//   beams of a drag that ended normally, and no half-made beam stays behind.
// - Left width: the distance from the drawn line to the beam's left face: "居中" half the width,
//   "靠左" 0 (the left face on the line), "靠右" the whole width, a number itself; any other text
//   keeps the rule of the previous beam (centred at first). The beam is centred on its own line,
//   moved off the drawn line by that rule, so that a later sizing from the component keeps its
//   faces where they were drawn. The width is the component's "Width" attribute.
// - Elevation: kind 0 follows the component (mode 0), 2 sets both top elevations to the value
//   (mode 2), 1 both bottom elevations (mode 1). A top-elevation text pushed while the jig runs
//   ("随属性" or a number) replaces the value; a text that is neither is passed over.
#pragma once
#include "KxLogicKernel/KxEntJig.h"
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class CKxAcLiang;

class CKxLineEntArrJig : public CKxEntJig {
 public:
  CKxLineEntArrJig() = default;
  ~CKxLineEntArrJig() override = default;

  // 0 when the component's type has no beam class (also for a component the project does not
  // know); the component is then not taken.
  int SetOriginComid(int comId) override;
  void SynInfoGj() override;
  // Runs the drag; without an accepted component it answers kOther and reads no input.
  DragStatus doIt() override;
  // The beams made by the last drag, in the order drawn (out is replaced).
  void GetIds(AcArray<AcDbObjectId>& out) const { out = ids_; }

  DragStatus sampler() override;
  Adesk::Boolean update() override;

  // The beam class of a component type, or null when the type is drawn as no beam.
  static CKxAcLiang* NewLiangOfType(int comType, const AcGePoint3d& begin, const AcGePoint3d& end);
  // The left width for a bar text and a beam width; false (left unchanged) for a text that is
  // none of the accepted ones.
  static bool LeftWidthOf(const CString& text, double width, double& left);

  static constexpr double kMinLength = 1.0;

 private:
  void takeUpdater();
  void makeBeam(const AcGePoint3d& from, const AcGePoint3d& to);

  AcArray<AcDbObjectId> ids_;
  bool haveLast_ = false;
  AcGePoint3d last_, sample_;
  // The updater's values as last taken.
  CString seenDingBG_;
  double seenBGValue_ = -1;
  int seenBGKind_ = 0;
  long long seenRevision_ = -1;
  // What the next beam gets.
  CString leftRule_ = L"居中";
  double bgValue_ = -1;
  int bgKind_ = 0;
};
