// The haunch records of a beam at one column: the column's handle, a mark point (a point of
// the beam inside the column's outline, by which a record finds its column again) and the
// haunches there in the order they were added. Filed with its beam as one JSON object.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "KxAcEntData/JiaYeCommParm.h"
#include "arx/db/Handle.h"
#include "arx/ge/Point3d.h"
#include "mfc/CArray.h"

class CJiaYeCommByZhu {
 public:
  CJiaYeCommByZhu() = default;
  CJiaYeCommByZhu(AcDbHandle column, const AcGePoint3d& markPt) : zhu_(column), markPt_(markPt) {}

  AcDbHandle GetZhuHandle() const { return zhu_; }
  void SetZhuHandle(AcDbHandle column) { zhu_ = column; }
  AcGePoint3d GetMarkPt() const { return markPt_; }
  void SetMarkPt(const AcGePoint3d& p) { markPt_ = p; }

  void AddJiaYeComm(const CJiaYeCommParm& parm) { parms_.push_back(parm); }
  int GetJiaYeCommCount() const { return static_cast<int>(parms_.size()); }
  // New copies of the haunches, appended; the caller deletes them.
  void GetJiaYeCommAry(CArray<CJiaYeCommParm*>& out) const;
  const std::vector<CJiaYeCommParm>& Parms() const { return parms_; }

  // {"zhu": handle text, "markPt": [x, y, z], "parms": [[mark, side, l, w, h], ...]}.
  nlohmann::json ToJson() const;
  // False with a message naming the faulty member; out is then left as it was.
  static bool FromJson(const nlohmann::json& j, CJiaYeCommByZhu& out, std::string& error);

  bool operator==(const CJiaYeCommByZhu& o) const;

 private:
  AcDbHandle zhu_;
  AcGePoint3d markPt_;
  std::vector<CJiaYeCommParm> parms_;
};
