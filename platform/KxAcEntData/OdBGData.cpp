// Elevation data of a line entity.
#include "KxAcEntData/OdBGData.h"

#include <cmath>

int OdBGData::IsLean() const {
  if (mode_ == 1) return std::fabs(dibg_[0] - dibg_[1]) > kLeanTol ? 1 : 0;
  if (mode_ == 2) return std::fabs(dingbg_[0] - dingbg_[1]) > kLeanTol ? 1 : 0;
  return 0;
}

bool OdBGData::operator==(const OdBGData& o) const {
  return mode_ == o.mode_ && dibg_[0] == o.dibg_[0] && dibg_[1] == o.dibg_[1] && dingbg_[0] == o.dingbg_[0] &&
         dingbg_[1] == o.dingbg_[1];
}
