// One joint zone of high-strength concrete on a beam where it meets a column or wall: the
// support's handle, a mark point on the beam inside the support, whether the zone runs in the
// beam's direction from there, and the zone's top and bottom lengths as the texts they were set
// with (expressions in the beam height h such as "0.5*h", kept unevaluated). Filed with its beam.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "arx/db/Handle.h"
#include "arx/ge/Point3d.h"
#include "mfc/CString.h"

class CJD_HighTQD {
 public:
  CJD_HighTQD() = default;

  AcDbHandle GetHandle() const { return hdl_; }
  void SetHdl(AcDbHandle support) { hdl_ = support; }
  AcGePoint3d GetMarkPt() const { return markPt_; }
  void SetMarkPt(const AcGePoint3d& p) { markPt_ = p; }
  int IsSameDircWithLiang() const { return same_ ? 1 : 0; }
  void SetSameDircWithLiang(int same) { same_ = same != 0; }
  CString GetTopLength() const { return top_; }
  void SetTopLength(const CString& text) { top_ = text; }
  CString GetBottomLength() const { return bottom_; }
  void SetBottomLength(const CString& text) { bottom_ = text; }

  // {"hdl": handle text, "markPt": [x, y, z], "same": 0|1, "top": text, "bottom": text}.
  nlohmann::json ToJson() const;
  // False with a message naming the faulty member; out is then left as it was.
  static bool FromJson(const nlohmann::json& j, CJD_HighTQD& out, std::string& error);

  bool operator==(const CJD_HighTQD& o) const;

 private:
  AcDbHandle hdl_;
  AcGePoint3d markPt_;
  bool same_ = true;
  CString top_, bottom_;
};
