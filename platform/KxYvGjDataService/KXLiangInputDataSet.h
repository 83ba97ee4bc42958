// Keys of the per-span values that a span entity keeps: the section ("<width>*<height>") and
// the elevation ("%.3f").
#pragma once

class CKXLiangInputDataSet {
 public:
  class CFieldInfo {
   public:
    static constexpr const wchar_t* jm = L"jm";
    static constexpr const wchar_t* bg = L"bg";
  };
};
