// The object-data accessor over extension data. Layout under the key's application: per slot,
// 1070 slot number, 1070 form (0 one reference, 1 list), 1071 count, then one 1005 per handle.
#include "KxArxBase/DataOP.h"

#include <string>

#include "arx/db/Database.h"
#include "arx/db/Object.h"
#include "arx/db/RegAppTable.h"
#include "arx/db/Resbuf.h"

namespace KXData_Im {

CDataOP::CDataOP(const wchar_t* key, AcDbDatabase* db) : key_(key ? key : L""), db_(db) {}

int CDataOP::GetDataFromObj(AcDbObjectId id) {
  slots_.clear();
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk || !obj) return 0;
  const int r = GetDataFromObj(obj);
  obj->close();
  return r;
}

int CDataOP::GetDataFromObj(const AcDbObject* obj) {
  slots_.clear();
  if (!obj || key_.IsEmpty()) return 0;
  if (!db_) db_ = obj->database();
  resbuf* chain = obj->xData(key_);
  if (!chain) return 0;
  // A malformed chain (a count running past its items) reads as far as it is sound.
  const resbuf* rb = chain->rbnext;
  while (rb && rb->restype == 1070) {
    const int slot = rb->resval.rint;
    rb = rb->rbnext;
    if (!rb || rb->restype != 1070) break;
    Slot s;
    s.list = rb->resval.rint != 0;
    rb = rb->rbnext;
    if (!rb || rb->restype != 1071) break;
    int count = rb->resval.rlong;
    rb = rb->rbnext;
    for (; count > 0 && rb && rb->restype == 1005; --count, rb = rb->rbnext) s.refs.push_back(AcDbHandle(rb->resval.rstring));
    slots_[slot] = s;
  }
  acutRelRb(chain);
  return 1;
}

int CDataOP::SetDataToObj(AcDbObjectId id) {
  AcDbDatabase* db = id.database();
  if (!db || key_.IsEmpty()) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = acdbRegApp(db, key_); es != Acad::eOk) return es;
  resbuf* head = acutNewRb(1001);
  acutNewString(key_, head->resval.rstring);
  resbuf* tail = head;
  auto push = [&tail](resbuf* rb) { tail->rbnext = rb; tail = rb; };
  for (const auto& [slot, s] : slots_) {
    resbuf* n = acutNewRb(1070);
    n->resval.rint = static_cast<short>(slot);
    push(n);
    resbuf* f = acutNewRb(1070);
    f->resval.rint = s.list ? 1 : 0;
    push(f);
    resbuf* c = acutNewRb(1071);
    c->resval.rlong = static_cast<Adesk::Int32>(s.refs.size());
    push(c);
    for (const AcDbHandle& h : s.refs) {
      ACHAR buf[20];
      h.getIntoAsciiBuffer(buf, 20);
      resbuf* r = acutNewRb(1005);
      acutNewString(buf, r->resval.rstring);
      push(r);
    }
  }
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForWrite);
  if (es == Acad::eOk && obj) {
    es = obj->setXData(head);
    obj->close();
  } else if (es == Acad::eOk) {
    es = Acad::eNullObjectPointer;
  }
  acutRelRb(head);
  return es;
}

AcDbObjectId CDataOP::toId(AcDbHandle h) const {
  AcDbObjectId id;
  if (!db_ || h.isNull() || db_->getAcDbObjectId(id, false, h) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

AcDbObjectId CDataOP::GetObjId(int slot) const {
  auto it = slots_.find(slot);
  if (it == slots_.end() || it->second.refs.empty()) return AcDbObjectId::kNull;
  return toId(it->second.refs.front());
}

void CDataOP::SetObjId(int slot, AcDbObjectId id) {
  Slot s;
  if (!id.isNull()) s.refs.push_back(id.handle());
  slots_[slot] = s;
}

void CDataOP::GetObjIdArr(int slot, AcArray<AcDbObjectId>& ids) const {
  auto it = slots_.find(slot);
  if (it == slots_.end()) return;
  for (const AcDbHandle& h : it->second.refs) ids.append(toId(h));
}

void CDataOP::SetObjIdArr(int slot, const AcArray<AcDbObjectId>& ids) {
  Slot s;
  s.list = true;
  for (int i = 0; i < ids.length(); ++i)
    if (!ids[i].isNull()) s.refs.push_back(ids[i].handle());
  slots_[slot] = s;
}

void CDataOP::GetHandleArr(int slot, AcArray<AcDbHandle>& handles) const {
  auto it = slots_.find(slot);
  if (it == slots_.end()) return;
  for (const AcDbHandle& h : it->second.refs) handles.append(h);
}

void CDataOP::SetHandleArr(int slot, const AcArray<AcDbHandle>& handles) {
  Slot s;
  s.list = true;
  for (int i = 0; i < handles.length(); ++i)
    if (!handles[i].isNull()) s.refs.push_back(handles[i]);
  slots_[slot] = s;
}

void CDataOP::remove(int slot) { slots_.erase(slot); }

}  // namespace KXData_Im
