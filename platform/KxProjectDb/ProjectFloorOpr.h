// Floor data of the project: the base (floor-surface) elevation and the height of a floor, by
// floor id. Static members, callable on the class or on an object.
#pragma once

class CProjectFloorOpr {
 public:
  // Nonzero when the floor exists; a zero answer leaves the out value as preset.
  static int GetFloorLDMBG(int floorId, double& elevation);
  // The floor height, rounded to the nearest whole unit.
  static int GetFloorCg(int floorId, int& height);
};
