// Array utilities of the kernel integration and the generation code: disposing of arrays of owned
// pointers (joint-zone records, polylines outside a database) and dropping repeated object ids.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

// Deletes every non-null element, from index 0 upward, through its own (virtual) destructor,
// then sets the logical length to 0; the capacity stays. Null elements are skipped. Takes the
// host's AcArray and the maker's KxArray alike (an alias or a class with AcArray's interface).
// The elements must not be in a database.
template <template <class> class Array, class T>
void DeleteAllAndClear(Array<T*>& items) {
  for (int i = 0; i < items.length(); ++i) {
    delete items[i];
    items[i] = nullptr;
  }
  items.setLogicalLength(0);
}

// Removes repeated ids in place: the first occurrence of each id stays and the remaining ids keep
// their relative order. Linear in the length (one hash set), so a selection of many thousand ids
// costs no more than a pass over it; null ids count as one id like any other.
void RemoveSameIds(AcArray<AcDbObjectId>& ids);
