// The elevations of a line entity: the mode (0 follows the component, 1 the bottom elevations
// are given, 2 the top elevations are given) and the start and end value of both pairs, which
// are kept whatever the mode. Elevations are measured from the floor, in drawing units.
#pragma once

class OdBGData {
 public:
  OdBGData() = default;
  virtual ~OdBGData() = default;

  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  double GetStartDibg() const { return dibg_[0]; }
  double GetEndDibg() const { return dibg_[1]; }
  double GetStartDingbg() const { return dingbg_[0]; }
  double GetEndDingbg() const { return dingbg_[1]; }
  void SetDibg(double start, double end) { dibg_[0] = start; dibg_[1] = end; }
  void SetDingbg(double start, double end) { dingbg_[0] = start; dingbg_[1] = end; }

  // Nonzero when the given pair differs between the ends by more than kLeanTol; 0 in mode 0,
  // where the component decides.
  int IsLean() const;
  static constexpr double kLeanTol = 1e-9;

  bool operator==(const OdBGData& o) const;

 private:
  int mode_ = 0;
  double dibg_[2] = {0, 0};
  double dingbg_[2] = {0, 0};
};
