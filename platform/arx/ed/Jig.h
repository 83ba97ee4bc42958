// The drag jig of the editor, headless. A drag reads the script lines that follow as the
// cursor's movements until the line that ends it:
//
//   x,y / @dx,dy / pick x,y   a sample: the cursor moves there; sampler() runs, then update()
//                             when it answered kNormal; kNoChange goes on to the next line; any
//                             other status ends the drag with that status.
//   empty line                the end: kNormal when there was a sample (the last one is the
//                             final position), kNull when there was none.
//   *cancel*                  the end: kCancel (the end of the script answers this too).
//   a keyword of the list     sampler() runs with every acquire answering kKW1 + its index;
//                             the drag ends with the sampler's status, or with kKW1 + index
//                             when the sampler answered kNormal or kNoChange.
//   any other word or number  typed text: sampler() runs with the cursor where it was (the
//                             acquires answer kNormal, acquireString the text, acquireDist and
//                             acquireAngle the number: an angle in degrees), then the drag
//                             ends with kNormal (or the sampler's status, as above).
//   anything else             refused with a message, and the prompt is shown again.
//
// drag() records the display prompt ("prompt") and the keyword list ("keywords"). After the
// drag the acquires answer its final state: the last cursor position, and the typed text (empty
// when none). Distances and angles are measured from the base point given, else from the last
// point of the editor when the drag started; angles in plan, counter-clockwise from +X, in
// [0, 2pi). Of the user-input controls, kDontUpdateLastPoint is honoured (otherwise each sample
// becomes the editor's last point) and kNoZeroResponseAccepted / kNoNegativeResponseAccepted
// refuse typed numbers; the others are kept for the jig to read.
#pragma once
#include <string>

#include "arx/Acad.h"
#include "arx/ed/Keywords.h"
#include "arx/ge/Point3d.h"
#include "arx/rx/RxObject.h"

class AcDbEntity;
class AcDbObjectId;

class AcEdJig : public AcRxObject {
 public:
  enum DragStatus {
    kModeless = -17,
    kNoChange = -6,
    kCancel = -4,
    kOther = -3,
    kNull = -1,
    kNormal = 0,
    kKW1 = 1, kKW2, kKW3, kKW4, kKW5, kKW6, kKW7, kKW8, kKW9,
  };
  enum UserInputControls {
    kGovernedByOrthoMode = 0x0001,
    kNullResponseAccepted = 0x0002,
    kDontEchoCancelForCtrlC = 0x0004,
    kDontUpdateLastPoint = 0x0008,
    kNoDwgLimitsChecking = 0x0010,
    kNoZeroResponseAccepted = 0x0020,
    kNoNegativeResponseAccepted = 0x0040,
    kAccept3dCoordinates = 0x0080,
    kAcceptMouseUpAsPoint = 0x0100,
    kAnyBlankTerminatesInput = 0x0200,
    kInitialBlankTerminatesInput = 0x0400,
    kAcceptOtherInputString = 0x0800,
    kGovernedByUCSDetect = 0x1000,
    kNoZDirectionOrtho = 0x2000,
    kImpliedFaceForUCSChange = 0x4000,
    kUseBasePointElevation = 0x8000,
    kDisableDirectDistanceInput = 0x10000,
  };
  enum CursorType { kNoSpecialCursor = -1, kCrosshair = 0, kRectCursor, kRubberBand, kNotRotated, kTargetBox };

  static constexpr size_t kStringBuffer = 2049;

  AcEdJig() = default;
  ~AcEdJig() override = default;

  DragStatus drag();
  virtual DragStatus sampler() { return kNormal; }
  virtual Adesk::Boolean update() { return true; }
  virtual AcDbEntity* entity() const { return nullptr; }
  // Appends entity() to model space of the working database and closes it; the id of the new
  // entity, null when there is no entity or no working database.
  AcDbObjectId append();

  // printf-style, as the editor's prints.
  void setDispPrompt(const ACHAR* format, ...);
  const ACHAR* dispPrompt() const { return prompt_.c_str(); }
  void setKeywordList(const ACHAR* list) { keywords_.set(list); }
  const ACHAR* keywordList() const { return keywords_.text().c_str(); }
  void setUserInputControls(UserInputControls controls) { controls_ = controls; }
  UserInputControls userInputControls() const { return controls_; }
  void setSpecialCursorType(CursorType type) { cursor_type_ = type; }
  CursorType specialCursorType() const { return cursor_type_; }

  DragStatus acquirePoint(AcGePoint3d& point);
  DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
  DragStatus acquireDist(double& distance);
  DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
  DragStatus acquireAngle(double& angle);
  DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);
  // Writes at most kStringBuffer - 1 characters and the end.
  DragStatus acquireString(ACHAR* text);

 private:
  enum class Event { None, Point, Text, Keyword };
  DragStatus valueStatus(double value) const;
  DragStatus measure(double& out, const AcGePoint3d& base, bool angle);
  DragStatus end(DragStatus s);

  std::wstring prompt_;
  AcEdKeywordList keywords_;
  UserInputControls controls_ = UserInputControls(0);
  CursorType cursor_type_ = kNoSpecialCursor;

  Event event_ = Event::None;
  int keyword_ = -1;
  bool haveNumber_ = false;
  double number_ = 0;
  std::wstring text_;
  AcGePoint3d cursor_;
  AcGePoint3d start_;
};
