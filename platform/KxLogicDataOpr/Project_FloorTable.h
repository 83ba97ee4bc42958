// The field names of the project's floor table, as its data sets carry them.
#pragma once

class CProject_FloorTable {
 public:
  class CFieldInfo {
   public:
    static constexpr const wchar_t* id = L"id";          // the floor id, an integer
    static constexpr const wchar_t* lcmc = L"lcmc";      // the floor name
    static constexpr const wchar_t* showid = L"showid";  // the display order
  };
};
