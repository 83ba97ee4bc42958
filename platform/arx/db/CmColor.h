// The host's colour value as the application records carry it: here only the colour index
// (0 by block, 1-255, 256 by layer), which is all the drawing keeps of an entity's colour.
#pragma once
#include "arx/Acad.h"

class AcCmColor {
 public:
  AcCmColor() = default;
  Adesk::UInt16 colorIndex() const { return index_; }
  // Indices above 256 are refused (eOutOfRange) and leave the colour as it was.
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 index) {
    if (index > 256) return Acad::eOutOfRange;
    index_ = index;
    return Acad::eOk;
  }
  bool operator==(const AcCmColor& o) const { return index_ == o.index_; }

 private:
  Adesk::UInt16 index_ = 256;
};
