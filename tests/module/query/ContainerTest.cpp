// The key/value array (insertion order, first-match lookup, copy rules of its values, refused
// indices) and the array utilities (disposing of owned pointers, dropping repeated ids).
#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>
#include <chrono>
#include <functional>
#include <vector>

#include "arx/db/Handle.h"
#include "arx/db/Polyline.h"
#include "mfc/CString.h"
#include "shell/ArrayUtil.h"
#include "shell/MapA2BArray.h"

namespace {

// True when f throws the toolkit's invalid-argument exception (which is freed here).
bool throwsInvalidArg(const std::function<void()>& f) {
  try {
    f();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return true;
  }
  return false;
}

// Ids that are only compared and hashed: their stubs are addresses inside one buffer.
class FakeIds {
 public:
  explicit FakeIds(size_t n) : pool_(n) {}
  AcDbObjectId operator[](size_t i) { return AcDbObjectId(reinterpret_cast<AcDbStub*>(&pool_[i])); }

 private:
  std::vector<char> pool_;
};

TEST(MapA2BArray, EmptyFindsNothingAndLeavesTheOutValue) {
  CMapA2BArray<int, CString> map;
  CString out(L"preset");
  EXPECT_EQ(map.FindKey(3), -1);
  EXPECT_EQ(map.Lookup(3, out), 0);
  EXPECT_EQ(out, CString(L"preset"));
}

TEST(MapA2BArray, KeepsInsertionOrderAndAnswersTheFirstOfEqualKeys) {
  CMapA2BArray<int, CString> map;
  map.Add(7, L"a");
  map.Add(2, L"b");
  map.Add(7, L"c");
  map.Add(9, L"d");
  ASSERT_EQ(map.m_Array.GetSize(), 4);
  EXPECT_EQ(map.FindKey(7), 0);
  EXPECT_EQ(map.FindKey(9), 3);
  EXPECT_EQ(map.FindKey(8), -1);
  CString out;
  EXPECT_EQ(map.Lookup(7, out), 1);
  EXPECT_EQ(out, CString(L"a"));
  EXPECT_EQ(map.GetValueAt(2), CString(L"c"));
  EXPECT_EQ(map.GetKeyAt(3), 9);
  // Emptying goes through the embedded array.
  map.m_Array.SetSize(0);
  EXPECT_EQ(map.FindKey(7), -1);
}

TEST(MapA2BArray, IndicesOutsideTheItemsThrowInvalidArgument) {
  CMapA2BArray<int, int> map;
  EXPECT_TRUE(throwsInvalidArg([&] { map.GetKeyAt(0); }));
  map.Add(1, 10);
  map.Add(2, 20);
  struct Case {
    int index;
    bool throws;
  };
  for (Case c : {Case{-1, true}, Case{0, false}, Case{1, false}, Case{2, true}, Case{1000, true}}) {
    EXPECT_EQ(throwsInvalidArg([&] { map.GetKeyAt(c.index); }), c.throws) << c.index;
    EXPECT_EQ(throwsInvalidArg([&] { map.GetValueAt(c.index); }), c.throws) << c.index;
  }
  EXPECT_EQ(map.GetKeyAt(1), 2);
}

TEST(MapA2BArray, SharedPointerValuesAreSharedAndArrayValuesDuplicated) {
  FakeIds ids(4);
  using IdList = AcArray<AcDbObjectId>;
  CMapA2BArray<AcDbObjectId, boost::shared_ptr<IdList>> shared;
  auto list = boost::shared_ptr<IdList>(new IdList{ids[1], ids[2]});
  shared.Add(ids[0], list);
  EXPECT_EQ(shared.GetValueAt(0).get(), list.get());
  boost::shared_ptr<IdList> found;
  ASSERT_EQ(shared.Lookup(ids[0], found), 1);
  EXPECT_EQ(found.get(), list.get());
  EXPECT_EQ(list.use_count(), 3);  // ours, the item's and found

  CMapA2BArray<AcDbObjectId, IdList> copied;
  IdList source{ids[1]};
  copied.Add(ids[0], source);
  source.append(ids[3]);
  EXPECT_EQ(copied.GetValueAt(0).length(), 1);
}

TEST(MapA2BArray, HandleKeysCompareByValuePointerKeysByAddress) {
  CMapA2BArray<AcDbHandle, AcDbHandle> walls;
  walls.Add(AcDbHandle(0x2A), AcDbHandle(0x3B));
  EXPECT_EQ(walls.FindKey(AcDbHandle(0x2A)), 0);
  EXPECT_EQ(walls.GetValueAt(0), AcDbHandle(0x3B));

  int a = 1, b = 1;
  CMapA2BArray<int*, int> byPointer;
  byPointer.Add(&a, 5);
  EXPECT_EQ(byPointer.FindKey(&b), -1);
  EXPECT_EQ(byPointer.FindKey(&a), 0);
}

TEST(RemoveSameIds, KeepsTheFirstOfEachInOrder) {
  FakeIds pool(4);
  AcDbObjectId a = pool[0], b = pool[1], c = pool[2];
  struct Case {
    const char* name;
    AcArray<AcDbObjectId> in, out;
  };
  const Case cases[] = {
      {"mixed", {a, b, a, c, b}, {a, b, c}},
      {"empty", {}, {}},
      {"all_same", {c, c, c}, {c}},
      {"nulls_count_as_one", {AcDbObjectId::kNull, a, AcDbObjectId::kNull}, {AcDbObjectId::kNull, a}},
      {"already_unique", {c, a, b}, {c, a, b}},
  };
  for (const Case& k : cases) {
    AcArray<AcDbObjectId> ids = k.in;
    RemoveSameIds(ids);
    EXPECT_EQ(ids, k.out) << k.name;
  }
}

TEST(RemoveSameIds, LargeSelectionsStayLinear) {
  // 200000 ids, each distinct one given twice in two interleaved runs: a quadratic scan needs
  // billions of comparisons here, a linear one a few milliseconds.
  const int n = 100000;
  FakeIds pool(n);
  AcArray<AcDbObjectId> ids;
  for (int i = 0; i < n; ++i) ids.append(pool[static_cast<size_t>(i)]);
  for (int i = n - 1; i >= 0; --i) ids.append(pool[static_cast<size_t>(i)]);
  auto start = std::chrono::steady_clock::now();
  RemoveSameIds(ids);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(ids.length(), n);
  for (int i = 0; i < n; i += 997) EXPECT_EQ(ids[i], pool[static_cast<size_t>(i)]);
  EXPECT_LT(seconds, 2.0);
}

// Counts destructions through a virtual destructor of the base.
struct Counted {
  explicit Counted(int& deaths) : deaths_(deaths) {}
  virtual ~Counted() { ++deaths_; }
  int& deaths_;
};
struct CountedChild : Counted {
  using Counted::Counted;
};

TEST(DeleteAllAndClear, DeletesTheNonNullElementsAndKeepsTheCapacity) {
  int deaths = 0;
  AcArray<Counted*> items;
  items.append(new Counted(deaths));
  items.append(nullptr);
  items.append(new CountedChild(deaths));
  items.append(nullptr);
  const int capacity = items.physicalLength();
  DeleteAllAndClear(items);
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(items.length(), 0);
  EXPECT_EQ(items.physicalLength(), capacity);

  // Polylines outside a database go through their own virtual destructor (a leak would show
  // under the address sanitiser).
  AcArray<AcDbPolyline*> curves;
  curves.append(new AcDbPolyline());
  curves.append(nullptr);
  DeleteAllAndClear(curves);
  EXPECT_EQ(curves.length(), 0);
}

}  // namespace
