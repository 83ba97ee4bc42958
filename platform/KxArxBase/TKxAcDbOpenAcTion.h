// The typed open guard: opens an object as a T through the open action, fails with status 46
// (eNotThatKindOfClass) when the object is not a T (it is then not left open), and closes it on
// scope exit. operator-> on a guard whose open failed throws std::logic_error instead of
// dereferencing null, so a missing status test ends in the crash guard, not in a fault.
#pragma once
#include <stdexcept>

#include "KxArxBase/KxAcDbOpenAction.h"

template <class T>
class TKxAcDbOpenAcTion {
 public:
  TKxAcDbOpenAcTion(AcDbObjectId id, AcDb::OpenMode mode, const char* file, int line, bool openErased = false) {
    init(action_.Open(id, mode, file, line, openErased));
  }
  TKxAcDbOpenAcTion(AcDbObjectId id, AcDb::OpenMode mode, const wchar_t* file, int line, bool openErased = false) {
    init(action_.Open(id, mode, file, line, openErased));
  }
  TKxAcDbOpenAcTion(const TKxAcDbOpenAcTion&) = delete;
  TKxAcDbOpenAcTion& operator=(const TKxAcDbOpenAcTion&) = delete;

  // eOk when the object is open as a T.
  Acad::ErrorStatus openStatus() const { return es_; }
  Acad::ErrorStatus GetStatus() const { return es_; }
  bool IsOpen() const { return obj_ != nullptr; }
  explicit operator bool() const { return obj_ != nullptr; }

  T* get() const { return obj_; }
  T* operator->() const {
    if (!obj_) throw std::logic_error("an object that failed to open was used");
    return obj_;
  }
  T& operator*() const { return *operator->(); }

  // Closes early; the guard is empty afterwards.
  Acad::ErrorStatus close() {
    obj_ = nullptr;
    return action_.close();
  }

 private:
  void init(Acad::ErrorStatus es) {
    es_ = es;
    if (es != Acad::eOk) return;
    obj_ = T::cast(action_.GetObject());
    if (!obj_) {
      action_.close();
      es_ = Acad::eNotThatKindOfClass;
    }
  }
  CKxAcDbOpenAction action_;
  T* obj_ = nullptr;
  Acad::ErrorStatus es_ = Acad::eOk;
};
