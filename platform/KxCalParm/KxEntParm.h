// The base of every calculation-parameter record that a property transport hands to the
// data-transport manager: the elevation range of the component. Records are plain values with
// public fields; the kernel's quantity calculation reads them, nothing writes them back.
#pragma once
#include <nlohmann/json_fwd.hpp>

class CKxEntParm {
 public:
  CKxEntParm() = default;
  virtual ~CKxEntParm() = default;
  CKxEntParm(const CKxEntParm&) = delete;
  CKxEntParm& operator=(const CKxEntParm&) = delete;

  void SetBGHighMost(double z) { m_dBGHighMost = z; }
  void SetBGLowMost(double z) { m_dBGLowMost = z; }
  double GetBGHighMost() const { return m_dBGHighMost; }
  double GetBGLowMost() const { return m_dBGLowMost; }

  // The record as keyed JSON: "kind" names the record class, then its fields (KxCalParm/CalParmJson.h).
  virtual void ToJson(nlohmann::json& out) const;

 private:
  double m_dBGHighMost = 0;
  double m_dBGLowMost = 0;
};
