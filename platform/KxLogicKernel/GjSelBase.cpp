// The component selector over the scripted input and the spatial index.
#include "KxLogicKernel/GjSelBase.h"

#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Selection.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"

void CGjSelBase::SetGjOp(CGjOp* op) {
  ops_.setLogicalLength(0);
  if (op) ops_.append(op);
}

void CGjSelBase::SetGjOp(const AcArray<CGjOp*>& ops) {
  ops_.setLogicalLength(0);
  for (CGjOp* op : ops)
    if (op) ops_.append(op);
}

void CGjSelBase::SetSelPromp(const wchar_t* prompt) { prompt_ = prompt ? prompt : L""; }
void CGjSelBase::SetGroupSel(int on) { groupSel_ = on; }
void CGjSelBase::SetOnlyForOneGj(int on) { oneGj_ = on; }
void CGjSelBase::SetFilterComTypeArr(const AcArray<int>& types) { comTypes_ = types; }
void CGjSelBase::SetClassForbade(AcRxClass* cls) {
  if (cls) forbidden_.append(cls);
}

bool CGjSelBase::Accepts(const AcDbObjectId& id) const {
  AcDbObject* obj = nullptr;
  if (id.isNull() || acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return false;
  bool ok = true;
  for (AcRxClass* cls : forbidden_)
    if (obj->isKindOf(cls)) ok = false;
  obj->close();
  if (!ok) return false;
  if (!ops_.isEmpty()) {
    bool served = false;
    for (CGjOp* op : ops_)
      if (op->IsOpEntity(id)) {
        served = true;
        break;
      }
    if (!served) return false;
  } else {
    int comId = 0;
    if (!YvPubFun::GetComIdFromObjId(id, comId)) return false;
  }
  if (!comTypes_.isEmpty()) {
    int type = 0;
    YvPubFun::GetComTypeFromObjId(id, type);
    if (!comTypes_.contains(type)) return false;
  }
  return true;
}

int CGjSelBase::take(const AcDbObjectId& id, AcArray<AcDbObjectId>& into, int& comId) const {
  AcArray<AcDbObjectId> candidates;
  candidates.append(id);
  if (groupSel_) {
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    if (GroupFun::GetGroup(id, group, members))
      for (const AcDbObjectId& m : members)
        if (m != id && Accepts(m)) candidates.append(m);
  }
  int added = 0;
  for (const AcDbObjectId& c : candidates) {
    if (into.contains(c)) continue;
    if (oneGj_) {
      int own = -1;
      YvPubFun::GetComIdFromObjId(c, own);
      if (comId == -2) comId = own;
      else if (own != comId) continue;
    }
    into.append(c);
    ++added;
  }
  return added;
}

int CGjSelBase::select(bool single) {
  auto& transcript = script::Transcript::instance();
  auto& queue = script::InputQueue::instance();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const aced::PickAccept accept = [this](const AcDbObjectId& id) { return Accepts(id); };
  AcArray<AcDbObjectId> got;
  int comId = -2;  // not fixed yet
  for (;;) {
    transcript.record("prompt", prompt_.GetString());
    script::Input in = queue.take();
    using script::InputKind;
    AcDbObjectIdArray hits;
    switch (in.kind) {
      case InputKind::Cancel: return RTCAN;
      case InputKind::Enter:
        if (got.isEmpty()) return RTNONE;
        sel_ = got;
        return RTNORM;
      case InputKind::Point:
      case InputKind::PickPoint: {
        AcDbObjectId id = aced::pickAt(db, AcGePoint3d(in.x, in.y, 0), accept);
        if (!id.isNull()) hits.append(id);
        break;
      }
      case InputKind::PickHandle: {
        AcDbObjectId id;
        if (db && db->getAcDbObjectId(id, false, AcDbHandle(in.text.c_str())) == Acad::eOk && Accepts(id)) hits.append(id);
        break;
      }
      case InputKind::Window:
      case InputKind::Crossing: {
        AcDbObjectIdArray box = aced::selectInBox(db, AcGePoint3d(in.x, in.y, 0), AcGePoint3d(in.x2, in.y2, 0), in.kind == InputKind::Crossing);
        for (const AcDbObjectId& id : box)
          if (Accepts(id)) hits.append(id);
        break;
      }
      default:
        transcript.record("print", L"\nA pick, a window or a crossing is expected.");
        continue;
    }
    if (single && hits.length() > 1) hits.setLogicalLength(1);
    int added = 0;
    for (const AcDbObjectId& id : hits) added += take(id, got, comId);
    if (added == 0) {
      transcript.record("print", L"\nNothing selected.");
      continue;
    }
    if (single) {
      sel_ = got;
      return RTNORM;
    }
    transcript.record("print", L"\n" + std::to_wstring(added) + L" found");
  }
}

int CGjSelBase::DoUserSingleSel(int /*mode*/) { return select(true); }
int CGjSelBase::DoUserMultiSel() { return select(false); }

void CGjSelBase::GetSelIdArr(AcArray<AcDbObjectId>& out) const { out = sel_; }
