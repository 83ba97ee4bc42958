// Names of beam attributes in the project database (parameter type Yv_ParmType).
#pragma once

namespace GjParam {

class LiangParam {
 public:
  // The absolute elevation of foundation beams (types 104, 107, 113).
  static constexpr const wchar_t* strJDBG = L"JDBG";
  // The bottom elevation.
  static constexpr const wchar_t* strDbg = L"dbg";
};

}  // namespace GjParam
