// The toolkit's growable array and its named instances. An index outside [0, count) throws
// through AfxThrowInvalidArgException (a CInvalidArgException*), as do a negative size and a
// RemoveAt that runs past the end. InsertAt and SetAtGrow past the end grow the array, filling
// the gap with value-initialised elements (zeros for numbers and pointers).
#pragma once
#include <vector>

#include "mfc/CException.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

// Keeps its elements in one std::vector, which copies them by value and frees them with the array.
// Indexed access goes through check, which turns a signed index into a size_t or throws; the calls
// that may grow the array test for negatives themselves and then resize. The classes at the end
// fix the element and argument types and share this code. Growing, inserting or removing can move
// the storage, so references, iterators and GetData pointers taken earlier must be fetched again.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  // The base part is built fresh; only the elements come from other.
  CArray(const CArray& other) : CObject(), data_(other.data_) {}
  CArray& operator=(const CArray& other) {
    data_ = other.data_;
    return *this;
  }

  INT_PTR GetSize() const { return static_cast<INT_PTR>(data_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return data_.empty(); }
  // An empty array answers -1, so a loop up to and including this bound runs zero times.
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // growBy is a capacity hint of the toolkit; the storage grows on its own.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    // Tested before the cast, which would turn -1 into a huge size_t.
    if (newSize < 0) AfxThrowInvalidArgException();
    data_.resize(static_cast<size_t>(newSize));
  }
  void FreeExtra() { data_.shrink_to_fit(); }
  void RemoveAll() { data_.clear(); }

  const TYPE& GetAt(INT_PTR i) const { return data_[check(i)]; }
  TYPE& GetAt(INT_PTR i) { return data_[check(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE v) { data_[check(i)] = v; }
  TYPE& ElementAt(INT_PTR i) { return data_[check(i)]; }
  const TYPE& ElementAt(INT_PTR i) const { return data_[check(i)]; }
  TYPE& operator[](INT_PTR i) { return ElementAt(i); }
  const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
  const TYPE* GetData() const { return data_.empty() ? nullptr : data_.data(); }
  TYPE* GetData() { return data_.empty() ? nullptr : data_.data(); }

  void SetAtGrow(INT_PTR i, ARG_TYPE v) {
    if (i < 0) AfxThrowInvalidArgException();
    // v may refer to an element of this array, which resize could move, so its value is taken
    // first. With 3 elements, SetAtGrow(5, v) resizes to 6 and leaves 3 and 4 value-initialised.
    TYPE copy(v);
    if (i >= GetSize()) data_.resize(static_cast<size_t>(i) + 1);
    data_[static_cast<size_t>(i)] = std::move(copy);
  }
  INT_PTR Add(ARG_TYPE v) {
    data_.push_back(v);
    return GetSize() - 1;
  }
  // Answers the index of the first appended element (the old count).
  INT_PTR Append(const CArray& other) {
    const INT_PTR old = GetSize();
    if (&other == this) {
      // A vector must not be given its own range to insert, hence the copy: [1, 2] appended to
      // itself gives [1, 2, 1, 2] and answers 2.
      std::vector<TYPE> copy(data_);
      data_.insert(data_.end(), copy.begin(), copy.end());
    } else {
      data_.insert(data_.end(), other.data_.begin(), other.data_.end());
    }
    return old;
  }
  void Copy(const CArray& other) {
    if (&other != this) data_ = other.data_;
  }
  void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1) {
    if (i < 0 || count < 0) AfxThrowInvalidArgException();
    TYPE copy(v);
    // With 2 elements, InsertAt(4, v, 2) first grows to 4, then puts v at 4 and 5. An index equal
    // to the size simply appends.
    if (i > GetSize()) data_.resize(static_cast<size_t>(i));
    data_.insert(data_.begin() + i, static_cast<size_t>(count), copy);
  }
  void InsertAt(INT_PTR start, const CArray* other) {
    if (!other || start < 0) AfxThrowInvalidArgException();
    // The copy lets an array be inserted into itself.
    std::vector<TYPE> copy(other->data_);
    if (start > GetSize()) data_.resize(static_cast<size_t>(start));
    data_.insert(data_.begin() + start, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    if (i < 0 || count < 0 || i + count > GetSize()) AfxThrowInvalidArgException();
    data_.erase(data_.begin() + i, data_.begin() + i + count);
  }

  // Range-for over the elements.
  typename std::vector<TYPE>::iterator begin() { return data_.begin(); }
  typename std::vector<TYPE>::iterator end() { return data_.end(); }
  typename std::vector<TYPE>::const_iterator begin() const { return data_.begin(); }
  typename std::vector<TYPE>::const_iterator end() const { return data_.end(); }

 private:
  size_t check(INT_PTR i) const {
    if (i < 0 || i >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<size_t>(i);
  }
  std::vector<TYPE> data_;
};

class CStringArray : public CArray<CString, const CString&> {
 public:
  using CArray::CArray;
  // An Add declared here hides the inherited one, so both forms are spelled out.
  INT_PTR Add(const CString& v) { return CArray::Add(v); }
  INT_PTR Add(const wchar_t* v) { return CArray::Add(CString(v)); }
};

class CUIntArray : public CArray<UINT, UINT> {
 public:
  using CArray::CArray;
};

class CDWordArray : public CArray<DWORD, DWORD> {
 public:
  using CArray::CArray;
};

class CWordArray : public CArray<WORD, WORD> {
 public:
  using CArray::CArray;
};

class CByteArray : public CArray<BYTE, BYTE> {
 public:
  using CArray::CArray;
};

class CPtrArray : public CArray<void*, void*> {
 public:
  using CArray::CArray;
};

// Holds bare pointers: removing elements or destroying the array does not delete the objects, so
// their owner must.
class CObArray : public CArray<CObject*, CObject*> {
 public:
  using CArray::CArray;
};
