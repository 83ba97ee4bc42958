// One pick or one window, from the scripted input, over the spatial index of the working
// database (through the editor's selection functions).
#include "KxArxBase/KxFunCad.h"

#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Editor.h"
#include "arx/ed/Selection.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"

namespace KxFun {
namespace cad {

namespace {

// The centre of an entity's box when it is selectable under the filter.
bool openByHandle(AcDbDatabase* db, const std::wstring& hex, const resbuf* filter, AcDbObjectId& id, AcGePoint3d& at) {
  // The false asks the host not to create an entry for an unknown handle, so a mistyped one simply
  // fails.
  if (!db || db->getAcDbObjectId(id, false, AcDbHandle(hex.c_str())) != Acad::eOk) return false;
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
  // Entities owned by another block or by a layout's paper space are refused, as are hidden ones,
  // even when their handle is right.
  bool ok = e->ownerId() == db->modelSpaceId() && e->visibility() == AcDb::kVisible && aced::matchesFilter(e, filter);
  AcDbExtents ext;
  // A box from (0,0) to (10,4) gives (5,2,0). Without extents the entity still counts as picked
  // and at keeps the value it came with.
  if (ok && e->getGeomExtents(ext) == Acad::eOk)
    at = AcGePoint3d((ext.minPoint().x + ext.maxPoint().x) / 2, (ext.minPoint().y + ext.maxPoint().y) / 2, 0);
  e->close();
  return ok;
}

}  // namespace

int OneSel(AcArray<AcDbObjectId>& picked, const wchar_t* prompt, AcGePoint3d& c1, AcGePoint3d& c2, const resbuf* filter) {
  auto& transcript = script::Transcript::instance();
  // The filter is checked before any input is taken, so a bad one does not use up a scripted
  // answer.
  const std::wstring bad = aced::checkFilter(filter);
  if (!bad.empty()) {
    transcript.record("print", L"\nInvalid selection filter: " + bad + L".");
    return RTERROR;
  }
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  auto& q = script::InputQueue::instance();
  // Each turn takes one input and starts with an empty selection and fresh points, so nothing from
  // a rejected answer reaches the next. Only Enter, Esc or a selection that found something ends
  // the loop.
  for (;;) {
    if (prompt) transcript.record("prompt", prompt);
    script::Input in = q.take();
    using script::InputKind;
    AcDbObjectIdArray got;
    AcGePoint3d a, b;
    switch (in.kind) {
      case InputKind::Cancel: return RTCAN;
      case InputKind::Enter: return RTNONE;
      case InputKind::Point:
      case InputKind::PickPoint: {
        a = b = AcGePoint3d(in.x, in.y, 0);
        AcDbObjectId id = aced::pickAt(db, a, filter);
        if (!id.isNull()) got.append(id);
        break;
      }
      case InputKind::PickHandle: {
        AcDbObjectId id;
        // The id may be filled in even when the entity is refused, so it counts only on true.
        if (openByHandle(db, in.text, filter, id, a)) got.append(id);
        b = a;
        break;
      }
      case InputKind::Window:
      case InputKind::Crossing:
        a = AcGePoint3d(in.x, in.y, 0);
        // The corners stay in the order they were given; c1 is not necessarily the lower left one.
        b = AcGePoint3d(in.x2, in.y2, 0);
        got = aced::selectInBox(db, a, b, in.kind == InputKind::Crossing, filter);
        break;
      default:
        transcript.record("print", L"\nA pick, a window or a crossing is expected.");
        // Inside the switch this continues the for loop, so the prompt is shown again.
        continue;
    }
    if (got.isEmpty()) {
      transcript.record("print", L"\nNothing selected.");
      continue;
    }
    // The outputs are written only here, after the last point at which the call can ask again.
    picked = got;
    c1 = a;
    c2 = b;
    return RTNORM;
  }
}

int OneSel(AcArray<AcDbObjectId>& picked, const wchar_t* prompt) {
  AcGePoint3d c1, c2;
  return OneSel(picked, prompt, c1, c2);
}

int KxAcedGetPoint(const wchar_t* prompt, AcGePoint3d& point) {
  AcGePoint3d got;
  // The host fills a local, so point cannot change on Enter, Esc or an error.
  const int rc = acedGetPoint(nullptr, prompt, got);
  if (rc == RTNORM) point = got;
  return rc;
}

}  // namespace cad
}  // namespace KxFun
