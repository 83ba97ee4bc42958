// The project's component table: the components of one floor and one type, as the component
// list shows them (by ascending id). A caller makes a table object per use; the answers come
// from the loaded project.
#pragma once
#include "arx/AcArray.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

class CAccessProject_ComponentsTable {
 public:
  // The list as one text: the names joined by ";", a "\", then the ids joined by ";"
  // ("GL1;GL2\6;16"); "" when the floor has no component of the type. Nonzero always.
  static int GetComsListData(int floorId, int comType, CString& list);
  // The same as parallel arrays (cleared first).
  static int GetComsListData(int floorId, int comType, AcArray<int>& ids, CStringArray& names);
  // A section parameter of the component ("B", "H": the attributes of the section parameter
  // type); nonzero when read, value untouched otherwise.
  static int GetVectorParmValue(int comId, const wchar_t* name, CString& value);
};
