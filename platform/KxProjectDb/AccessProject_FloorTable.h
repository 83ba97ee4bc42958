// The project's floor table as a data set: one row per floor, with the fields of
// CProject_FloorTable::CFieldInfo (id, lcmc the name, showid the display order: the floor's order, else its id), in id order.
#pragma once

class NDataModelDataSet;

class CAccessProject_FloorTable {
 public:
  // A new data set of the floors, which the caller deletes; null when the project has no floor.
  NDataModelDataSet* GetDataSet() const;
};
