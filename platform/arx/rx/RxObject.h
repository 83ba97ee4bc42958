// Run-time classes of the host: every class that is filed, cast or tested by kind registers an
// AcRxClass with its name, DXF name and parent. The class dictionary finds a class by name, which
// is how the drawing file recreates objects of classes that a module registered.
#pragma once
#include <string>
#include <vector>

#include "arx/Acad.h"

class AcRxObject;

class AcRxClass {
 public:
  using Constructor = AcRxObject* (*)();
  AcRxClass(const ACHAR* name, const ACHAR* dxfName, AcRxClass* parent, Constructor create);
  ~AcRxClass();
  AcRxClass(const AcRxClass&) = delete;
  AcRxClass& operator=(const AcRxClass&) = delete;

  const ACHAR* name() const { return name_.c_str(); }
  const ACHAR* dxfName() const { return dxfName_.c_str(); }
  AcRxClass* myParent() const { return parent_; }
  bool isDerivedFrom(const AcRxClass* other) const;
  // A new object of the class; null for an abstract class.
  AcRxObject* create() const { return create_ ? create_() : nullptr; }

 private:
  std::wstring name_, dxfName_;
  AcRxClass* parent_;
  Constructor create_;
};

// The classes registered in this process, by name. A module's classes leave it when the module
// unloads (their AcRxClass objects are destroyed with the module's statics).
AcRxClass* acrxFindClass(const ACHAR* name);
std::vector<AcRxClass*> acrxAllClasses();
// Rebuilds the class tree after registrations; the dictionary above is always current, so this
// only counts the calls (tests read the count).
void acrxBuildClassHierarchy();
int acrxBuildClassHierarchyCount();

class AcRxObject {
 public:
  virtual ~AcRxObject() = default;
  static AcRxClass* desc();
  virtual AcRxClass* isA() const { return desc(); }
  bool isKindOf(const AcRxClass* cls) const { return isA()->isDerivedFrom(cls); }
  static AcRxObject* cast(const AcRxObject* obj) { return const_cast<AcRxObject*>(obj); }
  // A copy outside any database; null when the class cannot be copied.
  virtual AcRxObject* clone() const { return nullptr; }
  virtual Acad::ErrorStatus copyFrom(const AcRxObject*) { return Acad::eNotImplementedYet; }
  virtual bool isEqualTo(const AcRxObject* other) const { return other == this; }
};

// Declares desc(), isA() and cast() of a class. Put ACRX_DEFINE_MEMBERS (abstract) or
// ACRX_DEFINE_CREATABLE (with a default constructor) in its source file.
#define ACRX_DECLARE_MEMBERS(CLASS)                                                           \
 public:                                                                                      \
  static AcRxClass* desc();                                                                   \
  AcRxClass* isA() const override { return desc(); }                                          \
  static CLASS* cast(const AcRxObject* obj) {                                                 \
    return obj && obj->isKindOf(CLASS::desc()) ? static_cast<CLASS*>(const_cast<AcRxObject*>(obj)) : nullptr; \
  }

#define ACRX_DEFINE_MEMBERS_IMPL(CLASS, PARENT, DXFNAME, CTOR)                                \
  AcRxClass* CLASS::desc() {                                                                  \
    static AcRxClass cls(L## #CLASS, DXFNAME, PARENT::desc(), CTOR);                           \
    return &cls;                                                                              \
  }                                                                                           \
  namespace {                                                                                 \
  [[maybe_unused]] const AcRxClass* const acrxRegistered_##CLASS = CLASS::desc();             \
  }

#define ACRX_DEFINE_MEMBERS(CLASS, PARENT, DXFNAME) ACRX_DEFINE_MEMBERS_IMPL(CLASS, PARENT, DXFNAME, nullptr)
#define ACRX_DEFINE_CREATABLE(CLASS, PARENT, DXFNAME) \
  ACRX_DEFINE_MEMBERS_IMPL(CLASS, PARENT, DXFNAME, []() -> AcRxObject* { return new CLASS(); })
