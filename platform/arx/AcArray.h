// The host's array template: a logical length inside a capacity, elements in order. An index
// outside [0, length) throws std::out_of_range (the host asserts; a headless run must not read
// past the end silently).
#pragma once
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "arx/db/ObjectId.h"

template <class T>
class AcArray {
 public:
  AcArray() = default;
  explicit AcArray(int physicalLength, int growLength = 8) { (void)growLength; data_.reserve(std::max(0, physicalLength)); }
  AcArray(std::initializer_list<T> init) : data_(init) {}

  int length() const { return static_cast<int>(data_.size()); }
  int logicalLength() const { return length(); }
  int physicalLength() const { return static_cast<int>(data_.capacity()); }
  bool isEmpty() const { return data_.empty(); }

  T& at(int i) { check(i); return data_[static_cast<size_t>(i)]; }
  const T& at(int i) const { check(i); return data_[static_cast<size_t>(i)]; }
  T& operator[](int i) { return at(i); }
  const T& operator[](int i) const { return at(i); }
  T& first() { return at(0); }
  const T& first() const { return at(0); }
  T& last() { return at(length() - 1); }
  const T& last() const { return at(length() - 1); }

  int append(const T& v) { data_.push_back(v); return length() - 1; }
  AcArray& append(const AcArray& other) { data_.insert(data_.end(), other.data_.begin(), other.data_.end()); return *this; }
  AcArray& insertAt(int i, const T& v) {
    if (i < 0 || i > length()) throw std::out_of_range("AcArray::insertAt");
    data_.insert(data_.begin() + i, v);
    return *this;
  }
  AcArray& removeAt(int i) { check(i); data_.erase(data_.begin() + i); return *this; }
  AcArray& removeSubArray(int start, int end) {
    check(start); check(end);
    data_.erase(data_.begin() + start, data_.begin() + end + 1);
    return *this;
  }
  AcArray& removeFirst() { return removeAt(0); }
  AcArray& removeLast() { return removeAt(length() - 1); }
  // Removes the first element equal to v; false when there is none.
  bool remove(const T& v, int start = 0) {
    int i = 0;
    if (!find(v, i, start)) return false;
    removeAt(i);
    return true;
  }
  AcArray& removeAll() { data_.clear(); return *this; }
  AcArray& setAt(int i, const T& v) { at(i) = v; return *this; }
  AcArray& setLogicalLength(int n) { data_.resize(static_cast<size_t>(std::max(0, n))); return *this; }
  AcArray& setPhysicalLength(int n) {
    if (n < length()) data_.resize(static_cast<size_t>(std::max(0, n)));
    data_.reserve(static_cast<size_t>(std::max(0, n)));
    return *this;
  }
  AcArray& reverse() { std::reverse(data_.begin(), data_.end()); return *this; }
  AcArray& swap(int i, int j) { std::swap(at(i), at(j)); return *this; }

  bool contains(const T& v, int start = 0) const { int i = 0; return find(v, i, start); }
  bool find(const T& v, int& index, int start = 0) const {
    for (int i = std::max(0, start); i < length(); ++i)
      if (data_[static_cast<size_t>(i)] == v) { index = i; return true; }
    return false;
  }
  int find(const T& v) const { int i = -1; return find(v, i) ? i : -1; }

  bool operator==(const AcArray& o) const { return data_ == o.data_; }
  bool operator!=(const AcArray& o) const { return data_ != o.data_; }

  // Standard iteration and access to the storage for the platform's own algorithms.
  auto begin() { return data_.begin(); }
  auto end() { return data_.end(); }
  auto begin() const { return data_.begin(); }
  auto end() const { return data_.end(); }
  std::vector<T>& vec() { return data_; }
  const std::vector<T>& vec() const { return data_; }

 private:
  void check(int i) const {
    if (i < 0 || i >= length()) throw std::out_of_range("AcArray index out of range");
  }
  std::vector<T> data_;
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;
using AcDbVoidPtrArray = AcArray<void*>;
using AcDbIntArray = AcArray<int>;
using AcGeDoubleArray = AcArray<double>;
