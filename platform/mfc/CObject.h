// The toolkit's object base with run-time classes: each class that declares itself dynamic has a
// CRuntimeClass naming it and its base, so IsKindOf works across modules, and classes that declare
// themselves creatable can be made by name. The virtual slots, in order: GetRuntimeClass, the
// destructor, Serialize, AssertValid, Dump (plug-in bases of the kernel derive from them).
#pragma once
#include <string>

#include "mfc/WinDef.h"

class CObject;
class CArchive;
class CDumpContext;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF for classes that are not serial
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* m_pBaseClass;

  // A new object, or null when the class is not creatable.
  CObject* CreateObject() const;
  // True for the class itself and every class it derives from.
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
  // The dynamic classes loaded in this process, by their C++ name; null when none has it.
  static CRuntimeClass* FromName(LPCSTR name);
  static CRuntimeClass* FromName(LPCWSTR name);
};

// Keeps a class in the by-name list for as long as its module is loaded.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* cls);
  ~AFX_CLASSINIT();
  AFX_CLASSINIT(const AFX_CLASSINIT&) = delete;
  AFX_CLASSINIT& operator=(const AFX_CLASSINIT&) = delete;
  CRuntimeClass* cls;
};

#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name)                 \
 public:                                            \
  static const CRuntimeClass class##class_name;     \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                        \
  const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), \
                                                       schema, create, RUNTIME_CLASS(base_class_name)};   \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }              \
  static const AFX_CLASSINIT afxClassInit_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                   \
  CObject* class_name::CreateObject() { return new class_name; }           \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)              \
  CObject* class_name::CreateObject() { return new class_name; }           \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)

class CObject {
 public:
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const {}
  virtual void Dump(CDumpContext& dc) const;

  BOOL IsKindOf(const CRuntimeClass* cls) const;
  BOOL IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

  static const CRuntimeClass classCObject;

 protected:
  // Copying is left to each derived class (the arrays copy; windows do not).
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

// A plain in-memory archive: values written while storing are read back in order while loading.
// Reading past the end throws through AfxThrowInvalidArgException.
class CArchive {
 public:
  enum Mode { store = 0, load = 1 };
  explicit CArchive(Mode mode) : mode_(mode) {}
  BOOL IsStoring() const { return mode_ == store; }
  BOOL IsLoading() const { return mode_ == load; }
  // Turns a storing archive into a loading one over the same bytes.
  void StartLoading() { mode_ = load; pos_ = 0; }
  const std::string& bytes() const { return bytes_; }

  CArchive& operator<<(int v) { return put(&v, sizeof v); }
  CArchive& operator<<(unsigned int v) { return put(&v, sizeof v); }
  CArchive& operator<<(long long v) { return put(&v, sizeof v); }
  CArchive& operator<<(double v) { return put(&v, sizeof v); }
  CArchive& operator<<(const std::wstring& v);
  CArchive& operator>>(int& v) { return get(&v, sizeof v); }
  CArchive& operator>>(unsigned int& v) { return get(&v, sizeof v); }
  CArchive& operator>>(long long& v) { return get(&v, sizeof v); }
  CArchive& operator>>(double& v) { return get(&v, sizeof v); }
  CArchive& operator>>(std::wstring& v);

 private:
  CArchive& put(const void* p, size_t n);
  CArchive& get(void* p, size_t n);
  Mode mode_;
  std::string bytes_;
  size_t pos_ = 0;
};

// Where Dump writes: a text that tests can read.
class CDumpContext {
 public:
  CDumpContext& operator<<(const wchar_t* text);
  CDumpContext& operator<<(const char* text);
  CDumpContext& operator<<(long long v);
  CDumpContext& operator<<(int v) { return *this << static_cast<long long>(v); }
  CDumpContext& operator<<(unsigned int v) { return *this << static_cast<long long>(v); }
  CDumpContext& operator<<(double v);
  const std::wstring& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::wstring text_;
};

extern CDumpContext afxDump;

// Debugging checks of the toolkit: checked builds stop on them; this one never does, and ASSERT
// does not evaluate its argument while VERIFY does.
#define ASSERT(f) ((void)sizeof(!(f)))
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define ASSERT_KINDOF(class_name, p) ((void)0)
#define TRACE(...) ((void)0)
