// Interactive rectangle input: two corners at the command line become four temporary lines in
// model space of the working database (layer "0"), which belong to the caller from then on.
#pragma once
#include <string>

#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class CDrawRec {
 public:
  CDrawRec() = default;

  void SetFirstPtPromp(const wchar_t* prompt) { first_ = prompt ? prompt : L""; }
  void SetSecondPtPromp(const wchar_t* prompt) { second_ = prompt ? prompt : L""; }

  // Asks the two corners; 1 when the four lines were made. Enter or Esc at either prompt answers
  // 0 and makes nothing. A second corner that shares the first one's x or y (a rectangle with no
  // area) is refused with a message and asked again. The lines run counter-clockwise from the
  // lower-left corner. Each run replaces the ids of the previous one.
  int DoDrawRec();
  // The lines of the last run (ids replaced); 1 when there are any.
  int GetIdArr(AcArray<AcDbObjectId>& ids) const;

 private:
  std::wstring first_ = L"\n请输入第一个角点:";
  std::wstring second_ = L"\n请输入另一个角点:";
  AcArray<AcDbObjectId> ids_;
};
