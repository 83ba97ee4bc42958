// The component-type list of the application: the name of each component type code, as the
// component tree and the rule lists show it.
#pragma once
#include "mfc/CString.h"

class CGJType_ListArray {
 public:
  // The one list; never null.
  static CGJType_ListArray* Instance();
  // The type's name; "" for a code the list does not hold.
  CString GetComTypeName(int type) const;

 private:
  CGJType_ListArray() = default;
};
