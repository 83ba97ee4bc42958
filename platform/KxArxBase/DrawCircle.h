// Interactive circle input: a centre and a radius at the command line become two temporary
// half-circle arcs in model space of the working database (layer "0"), from angle 0 to pi and
// from pi to 2 pi, counter-clockwise; they belong to the caller from then on.
#pragma once
#include <string>

#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class CDrawCircle {
 public:
  CDrawCircle() = default;

  void SetPickCenterPtPromp(const wchar_t* prompt) { centre_ = prompt ? prompt : L""; }
  void SetRPromp(const wchar_t* prompt) { radius_ = prompt ? prompt : L""; }

  // Asks the centre, then the radius (a number, or a point whose distance from the centre is
  // the radius; zero and negative values are refused and asked again). 1 when the arcs were
  // made; Enter or Esc answers 0 and makes nothing. Each run replaces the ids of the previous.
  int DoDrawCircle();
  // The arcs of the last run (ids replaced); 1 when there are any.
  int GetIdArr(AcArray<AcDbObjectId>& ids) const;

 private:
  std::wstring centre_ = L"\n请输入圆心:";
  std::wstring radius_ = L"\n请输入半径:";
  AcArray<AcDbObjectId> ids_;
};
