// Names of component attributes and of their parameter types, as the project database keeps
// them. Yv_ParmType and YV_ParmType are the same parameter type under two spellings.
#pragma once

class CComParmsSet_ParmName {
 public:
  // Parameter types.
  static constexpr const wchar_t* Yv_ParmType = L"Yv_ParmType";
  static constexpr const wchar_t* YV_ParmType = Yv_ParmType;
  static constexpr const wchar_t* Vector_ParmType = L"Vector_ParmType";
  // Attributes of Yv_ParmType.
  static constexpr const wchar_t* VectorID = L"VectorID";
  static constexpr const wchar_t* Topbg = L"Topbg";
  // Attributes of Vector_ParmType: the section width, and the section height.
  static constexpr const wchar_t* Width = L"Width";
  static constexpr const wchar_t* Length = L"Length";
};
