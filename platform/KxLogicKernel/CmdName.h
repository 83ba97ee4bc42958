// Names under which the generic commands are registered with the command manager.
#pragma once

namespace CMD_NAME {

namespace Liang {
// Pick beams; the argument "1" refuses arc beams.
constexpr const wchar_t* SelectLiang = L"SelectLiang";
// Pick foundation beams (type 104).
constexpr const wchar_t* SelectJCLiang = L"SelectJCLiang";
}  // namespace Liang

// Pick beams and walls.
constexpr const wchar_t* SelectLiangQiang = L"SelectLiangQiang";
// Pick in 3D by area.
constexpr const wchar_t* Area3D = L"Area3D";
// Elevation adjustment.
constexpr const wchar_t* GJOP_GDTZ = L"GJOP_GDTZ";
// Follow the slab, and follow the slab by area.
constexpr const wchar_t* GJOP_SBTG = L"GJOP_SBTG";
constexpr const wchar_t* GJOP_AREASBTG = L"GJOP_AREASBTG";

}  // namespace CMD_NAME
