// The host's own actions at the command prompt, through the kernel's generic operations.
#include "HostActions.h"

#include <cwctype>

#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxLogicKernel/GjGenericOp.h"
#include "arx/db/Database.h"
#include "arx/ed/Selection.h"
#include "script/InputQueue.h"
#include "script/Text.h"
#include "script/Transcript.h"

namespace beamhost {

namespace {

// Answers grip, erase and tip inputs by calling GjGenericOp, and notes what was done in the
// transcript. isHostAction claims an input and runHostAction dispatches it; the two must accept
// the same inputs, since one claimed but not dispatched would silently do nothing. The erase word
// matches in any letter case but only as a whole, so "Erase" counts and "ERASER" does not.
bool isEraseWord(const script::Input& in) {
  if (in.kind != script::InputKind::Word) return false;
  std::wstring w = in.text;
  for (wchar_t& c : w) c = static_cast<wchar_t>(std::towupper(c));
  return w == L"ERASE";
}

void grip(const script::Input& in) {
  script::InputQueue& q = script::InputQueue::instance();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  double bulge = 0;
  bool found = false;
  if (db && db->getAcDbObjectId(id, false, AcDbHandle(in.handle.c_str())) == Acad::eOk) {
    CKxAcOneLineEnt* ent = nullptr;
    // The typed open also fails for an entity of another class, so such a handle ends in the same
    // failure as an unknown one.
    if (acdbOpenObject(ent, id, AcDb::kForRead) == Acad::eOk) {
      bulge = ent->GetBulge();
      found = true;
      // Closed before GripStretch gets the same id, as an object still open for read cannot be
      // opened for write.
      ent->close();
    }
  }
  if (!found) {
    q.fail(in.where() + ": grip: expected the handle of a line entity of the drawing, found #" + script::toUtf8(in.handle));
    return;
  }
  const int done = GjGenericOp::GripStretch(id, AcGePoint2d(in.x, in.y), bulge, in.startGrip ? 1 : 0);
  script::Transcript::instance().record(
      "grip", L"#" + in.handle + (in.startGrip ? L" start" : L" end") + (done ? L" stretched" : L" unchanged"));
}

void erase() {
  // Recorded before the selection, so the transcript shows the command even when the selection is
  // cancelled and nothing is erased.
  script::Transcript::instance().record("command", L"ERASE");
  AcDbObjectIdArray ids;
  if (aced::getSelection(nullptr, ids) != RTNORM) return;
  GjGenericOp::Erase(ids);
}

// The tip of the entity under the cursor that answers one: among the entities meeting the pick
// square, the newest first, as the one drawn on top is the one the cursor rests on.
void tip(const script::Input& in) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray under;
  if (db)
    under = aced::selectInBox(db, AcGePoint3d(in.x - kPickAperture, in.y - kPickAperture, 0),
                              AcGePoint3d(in.x + kPickAperture, in.y + kPickAperture, 0), true);
  // Counting down gives newest first only while selectInBox returns the oldest first. An entity
  // without a tip is passed over, and with no database the list is empty and "(none)" is recorded.
  for (int i = under.length() - 1; i >= 0; --i) {
    CString t1, t2, t3, t4;
    if (GjGenericOp::GetTip(under[i], t1, t2, t3, t4)) {
      script::Transcript::instance().record("tip", static_cast<const wchar_t*>(t2));
      return;
    }
  }
  script::Transcript::instance().record("tip", L"(none)");
}

}  // namespace

bool isHostAction(const script::Input& in) {
  return in.kind == script::InputKind::Grip || in.kind == script::InputKind::Tip || isEraseWord(in);
}

void runHostAction(const script::Input& in) {
  if (in.kind == script::InputKind::Grip) grip(in);
  else if (in.kind == script::InputKind::Tip) tip(in);
  else if (isEraseWord(in)) erase();
}

}  // namespace beamhost
