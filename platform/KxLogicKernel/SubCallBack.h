// The kernel's callback registry, through which sibling modules reach services of the beam
// module without linking to it: "which beams does a segment cross" (one callback) and "the
// direction of a component at a point" (one callback per key; strLiang is the beams' key).
//
// Choices: registering again replaces the callback; a null callback or an empty key is refused
// (0). The Call functions answer 0 when nothing is registered, else the callback's answer.
// ReleaseModule forgets the callbacks whose code a module holds.
#pragma once
#include "arx/AcArray.h"
#include "arx/ge/Point3d.h"
#include "mfc/CString.h"
#include "mfc/WinDef.h"

namespace SubCallBack {

class SubPole {
 public:
  static constexpr const wchar_t* strLiang = L"Liang";

  // The segment p1-p2: the crossing beams' directions (angles) and crossing points.
  using LiangJdbzFun = int (*)(const AcGePoint3d& p1, const AcGePoint3d& p2, AcArray<double>& angles, AcArray<AcGePoint3d>& pts);
  // The direction (angle) of the component through pt.
  using GjDjbzFun = int (*)(const AcGePoint3d& pt, double& angle);

  static int RegistLiangJdbz(LiangJdbzFun fun);
  static int UnRegistLiangJdbz();
  static LiangJdbzFun GetLiangJdbz();
  static int CallLiangJdbz(const AcGePoint3d& p1, const AcGePoint3d& p2, AcArray<double>& angles, AcArray<AcGePoint3d>& pts);

  static int RegistForGjDjbz(const CString& key, GjDjbzFun fun);
  // 1 when the key had a callback.
  static int UnRegistForGjDjbz(const CString& key);
  static GjDjbzFun GetGjDjbz(const CString& key);
  static int CallGjDjbz(const CString& key, const AcGePoint3d& pt, double& angle);
  static int GjDjbzCount();

  static int ReleaseModule(HINSTANCE instance);
  static void RemoveAll();
};

}  // namespace SubCallBack
