// The callback registry.
#include "KxLogicKernel/SubCallBack.h"

#include <map>

#include "KxLogicKernel/ModuleOwner.h"

namespace SubCallBack {

namespace {
// Holds the state behind SubPole: one slot for the beam-crossing callback and a map of direction
// callbacks by key, both in a single static object created at first use. Registration fills them,
// the Call functions look up and forward, and ReleaseModule clears what belongs to one module.
// Plain function pointers are stored, so a callback must be withdrawn before its code is unloaded.
struct Callbacks {
  SubPole::LiangJdbzFun jdbz = nullptr;
  std::map<CString, SubPole::GjDjbzFun> djbz;
};
Callbacks& callbacks() {
  static Callbacks c;
  return c;
}
kxkernel::ModuleKey moduleOf(const void* fun) { return kxkernel::ModuleOfAddress(fun); }
}  // namespace

int SubPole::RegistLiangJdbz(LiangJdbzFun fun) {
  if (!fun) return 0;
  callbacks().jdbz = fun;
  return 1;
}

int SubPole::UnRegistLiangJdbz() {
  int had = callbacks().jdbz ? 1 : 0;
  callbacks().jdbz = nullptr;
  return had;
}

SubPole::LiangJdbzFun SubPole::GetLiangJdbz() { return callbacks().jdbz; }

int SubPole::CallLiangJdbz(const AcGePoint3d& p1, const AcGePoint3d& p2, AcArray<double>& angles, AcArray<AcGePoint3d>& pts) {
  LiangJdbzFun f = callbacks().jdbz;
  return f ? f(p1, p2, angles, pts) : 0;
}

int SubPole::RegistForGjDjbz(const CString& key, GjDjbzFun fun) {
  if (!fun || key.IsEmpty()) return 0;
  callbacks().djbz[key] = fun;
  return 1;
}

int SubPole::UnRegistForGjDjbz(const CString& key) { return callbacks().djbz.erase(key) ? 1 : 0; }

SubPole::GjDjbzFun SubPole::GetGjDjbz(const CString& key) {
  auto it = callbacks().djbz.find(key);
  // Uses find rather than operator[], which would add an empty entry and raise the count for every
  // unknown key.
  return it == callbacks().djbz.end() ? nullptr : it->second;
}

int SubPole::CallGjDjbz(const CString& key, const AcGePoint3d& pt, double& angle) {
  GjDjbzFun f = GetGjDjbz(key);
  return f ? f(pt, angle) : 0;
}

int SubPole::GjDjbzCount() { return static_cast<int>(callbacks().djbz.size()); }

int SubPole::ReleaseModule(HINSTANCE instance) {
  // An instance that matches no loaded module ends here, so an unknown code address, also null,
  // cannot match it.
  kxkernel::ModuleKey module = kxkernel::ModuleOfInstance(instance);
  if (!module) return 0;
  Callbacks& c = callbacks();
  int n = 0;
  if (c.jdbz && moduleOf(reinterpret_cast<const void*>(c.jdbz)) == module) {
    c.jdbz = nullptr;
    ++n;
  }
  for (auto it = c.djbz.begin(); it != c.djbz.end();) {
    if (moduleOf(reinterpret_cast<const void*>(it->second)) == module) {
      // erase returns the next entry; advancing the erased iterator would be undefined.
      it = c.djbz.erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

void SubPole::RemoveAll() {
  callbacks().jdbz = nullptr;
  callbacks().djbz.clear();
}

}  // namespace SubCallBack
