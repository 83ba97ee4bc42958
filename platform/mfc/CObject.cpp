// Run-time classes, the in-memory archive and the dump context.
#include "mfc/CObject.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "mfc/CException.h"
#include "script/Text.h"

namespace {

// Never destroyed: classes leave it from module statics that may run after this library's.
std::vector<CRuntimeClass*>& loadedClasses() {
  // Built on first use, because static registrations in other source files may run before this
  // file's own statics are set up.
  static auto* classes = new std::vector<CRuntimeClass*>;
  return *classes;
}

}  // namespace

// With neither factory nor base, CObject ends the walk in IsDerivedFrom, and CreateObject on it
// answers null.
const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
static const AFX_CLASSINIT afxClassInit_CObject(RUNTIME_CLASS(CObject));

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

void CObject::Serialize(CArchive&) {}

void CObject::Dump(CDumpContext& dc) const {
  // The virtual call names the object's actual class; the address is written in decimal through
  // the long long overload.
  dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << static_cast<long long>(reinterpret_cast<std::uintptr_t>(this)) << "\n";
}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

// Compares records by address, not by name, and a class counts as derived from itself:
// CUserException matches itself, then CException, then CObject.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  if (!base) return FALSE;
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return TRUE;
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR name) {
  if (!name) return nullptr;
  // Names are case-sensitive, and the earliest registered class wins when two share a name.
  for (CRuntimeClass* c : loadedClasses())
    if (std::strcmp(c->m_lpszClassName, name) == 0) return c;
  return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR name) {
  return name ? FromName(script::toUtf8(name).c_str()) : nullptr;
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* c) : cls(c) { loadedClasses().push_back(c); }

// Takes the record out when its module's statics go, so FromName can't answer a pointer to a
// record that no longer exists.
AFX_CLASSINIT::~AFX_CLASSINIT() {
  auto& v = loadedClasses();
  v.erase(std::remove(v.begin(), v.end(), cls), v.end());
}

CArchive& CArchive::put(const void* p, size_t n) {
  if (!IsStoring()) AfxThrowNotSupportedException();
  bytes_.append(static_cast<const char*>(p), n);
  return *this;
}

CArchive& CArchive::get(void* p, size_t n) {
  // Checked before copying, so a refused read leaves the position unchanged: at position 8 of 10
  // bytes, a read of 4 throws because 12 exceeds 10.
  if (!IsLoading() || pos_ + n > bytes_.size()) AfxThrowInvalidArgException();
  std::memcpy(p, bytes_.data() + pos_, n);
  pos_ += n;
  return *this;
}

CArchive& CArchive::operator<<(const std::wstring& v) {
  // The stored length counts UTF-8 bytes, not wide characters, so a single "é" is written as
  // length 2 and two bytes.
  const std::string u = script::toUtf8(v);
  *this << static_cast<unsigned int>(u.size());
  return put(u.data(), u.size());
}

CArchive& CArchive::operator>>(std::wstring& v) {
  unsigned int n = 0;
  *this >> n;
  std::string u(n, '\0');
  get(u.data(), n);
  // Assigned only after both reads succeed; if either throws, the caller's string keeps its old
  // value.
  v = script::fromUtf8(u);
  return *this;
}

CDumpContext afxDump;

CDumpContext& CDumpContext::operator<<(const wchar_t* text) {
  // Null text adds nothing, and the chain of writes goes on.
  if (text) text_ += text;
  return *this;
}

CDumpContext& CDumpContext::operator<<(const char* text) {
  if (text) text_ += script::fromUtf8(text);
  return *this;
}

CDumpContext& CDumpContext::operator<<(long long v) {
  text_ += std::to_wstring(v);
  return *this;
}

CDumpContext& CDumpContext::operator<<(double v) {
  text_ += script::fromUtf8(script::formatNumber(v));
  return *this;
}
