// The small associative container shared with the application's libraries: key/value items in
// the order they were added, searched linearly by key. Its layout (one CArray of plain items, no
// base class, no virtual functions) is part of the signatures of kernel queries, so it stays fixed.
#pragma once
#include <climits>

#include "mfc/CArray.h"
#include "mfc/CException.h"

// One item: the key, then the value. Copying copies both with their own copy (a shared pointer
// is shared, an array duplicated, a pointer copied as it is).
template <class K, class V>
struct CMapItem {
  K key;
  V value;
};

// Keys need not be unique: nothing merges an item whose key is already present, and every search
// answers the first such item (the lowest index). Pointer values are not owned. Keys compare with
// their own operator== (object ids by identity, handles by value, pointers by address).
// For what the members do not offer, callers use m_Array directly (GetSize, SetSize(0)).
template <class K, class V>
class CMapA2BArray {
 public:
  // Appends (key, copy of value) at the index equal to the current count; no search is made.
  void Add(K key, const V& value) {
    CMapItem<K, V> item{key, value};
    m_Array.Add(item);
  }

  // The index of the first item whose key equals key, or -1. Items are compared in place: a
  // search copies no item, so it costs no more than the key comparisons.
  int FindKey(K key) const {
    const int count = countAsInt();
    for (int i = 0; i < count; ++i)
      if (m_Array.GetAt(i).key == key) return i;
    return -1;
  }

  // 1 with the first matching item's value copied into value; 0, leaving value as it was, when no
  // item has the key.
  int Lookup(K key, V& value) const {
    int i = FindKey(key);
    if (i < 0) return 0;
    value = m_Array.GetAt(i).value;
    return 1;
  }

  // The key and a copy of the value at index; an index outside [0, count) throws the toolkit's
  // invalid-argument exception (AfxThrowInvalidArgException).
  K GetKeyAt(int index) const { return m_Array.GetAt(index).key; }
  V GetValueAt(int index) const { return m_Array.GetAt(index).value; }

  CArray<CMapItem<K, V>, CMapItem<K, V>&> m_Array;

 private:
  // The count as an int; a container too large for int indices is refused rather than searched
  // with wrapped indices.
  int countAsInt() const {
    INT_PTR n = m_Array.GetSize();
    if (n > INT_MAX) AfxThrowInvalidArgException();
    return static_cast<int>(n);
  }
};
