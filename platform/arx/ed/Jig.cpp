// The headless drag loop of jigs.
#include "arx/ed/Jig.h"

#include <cmath>
#include <cstdarg>
#include <numbers>

#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/ed/EditorInput.h"
#include "arx/ed/Printf.h"
#include "script/InputQueue.h"

void AcEdJig::setDispPrompt(const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  prompt_ = acutFormatV(format, args);
  va_end(args);
}

AcEdJig::DragStatus AcEdJig::end(DragStatus s) {
  event_ = Event::None;
  return s;
}

AcEdJig::DragStatus AcEdJig::drag() {
  auto& q = script::InputQueue::instance();
  bool sampled = false;
  text_.clear();
  start_ = aced::lastPoint();
  cursor_ = start_;
  aced::recordPrompt(prompt_.c_str(), keywords_);
  for (;;) {
    script::Input in = q.take();
    using script::InputKind;
    event_ = Event::None;
    keyword_ = -1;
    haveNumber_ = false;
    if (in.kind == InputKind::Cancel) return end(kCancel);
    if (in.kind == InputKind::Enter) return end(sampled ? kNormal : kNull);
    if (aced::isPointInput(in)) {
      AcGePoint3d p(in.x, in.y, in.hasZ ? in.z : 0.0);
      if (in.kind == InputKind::RelativePoint) {
        const AcGePoint3d last = aced::lastPoint();
        p = AcGePoint3d(last.x + in.x, last.y + in.y, last.z + (in.hasZ ? in.z : 0.0));
      }
      if (!(controls_ & kDontUpdateLastPoint)) aced::setLastPoint(p);
      cursor_ = p;
      event_ = Event::Point;
      DragStatus st = sampler();
      if (st == kNormal) update();
      else if (st != kNoChange) return end(st);
      sampled = true;
      continue;
    }
    if (in.kind == InputKind::Word || in.kind == InputKind::Number) {
      keyword_ = keywords_.match(in.text);
      if (keyword_ < 0 && in.kind == InputKind::Number) {
        haveNumber_ = true;
        number_ = in.number;
        if (valueStatus(number_) != kNormal) {
          aced::refuse(number_ == 0 ? L"\nThe value must not be zero." : L"\nThe value must not be negative.");
          aced::recordPrompt(prompt_.c_str(), keywords_);
          continue;
        }
      }
      event_ = keyword_ >= 0 ? Event::Keyword : Event::Text;
      text_ = keyword_ >= 0 ? keywords_.keyword(static_cast<size_t>(keyword_)) : in.text;
      const int kw = keyword_;
      DragStatus st = sampler();
      if (st == kNormal) update();
      if (st != kNormal && st != kNoChange) return end(st);
      if (kw >= 0) return end(kw < 9 ? DragStatus(kKW1 + kw) : kOther);
      return end(kNormal);
    }
    aced::refuse(L"\nA point, a value or an option keyword is expected.");
    aced::recordPrompt(prompt_.c_str(), keywords_);
  }
}

AcEdJig::DragStatus AcEdJig::valueStatus(double value) const {
  if ((controls_ & kNoZeroResponseAccepted) && value == 0) return kOther;
  if ((controls_ & kNoNegativeResponseAccepted) && value < 0) return kOther;
  return kNormal;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) {
  if (event_ == Event::Keyword) return keyword_ < 9 ? DragStatus(kKW1 + keyword_) : kOther;
  point = cursor_;
  return kNormal;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d&) { return acquirePoint(point); }

AcEdJig::DragStatus AcEdJig::measure(double& out, const AcGePoint3d& base, bool angle) {
  if (event_ == Event::Keyword) return keyword_ < 9 ? DragStatus(kKW1 + keyword_) : kOther;
  if (event_ == Event::Text && haveNumber_) {
    out = angle ? number_ * std::numbers::pi / 180.0 : number_;
    return kNormal;
  }
  if (event_ == Event::Text) return kNormal;  // typed text that is no number leaves the value
  if (angle) {
    double a = std::atan2(cursor_.y - base.y, cursor_.x - base.x);
    if (a < 0) a += 2 * std::numbers::pi;
    out = a;
  } else {
    out = base.distanceTo(cursor_);
  }
  return kNormal;
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance) { return measure(distance, start_, false); }
AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint) {
  return measure(distance, basePoint, false);
}
AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) { return measure(angle, start_, true); }
AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
  return measure(angle, basePoint, true);
}

AcEdJig::DragStatus AcEdJig::acquireString(ACHAR* text) {
  if (!text) return kOther;
  // A point sample carries no typed text.
  aced::copyOut(event_ == Event::Point ? std::wstring() : text_, text, kStringBuffer);
  if (event_ == Event::Keyword) return keyword_ < 9 ? DragStatus(kKW1 + keyword_) : kOther;
  return kNormal;
}

AcDbObjectId AcEdJig::append() {
  AcDbEntity* e = entity();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  if (!e || !db) return id;
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return id;
  if (ms->appendAcDbEntity(id, e) == Acad::eOk) e->close();
  ms->close();
  return id;
}
