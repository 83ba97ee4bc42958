// The texts under which the project file keeps the attributes the service itself interprets.
// They equal the texts of the module's attribute-name constants; the service does not include
// those so that it stays below the libraries that define them.
#pragma once

namespace projectdb {

inline const wchar_t* const kGeneralParmType = L"Yv_ParmType";   // general attributes
inline const wchar_t* const kVectorParmType = L"Vector_ParmType";  // section parameters
inline const wchar_t* const kVectorId = L"VectorID";
inline const wchar_t* const kWidth = L"Width";
inline const wchar_t* const kLength = L"Length";  // section height

}  // namespace projectdb
