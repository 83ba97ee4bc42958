// The kernel's reader of a beam's elevations for the quantity calculation: the bottom and top
// elevation at both ends, measured from the beam's floor. Given elevations (mode 1 bottoms,
// mode 2 tops) are the beam's own; a beam that follows its component takes the component's
// default elevation (KxFun::GetBGDefault) at both ends. The other pair is the given one moved
// by the beam's height.
#pragma once
#include "arx/db/ObjectId.h"

class CBGLineForCal {
 public:
  double GetStartDiBG() const { return startDi_; }
  double GetEndDiBG() const { return endDi_; }
  double GetStartDingBG() const { return startDing_; }
  double GetEndDingBG() const { return endDing_; }
  void Set(double startDi, double endDi, double height);

 private:
  double startDi_ = 0, endDi_ = 0, startDing_ = 0, endDing_ = 0;
};

class CBGDataReader {
 public:
  // Nonzero when the elevations were read; 0, the line left as it was, for an id that is no
  // beam or cannot be opened, and for a beam following a component without a default elevation.
  int Read(AcDbObjectId beam);
  const CBGLineForCal& GetBG() const { return line_; }

 private:
  CBGLineForCal line_;
};
